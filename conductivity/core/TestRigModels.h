#pragma once
// The test-rig model list ModelCoefficients.txt: per model a name and the
// coefficients of flow against pressure drop.

#include "common/core/FileFields.h"
#include "common/core/InputRules.h"
#include "common/core/TextFile.h"
#include "conductivity/core/ConductivityTest.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace cvn::conductivity {

struct TestRigModelList {
    // Entry 0 is always "Other" with coefficients 0.
    std::vector<TCUnit> models;
    // A message for the user (unit word refused, a number refused, the file
    // cut short), empty otherwise.
    QString message;
    std::optional<InputRefusal> refusal; // the file, the line and the input refused
};

// Reads the lines of a model file. Metric files (L/s against kPa) are
// converted to gpm against psi. A file cut short, a count or a coefficient
// that is no number or out of its range gives "Other" alone and a message
// naming the file, the line and the input. With `fields`, every number line
// read is noted there with its rule.
TestRigModelList readTestRigModels(const TextLines& lines,
                                   const QString& file = QStringLiteral("ModelCoefficients.txt"),
                                   FileFields* fields = nullptr);
// The number lines of a model file that reads whole, with their rules.
FileFields testRigModelFields(const TextLines& lines);

// The file's place: documents folder/Thermal Conductivity/ModelCoefficients.txt.
QString testRigModelsPath();

// Loads the list into a test. A missing file (no models of the user's own
// yet) leaves a list that holds "Other" and says nothing; returns a message
// for the user (a file that cannot be read, a refused line), or an empty text.
QString LoadTestRigModels(ConductivityTest& test);

// The quadratic through three fit points of "Other": flow (gpm) against
// pressure drop (psi). False on a singular fit; the coefficients then stay.
bool calculateCoefficients(ConductivityTest& test);

} // namespace cvn::conductivity
