// Every results field of every design kind and method: before any run it
// shows no number (empty, or a word saying why); after the method is
// switched it shows no 0 the new method has not worked out; after a run of
// loads so small that most results are hundredths or less, and of loads so
// large that they are millions, no value other than 0 is shown as 0. The
// fields are found by walking the window's labels (every result label is
// named "CA...Label_n"; captions show no number), so a field added without
// the display rule fails here.

#include "DesignWindowsFixture.h"

#include "common/tests/RuleCoverage.h"

#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>

using namespace cvn;
using namespace cvn::app::test;

namespace {

struct KindMethod {
    const char* name;
    const char* newItem;
    int method; // the borehole design method (0 Design Day, 1 Monthly, 2 Hourly); -1 none to choose
    // Results fields whose 0 is worked out for the kind's new design.
    const char* zeroIsAResult = nullptr;
    // Boxes typed for the smallest loads, each "name=text": a surface water
    // design's headers, whose own exchange would outweigh them.
    const char* smallLoadsTyped = nullptr;
};

const KindMethod kKindMethods[] = {
    {"BoreholeDesignDay", "NewBorehole", 0},
    {"BoreholeMonthly", "NewBorehole", 1},
    {"BoreholeHourly", "NewBorehole", 2},
    // One trench (a new design's) has no neighbour to warm its ground.
    {"Horizontal", "NewHorizontal", -1, "^CASoilTempChangeLabel_[01]$"},
    {"EnergySlab", "NewEnergySlab", -1},
    {"SurfaceWater", "NewSurfaceWater", -1, nullptr,
     "PIHeaderLengthText_0=1 PIHeaderLengthText_1=1 PIHeaderLengthText_2=1 PIHeaderLengthText_3=1"},
};

std::string kindMethodName(const ::testing::TestParamInfo<KindMethod>& info) {
    return info.param.name;
}
void PrintTo(const KindMethod& k, std::ostream* os) {
    *os << k.name;
}

// Labels of the results page that show what the design holds, not what a
// run worked out: the tower and boiler frame of a hybrid system (its
// arrows step the values; 0 where the design has none) and the count of
// the bores of the pattern beside the field's rows.
const QRegularExpression kShowsTheDesign(QStringLiteral(
    "^CA((CondenserCapacity|CoolingTowerFlowRate|CoolingTowerRange|CoolingTowerHours)Label_\\d+|"
    "BoreholeNumberLabel_[46])$"));

// A number as the English display writes it ("1,234.5", "+0.3", "1.2E+03").
std::optional<double> shownNumber(const QString& text) {
    bool ok = false;
    const double v = QString(text).remove(u',').remove(u'+').trimmed().toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

// Each results field showing a number; `zeroOnly`: only those showing 0
// (but those `zeroIsAResult` names).
QStringList fieldsShowing(QWidget* design, bool zeroOnly, const char* zeroIsAResult = nullptr) {
    const QRegularExpression zeroResult(QString::fromLatin1(zeroIsAResult ? zeroIsAResult : "^$"));
    static const QRegularExpression field(QStringLiteral("^CA[A-Za-z]+Label_\\d+$"));
    QStringList out;
    for (QLabel* l : design->findChildren<QLabel*>(field)) {
        const std::optional<double> v = shownNumber(l->text());
        if (!v || kShowsTheDesign.match(l->objectName()).hasMatch() ||
            (zeroOnly && (*v != 0 || zeroResult.match(l->objectName()).hasMatch())))
            continue;
        out << l->objectName() + QStringLiteral(" \"") + l->text() + u'"';
    }
    out.sort();
    return out;
}

// A monthly table of the loads scaled by `scale`: totals kBtu and peaks kBtu/h.
QString scaledTable(double scale) {
    QStringList rows;
    for (int m = 0; m < 12; ++m)
        rows << QStringLiteral("%1\t%2\t%3\t%4")
                    .arg((m == 6 ? 30000.0 : 3000.0) * scale, 0, 'g', 12)
                    .arg((m == 6 ? 100.0 : 30.0) * scale, 0, 'g', 12)
                    .arg((m < 3 || m > 9 ? 12000.0 : 0.0) * scale, 0, 'g', 12)
                    .arg((m < 3 || m > 9 ? 50.0 : 0.0) * scale, 0, 'g', 12);
    return rows.join(u'\n') + u'\n';
}

struct ResultFields : DesignWindows, ::testing::WithParamInterface<KindMethod> {
    // A block of loads scaled by `scale`: a monthly table, or for the Hourly
    // method a year of hours (cooling in summer, heating in winter).
    QWidget* scaledBlock(double scale) {
        QWidget* block = openLoads("mnuAvgBlock");
        click(block, "LONewCommand");
        if (GetParam().method == 2) {
            QStringList lines{QStringLiteral("loads"), QStringLiteral("h2"), QStringLiteral("h3"),
                              QStringLiteral("h4")};
            for (int h = 0; h < 8760; ++h) {
                const bool summer = h >= 3624 && h < 6552;
                const double cooling = h == 4500 ? 60 : summer ? 20 : 0;
                lines << QStringLiteral("%1,%2")
                             .arg(cooling * scale, 0, 'g', 12)
                             .arg((summer ? 0 : 15) * scale, 0, 'g', 12);
            }
            importFile = documentsFolder() + QStringLiteral("/scaled year.csv");
            QFile f(importFile);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
            f.close();
            click(block, "LOImportCommand");
        } else {
            click(block, "LOEqvHoursCommand_2"); // the monthly table
            QGuiApplication::clipboard()->setText(scaledTable(scale));
            click(block, "cmdImport_3"); // paste the table
            click(block, "cmdImport_1"); // Update: the design day from the table
        }
        L(block)->setInletTemp(1, 38); // below the winter water of a surface water design
        return block;
    }
    QWidget* newLinkedDesign(double scale) {
        scaledBlock(scale);
        trigger(GetParam().newItem);
        QWidget* design = w->ActiveForm();
        EXPECT_NE(D(design), nullptr);
        if (D(design)) link(design);
        return design;
    }
    void chooseMethod(QWidget* design, int method) {
        if (method < 0) return;
        if (method == 2) {
            yesTo << GetResourceText(11805).left(30); // whether to run a long hourly calculation
            auto* years = design->findChild<QLineEdit*>(QStringLiteral("SOTimeText_0"));
            if (years) coverage::typeAsUser(years, QStringLiteral("1"));
        }
        auto* box = design->findChild<QComboBox*>(QStringLiteral("CATimeModeCbox_1"));
        ASSERT_NE(box, nullptr);
        box->setCurrentIndex(method);
        emit box->activated(method);
        QApplication::processEvents();
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(KindMethods, ResultFields, ::testing::ValuesIn(kKindMethods), kindMethodName);

TEST_P(ResultFields, NoFieldShowsANumberBeforeAnyRunNorZeroForAValueAfterIt) {
    const KindMethod& k = GetParam();
    {
        QWidget* design = newLinkedDesign(1.0);
        ASSERT_NE(D(design), nullptr);
        ASSERT_NO_FATAL_FAILURE(chooseMethod(design, k.method));
        const QStringList before = fieldsShowing(design, false);
        EXPECT_TRUE(before.isEmpty()) << "before any run: " << before.join(u' ').toStdString();
        if (k.method > 0) {
            // A design calculated in Design Day and switched to the method.
            ASSERT_NO_FATAL_FAILURE(chooseMethod(design, 0));
            calculate(design);
            ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join(u'|').toStdString();
            ASSERT_NO_FATAL_FAILURE(chooseMethod(design, k.method));
            const QStringList zero = fieldsShowing(design, true, k.zeroIsAResult);
            EXPECT_TRUE(zero.isEmpty()) << "after the method switch: " << zero.join(u' ').toStdString();
        }
        closeAll();
    }
    // A thousandth and ten times the block's loads.
    for (const double scale : {1e-3, 10.0}) {
        SCOPED_TRACE(scale);
        QWidget* design = newLinkedDesign(scale);
        ASSERT_NE(D(design), nullptr);
        ASSERT_NO_FATAL_FAILURE(chooseMethod(design, k.method));
        if (scale < 1 && k.smallLoadsTyped)
            for (const QString& entry : QString::fromLatin1(k.smallLoadsTyped).split(u' ')) {
                auto* box = design->findChild<QLineEdit*>(entry.section(u'=', 0, 0));
                ASSERT_NE(box, nullptr) << entry.toStdString();
                coverage::typeAsUser(box, entry.section(u'=', 1));
            }
        messages.clear();
        calculate(design);
        ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join(u'|').toStdString();
        EXPECT_GT(fieldsShowing(design, false).size(), 10);
        const QStringList zero = fieldsShowing(design, true, k.zeroIsAResult);
        EXPECT_TRUE(zero.isEmpty()) << "after a run: " << zero.join(u' ').toStdString();
        closeAll();
    }
}
