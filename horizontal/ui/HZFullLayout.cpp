// The horizontal window's full layout: the summary frame above the tabs, the
// input frame beside them with second copies of the main layout inputs, the
// length mode options and the second Calculate button; the double click on
// the tab strip that switches layouts; and the heat-pump inlet range marks.
#include "horizontal/ui/frmHZDesign.h"

#include "common/core/Format.h"
#include "common/core/Resources.h"
#include "common/ui/NumericBox.h"
#include "contracts/core/LoadsModule.h"
#include "horizontal/core/EnergySlabSlinky.h"
#include "horizontal/core/FluidSoilProperties.h"
#include "horizontal/core/HorizontalCalculation.h"
#include "horizontal/core/TrenchLengths.h"
#include "horizontal/ui/pages/HZFluidPage.h"
#include "horizontal/ui/pages/HZLayoutPage.h"
#include "horizontal/ui/pages/HZPageSupport.h"
#include "horizontal/ui/pages/HZResultsPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>

namespace cvn::hz {

using namespace pages;

namespace {

const QString kRed = QStringLiteral("color: rgb(255,0,0);");

void setTextColour(QWidget* w, bool red) {
    QPalette p = w->palette();
    p.setColor(QPalette::Text, red ? QColor(255, 0, 0) : QColor(Qt::black));
    w->setPalette(p);
}

// Window sizes of the two layouts (the tabs alone; with the frames).
const QSize kCompactSize(1000, 760);
const QSize kFullSize(1280, 900);

} // namespace

NumericBox* frmHZDesign::twinBox(const QString& pageBox, QLineEdit* edit) {
    for (NumericBox* b : m_boxes)
        if (b->edit() && b->edit()->objectName() == pageBox) {
            NumericBox* t = b->twin(edit, this);
            m_boxes.push_back(t);
            return t;
        }
    return nullptr;
}

void frmHZDesign::buildTopFrames() {
    // Summary: unit inlet and outlet temperatures and the lengths per mode.
    CATopFrame[0] = named(new QGroupBox(this), "CATopFrame", 0);
    auto* s = new QGridLayout(CATopFrame[0]);
    s->addWidget(named(new QLabel(this), "HZTitleLabel", 0), 0, 0);
    s->addWidget(named(new QLabel(this), "HZTitleLabel", 1), 0, 4);
    for (int i = 0; i < 2; ++i) {
        s->addWidget(named(new QLabel(this), "CATopLabel", 2 + i), 0, 1 + i);
        s->addWidget(named(new QLabel(this), "CATopLabel", 4 + i), 0, 5 + i);
    }
    int r = 1;
    for (const char* row : {"CAUnitInletLabel", "CAUnitOutletLabel"}) {
        for (int i = 0; i < 3; ++i)
            s->addWidget(named(new QLabel(this), row, 5 + i), r, i);
        ++r;
    }
    r = 1;
    for (const char* row : {"CATotalLengthLabel", "CATrenchLengthLabel"}) {
        for (int i = 0; i < 3; ++i)
            s->addWidget(named(new QLabel(this), row, 3 + i), r, 4 + i);
        ++r;
    }
    s->setColumnMinimumWidth(3, 24);
    s->setColumnStretch(7, 1);
    m_summaryGrid = s;

    // Inputs: the length mode, the inlet temperatures, the layout and the
    // load balance, with the second Calculate button.
    CATopFrame[1] = named(new QGroupBox(this), "CATopFrame", 1);
    auto* g = new QGridLayout(CATopFrame[1]);
    r = 0;
    auto caption = [&](const char* name, int index) {
        g->addWidget(named(new QLabel(this), name, index), r++, 0, 1, 3);
    };
    auto row = [&](const char* label, int labelIndex, QWidget* input, const char* unit, int unitIndex) {
        g->addWidget(named(new QLabel(this), label, labelIndex), r, 0);
        g->addWidget(input, r, 1);
        if (unit) g->addWidget(named(new QLabel(this), unit, unitIndex), r, 2);
        ++r;
    };
    auto twinEdit = [&](const char* name, int index, const char* pageName, int pageIndex) {
        auto* e = named(new QLineEdit(this), name, index);
        e->setMaximumWidth(90);
        e->setMinimumWidth(60); // a value such as "1000.0" shows whole
        twinBox(QStringLiteral("%1_%2").arg(QLatin1String(pageName)).arg(pageIndex), e);
        return e;
    };

    caption("HZTitleLabel", 3); // design method
    for (int i = 0; i < 2; ++i) {
        PALengthModeOption[size_t(i)] = named(new QRadioButton(this), "PALengthModeOption", i);
        g->addWidget(PALengthModeOption[size_t(i)], r++, 0, 1, 3);
        connect(PALengthModeOption[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) PALengthModeOption_Click(i);
        });
    }
    for (int m = 0; m < 2; ++m) {
        m_fluid->FLInletTempText[size_t(2 + m)] = twinEdit("FLInletTempText", 2 + m, "FLInletTempText", m);
        row("FLInletTempLabel", 2 + m, m_fluid->FLInletTempText[size_t(2 + m)], "FLInletTempUnitsLabel",
            2 + m);
    }

    caption("HZTitleLabel", 4); // configuration
    for (int k = 0; k < 3; ++k)
        row("PASeparationLabel", 3 + k, twinEdit("PASeparationText", 3 + k, "PASeparationText", k), nullptr,
            0);
    {
        auto* number = twinEdit("PASeparationText", 7, "PASeparationText", 6);
        PAConfigurationUpDown2 = named(new QSpinBox(this), "PAConfigurationUpDown", 2);
        PAConfigurationUpDown2->setRange(1, 1000);
        connect(PAConfigurationUpDown2, &QSpinBox::valueChanged, this, [this](int value) {
            if (m_settingUnits || m_d.fixedLengthModeOn || value == m_d.trenchNumber) return;
            m_d.trenchNumber = value;
            CalculateWidthFromTrenchNumberAndSeparation(m_d);
            MarkCalculationStale();
            SetAllUnits();
        });
        g->addWidget(named(new QLabel(this), "PASeparationLabel", 7), r, 0);
        g->addWidget(number, r, 1);
        g->addWidget(PAConfigurationUpDown2, r, 2);
        ++r;
    }
    row("PAEnergySlabLabel", 5, twinEdit("PAEnergySlabDepthText", 1, "PAEnergySlabDepthText", 0), nullptr, 0);
    row("PAEnergySlabLabel", 6, twinEdit("PAEnergySlabPipeSpacingText", 1, "PAEnergySlabPipeSpacingText", 0),
        nullptr, 0);
    g->addWidget(named(new QLabel(this), "PAPipeLinesLabel", 2), r, 0);
    g->addWidget(named(new QLabel(this), "PAPipeLinesLabel", 3), r++, 1);
    for (int k = 0; k < 2; ++k)
        row("PAFixedAreaLabel", 2 + k, twinEdit("PAFixedAreaText", 2 + k, "PAFixedAreaText", k), nullptr, 0);
    row("PATimeLabel", 1, twinEdit("PATimeText", 1, "PATimeText", 0), "PATimeUnitsLabel", 1);

    caption("HZTitleLabel", 2); // calculations
    for (int m = 0; m < 2; ++m) {
        QSlider* slider = named(new QSlider(Qt::Horizontal, this), "CAHybridSlider", 2 + m);
        slider->setRange(0, 100);
        slider->setMinimumWidth(60);
        m_results->CAHybridSlider[size_t(2 + m)] = slider;
        m_results->CAPercentHybridLabel[size_t(4 + 2 * m)] =
            named(new QLabel(QStringLiteral("0%"), this), "CAPercentHybridLabel", 4 + 2 * m);
        connect(slider, &QSlider::valueChanged, this,
                [this, m](int value) { CAHybridSlider_Change(m, value); });
        row("CAHybridModeLabel", 2 + m, slider, nullptr, 0);
        g->addWidget(m_results->CAPercentHybridLabel[size_t(4 + 2 * m)], r - 1, 2);
    }
    auto* buttons = new QHBoxLayout;
    CACalculateCommand[1] = named(new QPushButton(this), "CACalculateCommand", 1);
    connect(CACalculateCommand[1], &QPushButton::clicked, this, [this] { CACalculateCommand_Click(); });
    CATimeGraphCommand1 = named(new QPushButton(this), "CATimeGraphCommand", 1);
    connect(CATimeGraphCommand1, &QPushButton::clicked, this, [this] { CATimeGraphCommand_Click(); });
    buttons->addWidget(CACalculateCommand[1]);
    buttons->addWidget(CATimeGraphCommand1);
    buttons->addStretch();
    g->addLayout(buttons, r++, 0, 1, 3);
    g->addWidget(CAProgressLabel, r++, 0, 1, 3);
    g->setRowStretch(r, 1);
}

void frmHZDesign::setTopFrameCaptions() {
    const bool metric = m_metric == 1;
    const QString temp = metric ? rt(2205, "°C") : rt(2206, "°F");
    auto set = [this](const QString& name, const QString& text) {
        if (auto* l = control<QLabel>(name))
            l->setText(text);
        else if (auto* b = control<QAbstractButton>(name))
            b->setText(text);
    };
    set("HZTitleLabel_0", QStringLiteral("  ") + rt(9026, "Temperatures"));
    set("HZTitleLabel_1", rt(9027, "Lengths"));
    set("HZTitleLabel_2", rt(9028, "Calculations"));
    set("HZTitleLabel_3", rt(9029, "Design Method"));
    set("HZTitleLabel_4", rt(5010, "Configuration"));
    for (int i : {2, 4})
        set(QStringLiteral("CATopLabel_%1").arg(i), rt(2102, "COOLING"));
    for (int i : {3, 5})
        set(QStringLiteral("CATopLabel_%1").arg(i), rt(2103, "HEATING"));
    set("PALengthModeOption_0", rt(14433, "Fixed Area"));
    set("PALengthModeOption_1", rt(9032, "Fixed Temperature"));
    set("FLInletTempLabel_2", rt(2203, "Cooling:"));
    set("FLInletTempLabel_3", rt(2204, "Heating:"));
    set("FLInletTempUnitsLabel_2", temp);
    set("FLInletTempUnitsLabel_3", temp);
    // The page's captions, unit included, for the copies.
    for (const auto& [copy, page] : std::initializer_list<std::pair<const char*, const char*>>{
             {"PASeparationLabel_3", "PASeparationLabel_0"},
             {"PASeparationLabel_4", "PASeparationLabel_1"},
             {"PASeparationLabel_5", "PASeparationLabel_2"},
             {"PASeparationLabel_7", "PASeparationLabel_6"},
             {"PAEnergySlabLabel_5", "PAEnergySlabLabel_0"},
             {"PAEnergySlabLabel_6", "PAEnergySlabLabel_1"},
             {"PAFixedAreaLabel_2", "PAFixedAreaLabel_0"},
             {"PAFixedAreaLabel_3", "PAFixedAreaLabel_1"},
             {"PATimeLabel_1", "PATimeLabel_0"},
             {"PATimeUnitsLabel_1", "PATimeUnitsLabel_0"},
             {"PAPipeLinesLabel_2", "PAPipeLinesLabel_0"},
             {"CAHybridModeLabel_2", "CAHybridModeLabel_0"},
             {"CAHybridModeLabel_3", "CAHybridModeLabel_1"}})
        if (auto* from = control<QLabel>(QLatin1String(page))) set(QLatin1String(copy), from->text());
    set("CACalculateCommand_1", rt(2002, "Calculate"));
    set("CATimeGraphCommand_1", rt(6500, "Graph of Results"));
    arrangeSummary();
}

void frmHZDesign::arrangeSummary() {
    if (!m_summaryGrid) return;
    QGridLayout* s = m_summaryGrid;
    auto block = [this](const char* heading, const char* top, int topFirst, const char* first, int firstIndex,
                        const char* second, int secondIndex) {
        std::array<std::array<QWidget*, 3>, 3> cells{};
        cells[0][0] = control<QWidget>(QLatin1String(heading));
        for (int c = 0; c < 3; ++c) {
            if (c > 0)
                cells[0][size_t(c)] =
                    control<QWidget>(QStringLiteral("%1_%2").arg(QLatin1String(top)).arg(topFirst + c - 1));
            cells[1][size_t(c)] =
                control<QWidget>(QStringLiteral("%1_%2").arg(QLatin1String(first)).arg(firstIndex + c));
            cells[2][size_t(c)] =
                control<QWidget>(QStringLiteral("%1_%2").arg(QLatin1String(second)).arg(secondIndex + c));
        }
        return cells;
    };
    const auto temperatures =
        block("HZTitleLabel_0", "CATopLabel", 2, "CAUnitInletLabel", 5, "CAUnitOutletLabel", 5);
    const auto lengths =
        block("HZTitleLabel_1", "CATopLabel", 4, "CATotalLengthLabel", 3, "CATrenchLengthLabel", 3);
    const int gap = s->horizontalSpacing();
    auto widthOf = [gap](const std::array<std::array<QWidget*, 3>, 3>& cells) {
        int w = 2 * gap;
        for (int c = 0; c < 3; ++c) {
            int column = 0;
            for (int r = 0; r < 3; ++r)
                if (QWidget* cell = cells[size_t(r)][size_t(c)])
                    column = std::max(column, cell->sizeHint().width());
            w += column;
        }
        return w;
    };
    // Both blocks side by side, with the frame's own margins.
    const QMargins m = s->contentsMargins();
    const int frame = CATopFrame[0]->width() - CATopFrame[0]->contentsRect().width();
    const int sideBySide =
        widthOf(temperatures) + 2 * gap + 24 + widthOf(lengths) + m.left() + m.right() + frame;
    // The room beside the input frame.
    const QMargins outer = layout() ? layout()->contentsMargins() : QMargins();
    const int inputs = CATopFrame[1]->isVisible() ? CATopFrame[1]->sizeHint().width() + gap : 0;
    const int room = width() - outer.left() - outer.right() - inputs;
    const bool stacked = sideBySide > room;
    if (stacked == m_summaryStacked) return;
    m_summaryStacked = stacked;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (QWidget* cell = lengths[size_t(r)][size_t(c)]) {
                s->removeWidget(cell);
                s->addWidget(cell, stacked ? 3 + r : r, stacked ? c : 4 + c);
            }
}

void frmHZDesign::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrangeSummary();
}

void frmHZDesign::showTopFrameState() {
    const bool slab = m_d.energySlabModeOn;
    const bool fixed = m_d.fixedLengthModeOn;
    for (const char* name : {"PASeparationText_3", "PASeparationText_4", "PASeparationText_5",
                             "PASeparationText_7", "PASeparationLabel_3", "PASeparationLabel_4",
                             "PASeparationLabel_5", "PASeparationLabel_7", "PAConfigurationUpDown_2"})
        control<QWidget>(QLatin1String(name))->setVisible(!slab);
    for (const char* name :
         {"PAEnergySlabDepthText_1", "PAEnergySlabPipeSpacingText_1", "PAEnergySlabLabel_5",
          "PAEnergySlabLabel_6", "PAPipeLinesLabel_2", "PAPipeLinesLabel_3"})
        control<QWidget>(QLatin1String(name))->setVisible(slab);
    control<QLabel>(QStringLiteral("PAPipeLinesLabel_3"))->setText(Format(m_d.energySlabPipeLines, u"###0"));
    PALengthModeOption[fixed ? 0 : 1]->setChecked(true);
    control<QWidget>(QStringLiteral("PASeparationText_7"))->setEnabled(!fixed);
    PAConfigurationUpDown2->setEnabled(!fixed);
    PAConfigurationUpDown2->setValue(std::clamp(m_d.trenchNumber, 1, 1000));
    for (int k = 2; k < 4; ++k)
        control<QWidget>(QStringLiteral("PAFixedAreaText_%1").arg(k))->setEnabled(fixed || slab);
    for (int k = 2; k < 4; ++k)
        control<QWidget>(QStringLiteral("FLInletTempLabel_%1").arg(k))->setEnabled(!fixed);
    // The loop arrangements are not offered for a fixed area.
    for (int i : {3, 4}) {
        m_layout->PAConfigurationOption[size_t(i)]->setVisible(!fixed);
        m_layout->PAConfigurationOption[size_t(i)]->setEnabled(!fixed);
    }
    CATimeGraphCommand1->setVisible(slab && fixed);
}

void frmHZDesign::showSummary() {
    auto set = [this](const char* name, int index, const QString& text) {
        if (auto* l = control<QLabel>(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index)))
            l->setText(text);
    };
    // The summary frame's copies of the length and temperature rows.
    for (const char* row : {"CATotalLengthLabel", "CATrenchLengthLabel"})
        for (int i = 0; i < 3; ++i)
            if (auto* from = control<QLabel>(QStringLiteral("%1_%2").arg(QLatin1String(row)).arg(i)))
                set(row, i == 2 ? 3 : 4 + i, from->text());
    for (const char* row : {"CAUnitInletLabel", "CAUnitOutletLabel"})
        for (int i = 0; i < 3; ++i)
            if (auto* from = control<QLabel>(QStringLiteral("%1_%2").arg(QLatin1String(row)).arg(i)))
                set(row, i == 2 ? 5 : 6 + i, from->text());
}

bool frmHZDesign::fullLayout() const {
    return !CATopFrame[0]->isHidden();
}

void frmHZDesign::HZTabs_DblClick() {
    const bool toFull = CATopFrame[0]->isHidden();
    CATopFrame[0]->setVisible(toFull);
    CATopFrame[1]->setVisible(toFull);
    CACalculateCommand[1]->setVisible(toFull);
    CACalculateCommand[0]->setVisible(!toFull);
    const QSize size = toFull ? kFullSize : kCompactSize;
    m_layoutSize = size;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        QSize outer = size + (sub->size() - this->size()).expandedTo(QSize(0, 0));
        if (QMdiArea* area = sub->mdiArea()) outer = outer.boundedTo(area->viewport()->size());
        sub->resize(outer);
    } else {
        resize(size);
    }
}

void frmHZDesign::PALengthModeOption_Click(int index) {
    if (m_settingUnits) return;
    CAProgressLabel->hide();
    if (index == 1) {
        m_layout->PAFixedLengthModeCheck->setChecked(false);
        // The heating box's leaving handling: the temperatures go to the loads window.
        m_pushingInletTemp = true;
        ShowLinkedPumpRangeError();
        m_pushingInletTemp = false;
        CheckHeatPumpInletRange();
        SetAllUnits();
        return;
    }
    if (index != 0) return;
    m_layout->PAFixedLengthModeCheck->setChecked(true);
    if (m_d.configurationType == 3 || m_d.configurationType == 4) {
        m_layout->PAConfigurationOption[0]->setChecked(true); // runs its click handling
        QCoreApplication::processEvents();
    }
    m_d.inletTemp = {85.0, 40.0};
    m_d.coolingInletOutOfRange = false;
    m_d.heatingInletOutOfRange = false;
    colourInletRows();
    SetAllUnits();
}

void frmHZDesign::colourInlets(bool cool, bool heat) {
    for (int i = 0; i < 4; ++i)
        setTextColour(m_fluid->FLInletTempText[size_t(i)], i % 2 == 0 ? cool : heat);
    m_d.coolingInletOutOfRange = cool;
    m_d.heatingInletOutOfRange = heat;
}

void frmHZDesign::colourResultInlets() {
    colourInletRows();
    rangeErrorLbl->setVisible(m_d.coolingInletOutOfRange || m_d.heatingInletOutOfRange);
}

// The unit inlet rows of the results and the summary: red for a mode whose
// inlet temperature the loads window reports out of range.
void frmHZDesign::colourInletRows() {
    for (int item : {0, 1, 6, 7}) {
        auto* l = control<QLabel>(QStringLiteral("CAUnitInletLabel_%1").arg(item));
        if (!l) continue;
        const bool red = item % 2 == 0 ? m_d.coolingInletOutOfRange : m_d.heatingInletOutOfRange;
        if (red)
            l->setStyleSheet(kRed);
        else if (l->styleSheet() == kRed)
            l->setStyleSheet(QString());
    }
}

void frmHZDesign::applyView() {
    const bool residential = host().residentialView();
    auto show = [this](const char* name, bool visible) {
        if (auto* w = control<QWidget>(QLatin1String(name))) w->setVisible(visible);
    };
    // Entered properties, pipe resistance and diameters, the prediction time,
    // the cooling tower and the additional power: commercial only.
    for (const char* name : {"FLSpecificHeatLabel",
                             "FLSpecificHeatText",
                             "FLSpecificHeatUnitsLabel",
                             "FLDensityLabel",
                             "FLFluidDensityText",
                             "FLDensityUnitsLabel",
                             "FLAutoEntryCheck",
                             "SOSoilCommand_0",
                             "SOSoilCommand_1",
                             "PIPipeResistanceLabel_0",
                             "PIPipeResistanceText",
                             "PIPipeResistanceUnitsLabel",
                             "PIPipeDiameterLabel_0",
                             "PIPipeDiameterLabel_1",
                             "PIPipeDiameterText_0",
                             "PIPipeDiameterText_1",
                             "PIPipeDiameterUnitsLabel_0",
                             "PIPipeDiameterUnitsLabel_1",
                             "PATimeLabel_0",
                             "PATimeText_0",
                             "PATimeUnitsLabel_0",
                             "PATimeLabel_1",
                             "PATimeText_1",
                             "PATimeUnitsLabel_1",
                             "CAHybridFrame",
                             "CAHybridSlider_2",
                             "CAHybridSlider_3",
                             "CAPercentHybridLabel_4",
                             "CAPercentHybridLabel_6",
                             "CAHybridModeLabel_2",
                             "CAHybridModeLabel_3",
                             "EKWPumpEfficiencyLabel_1",
                             "EKWPumpEfficiencyLabel_2",
                             "EKWPumpEfficiencyText_1",
                             "EKWPumpEfficiencyText_2",
                             "EKWPumpEfficiencyUnitsLabel_1",
                             "EKWPumpEfficiencyUnitsLabel_2"})
        show(name, !residential);
    for (int i = 2; i < 7; ++i)
        for (const char* name : {"EKWPumpPowerLabel_%1", "EKWPumpPowerText_%1", "EKWPumpPowerUnitsLabel_%1"})
            if (auto* w = control<QWidget>(QString::fromLatin1(name).arg(i))) w->setVisible(!residential);
    // The soil type list only in the residential view.
    show("SOSoilTypeLabel", residential);
    show("SOSoilTypeCombo", residential);
    // The freezing point and design temperature lists while the fluid is
    // looked up (always, in the residential view).
    const bool lists = residential || m_d.autoFluidEntryOn;
    for (const char* name :
         {"FLFreezePointCombo", "FLFreezingPointLabel_0", "FLFreezingPointLabel_1",
          "PIDesignTemperatureCombo", "FLDesignTemperatureLabel", "FLDesignTemperatureUnitsLabel"})
        show(name, lists);
}

} // namespace cvn::hz
