// Every box of the design windows and of the coaxial calculator against the
// steps its value meets further down the road, in each kind of bore, slab
// and link: every value the box's rule takes (its ends, values just inside
// them and spread over the range) is typed and left. Where the box says
// nothing, it took the value, and then holds what was typed; said or not,
// the check Calculate runs (for a surface water design: the loads taken in
// and the save's check) refuses nothing naming its input alone in what the
// box holds. A box whose rule is
// wider than a rule further down (the kind of bore's, a derived value's, the
// zone file's at the heat pumps' performance), or whose value a calculation
// replaces in silence, fails here. A refusal naming another box's input as
// well is a relation between two inputs, which Calculate names; the walk
// leaves those to the road tests.

#include "DesignWindowsFixture.h"

#include "borehole/core/BoreholeInputRules.h"
#include "common/core/Resources.h"
#include "common/tests/RuleCoverage.h"
#include "common/tests/RuleSweep.h"
#include "horizontal/core/EnergySlabSlinky.h"
#include "horizontal/core/HorizontalInputRules.h"
#include "surfacewater/core/SurfaceWaterFiles.h"
#include "surfacewater/core/SurfaceWaterInputRules.h"

#include <QComboBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <functional>

using namespace cvn;
using namespace cvn::app::test;

namespace {

struct RoadWalk : DesignWindows {
    // The values a box's rule takes that the walk types: the sweep's, and
    // the least above an end the rule keeps open, where a tiny value other
    // than 0 leaves the range of what is derived from it.
    static std::vector<double> valuesTaken(const InputRule& r) {
        const double lo = *r.min, hi = *r.max, span = hi - lo;
        std::vector<double> v;
        for (double x : {lo, hi, lo + span * 1e-6, hi - span * 1e-6, lo + span * 1e-7, lo + span * 1e-3,
                         hi - span * 1e-3, lo + span / 2, r.leastNonZero.value_or(lo)}) {
            x = QString::number(x, 'g', 6).toDouble(); // as typed: a few digits
            if (r.integer) x = std::ceil(x);
            if (r.accepts(x) && std::find(v.begin(), v.end(), x) == v.end()) v.push_back(x);
        }
        return v;
    }
    // A box holds what was typed as its pattern shows it (to half its last
    // decimal) and as its read rule takes it (1.049 read as 1.05 shows 1.1).
    static bool holdsWhatWasTyped(const QString& typed, const QString& shown) {
        const double x = typed.toDouble(), y = QString(shown).remove(u',').toDouble();
        return coverage::showsTheSame(typed, shown) || std::abs(x - y) <= 0.06 * std::max(std::abs(x), 1.0);
    }
    // The text a user types for a value held, in the units the box shows.
    static QString typedText(QLineEdit* e, const InputRule& r, double held) {
        double shown = r.unit.toDisplay(held, false);
        if (NumericBox* box = numericBoxOf(e)) {
            const BoxConfig& c = box->config();
            shown = c.shownFromHeld && c.heldFromShown ? c.shownFromHeld(held, false)
                                                       : c.unit.toDisplay(held, false);
        }
        return QString::number(shown, 'g', 12);
    }

    // Walks every enabled, editable box held by a rule: each value its
    // rule takes, typed and left; where nothing is said, `road` gives the
    // messages further down the road, none of which may name the input, and
    // the box holds what was typed. The box's text is typed back after each
    // value. Returns what failed.
    // What the walk leaves to others: a box (an objectName pattern) that a
    // layout fills with values of its own, or a message of a relation
    // between inputs that Calculate names in words rather than by the
    // inputs' names. Each with the reason.
    struct Left {
        const char* box; // objectName pattern, or empty
        int messageId;   // a relation's message, or 0
        const char* why;
    };
    QList<Left> left;
    // Names of derived values that hold a box's name within them ("Energy
    // slab pipe resistance" holds "Pipe resistance"): no other input.
    QStringList derivedNames;
    std::vector<MiniPump> loadsPumps; // those of the loads window at the last transfer

    // A new energy slab design, active (none when it did not open).
    QWidget* newSlab() {
        trigger("NewEnergySlab");
        QWidget* slab = w->ActiveForm();
        if (!D(slab)) return nullptr;
        activate(slab);
        return slab;
    }

    QStringList walk(QWidget* window, const std::function<QStringList()>& road) {
        QStringList faults, names;
        for (QWidget* w : inputWidgets(window))
            if (const InputRule* r = boundRule(w); r && !r->name.isEmpty()) names << r->name;
        names.removeDuplicates();
        // Said of the input alone: names it and no other box's input.
        const auto alone = [&](QString said, const QString& name) {
            for (const QString& d : derivedNames)
                said.remove(d, Qt::CaseInsensitive);
            if (!said.contains(name, Qt::CaseInsensitive)) return false;
            for (const QString& other : names)
                if (!name.contains(other, Qt::CaseInsensitive) && said.contains(other, Qt::CaseInsensitive))
                    return false;
            return true;
        };
        QStringList relations;
        for (const Left& l : left)
            if (l.messageId) relations << GetResourceText(l.messageId);
        // The design as it opened: each box's text, and what its road says
        // of it. A value typed and then typed back may leave another input
        // changed (a page that follows one input with another); the walk
        // then types every box back, so that one box's values never hide
        // another's fault.
        std::vector<std::pair<QLineEdit*, QString>> opened;
        for (QWidget* w : inputWidgets(window))
            if (auto* e = qobject_cast<QLineEdit*>(w);
                e && boundRule(w) && e->isEnabled() && !e->isReadOnly())
                opened.emplace_back(e, e->text());
        QStringList baseline = road();
        const auto typeBackEveryBox = [&] {
            for (int pass = 0; pass < 2; ++pass)
                for (const auto& [box, text] : opened)
                    if (box->isEnabled() && !box->isReadOnly()) coverage::typeAsUser(box, text);
            QApplication::processEvents();
        };
        for (QWidget* w : inputWidgets(window)) {
            auto* e = qobject_cast<QLineEdit*>(w);
            if (!e || !boundRule(w) || !e->isEnabled() || e->isReadOnly()) continue;
            bool leftOut = false;
            for (const Left& l : left)
                leftOut = leftOut ||
                          (*l.box &&
                           QRegularExpression(QRegularExpression::anchoredPattern(QString::fromLatin1(l.box)))
                               .match(e->objectName())
                               .hasMatch());
            if (leftOut) continue;
            const QString original = e->text();
            // The rule as the box holds it once the focus is in it.
            QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(e, &in);
            const InputRule rule = *boundRule(w);
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(e, &out);
            const RuleGuard* guard = RuleGuard::of(e);
            const QString name = guard ? guard->inputName() : rule.name;
            if (name.isEmpty() || !rule.min || !rule.max) continue;
            for (const double v : valuesTaken(rule)) {
                const QString text = typedText(e, rule, v);
                messages.clear();
                if (coverage::typeAsUser(e, text) != text) continue; // the validator turns it away
                QApplication::processEvents();
                const QString where = e->objectName() + QStringLiteral(" = ") + text + QStringLiteral(": ");
                // Said or not, what the box holds goes down the road.
                const QString saidOnLeaving = messages.join(u'|');
                if (NumericBox* box = numericBoxOf(e);
                    box && saidOnLeaving.isEmpty() && !holdsWhatWasTyped(text, box->displayText()))
                    faults << where + QStringLiteral("taken in silence, holds ") + box->displayText();
                for (const QString& said : road())
                    if (alone(said, name) &&
                        std::none_of(relations.begin(), relations.end(),
                                     [&](const QString& r) { return said.startsWith(r); }))
                        faults << where + QStringLiteral("held, then ") + said +
                                      (saidOnLeaving.isEmpty()
                                           ? QString()
                                           : QStringLiteral(" (on leaving: ") + saidOnLeaving + u')');
                messages.clear();
                coverage::typeAsUser(e, original);
                QApplication::processEvents();
                if (road() != baseline) {
                    typeBackEveryBox();
                    baseline = road(); // what typing every box back leaves
                }
            }
        }
        messages.clear();
        return faults;
    }
};

// A kind of design, bore, layout or link, set up on a new design window,
// and the steps of its road after the boxes.
struct RoadCase {
    const char* what;
    const char* newItem;
    bool linkedLoadsOpen; // linked to a block of loads whose window stays open
    void (*setUp)(RoadWalk& t, QWidget* design);
    QStringList (*road)(RoadWalk& t, QWidget* design);
};

QStringList boreholeChecks(RoadWalk&, QWidget* x) {
    const BoreholeDesign& d = dynamic_cast<frmBHDesign&>(*x).designValues();
    QStringList out;
    if (const auto why = boreholeInputRefusal(d)) out << *why;
    if (const auto why = d.configuration == 3 ? coaxialBoreRefusal(d) : uTubeBoreRefusal(d)) out << *why;
    return out;
}

void coaxialBore(RoadWalk& t, QWidget* x) {
    t.in<QRadioButton>(x, QStringLiteral("PIConfigurationOption_3"))->setChecked(true);
    QApplication::processEvents();
}

void quendraProbe(RoadWalk& t, QWidget* x) {
    // The probe's simulators run the Monthly method of a fixed field.
    auto* method = t.in<QComboBox>(x, QStringLiteral("CATimeModeCbox_1"));
    method->setCurrentIndex(1);
    emit method->activated(1);
    coaxialBore(t, x);
    t.in<QComboBox>(x, QStringLiteral("PICoaxialSourceCombo"))->setCurrentIndex(1);
    QApplication::processEvents();
}

const RoadCase kRoadCases[] = {
    {"borehole_UTube", "NewBorehole", false, [](RoadWalk&, QWidget*) {}, boreholeChecks},
    {"borehole_Coaxial", "NewBorehole", false, coaxialBore, boreholeChecks},
    {"borehole_Quendra", "NewBorehole", false, quendraProbe,
     [](RoadWalk& t, QWidget* x) {
         const BoreholeDesign& d = dynamic_cast<frmBHDesign&>(*x).designValues();
         EXPECT_TRUE(d.configuration == 3 && d.coaxialSourceMode == 1 && d.fixedLengthMode);
         return boreholeChecks(t, x);
     }},
    {"horizontal_EnergySlab", "NewEnergySlab", false,
     [](RoadWalk& t, QWidget*) {
         t.derivedNames = {hz::slabPipeResistanceRule().name, hz::slabPipeLinesRule().name};
     },
     [](RoadWalk&, QWidget* x) {
         const auto why = hz::inputRefusal(dynamic_cast<hz::frmHZDesign&>(*x).designValues());
         return why ? QStringList{*why} : QStringList{};
     }},
    {"surfacewater_Linked", "NewSurfaceWater", true,
     [](RoadWalk& t, QWidget*) {
         t.left = {{"", MsgCoolingInletBelowWater,
                    "the inlets against the water temperatures: either box may change"},
                   {"", MsgHeatingInletAboveWater, "the same in heating"}};
     },
     [](RoadWalk& t, QWidget* x) {
         // Calculate takes the loads in, with the heat pumps' performance at
         // the inlets; the save writes them to the zone file. (Taken in
         // again only when the loads window's heat pumps changed: a
         // transfer takes a tenth of a second.)
         std::vector<MiniPump> pumps;
         if (LoadsModule* loads = DesignWindows::D(x)->LoadsHome())
             for (int k = 0; k < loads->LOZoneListCount(); ++k)
                 if (const auto z = loads->ZoneList(k); z && z->pump()) pumps.push_back(*z->pump());
         if (pumps != t.loadsPumps || pumps.empty()) DesignWindows::D(x)->TransferLoadsVariablesIn();
         t.loadsPumps = pumps;
         const SurfaceWaterDesign& d = dynamic_cast<frmSWDesign&>(*x).design();
         QStringList out;
         for (const auto& why : {surfaceWaterInputRefusal(d), surfaceWaterSaveRefusal(d)})
             if (why) out << *why;
         return out;
     }},
};

struct EveryBoxAgainstTheRoad : RoadWalk, ::testing::WithParamInterface<RoadCase> {};

std::string caseName(const ::testing::TestParamInfo<RoadCase>& info) {
    return info.param.what;
}
void PrintTo(const RoadCase& c, std::ostream* os) {
    *os << c.what;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Kinds, EveryBoxAgainstTheRoad, ::testing::ValuesIn(kRoadCases), caseName);

TEST_P(EveryBoxAgainstTheRoad, NoBoxTakesAValueTheRoadRefuses) {
    const RoadCase& c = GetParam();
    QWidget* block = nullptr;
    if (c.linkedLoadsOpen) {
        block = blockWithLoads();
        L(block)->setInletTemp(1, 38); // below the winter water of a surface water design
    }
    trigger(c.newItem);
    QWidget* design = w->ActiveForm();
    ASSERT_NE(D(design), nullptr);
    if (block) link(design);
    c.setUp(*this, design);
    activate(design);
    const QStringList faults = walk(design, [&] { return c.road(*this, design); });
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n  "
                                  << faults.join(QStringLiteral("\n  ")).toStdString();
}

// The coaxial calculator runs its calculation as a box is left: a value a
// box took stays what the box holds after it.
TEST_F(RoadWalk, NoBoxOfTheCoaxialCalculatorTakesAValueTheCalculationReplaces) {
    const QList<QWidget*> before = QApplication::topLevelWidgets();
    trigger("mnuCoaxialBTRCalculator");
    QWidget* opened = w->ActiveForm();
    for (QWidget* t : QApplication::topLevelWidgets())
        if (!before.contains(t) && t->isVisible() && t != w.get()) opened = t;
    ASSERT_NE(opened, nullptr);
    ASSERT_EQ(QString::fromLatin1(opened->metaObject()->className()).section(QStringLiteral("::"), -1),
              QStringLiteral("frmCoaxial"));
    const QStringList faults = walk(opened, [] { return QStringList{}; });
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n  "
                                  << faults.join(QStringLiteral("\n  ")).toStdString();
}

namespace {

double shownNumber(QWidget* window, const char* box) {
    return window->findChild<QLineEdit*>(QString::fromLatin1(box))->text().remove(u',').toDouble();
}

} // namespace

// Boxes that show what the window works out of other inputs take no typing:
// a coaxial bore's pipe and borehole resistances follow its pipes and its
// fluid.
TEST_F(RoadWalk, BoxesWorkedOutOfOtherInputsShowTheirValuesAndTakeNoTyping) {
    trigger("NewBorehole");
    QWidget* bore = w->ActiveForm();
    const char* const derived[] = {"PIPipeResistanceText_0", "PIPipeResistanceText_1",
                                   "PIThermalResistanceText"};
    // A U-tube bore's pipe resistances are typed; its borehole resistance
    // is worked out of them and the grout at every Calculate: shown only.
    for (const char* box : derived)
        EXPECT_EQ(in<QLineEdit>(bore, QString::fromLatin1(box))->isReadOnly(),
                  QLatin1String(box) == QLatin1String("PIThermalResistanceText"))
            << "U-tube: " << box;
    in<QRadioButton>(bore, QStringLiteral("PIConfigurationOption_3"))->click();
    QApplication::processEvents();
    for (const char* box : derived)
        EXPECT_TRUE(in<QLineEdit>(bore, QString::fromLatin1(box))->isReadOnly()) << "coaxial: " << box;
    const BoreholeDesign& d = dynamic_cast<frmBHDesign&>(*bore).designValues();
    const auto showsDesign = [&](const char* what) {
        for (int pipe = 0; pipe < 2; ++pipe)
            EXPECT_NEAR(shownNumber(bore, pipe == 0 ? "PIPipeResistanceText_0" : "PIPipeResistanceText_1"),
                        d.pipeResistance[size_t(pipe)], 0.0005)
                << what << ", pipe " << pipe;
        EXPECT_NEAR(shownNumber(bore, "PIThermalResistanceText"), d.boreholeResistance, 0.0005) << what;
    };
    type(bore, "PIPipeDiameterText_2", QStringLiteral("5"));
    QApplication::processEvents();
    showsDesign("outer pipe of 5 in");
    // A colder fluid (on another page): its viscosity, and so the
    // resistances, change with it, Calculate or not.
    const double before = d.boreholeResistance;
    type(bore, "FLDesignTemperatureText", QStringLiteral("100"));
    QApplication::processEvents();
    EXPECT_NE(d.boreholeResistance, before);
    showsDesign("a fluid at 100 F");
    in<QRadioButton>(bore, QStringLiteral("PIConfigurationOption_0"))->click();
    QApplication::processEvents();
    EXPECT_FALSE(in<QLineEdit>(bore, QStringLiteral("PIPipeResistanceText_0"))->isReadOnly());

    // An energy slab's air temperature swing and extreme days follow its
    // room temperatures: half the spread of the months, and the middle
    // days of the warmest and coldest months.
    const char* const swingBoxes[] = {"SOAirTempSwingText", "SODayText_0", "SODayText_1"};
    trigger("NewHorizontal");
    QWidget* trench = w->ActiveForm();
    for (const char* box : swingBoxes)
        EXPECT_FALSE(in<QLineEdit>(trench, QString::fromLatin1(box))->isReadOnly()) << "trench: " << box;
    trigger("NewEnergySlab");
    QWidget* slab = w->ActiveForm();
    activate(slab);
    for (const char* box : swingBoxes)
        EXPECT_TRUE(in<QLineEdit>(slab, QString::fromLatin1(box))->isReadOnly()) << "slab: " << box;
    for (int month = 0; month < 12; ++month)
        coverage::typeAsUser(in<QLineEdit>(slab, QStringLiteral("SORoomTempText_%1").arg(month)),
                             month == 1   ? QStringLiteral("60")
                             : month == 6 ? QStringLiteral("80")
                                          : QStringLiteral("70"));
    QApplication::processEvents();
    EXPECT_NEAR(shownNumber(slab, "SOAirTempSwingText"), 10, 0.05);
    EXPECT_NEAR(shownNumber(slab, "SODayText_0"), std::round(6 * 30.41 + 15.205), 0.5);
    EXPECT_NEAR(shownNumber(slab, "SODayText_1"), std::round(1 * 30.41 + 15.205), 0.5);
}

// An energy slab's resistance is its top layer's with the pipe's added, and
// the file holds it up to 1000 h·ft·°F/Btu. With the layer's conductivity
// typed so that the layer alone gives 995, a pipe resistance of 4 (999 in
// all) is taken and one of 10 (1005) is refused on leaving, naming the pipe
// resistance, which keeps the value it held; Calculate's check then refuses
// nothing.
TEST_F(RoadWalk, APipeResistanceThatTakesTheSlabPastItsLimitIsRefusedNamingIt) {
    QWidget* slab = newSlab();
    ASSERT_NE(slab, nullptr);
    const auto& d = dynamic_cast<hz::frmHZDesign&>(*slab).designValues();
    hz::HorizontalDesign layerAlone = d;
    layerAlone.pipeResistance = 0;
    const double layer = hz::calculateEnergySlabThermalResistance(layerAlone);
    ASSERT_GT(layer, 0);
    // The layer's resistance goes as one over its conductivity.
    const double k = d.energySlabConductivity[0] * layer / 995;
    messages.clear();
    coverage::typeAsUser(in<QLineEdit>(slab, QStringLiteral("PAEnergySlabThermalConductivityText_0")),
                         QString::number(k, 'g', 12));
    QApplication::processEvents();
    ASSERT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    ASSERT_NEAR(d.energySlabConductivity[0], k, 1e-12);
    const QString pipe = hz::horizontalRule(hz::HzInput::PipeResistance).name;
    coverage::typeAsUser(in<QLineEdit>(slab, QStringLiteral("PIPipeResistanceText")), QStringLiteral("4"));
    QApplication::processEvents();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    EXPECT_EQ(d.pipeResistance, 4);
    EXPECT_NEAR(d.energySlabResistance, 999, 1e-6);
    coverage::typeAsUser(in<QLineEdit>(slab, QStringLiteral("PIPipeResistanceText")), QStringLiteral("10"));
    QApplication::processEvents();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(pipe, Qt::CaseInsensitive)) << messages[0].toStdString();
    EXPECT_FALSE(
        messages[0].contains(hz::horizontalRule(hz::HzInput::SlabConductivity).name, Qt::CaseInsensitive))
        << messages[0].toStdString();
    EXPECT_EQ(d.pipeResistance, 4);
    EXPECT_NEAR(shownNumber(slab, "PIPipeResistanceText"), 4, 1e-9);
    const auto why = hz::inputRefusal(d);
    EXPECT_FALSE(why.has_value()) << why.value_or(QString()).toStdString();
}

// A sized energy slab is as wide as its trenches at their separation, and
// its pipe lines run across that width at the slab's pipe spacing; the file
// holds up to 99 lines. A separation giving 99 lines is taken; one giving
// 100 (or 806 ft) is refused on leaving, naming the separation, which keeps
// the value it held; Calculate's check then refuses nothing.
TEST_F(RoadWalk, ATrenchSeparationThatTakesTheSlabPastItsPipeLinesIsRefusedNamingIt) {
    QWidget* slab = newSlab();
    ASSERT_NE(slab, nullptr);
    const auto& d = dynamic_cast<hz::frmHZDesign&>(*slab).designValues();
    ASSERT_FALSE(d.fixedLengthModeOn);
    ASSERT_GT(d.energySlabPipeSpacing, 0);
    ASSERT_GT(d.trenchNumber, 0);
    const QString separation = hz::horizontalRule(hz::HzInput::TrenchSeparation).name;
    // lines = round(trenches x separation / spacing)
    const double perLine = d.energySlabPipeSpacing / d.trenchNumber;
    const double taken = std::floor(99 * perLine * 100) / 100;
    messages.clear();
    coverage::typeAsUser(in<QLineEdit>(slab, QStringLiteral("PASeparationText_0")),
                         QString::number(taken, 'f', 2));
    QApplication::processEvents();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    EXPECT_NEAR(d.trenchDimension[0], taken, 1e-9);
    EXPECT_EQ(d.energySlabPipeLines, 99);
    for (const double refused : {std::ceil(100 * perLine * 100) / 100, 806.0}) {
        SCOPED_TRACE(refused);
        messages.clear();
        coverage::typeAsUser(in<QLineEdit>(slab, QStringLiteral("PASeparationText_0")),
                             QString::number(refused, 'f', 2));
        QApplication::processEvents();
        ASSERT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
        EXPECT_TRUE(messages[0].contains(separation, Qt::CaseInsensitive)) << messages[0].toStdString();
        EXPECT_FALSE(
            messages[0].contains(hz::horizontalRule(hz::HzInput::SlabPipeSpacing).name, Qt::CaseInsensitive))
            << messages[0].toStdString();
        EXPECT_NEAR(d.trenchDimension[0], taken, 1e-9);
        EXPECT_EQ(d.energySlabPipeLines, 99);
        const auto why = hz::inputRefusal(d);
        EXPECT_FALSE(why.has_value()) << why.value_or(QString()).toStdString();
    }
}

// Leaving a surface water inlet box hands the inlet to the linked loads
// window, whose heat pumps are then worked out at it: a performance the
// zone file cannot hold (here a COP of 150 from a heat pump typed by hand)
// refuses the inlet, naming it and the zone, and the inlet held before
// stays, in the design and in the loads window.
TEST_F(RoadWalk, AnInletAtWhichTheLinkedHeatPumpsLeaveTheZoneFileIsPutBack) {
    const auto linked = linkedSurfaceWater();
    QWidget *design = linked.first, *block = linked.second;
    ASSERT_NE(design, nullptr);
    const SurfaceWaterDesign& d = dynamic_cast<frmSWDesign&>(*design).design();
    const struct {
        int mode;
        const char* box;
        const char* typed;
    } cases[] = {{0, "FLInletTempText_0", "90"}, {1, "FLInletTempText_1", "36"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        MiniPump& pump = *zone(block, 0).pump();
        const MiniPump good = pump;
        pump.customPump = 1;
        pump.efficiency[size_t(c.mode)] = 150;
        activate(design);
        const double before = d.inletTemp[size_t(c.mode)];
        const QString shown = in<QLineEdit>(design, QString::fromLatin1(c.box))->text();
        messages.clear();
        coverage::typeAsUser(in<QLineEdit>(design, QString::fromLatin1(c.box)), QString::fromLatin1(c.typed));
        QApplication::processEvents();
        const InputRule inlet = surfaceWaterRule(c.mode == 0 ? SwInput::CoolingInlet : SwInput::HeatingInlet);
        EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [&](const QString& m) {
            return m.contains(inlet.name) && m.contains(zone(block, 0).name()) &&
                   m.contains(zoneFileRules().efficiency.name);
        })) << messages.join(u'|').toStdString();
        EXPECT_EQ(d.inletTemp[size_t(c.mode)], before);
        EXPECT_EQ(in<QLineEdit>(design, QString::fromLatin1(c.box))->text(), shown);
        EXPECT_EQ(L(block)->inletTemp(c.mode), before);
        pump = good;
    }
}
