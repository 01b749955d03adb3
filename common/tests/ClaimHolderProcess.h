#pragma once
// A second process that claims a file (FileClaimHolder.cpp), for the tests of
// one writer per file: started, it holds the claim until it is stopped or
// killed.

#include <QProcess>
#include <QString>
#include <csignal>
#include <memory>

namespace cvn::test {

class ClaimHolderProcess {
public:
    // Starts the holder on `path` and waits until it has claimed it (or was refused).
    explicit ClaimHolderProcess(const QString& path) {
        m_process.setProgram(QStringLiteral(CORVANE_BINARY_DIR "/common/cvn_file_claim_holder"));
        m_process.setArguments({path});
        m_process.start();
        if (!m_process.waitForStarted(-1)) return;
        while (!m_process.canReadLine() && m_process.state() == QProcess::Running)
            m_process.waitForReadyRead(-1);
        m_said = QString::fromLocal8Bit(m_process.readLine()).trimmed();
    }
    ~ClaimHolderProcess() { stop(); }
    // "claimed <pid>" or "refused <pid of the holder>".
    const QString& said() const { return m_said; }
    bool claimed() const { return m_said.startsWith(QLatin1String("claimed ")); }
    qint64 pid() const { return m_process.processId(); }
    // Ends as a killed program does (SIGKILL): its claim stays behind on disk.
    void kill() {
        if (m_process.state() == QProcess::NotRunning) return;
        ::kill(static_cast<pid_t>(m_process.processId()), SIGKILL);
        m_process.waitForFinished(-1);
    }
    // Ends as a closed program does: its claim goes.
    void stop() {
        if (m_process.state() == QProcess::NotRunning) return;
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(30000)) kill();
    }

private:
    QProcess m_process;
    QString m_said;
};

} // namespace cvn::test
