// The finance project file (.fin): what the reader takes is a project the
// analysis can use. A refused file leaves the open project as it was; an
// accepted one passes the analysis's input rules, calculates without a crash,
// and a save of it (before and after Calculate) reads back the same.
// Fuzz target libraries: finance_core
#include "common/core/TextFile.h"
#include "finance/core/FinanceCalculation.h"
#include "finance/core/FinanceDefaults.h"
#include "finance/core/FinanceFiles.h"
#include "finance/core/FinanceInputRules.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/LineMutation.h"

#include <QDir>

using namespace cvn;
using namespace cvn::fin;

namespace {

// A save of the model read back into a new project gives the same lines.
void savedReadsBackTheSame(const FinanceModel& m) {
    const QStringList saved = financeProjectLines(m);
    FinanceModel back;
    InitializeFinanceDefaults(back);
    const FinanceFileResult r = readFinanceProjectLines(back, saved, QStringLiteral("saved.fin"));
    if (!r.ok) fuzz::broken("a saved project cannot be read back");
    if (financeProjectLines(back) != saved) fuzz::broken("a saved project reads back otherwise");
    if (financeResultsState(back) != financeResultsState(m) || !(back.results.value() == m.results.value()))
        fuzz::broken("the results of a saved project read back otherwise");
    // The file Save writes opens again as the same project.
    const QString path = QDir(fuzz::documentsFolder()).filePath(QStringLiteral("saved.fin"));
    if (!writeFinanceProject(m, path).ok) fuzz::broken("a project read cannot be saved");
    FinanceModel reopened;
    InitializeFinanceDefaults(reopened);
    if (!readFinanceProject(reopened, path).ok) fuzz::broken("a saved project file cannot be opened again");
    if (financeProjectLines(reopened) != saved) fuzz::broken("a saved project file opens otherwise");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FinanceModel m;
    InitializeFinanceDefaults(m);
    const QStringList before = financeProjectLines(m);
    const QString path = fuzz::inputFile(data, size, QStringLiteral("job.fin"));
    const FinanceFileResult r = readFinanceProject(m, path);
    if (!r.ok) {
        if (financeProjectLines(m) != before) fuzz::broken("a refused project changed the open one");
        return 0;
    }
    if (firstFinanceRefusal(m)) fuzz::broken("the reader took a value its rules refuse");
    // Every number line's rule (the reader's own list of them), for the
    // line-aware mutation: the list follows the project read, so it is
    // taken from a file laid out as this program writes it (not an older
    // version's).
    fuzz::setLineRulesOnce([&] {
        return financeProjectLines(m) == readTextLines(path) ? financeProjectFields(m) : FileFields();
    });
    savedReadsBackTheSame(m);

    m.csvWriteSuppressed = true;
    const ResultsState state = financeResultsState(m);
    const FinanceRun run = CalculateFinance(m);
    if (run.ok()) fuzz::engineRan();
    if (run.ok() && financeResultsState(m) != ResultsState::Current)
        fuzz::broken("a completed run left the results not current");
    if (!run.ok() && financeResultsState(m) != state)
        fuzz::broken("a refused run changed the results' state");
    savedReadsBackTheSame(m);
    return 0;
}
