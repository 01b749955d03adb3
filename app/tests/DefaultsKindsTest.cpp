// The defaults file of a design kind (borehole, horizontal, surface water),
// saved from one window, gives the next new window of the kind its inputs,
// run over every kind through the real windows; a defaults file cut short
// says where, and the next window opens on the built-in values.

#include "DesignWindowsFixture.h"

#include "common/core/TextFile.h"
#include "designframe/core/DesignCommon.h"

#include <QFile>
#include <algorithm>

using namespace cvn;
using namespace cvn::app::test;

namespace {

struct DefaultsKinds : DesignKinds {
    // The kind's defaults file in the documents folder.
    QString defaultsFile() const {
        const QString name = kind().windowName == QLatin1String("frmBHDesign") ? kBoreholeSettingsFileName
                             : kind().windowName == QLatin1String("frmHZDesign")
                                 ? hz::kHorizontalSettingsFileName
                                 : kSurfaceWaterSettingsFileName;
        return documentsFolder() + QLatin1Char('/') + name;
    }
};

const DesignCommon& designCommonOf(QWidget* x) {
    if (auto* bh = dynamic_cast<frmBHDesign*>(x)) return bh->design();
    if (auto* hz = dynamic_cast<hz::frmHZDesign*>(x)) return hz->design();
    return dynamic_cast<frmSWDesign&>(*x).design();
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Kinds, DefaultsKinds, ::testing::ValuesIn(kDesignKindItems), kindName);

TEST_P(DefaultsKinds, SavedDefaultsGoToTheNextNewWindowAndACutFileSaysWhere) {
    ASSERT_FALSE(QFile::exists(defaultsFile()));
    QWidget* first = newDesign();
    const double builtIn = designCommonOf(first).inletTemp[0];
    ASSERT_NE(builtIn, 84);
    // Typed in the window, as the user gives it.
    type(first, "FLInletTempText_0", QStringLiteral("84"));
    ASSERT_EQ(designCommonOf(first).inletTemp[0], 84);
    type(first, "INProjectNameText", QStringLiteral("Not a default"));
    ASSERT_TRUE(D(first)->saveINIFile());
    ASSERT_TRUE(QFile::exists(defaultsFile()));
    closeAll();

    messages.clear();
    QWidget* next = newDesign();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(designCommonOf(next).inletTemp[0], 84);
    EXPECT_EQ(in<QLineEdit>(next, QStringLiteral("FLInletTempText_0"))->text().toDouble(), 84);
    EXPECT_EQ(designCommonOf(next).project.projectName, QString()) << "a project's name is no default";
    closeAll();

    // Cut short after its 30th line.
    const QStringList lines = readTextLines(defaultsFile());
    ASSERT_GT(lines.size(), 31);
    TextFileWriter cut;
    for (const QString& l : lines.mid(0, 30))
        cut.line(l);
    ASSERT_TRUE(cut.commit(defaultsFile()));
    messages.clear();
    QWidget* third = newDesign();
    EXPECT_EQ(designCommonOf(third).inletTemp[0], builtIn) << "nothing taken from a file cut short";
    ASSERT_EQ(messages.size(), 1) << messages.join('|').toStdString();
    for (const QString& part : {QFileInfo(defaultsFile()).fileName(), QStringLiteral("line 31"),
                                QStringLiteral("the file ends before this line")})
        EXPECT_TRUE(messages[0].contains(part)) << messages[0].toStdString();
    closeAll();
    QFile::remove(defaultsFile());
}

// A defaults file holding a value its input's rule refuses (a cooling inlet
// of 1E+300 °F, as an editor could leave it) is not taken, nor any sound line
// of it: the next new window says which file, line and input, and opens on
// the built-in values.
TEST_P(DefaultsKinds, ARefusedValueInTheDefaultsFileIsNamedAndNothingIsTaken) {
    ASSERT_FALSE(QFile::exists(defaultsFile()));
    QWidget* first = newDesign();
    const double builtIn = designCommonOf(first).inletTemp[0];
    const double builtInFlow = designCommonOf(first).flowRate;
    type(first, "FLInletTempText_0", QStringLiteral("84.25"));
    type(first, "FLFlowRateText", QStringLiteral("2.75"));
    ASSERT_EQ(designCommonOf(first).inletTemp[0], 84.25);
    ASSERT_EQ(designCommonOf(first).flowRate, 2.75);
    ASSERT_NE(builtInFlow, 2.75);
    ASSERT_TRUE(D(first)->saveINIFile());
    closeAll();

    // The line that holds it, alone or as the first of a list ("84.25, 40").
    QStringList lines = readTextLines(defaultsFile());
    const auto holds = [](const QString& line) {
        return line.section(QLatin1Char(','), 0, 0).trimmed() == QLatin1String("84.25");
    };
    const qsizetype at = std::find_if(lines.cbegin(), lines.cend(), holds) - lines.cbegin();
    ASSERT_LT(at, lines.size()) << "the cooling inlet's line";
    ASSERT_EQ(std::count_if(lines.cbegin(), lines.cend(), holds), 1) << "one line holds it";
    lines[at].replace(QLatin1String("84.25"), QLatin1String("1E+300"));
    TextFileWriter spoiled;
    for (const QString& l : lines)
        spoiled.line(l);
    ASSERT_TRUE(spoiled.commit(defaultsFile()));

    messages.clear();
    QWidget* next = newDesign();
    EXPECT_EQ(designCommonOf(next).inletTemp[0], builtIn) << "nothing taken from a refused file";
    EXPECT_EQ(designCommonOf(next).flowRate, builtInFlow) << "nor the sound lines of it";
    ASSERT_EQ(messages.size(), 1) << messages.join('|').toStdString();
    for (const QString& part : {QFileInfo(defaultsFile()).fileName(), QStringLiteral("line %1").arg(at + 1),
                                QStringLiteral("Cooling inlet temperature")})
        EXPECT_TRUE(messages[0].contains(part)) << messages[0].toStdString();
    closeAll();
    QFile::remove(defaultsFile());
}
