// How the zone manager names and finds the series in use in the catalogue index.
#include "loads/core/ZoneManageCatalogue.h"

#include <gtest/gtest.h>

using namespace cvn;

using cvn::CatalogueSeries;

namespace {

// Manufacturers "AB" (series "C", "X"), "A" (series "BC", "X") and "Empty" (none).
struct Index : cvn::PumpCatalogueLists {
    Index() {
        ReDimcvnPumpNames(3);
        add(0, "AB", {"C", "X"});
        add(1, "A", {"BC", "X"});
        add(2, "Empty", {});
        setcvnMfgCount(3);
    }
    void add(int i, const char* mfg, std::initializer_list<const char*> series) {
        cvn::PumpList& l = cvnPumpNames(i);
        l.mfgInfo.mfgName = QString::fromLatin1(mfg);
        int j = 0;
        for (const char* s : series) {
            l.seriesInfo[j].seriesName = QString::fromLatin1(s);
            l.seriesInfo[j].FileName = QString::fromLatin1(mfg) + QString::fromLatin1(s);
            ++j;
        }
        l.seriesCount = static_cast<int16_t>(j);
    }
};

bool same(CatalogueSeries a, CatalogueSeries b) {
    return a.mfg == b.mfg && a.series == b.series;
}

TEST(ZoneManageCatalogueTest, SeriesKeysJoinNamesWithoutSeparator) {
    Index idx;
    // "AB" + "C" and "A" + "BC" are both "ABC": the first in index order is read,
    // the last is the manufacturer shown.
    EXPECT_TRUE(same(cvn::findSeriesByKey(idx, QStringLiteral("ABC")), {0, 0}));
    EXPECT_EQ(cvn::manufacturerShowingKey(idx, QStringLiteral("ABC")), 1);
    EXPECT_EQ(cvn::seriesKey(idx, {1, 1}), QStringLiteral("AX"));
    // Case matters; an unknown key finds nothing and shows manufacturer 0.
    EXPECT_FALSE(cvn::findSeriesByKey(idx, QStringLiteral("abc")).found());
    EXPECT_EQ(cvn::manufacturerShowingKey(idx, QStringLiteral("Nope")), 0);
}

TEST(ZoneManageCatalogueTest, DisplayNamesCarryOneLeadingBlank) {
    Index idx;
    EXPECT_EQ(cvn::catalogueDisplayName(QStringLiteral("A")), QStringLiteral(" A"));
    EXPECT_EQ(cvn::manufacturerByDisplayName(idx, QStringLiteral(" A")), 1);
    EXPECT_EQ(cvn::manufacturerByDisplayName(idx, QStringLiteral("A")), -1);
    // A series name two manufacturers share: the first, or the last.
    EXPECT_TRUE(same(cvn::seriesByDisplayName(idx, QStringLiteral(" X")), {0, 1}));
    EXPECT_TRUE(same(cvn::seriesByDisplayName(idx, QStringLiteral(" X"), true), {1, 1}));
    EXPECT_FALSE(cvn::seriesByDisplayName(idx, QStringLiteral("X")).found());
}

TEST(ZoneManageCatalogueTest, SeriesByNamesAndDefault) {
    Index idx;
    EXPECT_TRUE(same(cvn::findSeriesByNames(idx, QStringLiteral("A"), QStringLiteral("X")), {1, 1}));
    EXPECT_FALSE(cvn::findSeriesByNames(idx, QStringLiteral("A"), QStringLiteral("C")).found());
    EXPECT_TRUE(same(cvn::defaultSeries(idx), {0, 0}));

    // A first manufacturer without series: the first one that has a series.
    Index skip;
    skip.add(0, "None", {});
    EXPECT_TRUE(same(cvn::defaultSeries(skip), {1, 0}));
    cvn::PumpCatalogueLists empty;
    EXPECT_FALSE(cvn::defaultSeries(empty).found());
}

} // namespace
