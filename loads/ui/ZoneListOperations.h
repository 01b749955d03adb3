#pragma once
// The zone list of a loads window: new, copy, remove, renumber, select and
// reset, shared by the zone manager (any number of zones) and the average
// block loads window (one zone). Copy, remove and renumber are zone manager
// commands; they expect a selected zone.
//
// The operations are handed what they read and write of the window (ZoneList):
// its values, its catalogue lists, the list and the commands it enables, and
// the two things they ask of the window (show a zone, reset the conditions).

#include "heatpumps/core/PumpCatalogueTarget.h"
#include "loads/core/LoadsWindowData.h"

#include <QList>
#include <QPointer>
#include <functional>

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QWidget;

namespace cvn {

// The zone list and the controls that follow it. A control the window does
// not have stays null and is skipped.
struct ZoneListControls {
    QPointer<QListWidget> zoneList;
    // The hourly data check, which follows the window's hourly mark.
    QPointer<QCheckBox> hourlyCheck;
    // The working zone file's box.
    QPointer<QLineEdit> workingZoneText;
    // The zone pane, shown while a zone is, and the average block's monthly table.
    QPointer<QGroupBox> zoneFrame;
    QPointer<QWidget> monthlyLoadsFrame;
    // The zone summary's picture of the zone manager.
    QPointer<QWidget> summaryPicture;
    // Commands of both windows.
    QPointer<QAbstractButton> newCommand, clearCommand, printCommand, importCommand;
    // Commands of the zone manager, enabled while it holds a zone.
    QPointer<QAbstractButton> copyCommand, removeCommand, renumberCommand, summaryCommand,
        autoSelectAllCommand, updatePumpsCommand;
};

struct ZoneList {
    LoadsWindowData* data = nullptr;
    // The zone manager (any number of zones) or the average block window (one zone).
    bool zoneManager = false;
    // The window's catalogue index and pump lists: a new zone takes a pump of the active series.
    PumpCatalogueTarget* pumpNames = nullptr;
    PumpSeriesTarget* pumpSeries = nullptr;
    ZoneListControls controls;
    // Shows zone index in the window's loads pane.
    std::function<void(int)> showZone;
    // Captions and values of the design-condition pane, after a reset.
    std::function<void()> resetConditions;
};

// Marks whether the window's loads include hourly data, in its values and its check.
void setHourlyMark(LoadsWindowData& data, QCheckBox* hourlyCheck, bool on);

// Appends a zone named after the zone counter, with days 7, hours at peak 3,
// one custom unit named "(Select)" of the active series and the load-side
// temperatures of its type. In the average block window only on an empty list.
void AddNewZone(const ZoneList& list);
// Appends a copy of the selected zone's design-day loads, hours, days, title and pump.
void CopyZone(const ZoneList& list);
// Removes the selected zone; the zone that takes its place (or the new last one) is shown.
void RemoveZone(const ZoneList& list);
// Names the zones Zone 1, Zone 2, ... in list order and selects the first.
void RenumberZones(const ZoneList& list);
// Shows the zone pane with zone index.
void SelectZone(const ZoneList& list, int index);
// Empties the window for a new set of zones.
void ResetLoadsModule(const ZoneList& list);
// The boxes take entries exactly while the list holds a zone, whatever adds
// or removes one (New, Open, Remove, Clear, a design's loads): without a
// zone the window has no file to keep them in and its close asks nothing.
void enableWhileTheListHoldsZones(QListWidget* list, const QList<QWidget*>& boxes);

} // namespace cvn
