/*
 * Checks the list of typical soils against the soil table page produced by the build, so that the
 * program and its help text cannot drift apart. The list is shared state with two steps: one call
 * sets its size and empties it, the next fills it. Entry 0 is the "Other" soil and lies outside
 * the count, so valid indexes run from 0 to the count itself.
 */
#include "engineering/core/Soils.h"

#include "TestTexts.h"
#include "common/core/VbError.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::modSoils;

namespace {
// The soil and rock rows of the English soil table page that the build
// writes: name and the middle of each "low &ndash; high" range of
// conductivity and diffusivity.
struct PageRow {
    QString name;
    double conductivity;
    double diffusivity;
};
QList<PageRow> soilTablePageRows() {
    // An unreadable page gives an empty list, which the row count assertion in the test then
    // reports.
    QFile page(QStringLiteral(CORVANE_BINARY_DIR "/data/HelpFiles/SoilTables.html"));
    if (!page.open(QIODevice::ReadOnly)) return {};
    const QString html = QString::fromUtf8(page.readAll());
    // Captures the name and the two ends of both ranges. It follows the page's markup closely,
    // down to the spaces around the dash entity, so a change to the page layout needs a matching
    // change here.
    static const QRegularExpression row(
        QStringLiteral("<td class=\"name\"[^>]*>([^<]+)</td><td[^>]*>([0-9.]+) &ndash; ([0-9.]+)</td>"
                       "<td[^>]*>([0-9.]+) &ndash; ([0-9.]+)</td>"));
    QList<PageRow> rows;
    for (auto it = row.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        rows.append({m.captured(1).trimmed(), (m.captured(2).toDouble() + m.captured(3).toDouble()) / 2,
                     (m.captured(4).toDouble() + m.captured(5).toDouble()) / 2});
    }
    return rows;
}
} // namespace

TEST(Soils, StartUpListHoldsTheTypicalSoilsOfTheTablePage) {
    cvn::test::loadEngineeringTestTexts();
    // The size must be set before the fill, because the fill writes only as many entries as the
    // list has.
    RedimSoilList(shippedSoilCount());
    InitializeSoilList();
    const QList<PageRow> rows = soilTablePageRows();
    // Fatal on purpose: the loop below indexes the rows and must not run on a short list.
    ASSERT_EQ(rows.size(), 14) << "eight soils and six rocks on the page";
    EXPECT_EQ(GetSoilCount(), rows.size());
    const auto other = GetSoil(0);
    EXPECT_EQ(other->name, QStringLiteral("Other"));
    EXPECT_EQ(other->ID, 0);
    EXPECT_EQ(other->thermalConductivity + other->thermalDiffusivity, 0.0);
    for (int i = 1; i <= GetSoilCount(); ++i) {
        const auto s = GetSoil(i);
        // The page has no row for entry 0, so soil i is compared with row i - 1, and both must
        // keep the same order.
        const PageRow& r = rows[i - 1];
        EXPECT_EQ(s->ID, i);
        EXPECT_EQ(s->name, r.name);
        // Every shipped soil gives a usable design.
        EXPECT_GT(s->thermalConductivity, 0.0) << i;
        EXPECT_GT(s->thermalDiffusivity, 0.0) << i;
        EXPECT_NEAR(s->thermalConductivity, r.conductivity, 1e-12) << i;
        EXPECT_NEAR(s->thermalDiffusivity, r.diffusivity, 1e-12) << i;
        // k / (rho c) * 24 h gives back the diffusivity.
        EXPECT_NEAR(s->thermalConductivity / s->volumetricHeatCapacity * 24.0, s->thermalDiffusivity, 1e-12);
    }
    // Compares pointers, not contents: repeated calls hand out the same shared object, so a change
    // made through one is seen through the other.
    EXPECT_EQ(GetSoil(5), GetSoil(5)) << "the list's own object";
    EXPECT_THROW(GetSoil(GetSoilCount() + 1), VbError);
    EXPECT_THROW(GetSoil(-1), VbError);
}

TEST(Soils, AListLargerThanTheTypicalSoilsEndsInEmptyEntries) {
    cvn::test::loadEngineeringTestTexts();
    // With 14 typical soils, the entries after them are placeholders named by their index, with
    // all properties 0.
    RedimSoilList(20);
    InitializeSoilList();
    EXPECT_EQ(GetSoil(1)->name, QStringLiteral("Heavy clay, 15 % water"));
    const auto last = GetSoil(20);
    EXPECT_EQ(last->name, QStringLiteral("Empty 20"));
    EXPECT_EQ(last->thermalConductivity + last->thermalDiffusivity + last->volumetricHeatCapacity +
                  last->density,
              0.0);
}

TEST(Soils, ListStatesAndLayers) {
    cvn::test::loadEngineeringTestTexts();
    RedimSoilList(0);
    InitializeSoilList();
    EXPECT_EQ(GetSoil(0)->name, QStringLiteral("Other")) << "a list of entry 0 alone";
    EXPECT_THROW(GetSoil(1), VbError);

    // Without a fill, a valid index gives a null pointer, while an index past the end throws.
    RedimSoilList(3);
    EXPECT_EQ(GetSoil(2), nullptr) << "a redimensioned list is empty";

    SoilLayer layer;
    EXPECT_EQ(layer.soilType, nullptr);
    auto soil = std::make_shared<Soil>();
    // The layer shares the soil and does not copy it, so the conductivity set afterwards shows
    // through the layer.
    layer.soilType = soil;
    soil->thermalConductivity = 1.4;
    EXPECT_EQ(layer.soilType->thermalConductivity, 1.4);
    const Soil fresh;
    EXPECT_EQ(fresh.ID, 0);
    EXPECT_TRUE(fresh.name.isEmpty());
}
