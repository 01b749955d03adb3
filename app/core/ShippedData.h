#pragma once
// The data files shipped with the program (help and table pages, catalogue,
// report databases) and their copy in the application-data folder, where
// the program reads them.

#include <QString>

namespace cvn::app {

// The folder that holds the shipped data: CORVANE_DATA_DIR when set, else
// "data" beside the program's folder (a build tree), else the installed
// "share/corvane/data". Empty when none exists.
QString shippedDataFolder();

// Copies every shipped file that the application-data folder does not hold
// yet; files already there (perhaps changed by the user) are left alone.
// Each is written whole or not at all. Returns the number of files copied;
// the files that could not be put there (a full disk, a folder that cannot
// be written), with the first one's reason naming it, go to `failed`.
struct SeedFailures {
    int count = 0;
    QString first; // "The file "<path>" could not be written: <reason>"
};
int seedApplicationData(const QString& shippedFolder, const QString& appDataFolder,
                        SeedFailures* failed = nullptr);

// What the start-up says when shipped files could not be put in the
// application-data folder.
QString seedFailureText(const QString& appDataFolder, const SeedFailures& failed);

// Files in the documents folder that windows read and a fresh installation
// must hold: the thermal-conductivity rig model list (no rig models of its
// own; the window then offers "Other", fitted by the user). Files already
// there are left alone. Returns the number of files written.
int seedDocuments(const QString& documentsFolder);

// The folder that holds the two coaxial simulator programs as built:
// CORVANE_QUENDRA_BIN when set, else "quendra-bin" beside the program's
// folder (a build tree), else the installed "lib/corvane/quendra-bin".
// Empty when none exists.
QString builtSimulatorFolder();

// Puts simQuendraCVN_false and simQuendraCVN_true from the built folder into
// the documents folder's Quendra/Calc/bin folder (where the borehole window
// starts them), replacing a copy that differs from the build, and makes the
// Quendra/Calc/data folder. Returns the number of programs copied.
int installSimulators(const QString& builtFolder, const QString& documentsFolder);

} // namespace cvn::app
