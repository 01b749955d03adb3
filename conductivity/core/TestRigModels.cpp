#include "conductivity/core/TestRigModels.h"

#include "common/core/FileAccess.h"
#include "common/core/Folders.h"
#include "common/core/InputRules.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/core/VbError.h"
#include "conductivity/core/PolyFit.h"
#include <QFileInfo>

#include <algorithm>

namespace cvn::conductivity {

namespace {

constexpr int kModelCountTextId = 18141;  // "Number of models"
constexpr int kCoefficientTextId = 18142; // "Flow coefficient %1"
constexpr int kEndsBeforeTextId = 18140;  // "%1: the file ends before this line."
constexpr int kNameTakenTextId = 18143;   // "Model name: "%1" names another model of the list already."

InputRule modelCountRule() {
    InputRule r;
    r.name = GetResourceText(kModelCountTextId);
    r.min = 0;
    r.max = 1000;
    r.integer = true;
    return r;
}

// A coefficient as the file holds it (gpm against psi, or L/s against kPa):
// the flow of a rig's pump is a few hundred gpm at most, so a coefficient of
// 1E+04 or more is no rig's.
InputRule coefficientRule(int k) {
    InputRule r;
    r.name = GetResourceText(kCoefficientTextId).arg(QChar(u'a' + k));
    r.min = -1e4;
    r.max = 1e4;
    return r;
}

struct ModelFieldReader {
    const TextLines& lines;
    const QString& file;
    FileFields* list;
    int pos = 0;
    QString next(const QString& name) {
        if (pos >= lines.size())
            throw InputRefused({file, pos + 1, GetResourceText(kEndsBeforeTextId).arg(name)});
        return lines[pos++];
    }
    double ruled(const InputRule& rule) {
        const QString field = next(rule.name);
        if (list) list->push_back({pos, rule, false});
        return readRuled(rule, field, file, pos);
    }
};

} // namespace

TestRigModelList readTestRigModels(const TextLines& lines, const QString& file, FileFields* fields) {
    TestRigModelList list;
    list.models.push_back(TCUnit{GetResourceText(11204), {}});
    try {
        ModelFieldReader in{lines, file, fields};
        const QString fileName = QFileInfo(file).fileName();
        in.next(fileName);
        in.next(fileName);
        const QString unitWord = in.next(fileName);
        static const QStringList accepted{QStringLiteral("English"), QStringLiteral("english"),
                                          QStringLiteral("ENGLISH"), QStringLiteral("Metric"),
                                          QStringLiteral("metric"),  QStringLiteral("METRIC")};
        if (!accepted.contains(unitWord)) {
            list.message = GetResourceText(9059);
            return list;
        }
        const int count = static_cast<int>(in.ruled(modelCountRule()));
        if (fields) fields->back().structural = true;
        const bool metric = unitWord.compare(QLatin1String("metric"), Qt::CaseInsensitive) == 0;
        std::vector<TCUnit> read;
        for (int i = 1; i <= count; ++i) {
            TCUnit unit;
            unit.name = in.next(GetResourceText(11204));
            // A project keeps its model by name: two models of one name (or
            // one named as "Other") would reopen as the other one.
            const auto taken = [&unit](const TCUnit& m) { return m.name == unit.name; };
            if (unit.name == list.models.front().name || std::any_of(read.begin(), read.end(), taken))
                throw InputRefused({file, in.pos, GetResourceText(kNameTakenTextId).arg(unit.name)});
            const double a = in.ruled(coefficientRule(0)), b = in.ruled(coefficientRule(1)),
                         c = in.ruled(coefficientRule(2));
            if (metric)
                unit.flowCoefficients = {a / 0.0630902, b / 0.0091505, c / 0.0013272};
            else
                unit.flowCoefficients = {a, b, c};
            read.push_back(unit);
        }
        list.models.insert(list.models.end(), read.begin(), read.end());
    } catch (const InputRefused& e) {
        // A file cut short or a number its rule refuses: "Other" alone, and
        // a message that names the file, the line and the input.
        list.refusal = e.refusal();
        list.message = e.refusal().message();
    }
    return list;
}

FileFields testRigModelFields(const TextLines& lines) {
    FileFields fields;
    (void)readTestRigModels(lines, QStringLiteral("ModelCoefficients.txt"), &fields);
    return fields;
}

QString testRigModelsPath() {
    return documentsFile(QStringLiteral("Thermal Conductivity/ModelCoefficients.txt"));
}

QString LoadTestRigModels(ConductivityTest& test) {
    const QString path = testRigModelsPath();
    TextLines lines;
    try {
        lines = TextLines::fromFile(path, fileBound::Settings);
    } catch (const VbError& e) {
        if (test.testRigModels.empty()) test.testRigModels.push_back(TCUnit{GetResourceText(11204), {}});
        // No list of the user's own yet (a new documents folder): "Other"
        // alone, nothing to say. A list that is there but cannot be read is
        // named, with why.
        if (!QFileInfo::exists(path)) return {};
        return GetResourceText(19585).arg(fileFailureText(path, e), GetResourceText(11204));
    }
    TestRigModelList list = readTestRigModels(lines, path);
    test.testRigModels = std::move(list.models);
    return list.message;
}

bool calculateCoefficients(ConductivityTest& test) {
    std::vector<double> x(test.fitPressureDrop.begin(), test.fitPressureDrop.end());
    std::vector<double> y(test.fitFlowRate.begin(), test.fitFlowRate.end());
    const PolyFitResult fit = PolyFit(x, y, 3, 2);
    if (!fit.ok) return false;
    if (test.testRigModels.empty()) test.testRigModels.push_back(TCUnit{GetResourceText(11204), {}});
    for (int i = 0; i < 3; ++i)
        test.testRigModels[0].flowCoefficients[i] = fit.coefficients[i];
    return true;
}

} // namespace cvn::conductivity
