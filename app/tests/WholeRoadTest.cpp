// The whole road of a design's values, through the real windows: random
// designs of each kind and method (several boxes typed at once, each value
// inside the rule its box holds it to) are calculated, saved with Save As,
// closed and opened again. Each run ends with sound results or in a refusal
// that names an input; no message shows a solver's words; what was saved
// opens again without a word and shows every box, label, list and result as
// it showed them, with the same results state. A box that takes a value a
// check, a writer or a reader further down the road refuses fails here.
//
// The designs of one run follow each other on the reopened window, so later
// designs carry the values of earlier ones: many inputs away from their
// defaults at once. The seeds are fixed; CORVANE_ROAD_DESIGNS sets how many
// designs each kind and method runs (the developer's check runs many more).

#include "DesignWindowsFixture.h"

#include "borehole/core/BoreholeDesignFile.h"
#include "borehole/core/BoreholeInputRules.h"
#include "borehole/core/QuendraRun.h"

#include "common/core/InputRules.h"
#include "common/core/Units.h"
#include "common/tests/RuleCoverage.h"
#include "common/tests/RuleSweep.h"
#include "common/ui/InputWidgets.h"
#include "common/ui/NumericBox.h"
#include "finance/core/FinanceFiles.h"
#include "finance/ui/frmFinance.h"
#include "finance/ui/frmFinanceImport.h"
#include "heatpumps/core/PumpEnvelope.h"
#include "loads/core/LoadsInputRules.h"
#include "loads/tests/LoadsTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QStackedWidget>
#include <QTextEdit>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <random>

using namespace cvn;
using namespace cvn::app::test;

namespace {

// A method or layout of a kind, set up on a new linked design.
struct RoadMethod {
    const char* kind; // the kind's window, as DesignModule::name() gives it
    const char* what;
    const char* newItem; // the File menu item that opens it
    void (*setUp)(DesignWindows& t, QWidget* design);
    int designs;              // designs in the normal test run
    bool hourlyLoads = false; // the block's loads a year of hours, not months
    // Boxes the random designs leave as set up (their rule's whole range
    // is walked elsewhere), each pattern with the reason.
    const char* untyped = nullptr;
    // What each design sets besides its boxes (the split of a hybrid
    // system), before the boxes are typed.
    void (*vary)(DesignWindows& t, QWidget* design, std::mt19937& rng) = nullptr;
    bool pumpChosen = false; // the block's heat pump chosen from the sample catalogue
};

void chooseMethod(DesignWindows& t, QWidget* design, int method) {
    auto* box = t.in<QComboBox>(design, QStringLiteral("CATimeModeCbox_1"));
    box->setCurrentIndex(method);
    emit box->activated(method);
}

void coaxialBore(DesignWindows& t, QWidget* design) {
    t.in<QRadioButton>(design, QStringLiteral("PIConfigurationOption_3"))->click();
    QApplication::processEvents();
}

void quendraProbe(DesignWindows& t, QWidget* design, bool workedOutResistance) {
    chooseMethod(t, design, 1);
    coaxialBore(t, design);
    t.in<QComboBox>(design, QStringLiteral("PICoaxialSourceCombo"))->setCurrentIndex(1);
    if (workedOutResistance) t.in<QRadioButton>(design, QStringLiteral("optQuendraCalculateBTR_0"))->click();
    QApplication::processEvents();
}

// A share of the cooling peak taken by a hybrid system's cooling tower (the
// share of the slider's range), then the design's loads split by Update.
void splitLoads(DesignWindows& t, QWidget* design, int percent) {
    t.activate(design);
    auto* peak = t.in<QSlider>(design, QStringLiteral("CAHybridPeakSlider_0"));
    peak->setValue(peak->minimum() + (peak->maximum() - peak->minimum()) * percent / 100);
    t.click(design, "cmdUpdateLoads");
    QApplication::processEvents();
}

// The Hourly method needs a year of hourly loads: its block imports a small
// file of them.
const RoadMethod kRoadMethods[] = {
    {"frmBHDesign", "DesignDay", "NewBorehole", [](DesignWindows&, QWidget*) {}, 40},
    {"frmBHDesign", "Monthly", "NewBorehole", [](DesignWindows& t, QWidget* d) { chooseMethod(t, d, 1); },
     20},
    // An hourly run of up to 100 years takes minutes: the years stay at one.
    {"frmBHDesign", "Hourly", "NewBorehole",
     [](DesignWindows& t, QWidget* d) {
         t.yesTo << GetResourceText(11805).left(30); // the question whether to run a long hourly calculation
         chooseMethod(t, d, 2);
         t.type(d, "SOTimeText_0", QStringLiteral("1"));
     },
     6, true, "SOTimeText_\\d"},
    // A hybrid system: the loads split before the first run, and split
    // again at each design from the loads the design keeps.
    {"frmBHDesign", "HybridSplit", "NewBorehole", [](DesignWindows& t, QWidget* d) { splitLoads(t, d, 40); },
     20, false, nullptr,
     [](DesignWindows& t, QWidget* d, std::mt19937& rng) {
         splitLoads(t, d, std::uniform_int_distribution<int>(0, 100)(rng));
     }},
    {"frmHZDesign", "Sized", "NewHorizontal", [](DesignWindows&, QWidget*) {}, 40},
    // The horizontal design splits the loads of its loads window, open
    // only for the first run.
    {"frmHZDesign", "HybridSplit", "NewHorizontal",
     [](DesignWindows& t, QWidget* d) { splitLoads(t, d, 40); }, 20},
    {"frmHZDesign", "FixedLength", "NewHorizontal",
     [](DesignWindows& t, QWidget* d) {
         t.in<QCheckBox>(d, QStringLiteral("PAFixedLengthModeCheck"))->click();
         t.type(d, "PAFixedAreaText_0", QStringLiteral("300"));
         t.type(d, "PAFixedAreaText_1", QStringLiteral("600"));
     },
     20},
    {"frmHZDesign", "Slinky", "NewHorizontal",
     [](DesignWindows& t, QWidget* d) {
         t.in<QRadioButton>(d, QStringLiteral("PAConfigurationOption_3"))->click();
     },
     20},
    {"frmHZDesign", "EnergySlab", "NewEnergySlab", [](DesignWindows&, QWidget*) {}, 20},
    {"frmSWDesign", "Coil", "NewSurfaceWater", [](DesignWindows&, QWidget*) {}, 40},
    {"frmSWDesign", "Slinky", "NewSurfaceWater",
     [](DesignWindows& t, QWidget* d) { t.in<QRadioButton>(d, QStringLiteral("PISlinkyOption_1"))->click(); },
     20},
    {"frmBHDesign", "Coaxial", "NewBorehole", coaxialBore, 20},
    // A Quendra probe: its simulators run the Monthly method of a fixed
    // field; each run starts them once per mode. With the probe's preset
    // resistance, and with the resistance the simulator works out.
    {"frmBHDesign", "Quendra", "NewBorehole", [](DesignWindows& t, QWidget* d) { quendraProbe(t, d, false); },
     10, false, nullptr, nullptr, true},
    {"frmBHDesign", "QuendraWorkedOut", "NewBorehole",
     [](DesignWindows& t, QWidget* d) { quendraProbe(t, d, true); }, 6, false, nullptr, nullptr, true},
    // Heat pumps of the catalogue chosen: what is shown of them is held to
    // what their ratings allow, in each kind and in a time-step method.
    {"frmBHDesign", "DesignDayUnits", "NewBorehole", [](DesignWindows&, QWidget*) {}, 10, false, nullptr,
     nullptr, true},
    {"frmBHDesign", "MonthlyUnits", "NewBorehole",
     [](DesignWindows& t, QWidget* d) { chooseMethod(t, d, 1); }, 10, false, nullptr, nullptr, true},
    {"frmHZDesign", "SizedUnits", "NewHorizontal", [](DesignWindows&, QWidget*) {}, 10, false, nullptr,
     nullptr, true},
    {"frmSWDesign", "CoilUnits", "NewSurfaceWater", [](DesignWindows&, QWidget*) {}, 10, false, nullptr,
     nullptr, true},
};

std::string methodName(const ::testing::TestParamInfo<RoadMethod>& info) {
    return std::string(info.param.kind + 3) + "_" + info.param.what;
}
void PrintTo(const RoadMethod& m, std::ostream* os) {
    *os << methodName({m, 0});
}

// CORVANE_ROAD_DESIGNS designs for the quickest methods, as many fewer for
// the slower ones as in the normal run.
int designsOf(const RoadMethod& m) {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("CORVANE_ROAD_DESIGNS", &ok);
    return ok && n > 0 ? std::max(1, n * m.designs / 40) : m.designs;
}

// A box the layout shows (on its page, whichever page is on show): not in a
// frame hidden for the design's kind of bore or layout.
bool shownByLayout(QWidget* box, QWidget* window) {
    for (QWidget* p = box; p && p != window; p = p->parentWidget())
        if (p->isHidden() && !qobject_cast<QStackedWidget*>(p->parentWidget())) return false;
    return true;
}

// Each name's widget under root as root->findChild<QWidget*>(name) finds it
// (root's own children first, then each child's descendants in turn), for
// every name at once: one walk instead of a search of the window per name.
QHash<QString, QWidget*> firstWidgetsByName(const QObject* root) {
    QHash<QString, QWidget*> found;
    const QObjectList& children = root->children();
    for (QObject* c : children)
        if (auto* w = qobject_cast<QWidget*>(c);
            w && !w->objectName().isEmpty() && !found.contains(w->objectName()))
            found.insert(w->objectName(), w);
    for (QObject* c : children) {
        const QHash<QString, QWidget*> below = firstWidgetsByName(c);
        for (auto it = below.cbegin(); it != below.cend(); ++it)
            if (!found.contains(it.key())) found.insert(it.key(), it.value());
    }
    return found;
}

// The boxes a user can type into, each with the rule it is held to.
std::vector<std::pair<QLineEdit*, InputRule>> typedBoxes(QWidget* design) {
    std::vector<std::pair<QLineEdit*, InputRule>> out;
    for (QWidget* w : inputWidgets(design)) {
        auto* e = qobject_cast<QLineEdit*>(w);
        const InputRule* rule = boundRule(w);
        if (e && rule && e->isEnabled() && !e->isReadOnly()) out.emplace_back(e, *rule);
    }
    return out;
}

constexpr int kUnitsChosen = 4;

// A heat pump of the sample catalogue chosen for the block's zone, four
// units of it; `model` is its name.
void choosePump(DesignWindows& t, QWidget* block, QString* model = nullptr) {
    t.click(block, "LOSelectCommand");
    auto* models = t.in<QComboBox>(block, QStringLiteral("LOPumpNameCombo"));
    ASSERT_GT(models->count(), 1);
    models->setEditText(models->itemText(1));
    if (model) *model = models->itemText(1);
    t.in<QLineEdit>(block, QStringLiteral("LONumberOfUnitsText_1"))->setText(QString::number(kUnitsChosen));
    t.click(block, "LOSelectPumpCommand");
    QApplication::processEvents();
}

// What the units chosen may show, per mode (0 cooling, 1 heating), as the
// core's bound of them gives it: their best COP (the best rating row's,
// widened by the corrections and the curves' fit allowance), and their
// capacity at most that of the units at the rated source temperature that
// allows the most.
struct UnitsBound {
    double mostCOP[2] = {0, 0};
    double mostCapacity[2] = {0, 0}; // kBtu/h of all units
};
std::optional<UnitsBound> unitsBoundOf(const QString& model, int units) {
    for (const pump& p : cvn::test::shippedPumps()) {
        if (p.name != model) continue;
        UnitsBound b;
        for (int m = 0; m < 2; ++m)
            for (int pt = m == 0 ? 3 : 0, end = pt + 3; pt < end; ++pt) {
                const PumpUnitsBound at = pumpUnitsBound(p, m, units, p.ewt[pt].temperature);
                b.mostCOP[m] = std::max(b.mostCOP[m], at.mostCOP);
                b.mostCapacity[m] = std::max(b.mostCapacity[m], at.mostCapacity);
            }
        return b;
    }
    return std::nullopt;
}

// Types back what the boxes typed into showed before, the last first.
void typeBack(QWidget* window, const std::vector<std::pair<QString, QString>>& before) {
    for (auto it = before.rbegin(); it != before.rend(); ++it)
        if (auto* e = window->findChild<QLineEdit*>(it->first); e && e->isEnabled() && !e->isReadOnly()) {
            // The whole text at once, then leaving the box: a box that shows
            // its value again as each key changes it takes back its old text.
            QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(e, &in);
            e->setText(it->second);
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(e, &out);
        }
    QApplication::processEvents();
}

// Each box, label or list the reopened window shows otherwise than the saved one did.
QStringList shownDifferently(const std::map<QString, QString>& saved,
                             const std::map<QString, QString>& after) {
    QStringList out;
    for (const auto& [name, text] : saved) {
        const auto it = after.find(name);
        if (it == after.end() || !sameShown(it->second, text))
            out << name + QStringLiteral(" shows \"") + (it == after.end() ? QString() : it->second) +
                       QStringLiteral("\", \"") + text + QStringLiteral("\" when saved");
    }
    return out;
}

// A value the rule takes: an end (or just inside an end it refuses), or a
// value spread over the range (by its logarithm over a range of many
// decades).
double drawInside(const InputRule& r, std::mt19937& rng) {
    double lo = r.min.value_or(-1e6), hi = r.max.value_or(1e6);
    lo = std::max(lo, -1e9);
    hi = std::min(hi, 1e9);
    const double span = hi - lo;
    std::uniform_real_distribution<double> u(0, 1);
    const double pick = u(rng);
    double v;
    if (pick < 0.15)
        v = r.minExclusive ? lo + span * 1e-6 : lo;
    else if (pick < 0.3)
        v = r.maxExclusive ? hi - span * 1e-6 : hi;
    else if (lo >= 0 && hi > 1000 * std::max(lo, 1e-3))
        v = std::exp(std::log(std::max(lo, hi * 1e-7)) +
                     u(rng) * (std::log(hi) - std::log(std::max(lo, hi * 1e-7))));
    else
        v = lo + u(rng) * span;
    if (r.integer) {
        v = std::round(v);
        if (!r.accepts(v)) v = std::ceil(lo + (r.minExclusive ? 0.5 : 0));
    }
    return r.accepts(v) ? v : (lo + hi) / 2;
}

// The text a user types for a value held: in the units the box shows
// (the tests run in English units).
QString typedText(QLineEdit* e, const InputRule& r, double held) {
    double shown = r.unit.toDisplay(held, false);
    if (NumericBox* box = numericBoxOf(e)) {
        const BoxConfig& c = box->config();
        shown =
            c.shownFromHeld && c.heldFromShown ? c.shownFromHeld(held, false) : c.unit.toDisplay(held, false);
    }
    return QString::number(shown, 'g', 12);
}

// The ends of a rule as a user types them, each end and the values a
// thousandth and a millionth of its span inside it (a diameter of 0.0001 in,
// a conductivity of 0.001), from the greatest down (bounded where the rule
// has none; just inside an end it excludes), then the least value other
// than 0 where it names one: the last is the smallest that is not none.
std::vector<double> endsOf(const InputRule& r) {
    const double lo = std::max(r.min.value_or(-1e9), -1e9), hi = std::min(r.max.value_or(1e9), 1e9);
    const double span = hi - lo;
    std::vector<double> out{r.maxExclusive ? hi - span * 1e-6 : hi, hi - span * 1e-3, hi - span * 1e-6,
                            r.minExclusive ? lo + span * 1e-6 : lo, lo + span * 1e-3, lo + span * 1e-6};
    if (r.leastNonZero) out.push_back(*r.leastNonZero);
    for (double& v : out) {
        v = QString::number(v, 'g', 6).toDouble(); // as typed: a few digits
        if (r.integer) v = std::ceil(v);
    }
    std::erase_if(out, [&](double v) { return !r.accepts(v); });
    return out;
}

// Every box of a window that a user can type into, typed with each end of
// its rule in turn (twice round: left at its smallest value that is not
// none, then at its greatest, so that the window holds many inputs at their
// ends at once):
// after every entry, what the window would write its file's reader reads
// back. Each entry that leaves a value the reader refuses is a fault:
// the entry, and what the reader says.
//
// What the window would write is read by the core's writer and reader of
// its kind, not by the window's own judgement of its entries: a window that
// misjudges one fails here.
std::optional<QString> fileRefusalOf(QWidget* window) {
    std::optional<InputRefusal> refused;
    if (auto* bh = dynamic_cast<frmBHDesign*>(window)) {
        BoreholeDesign back;
        (void)readBoreholeDesignLines(boreholeDesignFileLines(bh->design()), back, documentsPath(), {}, true,
                                      &refused);
    } else if (auto* hzw = dynamic_cast<hz::frmHZDesign*>(window)) {
        refused = hz::designFileRefusal(hz::horizontalDesignFileLines(hzw->design()));
    } else if (auto* sw = dynamic_cast<frmSWDesign*>(window)) {
        SurfaceWaterDesign back;
        (void)readSurfaceWaterDesignLines(surfaceWaterDesignFileLines(sw->design()), back, {}, {}, nullptr,
                                          &refused);
    } else if (auto* f = dynamic_cast<fin::frmFinance*>(window)) {
        fin::FinanceModel back = f->model();
        refused =
            fin::readFinanceProjectLines(back, fin::financeProjectLines(f->model()), QStringLiteral("x.fin"))
                .refusal;
    } else {
        return QStringLiteral("a window of no kind that writes a file");
    }
    return refused ? std::optional<QString>(refused->what) : std::nullopt;
}

// With calculateEach, each box is first typed alone with its greatest and
// its smallest value, and the window calculated: what a run works out of
// the inputs (a coaxial bore's resistance) is held to the same rules.
QStringList entriesLeavingAFileUnread(QWidget* window, const std::function<void()>& calculate,
                                      bool calculateEach, const QString& untyped = {},
                                      int* entries = nullptr) {
    QStringList faults;
    if (const std::optional<QString> why = fileRefusalOf(window))
        return {QStringLiteral("as it opens: ") + *why};
    auto boxes = typedBoxes(window);
    if (!untyped.isEmpty())
        std::erase_if(boxes, [&](const auto& b) {
            return QRegularExpression(QRegularExpression::anchoredPattern(untyped))
                .match(b.first->objectName())
                .hasMatch();
        });
    // First each box alone at each end of its rule, the others as the
    // window was set up, calculated, then typed back.
    for (const auto& [e, rule] : boxes) {
        if (!calculateEach) break;
        const std::vector<double> ends = endsOf(rule);
        for (const double v : {ends.front(), ends.back()}) {
            if (!e->isEnabled() || e->isReadOnly() || !shownByLayout(e, window)) break;
            const QString before = e->text(), text = typedText(e, rule, v);
            coverage::typeAsUser(e, text);
            calculate();
            if (const std::optional<QString> why = fileRefusalOf(window))
                faults << e->objectName() + QStringLiteral("=") + text + QStringLiteral(", calculated: ") +
                              *why;
            typeBack(window, {{e->objectName(), before}});
            if (faults.size() >= 8) return faults;
        }
    }
    // Round by round: left small, the boxes in the window's order and then
    // in the reverse order (an entry judged before or after the one it
    // meets), then left at the greatest.
    std::vector<std::pair<QLineEdit*, InputRule>> reversed(boxes.rbegin(), boxes.rend());
    for (const auto& [order, leftHigh] :
         {std::pair{&boxes, false}, std::pair{&reversed, false}, std::pair{&boxes, true}}) {
        for (const auto& [e, rule] : *order) {
            std::vector<double> ends = endsOf(rule);
            if (leftHigh) std::reverse(ends.begin(), ends.end());
            for (const double v : ends) {
                if (!e->isEnabled() || e->isReadOnly() || !shownByLayout(e, window))
                    break; // turned off by an entry
                const QString text = typedText(e, rule, v);
                coverage::typeAsUser(e, text);
                if (entries) ++*entries;
                QApplication::processEvents();
                if (const std::optional<QString> why = fileRefusalOf(window))
                    faults << e->objectName() + QStringLiteral("=") + text + QStringLiteral(": ") + *why;
                if (faults.size() >= 8) return faults;
            }
        }
        // What a run works out of the inputs (a coaxial bore's resistance)
        // is held to the same rules.
        calculate();
        if (const std::optional<QString> why = fileRefusalOf(window))
            faults << QStringLiteral("after Calculate: ") + *why;
    }
    return faults;
}

// `count` boxes drawn at random typed with values their rules take: what was
// typed, and each box typed into with what it showed before.
void typeBoxes(const std::vector<std::pair<QLineEdit*, InputRule>>& boxes, std::mt19937& rng, int count,
               QStringList& typed, std::vector<std::pair<QString, QString>>& before) {
    for (int k = 0; k < count; ++k) {
        const auto& [e, rule] = boxes[std::uniform_int_distribution<size_t>(0, boxes.size() - 1)(rng)];
        if (!e->isEnabled() || e->isReadOnly()) continue; // an earlier entry turned it off
        const QString text = typedText(e, rule, drawInside(rule, rng));
        typed << e->objectName() + QStringLiteral("=") + text;
        before.emplace_back(e->objectName(), e->text());
        coverage::typeAsUser(e, text);
        QApplication::processEvents();
    }
}

// Every name an input has in the messages: the rules of the design's boxes
// and the loads rules.
QStringList inputNames(QWidget* design) {
    QStringList names;
    for (QWidget* w : inputWidgets(design))
        if (const InputRule* r = boundRule(w); r && !r->name.isEmpty()) names << r->name;
    for (LoadsInput i : everyInput<LoadsInput>())
        names << loadsRule(i).name;
    names.removeDuplicates();
    return names;
}

bool namesAnInput(const QString& message, const QStringList& names) {
    for (const QString& n : names)
        if (message.contains(n, Qt::CaseInsensitive)) return true;
    return false;
}

// A result shown that is no number a design can have.
QStringList unsoundShown(const std::map<QString, QString>& shown) {
    static const QRegularExpression bad(QStringLiteral("\\b(nan|inf|infinity)\\b|1\\.#"),
                                        QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    for (const auto& [name, text] : shown)
        if (bad.match(text).hasMatch()) out << name + QStringLiteral(": ") + text;
    return out;
}

// The relations a kind's design must meet before its run, worked out here
// from what the design holds: each one broken, with the names the refusal
// must give. A surface water loop rejects heat to warmer water and takes it
// from colder water: a cooling inlet at or below the summer water, or a
// heating inlet at or above the winter water, leaves the circuits no length.
std::vector<QStringList> brokenRelations(QWidget* design) {
    std::vector<QStringList> out;
    if (auto* sw = dynamic_cast<frmSWDesign*>(design)) {
        const SurfaceWaterDesign& d = sw->design();
        const auto names = [](SwInput a, SwInput b) {
            return QStringList{surfaceWaterRule(a).name, surfaceWaterRule(b).name};
        };
        if (d.inletTemp[0] <= d.loopWaterTemp[0])
            out.push_back(names(SwInput::CoolingInlet, SwInput::SummerWaterTemperature));
        if (d.inletTemp[1] >= d.loopWaterTemp[1])
            out.push_back(names(SwInput::HeatingInlet, SwInput::WinterWaterTemperature));
    }
    return out;
}

// A number a label or box shows, read as the English display writes it.
std::optional<double> shownNumber(const QString& text) {
    bool ok = false;
    const double v = QString(text).remove(u',').remove(u'+').trimmed().toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

// Results shown that no sound design has, as a user reads them (English
// units): a fluid temperature outside -58 to 302 F (-50 to 150 C), a length
// of 0 or shown as 0.0 where the block's loads need one; an efficiency at or
// below 0 or above the units' best (an EER in cooling), a capacity above
// the units' most; without units chosen, an efficiency at all. Shown values
// are rounded to a tenth.
QStringList outOfBoundsShown(const std::map<QString, QString>& shown, bool hybrid,
                             const std::optional<UnitsBound>& chosen) {
    static const QRegularExpression temperature(QStringLiteral("^CAUnit(Inlet|Outlet)Label_[01]$"));
    static const QRegularExpression length(
        QStringLiteral("^CA(TotalLength|BoreholeLength|LoopLength)Label_[01]$"));
    static const QRegularExpression efficiency(QStringLiteral("^CA(PumpCOP|SystemCOP)Label_[01]$"));
    static const QRegularExpression capacity(QStringLiteral("^CATotalCapacityLabel_[01]$"));
    constexpr double kShownRounding = 0.05;
    QStringList out;
    for (const auto& [name, text] : shown) {
        const std::optional<double> v = shownNumber(text);
        if (!v) continue; // a caption, or a value not worked out (said so)
        const auto bad = [&, &name = name, &text = text](const char* what) {
            out << name + QStringLiteral(" shows ") + text + QStringLiteral(": ") + QLatin1String(what);
        };
        if (temperature.match(name).hasMatch() && !cvn::test::soundTemperatureF(*v))
            bad("beyond -58 to 302 F");
        // (A hybrid system's tower may take a side's whole load.)
        if (length.match(name).hasMatch() && !(*v > 0) && !hybrid) bad("no length for a side with loads");
        const int mode = name.endsWith(u'0') ? 0 : 1;
        if (efficiency.match(name).hasMatch()) {
            if (!chosen)
                bad("an efficiency without heat pumps chosen");
            else if (!(*v > 0 &&
                       *v <= chosen->mostCOP[mode] * (mode == 0 ? units::KbtuhPerKw : 1.0) + kShownRounding))
                bad("an efficiency above the units' best");
        }
        if (chosen && capacity.match(name).hasMatch() && *v > chosen->mostCapacity[mode] + kShownRounding)
            bad("a capacity above the units' most");
    }
    return out;
}

// Each box that shows another value than the one its design holds (what a
// user reads in it against what the run, the file and the next step take).
// A box shows its value by its pattern, or as typed: either reads as the
// value held, to the last digit of the pattern.
QStringList boxesShowingOtherThanHeld(QWidget* window) {
    QStringList out;
    for (QWidget* w : inputWidgets(window)) {
        auto* e = qobject_cast<QLineEdit*>(w);
        NumericBox* box = e ? numericBoxOf(e) : nullptr;
        // A box turned off shows a result (a sized field's bore length), not an input.
        if (!box || !e->isVisibleTo(window) || !e->isEnabled()) continue;
        const QString held = box->displayText();
        if (sameShown(e->text(), held)) continue;
        const std::optional<double> a = shownNumber(e->text()), b = shownNumber(held);
        const qsizetype point = held.indexOf(u'.');
        const double lastDigit = point < 0 ? 1.0 : std::pow(10.0, -double(held.size() - point - 1));
        if (a && b && std::fabs(*a - *b) <= 0.5 * lastDigit + 1e-9 * std::fabs(*b)) continue;
        out << e->objectName() + QStringLiteral(" shows \"") + e->text() + QStringLiteral("\", holds \"") +
                   held + u'"';
    }
    return out;
}

// Saves the design with Save As at path, closes every window and opens the
// file again: it must open without a word, in the same results state,
// showing every box, label, list and result as the saved window did.
void expectReopensAsSaved(DesignWindows& t, QWidget* design, const QString& path, ResultsState state) {
    t.messages.clear();
    t.saveDesignAs(design, path);
    ASSERT_TRUE(QFile::exists(path)) << t.messages.join(u'|').toStdString();
    const std::map<QString, QString> saved = shownTexts(design);
    t.closeAll();
    QWidget* reopened = t.openDesignFile(path);
    ASSERT_NE(DesignWindows::D(reopened), nullptr) << t.messages.join(u'|').toStdString();
    EXPECT_TRUE(t.messages.isEmpty()) << t.messages.join(u'|').toStdString();
    EXPECT_EQ(DesignWindows::D(reopened)->resultsState(), state);
    for (const QString& d : shownDifferently(saved, shownTexts(reopened)))
        ADD_FAILURE() << "reopened: " << d.toStdString();
}

// One box typed with one text.
struct Entry {
    QString box;
    QString text;
};

struct WholeRoad : DesignWindows, ::testing::WithParamInterface<RoadMethod> {
    std::optional<UnitsBound> chosenUnits; // of the units the method chose, none when it chose none

    // A design of the kind and method linked to a block of loads and
    // calculated; the loads window closed with No to its zones, so the
    // design keeps them and writes them to its zone file at each save.
    QWidget* setUpDesign(const RoadMethod& m) {
        QWidget* block = blockWithLoads();
        chosenUnits.reset();
        if (m.pumpChosen) {
            QString model;
            choosePump(*this, block, &model);
            chosenUnits = unitsBoundOf(model, kUnitsChosen);
            if (!chosenUnits) return nullptr;
        }
        L(block)->setInletTemp(1, 38); // below the winter water of a surface water design
        if (m.hourlyLoads) {
            // A year of hours: 20 kBtu/h of cooling in summer, 15 of heating in
            // winter, with a 60 kBtu/h cooling peak at hour 4500.
            QStringList lines{QStringLiteral("loads"), QStringLiteral("h2"), QStringLiteral("h3"),
                              QStringLiteral("h4")};
            for (int h = 0; h < 8760; ++h) {
                const bool summer = h >= 3624 && h < 6552;
                lines << QStringLiteral("%1,%2").arg(h == 4500 ? 60 : summer ? 20 : 0).arg(summer ? 0 : 15);
            }
            importFile = documentsFolder() + QStringLiteral("/year.csv");
            QFile f(importFile);
            if (!f.open(QIODevice::WriteOnly)) return nullptr;
            f.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
            f.close();
            click(block, "LOImportCommand");
            if (!L(block)->includesHourlyData()) return nullptr;
        }
        trigger(m.newItem);
        QWidget* design = w->ActiveForm();
        if (!D(design) || D(design)->name() != QLatin1String(m.kind)) return nullptr;
        link(design);
        m.setUp(*this, design);
        calculate(design);
        if (D(design)->resultsState() != ResultsState::Current) return nullptr;
        if (!closeWindow(block)) return nullptr;
        return design;
    }

    // One step of the road after the boxes were typed: Calculate, Save As,
    // close and reopen, each judged as a user would. The design reopened is
    // left in `design` (null when the road broke off); faults are added to
    // `faults`; returns the results state of the run.
    ResultsState runStep(const RoadMethod& m, QWidget*& design, const QStringList& names, const QString& path,
                         QStringList& faults, QStringList* refusals = nullptr, const QString& what = {}) {
        const auto fault = [&](const QString& f) { faults << f; };
        const std::vector<QStringList> broken = brokenRelations(design);
        messages.clear();
        calculate(design);
        const ResultsState state = D(design)->resultsState();
        for (const QString& said : messages)
            if (cvn::test::showsEngineWords(said)) fault(QStringLiteral("Calculate said: ") + said);
        // The first relation broken refuses the run, naming its inputs.
        if (!broken.empty()) {
            const QString said = messages.join(u'|');
            if (state == ResultsState::Current)
                fault(QStringLiteral("ran although ") + broken.front().join(QStringLiteral(" against ")) +
                      QStringLiteral(" leave no length"));
            else
                for (const QString& name : broken.front())
                    if (!said.contains(name, Qt::CaseInsensitive))
                        fault(QStringLiteral("refused without naming ") + name + QStringLiteral(": ") + said);
        }
        for (const QString& d : boxesShowingOtherThanHeld(design))
            fault(QStringLiteral("after Calculate ") + d);
        if (state == ResultsState::Current) {
            const std::map<QString, QString> shown = shownTexts(design);
            for (const QString& bad : unsoundShown(shown))
                fault(QStringLiteral("shows ") + bad);
            for (const QString& bad : outOfBoundsShown(shown, m.vary != nullptr, chosenUnits))
                fault(bad);
        } else {
            if (refusals && refusals->size() < 3)
                *refusals << what + QStringLiteral(": ") + messages.join(u'|');
            // A question asked on the way (whether to run a long hourly
            // calculation), answered to go on, is no word of how the run ended.
            QStringList said = messages;
            said.removeIf([&](const QString& m) {
                return questions.contains(m) &&
                       std::any_of(yesTo.begin(), yesTo.end(),
                                   [&](const QString& y) { return m.startsWith(y); });
            });
            if (said.isEmpty())
                fault(QStringLiteral("Calculate ended without results and without a word"));
            else if (!namesAnInput(said.join(u'|'), names))
                fault(QStringLiteral("refused naming no input: ") + said.join(u'|'));
            // A design the coaxial simulator cannot run is refused before it
            // starts: a failed run means the pre-run check let it through.
            const QString simulationFailed = GetResourceText(16174).section(QStringLiteral("%1"), 0, 0);
            if (messages.join(u'|').contains(simulationFailed))
                fault(QStringLiteral("the simulator failed: ") + messages.join(u'|'));
        }

        messages.clear();
        saveDesignAs(design, path);
        if (!QFile::exists(path)) {
            fault(QStringLiteral("not saved: ") + messages.join(u'|'));
            design = nullptr;
            return state;
        }
        if (!messages.isEmpty()) fault(QStringLiteral("Save As said: ") + messages.join(u'|'));
        std::map<QString, QString> saved = shownTexts(design);
        // What the layout shows: not the frames of another kind of bore.
        const QHash<QString, QWidget*> named = firstWidgetsByName(design);
        std::erase_if(saved, [&](const auto& item) {
            QWidget* widget = named.value(item.first);
            return widget && !shownByLayout(widget, design);
        });
        const QColor calculateShown = calculateColour(design);
        closeAll();
        if (w->registry().windowCounter != 0) {
            fault(QStringLiteral("the design did not close"));
            design = nullptr;
            return state;
        }

        messages.clear();
        w->LoadDesignerFile(path);
        QApplication::processEvents();
        QWidget* reopened = w->ActiveForm();
        if (!D(reopened) || D(reopened)->name() != QLatin1String(m.kind)) {
            fault(QStringLiteral("not reopened: ") + messages.join(u'|'));
            design = nullptr;
            return state;
        }
        if (!messages.isEmpty()) fault(QStringLiteral("reopening said: ") + messages.join(u'|'));
        if (D(reopened)->resultsState() != state)
            fault(QStringLiteral("reopened with another results state"));
        if (calculateColour(reopened) != calculateShown)
            fault(QStringLiteral("reopened with another stale mark"));
        for (const QString& d : shownDifferently(saved, shownTexts(reopened)))
            fault(d);
        for (const QString& d : boxesShowingOtherThanHeld(reopened))
            fault(QStringLiteral("reopened, ") + d);
        design = reopened;
        return state;
    }

    // The faults of a new design of the method with `entries` typed in turn,
    // then calculated, saved and reopened.
    QStringList replay(const RoadMethod& m, const std::vector<Entry>& entries, const QString& path) {
        closeAll();
        // A new design starts from the built-in defaults, not from those the
        // road's last save left.
        for (const QString& defaults :
             {kBoreholeSettingsFileName, hz::kHorizontalSettingsFileName, kSurfaceWaterSettingsFileName})
            QFile::remove(documentsFolder() + QLatin1Char('/') + defaults);
        QWidget* design = setUpDesign(m);
        if (!design) return {}; // not set up again: nothing to shrink on
        const QStringList names = inputNames(design);
        messages.clear();
        activate(design);
        for (const Entry& e : entries)
            if (auto* box = design->findChild<QLineEdit*>(e.box);
                box && box->isEnabled() && !box->isReadOnly())
                coverage::typeAsUser(box, e.text);
        QApplication::processEvents();
        QStringList faults;
        for (const QString& said : messages)
            if (cvn::test::showsEngineWords(said) || !namesAnInput(said, names))
                faults << QStringLiteral("typing said: ") + said;
        for (const QString& d : boxesShowingOtherThanHeld(design))
            faults << QStringLiteral("after typing ") + d;
        runStep(m, design, names, path, faults);
        closeAll();
        return faults;
    }

    // The fewest of `entries` (in their order) that still fault on a new
    // design: each entry left out in turn, kept out while the faults stay.
    std::vector<Entry> shrink(const RoadMethod& m, std::vector<Entry> entries, const QString& path,
                              QStringList& faults) {
        faults = replay(m, entries, path);
        if (faults.isEmpty()) return entries; // the fault needs the road before it
        for (size_t i = entries.size(); i-- > 0 && entries.size() > 1;) {
            std::vector<Entry> fewer = entries;
            fewer.erase(fewer.begin() + std::ptrdiff_t(i));
            if (QStringList f = replay(m, fewer, path); !f.isEmpty()) {
                entries = std::move(fewer);
                faults = std::move(f);
            }
        }
        return entries;
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Methods, WholeRoad, ::testing::ValuesIn(kRoadMethods), methodName);

TEST_P(WholeRoad, RandomDesignsTypedCalculatedSavedAndReopenedAreSoundAndEqual) {
    const RoadMethod& m = GetParam();
    const QString docs = documentsFolder();
    if (m.pumpChosen) {
        ASSERT_NO_FATAL_FAILURE(cvn::test::installSampleCatalogue());
    }
    QWidget* design = setUpDesign(m);
    ASSERT_NE(design, nullptr) << messages.join('|').toStdString();

    std::mt19937 rng(20261219u + static_cast<unsigned>(std::hash<std::string>{}(methodName({m, 0}))));
    const int designs = designsOf(m);
    int completed = 0, refused = 0;
    QStringList faults, refusals;
    // Every entry typed since the design was set up and not typed back: what
    // a failing design holds, for the shrinker.
    std::vector<Entry> held;
    std::optional<std::pair<std::vector<Entry>, QString>> firstFailing;
    for (int n = 0; n < designs && faults.size() < 12; ++n) {
        auto boxes = typedBoxes(design);
        if (m.untyped)
            std::erase_if(boxes, [&](const auto& b) {
                return QRegularExpression(QRegularExpression::anchoredPattern(QString::fromLatin1(m.untyped)))
                    .match(b.first->objectName())
                    .hasMatch();
            });
        ASSERT_FALSE(boxes.empty());
        const QStringList names = inputNames(design);
        QStringList typed;
        std::vector<std::pair<QString, QString>> before; // each box typed into, with what it showed
        messages.clear();
        activate(design);
        if (m.vary) m.vary(*this, design, rng);
        // Two to six inputs at once.
        typeBoxes(boxes, rng, std::uniform_int_distribution<int>(2, 6)(rng), typed, before);
        for (const QString& t : typed)
            held.push_back({t.section(u'=', 0, 0), t.section(u'=', 1)});
        const QString design_ = QStringLiteral("design %1 (%2)").arg(n).arg(typed.join(u' '));
        QStringList found;
        // A value inside its box's rule may still meet a relation with the
        // others (pipes that do not fit the bore): said naming an input.
        for (const QString& said : messages)
            if (cvn::test::showsEngineWords(said) || !namesAnInput(said, names))
                found << QStringLiteral("typing said: ") + said;
        for (const QString& d : boxesShowingOtherThanHeld(design))
            found << QStringLiteral("after typing ") + d;

        const QString path =
            docs +
            QStringLiteral("/road %1 %2 %3.cvn").arg(QLatin1String(m.kind), QLatin1String(m.what)).arg(n);
        const ResultsState state = runStep(m, design, names, path, found, &refusals, design_);
        (state == ResultsState::Current ? completed : refused) += 1;
        for (const QString& f : found)
            faults << design_ + QStringLiteral(": ") + f;
        if (!found.isEmpty() && !firstFailing) firstFailing = {held, found.first()};
        if (!design) break;
        // A refused design's entries are taken back, so that one refusal does
        // not refuse every design after it.
        if (state != ResultsState::Current) {
            activate(design);
            typeBack(design, before);
            held.resize(held.size() - std::min(held.size(), size_t(typed.size())));
        }
    }
    // The first failing design shrunk to the fewest of its entries that
    // still fail on a new design.
    QString shrunk;
    if (firstFailing && !m.vary) {
        QStringList left;
        const std::vector<Entry> fewest =
            shrink(m, firstFailing->first, docs + QStringLiteral("/road shrunk.cvn"), left);
        QStringList typedFewest;
        for (const Entry& e : fewest)
            typedFewest << e.box + u'=' + e.text;
        shrunk = QStringLiteral("\n  shrunk to %1 of %2 entries (%3): %4")
                     .arg(fewest.size())
                     .arg(firstFailing->first.size())
                     .arg(typedFewest.join(u' '),
                          left.isEmpty() ? QStringLiteral("not again on a new design") : left.join(u'|'));
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults (" << completed << " completed, " << refused
                                  << " refused):\n  " << faults.join(QStringLiteral("\n  ")).toStdString()
                                  << shrunk.toStdString();
    // The designs are no set of refusals: most complete.
    EXPECT_GT(completed, 0) << "the first refusals:\n  "
                            << refusals.join(QStringLiteral("\n  ")).toStdString();
}

// What a design window would write, its reader reads back, whatever its
// boxes hold: a value the window works out of several inputs (a sum, a
// resistance, a count) that would leave the rule its file holds it to
// refuses the entry that drives it there. Every box of each method's design
// is typed with the ends of its rule; then the design is calculated, saved
// and opened again without a word.
TEST_P(WholeRoad, EveryBoxAtTheEndsOfItsRuleLeavesAFileItsReaderReadsBack) {
    const RoadMethod& m = GetParam();
    if (m.pumpChosen) {
        ASSERT_NO_FATAL_FAILURE(cvn::test::installSampleCatalogue());
    }
    QWidget* design = setUpDesign(m);
    ASSERT_NE(design, nullptr) << messages.join('|').toStdString();
    activate(design);
    int entries = 0;
    // Each box calculated alone where a run is quick (not a year of hours,
    // not a simulator's run); a year of hours is calculated once, at the end.
    const bool quick = !m.hourlyLoads && !m.pumpChosen;
    const auto calculateRound = [&] {
        if (!m.hourlyLoads) calculate(design);
    };
    QStringList faults = entriesLeavingAFileUnread(
        design, calculateRound, quick, m.untyped ? QString::fromLatin1(m.untyped) : QString(), &entries);
    EXPECT_GT(entries, 100);
    const QStringList names = inputNames(design);
    QStringList found;
    runStep(m, design, names, documentsFolder() + QStringLiteral("/ends.cvn"), found);
    // Of what the road finds, what this test is about: the write and the read.
    for (const QString& f : found)
        if (f.startsWith(QLatin1String("not saved")) || f.startsWith(QLatin1String("Save As said")) ||
            f.startsWith(QLatin1String("reopening said")) || f.startsWith(QLatin1String("not reopened")))
            faults << f;
    EXPECT_TRUE(faults.isEmpty()) << entries << " entries:\n  "
                                  << faults.join(QStringLiteral("\n  ")).toStdString();
}

// The same of the finance window, with a design imported: every box at the
// ends of its rule leaves an analysis its reader reads back, and the
// analysis calculated is saved and opened again without a word.
TEST_F(DesignWindows, EveryFinanceBoxAtTheEndsOfItsRuleLeavesAFileItsReaderReadsBack) {
    ASSERT_NO_FATAL_FAILURE(cvn::test::installSampleCatalogue());
    QWidget* block = blockWithLoads();
    ASSERT_NO_FATAL_FAILURE(choosePump(*this, block));
    trigger("NewBorehole");
    QWidget* design = w->ActiveForm();
    ASSERT_NE(D(design), nullptr);
    link(design);
    calculate(design);
    ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join(u'|').toStdString();
    trigger("mnuFinance");
    auto* f = qobject_cast<fin::frmFinance*>(w->ActiveForm());
    ASSERT_NE(f, nullptr);
    fin::frmFinanceImport::answerer() = [](fin::frmFinanceImport& d) {
        d.lstFinanceDesignModule()->setCurrentRow(0);
        d.cmdOK_Click();
    };
    f->findChild<QAbstractButton*>(QStringLiteral("btnFinanceImport"))->click();
    QApplication::processEvents();
    fin::frmFinanceImport::answerer() = nullptr;
    ASSERT_TRUE(f->model().importedFromDesign) << messages.join(u'|').toStdString();
    activate(f);
    int entries = 0;
    const auto calculateAnalysis = [f] {
        f->findChild<QAbstractButton*>(QStringLiteral("CACalculateCommand_0"))->click();
        QApplication::processEvents();
    };
    QStringList faults = entriesLeavingAFileUnread(f, calculateAnalysis, false, {}, &entries);
    EXPECT_GT(entries, 100);
    f->findChild<QAbstractButton*>(QStringLiteral("CACalculateCommand_0"))->click();
    QApplication::processEvents();
    const QString path = documentsFolder() + QStringLiteral("/ends.fin");
    oneDialogAnswer = true;
    dialogAnswer = path;
    messages.clear();
    f->findChild<QAbstractButton*>(QStringLiteral("FISaveCommand"))->click();
    QApplication::processEvents();
    if (!QFile::exists(path)) faults << QStringLiteral("not saved: ") + messages.join(u'|');
    ASSERT_TRUE(closeWindow(f));
    trigger("mnuFinance");
    f = qobject_cast<fin::frmFinance*>(w->ActiveForm());
    ASSERT_NE(f, nullptr);
    messages.clear();
    oneDialogAnswer = true;
    dialogAnswer = path;
    f->findChild<QAbstractButton*>(QStringLiteral("FIOpenCommand"))->click();
    QApplication::processEvents();
    if (!messages.isEmpty()) faults << QStringLiteral("reopening said: ") + messages.join(u'|');
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n  ")).toStdString();
}

// The ground temperature at the pipes' depth that a horizontal design's soil
// page shows is the one it shows opened again: entries that move the pipes'
// depth (their number, their spacing in the trench) and the surface's swing,
// typed after a run, change what it shows as they change what reopens.
TEST_F(DesignWindows, AHorizontalDesignShowsTheGroundAtItsPipesAsItReopens) {
    QWidget* block = blockWithLoads();
    trigger("NewHorizontal");
    QWidget* design = w->ActiveForm();
    ASSERT_NE(D(design), nullptr);
    link(design);
    calculate(design);
    ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join(u'|').toStdString();
    ASSERT_TRUE(closeWindow(block));
    const std::pair<const char*, const char*> entries[] = {{"PAInTrenchConfigurationText_1", "0.20200854791"},
                                                           {"PASeparationText_4", "2"},
                                                           {"SOAirTempSwingText", "60"},
                                                           {"PAPipeNumberText", "91"}};
    const auto shown = [](QWidget* window) {
        return std::pair{window->findChild<QLabel*>(QStringLiteral("SOCorrectedTempText_0"))->text(),
                         window->findChild<QLabel*>(QStringLiteral("SOCorrectedTempText_1"))->text()};
    };
    activate(design);
    const auto atRun = shown(design);
    for (const auto& [box, text] : entries)
        coverage::typeAsUser(in<QLineEdit>(design, QString::fromLatin1(box)), QString::fromLatin1(text));
    QApplication::processEvents();
    const auto typed = shown(design);
    EXPECT_NE(typed, atRun); // the pipes lie deeper and the swing is greater
    const QString path = documentsFolder() + QStringLiteral("/ground.cvn");
    saveDesignAs(design, path);
    ASSERT_TRUE(QFile::exists(path)) << messages.join(u'|').toStdString();
    closeAll();
    QWidget* reopened = openDesignFile(path);
    ASSERT_NE(D(reopened), nullptr) << messages.join(u'|').toStdString();
    EXPECT_EQ(shown(reopened), typed);
}

// A new design of every kind of bore the window offers calculates as it
// comes: its presets are sound together (a probe's preset resistance above
// its own pipe wall and grout, two U-tubes in a bore that holds them). The
// kinds are the window's own: each bore option it lets a user choose, and
// for a coaxial bore each source of its probe.
TEST_F(DesignWindows, ANewDesignOfEveryKindOfBoreCalculates) {
    ASSERT_NO_FATAL_FAILURE(cvn::test::installSampleCatalogue());
    struct Bore {
        QString what;
        QString option; // the bore page's option
        int source;     // a coaxial bore's source: 0 its own pipes, above 0 a ready-made probe
    };
    std::vector<Bore> bores;
    {
        trigger("NewBorehole");
        QWidget* design = w->ActiveForm();
        ASSERT_NE(D(design), nullptr);
        const QRegularExpression kind(QStringLiteral("^PIConfigurationOption_\\d+$"));
        for (QRadioButton* option : design->findChildren<QRadioButton*>(kind)) {
            if (!option->isEnabled()) continue; // not offered in this window
            option->click();
            QApplication::processEvents();
            auto* sources = in<QComboBox>(design, QStringLiteral("PICoaxialSourceCombo"));
            const int count = shownByLayout(sources, design) ? sources->count() : 1;
            for (int s = 0; s < count; ++s)
                bores.push_back(
                    {option->objectName() + (count > 1 ? QLatin1Char(' ') + sources->itemText(s) : QString()),
                     option->objectName(), s});
        }
        closeAll();
    }
    // Single, double U-tube and a coaxial bore of its own pipes and of each probe.
    ASSERT_GE(bores.size(), 5u);
    for (const Bore& b : bores) {
        SCOPED_TRACE(b.what.toStdString());
        QWidget* block = blockWithLoads();
        if (b.source != 0) {
            ASSERT_NO_FATAL_FAILURE(choosePump(*this, block));
        }
        trigger("NewBorehole");
        QWidget* design = w->ActiveForm();
        ASSERT_NE(D(design), nullptr);
        link(design);
        if (b.source != 0) chooseMethod(*this, design, 1); // the probes run the Monthly method
        in<QRadioButton>(design, b.option)->click();
        QApplication::processEvents();
        if (b.source != 0) {
            in<QComboBox>(design, QStringLiteral("PICoaxialSourceCombo"))->setCurrentIndex(b.source);
            QApplication::processEvents();
        }
        messages.clear();
        calculate(design);
        EXPECT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join(u'|').toStdString();
        closeAll();
    }
}

// The finance window's road, with the designs it imports from: a borehole
// and a horizontal design linked to one block of loads and calculated; the
// analysis imports one of them, and at random designs one of them again.
// Random analyses (three boxes typed at once inside their rules) are
// calculated, saved, closed and opened in a new finance window: each run
// ends sound or refused naming an input, with no solver's words, and opens
// again without a word, showing what it showed, in the same state.
TEST_F(DesignWindows, RandomFinanceAnalysesOfLinkedDesignsAreSoundAndReopenEqual) {
    ASSERT_NO_FATAL_FAILURE(cvn::test::installSampleCatalogue());
    QWidget* block = blockWithLoads();
    ASSERT_NO_FATAL_FAILURE(choosePump(*this, block));
    for (const char* item : {"NewBorehole", "NewHorizontal"}) {
        trigger(item);
        QWidget* design = w->ActiveForm();
        ASSERT_NE(D(design), nullptr) << item;
        link(design);
        calculate(design);
        ASSERT_EQ(D(design)->resultsState(), ResultsState::Current)
            << item << messages.join(u'|').toStdString();
    }
    ASSERT_NE(block, nullptr);
    const auto openFinance = [&] {
        trigger("mnuFinance");
        return qobject_cast<fin::frmFinance*>(w->ActiveForm());
    };
    const auto importDesign = [&](fin::frmFinance* f, int row) {
        fin::frmFinanceImport::answerer() = [row](fin::frmFinanceImport& d) {
            d.lstFinanceDesignModule()->setCurrentRow(row);
            d.cmdOK_Click();
        };
        f->findChild<QAbstractButton*>(QStringLiteral("btnFinanceImport"))->click();
        QApplication::processEvents();
    };
    fin::frmFinance* f = openFinance();
    ASSERT_NE(f, nullptr);
    importDesign(f, 0);
    ASSERT_TRUE(f->model().importedFromDesign) << messages.join(u'|').toStdString();
    const QString path = documentsFolder() + QStringLiteral("/road.fin");
    oneDialogAnswer = true;
    dialogAnswer = path;

    std::mt19937 rng(20261219u);
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("CORVANE_ROAD_DESIGNS", &ok);
    const int analyses = ok && n > 0 ? std::max(1, n / 2) : 20;
    int completed = 0, refused = 0;
    QStringList faults, refusals;
    for (int a = 0; a < analyses && faults.size() < 12; ++a) {
        messages.clear();
        activate(f);
        QString imported;
        if (rng() % 3 == 0) {
            const int row = int(rng() % 2);
            importDesign(f, row);
            imported = QStringLiteral(" imported design %1").arg(row);
        }
        const auto boxes = typedBoxes(f);
        ASSERT_FALSE(boxes.empty());
        const QStringList names = inputNames(f);
        QStringList typed;
        std::vector<std::pair<QString, QString>> before; // each box typed into, with what it showed
        typeBoxes(boxes, rng, 3, typed, before);
        const QString analysis = QStringLiteral("analysis %1 (%2%3)").arg(a).arg(typed.join(u' '), imported);
        const auto fault = [&](const QString& what) { faults << analysis + QStringLiteral(": ") + what; };
        for (const QString& said : messages)
            if (cvn::test::showsSolverWords(said) || !namesAnInput(said, names))
                fault(QStringLiteral("typing said: ") + said);

        messages.clear();
        f->findChild<QAbstractButton*>(QStringLiteral("CACalculateCommand_0"))->click();
        QApplication::processEvents();
        const ResultsState state = f->resultsState();
        for (const QString& said : messages)
            if (cvn::test::showsSolverWords(said)) fault(QStringLiteral("Calculate said: ") + said);
        if (state == ResultsState::Current) {
            ++completed;
            for (const QString& bad : unsoundShown(shownTexts(f)))
                fault(QStringLiteral("shows ") + bad);
        } else {
            ++refused;
            if (refusals.size() < 3) refusals << analysis + QStringLiteral(": ") + messages.join(u'|');
            if (messages.isEmpty())
                fault(QStringLiteral("Calculate ended without results and without a word"));
            else if (!namesAnInput(messages.join(u'|'), names))
                fault(QStringLiteral("refused naming no input: ") + messages.join(u'|'));
        }

        messages.clear();
        // Touched, its bytes as they were (which tells nothing): a save writes it anew.
        const QDateTime touched(QDate(2000, 1, 1), QTime(0, 0));
        if (QFile file(path); file.open(QIODevice::ReadWrite))
            file.setFileTime(touched, QFileDevice::FileModificationTime);
        f->findChild<QAbstractButton*>(QStringLiteral("FISaveCommand"))->click();
        QApplication::processEvents();
        if (!QFile::exists(path) || QFileInfo(path).lastModified() <= touched) {
            fault(QStringLiteral("not saved: ") + messages.join(u'|'));
            break;
        }
        if (!messages.isEmpty()) fault(QStringLiteral("the save said: ") + messages.join(u'|'));
        const std::map<QString, QString> saved = shownTexts(f);
        if (!closeWindow(f)) {
            fault(QStringLiteral("the analysis did not close"));
            break;
        }

        messages.clear();
        f = openFinance();
        if (!f) {
            fault(QStringLiteral("no finance window"));
            break;
        }
        f->findChild<QAbstractButton*>(QStringLiteral("FIOpenCommand"))->click();
        QApplication::processEvents();
        if (!messages.isEmpty()) fault(QStringLiteral("reopening said: ") + messages.join(u'|'));
        if (f->resultsState() != state) fault(QStringLiteral("reopened in another results state"));
        for (const QString& d : shownDifferently(saved, shownTexts(f)))
            fault(d);
        if (state != ResultsState::Current) typeBack(f, before);
    }
    fin::frmFinanceImport::answerer() = nullptr;
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults (" << completed << " completed, " << refused
                                  << " refused):\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
    EXPECT_GT(completed, 0) << "the first refusals:\n  "
                            << refusals.join(QStringLiteral("\n  ")).toStdString();
}

// The results a surface water design shows are read against inputs held
// (a loss of 0 over header pipe that runs is one not worked out), and the
// design opened again shows them so. After a run of each layout, as it
// opens and with headers of no length, every box is typed with its rule's
// ends and midpoint and left: the results page shows what it shows when
// shown afresh from what the design holds.
TEST_F(DesignWindows, ASurfaceWaterDesignsResultsFollowEveryInputAsReopeningShowsThem) {
    QWidget* design = linkedSurfaceWater().first;
    ASSERT_NE(design, nullptr);
    auto& sw = dynamic_cast<frmSWDesign&>(*design);
    const auto results = [&] {
        std::map<QString, QString> shown = shownTexts(design);
        std::erase_if(shown, [](const auto& item) { return !item.first.startsWith(QLatin1String("CA")); });
        return shown;
    };
    QStringList faults;
    int walked = 0;
    for (const char* layout : {"PISlinkyOption_0", "PISlinkyOption_1"})
        for (const bool noHeaders : {false, true}) {
            activate(design);
            in<QRadioButton>(design, QString::fromLatin1(layout))->click();
            QApplication::processEvents();
            for (int k = 0; k < 4 && noHeaders; ++k)
                if (auto* e = in<QLineEdit>(design, QStringLiteral("PIHeaderLengthText_%1").arg(k));
                    e->isEnabled())
                    coverage::typeAsUser(e, QStringLiteral("0"));
            calculate(design);
            ASSERT_EQ(D(design)->resultsState(), ResultsState::Current)
                << layout << messages.join(u'|').toStdString();
            if (noHeaders) {
                ASSERT_EQ(sw.design().results.value().headerLoss[0], 0) << layout;
            }
            for (const auto& [e, rule] : typedBoxes(design)) {
                const QString opened = e->text();
                const double lo = rule.min.value_or(-1e6), hi = rule.max.value_or(1e6);
                for (const double v : {lo, hi, (lo + hi) / 2}) {
                    if (!rule.accepts(v) || !e->isEnabled() || e->isReadOnly()) continue;
                    const QString typed = typedText(e, rule, v);
                    coverage::typeAsUser(e, typed);
                    QApplication::processEvents();
                    const std::map<QString, QString> shown = results();
                    sw.ShowResults();
                    for (const QString& d : shownDifferently(shown, results()))
                        faults << QStringLiteral("%1 %2=%3: ")
                                          .arg(QLatin1String(layout), e->objectName(), typed) +
                                      d;
                    ++walked;
                }
                if (e->isEnabled() && !e->isReadOnly()) coverage::typeAsUser(e, opened);
                QApplication::processEvents();
            }
        }
    EXPECT_GT(walked, 60);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n  "
                                  << faults.join(QStringLiteral("\n  ")).toStdString();
}

// A Quendra probe's borehole resistance as the user entered it comes back
// on reopening: the probe's preset replaces it only when the user chooses
// the probe.
TEST_F(DesignWindows, AQuendraProbesEnteredResistanceReopensAsEntered) {
    trigger("NewBorehole");
    QWidget* design = w->ActiveForm();
    ASSERT_NE(D(design), nullptr);
    chooseMethod(*this, design, 1);
    coaxialBore(*this, design);
    in<QComboBox>(design, QStringLiteral("PICoaxialSourceCombo"))->setCurrentIndex(1);
    QApplication::processEvents();
    const auto& held = dynamic_cast<frmBHDesign&>(*design).designValues();
    const double preset = held.boreholeResistance;
    coverage::typeAsUser(in<QLineEdit>(design, QStringLiteral("PIThermalResistanceText")),
                         QStringLiteral("0.2"));
    QApplication::processEvents();
    ASSERT_EQ(held.boreholeResistance, 0.2) << messages.join(u'|').toStdString();
    ASSERT_NE(preset, 0.2);
    const QString path = documentsFolder() + QStringLiteral("/probe.cvn");
    saveDesignAs(design, path);
    ASSERT_TRUE(QFile::exists(path)) << messages.join(u'|').toStdString();
    closeAll();
    w->LoadDesignerFile(path);
    QApplication::processEvents();
    QWidget* reopened = w->ActiveForm();
    ASSERT_NE(D(reopened), nullptr);
    EXPECT_EQ(dynamic_cast<frmBHDesign&>(*reopened).designValues().boreholeResistance, 0.2);
    EXPECT_EQ(in<QLineEdit>(reopened, QStringLiteral("PIThermalResistanceText"))->text(),
              QStringLiteral("0.200"));
}

// A loop flow too small for the peak load, of a light fluid of little heat,
// would take the fluid leaving the heat pumps past what the calculation
// holds. Typed into each kind of design as a user would, Calculate refuses
// it with a message naming what to raise; the design keeps what it showed
// and its results state, and what Save As writes opens again equal. At
// 1 gpm/ton of 40 lb/ft3 at 0.3 Btu/(lb F) the fluid crosses the heat pumps
// 12 000 / (1 x 0.3 x 0.1337 x 40 x 60) = 124.7 F, which the borehole and
// horizontal sizing take less the share of the heat pumps' power (about
// 30 % in heating): at least 88 F below each heating inlet typed.
TEST_F(DesignWindows, AFlowTooSmallForThePeakIsRefusedNamingItInEveryKindOfDesign) {
    struct Kind {
        const char* newItem;
        const char* heatingInlet; // F, less than 88 F above -58 F
        std::vector<QString> named;
    };
    const Kind kinds[] = {
        {"NewBorehole",
         "0.1",
         {QStringLiteral("loop flow rate"), QStringLiteral("fluid density"),
          QStringLiteral("specific heat")}},
        {"NewHorizontal",
         "20",
         {QStringLiteral("loop flow rate"), QStringLiteral("fluid density"),
          QStringLiteral("specific heat")}},
        {"NewSurfaceWater",
         "20",
         {QStringLiteral("flow rate"), QStringLiteral("fluid density"), QStringLiteral("specific heat")}},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.newItem);
        QWidget* block = blockWithLoads();
        L(block)->setInletTemp(1, 38); // below the winter water of a surface water design
        trigger(k.newItem);
        QWidget* design = w->ActiveForm();
        ASSERT_NE(D(design), nullptr);
        link(design);
        calculate(design);
        ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join(u'|').toStdString();
        ASSERT_TRUE(closeWindow(block));
        activate(design);
        messages.clear();
        for (const auto& [box, text] :
             {std::pair{"FLFlowRateText", "1"}, std::pair{"FLFluidDensityText", "40"},
              std::pair{"FLSpecificHeatText", "0.3"}, std::pair{"FLInletTempText_1", k.heatingInlet}}) {
            auto* e = in<QLineEdit>(design, QString::fromLatin1(box));
            ASSERT_TRUE(e && e->isEnabled() && !e->isReadOnly()) << box;
            coverage::typeAsUser(e, QString::fromLatin1(text));
            QApplication::processEvents();
        }
        ASSERT_TRUE(messages.isEmpty())
            << "each value is inside its box's rule: " << messages.join(u'|').toStdString();
        const ResultsState state = D(design)->resultsState();
        const std::map<QString, QString> before = shownTexts(design);
        const QColor stale = calculateColour(design);
        calculate(design);
        ASSERT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
        for (const QString& name : k.named)
            EXPECT_TRUE(messages[0].contains(name, Qt::CaseInsensitive))
                << name.toStdString() << ": " << messages[0].toStdString();
        EXPECT_FALSE(cvn::test::showsSolverWords(messages[0])) << messages[0].toStdString();
        EXPECT_EQ(D(design)->resultsState(), state);
        EXPECT_EQ(calculateColour(design), stale);
        for (const QString& d : shownDifferently(before, shownTexts(design)))
            ADD_FAILURE() << "after the refusal " << d.toStdString();

        expectReopensAsSaved(
            *this, design, documentsFolder() + QStringLiteral("/outlet %1.cvn").arg(QLatin1String(k.newItem)),
            state);
        closeAll();
    }
}

// A probe field far too small for its loads (one bore of 30 ft under the
// block's 100 kBtu/h cooling peak) is refused before its simulator starts,
// inside the real borehole window: Calculate says so naming the field's
// inputs, the window keeps its results and their state as they were, and
// nothing written before changes (the saved design, the simulator's input).
TEST_F(DesignWindows, AProbeFieldThatCannotCarryItsLoadsIsRefusedBeforeItsRun) {
    ASSERT_NO_FATAL_FAILURE(cvn::test::installSampleCatalogue());
    QWidget* block = blockWithLoads();
    ASSERT_NO_FATAL_FAILURE(choosePump(*this, block));
    trigger("NewBorehole");
    QWidget* design = w->ActiveForm();
    ASSERT_NE(D(design), nullptr);
    link(design);
    quendraProbe(*this, design, false);
    calculate(design);
    ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join(u'|').toStdString();
    ASSERT_TRUE(closeWindow(block));
    const QString path = documentsFolder() + QStringLiteral("/probe field.cvn");
    saveDesignAs(design, path);
    ASSERT_TRUE(QFile::exists(path)) << messages.join(u'|').toStdString();
    const QByteArray savedBytes = bytes(path);
    const QString input = bh::quendraPaths(documentsFolder(), 0).inputFile;
    const QByteArray inputBytes = bytes(input);
    ASSERT_FALSE(inputBytes.isEmpty()) << input.toStdString();

    activate(design);
    messages.clear();
    for (const auto& [box, text] :
         {std::pair{"PAPatternRowsText_0", "1"}, std::pair{"PAPatternRowsText_1", "1"},
          std::pair{"PASeparationText_2", "30"}}) {
        auto* e = in<QLineEdit>(design, QString::fromLatin1(box));
        ASSERT_TRUE(e && e->isEnabled() && !e->isReadOnly()) << box;
        coverage::typeAsUser(e, QString::fromLatin1(text));
        QApplication::processEvents();
    }
    ASSERT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    const ResultsState state = D(design)->resultsState();
    // Everything on show stays, the bore count beside the rows (that of the
    // rows typed, not of the results) included.
    const std::map<QString, QString> before = shownTexts(design);
    ASSERT_EQ(before.at(QStringLiteral("CABoreholeNumberLabel_4")), QStringLiteral("1"));
    const QColor stale = calculateColour(design);
    calculate(design);
    const QString said = messages.join(u'|');
    const QString refusal =
        GetResourceText(19601).section(QStringLiteral("%2"), 0, 0).section(QStringLiteral("%1"), 1);
    EXPECT_TRUE(said.contains(refusal)) << said.toStdString();
    for (BhInput i : {BhInput::RowsAcross, BhInput::RowsDown, BhInput::BoreLength, BhInput::PredictionTime,
                      BhInput::GroundTemperature})
        EXPECT_TRUE(said.contains(boreholeRule(i).name)) << said.toStdString();
    EXPECT_FALSE(said.contains(GetResourceText(16174).section(QStringLiteral("%1"), 0, 0)))
        << said.toStdString();
    EXPECT_FALSE(cvn::test::showsSolverWords(said)) << said.toStdString();
    EXPECT_EQ(D(design)->resultsState(), state);
    EXPECT_EQ(calculateColour(design), stale);
    for (const QString& d : shownDifferently(before, shownTexts(design)))
        ADD_FAILURE() << "after the refusal " << d.toStdString();
    EXPECT_EQ(bytes(path), savedBytes);
    EXPECT_EQ(bytes(input), inputBytes);

    // What the refused design shows opens again as it showed it.
    expectReopensAsSaved(*this, design, documentsFolder() + QStringLiteral("/probe field refused.cvn"),
                         state);
}
