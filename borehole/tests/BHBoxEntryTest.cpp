// What a user types into the borehole window's boxes is what the design
// holds: a number written with the locale's decimal comma (or with a point
// in a comma locale) is read as meant or refused, never as 0, and the box
// then shows the value held. The Soil and Extra kW pages label and show
// their values in the units their boxes read, whatever the main window's
// Units menu shows. Real borehole windows with their own pages.
#include "borehole/ui/frmBHDesign.h"
#include "common/core/Folders.h"
#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/ui/MessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

using namespace cvn;

namespace {

class BoxEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (loadResourceLibrary(1033) == 0) GTEST_SKIP() << "the English language library is not built";
        QDir(documentsPath()).removeRecursively();
        QDir().mkpath(documentsPath());
        setMsgBoxAnswerer([this](const MsgBoxCall& c) {
            messages << c.text;
            return int(vbOK);
        });
        frmBHDesign::calculationSideFactory() = frmBHDesign::defaultCalculationSide();
    }
    void TearDown() override {
        w.reset();
        QLocale::setDefault(QLocale::c());
        setMsgBoxAnswerer({});
    }
    // A new window; its own metric switch as given, the main window's Units
    // menu as given (they differ when the user ticks the window's box).
    void open(bool windowMetric, bool menuMetric) {
        host.metric = menuMetric;
        w = std::make_unique<frmBHDesign>(&host);
        w->setTransferPauseMs(0);
        w->setMyID(1);
        w->setCounter(1);
        w->Form_Load();
        w->setCaption(QStringLiteral("Borehole Design Project #1"));
        w->MetricCheckBox->setChecked(windowMetric);
        host.metric = menuMetric; // the menu stays as the test set it
    }
    QLineEdit* box(const QString& name) const {
        auto* e = w->findChild<QLineEdit*>(name);
        EXPECT_NE(e, nullptr) << name.toStdString();
        return e;
    }
    QString label(const QString& name) const {
        auto* l = w->findChild<QLabel*>(name);
        EXPECT_NE(l, nullptr) << name.toStdString();
        return l ? l->text() : QString();
    }
    // Typed and left, as a user does it.
    void type(const QString& name, const QString& text) {
        QLineEdit* e = box(name);
        ASSERT_NE(e, nullptr);
        e->setText(text);
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(e, &out);
    }

    StandaloneDesignHost host;
    std::unique_ptr<frmBHDesign> w;
    QStringList messages;
};

// ---- Decimal commas -----------------------------------------------------------------------

struct EntryCase {
    const char* name;
    const char* locale; // the user's locale ("C", "es_ES", "de_DE", "en_US")
    bool metric;        // the window's metric switch
    const char* box;
    const char* typed;
    double held; // US units, as worked out by hand
    std::function<double(const BoreholeDesign&)> member;
    double shownInUnits; // what the box shows afterwards, in the box's units
};

void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << c.name;
}

double groundTemp(const BoreholeDesign& d) {
    return d.groundTemp;
}

const EntryCase kEntries[] = {
    // The faults found: "55,5" in the C locale stored 0 F; "1,5" stored 0 F.
    {"GroundTempCommaInC", "C", false, "SOGroundTempText", "55,5", 55.5, groundTemp, 55.5},
    {"CoolingInletCommaInC", "C", false, "FLInletTempText_0", "1,5", 1.5,
     [](const BoreholeDesign& d) { return d.inletTemp[0]; }, 1.5},
    {"TopPanelHeatingInletCommaInC", "C", false, "FLInletTempText_3", "38,5", 38.5,
     [](const BoreholeDesign& d) { return d.inletTemp[1]; }, 38.5},
    // The locale's own decimal comma; a point read as meant in a comma locale.
    {"GroundTempSpanish", "es_ES", false, "SOGroundTempText", "55,5", 55.5, groundTemp, 55.5},
    {"GroundTempSpanishPoint", "es_ES", false, "SOGroundTempText", "55.5", 55.5, groundTemp, 55.5},
    // 12.5 C = 12.5 * 9 / 5 + 32 = 54.5 F.
    {"GroundTempGermanMetric", "de_DE", true, "SOGroundTempText", "12,5", 54.5, groundTemp, 12.5},
    // 2.5 W/(m K) * 0.5777892 = 1.444473 Btu/(h ft F).
    {"ConductivityMetricCommaInC", "C", true, "SOThermalConductivityText", "2,5", 1.444473,
     [](const BoreholeDesign& d) { return d.soilConductivity; }, 2.5},
    // 0.09 m2/day * 10.7639104 = 0.968751936 ft2/day.
    {"DiffusivityMetricSpanish", "es_ES", true, "SOThermalDiffusivityText", "0,09", 0.968751936,
     [](const BoreholeDesign& d) { return d.soilDiffusivity; }, 0.09},
    {"PredictionTimeCommaInC", "C", false, "SOTimeText_0", "12,5", 12.5,
     [](const BoreholeDesign& d) { return d.numberOfYears; }, 12.5},
    // 10.5 m / 0.3048 = 34.448818897637795 ft.
    {"DiffusionLimitMetricCommaInC", "C", true, "SOTimeText_1", "10,5", 10.5 / 0.3048,
     [](const BoreholeDesign& d) { return d.diffusionLimit; }, 10.5},
    // Held as typed, shown by the box's pattern (###0.0).
    {"FlowRateTwoDecimalsCommaInC", "C", false, "FLFlowRateText", "3,25", 3.25,
     [](const BoreholeDesign& d) { return d.flowRate; }, 3.3},
    // 6.5 m / 0.3048 = 21.325459317585302 ft.
    {"SeparationMetricCommaInC", "C", true, "PASeparationText_0", "6,5", 6.5 / 0.3048,
     [](const BoreholeDesign& d) { return d.separationDistance; }, 6.5},
    // 150 mm / 25.4 = 5.905511811023622 in.
    {"BoreDiameterMetricSpanish", "es_ES", true, "PIBoreholeDiameterText", "150,0", 150.0 / 25.4,
     [](const BoreholeDesign& d) { return d.boreholeDiameter; }, 150.0},
    {"SingleBoreFlowCommaInC", "C", false, "txtSingleBoreFlowRate", "0,5", 0.5,
     [](const BoreholeDesign& d) { return d.boreFlowRate; }, 0.5},
    // "4,5" is no row count: refused, the design keeps the count it held (a
    // new design's 6 x 4) and the box shows it.
    {"RowsAcrossCommaIsNoCount", "C", false, "PAPatternRowsText_0", "4,5", 6.0,
     [](const BoreholeDesign& d) { return d.patternRows[0]; }, 6.0},
    {"RowsDownSpanishIsNoCount", "es_ES", false, "PAPatternRowsText_3", "4,5", 4.0,
     [](const BoreholeDesign& d) { return d.patternRows[1]; }, 4.0},
    // A text that is no number at all is never stored: leaving shows the
    // value the design holds (62 F; 40 F, 4.4 C) and says why.
    {"GroundTempNoNumber", "C", false, "SOGroundTempText", "5,5,5", 62.0, groundTemp, 62.0},
    {"InletNoNumberMetric", "C", true, "FLInletTempText_1", "4,5 C", 40.0,
     [](const BoreholeDesign& d) { return d.inletTemp[1]; }, 4.4},
};

class DecimalCommaTest : public BoxEntryTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(DecimalCommaTest, TypedValueIsReadAsMeantAndShownAsHeld) {
    const EntryCase& c = GetParam();
    QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
    open(c.metric, c.metric);
    const double before = c.member(w->designValues());
    type(QString::fromLatin1(c.box), QString::fromLatin1(c.typed));
    const double held = c.member(w->designValues());
    EXPECT_NEAR(held, c.held, 1e-12 * std::max(1.0, std::abs(c.held))) << "held before: " << before;
    EXPECT_NE(held, 0.0);
    // The box shows the value held: its text read back in the box's units.
    const QString shown = box(QString::fromLatin1(c.box))->text();
    const std::optional<double> read = parseTypedNumber(shown);
    ASSERT_TRUE(read.has_value()) << shown.toStdString();
    EXPECT_NEAR(*read, c.shownInUnits, 1e-9) << shown.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Boxes, DecimalCommaTest, ::testing::ValuesIn(kEntries),
                         [](const ::testing::TestParamInfo<EntryCase>& i) {
                             return std::string(i.param.name);
                         });

// ---- Units of the Soil and Extra kW pages ----------------------------------------------------

struct UnitsCase {
    const char* name;
    bool windowMetric;
    bool menuMetric;
};

void PrintTo(const UnitsCase& c, std::ostream* os) {
    *os << c.name;
}

const UnitsCase kUnits[] = {
    {"EnglishBoth", false, false},
    {"MetricBoth", true, true},
    {"WindowMetricMenuEnglish", true, false},
    {"WindowEnglishMenuMetric", false, true},
};

class SoilUnitsTest : public BoxEntryTest, public ::testing::WithParamInterface<UnitsCase> {};

// Every box shows what the design holds, converted exactly into the units
// its label names, and a value typed there is read in those units.
TEST_P(SoilUnitsTest, BoxesShowTheHeldValuesInTheUnitsTheyRead) {
    const UnitsCase& c = GetParam();
    QLocale::setDefault(QLocale::c());
    open(c.windowMetric, c.menuMetric);
    const bool metric = c.windowMetric;
    BoreholeDesign& d = w->design();
    // The Part's worked values: 62 F, 1.3 Btu/(h ft F), 0.75 ft2/day, 30 ft
    // show as 16.7 C, 2.25 W/(m K), 0.070 m2/day and 9.1 m.
    ASSERT_EQ(d.groundTemp, 62.0);
    ASSERT_EQ(d.soilConductivity, 1.3);
    ASSERT_EQ(d.soilDiffusivity, 0.75);
    ASSERT_EQ(d.diffusionLimit, 30.0);
    EXPECT_EQ(label(QStringLiteral("SOGroundTempUnitsLabel")), GetResourceText(metric ? 2205 : 2206));
    EXPECT_EQ(label(QStringLiteral("SOThermalConductivityUnitsLabel")),
              GetResourceText(metric ? 2306 : 2428));
    EXPECT_EQ(label(QStringLiteral("SOThermalDiffusivityUnitsLabel")), GetResourceText(metric ? 2309 : 2310));
    EXPECT_EQ(label(QStringLiteral("SOTimeUnitsLabel_1")), GetResourceText(metric ? 3306 : 3307));
    EXPECT_EQ(box(QStringLiteral("SOGroundTempText"))->text(), metric ? "16.7" : "62.0");
    EXPECT_EQ(box(QStringLiteral("SOThermalConductivityText"))->text(), metric ? "2.25" : "1.30");
    EXPECT_EQ(box(QStringLiteral("SOThermalDiffusivityText"))->text(), metric ? "0.070" : "0.75");
    EXPECT_EQ(box(QStringLiteral("SOTimeText_1"))->text(), metric ? "9.1" : "30.0");
    // Showing changed nothing of the design.
    EXPECT_EQ(d.groundTemp, 62.0);
    EXPECT_EQ(d.soilConductivity, 1.3);
    EXPECT_EQ(d.soilDiffusivity, 0.75);
    EXPECT_EQ(d.diffusionLimit, 30.0);

    // 50 typed under a label of C is 122 F; under F it is 50 F.
    type(QStringLiteral("SOGroundTempText"), QStringLiteral("50"));
    EXPECT_DOUBLE_EQ(d.groundTemp, metric ? 122.0 : 50.0);
    // 20 m is 65.6167979 ft; 20 ft stays.
    type(QStringLiteral("SOTimeText_1"), QStringLiteral("20"));
    EXPECT_NEAR(d.diffusionLimit, metric ? 20 / 0.3048 : 20.0, 1e-12);

    // A soil layer: its boxes and the summary list speak the same units.
    w->findChild<QCheckBox*>(QStringLiteral("chkUseLayerCalculator"))->setChecked(true);
    w->findChild<QPushButton*>(QStringLiteral("SOConductivityLayerCommand_0"))->click();
    ASSERT_GE(d.soilLayerCount, 1);
    EXPECT_EQ(label(QStringLiteral("SOLayerThicknessUnitsLabel")), GetResourceText(metric ? 3306 : 3307));
    EXPECT_EQ(label(QStringLiteral("SOLayerConductivityUnitsLabel")), GetResourceText(metric ? 2306 : 2428));
    EXPECT_EQ(label(QStringLiteral("SOLayerDiffusivityUnitsLabel")), GetResourceText(metric ? 2309 : 2310));
    type(QStringLiteral("SOLayerThicknessText"), QStringLiteral("10"));
    const auto& layer = d.soilLayers[size_t(d.selectedSoilLayer)];
    EXPECT_NEAR(layer.thickness, metric ? 10 / 0.3048 : 10.0, 1e-12);
    const QString thickness = box(QStringLiteral("SOLayerThicknessText"))->text();
    EXPECT_NEAR(parseTypedNumber(thickness).value_or(-1), 10.0, 1e-9) << thickness.toStdString();

    // Extra kW: a shaft power shows in kW in metric units and in hP in
    // English units, and reads so. 1 hP = 0.74571 kW.
    type(QStringLiteral("EKWPumpPowerText_1"), QStringLiteral("2"));
    EXPECT_NEAR(d.extraKW[1], metric ? 2.0 : 2 * 0.74571, 1e-12);
    EXPECT_EQ(label(QStringLiteral("EKWPumpPowerUnitsLabel_1")), GetResourceText(metric ? 2605 : 2606));
    w->MetricCheck_Click(); // shown again, as a unit switch shows every page
    EXPECT_EQ(box(QStringLiteral("EKWPumpPowerText_1"))->text(), "2.0");
    EXPECT_NEAR(d.extraKW[1], metric ? 2.0 : 2 * 0.74571, 1e-12);
}

// Switching the window's units shows the same design in the other units and
// back, exactly: nothing is read back from a rounded text.
TEST_P(SoilUnitsTest, SwitchingUnitsThereAndBackKeepsTheDesign) {
    const UnitsCase& c = GetParam();
    QLocale::setDefault(QLocale::c());
    open(c.windowMetric, c.menuMetric);
    BoreholeDesign& d = w->design();
    d.groundTemp = 55.54;
    d.soilConductivity = 1.2345;
    d.soilDiffusivity = 0.9876;
    d.diffusionLimit = 33.3;
    for (int i = 0; i < 3; ++i) {
        w->MetricCheckBox->setChecked(!w->MetricCheckBox->isChecked());
        const bool metric = w->MetricCheckBox->isChecked();
        EXPECT_EQ(label(QStringLiteral("SOGroundTempUnitsLabel")), GetResourceText(metric ? 2205 : 2206));
        // (55.54 - 32) * 5 / 9 = 13.078 C; 1.2345 / 0.5777892 = 2.1366 W/(m K);
        // 0.9876 / 10.7639104 = 0.09175 m2/day; 33.3 * 0.3048 = 10.15 m.
        EXPECT_EQ(box(QStringLiteral("SOGroundTempText"))->text(), metric ? "13.1" : "55.5");
        EXPECT_EQ(box(QStringLiteral("SOThermalConductivityText"))->text(), metric ? "2.14" : "1.23");
        EXPECT_EQ(box(QStringLiteral("SOThermalDiffusivityText"))->text(), metric ? "0.092" : "0.99");
        EXPECT_EQ(box(QStringLiteral("SOTimeText_1"))->text(), metric ? "10.1" : "33.3");
        EXPECT_EQ(d.groundTemp, 55.54);
        EXPECT_EQ(d.soilConductivity, 1.2345);
        EXPECT_EQ(d.soilDiffusivity, 0.9876);
        EXPECT_EQ(d.diffusionLimit, 33.3);
    }
}

INSTANTIATE_TEST_SUITE_P(Units, SoilUnitsTest, ::testing::ValuesIn(kUnits),
                         [](const ::testing::TestParamInfo<UnitsCase>& i) {
                             return std::string(i.param.name);
                         });

} // namespace
