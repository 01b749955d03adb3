// The Surface Water page of the surface water window: the water temperatures.
#include "surfacewater/ui/pages/SWWaterPage.h"

#include "common/core/Units.h"
#include "designframe/ui/RelatedBoxes.h"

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

void SWWaterPage::bindBoxes() {
    const auto temp = UnitConversion::temperature();
    for (int i = 0; i < 2; ++i) {
        // Each season's water beside its mode's inlet: an entry on the wrong
        // side of the inlet is refused, naming both (the inlet never moves).
        BoxConfig c = ruled(cfg(ReadRule::LeadingNumber, temp, "###0.0", 0.0, 212.0, 0, VariantT | VariantR),
                            i == 0 ? SwInput::SummerWaterTemperature : SwInput::WinterWaterTemperature);
        holdToRelation(
            c, [this, i] { return d().loopWaterTemp[size_t(i)]; },
            [this, i](double water, bool metric) {
                return waterTemperatureEntryRefusal(d(), i, water, metric);
            });
        box(
            WALoopTempText[size_t(i)], c, [this, i] { return d().loopWaterTemp[size_t(i)]; },
            [this, i](double v) { d().loopWaterTemp[size_t(i)] = v; });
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
