// The antifreeze strength of every window with a fluid panel, through the
// real windows: the windows are those the main menu opens whose control tree
// holds a fluid list, a percentage box and the two basis options, so that a
// window added with a fluid panel is held here too. In each, every fluid of
// its own list is given a strength within its published range on one basis
// only; the basis and then the fluid are changed after it, and the window's
// run (its Calculate, the builder's Export, or the coaxial calculator's
// result, worked out on every change) either refuses naming the percentage
// and the range of the fluid and basis held, or goes on with a strength
// within it. What was typed is kept. The automatic entry's properties are
// those of the strength it gives, interpolated between the tables' rows.

#include "DesignWindowsFixture.h"
#include "EveryKindAndMethod.h"
#include "MainMenuItems.h"

#include "builder/core/BuilderFile.h"
#include "builder/core/BuilderModel.h"
#include "builder/ui/frmPipingSystemBuilder.h"
#include "common/tests/RuleCoverage.h"
#include "piping/core/PipingFiles.h"
#include "piping/ui/frmPiping.h"

#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <cmath>

using namespace cvn;
using namespace cvn::app::test;

namespace {

// The strongest solution of each fluid whose freezing point is published
// (Melinder 2010, the last strength of each curve), by weight, and by volume
// worked out by hand with the pure antifreeze's gravity at 20 C (methanol
// 0.791: 47.4 / 0.791 = 59.92 parts to 52.6 of water, 53.25 %; ethanol
// 0.789: 76.05 to 40, 65.53 %; ethylene glycol 1.113: 50.31 to 44, 53.35 %;
// propylene glycol 1.036: 55.02 to 43, 56.13 %; sodium chloride 2.17: 10.60
// to 77, 12.0995 %; calcium chloride 2.15: 13.67 to 70.6, 16.23 %), shown to
// the tenth below. `sample`, a whole percent within the range on one basis
// and past it on the other.
struct Published {
    const char* fluid;
    double byWeight, byVolume;
    double sample;
};
constexpr Published kPublished[] = {
    {"Methanol", 47.4, 53.2, 50},        {"Ethanol", 60.0, 65.5, 62},
    {"Ethylene Glycol", 56.0, 53.3, 55}, {"Propylene Glycol", 57.0, 56.1, 57},
    {"Sodium Chloride", 23.0, 12.0, 20}, {"Calcium Chloride", 29.4, 16.2, 25},
};
const Published* published(const QString& fluid) {
    for (const Published& p : kPublished)
        if (fluid == QLatin1String(p.fluid)) return &p;
    return nullptr;
}

const QString kByWeight = QStringLiteral("% by Weight");
const QString kByVolume = QStringLiteral("% by Volume");
// The end of every refusal of a strength past its range.
const QString kPastRange = QStringLiteral("its freezing point is published up to that strength");

// What a window with a fluid panel is made of.
struct FluidPanel {
    QComboBox* fluid = nullptr;
    QLineEdit* percent = nullptr;
    QAbstractButton* basis[2] = {nullptr, nullptr}; // by weight, by volume
    QCheckBox* automatic = nullptr;
    explicit operator bool() const { return fluid && percent && basis[0] && basis[1]; }
};
FluidPanel fluidPanelOf(QWidget* window) {
    FluidPanel p;
    p.fluid = window->findChild<QComboBox*>(QStringLiteral("FLFluidTypeCombo"));
    p.percent = window->findChild<QLineEdit*>(QStringLiteral("FLPercentAntifreezeText"));
    p.automatic = window->findChild<QCheckBox*>(QStringLiteral("FLAutoEntryCheck"));
    for (QRadioButton* b : window->findChildren<QRadioButton*>()) {
        if (b->text() == kByWeight) p.basis[0] = b;
        if (b->text() == kByVolume) p.basis[1] = b;
    }
    return p;
}

// The window's run: a Calculate or Export button, the one shown first; none
// for a window that works its result out on every change.
QAbstractButton* runOf(QWidget* window) {
    QAbstractButton* hidden = nullptr;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        const QString n = b->objectName();
        if (!n.contains(QLatin1String("Calculate")) && n != QLatin1String("btnExport")) continue;
        if (!b->isEnabled()) continue;
        if (b->isVisibleTo(window)) return b;
        if (!hidden) hidden = b;
    }
    return hidden;
}

// Shows the pages that hold a widget.
void showPageOf(QWidget* x) {
    for (QWidget* p = x; p; p = p->parentWidget())
        if (auto* tabs =
                qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr))
            if (const int i = tabs->indexOf(p); i >= 0) tabs->setCurrentIndex(i);
    QApplication::processEvents();
}

// A number as the box shows it, and how far from its value the digits shown allow.
struct Shown {
    double value = 0;
    double halfDigit = 0;
};
std::optional<Shown> shownDigits(const QString& text) {
    const std::optional<double> v = cvn::app::test::shownNumber(text);
    if (!v) return std::nullopt;
    const qsizetype point = text.indexOf(u'.');
    const qsizetype decimals = point < 0 ? 0 : text.trimmed().size() - point - 1;
    return Shown{*v, 0.5 * std::pow(10.0, -double(decimals)) + 1e-9};
}

// A piping file whose fluid is the one given, its strength by weight.
void savePipingFluid(const QString& path, int fluidType, double freezingF, double percent, bool automatic) {
    piping::PipingDesign d;
    d.fluid.fluidType = int16_t(fluidType);
    d.fluid.freezingTemp = freezingF;
    d.fluid.percentAntifreeze = percent;
    d.fluid.byWeightOn = true;
    d.fluid.autoFluidEntryOn = automatic;
    piping::savePipingDesign(d, path);
}

struct StrengthOfEveryFluidWindow : DesignWindows {
    // The window of `item` opened from the menu, its fluid panel shown and in
    // automatic entry (none where the window has no such panel).
    FluidPanel openInAutomaticEntry(const QString& item, QPointer<QWidget>& window) {
        window = openFromMenu(item);
        const FluidPanel p = window ? fluidPanelOf(window) : FluidPanel{};
        if (!p || !p.automatic) return p;
        showPageOf(p.percent);
        if (!p.automatic->isChecked()) click(p.automatic);
        return p;
    }
    // The menu items whose window has a fluid panel, each opened on a program with no window open.
    QStringList fluidWindowItems() {
        QStringList items;
        for (const QString& item : menuWindowItems(w->menuBar())) {
            QPointer<QWidget> window = openFromMenu(item);
            if (window && fluidPanelOf(window)) items << item;
            closeEverything(window);
        }
        return items;
    }
    void choose(QComboBox* list, const QString& text) {
        const int i = list->findText(text);
        ASSERT_GE(i, 0) << list->objectName().toStdString() << " " << text.toStdString();
        list->setCurrentIndex(i);
        emit list->activated(i);
        QApplication::processEvents();
    }
    static void click(QAbstractButton* b) {
        b->click();
        QApplication::processEvents();
    }
    // The fluid's name typed into the list, as a user types it, and left.
    static void typeFluid(QComboBox* list, const QString& name) {
        coverage::typeAsUser(list->lineEdit(), name);
        QApplication::processEvents();
    }

    // Everything said and shown once the window's run has gone: the messages
    // of the run (a window that works its result out on every change said
    // them as it changed), then the texts the window shows.
    QStringList run(QWidget* window) {
        if (QAbstractButton* b = runOf(window)) {
            messages.clear();
            click(b);
        }
        QStringList out = messages;
        for (const auto& [name, text] : shownTexts(window))
            out << text;
        messages.clear();
        return out;
    }
    // The run of the window judged against the strength it holds: refused,
    // naming the percentage and the range of the fluid and basis held,
    // exactly while that strength lies past it. `what` says what led there.
    void judgeRun(QWidget* window, const FluidPanel& p, const std::string& what) {
        SCOPED_TRACE(what);
        const QString fluid = p.fluid->currentText();
        const bool byWeight = p.basis[0]->isChecked();
        ASSERT_NE(byWeight, p.basis[1]->isChecked()) << "one basis is chosen";
        const std::optional<double> percent = cvn::app::test::shownNumber(p.percent->text());
        ASSERT_TRUE(percent.has_value()) << p.percent->text().toStdString();
        const Published* range = published(fluid);
        const double limit = !range ? 100.0 : byWeight ? range->byWeight : range->byVolume;
        const bool past = range && *percent > limit + 1e-9;
        const QStringList said = run(window);
        const QStringList refusals = said.filter(kPastRange);
        if (!past) {
            EXPECT_TRUE(refusals.isEmpty())
                << fluid.toStdString() << " " << *percent << (byWeight ? " by weight: " : " by volume: ")
                << refusals.join(u'|').toStdString();
            return;
        }
        const QString named =
            QStringLiteral("between 0 and %1%2 for %3")
                .arg(QString::number(limit, 'f', 1), byWeight ? kByWeight : kByVolume, fluid);
        ASSERT_FALSE(refusals.isEmpty()) << fluid.toStdString() << " " << *percent
                                         << (byWeight ? " by weight" : " by volume") << " ran unrefused";
        for (const QString& refusal : refusals)
            EXPECT_TRUE(refusal.startsWith(QLatin1String("Antifreeze Percentage"), Qt::CaseInsensitive) &&
                        refusal.contains(named))
                << "expected: " << named.toStdString() << "; said: " << refusal.toStdString();
    }
};

} // namespace

// Every fluid of each window's list at a strength within its range by one
// basis and past it by the other: the other basis chosen after it keeps the
// strength typed and the run refuses it, naming the range; the first basis
// again runs. The next fluid of the list typed by name keeps the strength,
// and the run judges it against that fluid's range; chosen from the list, it
// takes the strength of its freezing point, which the run takes.
TEST_F(StrengthOfEveryFluidWindow, ABasisOrFluidChangedAfterTheStrengthIsRunOnlyWithinTheRange) {
    const QStringList items = fluidWindowItems();
    // The design kinds, the piping window, the builder and the coaxial calculator.
    EXPECT_GE(items.size(), 7) << items.join(u' ').toStdString();
    const QStringList designs = designItems(*this);
    int judged = 0;
    for (const QString& item : items) {
        SCOPED_TRACE(item.toStdString());
        // A design reaches the check before its run with loads to size for.
        if (designs.contains(item)) {
            QWidget* block = blockWithLoads();
            L(block)->setInletTemp(1, 38);
        }
        QPointer<QWidget> window = openFromMenu(item);
        ASSERT_TRUE(window);
        if (D(window)) link(window);
        const FluidPanel p = fluidPanelOf(window);
        ASSERT_TRUE(p);
        showPageOf(p.percent);
        QStringList fluids;
        for (int i = 0; i < p.fluid->count(); ++i)
            if (published(p.fluid->itemText(i))) fluids << p.fluid->itemText(i);
        EXPECT_GE(fluids.size(), 5) << "the list's antifreezes and brines";
        for (qsizetype f = 0; f < fluids.size(); ++f) {
            const QString& fluid = fluids[f];
            const Published& range = *published(fluid);
            // The basis on which the sample lies within the range.
            const int within = range.sample <= range.byWeight ? 0 : 1;
            if (p.automatic && p.automatic->isChecked()) click(p.automatic);
            ASSERT_NO_FATAL_FAILURE(choose(p.fluid, fluid));
            click(p.basis[within]);
            messages.clear();
            coverage::typeAsUser(p.percent, QString::number(range.sample));
            QApplication::processEvents();
            ASSERT_TRUE(messages.isEmpty())
                << fluid.toStdString() << ": " << messages.join(u'|').toStdString();
            const QString typed = p.percent->text();
            judgeRun(window, p, fluid.toStdString() + " as typed");
            click(p.basis[1 - within]);
            EXPECT_EQ(cvn::app::test::shownNumber(p.percent->text()), range.sample)
                << fluid.toStdString() << ": the strength typed is kept, " << p.percent->text().toStdString();
            judgeRun(window, p, fluid.toStdString() + ", the other basis chosen after it");
            click(p.basis[within]);
            judgeRun(window, p, fluid.toStdString() + ", its own basis again");
            const QString next = fluids[(f + 1) % fluids.size()];
            typeFluid(p.fluid, next);
            judgeRun(window, p, fluid.toStdString() + ", then " + next.toStdString() + " typed");
            ASSERT_NO_FATAL_FAILURE(choose(p.fluid, next));
            judgeRun(window, p, fluid.toStdString() + ", then " + next.toStdString() + " chosen");
            ++judged;
        }
        closeEverything(window);
    }
    EXPECT_GE(judged, 7 * 5);
}

// Automatic entry, methanol protected to 20 F at a design temperature of
// 40 F, in every window with a fluid panel: the strength it gives, 10.2 % by
// weight (the weakest whose published freezing point is at or below 20 F),
// lies between the tables' rows of 12.6 % (61.22 lb/ft3, 0.972 Btu/(lb F) at
// 40 F) and 9.5 % (61.48, 0.982), worked out by hand in strength:
// (10.2 - 9.5) / (12.6 - 9.5) = 0.22581, so 61.48 - 0.22581 x 0.26 =
// 61.4213 lb/ft3 and 0.982 - 0.22581 x 0.010 = 0.97974 Btu/(lb F) (at 50 F
// the same rows give 61.357 lb/ft3, against the 61.35 of Lange's methanol
// gravities).
TEST_F(StrengthOfEveryFluidWindow, TheAutomaticEntrysPropertiesAreThoseOfTheStrengthItGives) {
    const QStringList items = fluidWindowItems();
    EXPECT_GE(items.size(), 7) << items.join(u' ').toStdString();
    for (const QString& item : items) {
        SCOPED_TRACE(item.toStdString());
        QPointer<QWidget> window;
        const FluidPanel p = openInAutomaticEntry(item, window);
        ASSERT_TRUE(window);
        ASSERT_TRUE(p && p.automatic);
        ASSERT_NO_FATAL_FAILURE(choose(p.fluid, QStringLiteral("Methanol")));
        ASSERT_NO_FATAL_FAILURE(choose(window->findChild<QComboBox*>(QStringLiteral("FLFreezePointCombo")),
                                       QStringLiteral("20")));
        ASSERT_NO_FATAL_FAILURE(choose(
            window->findChild<QComboBox*>(QStringLiteral("PIDesignTemperatureCombo")), QStringLiteral("40")));
        const struct {
            const char* box;
            double expected;
        } properties[] = {{"FLFluidDensityText", 61.4213}, {"FLSpecificHeatText", 0.97974}};
        for (const auto& [box, expected] : properties) {
            auto* e = window->findChild<QLineEdit*>(QString::fromLatin1(box));
            ASSERT_NE(e, nullptr) << box;
            const std::optional<Shown> shown = shownDigits(e->text());
            ASSERT_TRUE(shown.has_value()) << box << " " << e->text().toStdString();
            EXPECT_NEAR(shown->value, expected, shown->halfDigit)
                << box << " shows " << e->text().toStdString();
        }
        closeEverything(window);
    }
}

// The strength the automatic entry gives is shown to its tenth in every
// window with a fluid panel, as the freezing point's read-out and the
// notices say it (ethanol protected to 5 F: 24.6 % by weight, the weakest
// whose published freezing point, -15.0 C, is at or below 5 F; propylene
// glycol to 30 F: 4.7 %), not rounded to the whole percent ("25", "5"); the
// text shown, typed back, is no change.
TEST_F(StrengthOfEveryFluidWindow, TheGivenStrengthIsShownToItsTenth) {
    const QStringList items = fluidWindowItems();
    EXPECT_GE(items.size(), 7) << items.join(u' ').toStdString();
    const struct {
        const char* fluid;
        const char* freezing;
        const char* shown;
    } cases[] = {{"Ethanol", "5", "24.6"}, {"Propylene Glycol", "30", "4.7"}};
    for (const QString& item : items)
        for (const auto& c : cases) {
            SCOPED_TRACE(item.toStdString() + " " + c.fluid);
            QPointer<QWidget> window;
            const FluidPanel p = openInAutomaticEntry(item, window);
            ASSERT_TRUE(window);
            ASSERT_TRUE(p && p.automatic);
            if (!p.basis[0]->isChecked()) click(p.basis[0]);
            ASSERT_NO_FATAL_FAILURE(choose(p.fluid, QString::fromLatin1(c.fluid)));
            ASSERT_NO_FATAL_FAILURE(
                choose(window->findChild<QComboBox*>(QStringLiteral("FLFreezePointCombo")),
                       QString::fromLatin1(c.freezing)));
            EXPECT_EQ(p.percent->text(), QString::fromLatin1(c.shown));
            // Typed back: the strength held and the text shown stay.
            const NumericBox* box = cvn::numericBoxOf(p.percent);
            const std::optional<double> held = box ? std::optional(box->heldValue()) : std::nullopt;
            coverage::typeAsUser(p.percent, p.percent->text());
            QApplication::processEvents();
            if (box) EXPECT_EQ(box->heldValue(), *held);
            EXPECT_EQ(p.percent->text(), QString::fromLatin1(c.shown));
            closeEverything(window);
        }
}

// A file of the piping window or of the builder holding a strength past its
// published range (methanol 50 % by weight typed by hand, past 47.4 %; an
// earlier program took any strength up to 100 %) opens as it was saved,
// said once, naming the percentage and the range; the strength shown is
// the file's, nothing is left to save, and the run refuses it.
TEST_F(StrengthOfEveryFluidWindow, AFileWithAStrengthPastItsRangeOpensAsSavedAndSaysSo) {
    const QString named = QStringLiteral("between 0 and 47.4% by Weight for Methanol");
    const QString pipingFile = documentsFolder() + QStringLiteral("/strong.qfd");
    savePipingFluid(pipingFile, 1, 5, 50, false);
    const QString builderFile = documentsFolder() + QStringLiteral("/strong.qpb");
    {
        psb::BuilderModel b;
        b.fluidType = 1;
        b.freezingTemp = 5;
        b.percentAntifreeze = 50;
        b.byWeightOn = true;
        b.autoFluidEntryOn = false;
        QString error;
        ASSERT_TRUE(psb::writeBuilderFile(b, builderFile, &error)) << error.toStdString();
    }
    const auto opened = [&](const char* item, const std::function<bool(QWidget*)>& openFile) {
        SCOPED_TRACE(item);
        QPointer<QWidget> window = openFromMenu(QString::fromLatin1(item));
        ASSERT_TRUE(window);
        messages.clear();
        ASSERT_TRUE(openFile(window));
        QApplication::processEvents();
        ASSERT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
        EXPECT_TRUE(messages[0].contains(named) && messages[0].contains(kPastRange))
            << messages[0].toStdString();
        const FluidPanel p = fluidPanelOf(window);
        EXPECT_EQ(cvn::app::test::shownNumber(p.percent->text()), 50.0) << p.percent->text().toStdString();
        EXPECT_TRUE(p.basis[0]->isChecked());
        messages.clear();
        click(runOf(window));
        EXPECT_FALSE(messages.filter(named).isEmpty()) << messages.join(u'|').toStdString();
        EXPECT_EQ(cvn::app::test::shownNumber(p.percent->text()), 50.0) << "the run keeps it";
        closeEverything(window);
    };
    opened("mnuPiping", [&](QWidget* x) {
        auto* piping = dynamic_cast<piping::frmPiping*>(x);
        if (!piping || !piping->openPipingFile(pipingFile)) return false;
        EXPECT_FALSE(piping->changed()) << "the design is the file's";
        return true;
    });
    opened("mnuPipingSystemBuilder", [&](QWidget* x) {
        auto* builder = dynamic_cast<frmPipingSystemBuilder*>(x);
        return builder && builder->openSystemFile(builderFile);
    });
}

// An old file of the piping window or of the builder whose automatic
// strength no longer protects to its 5 F: the earlier table's methanol
// 13.2 % by weight freezes at 15.7 F (Melinder: 12.5 % -8.49 C, 15 %
// -10.57 C, so 13.2 % -9.07 C), and 0 % at 32 F. Each opens with the
// strength that protects, 20.0 % (-15.08 C, 4.9 F), and says so once,
// naming both; its properties at the file's 30 F design temperature are
// those of 20.0 %, past the tables' strongest methanol row (18.7 %): at 50 F
// along the two strongest rows, 60.86 + 4.3 / 3.0 x (60.59 - 60.86) =
// 60.473 lb/ft3 and 0.965 + 4.3 / 3.0 x (0.955 - 0.965) = 0.95067
// Btu/(lb F), then as the strongest row runs to 30 F (+0.22, -0.008):
// 60.693 and 0.94267, shown 60.69 and 0.943; not the water values the file
// held; and the window differs from its file.
TEST_F(StrengthOfEveryFluidWindow, AnOldFilesAutomaticStrengthIsGivenAgainAndSaid) {
    const struct {
        double percent;
        const char* freezes;
    } cases[] = {{13.2, "Methanol 13.2% by Weight freezes at 15.7 \u00b0F"},
                 {0.0, "Methanol 0.0% by Weight freezes at 32.0 \u00b0F"}};
    const auto opened = [&](const char* item, double percent, const char* freezes,
                            const std::function<bool(QWidget*)>& openFile,
                            const std::function<bool(QWidget*)>& unsaved) {
        SCOPED_TRACE(std::string(item) + " " + std::to_string(percent));
        QPointer<QWidget> window = openFromMenu(QString::fromLatin1(item));
        ASSERT_TRUE(window);
        messages.clear();
        ASSERT_TRUE(openFile(window));
        QApplication::processEvents();
        ASSERT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
        EXPECT_TRUE(messages[0].contains(QString::fromUtf8(freezes)) &&
                    messages[0].contains(QStringLiteral("above the 5.0 \u00b0F")) &&
                    messages[0].contains(QStringLiteral("gives Methanol 20.0% by Weight now")))
            << messages[0].toStdString();
        const FluidPanel p = fluidPanelOf(window);
        EXPECT_EQ(cvn::app::test::shownNumber(p.percent->text()), 20.0) << p.percent->text().toStdString();
        for (const auto& [box, expected] :
             {std::pair{"FLFluidDensityText", 60.69}, std::pair{"FLSpecificHeatText", 0.943}}) {
            const auto* e = window->findChild<QLineEdit*>(QString::fromLatin1(box));
            ASSERT_NE(e, nullptr) << box;
            EXPECT_EQ(cvn::app::test::shownNumber(e->text()), expected)
                << box << " " << e->text().toStdString();
        }
        EXPECT_TRUE(unsaved(window)) << "the strength given differs from the file's";
        closeEverything(window);
    };
    for (const auto& c : cases) {
        const QString pipingFile = documentsFolder() + QStringLiteral("/old.qfd");
        {
            piping::PipingDesign d;
            d.fluid.fluidType = 1;
            d.fluid.freezingTemp = 5;
            d.fluid.percentAntifreeze = c.percent;
            d.fluid.byWeightOn = true;
            d.fluid.autoFluidEntryOn = true;
            d.fluid.designTemp = 30;
            d.fluid.fluidDensity = 62.4;
            d.fluid.specificHeat = 1.0;
            piping::savePipingDesign(d, pipingFile);
        }
        const QString builderFile = documentsFolder() + QStringLiteral("/old.qpb");
        {
            psb::BuilderModel b;
            b.fluidType = 1;
            b.freezingTemp = 5;
            b.percentAntifreeze = c.percent;
            b.byWeightOn = true;
            b.autoFluidEntryOn = true;
            b.designTemp = 30;
            b.fluidDensity = 62.4;
            b.specificHeat = 1.0;
            QString error;
            ASSERT_TRUE(psb::writeBuilderFile(b, builderFile, &error)) << error.toStdString();
        }
        opened(
            "mnuPiping", c.percent, c.freezes,
            [&](QWidget* x) {
                auto* piping = dynamic_cast<piping::frmPiping*>(x);
                return piping && piping->openPipingFile(pipingFile);
            },
            [](QWidget* x) { return dynamic_cast<piping::frmPiping*>(x)->changed(); });
        opened(
            "mnuPipingSystemBuilder", c.percent, c.freezes,
            [&](QWidget* x) {
                auto* builder = dynamic_cast<frmPipingSystemBuilder*>(x);
                return builder && builder->openSystemFile(builderFile);
            },
            [](QWidget* x) { return dynamic_cast<frmPipingSystemBuilder*>(x)->hasUnsavedChanges(); });
    }
}

// Where the tables have no data (water below 32 F: its built-in values end
// there), every window with a fluid panel says "No Data Available" once its
// design temperature is chosen, and stops saying it at a design temperature
// with data (50 F).
TEST_F(StrengthOfEveryFluidWindow, EveryFluidWindowSaysNoDataAvailableWhereTheTablesHaveNone) {
    const QStringList items = fluidWindowItems();
    EXPECT_GE(items.size(), 7) << items.join(u' ').toStdString();
    for (const QString& item : items) {
        SCOPED_TRACE(item.toStdString());
        QPointer<QWidget> window;
        const FluidPanel p = openInAutomaticEntry(item, window);
        ASSERT_TRUE(window);
        ASSERT_TRUE(p && p.automatic);
        ASSERT_NO_FATAL_FAILURE(choose(p.fluid, QStringLiteral("Water")));
        auto* design = window->findChild<QComboBox*>(QStringLiteral("PIDesignTemperatureCombo"));
        ASSERT_NE(design, nullptr);
        const auto saysNoData = [&] {
            for (QLabel* l : window->findChildren<QLabel*>())
                if (l->text() == QLatin1String("No Data Available") && l->isVisibleTo(window)) return true;
            return false;
        };
        messages.clear();
        ASSERT_NO_FATAL_FAILURE(choose(design, QStringLiteral("20")));
        EXPECT_TRUE(saysNoData()) << "water at 20 F";
        ASSERT_NO_FATAL_FAILURE(choose(design, QStringLiteral("50")));
        EXPECT_FALSE(saysNoData()) << "water at 50 F";
        closeEverything(window);
    }
}
