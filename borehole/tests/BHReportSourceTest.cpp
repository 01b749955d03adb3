// The project reports printed from a real borehole window: every layout
// fills from the window's own controls, the soil temperatures are worked out
// of its ground temperature and penalties in its units, a linked Average
// Block Loads window fills the loads section, and the report writes a PDF.
#include "borehole/ui/BHReportSource.h"
#include "app/ui/WindowOpeners.h"
#include "borehole/tests/StandardDesign.h"

#include "borehole/ui/calc/BHCalculationPanel.h"
#include "borehole/ui/frmBHDesign.h"
#include "common/core/Folders.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"
#include "common/ui/MessageBox.h"
#include "loads/ui/AvgBlockHost.h"
#include "loads/ui/LoadsHost.h"
#include "loads/ui/StandaloneLoadsHost.h"
#include "loads/ui/frmAvgBlock.h"
#include "reports/core/ReportPreparation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <utility>

using namespace cvn;

namespace {

class BHReportSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (loadResourceLibrary(1033) == 0) GTEST_SKIP() << "the English language library is not built";
        setMsgBoxAnswerer([](const MsgBoxCall&) { return int(vbNo); });
        clearMsgBoxLog();
        previous = frmBHDesign::calculationSideFactory();
        installBoreholeCalculationSide();
        // The linked loads window's zone report comes through the program's openers.
        app::installWindowOpeners();
        window = std::make_unique<frmBHDesign>(&host);
        window->setTransferPauseMs(0);
        window->Form_Load();
    }
    void TearDown() override {
        window.reset();
        delete loads;
        frmBHDesign::calculationSideFactory() = previous;
        setMsgBoxAnswerer({});
        setLoadsHost(nullptr);
        setAvgBlockHost(nullptr);
        app::removeWindowOpeners();
    }

    template <typename T = QWidget> T* find(QWidget* w, const QString& name) {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    // Types a text into a box and leaves it, as the designer does.
    void type(QWidget* w, const QString& box, const QString& text) {
        auto* e = find<QLineEdit>(w, box);
        if (!e) return;
        e->setText(text);
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(e, &out);
    }
    // The window's values as a calculation left them: these tests set the
    // results they check (penalties, lengths) on the design directly, so
    // the design counts as calculated for its current inputs.
    ReportPreparation prepare(ProjectReportKind kind) {
        BoreholeDesign& d = window->design();
        if (auto* panel = dynamic_cast<BHCalculationPanel*>(window->calculationSide())) {
            bh::BoreholeCalculation& calc = panel->calculation();
            d.results.take(bh::captureResults(d, calc.designDay(), calc.simulation()), inputsDigest(d));
            panel->SetResultsCaptions();
            panel->ShowResults();
        }
        auto source = makeBoreholeReportSource(*window);
        ReportPreparation p = prepareBoreholeReport(kind, *source, ReportLogo{}, 12000);
        EXPECT_TRUE(p.databaseError.isEmpty()) << p.databaseError.toStdString();
        EXPECT_FALSE(p.fillError.has_value())
            << (p.fillError ? p.fillError->messageText().toStdString() : "");
        return p;
    }
    static QString caption(const ReportPreparation& p, const char* name) {
        if (!p.document) return QStringLiteral("<no report>");
        const ReportControl* c = p.document->layout().control(QString::fromLatin1(name));
        return c ? c->caption : QStringLiteral("<no control>");
    }

    StandaloneDesignHost host;
    StandaloneLoadsHost loadsHost;
    StandaloneAvgBlockHost blockHost;
    frmBHDesign::CalculationSideFactory previous;
    std::unique_ptr<frmBHDesign> window;
    frmAvgBlock* loads = nullptr;
};

} // namespace

TEST_F(BHReportSourceTest, EveryBoreholeLayoutFillsFromTheWindow) {
    for (ProjectReportKind kind : {ProjectReportKind::BHShort, ProjectReportKind::BH,
                                   ProjectReportKind::BHResidential, ProjectReportKind::BHLoads}) {
        SCOPED_TRACE(projectLayoutName(kind).toStdString());
        const ReportPreparation p = prepare(kind);
        ASSERT_NE(p.document, nullptr);
        EXPECT_TRUE(caption(p, "TitleLabel").startsWith(QStringLiteral("Borehole Design Project Report - ")))
            << caption(p, "TitleLabel").toStdString();
    }
    // A window that has not been calculated holds no temperatures of its
    // inputs: the temperature layouts ask for a calculation instead.
    for (ProjectReportKind kind :
         {ProjectReportKind::BHLoadsTemps, ProjectReportKind::BHTemp, ProjectReportKind::BHTemp2}) {
        SCOPED_TRACE(projectLayoutName(kind).toStdString());
        const ReportPreparation p = prepare(kind);
        EXPECT_EQ(p.document, nullptr);
        EXPECT_FALSE(p.notCalculated.isEmpty());
    }
}

TEST_F(BHReportSourceTest, DetailedReportCopiesTheWindowAndWorksOutTheSoilTemperatures) {
    type(window.get(), QStringLiteral("SOGroundTempText"), QStringLiteral("62"));
    ASSERT_EQ(window->GetGroundTemp(), 62.0);
    // Penalties of a sizing: the cooling side warms the ground by 3.1 F.
    window->design().temperaturePenalty = {-3.1, 2.0};
    auto* doubleU = find<QRadioButton>(window.get(), QStringLiteral("PIConfigurationOption_1"));
    ASSERT_NE(doubleU, nullptr);
    // A bore that holds two U-tubes of the new design's 1.9 in pipes.
    type(window.get(), QStringLiteral("PIBoreholeDiameterText"), QStringLiteral("6"));
    doubleU->setChecked(true);
    ASSERT_EQ(window->design().configuration, 1);
    window->findChild<QLineEdit*>(QStringLiteral("PAFileNameText_0"))->setText(QStringLiteral("No File"));

    ReportPreparation p = prepare(ProjectReportKind::BH);
    ASSERT_NE(p.document, nullptr);
    // The box as it shows the value held (by its pattern, once left), a
    // blank and the window's unit caption.
    EXPECT_EQ(caption(p, "GroundTempTextLabel"), QStringLiteral("62.0 °F"));
    // 62 - (-3.1) = 65.1; 62 - 2 = 60, printed without a decimal.
    EXPECT_EQ(caption(p, "LongTermSoilTemperaturesCoolingTextLabel"), QStringLiteral("65.1 °F"));
    EXPECT_EQ(caption(p, "LongTermSoilTemperaturesHeatingTextLabel"), QStringLiteral("60 °F"));
    EXPECT_EQ(caption(p, "ConfigurationTextLabel"), doubleU->text());
    EXPECT_FALSE(doubleU->text().isEmpty());
    EXPECT_EQ(caption(p, "ExternalGridFileModeTextLabel"), QStringLiteral("None"));

    const QString pdf = QDir(documentsPath()).filePath(QStringLiteral("borehole-report.pdf"));
    QString error;
    ASSERT_TRUE(p.document->exportPdf(pdf, &error)) << error.toStdString();
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    EXPECT_GE(pdfPageCount(pdf), 1);

    // Metric: (62 - 32) x 5/9 = 16.67 shown "16.7"; cooling 16.667 + 3.1 x 5/9 = 18.389,
    // heating 16.667 - 2 x 5/9 = 15.556.
    host.metric = true; // the Units menu and the window's switch
    window->MetricCheckBox->click();
    p = prepare(ProjectReportKind::BH);
    ASSERT_NE(p.document, nullptr);
    EXPECT_EQ(caption(p, "GroundTempTextLabel"), QStringLiteral("16.7 °C"));
    EXPECT_EQ(caption(p, "LongTermSoilTemperaturesCoolingTextLabel"), QStringLiteral("18.4 °C"));
    EXPECT_EQ(caption(p, "LongTermSoilTemperaturesHeatingTextLabel"), QStringLiteral("15.6 °C"));
}

TEST_F(BHReportSourceTest, LinkedAverageBlockWindowFillsTheLoadsSection) {
    setLoadsHost(&loadsHost);
    setAvgBlockHost(&blockHost);
    ASSERT_NO_FATAL_FAILURE(test::installSampleCatalogue());
    loads = frmAvgBlock::create();
    ASSERT_NE(loads, nullptr);
    loads->findChild<QAbstractButton*>(QStringLiteral("LONewCommand"))->click();
    const char* blocks[] = {"20", "40", "30", "10"};
    for (int k = 0; k < 4; ++k)
        type(loads, QStringLiteral("LOGainsText_%1").arg(k), QLatin1String(blocks[k]));
    type(loads, QStringLiteral("LOHoursText_0"), QStringLiteral("2250"));

    host.avgBlockWindow = loads;
    window->setLinkType(QStringLiteral("frmAvgBlock"));
    window->setLoadsHome(loads);
    // The link's pull: the results are then of the loads the window shows.
    window->TransferLoadsVariablesIn();

    const ReportPreparation p = prepare(ProjectReportKind::BHLoads);
    ASSERT_NE(p.document, nullptr);
    // The design-day values as the loads window's boxes show them.
    EXPECT_EQ(caption(p, "GainsEightToNoonTextLabel"), QStringLiteral("20"));
    EXPECT_EQ(caption(p, "GainsNoonToFourTextLabel"), QStringLiteral("40"));
    EXPECT_EQ(caption(p, "LossesEightToNoonTextLabel"),
              loads->findChild<QLineEdit*>(QStringLiteral("LOGainsText_4"))->text());
    EXPECT_EQ(caption(p, "CoolingAnnualEquivHoursTextLabel"),
              loads->findChild<QLineEdit*>(QStringLiteral("LOHoursText_0"))->text());
    EXPECT_EQ(caption(p, "HeatGainsUnitsLabel"), QStringLiteral("(kBtu/Hr)"));
    // The monthly table's captions, January cooling total and the yearly cooling total.
    EXPECT_EQ(caption(p, "TextTotalCoolJan"),
              loads->findChild<QLabel*>(QStringLiteral("lblTotal_0"))->text());
    EXPECT_EQ(caption(p, "TextTotalCool"), loads->findChild<QLabel*>(QStringLiteral("lblTotal_12"))->text());
    EXPECT_EQ(caption(p, "HourlyLoadsDataIncludedTextLabel"), QStringLiteral("None"));
}

// The penalties are read by mode, 0 cooling and 1 heating: any other mode is a
// subscript error (9), as in the horizontal window's report, never a read past
// the results.
TEST_F(BHReportSourceTest, APenaltyOfNoModeIsASubscriptError) {
    const auto source = makeBoreholeReportSource(*window);
    for (int mode : {-1, 2}) {
        try {
            (void)source->GetTemperaturePenalty(mode);
            ADD_FAILURE() << "no error for mode " << mode;
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), 9) << mode;
        }
    }
    EXPECT_EQ(source->GetTemperaturePenalty(1), window->GetTemperaturePenalty(1));
}

// Each results reader of the report reads the label of its own name and
// element: every label is given its own name as its text, and each reader
// must give back the name it was asked for (a label the window lacks is
// error 438). Element 5 of the bore count, which the window has not, reads
// the caption of element 2; element 6 is the Pattern page's total.
TEST_F(BHReportSourceTest, EachResultsReaderReadsTheLabelOfItsNameAndElement) {
    using Reader = QString (BoreholeReportSource::*)(int) const;
    const std::pair<const char*, Reader> readers[] = {
        {"CATotalLengthLabel", &BoreholeReportSource::CATotalLengthLabel},
        {"CAUnitInletLabel", &BoreholeReportSource::CAUnitInletLabel},
        {"CAUnitOutletLabel", &BoreholeReportSource::CAUnitOutletLabel},
        {"CATotalCapacityLabel", &BoreholeReportSource::CATotalCapacityLabel},
        {"CAPeakLoadLabel", &BoreholeReportSource::CAPeakLoadLabel},
        {"CAPeakDemandLabel", &BoreholeReportSource::CAPeakDemandLabel},
        {"CAPumpCOPLabel", &BoreholeReportSource::CAPumpCOPLabel},
        {"CASystemCOPLabel", &BoreholeReportSource::CASystemCOPLabel},
        {"CAFlowRateLabel", &BoreholeReportSource::CAFlowRateLabel},
        {"CAEnergyUsageLabel", &BoreholeReportSource::CAEnergyUsageLabel},
        {"CABoreholeNumberLabel", &BoreholeReportSource::CABoreholeNumberLabel},
        {"CABoreholeLengthLabel", &BoreholeReportSource::CABoreholeLengthLabel},
        {"CASoilTempChangeLabel", &BoreholeReportSource::CASoilTempChangeLabel},
        {"CAPercentPeakHybridLabel", &BoreholeReportSource::CAPercentPeakHybridLabel},
        {"CAPercentTotalHybridLabel", &BoreholeReportSource::CAPercentTotalHybridLabel},
        {"CACoolingTowerHoursLabel", &BoreholeReportSource::CACoolingTowerHoursLabel},
        {"CATimeModeCbox", &BoreholeReportSource::CATimeModeCbox}};
    const auto named = [this](const QString& name) { return window->findChild<QWidget*>(name); };
    for (auto* l : window->findChildren<QLabel*>())
        if (l->objectName().startsWith(QLatin1String("CA"))) l->setText(l->objectName());
    for (auto* box :
         window->findChildren<QComboBox*>(QRegularExpression(QStringLiteral("^CATimeModeCbox_")))) {
        box->addItem(box->objectName());
        box->setCurrentIndex(box->count() - 1);
    }
    const auto source = makeBoreholeReportSource(*window);
    int read = 0;
    for (const auto& [family, reader] : readers) {
        for (int i = -1; i <= 12; ++i) {
            const QString name = QStringLiteral("%1_%2").arg(QLatin1String(family)).arg(i);
            QString expected = named(name) ? name : QString();
            if (expected.isEmpty() && name == QLatin1String("CABoreholeNumberLabel_5"))
                expected = QStringLiteral("CABoreholeNumberLabel_2");
            try {
                const QString got = (*source.*reader)(i);
                EXPECT_EQ(got, expected) << name.toStdString();
                ++read;
            } catch (const VbError& e) {
                EXPECT_TRUE(expected.isEmpty()) << name.toStdString() << " raised " << e.number();
                EXPECT_EQ(e.number(), 438) << name.toStdString();
            }
        }
    }
    EXPECT_GE(read, 50); // the results page, the strip and the panel were read
}

// A report takes the window's time-step series as they are, shared: rows
// formed from the report's series read the window's own values, and the
// report holds no copy of them (at 100 years each series is 7 MB).
TEST_F(BHReportSourceTest, AReportSharesTheWindowsTimeStepSeries) {
    BoreholeDesign& d = window->design();
    const int steps = 5;
    d.numberOfTimeSteps = steps;
    std::vector<int32_t> time(steps + 1);
    for (int s = 1; s <= steps; ++s)
        time[size_t(s)] = 730 * s;
    d.timeCountIn = time;
    SharedSeries<double>* const series[8] = {&d.PowerIn, &d.Qin,   &d.TBoreIn,  &d.TfIn,
                                             &d.ExWTIn,  &d.EWTIn, &d.MinEWTIn, &d.MaxEWTIn};
    for (int c = 0; c < 8; ++c) {
        std::vector<double> v(steps + 1);
        for (int s = 1; s <= steps; ++s)
            v[size_t(s)] = 10.0 * c + 0.5 * s;
        *series[c] = v;
    }
    const auto source = makeBoreholeReportSource(*window);
    const std::optional<TimeStepSeries> shared = source->sharedTimeSteps();
    ASSERT_TRUE(shared.has_value()) << "the report would copy every series";
    EXPECT_EQ(shared->time.get(), d.timeCountIn.shared().get());
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(shared->values[size_t(c)].get(), series[c]->shared().get()) << c;
        for (int s = 1; s <= steps; ++s)
            EXPECT_EQ((*shared->values[size_t(c)])[size_t(s)], 10.0 * c + 0.5 * s) << c << ", step " << s;
    }
    EXPECT_EQ(source->timeCountIn(3), 2190);
    EXPECT_EQ(source->MaxEWTIn(2), 71.0);
}
