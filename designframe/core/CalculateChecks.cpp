#include "designframe/core/CalculateChecks.h"

#include "common/core/Resources.h"
#include "designframe/core/DesignFrameTexts.h"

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

QString sideWithoutLengthText(int side, const SideSources& s) {
    const size_t m = side == 0 ? 0 : 1;
    const QString why =
        m == 0 ? ResourceTextOr(20020,
                                QStringLiteral("The cooling side has no length: a loop rejects heat only to "
                                               "what is colder than its fluid. %1: %2; %3: %4."))
               : ResourceTextOr(20021,
                                QStringLiteral("The heating side has no length: a loop takes heat only from "
                                               "what is warmer than its fluid. %1: %2; %3: %4."));
    const QString where = ResourceTextOr(
        20022, QStringLiteral("Change the inlet temperature on the %1 page (or in the loads window "
                              "the design is linked to), or the %2 on the %3 page."));
    return why.arg(s.inletName[m], s.inletShown[m], s.sourceName[m], s.sourceShown[m]) + QLatin1Char(' ') +
           where.arg(s.inletPage, s.sourceName[m].toLower(), s.sourcePage);
}

std::optional<QString> sideWithoutLengthRefusal(const SideSources& s) {
    for (int m = 0; m < 2; ++m) {
        if (!s.carries[size_t(m)]) continue;
        const double inlet = s.inlet[size_t(m)], source = s.source[size_t(m)];
        const bool wrongSide = m == 0 ? !(inlet > source) : !(inlet < source);
        if (!wrongSide) continue;
        QString text = sideWithoutLengthText(m, s);
        if (!s.note.isEmpty()) text += QLatin1Char(' ') + s.note;
        return text;
    }
    return std::nullopt;
}

} // namespace cvn
