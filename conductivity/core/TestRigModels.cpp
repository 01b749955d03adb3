#include "conductivity/core/TestRigModels.h"

#include "common/core/Folders.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/core/VbError.h"
#include "conductivity/core/PolyFit.h"

namespace cvn::conductivity {

TestRigModelList readTestRigModels(const QStringList& lines) {
    TestRigModelList list;
    list.models.push_back(TCUnit{GetResourceText(11204), {}});
    try {
        LineReader in(lines);
        in.skip(2);
        const QString unitWord = in.line();
        const int count = in.integer16();
        if (count < -1 || count + 1 > 32767) return list;
        static const QStringList accepted{QStringLiteral("English"), QStringLiteral("english"),
                                          QStringLiteral("ENGLISH"), QStringLiteral("Metric"),
                                          QStringLiteral("metric"),  QStringLiteral("METRIC")};
        if (!accepted.contains(unitWord)) {
            list.message = GetResourceText(9059);
            return list;
        }
        const bool metric = unitWord.compare(QLatin1String("metric"), Qt::CaseInsensitive) == 0;
        std::vector<TCUnit> read;
        for (int i = 1; i <= count; ++i) {
            TCUnit unit;
            unit.name = in.line();
            const double a = in.number(), b = in.number(), c = in.number();
            if (metric)
                unit.flowCoefficients = {a / 0.0630902, b / 0.0091505, c / 0.0013272};
            else
                unit.flowCoefficients = {a, b, c};
            read.push_back(unit);
        }
        list.models.insert(list.models.end(), read.begin(), read.end());
    } catch (const VbError&) {
        // A file cut short: "Other" alone.
    }
    return list;
}

QString testRigModelsPath() {
    return documentsFile(QStringLiteral("Thermal Conductivity/ModelCoefficients.txt"));
}

QString LoadTestRigModels(ConductivityTest& test) {
    const QString path = testRigModelsPath();
    QStringList lines;
    try {
        lines = readTextLines(path);
    } catch (const VbError&) {
        if (test.testRigModels.empty()) test.testRigModels.push_back(TCUnit{GetResourceText(11204), {}});
        return GetResourceText(2455) + QStringLiteral("\r\r") + path;
    }
    TestRigModelList list = readTestRigModels(lines);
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
