#include "common/core/VbError.h"

#include "common/core/ResourceText.h"

#include <iterator>

namespace cvn {

namespace {

// The runtime's own error descriptions, in the words of the language library
// (the English ones when no library is loaded); number 0 stands for every
// number without a description of its own.
struct Description {
    int number;
    int textId;
    const char* english;
};
constexpr Description kDescriptions[] = {
    {3, 16010, "Return without GoSub"},
    {5, 16011, "Invalid procedure call or argument"},
    {6, 16012, "Overflow"},
    {7, 16013, "Out of memory"},
    {9, 16014, "Subscript out of range"},
    {10, 16015, "This array is fixed or temporarily locked"},
    {11, 16016, "Division by zero"},
    {13, 16017, "Type mismatch"},
    {52, 16018, "Bad file name or number"},
    {53, 16019, "File not found"},
    {54, 16020, "Bad file mode"},
    {55, 16021, "File already open"},
    {57, 16022, "Device I/O error"},
    {58, 16023, "File already exists"},
    {61, 16024, "Disk full"},
    {62, 16025, "Input past end of file"},
    {70, 16026, "Permission denied"},
    {75, 16027, "Path/File access error"},
    {76, 16028, "Path not found"},
    {91, 16029, "Object variable or With block variable not set"},
    {94, 16030, "Invalid use of Null"},
    {321, 16031, "Invalid file format"},
    {326, 16032, "Resource with identifier not found"},
    {340, 16037, "Control array element does not exist"},
    {380, 16033, "Invalid property value"},
    {424, 16034, "Object required"},
    {438, 16038, "Object doesn't support this property or method"},
    {481, 16035, "Invalid picture"},
    {0, 16036, "Application-defined or object-defined error"},
};

} // namespace

QString VbError::standardDescription(int number) {
    const Description* d = &kDescriptions[std::size(kDescriptions) - 1];
    for (const Description& candidate : kDescriptions)
        if (candidate.number == number) d = &candidate;
    return ProgramText(d->textId, QString::fromUtf8(d->english));
}

QStringList VbError::standardDescriptions() {
    QStringList out;
    for (const Description& d : kDescriptions)
        out << ProgramText(d.textId, QString::fromUtf8(d.english)) << QString::fromUtf8(d.english);
    out.removeDuplicates();
    return out;
}

static std::string whatText(int number, const QString& description) {
    return (description + QStringLiteral(" - ") + QString::number(number)).toStdString();
}

VbError::VbError(int number) : VbError(number, standardDescription(number)) {}

VbError::VbError(int number, const QString& description)
    : std::runtime_error(whatText(number, description)), m_number(number), m_description(description) {}

VbError::VbError(int number, const QString& description, Named) : VbError(number, description) {
    m_named = true;
}

QString VbError::messageText() const {
    if (m_named) return m_description;
    return m_description + QStringLiteral(" - ") + QString::number(m_number);
}

void raise(int number) {
    throw VbError(number);
}

} // namespace cvn
