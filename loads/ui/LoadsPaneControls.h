#pragma once
// The controls of the loads pane that the shared loads procedures write
// (captions, unit labels, zone values, command states), held by both loads
// windows. A control the window does not have stays null and is skipped.
// Each window's builders set the members as they make the controls; control
// arrays are objects named "<name>_<index>" ("LOGainsText_3"), single controls
// carry their plain name ("LOZoneList").

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QString>
#include <array>
#include <cstddef>

namespace cvn {

struct LoadsPaneControls {
    template <int N> using Labels = std::array<QPointer<QLabel>, N>;
    template <int N> using Boxes = std::array<QPointer<QLineEdit>, N>;

    // The window's unit switch: value 1 (checked) metric, 0 English.
    QPointer<QCheckBox> MetricCheck;

    // Commands of both windows.
    QPointer<QAbstractButton> LONewCommand, LOOpenCommand, LOSaveCommand, LOPrintCommand, LOClearCommand,
        LOImportCommand;
    // Commands of the zone manager only.
    QPointer<QAbstractButton> LOCopyCommand, LORemoveCommand, LORenumberCommand, LOSummaryCommand,
        LOAutoSelectAllCommand, LOUpdatePumpsCommand, LOAutoSelectCommand, LOReturnFromSummaryCommand;
    // Pump commands.
    QPointer<QAbstractButton> LOSelectCommand, LOClearPumpsCommand, LODetailsCommand, LOSelectPumpCommand,
        LOCancelCommand, LOReturnCommand;
    std::array<QPointer<QAbstractButton>, 2> LOEqvHoursCommand;

    QPointer<QListWidget> LOZoneList;
    QPointer<QLineEdit> LOWorkingZoneText;
    QPointer<QCheckBox> cbxHourlyData;
    QPointer<QCheckBox> LOCustomPumpCheck;

    // Frames: a caption (title) and a visibility.
    QPointer<QGroupBox> LOZoneFrame, LODesignLoadsFrame, LOSpecificationsFrame, LOSelectFrame, LODetailsFrame,
        LOInletAirFrame, LOInletWaterFrame;
    QPointer<QWidget> LOMonthlyLoadsFrame, LOSummaryPicture;

    // Boxes.
    QPointer<QLineEdit> LOZoneReferenceText, LOPumpNameText, LODaysperWeekText, LONominalFlowText, txtImport1;
    Boxes<2> LOHoursText, LOCapacityText, LOPowerText, LOCOPText, LOPLFText, LOFlowRateText,
        LONumberOfUnitsText, txtHoursAtPeak;
    Boxes<8> LOGainsText;                                // 0..3 cooling blocks, 4..7 heating blocks
    Boxes<4> LOInletLoadsTempText, LOInletLoadsFlowText; // 0, 1 water side; 2, 3 air side

    // Labels.
    QPointer<QLabel> LONoLoadsEnteredLabel;
    Labels<3> LOLoadsLabel;
    Labels<5> LOTimeOfDayLabel;
    Labels<4> LOGainsLabel;
    Labels<1> LODaysperWeekLabel;
    Labels<2> LOPumpNameLabel, LONumberOfUnitsLabel, LOHeatCoolLabel, LOTopLabel;
    Labels<5> LOSpecLabel;
    Labels<12> LODetailsLabel;
    Labels<10> LOInletLoadsLabel;
    Labels<8> LOInletLoadsUnitsLabel;
    Labels<15> LOSummaryLabel;
    Labels<3> LOTotalCapacityLabel, LOPumpCOPLabel, LOPeakDemandLabel, LOPeakLoadLabel, LOPeakLoadPeriodLabel;
    // The monthly table of the average block loads window.
    Labels<10> lblTitle;
    Labels<26> lblTotal, lblPeak;

    // Every member with the object name its control carries ("LOGainsText_3"
    // for an element of an array), for the checks that the builders set each
    // member to the control they made: f(name, member).
    template <class Self, class F> static void forEachMember(Self& self, F&& f) {
        auto one = [&](const char* name, auto& member) { f(QString::fromLatin1(name), member); };
        auto many = [&](const char* name, auto& members) {
            for (std::size_t i = 0; i < members.size(); ++i)
                f(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i), members[i]);
        };
        one("MetricCheck", self.MetricCheck);
        one("LONewCommand", self.LONewCommand);
        one("LOOpenCommand", self.LOOpenCommand);
        one("LOSaveCommand", self.LOSaveCommand);
        one("LOPrintCommand", self.LOPrintCommand);
        one("LOClearCommand", self.LOClearCommand);
        one("LOImportCommand", self.LOImportCommand);
        one("LOCopyCommand", self.LOCopyCommand);
        one("LORemoveCommand", self.LORemoveCommand);
        one("LORenumberCommand", self.LORenumberCommand);
        one("LOSummaryCommand", self.LOSummaryCommand);
        one("LOAutoSelectAllCommand", self.LOAutoSelectAllCommand);
        one("LOUpdatePumpsCommand", self.LOUpdatePumpsCommand);
        one("LOAutoSelectCommand", self.LOAutoSelectCommand);
        one("LOReturnFromSummaryCommand", self.LOReturnFromSummaryCommand);
        one("LOSelectCommand", self.LOSelectCommand);
        one("LOClearPumpsCommand", self.LOClearPumpsCommand);
        one("LODetailsCommand", self.LODetailsCommand);
        one("LOSelectPumpCommand", self.LOSelectPumpCommand);
        one("LOCancelCommand", self.LOCancelCommand);
        one("LOReturnCommand", self.LOReturnCommand);
        many("LOEqvHoursCommand", self.LOEqvHoursCommand);
        one("LOZoneList", self.LOZoneList);
        one("LOWorkingZoneText", self.LOWorkingZoneText);
        one("cbxHourlyData", self.cbxHourlyData);
        one("LOCustomPumpCheck", self.LOCustomPumpCheck);
        one("LOZoneFrame", self.LOZoneFrame);
        one("LODesignLoadsFrame", self.LODesignLoadsFrame);
        one("LOSpecificationsFrame", self.LOSpecificationsFrame);
        one("LOSelectFrame", self.LOSelectFrame);
        one("LODetailsFrame", self.LODetailsFrame);
        one("LOInletAirFrame", self.LOInletAirFrame);
        one("LOInletWaterFrame", self.LOInletWaterFrame);
        one("LOMonthlyLoadsFrame", self.LOMonthlyLoadsFrame);
        one("LOSummaryPicture", self.LOSummaryPicture);
        one("LOZoneReferenceText", self.LOZoneReferenceText);
        one("LOPumpNameText", self.LOPumpNameText);
        one("LODaysperWeekText", self.LODaysperWeekText);
        one("LONominalFlowText", self.LONominalFlowText);
        one("txtImport1", self.txtImport1);
        many("LOHoursText", self.LOHoursText);
        many("LOCapacityText", self.LOCapacityText);
        many("LOPowerText", self.LOPowerText);
        many("LOCOPText", self.LOCOPText);
        many("LOPLFText", self.LOPLFText);
        many("LOFlowRateText", self.LOFlowRateText);
        many("LONumberOfUnitsText", self.LONumberOfUnitsText);
        many("txtHoursAtPeak", self.txtHoursAtPeak);
        many("LOGainsText", self.LOGainsText);
        many("LOInletLoadsTempText", self.LOInletLoadsTempText);
        many("LOInletLoadsFlowText", self.LOInletLoadsFlowText);
        one("LONoLoadsEnteredLabel", self.LONoLoadsEnteredLabel);
        many("LOLoadsLabel", self.LOLoadsLabel);
        many("LOTimeOfDayLabel", self.LOTimeOfDayLabel);
        many("LOGainsLabel", self.LOGainsLabel);
        many("LODaysperWeekLabel", self.LODaysperWeekLabel);
        many("LOPumpNameLabel", self.LOPumpNameLabel);
        many("LONumberOfUnitsLabel", self.LONumberOfUnitsLabel);
        many("LOHeatCoolLabel", self.LOHeatCoolLabel);
        many("LOTopLabel", self.LOTopLabel);
        many("LOSpecLabel", self.LOSpecLabel);
        many("LODetailsLabel", self.LODetailsLabel);
        many("LOInletLoadsLabel", self.LOInletLoadsLabel);
        many("LOInletLoadsUnitsLabel", self.LOInletLoadsUnitsLabel);
        many("LOSummaryLabel", self.LOSummaryLabel);
        many("LOTotalCapacityLabel", self.LOTotalCapacityLabel);
        many("LOPumpCOPLabel", self.LOPumpCOPLabel);
        many("LOPeakDemandLabel", self.LOPeakDemandLabel);
        many("LOPeakLoadLabel", self.LOPeakLoadLabel);
        many("LOPeakLoadPeriodLabel", self.LOPeakLoadPeriodLabel);
        many("lblTitle", self.lblTitle);
        many("lblTotal", self.lblTotal);
        many("lblPeak", self.lblPeak);
    }

    // The window shows metric units (MetricCheck checked).
    bool metric() const { return MetricCheck && MetricCheck->isChecked(); }
};

// Small helpers of the shared procedures: each does nothing for a null control.
void setEnabled(QWidget* w, bool enabled);
void setVisible(QWidget* w, bool visible);
void setText(QLabel* l, const QString& text);
void setText(QLineEdit* e, const QString& text);
void setText(QAbstractButton* b, const QString& text);
void setTitle(QGroupBox* g, const QString& text);
void setToolTip(QWidget* w, const QString& text);
void setBold(QWidget* w, bool bold);
bool isEnabled(const QWidget* w);

} // namespace cvn
