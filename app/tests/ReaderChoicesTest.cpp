// Each design file reader takes the combinations of exclusive choices (the
// bore, its source, the method and the length mode; the trench arrangement,
// fixed area and energy slab; the loop style and pipe) that its window can
// make, and refuses the others naming the file and the line. What the window
// can make is found from the window itself: a new design of the kind, each
// choice made through its control where the control is offered (enabled and
// not hidden), in both orders; the combination is one the window makes when
// its design then holds every choice.

#include "DesignWindowsFixture.h"

#include "borehole/core/BoreholeDesignFile.h"
#include "horizontal/core/HorizontalDesignFile.h"
#include "surfacewater/core/SurfaceWaterFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QStackedWidget>
#include <functional>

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
    if (auto* b = window->findChild<QAbstractButton*>(name); offered(b, window) && !b->isChecked()) b->click();
    QApplication::processEvents();
}

void tick(QWidget* window, const QString& name, bool on) {
    if (auto* b = window->findChild<QAbstractButton*>(name); offered(b, window) && b->isChecked() != on)
        b->click();
    QApplication::processEvents();
}

void pick(QWidget* window, const QString& name, int index, bool activated) {
    auto* c = window->findChild<QComboBox*>(name);
    if (!offered(c, window) || index >= c->count()) return;
    c->setCurrentIndex(index);
    if (activated) emit c->activated(index);
    QApplication::processEvents();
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
template <class Design> std::vector<std::vector<int>> combinations(const std::vector<Choice<Design>>& choices) {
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
    // The kind's choices crossed: each combination the reader takes or
    // refuses as the window makes it or not. `open(combo)` opens a new
    // window for a combination (a choice may be the menu item itself).
    template <class Design>
    QStringList cross(const std::vector<Choice<Design>>& choices, const std::function<QWidget*(const std::vector<int>&)>& open,
                      const std::function<Design&(QWidget*)>& design,
                      const std::function<QStringList(const Design&)>& lines,
                      const std::function<DesignFileResult(const QStringList&, Design&)>& read, int& made) {
        QStringList faults;
        std::vector<const char*> names;
        for (const auto& c : choices)
            names.push_back(c.name);
        Design base;
        for (const std::vector<int>& combo : combinations(choices)) {
            bool windowMakes = false;
            bool baseHolds = false;
            for (const bool reversed : {false, true}) {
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
            if (!windowMakes && r.ok) faults << what + QStringLiteral(": the window cannot make it, the reader takes it");
            if (!r.ok && !r.message.contains(QStringLiteral("choices.cvn")))
                faults << what + QStringLiteral(": refused without naming the file: ") + r.message;
        }
        return faults;
    }
};

} // namespace

TEST_F(ReaderChoices, TheBoreholeReaderTakesTheChoicesItsWindowMakes) {
    using BD = BoreholeDesign;
    const std::vector<Choice<BD>> choices = {
        {"bore",
         {0, 1, 3},
         [](QWidget* x, int v) { clickOption(x, QStringLiteral("PIConfigurationOption_%1").arg(v)); },
         [](const BD& d) { return int(d.configuration); }, [](BD& d, int v) { d.configuration = int16_t(v); }},
        {"coaxial source",
         {0, 1, 2},
         // Offered with a coaxial bore: chosen there (the bore chosen after
         // it may be another).
         [](QWidget* x, int v) {
             clickOption(x, QStringLiteral("PIConfigurationOption_3"));
             pick(x, QStringLiteral("PICoaxialSourceCombo"), v, false);
         },
         [](const BD& d) { return int(d.coaxialSourceMode); }, [](BD& d, int v) { d.coaxialSourceMode = v; }},
        // Design Day, Monthly and Hourly.
        {"method",
         {0, 1, 2},
         [](QWidget* x, int v) { pick(x, QStringLiteral("CATimeModeCbox_1"), v, true); },
         [](const BD& d) { return int(d.timeModeValue); }, [](BD& d, int v) { d.timeModeValue = int16_t(v); }},
        {"fixed length",
         {0, 1},
         [](QWidget* x, int v) { tick(x, QStringLiteral("PAFixedLengthModeCheck"), v != 0); },
         [](const BD& d) { return d.fixedLengthMode ? 1 : 0; }, [](BD& d, int v) { d.fixedLengthMode = v != 0; }},
    };
    int made = 0;
    const QStringList faults = cross<BD>(
        choices,
        [&](const std::vector<int>&) {
            trigger("NewBorehole");
            return w->ActiveForm();
        },
        [](QWidget* x) -> BD& { return const_cast<BD&>(dynamic_cast<frmBHDesign&>(*x).designValues()); },
        [](const BD& d) { return boreholeDesignFileLines(d); },
        [](const QStringList& l, BD& d) {
            return readBoreholeDesignLines(l, d, documentsFolder(), QStringLiteral("choices.cvn"));
        },
        made);
    EXPECT_GT(made, 4); // the window makes several, and not all
    EXPECT_LT(made, 3 * 3 * 3 * 2);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

TEST_F(ReaderChoices, TheHorizontalReaderTakesTheChoicesItsWindowMakes) {
    using HD = hz::HorizontalDesign;
    const std::vector<Choice<HD>> choices = {
        // Made by the menu item that opens the window.
        {"energy slab", {0, 1}, [](QWidget*, int) {}, [](const HD& d) { return d.energySlabModeOn ? 1 : 0; },
         [](HD& d, int v) { d.energySlabModeOn = v != 0; }},
        {"arrangement",
         {0, 1, 2, 3, 4},
         [](QWidget* x, int v) { clickOption(x, QStringLiteral("PAConfigurationOption_%1").arg(v)); },
         [](const HD& d) { return d.configurationType; }, [](HD& d, int v) { d.configurationType = v; }},
        {"fixed area",
         {0, 1},
         [](QWidget* x, int v) { tick(x, QStringLiteral("PAFixedLengthModeCheck"), v != 0); },
         [](const HD& d) { return d.fixedLengthModeOn ? 1 : 0; }, [](HD& d, int v) { d.fixedLengthModeOn = v != 0; }},
    };
    int made = 0;
    const QStringList faults = cross<HD>(
        choices,
        [&](const std::vector<int>& combo) {
            trigger(combo[0] ? "NewEnergySlab" : "NewHorizontal");
            return w->ActiveForm();
        },
        [](QWidget* x) -> HD& { return dynamic_cast<hz::frmHZDesign&>(*x).design(); },
        [](const HD& d) { return hz::horizontalDesignFileLines(d); },
        [](const QStringList& l, HD& d) {
            return hz::readHorizontalDesignLines(l, d, documentsFolder(), QStringLiteral("choices.cvn"));
        },
        made);
    EXPECT_GT(made, 4);
    EXPECT_LT(made, 2 * 5 * 2);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

TEST_F(ReaderChoices, TheSurfaceWaterReaderTakesTheChoicesItsWindowMakes) {
    using SD = SurfaceWaterDesign;
    const std::vector<Choice<SD>> choices = {
        {"loop style",
         {0, 1},
         [](QWidget* x, int v) {
             if (v == 1) clickOption(x, QStringLiteral("PISlinkyOption_1"));
         },
         [](const SD& d) { return int(d.loopStyle); }, [](SD& d, int v) { d.loopStyle = int16_t(v); }},
        {"loop pipe",
         {3, 4, 5, 6},
         [](QWidget* x, int v) { pick(x, QStringLiteral("PILoopPipeSizeCombo"), v - 3, true); },
         [](const SD& d) { return int(d.loopPipeSize); }, [](SD& d, int v) { d.loopPipeSize = int16_t(v); }},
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
    EXPECT_GT(made, 0);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}
