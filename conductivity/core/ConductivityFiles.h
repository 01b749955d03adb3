#pragma once
// The files of the conductivity window: the project file (.qtc), the
// settings file cvntc.ini and the calculated graph data file.

#include "common/core/FileFields.h"
#include "common/core/TextFile.h"
#include "conductivity/core/ConductivityTest.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace cvn::conductivity {

// ---- Project file ----
QStringList projectFileLines(const ConductivityTest& test);
// The digest of the inputs the evaluation reads: every line the project file
// writes but the project information, the data file's name and the results,
// with the fingerprint of the test data held. The results record is current
// while the test's inputs digest to those of its run; the file stores that
// state.
QByteArray conductivityInputsDigest(const ConductivityTest& test);
ResultsState conductivityResultsState(const ConductivityTest& test);
// Writes the project file whole or not at all; false with the reason in *error.
bool writeProjectFile(const ConductivityTest& test, const QString& path, QString* error);

struct ProjectReadResult {
    bool ok = false;
    QString error;  // "description - number" when not ok
    QString notice; // the model was not in the list
};
// Reads a project file into `test`, which holds the defaults and the model
// list of a new window. Throws nothing; on failure `test` is left partly read
// and the caller keeps its own copy. Every number is read whole and by its
// input's rule; a refused value, a foreign header or a cut file gives the
// error naming the file and the line. The results come back in their record
// with the state they were saved in (none for files older than the state
// line); a record read current belongs to the inputs read with it and to
// the test data it was calculated from (the test's importChecksum is its
// fingerprint until the data file is imported again).
ProjectReadResult readProjectFile(const TextLines& lines, ConductivityTest& test,
                                  const QString& fileName = QString());
ProjectReadResult readProjectFile(const QString& path, ConductivityTest& test);
// The lines of a project file that the reader reads by a rule, each with its
// rule (the comment count and the estimators' choices marked as such), as far
// as the file reads.
FileFields projectFileFields(const TextLines& lines);

// After a save or an open: the project file's name and its folder relative
// to the documents folder.
void takeProjectFileName(ConductivityTest& test, const QString& path, const QString& documentsFolder);

// ---- Settings file ----
QStringList settingsFileLines(const ConductivityTest& test);
bool writeSettingsFile(const ConductivityTest& test, const QString& path, QString* error);

// ---- Designer details file cvndes.ini ----
struct DesignerDetails {
    QString name, phone, email;
};
// Lines 4, 11 and 13 of a file of version 7 or later (the version is the
// number in the last four characters of line 1); none for older files.
// Throws VbError 62 when the file is cut short.
std::optional<DesignerDetails> readDesignerDetails(const TextLines& lines);

// ---- Calculated graph data file ----
QString graphDataFileName(const QDateTime& now);
QStringList graphDataFileLines(const ConductivityTest& test, const QDateTime& now);
// Writes the file into documents/Thermal Conductivity/Thermal Conductivity
// Report Data Files (made when missing); false with the reason in *error.
bool writeGraphDataFile(const ConductivityTest& test, const QDateTime& now, QString* error,
                        QString* writtenPath = nullptr);

} // namespace cvn::conductivity
