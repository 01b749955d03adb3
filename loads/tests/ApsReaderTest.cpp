#include "loads/core/ApsReader.h"

#include "FakeApsLibrary.h"
#include "LoadsTestSupport.h"
#include "common/core/Resources.h"
#include "loads/core/LoadsIO.h"

#include <gtest/gtest.h>

using namespace cvn;

using cvn::test::errorOf;

namespace {

class ApsReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        lib = std::make_shared<cvn::test::FakeApsLibrary>();
        cvn::setApsLibrary(lib);
        cvn::apsState().apsFileName = QStringLiteral("/data/run.aps");
        cvn::apsState().apsNameInHourlyFolder = false;
        cvn::clearLoadsMessageLog();
    }
    void TearDown() override { cvn::setApsLibrary(nullptr); }
    void serve(int32_t perDay, int32_t count, std::function<float(int)> f) {
        lib->perDay = perDay;
        lib->counts["chillers load"] = count;
        lib->values["chillers load"] = std::move(f);
    }
    std::shared_ptr<cvn::test::FakeApsLibrary> lib;
};

TEST_F(ApsReaderTest, CallsTheLibraryInOrderAndScalesHourlyValues) {
    serve(24, 8760, [](int i) { return i == 0 ? 1000.0f : 2000.0f; });
    const auto r = cvn::ReadAPSHourlyVariable(QStringLiteral("chillers load"));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(lib->calls,
              QStringList({"open 129", "perDay", "days", "select l chillers load", "results", "close"}));
    EXPECT_EQ(lib->openedPath, QByteArray("/data/run.aps"));
    EXPECT_EQ(cvn::apsState().apsValueCount, 8760);
    // 1000 W x 3.414 / 1000 = 3.414 kBtu/h, 2000 W = 6.828 kBtu/h
    EXPECT_FLOAT_EQ((*r)[1], 3.414f);
    EXPECT_FLOAT_EQ((*r)[8760], 6.828f);
    EXPECT_TRUE(cvn::loadsMessageLog().isEmpty());
}

TEST_F(ApsReaderTest, TwoValuesPerHourAverageToHours) {
    // hour k (from 0) holds the values 1000 and 3000 W: mean 2000 W = 6.828 kBtu/h
    serve(48, 17520, [](int i) { return i % 2 == 0 ? 1000.0f : 3000.0f; });
    const auto r = cvn::ReadAPSHourlyVariable(QStringLiteral("chillers load"));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->ubound(), 8760);
    EXPECT_EQ(cvn::apsState().apsValueCount, 8760);
    EXPECT_FLOAT_EQ((*r)[1], 6.828f);
    EXPECT_FLOAT_EQ((*r)[8760], 6.828f);
}

TEST_F(ApsReaderTest, CountRules) {
    const struct {
        const char* what;
        int32_t perDay;
        int32_t count;
        int error;
        bool result;
        int messages;
    } cases[] = {
        {"four values an hour overflow the 16-bit count", 96, 35040, 6, false, 0},
        {"100 values are returned as they are", 24, 100, 0, true, 0},
        {"8761 values: message and no result", 24, 8761, 0, false, 1},
        {"no values: the buffer comes back", 24, 0, 0, true, 0},
        {"two years of hours run past 8760 hours", 24, 17520, 9, false, 0},
    };
    for (const auto& c : cases) {
        cvn::clearLoadsMessageLog();
        lib->lastDay = c.count == 17520 ? 730 : 365;
        serve(c.perDay, c.count, [](int) { return 1000.0f; });
        std::optional<cvn::VbArray<float>> r;
        EXPECT_EQ(errorOf([&] { r = cvn::ReadAPSHourlyVariable(QStringLiteral("chillers load")); }), c.error)
            << c.what;
        EXPECT_EQ(r.has_value(), c.result) << c.what;
        EXPECT_EQ(cvn::loadsMessageLog().size(), c.messages) << c.what;
        if (c.messages) {
            EXPECT_EQ(cvn::loadsMessageLog().front().text,
                      "The Hourly Data file must have 8760 row elements.  Please check the source file.");
        }
        if (c.error == 0 && c.count != 8761) {
            EXPECT_EQ(cvn::apsState().apsValueCount, c.count) << c.what;
        }
    }
}

TEST_F(ApsReaderTest, HundredValuesScaledRestOfBufferUntouched) {
    serve(24, 100, [](int) { return 500.0f; });
    const auto r = cvn::ReadAPSHourlyVariable(QStringLiteral("chillers load"));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->ubound(), 8760) << "the buffer of 24 x 365 values";
    EXPECT_FLOAT_EQ((*r)[100], 1.707f);
    EXPECT_EQ((*r)[101], 0.0f);
}

TEST_F(ApsReaderTest, BufferSizeBelowOneIsOutOfRange) {
    lib->firstDay = 10;
    lib->lastDay = 9;
    EXPECT_EQ(errorOf([] { cvn::ReadAPSHourlyVariable(QStringLiteral("chillers load")); }), 9);
}

TEST_F(ApsReaderTest, NameInTheHourlyFolder) {
    cvn::apsState().apsFileName = QStringLiteral("run.aps");
    cvn::apsState().apsNameInHourlyFolder = true;
    serve(24, 8760, [](int) { return 0.0f; });
    cvn::ReadAPSHourlyVariable(QStringLiteral("chillers load"));
    EXPECT_EQ(QString::fromLatin1(lib->openedPath), cvn::hourlyDataFolder() + "run.aps");
}

TEST(ApsDefaultLibraryTest, SaysTheFormatIsUnavailable) {
    cvn::setApsLibrary(nullptr);
    cvn::apsState().apsFileName = QStringLiteral("/data/run.aps");
    try {
        cvn::ReadAPSHourlyVariable(QStringLiteral("chillers load"));
        ADD_FAILURE() << "the default library reads nothing";
    } catch (const cvn::VbError& e) {
        EXPECT_EQ(e.number(), 48);
        EXPECT_TRUE(e.messageText().contains("cannot be read on this system"))
            << e.messageText().toStdString();
        EXPECT_TRUE(e.messageText().endsWith(" - 48"));
    }
}

} // namespace
