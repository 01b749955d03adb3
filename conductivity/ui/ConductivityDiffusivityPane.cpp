// The conductivity window's Diffusivity page: the soil diffusivity, typed or
// estimated from the soil's conductivity, specific heat, density and moisture.
#include "conductivity/ui/ConductivityDiffusivityPane.h"

#include "common/core/ResourceText.h"
#include "common/ui/MessageBox.h"
#include "conductivity/core/LineSourceAnalysis.h"
#include "conductivity/ui/ConductivityControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace cvn {

using namespace conductivity;
using namespace conductivity_ui;

ConductivityDiffusivityPane::ConductivityDiffusivityPane(QWidget* page, ConductivityTest& test,
                                                         BoxContext boxContext,
                                                         std::function<void()> showSoilTables, QWidget* owner)
    : QObject(owner), m_test(test), m_context(std::move(boxContext)),
      m_showSoilTables(std::move(showSoilTables)), m_owner(owner) {
    auto* v = new QVBoxLayout(page);
    m_title = label(page, QStringLiteral("TCTitleLabel_3"));
    v->addWidget(m_title);
    m_flAuto = new QCheckBox(page);
    m_flAuto->setObjectName(QStringLiteral("FLAutoEntryCheck"));
    connect(m_flAuto, &QCheckBox::toggled, this, &ConductivityDiffusivityPane::FLAutoEntryCheck_Click);
    v->addWidget(m_flAuto);
    auto* g = new QGridLayout;
    const BoxContext& context = m_context;
    struct Row {
        UnitConversion unit;
        const char* pattern;
        const char* metricPattern;
        double max, rangeDefault, zeroDefault;
        double ConductivityTest::*member;
        const InputRule* rule;
    };
    const ConductivityInputRules& rules = conductivityInputRules();
    const Row rows[5] = {
        {UnitConversion::scale(1.0 / units::SqftPerSqm), "###0.00", "###0.000", 1000, 0.75, 0,
         &ConductivityTest::thermalDiffusivity, &rules.thermalDiffusivity},
        {UnitConversion::scale(units::WmkPerBtuhftF), "###0.00", "###0.00", 1000, 1.3, 1.3,
         &ConductivityTest::thermalConductivity, &rules.soilConductivity},
        {UnitConversion::scale(units::KjKgKPerBtuLbF, units::KjKgKPerBtuLbFEntry), "###0.000", "###0.000",
         10000, 0.2, 0.2, &ConductivityTest::soilSpecificHeat, &rules.soilSpecificHeat},
        {UnitConversion::scale(units::KgM3PerLbFt3), "###0.0", "###0.0", 10000, 165, 100,
         &ConductivityTest::soilDryDensity, &rules.soilDryDensity},
        {UnitConversion::none(), "###0.0", "###0.0", 100, 0, 0, &ConductivityTest::soilMoisture,
         &rules.soilMoisture},
    };
    for (int i = 0; i < 5; ++i) {
        m_diffCaptions[i] = label(page, QStringLiteral("lblDiffCalc_%1").arg(i));
        m_diffBoxes[i] = box(page, QStringLiteral("txtDiffCalc_%1").arg(i));
        m_diffUnits[i] = label(page, QStringLiteral("lblDiffCalcUnits_%1").arg(i));
        g->addWidget(m_diffCaptions[i], i, 0);
        g->addWidget(m_diffBoxes[i], i, 1);
        g->addWidget(m_diffUnits[i], i, 2);
        BoxConfig c;
        c.unit = rows[i].unit;
        c.pattern = QString::fromLatin1(rows[i].pattern);
        c.metricPattern = QString::fromLatin1(rows[i].metricPattern);
        c.minValue = 0;
        c.maxValue = rows[i].max;
        c.rangeDefault = rows[i].rangeDefault;
        c.inputRule = *rows[i].rule;
        // The zero rules of the soil's properties are the pane's own (below):
        // a 0 the focus only passes through is no entry.
        c.variants = VariantZ | VariantU;
        double ConductivityTest::*member = rows[i].member;
        m_diffBox[i] = new NumericBox(
            m_diffBoxes[i], c, context, [this, member] { return m_test.*member; },
            [this, member](double v) { m_test.*member = v; }, this);
        if (i > 0) {
            // The soil's properties give the diffusivity while the estimator is on.
            m_diffBox[i]->afterStore = [this] {
                if (m_test.diffusivityEstimator) CalculateThermalDiffusivity();
            };
            const InputRule typed = *rows[i].rule;
            const double zeroDefault = rows[i].zeroDefault;
            m_diffBox[i]->afterLeave = [this, i, member, typed, zeroDefault] {
                const std::optional<double> was = m_diffBox[i]->leftEntryStart();
                // A 0 typed for a property of the soil (an empty box left)
                // takes its default, said; a 0 held before any run, which
                // the focus only passed through, stays.
                if (was && zeroDefault != 0 && m_test.*member == 0) {
                    m_test.*member = zeroDefault;
                    m_diffBox[i]->show();
                    constexpr int TextZeroReplaced = 18944; // %1 cannot be 0: it was set to %2.
                    MsgBox(m_owner,
                           ProgramText(TextZeroReplaced, QStringLiteral("%1 cannot be 0: it was set to %2."))
                               .arg(typed.name, m_diffBox[i]->displayText().trimmed()),
                           vbExclamation);
                }
                // A property that takes the estimated diffusivity past what the
                // project file holds is refused, naming it, and put back.
                if (const auto why =
                        estimatedDiffusivityRefusal(m_test, typed, m_test.*member, m_context.metric());
                    why && was && m_test.diffusivityEstimator) {
                    m_test.*member = *was;
                    m_diffBox[i]->show();
                    CalculateThermalDiffusivity();
                    MsgBox(m_owner, *why, vbExclamation);
                }
                // Shown as a bare 0, which is no edit of the user's.
                if (i == 4 && m_test.soilMoisture == 0) m_diffBox[4]->setTextQuietly(QStringLiteral("0"));
                if (m_test.diffusivityEstimator) CalculateThermalDiffusivity();
            };
        }
    }
    m_diffUnits[4]->setText(QStringLiteral("%"));
    v->addLayout(g);
    auto* soil = new QPushButton(page);
    soil->setObjectName(QStringLiteral("cmdDiffCalc_1"));
    soil->setText(text(2311));
    connect(soil, &QPushButton::clicked, this, [this] {
        if (m_showSoilTables) m_showSoilTables();
    });
    v->addWidget(soil, 0, Qt::AlignLeft);
    v->addStretch();
}

void ConductivityDiffusivityPane::SetDiffusivityPaneVariables() {
    m_title->setText(QStringLiteral(" ") + text(5135));
    m_flAuto->setText(text(11560));
    m_diffCaptions[0]->setText(colon(5139));
    m_diffCaptions[1]->setText(colon(2445));
    m_diffCaptions[2]->setText(colon(5136));
    m_diffCaptions[3]->setText(colon(5137));
    m_diffCaptions[4]->setText(text(5138) + QStringLiteral(" (0-20):"));
    m_diffBox[4]->show();
}

void ConductivityDiffusivityPane::SetDiffusivityPaneSwitchVariables() {
    const bool m = m_context.metric();
    m_diffUnits[0]->setText(m ? text(2309) : text(2310));
    m_diffUnits[1]->setText(m ? text(2306) : text(2428));
    m_diffUnits[2]->setText(m ? text(2217) : text(2218));
    m_diffUnits[3]->setText(m ? text(2220) : text(2221));
    for (int i = 0; i < 4; ++i)
        m_diffBox[i]->show();
}

void ConductivityDiffusivityPane::FLAutoEntryCheck_Click() {
    const bool on = m_flAuto->isChecked();
    m_test.diffusivityEstimator = on;
    for (int i = 1; i < 5; ++i)
        for (QWidget* w : {static_cast<QWidget*>(m_diffCaptions[i]), static_cast<QWidget*>(m_diffBoxes[i]),
                           static_cast<QWidget*>(m_diffUnits[i])})
            w->setVisible(on);
    showDiffusivityBox();
    // Switched on, the estimate replaces the diffusivity typed; switched off
    // again, the one typed comes back (never a 0 in its place). Of a test
    // opened with the estimator on, the estimate stays.
    if (on) {
        m_typedDiffusivity = m_test.thermalDiffusivity;
        CalculateThermalDiffusivity();
        SetDiffusivityPaneSwitchVariables();
    } else {
        m_test.thermalDiffusivity = m_typedDiffusivity.value_or(m_test.thermalDiffusivity);
        m_typedDiffusivity.reset();
        m_diffBox[0]->show();
    }
}

void ConductivityDiffusivityPane::CalculateThermalDiffusivity() {
    m_test.thermalDiffusivity = thermalDiffusivity(m_test.thermalConductivity, m_test.soilSpecificHeat,
                                                   m_test.soilDryDensity, m_test.soilMoisture);
    m_diffBox[0]->show();
}

void ConductivityDiffusivityPane::showDiffusivityBox() {
    // While estimated, the diffusivity is the estimator's, not typed.
    const bool on = m_test.diffusivityEstimator;
    m_diffBoxes[0]->setFrame(!on);
    m_diffBoxes[0]->setReadOnly(on);
    m_diffBoxes[0]->setStyleSheet(on ? QStringLiteral("background-color: rgb(224, 224, 224);") : QString());
}

void ConductivityDiffusivityPane::showEstimator() {
    m_typedDiffusivity.reset();
    {
        const QSignalBlocker b(m_flAuto);
        m_flAuto->setChecked(m_test.diffusivityEstimator);
    }
    showDiffusivityBox();
    for (int i = 1; i < 5; ++i)
        for (QWidget* w : {static_cast<QWidget*>(m_diffCaptions[i]), static_cast<QWidget*>(m_diffBoxes[i]),
                           static_cast<QWidget*>(m_diffUnits[i])})
            w->setVisible(m_test.diffusivityEstimator);
}

QString ConductivityDiffusivityPane::shownValue(int row) const {
    return m_diffBoxes[row]->text();
}

QString ConductivityDiffusivityPane::shownUnits(int row) const {
    return m_diffUnits[row]->text();
}

void ConductivityDiffusivityPane::showCalculated() {
    if (m_test.diffusivityEstimator)
        SetDiffusivityPaneSwitchVariables();
    else
        m_diffBox[0]->show();
    m_diffBox[1]->show();
}

} // namespace cvn
