#pragma once
// The loads tests' shared fixtures: files written for a test, the error
// number a call throws, a zone of
// design-day block loads, and the shipped sample heat pump catalogue
// installed as the program's data.

#include "common/core/Folders.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"
#include "loads/core/Zone.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace cvn::test {

inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write fixture");
    f.write(bytes);
}

// Lines joined with CR LF, the last one ended too.
inline void writeLines(const QString& path, const QStringList& lines) {
    writeBytes(path, (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
}

// A comma-separated load file: four header lines (the first given) and the rows.
inline QStringList csvFile(const QString& firstHeader, const QStringList& rows) {
    QStringList l{firstHeader, QStringLiteral("header 2"), QStringLiteral("header 3"),
                  QStringLiteral("header 4")};
    l += rows;
    return l;
}

// n hourly rows "c,h" from a function of the hour index.
inline QStringList hourlyRows(int n, const std::function<QString(int)>& row) {
    QStringList l;
    for (int h = 0; h < n; ++h)
        l << row(h);
    return l;
}

// The number of the error the call throws, 0 when it throws none.
inline int errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const VbError& e) {
        return e.number();
    }
    return 0;
}

// A zone with its heat pump and these design-day gains per block (kBtu/h),
// cooling and heating.
inline std::shared_ptr<Zone> zoneWithGains(std::array<double, 4> cooling, std::array<double, 4> heating) {
    auto z = newZoneWithPump();
    for (int b = 0; b < 4; ++b) {
        z->setGains(b, 0, cooling[b]);
        z->setGains(b, 1, heating[b]);
    }
    return z;
}

// The shipped sample heat pump catalogue copied into the application-data
// folder, where the loads windows read it.
inline void installSampleCatalogue() {
    const QDir from(QStringLiteral(CORVANE_SOURCE_DIR "/heatpumps/catalogue/pumps"));
    const QString to = QDir(appDataPath()).filePath(QStringLiteral("pumps"));
    QDir(to).removeRecursively();
    QDir().mkpath(to);
    for (const QString& f : from.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(from.filePath(f), QDir(to).filePath(f))) << f.toStdString();
}

} // namespace cvn::test
