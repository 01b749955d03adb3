// The builder window's Modules page: its controls, boxes, handlers and module commands.
#include "builder/ui/BuilderModulePage.h"

#include "builder/core/BuilderFluidChoices.h"
#include "common/core/Format.h"
#include "common/core/Resources.h"
#include "common/ui/MessageBox.h"
#include "common/ui/NumericBox.h"
#include "engineering/core/PipeDiameterList.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedLayout>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace cvn {

using namespace psb;
using namespace psbui;
using modPipeDiameterList::GetPipeSizeIndex;
using modPipeDiameterList::GetPipeSizeName;
using modPipeDiameterList::GetPipeTypeIndex;
using modPipeDiameterList::GetPipeTypeName;

BuilderModulePage::BuilderModulePage(BuilderPageHooks& hooks)
    : h(hooks), m_b(*hooks.model), updatingControls(*hooks.updatingControls) {
    const LengthEdits lengths = buildControls();
    connectControls();
    connectLengthBoxes(lengths);
}

// The page's controls: the manifold chooser, the module list with its
// commands, and the chosen module's fields over its summary and the frames
// shown without modules or manifolds.
BuilderModulePage::LengthEdits BuilderModulePage::buildControls() {
    LengthEdits lengths{};
    auto* v = new QVBoxLayout(this);
    v->addWidget((m_captions.information = named(new QLabel, QStringLiteral("lblModuleInformation"))));
    auto* top = new QHBoxLayout;
    top->addWidget((m_captions.manifold = named(new QLabel, QStringLiteral("lblManifold"))));
    m_moduleManifold = named(new QSpinBox, QStringLiteral("updModuleManifold"));
    m_moduleManifold->setMinimum(1);
    m_moduleManifold->setMaximum(32767);
    top->addWidget(m_moduleManifold);
    m_activeManifoldName = named(new QLabel, QStringLiteral("lblActiveManifoldName"));
    top->addWidget(m_activeManifoldName, 1);
    top->addWidget((m_captions.moduleNumber = named(new QLabel, QStringLiteral("lblManifoldModuleNumber"))));
    m_numberOfModules[0] = named(new QLabel, arrayName("lblNumberOfModules", 0));
    top->addWidget(m_numberOfModules[0]);
    v->addLayout(top);

    auto* body = new QHBoxLayout;
    const ListCommands commands = listColumn(body, QStringLiteral("Module"));
    m_moduleNew = commands.add;
    m_moduleCopy = commands.copy;
    m_moduleRemove = commands.remove;
    m_moduleSort = commands.sort;
    m_moduleClear = commands.clear;
    m_moduleSummaryButton = commands.summary;
    m_moduleList = commands.list;

    auto* stackHost = new QWidget;
    auto* stack = new QStackedLayout(stackHost);
    stack->setStackingMode(QStackedLayout::StackAll);
    auto* fields = new QWidget;
    auto* fg = new QGridLayout(fields);
    int row = 0;
    fg->addWidget((m_captions.parameters = named(new QLabel, QStringLiteral("lblModuleParameters"))), row++,
                  0, 1, 4);
    m_moduleName = named(new QLineEdit, QStringLiteral("txtModuleName"));
    fg->addWidget((m_captions.name = named(new QLabel, QStringLiteral("lblModuleName"))), row, 0);
    fg->addWidget(m_moduleName, row++, 1, 1, 3);
    m_moduleCircuitNumber = named(new QLineEdit, QStringLiteral("txtModuleCircuitNumber"));
    fg->addWidget((m_captions.circuitNumber = named(new QLabel, QStringLiteral("lblModuleCircuitNumber"))),
                  row, 0);
    fg->addWidget(m_moduleCircuitNumber, row++, 1);
    m_returnType = named(new QComboBox, QStringLiteral("cbxModuleReturnType"));
    fg->addWidget((m_captions.returnType = named(new QLabel, QStringLiteral("lblModuleReturnType"))), row, 0);
    fg->addWidget(m_returnType, row++, 1, 1, 2);
    lengths.sep = named(new QLineEdit, QStringLiteral("txtModuleCircuitSeparationLength"));
    lengths.sepExtra = named(new QLineEdit, QStringLiteral("txtModuleCircuitSeparationExtraLength"));
    fg->addWidget((m_captions.separation = named(new QLabel, arrayName("lblCircuitSeparation", 1))), row, 0);
    fg->addWidget(lengths.sep, row, 1);
    fg->addWidget(extraCaption(h, 10), row, 2);
    fg->addWidget(lengths.sepExtra, row++, 3);
    auto* runout = named(new QGroupBox, QStringLiteral("frmModuleRunoutParameters"));
    m_captions.runout = runout;
    auto* rg = new QGridLayout(runout);
    m_moduleRunoutSize = pipeList(QStringLiteral("cbxModuleRunoutPipeSize"));
    m_moduleRunoutType = pipeList(QStringLiteral("cbxModuleRunoutPipeType"));
    rg->addWidget((m_captions.runoutPipeSize = named(new QLabel, QStringLiteral("lblModuleRunoutPipeSize"))),
                  0, 0);
    rg->addWidget(m_moduleRunoutSize, 0, 1);
    rg->addWidget(m_moduleRunoutType, 0, 2, 1, 2);
    lengths.supply = named(new QLineEdit, QStringLiteral("txtModuleRunoutSupplyLength"));
    lengths.supplyExtra = named(new QLineEdit, QStringLiteral("txtModuleRunoutSupplyExtraLength"));
    lengths.ret = named(new QLineEdit, QStringLiteral("txtModuleRunoutReturnLength"));
    lengths.retExtra = named(new QLineEdit, QStringLiteral("txtModuleRunoutReturnExtraLength"));
    rg->addWidget(
        (m_captions.runoutSupply = named(new QLabel, QStringLiteral("lblModuleRunoutSupplyLength"))), 1, 0);
    rg->addWidget(lengths.supply, 1, 1);
    rg->addWidget(extraCaption(h, 3), 1, 2);
    rg->addWidget(lengths.supplyExtra, 1, 3);
    rg->addWidget(
        (m_captions.runoutReturn = named(new QLabel, QStringLiteral("lblModuleRunoutReturnLength"))), 2, 0);
    rg->addWidget(lengths.ret, 2, 1);
    rg->addWidget(extraCaption(h, 6), 2, 2);
    rg->addWidget(lengths.retExtra, 2, 3);
    fg->addWidget(runout, row++, 0, 1, 4);
    fg->setRowStretch(row, 1);
    m_moduleSummary = summaryTable(QStringLiteral("lsvModules"));
    m_noModules =
        nothingFrame(QStringLiteral("frmNoModules"), QStringLiteral("lblNoModules"), &m_captions.noModules);
    m_noManifolds =
        nothingFrame(arrayName("frmNoManifolds", 1), arrayName("lblNoManifolds", 1), &m_captions.noManifolds);
    stack->addWidget(fields);
    stack->addWidget(m_moduleSummary);
    stack->addWidget(m_noModules);
    stack->addWidget(m_noManifolds);
    body->addWidget(stackHost, 2);
    v->addLayout(body, 1);
    return lengths;
}

// The commands, the list, the circuit count, the return type, the name, the
// manifold and the runout pipe lists.
void BuilderModulePage::connectControls() {
    connect(m_moduleNew, &QPushButton::clicked, this, &BuilderModulePage::btnModuleNew_Click);
    connect(m_moduleCopy, &QPushButton::clicked, this, &BuilderModulePage::btnModuleCopy_Click);
    connect(m_moduleRemove, &QPushButton::clicked, this, &BuilderModulePage::btnModuleRemove_Click);
    connect(m_moduleSort, &QPushButton::clicked, this, &BuilderModulePage::btnModuleRenumber_Click);
    connect(m_moduleClear, &QPushButton::clicked, this, &BuilderModulePage::btnModuleClear_Click);
    connect(m_moduleSummaryButton, &QPushButton::clicked, this, &BuilderModulePage::btnModuleSummary_Click);
    connect(m_moduleList, &QListWidget::currentRowChanged, this, [this] { moduleListClicked(); });
    connect(m_moduleCircuitNumber, &QLineEdit::textChanged, this,
            &BuilderModulePage::moduleCircuitCountChanged);
    onFocusLeave(m_moduleCircuitNumber, [this] { moduleCircuitCountLeft(); });
    guardCount(this, m_moduleCircuitNumber, 3104);
    connect(m_returnType, &QComboBox::currentIndexChanged, this, &BuilderModulePage::returnTypeClicked);
    connect(m_moduleName, &QLineEdit::textChanged, this, &BuilderModulePage::moduleNameChanged);
    onFocusLeave(m_moduleName, [this] {
        const ModuleConstructor* m = m_b.currentModuleRecord();
        if (m && m_moduleList->currentRow() >= 0 && m_moduleName->text() != m->name) {
            const QSignalBlocker block(m_moduleName);
            m_moduleName->setText(m->name);
        }
    });
    connect(m_moduleManifold, &QSpinBox::valueChanged, this, &BuilderModulePage::moduleManifoldChanged);
    connect(m_moduleRunoutSize, &QComboBox::currentIndexChanged, this, [this] {
        if (!updatingControls)
            if (ModuleConstructor* m = m_b.currentModuleRecord())
                m->runouts()->pipeSize = GetPipeSizeIndex(m_moduleRunoutSize->currentText());
        h.checkModuleFlushing();
    });
    connect(m_moduleRunoutType, &QComboBox::currentIndexChanged, this, [this] {
        if (!updatingControls)
            if (ModuleConstructor* m = m_b.currentModuleRecord())
                m->runouts()->pipeType = GetPipeTypeIndex(m_moduleRunoutType->currentText());
    });
}

// The length boxes, each writing the chosen module's length.
void BuilderModulePage::connectLengthBoxes(const LengthEdits& lengths) {
    // The length boxes act on the module of the list's current entry.
    auto module = [this]() -> ModuleConstructor* {
        const ManifoldConstructor* f = m_b.currentManifoldRecord();
        const int j = m_moduleList->currentRow();
        if (!f || j < 0 || j >= f->GetModuleUBound()) return nullptr;
        return f->module(j);
    };
    auto runoutOf = [module]() -> Runout* {
        ModuleConstructor* m = module();
        return m ? m->runouts() : nullptr;
    };
    m_moduleBoxes << lengthBox(h, this, lengths.sep, 10000, 1.0, false, [module]() -> double* {
        ModuleConstructor* m = module();
        return m ? &m->circuitSeparation : nullptr;
    });
    m_moduleBoxes << lengthBox(h, this, lengths.sepExtra, 1000, 0.0, false, [module]() -> double* {
        ModuleConstructor* m = module();
        return m ? &m->circuitSeparationExtraLength : nullptr;
    });
    m_moduleBoxes << lengthBox(h, this, lengths.supply, 10000, 0.0, false, [runoutOf]() -> double* {
        Runout* r = runoutOf();
        return r ? &r->supplyLength : nullptr;
    });
    m_moduleBoxes << lengthBox(h, this, lengths.supplyExtra, 1000, 0.0, false, [runoutOf]() -> double* {
        Runout* r = runoutOf();
        return r ? &r->supplyExtraLength : nullptr;
    });
    m_moduleBoxes << lengthBox(h, this, lengths.ret, 10000, 0.0, false, [runoutOf]() -> double* {
        Runout* r = runoutOf();
        return r ? &r->returnLength : nullptr;
    });
    m_moduleBoxes << lengthBox(h, this, lengths.retExtra, 1000, 0.0, false, [runoutOf]() -> double* {
        Runout* r = runoutOf();
        return r ? &r->returnExtraLength : nullptr;
    });
}

void BuilderModulePage::moduleListClicked() {
    if (updatingControls) return;
    const int row = m_moduleList->currentRow();
    if (row < 0) return;
    m_b.currentModule = row;
    SetModuleTabbedPaneVariables();
    SetModuleTabbedPaneSwitchVariables();
    h.checkCircuitLengthHeadLoss();
    h.checkModuleFlushing();
}

void BuilderModulePage::moduleCircuitCountChanged(const QString& text) {
    ModuleConstructor* m = m_b.currentModuleRecord();
    if (!m || m_moduleList->currentRow() < 0) return;
    const auto n = readCount(text);
    if (!n) return; // no count the rule takes: the module keeps its count
    m->circuitNumber = std::max(0, *n);
    h.checkModuleFlushing();
}

void BuilderModulePage::moduleCircuitCountLeft() {
    ModuleConstructor* m = m_b.currentModuleRecord();
    if (!m || m_moduleList->currentRow() < 0) return;
    const int n = m->circuitNumber;
    {
        const QSignalBlocker block(m_moduleCircuitNumber);
        m_moduleCircuitNumber->setText(Format(n, u"###0"));
    }
    m_b.buildModuleCircuits(*m, n);
    h.reviewModuleDesign();
    if (reverseReturnTooFewCircuits(m->returnType, n)) {
        m->returnType = 1;
        const QSignalBlocker block(m_returnType);
        m_returnType->setCurrentIndex(1);
    }
    h.reportVariables();
    h.reportSwitchVariables();
    h.checkModuleFlushing();
}

void BuilderModulePage::returnTypeClicked(int index) {
    ModuleConstructor* m = m_b.currentModuleRecord();
    if (!m || index < 0) return;
    m->returnType = index;
    if (updatingControls) return;
    if (reverseReturnTooFewCircuits(m->returnType, m->circuitNumber)) {
        m_returnType->setCurrentIndex(1); // stores 1 through this handler
        MsgBox(h.window,
               ResourceTextOr(13141,
                              QStringLiteral("Reverse Return system requires a minimum of 2 cascaded Reverse "
                                             "Return pipe pairs (3 Circuits).")),
               vbOKOnly);
    }
}

void BuilderModulePage::moduleNameChanged(const QString& text) {
    const int j = m_moduleList->currentRow();
    ModuleConstructor* m = m_b.currentModuleRecord();
    if (j < 0 || !m) return;
    for (int k = 0; k < m_moduleList->count(); ++k)
        if (m_moduleList->item(k)->text() == text) return;
    m->name = text;
    m_moduleList->item(j)->setText(text);
}

void BuilderModulePage::moduleManifoldChanged(int v) {
    if (updatingControls) return;
    if (v > m_b.manifoldEntryCounter) {
        m_moduleManifold->setValue(v - 1);
        return;
    }
    if (v < 1) return;
    m_b.currentManifold = v - 1;
    m_activeManifoldName->setText(m_b.manifold(m_b.currentManifold)->name);
    { h.selectManifoldQuietly(m_b.currentManifold); }
    h.manifoldVariables();
    h.manifoldSwitchVariables();
    m_b.currentModule = 0;
    {
        const QSignalBlocker block(m_moduleList);
        m_moduleList->setCurrentRow(-1); // the manifold's first module is shown
    }
    SetModuleTabbedPaneVariables();
    SetModuleTabbedPaneSwitchVariables();
    ManifoldConstructor* f = m_b.manifold(m_b.currentManifold);
    if (f->GetModuleUBound() != 0) {
        h.checkCircuitLengthHeadLoss();
        h.checkModuleFlushing();
    } else {
        f->moduleNumber = 0;
    }
}

void BuilderModulePage::SetModuleTabbedPaneVariables() {
    m_captions.noManifolds->setText(rt(13073));
    m_captions.noModules->setText(QStringLiteral("No Modules"));
    const ManifoldConstructor* M = m_b.currentManifoldRecord();
    m_activeManifoldName->setText(M ? M->name : QString());
    {
        const bool was = updatingControls;
        updatingControls = true;
        m_moduleManifold->setMaximum(std::max(1, m_b.manifoldEntryCounter));
        m_moduleManifold->setValue(m_b.currentManifold + 1);
        updatingControls = was;
    }
    m_captions.information->setText(rt(13016));
    m_captions.manifold->setText(rt(12451) + QStringLiteral(":"));
    m_captions.moduleNumber->setText(rt(13074) + QStringLiteral(":"));
    m_moduleNew->setToolTip(rt(13075));
    m_moduleCopy->setToolTip(rt(13076));
    m_moduleRemove->setToolTip(rt(13077));
    m_moduleSort->setToolTip(rt(13078));
    m_moduleClear->setToolTip(rt(13079));
    m_moduleSummaryButton->setToolTip(rt(13080));
    h.allowFlowThrough(true);
    const int n = M ? M->GetModuleUBound() : 0;
    const QList<QPushButton*> buttons{m_moduleCopy, m_moduleRemove, m_moduleSort, m_moduleSummaryButton,
                                      m_moduleClear};
    if (n < 1) {
        m_noModules->setVisible(M != nullptr);
        for (QPushButton* b : buttons)
            b->setEnabled(false);
        h.fileCommandsEnabled(false);
    } else {
        m_noModules->hide();
        if (m_moduleSummary->isHidden()) {
            for (QPushButton* b : buttons)
                b->setEnabled(true);
            h.fileCommandsEnabled(true);
        }
        if (M->moduleNumber > 1) {
            h.allowFlowThrough(false); // clears the manifold's flag
            m_b.currentManifoldRecord()->flowThrough = false;
        }
    }
    m_captions.parameters->setText(QStringLiteral(" ") + rt(13081));
    m_captions.name->setText(rt(13082) + QStringLiteral(":"));
    m_captions.circuitNumber->setText(rt(3104));
    m_captions.returnType->setText(rt(12460) + QStringLiteral(":"));
    m_captions.runout->setTitle(rt(13083));
    m_captions.runoutPipeSize->setText(rt(12459) + QStringLiteral(":"));
    const ModuleConstructor* shown =
        (M && n > 0) ? M->module(std::clamp(m_b.currentModule, 0, n - 1)) : nullptr;
    fillList(m_moduleRunoutSize, pipeSizeNames(),
             shown ? GetPipeSizeName(shown->runouts()->pipeSize) : QString());
    fillList(m_returnType, {rt(12467), rt(12468)}, QString());
    fillList(m_moduleRunoutType, pipeTypeNames(),
             shown ? GetPipeTypeName(shown->runouts()->pipeType) : QString());
    {
        const QSignalBlocker block(m_moduleList);
        int p = m_moduleList->currentRow();
        m_moduleList->clear();
        if (n > 0) {
            for (int j = 0; j < n; ++j)
                m_moduleList->addItem(M->module(j)->name);
            if (p >= n || p < 0) p = std::clamp(m_b.currentModule, 0, n - 1);
            m_moduleList->setCurrentRow(p);
            m_b.currentModule = p;
        }
    }
    m_numberOfModules[0]->setText(Format(m_moduleList->count(), u"#0"));
    h.showModuleCount(Format(m_moduleList->count(), u"#0"));
    if (shown) {
        const ModuleConstructor& m = *M->module(m_b.currentModule);
        const QSignalBlocker b0(m_moduleCircuitNumber), b1(m_moduleName), b2(m_returnType);
        m_moduleCircuitNumber->setText(Format(m.circuitNumber, u"###0"));
        m_moduleName->setText(m.name);
        m_returnType->setCurrentIndex(m.returnType);
        fillList(m_moduleRunoutSize, pipeSizeNames(), GetPipeSizeName(m.runouts()->pipeSize));
        fillList(m_moduleRunoutType, pipeTypeNames(), GetPipeTypeName(m.runouts()->pipeType));
    }
}

void BuilderModulePage::setModuleNumberCaption(const QString& text) {
    m_captions.moduleNumber->setText(text);
}

void BuilderModulePage::setSeparationCaption(const QString& text) {
    m_captions.separation->setText(text);
}

void BuilderModulePage::SetModuleTabbedPaneSwitchVariables() {
    const QString u = QStringLiteral(" (") + unitWord(metric()) + QStringLiteral("):");
    m_captions.runoutSupply->setText(rt(13084) + u);
    m_captions.runoutReturn->setText(rt(13085) + u);
    if (m_moduleList->currentRow() < 0) return;
    for (NumericBox* b : m_moduleBoxes)
        b->show();
}

void BuilderModulePage::btnModuleNew_Click() {
    const int mi = m_b.currentManifold;
    if (!m_b.currentManifoldRecord()) return;
    if (m_b.refusesModule(mi)) {
        MsgBox(h.window, rt(13100), vbOKOnly);
        return;
    }
    for (QPushButton* b : {m_moduleCopy, m_moduleRemove, m_moduleSort, m_moduleSummaryButton, m_moduleClear})
        b->setEnabled(true);
    h.fileCommandsEnabled(true);
    const int n = m_b.addModule(mi);
    m_noModules->hide();
    h.manifoldVariables();
    h.manifoldSwitchVariables();
    m_b.currentModule = n;
    {
        const bool was = updatingControls;
        updatingControls = true;
        SetModuleTabbedPaneVariables();
        m_moduleList->setCurrentRow(n);
        m_b.currentModule = n;
        updatingControls = was;
    }
    SetModuleTabbedPaneVariables();
    SetModuleTabbedPaneSwitchVariables();
    h.reportVariables();
}

void BuilderModulePage::btnModuleCopy_Click() {
    const int mi = m_b.currentManifold;
    const int s = m_moduleList->currentRow();
    if (!m_b.currentManifoldRecord() || s < 0) return;
    if (m_b.refusesModule(mi)) {
        MsgBox(h.window, rt(13100), vbOKOnly);
        return;
    }
    const int n = m_b.copyModule(mi, s);
    {
        const QSignalBlocker block(m_moduleList);
        m_moduleList->addItem(m_b.manifold(mi)->module(n)->name);
    }
    m_moduleList->setCurrentRow(n); // the list's handling shows the copy and checks it
    m_b.currentModule = n;
    h.fileCommandsEnabled(true);
    h.reportVariables();
}

void BuilderModulePage::btnModuleRemove_Click() {
    const int mi = m_b.currentManifold;
    const int r = m_moduleList->currentRow();
    if (!m_b.currentManifoldRecord() || r < 0) return;
    const int selected = m_b.removeModule(mi, r);
    if (selected < 0) {
        m_noModules->show();
        for (QPushButton* b :
             {m_moduleCopy, m_moduleSummaryButton, m_moduleRemove, m_moduleSort, m_moduleClear})
            b->setEnabled(false);
    } else {
        h.fileCommandsEnabled(true);
        const bool was = updatingControls;
        updatingControls = true;
        SetModuleTabbedPaneVariables();
        m_moduleList->setCurrentRow(selected);
        m_b.currentModule = selected;
        updatingControls = was;
    }
    SetModuleTabbedPaneVariables();
    SetModuleTabbedPaneSwitchVariables();
    h.manifoldVariables();
    h.manifoldSwitchVariables();
    h.reportVariables();
}

void BuilderModulePage::btnModuleRenumber_Click() {
    const int mi = m_b.currentManifold;
    if (!m_b.currentManifoldRecord()) return;
    m_b.sortModules(mi);
    {
        const bool was = updatingControls;
        updatingControls = true;
        SetModuleTabbedPaneVariables();
        updatingControls = was;
    }
    m_moduleList->setCurrentRow(-1);
    m_moduleList->setCurrentRow(0);
    m_b.currentModule = 0;
    h.fileCommandsEnabled(true);
}

void BuilderModulePage::btnModuleClear_Click() {
    const int mi = m_b.currentManifold;
    if (!m_b.currentManifoldRecord()) return;
    for (QPushButton* b : {m_moduleRemove, m_moduleCopy, m_moduleSummaryButton, m_moduleSort, m_moduleClear})
        b->setEnabled(false);
    m_moduleNew->setEnabled(true);
    {
        const QSignalBlocker block(m_moduleList);
        m_moduleList->clear();
    }
    m_b.clearModules(mi);
    m_numberOfModules[0]->setText(QStringLiteral("0"));
    h.showModuleCount(QStringLiteral("0"));
    m_noModules->show();
    h.manifoldVariables();
    h.manifoldSwitchVariables();
    h.reportVariables();
}

void BuilderModulePage::btnModuleSummary_Click() {
    toggleSummary(m_moduleSummary, m_moduleList->currentRow(), m_moduleNew,
                  {m_moduleCopy, m_moduleRemove, m_moduleSort, m_moduleClear},
                  [this] { fillModuleSummary(); });
}

void BuilderModulePage::fillModuleSummary() {
    QList<SummaryRow> rows;
    if (const ManifoldConstructor* f = m_b.currentManifoldRecord())
        for (int j = 0; j < f->GetModuleUBound(); ++j) {
            const ModuleConstructor& m = *f->module(j);
            rows.append({m.name,
                         m.circuitNumber,
                         {m.circuitSeparation, m.runouts()->supplyLength, m.runouts()->returnLength}});
        }
    fillSummary(m_moduleSummary, metric(), {12400, 12013, 5013, 12312, 12313}, rows);
}

void BuilderModulePage::showModule(int manifold, int module) {
    if (manifold + 1 != m_moduleManifold->value()) m_moduleManifold->setValue(manifold + 1);
    if (module >= 0 && module < m_moduleList->count()) m_moduleList->setCurrentRow(module);
}

void BuilderModulePage::showFirstModule() {
    if (m_moduleList->currentRow() == 0)
        moduleListClicked();
    else
        m_moduleList->setCurrentRow(0);
}

void BuilderModulePage::hideNoModules() {
    m_noModules->hide();
}

void BuilderModulePage::hideSummary() {
    m_moduleSummary->hide();
}

void BuilderModulePage::setActiveManifoldName(const QString& name) {
    m_activeManifoldName->setText(name);
}

void BuilderModulePage::showNoManifolds(bool shown) {
    m_noManifolds->setVisible(shown);
}

} // namespace cvn
