#pragma once
// How the zone manager finds its way in the heat-pump catalogue index: the
// series in use is named by the manufacturer name immediately followed by the
// series name, and the catalogue boxes show every name with one leading
// blank. Every comparison is exact and case-sensitive.

#include "heatpumps/core/PumpCatalogueTarget.h"
#include "heatpumps/core/PumpMessages.h"

#include <QString>

namespace cvn {

// A series of the catalogue index: manufacturer and series index.
struct CatalogueSeries {
    int mfg = -1;
    int series = -1;
    bool found() const { return mfg >= 0 && series >= 0; }
};

// " " + name: how the catalogue boxes show a name.
QString catalogueDisplayName(const QString& name);

// The manufacturer name joined to the series name.
QString seriesKey(PumpCatalogueTarget& names, const CatalogueSeries& s);
const PumpSeriesInfo& seriesInfo(PumpCatalogueTarget& names, const CatalogueSeries& s);

// The first series (index order) whose key equals activeSeries.
CatalogueSeries findSeriesByKey(PumpCatalogueTarget& names, const QString& activeSeries);
// The last manufacturer that has a series with that key; 0 when none has.
int manufacturerShowingKey(PumpCatalogueTarget& names, const QString& activeSeries);
// The first series of the first manufacturer that has one (the index's default series).
CatalogueSeries defaultSeries(PumpCatalogueTarget& names);
// The first manufacturer whose display name equals text; -1 when none.
int manufacturerByDisplayName(PumpCatalogueTarget& names, const QString& text);
// The first (or last) series of any manufacturer whose display name equals text.
CatalogueSeries seriesByDisplayName(PumpCatalogueTarget& names, const QString& text, bool last = false);
// The series of that manufacturer name and series name (first match).
CatalogueSeries findSeriesByNames(PumpCatalogueTarget& names, const QString& mfgName,
                                  const QString& seriesName);

// Reads a series file (name without ".hpd") into one side of the window's
// pump lists; a missing or short file is reported through messages and the
// side keeps what it held (or the pumps read completely).
void readPumps(const QString& fileName, int side, PumpSeriesTarget& lists, PumpMessageSink& messages);

} // namespace cvn
