#pragma once
// The app tests' shared fixtures for the core tests and the window tests
// alike: files written for a test, the error number a call throws, and the
// standard designer details file.

#include "common/core/VbError.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <functional>
#include <gtest/gtest.h>

namespace cvn::app::test {

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

inline QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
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

// A designer details file (cvndes.ini) of the given header and its first
// `lines` lines: Acme Geo's Ann Driller in Springfield, IL, with a logo.
inline QByteArray designerFile(int lines, const char* header = "Corvane Initialization File Version 10.0") {
    QByteArray text = QByteArray(header) + "\r\n";
    const char* values[] = {"Company and Designer Information",
                            "Acme Geo",
                            "Ann Driller",
                            "1 Main St",
                            "",
                            "USA",
                            "Springfield",
                            "IL",
                            "62701",
                            "555-0100",
                            "555-0101",
                            "ann@acme.example",
                            "acme.bmp"};
    for (int i = 2; i <= lines; ++i)
        text += QByteArray(values[i - 2]) + "\r\n";
    return text;
}

} // namespace cvn::app::test
