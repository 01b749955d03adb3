#pragma once
// Opening a file to read it: only a regular file, and only as large as a
// file of its kind can be. Every reader of the program reads through here,
// so a folder, a device, a named pipe, a broken link or a file of gigabytes
// is refused naming it before anything blocks or fills the memory; and the
// words a window shows for any file it could not read are formed here.

#include "common/core/FileAccess.h"
#include "common/core/VbError.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace cvn {

// The largest file each kind of file may be. Every bound lies far above the
// largest file of its kind the program writes or a user's tool makes (a
// design, zone or piping file of thousands of circuits holds a few MB; a
// year of hourly loads less than one MB).
namespace fileBound {
constexpr qint64 kMiB = 1024 * 1024;
// Defaults and settings files, the designer's details, the lists of rig
// models and heat pump series: a few kB each.
constexpr qint64 Settings = 4 * kMiB;
// Documents: design, zone, finance, piping, builder, grid and conductivity
// project files, imported loads tables and the heat pump catalogue.
constexpr qint64 Document = 64 * kMiB;
// Series over simulated or measured years: result data, the simulator's
// output, a test rig's logger file, hourly results of an export.
constexpr qint64 Series = 512 * kMiB;
} // namespace fileBound

// A file that could not be read at all, or written: error `number` (53 for
// a path that leads to no file, 75 for one that is no regular file, cannot
// be read or is larger than its kind can be) whose description names the
// file and says why ("The file "/home/a/x.cvn" was not opened: it is a
// folder, not a file."). Its message shows no error number.
class FileFailure : public VbError {
public:
    FileFailure(int number, const QString& path, const QString& why);
    // One whose whole message is given (it names the file in words of its own).
    struct Worded {};
    FileFailure(Worded, int number, const QString& path, const QString& message);
    const QString& path() const { return m_path; }

private:
    QString m_path;
};

// The bytes of the regular file at `path`, read whole; a FileFailure when
// the path names nothing, a folder, a device, a named pipe or a broken link,
// when the file is larger than `maxBytes`, or when it cannot be read. A
// named pipe or a device is never opened, so nothing waits on it.
QByteArray readFileBytes(const QString& path, qint64 maxBytes);

// The same checks without reading: the size of the regular file at `path`.
qint64 checkReadableFile(const QString& path, qint64 maxBytes);

// What a window says when the file at `path` could not be read with error
// `e`: the error's own words when they name the file (a FileFailure, a line
// refused by its reader), else "The file "<path>" was not opened: <what>"
// with the error's description and without its number (without a path,
// the description alone).
QString fileFailureText(const QString& path, const VbError& e);

// "The file "<path>" was not opened: <why>", for a file refused as a whole.
QString fileNotOpenedText(const QString& path, const QString& why);

} // namespace cvn
