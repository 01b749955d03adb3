// The Surface Water page of the surface water window: the water temperatures.
#include "surfacewater/ui/pages/SWWaterPage.h"

#include <algorithm>

#include "common/core/Units.h"
#include "common/ui/MessageBox.h"

#include <QComboBox>
#include <QFormLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace cvn {

using namespace swui;

SWWaterPage::SWWaterPage(SWPageContext& context, QWidget* parent) : SWPage(context, parent) {
    auto* v = new QVBoxLayout(this);
    auto* loop = WALoopTempFrame = newGroup(this, QStringLiteral("WALoopTempFrame"));
    auto* lf = new QFormLayout(loop);
    for (int i = 0; i < 2; ++i) {
        addUnitRow(lf, loop, i, WALoopTempLabel[size_t(i)], "WALoopTempLabel", WALoopTempText[size_t(i)],
                   "WALoopTempText", WALoopTempUnitsLabel[size_t(i)], "WALoopTempUnitsLabel");
    }
    v->addWidget(loop);
    auto* headers = WAHeaderTempFrame = newGroup(this, QStringLiteral("WAHeaderTempFrame"));
    auto* hr = new QHBoxLayout(headers);
    for (int h = 0; h < 2; ++h) {
        auto* frame = WAHeaderFrame[size_t(h)] = newGroup(headers, QStringLiteral("WAHeaderFrame"), h);
        auto* ff = new QFormLayout(frame);
        for (int s = 0; s < 2; ++s) {
            const size_t i = size_t(2 * h + s);
            addUnitRow(ff, frame, int(i), WAHeaderTempLabel[i], "WAHeaderTempLabel", WAHeaderTempText[i],
                       "WAHeaderTempText", WAHeaderTempUnitsLabel[i], "WAHeaderTempUnitsLabel");
        }
        hr->addWidget(frame);
    }
    v->addWidget(headers);
    auto* details = WADetailsFrame = newGroup(this, QStringLiteral("WADetailsFrame"));
    auto* df = new QFormLayout(details);
    WASurfaceWaterTypeCombo = new QComboBox(details);
    WASurfaceWaterTypeCombo->setObjectName(QStringLiteral("WASurfaceWaterTypeCombo"));
    WASurfaceWaterTypeLabel = newLabel(details, QStringLiteral("WASurfaceWaterTypeLabel"));
    df->addRow(WASurfaceWaterTypeLabel, WASurfaceWaterTypeCombo);
    addUnitRow(df, details, -1, WASurfaceAreaLabel, "WASurfaceAreaLabel", WASurfaceAreaText,
               "WASurfaceAreaText", WASurfaceAreaUnitsLabel, "WASurfaceAreaUnitsLabel");
    addUnitRow(df, details, -1, WALoopPipeDepthLabel, "WALoopPipeDepthLabel", WALoopPipeDepthText,
               "WALoopPipeDepthText", WALoopPipeDepthUnitsLabel, "WALoopPipeDepthUnitsLabel");
    v->addWidget(details);
    v->addStretch();
}

namespace {

// A water temperature put in place of one on the wrong side of an inlet,
// held to the water temperature's rule (Calculate then names the inlet).
double withinRule(SwInput input, double v) {
    const InputRule r = surfaceWaterRule(input);
    return std::clamp(v, *r.min, *r.max);
}

} // namespace

void SWWaterPage::bindBoxes() {
    const auto temp = UnitConversion::temperature();
    for (int i = 0; i < 2; ++i) {
        NumericBox* loop = box(
            WALoopTempText[size_t(i)],
            ruled(cfg(ReadRule::LeadingNumber, temp, "###0.0", 0.0, 212.0, 0, VariantT | VariantR),
                  i == 0 ? SwInput::SummerWaterTemperature : SwInput::WinterWaterTemperature),
            [this, i] { return d().loopWaterTemp[size_t(i)]; },
            [this, i](double v) { d().loopWaterTemp[size_t(i)] = v; });
        loop->afterLeave = [this, i, loop] {
            if (i == 0 && d().inletTemp[0] <= d().loopWaterTemp[0]) {
                MsgBox(m_ctx.messageParent(),
                       rt(1210, "The cooling inlet temperature cannot be less than the summer surface water "
                                "temperature."),
                       vbExclamation);
                d().loopWaterTemp[0] = withinRule(SwInput::SummerWaterTemperature, d().inletTemp[0] - 0.2);
                m_ctx.MarkCalculationStale();
            } else if (i == 1 && d().inletTemp[1] >= d().loopWaterTemp[1]) {
                MsgBox(
                    m_ctx.messageParent(),
                    rt(1211,
                       "The heating inlet temperature cannot exceed the winter surface water temperature."),
                    vbExclamation);
                d().loopWaterTemp[1] = withinRule(SwInput::WinterWaterTemperature, d().inletTemp[1] + 0.2);
                m_ctx.MarkCalculationStale();
            }
            loop->show();
        };
    }
    for (int i = 0; i < 4; ++i)
        box(
            WAHeaderTempText[size_t(i)],
            ruled(cfg(ReadRule::Locale, temp, "###0.0", 0.0, 212.0, 0, VariantT),
                  SwInput::HeaderWaterTemperature),
            [this, i] { return d().headerWaterTemp[size_t(i)]; },
            [this, i](double v) { d().headerWaterTemp[size_t(i)] = v; });
    // The details are for reference: they take no part in the calculation.
    BoxConfig area = ruled(cfg(ReadRule::Locale, UnitConversion::scale(units::SqmPerSqftSurfaceWater),
                               "######0", 0.0, std::nullopt, 0, VariantZ),
                           SwInput::SurfaceArea);
    area.metricPattern = QStringLiteral("######0.0");
    box(
        WASurfaceAreaText, area, [this] { return d().surfaceArea; },
        [this](double v) { d().surfaceArea = v; }, false);
    box(
        WALoopPipeDepthText,
        ruled(cfg(ReadRule::Locale, UnitConversion::scale(units::MetrePerFoot), "###0.0", 0.0, std::nullopt,
                  0, VariantZ),
              SwInput::CircuitDepth),
        [this] { return d().loopPipeDepth; }, [this](double v) { d().loopPipeDepth = v; }, false);
    WASurfaceWaterTypeCombo->setEditable(false);
    connect(WASurfaceWaterTypeCombo, qOverload<int>(&QComboBox::activated), this,
            [this](int i) { d().surfaceWaterType = int16_t(i); });
}

void SWWaterPage::setCaptions() {
    WALoopTempFrame->setTitle(rt(3502, "Surface Water Temperatures at Average Circuit Pipe Depth"));
    WALoopTempLabel[0]->setText(rt(3503, "Summer:"));
    WALoopTempLabel[1]->setText(rt(3504, "Winter:"));
    for (int i = 0; i < 4; ++i)
        WAHeaderTempLabel[size_t(i)]->setText(i % 2 == 0 ? rt(3503, "Summer:") : rt(3504, "Winter:"));
    WAHeaderTempFrame->setTitle(rt(3505, "Surface Water Temperatures at Average Header Pipe Depth"));
    WAHeaderFrame[0]->setTitle(rt(3424, "Primary"));
    WAHeaderFrame[1]->setTitle(rt(3425, "Branches"));
    WADetailsFrame->setTitle(rt(3506, "Details (Reference Only)"));
    WASurfaceWaterTypeLabel->setText(rt(3507, "Surface Water Type:"));
    WASurfaceAreaLabel->setText(rt(3513, "Surface Area:"));
    WALoopPipeDepthLabel->setText(rt(3516, "Circuit Pipe Depth:"));
    static const char* english[5] = {" Lake", " Pond", " Ocean", " Reservoir", " River"};
    const QSignalBlocker block(WASurfaceWaterTypeCombo);
    WASurfaceWaterTypeCombo->clear();
    for (int t = 0; t < 5; ++t)
        WASurfaceWaterTypeCombo->addItem(rt(3508 + t, english[t]));
}

void SWWaterPage::SetWaterTabUnits() {
    const bool metric = this->metric();
    const SettingUnitsScope setting(d());
    const QString deg = rt(metric ? 2205 : 2206, metric ? "°C" : "°F");
    for (QLabel* l : WALoopTempUnitsLabel)
        l->setText(deg);
    for (QLabel* l : WAHeaderTempUnitsLabel)
        l->setText(deg);
    WASurfaceAreaUnitsLabel->setText(rt(metric ? 3514 : 3515, metric ? "m^2" : "ft^2"));
    WALoopPipeDepthUnitsLabel->setText(rt(metric ? 3306 : 3307, metric ? "m" : "ft"));
    showBoxes({WALoopTempText[0], WALoopTempText[1], WAHeaderTempText[0], WAHeaderTempText[1],
               WAHeaderTempText[2], WAHeaderTempText[3], WASurfaceAreaText, WALoopPipeDepthText});
    const QSignalBlocker block(WASurfaceWaterTypeCombo);
    WASurfaceWaterTypeCombo->setCurrentIndex(
        d().surfaceWaterType >= 0 && d().surfaceWaterType <= 4 ? d().surfaceWaterType : 1);
}

} // namespace cvn
