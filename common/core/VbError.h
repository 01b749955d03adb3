#pragma once
// The error type of the runtime: a number and a description, shown to the
// user as "description - number" where a handler reports it.

#include <QString>
#include <QStringList>
#include <stdexcept>

namespace cvn {

enum ErrorNumber : int {
    ErrInvalidCall = 5,
    ErrOverflow = 6,
    ErrOutOfMemory = 7,
    ErrSubscript = 9,
    ErrDivisionByZero = 11,
    ErrTypeMismatch = 13,
    ErrBadFileName = 52,
    ErrFileNotFound = 53,
    ErrFileAlreadyOpen = 55,
    ErrDeviceIO = 57,
    ErrFileExists = 58,
    ErrDiskFull = 61,
    ErrPastEndOfFile = 62,
    ErrPermissionDenied = 70,
    ErrPathFileAccess = 75,
    ErrPathNotFound = 76,
    ErrObjectNotSet = 91,
    ErrInvalidPropertyValue = 380,
    ErrBadFileFormat = 321,
    ErrResourceNotFound = 326,
};

class VbError : public std::runtime_error {
public:
    explicit VbError(int number);
    VbError(int number, const QString& description);

    int number() const { return m_number; }
    const QString& description() const { return m_description; }
    // "description - number", the form the message boxes show; an error
    // that names its file, line and input shows its description alone.
    QString messageText() const;
    // Whether the description names the file, the line and the input it
    // refuses (its message then shows no number).
    bool namesItsFile() const { return m_named; }

    // The standard description of an error number ("Subscript out of range" for 9).
    static QString standardDescription(int number);
    // Every standard description, in the loaded language and in English:
    // the words of an engine's failure, which no message to the user shows.
    static QStringList standardDescriptions();

protected:
    // An error whose description names the file, the line and the input it
    // refuses: the number is kept for the handlers, never shown.
    struct Named {};
    VbError(int number, const QString& description, Named);

private:
    int m_number;
    QString m_description;
    bool m_named = false;
};

[[noreturn]] void raise(int number);

} // namespace cvn
