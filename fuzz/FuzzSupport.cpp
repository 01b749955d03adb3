#include "fuzz/FuzzSupport.h"

#include "common/core/Resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace cvn::fuzz {

namespace {
struct Setup {
    QTemporaryDir root;
    int argc = 1;
    char name[5] = "fuzz";
    char* argv[2] = {name, nullptr};
    QCoreApplication* app = nullptr;
    Setup() {
        QDir(root.path()).mkpath(QStringLiteral("docs"));
        QDir(root.path()).mkpath(QStringLiteral("appdata"));
        QDir(root.path()).mkpath(QStringLiteral("in"));
        qputenv("CORVANE_DOCUMENTS", QFile::encodeName(root.filePath(QStringLiteral("docs"))));
        qputenv("CORVANE_APPDATA", QFile::encodeName(root.filePath(QStringLiteral("appdata"))));
        qputenv("CORVANE_TEST", "1");
        if (!QCoreApplication::instance()) app = new QCoreApplication(argc, argv);
#ifdef CORVANE_FUZZ_TEXTS
        // The readers name refused values in the user's language.
        if (!resourceLibraryLoaded()) loadResourceLibraryFile(QStringLiteral(CORVANE_FUZZ_TEXTS));
#endif
    }
};

Setup& setup() {
    static Setup s;
    return s;
}
} // namespace

QString inputFile(const uint8_t* data, size_t size, const QString& name) {
    const QString path = setup().root.filePath(QStringLiteral("in/") + name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) broken("cannot write the input file");
    f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    return path;
}

QString writeInput(const uint8_t* data, size_t size, const QString& path) {
    setup();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) broken("cannot write the input file");
    f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    return path;
}

QString documentsFolder() {
    return setup().root.filePath(QStringLiteral("docs"));
}

namespace {
bool g_engineRan = false;
}

void engineRan() {
    g_engineRan = true;
}

bool takeEngineRan() {
    const bool ran = g_engineRan;
    g_engineRan = false;
    return ran;
}

QString firstDifference(const QStringList& written, const QStringList& reopened) {
    for (qsizetype i = 0; i < std::max(written.size(), reopened.size()); ++i) {
        const QString a = i < written.size() ? written[i] : QStringLiteral("(none)");
        const QString b = i < reopened.size() ? reopened[i] : QStringLiteral("(none)");
        if (a != b) return QStringLiteral("line %1: %2 | %3").arg(i + 1).arg(a, b);
    }
    return {};
}

void broken(const char* what) {
    std::fprintf(stderr, "reader promise broken: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

} // namespace cvn::fuzz
