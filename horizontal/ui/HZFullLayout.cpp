// The horizontal window's full layout: the summary and input frames, the layout switch, the inlet marks.
#include "horizontal/ui/HZFullLayout.h"

#include "common/core/Format.h"
#include "common/core/Resources.h"
#include "common/ui/NumericBox.h"
#include "horizontal/core/HorizontalDesign.h"
#include "horizontal/core/TrenchLengths.h"
#include "horizontal/ui/pages/HZFluidPage.h"
#include "horizontal/ui/pages/HZLayoutPage.h"
#include "horizontal/ui/pages/HZPageSupport.h"
#include "horizontal/ui/pages/HZResultsPage.h"

#include <QAbstractButton>
#include <QCheckBox>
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

namespace cvn::hz {

using namespace pages;

namespace {

const QString kRed = QStringLiteral("color: rgb(255,0,0);");

// Window sizes of the two layouts (the tabs alone; with the frames).
const QSize kCompactSize(1000, 760);
const QSize kFullSize(1280, 900);

} // namespace

HZFullLayout::HZFullLayout(HZFullLayoutParts parts) : m_p(std::move(parts)) {}

template <typename T> T* HZFullLayout::control(const QString& objectName) const {
    return m_controls.find<T>(m_p.window, objectName);
}

NumericBox* HZFullLayout::twinBox(const QString& pageBox, QLineEdit* edit) {
    for (NumericBox* b : m_p.boxes)
        if (b->edit() && b->edit()->objectName() == pageBox) {
            NumericBox* t = b->twin(edit, &m_p.window);
            m_p.boxes.push_back(t);
            return t;
        }
    return nullptr;
}

void HZFullLayout::build() {
    // Summary: unit inlet and outlet temperatures and the lengths per mode.
    m_p.topFrames[0] = named(new QGroupBox(&m_p.window), "CATopFrame", 0);
    auto* s = new QGridLayout(m_p.topFrames[0]);
    s->addWidget(named(new QLabel(&m_p.window), "HZTitleLabel", 0), 0, 0);
    s->addWidget(named(new QLabel(&m_p.window), "HZTitleLabel", 1), 0, 4);
    for (int i = 0; i < 2; ++i) {
        s->addWidget(named(new QLabel(&m_p.window), "CATopLabel", 2 + i), 0, 1 + i);
        s->addWidget(named(new QLabel(&m_p.window), "CATopLabel", 4 + i), 0, 5 + i);
    }
    int r = 1;
    for (const char* row : {"CAUnitInletLabel", "CAUnitOutletLabel"}) {
        for (int i = 0; i < 3; ++i)
            s->addWidget(named(new QLabel(&m_p.window), row, 5 + i), r, i);
        ++r;
    }
    r = 1;
    for (const char* row : {"CATotalLengthLabel", "CATrenchLengthLabel"}) {
        for (int i = 0; i < 3; ++i)
            s->addWidget(named(new QLabel(&m_p.window), row, 3 + i), r, 4 + i);
        ++r;
    }
    s->setColumnMinimumWidth(3, 24);
    s->setColumnStretch(7, 1);
    m_summaryGrid = s;

    // Inputs: the length mode, the inlet temperatures, the layout and the
    // load balance, with the second Calculate button.
    m_p.topFrames[1] = named(new QGroupBox(&m_p.window), "CATopFrame", 1);
    auto* g = new QGridLayout(m_p.topFrames[1]);
    r = 0;
    auto caption = [&](const char* name, int index) {
        g->addWidget(named(new QLabel(&m_p.window), name, index), r++, 0, 1, 3);
    };
    auto row = [&](const char* label, int labelIndex, QWidget* input, const char* unit, int unitIndex) {
        g->addWidget(named(new QLabel(&m_p.window), label, labelIndex), r, 0);
        g->addWidget(input, r, 1);
        if (unit) g->addWidget(named(new QLabel(&m_p.window), unit, unitIndex), r, 2);
        ++r;
    };
    auto twinEdit = [&](const char* name, int index, const char* pageName, int pageIndex) {
        auto* e = named(new QLineEdit(&m_p.window), name, index);
        e->setMaximumWidth(90);
        e->setMinimumWidth(60); // a value such as "1000.0" shows whole
        twinBox(QStringLiteral("%1_%2").arg(QLatin1String(pageName)).arg(pageIndex), e);
        return e;
    };

    caption("HZTitleLabel", 3); // design method
    for (int i = 0; i < 2; ++i) {
        m_p.lengthModeOptions[size_t(i)] = named(new QRadioButton(&m_p.window), "PALengthModeOption", i);
        g->addWidget(m_p.lengthModeOptions[size_t(i)], r++, 0, 1, 3);
        QObject::connect(m_p.lengthModeOptions[size_t(i)], &QRadioButton::toggled, &m_p.window,
                         [this, i](bool on) {
                             if (on) lengthModeChosen(i);
                         });
    }
    for (int m = 0; m < 2; ++m) {
        m_p.fluid.FLInletTempText[size_t(2 + m)] = twinEdit("FLInletTempText", 2 + m, "FLInletTempText", m);
        row("FLInletTempLabel", 2 + m, m_p.fluid.FLInletTempText[size_t(2 + m)], "FLInletTempUnitsLabel",
            2 + m);
    }

    caption("HZTitleLabel", 4); // configuration
    for (int k = 0; k < 3; ++k)
        row("PASeparationLabel", 3 + k, twinEdit("PASeparationText", 3 + k, "PASeparationText", k), nullptr,
            0);
    {
        auto* number = twinEdit("PASeparationText", 7, "PASeparationText", 6);
        m_p.trenchNumberUpDown = named(new QSpinBox(&m_p.window), "PAConfigurationUpDown", 2);
        m_p.trenchNumberUpDown->setRange(1, 1000);
        QObject::connect(m_p.trenchNumberUpDown, &QSpinBox::valueChanged, &m_p.window, [this](int value) {
            if (m_p.settingUnits || m_p.design.fixedLengthModeOn || value == m_p.design.trenchNumber) return;
            m_p.design.trenchNumber = value;
            CalculateWidthFromTrenchNumberAndSeparation(m_p.design);
            m_p.markCalculationStale();
            m_p.setAllUnits();
        });
        g->addWidget(named(new QLabel(&m_p.window), "PASeparationLabel", 7), r, 0);
        g->addWidget(number, r, 1);
        g->addWidget(m_p.trenchNumberUpDown, r, 2);
        ++r;
    }
    row("PAEnergySlabLabel", 5, twinEdit("PAEnergySlabDepthText", 1, "PAEnergySlabDepthText", 0), nullptr, 0);
    row("PAEnergySlabLabel", 6, twinEdit("PAEnergySlabPipeSpacingText", 1, "PAEnergySlabPipeSpacingText", 0),
        nullptr, 0);
    g->addWidget(named(new QLabel(&m_p.window), "PAPipeLinesLabel", 2), r, 0);
    g->addWidget(named(new QLabel(&m_p.window), "PAPipeLinesLabel", 3), r++, 1);
    for (int k = 0; k < 2; ++k)
        row("PAFixedAreaLabel", 2 + k, twinEdit("PAFixedAreaText", 2 + k, "PAFixedAreaText", k), nullptr, 0);
    row("PATimeLabel", 1, twinEdit("PATimeText", 1, "PATimeText", 0), "PATimeUnitsLabel", 1);

    caption("HZTitleLabel", 2); // calculations
    for (int m = 0; m < 2; ++m) {
        QSlider* slider = named(new QSlider(Qt::Horizontal, &m_p.window), "CAHybridSlider", 2 + m);
        slider->setRange(0, 100);
        slider->setMinimumWidth(60);
        m_p.results.CAHybridSlider[size_t(2 + m)] = slider;
        m_p.results.CAPercentHybridLabel[size_t(4 + 2 * m)] =
            named(new QLabel(QStringLiteral("0%"), &m_p.window), "CAPercentHybridLabel", 4 + 2 * m);
        QObject::connect(slider, &QSlider::valueChanged, &m_p.window,
                         [this, m](int value) { m_p.results.CAHybridSlider_Change(m, value); });
        row("CAHybridModeLabel", 2 + m, slider, nullptr, 0);
        g->addWidget(m_p.results.CAPercentHybridLabel[size_t(4 + 2 * m)], r - 1, 2);
    }
    auto* buttons = new QHBoxLayout;
    m_p.calculateCommands[1] = named(new QPushButton(&m_p.window), "CACalculateCommand", 1);
    QObject::connect(m_p.calculateCommands[1], &QPushButton::clicked, &m_p.window,
                     [this] { m_p.calculate(); });
    m_p.timeGraphCommand = named(new QPushButton(&m_p.window), "CATimeGraphCommand", 1);
    QObject::connect(m_p.timeGraphCommand, &QPushButton::clicked, &m_p.window,
                     [this] { m_p.showTimeGraph(); });
    buttons->addWidget(m_p.calculateCommands[1]);
    buttons->addWidget(m_p.timeGraphCommand);
    buttons->addStretch();
    g->addLayout(buttons, r++, 0, 1, 3);
    g->addWidget(&m_p.progressLabel, r++, 0, 1, 3);
    g->setRowStretch(r, 1);
}

void HZFullLayout::setCaptions() {
    const bool metric = m_p.metric();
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

void HZFullLayout::arrangeSummary() {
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
    const int frame = m_p.topFrames[0]->width() - m_p.topFrames[0]->contentsRect().width();
    const int sideBySide =
        widthOf(temperatures) + 2 * gap + 24 + widthOf(lengths) + m.left() + m.right() + frame;
    // The room beside the input frame.
    const QMargins outer = m_p.window.layout() ? m_p.window.layout()->contentsMargins() : QMargins();
    const int inputs = m_p.topFrames[1]->isVisible() ? m_p.topFrames[1]->sizeHint().width() + gap : 0;
    const int room = m_p.window.width() - outer.left() - outer.right() - inputs;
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

void HZFullLayout::showState() {
    const bool slab = m_p.design.energySlabModeOn;
    const bool fixed = m_p.design.fixedLengthModeOn;
    for (const char* name : {"PASeparationText_3", "PASeparationText_4", "PASeparationText_5",
                             "PASeparationText_7", "PASeparationLabel_3", "PASeparationLabel_4",
                             "PASeparationLabel_5", "PASeparationLabel_7", "PAConfigurationUpDown_2"})
        control<QWidget>(QLatin1String(name))->setVisible(!slab);
    for (const char* name :
         {"PAEnergySlabDepthText_1", "PAEnergySlabPipeSpacingText_1", "PAEnergySlabLabel_5",
          "PAEnergySlabLabel_6", "PAPipeLinesLabel_2", "PAPipeLinesLabel_3"})
        control<QWidget>(QLatin1String(name))->setVisible(slab);
    control<QLabel>(QStringLiteral("PAPipeLinesLabel_3"))
        ->setText(Format(m_p.design.energySlabPipeLines, u"###0"));
    m_p.lengthModeOptions[fixed ? 0 : 1]->setChecked(true);
    control<QWidget>(QStringLiteral("PASeparationText_7"))->setEnabled(!fixed);
    m_p.trenchNumberUpDown->setEnabled(!fixed);
    m_p.trenchNumberUpDown->setValue(std::clamp(m_p.design.trenchNumber, 1, 1000));
    for (int k = 2; k < 4; ++k)
        control<QWidget>(QStringLiteral("PAFixedAreaText_%1").arg(k))->setEnabled(fixed || slab);
    for (int k = 2; k < 4; ++k)
        control<QWidget>(QStringLiteral("FLInletTempLabel_%1").arg(k))->setEnabled(!fixed);
    // The loop arrangements are not offered for a fixed area.
    for (int i : {3, 4}) {
        m_p.layout.PAConfigurationOption[size_t(i)]->setVisible(!fixed);
        m_p.layout.PAConfigurationOption[size_t(i)]->setEnabled(!fixed);
    }
    m_p.timeGraphCommand->setVisible(slab && fixed);
}

void HZFullLayout::showSummary() {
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

bool HZFullLayout::full() const {
    return !m_p.topFrames[0]->isHidden();
}

void HZFullLayout::switchLayout() {
    const bool toFull = m_p.topFrames[0]->isHidden();
    m_p.topFrames[0]->setVisible(toFull);
    m_p.topFrames[1]->setVisible(toFull);
    m_p.calculateCommands[1]->setVisible(toFull);
    m_p.calculateCommands[0]->setVisible(!toFull);
    const QSize size = toFull ? kFullSize : kCompactSize;
    m_layoutSize = size;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(m_p.window.parentWidget())) {
        QSize outer = size + (sub->size() - m_p.window.size()).expandedTo(QSize(0, 0));
        if (QMdiArea* area = sub->mdiArea()) outer = outer.boundedTo(area->viewport()->size());
        sub->resize(outer);
    } else {
        m_p.window.resize(size);
    }
}

void HZFullLayout::lengthModeChosen(int index) {
    if (m_p.settingUnits) return;
    m_p.progressLabel.hide();
    if (index == 1) {
        m_p.layout.PAFixedLengthModeCheck->setChecked(false);
        // The heating box's leaving handling: the temperatures go to the loads window.
        m_p.handInletTemperatures();
        m_p.checkHeatPumpInletRange();
        m_p.setAllUnits();
        return;
    }
    if (index != 0) return;
    m_p.layout.PAFixedLengthModeCheck->setChecked(true);
    if (m_p.design.configurationType == 3 || m_p.design.configurationType == 4) {
        m_p.layout.PAConfigurationOption[0]->setChecked(true); // runs its click handling
        QCoreApplication::processEvents();
    }
    m_p.design.inletTemp = {85.0, 40.0};
    m_p.design.coolingInletOutOfRange = false;
    m_p.design.heatingInletOutOfRange = false;
    colourInletRows();
    m_p.setAllUnits();
}

// The unit inlet rows of the results and the summary: red for a mode whose
// inlet temperature the loads window reports out of range.
void HZFullLayout::colourInletRows() {
    for (int item : {0, 1, 6, 7}) {
        auto* l = control<QLabel>(QStringLiteral("CAUnitInletLabel_%1").arg(item));
        if (!l) continue;
        const bool red =
            item % 2 == 0 ? m_p.design.coolingInletOutOfRange : m_p.design.heatingInletOutOfRange;
        if (red)
            l->setStyleSheet(kRed);
        else if (l->styleSheet() == kRed)
            l->setStyleSheet(QString());
    }
}

} // namespace cvn::hz
