#pragma once
// The designer file cvndes.ini of the documents folder: the user's company
// and contact data and the custom report logo, one value a line:
//   1  "Corvane Initialization File Version <major>.<minor>"
//   2  "Company and Designer Information"
//   3  company            9  state
//   4  designer name     10  zip
//   5  address line 1    11  phone
//   6  address line 2    12  fax
//   7  country           13  e-mail
//   8  city              14  logo file name (relative to the Logos folder)
// The file is read by the one reader of common/core/DesignerDetailsFile.h.

#include <QString>
#include <array>

namespace cvn::app {

inline const QString DesignerFileName = QStringLiteral("cvndes.ini");

// The eleven values in file order.
enum DesignerValue {
    Company,
    DesignerName,
    AddressLine1,
    AddressLine2,
    Country,
    City,
    State,
    Zip,
    Phone,
    Fax,
    Email,
};
constexpr int DesignerValueCount = 11;

struct DesignerData {
    std::array<QString, DesignerValueCount> values;
    QString logoFileName;
    bool operator==(const DesignerData&) const = default;
};

struct DesignerFileRead {
    DesignerData data;
    // 0 read through (or an old version, all empty); 53 no file; 62 the file
    // ended early (the values before the end are kept, the logo is empty);
    // 75 unreadable; 321 the first line states no version or a newer one.
    int errorNumber = 0;
    QString message; // why, naming the file, when errorNumber is not 0
};
DesignerFileRead readDesignerFile(const QString& path);

// "Corvane Initialization File Version 10.0" for this program's version.
QString designerFileHeader();
// Writes the 14 lines whole (or nothing, with the reason in error).
bool writeDesignerFile(const QString& path, const DesignerData& data, QString* error = nullptr);

} // namespace cvn::app
