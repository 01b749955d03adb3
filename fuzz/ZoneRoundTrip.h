#pragma once
// What the loads targets share: a zone whose loads were imported is saved
// in a zone file, as the loads windows save it, and the written file opens
// again to the same lines (a zone naming its hourly data file reads that
// file again on opening).

#include "common/core/InputRules.h"
#include "common/core/VbError.h"
#include "fuzz/FuzzSupport.h"
#include "loads/core/Zone.h"
#include "loads/core/ZoneFile.h"

#include <QDir>

#include <memory>
#include <vector>

namespace cvn::fuzz {

inline void zoneSavesAndReopens(const std::shared_ptr<Zone>& zone, const QString& hourlyLine) {
    const std::vector<std::shared_ptr<Zone>> zones{zone};
    const ZoneFileConditions conditions;
    const QStringList saved = zoneFileLines(zones, conditions, false, hourlyLine);
    const QString path = QDir(documentsFolder()).filePath(QStringLiteral("Imported.zon"));
    if (!writeZoneFile(path, saved)) broken("a zone with imported loads cannot be saved");
    try {
        const ZoneFileContent back =
            readZoneFile(path, QStringLiteral("Zone"), QStringLiteral("Maker Series"));
        if (zoneFileLines(back.zones, back.conditions, false, hourlyLine) != saved)
            broken("a zone with imported loads opens again otherwise");
    } catch (const VbError& e) {
        broken(qPrintable(QStringLiteral("a saved zone cannot be opened again: ") + e.messageText()));
    } catch (const InputRefused& e) {
        broken(qPrintable(QStringLiteral("a saved zone cannot be opened again: ") + e.refusal().message()));
    }
}

} // namespace cvn::fuzz
