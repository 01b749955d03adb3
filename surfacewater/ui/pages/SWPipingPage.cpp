// The Piping page of the surface water window: the circuit, headers and head losses.
#include "surfacewater/ui/pages/SWPipingPage.h"

#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Units.h"
#include "common/ui/InputWidgets.h"
#include "common/ui/MessageBox.h"
#include "engineering/core/PipeDiameterList.h"
#include "surfacewater/core/SurfaceWaterEngine.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

namespace cvn {

using namespace swui;

SWPipingPage::SWPipingPage(SWPageContext& context, QWidget* parent) : SWPage(context, parent) {
    auto* v = new QVBoxLayout(this);
    PIPipeParametersSSTab = new QTabWidget(this);
    PIPipeParametersSSTab->setObjectName(QStringLiteral("PIPipeParametersSSTab"));
    v->addWidget(PIPipeParametersSSTab);

    // Circuit tab.
    auto* circuit = new QWidget;
    auto* c = new QVBoxLayout(circuit);
    auto* params = PILoopParametersFrame = newGroup(circuit, QStringLiteral("PILoopParametersFrame"));
    auto* pf = new QFormLayout(params);
    PILoopPipeSizeCombo = new QComboBox(params);
    PILoopPipeSizeCombo->setObjectName(QStringLiteral("PILoopPipeSizeCombo"));
    PILoopPipeSizeLabel = newLabel(params, QStringLiteral("PILoopPipeSizeLabel"));
    pf->addRow(PILoopPipeSizeLabel, PILoopPipeSizeCombo);
    c->addWidget(params);
    auto* parallel = PINumberOfParallelLoopsFrame =
        newGroup(circuit, QStringLiteral("PINumberOfParallelLoopsFrame"));
    auto* lf = new QFormLayout(parallel);
    for (int m = 0; m < 2; ++m) {
        PIParallelLoopsText[size_t(m)] = newEdit(parallel, QStringLiteral("PIParallelLoopsText"), m);
        PIParallelLoopsLabel[size_t(m)] = newLabel(parallel, QStringLiteral("PIParallelLoopsLabel"), m);
        lf->addRow(PIParallelLoopsLabel[size_t(m)], PIParallelLoopsText[size_t(m)]);
    }
    c->addWidget(parallel);
    auto* style = PILoopStyleFrame = newGroup(circuit, QStringLiteral("PILoopStyleFrame"));
    auto* sr = new QHBoxLayout(style);
    PICoilOption[0] = newRadio(style, QStringLiteral("PICoilOption"), 0);
    PISlinkyOption[0] = newRadio(style, QStringLiteral("PISlinkyOption"), 0);
    sr->addWidget(PICoilOption[0]);
    sr->addWidget(PISlinkyOption[0]);
    c->addWidget(style);
    auto* loss = PIHeadLossFrame = newGroup(circuit, QStringLiteral("PIHeadLossFrame"));
    auto* hf = new QFormLayout(loss);
    for (int m = 0; m < 2; ++m) {
        addUnitRow(hf, loss, m, PILoopHeadLossLabel[size_t(m)], "PILoopHeadLossLabel",
                   PILoopHeadLossText[size_t(m)], "PILoopHeadLossText", PILoopHeadLossUnitsLabel[size_t(m)],
                   "PILoopHeadLossUnitsLabel");
    }
    addUnitRow(hf, loss, -1, PIExtraEqvLengthLabel, "PIExtraEqvLengthLabel", PIExtraEqvLengthText,
               "PIExtraEqvLengthText", PIExtraEqvLengthUnitsLabel, "PIExtraEqvLengthUnitsLabel");
    c->addWidget(loss);
    c->addStretch();
    PIPipeParametersSSTab->addTab(circuit, QString());

    // Header tab.
    auto* header = new QWidget;
    auto* hv = new QHBoxLayout(header);
    for (int h = 0; h < 2; ++h) {
        auto* frame = PIHeaderFrame[size_t(h)] = newGroup(header, QStringLiteral("PIHeaderFrame"), h);
        auto* ff = new QFormLayout(frame);
        PIHeaderPipeSizeCombo[size_t(h)] = new QComboBox(frame);
        PIHeaderPipeSizeCombo[size_t(h)]->setObjectName(QStringLiteral("PIHeaderPipeSizeCombo_%1").arg(h));
        PIHeaderPipeLabel[size_t(h)] = newLabel(frame, QStringLiteral("PIHeaderPipeLabel"), h);
        ff->addRow(PIHeaderPipeLabel[size_t(h)], PIHeaderPipeSizeCombo[size_t(h)]);
        PIHeaderNumberText[size_t(h)] = newEdit(frame, QStringLiteral("PIHeaderNumberText"), h);
        PINumberOfHeadersLabel[size_t(h)] = newLabel(frame, QStringLiteral("PINumberOfHeadersLabel"), h);
        ff->addRow(PINumberOfHeadersLabel[size_t(h)], PIHeaderNumberText[size_t(h)]);
        auto* lossFrame = PIHeaderHeadLossFrame[size_t(h)] =
            newGroup(frame, QStringLiteral("PIHeaderHeadLossFrame"), h);
        auto* lf2 = new QFormLayout(lossFrame);
        for (int m = 0; m < 2; ++m) {
            const size_t i = size_t(2 * h + m);
            addUnitRow(lf2, lossFrame, int(i), PIHeaderHeadLossLabel[i], "PIHeaderHeadLossLabel",
                       PIHeaderHeadLossText[i], "PIHeaderHeadLossText", PIHeaderHeadLossUnitsLabel[i],
                       "PIHeaderHeadLossUnitsLabel");
        }
        ff->addRow(lossFrame);
        auto* lengthFrame = PIHeaderLengthFrame[size_t(h)] =
            newGroup(frame, QStringLiteral("PIHeaderLengthFrame"), h);
        auto* lf3 = new QFormLayout(lengthFrame);
        for (int w = 0; w < 2; ++w) {
            const size_t i = size_t(2 * h + w);
            addUnitRow(lf3, lengthFrame, int(i), PIHeaderLengthLabel[i], "PIHeaderLengthLabel",
                       PIHeaderLengthText[i], "PIHeaderLengthText", PIHeaderLengthUnitsLabel[i],
                       "PIHeaderLengthUnitsLabel");
        }
        ff->addRow(lengthFrame);
        hv->addWidget(frame);
    }
    PIPipeParametersSSTab->addTab(header, QString());
}

void SWPipingPage::addSidePanelRows(QWidget* panel, QGridLayout* side, int& row) {
    PILoopParametersLabel[1] = newLabel(panel, QStringLiteral("PILoopParametersLabel"), 1);
    side->addWidget(PILoopParametersLabel[1], row++, 0, 1, 2);
    PICoilOption[1] = newRadio(panel, QStringLiteral("PICoilOption"), 1);
    PISlinkyOption[1] = newRadio(panel, QStringLiteral("PISlinkyOption"), 1);
    auto* styleGroup = new QWidget(panel);
    auto* styleRow = new QHBoxLayout(styleGroup);
    styleRow->setContentsMargins(0, 0, 0, 0);
    PICoilOption[1]->setParent(styleGroup);
    PISlinkyOption[1]->setParent(styleGroup);
    styleRow->addWidget(PICoilOption[1]);
    styleRow->addWidget(PISlinkyOption[1]);
    side->addWidget(styleGroup, row++, 0, 1, 2);
    // The long headings wrap, so that the column stays as narrow as its boxes.
    PILoopParametersLabel[0] = newLabel(panel, QStringLiteral("PILoopParametersLabel"), 0);
    PILoopParametersLabel[0]->setWordWrap(true);
    side->addWidget(PILoopParametersLabel[0], row++, 0, 1, 2);
    for (int m = 2; m < 4; ++m) {
        PIParallelLoopsLabel[size_t(m)] = newLabel(panel, QStringLiteral("PIParallelLoopsLabel"), m);
        side->addWidget(PIParallelLoopsLabel[size_t(m)], row, 0);
        PIParallelLoopsText[size_t(m)] = newEdit(panel, QStringLiteral("PIParallelLoopsText"), m);
        side->addWidget(PIParallelLoopsText[size_t(m)], row++, 1);
    }
}

void SWPipingPage::bindBoxes() {
    const auto length = UnitConversion::scale(units::MetrePerFoot);
    const auto headLoss = UnitConversion::scale(units::KpaPerFtHead);
    for (int m = 0; m < 2; ++m)
        box(
            PILoopHeadLossText[size_t(m)],
            ruled(cfg(ReadRule::Locale, headLoss, "###0.0", 0.0, std::nullopt, 0, VariantZ),
                  SwInput::CircuitHeadLoss),
            [this, m] { return d().loopHeadLoss[size_t(m)]; },
            [this, m](double v) { d().loopHeadLoss[size_t(m)] = v; })
            ->config()
            .metricPattern = QStringLiteral("###0.00");
    box(
        PIExtraEqvLengthText,
        ruled(cfg(ReadRule::Locale, length, "###0.0", 0.0, std::nullopt, 0, VariantZ),
              SwInput::ExtraEquivalentLength),
        [this] { return d().extraEqvLength; }, [this](double v) { d().extraEqvLength = v; });
    for (int i = 0; i < 4; ++i) {
        box(
            PIHeaderHeadLossText[size_t(i)],
            ruled(cfg(ReadRule::Locale, headLoss, "###0.0", 0.0, std::nullopt, 0, VariantZ),
                  SwInput::HeaderHeadLoss),
            [this, i] { return d().headerHeadLoss[size_t(i)]; },
            [this, i](double v) { d().headerHeadLoss[size_t(i)] = v; })
            ->config()
            .metricPattern = QStringLiteral("###0.00");
        NumericBox* len = box(
            PIHeaderLengthText[size_t(i)],
            ruled(cfg(ReadRule::Locale, length, "###0.0", 0.0, std::nullopt, 0, VariantZ),
                  SwInput::HeaderLength),
            [this, i] { return d().headerLength[size_t(i)]; },
            [this, i](double v) { d().headerLength[size_t(i)] = v; });
        len->afterLeave = [this] { applyHeaderLengthRule(); };
        len->onEnter = [this, len] {
            len->leave();
            m_ctx.MarkCalculationStale();
            return true;
        };
    }

    // Circuit and header choices.
    connect(PILoopPipeSizeCombo, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        d().loopPipeSize = int16_t(i + 3);
        d().loopPipeDiameter = circuitPipeDiameter(i + 3);
        m_ctx.MarkCalculationStale();
    });
    for (int h = 0; h < 2; ++h)
        connect(PIHeaderPipeSizeCombo[size_t(h)], qOverload<int>(&QComboBox::activated), this,
                [this, h](int i) {
                    const HeaderCoefficients c = headerPipeCoefficients(i + 3);
                    d().headerPipeSize[size_t(h)] = int16_t(i + 3);
                    d().headerWaterCoefficient[size_t(h)] = c.water;
                    d().headerSoilCoefficient[size_t(h)] = c.soil;
                    m_ctx.MarkCalculationStale();
                });
    for (int k = 0; k < 2; ++k) {
        connect(PICoilOption[size_t(k)], &QRadioButton::clicked, this, [this] {
            d().loopStyle = 0;
            showLoopStyle();
            m_ctx.MarkCalculationStale();
        });
        connect(PISlinkyOption[size_t(k)], &QRadioButton::clicked, this, [this] {
            d().loopStyle = 1;
            showLoopStyle();
            m_ctx.MarkCalculationStale();
        });
    }
    // Parallel circuits per mode, on the page and in the side panel's copy
    // (twins); a typed fraction is rounded to whole circuits.
    for (int m = 0; m < 2; ++m) {
        std::array<NumericBox*, 2> loops{};
        for (int k = 0; k < 2; ++k)
            loops[size_t(k)] = box(
                PIParallelLoopsText[size_t(m + 2 * k)],
                ruled(cfg(ReadRule::Locale, UnitConversion::none(), "###0", 1.0, 32767.0, 1, VariantR),
                      SwInput::ParallelCircuits),
                [this, m] { return double(d().parallelLoopNumber[size_t(m)]); },
                [this, m](double v) { d().parallelLoopNumber[size_t(m)] = int16_t(roundHalfEven(v)); });
        NumericBox::makeTwins(loops[0], loops[1]);
    }
    // Header lines: the rule takes whole numbers while typing; leaving the
    // box (storeHeaderNumber, through the page's filter installed after the
    // box's own, so it runs first) refuses a fraction with a message and
    // keeps the count within the rule.
    for (int h = 0; h < 2; ++h) {
        box(
            PIHeaderNumberText[size_t(h)],
            ruled(cfg(ReadRule::Locale, UnitConversion::none(), "###0", h == 0 ? 1.0 : 0.0, 1000.0,
                      h == 0 ? 1 : 0, VariantL | VariantZ),
                  h == 0 ? SwInput::HeaderLines : SwInput::BranchHeaderLines),
            [this, h] { return d().headerNumber[size_t(h)]; },
            [this, h](double v) { d().headerNumber[size_t(h)] = v; });
        connect(PIHeaderNumberText[size_t(h)], &QLineEdit::textChanged, this, [this, h] {
            if (h == 1 && d().headerNumber[1] > 0) updateBranchControls();
            m_ctx.MarkCalculationStale();
        });
        PIHeaderNumberText[size_t(h)]->installEventFilter(this);
    }
}

bool SWPipingPage::eventFilter(QObject* watched, QEvent* event) {
    const bool leaving = event->type() == QEvent::FocusOut;
    const bool enter =
        event->type() == QEvent::KeyPress && (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                                              static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter);
    if (leaving || enter) {
        for (int h = 0; h < 2; ++h)
            if (watched == PIHeaderNumberText[size_t(h)]) storeHeaderNumber(h);
    }
    return QWidget::eventFilter(watched, event);
}

void SWPipingPage::setCaptions() {
    PIPipeParametersSSTab->setTabText(0, rt(9119, "Circuit"));
    PIPipeParametersSSTab->setTabText(1, rt(9120, "Header"));
    PILoopParametersFrame->setTitle(QStringLiteral("  ") +
                                    ProgramText(15052, QStringLiteral("Circuit Parameters")));
    PILoopPipeSizeLabel->setText(rt(3403, "Circuit Pipe Size:"));
    PINumberOfParallelLoopsFrame->setTitle(ProgramText(15053, QStringLiteral("Number of Parallel Circuits")));
    PILoopParametersLabel[0]->setText(QStringLiteral("  ") +
                                      ProgramText(15053, QStringLiteral("Number of Parallel Circuits")));
    PILoopStyleFrame->setTitle(rt(3405, "Circuit Style"));
    PILoopParametersLabel[1]->setText(QStringLiteral("  ") + rt(3405, "Circuit Style"));
    for (int k = 0; k < 2; ++k) {
        PICoilOption[size_t(k)]->setText(ProgramText(15054, QStringLiteral("Coil")));
        PISlinkyOption[size_t(k)]->setText(rt(3407, "Slinky"));
    }
    // Index 0 (and 2) cooling, 1 (and 3) heating.
    auto byMode = [](int i) { return i % 2 == 0 ? rt(2203, "Cooling:") : rt(2204, "Heating:"); };
    for (int i = 0; i < 4; ++i) {
        PIParallelLoopsLabel[size_t(i)]->setText(byMode(i));
        PIHeaderHeadLossLabel[size_t(i)]->setText(byMode(i));
    }
    for (int m = 0; m < 2; ++m)
        PILoopHeadLossLabel[size_t(m)]->setText(byMode(m));
    PIExtraEqvLengthLabel->setText(rt(3412, "Extra Equivalent Length per Circuit:"));
    PIHeaderFrame[0]->setTitle(rt(3424, "Primary"));
    PIHeaderFrame[1]->setTitle(rt(3425, "Branches"));
    for (int h = 0; h < 2; ++h) {
        PIHeaderPipeLabel[size_t(h)]->setText(rt(2438, "Pipe Size:"));
        PINumberOfHeadersLabel[size_t(h)]->setText(rt(3414, "Number of Lines:"));
    }
    PIHeaderLengthFrame[0]->setTitle(rt(3419, "Header Length"));
    PIHeaderLengthFrame[1]->setTitle(ProgramText(15055, QStringLiteral("Average Branch Length")));
    for (int i = 0; i < 4; ++i)
        PIHeaderLengthLabel[size_t(i)]->setText(i % 2 == 0 ? ProgramText(15056, QStringLiteral("In Water:"))
                                                           : ProgramText(15057, QStringLiteral("In Soil:")));
    const QSignalBlocker b0(PILoopPipeSizeCombo);
    PILoopPipeSizeCombo->clear();
    // Circuit sizes 3..6, header sizes 3..12 in the pipe catalogue's names.
    for (int s = 3; s <= 6; ++s)
        PILoopPipeSizeCombo->addItem(modPipeDiameterList::GetPipeSizeName(s));
    for (QComboBox* c : PIHeaderPipeSizeCombo) {
        const QSignalBlocker b1(c);
        c->clear();
        for (int s = 3; s <= 12; ++s)
            c->addItem(modPipeDiameterList::GetPipeSizeName(s));
    }
}

void SWPipingPage::SetPipeTabUnits() {
    const bool metric = this->metric();
    const SettingUnitsScope setting(d());
    PIHeadLossFrame->setTitle(metric ? rt(3408, "Circuit Head Loss per 100 m")
                                     : rt(3409, "Circuit Head Loss per 100 feet"));
    for (QGroupBox* g : PIHeaderHeadLossFrame)
        g->setTitle(metric ? rt(3422, "Head Loss per 30.5 m") : rt(3423, "Head Loss per 100 feet"));
    const QString lossUnit = metric ? rt(11542, "kPa") : rt(3411, "ft. hd");
    const QString lengthUnit = rt(metric ? 3306 : 3307, metric ? "m" : "ft");
    for (QLabel* l : PILoopHeadLossUnitsLabel)
        l->setText(lossUnit);
    for (int i = 0; i < 4; ++i) {
        PIHeaderHeadLossUnitsLabel[size_t(i)]->setText(lossUnit);
        PIHeaderLengthUnitsLabel[size_t(i)]->setText(lengthUnit);
    }
    PIExtraEqvLengthUnitsLabel->setText(lengthUnit);
    showBoxes({PILoopHeadLossText[0], PILoopHeadLossText[1], PIExtraEqvLengthText, PIHeaderHeadLossText[0],
               PIHeaderHeadLossText[1], PIHeaderHeadLossText[2], PIHeaderHeadLossText[3],
               PIHeaderLengthText[0], PIHeaderLengthText[1], PIHeaderLengthText[2], PIHeaderLengthText[3]});
}

void SWPipingPage::storeHeaderNumber(int h) {
    const QString typed = PIHeaderNumberText[size_t(h)]->text();
    const std::optional<double> v = parseLocaleNumber(typed, displayLocale());
    const InputRule rule = surfaceWaterRule(h == 0 ? SwInput::HeaderLines : SwInput::BranchHeaderLines);
    // The number held when the entry began (the box stores what its first
    // characters make on the way: "110" of "11010").
    const NumericBox* box = numericBoxOf(PIHeaderNumberText[size_t(h)]);
    const double held = box && box->entryStart() ? *box->entryStart() : d().headerNumber[size_t(h)];
    // Header lines are whole lines: an entry that is no number or no whole
    // number says so and leaves the held number (and the box) as they were.
    if (!typed.trimmed().isEmpty() && (!v || !std::isfinite(*v) || *v != std::floor(*v))) {
        d().headerNumber[size_t(h)] = held;
        {
            const QSignalBlocker block(PIHeaderNumberText[size_t(h)]);
            PIHeaderNumberText[size_t(h)]->setText(Format(held, u"###0"));
        }
        constexpr int TextNotAWholeNumber = 19421; // %1: "%2" is not a whole number from %3 to %4.
        MsgBox(m_ctx.messageParent(),
               refusalKeeps(GetResourceText(TextNotAWholeNumber)
                                .arg(rule.name, typed.trimmed(), Format(*rule.min, u"###0"),
                                     Format(*rule.max, u"###0")),
                            rule.name, Format(held, u"###0")),
               vbExclamation);
        return;
    }
    double n = v ? *v : 0.0;
    // A count the rule refuses leaves the number held, and the rule says why.
    if (!rule.accepts(n)) {
        const double refused = n;
        n = rule.boxValue(n, held);
        MsgBox(m_ctx.messageParent(),
               refusalKeeps(rule.refusal(refused, metric()), rule.name, Format(n, u"###0")), vbExclamation);
    }
    // No branch headers leave the branches' lengths and head losses as they
    // are: their boxes are turned off, and the calculation reads them only
    // while there are branches (a box changes only its own input).
    if (h == 1 && n < 1) n = 0;
    d().headerNumber[size_t(h)] = n;
    const QSignalBlocker block(PIHeaderNumberText[size_t(h)]);
    PIHeaderNumberText[size_t(h)]->setText(Format(n, u"###0"));
    updateBranchControls();
}

void SWPipingPage::updateBranchControls() {
    const bool branches = d().headerNumber[1] > 0;
    PIHeaderPipeSizeCombo[1]->setEnabled(branches);
    for (int i : {2, 3}) {
        PIHeaderHeadLossText[size_t(i)]->setEnabled(branches);
        PIHeaderLengthText[size_t(i)]->setEnabled(branches);
    }
    if (!branches) {
        PIHeaderLengthText[0]->setEnabled(true);
        return;
    }
    // A primary header in water and branches in soil exclude each other.
    if (d().headerLength[0] > 0)
        PIHeaderLengthText[3]->setEnabled(false);
    else if (d().headerLength[3] > 0)
        PIHeaderLengthText[0]->setEnabled(false);
}

void SWPipingPage::applyHeaderLengthRule() {
    const auto lengths = d().headerLength;
    if (d().headerLength[0] > 0) {
        d().headerLength[3] = 0;
        PIHeaderLengthText[3]->setText(QStringLiteral("0.0"));
        PIHeaderLengthText[3]->setEnabled(false);
    } else if (d().headerNumber[1] > 0) {
        PIHeaderLengthText[3]->setEnabled(true);
    }
    if (d().headerLength[3] > 0) {
        d().headerLength[0] = 0;
        PIHeaderLengthText[0]->setText(QStringLiteral("0.0"));
        PIHeaderLengthText[0]->setEnabled(false);
    } else {
        PIHeaderLengthText[0]->setEnabled(true);
    }
    if (d().headerLength != lengths) m_ctx.MarkCalculationStale();
}

void SWPipingPage::showPipeChoices() {
    {
        const QSignalBlocker b(PILoopPipeSizeCombo);
        if (d().loopPipeSize >= 3 && d().loopPipeSize <= 6)
            PILoopPipeSizeCombo->setCurrentIndex(d().loopPipeSize - 3);
    }
    for (int h = 0; h < 2; ++h) {
        const QSignalBlocker b(PIHeaderPipeSizeCombo[size_t(h)]);
        const int s = d().headerPipeSize[size_t(h)];
        if (s >= 3 && s <= 12) PIHeaderPipeSizeCombo[size_t(h)]->setCurrentIndex(s - 3);
    }
    for (int i = 0; i < 4; ++i) {
        const QSignalBlocker b(PIParallelLoopsText[size_t(i)]);
        PIParallelLoopsText[size_t(i)]->setText(Format(d().parallelLoopNumber[size_t(i % 2)], u"###0"));
    }
    for (int h = 0; h < 2; ++h) {
        const QSignalBlocker b(PIHeaderNumberText[size_t(h)]);
        PIHeaderNumberText[size_t(h)]->setText(Format(d().headerNumber[size_t(h)], u"###0"));
    }
    if (d().headerNumber[1] < 1) d().headerNumber[1] = 0;
    updateBranchControls();
    showLoopStyle();
}

void SWPipingPage::showLoopStyle() {
    const bool coil = d().loopStyle == 0;
    for (int k = 0; k < 2; ++k) {
        const QSignalBlocker a(PICoilOption[size_t(k)]);
        const QSignalBlocker b(PISlinkyOption[size_t(k)]);
        PICoilOption[size_t(k)]->setChecked(coil);
        PISlinkyOption[size_t(k)]->setChecked(!coil);
        setTextColour(PICoilOption[size_t(k)], coil ? QColor(Qt::black) : kCaptionGrey);
        setTextColour(PISlinkyOption[size_t(k)], coil ? kCaptionGrey : QColor(Qt::black));
    }
}

} // namespace cvn
