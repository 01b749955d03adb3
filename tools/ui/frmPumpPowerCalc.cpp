// The pump power calculator window: layout and recalculation.
#include "tools/ui/frmPumpPowerCalc.h"

#include "common/core/Format.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "common/ui/MessageBox.h"
#include "common/ui/NumericBox.h"
#include "tools/core/Calculators.h"
#include "tools/core/ToolInputRules.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace cvn::tools {

frmPumpPowerCalc::frmPumpPowerCalc(QWidget* parent) : CalculatorWindow(parent) {
    setObjectName(QStringLiteral("frmPumpPowerCalc"));
    resize(5550 / 15, 4200 / 15);
    auto* frame = fraPumpPowerCalc = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("fraPumpPowerCalc"));
    auto* grid = new QGridLayout(frame);
    for (int i = 0; i < 4; ++i) {
        lblPumpPowerCalc[size_t(i)] = new QLabel(frame);
        lblPumpPowerCalc[size_t(i)]->setObjectName(QStringLiteral("lblPumpPowerCalc_%1").arg(i));
        txtPumpPowerCalc[size_t(i)] = new QLineEdit(frame);
        txtPumpPowerCalc[size_t(i)]->setObjectName(QStringLiteral("txtPumpPowerCalc_%1").arg(i));
        lblPumpPowerCalcUnits[size_t(i)] = new QLabel(frame);
        lblPumpPowerCalcUnits[size_t(i)]->setObjectName(QStringLiteral("lblPumpPowerCalcUnits_%1").arg(i));
        grid->addWidget(lblPumpPowerCalc[size_t(i)], i, 0);
        grid->addWidget(txtPumpPowerCalc[size_t(i)], i, 1);
        grid->addWidget(lblPumpPowerCalcUnits[size_t(i)], i, 2);
    }
    lblPumpPowerCalcUnits[3]->setText(QStringLiteral("%"));
    QFont bold = font();
    bold.setBold(true);
    lblPumpPowerCalc[0]->setFont(bold);
    txtPumpPowerCalc[0]->setFont(bold);
    txtPumpPowerCalc[0]->setStyleSheet(QStringLiteral("QLineEdit { background-color: rgb(224, 224, 224); }"));

    cmdPumpPowerCalc = new QPushButton(this);
    cmdPumpPowerCalc->setObjectName(QStringLiteral("cmdPumpPowerCalc_0"));
    connect(cmdPumpPowerCalc, &QPushButton::clicked, this, &QWidget::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(cmdPumpPowerCalc, 0, Qt::AlignRight);

    BoxContext context;
    context.metric = [this] { return metric(); };
    context.settingUnits = [this] { return loadingFlag(); };
    auto box = [&](int i, ToolInput input, UnitConversion unit, double replacement, double* member) {
        BoxConfig config;
        config.unit = unit;
        config.pattern = QStringLiteral("###0.0");
        config.zeroDefault = replacement;
        config.inputRule = toolRule(input);
        auto* b = new NumericBox(
            txtPumpPowerCalc[size_t(i)], config, context, [member] { return *member; },
            [member](double v) { *member = v; }, this);
        b->afterStore = [this] { CalculatePumpPower(); };
        b->afterLeave = [this] { CalculatePumpPower(); };
        m_boxes[size_t(i)] = b;
    };
    box(1, ToolInput::PumpHead, UnitConversion::scale(units::KpaPerFtHead), 50, &m_pumpHead);
    box(2, ToolInput::PumpFlow, UnitConversion::scale(units::LitrePerGallon), 100, &m_pumpFlow);
    box(3, ToolInput::PumpEfficiency, UnitConversion::none(), 80, &m_pumpEfficiency);
    makeResultBox(txtPumpPowerCalc[0], [this] { CalculatePumpPower(); });

    setWindowTitle(GetResourceText(5155));
    m_loading = true;
    SetDefaultValues();
    SetCaptions();
    ShowValuesInUnits();
    CalculatePumpPower();
    m_loading = false;
}

void frmPumpPowerCalc::SetDefaultValues() {
    m_requiredPower = 1.0;
    m_pumpHead = 50;
    m_pumpFlow = 100;
    m_pumpEfficiency = 80;
}

void frmPumpPowerCalc::SetCaptions() {
    fraPumpPowerCalc->setTitle(GetResourceText(5159));
    lblPumpPowerCalc[0]->setText(labelText(5156));
    lblPumpPowerCalc[1]->setText(labelText(5157));
    lblPumpPowerCalc[2]->setText(GetResourceText(3213));
    lblPumpPowerCalc[3]->setText(labelText(5158));
    cmdPumpPowerCalc->setText(GetResourceText(5126));
    m_boxes[3]->show();
}

void frmPumpPowerCalc::ShowValuesInUnits() {
    const bool m = metric();
    lblPumpPowerCalcUnits[0]->setText(GetResourceText(m ? 2605 : 2606));
    lblPumpPowerCalcUnits[1]->setText(GetResourceText(m ? 11542 : 3411));
    lblPumpPowerCalcUnits[2]->setText(GetResourceText(m ? 3214 : 3215));
    showResult();
    for (int i = 1; i <= 2; ++i)
        m_boxes[size_t(i)]->show();
}

void frmPumpPowerCalc::showResult() {
    const double shown = metric() ? m_requiredPower * units::KwPerHp : m_requiredPower;
    writeQuietly(txtPumpPowerCalc[0], resultText(shown, u"###0.0"));
}

void frmPumpPowerCalc::CalculatePumpPower() {
    m_requiredPower = requiredPumpPower(m_pumpHead, m_pumpFlow, m_pumpEfficiency);
    showResult();
}

} // namespace cvn::tools
