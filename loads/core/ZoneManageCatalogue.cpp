#include "loads/core/ZoneManageCatalogue.h"

#include "heatpumps/core/PumpCatalogueFiles.h"

namespace cvn {

QString catalogueDisplayName(const QString& name) {
    return QLatin1Char(' ') + name;
}

const PumpSeriesInfo& seriesInfo(PumpCatalogueTarget& names, const CatalogueSeries& s) {
    return names.cvnPumpNames(s.mfg).seriesInfo[s.series];
}

QString seriesKey(PumpCatalogueTarget& names, const CatalogueSeries& s) {
    return names.cvnPumpNames(s.mfg).mfgInfo.mfgName + seriesInfo(names, s).seriesName;
}

CatalogueSeries findSeriesByKey(PumpCatalogueTarget& names, const QString& activeSeries) {
    for (int i = 0; i < names.cvnMfgCount(); ++i)
        for (int j = 0; j < names.cvnPumpNames(i).seriesCount; ++j)
            if (seriesKey(names, {i, j}) == activeSeries) return {i, j};
    return {};
}

int manufacturerShowingKey(PumpCatalogueTarget& names, const QString& activeSeries) {
    int shown = 0;
    for (int i = 0; i < names.cvnMfgCount(); ++i)
        for (int j = 0; j < names.cvnPumpNames(i).seriesCount; ++j)
            if (seriesKey(names, {i, j}) == activeSeries) shown = i;
    return shown;
}

CatalogueSeries defaultSeries(PumpCatalogueTarget& names) {
    for (int i = 0; i < names.cvnMfgCount(); ++i)
        if (names.cvnPumpNames(i).seriesCount > 0) return {i, 0};
    return {};
}

int manufacturerByDisplayName(PumpCatalogueTarget& names, const QString& text) {
    for (int i = 0; i < names.cvnMfgCount(); ++i)
        if (catalogueDisplayName(names.cvnPumpNames(i).mfgInfo.mfgName) == text) return i;
    return -1;
}

CatalogueSeries seriesByDisplayName(PumpCatalogueTarget& names, const QString& text, bool last) {
    CatalogueSeries found;
    for (int i = 0; i < names.cvnMfgCount(); ++i)
        for (int j = 0; j < names.cvnPumpNames(i).seriesCount; ++j)
            if (catalogueDisplayName(seriesInfo(names, {i, j}).seriesName) == text) {
                if (!last) return {i, j};
                found = {i, j};
            }
    return found;
}

CatalogueSeries findSeriesByNames(PumpCatalogueTarget& names, const QString& mfgName,
                                  const QString& seriesName) {
    for (int i = 0; i < names.cvnMfgCount(); ++i) {
        if (names.cvnPumpNames(i).mfgInfo.mfgName != mfgName) continue;
        for (int j = 0; j < names.cvnPumpNames(i).seriesCount; ++j)
            if (seriesInfo(names, {i, j}).seriesName == seriesName) return {i, j};
    }
    return {};
}

void readPumps(const QString& fileName, int side, PumpSeriesTarget& lists, PumpMessageSink& messages) {
    ReadPumpSeriesFile(fileName, side, lists, messages);
}

} // namespace cvn
