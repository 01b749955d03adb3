#include "common/core/VbError.h"

namespace cvn {

QString VbError::standardDescription(int number) {
    switch (number) {
    case 3: return QStringLiteral("Return without GoSub");
    case 5: return QStringLiteral("Invalid procedure call or argument");
    case 6: return QStringLiteral("Overflow");
    case 7: return QStringLiteral("Out of memory");
    case 9: return QStringLiteral("Subscript out of range");
    case 10: return QStringLiteral("This array is fixed or temporarily locked");
    case 11: return QStringLiteral("Division by zero");
    case 13: return QStringLiteral("Type mismatch");
    case 52: return QStringLiteral("Bad file name or number");
    case 53: return QStringLiteral("File not found");
    case 54: return QStringLiteral("Bad file mode");
    case 55: return QStringLiteral("File already open");
    case 57: return QStringLiteral("Device I/O error");
    case 58: return QStringLiteral("File already exists");
    case 61: return QStringLiteral("Disk full");
    case 62: return QStringLiteral("Input past end of file");
    case 70: return QStringLiteral("Permission denied");
    case 75: return QStringLiteral("Path/File access error");
    case 76: return QStringLiteral("Path not found");
    case 91: return QStringLiteral("Object variable or With block variable not set");
    case 94: return QStringLiteral("Invalid use of Null");
    case 321: return QStringLiteral("Invalid file format");
    case 326: return QStringLiteral("Resource with identifier not found");
    case 380: return QStringLiteral("Invalid property value");
    case 424: return QStringLiteral("Object required");
    case 481: return QStringLiteral("Invalid picture");
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

static std::string whatText(int number, const QString& description) {
    return (description + QStringLiteral(" - ") + QString::number(number)).toStdString();
}

VbError::VbError(int number) : VbError(number, standardDescription(number)) {}

VbError::VbError(int number, const QString& description)
    : std::runtime_error(whatText(number, description)), m_number(number), m_description(description) {}

QString VbError::messageText() const { return m_description + QStringLiteral(" - ") + QString::number(m_number); }

void raise(int number) { throw VbError(number); }

} // namespace cvn
