#pragma once
// The designer details file cvndes.ini of the documents folder: the user's
// company and contact data and the custom report logo, one value a line:
//   1  "Corvane Initialization File Version <major>.<minor>"
//   2  "Company and Designer Information"
//   3  company            9  state
//   4  designer name     10  zip
//   5  address line 1    11  phone
//   6  address line 2    12  fax
//   7  country           13  e-mail
//   8  city              14  logo file name (relative to the Logos folder)
// Lines 3 to 14 are read only from version 7 on; an older file gives empty
// values and no message. This is the one reader of the file: the start-up,
// the designer window and the design windows' defaults all take it from here.

#include "common/core/FileFields.h"
#include "common/core/TextFile.h"

#include <QString>
#include <QStringList>
#include <array>

namespace cvn {

inline constexpr int kDesignerDetailsValueCount = 11;

struct DesignerDetailsContent {
    double version = 0;
    std::array<QString, kDesignerDetailsValueCount> values; // lines 3 to 13 in file order
    QString logoFileName;                                   // line 14
    // 0 read through (or an older version, all empty); 53 no file; 62 the
    // file ended early (the lines before the end are kept); 75 unreadable;
    // 321 the first line states no version or a newer one (message says which).
    int errorNumber = 0;
    QString message; // the reason, naming the file, when errorNumber is not 0
};

// Reads the file at path (its name looked up case-insensitively).
DesignerDetailsContent readDesignerDetailsFile(const QString& path);
// Reads the lines of a file called fileName.
DesignerDetailsContent readDesignerDetailsLines(const TextLines& lines, const QString& fileName);
// The lines the reader reads by a rule, each with its rule: the version of
// line 1 (the other lines are texts).
FileFields designerDetailsFields(const TextLines& lines);

} // namespace cvn
