/*
 * Fills the finance reports by control name: each pass walks a layout and hands the name of a text
 * control to a lookup function, which answers with a text or with nothing, and nothing leaves the
 * control as it was. buildFilledFinanceReport chooses the passes by report kind, and their order
 * matters because a later pass overwrites an earlier one. The texts come from the string resources
 * through R, from the captions the finance window shows and from the finance model behind it. The
 * alternate systems take another path: AlternateRow turns a system into a row of named columns,
 * and FillFinanceReportTables puts the rows into the report database. Rounding is shared by both
 * paths, so that a printed total is the sum of the cells printed beside it.
 */
#include "reports/core/FinanceReportFill.h"

#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "contracts/core/FinanceReportSource.h"
#include "finance/core/FinanceCostBreakdown.h"
#include "finance/core/FinanceEntryRules.h"
#include "finance/core/FinanceModel.h"
#include "finance/core/FinanceResultsDisplay.h"
#include "reports/core/ReportText.h"

#include <QHash>
#include <cmath>
#include <functional>
#include <optional>

namespace cvn {

namespace {

using reportparts::R;
using reportparts::walk;
using Text = std::optional<QString>;
using C = FinanceControl;

// Sets every label whose name a table knows; the first table that answers decides.
void fillBy(ReportLayout& report, const std::function<Text(const QString&)>& text) {
    // The lookup is called once for a text control, whatever its name, so a lookup has to turn
    // unknown names away cheaply and without side effects. Pictures, lines and other controls that
    // hold no text are passed over.
    walk(report, [&](ReportControl& c) {
        if (!c.isText()) return;
        // An answer that holds an empty text still counts as an answer and blanks the label. Only
        // nullopt leaves the label with the text it already has, which is what lets several passes
        // run over one layout.
        if (const Text t = text(c.name)) SetFinanceReportLabel(c, *t);
    });
}

// The font pass: every control named "txt..." prints in the report face.
void textBoxFaces(ReportLayout& report) {
    // Only the face changes, to the font named in string 1103; the rest of the font stays as the
    // layout set it. The test is on the exact lower-case prefix, so the many "lbl..." controls
    // keep their own face.
    walk(report, [](ReportControl& c) {
        if (c.name.startsWith(QLatin1String("txt"))) c.font.name = R(1103);
    });
}

// A caption the finance window shows, read as a number of the user's locale:
// grouping separators accepted, a number in parentheses negative.
double captionNumber(const QString& caption) {
    // Turns the text of a caption back into a number in four steps: strip the parentheses, drop
    // the grouping, parse, put the sign back. In an English locale "(1,234.50)" becomes
    // "1,234.50", then "1234.50", and is returned as -1234.5.
    QString t = caption.trimmed();
    bool negative = false;
    // Both ends are tested, so a text with a single parenthesis goes to the parser whole. The
    // inner text is trimmed again, so "( 12 )" reads as -12.
    if (t.size() >= 2 && t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')'))) {
        negative = true;
        t = t.mid(1, t.size() - 2).trimmed();
    }
    // The caption's grouping is the formatter's, which the locale's own
    // reader may not take ("3.305,10" in Spanish, whose locale groups only
    // from five digits): read it without.
    const QLocale locale = displayLocale();
    // Takes out each occurrence, so "1,234,567" becomes "1234567". This has to come before the
    // parse, and the separator has to be that of the same locale the parser is given, or the
    // decimal point could be taken for grouping.
    if (!locale.groupSeparator().isEmpty()) t.remove(locale.groupSeparator());
    // A caption that does not parse raises a type mismatch error that leaves the fill at once. The
    // message quotes the caption as the window shows it, not the stripped text, so the user can
    // find the value.
    const std::optional<double> v = parseLocaleNumber(t, locale);
    if (!v)
        throw VbError(ErrTypeMismatch,
                      ProgramText(15110, QStringLiteral("The finance report cannot be made: \"%1\" is not a "
                                                        "number. Correct the value and print again."))
                          .arg(caption));
    // The parser saw the text without its parentheses, so the sign they stand for is applied here.
    return negative ? -*v : *v;
}

// Money prints as the finance window shows it (fin::moneyText): one form
// for negative money on every page of every report.
QString money(double value) {
    return fin::moneyText(value);
}

// Both formats give one decimal and group the thousands, so 1234.56 prints as "1,234.6" where the
// locale groups with a comma. The 0 before the decimal point keeps a leading digit, so a half
// prints as "0.5". The comparison blocks use the first, the breakdown cells and fuel amounts the
// second.
const QString OneDecimal = QStringLiteral("#,###,###,#0.0");
const QString Amount = QStringLiteral("#,##0.0");

// The analysis period with its unit ("1 year", "20 years").
QString years(const fin::FinanceModel& m) {
    return fin::periodText(m.numberOfYears);
}

// An other-fuel amount as the reports print it: in the unit of its fuel in
// the unit system on show, the unit after it ("1,212.4 therm", "36,633.9
// kWh"); "None" for an electric mode; blank for a fuel the table lacks.
QString otherFuelAmountText(int source, double amount, bool metric) {
    // Electricity has to be asked first, because it is answered with a word and not with an
    // amount. The range test after it relies on the fuel codes running without a gap from kFuelOil
    // to kBiomass; a code outside that range gives a single space, not an empty text.
    if (source == fin::kElectricity) return R(9052);
    if (source < fin::kFuelOil || source > fin::kBiomass) return QStringLiteral(" ");
    return Format(fin::fuelAmountToDisplay(source, amount, metric), Amount) + QLatin1Char(' ') +
           R(fin::fuelAmountUnitId(source, metric));
}

// The hybrid's other fuels: captions of a mode that burns a fuel (not "None").
struct OtherFuels {
    bool cooling, heating;
    // otherFuelTitle takes the unit of the cooling fuel from u[2] and that of the heating fuel
    // from u[3], so the order of the four captions in the window matters here.
    QString u[4];
};

// A mode counts as burning a fuel when its caption differs from string 9052, the same string
// otherFuelAmountText prints for electricity. The test compares texts, so the window has to show
// exactly that string; an empty caption would count as a fuel.
OtherFuels otherFuels(const FinanceReportSource& w) {
    OtherFuels f;
    const QString none = R(9052);
    f.cooling = w.controlText(C::lblHybridOtherFuel, 0) != none;
    f.heating = w.controlText(C::lblHybridOtherFuel, 1) != none;
    for (int i = 0; i < 4; ++i)
        f.u[i] = w.controlText(C::lblHybridOtherFuelUnits, i);
    return f;
}

// The other-fuel rows' title names the fuels burnt; each amount carries its
// own unit (otherFuelAmountText), so the title stays short enough to read.
QString otherFuelTitle(const FinanceReportSource& w) {
    // The title is string 11230 followed by the units of the modes that burn a fuel. With therm
    // for cooling and gal for heating it ends in " (therm / gal): ", with heating alone in "
    // (gal): ", and with neither just in ": ".
    const OtherFuels f = otherFuels(w);
    const QString o = R(11230);
    if (f.cooling && f.heating)
        return o + QStringLiteral(" (") + f.u[2] + QStringLiteral(" / ") + f.u[3] + QStringLiteral("): ");
    if (f.heating) return o + QStringLiteral(" (") + f.u[3] + QStringLiteral("): ");
    if (f.cooling) return o + QStringLiteral(" (") + f.u[2] + QStringLiteral("): ");
    return o + QStringLiteral(": ");
}

// ---- Header ----

Text headerText(const QString& name, const FinanceReportSource& w) {
    // Header texts serve the results and the inputs reports alike. Names are compared whole and
    // with case, so "DateLabel" does not catch "ProjectStartDateLabel".
    if (name == QLatin1String("CVNTitleLabel")) return R(1001);
    // The inputs reports have a control of this name too and get the results title here at first.
    // FillFinanceInputsReport runs after the header and replaces it with the inputs title, so that
    // order has to stay.
    if (name == QLatin1String("TitleLabel")) return financeResultsTitle(QDate::currentDate());
    // The position in this list ties three things together: the string ids from 2902 on, the
    // values array below and the control names. "ProjectStartDate" stands at index 3, so its
    // caption is string 2905 and its text is values[3]. An entry added or moved here has to be
    // added or moved in the strings and in the values too.
    static const QStringList pairs = {QStringLiteral("ProjectName"),  QStringLiteral("DesignerName"),
                                      QStringLiteral("Date"),         QStringLiteral("ProjectStartDate"),
                                      QStringLiteral("ClientName"),   QStringLiteral("AddressLine1"),
                                      QStringLiteral("AddressLine2"), QStringLiteral("City"),
                                      QStringLiteral("State"),        QStringLiteral("Zip"),
                                      QStringLiteral("Phone"),        QStringLiteral("Fax"),
                                      QStringLiteral("Email")};
    for (int i = 0; i < pairs.size(); ++i) {
        if (name == pairs[i] + QStringLiteral("Label")) return R(2902 + i);
        if (name != pairs[i] + QStringLiteral("TextLabel")) continue;
        // The project information is fetched once the name has matched, so the other controls do
        // not pay for the copy. The two dates go through reportDateText; the other fields print as
        // they were entered.
        const ProjectInfo p = w.projectInformation();
        const QString values[13] = {p.projectName,
                                    p.designerName,
                                    reportDateText(p.currentDate),
                                    reportDateText(p.projectStartDate),
                                    p.clientName,
                                    p.addressLine1,
                                    p.addressLine2,
                                    p.city,
                                    p.State,
                                    p.zip,
                                    p.phone,
                                    p.fax,
                                    p.email};
        return values[i];
    }
    return std::nullopt;
}

// ---- Results: labelling pass ----

Text breakdownTitles(const QString& name, const FinanceReportSource& w) {
    // The unit system changes just the water and CO2 titles below; the power rows keep the unit of
    // string 5105 in both systems.
    const bool metric = w.MetricCheck() == 1;
    const fin::FinanceModel& m = w.financeModel();
    static const QHash<QString, int> fixed = {
        {QStringLiteral("lblGeothermalSystem"), 11200},
        {QStringLiteral("lblAmountsUsedorGenerated"), 11218},
        {QStringLiteral("lblAnnualAmounts"), 11300},
    };
    if (const auto it = fixed.find(name); it != fixed.end()) return R(it.value());
    // The number at the end tells apart the column headings of the blocks that repeat them. The
    // inputs report uses some of the same names with other strings (2102 and 2103 in
    // inputCaptions), so the two tables cannot be merged.
    for (int d = 0; d <= 4; ++d) {
        if (name == QStringLiteral("lblCooling%1").arg(d)) return R(2839);
        if (name == QStringLiteral("lblHeating%1").arg(d)) return R(2840);
        if (name == QStringLiteral("lblTotal%1").arg(d)) return R(1511);
    }
    if (name == QLatin1String("lblLifecycleAmounts")) return R(11301) + QStringLiteral(" - ") + years(m);
    if (name == QLatin1String("lblGeothermalCosts")) return R(11227) + QStringLiteral(" (") + R(11141) + u')';
    if (name == QLatin1String("lblAnnualCosts")) return R(11251) + QStringLiteral(" (") + R(11141) + u')';
    const QString kwh = QStringLiteral(" (") + R(5105) + QStringLiteral("):");
    // The annual and life-cycle amount rows differ in their prefix alone and share their titles.
    // As the whole name is compared, "lblAnnualHybridPower" is caught here while
    // "lblAnnualHybridPowerCost" goes on to the cost table below.
    for (const char* period : {"lblAnnual", "lblLifecycle"}) {
        const QString p = QLatin1String(period);
        if (name == p + QStringLiteral("GeothermalPower")) return R(11201) + kwh;
        if (name == p + QStringLiteral("HybridPower")) return R(11202) + kwh;
        if (name == p + QStringLiteral("TotalPower")) return R(11203) + kwh;
        if (name == p + QStringLiteral("Other")) return otherFuelTitle(w);
        if (name == p + QStringLiteral("WaterUsage"))
            return R(2224) + QStringLiteral(" (") + R(metric ? 11127 : 11126) + QStringLiteral("):");
        if (name == p + QStringLiteral("CO2Emissions"))
            return R(11255) + QStringLiteral(" (") + R(metric ? 11129 : 11128) + QStringLiteral("): ");
    }
    static const QHash<QString, int> annualCosts = {
        {QStringLiteral("lblAnnualGeothermalPowerCost"), 11201},
        {QStringLiteral("lblAnnualHybridPowerCost"), 11202},
        {QStringLiteral("lblAnnualTotalPowerCost"), 11231},
        {QStringLiteral("lblAnnualWaterCost"), 2224},
        {QStringLiteral("lblAnnualCO2EmissionsCost"), 11255},
        {QStringLiteral("lblAnnualMaintenanceCost"), 11256},
        {QStringLiteral("lblAnnualLeaseValueCost"), 11257},
        {QStringLiteral("lblAnnualTotalCost"), 11010},
    };
    if (const auto it = annualCosts.find(name); it != annualCosts.end())
        return R(it.value()) + QStringLiteral(": ");
    if (name == QLatin1String("lblAnnualOtherCost")) return otherFuelTitle(w);
    return std::nullopt;
}

// Titles of the life-cycle cost rows, the last of the five lookups of the labelling pass. The
// cells of these rows carry a further ending, such as "Geothermal", "Savings" or "Total", and so
// do not match a title. The installation cost takes three titles, made of the shared string 11259
// and the name of its part.
Text lifecycleHeadings(const QString& name, const FinanceReportSource& w) {
    if (name == QLatin1String("lblLifecycleCosts"))
        return R(11262) + QStringLiteral(" (") + R(11141) + QStringLiteral(")") + QStringLiteral(" - ") +
               years(w.financeModel());
    if (name == QLatin1String("lblLifecycleOtherCost")) return otherFuelTitle(w);
    static const QHash<QString, int> single = {
        {QStringLiteral("lblLifecycleGeothermalPowerCost"), 11201},
        {QStringLiteral("lblLifecycleHybridPowerCost"), 11202},
        {QStringLiteral("lblLifecycleTotalPowerCost"), 11231},
        {QStringLiteral("lblLifecycleWaterCost"), 2224},
        {QStringLiteral("lblLifecycleCO2EmissionsCost"), 11255},
        {QStringLiteral("lblLifecycleMaintenanceCost"), 11256},
        {QStringLiteral("lblLifecycleLeaseValueCost"), 11257},
        {QStringLiteral("lblLifecycleIncentivesCost"), 11072},
        {QStringLiteral("lblLifecycleDepreciationCost"), 6708},
        {QStringLiteral("lblLifecycleSalvageValueCost"), 11260},
        {QStringLiteral("lblLifecycleTotalCost"), 11010},
    };
    if (const auto it = single.find(name); it != single.end()) return R(it.value()) + u':';
    if (name == QLatin1String("lblLifecycleInstallationSubsurfaceCost"))
        return R(11259) + QStringLiteral(" - ") + R(6705) + u':';
    if (name == QLatin1String("lblLifecycleInstallationEquipmentCost"))
        return R(11259) + QStringLiteral(" - ") + R(9215) + u':';
    if (name == QLatin1String("lblLifecycleInstallationControlsCost"))
        return R(11259) + QStringLiteral(" - ") + R(6706) + u':';
    if (name == QLatin1String("lblLifecycleEquipmentReplacementCost"))
        return R(9215) + QLatin1Char(' ') + R(6709) + u':';
    if (name == QLatin1String("lblDisclaimer")) return R(11263);
    return std::nullopt;
}

// The comparison of the financial analysis layout: annual and life-cycle blocks.
struct Comparison {
    // Held by reference, so the window has to outlive the comparison. FillFinanceResultsReport
    // keeps it as a local for one fill.
    const FinanceReportSource& w;
    // The index is a line of the window's Results page and means the same line in the geothermal
    // and the alternate control arrays. The capital methods give the caption as text, to be copied
    // as it stands; the small ones read the same caption as a number and raise an error when it is
    // not one.
    QString G(int i) const { return w.controlText(C::lblGeothermalCosts, i); }
    QString A(int i) const { return w.controlText(C::lblAlternateCosts, i); }
    double g(int i) const { return captionNumber(G(i)); }
    double a(int i) const { return captionNumber(A(i)); }
    // The second emissions box holds the cost of a ton of CO2. The tons cells divide a CO2 cost by
    // it to get back to tons, and have to check it for zero first.
    double E() const { return captionNumber(w.controlText(C::txtEmissions, 1)); }
    QString alternateColumn() const {
        return w.controlText(C::lblAltSystemName, 0) + QStringLiteral(" / ") +
               w.controlText(C::lblAltSystemName, 1);
    }
    QString tonsTitle() const { return R(w.MetricCheck() == 1 ? 11265 : 11264) + u':'; }
};

// Cells of the annual block. A geothermal or alternate cell is a copy of the window's caption, and
// a savings cell is worked out from those two captions.
Text annualComparison(const QString& name, const Comparison& c) {
    if (name == QLatin1String("lblGeoColumn")) return R(11002);
    if (name == QLatin1String("lblAlternate1Column")) return c.alternateColumn();
    if (name == QLatin1String("lblSavingsColumn")) return R(11266);
    if (name == QLatin1String("lblAnnualC02EmissionsTons")) return c.tonsTitle();
    struct Row {
        const char* stem;
        const char* savings;
        int line;
    };
    // The stem plus "Geothermal" or "Alternate1" names the two copied cells, and the last number
    // is their line on the Results page. The savings name is written out in full because two of
    // the rows end in "Savings" and the other four in "TotalSavings".
    static const Row rows[] = {
        {"lblAnnualTotalPowerCost", "lblAnnualTotalPowerCostSavings", 0},
        {"lblAnnualCO2EmissionsCost", "lblAnnualCO2EmissionsCostSavings", 1},
        {"lblAnnualWaterCost", "lblAnnualWaterCostTotalSavings", 12},
        {"lblAnnualMaintenanceCost", "lblAnnualMaintenanceCostTotalSavings", 2},
        {"lblAnnualLeaseValueCost", "lblAnnualLeaseValueCostTotalSavings", 3},
        {"lblAnnualTotalCost", "lblAnnualTotalCostTotalSavings", 4},
    };
    for (const Row& r : rows) {
        const QString stem = QLatin1String(r.stem);
        if (name == stem + QStringLiteral("Geothermal")) return c.G(r.line);
        if (name == stem + QStringLiteral("Alternate1")) return c.A(r.line);
        // Savings are the alternate less the geothermal cost, so a positive figure means the
        // geothermal system costs less: 1,200.00 against 900.00 gives 300.00. The captions are
        // subtracted as shown, so the three cells of a row agree to the cent.
        if (name == QLatin1String(r.savings)) return money(c.a(r.line) - c.g(r.line));
    }
    auto tons = [&](int which) {
        const double e = c.E();
        // With a price of zero the cost says nothing about the tons and the division would fail,
        // so the three cells print zero.
        if (e == 0) return Format(0.0, OneDecimal);
        const double geo = c.g(1) / e, alt = c.a(1) / e;
        return Format(which == 0 ? geo : which == 1 ? alt : alt - geo, OneDecimal);
    };
    if (name == QLatin1String("lblAnnualC02EmissionsTonsGeothermal")) return tons(0);
    if (name == QLatin1String("lblAnnualC02EmissionsTonsAlternate1")) return tons(1);
    if (name == QLatin1String("lblAnnualC02EmissionsTonsSavings")) return tons(2);
    if (name == QLatin1String("lblAnnualWaterVolumeGeothermal"))
        return c.w.controlText(C::lblHybridRequiredWater, 2);
    if (name == QLatin1String("lblAnnualWaterVolumeAlternate1"))
        return c.w.controlText(C::lblAltRequiredWater, 2);
    // Subtracts the two captions printed beside it, not the model's figures, so the row adds up as
    // read. Either caption failing to parse stops the report through captionNumber.
    if (name == QLatin1String("lblAnnualWaterVolumeSavings"))
        return Format(captionNumber(c.w.controlText(C::lblAltRequiredWater, 2)) -
                          captionNumber(c.w.controlText(C::lblHybridRequiredWater, 2)),
                      OneDecimal);
    return std::nullopt;
}

// Cells of the life-cycle block. Names are matched exactly, and they mix "LifeCycle" with
// "Lifecycle" and "C02", with a zero, with "CO2", with a letter; a name tidied up here would no
// longer find its control.
Text lifecycleComparison(const QString& name, const Comparison& c) {
    if (name == QLatin1String("lblLifeCycleGeoColumn")) return R(11002);
    if (name == QLatin1String("lblLifeCycleAlternate1Column")) return c.alternateColumn();
    if (name == QLatin1String("lblLifeCycleSavingsColumn")) return R(11266);
    if (name == QLatin1String("lblLifeCycleC02EmissionsTons")) return c.tonsTitle();
    // Held as a double, as it multiplies the yearly tons and water amounts below to the whole
    // period.
    const double Y = c.w.financeModel().numberOfYears;
    // Copied geothermal and alternate cells, and the savings that are signed.
    struct Row {
        const char* stem;
        int line;
    };
    static const Row signedRows[] = {
        {"lblLifecycleTotalPowerCost", 5}, {"lblLifecycleCO2EmissionsCost", 6},
        {"lblLifecycleWaterCost", 13},     {"lblLifecycleMaintenanceCost", 7},
        {"lblLifecycleLeaseValueCost", 8}, {"lblLifecycleTotalCost", 11},
    };
    for (const Row& r : signedRows) {
        const QString stem = QLatin1String(r.stem);
        if (name == stem + QStringLiteral("Geothermal")) return c.G(r.line);
        if (name == stem + QStringLiteral("Alternate1")) return c.A(r.line);
        if (name == stem + QStringLiteral("Savings")) return money(c.a(r.line) - c.g(r.line));
    }
    static const Row bracketedRows[] = {
        {"lblLifecycleInstallationControlsCost", 15},
        {"lblLifecycleDepreciationCost", 17},
        {"lblLifecycleEquipmentReplacementCost", 18},
        {"lblLifecycleSalvageValueCost", 10},
    };
    // Captions on these lines may stand in parentheses, and captionNumber then reads them as
    // negative. "(500.00)" for the geothermal system and "(200.00)" for the alternate give -200 +
    // 500, a saving of 300.00.
    for (const Row& r : bracketedRows) {
        const QString stem = QLatin1String(r.stem);
        if (name == stem + QStringLiteral("Geothermal")) return c.G(r.line);
        if (name == stem + QStringLiteral("Alternate1")) return c.A(r.line);
        if (name == stem + QStringLiteral("Savings"))
            return money(c.a(r.line) - c.g(r.line)); // a money column: cents, never "(0.0)"
    }
    auto tons = [&](int which) {
        const double e = c.E();
        if (e == 0) return Format(0.0, OneDecimal);
        const double geo = Y * c.g(1) / e, alt = Y * c.a(1) / e;
        return Format(which == 0 ? geo : which == 1 ? alt : alt - geo, OneDecimal);
    };
    if (name == QLatin1String("lblLifeCycleC02EmissionsVolumeGeothermal")) return tons(0);
    if (name == QLatin1String("lblLifeCycleC02EmissionsVolumeAlternate1")) return tons(1);
    if (name == QLatin1String("lblLifeCycleC02EmissionsVolumeSavings")) return tons(2);
    auto water = [&](int which) {
        // The model's yearly water in the shown unit, times the period: not a rounded caption.
        const fin::FinanceModel& m = c.w.financeModel();
        const bool metric = c.w.MetricCheck() == 1;
        const double geo = Y * fin::financeYearlyAmounts(m, metric).water[2];
        // The alternate column belongs to the system the window has on show. When that index is
        // outside the list of systems the alternate water counts as zero, and the savings cell is
        // then the geothermal amount with its sign turned.
        const int shown = m.currentAltSystem;
        const double altYearly = shown >= 0 && shown < m.numberOfAlternateSystems
                                     ? m.alternateSystem[shown].totalAnnualWaterAmount
                                     : 0.0;
        // The alternate amount comes straight from the model in gallons and is converted here. The
        // geothermal one was already converted by financeYearlyAmounts, which was given the unit
        // system, so a factor on it as well would convert twice.
        const double alt = Y * altYearly * (metric ? fin::fu::LitrePerGallon : 1.0);
        return Format(which == 0 ? geo : which == 1 ? alt : alt - geo, OneDecimal);
    };
    if (name == QLatin1String("lblLifeCycleWaterVolumeGeothermal")) return water(0);
    if (name == QLatin1String("lblLifeCycleWaterVolumeAlternate1")) return water(1);
    if (name == QLatin1String("lblLifeCycleWaterVolumeSavings")) return water(2);
    if (name == QLatin1String("lblLifecycleSubSurfaceCostGeothermal")) return c.G(14);
    // The sub-surface cost has no alternate cell, so the alternate counts as nothing and the
    // saving is the geothermal cost with its sign turned: 12,000 prints as a negative 12,000.
    if (name == QLatin1String("lblLifecycleSubSurfaceCostSavings")) return money(-c.g(14));
    const double I = c.w.financeModel().geoLifecycleCosts.Installation;
    if (name == QLatin1String("lblLifecycleEquipmentInstallationCostGeothermal")) return money(I);
    if (name == QLatin1String("lblLifecycleEquipmentInstallationCostAlternate1")) return c.A(9);
    if (name == QLatin1String("lblLifecycleEquipmentInstallationCostSavings")) {
        return money(c.a(9) - I);
    }
    if (name == QLatin1String("lblLifecycleIncentivesCostGeothermal")) return c.G(16);
    if (name == QLatin1String("lblLifecycleIncentivesCostAlternate1")) return money(0.0);
    // The alternate side prints zero incentives, so the saving is zero less the geothermal
    // caption. If that caption is in parentheses it reads as negative and the saving comes out
    // positive.
    if (name == QLatin1String("lblLifecycleIncentivesCostSavings")) return money(-1 * c.g(16));
    return std::nullopt;
}

// The summary block of captions and results. The unit string is the one the CO2 rows of the
// breakdown use, so the two parts of the report name the same ton.
Text financialAnalysis(const QString& name, const FinanceReportSource& w) {
    const QString unit = R(w.MetricCheck() == 1 ? 11129 : 11128);
    if (name == QLatin1String("lblFinancialAnalysis")) return R(11267);
    if (name == QLatin1String("lblAnnualTotalSavings")) return R(11258) + QLatin1Char(' ') + R(11266) + u':';
    if (name == QLatin1String("lblNPVTotalSavings")) return R(6710) + u':';
    if (name == QLatin1String("lblAnnualC02")) return R(6711) + u'(' + unit + u')' + u':';
    if (name == QLatin1String("lblTotalC02")) return R(6712) + u'(' + unit + u')' + u':';
    if (name == QLatin1String("lblSimplePayBack"))
        return R(11268) + QStringLiteral(" (") + R(2511) + QStringLiteral("):");
    if (name == QLatin1String("lblIRR")) return R(6713) + u'(' + R(11064) + u')' + u':';
    if (name == QLatin1String("lblAnnualRHI")) return R(6714) + u':';
    if (name == QLatin1String("lblNPVTotalRHI")) return R(6715) + u':';
    // The numbers are places in the window's control array and do not run on without gaps, so they
    // cannot be counted up in a loop. The results are copied as text without being parsed, so one
    // that is not a number prints as well.
    static const QHash<QString, int> results = {
        {QStringLiteral("lblAnnualTotalSavingsResult"), 19},
        {QStringLiteral("lblNPVTotalSavingsResult"), 20},
        {QStringLiteral("lblAnnualC02ReductionResult"), 21},
        {QStringLiteral("lblTotalC02ReductionResult"), 23},
        {QStringLiteral("lblSimplePayBackResult"), 24},
        {QStringLiteral("lblIRRresult"), 26},
        {QStringLiteral("lblAnnualRHIresult"), 27},
        {QStringLiteral("lblNPVTotalRHIresult"), 28},
    };
    if (const auto it = results.find(name); it != results.end())
        return w.controlText(C::lblGeothermalCosts, it.value());
    return std::nullopt;
}

// ---- Results: breakdown pass ----

// An amount as its one-decimal cell shows it, in whole tenths.
double shownTenths(double value) {
    return std::round(QLocale::c().toDouble(Format(value, u"0.0", QLocale::c())) * 10);
}

// The figures of the breakdown tables, asked in the second pass over the results layout. Amounts
// are handled first, mode by mode, then the cost tables, then the cells that exist in the Total
// column alone.
Text breakdownCells(const QString& name, const FinanceReportSource& w) {
    // The amounts and the cost breakdown below are worked out anew for each label that gets past
    // this test, so names that cannot match leave first. The test is case-sensitive, so the
    // "lblLifeCycle..." cells of the comparison leave here too.
    if (!name.startsWith(QLatin1String("lblAnnual")) && !name.startsWith(QLatin1String("lblLifecycle")))
        return std::nullopt;
    const fin::FinanceModel& m = w.financeModel();
    const fin::SystemDetails& geo = m.geoSystem;
    const fin::SystemDetails& hyb = m.hybridSystem;
    const double Y = m.numberOfYears;
    // The model keeps CO2 in short tons; the factor turns it into tonnes for a metric report and
    // is 1 otherwise.
    const double k = w.MetricCheck() == 1 ? units::TonnePerShortTonFinance : 1.0;
    const fin::FinanceYearlyAmounts amounts = fin::financeYearlyAmounts(m, w.MetricCheck() == 1);
    // The position is the mode index used throughout: 0 for cooling, 1 for heating, 2 for the
    // total. The model's arrays are read with 0 and 1, and a total is built from those two.
    const char* const modes[3] = {"Cooling", "Heating", "Total"};
    auto is = [&](const char* stem, int mode) {
        return name == QLatin1String(stem) + QLatin1String(modes[mode]);
    };

    for (int i = 0; i < 3; ++i) {
        const bool total = i == 2;
        // Annual amounts, and the life-cycle ones as the period's multiple of
        // the same model values (never of a rounded caption), one format a column.
        const bool lifecycle = name.startsWith(QLatin1String("lblLifecycle"));
        // One set of formulas serves both periods: a yearly amount is multiplied by 1 or by the
        // number of years before it is rounded. Rounding first and multiplying after would grow
        // the rounding error with the period.
        const double factor = lifecycle ? Y : 1.0;
        const QLatin1String period(lifecycle ? "lblLifecycle" : "lblAnnual");
        auto at = [&](const char* what) {
            return name == period + QLatin1String(what) + QLatin1String(modes[i]);
        };
        // A cell as shown, in tenths; a Total cell the cooling and heating
        // cells beside it added as shown, the total power its two parts.
        auto shown = [&](const auto& perMode) {
            // The total adds the rounded cells and does not round the raw sum. Cooling 10.26 and
            // heating 5.26 show as 10.3 and 5.3, so the total prints 15.6, while the raw sum of
            // 15.52 would print 15.5 and seem wrong beside them.
            return total ? shownTenths(perMode(0)) + shownTenths(perMode(1)) : shownTenths(perMode(i));
        };
        auto print = [](double tenths) { return Format(tenths / 10, Amount); };
        auto geothermal = [&](int mode) { return factor * amounts.geothermalPower[mode]; };
        auto hybrid = [&](int mode) { return factor * amounts.hybridPower[mode]; };
        if (at("GeothermalPower")) return print(shown(geothermal));
        if (at("HybridPower")) return print(shown(hybrid));
        // Adds the two power rows in shown tenths. In the Total column each part is already the
        // sum of its own cooling and heating cells, so the figure agrees with both its row and its
        // column.
        if (at("TotalPower")) return print(shown(geothermal) + shown(hybrid));
        // This row has no Total cell here, since the cooling and heating fuels can have different
        // units and their amounts cannot be added.
        if (!total && at("Other")) {
            // An empty optional means the mode burns no other fuel, and the cell prints the same
            // word as otherFuelAmountText. The dereference further down depends on this return.
            if (!amounts.otherFuel[i]) return R(9052);
            // The amount is already in the unit on show, so the fuel's index serves just to find
            // the unit's name.
            const int source = m.sources.indexOf(hyb.fuelType[i], fin::kWater);
            return Format(factor * *amounts.otherFuel[i], Amount) + QLatin1Char(' ') +
                   R(fin::fuelAmountUnitId(source, w.MetricCheck() == 1));
        }
        if (at("WaterUsage")) return print(shown([&](int mode) { return factor * amounts.water[mode]; }));
        if (at("CO2Emissions"))
            return print(shown([&](int mode) {
                // The two systems are added and converted before rounding, so this cell is one
                // rounded figure for each mode and the total still adds the cells as shown.
                return factor * k * (geo.annualCO2Amount[mode] + hyb.annualCO2Amount[mode]);
            }));

        // The hidden cooling and heating cells of the rows the Total column
        // alone prints.
        if (!total) {
            if (is("lblLifecycleInstallationCost", i))
                return money(geo.lifecycleInstallationCost[i] + hyb.lifecycleInstallationCost[i]);
            const double salvage = geo.lifeCycleSalvageCost[i] + hyb.lifeCycleSalvageCost[i];
            if (is("lblLifecycleSalvageValueCost", i))
                return money(salvage > 0 ? -salvage : 0.0); // a salvage lowers the cost
            if (is("lblLifecycleTotalCost", i)) {
                // Life-cycle cost of one mode over both systems. Other fuel and water are taken
                // from the hybrid alone, the remaining items from the geothermal and the hybrid
                // system.
                double t = geo.lifecyclePowerCost[i] + hyb.lifecyclePowerCost[i] +
                           hyb.lifecycleOtherEnergyCost[i] + hyb.lifecycleWaterCost[i] +
                           geo.lifecycleCO2Cost[i] + hyb.lifecycleCO2Cost[i] +
                           geo.lifeCycleMaintenanceCost[i] + hyb.lifeCycleMaintenanceCost[i] +
                           geo.lifeCycleMechanicalRoomLeaseCost[i] + hyb.lifeCycleMechanicalRoomLeaseCost[i] +
                           geo.lifecycleInstallationCost[i] + hyb.lifecycleInstallationCost[i];
                // The incentives are known for the whole system and not by mode, so each mode
                // takes half of them. An installation of 10,000 that costs 7,000 after incentives
                // lowers cooling and heating by 1,500 each, and the two together by the full
                // 3,000.
                t -= (m.geoLifecycleCosts.Installation - m.geoLifecycleCosts.InstallationAfterIncentives) / 2;
                t -= salvage;
                return money(t);
            }
        }
    }
    // The cost tables: every cell as shown, every total the sum of the cells
    // beside it, the Total column the Results page's lines.
    const fin::CostBreakdown b = fin::geoCostBreakdown(m);
    // The position in this list is the line index into b.annual and b.lifecycle, so the order has
    // to follow the breakdown's own line numbers. The text is the middle of the control name:
    // "lblAnnual", "WaterCost" and "Heating" make "lblAnnualWaterCostHeating".
    static const char* const lines[fin::kCostBreakdownLines] = {
        "GeothermalPowerCost", "HybridPowerCost",  "TotalPowerCost",  "OtherCost",
        "WaterCost",           "CO2EmissionsCost", "MaintenanceCost", "LeaseValueCost"};
    // The breakdown holds whole cents, so its totals add up exactly; centsValue turns them into an
    // amount just before printing.
    auto cell = [&](const fin::ShownCostRow& row, int mode) {
        return money(fin::centsValue(mode == 0 ? row.cooling : mode == 1 ? row.heating : row.total));
    };
    for (int mode = 0; mode < 3; ++mode) {
        for (int line = 0; line < fin::kCostBreakdownLines; ++line) {
            const QString row = QLatin1String(lines[line]) + QLatin1String(modes[mode]);
            if (name == QLatin1String("lblAnnual") + row) return cell(b.annual[line], mode);
            if (name == QLatin1String("lblLifecycle") + row) return cell(b.lifecycle[line], mode);
        }
        // The annual total alone is answered for all three modes here. The life-cycle total of
        // cooling and heating was answered in the loop above, and that of the Total column follows
        // below.
        if (is("lblAnnualTotalCost", mode)) return cell(b.annualTotal, mode);
    }
    // Built afresh on each call, unlike the static tables of string ids above: it holds figures of
    // the present model, and a static table would keep the figures of the first report printed.
    const QHash<QString, double> totalOnly = {
        {QStringLiteral("lblLifecycleInstallationSubSurfaceCostTotal"), b.subsurface},
        {QStringLiteral("lblLifecycleInstallationEquipmentCostTotal"), b.installation.total},
        {QStringLiteral("lblLifecycleInstallationControlsCostTotal"), b.controls},
        {QStringLiteral("lblLifecycleIncentivesCostTotal"), b.incentives},
        {QStringLiteral("lblLifecycleDepreciationCostTotal"), b.depreciation},
        {QStringLiteral("lblLifecycleEquipmentReplacementCostTotal"), b.replacement},
        {QStringLiteral("lblLifecycleSalvageValueCostTotal"), b.salvage},
        {QStringLiteral("lblLifecycleTotalCostTotal"), b.lifecycleTotal},
    };
    if (const auto it = totalOnly.find(name); it != totalOnly.end())
        return money(fin::centsValue(it.value()));
    return std::nullopt;
}

// ---- Inputs: captions ----

// The hybrid's cost-table entry of one mode: row and fuel slot, -1 when not found.
struct CostEntry {
    // Both numbers have to be zero or more before the entry may be used. The row alone being
    // found, with the slot still at -1, means the equipment is in the table but not with this
    // fuel.
    int row = -1, slot = -1;
};

// Finds the row by equipment name and the slot by fuel name, both compared as whole texts. Names
// that are not in the table leave the -1 in place, and inputValues then prints zeros.
CostEntry costEntry(const fin::FinanceModel& m, const QString& equipment, const QString& fuel) {
    CostEntry e;
    for (int r = 0; r < m.numberOfCostSystems; ++r) {
        if (m.systemTypeCosts[r].name != equipment) continue;
        e.row = r;
        // When a name occurs in several rows the last one wins. The slot has to start again with
        // it, or a slot found in an earlier row would be paired with this row.
        e.slot = -1;
        for (int s = 0; s < m.numberOfFuelTypes; ++s)
            if (m.systemTypeCosts[r].fuelType[s] == fuel) e.slot = s;
    }
    return e;
}

// Captions of the inputs report. Most are taken from the window's own labels, so they follow its
// language and the units it has on show; the fixed ones come from the string resources.
Text inputCaptions(const QString& name, const FinanceReportSource& w) {
    auto cap = [&](C c, int i = 0) { return w.controlText(c, i); };
    auto withUnit = [](const QString& first, const QString& unit) {
        return first + QStringLiteral(" (") + unit + u')';
    };
    static const QHash<QString, int> fixed = {
        {QStringLiteral("GeothermalSystemInputsLabel"), 11161},
        {QStringLiteral("PrimaryGeothermalInputsLabel"), 11162},
        {QStringLiteral("HybridGeothermalInputsLabel"), 11163},
        {QStringLiteral("CostInputsLabel"), 11164},
        {QStringLiteral("UtilityCostsLabel"), 11100},
        {QStringLiteral("EnergySourceLabel"), 11102},
        {QStringLiteral("lblCooling0"), 2102},
        {QStringLiteral("lblCooling1"), 2102},
        {QStringLiteral("lblHeating0"), 2103},
        {QStringLiteral("lblHeating1"), 2103},
        {QStringLiteral("lblSummer0"), 11151},
        {QStringLiteral("lblWinter0"), 11150},
        {QStringLiteral("DepreciationScheduleLabel"), 6731},
    };
    // Replaces the results title that the header pass put into this control.
    if (name == QLatin1String("TitleLabel")) return financeInputsTitle(QDate::currentDate());
    if (const auto it = fixed.find(name); it != fixed.end()) return R(it.value());
    struct Copy {
        const char* label;
        C control;
        int index;
    };
    // Captions copied as they stand, with no unit added. The index is the place within the
    // window's control array.
    static const Copy copies[] = {
        {"EmissionsCostsLabel", C::lblFinanceTitle, 8},
        {"AverageBuildingCostsLabel", C::lblFinanceTitle, 9},
        {"IncentivesLabel", C::lblFinanceTitle, 1},
        {"OverallDiscountRateLabel", C::lblInflation, 0},
        {"MaintenanceInflationRateLabel", C::lblInflation, 2},
        {"HybridTypeLabel", C::lblHybridType, 0},
        {"HybridFuelTypeLabel", C::lblFuelType, 1},
        {"GeothermalDepreciationScheduleLabel", C::lblTaxCredit, 3},
        {"ConventionalDepreciationScheduleLabel", C::lblTaxCredit, 2},
    };
    for (const Copy& c : copies)
        if (name == QLatin1String(c.label)) return cap(c.control, c.index);
    struct WithUnit {
        const char* label;
        C first;
        int firstIndex;
        C unit;
        int unitIndex;
    };
    // Captions made of a window label and the unit shown beside it there. "PeakCapacityLabel"
    // joins lblGeothermal 3 and lblAnnualRunningHoursUnits 2 as "caption (unit)". Caption and unit
    // have indexes of their own, which often differ, so both have to be checked when an entry
    // changes.
    static const WithUnit units[] = {
        {"FullLoadHoursLabel", C::lblGeothermal, 0, C::lblAnnualRunningHoursUnits, 0},
        {"PeakCapacityLabel", C::lblGeothermal, 3, C::lblAnnualRunningHoursUnits, 2},
        {"CircPumpInputPowerLabel", C::lblRequiredInputPower, 0, C::lblRequiredInputPowerUnits, 0},
        {"PumpPowerLabel", C::lblCirculationPumpPower, 0, C::lblCirculationPumpPowerUnits, 0},
        {"PumpMotorEfficiencyLabel", C::lblCirculationPumpEfficiency, 0, C::lblCirculationPumpEfficiencyUnits,
         0},
        {"AdditionalPowerLabel", C::lblGeothermal, 4, C::lblGeoAdditionalPowerUnits, 0},
        {"InstallationAreaLabel", C::lblGeothermal, 2, C::lblHeatPumpEfficiencyUnits, 2},
        {"GeothermalMaintenanceCostsLabel", C::lblFacilityCosts, 5, C::lblFacilityUnits, 3},
        {"HybridFullLoadHoursLabel", C::lblAnnualRunningTime, 0, C::lblAnnualRunningHoursUnits, 0},
        {"HybridSystemCapacityLabel", C::lblHybridDetails, 0, C::lblHybridEfficiencyUnits, 0},
        {"HybridUnitEfficiencyLabel", C::lblHybridDetails, 1, C::lblHybridEfficiencyUnits, 2},
        {"HybridAdditionalPowerLabel", C::lblHybridDetails, 2, C::lblHybridEfficiencyUnits, 4},
        {"HybridInstallationAreaLabel", C::lblHybridDetails, 3, C::lblHybridEfficiencyUnits, 6},
        {"HybridWaterUsageRateLabel", C::lblHybridWaterUsage, 0, C::lblHybridWaterUsageUnits, 0},
        {"HybridInstallationCostsLabel", C::lblFacilityCosts, 4, C::lblFacilityUnits, 2},
        {"HybridMaintenanceCostsLabel", C::lblFacilityCosts, 5, C::lblFacilityUnits, 3},
        {"EmissionsRateLabel", C::lblEmissions, 0, C::lblEmissionsUnits, 0},
        {"C02EmissionsCostLabel", C::lblEmissions, 1, C::lblEmissionsUnits, 1},
        {"InitiationDelayLabel", C::lblEmissions, 2, C::lblEmissionsUnits, 2},
        {"StructureFloorSpaceLabel", C::lblFacilityCosts, 7, C::lblFacilityUnits, 5},
        {"ConstructionCostsLabel", C::lblFacilityCosts, 0, C::lblFacilityUnits, 0},
        {"LeaseValueLabel", C::lblFacilityCosts, 1, C::lblFacilityUnits, 1},
        {"InvestmentTaxCreditLabel", C::lblTaxCredit, 0, C::lblTaxCreditUnits, 0},
        {"FixedTaxCreditLabel", C::lblTaxCredit, 1, C::lblTaxCreditUnits, 1},
        {"TaxRateLabel", C::lblTaxCredit, 5, C::lblTaxCreditUnits, 5},
        {"BonusDepreciationLabel", C::lblTaxCredit, 4, C::lblTaxCreditUnits, 4},
        {"RHILabel", C::lblTaxCredit, 6, C::lblTaxCreditUnits, 6},
    };
    for (const WithUnit& u : units)
        if (name == QLatin1String(u.label))
            return withUnit(cap(u.first, u.firstIndex), cap(u.unit, u.unitIndex));
    // The position is the fuel's index in the window's fuel controls, so "Propane" reads entry 3
    // of both the names and the rate units. inputValues has the same list, and the two have to
    // stay in the same order.
    static const char* const fuels[8] = {"Electricity", "FuelOil", "NaturalGas", "Propane",
                                         "WoodPellets", "Coal",    "Biomass",    "Water"};
    for (int k = 0; k < 8; ++k) {
        const QString f = QLatin1String(fuels[k]);
        if (name == f + QStringLiteral("CostsLabel"))
            return withUnit(cap(C::lblFuel, k), cap(C::lblSummerRateUnit, k));
        if (name == f + QStringLiteral("InflationRateLabel")) return cap(C::lblFuel, k);
    }
    if (name == QLatin1String("InflationRatesLabel")) return withUnit(cap(C::lblFinanceTitle, 7), R(11064));
    // Two units follow one caption here, giving the form "caption (first)/ (second)".
    if (name == QLatin1String("AverageHeatPumpEfficiencyLabel"))
        return withUnit(cap(C::lblGeothermal, 1), cap(C::lblHeatPumpEfficiencyUnits, 0)) + u'/' +
               QStringLiteral(" (") + cap(C::lblHeatPumpEfficiencyUnits, 1) + u')';
    if (name == QLatin1String("EquipmentInstallationCostsLabel"))
        return R(11138) + QStringLiteral(" - ") + R(9215) + u':' + QStringLiteral(" (") +
               cap(C::lblFacilityUnits, 2) + u')';
    if (name == QLatin1String("ControlsInstallationCostsLabel") ||
        name == QLatin1String("HybridControlsInstallationCostsLabel"))
        return R(11138) + QStringLiteral(" - ") + R(6706) + u':' + QStringLiteral(" (") +
               cap(C::lblFacilityUnits, 4) + u')';
    if (name == QLatin1String("GeothermalReplacementPeriodLabel") ||
        name == QLatin1String("HybridReplacementPeriodLabel"))
        return R(9215) + QLatin1Char(' ') + R(6709) + u':' + QStringLiteral(" (") +
               cap(C::lblFacilityUnits, 6) + u')';
    // One option decides how the ground installation is priced, and three places have to follow it
    // together: the unit of the cost, the caption of the length line and, in inputValues, which of
    // the two cost boxes is read. If one were changed alone, a cost would print beside the wrong
    // unit.
    const bool pipeLength = w.optLAPipeLength();
    if (name == QLatin1String("SubsurfaceInstallationCostsLabel"))
        return R(11138) + QStringLiteral(" - ") + R(6705) + u':' + QStringLiteral(" (") +
               cap(C::lblFacilityUnits, pipeLength ? 7 : 8) + u')';
    if (name == QLatin1String("InstalledPipeLengthLabel"))
        return R(pipeLength ? 5008 : 6722) + QStringLiteral(": ") + cap(C::lbLAunits);
    return std::nullopt;
}

// ---- Inputs: values ----

Text inputValues(const QString& name, const FinanceReportSource& w, const CostEntry hybrid[2]) {
    // Value labels end in "TextLabel" and captions in a plain "Label", which keeps this pass away
    // from the captions just filled. The header's value labels share the ending but match nothing
    // below and keep their text.
    if (!name.endsWith(QLatin1String("TextLabel"))) return std::nullopt;
    const fin::FinanceModel& m = w.financeModel();
    const bool metric = w.MetricCheck() == 1;
    auto text = [&](C c, int i = 0) { return w.controlText(c, i); };
    // The model keeps these costs per square foot. A cost per area grows when the area unit does,
    // so metric multiplies: 2 per square foot prints as about 21.5 per square metre.
    auto rate = [&](double perSqft) {
        return Format(metric ? perSqft * units::SqftPerSqmFinance : perSqft, u"###0.00");
    };
    struct Pair {
        const char* cool;
        const char* heat;
        C control;
    };
    // Both names of an entry read the same control array, cooling at index 0 and heating at index
    // 1. The texts are copied as the window shows them, with no parsing or conversion.
    static const Pair pairs[] = {
        {"FullLoadHourCoolingTextLabel", "FullLoadHourHeatingTextLabel", C::txtGeoEqvFullLoadHours},
        {"PeakCapacityCoolingTextLabel", "PeakCapacityHeatingTextLabel", C::txtGeoInstalledCapacity},
        {"HeatPumpEfficiencyCoolingTextLabel", "HeatPumpEfficiencyHeatingTextLabel",
         C::txtGeoSeasonalEfficiency},
        {"CircPumpInputPowerCoolingTextLabel", "CircPumpInputPowerHeatingTextLabel",
         C::lblGeoCirculationPumpInputPower},
        {"PumpPowerCoolingTextLabel", "PumpPowerHeatingTextLabel", C::txtGeoCirculationPumpPower},
        {"PumpMotorEfficiencyCoolingTextLabel", "PumpMotorEfficiencyHeatingTextLabel",
         C::txtGeoCirculationPumpMotorEfficiency},
        {"AdditionalPowerCoolingTextLabel", "AdditionalPowerHeatingTextLabel", C::txtGeoAdditionalPower},
        {"HybridFullLoadHourCoolingTextLabel", "HybridFullLoadHourHeatingTextLabel",
         C::txtHybridEqvFullLoadHours},
        {"HybridTypeCoolingTextLabel", "HybridTypeHeatingTextLabel", C::cbxHybridEquipmentType},
        {"FuelTypeCoolingTextLabel", "FuelTypeHeatingTextLabel", C::cbxHybridFuelType},
        {"HybridSystemCapacityCoolingTextLabel", "HybridSystemCapacityHeatingTextLabel",
         C::txtHybridInstalledCapacity},
        {"HybridUnitEfficiencyCoolingTextLabel", "HybridUnitEfficiencyHeatingTextLabel",
         C::txtHybridUnitEfficiency},
        {"HybridAdditionalPowerCoolingTextLabel", "HybridAdditionalPowerHeatingTextLabel",
         C::txtHybridAdditionalPower},
        {"HybridInstallationAreaCoolingTextLabel", "HybridInstallationAreaHeatingTextLabel",
         C::txtHybridInstallationArea},
        {"HybridWaterUsageRateCoolingTextLabel", "HybridWaterUsageRateHeatingTextLabel",
         C::txtHybridWaterUsage},
    };
    for (const Pair& p : pairs) {
        if (name == QLatin1String(p.cool)) return text(p.control, 0);
        if (name == QLatin1String(p.heat)) return text(p.control, 1);
    }
    if (name == QLatin1String("InstallationAreaTextLabel")) return text(C::txtGeoInstallationArea, 0);
    if (name == QLatin1String("InstalledPipeLengthTextLabel")) return text(C::txtLAbox);
    if (name == QLatin1String("SubsurfaceInstallationCostsTextLabel"))
        return text(C::txtSubsurfaceCosts, w.optLAPipeLength() ? 0 : 1);
    // Row 0 and slot 0 of the cost table belong to the geothermal system itself, so no search by
    // name is needed, unlike for the hybrid below.
    const fin::SystemCosts& geo = m.systemTypeCosts[0];
    if (name == QLatin1String("EquipmentInstallationCostsTextLabel")) return rate(geo.installationCost[0]);
    if (name == QLatin1String("ControlsInstallationCostsTextLabel")) return rate(geo.controlsCost[0]);
    if (name == QLatin1String("GeothermalMaintenanceCostsTextLabel")) return rate(geo.maintenanceCost[0]);
    // A period is a time and not a cost per area, so it prints as a plain number without the
    // conversion of the rates above.
    if (name == QLatin1String("GeothermalReplacementPeriodTextLabel"))
        return QString::number(geo.replacementPeriod[0]);
    const char* const modes[2] = {"Cooling", "Heating"};
    for (int mode = 0; mode < 2; ++mode) {
        const QString md = QLatin1String(modes[mode]);
        const CostEntry e = hybrid[mode];
        // The pointer below is null unless both row and slot were found, so it may be read just
        // where found is true. Otherwise the costs print as zero in the format of a real cost, and
        // the period as 0.
        const bool found = e.row >= 0 && e.slot >= 0;
        const fin::SystemCosts* row = found ? &m.systemTypeCosts[e.row] : nullptr;
        if (name == QStringLiteral("HybridInstallationCosts%1TextLabel").arg(md))
            return found ? rate(row->installationCost[e.slot]) : Format(0.0, u"###0.00");
        if (name == QStringLiteral("HybridControlsCosts%1TextLabel").arg(md))
            return found ? rate(row->controlsCost[e.slot]) : Format(0.0, u"###0.00");
        if (name == QStringLiteral("HybridMaintenanceCosts%1TextLabel").arg(md))
            return found ? rate(row->maintenanceCost[e.slot]) : Format(0.0, u"###0.00");
        if (name == QStringLiteral("HybridReplacementPeriod%1TextLabel").arg(md))
            return QString::number(found ? row->replacementPeriod[e.slot] : 0);
    }
    struct Copy {
        const char* label;
        C control;
        int index;
    };
    static const Copy copies[] = {
        {"EmissionsRateTextLabel", C::txtEmissions, 0},
        {"CO2EmissionsCostTextLabel", C::txtEmissions, 1},
        {"EffectiveInitiationDelayTextLabel", C::txtEmissions, 2},
        {"StructureFloorSpaceTextLabel", C::txtMechanicalRoom, 2},
        {"ConstructionCostsTextLabel", C::txtMechanicalRoom, 0},
        {"LeaseValueTextLabel", C::txtMechanicalRoom, 1},
        {"InvestmentTaxCreditTextLabel", C::txtTaxCredit, 0},
        {"FixedTaxCreditTextLabel", C::txtTaxCredit, 1},
        {"BonusDepreciationTextLabel", C::txtTaxCredit, 4},
        {"TaxRateTextLabel", C::txtTaxCredit, 5},
        {"RHITextLabel", C::txtTaxCredit, 6},
        {"OverallDiscountRateTextLabel", C::txtInflationRate, 0},
        {"MaintenanceInflationRateTextLabel", C::txtInflationRate, 2},
    };
    for (const Copy& c : copies)
        if (name == QLatin1String(c.label)) return text(c.control, c.index);
    if (name == QLatin1String("ConventionalDepreciationScheduleTextLabel"))
        return text(C::txtTaxCredit, 2) + QLatin1Char(' ') + text(C::lblTaxCreditUnits, 2);
    // With the check set the schedule prints as the one fixed string 6729. Otherwise it is string
    // 6728, a dash, the number entered and its unit.
    if (name == QLatin1String("GeothermalDepreciationScheduleTextLabel")) {
        if (w.macrsCheck() == 1) return R(6729);
        return R(6728) + QStringLiteral(" - ") + text(C::txtTaxCredit, 3) + QLatin1Char(' ') +
               text(C::lblTaxCreditUnits, 3);
    }
    // Same order as in inputCaptions. Here the position also picks the entry of m.utility, so this
    // list has to follow the model's fuel order as well as the window's.
    static const char* const fuels[8] = {"Electricity", "FuelOil", "NaturalGas", "Propane",
                                         "WoodPellets", "Coal",    "Biomass",    "Water"};
    for (int k = 0; k < 8; ++k) {
        const QString f = QLatin1String(fuels[k]);
        if (name == f + QStringLiteral("CostsSummerTextLabel")) return text(C::txtSummerRate, k);
        if (name == f + QStringLiteral("CostsWinterTextLabel")) return text(C::txtWinterRate, k);
        // The inflation rate comes from the model and is formatted here to one decimal, while the
        // two seasonal rates are the texts of their boxes.
        if (name == f + QStringLiteral("InflationRateTextLabel"))
            return Format(m.utility[k].inflationRate, u"###0.0");
    }
    return std::nullopt;
}

// ---- The alternate-system rows ----

int costRow(const fin::FinanceModel& m, const QString& equipment) {
    // The search runs to the end, so of several rows with the same name the last one is returned,
    // as in costEntry. -1 means the equipment is not in the table.
    int found = -1;
    for (int r = 0; r < m.numberOfCostSystems; ++r)
        if (m.systemTypeCosts[r].name == equipment) found = r;
    return found;
}

} // namespace

// fillBy and the header fill both set their labels through this function, so a change here reaches
// the whole of the finance fill.
void SetFinanceReportLabel(ReportControl& label, const QString& text) {
    SetReportLabel(label, text);
}

// Strings 11000 and 9101 also form the tag of the results layouts in buildFilledFinanceReport,
// there without the date.
QString financeResultsTitle(const QDate& date) {
    return R(11000) + QLatin1Char(' ') + R(9101) + QStringLiteral("  -  ") + reportDateText(date);
}

QString financeInputsTitle(const QDate& date) {
    return R(11160) + QLatin1Char(' ') + R(9101) + QStringLiteral("  -  ") + reportDateText(date);
}

// Fills pictures and texts in one walk. The two logos are handled by name and return early, so
// they do not reach the text lookup.
void FillFinanceReportHeader(ReportLayout& report, const FinanceReportSource& window,
                             const ReportLogo& logo) {
    walk(report, [&](ReportControl& c) {
        if (c.name == QLatin1String("imgLogo2")) {
            c.picture = GetResourceImage(32010);
            c.visible = true;
            return;
        }
        if (c.name == QLatin1String("imgLogo")) {
            // The user's logo has three outcomes. With the loading switched off the control stays
            // as the layout made it, with an image at hand it is shown, and with the switch on but
            // no image it is hidden.
            if (!logo.loadReportLogoFromFile) return;
            if (logo.LogoImageExists) {
                c.picture = logo.logoImage;
                c.visible = true;
                c.pictureAlignment = 1; // top right
            } else {
                c.visible = false;
            }
            return;
        }
        if (!c.isText()) return;
        if (const Text t = headerText(c.name, window)) SetFinanceReportLabel(c, *t);
    });
}

// Fills a results layout in two passes, first the titles with the comparison and analysis cells,
// then the breakdown figures. A caption that cannot be read as a number leaves this function with
// an exception and the layout half filled.
void FillFinanceResultsReport(ReportLayout& report, const FinanceReportSource& window) {
    // The results fill applies the report face itself, while for the inputs reports
    // buildFilledFinanceReport does so before the fill.
    textBoxFaces(report);
    const Comparison comparison{window};
    // The lookups are asked in turn and the first that answers ends the search. A name added to
    // two of them takes its text from the one asked earlier.
    fillBy(report, [&](const QString& name) -> Text {
        if (Text t = breakdownTitles(name, window)) return t;
        if (Text t = annualComparison(name, comparison)) return t;
        if (Text t = lifecycleComparison(name, comparison)) return t;
        if (Text t = financialAnalysis(name, window)) return t;
        return lifecycleHeadings(name, window);
    });
    // A name that both passes know keeps the text of this one.
    fillBy(report, [&](const QString& name) { return breakdownCells(name, window); });
}

// Adds the captions of the alternate-system part to a detailed report whose results are already
// filled. It writes captions alone; the systems' figures go to the database by way of
// FillFinanceReportTables.
void FillFinanceDetailedCaptions(ReportLayout& report, const FinanceReportSource& window) {
    const bool metric = window.MetricCheck() == 1;
    const QString dollars = QStringLiteral(" (") + R(11141) + u')';
    fillBy(report, [&](const QString& name) -> Text {
        if (name == QLatin1String("TitleLabel")) return financeResultsTitle(QDate::currentDate());
        // These are the endings of the column headings in the alternate-system blocks. Number 4 is
        // known to breakdownTitles as well and gets the same strings from both.
        for (int d : {4, 6, 7}) {
            if (name == QStringLiteral("lblCooling%1").arg(d)) return R(2839);
            if (name == QStringLiteral("lblHeating%1").arg(d)) return R(2840);
            if (name == QStringLiteral("lblTotal%1").arg(d)) return R(1511);
        }
        static const QHash<QString, int> fixed = {
            {QStringLiteral("Label3"), 16614}, // "Cooling Equipment:"
            {QStringLiteral("Label4"), 16615}, // "Heating Equipment:"
            {QStringLiteral("lblAlternateSystem"), 11219},
            {QStringLiteral("lblAltAmountsUsedorGenerated"), 11218},
            {QStringLiteral("lblAltAnnualAmounts"), 11300},
        };
        if (const auto it = fixed.find(name); it != fixed.end()) return R(it.value());
        if (name == QLatin1String("lblAltAnnualTotalPower"))
            return R(11203) + QStringLiteral(" (") + R(5105) + QStringLiteral("):");
        // On one line (a long caption prints smaller rather than break into
        // the row below): its words are joined by no-break spaces.
        if (name == QLatin1String("lblAltAnnualOther") || name == QLatin1String("lblAltAnnualOtherCost") ||
            name == QLatin1String("lblAltLifecycleOtherCost"))
            return R(11230).replace(QLatin1Char(' '), QChar(0x00A0)) + QStringLiteral(": ");
        if (name == QLatin1String("lblAltAnnualWaterUsage"))
            return R(2224) + QStringLiteral(" (") + R(metric ? 11127 : 11126) + QStringLiteral("):");
        if (name == QLatin1String("lblAltAnnualCO2Emissions"))
            return R(11255) + QStringLiteral(" (") + R(metric ? 11129 : 11128) + QStringLiteral("): ");
        if (name == QLatin1String("lblAltCosts")) return R(11232) + dollars;
        if (name == QLatin1String("lblAltAnnualCosts")) return R(11251) + dollars;
        static const QHash<QString, int> annual = {
            {QStringLiteral("lblAltAnnualTotalPowerCost"), 11231},
            {QStringLiteral("lblAltAnnualWaterCost"), 2224},
            {QStringLiteral("lblAltAnnualCO2EmissionsCost"), 11255},
            {QStringLiteral("lblAltAnnualMaintenanceCost"), 11256},
            {QStringLiteral("lblAltAnnualLeaseValueCost"), 11257},
            {QStringLiteral("lblAltAnnualTotalCost"), 11010},
        };
        if (const auto it = annual.find(name); it != annual.end())
            return R(it.value()) + QStringLiteral(": ");
        if (name == QLatin1String("lblAltLifecycleCosts"))
            return R(11262) + dollars + QStringLiteral(" - ") + years(window.financeModel());
        static const QHash<QString, int> lifecycle = {
            {QStringLiteral("lblAltLifecycleTotalPowerCost"), 11231},
            {QStringLiteral("lblAltLifecycleWaterCost"), 2224},
            {QStringLiteral("lblAltLifecycleCO2EmissionsCost"), 11255},
            {QStringLiteral("lblAltLifecycleMaintenanceCost"), 11256},
            {QStringLiteral("lblAltLifecycleLeaseValueCost"), 11257},
            {QStringLiteral("lblAltLifecycleIncentivesCost"), 11072},
            {QStringLiteral("lblAltLifecycleDepreciationCost"), 6708},
            {QStringLiteral("lblAltLifecycleSalvageValueCost"), 11260},
            {QStringLiteral("lblAltLifecycleTotalCost"), 11010},
        };
        if (const auto it = lifecycle.find(name); it != lifecycle.end()) return R(it.value()) + u':';
        if (name == QLatin1String("lblAltLifecycleInstallationSubsurfaceCost"))
            return R(11259) + QLatin1Char(' ') + R(6705) + u':';
        if (name == QLatin1String("lblAltLifecycleInstallationEquipmentCost"))
            return R(11259) + QLatin1Char(' ') + R(9215) + u':';
        if (name == QLatin1String("lblAltLifecycleInstallationControlsCost"))
            return R(11259) + QLatin1Char(' ') + R(6706) + u':';
        if (name == QLatin1String("lblAltLifecycleEquipmentReplacementCost"))
            return R(9215) + QLatin1Char(' ') + R(6709) + u':';
        return std::nullopt;
    });
    // The other-fuel captions share their row with the fuel names: they keep
    // to one line (a long caption prints smaller) so the band keeps its height.
    for (const char* name : {"lblAltAnnualOther", "lblAltAnnualOtherCost", "lblAltLifecycleOtherCost"})
        if (ReportControl* c = report.control(QLatin1String(name))) c->canGrow = false;
}

// The hybrid's two cost entries are looked up once before the walk, since inputValues is asked for
// each text control and would otherwise search the cost table again each time.
void FillFinanceInputsReport(ReportLayout& report, const FinanceReportSource& window) {
    const fin::FinanceModel& m = window.financeModel();
    CostEntry hybrid[2];
    for (int mode = 0; mode < 2; ++mode)
        hybrid[mode] = costEntry(m, m.hybridSystem.equipmentName[mode], m.hybridSystem.fuelType[mode]);
    // Runs after the header fill in buildFilledFinanceReport, because this pass also writes the
    // inputs title over the one the header left.
    fillBy(report, [&](const QString& name) { return inputCaptions(name, window); });
    fillBy(report, [&](const QString& name) { return inputValues(name, window, hybrid); });
}

// Captions of the alternate-system table in the detailed inputs report. The window's hybrid labels
// and units are reused for most of them, so a change to a hybrid caption in the window shows here
// too.
void FillFinanceDetailedInputsCaptions(ReportLayout& report, const FinanceReportSource& window) {
    auto cap = [&](C c, int i = 0) { return window.controlText(c, i); };
    auto withUnit = [](const QString& first, const QString& unit) {
        return first + QStringLiteral(" (") + unit + u')';
    };
    fillBy(report, [&](const QString& name) -> Text {
        if (name == QLatin1String("lblCooling2")) return R(2102);
        if (name == QLatin1String("lblHeating2")) return R(2103);
        if (name == QLatin1String("AlternateInputsLabel")) return R(11308);
        // "Alternate System " and the system's number beside it.
        if (name == QLatin1String("lblAlternateSystem")) return R(11219) + QLatin1Char(' ');
        if (name == QLatin1String("AltTypeLabel")) return cap(C::lblHybridType);
        if (name == QLatin1String("AltFuelTypeLabel")) return cap(C::lblFuelType, 1);
        if (name == QLatin1String("AltFullLoadHoursLabel"))
            return withUnit(cap(C::lblAnnualRunningTime), cap(C::lblAnnualRunningHoursUnits, 0));
        if (name == QLatin1String("AltSystemCapacityLabel"))
            return withUnit(cap(C::lblHybridDetails, 0), cap(C::lblHybridEfficiencyUnits, 0));
        // No unit is added here: the cooling and heating efficiencies are put into the rows in
        // units that depend on the equipment, so one unit in the caption would not hold for each
        // row.
        if (name == QLatin1String("AltUnitEfficiencyLabel")) return cap(C::lblHybridDetails, 1);
        if (name == QLatin1String("AltAdditionalPowerLabel"))
            return withUnit(cap(C::lblHybridDetails, 2), cap(C::lblHybridEfficiencyUnits, 4));
        if (name == QLatin1String("AltInstallationAreaLabel"))
            return withUnit(cap(C::lblHybridDetails, 3), cap(C::lblHybridEfficiencyUnits, 6));
        if (name == QLatin1String("AltWaterUsageRateLabel"))
            return withUnit(cap(C::lblHybridWaterUsage), cap(C::lblHybridWaterUsageUnits, 0));
        if (name == QLatin1String("AltInstallationCostsLabel"))
            return withUnit(cap(C::lblFacilityCosts, 4), cap(C::lblFacilityUnits, 2));
        if (name == QLatin1String("altControlsCostsLabel"))
            return withUnit(cap(C::lblFacilityCosts, 6), cap(C::lblFacilityUnits, 4));
        if (name == QLatin1String("AltMaintenanceCostsLabel"))
            return withUnit(cap(C::lblFacilityCosts, 5), cap(C::lblFacilityUnits, 3));
        if (name == QLatin1String("altReplacementLabel"))
            return withUnit(cap(C::lblFacilityCosts, 8), cap(C::lblFacilityUnits, 6));
        return std::nullopt;
    });
}

namespace {

// One alternate system's row of the report's table, its columns in order.
struct AlternateRow {
    // Model and system are held by reference and have to outlive the row. The order of these
    // members matters too: they are set up as declared, and the breakdown below is worked out from
    // m and i, which therefore have to come first.
    const fin::FinanceModel& m;
    const fin::SystemDetails& a;
    const int i;
    const bool metric, inputs;
    // The band's cells as they print: amounts to the tenth and money to the
    // cent, each Total its cooling and heating cells added, the money
    // totals the Results page's lines (fin::alternateCostBreakdown).
    const fin::CostBreakdown b = fin::alternateCostBreakdown(m, i);
    // The cost table's row of each mode's equipment and the slot of its fuel, -1 for none.
    int costRows[2], fuelSlots[2];
    // The columns collect here in the order the methods are called. The caller moves the list out
    // at the end, after which the row object is spent.
    ReportValues r;

    // The index has to lie within the model's list of alternate systems, as it is used to pick the
    // system at once.
    AlternateRow(const fin::FinanceModel& model, int index, bool metricUnits, bool inputsReport)
        : m(model), a(model.alternateSystem[index]), i(index), metric(metricUnits), inputs(inputsReport) {
        for (int mode = 0; mode < 2; ++mode) {
            // Finds for each mode the row of its equipment and then the slot of its fuel in that
            // row. Slots are searched when a row was found, and of several equal fuel names the
            // last one counts. Cooling and heating can lead to different rows.
            costRows[mode] = costRow(m, a.equipmentName[mode]);
            fuelSlots[mode] = -1;
            if (costRows[mode] >= 0)
                for (int f = 0; f < m.numberOfFuelTypes; ++f)
                    if (m.systemTypeCosts[costRows[mode]].fuelType[f] == a.fuelType[mode])
                        fuelSlots[mode] = f;
        }
    }

    // A cost-table value of a mode, 0 when its row or fuel slot is not in the table.
    template <class Member> double table(int mode, Member member) const {
        // The member argument names the array of the cost table to read, so one search result
        // serves maintenance, installation, controls and replacement period. The cast lets it read
        // whole-number arrays as well, and callers that want an int turn it back.
        if (costRows[mode] < 0 || fuelSlots[mode] < 0) return 0;
        return double((m.systemTypeCosts[costRows[mode]].*member)[fuelSlots[mode]]);
    }
    double perSqm(double perSqft) const { return metric ? perSqft * units::SqftPerSqmFinance : perSqft; }
    void put(const char* column, const QVariant& value) { r.emplace_back(QLatin1String(column), value); }
    void putModes(const char* stem, const fin::ModeArray& v) {
        // The column name is the stem with the mode after it: "Annual Additional Power" gives
        // "Annual Additional Power Cooling". The joined text is a temporary that lives to the end
        // of this statement, so its pointer is good for this call of put and must not be kept.
        put((QLatin1String(stem) + QStringLiteral(" Cooling")).toLatin1().constData(), v[0]);
        put((QLatin1String(stem) + QStringLiteral(" Heating")).toLatin1().constData(), v[1]);
    }
    // The total's column name is passed separately because it is not formed from the stem by an
    // ending. The figures arrive in cents and are stored as amounts.
    void putShown(const char* stem, const char* total, const fin::ShownCostRow& row) {
        put((QLatin1String(stem) + QStringLiteral(" Cooling")).toLatin1().constData(),
            fin::centsValue(row.cooling));
        put((QLatin1String(stem) + QStringLiteral(" Heating")).toLatin1().constData(),
            fin::centsValue(row.heating));
        put(total, fin::centsValue(row.total));
    }
    void putAmounts(const char* stem, const char* total, double cooling, double heating) {
        // Rounds the two parts first and adds them as whole tenths, by the same rule as the
        // breakdown cells. 1.26 and 2.26 are stored as 1.3 and 2.3 and their total as 3.6, where
        // the raw sum of 3.52 would have shown as 3.5.
        const double c = shownTenths(cooling), h = shownTenths(heating);
        put((QLatin1String(stem) + QStringLiteral(" Cooling")).toLatin1().constData(), c / 10);
        put((QLatin1String(stem) + QStringLiteral(" Heating")).toLatin1().constData(), h / 10);
        put(total, (c + h) / 10);
    }

    // The system, its equipment, hours, fuels and heating efficiency.
    void identity() {
        put("Project ID", 1);
        // Counts from 1 and follows the system's place in the model, not its place in the table.
        // If the second of three systems is left out by financeAlternateRows, the rows carry the
        // numbers 1 and 3.
        put("System ID", i + 1);
        // A system without a name gets a single space, so the column does not hold an empty text.
        put("Name", a.name.isEmpty() ? QStringLiteral(" ") : a.name);
        put("Equipment Name Cooling", a.equipmentName[0]);
        put("Equipment Name Heating", a.equipmentName[1]);
        put("Eqv Full Load Hours Cooling", Format(a.eqvFullLoadHours[0], u"###0.0"));
        put("Eqv Full Load Hours Heating", Format(a.eqvFullLoadHours[1], u"###0.0"));
        put("Fuel Type Cooling", a.fuelType[0]);
        put("Fuel Type Heating", a.fuelType[1]);
        {
            const QString heating = a.equipmentName[1];
            // The equipment name decides how the heating efficiency is stated. For the first three
            // names the stored fraction is shown as a percentage, so 0.8 becomes 80; for the next
            // two it is put unchanged; for other equipment the column is left out of the row. The
            // names are compared with the string resources, so they have to be in the same
            // language.
            if (heating == R(9003) || heating == R(11042) || heating == R(11041))
                put("Unit Efficiency Heating", 100 * a.unitEfficiency[1]);
            else if (heating == R(11043) || heating == R(11044))
                put("Unit Efficiency Heating", a.unitEfficiency[1]);
        }
    }

    // The annual powers, amounts and costs.
    void annualCosts() {
        // The helper used decides the rounding of a column: putAmounts rounds to tenths and adds
        // those, putShown takes the breakdown's cents, and putModes passes the model's figure on
        // unrounded.
        putAmounts("Annual Power", "Total Annual Power", a.annualPower[0], a.annualPower[1]);
        putModes("Circulation Pump Input Power", a.circulationPumpInputPower);
        putModes("Circulation Pump Power", a.circulationPumpPower);
        putModes("Circulation Pump Motor Efficiency", a.circulationPumpMotorEfficiency);
        putModes("Annual Additional Power", a.annualAdditionalPower);
        putShown("Annual Water Cost", "Total Annual Water Cost", b.annual[fin::kWaterLine]);
        putModes("Annual Other Energy", a.annualOtherEnergy);
        // Taken from the model as it stands, not added from the two columns before it.
        put("Total Annual Other Energy", a.totalAnnualOtherEnergy);
        putShown("Lifecycle Water Cost", "Total Lifecycle Water Cost", b.lifecycle[fin::kWaterLine]);
        putShown("Annual Power Cost", "Total Annual Power Cost", b.annual[fin::kTotalPowerLine]);
        putShown("Lifecycle Power Cost", "Total Lifecycle Power Cost", b.lifecycle[fin::kTotalPowerLine]);
        putShown("Annual Other Energy Cost", "Total Annual Other Energy Cost", b.annual[fin::kOtherFuelLine]);
        putShown("Lifecycle Other Energy Cost", "Total Lifecycle Other Energy Cost",
                 b.lifecycle[fin::kOtherFuelLine]);
        putShown("Annual CO2 Cost", "Total Annual CO2 Cost", b.annual[fin::kCO2Line]);
        putShown("Lifecycle CO2 Cost", "Total Lifecycle CO2 Cost", b.lifecycle[fin::kCO2Line]);
        putShown("Annual Maintenance Cost", "Total Annual Maintenance Cost", b.annual[fin::kMaintenanceLine]);
        putShown("Annual Mechanical Room Lease Cost", "Total Annual Mechanical Room Lease Cost",
                 b.annual[fin::kLeaseLine]);
        putShown("Annual Total Cost", "Total Annual Total Cost", b.annualTotal);
    }

    // The costs over the system's life (per area in the inputs report where the table has them).
    void lifecycleCosts() {
        for (int mode = 0; mode < 2; ++mode) {
            const char* col =
                mode == 0 ? "Lifecycle Maintenance Cost Cooling" : "Lifecycle Maintenance Cost Heating";
            const fin::ShownCostRow& shown = b.lifecycle[fin::kMaintenanceLine];
            // In the inputs report this life-cycle column carries the maintenance rate per area
            // from the cost table, and in the other report the cost over the system's life. The
            // total that follows is the life-cycle cost in both.
            put(col, inputs ? perSqm(table(mode, &fin::SystemCosts::maintenanceCost))
                            : fin::centsValue(mode == 0 ? shown.cooling : shown.heating));
        }
        put("Total Lifecycle Maintenance Cost", fin::centsValue(b.lifecycle[fin::kMaintenanceLine].total));
        putShown("Lifecycle Mechanical Room Lease Cost", "Total Lifecycle Mechanical Room Lease Cost",
                 b.lifecycle[fin::kLeaseLine]);
        for (int mode = 0; mode < 2; ++mode) {
            const char* col =
                mode == 0 ? "Lifecycle Installation Cost Cooling" : "Lifecycle Installation Cost Heating";
            // As with maintenance, the inputs report gets the rate per area here and the results
            // report the money amount. A mode whose equipment or fuel is not in the cost table
            // gives a rate of 0.
            put(col, inputs ? perSqm(table(mode, &fin::SystemCosts::installationCost))
                            : fin::centsValue(mode == 0 ? b.installation.cooling : b.installation.heating));
        }
        put("Total Lifecycle Installation Cost", fin::centsValue(b.installation.total));
        put("Lifecycle Controls Total Costs", fin::centsValue(b.controls));
        put("Lifecycle Equipment Replacement Total Costs", fin::centsValue(b.replacement));
        put("Lifecycle Depreciation Total Costs", fin::centsValue(b.depreciation));
        for (int mode = 0; mode < 2; ++mode) {
            const char* col = mode == 0 ? "Lifecycle Salvage Cost Cooling" : "Lifecycle Salvage Cost Heating";
            // In the inputs report the salvage columns carry the controls cost per area, so their
            // name does not tell their content there. In the results report the salvage is put
            // with a minus sign, as it lowers the cost.
            put(col, inputs ? perSqm(table(mode, &fin::SystemCosts::controlsCost))
                            : -a.lifeCycleSalvageCost[mode]);
        }
        // The salvage the total counts (none when never replaced, or not counted).
        put("Total Lifecycle Salvage Cost", fin::centsValue(b.salvage));
        // Comes back as 0 when the equipment or its fuel is not in the cost table.
        put("Equipment Replacement Period Cooling", int(table(0, &fin::SystemCosts::replacementPeriod)));
        put("Equipment Replacement Period Heating", int(table(1, &fin::SystemCosts::replacementPeriod)));
        // The two modes are the model's own figures, while the total after them is the breakdown's
        // line in cents.
        putModes("Lifecycle Total Cost", a.lifeCycleTotalCost);
        put("Total Lifecycle Total Cost", fin::centsValue(b.lifecycleTotal));
    }

    // The areas, fuel amounts, capacities, cooling efficiency, water and CO2.
    void amountsAndCapacities() {
        // An area is divided by the factor where a cost per area is multiplied by it in perSqm:
        // about 1,076 square feet become 100 square metres.
        put("Installation Area Cooling",
            metric ? a.installationArea[0] / units::SqftPerSqmFinance : a.installationArea[0]);
        put("Installation Area Heating",
            metric ? a.installationArea[1] / units::SqftPerSqmFinance : a.installationArea[1]);
        for (int mode = 0; mode < 2; ++mode) {
            const char* col = mode == 0 ? "Annual Fuel Amount Cooling" : "Annual Fuel Amount Heating";
            const QString fuel = a.fuelType[mode];
            const double amount = a.annualFuelAmount[mode];
            // The amount in the unit the finance window shows it in (natural gas in metric: the kWh burnt).
            const int source = m.sources.indexOf(fuel, fin::kWater);
            // There are three cases: the stored amount for a report that is not metric, a
            // converted amount for a metric report with a fuel in the range, and no amount column
            // at all for a metric report with electricity or an unknown fuel. The text column is
            // put in each case, with otherFuelAmountText supplying the word or blank where there
            // is no amount.
            if (!metric)
                put(col, amount);
            else if (source >= fin::kFuelOil && source <= fin::kBiomass)
                put(col, fin::fuelAmountToDisplay(source, amount, true));
            put(mode == 0 ? "Annual Fuel Text Cooling" : "Annual Fuel Text Heating",
                otherFuelAmountText(source, amount, metric));
        }
        // The model keeps the capacity in thousands of Btu per hour, so 12 of them become about
        // 3.5 kW in a metric report.
        put("Installed Capacity Cooling",
            metric ? a.installedCapacity[0] * units::KwPerKbtuh : a.installedCapacity[0]);
        put("Installed Capacity Heating",
            metric ? a.installedCapacity[1] * units::KwPerKbtuh : a.installedCapacity[1]);
        {
            const QString cooling = a.equipmentName[0];
            const double cop = a.unitEfficiency[0];
            // The stored efficiency is a ratio without a unit, and a metric report prints it as it
            // is. Otherwise the equipment name decides: for two names it is multiplied by
            // KbtuhPerKw, about 3.41, so 3 gives about 10.2; for the third, 12 is divided by that
            // product, which gives about 1.17. For other equipment the column is left out of the
            // row.
            if (cooling == R(11022) || cooling == R(11024))
                put("Unit Efficiency Cooling", metric ? cop : units::KbtuhPerKw * cop);
            else if (cooling == R(11023))
                put("Unit Efficiency Cooling", metric ? cop : 12 / (units::KbtuhPerKw * cop));
        }
        // The water usage is a flow for each unit of cooling capacity, so both parts have to be
        // converted: gallons per minute to litres per second above the line, and tons of
        // refrigeration to kilowatts below it. A usage of 3 becomes about 0.054.
        const double waterFactor = units::LitreSecondPerGpmFinance / units::KwPerTonRefrigerationFinance;
        put("Water Usage Cooling", metric ? a.waterUsage[0] * waterFactor : a.waterUsage[0]);
        put("Water Usage Heating", metric ? a.waterUsage[1] * waterFactor : a.waterUsage[1]);
        const double litres = metric ? units::LitrePerGallon : 1.0;
        // The conversion comes before putAmounts, so the rounding is done in the unit that prints
        // and the total still adds up in it.
        putAmounts("Annual Water Amount", "Total Annual Water Amount", a.annualWaterAmount[0] * litres,
                   a.annualWaterAmount[1] * litres);
        const double tonnes = metric ? units::TonnePerShortTonFinance : 1.0;
        // The parts from power and from other energy are put unrounded. Just the combined CO2
        // amount below goes through putAmounts and has a total that adds the shown cells.
        put("Annual Power CO2 Amount Cooling", a.annualPowerCO2Amount[0] * tonnes);
        put("Annual Power CO2 Amount Heating", a.annualPowerCO2Amount[1] * tonnes);
        put("Annual Other Energy CO2 Amount Cooling", a.annualOtherEnergyCO2Amount[0] * tonnes);
        put("Annual Other Energy CO2 Amount Heating", a.annualOtherEnergyCO2Amount[1] * tonnes);
        putAmounts("Annual CO2 Amount", "Total Annual CO2 Amount", a.annualCO2Amount[0] * tonnes,
                   a.annualCO2Amount[1] * tonnes);
    }
};

} // namespace

// Builds the table rows for the alternate systems in the model's order. The inputs flag changes
// what the maintenance, installation and salvage columns hold, so rows made for one kind of report
// do not suit the other.
std::vector<ReportValues> financeAlternateRows(const FinanceReportSource& window, bool inputs) {
    const fin::FinanceModel& m = window.financeModel();
    const bool metric = window.MetricCheck() == 1;
    std::vector<ReportValues> rows;
    for (int i = 0; i < m.numberOfAlternateSystems; ++i) {
        const fin::SystemDetails& a = m.alternateSystem[i];
        // A system with a zero efficiency in either mode is left out altogether, even if the other
        // mode is filled in. The list can therefore be shorter than the model's, or empty.
        if (a.unitEfficiency[0] == 0 || a.unitEfficiency[1] == 0) continue;
        AlternateRow row(m, i, metric, inputs);
        // The order of these four calls sets the order of the columns in the row.
        row.identity();
        row.annualCosts();
        row.lifecycleCosts();
        row.amountsAndCapacities();
        // Moves the columns out of the row object, which ends with this turn of the loop.
        rows.push_back(std::move(row.r));
    }
    return rows;
}

// The rows are worked out in full before replaceRows is entered, so an exception while building
// them leaves the table as it was. The result and the error text are those of the database, and
// the flag has to match the kind of report about to be printed.
bool FillFinanceReportTables(ReportDatabase& database, const FinanceReportSource& window, bool inputs,
                             QString* error) {
    return database.replaceRows(QStringLiteral("Conventional Systems Data Table"),
                                financeAlternateRows(window, inputs), error);
}

// Builds the layout and fills it in one go. The layout is a local until it is returned, so when a
// caption cannot be read and an exception leaves the fill, the half-filled layout goes with it.
// The database rows are not touched here and need their own call to FillFinanceReportTables.
ReportLayout buildFilledFinanceReport(FinanceReportKind kind, const FinanceReportSource& window,
                                      const ReportLogo& logo) {
    ReportLayout layout = buildFinanceReportLayout(kind);
    if (financeReportShowsResults(kind)) {
        layout.tag = R(11000) + QLatin1Char(' ') + R(9101);
        // The results branch can fill the header first without conflict, since the detailed
        // captions that follow write the same title into the title control.
        FillFinanceReportHeader(layout, window, logo);
        FillFinanceResultsReport(layout, window);
        // Comes after the results fill, which covers the parts that the plain and the detailed
        // report have in common.
        if (kind == FinanceReportKind::Detailed) FillFinanceDetailedCaptions(layout, window);
    } else {
        layout.tag = R(11160) + QLatin1Char(' ') + R(9101);
        textBoxFaces(layout);
        FillFinanceReportHeader(layout, window, logo);
        // Has to follow the header fill: both know the title control, and the later one leaves the
        // inputs title in place.
        FillFinanceInputsReport(layout, window);
        if (kind == FinanceReportKind::DetailedInputs) FillFinanceDetailedInputsCaptions(layout, window);
    }
    layout.windowWidth = 13500;
    layout.windowHeight = 10500;
    return layout;
}

} // namespace cvn
