#include "loads/core/ZoneManageSummary.h"

#include "common/core/Format.h"
#include "common/core/Units.h"
#include "common/core/VbError.h"
#include "heatpumps/core/PumpDuty.h"
#include "heatpumps/core/PumpFields.h"
#include "loads/core/Zone.h"

namespace cvn {

namespace {

constexpr double kKwPerKbtuh = units::KwPerKbtuh;
constexpr double kBtuhPerKw = units::KbtuhPerKw;

const Zone& at(const ZoneRefs& zones, size_t i) {
    if (!zones[i]) raise(ErrObjectNotSet);
    return *zones[i];
}

QString left(const QString& text, int width) {
    return text.left(width).leftJustified(width, QLatin1Char(' '));
}
QString right(const QString& text, int width) {
    return text.rightJustified(width, QLatin1Char(' '));
}
QString number(double v, const char* pattern, int width) {
    return right(Format(v, QString::fromLatin1(pattern)), width);
}

} // namespace

void FindPeakLoadPeriod(const ZoneRefs& zones, ZoneSummaryValues& v) {
    for (int m = 0; m < 2; ++m) {
        double sum[4] = {0, 0, 0, 0};
        for (size_t i = 0; i < zones.size(); ++i)
            for (int b = 0; b < 4; ++b)
                sum[b] += at(zones, i).gains(b, m);
        v.peakLoad[m] = 0;
        for (int b = 0; b < 4; ++b)
            if (sum[b] > v.peakLoad[m]) {
                v.peakLoad[m] = sum[b];
                v.peakLoadPeriod[m] = b;
            }
    }
}

void CalculatePeakDemand(const ZoneRefs& zones, ZoneSummaryValues& v) {
    for (int m = 0; m < 2; ++m) {
        double capacity = 0, demand = 0;
        for (size_t i = 0; i < zones.size(); ++i) {
            const Zone& z = at(zones, i);
            const MiniPump& p = *z.pump();
            capacity += p.capacity[m];
            // The zone's units at its load in the peak block, as their
            // evaluation gave them: what they draw for the load they carry,
            // never more than their own power.
            demand += PumpStep{z.gains(v.peakLoadPeriod[m], m), p.capacity[m], p.watts[m]}.power();
        }
        v.totalCapacity[m] = capacity;
        v.peakDemand[m] = demand;
    }
}

void CalculateSummaryCOP(const ZoneRefs& zones, ZoneSummaryValues& v) {
    for (int m = 0; m < 2; ++m) {
        double capacity = 0, watts = 0;
        for (size_t i = 0; i < zones.size(); ++i) {
            const MiniPump& p = *at(zones, i).pump();
            capacity += p.capacity[m];
            watts += p.watts[m];
        }
        v.summaryCOP[m] = watts != 0 ? capacity / kBtuhPerKw / watts : 0.0;
    }
}

ZoneSummaryValues summarizeZones(const ZoneRefs& zones, const ZoneSummaryValues& previous) {
    ZoneSummaryValues v = previous;
    FindPeakLoadPeriod(zones, v);
    CalculatePeakDemand(zones, v);
    CalculateSummaryCOP(zones, v);
    return v;
}

QString summaryLine(int position, const Zone& zone, int mode, bool metric) {
    const MiniPump& p = *zone.pump();
    const double kw = metric ? kKwPerKbtuh : 1.0;
    QString line = left(QString::number(position), 3) + left(p.name, 8) + right(QString::number(p.number), 2);
    for (int b = 0; b < 4; ++b)
        line += number(zone.gains(b, mode) * kw, "##0.0", 6);
    line += number(p.capacity[mode] * kw, "##0.0", 7);
    line += number(p.watts[mode], "##0.0", 5);
    line += number(!metric && mode == 0 ? p.efficiency[mode] * kBtuhPerKw : p.efficiency[mode], "##0.0", 6);
    line += number(p.plf[mode], "#.00", 4);
    return line;
}

double zoneSummaryFigure(const ZoneSummaryValues& v, const PumpFigureField& field) {
    const int m = field.mode == 1 ? 1 : 0;
    switch (field.figure) {
    case PumpFigure::Capacity:
        return v.totalCapacity[m];
    case PumpFigure::Demand:
        return v.peakDemand[m];
    case PumpFigure::Efficiency:
        return v.summaryCOP[m];
    default:
        return 0.0;
    }
}

SummaryValueTexts summaryValueTexts(const ZoneSummaryValues& v, int mode, bool metric) {
    const double kw = metric ? kKwPerKbtuh : 1.0;
    const auto figure = [&](const char* name) {
        const PumpFigureField* f = findPumpField(PumpFieldReader::ZoneSummary, name, mode);
        return f ? zoneSummaryFigure(v, *f) : 0.0;
    };
    SummaryValueTexts t;
    t.peakLoad = Format(v.peakLoad[mode] * kw, u"###0.0");
    t.peakDemand = Format(figure("peakDemand"), u"##0.0");
    t.totalCapacity = Format(figure("totalCapacity") * kw, u"###0.0");
    const double cop = figure("summaryCOP");
    t.cop = Format(!metric && mode == 0 ? cop * kBtuhPerKw : cop, u"####0.0");
    return t;
}

} // namespace cvn
