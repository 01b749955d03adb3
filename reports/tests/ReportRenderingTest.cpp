// Every borehole, horizontal, surface water, zone, finance and piping layout filled from a standard design,
// in each of the five languages, laid out and written to PDF; the renderer's own layout data must show
// pages an engineer can hand on: every text fits its box, no page is empty, no table row or text line is
// split across pages, no two texts run into each other or across a rule or frame, no placeholder caption
// is left, and long tables repeat their column headings. Every page is kept as a picture in the build
// folder (report-pages) for a look by eye.
#include "common/core/Format.h"
#include "common/core/Resources.h"
#include "common/tests/QuickPng.h"
#include "common/ui/MessageBox.h"
#include "common/ui/NumericBox.h"
#include "contracts/core/PipingReportSource.h"
#include "finance/core/FinanceModel.h"
#include "finance/ui/frmFinance.h"
#include "horizontal/ui/HZReportSource.h"
#include "reports/core/FinanceReportLayouts.h"
#include "reports/core/PdfTextLayer.h"
#include "reports/core/PipingReportLayout.h"
#include "reports/core/ProjectReportLayouts.h"
#include "reports/core/ReportDocument.h"
#include "reports/core/ReportFonts.h"
#include "reports/core/ReportPreparation.h"
#include "reports/core/ReportText.h"
#include "reports/core/ZoneReportLayouts.h"
#include "reports/tests/DesignWindows.h"
#include "reports/tests/ReportFixtures.h"
#include "surfacewater/ui/SWReportSource.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>

using namespace cvn;
using namespace cvn::test;

namespace {

QString libraryFile(int lcid) {
    return QStringLiteral(CORVANE_BINARY_DIR "/resources/lib") + resourceLibraryName(lcid) +
           QStringLiteral(".so");
}

QString picturesFolder() {
    const QString dir = QStringLiteral(CORVANE_BINARY_DIR "/report-pages");
    QDir().mkpath(dir);
    return dir;
}

// The language of one run, put back to the test texts afterwards.
class Language {
public:
    explicit Language(int lcid) {
        loaded = QFileInfo::exists(libraryFile(lcid)) && loadResourceLibraryFile(libraryFile(lcid));
    }
    ~Language() { loadResourceLibraryFile(QStringLiteral(REPORTS_TEST_TEXTS)); }
    bool loaded = false;
};

const char* const Names[] = {
    "CATotalLengthLabel",       "CAUnitInletLabel",         "CAUnitOutletLabel",
    "CATotalCapacityLabel",     "CAPeakLoadLabel",          "CAPeakDemandLabel",
    "CAPumpCOPLabel",           "CASystemCOPLabel",         "CAFlowRateLabel",
    "CAEnergyUsageLabel",       "CABoreholeNumberLabel",    "CABoreholeLengthLabel",
    "CASoilTempChangeLabel",    "CAPercentPeakHybridLabel", "CAPercentTotalHybridLabel",
    "CACoolingTowerHoursLabel", "EKWPumpPowerText",         "PIPipeResistanceText",
    "PIGroutConductivityText",  "PIPileDiameterText",       "SOTimeText",
    "PAPatternRowsText",        "PASeparationText"};

// A standard design as the borehole window shows it, metric or not.
void standardDesign(FakeBoreholeWindow& w, bool metric) {
    // The longest year note: two-digit years.
    w.yearNote = GetResourceText(19544).arg(QStringLiteral("20"), QStringLiteral("20"));
    const QString len = metric ? QStringLiteral("m") : QStringLiteral("ft");
    const QString temp = metric ? QStringLiteral("°C") : QStringLiteral("°F");
    for (const char* name : Names)
        for (int i = 0; i < 8; ++i)
            w.t.set(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i), QStringLiteral("123.4"));
    const std::pair<const char*, const char*> values[] = {
        {"CATotalLengthLabel(0)", "12,345.6 ft"},
        {"CATotalLengthLabel(1)", "9,876.5 ft"},
        {"CABoreholeNumberLabel(0)", "36"},
        {"CABoreholeNumberLabel(1)", "36"},
        {"CABoreholeLengthLabel(0)", "342.9 ft"},
        {"CABoreholeLengthLabel(1)", "274.3 ft"},
        {"CAUnitInletLabel(0)", "90.0 °F"},
        {"CAUnitInletLabel(1)", "40.0 °F"},
        {"CATotalCapacityLabel(0)", "1,234.5 kBtu/Hr"},
        {"CAFlowRateLabel(0)", "297.4 gpm"},
        {"FLFlowRateText", "3.00"},
        {"FLFlowRateUnitsLabel", "gpm/ton"},
        {"FLPercentAntifreezeText", "20"},
        {"FLFluidTypeCombo", "Propylene Glycol"},
        {"FLSpecificHeatText", "0.96"},
        {"FLSpecificHeatUnitsLabel", "Btu/(lbm °F)"},
        {"FLFluidDensityText", "64.20"},
        {"FLDensityUnitsLabel", "lbm/ft³"},
        {"SOGroundTempText", "55.0"},
        {"SOGroundTempUnitsLabel", "°F"},
        {"SOSoilTypeCombo", "Clay, damp"},
        {"PIPipeDiameterCombo(0)", "1 1/4 in. (32 mm)"},
        {"PIPipeDiameterCombo(1)", "SDR 11"},
        {"PIPipeResistanceCombo(0)", "Turbulent"},
        {"PIPipeResistanceCombo(1)", "SDR 11"},
        {"PIPipeResistanceUnitsLabel(0)", "ft-hr-°F/Btu"},
        {"PIBoreholeDiameterText", "5.00"},
        {"PIThermalResistanceLabel", "Borehole Thermal Resistance:"},
        {"PIThermalResistanceText", "0.152"},
        {"PIThermalResistanceUnitsLabel", "ft-hr-°F/Btu"},
        {"PIPileCombo", "None"},
        {"CATimeModeCbox(0)", "Monthly"},
        {"CATimeModeCbox(1)", "Design Day"},
        {"PASeparationLabel(0)", "Borehole Separation"},
        {"PAPatternRowsText(0)", "6"},
        {"PAPatternRowsText(1)", "6"},
        {"PASeparationText(0)", "20.0"},
        {"PABoresPerParallelLoopLabel", "Boreholes per Parallel Loop"},
        {"PABoresPerParallelLoopText", "1"},
        {"PAFileNameText(0)", "No File"},
        {"PADepthOfInsulationText", "0.0"},
        {"SOTimeText(0)", "10"},
        {"SOTimeUnitsLabel(0)", "years"},
        {"SOThermalConductivityText", "1.30"},
        {"SOThermalConductivityUnitsLabel", "Btu/(h ft °F)"},
        {"SOThermalDiffusivityText", "0.75"},
        {"SOThermalDiffusivityUnitsLabel", "ft²/day"},
        {"PIConfigurationOption(0)", "Single U-Tube"},
        {"PIPlacementOption(0)", "Average"},
    };
    for (const auto& [key, value] : values)
        w.t.set(QLatin1String(key), QString::fromUtf8(value));
    for (const char* unitLabel : {"PIBoreholeDiameterUnitsLabel", "PIGroutThermalConductivityUnitsLabel",
                                  "PIPileDiameterUnitsLabel", "PASeparationUnitsLabel"})
        for (int i = 0; i < 8; ++i)
            w.t.set(QStringLiteral("%1(%2)").arg(QLatin1String(unitLabel)).arg(i),
                    i == 0 ? len : QStringLiteral("kW"));
    for (int i = 0; i < 8; ++i)
        w.t.set(QStringLiteral("EKWPumpPowerUnitsLabel(%1)").arg(i), QStringLiteral("kW"));
    w.metric = metric ? 1 : 0;
    w.timeMode = 1;
    w.info.projectName = QStringLiteral("North Campus Library and Student Centre Ground Loop, Phase Two "
                                        "(geothermal retrofit of the east wing)");
    w.info.designerName = QStringLiteral("A. Engineer");
    w.info.clientName = QStringLiteral("Northfield County School District");
    w.info.addressLine1 = QStringLiteral("1200 University Avenue");
    w.info.city = QStringLiteral("Springfield");
    w.info.State = QStringLiteral("IL");
    w.info.zip = QStringLiteral("62701");
    w.info.phone = QStringLiteral("(217) 555-0100");
    w.info.email = QStringLiteral("design@example.com");
    QStringList comments;
    for (int i = 1; i <= 70; ++i)
        comments << QStringLiteral("Comment line %1: the loop field lies under the north parking lot; "
                                   "the headers run in the service trench.")
                        .arg(i);
    w.commentText = comments.join(QLatin1Char('\n'));
    w.avgMaxMin[0][0] = 88.4;
    w.avgMaxMin[0][1] = 7;
    w.avgMaxMin[1][0] = 41.2;
    w.avgMaxMin[1][1] = 1;
    w.pkMaxMin[0][0] = 95.3;
    w.pkMaxMin[0][1] = 7;
    w.pkMaxMin[1][0] = 36.8;
    w.pkMaxMin[1][1] = 1;
    w.steps.clear();
    for (int i = 1; i <= 120; ++i)
        w.steps.push_back({i,
                           {1234.56 + i, -42.7 + 0.35 * (i % 24), 61.2 + (i % 12), 71.8, 74.2, 68.4, 38.85,
                            100.0 + (i % 3)}});
}

// 30 zones whose annual hours are not whole (95000 / 60 = 1583.33...), with
// design-day loads and heat pumps of a real building: from one 2-ton unit in
// an office to twelve 10-ton units in the gymnasium, so that every column
// holds numbers as wide as it will ever print side by side (222.4 kBtu/h
// beside 47.12 kW, 28.4 beside 136.0).
void standardZones(FakeZoneManager& w, bool metric) {
    w.metric = metric ? 1 : 0;
    w.zones.clear();
    struct Kind {
        const char* title;
        int units;
        double tons; // nominal cooling of one unit
        int pumpType;
    };
    const Kind kinds[] = {{"Office", 1, 2.0, 0},
                          {"Classroom wing", 4, 5.0, 0},
                          {"Gymnasium", 12, 10.0, 0},
                          {"Kitchen (water-to-water)", 3, 6.0, 1},
                          {"Library reading room", 6, 4.0, 0}};
    for (int i = 0; i < 30; ++i) {
        const Kind& k = kinds[i % 5];
        auto zone = makeZone(QStringLiteral("Zone %1 - %2").arg(i + 1).arg(QLatin1String(k.title)));
        zone->setHours(0, 95000.0 / 60.0);
        zone->setHours(1, 1234.5678);
        zone->setDays(i % 3 == 0 ? 7 : 5);
        const double capacity = 12.0 * k.tons * k.units * (0.95 + 0.01 * (i % 7)); // kBtu/h
        const double share[4] = {0.78, 1.0, 0.86, 0.41};
        for (int b = 0; b < 4; ++b) {
            zone->setGains(b, 0, 0.9 * capacity * share[b] + 0.013 * i);
            zone->setGains(b, 1, 0.7 * capacity * share[3 - b] + 0.017 * i);
        }
        MiniPump& p = *zone->pump();
        p.number = int16_t(k.units);
        p.pumpType = int16_t(k.pumpType);
        p.name = QStringLiteral("GT0%1").arg(k.tons * 12, 0, 'f', 0);
        p.mfgName = QStringLiteral("Acme");
        p.seriesName = QStringLiteral("Series 7");
        p.capacity[0] = capacity;
        p.capacity[1] = 0.82 * capacity;
        p.watts[0] = capacity / 16.4 + 0.003 * i; // kW at an EER near 16.4
        p.watts[1] = 0.82 * capacity / (4.1 * 3.412) + 0.002 * i;
        p.efficiency[0] = p.capacity[0] / (p.watts[0] * 3.412);
        p.efficiency[1] = p.capacity[1] / (p.watts[1] * 3.412);
        p.flowRate[0] = 3.0 * k.tons * k.units; // gpm
        p.flowRate[1] = 3.0 * k.tons * k.units;
        p.plf[0] = 0.9 - 0.01 * (i % 5);
        p.plf[1] = 0.7;
        p.elt[0] = k.pumpType == 0 ? 67.0 : 54.0;
        p.elt[1] = k.pumpType == 0 ? 70.0 : 104.0;
        // Load-side flows are those of one unit.
        p.nominalFlow = int16_t(k.pumpType == 0 ? 400 * k.tons : 3 * k.tons);
        p.elf[0] = k.pumpType == 0 ? 400.0 * k.tons : 2.4 * k.tons;
        p.elf[1] = p.elf[0];
        w.zones.push_back(zone);
    }
    w.info.projectName = QStringLiteral("North Campus Library and Student Centre");
}

// An average block window holding a school's monthly loads (its totals and
// peaks as the window shows them) and design-day gains, in its units.
class MonthlyBlock : public FakeAvgBlock {
public:
    MonthlyBlock() {
        const double cooling[12] = {1.2, 2.5, 6.8, 14.9, 28.4, 41.7, 52.3, 49.8, 33.6, 15.2, 4.1, 1.6};
        const double heating[12] = {61.4, 52.8, 38.2, 21.7, 8.3, 1.9, 0.4, 0.6, 5.2, 19.8, 37.5, 55.9};
        for (int m = 0; m < 12; ++m) {
            totals[m] = Format(1000 * cooling[m], u"###0.0");
            peaks[m] = Format(2.2 * cooling[m] + 60, u"###0.0");
            totals[13 + m] = Format(1000 * heating[m], u"###0.0");
            peaks[13 + m] = Format(1.9 * heating[m] + 40, u"###0.0");
        }
        calculateTotalsAndPeakMax();
        const double gain[8] = {182.4, 236.7, 201.3, 64.8, 48.2, 91.5, 120.6, 214.9};
        for (int i = 0; i < 8; ++i)
            gains[i] = Format(gain[i], u"###0.0");
    }
    void calculateTotalsAndPeakMax() override {
        for (int mode = 0; mode < 2; ++mode) {
            double total = 0;
            for (int m = 0; m < 12; ++m)
                total += totals[13 * mode + m].toDouble();
            totals[13 * mode + 12] = Format(total, u"###0.0");
            peaks[13 * mode + 12] = QStringLiteral("12");
        }
    }
};

struct Problems {
    QStringList list;
    void add(const QString& what) {
        if (list.size() < 25) list << what;
    }
};

QString shown(const PlacedControl& pc) {
    QString t = pc.text.left(40);
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QStringLiteral("%1 \"%2\" (%3,%4 %5x%6)")
        .arg(pc.control->name, t)
        .arg(pc.rect.left())
        .arg(pc.rect.top())
        .arg(pc.rect.width())
        .arg(pc.rect.height());
}

const PlacedControl* placedNamed(const PlacedBand& band, const QString& name) {
    for (const auto& pc : band.controls)
        if (pc.control->name == name) return &pc;
    return nullptr;
}

bool isContent(const PlacedControl& pc) {
    return (pc.control->isText() && !pc.text.trimmed().isEmpty()) ||
           (pc.control->kind == ReportControlKind::Picture && !pc.control->picture.isNull());
}

// Everything the renderer says about the pages, checked against the rules.
Problems check(ReportDocument& doc) {
    Problems p;
    const auto& pages = doc.pages();
    const auto& bands = doc.bands();
    const ReportLayout& layout = doc.layout();
    if (pages.empty()) p.add(QStringLiteral("no page"));
    QString repeatFrom;
    for (const auto& s : layout.sections)
        if (!s.repeatFrom.isEmpty()) repeatFrom = s.repeatFrom;
    for (int page = 0; page < int(pages.size()); ++page) {
        bool content = false;
        bool detailSeen = false;
        bool headingsSeen = false;
        for (const auto& slice : pages[size_t(page)].slices) {
            const PlacedBand& band = bands[size_t(slice.band)];
            const auto kind = layout.sections[size_t(band.section)].kind;
            const bool frame = kind == ReportSectionKind::PageHeader || kind == ReportSectionKind::PageFooter;
            if (band.isDetail) {
                detailSeen = true;
                if (slice.from != 0 || slice.to != band.height)
                    p.add(QStringLiteral("page %1: a table row is split").arg(page + 1));
            }
            for (const auto& pc : band.controls) {
                const int top = pc.rect.top();
                const int bottom = top + std::max(1, pc.rect.height());
                if (bottom <= slice.from || top >= slice.to) continue;
                if (!frame && !slice.repeated && isContent(pc)) content = true;
                if (pc.control->name == repeatFrom && top >= slice.from) headingsSeen = true;
                if (!pc.control->isText() || pc.text.isEmpty()) continue;
                const QString name = pc.control->name;
                if (pc.overflows)
                    p.add(QStringLiteral("page %1: %2 does not fit its box").arg(page + 1).arg(shown(pc)));
                // The layouts mark the captions a fill replaces with a leading
                // "*"; one that reaches the page was never filled.
                if (pc.text.startsWith(QLatin1Char('*')))
                    p.add(QStringLiteral("page %1: %2 prints its placeholder").arg(page + 1).arg(shown(pc)));
                // A page break (not the end of the band) runs through no line.
                for (const QRectF& line : pc.lines.lines) {
                    const double a = top + line.top(), b = top + line.bottom();
                    if (slice.from > 0 && a < slice.from - 0.5 && b > slice.from + 0.5)
                        p.add(QStringLiteral("page %1: a line of %2 is cut at the top")
                                  .arg(page + 1)
                                  .arg(name));
                    if (slice.to < band.height && a < slice.to - 0.5 && b > slice.to + 0.5)
                        p.add(QStringLiteral("page %1: a line of %2 is cut at the bottom")
                                  .arg(page + 1)
                                  .arg(name));
                }
            }
        }
        if (!content) p.add(QStringLiteral("page %1 is empty").arg(page + 1));
        // A table drawn inside a band that a page end cuts goes on below its
        // headings printed again at the top of the next page.
        for (const auto& slice : pages[size_t(page)].slices) {
            const PlacedBand& band = bands[size_t(slice.band)];
            if (slice.repeated || slice.to >= band.height) continue;
            for (const auto& t : layout.sections[size_t(band.section)].tables) {
                const PlacedControl* first = placedNamed(band, t.first);
                const PlacedControl* headings = placedNamed(band, t.headings);
                const PlacedControl* last = placedNamed(band, t.last);
                if (!first || !headings || !last) continue;
                const int top = first->rect.top();
                const int headingsBottom = headings->rect.top() + std::max(1, headings->rect.height());
                const int bottom = last->rect.top() + std::max(1, last->rect.height());
                if (slice.to <= top || slice.to >= bottom) continue;
                bool repeated = false;
                if (page + 1 < int(pages.size()))
                    for (const auto& next : pages[size_t(page) + 1].slices)
                        if (next.repeated && next.band == slice.band && next.from <= top &&
                            next.to >= headingsBottom)
                            repeated = true;
                if (!repeated)
                    p.add(QStringLiteral("page %1: table %2 breaks without its headings on the next page")
                              .arg(page + 1)
                              .arg(t.first));
            }
        }
        if (detailSeen && !repeatFrom.isEmpty() && !headingsSeen)
            p.add(QStringLiteral("page %1: table rows without their column headings").arg(page + 1));
    }
    // Within each band: the ink of a text touches no other text's, no rule
    // and no edge of a frame (the glyphs' outlines as painted, not their
    // line boxes, so that two captions that touch are caught).
    for (const PlacedBand& band : bands) {
        std::vector<std::pair<const PlacedControl*, QRectF>> texts;
        for (const auto& pc : band.controls)
            if (pc.control->isText() && !pc.text.trimmed().isEmpty()) texts.push_back({&pc, pc.glyphInk()});
        for (size_t i = 0; i < texts.size(); ++i) {
            const QRectF& a = texts[i].second;
            if (a.isEmpty()) continue;
            for (size_t j = i + 1; j < texts.size(); ++j) {
                const QRectF& b = texts[j].second;
                const QRectF overlap = a & b;
                if (overlap.width() > 0 && overlap.height() > 0) {
                    p.add(QStringLiteral("%1 runs into %2")
                              .arg(shown(*texts[i].first), shown(*texts[j].first)));
                    continue;
                }
                // Two texts side by side on one line keep at least a thin
                // space apart (a fifth of an em), or they read as one
                // ("28.4136.00").
                const double common = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
                if (b.isEmpty() || common < 0.5 * std::min(a.height(), b.height())) continue;
                const double gap = std::max(a.left(), b.left()) - std::min(a.right(), b.right());
                const double em = 20 * std::min(texts[i].first->font.size, texts[j].first->font.size);
                if (gap < 0.2 * em)
                    p.add(QStringLiteral("%1 runs together with %2")
                              .arg(shown(*texts[i].first), shown(*texts[j].first)));
            }
            for (size_t k = 0; k < band.controls.size(); ++k) {
                const PlacedControl& pc = band.controls[k];
                const auto kind = pc.control->kind;
                if (kind == ReportControlKind::Line && pc.rect.height() == 0) {
                    const double y = pc.rect.top();
                    const double x0 = pc.rect.left(), x1 = pc.rect.left() + pc.control->width;
                    if (y > a.top() && y < a.bottom() && x1 > a.left() && x0 < a.right())
                        p.add(QStringLiteral("%1 crosses %2").arg(pc.control->name, shown(*texts[i].first)));
                } else if (kind == ReportControlKind::Line && pc.rect.width() == 0 &&
                           pc.control->width == 0) {
                    const double x = pc.rect.left();
                    if (x > a.left() && x < a.right() && pc.rect.bottom() > a.top() &&
                        pc.rect.top() < a.bottom())
                        p.add(QStringLiteral("%1 crosses %2").arg(pc.control->name, shown(*texts[i].first)));
                } else if (kind == ReportControlKind::Box || (pc.control->isText() && pc.control->border)) {
                    const QRectF box(pc.rect);
                    // A frame's edge that a filled bar painted later covers
                    // (a heading bar laid over the frame above) is not seen.
                    bool covered = false;
                    for (size_t m = k + 1; m < band.controls.size(); ++m) {
                        const PlacedControl& over = band.controls[m];
                        if (over.control->kind == ReportControlKind::Box && over.control->filled &&
                            QRectF(over.rect).contains(a))
                            covered = true;
                    }
                    if (!covered && box.intersects(a) && !box.contains(a))
                        p.add(QStringLiteral("%1 (ink %3,%4 %5x%6) sticks out of %2")
                                  .arg(shown(*texts[i].first), shown(pc))
                                  .arg(a.left(), 0, 'f', 0)
                                  .arg(a.top(), 0, 'f', 0)
                                  .arg(a.width(), 0, 'f', 0)
                                  .arg(a.height(), 0, 'f', 0));
                }
            }
        }
    }
    return p;
}

// Every page as a picture in the build folder (report-pages), for a look by
// eye: the pages of the machine's own font setup. The runs under the build's
// private setups (REPORTS_FONT_SET) must print the same pages, and writing
// them again over these, side by side with this run, would show nothing new.
// Written the quick way (saveQuickPng: grey, unfiltered rows, the fastest
// deflate), which for pages of text on white is smaller than Qt's writer
// makes them and several times quicker.
void savePages(ReportDocument& doc, const QString& stem) {
    if (qEnvironmentVariableIsSet("REPORTS_FONT_SET")) return;
    for (int page = 0; page < doc.pageCount(); ++page)
        saveQuickPng(doc.pageImage(page, 110),
                     QStringLiteral("%1/%2-page%3.png").arg(picturesFolder(), stem).arg(page + 1));
}

struct LanguageRun {
    int lcid;
    const char* tag;
    bool metric;
    const char* table; // the language's text table in resources/text
};
const LanguageRun Runs[] = {{1033, "en", false, "409"},
                            {1041, "ja", true, "411"},
                            {3082, "es", true, "C0A"},
                            {2052, "zh", true, "804"},
                            {1042, "ko", false, "412"}};

// The language's text table as its file holds it, read once per test program
// (the files do not change while the tests run).
const std::map<int, QString>& textTable(const char* table) {
    static std::map<QString, std::map<int, QString>> read;
    const QString name = QLatin1String(table);
    if (const auto known = read.find(name); known != read.end()) return known->second;
    std::map<int, QString>& texts = read[name];
    QFile f(QStringLiteral(CORVANE_SOURCE_DIR "/resources/text/%1.tsv").arg(name));
    if (!f.open(QIODevice::ReadOnly)) return texts;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        QString line = QString::fromUtf8(raw);
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (line.startsWith(QLatin1Char('#')) || tab < 1) continue;
        bool ok = false;
        const int id = line.left(tab).toInt(&ok);
        if (ok) texts[id] = line.mid(tab + 1).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    }
    return texts;
}

QString captionKey(QString t) {
    t = t.trimmed();
    while (t.endsWith(QLatin1Char(':')))
        t.chop(1);
    return t.trimmed();
}

// The English library texts that the language of `run` words otherwise
// (worked out once per language and test program).
QSet<QString> translatedEnglish(const LanguageRun& run) {
    static std::map<int, QSet<QString>> known;
    if (const auto it = known.find(run.lcid); it != known.end()) return it->second;
    QSet<QString>& out = known[run.lcid];
    if (run.lcid == 1033) return out;
    const auto& english = textTable("409");
    const auto& own = textTable(run.table);
    QSet<QString> same;
    for (const auto& [id, text] : english) {
        const QString key = captionKey(text);
        if (key.size() < 3 || !key.contains(QRegularExpression(QStringLiteral("[A-Za-z]{3}")))) continue;
        const auto it = own.find(id);
        if (it == own.end() || captionKey(it->second) == key)
            same.insert(key);
        else
            out.insert(key);
    }
    out -= same;
    return out;
}

// Captions the layout carries as drawn (English) that the fill left as they were
// although the language's library words them otherwise.
void checkCaptions(const ReportLayout& filled, const ReportLayout& drawn, const QSet<QString>& english,
                   Problems& p) {
    if (english.isEmpty()) return;
    for (const auto& section : filled.sections)
        for (const auto& c : section.controls) {
            if (c.kind != ReportControlKind::Label || !c.visible || c.caption.trimmed().isEmpty()) continue;
            const ReportControl* original = drawn.control(c.name);
            if (!original || original->caption != c.caption) continue;
            if (english.contains(captionKey(c.caption)))
                p.add(QStringLiteral("%1 \"%2\" is English").arg(c.name, c.caption));
        }
}

// A report printed again at once, from the same window, prints the same
// pages: the printing itself changes nothing it prints from.
void expectSameAgain(ReportDocument& first, const ReportPreparation& again, const QString& stem) {
    ASSERT_TRUE(again.document) << stem.toStdString() << ": the second print failed";
    ReportDocument& second = *again.document;
    ASSERT_EQ(first.pageCount(), second.pageCount()) << stem.toStdString();
    for (int page = 0; page < first.pageCount(); ++page)
        EXPECT_TRUE(first.pageImage(page, 48) == second.pageImage(page, 48))
            << stem.toStdString() << ": page " << page + 1 << " differs the second time";
}

// The text of the control `name` stands whole on a page: placed, with the
// text given, within its box, inside a slice of a page.
void expectPrintedWhole(ReportDocument& doc, const QString& name, const QString& text, const QString& stem) {
    int printed = 0;
    for (const auto& page : doc.pages())
        for (const auto& slice : page.slices)
            if (const PlacedControl* pc = placedNamed(doc.bands()[size_t(slice.band)], name)) {
                const int top = pc->rect.top(), bottom = top + std::max(1, pc->rect.height());
                if (top < slice.from || bottom > slice.to) continue;
                ++printed;
                EXPECT_EQ(pc->text, text) << stem.toStdString();
                EXPECT_FALSE(pc->overflows) << stem.toStdString() << ": " << shown(*pc).toStdString();
                EXPECT_EQ(pc->lines.lines.size(), 1u)
                    << stem.toStdString() << ": " << shown(*pc).toStdString();
            }
    EXPECT_EQ(printed, 1) << stem.toStdString() << ": " << name.toStdString() << " printed " << printed
                          << " times";
}

void checkAndExport(ReportDocument& doc, const QString& stem, QTemporaryDir& dir,
                    const ReportLayout* drawn = nullptr, const QSet<QString>& english = {}) {
    Problems problems = check(doc);
    if (drawn) checkCaptions(doc.layout(), *drawn, english, problems);
    EXPECT_TRUE(problems.list.isEmpty())
        << stem.toStdString() << ":\n  " << problems.list.join(QStringLiteral("\n  ")).toStdString();
    const QString pdf = dir.filePath(stem + QStringLiteral(".pdf"));
    QString error;
    ASSERT_TRUE(doc.exportPdf(pdf, &error)) << error.toStdString();
    EXPECT_EQ(pdfPageCount(pdf), doc.pageCount()) << stem.toStdString();
    savePages(doc, stem);
}

} // namespace

TEST(RenderedReports, BoreholeLayoutsInEveryLanguage) {
    QTemporaryDir dir;
    const ProjectReportKind kinds[] = {ProjectReportKind::BHShort,      ProjectReportKind::BH,
                                       ProjectReportKind::BHLoads,      ProjectReportKind::BHLoadsTemps,
                                       ProjectReportKind::BHTemp,       ProjectReportKind::BHTemp2,
                                       ProjectReportKind::BHResidential};
    for (const LanguageRun& run : Runs) {
        Language language(run.lcid);
        const QSet<QString> english = translatedEnglish(run);
        if (!language.loaded) {
            ADD_FAILURE() << "language library " << run.lcid << " not built";
            continue;
        }
        MonthlyBlock loads;
        loads.metric = run.metric;
        FakeBoreholeWindow window;
        standardDesign(window, run.metric);
        window.link = QStringLiteral("frmAvgBlock");
        window.loadsHome = &loads;
        for (ProjectReportKind kind : kinds) {
            ReportPreparation prepared = prepareBoreholeReport(kind, window, ReportLogo{}, 12000);
            ASSERT_TRUE(prepared.document)
                << prepared.databaseError.toStdString()
                << (prepared.fillError ? prepared.fillError->description().toStdString() : std::string());
            const QString stem =
                prepared.document->layout().layoutName + QLatin1Char('-') + QLatin1String(run.tag);
            const ReportLayout drawn = buildProjectReportLayout(kind);
            checkAndExport(*prepared.document, stem, dir, &drawn, english);
            expectSameAgain(*prepared.document, prepareBoreholeReport(kind, window, ReportLogo{}, 12000),
                            stem);
            // A layout that prints a Design Day length prints the year it is
            // sized for, whole, on a page.
            if (drawn.control(QStringLiteral("BoreholeLengthCoolingTextLabel")))
                expectPrintedWhole(*prepared.document, QStringLiteral("GoverningYearTextLabel"),
                                   window.yearNote, stem);
        }
        // A design linked to no loads window prints its loads reports too,
        // with the loads block's headings and no placeholder.
        window.link.clear();
        window.loadsHome = nullptr;
        for (ProjectReportKind kind : {ProjectReportKind::BHLoads, ProjectReportKind::BHLoadsTemps}) {
            ReportPreparation prepared = prepareBoreholeReport(kind, window, ReportLogo{}, 12000);
            ASSERT_TRUE(prepared.document)
                << prepared.databaseError.toStdString()
                << (prepared.fillError ? prepared.fillError->description().toStdString() : std::string());
            const QString stem = prepared.document->layout().layoutName + QStringLiteral("-unlinked-") +
                                 QLatin1String(run.tag);
            const ReportLayout drawn = buildProjectReportLayout(kind);
            checkAndExport(*prepared.document, stem, dir, &drawn, english);
        }
    }
}

TEST(RenderedReports, HorizontalAndSurfaceWaterLayoutsInEveryLanguage) {
    QTemporaryDir dir;
    setMsgBoxAnswerer([](const MsgBoxCall& call) {
        ADD_FAILURE() << call.text.toStdString();
        return vbOK;
    });
    QStringList comments;
    for (int i = 1; i <= 40; ++i)
        comments << QStringLiteral("Comment line %1: the headers run in the service trench along the "
                                   "north parking lot.")
                        .arg(i);
    for (const LanguageRun& run : Runs) {
        Language language(run.lcid);
        const QSet<QString> english = translatedEnglish(run);
        if (!language.loaded) {
            ADD_FAILURE() << "language library " << run.lcid << " not built";
            continue;
        }
        auto horizontal = calculatedHorizontalWindow(run.metric);
        horizontal->design().project.comments = comments.join(QLatin1Char('\n'));
        const auto hzSource = hz::makeHorizontalReportSource(*horizontal);
        for (ProjectReportKind kind :
             {ProjectReportKind::HZShort, ProjectReportKind::HZ, ProjectReportKind::HZResidential}) {
            ReportPreparation prepared = prepareHorizontalReport(kind, *hzSource, ReportLogo{}, 12000);
            ASSERT_TRUE(prepared.document)
                << prepared.notCalculated.toStdString()
                << (prepared.fillError ? prepared.fillError->description().toStdString() : std::string());
            const QString stem =
                prepared.document->layout().layoutName + QLatin1Char('-') + QLatin1String(run.tag);
            const ReportLayout drawn = buildProjectReportLayout(kind);
            checkAndExport(*prepared.document, stem, dir, &drawn, english);
            expectSameAgain(*prepared.document, prepareHorizontalReport(kind, *hzSource, ReportLogo{}, 12000),
                            stem);
        }
        StandaloneSWHost host;
        std::unique_ptr<frmSWDesign> surfaceWater(calculatedSurfaceWaterWindow(host, run.metric));
        surfaceWater->design().project.projectName = horizontal->design().project.projectName;
        surfaceWater->design().project.comments = comments.join(QLatin1Char('\n'));
        const auto swSource = makeSurfaceWaterReportSource(*surfaceWater);
        for (ProjectReportKind kind :
             {ProjectReportKind::SWShort, ProjectReportKind::SW, ProjectReportKind::SWResidential}) {
            ReportPreparation prepared = prepareSurfaceWaterReport(kind, *swSource, ReportLogo{}, 12000);
            ASSERT_TRUE(prepared.document)
                << prepared.notCalculated.toStdString()
                << (prepared.fillError ? prepared.fillError->description().toStdString() : std::string());
            const QString stem =
                prepared.document->layout().layoutName + QLatin1Char('-') + QLatin1String(run.tag);
            const ReportLayout drawn = buildProjectReportLayout(kind);
            checkAndExport(*prepared.document, stem, dir, &drawn, english);
            expectSameAgain(*prepared.document,
                            prepareSurfaceWaterReport(kind, *swSource, ReportLogo{}, 12000), stem);
        }
    }
    setMsgBoxAnswerer(nullptr);
}

TEST(RenderedReports, ZoneLayoutsInEveryLanguage) {
    QTemporaryDir dir;
    const ZoneReportKind kinds[] = {ZoneReportKind::Concise, ZoneReportKind::Detailed,
                                    ZoneReportKind::Equipment, ZoneReportKind::Loads, ZoneReportKind::Names};
    for (const LanguageRun& run : Runs) {
        Language language(run.lcid);
        const QSet<QString> english = translatedEnglish(run);
        if (!language.loaded) {
            ADD_FAILURE() << "language library " << run.lcid << " not built";
            continue;
        }
        FakeZoneManager window;
        standardZones(window, run.metric);
        for (ZoneReportKind kind : kinds) {
            ReportPreparation prepared = prepareZoneReport(kind, window, ReportLogo{});
            ASSERT_TRUE(prepared.document) << prepared.databaseError.toStdString();
            const QString stem =
                prepared.document->layout().layoutName + QLatin1Char('-') + QLatin1String(run.tag);
            const ReportLayout drawn = buildZoneReportLayout(kind);
            checkAndExport(*prepared.document, stem, dir, &drawn, english);
            expectSameAgain(*prepared.document, prepareZoneReport(kind, window, ReportLogo{}), stem);
            if (kind != ZoneReportKind::Concise && kind != ZoneReportKind::Equipment) continue;
            // The power heading is one word ("消費電力"): never broken over two lines.
            bool seen = false;
            for (const PlacedBand& band : prepared.document->bands())
                if (const PlacedControl* power = placedNamed(band, QStringLiteral("PowerLabel"))) {
                    seen = true;
                    EXPECT_EQ(power->lines.lines.size(), 1u)
                        << stem.toStdString() << " " << power->text.toStdString();
                }
            EXPECT_TRUE(seen) << stem.toStdString();
        }
    }
}

namespace {

// A finance analysis as a user enters it: geothermal heat pumps with a
// natural-gas hybrid heater, three alternate systems, a long project name.
void standardFinance(fin::frmFinance& w, bool metric) {
    auto type = [&w](const QString& name, const QString& text) {
        auto* e = w.findChild<QLineEdit*>(name);
        ASSERT_TRUE(e) << name.toStdString();
        e->setText(text);
        w.box(name)->leave();
    };
    auto choose = [&w](const QString& name, int textId) {
        auto* combo = w.findChild<QComboBox*>(name);
        ASSERT_TRUE(combo) << name.toStdString();
        const int i = combo->findText(GetResourceText(textId));
        ASSERT_GE(i, 0) << name.toStdString() << " " << textId;
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    };
    w.MetricCheck()->setChecked(false);
    for (int mode : {0, 1}) {
        type(QStringLiteral("txtGeoInstalledCapacity_%1").arg(mode), QStringLiteral("1234.5"));
        type(QStringLiteral("txtGeoEqvFullLoadHours_%1").arg(mode), QStringLiteral("1800"));
        type(QStringLiteral("txtGeoCirculationPumpPower_%1").arg(mode), QStringLiteral("7.5"));
        type(QStringLiteral("txtGeoCirculationPumpMotorEfficiency_%1").arg(mode), QStringLiteral("85"));
    }
    type(QStringLiteral("txtGeoSeasonalEfficiency_0"), QStringLiteral("16.5"));
    type(QStringLiteral("txtGeoSeasonalEfficiency_1"), QStringLiteral("3.8"));
    choose(QStringLiteral("cbxHybridEquipmentType_1"), 9003);
    choose(QStringLiteral("cbxHybridFuelType_1"), 11112);
    type(QStringLiteral("txtHybridInstalledCapacity_1"), QStringLiteral("500"));
    type(QStringLiteral("txtHybridEqvFullLoadHours_1"), QStringLiteral("400"));
    type(QStringLiteral("txtHybridUnitEfficiency_1"), QStringLiteral("85"));
    fin::FinanceModel& m = w.model();
    for (int i = 0; i < 3; ++i) {
        fin::SystemDetails& a = m.alternateSystem[i];
        a.equipmentName[0] = GetResourceText(i == 1 ? 11023 : 11022);
        a.fuelType[0] = GetResourceText(11110);
        a.installedCapacity[0] = 1500;
        a.unitEfficiency[0] = 3.2 + i;
        a.equipmentName[1] = GetResourceText(9003);
        a.fuelType[1] = GetResourceText(11112);
        a.installedCapacity[1] = 1500;
        a.unitEfficiency[1] = 0.82;
    }
    m.project.projectName = QStringLiteral("North Campus Library and Student Centre Ground Loop, Phase Two "
                                           "(geothermal retrofit of the east wing)");
    m.project.designerName = QStringLiteral("A. Engineer");
    m.project.clientName = QStringLiteral("Northfield County School District");
    m.project.addressLine1 = QStringLiteral("1200 University Avenue");
    m.project.city = QStringLiteral("Springfield");
    m.project.currentDate = QDate(2026, 12, 17);
    m.project.projectStartDate = QDate(2027, 3, 1);
    w.MetricCheck()->setChecked(metric);
    w.findChild<QPushButton*>(QStringLiteral("CACalculateCommand_0"))->click();
}

} // namespace

TEST(RenderedReports, FinanceLayoutsInEveryLanguage) {
    QTemporaryDir dir;
    setMsgBoxAnswerer([](const MsgBoxCall& call) {
        ADD_FAILURE() << call.text.toStdString();
        return vbOK;
    });
    const FinanceReportKind kinds[] = {FinanceReportKind::Concise, FinanceReportKind::Detailed,
                                       FinanceReportKind::ConciseInputs, FinanceReportKind::DetailedInputs,
                                       FinanceReportKind::Analysis};
    for (const LanguageRun& run : Runs) {
        Language language(run.lcid);
        const QSet<QString> english = translatedEnglish(run);
        if (!language.loaded) {
            ADD_FAILURE() << "language library " << run.lcid << " not built";
            continue;
        }
        auto* window = new fin::frmFinance;
        window->Form_Load();
        standardFinance(*window, run.metric);
        for (FinanceReportKind kind : kinds) {
            ReportPreparation prepared = prepareFinanceReport(kind, window->reportSource(), ReportLogo{});
            ASSERT_TRUE(prepared.document)
                << prepared.databaseError.toStdString()
                << (prepared.fillError ? prepared.fillError->description().toStdString() : std::string());
            const QString stem =
                prepared.document->layout().layoutName + QLatin1Char('-') + QLatin1String(run.tag);
            const ReportLayout drawn = buildFinanceReportLayout(kind);
            checkAndExport(*prepared.document, stem, dir, &drawn, english);
            expectSameAgain(*prepared.document,
                            prepareFinanceReport(kind, window->reportSource(), ReportLogo{}), stem);
            // One form for negative money on every page: in parentheses, as
            // the finance window shows it, never a leading minus.
            static const QRegularExpression minusMoney(
                QStringLiteral("^[-\u2212]\\s*[0-9][0-9,. ]*[.,][0-9]{2}$"));
            for (const PlacedBand& band : prepared.document->bands())
                for (const PlacedControl& placed : band.controls)
                    EXPECT_FALSE(minusMoney.match(placed.text.trimmed()).hasMatch())
                        << stem.toStdString() << " "
                        << (placed.control ? placed.control->name.toStdString() : "") << " \""
                        << placed.text.toStdString() << "\"";
        }
        window->findChild<QPushButton*>(QStringLiteral("FISaveCommand"))->setEnabled(false);
        delete window;
    }
    setMsgBoxAnswerer(nullptr);
}

// The money cells of every finance report, the detailed one above all,
// found by reading the printed cells: every text that is a number with
// cents. The geothermal system here costs more to run than its alternates
// (savings below zero), a tax credit outweighs its installation (a total
// below zero) and the salvage and depreciation options are on, so negative
// money prints on several pages. In every language it takes the one form of
// the finance window, the amount in parentheses, never a minus sign; and a
// row that does not apply to an alternate shows the window's own placeholder.
TEST(RenderedReports, FinanceReportsPrintNegativeMoneyInOneForm) {
    setMsgBoxAnswerer([](const MsgBoxCall& call) {
        ADD_FAILURE() << call.text.toStdString();
        return vbOK;
    });
    static const QRegularExpression money(QStringLiteral(
        "^(\\()?([-\u2212\u2013]\\s*)?[0-9]{1,3}([,.\u00a0\u202f ][0-9]{3})*[.,][0-9]{2}(\\))?$"));
    static const QRegularExpression dashes(QStringLiteral("^[-\u2212\u2013\u2014 ]+$"));
    for (const LanguageRun& run : Runs) {
        Language language(run.lcid);
        if (!language.loaded) {
            ADD_FAILURE() << "language library " << run.lcid << " not built";
            continue;
        }
        auto* window = new fin::frmFinance;
        window->Form_Load();
        standardFinance(*window, run.metric);
        for (const char* option : {"salvageCheck", "macrsCheck"})
            window->findChild<QCheckBox*>(QLatin1String(option))->click();
        fin::FinanceModel& m = window->model();
        for (int i = 0; i < 3; ++i)
            m.alternateSystem[i].unitEfficiency[0] = 30;
        // A credit above the whole installation: a life-cycle total below zero.
        m.taxData.fixedTaxCredit = 5.0e6;
        window->findChild<QPushButton*>(QStringLiteral("CACalculateCommand_0"))->click();
        // The detailed report, and the other four kinds from the same window.
        for (FinanceReportKind kind :
             {FinanceReportKind::Detailed, FinanceReportKind::Concise, FinanceReportKind::ConciseInputs,
              FinanceReportKind::DetailedInputs, FinanceReportKind::Analysis}) {
            ReportPreparation prepared = prepareFinanceReport(kind, window->reportSource(), ReportLogo{});
            ASSERT_TRUE(prepared.document) << prepared.databaseError.toStdString();
            ReportDocument& doc = *prepared.document;
            const std::string report = std::string(run.tag) + " " + doc.layout().layoutName.toStdString();
            std::map<int, int> pageOfBand;
            for (int page = 0; page < doc.pageCount(); ++page)
                for (const PageSlice& slice : doc.pages()[size_t(page)].slices)
                    pageOfBand.emplace(slice.band, page);
            int cells = 0;
            std::set<int> negativePages;
            for (size_t b = 0; b < doc.bands().size(); ++b)
                for (const PlacedControl& placed : doc.bands()[b].controls) {
                    const QString text = placed.text.trimmed();
                    const std::string where = report + " page " + std::to_string(pageOfBand[int(b)] + 1) +
                                              " " +
                                              (placed.control ? placed.control->name.toStdString() : "") +
                                              " \"" + text.toStdString() + "\"";
                    if (dashes.match(text).hasMatch()) {
                        EXPECT_EQ(text, QStringLiteral("---")) << where;
                    }
                    const QRegularExpressionMatch cell = money.match(text);
                    if (!cell.hasMatch()) continue;
                    ++cells;
                    EXPECT_TRUE(cell.captured(2).isEmpty()) << where;
                    EXPECT_EQ(cell.captured(1).isEmpty(), cell.captured(4).isEmpty()) << where;
                    if (!cell.captured(1).isEmpty()) negativePages.insert(pageOfBand[int(b)]);
                }
            EXPECT_GT(cells, 10) << report;
            if (kind != FinanceReportKind::Detailed) continue;
            EXPECT_GT(cells, 100) << report;
            EXPECT_GE(negativePages.size(), 2u) << report << ": negative money on fewer pages than expected";
        }
        window->findChild<QPushButton*>(QStringLiteral("FISaveCommand"))->setEnabled(false);
        delete window;
    }
    setMsgBoxAnswerer(nullptr);
}

namespace {

// The piping window as the report reads it: the texts its summary and fluid
// panel show after a calculation of a mid-sized system.
class FakePipingWindow : public PipingReportSource {
public:
    explicit FakePipingWindow(bool metric) : metric(metric) {
        using C = PipingControl;
        set(C::lblResultsTotalPipeLength, 1, metric ? QStringLiteral("3657.6") : QStringLiteral("12000.0"));
        set(C::lblResultsTotalPipeLength, 3, metric ? QStringLiteral("2743.2") : QStringLiteral("9000.0"));
        set(C::lblNumberofGHXModules, 1, QStringLiteral("12 | 3 | 1"));
        set(C::lblResultsNumberofCircuits, 1, QStringLiteral("120"));
        set(C::lblIncludedBalancingValves, 0, GetResourceText(13152));
        set(C::lblResultsSystemFluidType, 1, GetResourceText(2224));
        set(C::lblResultsSystemFluidVolume, 1, metric ? QStringLiteral("4921.0") : QStringLiteral("1300.0"));
        set(C::FLFreezingPointLabel, 2, QStringLiteral("20.0"));
        set(C::FLFreezePointCombo, 0, metric ? QStringLiteral("-6.7") : QStringLiteral("20.0"));
        set(C::PIDesignTemperatureCombo, 0, metric ? QStringLiteral("-1.1") : QStringLiteral("30.0"));
        set(C::lblOperations, 0, GetResourceText(13147) + QStringLiteral(" - ") + GetResourceText(13148));
        set(C::lblResultsSystemFlowRate, 1, metric ? QStringLiteral("18.9") : QStringLiteral("300.0"));
        set(C::lblResultsSystemPressureDrop, 1, metric ? QStringLiteral("103.7") : QStringLiteral("34.7"));
        set(C::lblResultsSystemPressureDrop, 3, metric ? QStringLiteral("62.8") : QStringLiteral("21.0"));
        set(C::lblResultsReynoldsRange, 1, QStringLiteral("2650"));
        set(C::lblResultsReynoldsRange, 2, QStringLiteral(" <--> 3980"));
        set(C::lblTotalCircPumpPower, 1, metric ? QStringLiteral("3.27") : QStringLiteral("4.38"));
        set(C::lblDesignScore, 0, GetResourceText(16902) + QLatin1Char(':'));
        set(C::lblDesignScore, 1, QStringLiteral("4.4"));
        set(C::lblResultsPurgeFlowRate, 1, metric ? QStringLiteral("10.4") : QStringLiteral("165.0"));
        set(C::lblResultsPurgePressureDrop, 1, metric ? QStringLiteral("298.9") : QStringLiteral("100.0"));
        set(C::lblRequiredPurgePumpPower, 1, metric ? QStringLiteral("5.18") : QStringLiteral("6.94"));
    }
    void set(PipingControl c, int i, const QString& t) { texts[{int(c), i}] = t; }

    QString name() const override { return QStringLiteral("frmPiping"); }
    int PIPrintOption() const override { return printOption; }
    void setPIPrintOption(int option) override { printOption = option; }
    int MetricCheck() const override { return metric ? 1 : 0; }
    QString controlText(PipingControl c, int index) const override {
        const auto it = texts.find({int(c), index});
        if (it == texts.end()) throw missingMemberError();
        return it->second;
    }

    bool metric;
    int printOption = 0;
    std::map<std::pair<int, int>, QString> texts;
};

} // namespace

TEST(RenderedReports, PipingLayoutInEveryLanguage) {
    QTemporaryDir dir;
    for (const LanguageRun& run : Runs) {
        Language language(run.lcid);
        const QSet<QString> english = translatedEnglish(run);
        if (!language.loaded) {
            ADD_FAILURE() << "language library " << run.lcid << " not built";
            continue;
        }
        FakePipingWindow window(run.metric);
        ReportPreparation prepared = preparePipingReport(window, ReportLogo{}, QDate(2026, 12, 17));
        ASSERT_TRUE(prepared.document);
        EXPECT_FALSE(prepared.fillError);
        EXPECT_EQ(prepared.document->pageCount(), 1);
        const QString stem = QStringLiteral("rptPIShort2-") + QLatin1String(run.tag);
        const ReportLayout drawn = buildPipingReportLayout();
        checkAndExport(*prepared.document, stem, dir, &drawn, english);
        expectSameAgain(*prepared.document, preparePipingReport(window, ReportLogo{}, QDate(2026, 12, 17)),
                        stem);
    }
}

// Captions follow the window's unit switch; values are the window's texts unchanged.
TEST(PipingReport, CaptionsFollowTheUnitsValuesAreCopied) {
    Language language(1033);
    ASSERT_TRUE(language.loaded);
    struct Case {
        bool metric;
        const char* control;
        const char* caption;
    };
    const Case cases[] = {
        {false, "TotalPipeLengthLabel", "Total Pipe Length (ft):"},
        {true, "TotalPipeLengthLabel", "Total Pipe Length (m):"},
        {false, "SystemFluidVolumeLabel", "System Fluid Volume (Gallons):"},
        {true, "SystemFluidVolumeLabel", "System Fluid Volume (Liters):"},
        {false, "FreezePtProtectionLabel", "Freeze Point Protection (\u00b0F):"},
        {true, "MinimumDesignTempLabel", "Minimum Design Temperature (\u00b0C):"},
        {false, "SystemFlowRateLabel", "System Flow Rate (gpm):"},
        {true, "SystemFlowRateLabel", "System Flow Rate (L/s):"},
        {false, "SystemPressureDropLabel", "System Pressure Drop (ft.hd.):"},
        {true, "SystemPressureDropLabel", "System Pressure Drop (kPa):"},
        {false, "MaxModulePressureDropLabel", "Max GHX Module Pressure Drop (ft.hd.):"},
        {false, "TotalCircPumpPowerLabel", "Total Circulation Pump Power (hP):"},
        {true, "PurgePumpPowerLabel", "Required Purge Pump Power (kW):"},
        {false, "PurgingFlowRateLabel", "Purging Flow Rate (gpm):"},
        {true, "PurgingFlowRateLabel", "Purging Flow Rate (L/s):"},
        {false, "PurgingPerformanceLabel", "Purging Performance (Fluid:Water)"},
        {false, "GHXModuleNumberLabel", "Modules | Manifolds | Pre-Manifold:"},
        {false, "AntiFreezePercentLabel", "Antifreeze Percentage (%)"},
        {false, "OperationalPerformanceLabel", "Operational Performance - PEAK LOAD Mode"},
        {false, "GHXModuleNumberTextLabel", "12 | 3 | 1"},
        {false, "ReynoldsNumberRange2TextLabel", " <--> 3980"},
        {true, "PurgePumpPowerTextLabel", "5.18"},
        {false, "TitleLabel", "Piping Report  -  "},
    };
    for (const Case& k : cases) {
        FakePipingWindow window(k.metric);
        ReportPreparation prepared = preparePipingReport(window, ReportLogo{}, QDate(2026, 12, 17));
        ASSERT_TRUE(prepared.document);
        const ReportControl* c = prepared.document->layout().control(QLatin1String(k.control));
        ASSERT_TRUE(c) << k.control;
        const QString expected = QString::fromUtf8(k.caption);
        if (QLatin1String(k.control) == QLatin1String("TitleLabel"))
            EXPECT_TRUE(c->caption.startsWith(expected)) << c->caption.toStdString();
        else
            EXPECT_EQ(c->caption, expected) << k.control;
        EXPECT_EQ(c->font.name, QStringLiteral("Times New Roman")) << k.control;
    }
    // A member the window lacks stops the results fill there: the report
    // still opens, the labels before keep their texts, the rest their placeholders.
    FakePipingWindow window(false);
    window.texts.erase({int(PipingControl::lblResultsSystemFlowRate), 1});
    ReportPreparation prepared = preparePipingReport(window, ReportLogo{}, QDate(2026, 12, 17));
    ASSERT_TRUE(prepared.document);
    ASSERT_TRUE(prepared.fillError);
    EXPECT_EQ(prepared.fillError->number(), ErrMissingMember);
    const ReportLayout& layout = prepared.document->layout();
    EXPECT_EQ(layout.control(QStringLiteral("CircuitNumberTextLabel"))->caption, QStringLiteral("120"));
    EXPECT_EQ(layout.control(QStringLiteral("SystemFlowRateTextLabel"))->caption, QStringLiteral("0.0"));
    EXPECT_EQ(layout.control(QStringLiteral("PurgePumpPowerTextLabel"))->caption, QStringLiteral("0.0"));
    EXPECT_EQ(layout.tag, QStringLiteral("Piping Report"));
}

// A report's dates are those of its language, whatever the machine's locale:
// the short date of each language (CLDR) with a four-digit year.
TEST(ReportText, DatesFollowTheReportsLanguage) {
    const QLocale before;
    QLocale::setDefault(QLocale::c()); // a machine without a locale of its own
    const struct {
        int lcid;
        const char* date;
    } cases[] = {{1033, "12/18/2026"},
                 {1041, "2026/12/18"},
                 {3082, "18/12/2026"},
                 {2052, "2026/12/18"},
                 {1042, "2026. 12. 18."}};
    for (const auto& c : cases) {
        Language language(c.lcid);
        ASSERT_TRUE(language.loaded) << c.lcid;
        EXPECT_EQ(reportDateText(QDate(2026, 12, 18)), QString::fromUtf8(c.date)) << c.lcid;
    }
    // A user whose locale speaks the report's language keeps the order of his country.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    {
        Language language(1033);
        EXPECT_EQ(reportDateText(QDate(2026, 12, 18)), QStringLiteral("18/12/2026"));
    }
    QLocale::setDefault(before);
}

namespace {

// The text operators of a page's content stream, in drawing order: each
// font chosen ("/F7 9 Tf": `font` takes its resource name) and each glyph
// code of a hex string shown ("<002A0031> Tj": `glyph` takes 0x2A, 0x31).
// A plain scan, as a content stream is drawn token after token: the pages
// of the text tables show some hundred thousand strings each.
template <class Font, class Glyph> void contentTokens(const QByteArray& drawn, Font&& font, Glyph&& glyph) {
    const char* const data = drawn.constData();
    const qsizetype size = drawn.size();
    const auto isWord = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    };
    const auto isBlank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    const auto hexValue = [](char c) {
        return c >= '0' && c <= '9'   ? c - '0'
               : c >= 'A' && c <= 'F' ? c - 'A' + 10
               : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                      : -1;
    };
    // The run of characters from `at` that `in` takes: where it ends.
    const auto skip = [&](qsizetype at, auto in) {
        while (at < size && in(data[at]))
            ++at;
        return at;
    };
    const auto followedBy = [&](qsizetype at, const char* op) {
        return at + 1 < size && data[at] == op[0] && data[at + 1] == op[1];
    };
    for (qsizetype at = 0; at < size;) {
        if (data[at] == '/') { // a name, a size, Tf
            const qsizetype name = at + 1, nameEnd = skip(name, isWord);
            const qsizetype sizeAt = skip(nameEnd, isBlank);
            const qsizetype sizeEnd = skip(sizeAt, [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
            const qsizetype op = skip(sizeEnd, isBlank);
            if (nameEnd > name && sizeAt > nameEnd && sizeEnd > sizeAt && op > sizeEnd &&
                followedBy(op, "Tf")) {
                font(QByteArrayView(data + name, nameEnd - name));
                at = op + 2;
                continue;
            }
        } else if (data[at] == '<') { // a hex string, Tj
            const qsizetype codes = at + 1, codesEnd = skip(codes, [&](char c) { return hexValue(c) >= 0; });
            if (codesEnd < size && data[codesEnd] == '>') {
                const qsizetype op = skip(codesEnd + 1, isBlank);
                if (followedBy(op, "Tj")) {
                    for (qsizetype i = codes; i + 4 <= codesEnd; i += 4)
                        glyph((hexValue(data[i]) << 12) | (hexValue(data[i + 1]) << 8) |
                              (hexValue(data[i + 2]) << 4) | hexValue(data[i + 3]));
                    at = op + 2;
                    continue;
                }
            }
        }
        ++at;
    }
}

// The text a PDF file's pages give a reader that copies or searches them:
// every shown glyph through its font's ToUnicode map, in drawing order.
// Enough of the format for the files the report writer makes.
QString pdfText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString file = QString::fromLatin1(f.readAll());
    std::map<int, QString> objects;
    for (qsizetype pos = 0;;) {
        const qsizetype at = file.indexOf(QLatin1String(" 0 obj"), pos);
        if (at < 0) break;
        qsizetype digits = at;
        while (digits > 0 && file[digits - 1].isDigit())
            --digits;
        const qsizetype end = file.indexOf(QLatin1String("endobj"), at);
        if (end < 0) break;
        objects[file.mid(digits, at - digits).toInt()] = file.mid(at + 6, end - at - 6);
        pos = end + 6;
    }
    auto stream = [](const QString& body) {
        const qsizetype start = body.indexOf(QLatin1String("stream"));
        const qsizetype end = body.lastIndexOf(QLatin1String("endstream"));
        if (start < 0 || end < start) return QByteArray();
        qsizetype from = start + 6;
        if (body.mid(from, 1) == QLatin1String("\r")) ++from;
        if (body.mid(from, 1) == QLatin1String("\n")) ++from;
        QByteArray raw = body.mid(from, end - from).toLatin1();
        if (!body.left(start).contains(QLatin1String("FlateDecode"))) return raw;
        const quint32 guess = quint32(raw.size()) * 8 + 1024;
        QByteArray sized(4, '\0');
        for (int i = 0; i < 4; ++i)
            sized[i] = char((guess >> (24 - 8 * i)) & 0xff);
        return qUncompress(sized + raw);
    };
    auto hexText = [](const QString& hex) {
        QString t;
        for (int i = 0; i + 4 <= hex.size(); i += 4)
            t += QChar(char16_t(hex.mid(i, 4).toUInt(nullptr, 16)));
        return t;
    };
    // Each font's map from glyph code to text.
    std::map<int, std::map<int, QString>> toUnicode;
    static const QRegularExpression unicodeRef(QStringLiteral("/ToUnicode (\\d+) 0 R"));
    static const QRegularExpression pair(QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>"));
    static const QRegularExpression range(
        QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*(?:<([0-9A-Fa-f]+)>|\\[([^\\]]*)\\])"));
    static const QRegularExpression hexItem(QStringLiteral("<([0-9A-Fa-f]+)>"));
    for (const auto& [n, body] : objects) {
        const QRegularExpressionMatch ref = unicodeRef.match(body);
        if (!ref.hasMatch()) continue;
        const QString cmap = QString::fromLatin1(stream(objects[ref.captured(1).toInt()]));
        std::map<int, QString>& map = toUnicode[n];
        for (const QString& block : cmap.split(QStringLiteral("beginbf"))) {
            const QString part = block.section(QStringLiteral("endbf"), 0, 0);
            if (part.startsWith(QLatin1String("char"))) {
                for (auto it = pair.globalMatch(part); it.hasNext();) {
                    const QRegularExpressionMatch m = it.next();
                    map[m.captured(1).toInt(nullptr, 16)] = hexText(m.captured(2));
                }
            } else if (part.startsWith(QLatin1String("range"))) {
                for (auto it = range.globalMatch(part); it.hasNext();) {
                    const QRegularExpressionMatch m = it.next();
                    const int from = m.captured(1).toInt(nullptr, 16), to = m.captured(2).toInt(nullptr, 16);
                    QStringList items;
                    for (auto h = hexItem.globalMatch(m.captured(4)); h.hasNext();)
                        items << h.next().captured(1);
                    for (int code = from; code <= to; ++code)
                        map[code] =
                            m.captured(3).isEmpty()
                                ? hexText(items.value(code - from))
                                : QString(QChar(char16_t(m.captured(3).toUInt(nullptr, 16) + code - from)));
                }
            }
        }
    }
    std::map<QString, int> fontObject; // resource name, object
    static const QRegularExpression fonts(QStringLiteral("/Font\\s*<<([^>]*)>>"));
    static const QRegularExpression fontRef(QStringLiteral("/(\\w+) (\\d+) 0 R"));
    for (const auto& [n, body] : objects)
        for (auto it = fonts.globalMatch(body); it.hasNext();)
            for (auto r = fontRef.globalMatch(it.next().captured(1)); r.hasNext();) {
                const QRegularExpressionMatch m = r.next();
                fontObject[m.captured(1)] = m.captured(2).toInt();
            }
    QString text;
    static const QRegularExpression contents(QStringLiteral("/Contents (\\d+) 0 R"));
    for (const auto& [n, body] : objects) {
        const QRegularExpressionMatch c = contents.match(body);
        if (!c.hasMatch() || !body.contains(QLatin1String("/MediaBox"))) continue; // a page
        const QByteArray drawn = stream(objects[c.captured(1).toInt()]);
        const std::map<int, QString>* map = nullptr;
        contentTokens(
            drawn,
            [&](QByteArrayView font) {
                const auto object = fontObject.find(QString::fromLatin1(font));
                const auto found =
                    object == fontObject.end() ? toUnicode.end() : toUnicode.find(object->second);
                map = found == toUnicode.end() ? nullptr : &found->second;
            },
            [&](int code) {
                const auto glyph = map ? map->find(code) : decltype(map->end()){};
                text += map && glyph != map->end() ? glyph->second : QStringLiteral("\uFFFD");
            });
    }
    return text;
}

// Whether each object the cross-reference table of a PDF file lists starts
// where the table says (a reader finds the objects through it).
bool crossReferencesHold(const QByteArray& pdf) {
    const qsizetype tail = pdf.lastIndexOf("startxref");
    if (tail < 0) return false;
    const qsizetype table = pdf.mid(tail + 9, 24).trimmed().split('\n').value(0).trimmed().toLongLong();
    const QList<QByteArray> head = pdf.mid(table, 64).split('\n');
    if (head.size() < 3 || head[0] != "xref") return false;
    const int count = head[1].split(' ').value(1).toInt();
    const qsizetype rows = table + head[0].size() + head[1].size() + 2;
    for (int i = 1; i < count; ++i) {
        const QByteArray row = pdf.mid(rows + 20 * qsizetype(i), 20);
        if (row.size() < 18 || row[17] != 'n') continue;
        if (pdf.mid(row.left(10).toLongLong(), 16).split(' ').value(0).toInt() != i) return false;
    }
    return count > 1;
}

// A text as compared with the text layer: without blanks (the layer holds
// the glyphs drawn, and a blank draws none).
QString withoutBlanks(const QString& t) {
    QString out;
    for (QChar c : t)
        if (!c.isSpace()) out += c;
    return out;
}

// The line in the text layer as one run, or (a line wrapped over a page
// break, with the page's head between) word after word.
bool readsWhole(const QString& layer, const QString& line) {
    if (layer.contains(withoutBlanks(line))) return true;
    qsizetype at = 0;
    for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString w = withoutBlanks(word);
        if (w.isEmpty()) continue;
        at = layer.indexOf(w, at);
        if (at < 0) return false;
        at += w.size();
    }
    return true;
}

} // namespace

// A report's PDF reads as it prints: the text layer of each language's
// Detailed borehole report gives every text the report placed, digits
// included, so it can be copied, searched and read aloud.
TEST(RenderedReports, PdfTextExtractsAsPrintedInEveryLanguage) {
    QTemporaryDir dir;
    for (int lcid : {1033, 1041, 3082, 2052, 1042}) {
        SCOPED_TRACE(lcid);
        Language language(lcid);
        ASSERT_TRUE(language.loaded);
        MonthlyBlock loads;
        loads.metric = lcid != 1033;
        FakeBoreholeWindow window;
        standardDesign(window, loads.metric);
        window.link = QStringLiteral("frmAvgBlock");
        window.loadsHome = &loads;
        ReportPreparation prepared =
            prepareBoreholeReport(ProjectReportKind::BH, window, ReportLogo{}, 12000);
        ASSERT_TRUE(prepared.document);
        const QString pdf = dir.filePath(QStringLiteral("bh-%1.pdf").arg(lcid));
        QString error;
        ASSERT_TRUE(prepared.document->exportPdf(pdf, &error)) << error.toStdString();
        const QString extracted = withoutBlanks(pdfText(pdf));
        ASSERT_FALSE(extracted.isEmpty());
        int checked = 0, withDigits = 0;
        for (const PlacedBand& band : prepared.document->bands())
            for (const PlacedControl& placed : band.controls) {
                // Page numbers are filled in as each page prints; a text cut at
                // the end of its box prints only in part. A text of several
                // lines may run on over a page break: each line reads whole.
                if (!placed.control || placed.text.contains(QLatin1String("%p")) || placed.overflows)
                    continue;
                for (const QString& line : placed.text.split(QLatin1Char('\n'))) {
                    const QString printed = withoutBlanks(line);
                    if (printed.isEmpty()) continue;
                    ++checked;
                    if (printed.contains(QRegularExpression(QStringLiteral("\\d")))) ++withDigits;
                    EXPECT_TRUE(readsWhole(extracted, line))
                        << placed.control->name.toStdString() << " \"" << line.toStdString() << "\"";
                }
            }
        EXPECT_GT(checked, 50);
        EXPECT_GT(withDigits, 10);
    }
}

// Every text of each language's table, printed in the faces the reports
// print in (Times New Roman, Arial and the language's own face, each regular
// and bold), reads back from the PDF's text layer character for character:
// an ideograph never comes back as the radical drawn with the same glyph
// (人 as ⼈, 長 as ⻑), nor any other character as its twin.
TEST(RenderedReports, EveryTextOfEveryLanguageExtractsAsPrinted) {
    // The ids, from the English table (every table holds the same).
    QFile table(QStringLiteral(CORVANE_SOURCE_DIR "/resources/text/409.tsv"));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly | QIODevice::Text));
    QList<int> ids;
    for (const QByteArray& line : table.readAll().split('\n'))
        if (bool ok = false; line.left(line.indexOf('\t')).toInt(&ok), ok)
            ids << line.left(line.indexOf('\t')).toInt();
    ASSERT_GT(ids.size(), 2000);
    QTemporaryDir dir;
    for (int lcid : {1033, 1041, 3082, 2052, 1042}) {
        SCOPED_TRACE(lcid);
        Language language(lcid);
        ASSERT_TRUE(language.loaded);
        ReportLayout l;
        l.layoutName = l.name = QStringLiteral("rptTexts");
        l.chapters = {QStringLiteral("Texts")};
        ReportLayoutBuilder b(l);
        b.section(QStringLiteral("Group"), ReportSectionKind::GroupHeader, 0, 0);
        b.section(QStringLiteral("Detail"), ReportSectionKind::Detail, 6 * 300, 1);
        int top = 0;
        for (const QString& face :
             {QStringLiteral("Times New Roman"), QStringLiteral("Arial"), ResourceTextOr(1103, QString())})
            for (bool bold : {false, true}) {
                ReportControl& c = b.textBox(QStringLiteral("txt%1").arg(top / 300), 0, top, l.width, 300,
                                             QStringLiteral("Texts"), QStringLiteral("Text"),
                                             reportFont(face, 9, bold), ReportAlign::Left);
                c.canGrow = true;
                top += 300;
            }
        auto texts = std::make_shared<ReportRowSet>();
        QString expected;
        for (int id : ids) {
            const QString t = GetResourceText(id);
            // "%p" and "%P" print as page numbers.
            if (t.contains(QLatin1String("%p")) || t.contains(QLatin1String("%P"))) continue;
            ReportRow row;
            row.fields.insert(QStringLiteral("Text"), t);
            texts->rows.push_back(row);
            expected += withoutBlanks(t).repeated(top / 300);
        }
        auto parents = std::make_shared<ReportRowSet>();
        ReportRow parent;
        parent.chapters.insert(QStringLiteral("Texts"), texts);
        parents->rows.push_back(parent);
        ReportDocument document(l, parents);
        const QString pdf = dir.filePath(QStringLiteral("texts-%1.pdf").arg(lcid));
        QString error;
        ASSERT_TRUE(document.exportPdf(pdf, &error)) << error.toStdString();
        QFile written(pdf);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_TRUE(crossReferencesHold(written.readAll()));
        const QString extracted = withoutBlanks(pdfText(pdf));
        if (extracted == expected) continue;
        qsizetype at = 0;
        while (at < extracted.size() && at < expected.size() && extracted[at] == expected[at])
            ++at;
        const auto codes = [](const QString& t) {
            QString out;
            for (char32_t c : t.toUcs4())
                out += QStringLiteral(" U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
            return out.toStdString();
        };
        ADD_FAILURE() << "the text layer reads \"" << extracted.mid(at - 20, 40).toStdString()
                      << "\" where the page prints \"" << expected.mid(at - 20, 40).toStdString() << "\" ("
                      << codes(extracted.mid(at, 1)) << " for" << codes(expected.mid(at, 1)) << ", "
                      << extracted.size() << " of " << expected.size() << " characters)";
    }
}

// The mending of a text layer by hand: a run of consecutive targets and an
// array keep their codes, a bfchar entry its form, and every object after
// the map is still found where the cross-reference table says.
TEST(RenderedReports, APdfTextLayerIsMendedWithItsObjectsInPlace) {
    ASSERT_TRUE(loadReportFaces());
    const QString cmap = QStringLiteral("2 beginbfrange\n<0001> <0003> <2F08>\n<0004> <0004> [<2F26>]\n"
                                        "endbfrange\n1 beginbfchar\n<0005> <2ED1>\nendbfchar\n");
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> at;
    auto object = [&](const QByteArray& body) {
        at << pdf.size();
        pdf += QByteArray::number(at.size()) + " 0 obj\n" + body + "\nendobj\n";
    };
    object("<< /Type /Font /ToUnicode 2 0 R >>");
    object("<< /Length " + QByteArray::number(cmap.size()) + " >>\nstream\n" + cmap.toLatin1() +
           "\nendstream");
    object("<< /Type /Catalog >>");
    const qsizetype table = pdf.size();
    pdf += "xref\n0 4\n0000000000 65535 f \n";
    for (qsizetype o : at)
        pdf += QByteArray::number(o).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size 4 /Root 3 0 R >>\nstartxref\n" + QByteArray::number(table) + "\n%%EOF\n";
    ASSERT_TRUE(crossReferencesHold(pdf));

    QFont face(reportFaceFor(QStringLiteral("ＭＳ Ｐゴシック")).family);
    face.setPixelSize(40);
    PrintedGlyphs printed;
    printed.addFont(QRawFont::fromFont(face));
    printed.addText(QStringLiteral("人子長"));
    const QByteArray mended = withPrintedText(pdf, printed);
    EXPECT_TRUE(crossReferencesHold(mended));
    // ⼉ (U+2F09) and ⼊ (U+2F0A) share the glyphs of 儿 and 入, which were not printed.
    const QString expected = QStringLiteral("2 beginbfrange\n<0001> <0003> [<4EBA> <2F09> <2F0A>]\n"
                                            "<0004> <0004> [<5B50>]\nendbfrange\n1 beginbfchar\n"
                                            "<0005> <9577>\nendbfchar\n");
    EXPECT_TRUE(mended.contains("<< /Length " + QByteArray::number(expected.size()) + " >>\nstream\n" +
                                expected.toLatin1() + "\nendstream"))
        << mended.toStdString();
    // Nothing printed shares a glyph: the file comes back as it was.
    PrintedGlyphs latin;
    latin.addFont(QRawFont::fromFont(face));
    latin.addText(QStringLiteral("abc"));
    EXPECT_EQ(withPrintedText(pdf, latin), pdf);

    // Read from a file a block of 64 KiB at a time and written as it is
    // made: the same bytes, also where a block ends inside the map's key,
    // its number, its stream or the table (a comment moves them along).
    const qsizetype key = pdf.indexOf("/ToUnicode");
    for (qsizetype shift : {qsizetype(0), 65536 - key - 5, 65536 - key - 12, 65536 - table - 3,
                            2 * 65536 - key - 14, 65536 - key + 60}) {
        SCOPED_TRACE(shift);
        QByteArray moved = pdf;
        if (shift > 0) {
            // The comment and every offset after it.
            const QByteArray comment = "%" + QByteArray(shift - 2, 'x') + "\n";
            QList<qsizetype> movedAt;
            moved = "%PDF-1.4\n" + comment;
            for (qsizetype o = 0; o < at.size(); ++o) {
                const qsizetype end = o + 1 < at.size() ? at[o + 1] : table;
                movedAt << moved.size();
                moved += pdf.mid(at[o], end - at[o]);
            }
            const qsizetype movedTable = moved.size();
            moved += "xref\n0 4\n0000000000 65535 f \n";
            for (qsizetype o : movedAt)
                moved += QByteArray::number(o).rightJustified(10, '0') + " 00000 n \n";
            moved += "trailer\n<< /Size 4 /Root 3 0 R >>\nstartxref\n" + QByteArray::number(movedTable) +
                     "\n%%EOF\n";
            ASSERT_TRUE(crossReferencesHold(moved));
        }
        const QByteArray held = withPrintedText(moved, printed);
        EXPECT_NE(held, moved);
        for (const PrintedGlyphs* glyphs : {&printed, &latin}) {
            QBuffer in(&moved);
            ASSERT_TRUE(in.open(QIODevice::ReadOnly));
            QByteArray streamed;
            QBuffer out(&streamed);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            QString error;
            EXPECT_TRUE(copyWithPrintedText(in, out, *glyphs, &error)) << error.toStdString();
            EXPECT_EQ(streamed, glyphs == &printed ? held : moved);
        }
    }
}

namespace {

// The texts of every page, top to bottom as laid out, with the date the
// title block prints put as "<today>".
QString pageTexts(ReportDocument& doc, const QDate& printed) {
    QStringList out;
    const QString today = reportDateText(printed);
    const auto& bands = doc.bands();
    for (int p = 0; p < doc.pageCount(); ++p) {
        out << QStringLiteral("-- page %1 of %2").arg(p + 1).arg(doc.pageCount());
        for (const PageSlice& slice : doc.pages()[size_t(p)].slices)
            for (const PlacedControl& pc : bands[size_t(slice.band)].controls)
                if (pc.control->isText() && !pc.text.isEmpty() && pc.rect.top() >= slice.from &&
                    pc.rect.top() < slice.to)
                    out << pc.control->name + QLatin1Char('=') +
                               QString(pc.text)
                                   .replace(today, QStringLiteral("<today>"))
                                   .replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    }
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// A short hourly run of the standard design: whole and halfway values,
// negatives, zeros and wide numbers. Its reports print one fixed date, so
// that what a page draws is the same on every day.
void shortHourlyRun(FakeBoreholeWindow& window) {
    standardDesign(window, false);
    window.printDate = QDate(2026, 12, 29);
    for (int h = 1; h <= 130; ++h) {
        FakeBoreholeWindow::Step s = step(h, 0.0);
        for (int k = 0; k < 8; ++k)
            s.v[k] = (h % 7 == 0) ? 0.0 : (k % 2 ? -1 : 1) * (h * 12.345 + k * 0.005) + (k == 1 ? 40000 : 0);
        window.steps.push_back(s);
    }
}

// What each page of a PDF file the report writer made draws: its content
// stream inflated, in page order (the writer writes the pages in order).
QList<QByteArray> pageDrawings(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString pdf = QString::fromLatin1(f.readAll()); // one char a byte: offsets carry over
    QList<QByteArray> pages;
    static const QRegularExpression contents(QStringLiteral("/Contents (\\d+) 0 R"));
    for (auto it = contents.globalMatch(pdf); it.hasNext();) {
        const QString object = QLatin1Char('\n') + it.next().captured(1) + QStringLiteral(" 0 obj");
        const qsizetype at = pdf.indexOf(object);
        const qsizetype start = at < 0 ? -1 : pdf.indexOf(QStringLiteral("stream\n"), at);
        const qsizetype end = start < 0 ? -1 : pdf.indexOf(QStringLiteral("endstream"), start);
        if (end < 0) return {};
        const QByteArray data = pdf.mid(start + 7, end - start - 7).toLatin1();
        if (!pdf.mid(at, start - at).contains(QStringLiteral("/FlateDecode"))) {
            pages.append(data);
            continue;
        }
        // qUncompress takes the size first (a guess: it grows as it needs).
        const quint32 guess = quint32(std::min<qsizetype>(64 * data.size(), 1 << 26));
        QByteArray sized(4, '\0');
        for (int b = 0; b < 4; ++b)
            sized[b] = char((guess >> (24 - 8 * b)) & 0xff);
        pages.append(qUncompress(sized + data));
    }
    return pages;
}

// What a page's content stream shows, mark by mark in the order drawn: each
// glyph (its font, size and place on the paper, its colour), each path
// stroked or filled (its points on the paper, the pen or fill, and the clip
// it is drawn within) and each picture. How the writer got there (saved and
// restored states, a transformation or a clip set and undone, a text split
// into pieces or not) is left out. Places are in points to 1/1000.
QStringList pageMarks(const QByteArray& stream) {
    struct State {
        QTransform ctm;
        QString fill = QStringLiteral("0 0 0"), stroke = QStringLiteral("0 0 0");
        double lineWidth = 1;
        QString cap = QStringLiteral("0"), join = QStringLiteral("0"), dash;
        QString clip; // the clip paths in force, on the paper
    };
    const auto num = [](double v) { return QString::number(std::round(v * 1000) / 1000, 'f', 3); };
    const auto at = [&](const QTransform& t, double x, double y) {
        const QPointF p = t.map(QPointF(x, y));
        return num(p.x()) + QLatin1Char(',') + num(p.y());
    };
    QStringList marks;
    std::vector<State> saved;
    State g;
    QTransform textMatrix, lineMatrix;
    QString font;
    double fontSize = 0;
    QStringList path; // of the path being built, on the paper
    bool clipNext = false;
    QStringList operands;
    qsizetype i = 0;
    const qsizetype n = stream.size();
    const auto operand = [&](int k) { return operands.value(operands.size() - 1 - k).toDouble(); };
    while (i < n) {
        const char c = stream[i];
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        if (c == '<') {
            while (j < n && stream[j] != '>')
                ++j;
            operands << QString::fromLatin1(stream.mid(i, j + 1 - i));
            i = j + 1;
            continue;
        }
        if (c == '[') {
            while (j < n && stream[j] != ']')
                ++j;
            operands << QString::fromLatin1(stream.mid(i, j + 1 - i));
            i = j + 1;
            continue;
        }
        while (j < n && !QByteArray(" \n\r\t<[/").contains(stream[j]))
            ++j;
        const QString token = QString::fromLatin1(stream.mid(i, j - i));
        i = j;
        if (c == '/' || c == '-' || c == '.' || (c >= '0' && c <= '9')) {
            operands << token;
            continue;
        }
        // An operator.
        if (token == QLatin1String("q")) {
            saved.push_back(g);
        } else if (token == QLatin1String("Q")) {
            if (!saved.empty()) {
                g = saved.back();
                saved.pop_back();
            }
        } else if (token == QLatin1String("cm")) {
            g.ctm =
                QTransform(operand(5), operand(4), operand(3), operand(2), operand(1), operand(0)) * g.ctm;
        } else if (token == QLatin1String("BT")) {
            textMatrix = lineMatrix = QTransform();
        } else if (token == QLatin1String("Tf")) {
            font = operands.value(operands.size() - 2);
            fontSize = operand(0);
        } else if (token == QLatin1String("Tm")) {
            textMatrix = lineMatrix =
                QTransform(operand(5), operand(4), operand(3), operand(2), operand(1), operand(0));
        } else if (token == QLatin1String("Td")) {
            lineMatrix = QTransform::fromTranslate(operand(1), operand(0)) * lineMatrix;
            textMatrix = lineMatrix;
        } else if (token == QLatin1String("Tj")) {
            const QTransform t = textMatrix * g.ctm;
            marks << QStringLiteral("glyph %1 %2 %3 size %4 x%5 fill %6 clip %7")
                         .arg(operands.value(operands.size() - 1), font, at(t, 0, 0), num(fontSize * t.m22()),
                              num(fontSize * t.m11()), g.fill, g.clip);
        } else if (token == QLatin1String("scn") || token == QLatin1String("rg")) {
            g.fill = operands.mid(std::max<qsizetype>(0, operands.size() - 3)).join(QLatin1Char(' '));
        } else if (token == QLatin1String("SCN") || token == QLatin1String("RG")) {
            g.stroke = operands.mid(std::max<qsizetype>(0, operands.size() - 3)).join(QLatin1Char(' '));
        } else if (token == QLatin1String("w")) {
            g.lineWidth = operand(0);
        } else if (token == QLatin1String("J")) {
            g.cap = operands.value(operands.size() - 1);
        } else if (token == QLatin1String("j")) {
            g.join = operands.value(operands.size() - 1);
        } else if (token == QLatin1String("d")) {
            g.dash = operands.join(QLatin1Char(' '));
        } else if (token == QLatin1String("m") || token == QLatin1String("l")) {
            path << token + QLatin1Char(' ') + at(g.ctm, operand(1), operand(0));
        } else if (token == QLatin1String("re")) {
            path << QStringLiteral("re ") + at(g.ctm, operand(3), operand(2)) + QLatin1Char(' ') +
                        at(g.ctm, operand(3) + operand(1), operand(2) + operand(0));
        } else if (token == QLatin1String("c")) {
            path << QStringLiteral("c ") + at(g.ctm, operand(5), operand(4)) + QLatin1Char(' ') +
                        at(g.ctm, operand(3), operand(2)) + QLatin1Char(' ') +
                        at(g.ctm, operand(1), operand(0));
        } else if (token == QLatin1String("h")) {
            path << token;
        } else if (token == QLatin1String("W") || token == QLatin1String("W*")) {
            clipNext = true;
        } else if (token == QLatin1String("S") || token == QLatin1String("f") ||
                   token == QLatin1String("f*") || token == QLatin1String("B") ||
                   token == QLatin1String("B*") || token == QLatin1String("n")) {
            if (clipNext) g.clip += QLatin1Char('[') + path.join(QLatin1Char(' ')) + QLatin1Char(']');
            clipNext = false;
            if (token != QLatin1String("n")) {
                const double width = g.lineWidth * std::sqrt(std::abs(g.ctm.determinant()));
                marks << QStringLiteral("%1 %2 pen %3 w%4 cap %5 join %6 dash %7 fill %8 clip %9")
                             .arg(token, path.join(QLatin1Char(' ')), g.stroke, num(width), g.cap, g.join,
                                  g.dash, g.fill, g.clip);
            }
            path.clear();
        } else if (token == QLatin1String("Do")) {
            marks << QStringLiteral("picture %1 %2 %3 clip %4")
                         .arg(operands.value(operands.size() - 1), at(g.ctm, 0, 0), at(g.ctm, 1, 1), g.clip);
        }
        operands.clear();
    }
    return marks;
}

} // namespace

// The three temperature reports of a short hourly run drawn into a PDF file,
// page by page, as the program drew them before its rows were drawn from
// glyphs shaped once and their fields filled into their section's shape: the
// same glyphs, fonts, colours and places, the same rules and frames, mark
// for mark (pageMarks). The title pages, which print the date, are left out.
// (CORVANE_WRITE_PAGE_DRAWINGS names a file to write this run's digests to.)
TEST(RenderedReports, HourlyTemperatureReportsDrawThePagesTheyDrewBefore) {
    Language language(1033);
    ASSERT_TRUE(language.loaded);
    FakeBoreholeWindow window;
    shortHourlyRun(window);
    QTemporaryDir dir;
    QStringList digests, marks;
    int compared = 0;
    for (ProjectReportKind kind :
         {ProjectReportKind::BHTemp, ProjectReportKind::BHTemp2, ProjectReportKind::BHLoadsTemps}) {
        ReportPreparation prepared = prepareBoreholeReport(kind, window, ReportLogo{}, 12000);
        ASSERT_TRUE(prepared.document) << prepared.databaseError.toStdString();
        ReportDocument& doc = *prepared.document;
        const QString pdf = dir.filePath(doc.layout().layoutName + QStringLiteral(".pdf"));
        QString error;
        ASSERT_TRUE(doc.exportPdf(pdf, &error)) << error.toStdString();
        const QList<QByteArray> drawings = pageDrawings(pdf);
        ASSERT_EQ(drawings.size(), doc.pageCount()) << doc.layout().layoutName.toStdString();
        const QStringList texts = pageTexts(doc, window.printDate).split(QStringLiteral("-- page "));
        for (int p = 0; p < doc.pageCount(); ++p) {
            if (texts.value(p + 1).contains(QStringLiteral("<today>"))) continue;
            ASSERT_FALSE(drawings[p].isEmpty()) << "page " << p + 1;
            const QString page = QStringLiteral("%1 page %2").arg(doc.layout().layoutName).arg(p + 1);
            const QStringList shown = pageMarks(drawings[p]);
            marks << page << shown;
            digests << page + QLatin1Char(' ') +
                           QString::fromLatin1(
                               QCryptographicHash::hash(shown.join(QLatin1Char('\n')).toUtf8(),
                                                        QCryptographicHash::Sha256)
                                   .toHex());
            ++compared;
        }
    }
    const QString got = digests.join(QLatin1Char('\n')) + QLatin1Char('\n');
    if (const QString out = qEnvironmentVariable("CORVANE_WRITE_PAGE_DRAWINGS"); !out.isEmpty()) {
        QFile f(out);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(got.toUtf8());
        QFile m(out + QStringLiteral(".marks")); // what the digests are of, to compare two runs by eye
        ASSERT_TRUE(m.open(QIODevice::WriteOnly));
        m.write(marks.join(QLatin1Char('\n')).toUtf8());
    }
    QFile expected(QStringLiteral(CORVANE_SOURCE_DIR "/reports/tests/texts/hourly-temperature-drawings.txt"));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    const QStringList want = QString::fromUtf8(expected.readAll()).split(QLatin1Char('\n'));
    const QStringList have = got.split(QLatin1Char('\n'));
    EXPECT_GE(compared, 10);
    for (qsizetype i = 0; i < std::max(want.size(), have.size()); ++i)
        EXPECT_EQ(have.value(i).toStdString(), want.value(i).toStdString()) << "line " << i + 1;
}

// The three temperature reports of a short hourly run, page by page, as the
// program printed them before their rows were kept compact and written row
// by row: the same texts on the same pages. (CORVANE_WRITE_PAGE_TEXTS names
// a file to write this run's texts to.)
TEST(RenderedReports, HourlyTemperatureReportsPrintTheTextsTheyPrintedBefore) {
    Language language(1033);
    ASSERT_TRUE(language.loaded);
    FakeBoreholeWindow window;
    shortHourlyRun(window);
    QString texts;
    for (ProjectReportKind kind :
         {ProjectReportKind::BHTemp, ProjectReportKind::BHTemp2, ProjectReportKind::BHLoadsTemps}) {
        ReportPreparation prepared = prepareBoreholeReport(kind, window, ReportLogo{}, 12000);
        ASSERT_TRUE(prepared.document) << prepared.databaseError.toStdString();
        texts += QStringLiteral("== ") + prepared.document->layout().layoutName + QLatin1Char('\n') +
                 pageTexts(*prepared.document, window.printDate);
    }
    if (const QString out = qEnvironmentVariable("CORVANE_WRITE_PAGE_TEXTS"); !out.isEmpty()) {
        QFile f(out);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texts.toUtf8());
    }
    QFile expected(QStringLiteral(CORVANE_SOURCE_DIR "/reports/tests/texts/hourly-temperature-pages.txt"));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    const QStringList want = QString::fromUtf8(expected.readAll()).split(QLatin1Char('\n'));
    const QStringList got = texts.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < std::max(want.size(), got.size()); ++i)
        ASSERT_EQ(got.value(i).toStdString(), want.value(i).toStdString()) << "line " << i + 1;
}

// Number texts (digits and number signs, the cells of the long tables) are
// put together from the glyphs their signs and pairs of signs measured alone
// rather than laid out in full. In every face and size a layout prints in
// (and the smaller sizes a text too wide for its box falls to), in every
// language, at every alignment and in boxes narrow and wide, such a text
// must give the lines, glyphs, faces and places to the last bit that the
// full layout gives, and any other text must still be laid out in full.
namespace {

// A text's lines and glyphs, to the last bit, for a failure's message.
std::string describe(const ReportTextGlyphs& g) {
    const auto num = [](double v) { return QString::number(v, 'g', 17); };
    QString out;
    for (const QRectF& l : g.lines.lines)
        out += QStringLiteral("[%1 %2 %3 %4]").arg(num(l.x()), num(l.y()), num(l.width()), num(l.height()));
    out += QStringLiteral(" height %1 widest %2").arg(num(g.lines.height), num(g.lines.maxWidth));
    for (const QList<QGlyphRun>& runs : g.runs)
        for (const QGlyphRun& run : runs) {
            out += QStringLiteral(" {%1 %2:").arg(run.rawFont().familyName()).arg(int(run.flags()));
            for (qsizetype i = 0; i < run.glyphIndexes().size(); ++i)
                out += QStringLiteral(" %1@%2,%3")
                           .arg(run.glyphIndexes()[i])
                           .arg(num(run.positions()[i].x()), num(run.positions()[i].y()));
            out += QLatin1Char('}');
        }
    return out.toStdString();
}

} // namespace

TEST(RenderedReports, NumberTextsPutTogetherDrawAsTheirFullLayout) {
    std::vector<ReportLayout> layouts;
    for (int k = int(ProjectReportKind::BHShort); k <= int(ProjectReportKind::SWResidential); ++k)
        layouts.push_back(buildProjectReportLayout(ProjectReportKind(k)));
    for (int k = int(ZoneReportKind::Concise); k <= int(ZoneReportKind::Names); ++k)
        layouts.push_back(buildZoneReportLayout(ZoneReportKind(k)));
    for (int k = int(FinanceReportKind::Concise); k <= int(FinanceReportKind::Analysis); ++k)
        layouts.push_back(buildFinanceReportLayout(FinanceReportKind(k)));
    layouts.push_back(buildPipingReportLayout());
    std::vector<ReportFont> fonts;
    for (const ReportLayout& layout : layouts)
        for (const ReportSection& section : layout.sections)
            for (const ReportControl& c : section.controls) {
                if (!c.isText()) continue;
                // The layout's size, one step smaller and the smallest a text falls to.
                for (double size : {c.font.size, c.font.size - 0.25, c.font.size * 0.5}) {
                    ReportFont f = c.font;
                    f.size = size;
                    if (std::find(fonts.begin(), fonts.end(), f) == fonts.end()) fonts.push_back(f);
                }
            }
    ASSERT_GE(fonts.size(), 6u);
    const QString signs = QStringLiteral("0123456789.,-+");
    QStringList texts;
    for (QChar a : signs) {
        texts << QString(a);
        for (QChar b : signs)
            texts << QString(a) + b;
    }
    std::mt19937 draw(20220);
    for (int i = 0; i < 150; ++i) {
        QString t;
        const int n = 1 + int(draw() % 16);
        for (int k = 0; k < n; ++k)
            t += signs[int(draw() % uint32_t(signs.size()))];
        texts << t;
    }
    texts << QStringLiteral("876000") << QStringLiteral("-1,234.56") << QStringLiteral("+0.01")
          << QStringLiteral("111111111111");
    // Texts that are not number texts, or that would break over lines.
    const QStringList others = {QStringLiteral("12 34"),  QStringLiteral("1.5E+3"), QStringLiteral("°F"),
                                QStringLiteral("12\n34"), QStringLiteral("N/A"),    QStringLiteral("１２")};
    const int widths[] = {1, 200, 735, 1440, 4000};
    const ReportAlign aligns[] = {ReportAlign::Left, ReportAlign::Right, ReportAlign::Center};
    const auto same = [](const ReportTextGlyphs& a, const ReportTextGlyphs& b) {
        if (a.lines.lines != b.lines.lines || a.lines.height != b.lines.height ||
            a.lines.maxWidth != b.lines.maxWidth || a.runs.size() != b.runs.size())
            return false;
        for (size_t l = 0; l < a.runs.size(); ++l) {
            if (a.runs[l].size() != b.runs[l].size()) return false;
            for (qsizetype r = 0; r < a.runs[l].size(); ++r) {
                const QGlyphRun &x = a.runs[l][r], &y = b.runs[l][r];
                if (!(x.rawFont() == y.rawFont()) || x.glyphIndexes() != y.glyphIndexes() ||
                    x.positions() != y.positions() || x.flags() != y.flags())
                    return false;
            }
        }
        return true;
    };
    for (const LanguageRun& run : Runs) {
        Language language(run.lcid);
        ASSERT_TRUE(language.loaded) << run.lcid;
        int composed = 0, differ = 0;
        for (const ReportFont& font : fonts) {
            int i = 0;
            for (const QString& text : texts) {
                const int width = widths[i % 5];
                const ReportAlign align = aligns[(i / 5) % 3];
                ++i;
                const ReportTextGlyphs full = reportTextGlyphs(font, text, width, align, true);
                const ReportTextGlyphs made = reportTextGlyphs(font, text, width, align, false);
                if (!made.composed) continue;
                ++composed;
                if (!same(made, full) && ++differ <= 10)
                    ADD_FAILURE() << run.tag << " " << font.name.toStdString() << " " << font.size
                                  << (font.bold ? " bold" : "") << (font.italic ? " italic" : "") << ": \""
                                  << text.toStdString() << "\" at " << width << " twips, alignment "
                                  << int(align) << ": " << describe(made)
                                  << "\n  full layout: " << describe(full);
            }
            for (const QString& text : others)
                EXPECT_FALSE(reportTextGlyphs(font, text, 4000, ReportAlign::Left, false).composed)
                    << text.toStdString();
        }
        // Where the report faces are loaded, the number texts of every
        // face that is not underlined are put together.
        if (loadReportFaces()) {
            EXPECT_GT(composed, int(texts.size()) * 2) << run.tag;
        }
    }
    // Every three signs in each face and style at its layout size, at each
    // alignment, in a box whose width is odd (a centred line's halves).
    Language english(1033);
    std::vector<ReportFont> styles;
    for (const ReportFont& font : fonts)
        if (std::none_of(styles.begin(), styles.end(), [&](const ReportFont& f) {
                return f.name == font.name && f.bold == font.bold && f.italic == font.italic &&
                       f.underline == font.underline;
            }))
            styles.push_back(font);
    int checked = 0, expected = 0;
    for (const ReportFont& font : styles) {
        if (!font.underline) expected += 3 * int(std::pow(signs.size(), 3));
        for (QChar a : signs)
            for (QChar b : signs)
                for (QChar c : signs)
                    for (ReportAlign align : aligns) {
                        const QString text = QString(a) + b + c;
                        const ReportTextGlyphs made = reportTextGlyphs(font, text, 1441, align, false);
                        if (!made.composed) continue;
                        ++checked;
                        const ReportTextGlyphs full = reportTextGlyphs(font, text, 1441, align, true);
                        EXPECT_TRUE(same(made, full))
                            << font.name.toStdString() << " \"" << text.toStdString() << "\" alignment "
                            << int(align) << ": " << describe(made) << "\n  full layout: " << describe(full);
                    }
    }
    if (loadReportFaces()) {
        EXPECT_EQ(checked, expected);
    }
}
