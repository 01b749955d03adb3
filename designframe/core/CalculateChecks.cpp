#include "designframe/core/CalculateChecks.h"

#include "common/core/Resources.h"
#include "designframe/core/DesignFrameTexts.h"

#include <QStringList>

namespace cvn {

std::optional<QString> noPeakRefusal(const PeaksAtCalculate& p) {
    const auto any = [](const std::array<double, 2>& v) { return v[0] > 0 || v[1] > 0; };
    // Loads the hybrid system has taken whole are loads all the same: the
    // reason is the hybrid share, not missing loads.
    if (!any(p.peakLoad)) return p.hybridOn ? hybridTakesWholeLoadText() : noLoadsRefusalText();
    std::array<double, 2> ground{};
    for (size_t m = 0; m < 2; ++m)
        ground[m] = p.peakLoad[m] * (1.0 - p.hybridSharePercent[m] / 100.0);
    if (!any(ground)) return hybridTakesWholeLoadText();
    return std::nullopt;
}

ResidentialPeaks residentialPeaks(const std::array<double, 2>& peakLoad) {
    constexpr double kCommercialAnalysis = 120.0; // kBtu/h
    constexpr double kResidentialLimit = 200.0;   // kBtu/h
    ResidentialPeaks r;
    r.approaching = peakLoad[0] > kCommercialAnalysis || peakLoad[1] > kCommercialAnalysis;
    r.exceeded = peakLoad[0] > kResidentialLimit || peakLoad[1] > kResidentialLimit;
    return r;
}

QString residentialApproachText() {
    return ResourceTextOr(
        TextResidentialApproach,
        QStringLiteral("The design loads are approaching those of a commercial system and may "
                       "warrant a commercial-grade loads analysis."));
}

QString residentialLimitText() {
    return ResourceTextOr(TextResidentialLimit,
                          QStringLiteral("Design loads exceed residential load limit."));
}

namespace {

// Why a side has no length, without where to change it.
QString sideWithoutLengthWhy(size_t m, const SideSources& s) {
    const QString why =
        m == 0 ? ResourceTextOr(20020,
                                QStringLiteral("The cooling side has no length: a loop rejects heat only to "
                                               "what is colder than its fluid. %1: %2; %3: %4."))
               : ResourceTextOr(20021,
                                QStringLiteral("The heating side has no length: a loop takes heat only from "
                                               "what is warmer than its fluid. %1: %2; %3: %4."));
    return why.arg(s.inletName[m], s.inletShown[m], s.sourceName[m], s.sourceShown[m]);
}

QString sideWithoutLengthWhere(size_t m, const SideSources& s) {
    const QString where = ResourceTextOr(
        20022, QStringLiteral("Change the inlet temperature on the %1 page (or in the loads window "
                              "the design is linked to), or the %2 on the %3 page."));
    return where.arg(s.inletPage, s.sourceName[m].toLower(), s.sourcePage);
}

} // namespace

QString sideWithoutLengthText(int side, const SideSources& s) {
    const size_t m = side == 0 ? 0 : 1;
    return sideWithoutLengthWhy(m, s) + QLatin1Char(' ') + sideWithoutLengthWhere(m, s);
}

std::optional<QString> sideWithoutLengthRefusal(const SideSources& s) {
    // Every side that cannot work is said, each with its values; where to
    // change them once (both sides name the same pages).
    QStringList why, where;
    for (size_t m = 0; m < 2; ++m) {
        if (!s.carries[m]) continue;
        const double inlet = s.inlet[m], source = s.source[m];
        const bool wrongSide = m == 0 ? !(inlet > source) : !(inlet < source);
        if (!wrongSide) continue;
        why << sideWithoutLengthWhy(m, s);
        if (!where.contains(sideWithoutLengthWhere(m, s))) where << sideWithoutLengthWhere(m, s);
    }
    if (why.isEmpty()) return std::nullopt;
    QString text = why.join(QLatin1Char(' ')) + QLatin1Char(' ') + where.join(QLatin1Char(' '));
    if (!s.note.isEmpty()) text += QLatin1Char(' ') + s.note;
    return text;
}

} // namespace cvn
