// The loads pane of both loads windows: captions, tool tips and unit labels.
#include "loads/ui/LoadsPane.h"

#include "common/core/Resources.h"
#include "loads/ui/LoadsHost.h"
#include "loads/ui/LoadsUiCommon.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace cvn {

namespace {
using loadsui::R;
QString colon(int id) {
    return GetResourceText(id) + QLatin1Char(':');
}

// The summary heading: "Design Day Loads" (or "Maximum Loads" in the residential view) and the unit.
QString summaryHeading(bool metric, bool residential) {
    return R(residential ? 581 : 2818) + QLatin1Char(' ') + R(metric ? 4234 : 2823);
}
} // namespace

void SetLoadsPaneCaptions(const LoadsPaneControls& p, bool zm) {

    setToolTip(p.LONewCommand, R(2801));
    setToolTip(p.LOOpenCommand, R(2807));
    setToolTip(p.LOSaveCommand, R(2808));
    setToolTip(p.LOPrintCommand, R(1010));
    setToolTip(p.LOClearCommand, R(2805));
    setToolTip(p.LOImportCommand, R(1501));
    if (zm) {
        setToolTip(p.LOCopyCommand, R(2802));
        setToolTip(p.LORemoveCommand, R(2803));
        setToolTip(p.LORenumberCommand, R(2804));
        setToolTip(p.LOSummaryCommand, R(2806));
        setToolTip(p.LOAutoSelectAllCommand, R(2809));
        setToolTip(p.LOUpdatePumpsCommand, R(2810));
    }
    setText(p.LONoLoadsEnteredLabel, R(2814));
    setText(p.LOLoadsLabel[0], colon(2817));
    if (p.LODesignLoadsFrame &&
        p.LODesignLoadsFrame->palette().color(QPalette::WindowText) != QColor(255, 0, 0))
        setTitle(p.LODesignLoadsFrame, R(2818));
    setText(p.LOTimeOfDayLabel[0], R(2819));
    for (int i = 1; i <= 4; ++i)
        setText(p.LOTimeOfDayLabel[i], R(2823 + i));
    setText(p.LOGainsLabel[0], R(2820));
    setText(p.LOGainsLabel[1], R(2821));
    setText(p.LOLoadsLabel[1], colon(2828));
    setText(p.LOLoadsLabel[2], R(2818));
    setText(p.LODaysperWeekLabel[0], R(9066));
    setText(p.LOEqvHoursCommand[0], R(5127));
    setText(p.LOEqvHoursCommand[1], R(1515));
    setTitle(p.LOSpecificationsFrame, R(2831));
    setTitle(p.LODetailsFrame, R(2831));
    setTitle(p.LOSelectFrame, R(2831));
    setText(p.LODetailsCommand, R(2832));
    setText(p.LOClearPumpsCommand, R(2833));
    setText(p.LOSelectCommand, R(2835));
    setText(p.LOPumpNameLabel[0], R(2836));
    if (p.LOPumpNameText && p.LOPumpNameText->text().isEmpty() && !loadsHost().openCall())
        p.LOPumpNameText->setText(R(2837));
    setText(p.LOHeatCoolLabel[0], R(2839));
    setText(p.LOHeatCoolLabel[1], R(2840));
    setText(p.LOSpecLabel[1], R(2843));
    setText(p.LOSpecLabel[4], R(2848));
    setText(p.LOPumpNameLabel[1], R(2836));
    setText(p.LOSelectPumpCommand, R(2860));
    setText(p.LOCancelCommand, R(2861));
    setText(p.LOCustomPumpCheck, R(2864));
    setText(p.LODetailsLabel[0], R(2865));
    setText(p.LODetailsLabel[2], R(2866));
    setText(p.LODetailsLabel[4], R(2867));
    setText(p.LODetailsLabel[8], colon(4230));
    setText(p.LODetailsLabel[10], colon(2872));
    setText(p.LOReturnCommand, R(2868));
    setText(p.LOInletLoadsLabel[0], R(2203));
    setText(p.LOInletLoadsLabel[1], R(2204));
    setText(p.LOInletLoadsLabel[2], R(2706));
    setText(p.LOInletLoadsLabel[3], R(2707));
    setTitle(p.LOInletAirFrame, R(2869));
    setTitle(p.LOInletWaterFrame, R(2870));
    if (!zm) return;

    setText(p.LOAutoSelectCommand, R(2834));
    setText(p.LONumberOfUnitsLabel[0], R(9201));
    setText(p.LONumberOfUnitsLabel[1], R(2838));
    setText(p.LODetailsLabel[6], colon(2871));
    setText(p.LODetailsLabel[9], R(3213));
    setText(p.LODetailsLabel[11], R(3213));
    setText(p.LOInletLoadsLabel[6], R(2203));
    setText(p.LOInletLoadsLabel[7], R(2204));
    setText(p.LOInletLoadsLabel[8], R(2203));
    setText(p.LOInletLoadsLabel[9], R(2204));
    setText(p.LOPeakDemandLabel[2], R(2115));
    setText(p.LOSummaryLabel[0], R(2815));
    setText(p.LOSummaryLabel[1], R(4246));
    setText(p.LOSummaryLabel[2], R(2818) + QLatin1Char(' ') + R(p.metric() ? 4234 : 2823));
    setText(p.LOSummaryLabel[7], R(4233));
    setText(p.LOSummaryLabel[9], R(4236));
    setText(p.LOSummaryLabel[10], R(4234));
    setText(p.LOSummaryLabel[11], R(2844) + QLatin1Char('/'));
    setText(p.LOSummaryLabel[12], R(4264));
    setText(p.LOSummaryLabel[13], R(9204));
    setText(p.LOSummaryLabel[14], R(9201));
    setText(p.LOReturnFromSummaryCommand, R(2868));
    setText(p.LOPeakLoadPeriodLabel[2], colon(2152));
    setText(p.LOTopLabel[0], R(2102));
    setText(p.LOTopLabel[1], R(2103));
}

void SetLoadsPaneUnitLabels(const LoadsPaneControls& p, bool zoneManager) {
    const bool metric = p.metric();
    if (zoneManager) {
        setText(p.LODetailsLabel[7], R(metric ? 2873 : 2874));
        setText(p.LOInletLoadsUnitsLabel[4], R(metric ? 3214 : 3215));
        setText(p.LOInletLoadsUnitsLabel[5], R(metric ? 3214 : 3215));
        setText(p.LOInletLoadsUnitsLabel[6], R(metric ? 2873 : 2874));
        setText(p.LOInletLoadsUnitsLabel[7], R(metric ? 2873 : 2874));
        setText(p.LOTotalCapacityLabel[2], R(metric ? 2122 : 2123));
        setText(p.LOPeakLoadLabel[2], R(metric ? 2113 : 2114));
        setText(p.LOPumpCOPLabel[2], R(metric ? 2116 : 9102));
        setText(p.LOSummaryLabel[2], summaryHeading(metric, loadsHost().residentialView()));
        setText(p.LOSummaryLabel[8], R(metric ? 4234 : 2823));
    }
    setText(p.LOGainsLabel[2], R(metric ? 4234 : 2823));
    setText(p.LOGainsLabel[3], R(metric ? 4234 : 2823));
    setText(p.LOSpecLabel[0], R(metric ? 2841 : 2842));
    setText(p.LOSpecLabel[2], R(metric ? 2844 : 2845));
    setText(p.LOSpecLabel[3], R(metric ? 2846 : 2847));
    for (int i = 0; i < 4; ++i)
        setText(p.LOInletLoadsUnitsLabel[i], R(metric ? 2205 : 2206));
}

void setHoursAndDaysVisible(const LoadsPaneControls& p, bool visible) {
    for (QWidget* w : {static_cast<QWidget*>(p.LOHoursText[0]), static_cast<QWidget*>(p.LOHoursText[1]),
                       static_cast<QWidget*>(p.LODaysperWeekText), static_cast<QWidget*>(p.LOLoadsLabel[1]),
                       static_cast<QWidget*>(p.LODaysperWeekLabel[0])})
        setVisible(w, visible);
}

} // namespace cvn
