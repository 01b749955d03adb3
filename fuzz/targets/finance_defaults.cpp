// The finance defaults file (cvnfi.ini): a refused file leaves the analysis
// as it was; an accepted one passes the analysis's input rules, calculates
// without a crash, and its defaults written again read back the same.
// Fuzz target libraries: finance_core
#include "common/core/TextFile.h"
#include "finance/core/FinanceCalculation.h"
#include "finance/core/FinanceDefaults.h"
#include "finance/core/FinanceFiles.h"
#include "finance/core/FinanceInputRules.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/LineMutation.h"

using namespace cvn;
using namespace cvn::fin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FinanceModel m;
    InitializeFinanceDefaults(m);
    const QStringList before = financeDefaultsLines(m);
    const QString path = fuzz::inputFile(data, size, QStringLiteral("cvnfi.ini"));
    const FinanceFileResult r = readFinanceDefaults(m, path);
    if (!r.ok) {
        if (financeDefaultsLines(m) != before) fuzz::broken("a refused defaults file changed the analysis");
        return 0;
    }
    if (firstFinanceRefusal(m)) fuzz::broken("the reader took a value its rules refuse");
    // Every number line's rule (the reader's own list of them), for the
    // line-aware mutation, from a file laid out as this program writes it.
    fuzz::setLineRulesOnce([&] {
        return financeDefaultsLines(m) == readTextLines(path) ? financeDefaultsFields(m) : FileFields();
    });

    m.csvWriteSuppressed = true;
    const FinanceRun run = CalculateFinance(m);
    if (run.ok()) fuzz::engineRan();
    if (run.ok() && financeResultsState(m) != ResultsState::Current)
        fuzz::broken("a completed run left the results not current");

    const QStringList saved = financeDefaultsLines(m);
    FinanceModel back;
    InitializeFinanceDefaults(back);
    if (!readFinanceDefaultsLines(back, saved, QStringLiteral("cvnfi.ini")).ok)
        fuzz::broken("written defaults cannot be read back");
    if (financeDefaultsLines(back) != saved) fuzz::broken("written defaults read back otherwise");
    return 0;
}
