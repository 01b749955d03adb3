#include "builder/core/HeaderLayout.h"

#include "builder/core/BuilderModel.h"
#include "builder/core/DesignLayoutImport.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"

#include <QStringList>
#include <algorithm>

namespace cvn::psb {

HeaderSpacing headerSpacing(double circuitsPerInstallationUnit) {
    const double rounded = roundHalfEven(circuitsPerInstallationUnit);
    if (rounded >= 1.0) return {static_cast<int>(rounded), 1.0};
    if (!(circuitsPerInstallationUnit > 0.0)) return {};
    return {1, std::max(1.0, roundHalfEven(1.0 / circuitsPerInstallationUnit))};
}

int headerSectionCount(int circuits, const HeaderSpacing& spacing) {
    if (circuits <= 0 || spacing.circuitsPerSection <= 0) return 0;
    return (circuits + spacing.circuitsPerSection - 1) / spacing.circuitsPerSection;
}

std::optional<ModuleHeaderFault> firstHeaderFault(const BuilderModel& b) {
    const HeaderSpacing spacing = headerSpacing(b.circuitLoopsPerInstallationUnit);
    for (int i = 0; i < b.GetManifoldUBound(); ++i) {
        const ManifoldConstructor* m = b.manifold(i);
        if (!m) continue;
        for (int j = 0; j < m->GetModuleUBound(); ++j) {
            const ModuleConstructor* mod = m->module(j);
            if (!mod) continue;
            ModuleHeaderFault f;
            f.manifold = i;
            f.module = j;
            f.moduleName = mod->name;
            f.circuits = mod->GetCircuitUBound();
            f.sections = headerSectionCount(f.circuits, spacing);
            f.returnType = mod->returnType;
            if (f.circuits <= 0) return f;
            if (mod->returnType != 0 || f.sections < 2) continue;
            // Reverse return: the calculation refuses circuits of sub-circuits
            // behind a reverse-return pipe pair before anything else, and a
            // cascade of a single pair.
            if (b.installationUnitTripsPerCircuit > 1) {
                f.fault = HeaderFault::ReverseReturnSubCircuits;
                return f;
            }
            if (f.sections == 2) {
                f.fault = HeaderFault::TwoReverseReturnSections;
                return f;
            }
        }
    }
    return std::nullopt;
}

int fewestWorkingTrenches(int trenchNumber, int pipeNumber, int returnType) {
    if (pipeNumber <= 0) return 0;
    for (int trenches = std::max(trenchNumber, 0) + 1; trenches <= trenchNumber + 1000; ++trenches) {
        // The import itself, on a model of its own, decides the circuits.
        BuilderModel b;
        DesignLayout s;
        s.kind = WindowKind::HorizontalDesign;
        s.totalInstallationLength = 100.0 * trenches;
        s.layout.available = true;
        s.layout.trenchNumber = trenches;
        s.layout.pipeNumber = pipeNumber;
        importDesignLayout(b, s);
        b.manifold(0)->module(0)->returnType = returnType;
        if (!firstHeaderFault(b)) return trenches;
    }
    return 0;
}

namespace {

QString caption(int id) {
    QString text = GetResourceText(id).trimmed();
    while (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

constexpr int TextNoCircuits = 18600;
constexpr int TextTwoSections = 18601;
constexpr int TextSubCircuits = 18602;
constexpr int TextChangeTrenches = 18603;
constexpr int TextChooseDirectReturn = 18604;
constexpr int TextMoreCircuits = 18605;
constexpr int TextOneSubCircuit = 18606;
constexpr int TextNothingExported = 18607;

} // namespace

QString headerFaultMessage(const ModuleHeaderFault& f, const BuilderModel& b, WindowKind sourceKind) {
    QStringList lines;
    switch (f.fault) {
    case HeaderFault::NoCircuits:
        lines << GetResourceText(TextNoCircuits).arg(f.moduleName);
        break;
    case HeaderFault::TwoReverseReturnSections:
        lines << GetResourceText(TextTwoSections).arg(f.moduleName).arg(f.circuits);
        break;
    case HeaderFault::ReverseReturnSubCircuits:
        lines << GetResourceText(TextSubCircuits).arg(f.moduleName);
        break;
    }
    if (f.fault == HeaderFault::ReverseReturnSubCircuits) {
        lines << GetResourceText(TextOneSubCircuit).arg(caption(13072), caption(12013));
    } else {
        // A horizontal import: the trench count of the design is the input.
        const int pipes = CInt(roundHalfEven(2.0 * b.circuitLoopsPerInstallationUnit));
        const int trenches = sourceKind == WindowKind::HorizontalDesign
                                 ? fewestWorkingTrenches(b.installationUnitNumber, pipes, f.returnType)
                                 : 0;
        if (trenches > 0) {
            lines << GetResourceText(TextChangeTrenches)
                         .arg(caption(5005)) // the horizontal window's label of the trench count
                         .arg(b.installationUnitNumber)
                         .arg(trenches);
        } else {
            const int perSection =
                std::max(1, headerSpacing(b.circuitLoopsPerInstallationUnit).circuitsPerSection);
            const int fewest =
                f.fault == HeaderFault::NoCircuits || f.returnType != 0 ? 1 : 2 * perSection + 1;
            lines << GetResourceText(TextMoreCircuits).arg(fewest).arg(caption(13060));
        }
    }
    if (f.returnType == 0 && f.fault != HeaderFault::NoCircuits)
        lines << GetResourceText(TextChooseDirectReturn).arg(caption(12468), caption(12460), caption(13060));
    lines << GetResourceText(TextNothingExported);
    return lines.join(QLatin1Char('\n'));
}

} // namespace cvn::psb
