// Each design file reader takes the combinations of exclusive choices (the
// bore, its source, the method and the length mode, each check box, the
// hybrid system and the split of its loads; the trench arrangement, fixed
// area, energy slab, pipes per trench and Offset; the loop style and pipe
// and the water type) that its window can make, and refuses the others
// naming the file and the line. A choice's values are those of its controls
// in the window (each option, each list entry) and one no control makes.
// What the window can make is found from the window itself: a new design of
// the kind, each choice made through its control where the control is
// offered (enabled and not hidden), in both orders; the combination is one
// the window makes when its design then holds every choice.

#include "DesignWindowsFixture.h"

#include "borehole/core/BoreholeDesignFile.h"
#include "horizontal/core/HorizontalDesignFile.h"
#include "loads/core/LoadsSplitRecord.h"
#include "surfacewater/core/SurfaceWaterFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <functional>
#include <tuple>

using namespace cvn;
using namespace cvn::app::test;

namespace {

// A control a user can reach: enabled, and no frame above it hidden (a page
// of the tab strip not on show still counts).
bool offered(QWidget* c, QWidget* window) {
    if (!c || !c->isEnabled()) return false;
    for (QWidget* p = c; p && p != window; p = p->parentWidget())
        if (p->isHidden() && !qobject_cast<QStackedWidget*>(p->parentWidget())) return false;
    return true;
}

void clickOption(QWidget* window, const QString& name) {
    if (auto* b = window->findChild<QAbstractButton*>(name); offered(b, window) && !b->isChecked())
        b->click();
    QApplication::processEvents();
}

void tick(QWidget* window, const QString& name, bool on) {
    if (auto* b = window->findChild<QAbstractButton*>(name); offered(b, window) && b->isChecked() != on)
        b->click();
    QApplication::processEvents();
}

void pick(QWidget* window, const QString& name, int index, bool activated) {
    auto* c = window->findChild<QComboBox*>(name);
    if (!offered(c, window) || index < 0 || index >= c->count()) return;
    c->setCurrentIndex(index);
    if (activated) emit c->activated(index);
    QApplication::processEvents();
}

// The values of a choice made by the options prefix_0, prefix_1, ... of the
// window: one for each option and the next, which no option makes.
std::vector<int> optionValues(QWidget* window, const QString& prefix) {
    std::vector<int> values{0};
    while (window->findChild<QAbstractButton*>(prefix + u'_' + QString::number(values.size() - 1)))
        values.push_back(int(values.size()));
    return values;
}

// The values of a choice made by a list: from `first` for its first entry,
// one for each entry, and the next, which no entry makes (and the one before
// the first where `before`).
std::vector<int> listValues(QWidget* window, const QString& name, int first, bool before = false) {
    std::vector<int> values;
    const auto* c = window->findChild<QComboBox*>(name);
    for (int i = before ? -1 : 0; c && i <= c->count(); ++i)
        values.push_back(first + i);
    return values;
}

// One exclusive choice of a kind: its values, how the window makes one, and
// where the design holds it.
template <class Design> struct Choice {
    const char* name;
    std::vector<int> values;
    std::function<void(QWidget*, int)> make;
    std::function<int(const Design&)> held;
    std::function<void(Design&, int)> set;
};

// Every combination of the choices' values.
template <class Design>
std::vector<std::vector<int>> combinations(const std::vector<Choice<Design>>& choices) {
    std::vector<std::vector<int>> out{{}};
    for (const Choice<Design>& c : choices) {
        std::vector<std::vector<int>> next;
        for (const auto& partial : out)
            for (int v : c.values) {
                next.push_back(partial);
                next.back().push_back(v);
            }
        out = std::move(next);
    }
    return out;
}

std::string describe(const std::vector<const char*>& names, const std::vector<int>& combo) {
    std::string s;
    for (size_t i = 0; i < combo.size(); ++i)
        s += std::string(i ? ", " : "") + names[i] + " " + std::to_string(combo[i]);
    return s;
}

struct ReaderChoices : DesignWindows {
    // The values of choices read from a new window of the kind.
    template <class F> auto fromNewWindow(const char* item, F values) {
        trigger(item);
        auto out = values(w->ActiveForm());
        closeAll();
        return out;
    }
    // The split of the design's loads made by its loads window: 1 an
    // Average Block Loads window's, 2 the Zone Manager's, each holding loads
    // and linked to the design; none else.
    void makeSplit(QWidget* design, int by) {
        if (by == int(LoadsSplitBy::AverageBlock)) {
            blockWithLoads();
        } else if (by == int(LoadsSplitBy::ZoneManager)) {
            QWidget* zm = openLoads("mnuZoneManage");
            click(zm, "LONewCommand");
            type(zm, "LOGainsText_1", QStringLiteral("40"));
            type(zm, "LOHoursText_0", QStringLiteral("1000"));
        } else {
            return;
        }
        link(design);
    }
    // The hybrid system on with no split of its loads (hybrid, split by): a
    // design file older than the split record (version 10.1) opens so, and
    // its window saves it so.
    static bool onWithoutASplit(const std::vector<int>& combo) { return combo[0] == 1 && combo[1] == 0; }
    // The hybrid system on (1) by a split of 40 % of the cooling peak, or
    // off (0) after one.
    void makeHybrid(QWidget* design, int on) {
        if (on != 0 && on != 1) return;
        activate(design);
        if (auto* s = design->findChild<QSlider*>(QStringLiteral("CAHybridPeakSlider_0")); offered(s, design))
            s->setValue(40);
        clickOption(design, QStringLiteral("cmdUpdateLoads"));
        if (on == 0) clickOption(design, QStringLiteral("cmdResetLoads"));
    }
    // The kind's choices crossed: each combination the reader takes or
    // refuses as the window makes it or not. `open(combo)` opens a new
    // window for a combination (a choice may be the menu item itself).
    template <class Design>
    QStringList cross(const std::vector<Choice<Design>>& choices,
                      const std::function<QWidget*(const std::vector<int>&)>& open,
                      const std::function<Design&(QWidget*)>& design,
                      const std::function<QStringList(const Design&)>& lines,
                      const std::function<DesignFileResult(const QStringList&, Design&)>& read, int& made,
                      const std::function<bool(const std::vector<int>&)>& heldFromAnOlderFile = {}) {
        QStringList faults;
        std::vector<const char*> names;
        for (const auto& c : choices)
            names.push_back(c.name);
        Design base;
        for (const std::vector<int>& combo : combinations(choices)) {
            bool windowMakes = false;
            bool baseHolds = false;
            for (const bool reversed : {false, true}) {
                if (windowMakes) break;
                QWidget* x = open(combo);
                if (!x) return {QStringLiteral("no window")};
                for (size_t k = 0; k < choices.size(); ++k) {
                    const size_t i = reversed ? choices.size() - 1 - k : k;
                    choices[i].make(x, combo[i]);
                }
                bool holds = true;
                for (size_t i = 0; i < choices.size(); ++i)
                    holds = holds && choices[i].held(design(x)) == combo[i];
                // The design the file is written from: one that holds the
                // combination where the window makes it.
                if (!baseHolds) base = design(x);
                baseHolds = baseHolds || holds;
                windowMakes = windowMakes || holds;
                closeAll();
            }
            // What a window holds once it opened a file of an older version
            // it saves as it holds it, the reader takes alike.
            windowMakes = windowMakes || (heldFromAnOlderFile && heldFromAnOlderFile(combo));
            made += windowMakes ? 1 : 0;
            // The file of a design holding the combination, from the writer.
            Design d = base;
            for (size_t i = 0; i < choices.size(); ++i)
                choices[i].set(d, combo[i]);
            Design back = d;
            const DesignFileResult r = read(lines(d), back);
            const QString what = QString::fromStdString(describe(names, combo));
            if (windowMakes && !r.ok)
                faults << what + QStringLiteral(": the window makes it, the reader refuses it: ") + r.message;
            if (!windowMakes && r.ok)
                faults << what + QStringLiteral(": the window cannot make it, the reader takes it");
            if (!r.ok && !r.message.contains(QStringLiteral("choices.cvn")))
                faults << what + QStringLiteral(": refused without naming the file: ") + r.message;
        }
        return faults;
    }
};

} // namespace

TEST_F(ReaderChoices, TheBoreholeReaderTakesTheChoicesItsWindowMakes) {
    using BD = BoreholeDesign;
    const auto [bores, sources, methods] = fromNewWindow("NewBorehole", [](QWidget* x) {
        return std::tuple{optionValues(x, QStringLiteral("PIConfigurationOption")),
                          listValues(x, QStringLiteral("PICoaxialSourceCombo"), 0),
                          listValues(x, QStringLiteral("CATimeModeCbox_1"), 0)};
    });
    // Each kind of bore in a bore wide enough for its pipes (a new design's
    // 5 in bore holds one U-tube of its 1.9 in pipes, not two or three).
    const Choice<BD> bore{
        "bore", bores,
        [this](QWidget* x, int v) {
            if (offered(x->findChild<QWidget*>(QStringLiteral("PIBoreholeDiameterText")), x))
                type(x, "PIBoreholeDiameterText", QStringLiteral("8"));
            clickOption(x, QStringLiteral("PIConfigurationOption_%1").arg(v));
        },
        [](const BD& d) { return int(d.configuration); }, [](BD& d, int v) { d.configuration = int16_t(v); }};
    auto open = [&](const std::vector<int>&) {
        trigger("NewBorehole");
        return w->ActiveForm();
    };
    auto design = [](QWidget* x) -> BD& {
        return const_cast<BD&>(dynamic_cast<frmBHDesign&>(*x).designValues());
    };
    auto lines = [](const BD& d) { return boreholeDesignFileLines(d); };
    auto read = [](const QStringList& l, BD& d) {
        return readBoreholeDesignLines(l, d, documentsFolder(), QStringLiteral("choices.cvn"));
    };
    // A check box of the window, reached with the coaxial bore and a source
    // of its own, which show the coaxial pane's (the bore chosen after it
    // may be another).
    auto check = [&](const char* name, const char* box, int BD::*field) {
        return std::vector<Choice<BD>>{bore,
                                       {name,
                                        {0, 1, 2},
                                        [box](QWidget* x, int v) {
                                            clickOption(x, QStringLiteral("PIConfigurationOption_3"));
                                            pick(x, QStringLiteral("PICoaxialSourceCombo"), 1, false);
                                            tick(x, QString::fromLatin1(box), v != 0);
                                        },
                                        [field](const BD& d) { return d.*field; },
                                        [field](BD& d, int v) { d.*field = v; }}};
    };
    struct Crossing {
        const char* what;
        std::vector<Choice<BD>> choices;
        int atLeast;
        std::function<bool(const std::vector<int>&)> heldFromAnOlderFile = {};
    };
    const std::vector<Crossing> crossings = {
        {"the bore, its source, the method and the length mode",
         {bore,
          {"coaxial source", sources,
           // Offered with a coaxial bore: chosen there (the bore chosen
           // after it may be another).
           [](QWidget* x, int v) {
               clickOption(x, QStringLiteral("PIConfigurationOption_3"));
               pick(x, QStringLiteral("PICoaxialSourceCombo"), v, false);
           },
           [](const BD& d) { return int(d.coaxialSourceMode); },
           [](BD& d, int v) { d.coaxialSourceMode = v; }},
          {"method", methods, [](QWidget* x, int v) { pick(x, QStringLiteral("CATimeModeCbox_1"), v, true); },
           [](const BD& d) { return int(d.timeModeValue); },
           [](BD& d, int v) { d.timeModeValue = int16_t(v); }},
          {"fixed length",
           {0, 1},
           [](QWidget* x, int v) { tick(x, QStringLiteral("PAFixedLengthModeCheck"), v != 0); },
           [](const BD& d) { return d.fixedLengthMode ? 1 : 0; },
           [](BD& d, int v) { d.fixedLengthMode = v != 0; }}},
         5},
        {"the hybrid system and the split of its loads",
         {{"hybrid",
           {0, 1, 2},
           [this](QWidget* x, int v) { makeHybrid(x, v); },
           [](const BD& d) { return d.cbHybridOn; },
           [](BD& d, int v) { d.cbHybridOn = v; }},
          {"split by",
           {0, 1, 2, 3},
           [this](QWidget* x, int v) { makeSplit(x, v); },
           [](const BD& d) { return int(d.loadsSplit.by); },
           [](BD& d, int v) { d.loadsSplit.by = LoadsSplitBy(v); }}},
         // Off without a split, on and off after either loads window's.
         5,
         onWithoutASplit},
        {"the layer calculator",
         check("layer calculator", "chkUseLayerCalculator", &BD::chkUseLayerCalculator), 2},
        {"automatic fluid entry", check("automatic entry", "FLAutoEntryCheck", &BD::FLAutoEntryCheck), 2},
        {"the flow adjusted", check("adjust flow", "chkAutoAdjustFlow", &BD::chkAutoAdjustFlow), 2},
        {"the coaxial input file", check("input file", "chkQNRTxt", &BD::quendraWriteInput), 2},
        {"the coaxial resistance",
         {bore,
          {"resistance calculated",
           {0, 1, 2},
           [](QWidget* x, int v) {
               clickOption(x, QStringLiteral("PIConfigurationOption_3"));
               pick(x, QStringLiteral("PICoaxialSourceCombo"), 1, false);
               if (v == 0 || v == 1) clickOption(x, QStringLiteral("optQuendraCalculateBTR_%1").arg(1 - v));
           },
           [](const BD& d) { return d.quendraCalculateBTR; },
           [](BD& d, int v) { d.quendraCalculateBTR = v; }}},
         2},
    };
    for (const Crossing& c : crossings) {
        int made = 0;
        const QStringList faults =
            cross<BD>(c.choices, open, design, lines, read, made, c.heldFromAnOlderFile);
        size_t all = 1;
        for (const auto& choice : c.choices)
            all *= choice.values.size();
        EXPECT_GE(made, c.atLeast) << c.what; // the window makes several, and not all
        EXPECT_LT(made, int(all)) << c.what;
        EXPECT_TRUE(faults.isEmpty()) << c.what << ":\n" << faults.join(u'\n').toStdString();
    }
}

TEST_F(ReaderChoices, TheHorizontalReaderTakesTheChoicesItsWindowMakes) {
    using HD = hz::HorizontalDesign;
    const std::vector<int> arrangements = fromNewWindow(
        "NewHorizontal", [](QWidget* x) { return optionValues(x, QStringLiteral("PAConfigurationOption")); });
    // Made by the menu item that opens the window.
    const Choice<HD> slab{"energy slab",
                          {0, 1},
                          [](QWidget*, int) {},
                          [](const HD& d) { return d.energySlabModeOn ? 1 : 0; },
                          [](HD& d, int v) { d.energySlabModeOn = v != 0; }};
    const Choice<HD> arrangement{
        "arrangement", arrangements,
        [](QWidget* x, int v) { clickOption(x, QStringLiteral("PAConfigurationOption_%1").arg(v)); },
        [](const HD& d) { return d.configurationType; }, [](HD& d, int v) { d.configurationType = v; }};
    auto open = [&](const std::vector<int>& combo) {
        trigger(combo[0] ? "NewEnergySlab" : "NewHorizontal");
        return w->ActiveForm();
    };
    auto openPlain = [&](const std::vector<int>&) {
        trigger("NewHorizontal");
        return w->ActiveForm();
    };
    // A new design of the kind linked to a window of loads it can be calculated with.
    auto openWithLoads = [&](const std::vector<int>& combo) {
        blockWithLoads();
        trigger(combo[0] ? "NewEnergySlab" : "NewHorizontal");
        QWidget* x = w->ActiveForm();
        link(x);
        return x;
    };
    auto design = [](QWidget* x) -> HD& { return dynamic_cast<hz::frmHZDesign&>(*x).design(); };
    auto lines = [](const HD& d) { return hz::horizontalDesignFileLines(d); };
    auto read = [](const QStringList& l, HD& d) {
        return hz::readHorizontalDesignLines(l, d, documentsFolder(), QStringLiteral("choices.cvn"));
    };
    struct Crossing {
        const char* what;
        std::vector<Choice<HD>> choices;
        std::function<QWidget*(const std::vector<int>&)> open;
        int atLeast;
        std::function<bool(const std::vector<int>&)> heldFromAnOlderFile = {};
    };
    const std::vector<Crossing> crossings = {
        {"the energy slab, the arrangement and the fixed area",
         {slab,
          arrangement,
          {"fixed area",
           {0, 1},
           [](QWidget* x, int v) { tick(x, QStringLiteral("PAFixedLengthModeCheck"), v != 0); },
           [](const HD& d) { return d.fixedLengthModeOn ? 1 : 0; },
           [](HD& d, int v) { d.fixedLengthModeOn = v != 0; }}},
         open,
         5},
        // Pipes per trench as typed in its box: the count the box keeps (an
        // energy slab lays its pipe lines, which its run takes as its count).
        {"the arrangement and the pipes per trench",
         {arrangement,
          {"pipes per trench",
           {0, 1, 2, 3, 4, 5, 6},
           [this](QWidget* x, int v) {
               if (offered(x->findChild<QWidget*>(QStringLiteral("PAPipeNumberText")), x))
                   type(x, "PAPipeNumberText", QString::number(v));
           },
           [](const HD& d) { return d.pipeNumber; },
           [](HD& d, int v) { d.pipeNumber = v; }}},
         openPlain,
         8},
        // An energy slab's box is not offered: its count is its pipe lines,
        // which its run takes, made by the field width that lays that many
        // lines at the slab's spacing and a Calculate.
        {"the energy slab and the pipes per trench",
         {slab,
          {"pipes per trench",
           {0, 1, 2, 3, 4, 5, 6, 7},
           [this, design](QWidget* x, int v) {
               if (offered(x->findChild<QWidget*>(QStringLiteral("PAPipeNumberText")), x)) {
                   type(x, "PAPipeNumberText", QString::number(v));
                   return;
               }
               const HD& d = design(x);
               if (!d.energySlabModeOn || v < 1 ||
                   !offered(x->findChild<QWidget*>(QStringLiteral("PAFixedAreaText_0")), x))
                   return;
               type(x, "PAFixedAreaText_0", QString::number(v * d.energySlabPipeSpacing));
               calculate(x);
           },
           [](const HD& d) { return d.pipeNumber; },
           [](HD& d, int v) { d.pipeNumber = v; }}},
         openWithLoads,
         14}, // one column takes any count from 1, a slab any number of lines from 1
        {"the energy slab, the arrangement and the Offset",
         {slab,
          arrangement,
          // The Offset in a trench wide enough for its staggered pipes.
          {"Offset",
           {0, 1},
           [this](QWidget* x, int v) {
               if (v != 0 && offered(x->findChild<QWidget*>(QStringLiteral("PASeparationText_2")), x))
                   type(x, "PASeparationText_2", QStringLiteral("36"));
               tick(x, QStringLiteral("PAOffsetCheck"), v != 0);
           },
           [](const HD& d) { return d.offsetOn; },
           [](HD& d, int v) { d.offsetOn = v; }}},
         open,
         5},
        {"the hybrid system and the split of its loads",
         {{"hybrid",
           {0, 1},
           [this](QWidget* x, int v) { makeHybrid(x, v); },
           [](const HD& d) { return d.hybridOn ? 1 : 0; },
           [](HD& d, int v) { d.hybridOn = v != 0; }},
          {"split by",
           {0, 1, 2, 3},
           [this](QWidget* x, int v) { makeSplit(x, v); },
           [](const HD& d) { return int(d.loadsSplit.by); },
           [](HD& d, int v) { d.loadsSplit.by = LoadsSplitBy(v); }}},
         openPlain,
         5,
         onWithoutASplit},
    };
    for (const Crossing& c : crossings) {
        int made = 0;
        const QStringList faults =
            cross<HD>(c.choices, c.open, design, lines, read, made, c.heldFromAnOlderFile);
        size_t all = 1;
        for (const auto& choice : c.choices)
            all *= choice.values.size();
        EXPECT_GE(made, c.atLeast) << c.what;
        EXPECT_LT(made, int(all)) << c.what;
        EXPECT_TRUE(faults.isEmpty()) << c.what << ":\n" << faults.join(u'\n').toStdString();
    }
}

TEST_F(ReaderChoices, TheSurfaceWaterReaderTakesTheChoicesItsWindowMakes) {
    using SD = SurfaceWaterDesign;
    const auto [pipes, types] = fromNewWindow("NewSurfaceWater", [](QWidget* x) {
        return std::tuple{listValues(x, QStringLiteral("PILoopPipeSizeCombo"), 3),
                          listValues(x, QStringLiteral("WASurfaceWaterTypeCombo"), 0, true)};
    });
    const std::vector<Choice<SD>> choices = {
        // Coil and slinky, each by its option beside the page.
        {"loop style",
         {0, 1, 2},
         [](QWidget* x, int v) {
             if (v < 2) clickOption(x, QStringLiteral("%1_1").arg(v ? "PISlinkyOption" : "PICoilOption"));
         },
         [](const SD& d) { return int(d.loopStyle); },
         [](SD& d, int v) { d.loopStyle = int16_t(v); }},
        {"loop pipe", pipes,
         [](QWidget* x, int v) { pick(x, QStringLiteral("PILoopPipeSizeCombo"), v - 3, true); },
         [](const SD& d) { return int(d.loopPipeSize); }, [](SD& d, int v) { d.loopPipeSize = int16_t(v); }},
        {"water type", types,
         [](QWidget* x, int v) { pick(x, QStringLiteral("WASurfaceWaterTypeCombo"), v, true); },
         [](const SD& d) { return int(d.surfaceWaterType); },
         [](SD& d, int v) { d.surfaceWaterType = int16_t(v); }},
    };
    int made = 0;
    const QStringList faults = cross<SD>(
        choices,
        [&](const std::vector<int>&) {
            trigger("NewSurfaceWater");
            return w->ActiveForm();
        },
        [](QWidget* x) -> SD& { return dynamic_cast<frmSWDesign&>(*x).design(); },
        [](const SD& d) { return surfaceWaterDesignFileLines(d); },
        [](const QStringList& l, SD& d) {
            return readSurfaceWaterDesignLines(l, d, documentsFolder(), QStringLiteral("choices.cvn"));
        },
        made);
    EXPECT_GT(made, 4);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}
