// The diffusivity calculator window: layout and recalculation.
#include "tools/ui/frmDiffusivityCalc.h"

#include "common/core/Format.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "common/ui/MessageBox.h"
#include "common/ui/NumericBox.h"
#include "tools/core/ToolInputRules.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace cvn::tools {

frmDiffusivityCalc::frmDiffusivityCalc(QWidget* parent) : CalculatorWindow(parent) {
    setObjectName(QStringLiteral("frmDiffusivityCalc"));
    resize(5550 / 15, 4200 / 15);
    auto* frame = fraDiffCalc = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("fraDiffCalc"));
    auto* grid = new QGridLayout(frame);
    for (int i = 0; i < 5; ++i) {
        lblDiffCalc[size_t(i)] = new QLabel(frame);
        lblDiffCalc[size_t(i)]->setObjectName(QStringLiteral("lblDiffCalc_%1").arg(i));
        txtDiffCalc[size_t(i)] = new QLineEdit(frame);
        txtDiffCalc[size_t(i)]->setObjectName(QStringLiteral("txtDiffCalc_%1").arg(i));
        lblDiffCalcUnits[size_t(i)] = new QLabel(frame);
        lblDiffCalcUnits[size_t(i)]->setObjectName(QStringLiteral("lblDiffCalcUnits_%1").arg(i));
        grid->addWidget(lblDiffCalc[size_t(i)], i, 0);
        grid->addWidget(txtDiffCalc[size_t(i)], i, 1);
        grid->addWidget(lblDiffCalcUnits[size_t(i)], i, 2);
    }
    lblDiffCalcUnits[4]->setText(QStringLiteral("%"));
    QFont bold = font();
    bold.setBold(true);
    for (QWidget* w : {static_cast<QWidget*>(lblDiffCalc[0]), static_cast<QWidget*>(txtDiffCalc[0]),
                       static_cast<QWidget*>(lblDiffCalcUnits[0])})
        w->setFont(bold);
    txtDiffCalc[0]->setStyleSheet(QStringLiteral("QLineEdit { background-color: rgb(224, 224, 224); }"));

    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        cmdDiffCalc[size_t(i)] = new QPushButton(this);
        cmdDiffCalc[size_t(i)]->setObjectName(QStringLiteral("cmdDiffCalc_%1").arg(i));
        buttons->addWidget(cmdDiffCalc[size_t(i)]);
    }
    connect(cmdDiffCalc[0], &QPushButton::clicked, this, &QWidget::close);
    connect(cmdDiffCalc[1], &QPushButton::clicked, this, [this] {
        if (showSoilTables) showSoilTables();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);

    BoxContext context;
    context.metric = [this] { return metric(); };
    context.settingUnits = [this] { return loadingFlag(); };
    // Text that is no number is refused like a number out of range: the
    // rule's replacement takes its place (a 0 would calculate nothing).
    auto box = [&](int i, BoxConfig config, double SoilSample::*member) {
        config.variants |= VariantL;
        auto* b = new NumericBox(
            txtDiffCalc[size_t(i)], std::move(config), context, [this, member] { return m_sample.*member; },
            [this, member](double v) { m_sample.*member = v; }, this);
        b->afterStore = [this] { CalculateDiffusivity(); };
        b->afterLeave = [this] { CalculateDiffusivity(); };
        m_boxes[size_t(i)] = b;
    };
    BoxConfig k;
    k.unit = UnitConversion::scale(units::WmkPerBtuhftF);
    k.pattern = QStringLiteral("###0.00");
    k.variants = VariantZ;
    k.inputRule = toolRule(ToolInput::SoilConductivity);
    box(1, k, &SoilSample::conductivity);
    BoxConfig c;
    c.unit = UnitConversion::scale(units::KjKgKPerBtuLbF, units::KjKgKPerBtuLbFEntry);
    c.pattern = QStringLiteral("###0.000");
    c.zeroDefault = 0.2;
    c.inputRule = toolRule(ToolInput::SoilDrySpecificHeat);
    box(2, c, &SoilSample::drySpecificHeat);
    BoxConfig d;
    d.unit = UnitConversion::scale(units::KgM3PerLbFt3);
    d.pattern = QStringLiteral("###0.0");
    d.zeroDefault = 100;
    d.inputRule = toolRule(ToolInput::SoilDryDensity);
    box(3, d, &SoilSample::dryDensity);
    BoxConfig m;
    m.pattern = QStringLiteral("###0.0");
    m.variants = VariantZ;
    m.inputRule = toolRule(ToolInput::SoilMoisture);
    box(4, m, &SoilSample::moisture);
    m_boxes[4]->afterLeave = [this] {
        if (m_sample.moisture == 0.0) writeQuietly(txtDiffCalc[4], Format(0, u"###0"));
        CalculateDiffusivity();
    };
    makeResultBox(txtDiffCalc[0], [this] { CalculateDiffusivity(); });

    setWindowTitle(GetResourceText(1037));
    m_loading = true;
    SetDefaultValues();
    SetCaptions();
    ShowValuesInUnits();
    CalculateDiffusivity();
    m_loading = false;
}

void frmDiffusivityCalc::SetDefaultValues() {
    m_sample = SoilSample{};
    m_diffusivity = 0;
}

void frmDiffusivityCalc::SetCaptions() {
    fraDiffCalc->setTitle(GetResourceText(5135));
    lblDiffCalc[0]->setText(labelText(5139));
    lblDiffCalc[1]->setText(labelText(2445));
    lblDiffCalc[2]->setText(labelText(5136));
    lblDiffCalc[3]->setText(labelText(5137));
    lblDiffCalc[4]->setText(GetResourceText(5138) + QStringLiteral(" (0-20):"));
    cmdDiffCalc[0]->setText(GetResourceText(5126));
    cmdDiffCalc[1]->setText(GetResourceText(2311));
    m_boxes[4]->show();
}

void frmDiffusivityCalc::ShowValuesInUnits() {
    const bool m = metric();
    lblDiffCalcUnits[0]->setText(GetResourceText(m ? 2309 : 2310));
    lblDiffCalcUnits[1]->setText(GetResourceText(m ? 2306 : 2428));
    lblDiffCalcUnits[2]->setText(GetResourceText(m ? 2217 : 2218));
    lblDiffCalcUnits[3]->setText(GetResourceText(m ? 2220 : 2221));
    showResult();
    for (int i = 1; i <= 3; ++i)
        m_boxes[size_t(i)]->show();
}

void frmDiffusivityCalc::showResult() {
    const QString text = metric() ? resultText(m_diffusivity / units::SqftPerSqm, u"###0.000")
                                  : resultText(m_diffusivity, u"###0.00");
    writeQuietly(txtDiffCalc[0], text);
}

void frmDiffusivityCalc::CalculateDiffusivity() {
    m_diffusivity = thermalDiffusivity(m_sample);
    // The result is written without passing through the result box's own
    // handling, so a diffusivity above 1000 ft2/day is shown as calculated
    // instead of being replaced and recalculated again and again.
    showResult();
}

} // namespace cvn::tools
