// The conductivity window's Results page: the results, the data-quality
// marks and thresholds, the calculation interval and the Calculate and
// Graph commands.
#include "conductivity/ui/ConductivityResultsPane.h"

#include "common/core/Format.h"
#include "common/core/Units.h"
#include "common/ui/MainWindowHost.h"
#include "common/ui/WrappedNote.h"
#include "conductivity/core/ConductivityFiles.h"
#include "conductivity/core/LineSourceAnalysis.h"
#include "conductivity/ui/ConductivityControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace cvn {

using namespace conductivity;
using namespace conductivity_ui;

namespace {

// The fixed 16 x 16 pass and fail marks.
QPixmap mark(bool pass) {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    if (pass) {
        p.setPen(QPen(QColor(34, 255, 0), 3));
        p.drawLine(QPointF(2, 9), QPointF(6, 13));
        p.drawLine(QPointF(6, 13), QPointF(14, 3));
    } else {
        p.setPen(QPen(QColor(255, 0, 0), 3));
        p.drawLine(QPointF(3, 3), QPointF(13, 13));
        p.drawLine(QPointF(13, 3), QPointF(3, 13));
    }
    return pm;
}

QLabel* picture(QWidget* parent, const QString& name, bool pass) {
    auto* l = label(parent, name);
    l->setPixmap(mark(pass));
    l->setFixedSize(16, 16);
    return l;
}

} // namespace

ConductivityResultsPane::ConductivityResultsPane(QWidget* page, ConductivityTest& test, BoxContext boxContext,
                                                 Commands commands, QObject* owner)
    : QObject(owner), m_test(test), m_context(std::move(boxContext)), m_commands(std::move(commands)) {
    auto* g = new QGridLayout;
    const int captions[7] = {2445, 11511, 11512, 11510, 5139, 11531, 6540};
    for (int k = 0; k < 7; ++k) {
        g->addWidget(label(page, QStringLiteral("lblResults_%1").arg(k), text(captions[k])), k, 0);
        m_resultValues[k] = label(page, QStringLiteral("lblResultValues_%1").arg(k));
        m_resultValues[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_resultValues[k]->setFrameShape(QFrame::StyledPanel);
        // Wide enough for "not computed" in the window's language as well as for a number.
        m_resultValues[k]->setText(text(18703));
        m_resultValues[k]->setMinimumWidth(std::max(70, m_resultValues[k]->sizeHint().width()));
        m_resultValues[k]->clear();
        m_resultUnits[k] = label(page, QStringLiteral("lblResultUnits_%1").arg(k));
        g->addWidget(m_resultValues[k], k, 1);
        g->addWidget(m_resultUnits[k], k, 2);
    }
    // The bore length the heat flux and conductivity were worked out over,
    // whatever the Bore page holds now.
    g->addWidget(label(page, QStringLiteral("lblBoreholeLengthUsed"), colon(18702)), 7, 0);
    m_lengthUsedValue = label(page, QStringLiteral("lblBoreholeLengthUsedValue"));
    m_lengthUsedValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lengthUsedValue->setFrameShape(QFrame::StyledPanel);
    m_lengthUsedUnits = label(page, QStringLiteral("lblBoreholeLengthUsedUnits"));
    g->addWidget(m_lengthUsedValue, 7, 1);
    g->addWidget(m_lengthUsedUnits, 7, 2);
    m_notComputedNote = new WrappedNote(text(18704), page);
    m_notComputedNote->setObjectName(QStringLiteral("lblNotComputedNote"));
    m_notComputedNote->hide();

    auto* quality = new QGridLayout;
    quality->addWidget(label(page, QStringLiteral("lblDataQuality_0"), text(11513)), 0, 0);
    quality->addWidget(label(page, QStringLiteral("lblThreshold"), text(11530)), 0, 2, 1, 3);
    quality->setColumnStretch(5, 1);
    for (int i = 0; i < 4; ++i) {
        m_picPower[i] = picture(page, QStringLiteral("picPowerQuality_%1").arg(i), i % 2 == 0);
        m_picSlope[i] = picture(page, QStringLiteral("picSlopeQuality_%1").arg(i), i == 0 || i == 3);
    }
    for (int i = 0; i < 2; ++i) {
        m_picTemperature[i] = picture(page, QStringLiteral("picTemperatureQuality_%1").arg(i), i == 0);
        m_picFlow[i] = picture(page, QStringLiteral("picFlowRateQuality_%1").arg(i), i == 0);
    }
    BoxContext thresholdContext{m_context.metric, m_context.settingUnits, m_context.markStale};
    // Rows: caption index, pass and fail pictures, threshold entry (row, column).
    const struct {
        int caption, captionText;
        QLabel *pass, *fail;
        int row, column;
        const char* boxName;
    } rows[] = {
        {1, 11551, m_picPower[0], m_picPower[1], 0, 0, "txtQualityThreshold_0"},
        {5, 11552, m_picPower[2], m_picPower[3], 0, 1, "txtQualityThreshold1_0"},
        {2, 11520, m_picTemperature[0], m_picTemperature[1], 1, 0, "txtQualityThreshold_1"},
        {3, 3213, m_picFlow[0], m_picFlow[1], 2, 0, "txtQualityThreshold_2"},
        {4, 11536, m_picSlope[0], m_picSlope[1], 3, 0, "txtQualityThreshold_3"},
        {6, 11537, m_picSlope[3], m_picSlope[2], 3, 1, "txtQualityThreshold1_3"},
    };
    int line = 1;
    for (const auto& r : rows) {
        quality->addWidget(
            label(page, QStringLiteral("lblDataQuality_%1").arg(r.caption), text(r.captionText)), line, 0);
        auto* marks = new QHBoxLayout;
        marks->addWidget(r.pass);
        marks->addWidget(r.fail);
        quality->addLayout(marks, line, 1);
        quality->addWidget(label(page, QString(), QStringLiteral("+/-")), line, 2);
        QLineEdit* e = box(page, QString::fromLatin1(r.boxName), 60);
        quality->addWidget(e, line, 3);
        quality->addWidget(label(page, QString(), QStringLiteral("%")), line, 4);
        BoxConfig c;
        c.rule = ReadRule::LeadingNumber;
        c.pattern = QStringLiteral("###0.00");
        c.minValue = 0;
        c.maxValue = 100;
        c.rangeDefault = 5.0;
        c.inputRule = conductivityInputRules().qualityThreshold;
        c.variants = VariantZ;
        const int row = r.row, column = r.column;
        auto* nb = new NumericBox(
            e, c, thresholdContext, [this, row, column] { return m_test.qualityThreshold[row][column]; },
            [this, row, column](double v) { m_test.qualityThreshold[row][column] = v; }, this);
        nb->afterLeave = [nb, this, row, column] {
            if (m_test.qualityThreshold[row][column] == 0) nb->show();
        };
        m_thresholdBoxes.push_back(nb);
        ++line;
    }

    auto* interval = new QGroupBox(text(11514), page);
    interval->setObjectName(QStringLiteral("frmTCCalcInterval"));
    auto* il = new QGridLayout(interval);
    BoxContext intervalContext{m_context.metric, [] { return false; }, m_context.markStale};
    for (int i = 0; i < 2; ++i) {
        il->addWidget(label(interval, QStringLiteral("lblCalculationInterval_%1").arg(i),
                            colon(i == 0 ? 11518 : 11519)),
                      i, 0);
        QLineEdit* e = box(interval, QStringLiteral("txtCalculationInterval_%1").arg(i), 60);
        il->addWidget(e, i, 1);
        il->addWidget(label(interval, QStringLiteral("lblCalculationIntervalUnits_%1").arg(i), text(5111)), i,
                      2);
        BoxConfig c;
        c.rule = ReadRule::LeadingNumber;
        c.pattern = QStringLiteral("###0.0");
        c.minValue = 0;
        c.maxValue = 1000;
        c.rangeDefault = 12.0;
        c.inputRule = conductivityInputRules().intervalTime;
        c.variants = VariantZ | VariantG;
        m_intervalBox[i] = new NumericBox(
            e, c, intervalContext, [this, i] { return m_test.intervalTime[i]; },
            [this, i](double v) { m_test.intervalTime[i] = v; }, this);
    }

    m_calculate = new QPushButton(text(2002), page); // Calculate
    m_calculate->setObjectName(QStringLiteral("cmdCalculate"));
    connect(m_calculate, &QPushButton::clicked, this, [this] { m_commands.calculate(); });
    auto* graph = new QPushButton(text(6528), page);
    graph->setObjectName(QStringLiteral("cmdGrphButton"));
    connect(graph, &QPushButton::clicked, this, [this] { m_commands.graph(); });
    m_saveGraphData = new QCheckBox(text(11562), page);
    m_saveGraphData->setObjectName(QStringLiteral("TCSaveGraphDataCheck"));
    // The choice is the test's: the project file keeps it.
    connect(m_saveGraphData, &QCheckBox::toggled, this, [this](bool on) { m_test.saveGraphData = on; });

    auto* side = new QVBoxLayout;
    side->addWidget(interval);
    side->addWidget(m_calculate);
    side->addWidget(graph);
    side->addStretch();
    auto* upper = new QHBoxLayout;
    upper->addLayout(g, 1);
    upper->addLayout(side);
    auto* v = new QVBoxLayout(page);
    v->addLayout(upper);
    // The note takes the page's whole width, so that it wraps into the fewest lines.
    v->addWidget(m_notComputedNote);
    v->addSpacing(8);
    v->addLayout(quality);
    v->addWidget(m_saveGraphData);
    v->addStretch();
}

void ConductivityResultsPane::SetResultsPaneVariables() {
    for (int i = 0; i < 2; ++i)
        m_intervalBox[i]->show();
    {
        const QSignalBlocker quiet(m_saveGraphData);
        m_saveGraphData->setChecked(m_test.saveGraphData);
    }
    for (NumericBox* b : m_thresholdBoxes)
        b->show();
    // The pane shows the record: nothing while there is none; its numbers,
    // current or marked out of date on the Calculate button, otherwise.
    const bool has = m_test.results.hasResults();
    const ConductivityResults& r = m_test.results.value();
    m_resultValues[5]->setText(has ? Format(r.averagePower, u"####0.0") : QString());
    m_resultUnits[5]->setText(text(11532));
    setButtonColour(m_calculate, StaleColour, conductivityResultsState(m_test) == ResultsState::Stale);
    const auto& q = r.qualityPassed;
    const struct {
        QLabel *pass, *fail;
        bool verdict;
    } marks[] = {{m_picPower[0], m_picPower[1], q[0]},
                 {m_picPower[2], m_picPower[3], q[4]},
                 {m_picTemperature[0], m_picTemperature[1], q[1]},
                 {m_picFlow[0], m_picFlow[1], q[2]},
                 {m_picSlope[0], m_picSlope[1], q[3]},
                 {m_picSlope[3], m_picSlope[2], q[5]}};
    for (const auto& m : marks) {
        m.pass->setVisible(has && m.verdict);
        m.fail->setVisible(has && !m.verdict);
    }
}

void ConductivityResultsPane::SetResultsPaneUnits() {
    const bool metricUnits = mainWindowHost().metricMenuChecked();
    const ConductivityResults& t = m_test.results.value();
    const double resistance = t.boreholeResistance;
    const double slope = t.temperatureSlope;
    if (metricUnits) {
        m_resultUnits[0]->setText(text(2306));
        m_resultValues[0]->setText(Format(t.thermalConductivity / units::BtuhftFPerWmk, u"###0.00"));
        m_resultUnits[1]->setText(text(11521));
        m_resultValues[1]->setText(Format(t.averageHeatFlux / units::MetrePerFoot, u"###0.0"));
        m_resultUnits[2]->setText(text(2873));
        m_resultValues[2]->setText(Format(t.averageFlowRate * LitresPerSecondPerGpm, u"###0.0#"));
        m_resultValues[3]->setText(Format(t.temperatureSlopeMetric, u"###0.00"));
        m_resultUnits[4]->setText(text(2309));
        m_resultValues[4]->setText(Format(t.thermalDiffusivity / units::SqftPerSqm, u"###0.000"));
        m_resultUnits[6]->setText(text(2404));
        m_resultValues[6]->setText(Format(resistance * units::BtuhftFPerWmk, u"###0.00"));
    } else {
        m_resultUnits[0]->setText(text(2428));
        m_resultValues[0]->setText(Format(t.thermalConductivity, u"###0.00"));
        m_resultUnits[1]->setText(text(11522));
        m_resultValues[1]->setText(Format(t.averageHeatFlux, u"###0.0"));
        m_resultUnits[2]->setText(text(3215));
        m_resultValues[2]->setText(Format(t.averageFlowRate, u"###0.0#"));
        m_resultValues[3]->setText(Format(slope, u"###0.00"));
        m_resultUnits[4]->setText(text(2310));
        m_resultValues[4]->setText(Format(t.thermalDiffusivity, u"###0.00"));
        m_resultUnits[6]->setText(text(2405));
        m_resultValues[6]->setText(Format(resistance, u"###0.00"));
    }
    m_resultUnits[3]->clear();
    const double length = t.boreholeLengthUsed();
    m_lengthUsedValue->setText(Format(metricUnits ? length * units::MetrePerFoot : length, u"###0.0"));
    m_lengthUsedUnits->setText(text(metricUnits ? 3306 : 3307));
    // A value the run could not work out says so rather than showing 0.
    const bool has = m_test.results.hasResults();
    if (has && !t.diffusivityComputed())
        for (int row : {4, 6})
            m_resultValues[row]->setText(text(18703));
    m_notComputedNote->setVisible(has && !t.diffusivityComputed());
    if (!has) {
        for (QLabel* value : m_resultValues)
            value->clear();
        m_lengthUsedValue->clear();
    }
}

QString ConductivityResultsPane::resultValueText(int row) const {
    return m_resultValues[row]->text();
}
QString ConductivityResultsPane::resultUnitText(int row) const {
    return m_resultUnits[row]->text();
}

bool ConductivityResultsPane::saveGraphData() const {
    return m_test.saveGraphData;
}

QString ConductivityResultsPane::intervalText(int i) const {
    return m_intervalBox[i]->edit()->text();
}

std::array<QString, 6> ConductivityResultsPane::thresholdTexts() const {
    std::array<QString, 6> shown;
    for (std::size_t i = 0; i < shown.size() && i < m_thresholdBoxes.size(); ++i)
        shown[i] = m_thresholdBoxes[i]->edit()->text();
    return shown;
}

void ConductivityResultsPane::showIntervals() {
    for (NumericBox* b : m_intervalBox)
        b->show();
}

void ConductivityResultsPane::showStale(bool stale) {
    setButtonColour(m_calculate, StaleColour, stale);
}

} // namespace cvn
