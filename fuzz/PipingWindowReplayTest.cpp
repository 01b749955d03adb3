// Every piping data file (with its tree file) and settings file of the
// piping corpora and regression folders opened in the real piping window,
// pressing Calculate and Calculate All after each open: a file the reader
// refuses gives a message saying why and leaves the window's design as
// it was; any other opens in the results state the reader gives it, with
// nothing to save; no error leaves a command, and a completed one leaves
// its results current.

#include "common/core/Folders.h"
#include "common/core/InputRules.h"
#include "common/core/VbError.h"
#include "common/ui/MessageBox.h"
#include "piping/core/PipingFiles.h"
#include "piping/core/PipingSettingsFile.h"
#include "piping/ui/frmPiping.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::piping;

namespace {

QStringList filesOf(const char* target) {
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

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QStringList withoutDate(QStringList lines) {
    if (lines.size() > 1) lines.removeAt(1);
    return lines;
}

class PipingWindowReplay : public ::testing::Test {
protected:
    void SetUp() override {
        setMsgBoxAnswerer([this](const MsgBoxCall& c) {
            messages << c.text;
            return int(vbNo);
        });
        QDir().mkpath(documentsPath());
        QFile::remove(pipingSettingsPath());
    }
    void TearDown() override {
        QFile::remove(pipingSettingsPath());
        setMsgBoxAnswerer(nullptr);
    }
    std::unique_ptr<frmPiping> newWindow() {
        auto w = std::make_unique<frmPiping>();
        w->Form_Load();
        return w;
    }
    // Both Calculate commands, as the user presses them: no error leaves
    // them, and a completed one leaves its results current.
    void pressCalculate(frmPiping& w) {
        EXPECT_NO_THROW(w.cmdCalculate[0]->click());
        if (w.lastOutcome() == CalculationOutcome::Completed) {
            EXPECT_EQ(w.resultsState(), ResultsState::Current);
        }
        EXPECT_NO_THROW(w.CalculateAllModes());
        if (w.lastOutcome() == CalculationOutcome::Completed) {
            EXPECT_EQ(w.resultsState(), ResultsState::Current);
        }
    }

    QStringList messages;
};

} // namespace

TEST_F(PipingWindowReplay, CraftedDataFilesNeverEndACommand) {
    const QStringList files = filesOf("piping_file");
    ASSERT_GE(files.size(), 4);
    int opened = 0;
    for (const QString& source : files) {
        SCOPED_TRACE(source.toStdString());
        const QByteArray bytes = bytesOf(source);
        qsizetype split = bytes.indexOf("<?xml");
        if (split < 0) split = bytes.size();
        const QString path = QDir(documentsPath()).filePath(QStringLiteral("Replay.qfd"));
        QFile::remove(pipingTreeFilePath(path));
        writeBytes(path, bytes.left(split));
        if (split < bytes.size()) writeBytes(pipingTreeFilePath(path), bytes.mid(split));

        bool readable = true;
        ResultsState readState = ResultsState::None;
        try {
            const PipingDesign read = readPipingDesign(path, PipingDesign());
            readState = read.results.stateFor(pipingInputsDigest(read));
        } catch (const std::exception&) {
            readable = false;
        }
        auto w = newWindow();
        const QStringList before = withoutDate(pipingDataFileLines(w->design));
        messages.clear();
        const bool ok = w->openPipingFile(path);
        EXPECT_EQ(ok, readable);
        if (!ok) {
            ASSERT_FALSE(messages.isEmpty());
            EXPECT_FALSE(messages.first().trimmed().isEmpty()) << "the message says why";
            EXPECT_EQ(withoutDate(pipingDataFileLines(w->design)), before)
                << "a refused file changed nothing";
        } else {
            ++opened;
            EXPECT_EQ(w->resultsState(), readState);
            EXPECT_FALSE(w->changed()) << "an open leaves nothing to save";
        }
        w->show();
        QApplication::processEvents();
        pressCalculate(*w);
        w.reset();
        QApplication::processEvents();
    }
    EXPECT_GE(opened, 1) << "the program's own files open";
}

TEST_F(PipingWindowReplay, CraftedSettingsFilesNeverEndACommand) {
    const QStringList files = filesOf("piping_settings");
    ASSERT_GE(files.size(), 2);
    for (const QString& source : files) {
        SCOPED_TRACE(source.toStdString());
        QFile::remove(pipingSettingsPath());
        writeBytes(pipingSettingsPath(), bytesOf(source));
        messages.clear();
        auto w = newWindow();
        EXPECT_GE(w->currentFlowMode(), 0);
        EXPECT_LE(w->currentFlowMode(), 2);
        pressCalculate(*w);
        w.reset();
        QApplication::processEvents();
    }
}
