#pragma once
// The built-in defaults of a new finance analysis.

#include "finance/core/FinanceModel.h"

#include <functional>

namespace cvn::fin {

// Name of the cost table's eleventh system type (a fixed text in every language).
inline const char* const kOtherSystemTypeName = "Other System Type";

// Reads the saved finance defaults over the built-in ones (the finance
// window's defaults file reader); given the path of the file.
using DefaultsFileReader = std::function<void(FinanceModel&, const QString& path)>;

// Resets the model to the built-in defaults (names from the texts of the
// user's language); then, when the defaults file "cvnfi.ini" of the documents
// folder exists and a reader is given, lets the reader apply it, and records
// in defaultsFileMissing whether it did. Last the project information is
// blanked and dated today.
void InitializeFinanceDefaults(FinanceModel& model, const TextSource& text = resourceTexts(),
                               const DefaultsFileReader& readDefaults = {});

} // namespace cvn::fin
