// A user's road through the borehole design: the Average Block Loads window
// with a monthly loads table and a catalogue heat pump, a new borehole
// window linked to it as the main window's Link command links them,
// Calculate by the Design Day method, then by the Monthly method, the design
// file saved and opened again in a new window. The windows are the real ones
// and talk only through their contracts.
#include "borehole/core/BoreholeSettingsFile.h"
#include "borehole/tests/LinkedDesignFixture.h"
#include "borehole/ui/BHReportSource.h"
#include "borehole/ui/calc/BHCalculationPanel.h"
#include "borehole/ui/frmBHDesign.h"
#include "common/core/Folders.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"
#include "loads/core/Zone.h"
#include "loads/ui/AvgBlockHost.h"
#include "loads/ui/LoadsHost.h"
#include "loads/ui/frmAvgBlock.h"
#include "reports/core/ReportPreparation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace cvn;

namespace {

class BoreholeEndToEndTest : public test::LinkedDesignFixture {};

// One message, each of its lines the notice that the block's pump was taken
// at its nearest rated entering water temperature.
bool onlyPumpRatingNotice(const QStringList& messages) {
    if (messages.size() != 1) return false;
    for (const QString& line : messages[0].split(u'\n'))
        if (!line.startsWith(QStringLiteral("Heat pump \"NV-036\", ")) ||
            !line.contains(QStringLiteral("the source entering water temperature of")))
            return false;
    return true;
}

} // namespace

TEST_F(BoreholeEndToEndTest, LoadsToDesignDayToMonthlyToFileAndBack) {
    enterBlockLoads();
    if (HasFatalFailure()) return;
    ASSERT_EQ(loads->ZoneList(0)->peakLoads(6, 0), 100000);
    newLinkedDesign();
    const BoreholeDesign& d = design->designValues();
    ASSERT_EQ(d.zoneNumber, 1);
    ASSERT_EQ(d.numberOfBoreholes, 24); // the new design's 6 x 4 field
    EXPECT_EQ(d.fixedBoreLength, 300);

    // ---- Design Day ----
    messages.clear();
    click(design, QStringLiteral("CACalculateCommand_1"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QStringLiteral(" | ")).toStdString();
    // The design day is July's: the 12-16 h block carries the 100 kBtu/h peak,
    // and the design flow is 3 gpm per ton of it: 3 x 100 / 12 = 25 gpm.
    EXPECT_EQ(in<QLabel>(design, QStringLiteral("CAPeakLoadLabel_0"))->text(), QStringLiteral("100.0"));
    EXPECT_EQ(in<QLabel>(design, QStringLiteral("CAFlowRateLabel_0"))->text(), QStringLiteral("25.0"));
    EXPECT_EQ(in<QLabel>(design, QStringLiteral("CAUnitInletLabel_0"))->text(), QStringLiteral("90.0"));
    // A cooling-dominated field: cooling governs, and its length lies in the
    // usual 100 to 400 ft per ton of peak load (8.33 tons).
    const double cooling = shown(design, QStringLiteral("CATotalLengthLabel_0"));
    const double heating = shown(design, QStringLiteral("CATotalLengthLabel_1"));
    EXPECT_GT(cooling, heating);
    EXPECT_GT(cooling / (100.0 / 12.0), 100.0);
    EXPECT_LT(cooling / (100.0 / 12.0), 400.0);
    EXPECT_NEAR(cooling, d.totalLength[0], 0.05);
    EXPECT_NEAR(shown(design, QStringLiteral("CABoreholeLengthLabel_0")), d.totalLength[0] / 24, 0.05);
    // The calculation ends with the EnergyPlus object of the field.
    const QString idf = joinPath(documentsPath(), QStringLiteral("IDF Files/GFunct5.idf"));
    const QStringList object = readTextLines(idf);
    ASSERT_EQ(object.size(), 65);
    EXPECT_EQ(object[0], QStringLiteral("GroundHeatExchanger:Vertical,"));
    EXPECT_TRUE(object[5].startsWith(QStringLiteral("    24,"))) << object[5].toStdString();
    EXPECT_TRUE(host.commandEnabled(HostCommand::FileExportIDF));

    // ---- Monthly ----
    auto* method = in<QComboBox>(design, QStringLiteral("CATimeModeCbox_1"));
    method->setCurrentIndex(1);
    emit method->activated(1);
    ASSERT_EQ(d.timeModeValue, 1);
    EXPECT_TRUE(d.fixedLengthMode);
    EXPECT_NEAR(d.fixedBoreLength, d.totalLength[0] / 24, 1e-9); // the Design Day bore length, exactly
    QFile::remove(idf);
    messages.clear();
    click(design, QStringLiteral("CACalculateCommand_1"));
    // The months take the loop outside the pump's rated entering water
    // temperatures; the run says so once, and nothing else.
    EXPECT_TRUE(onlyPumpRatingNotice(messages)) << messages.join(QStringLiteral(" | ")).toStdString();
    // 12 steps a year over the prediction time, written to the monthly result file.
    EXPECT_EQ(d.numberOfTimeSteps, int32_t(12 * d.numberOfYears));
    ASSERT_FALSE(d.resultDataFileName.isEmpty());
    const QStringList file =
        readTextLines(joinPath(documentsPath(), QStringLiteral("Monthly Data/") + d.resultDataFileName));
    EXPECT_GE(file.size(), 12 * int(d.numberOfYears));
    // The field, heated in summer more than it is cooled in winter, runs above
    // the undisturbed ground in cooling and below it in heating.
    const double coolingEwt = shown(design, QStringLiteral("CAUnitInletLabel_0"));
    const double heatingEwt = shown(design, QStringLiteral("CAUnitInletLabel_1"));
    EXPECT_GT(coolingEwt, d.groundTemp);
    EXPECT_LT(coolingEwt, 120.0);
    EXPECT_LT(heatingEwt, d.groundTemp);
    EXPECT_GT(heatingEwt, 0.0);
    // The heat pump's power at the peak comes from the loads window's pump.
    EXPECT_GT(shown(design, QStringLiteral("CAPeakDemandLabel_0")), 0.0);
    EXPECT_TRUE(QFile::exists(idf)); // written again at the end of the run

    // ---- The design file, saved and opened again ----
    // Save as the main window's File > Save does it: the zone file first
    // (asked, Yes), then the design file.
    const QString zoneFile = joinPath(documentsPath(), QStringLiteral("Block.zon"));
    setFileDialogAnswerer([zoneFile](const FileDialogCall&) { return zoneFile; });
    setMsgBoxAnswerer([this](const MsgBoxCall& c) {
        messages << c.text;
        return int(vbYes);
    });
    messages.clear();
    EXPECT_EQ(design->checkZoneFile(), int(vbYes));
    ASSERT_TRUE(QFile::exists(zoneFile));
    EXPECT_EQ(d.workingZoneFile, QStringLiteral("Block.zon"));
    const QString path = joinPath(documentsPath(), QStringLiteral("Field.cvn"));
    ASSERT_TRUE(design->saveCVNFile(path));

    StandaloneDesignHost openHost;
    openHost.opening = true;
    openHost.openingFile = path;
    openHost.avgBlockWindow = loads; // the open loads window takes the link again
    messages.clear();
    reopened = new frmBHDesign(&openHost);
    reopened->setTransferPauseMs(0);
    reopened->setMyID(2);
    reopened->Form_Load();
    ASSERT_TRUE(reopened->openedOk());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QStringLiteral(" | ")).toStdString();
    const BoreholeDesign& r = reopened->designValues();
    EXPECT_EQ(r.timeModeValue, 1); // the design method is kept: Monthly again
    EXPECT_TRUE((resultsStateOf(r) == ResultsState::Current));
    EXPECT_EQ(r.results.value(), d.results.value());
    EXPECT_TRUE(r.fixedLengthMode);
    EXPECT_DOUBLE_EQ(r.fixedBoreLength, d.fixedBoreLength);
    EXPECT_NEAR(r.totalLength[0], d.totalLength[0], 1e-9);
    EXPECT_NEAR(r.totalLength[1], d.totalLength[1], 1e-9);
    EXPECT_EQ(r.numberOfBoreholes, 24);
    EXPECT_EQ(r.patternRows, d.patternRows);
    EXPECT_NEAR(r.inletTemp[0], d.inletTemp[0], 1e-9);
    EXPECT_NEAR(r.inletTemp[1], d.inletTemp[1], 1e-9);
    EXPECT_NEAR(r.boreholeResistance, d.boreholeResistance, 1e-12);
    EXPECT_EQ(in<QLineEdit>(reopened, QStringLiteral("PASeparationText_2"))->text(),
              in<QLineEdit>(design, QStringLiteral("PASeparationText_2"))->text());
    // The link is back, and the loads window read the zone file again.
    EXPECT_EQ(r.linkType, QStringLiteral("frmAvgBlock"));
    EXPECT_EQ(reopened->LoadsHome(), static_cast<LoadsModule*>(loads));
    EXPECT_EQ(loads->ZoneList(0)->peakLoads(6, 0), 100000);
    // Calculate in the reopened window gives the same field again.
    reopened->findChild<QPushButton*>(QStringLiteral("CACalculateCommand_0"))->click();
    // fixed length mode: the field's length
    EXPECT_NEAR(shownTotalLength(r.results.value(), 0), 24 * d.fixedBoreLength, 1e-6);
}

// The temperature report prints the monthly series only while it belongs to
// the inputs: a ground temperature typed after the run asks for a calculation
// instead, and the next Calculate brings the rows back.
TEST_F(BoreholeEndToEndTest, TemperatureReportAfterAnInputChangeAsksForACalculation) {
    enterBlockLoads();
    if (HasFatalFailure()) return;
    newLinkedDesign();
    const BoreholeDesign& d = design->designValues();
    click(design, QStringLiteral("CACalculateCommand_1"));
    auto* method = in<QComboBox>(design, QStringLiteral("CATimeModeCbox_1"));
    method->setCurrentIndex(1);
    emit method->activated(1);
    ASSERT_EQ(d.timeModeValue, 1);
    const auto temperatureReport = [this] {
        const auto source = makeBoreholeReportSource(*design);
        return prepareBoreholeReport(ProjectReportKind::BHTemp, *source, ReportLogo{}, 12000);
    };

    messages.clear();
    click(design, QStringLiteral("CACalculateCommand_1"));
    ASSERT_TRUE(onlyPumpRatingNotice(messages)) << messages.join(QStringLiteral(" | ")).toStdString();
    ASSERT_EQ(d.numberOfTimeSteps, int32_t(12 * d.numberOfYears));
    EXPECT_TRUE((resultsStateOf(d) == ResultsState::Current));
    ReportPreparation p = temperatureReport();
    EXPECT_NE(p.document, nullptr);
    EXPECT_TRUE(p.notCalculated.isEmpty()) << p.notCalculated.toStdString();

    // A new ground temperature, typed and left as the designer does.
    auto* ground = in<QLineEdit>(design, QStringLiteral("SOGroundTempText"));
    ASSERT_NE(ground, nullptr);
    ground->setText(QString::number(d.groundTemp + 3));
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(ground, &out);
    EXPECT_TRUE((resultsStateOf(d) == ResultsState::Stale));
    EXPECT_EQ(d.numberOfTimeSteps, int32_t(12 * d.numberOfYears)); // the old run is still held
    p = temperatureReport();
    EXPECT_EQ(p.document, nullptr);
    EXPECT_EQ(p.notCalculated, GetResourceText(9069));

    messages.clear();
    click(design, QStringLiteral("CACalculateCommand_1"));
    // The months take the loop outside the pump's rated entering water
    // temperatures again, at other temperatures: a cause the first run told
    // of the same units, inlets and flow, which is not told twice.
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE((resultsStateOf(d) == ResultsState::Current));
    p = temperatureReport();
    EXPECT_NE(p.document, nullptr);
    EXPECT_TRUE(p.notCalculated.isEmpty());
}
