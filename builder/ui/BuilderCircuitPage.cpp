// The builder window's Circuits page: its controls, boxes and handlers.
#include "builder/ui/BuilderCircuitPage.h"

#include "builder/core/BuilderRules.h"
#include "common/core/Format.h"
#include "common/ui/NumericBox.h"
#include "engineering/core/PipeDiameterList.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace cvn {

using namespace psb;
using namespace psbui;
namespace rules = psb::rules;
using modPipeDiameterList::GetPipeSizeIndex;
using modPipeDiameterList::GetPipeSizeName;
using modPipeDiameterList::GetPipeTypeIndex;
using modPipeDiameterList::GetPipeTypeName;

// Builds the page's widgets, ties each to a field of the shared builder model, and refills them
// from that model on request. Typing or choosing writes to the model at once, while derived totals
// and reports wait until a box loses focus. ApplyCircuitSettingsToModules carries the settings on
// to the modules' circuits, and the hooks pass results to the rest of the window. Text that
// depends on the length unit is set apart from the rest, so a unit switch need not refill the
// lists. Code that shows model values blocks signals or relies on updatingControls, so that
// showing a value does not count as an edit.
BuilderCircuitPage::BuilderCircuitPage(BuilderPageHooks& hooks)
    : h(hooks), m_b(*hooks.model), updatingControls(*hooks.updatingControls) {
    // Has to run first: the three calls after it connect or wrap widgets that exist only once it
    // has returned.
    buildControls();
    connectCountBoxes();
    makeLengthBoxes();
    connectPipeLists();
}

// The circuit counts and lengths, the hidden layout parameters, the flow path
// and trips options and the pipe frame.
void BuilderCircuitPage::buildControls() {
    auto* v = new QVBoxLayout(this);
    v->addWidget(
        (m_captions.circuitInformation0 = named(new QLabel, QStringLiteral("lblCircuitInformation_0"))));
    auto* grid = new QGridLayout;
    v->addLayout(grid);
    int row = 0;
    m_totalCircuitNumber = named(new QLineEdit, QStringLiteral("txtTotalCircuitNumber"));
    grid->addWidget((m_captions.circuitNumber = named(new QLabel, QStringLiteral("lblCircuitNumber"))), row,
                    0);
    // The row number moves on with the last widget of a row, so a widget added to a row must go in
    // before the call that holds row++.
    grid->addWidget(m_totalCircuitNumber, row++, 1);
    m_singleCircuitLength = named(new QLineEdit, QStringLiteral("txtSingleCircuitPipeLength"));
    m_circuitExtraLength = named(new QLineEdit, QStringLiteral("txtCircuitExtraLength"));
    grid->addWidget((m_captions.singleCircuitPipeLengthText1 =
                         named(new QLabel, QStringLiteral("lblSingleCircuitPipeLengthText_1"))),
                    row, 0);
    grid->addWidget(m_singleCircuitLength, row, 1);
    grid->addWidget(extraCaption(h, 4), row, 2);
    grid->addWidget(m_circuitExtraLength, row++, 3);
    m_loopsPerUnit = named(new QLineEdit, QStringLiteral("txtCircuitLoopsPerInstallationUnit"));
    grid->addWidget((m_captions.circuitLoopsPerInstallationUnit =
                         named(new QLabel, QStringLiteral("lblCircuitLoopsPerInstallationUnit"))),
                    row, 0);
    grid->addWidget(m_loopsPerUnit, row++, 1);

    // Never shown: the installation units and the circuit separation.
    auto* hidden = named(new QWidget, QStringLiteral("frmLayoutParams"));
    auto* hg = new QGridLayout(hidden);
    m_unitNumber = named(new QLineEdit, QStringLiteral("txtInstallationUnitNumber"));
    m_unitLength = named(new QLineEdit, QStringLiteral("txtInstallationUnitLength"));
    m_circuitSeparation = named(new QLineEdit, QStringLiteral("txtCircuitSeparation"));
    m_circuitSeparationExtra = named(new QLineEdit, QStringLiteral("txtCircuitSeparationExtraLength"));
    hg->addWidget(
        (m_captions.boreorTrenchNumber = named(new QLabel, QStringLiteral("lblBoreorTrenchNumber"))), 0, 0);
    hg->addWidget(m_unitNumber, 0, 1);
    hg->addWidget(
        (m_captions.installationUnitLength = named(new QLabel, QStringLiteral("lblInstallationUnitLength"))),
        1, 0);
    hg->addWidget(m_unitLength, 1, 1);
    hg->addWidget((m_captions.circuitSeparation0 = named(new QLabel, arrayName("lblCircuitSeparation", 0))),
                  2, 0);
    hg->addWidget(m_circuitSeparation, 2, 1);
    hg->addWidget(extraCaption(h, 2), 2, 2);
    hg->addWidget(m_circuitSeparationExtra, 2, 3);
    // An explicit hide lasts when the page itself is shown, since Qt shows only those children
    // that were not hidden on purpose. The boxes inside are still connected and take part in
    // loading and unit switches like the visible ones.
    hidden->hide();
    v->addWidget(hidden);

    auto* options = new QHBoxLayout;
    auto* flow = named(new QGroupBox, QStringLiteral("frmCircuitFlowPathType"));
    m_captions.circuitFlowPathType = flow;
    auto* fl = new QVBoxLayout(flow);
    // The buttons exclude each other because they share this group box as parent; the trips
    // buttons sit in a box of their own, so the two choices stay independent. A change makes two
    // buttons emit toggled, one going off and one going on, and the test on the flag lets only the
    // newly chosen one act.
    for (int i = 0; i < 3; ++i) {
        m_flowPath[size_t(i)] = named(new QRadioButton, arrayName("optCircuitFlowPathType", i));
        fl->addWidget(m_flowPath[size_t(i)]);
        connect(m_flowPath[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) flowPathClicked(i);
        });
    }
    auto* trips = named(new QGroupBox, QStringLiteral("frmLoopsPerCircuit"));
    m_captions.loopsPerCircuit = trips;
    auto* tl = new QVBoxLayout(trips);
    for (int i = 0; i < 3; ++i) {
        m_trips[size_t(i)] =
            named(new QRadioButton(QString::number(i + 1)), arrayName("optBoreTripsPerCircuit", i));
        tl->addWidget(m_trips[size_t(i)]);
        connect(m_trips[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) tripsClicked(i);
        });
    }
    options->addWidget(flow);
    options->addWidget(trips);
    v->addLayout(options);

    m_pipeFrame = named(new QGroupBox, QStringLiteral("Frame7"));
    auto* pg = new QGridLayout(m_pipeFrame);
    // Column 1 holds the lists used for every flow path, column 2 the outer pipe's. Headings and
    // outer lists are shown or hidden together, in flowPathClicked and again in
    // SetCircuitTabbedPaneVariables.
    m_coaxialHeadings[0] = named(new QLabel, arrayName("PICoaxialPipeLabel", 0));
    m_coaxialHeadings[1] = named(new QLabel, arrayName("PICoaxialPipeLabel", 1));
    pg->addWidget(m_coaxialHeadings[0], 0, 1);
    pg->addWidget(m_coaxialHeadings[1], 0, 2);
    m_circuitPipeSize = pipeList(QStringLiteral("cbxCircuitPipeSize"));
    m_circuitPipeType = pipeList(QStringLiteral("cbxCircuitPipeType"));
    m_outerPipeSize = pipeList(QStringLiteral("cbxCoaxialOuterPipeSize"));
    m_outerPipeType = pipeList(QStringLiteral("cbxCoaxialOuterPipeType"));
    pg->addWidget((m_captions.circuitPipeSize = named(new QLabel, QStringLiteral("lblCircuitPipeSize"))), 1,
                  0);
    pg->addWidget(m_circuitPipeSize, 1, 1);
    pg->addWidget(m_outerPipeSize, 1, 2);
    pg->addWidget((m_captions.circuitPipeType = named(new QLabel, QStringLiteral("lblCircuitPipeType"))), 2,
                  0);
    pg->addWidget(m_circuitPipeType, 2, 1);
    pg->addWidget(m_outerPipeType, 2, 2);
    v->addWidget(m_pipeFrame);
    v->addStretch();
}

// The circuit and installation unit counts.
void BuilderCircuitPage::connectCountBoxes() {
    // Count boxes: the leading number, rounded half to even, 16-bit.
    connect(m_totalCircuitNumber, &QLineEdit::textChanged, this, &BuilderCircuitPage::circuitCountChanged);
    // Typing only stores the count. Tidying the text and working out the total pipe wait for this
    // moment, so half-typed numbers are not reported.
    onFocusLeave(m_totalCircuitNumber, [this] { circuitCountLeft(); });
    // The numbers given here and on the next line are the same text numbers that caption these two
    // boxes in SetCircuitTabbedPaneVariables.
    guardCount(this, m_totalCircuitNumber, 13066);
    guardCount(this, m_unitNumber, 16374);
    // At least one installation unit is kept, so a typed 0 is stored as 1, whereas the circuit
    // count may be 0. Text that gives no number leaves the stored value alone.
    connect(m_unitNumber, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (const auto n = readCount(text)) m_b.installationUnitNumber = std::max(1, *n);
    });
}

// The length boxes and the loops per installation unit.
void BuilderCircuitPage::makeLengthBoxes() {
    // Each length box gets a function that returns the address of its model field, so it works on
    // the model directly and the page keeps no second copy of the length.
    NumericBox* single = lengthBox(h, this, m_singleCircuitLength, 10000, 300.0, true,
                                   [this] { return &m_b.singleCircuitPipeLength; });
    single->afterLeave = [this] { singleCircuitLengthLeft(); };
    NumericBox* extra = lengthBox(h, this, m_circuitExtraLength, 10000, 0.0, false,
                                  [this] { return &m_b.circuitExtraLength; });
    extra->afterLeave = [this] { circuitExtraLengthLeft(); };
    // The order of this list matters: 0 single circuit length, 1 extra length, 2 unit length, 3
    // separation, 4 extra separation, 5 loops per unit. SetCircuitTabbedPaneSwitchVariables picks
    // boxes by these positions.
    m_circuitBoxes << single << extra;
    m_circuitBoxes << lengthBox(h, this, m_unitLength, 100000, 0.0, false,
                                [this] { return &m_b.installationUnitLength; });
    m_circuitBoxes << lengthBox(h, this, m_circuitSeparation, 10000, 0.0, false,
                                [this] { return &m_b.circuitSeparation; });
    m_circuitBoxes << lengthBox(h, this, m_circuitSeparationExtra, 10000, 0.0, false,
                                [this] { return &m_b.circuitSeparationExtraLength; });
    {
        // The loops per unit are a plain number and not a length, so this box gets its own
        // settings, with a range from 1 to 100000, instead of going through lengthBox.
        BoxConfig c;
        c.rule = ReadRule::Locale;
        c.pattern = QStringLiteral("###0.00");
        c.minValue = 1.0;
        c.maxValue = 100000.0;
        c.rangeDefault = 1.0;
        c.mismatchValue = 1.0;
        c.zeroDefault = 1.0;
        BoxContext ctx;
        ctx.settingUnits = [this] { return updatingControls; };
        auto* loops = new NumericBox(
            m_loopsPerUnit, c, ctx, [this] { return m_b.circuitLoopsPerInstallationUnit; },
            [this](double v) { m_b.circuitLoopsPerInstallationUnit = v; }, this);
        // Must stay the last entry: one method shows it through last(), and the unit switch leaves
        // out the last box because its value has no unit.
        m_circuitBoxes << loops;
        bindRule(loops, rules::circuitsPerUnit());
        keepUntilTyped(loops);
    }
}

// The pipe lists, each reaching the modules' circuits at once.
void BuilderCircuitPage::connectPipeLists() {
    // The model gets an index looked up from the chosen text, not the row in the list, so the
    // order of the rows does not matter.
    connect(m_circuitPipeType, &QComboBox::currentIndexChanged, this, [this] {
        m_b.circuitPipeType = GetPipeTypeIndex(m_circuitPipeType->currentText());
        m_b.ApplyCircuitSettingsToModules();
    });
    // Unlike the pipe type, the size has a part in both design checks. The modules are updated
    // first because the flushing check rates a module by the pipe size of its circuits and would
    // otherwise see the former size.
    connect(m_circuitPipeSize, &QComboBox::currentIndexChanged, this, [this] {
        m_b.circuitPipeSize = GetPipeSizeIndex(m_circuitPipeSize->currentText());
        m_b.ApplyCircuitSettingsToModules();
        h.checkCircuitLengthHeadLoss();
        h.checkModuleFlushing();
    });
    // The outer pipe's type reaches the circuits at once, like its size.
    connect(m_outerPipeType, &QComboBox::currentIndexChanged, this, [this] {
        m_b.coaxialOuterPipeType = GetPipeTypeIndex(m_outerPipeType->currentText());
        m_b.ApplyCircuitSettingsToModules();
    });
    // Only the circuits are updated here; a change of the outer pipe does not start the head-loss
    // or flushing check.
    connect(m_outerPipeSize, &QComboBox::currentIndexChanged, this, [this] {
        m_b.coaxialOuterPipeSize = GetPipeSizeIndex(m_outerPipeSize->currentText());
        m_b.ApplyCircuitSettingsToModules();
    });
}

// Runs at every keystroke, so typing 12 stores 1 and then 12. Negative numbers become 0, and text
// without a readable number keeps the last count.
void BuilderCircuitPage::circuitCountChanged(const QString& text) {
    if (const auto n = readCount(text)) m_b.totalCircuitNumber = std::max(0, *n);
}

void BuilderCircuitPage::circuitCountLeft() {
    {
        // Without the blocker setText would emit textChanged and run circuitCountChanged again.
        // The box takes its text from the model, so an entry that could not be read gives way to
        // the last stored count.
        const QSignalBlocker block(m_totalCircuitNumber);
        m_totalCircuitNumber->setText(Format(m_b.totalCircuitNumber, u"###0"));
    }
    // Twelve circuits of 600 ft make 7200 ft. This has to come before the reports, which would
    // otherwise go out with the former total. The modules are not touched by a new count.
    m_b.totalCircuitPipeLength = m_b.singleCircuitPipeLength * m_b.totalCircuitNumber;
    h.reportVariables();
    h.reportSwitchVariables();
}

// Runs after the box has been left. Total and modules are brought up to date before the reports
// and the check. The head-loss check depends on this length: for pipe size 4 a circuit of 675 ft
// is still good and one of 676 ft brings the warning.
void BuilderCircuitPage::singleCircuitLengthLeft() {
    m_b.totalCircuitPipeLength = m_b.totalCircuitNumber * m_b.singleCircuitPipeLength;
    m_b.ApplyCircuitSettingsToModules();
    h.reportVariables();
    h.reportSwitchVariables();
    h.checkCircuitLengthHeadLoss();
}

// The extra length is not part of totalCircuitPipeLength, so neither the total nor the reports
// need renewing; only the circuits take the new value.
void BuilderCircuitPage::circuitExtraLengthLeft() {
    m_b.ApplyCircuitSettingsToModules();
}

void BuilderCircuitPage::flowPathClicked(int index) {
    // While the window sets its controls, a button that comes on shows a stored value and is not a
    // choice, so nothing may be written back or passed to the modules.
    if (updatingControls) return;
    m_b.circuitFlowPathType = index;
    const bool coaxial = index == 2;
    for (QLabel* l : m_coaxialHeadings)
        l->setVisible(coaxial);
    m_outerPipeSize->setVisible(coaxial);
    m_outerPipeType->setVisible(coaxial);
    m_b.ApplyCircuitSettingsToModules();
}

// Index 0 to 2 stands for 1 to 3 trips, as on the buttons. The value is only stored: no circuit
// count is worked out here and the modules are not updated.
void BuilderCircuitPage::tripsClicked(int index) {
    if (updatingControls) return;
    if (index >= 0 && index <= 2) m_b.installationUnitTripsPerCircuit = index + 1;
}

// Shows the model on the page, except for the length boxes and the captions that name a unit,
// which SetCircuitTabbedPaneSwitchVariables handles.
void BuilderCircuitPage::SetCircuitTabbedPaneVariables() {
    m_captions.circuitInformation0->setText(QStringLiteral(" ") + rt(12453));
    m_captions.circuitNumber->setText(rt(13066) + QStringLiteral(":"));
    m_captions.circuitPipeSize->setText(rt(3403));
    m_captions.circuitPipeType->setText(rt(9119) + QStringLiteral(" ") + rt(12121) + QStringLiteral(":"));
    m_coaxialHeadings[0]->setText(rt(12701));
    m_coaxialHeadings[1]->setText(rt(12702));
    m_captions.circuitLoopsPerInstallationUnit->setText(rt(13068) + QStringLiteral(" (") + rt(11540) +
                                                        QStringLiteral(",") + rt(5044) +
                                                        QStringLiteral(",...):"));
    m_captions.loopsPerCircuit->setTitle(rt(13072));
    m_captions.circuitFlowPathType->setTitle(rt(13069));
    m_flowPath[0]->setText(rt(13071));
    m_flowPath[1]->setText(rt(13070));
    m_flowPath[2]->setText(rt(12700));
    m_captions.boreorTrenchNumber->setText(rt(16374) + u':');
    fillList(m_circuitPipeSize, pipeSizeNames(), GetPipeSizeName(m_b.circuitPipeSize));
    fillList(m_outerPipeSize, pipeSizeNames(), GetPipeSizeName(m_b.coaxialOuterPipeSize));
    fillList(m_circuitPipeType, pipeTypeNames(), GetPipeTypeName(m_b.circuitPipeType));
    fillList(m_outerPipeType, pipeTypeNames(), GetPipeTypeName(m_b.coaxialOuterPipeType));
    // Any stored type other than 0 or 1 is shown as coaxial. The model keeps its own value, since
    // only the display uses this index.
    const int path = m_b.circuitFlowPathType == 0 ? 0 : m_b.circuitFlowPathType == 1 ? 1 : 2;
    {
        // All three are blocked because checking one button also switches another off. With
        // flowPathClicked kept from running, the outer pipe's widgets have to be shown or hidden
        // by hand further down.
        const QSignalBlocker b0(m_flowPath[0]), b1(m_flowPath[1]), b2(m_flowPath[2]);
        m_flowPath[size_t(path)]->setChecked(true);
    }
    // Guards the array index: a stored 0 would turn into a huge position after the subtraction and
    // the cast, and 4 would point past the third button. For such values the buttons stay as they
    // are.
    if (m_b.installationUnitTripsPerCircuit >= 1 && m_b.installationUnitTripsPerCircuit <= 3) {
        const QSignalBlocker b0(m_trips[0]), b1(m_trips[1]), b2(m_trips[2]);
        m_trips[size_t(m_b.installationUnitTripsPerCircuit - 1)]->setChecked(true);
    }
    // The layout of the flow path (the outer pipe lists for coaxial circuits).
    const bool coaxial = path == 2;
    for (QLabel* l : m_coaxialHeadings)
        l->setVisible(coaxial);
    m_outerPipeSize->setVisible(coaxial);
    m_outerPipeType->setVisible(coaxial);
    // Skipped while the window is being filled, so that showing a model does not overwrite
    // settings of its circuits.
    if (!updatingControls) m_b.ApplyCircuitSettingsToModules();
    {
        // Unblocked, the handlers would write the shown numbers back with their lower limits
        // applied: an installationUnitNumber of 0 would turn into 1 just by being displayed.
        const QSignalBlocker b0(m_totalCircuitNumber), b1(m_unitNumber);
        m_totalCircuitNumber->setText(Format(m_b.totalCircuitNumber, u"###0"));
        m_unitNumber->setText(Format(m_b.installationUnitNumber, u"###0"));
    }
    m_circuitBoxes.last()->show(); // circuits per installation unit
}

// For loading and for a switch between feet and metres: the captions take the new unit word and
// the five length boxes are shown anew. The module separation caption lies outside this page and
// gets its text through a hook.
void BuilderCircuitPage::SetCircuitTabbedPaneSwitchVariables() {
    const QString u = QStringLiteral(" (") + unitWord(metric()) + QStringLiteral("):");
    m_captions.singleCircuitPipeLengthText1->setText(rt(13067) + u);
    m_captions.circuitSeparation0->setText(rt(12456) + u);
    h.showModuleSeparationCaption(rt(12456) + u);
    m_captions.installationUnitLength->setText(rt(16375) + u);
    // Extra length and the separations show two decimals in metres.
    for (int i = 0; i < m_circuitBoxes.size() - 1; ++i) {
        NumericBox* b = m_circuitBoxes[i];
        // Positions 0 and 2, the lengths of a circuit and of an installation unit, keep the
        // pattern they were made with. The pattern is set before show() so that the new text
        // already uses it.
        if (i != 0 && i != 2) b->config().metricPattern = QStringLiteral("###0.00");
        b->show();
    }
}

// This and the next three methods each refresh a single list after its model field was changed
// elsewhere, without the module update that a refill of the whole page can bring.
void BuilderCircuitPage::ShowCircuitPipeType() {
    fillList(m_circuitPipeType, pipeTypeNames(), GetPipeTypeName(m_b.circuitPipeType));
}

void BuilderCircuitPage::ShowCircuitPipeSize() {
    fillList(m_circuitPipeSize, pipeSizeNames(), GetPipeSizeName(m_b.circuitPipeSize));
}

void BuilderCircuitPage::ShowCoaxialOuterPipeType() {
    fillList(m_outerPipeType, pipeTypeNames(), GetPipeTypeName(m_b.coaxialOuterPipeType));
}

void BuilderCircuitPage::ShowCoaxialOuterPipeSize() {
    fillList(m_outerPipeSize, pipeSizeNames(), GetPipeSizeName(m_b.coaxialOuterPipeSize));
}

// Changes the button only. With signals blocked tripsClicked does not run, so the caller must see
// to it that installationUnitTripsPerCircuit is 1, as it is after CalculateCircuitLayout has
// fallen back to one bore per circuit.
void BuilderCircuitPage::checkFirstTrips() {
    const QSignalBlocker b0(m_trips[0]), b1(m_trips[1]), b2(m_trips[2]);
    m_trips[0]->setChecked(true);
}

// Covers the inputs listed here and no others: the flow path buttons, the loops per unit and the
// extra lengths keep their state. Disabling changes no value, and the model can still be shown in
// these widgets.
void BuilderCircuitPage::setManualEntry(bool manual) {
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_singleCircuitLength, m_totalCircuitNumber, m_circuitSeparation, m_circuitPipeType,
             m_circuitPipeSize, m_outerPipeType, m_outerPipeSize, m_trips[0], m_trips[1], m_trips[2]})
        w->setEnabled(manual);
}

} // namespace cvn
