// The piping window's property grid: the selected unit's rows, and the edits typed into them.
#include "piping/ui/PipingPropertyPane.h"

#include "common/core/Resources.h"
#include "common/ui/MessageBox.h"
#include "piping/core/PipingPropertyRows.h"
#include "piping/ui/PropertyGrid.h"

#include <algorithm>
#include <utility>

namespace cvn::piping {

PipingPropertyPane::PipingPropertyPane(PropertyGrid& grid, PipingDesign& design,
                                       const FittingCatalogue& catalogue, bool& updatingGrid,
                                       PipingPropertyPaneHooks hooks, QWidget* window)
    : QObject(window), m_grid(grid), m_design(design), m_catalogue(catalogue), m_updatingGrid(updatingGrid),
      m_hooks(std::move(hooks)), m_window(window) {}

bool PipingPropertyPane::show(const QString& key) {
    m_updatingGrid = true;
    m_hooks.selectUnit(key);
    PipingUnit* unit = m_hooks.currentUnit();
    if (!unit) {
        m_grid.Clear();
        m_updatingGrid = false;
        return false;
    }
    const bool metricShown = m_hooks.displayMetric();
    m_grid.beginFill();
    for (const PropertyRow& row :
         pipingPropertyRows(*unit, m_design.currentFlowMode, metricShown, m_catalogue)) {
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
        PropertyItem& item = m_grid.addItem(row.name, static_cast<ItemKind>(row.kind), row.category, value,
                                            row.title, row.description);
        item.choices = row.choices;
        item.editable = row.editable;
        m_grid.setValue(row.name, value);
    }
    m_grid.endFill();
    m_updatingGrid = false;
    return true;
}

void PipingPropertyPane::itemChanged(const QString& itemName) {
    PropertyItem* item = m_grid.item(itemName);
    PipingUnit* unit = m_hooks.currentUnit();
    if (!m_updatingGrid && item && unit && itemName == GetResourceText(12400) &&
        static_cast<RowKind>(item->kind) == RowKind::Text) {
        // The unit's name follows the tree's rule: no blank name, none another unit bears.
        const QString key = unit->key;
        const QString name = item->value.toString();
        if (name != unit->name) {
            if (m_design.network.RenameUnit(key, name)) {
                for (const CirculationPumpPtr& pump : m_design.network.circPump)
                    if (pump->associationKey == key) m_hooks.pumpsChanged();
            }
            m_hooks.showProperties(key);
        }
        m_hooks.captionsChanged();
        return;
    }
    if (!m_updatingGrid && item && unit) {
        const bool metricShown = m_hooks.displayMetric();
        const PropertyEditOutcome out = applyPropertyEdit(*unit, itemName, static_cast<RowKind>(item->kind),
                                                          item->value, metricShown, m_catalogue);
        if (!out.error.isEmpty()) {
            MsgBox(m_window, out.error);
            // The old value stands, in the record and in the grid.
            m_hooks.showProperties(unit->key);
            return;
        }
        if (!out.notice.isEmpty()) MsgBox(m_window, out.notice, vbExclamation);
        if (out.renamePump) {
            renameLinkedPump(*unit, out.pumpName);
        } else {
            // Derived values (diameters, volumes, m_catalogue values) in their rows.
            m_updatingGrid = true;
            const auto rows = pipingPropertyRows(*unit, m_design.currentFlowMode, metricShown, m_catalogue);
            for (const QString& name : out.refreshRows)
                for (const PropertyRow& row : rows)
                    if (row.name == name) {
                        m_grid.setValue(name, row.text);
                        m_grid.setEditable(name, row.editable);
                        m_grid.setModified(name, false);
                    }
            m_updatingGrid = false;
            if (m_grid.item(itemName)) m_grid.setModified(itemName, true);
        }
    }
    m_hooks.captionsChanged();
}

void PipingPropertyPane::renameLinkedPump(PipingUnit& unit, const QString& name) {
    auto& pumps = m_design.network.circPump;
    for (size_t i = 0; i < pumps.size(); ++i) {
        if (pumps[i]->associationKey != unit.key) continue;
        const bool taken = std::any_of(pumps.begin(), pumps.end(), [&](const CirculationPumpPtr& p) {
            return p != pumps[i] && p->name == name;
        });
        if (!taken) {
            m_design.network.RenamePump(static_cast<int>(i), name);
            unit.circulationPumpName = name;
        }
        m_hooks.pumpsChanged();
        m_hooks.showProperties(unit.key);
        if (taken) MsgBox(m_window, GetResourceText(12437));
        return;
    }
}

} // namespace cvn::piping
