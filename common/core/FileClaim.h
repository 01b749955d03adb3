#pragma once
// One writer per file. A window that holds a design, zone, piping, finance,
// builder, conductivity or grid file claims it while it holds it; another running
// copy of the program then cannot open or save the same file and is told
// where it is open. The claim is a small hidden file beside the file
// (".<name>.claim") naming the host, the process and the program that holds
// it. A claim whose process is gone (a program that was killed or crashed)
// is stale: the next claim takes it over. Windows of one process share their
// claims, so the program's own questions about a file open twice stay its own.

#include <QString>
#include <memory>
#include <optional>

namespace cvn {

// Where a claimed file is open.
struct FileClaimHolder {
    QString host;
    qint64 pid = 0;
    QString program;
};

// The claim file of a file ("/a/.House.cvn.claim" for "/a/House.cvn").
QString claimFileOf(const QString& path);

// The holder of a live claim on `path` made by another process; none when the
// file is free, claimed by this process, or its claim is stale.
std::optional<FileClaimHolder> fileClaimedElsewhere(const QString& path);

// "The file "/a/House.cvn" is open in Corvane on host (process 123). ..." for
// an open (text 19880) or a save (text 19881) that was refused.
QString claimedAtOpenText(const QString& path, const FileClaimHolder& holder);
QString claimedAtSaveText(const QString& path, const FileClaimHolder& holder);

// A window's claim on the file it holds. A copy shares the claim; the last
// claim of a process on a file ends when it is released or destroyed.
class FileClaim {
public:

    // Claims `path` (the claim held before is released once it is taken).
    // None when it is claimed, or when no claim can be made there (a folder
    // that cannot be written: no second writer can save there either); the
    // other process's holder when it holds the file, and then the claim held
    // before stays.
    std::optional<FileClaimHolder> claim(const QString& path);
    void release();
    // The file claimed, empty for none.
    QString path() const;

    class Shared; // one process's claim on one file

private:
    std::shared_ptr<Shared> m_shared;
};

} // namespace cvn
