// The horizontal window's full layout: the summary and input frames, the layout switch, the inlet marks.
#include "horizontal/ui/HZFullLayout.h"

#include "common/core/Format.h"
#include "common/core/Resources.h"
#include "common/ui/NumericBox.h"
#include "designframe/core/DesignFrameTexts.h"
#include "horizontal/core/HorizontalDesign.h"
#include "horizontal/core/TrenchLengths.h"
#include "horizontal/ui/pages/HZFluidPage.h"
#include "horizontal/ui/pages/HZLayoutPage.h"
#include "horizontal/ui/pages/HZPageSupport.h"
#include "horizontal/ui/pages/HZResultsPage.h"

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

NumericBox* HZFullLayout::twinBox(QLineEdit* pageBox, QLineEdit* edit) {
    for (NumericBox* b : m_p.boxes)
        if (b->edit() && b->edit() == pageBox) {
            NumericBox* t = b->twin(edit, &m_p.window);
            m_p.boxes.push_back(t);
            return t;
        }
    return nullptr;
}

void HZFullLayout::build() {
    buildSummary();
    buildInputs();
}

// The summary: unit inlet and outlet temperatures and the lengths per mode.
void HZFullLayout::buildSummary() {
    m_p.topFrames[0] = named(new QGroupBox(&m_p.window), "CATopFrame", 0);
    auto* s = new QGridLayout(m_p.topFrames[0]);
    HZFullLayoutControls::Block& t = m_c.temperatures;
    HZFullLayoutControls::Block& l = m_c.lengths;
    t.heading = named(new QLabel(&m_p.window), "HZTitleLabel", 0);
    l.heading = named(new QLabel(&m_p.window), "HZTitleLabel", 1);
    s->addWidget(t.heading, 0, 0);
    s->addWidget(l.heading, 0, 4);
    for (int i = 0; i < 2; ++i) {
        t.top[size_t(i)] = named(new QLabel(&m_p.window), "CATopLabel", 2 + i);
        l.top[size_t(i)] = named(new QLabel(&m_p.window), "CATopLabel", 4 + i);
        s->addWidget(t.top[size_t(i)], 0, 1 + i);
        s->addWidget(l.top[size_t(i)], 0, 5 + i);
    }
    const char* const temperatureRows[2] = {"CAUnitInletLabel", "CAUnitOutletLabel"};
    for (int r = 0; r < 2; ++r)
        for (int i = 0; i < 3; ++i) {
            t.rows[size_t(r)][size_t(i)] = named(new QLabel(&m_p.window), temperatureRows[r], 5 + i);
            s->addWidget(t.rows[size_t(r)][size_t(i)], 1 + r, i);
        }
    const char* const lengthRows[2] = {"CATotalLengthLabel", "CATrenchLengthLabel"};
    for (int r = 0; r < 2; ++r)
        for (int i = 0; i < 3; ++i) {
            l.rows[size_t(r)][size_t(i)] = named(new QLabel(&m_p.window), lengthRows[r], 3 + i);
            s->addWidget(l.rows[size_t(r)][size_t(i)], 1 + r, 4 + i);
        }
    s->setColumnMinimumWidth(3, 24);
    s->setColumnStretch(7, 1);
    m_summaryGrid = s;
}

// The inputs: the length mode, the inlet temperatures, the layout and the
// load balance, with the second Calculate button.
void HZFullLayout::buildInputs() {
    m_p.topFrames[1] = named(new QGroupBox(&m_p.window), "CATopFrame", 1);
    auto* g = new QGridLayout(m_p.topFrames[1]);
    int r = 0;
    auto caption = [&](const char* name, int index) {
        auto* l = named(new QLabel(&m_p.window), name, index);
        g->addWidget(l, r++, 0, 1, 3);
        return l;
    };
    auto row = [&](const char* label, int labelIndex, QWidget* input, const char* unit, int unitIndex) {
        auto* l = named(new QLabel(&m_p.window), label, labelIndex);
        g->addWidget(l, r, 0);
        g->addWidget(input, r, 1);
        QLabel* u = unit ? named(new QLabel(&m_p.window), unit, unitIndex) : nullptr;
        if (u) g->addWidget(u, r, 2);
        ++r;
        return std::pair{l, u};
    };
    auto twinEdit = [&](const char* name, int index, QLineEdit* pageBox) {
        auto* e = named(new QLineEdit(&m_p.window), name, index);
        e->setMaximumWidth(90);
        e->setMinimumWidth(60); // a value such as "1000.0" shows whole
        twinBox(pageBox, e);
        return e;
    };

    m_c.designMethodTitle = caption("HZTitleLabel", 3);
    for (int i = 0; i < 2; ++i) {
        m_p.lengthModeOptions[size_t(i)] = named(new QRadioButton(&m_p.window), "PALengthModeOption", i);
        g->addWidget(m_p.lengthModeOptions[size_t(i)], r++, 0, 1, 3);
        QObject::connect(m_p.lengthModeOptions[size_t(i)], &QRadioButton::toggled, &m_p.window,
                         [this, i](bool on) {
                             if (on) lengthModeChosen(i);
                         });
    }
    for (int m = 0; m < 2; ++m) {
        m_p.fluid.FLInletTempText[size_t(2 + m)] =
            twinEdit("FLInletTempText", 2 + m, m_p.fluid.FLInletTempText[size_t(m)]);
        std::tie(m_c.inletLabel[size_t(m)], m_c.inletUnitsLabel[size_t(m)]) =
            row("FLInletTempLabel", 2 + m, m_p.fluid.FLInletTempText[size_t(2 + m)], "FLInletTempUnitsLabel",
                2 + m);
    }

    m_c.configurationTitle = caption("HZTitleLabel", 4);
    for (int k = 0; k < 3; ++k) {
        m_c.separationText[size_t(k)] =
            twinEdit("PASeparationText", 3 + k, m_p.layout.PASeparationText[size_t(k)]);
        m_c.separationLabel[size_t(k)] =
            row("PASeparationLabel", 3 + k, m_c.separationText[size_t(k)], nullptr, 0).first;
    }
    {
        auto* number = m_c.separationText[3] =
            twinEdit("PASeparationText", 7, m_p.layout.PASeparationText[6]);
        m_p.trenchNumberUpDown = named(new QSpinBox(&m_p.window), "PAConfigurationUpDown", 2);
        m_p.trenchNumberUpDown->setRange(1, 1000);
        QObject::connect(m_p.trenchNumberUpDown, &QSpinBox::valueChanged, &m_p.window, [this](int value) {
            if (m_p.settingUnits || m_p.design.fixedLengthModeOn || value == m_p.design.trenchNumber) return;
            m_p.design.trenchNumber = value;
            CalculateWidthFromTrenchNumberAndSeparation(m_p.design);
            m_p.markCalculationStale();
            m_p.setAllUnits();
        });
        m_c.separationLabel[3] = named(new QLabel(&m_p.window), "PASeparationLabel", 7);
        g->addWidget(m_c.separationLabel[3], r, 0);
        g->addWidget(number, r, 1);
        g->addWidget(m_p.trenchNumberUpDown, r, 2);
        ++r;
    }
    m_c.slabText[0] = twinEdit("PAEnergySlabDepthText", 1, m_p.layout.PAEnergySlabDepthText);
    m_c.slabLabel[0] = row("PAEnergySlabLabel", 5, m_c.slabText[0], nullptr, 0).first;
    m_c.slabText[1] = twinEdit("PAEnergySlabPipeSpacingText", 1, m_p.layout.PAEnergySlabPipeSpacingText);
    m_c.slabLabel[1] = row("PAEnergySlabLabel", 6, m_c.slabText[1], nullptr, 0).first;
    for (int k = 0; k < 2; ++k)
        m_c.pipeLinesLabel[size_t(k)] = named(new QLabel(&m_p.window), "PAPipeLinesLabel", 2 + k);
    g->addWidget(m_c.pipeLinesLabel[0], r, 0);
    g->addWidget(m_c.pipeLinesLabel[1], r++, 1);
    for (int k = 0; k < 2; ++k) {
        m_c.fixedAreaText[size_t(k)] =
            twinEdit("PAFixedAreaText", 2 + k, m_p.layout.PAFixedAreaText[size_t(k)]);
        m_c.fixedAreaLabel[size_t(k)] =
            row("PAFixedAreaLabel", 2 + k, m_c.fixedAreaText[size_t(k)], nullptr, 0).first;
    }
    m_c.timeText = twinEdit("PATimeText", 1, m_p.layout.PATimeText);
    std::tie(m_c.timeLabel, m_c.timeUnitsLabel) = row("PATimeLabel", 1, m_c.timeText, "PATimeUnitsLabel", 1);

    m_c.calculationsTitle = caption("HZTitleLabel", 2);
    for (int m = 0; m < 2; ++m) {
        QSlider* slider = named(new QSlider(Qt::Horizontal, &m_p.window), "CAHybridSlider", 2 + m);
        slider->setRange(0, 100);
        slider->setMinimumWidth(60);
        m_p.results.CAHybridSlider[size_t(2 + m)] = slider;
        m_p.results.CAPercentHybridLabel[size_t(4 + 2 * m)] =
            named(new QLabel(hybridShareText(0), &m_p.window), "CAPercentHybridLabel", 4 + 2 * m);
        QObject::connect(slider, &QSlider::valueChanged, &m_p.window,
                         [this, m](int value) { m_p.results.CAHybridSlider_Change(m, value); });
        m_c.hybridModeLabel[size_t(m)] = row("CAHybridModeLabel", 2 + m, slider, nullptr, 0).first;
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
    m_c.temperatures.heading->setText(QStringLiteral("  ") + rt(9026, "Temperatures"));
    m_c.lengths.heading->setText(rt(9027, "Lengths"));
    m_c.calculationsTitle->setText(rt(9028, "Calculations"));
    m_c.designMethodTitle->setText(rt(9029, "Design Method"));
    m_c.configurationTitle->setText(rt(5010, "Configuration"));
    for (HZFullLayoutControls::Block* block : {&m_c.temperatures, &m_c.lengths}) {
        block->top[0]->setText(rt(2102, "COOLING"));
        block->top[1]->setText(rt(2103, "HEATING"));
    }
    m_p.lengthModeOptions[0]->setText(rt(14433, "Fixed Area"));
    m_p.lengthModeOptions[1]->setText(rt(9032, "Fixed Temperature"));
    m_c.inletLabel[0]->setText(rt(2203, "Cooling:"));
    m_c.inletLabel[1]->setText(rt(2204, "Heating:"));
    for (QLabel* unit : m_c.inletUnitsLabel)
        unit->setText(temp);
    // The page's captions, unit included, for the copies.
    const HZLayoutPage& page = m_p.layout;
    for (const auto& [copy, from] : std::initializer_list<std::pair<QLabel*, const QLabel*>>{
             {m_c.separationLabel[0], page.PASeparationLabel[0]},
             {m_c.separationLabel[1], page.PASeparationLabel[1]},
             {m_c.separationLabel[2], page.PASeparationLabel[2]},
             {m_c.separationLabel[3], page.PASeparationLabel[6]},
             {m_c.slabLabel[0], page.PAEnergySlabLabel[0]},
             {m_c.slabLabel[1], page.PAEnergySlabLabel[1]},
             {m_c.fixedAreaLabel[0], page.PAFixedAreaLabel[0]},
             {m_c.fixedAreaLabel[1], page.PAFixedAreaLabel[1]},
             {m_c.timeLabel, page.PATimeLabel},
             {m_c.timeUnitsLabel, page.PATimeUnitsLabel},
             {m_c.pipeLinesLabel[0], page.PAPipeLinesLabel[0]},
             {m_c.hybridModeLabel[0], m_p.results.CAHybridModeLabel[0]},
             {m_c.hybridModeLabel[1], m_p.results.CAHybridModeLabel[1]}})
        copy->setText(from->text());
    m_p.calculateCommands[1]->setText(rt(2002, "Calculate"));
    m_p.timeGraphCommand->setText(rt(6500, "Graph of Results"));
    arrangeSummary();
}

void HZFullLayout::arrangeSummary() {
    if (!m_summaryGrid) return;
    QGridLayout* s = m_summaryGrid;
    using Cells = std::array<std::array<QWidget*, 3>, 3>;
    // A block's heading row and its two rows, column by column.
    auto cellsOf = [](const HZFullLayoutControls::Block& b) {
        Cells cells{};
        cells[0] = {b.heading, b.top[0], b.top[1]};
        for (size_t r = 0; r < 2; ++r)
            for (size_t c = 0; c < 3; ++c)
                cells[1 + r][c] = b.rows[r][c];
        return cells;
    };
    const Cells temperatures = cellsOf(m_c.temperatures);
    const Cells lengths = cellsOf(m_c.lengths);
    const int gap = s->horizontalSpacing();
    auto widthOf = [gap](const Cells& cells) {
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
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_c.separationText[0], m_c.separationText[1], m_c.separationText[2], m_c.separationText[3],
             m_c.separationLabel[0], m_c.separationLabel[1], m_c.separationLabel[2], m_c.separationLabel[3],
             m_p.trenchNumberUpDown})
        w->setVisible(!slab);
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_c.slabText[0], m_c.slabText[1], m_c.slabLabel[0], m_c.slabLabel[1],
                                         m_c.pipeLinesLabel[0], m_c.pipeLinesLabel[1]})
        w->setVisible(slab);
    m_c.pipeLinesLabel[1]->setText(Format(m_p.design.energySlabPipeLines, u"###0"));
    m_p.lengthModeOptions[fixed ? 0 : 1]->setChecked(true);
    m_c.separationText[3]->setEnabled(!fixed);
    m_p.trenchNumberUpDown->setEnabled(!fixed);
    m_p.trenchNumberUpDown->setValue(std::clamp(m_p.design.trenchNumber, 1, 1000));
    for (int k = 0; k < 2; ++k)
        m_c.fixedAreaText[size_t(k)]->setEnabled(fieldDimensionEntered(m_p.design, k));
    for (QLabel* l : m_c.inletLabel)
        l->setEnabled(!fixed);
    // The loop arrangements are not offered for a fixed area.
    for (int i : {3, 4}) {
        m_p.layout.PAConfigurationOption[size_t(i)]->setVisible(!fixed);
        m_p.layout.PAConfigurationOption[size_t(i)]->setEnabled(!fixed);
    }
    m_p.timeGraphCommand->setVisible(slab && fixed);
}

void HZFullLayout::applyView(bool residential) {
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_c.timeLabel, m_c.timeText, m_c.timeUnitsLabel, m_p.results.CAHybridSlider[2],
             m_p.results.CAHybridSlider[3], m_p.results.CAPercentHybridLabel[4],
             m_p.results.CAPercentHybridLabel[6], m_c.hybridModeLabel[0], m_c.hybridModeLabel[1]})
        w->setVisible(!residential);
}

void HZFullLayout::showSummary() {
    // The summary frame's copies of the length and temperature rows: the
    // results' cooling (0) and heating (1) values and caption (2) go to the
    // summary's columns 1, 2 and 0.
    const std::pair<HZResultsPage::Row, std::array<QLabel*, 3>> rows[] = {
        {HZResultsPage::TotalLength, m_c.lengths.rows[0]},
        {HZResultsPage::TrenchLength, m_c.lengths.rows[1]},
        {HZResultsPage::UnitInlet, m_c.temperatures.rows[0]},
        {HZResultsPage::UnitOutlet, m_c.temperatures.rows[1]}};
    for (const auto& [from, to] : rows)
        for (size_t i = 0; i < 3; ++i)
            to[i == 2 ? 0 : 1 + i]->setText(m_p.results.resultLabel[size_t(from)][i]->text());
}

void HZFullLayout::highlightControllingSide(int otherMode) {
    const size_t other = size_t(otherMode);
    const size_t k = 1 - other;
    const QString grey = otherSideStyle();
    const QString head = controllingHeadStyle(int(k));
    for (HZFullLayoutControls::Block* block : {&m_c.lengths, &m_c.temperatures}) {
        for (const auto& row : block->rows) {
            row[1 + other]->setStyleSheet(grey);
            row[1 + k]->setStyleSheet(QString());
        }
        block->top[other]->setStyleSheet(grey);
        block->top[k]->setStyleSheet(head);
    }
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
    const auto& results = m_p.results.resultLabel[HZResultsPage::UnitInlet];
    const auto& summary = m_c.temperatures.rows[0];
    for (const auto& [label, cooling] : std::initializer_list<std::pair<QLabel*, bool>>{
             {results[0], true}, {results[1], false}, {summary[1], true}, {summary[2], false}}) {
        const bool red = cooling ? m_p.design.coolingInletOutOfRange : m_p.design.heatingInletOutOfRange;
        if (red)
            label->setStyleSheet(kRed);
        else if (label->styleSheet() == kRed)
            label->setStyleSheet(QString());
    }
}

} // namespace cvn::hz
