#pragma once
// Running one of the two coaxial simulators: the program chosen by the
// borehole resistance option, started without arguments in the Quendra data
// folder, waited for while the window stays responsive, and judged by its
// exit code and by whether it left a new Quendra-output.csv.

#include <QDateTime>
#include <QString>
#include <functional>

namespace cvn::bh {

struct QuendraPaths {
    QString binFolder;  // <documents>/Quendra/Calc/bin
    QString dataFolder; // <documents>/Quendra/Calc/data
    QString program;    // the simulator to start
    QString inputFile;  // dataFolder/Quendra-input.txt
    QString outputFile; // dataFolder/Quendra-output.csv
};

// quendraCalculateBTR 1 starts simQuendraCVN_false, any other value
// simQuendraCVN_true. The program is looked up as built here (no extension)
// and, failing that, with ".exe".
QuendraPaths quendraPaths(const QString& documentsFolder, int quendraCalculateBTR);

enum class QuendraRunStatus {
    Finished,         // exit code 0 and a new output file
    ProgramMissing,   // nothing started
    StartFailed,      // the process could not be started
    SimulationFailed, // exit code 1 (or a crash)
    InputMissing,     // exit code 2
    NoNewOutput,      // exit code 0 but no new Quendra-output.csv
};

struct QuendraRunOutcome {
    QuendraRunStatus status = QuendraRunStatus::ProgramMissing;
    int exitCode = -1;
    QString errorOutput;
    bool ok() const { return status == QuendraRunStatus::Finished; }
    // The text to show for a run that did not finish (empty when it did).
    QString message(const QuendraPaths& paths) const;
};

// Starts the program in the data folder and waits for its end, calling
// whileWaiting between short waits (the window animates its link lights and
// lets its events through there).
QuendraRunOutcome runQuendraProgram(const QuendraPaths& paths, const std::function<void()>& whileWaiting);

} // namespace cvn::bh
