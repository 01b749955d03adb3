#pragma once
// The controls of the loads pane that the shared loads procedures write
// (captions, unit labels, zone values, command states), held by both loads
// windows. A control the window does not have stays null and is skipped.
// Control arrays are objects named "<name>_<index>" ("LOGainsText_3"); single
// controls carry their plain name ("LOZoneList").

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <array>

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

    // Fill every member from the children of root by object name.
    void bind(QWidget* root);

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
