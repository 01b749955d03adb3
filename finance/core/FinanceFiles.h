#pragma once
// The finance window's two files: the project file (".fin"), which holds the
// whole analysis with its last results, and the defaults file "cvnfi.ini" of
// the documents folder, which holds the cost assumptions of the last saved
// project. Both are plain text, one value a line, found by position alone; a
// version at the end of the first line says how far an older file is read.
//
// Reading is all or nothing: a file that cannot be read whole (cut short, a
// count beyond what the model holds, a whole number out of range, a value an
// input rule refuses) leaves the model exactly as it was and says why, naming
// the file and the line. A project file from version 10.1 on also holds the
// results record and its state (the state its inputs give: a record written
// current reads back current with the inputs read); an older one opens
// without results. Writing goes through a temporary file,
// so a failed write leaves the previous file as it was.

#include "common/core/FileFields.h"
#include "common/core/InputRules.h"
#include "common/core/TextFile.h"
#include "finance/core/FinanceModel.h"

#include <optional>
#include <vector>

#include <QString>

namespace cvn::fin {

// The version the program writes (major 10, minor 1).
constexpr int kFinanceFileMajor = 10;
constexpr int kFinanceFileMinor = 1;
// Files from this version on end with the results record and its state.
constexpr double kFinanceResultsVersion = 10.1;
// Files older than this carry neither the depreciation and incentive rows
// nor the subsurface, replacement, controls and maintenance-inflation rows.
constexpr double kFinanceExtendedVersion = 7.3;

// The version the defaults file's lines are those of.
constexpr double kFinanceDefaultsVersion = 10.0;

// The version a header line states: the number after "Version ", read whole
// ("10.12" is 10.12); none when the line states no version. A file whose
// first line states none is not one of these files, and a file of a later
// version than this program writes may hold lines it would misread: both are
// refused on line 1, naming the file.
std::optional<double> financeHeaderVersion(const QString& header);

struct FinanceFileResult {
    bool ok = false;
    int errorNumber = 0;                 // 53 not found, 62 cut short, 9 a count too large, 6 overflow ...
    QString message;                     // "description - number", empty when ok
    double version = 0;                  // the version the file named (read only)
    std::optional<InputRefusal> refusal; // a value the file's rules refused: file, line and what
};

// ---- Project file -------------------------------------------------------------------
QStringList financeProjectLines(const FinanceModel& m);
// Writes the project file whole; a model whose lines its reader would refuse
// (a value worked out of the inputs beyond its rule) is not written, and the
// message names the value the reader refuses.
FinanceFileResult writeFinanceProject(const FinanceModel& m, const QString& path);
// The first value of the model's project file that its reader refuses, in
// the reader's words; none when it reads the file back whole.
std::optional<InputRefusal> financeProjectRefusal(const FinanceModel& m);
// The first result of the model's record that its reader would refuse (a
// result beyond what a file can keep); none when every one can be kept.
std::optional<QString> storedResultsRefusal(const FinanceModel& m);
// Every number line of the model's project file with the rule it is read by.
FileFields financeProjectFields(const FinanceModel& m);
// The digest of the inputs the calculation reads: of every line the project
// file holds but the results, the amounts and costs the calculation computes,
// the names that enter no calculation and the choices of what a page shows.
// The results record is current while the model's inputs digest to those of
// its run.
QByteArray financeInputsDigest(const FinanceModel& m);
// The state of the model's results against the inputs it holds now.
ResultsState financeResultsState(const FinanceModel& m);
// Every input of the project file that a rule holds (every line but the
// counts, the choices and the results), with its value, in the file's order:
// the inputs Calculate checks.
std::vector<RuledValue> financeRuledInputs(const FinanceModel& m);
// Reads a project file over the model (the project information, the unit
// system and the file names are kept).
FinanceFileResult readFinanceProject(FinanceModel& m, const QString& path);
// `file` names the lines' file in every refusal.
FinanceFileResult readFinanceProjectLines(FinanceModel& m, const TextLines& lines, const QString& file);

// ---- Defaults file ------------------------------------------------------------------
QString financeDefaultsPath(); // <documents>/cvnfi.ini
QStringList financeDefaultsLines(const FinanceModel& m);
FinanceFileResult writeFinanceDefaults(const FinanceModel& m, const QString& path = financeDefaultsPath());
FileFields financeDefaultsFields(const FinanceModel& m);
FinanceFileResult readFinanceDefaults(FinanceModel& m, const QString& path = financeDefaultsPath());
FinanceFileResult readFinanceDefaultsLines(FinanceModel& m, const TextLines& lines, const QString& file);

} // namespace cvn::fin
