// The piping window's property grid: the selected unit's rows, and the edits typed into them.
#include "piping/ui/PipingPropertyPane.h"

#include "common/core/Resources.h"
#include "common/ui/MessageBox.h"
#include "piping/core/PipingPropertyRows.h"
#include "piping/ui/CirculationPumpPanel.h"
#include "piping/ui/PropertyGrid.h"

#include <algorithm>

namespace cvn::piping {

PipingPropertyPane::PipingPropertyPane(PipingWindowBase& window) : QObject(&window), w(window) {}

bool PipingPropertyPane::show(const QString& key) {
    w.updatingPropertyGrid = true;
    w.SelectPipingUnitByKey(key);
    PipingUnit* unit = w.currentUnit();
    if (!unit) {
        w.PropertyWindow1->Clear();
        w.updatingPropertyGrid = false;
        return false;
    }
    const bool metricShown = w.displayMetric();
    w.PropertyWindow1->beginFill();
    for (const PropertyRow& row :
         pipingPropertyRows(*unit, w.design.currentFlowMode, metricShown, w.catalogue)) {
        QVariant value;
        switch (row.kind) {
        case RowKind::Text:
            value = row.text;
            break;
        case RowKind::Bool:
            value = row.flag;
            break;
        case RowKind::Choice:
            value = row.choice;
            break;
        }
        PropertyItem& item = w.PropertyWindow1->addItem(row.name, static_cast<ItemKind>(row.kind),
                                                        row.category, value, row.title, row.description);
        item.choices = row.choices;
        item.editable = row.editable;
        w.PropertyWindow1->setValue(row.name, value);
    }
    w.PropertyWindow1->endFill();
    w.updatingPropertyGrid = false;
    return true;
}

void PipingPropertyPane::itemChanged(const QString& itemName) {
    PropertyItem* item = w.PropertyWindow1->item(itemName);
    PipingUnit* unit = w.currentUnit();
    if (!w.updatingPropertyGrid && item && unit && itemName == GetResourceText(12400) &&
        static_cast<RowKind>(item->kind) == RowKind::Text) {
        // The unit's name follows the tree's rule: no blank name, none another unit bears.
        const QString key = unit->key;
        const QString name = item->value.toString();
        if (name != unit->name) {
            if (w.design.network.RenameUnit(key, name)) {
                for (const CirculationPumpPtr& pump : w.design.network.circPump)
                    if (pump->associationKey == key) w.pumpPanel->SetCirculationPumpPaneVariables();
            }
            w.ShowElementProperties(key);
        }
        w.updatingControls = true;
        emit w.captionsNeedRefresh();
        w.updatingControls = false;
        return;
    }
    if (!w.updatingPropertyGrid && item && unit) {
        const bool metricShown = w.displayMetric();
        const PropertyEditOutcome out = applyPropertyEdit(*unit, itemName, static_cast<RowKind>(item->kind),
                                                          item->value, metricShown, w.catalogue);
        if (!out.error.isEmpty()) {
            MsgBox(&w, out.error);
            // The old value stands, in the record and in the grid.
            w.ShowElementProperties(unit->key);
            return;
        }
        if (!out.notice.isEmpty()) MsgBox(&w, out.notice, vbExclamation);
        if (out.renamePump) {
            renameLinkedPump(*unit, out.pumpName);
        } else {
            // Derived values (diameters, volumes, w.catalogue values) in their rows.
            w.updatingPropertyGrid = true;
            const auto rows = pipingPropertyRows(*unit, w.design.currentFlowMode, metricShown, w.catalogue);
            for (const QString& name : out.refreshRows)
                for (const PropertyRow& row : rows)
                    if (row.name == name) {
                        w.PropertyWindow1->setValue(name, row.text);
                        w.PropertyWindow1->setEditable(name, row.editable);
                        w.PropertyWindow1->setModified(name, false);
                    }
            w.updatingPropertyGrid = false;
            if (w.PropertyWindow1->item(itemName)) w.PropertyWindow1->setModified(itemName, true);
        }
    }
    w.updatingControls = true;
    emit w.captionsNeedRefresh();
    w.updatingControls = false;
}

void PipingPropertyPane::renameLinkedPump(PipingUnit& unit, const QString& name) {
    auto& pumps = w.design.network.circPump;
    for (size_t i = 0; i < pumps.size(); ++i) {
        if (pumps[i]->associationKey != unit.key) continue;
        const bool taken = std::any_of(pumps.begin(), pumps.end(), [&](const CirculationPumpPtr& p) {
            return p != pumps[i] && p->name == name;
        });
        if (!taken) {
            w.design.network.RenamePump(static_cast<int>(i), name);
            unit.circulationPumpName = name;
        }
        w.pumpPanel->SetCirculationPumpPaneVariables();
        w.ShowElementProperties(unit.key);
        if (taken) MsgBox(&w, GetResourceText(12437));
        return;
    }
}

} // namespace cvn::piping
