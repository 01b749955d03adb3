// The fluid of every design kind and method, through the real windows: a
// run whose lowest shown fluid temperature lies below the fluid's freezing
// point says so, whichever kind and method ran it; a strength past the
// published range is refused at its box; and each kind opened first in a
// program just started finds the fluid tables whole. The kinds are the File
// menu's items that open a design window, the methods those its method list
// offers, so that a kind or method added without the check fails here.

#include "AppFixtures.h"
#include "EveryKindAndMethod.h"

#include "common/tests/RuleCoverage.h"
#include "engineering/core/FluidFreezing.h"

#include <QRegularExpression>
#include <cstdlib>

using namespace cvn;
using namespace cvn::app::test;

namespace {

// The value a freezing message gives the temperature it names ("... is 25.3 °F").
std::optional<double> toldTemperature(const QString& message) {
    static const QRegularExpression told(QStringLiteral(" is (-?[0-9.]+) °F: the fluid would freeze"));
    const QRegularExpressionMatch m = told.match(message);
    if (!m.hasMatch()) return std::nullopt;
    return m.captured(1).toDouble();
}

struct FluidsOfEveryKind : DesignWindows {
    void typePercent(QWidget* design, double percent) {
        coverage::typeAsUser(in<QLineEdit>(design, QStringLiteral("FLPercentAntifreezeText")),
                             QString::number(percent, 'f', 1));
        QApplication::processEvents();
    }
    QStringList freezingMessages() const {
        QStringList out;
        for (const QString& m : messages)
            if (m.contains(QLatin1String("would freeze"))) out << m;
        return out;
    }
};

} // namespace

// Every kind and method: a design calculated with methanol of a freezing
// point far below its temperatures says nothing of it; the weakest methanol
// whose published freezing point lies within 0.3 F above the lowest unit
// temperature the panel shows is told, naming a temperature at or below it.
// A freezing point between the heat pumps' outlet and inlet (about 5 F
// apart) is met by the outlet alone, as a check of another temperature than
// the one shown would miss.
TEST_F(FluidsOfEveryKind, TheLowestShownTemperatureBelowTheFreezingPointIsTold) {
    const QStringList items = designItems(*this);
    ASSERT_GE(items.size(), 3) << items.join(u' ').toStdString();
    int runs = 0;
    for (const QString& item : items) {
        trigger(item.toLatin1().constData());
        const QList<int> methods = methodsOf(w->ActiveForm());
        closeAll();
        for (const int method : methods) {
            SCOPED_TRACE(item.toStdString() + ", method " + std::to_string(method));
            messages.clear();
            if (method == 2) {
                blockWithHourlyLoads(*this);
            } else {
                blockWithLoads();
            }
            trigger(item.toLatin1().constData());
            QWidget* design = w->ActiveForm();
            ASSERT_NE(D(design), nullptr);
            link(design);
            // A heating inlet that leaves the heat pumps near 25 F.
            type(design, "FLInletTempText_1", "30");
            automaticEntry(*this, design, false);
            chooseFluid(*this, design, QStringLiteral("Methanol"));
            automaticEntry(*this, design, false);
            typePercent(design, 40); // freezes at -37 F
            if (method > 0) {
                // A cold ground, so that the heating side sizes the field
                // the time-step method then runs near its heating inlet.
                type(design, "SOGroundTempText", "40");
                ASSERT_NO_FATAL_FAILURE(chooseMethod(*this, design, 0));
                calculate(design); // the field the time-step method runs
                ASSERT_NO_FATAL_FAILURE(chooseMethod(*this, design, method));
            }
            calculate(design);
            ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join(u'|').toStdString();
            EXPECT_TRUE(freezingMessages().isEmpty()) << freezingMessages().join(u'|').toStdString();
            const std::optional<double> lowest = lowestShownUnitTemperature(design);
            ASSERT_TRUE(lowest.has_value());
            ASSERT_LT(*lowest, 31.0) << "the run shows no temperature an antifreeze protects above";

            const double percent = protectingPercent(1, *lowest + 0.3, true);
            const std::optional<double> freezing = freezingPointF({1, QString(), percent, true, 0});
            ASSERT_TRUE(freezing && *freezing > *lowest) << percent;
            messages.clear();
            typePercent(design, percent);
            calculate(design);
            const QStringList told = freezingMessages();
            ASSERT_EQ(told.size(), 1) << messages.join(u'|').toStdString();
            EXPECT_TRUE(told[0].startsWith(
                QStringLiteral("Methanol %1% by Weight freezes at").arg(percent, 0, 'f', 1)))
                << told[0].toStdString();
            const std::optional<double> at = toldTemperature(told[0]);
            ASSERT_TRUE(at.has_value()) << told[0].toStdString();
            EXPECT_LE(*at, *lowest + 0.05) << told[0].toStdString();
            ++runs;
            closeAll();
        }
    }
    EXPECT_GE(runs, 6) << "borehole's three methods, horizontal, energy slab and surface water";
}

// A strength past the published range is refused at its box, naming the
// range, in every kind: methanol is published up to 47.4 % by weight, and
// 50 % leaves the 40 % held.
TEST_F(FluidsOfEveryKind, AStrengthPastThePublishedRangeIsRefusedAtItsBox) {
    for (const QString& item : designItems(*this)) {
        SCOPED_TRACE(item.toStdString());
        trigger(item.toLatin1().constData());
        QWidget* design = w->ActiveForm();
        automaticEntry(*this, design, false);
        chooseFluid(*this, design, QStringLiteral("Methanol"));
        automaticEntry(*this, design, false);
        typePercent(design, 40);
        messages.clear();
        typePercent(design, 50);
        ASSERT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
        EXPECT_TRUE(messages[0].contains(QStringLiteral("between 0 and 47.4% by Weight for Methanol")))
            << messages[0].toStdString();
        EXPECT_EQ(D(design)->pipingLayout().percentAntifreeze, 40.0);
        closeAll();
    }
}

// Each kind opened first in a program just started, before any other
// window: propylene glycol protected to 5 F in automatic entry takes the
// weakest strength published to freeze at or below 5 F (32.9 % by weight)
// and, at the 32 F design temperature, its properties past the tables'
// strongest row (32.0 %): at 50 F along the two strongest rows, 4.9 / 4.0 of
// the way from 28.0 % (64.44 lb/ft3, 0.917 Btu/(lb F)) to 32.0 % (64.67,
// 0.904), 64.72175 and 0.901075, then as the strongest row runs to 32 F
// (+0.24, -0.007): 64.96175 lb/ft3 and 0.894075 Btu/(lb F). The check runs in a process started
// afresh for each "New" item of the File menu (one that opens no design
// window has nothing to find), whatever ran before it in this one.
TEST_F(FluidsOfEveryKind, EachKindOpenedFirstInAProgramJustStartedFindsItsFluids) {
    const QStringList items = newItems(*this);
    ASSERT_GE(items.size(), 3);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const QString& item : items) {
        SCOPED_TRACE(item.toStdString());
        EXPECT_EXIT(
            {
                trigger(item.toLatin1().constData());
                QWidget* design = w->ActiveForm();
                if (!D(design)) std::_Exit(0);
                automaticEntry(*this, design, true);
                chooseFluid(*this, design, QStringLiteral("Propylene Glycol"));
                chooseFreezingPoint(*this, design, QStringLiteral("5"));
                const PipingLayoutSource f = D(design)->pipingLayout();
                const bool found = f.freezingTemp == 5.0 && std::abs(f.percentAntifreeze - 32.9) < 1e-9 &&
                                   std::abs(f.fluidDensity - 64.96175) < 1e-9 &&
                                   std::abs(f.specificHeat - 0.894075) < 1e-9;
                if (!found)
                    std::fprintf(stderr, "%.4f %% %.4f lb/ft3 %.4f Btu/(lb F) at %.1f F\n",
                                 f.percentAntifreeze, f.fluidDensity, f.specificHeat, f.freezingTemp);
                std::_Exit(found ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
    }
}

// A design file holding a strength that its automatic entry's freezing
// point no longer protects to (methanol 13.2 % by weight at 5 F, the
// strength of an earlier table, which freezes at 15.7 F) opens with a
// message saying so, in every kind; the same design at the strength the
// entry gives now (20.0 %) opens with nothing said.
TEST_F(FluidsOfEveryKind, AStrengthThatNoLongerProtectsIsToldAtOpen) {
    for (const QString& item : designItems(*this)) {
        SCOPED_TRACE(item.toStdString());
        trigger(item.toLatin1().constData());
        QWidget* design = w->ActiveForm();
        automaticEntry(*this, design, true);
        chooseFluid(*this, design, QStringLiteral("Water")); // whatever the defaults saved hold
        chooseFluid(*this, design, QStringLiteral("Methanol"));
        chooseFreezingPoint(*this, design, QStringLiteral("5"));
        ASSERT_EQ(D(design)->pipingLayout().percentAntifreeze, 20.0);
        const QString path = documentsFolder() + QStringLiteral("/%1.cvn").arg(item);
        saveDesignAs(design, path);
        closeAll();
        messages.clear();
        openDesignFile(path);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        closeAll();
        // The file as the earlier table wrote it: the percentage, written
        // between the flow per ton (3) and the fluid's type (1), 13.2.
        QStringList lines = QString::fromLatin1(readFile(path)).split(QStringLiteral("\r\n"));
        qsizetype percent = 1;
        while (percent + 1 < lines.size() &&
               !(lines[percent - 1] == QLatin1String("3") && lines[percent] == QLatin1String("20") &&
                 lines[percent + 1] == QLatin1String("1")))
            ++percent;
        ASSERT_LT(percent + 1, lines.size()) << "the fluid lines of the file";
        lines[percent] = QStringLiteral("13.2");
        writeFile(path, lines.join(QStringLiteral("\r\n")).toLatin1());
        messages.clear();
        openDesignFile(path);
        ASSERT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
        EXPECT_TRUE(messages[0].startsWith(
            QStringLiteral("Methanol 13.2% by Weight freezes at 15.7 °F, above the 5.0 °F")))
            << messages[0].toStdString();
        EXPECT_EQ(D(w->ActiveForm())->pipingLayout().percentAntifreeze, 13.2) << "the file's strength kept";
        closeAll();
    }
}
