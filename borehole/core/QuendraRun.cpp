#include "borehole/core/QuendraRun.h"

#include "common/core/Resources.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

namespace cvn::bh {

QuendraPaths quendraPaths(const QString& documentsFolder, int quendraCalculateBTR) {
    QuendraPaths p;
    p.binFolder = QDir(documentsFolder).filePath(QStringLiteral("Quendra/Calc/bin"));
    p.dataFolder = QDir(documentsFolder).filePath(QStringLiteral("Quendra/Calc/data"));
    const QString base = quendraCalculateBTR == 1 ? QStringLiteral("simQuendraCVN_false")
                                                  : QStringLiteral("simQuendraCVN_true");
    p.program = QDir(p.binFolder).filePath(base);
    if (!QFileInfo(p.program).isFile()) {
        const QString withExe = p.program + QStringLiteral(".exe");
        if (QFileInfo(withExe).isFile()) p.program = withExe;
    }
    p.inputFile = QDir(p.dataFolder).filePath(QStringLiteral("Quendra-input.txt"));
    p.outputFile = QDir(p.dataFolder).filePath(QStringLiteral("Quendra-output.csv"));
    return p;
}

QString QuendraRunOutcome::message(const QuendraPaths& paths) const {
    switch (status) {
    case QuendraRunStatus::Finished:
        return {};
    case QuendraRunStatus::ProgramMissing:
        return ProgramText(16178, QStringLiteral("%1 was not found.")).arg(paths.program);
    case QuendraRunStatus::StartFailed:
        return ProgramText(16177, QStringLiteral("The coaxial simulator could not be started."));
    case QuendraRunStatus::SimulationFailed: {
        // The simulator's own "error: " lines say what the user can change
        // (the input refused, the loads the field cannot carry); the rest of
        // what it writes (the model's expressions, the integrator's codes, the
        // runtime's error numbers) is for its log.
        QString text =
            ProgramText(16174, QStringLiteral("The coaxial simulation failed (exit code %1).")).arg(exitCode);
        const QString prefix = QStringLiteral("error: ");
        for (const QString& line : errorOutput.split(QLatin1Char('\n'))) {
            const QString l = line.trimmed();
            if (l.startsWith(prefix)) text += QLatin1Char('\n') + l.mid(prefix.size());
        }
        return text;
    }
    case QuendraRunStatus::InputMissing:
        return ProgramText(16175, QStringLiteral("The coaxial simulator found no input file (exit code 2)."));
    case QuendraRunStatus::NoNewOutput:
        return ProgramText(16176, QStringLiteral("The coaxial simulator left no new Quendra-output.csv."));
    }
    return {};
}

QuendraRunOutcome runQuendraProgram(const QuendraPaths& paths, const std::function<void()>& whileWaiting) {
    QuendraRunOutcome out;
    const QFileInfo program(paths.program);
    if (!program.isFile() || program.isHidden()) {
        out.status = QuendraRunStatus::ProgramMissing;
        return out;
    }
    // The output file counts as new when it did not exist before the start or
    // has been written since.
    const QFileInfo before(paths.outputFile);
    const bool existedBefore = before.exists();
    const QDateTime modifiedBefore = existedBefore ? before.lastModified() : QDateTime();
    const qint64 sizeBefore = existedBefore ? before.size() : -1;

    QProcess process;
    process.setWorkingDirectory(paths.dataFolder);
    // The simulator words its messages in the language of this program's
    // library, which it loads from the same folder.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (loadedResourceLcid() != 0)
        env.insert(QStringLiteral("CORVANE_LCID"), QString::number(loadedResourceLcid()));
    const QString library = loadedResourceLibraryFile();
    if (!library.isEmpty() && QFileInfo(library).isAbsolute())
        env.insert(QStringLiteral("CORVANE_RESOURCE_DIR"), QFileInfo(library).absolutePath());
    process.setProcessEnvironment(env);
    process.setProgram(paths.program);
    process.start();
    if (!process.waitForStarted(10000)) {
        out.status = QuendraRunStatus::StartFailed;
        return out;
    }
    while (!process.waitForFinished(100)) {
        if (process.state() == QProcess::NotRunning) break;
        if (whileWaiting) whileWaiting();
    }
    out.errorOutput = QString::fromLocal8Bit(process.readAllStandardError());
    if (process.exitStatus() != QProcess::NormalExit) {
        out.status = QuendraRunStatus::SimulationFailed;
        return out;
    }
    out.exitCode = process.exitCode();
    if (out.exitCode == 2) {
        out.status = QuendraRunStatus::InputMissing;
        return out;
    }
    if (out.exitCode != 0) {
        out.status = QuendraRunStatus::SimulationFailed;
        return out;
    }
    const QFileInfo after(paths.outputFile);
    const bool isNew = after.exists() && (!existedBefore || after.lastModified() != modifiedBefore ||
                                          after.size() != sizeBefore);
    out.status = isNew ? QuendraRunStatus::Finished : QuendraRunStatus::NoNewOutput;
    return out;
}

} // namespace cvn::bh
