#pragma once
// The catalogue index as the heat pump editor keeps it in memory: the
// manufacturers with their series, sorted by name, and the changes the
// editor makes to them (a new manufacturer with its first series, a new
// series, changed manufacturer and series information, a deleted series).
// Every change is written back with WritePumpList; the index is written
// whole or not at all.

#include "heatpumps/core/PumpMessages.h"
#include "heatpumps/core/PumpRecords.h"

#include <QString>
#include <vector>

namespace cvn {

class PumpCatalogueIndex {
public:
    // Entries 0..mfgCount-1 in index order and one spare slot at mfgCount
    // (the exchange buffer of the manufacturer sort).
    VbArray<cvn::PumpList> mfgList{0, 0};
    int mfgCount = 0;
    // The last read stopped early: the index in memory lacks manufacturers
    // that the file holds, so it is not written over the file.
    bool readIncomplete = false;

    // Reads "PumpList.cvn". A missing file shows "Pump file is missing."
    // with its path and changes nothing (false). A file that stops early or
    // holds a bad value shows "description - number" and keeps the
    // manufacturers read completely.
    bool ReadPumpList(PumpMessageSink& messages);
    // Writes entries 0..mfgCount-1. False, with the reason, when the index
    // was read incompletely or the file could not be written.
    bool WritePumpList(QString* error = nullptr) const;

    // The list-box text of a name: one blank and the name.
    static QString listText(const QString& name) { return QLatin1Char(' ') + name; }
    // The user locale's text order, ignoring case: <0, 0 or >0.
    static int compareNames(const QString& a, const QString& b);

    // The checks of the information frame, in order; the resource id of the
    // first failing message (4513 empty field, 4514 manufacturer, 4515 series
    // name, 4516 file name), 0 when all pass. A file name that is not a
    // plain file name is refused with -1 (invalidFileNameText()), and a
    // manufacturer already holding 101 series with -2.
    // editing: the open series (active) is being edited and does not count
    // against itself; checkManufacturer: a new manufacturer is entered.
    int CheckSeriesEntry(const PumpManufacturerInfo& mfg, const PumpSeriesInfo& series, bool editing,
                         bool checkManufacturer, int activeMfg, int activeSeries,
                         int newSeriesMfg = -1) const;
    static QString invalidFileNameText();
    static QString seriesLimitText();
    // The message of a check result.
    static QString checkMessage(int result);

    // Exchange sorts (not stable) by compareNames.
    void SortManufacturers();
    void SortSeries(int mfg);
    // Destination takes the source's manufacturer fields and series.
    void CopyMfgListEntry(int source, int destination);

    // A new manufacturer with its first series; returns its index after the sort.
    int InsertNewManufacturer(const PumpManufacturerInfo& mfg, const PumpSeriesInfo& series);
    // A new series of manufacturer mfg; returns its index after the sort.
    int InsertNewSeries(int mfg, const PumpSeriesInfo& series);
    // New information of series (mfg, series); both indexes follow the sorts.
    void UpdateSeriesInformation(int& mfg, int& series, const PumpManufacturerInfo& mfgInfo,
                                 const PumpSeriesInfo& seriesInfo);
    // Removes the series, and the manufacturer with its last series.
    void DeleteSeries(int mfg, int series);
};

// A series file read for editing.
struct PumpSeriesForEditing {
    bool missing = false; // the file could not be opened ("Pump file is missing." shown)
    bool complete = true; // read to its end; otherwise the error was shown
    double version = 0;
    std::vector<cvn::pump> pumps; // the pumps read completely
};
// Reads the series file of fileName (without ".hpd"); the application-data
// folder is the current folder afterwards.
PumpSeriesForEditing ReadPumpSeries(const QString& fileName, PumpMessageSink& messages);

// Writes the series file of fileName, whole or not at all, with the header
// and information blocks of the given manufacturer and series.
bool WritePumpFile(const QString& fileName, const PumpManufacturerInfo& mfg, const PumpSeriesInfo& series,
                   const std::vector<cvn::pump>& pumps, QString* error = nullptr);

// A new pump record for slot index of a series (the editor's New, Copy and
// Reorder make their slots with it): the type of the first pump when the
// list has pumps, else water to air; the rating temperatures, load
// temperatures and load-flow percentages of the pump before it (slot index
// - 1), or the defaults for slot 0; all ratings 0, corrections 1, dated today.
void CreatePumpRecord(std::vector<cvn::pump>& pumps, int index, int listCount);

} // namespace cvn
