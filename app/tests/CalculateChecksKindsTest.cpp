// The checks at Calculate that every design kind (borehole, horizontal,
// surface water) makes alike, through the real windows: a side whose inlet
// lies on the wrong side of what its loop meets has no length and is
// refused, naming the side, the inlet and what the loop meets with both
// values; a run whose loads give no peak is refused as a design without
// loads. Either way nothing new is shown: no 0 and no blank where a length
// stood, and the results stay as they were.

#include "DesignWindowsFixture.h"

#include "designframe/core/DesignFrameTexts.h"
#include "heatpumps/core/PumpCatalogueFiles.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <optional>

using namespace cvn;
using namespace cvn::app::test;

namespace {

// What a kind's loop meets on each side, as its window shows it.
struct SideSource {
    QString name[2];        // as the refusal names it (English)
    const char* shownIn[2]; // the box or label that shows it
    const char* note;       // the kind's own word the refusal ends with ("" none)
};

SideSource sourceOf(const DesignKindItem& k) {
    const QLatin1String name(k.windowName);
    if (name == QLatin1String("frmBHDesign"))
        return {{QStringLiteral("Ground temperature"), QStringLiteral("Ground temperature")},
                {"SOGroundTempText", "SOGroundTempText"},
                ""};
    if (name == QLatin1String("frmHZDesign"))
        return {{QStringLiteral("Ground temperature at the pipes' depth"),
                 QStringLiteral("Ground temperature at the pipes' depth")},
                {"SOCorrectedTempText_0", "SOCorrectedTempText_1"},
                "Air temperature swing of 23 °F"};
    return {{QStringLiteral("Summer water temperature"), QStringLiteral("Winter water temperature")},
            {"WALoopTempText_0", "WALoopTempText_1"},
            ""};
}

struct CalculateChecksKinds : DesignKinds {
    // What the results panel shows.
    std::map<QString, QString> resultsShown(QWidget* design) {
        std::map<QString, QString> out;
        for (const auto& [name, text] : shownTexts(design))
            if (name.startsWith(QLatin1String("CA"))) out[name] = text;
        return out;
    }
    QString shownText(QWidget* design, const char* name) {
        const QString n = QString::fromLatin1(name);
        if (auto* e = design->findChild<QLineEdit*>(n)) return e->text();
        if (auto* l = design->findChild<QLabel*>(n)) return l->text();
        ADD_FAILURE() << name;
        return {};
    }
};

// The number a message gives after "name: ", in °F.
std::optional<double> saidValue(const QString& message, const QString& name) {
    const QRegularExpression re(QRegularExpression::escape(name) + QStringLiteral(": (-?[0-9.]+) °F"));
    const QRegularExpressionMatch m = re.match(message);
    if (!m.hasMatch()) return std::nullopt;
    return m.captured(1).toDouble();
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Kinds, CalculateChecksKinds, ::testing::ValuesIn(kDesignKindItems), kindName);

// A cooling inlet of 45 F lies below the ground (62 F, and warmer at a
// trench's depth in summer) and the summer water (46 F); a heating inlet of
// 70 F lies above the ground and the winter water (39.2 F). Each, handed
// over by the loads window, leaves its side no length.
TEST_P(CalculateChecksKinds, ASideWhoseInletIsOnTheWrongSideIsRefusedNamingBothValues) {
    const auto [design, block] = calculatedLinkedDesign();
    ASSERT_NE(design, nullptr);
    LoadsModule& loads = *L(block);
    const double sound[2] = {loads.inletTemp(0), loads.inletTemp(1)};
    const SideSource source = sourceOf(kind());
    const struct {
        int side;
        double inlet;
        const char* said;
        const char* inletName;
    } cases[] = {
        {0, 45, "The cooling side has no length:", "Cooling inlet temperature"},
        {1, 70, "The heating side has no length:", "Heating inlet temperature"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        activate(design);
        const QString sourceShown = shownText(design, source.shownIn[c.side]);
        const std::map<QString, QString> before = resultsShown(design);
        loads.setInletTemp(c.side, c.inlet);
        kind().markStale(design);
        messages.clear();
        calculate(design);
        ASSERT_EQ(messages.size(), 1) << messages.join('|').toStdString();
        const QString& why = messages[0];
        EXPECT_TRUE(why.startsWith(QLatin1String(c.said))) << why.toStdString();
        EXPECT_EQ(saidValue(why, QLatin1String(c.inletName)), c.inlet) << why.toStdString();
        const std::optional<double> met = saidValue(why, source.name[c.side]);
        ASSERT_TRUE(met.has_value()) << why.toStdString();
        EXPECT_NEAR(*met, sourceShown.toDouble(), 0.05) << "shown " << sourceShown.toStdString();
        EXPECT_TRUE(why.contains(QLatin1String("Fluid page"))) << why.toStdString();
        EXPECT_TRUE(why.contains(QString::fromUtf8(source.note))) << why.toStdString();
        EXPECT_EQ(D(design)->resultsState(), ResultsState::Stale);
        EXPECT_EQ(resultsShown(design), before) << "the refused run showed something new";
        // Back to sound inlets, the design calculates again.
        loads.setInletTemp(0, sound[0]);
        loads.setInletTemp(1, sound[1]);
        messages.clear();
        calculate(design);
        ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
    }
    closeAll();
}

// Loads whose zone has no block load in either mode: the design holds a zone
// and no peak, and every kind refuses the run as one without loads, also
// where an inlet lies on the wrong side of what its loop meets (a heating
// inlet of 70 F, above the ground, 62 F, and the winter water, 39.2 F): a
// side without a load has no length to lack.
TEST_P(CalculateChecksKinds, ARunWithNoPeakIsRefusedAsADesignWithoutLoads) {
    const struct {
        const char* what;
        std::optional<double> heatingInlet; // F, handed over by the loads window; none: as calculated
    } cases[] = {{"the inlets the design was calculated at", std::nullopt},
                 {"a heating inlet above what the loop meets", 70.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [design, block] = calculatedLinkedDesign();
        ASSERT_NE(design, nullptr);
        for (int b = 0; b < 4; ++b)
            for (int m = 0; m < 2; ++m)
                zone(block, 0).setGains(b, m, 0);
        if (c.heatingInlet) L(block)->setInletTemp(1, *c.heatingInlet);
        kind().markStale(design);
        const std::map<QString, QString> before = resultsShown(design);
        messages.clear();
        calculate(design);
        ASSERT_GT(D(design)->zoneNumber(), 0);
        EXPECT_EQ(messages.join(QStringLiteral(" | ")).toStdString(), noLoadsRefusalText().toStdString());
        EXPECT_TRUE(
            messages.value(0).startsWith(QLatin1String("Not linked or no load information entered.")));
        EXPECT_EQ(D(design)->resultsState(), ResultsState::Stale);
        EXPECT_EQ(resultsShown(design), before) << "the refused run showed something new";
        closeAll();
    }
}

// A catalogue index cut after its fifth line (inside its first
// manufacturer) gives no heat pump series, and no loads window opens then.
// A new design's Calculate does not send the user to the loads windows as
// a design without loads would: it names the index and the line it is cut
// at, as the loads window's refusal to open does.
TEST_P(CalculateChecksKinds, ADesignWithoutLoadsNamesTheCutCatalogueThatKeepsTheLoadsWindowsShut) {
    const QString list = PumpListFilePath();
    const QByteArray whole = bytes(list);
    ASSERT_FALSE(whole.isEmpty()) << list.toStdString();
    const auto putBack = [&] {
        QFile f(list);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(whole);
    };
    const auto restore = qScopeGuard(putBack);
    {
        const QList<QByteArray> lines = whole.split('\n');
        ASSERT_GT(lines.size(), 6);
        QFile f(list);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (int i = 0; i < 5; ++i)
            f.write(lines[i] + '\n');
    }
    const auto namesTheCut = [](const QString& text) {
        return text.contains(QLatin1String("PumpList.cvn")) && text.contains(QLatin1String("line 6"));
    };
    messages.clear();
    trigger("mnuAvgBlock");
    ASSERT_EQ(messages.size(), 1) << messages.join('|').toStdString();
    EXPECT_TRUE(namesTheCut(messages[0])) << messages[0].toStdString();
    QWidget* design = newDesign();
    ASSERT_NE(D(design), nullptr);
    messages.clear();
    calculate(design);
    ASSERT_EQ(messages.size(), 1) << messages.join('|').toStdString();
    const QString& why = messages[0];
    EXPECT_TRUE(why.startsWith(QLatin1String("Not linked or no load information entered.")))
        << why.toStdString();
    EXPECT_TRUE(namesTheCut(why)) << why.toStdString();
    EXPECT_FALSE(why.contains(QLatin1String("from the Loads menu"))) << why.toStdString();
    EXPECT_NE(D(design)->resultsState(), ResultsState::Current);
    closeAll();
    // The catalogue whole again, the text sends the user to the loads windows.
    putBack();
    EXPECT_TRUE(noLoadsRefusalText().contains(QLatin1String("from the Loads menu")));
}

// In the residential view a cooling peak of 250 kBtu/h is past the
// residential limit of 200 kBtu/h (and above the 120 kBtu/h of a commercial
// system's loads): the kinds that keep to the limit (horizontal, surface
// water) say so at Calculate in the same two messages, the approach first; a
// borehole design has no residential limit and says neither.
TEST_P(CalculateChecksKinds, PeaksPastTheResidentialLimitAreSaidInTheSameWords) {
    const QString approaching =
        QStringLiteral("The design loads are approaching those of a commercial system and "
                       "may warrant a commercial-grade loads analysis.");
    const QString exceeded = QStringLiteral("Design loads exceed residential load limit.");
    QWidget* block = blockWithLoads();
    L(block)->setInletTemp(1, 38); // below the winter water of a surface water design
    for (int b = 0; b < 4; ++b)
        zone(block, 0).setGains(b, 0, 250);
    trigger("mnuResidential");
    QWidget* design = newDesign();
    link(design);
    messages.clear();
    calculate(design);
    if (QLatin1String(kind().windowName) == QLatin1String("frmBHDesign")) {
        EXPECT_FALSE(messages.contains(approaching)) << messages.join('|').toStdString();
        EXPECT_FALSE(messages.contains(exceeded)) << messages.join('|').toStdString();
    } else {
        ASSERT_GE(messages.size(), 2) << messages.join('|').toStdString();
        EXPECT_EQ(messages.mid(0, 2), (QStringList{approaching, exceeded}))
            << messages.join('|').toStdString();
        // In Japanese too, where the kinds' words once differed: the same
        // texts (585, 584) in each.
        if (libraryBuilt(1041)) {
            const auto english = qScopeGuard([] { cvn::loadResourceLibraryFile(libraryFile(1033)); });
            ASSERT_TRUE(cvn::loadResourceLibraryFile(libraryFile(1041)));
            const QStringList said = {GetResourceText(585), GetResourceText(584)};
            ASSERT_NE(said[0], approaching);
            kind().markStale(design);
            messages.clear();
            calculate(design);
            EXPECT_EQ(messages.mid(0, 2), said) << messages.join('|').toStdString();
        }
    }
    trigger("mnuCommercial");
    closeAll();
}
