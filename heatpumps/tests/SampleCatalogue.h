#pragma once
// The catalogue shipped for a fresh install, copied into the test's
// application-data folder, and every pump model it holds.
#include "heatpumps/core/PumpCatalogueFiles.h"

#include "RecordingSink.h"
#include "common/core/Folders.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <vector>

namespace cvn::test {

inline void installSampleCatalogue() {
    const QDir source(QStringLiteral(CORVANE_SOURCE_DIR "/heatpumps/catalogue/pumps"));
    const QString target = QDir(appDataPath()).filePath(QStringLiteral("pumps"));
    QDir(target).removeRecursively();
    QDir().mkpath(target);
    for (const QString& f : source.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(source.filePath(f), QDir(target).filePath(f))) << f.toStdString();
}

// Every model of every series of the shipped catalogue, read as a loads
// window reads them.
inline std::vector<pump> shippedPumps() {
    installSampleCatalogue();
    RecordingSink sink;
    PumpCatalogueLists window;
    ReadPumpManufacturerList(window, sink);
    std::vector<pump> pumps;
    for (int m = 0; m < window.cvnMfgCount(); ++m) {
        const cvn::PumpList& maker = window.cvnPumpNames(m);
        for (int s = 0; s < maker.seriesCount; ++s) {
            ReadPumpSeriesFile(maker.seriesInfo[s].FileName, 1, window, sink);
            for (int j = 0; j < window.Size(1); ++j)
                pumps.push_back(window.PumpList(1, j));
        }
    }
    EXPECT_TRUE(sink.messages.isEmpty());
    return pumps;
}

} // namespace cvn::test
