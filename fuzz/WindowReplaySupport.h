#pragma once
// What the window replays share: the files of a target's corpus and
// regression folders, and a main window started in English as the program
// starts it.

#include "app/ui/Corvane.h"
#include "app/ui/WindowManager.h"
#include "common/core/Resources.h"

#include <QDir>
#include <QDirIterator>
#include <QString>
#include <QStringList>
#include <memory>

namespace cvn::fuzz {

// The corpus and regression files of a fuzz target, sorted.
inline QStringList replayFiles(const char* target) {
    QStringList files;
    for (const char* kind : {"corpus/", "regression/"}) {
        QDirIterator it(QStringLiteral(CORVANE_SOURCE_DIR "/fuzz/") + QLatin1String(kind) +
                            QLatin1String(target),
                        QDir::Files);
        while (it.hasNext())
            files << it.next();
    }
    files.sort();
    return files;
}

inline QString englishLibrary() {
    return QStringLiteral(CORVANE_BINARY_DIR "/resources/lib") + resourceLibraryName(1033) +
           QStringLiteral(".so");
}

// A shown main window with its window manager and the English library.
inline std::unique_ptr<Corvane> startEnglishMainWindow() {
    auto main = std::make_unique<Corvane>();
    main->setWindowManager(createWindowManager(*main));
    Corvane::StartupOptions options;
    options.openResourceLibrary = [] {
        unloadResourceLibrary();
        return loadResourceLibraryFile(englishLibrary());
    };
    main->Form_Load(options);
    main->show();
    return main;
}

} // namespace cvn::fuzz
