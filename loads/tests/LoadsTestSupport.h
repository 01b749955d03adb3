#pragma once
// Small fixtures of the loads tests: files written for a test, and the
// English texts the messages are compared with.

#include "common/core/Resources.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <functional>

namespace loadstest {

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

} // namespace loadstest
