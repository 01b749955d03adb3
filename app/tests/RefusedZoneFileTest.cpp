// A refused file says where: one message names the file, its line and the
// input. A linked design whose zone file is refused opens without its loads
// (stale, unlinked) and no loads window opens for it; a borehole design
// whose cooling tower values are past what its window can show opens
// nothing.

#include "borehole/core/BoreholeDesign.h"
#include "common/core/FileFields.h"
#include "common/core/Folders.h"
#include "common/core/TextFile.h"
#include "loads/core/ZoneFile.h"

#include "DesignWindowsFixture.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

using namespace cvn;
using namespace cvn::app::test;

namespace {
struct RefusedZoneFile : DesignKinds {};
} // namespace

INSTANTIATE_TEST_SUITE_P(Kinds, RefusedZoneFile, ::testing::ValuesIn(kDesignKindItems), kindName);

TEST_P(RefusedZoneFile, ADesignWhoseZoneFileIsRefusedOpensWithoutItsLoadsAndSaysWhere) {
    const QString docs = documentsFolder();
    const QString item = QString::fromLatin1(kind().newItem);
    QWidget* zm = openLoads("mnuZoneManage");
    click(zm, "LONewCommand");
    in<QLineEdit>(zm, QStringLiteral("LOGainsText_1"))->setText(QStringLiteral("40"));
    zoneFile = docs + QStringLiteral("/zones/refused %1.zon").arg(item);
    click(zm, "LOSaveCommand");
    ASSERT_TRUE(QFile::exists(zoneFile));
    QWidget* design = newDesign();
    link(design);
    ASSERT_EQ(D(design)->linkType(), QStringLiteral("frmZoneManage"));
    const QString designPath = docs + QStringLiteral("/refused %1.cvn").arg(item);
    saveDesignAs(design, designPath);
    ASSERT_TRUE(QFile::exists(designPath));
    closeAll();
    ASSERT_TRUE(w->mdiArea()->subWindowList().isEmpty());

    // The first zone's heat pump capacity becomes -48 kBtu/h.
    const QString capacity = zoneFileRules().capacity.name;
    int line = 0;
    for (const FileField& f : zoneFileFields(zoneFile))
        if (f.rule.name == capacity) {
            line = f.line;
            break;
        }
    ASSERT_GT(line, 0);
    QStringList lines = readTextLines(zoneFile);
    lines[line - 1] = QStringLiteral("-48");
    QFile f(zoneFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    f.close();

    messages.clear();
    designFile = designPath;
    trigger("mnuFileOpen");
    QStringList open;
    for (QMdiSubWindow* sub : w->mdiArea()->subWindowList())
        open << sub->windowTitle();
    ASSERT_EQ(open.size(), 1) << "the design alone: " << open.join('|').toStdString();
    QWidget* reopened = w->ActiveForm();
    ASSERT_NE(D(reopened), nullptr);
    EXPECT_EQ(D(reopened)->name(), QLatin1String(kind().windowName));
    EXPECT_TRUE(D(reopened)->linkType().isEmpty());
    EXPECT_EQ(D(reopened)->zoneNumber(), 0);
    EXPECT_FALSE(w->registry().frmZoneManageWindowExists)
        << "no loads window opened for loads it cannot take";
    ASSERT_EQ(messages.size(), 1) << messages.join('|').toStdString();
    for (const QString& part : {QFileInfo(zoneFile).fileName(), QString::number(line), capacity})
        EXPECT_TRUE(messages[0].contains(part)) << messages[0].toStdString();
    // The session goes on: the next new design opens as any new one.
    EXPECT_NE(newDesign(), nullptr);
}

namespace {
using RefusedTowerValue = DesignWindows;
} // namespace

// A borehole design file whose cooling tower value is past what the window
// can show opens nothing: one message names the file, the line and the input.
TEST_F(RefusedTowerValue, ABoreholeFileWithATowerValueTooLargeOpensNothingAndSaysWhere) {
    const QString docs = documentsFolder();
    auto* design = dynamic_cast<frmBHDesign*>(newDesign(kDesignKindItems[0]));
    ASSERT_NE(design, nullptr);
    // Marks to find the lines by.
    BoreholeDesign& d = design->design();
    d.condenserCapacity = 1234.5;
    d.minCondenserCapacity = 2345.5;
    d.coolingTowerFlow = 3456.5;
    d.coolingRange = 45.5;
    const QString path = docs + QStringLiteral("/tower.cvn");
    ASSERT_TRUE(D(design)->saveCVNFile(path));
    closeAll();
    const QStringList lines = readTextLines(path);
    const struct {
        const char* mark;
        const char* input;
    } cases[] = {{"1234.5", "Condenser capacity"},
                 {"2345.5", "Minimum condenser capacity"},
                 {"3456.5", "Cooling tower flow rate"},
                 {"45.5", "Cooling range"}};
    for (const auto& c : cases) {
        const qsizetype at = lines.indexOf(QString::fromLatin1(c.mark));
        ASSERT_GE(at, 0) << c.mark;
        for (const char* value : {"1E+12", "-1E+12"}) {
            SCOPED_TRACE(std::string(c.input) + " = " + value);
            QStringList edited = lines;
            edited[at] = QString::fromLatin1(value);
            const QString bad = docs + QStringLiteral("/tower too large.cvn");
            QFile f(bad);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write((edited.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
            f.close();
            messages.clear();
            w->LoadDesignerFile(bad);
            QApplication::processEvents();
            EXPECT_TRUE(w->mdiArea()->subWindowList().isEmpty());
            EXPECT_EQ(w->registry().windowCounter, 0);
            ASSERT_EQ(messages.size(), 1) << messages.join('|').toStdString();
            const QString told = messages[0];
            EXPECT_TRUE(told.contains(QStringLiteral("tower too large.cvn")) &&
                        told.contains(QStringLiteral("line %1:").arg(at + 1)) &&
                        told.contains(QString::fromLatin1(c.input)))
                << told.toStdString();
            closeAll();
        }
    }
}

// The count of a design's comment lines, refused, is named with its file
// and line, in every kind of design.
TEST_P(RefusedZoneFile, ARefusedCommentCountIsNamed) {
    const QString docs = documentsFolder();
    QWidget* design = newDesign();
    ProjectInfo info = D(design)->projectInformation();
    info.comments = QStringLiteral("first remark\r\nsecond remark");
    D(design)->setProjectInformation(info);
    const QString path = docs + QStringLiteral("/comments.cvn");
    ASSERT_TRUE(D(design)->saveCVNFile(path));
    closeAll();
    const QStringList lines = readTextLines(path);
    const qsizetype at = lines.indexOf(QStringLiteral("first remark")) - 1;
    ASSERT_GE(at, 0);
    ASSERT_EQ(lines[at], QStringLiteral("2"));
    for (const char* value : {"1E+12", "-1", "2.5E+09"}) {
        SCOPED_TRACE(value);
        QStringList edited = lines;
        edited[at] = QString::fromLatin1(value);
        const QString bad = docs + QStringLiteral("/comments refused.cvn");
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write((edited.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
        f.close();
        messages.clear();
        w->LoadDesignerFile(bad);
        QApplication::processEvents();
        EXPECT_TRUE(w->mdiArea()->subWindowList().isEmpty());
        ASSERT_EQ(messages.size(), 1) << messages.join('|').toStdString();
        for (const QString& part : {QStringLiteral("comments refused.cvn"),
                                    QStringLiteral("line %1").arg(at + 1), QStringLiteral("Comment lines")})
            EXPECT_TRUE(messages[0].contains(part)) << messages[0].toStdString();
        closeAll();
    }
}
