// A design whose zone file is refused when the design is opened opens
// nothing: one message names the zone file, its line and the input, and no
// loads window it opened for the design stays behind.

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

TEST_P(RefusedZoneFile, ADesignWhoseZoneFileIsRefusedOpensNothingAndSaysWhere) {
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
    QStringList left;
    for (QMdiSubWindow* sub : w->mdiArea()->subWindowList())
        left << sub->windowTitle();
    EXPECT_TRUE(left.isEmpty()) << left.join('|').toStdString();
    EXPECT_EQ(w->registry().windowCounter, 0);
    ASSERT_EQ(messages.size(), 1) << messages.join('|').toStdString();
    for (const QString& part : {QFileInfo(zoneFile).fileName(), QString::number(line), capacity})
        EXPECT_TRUE(messages[0].contains(part)) << messages[0].toStdString();
    // The session goes on: the next new design opens as any new one.
    EXPECT_NE(newDesign(), nullptr);
}
