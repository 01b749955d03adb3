// A design whose zone file cannot give it its loads still opens, over every
// kind (borehole, horizontal, surface water) and whether it was linked or
// kept its own zones: the zone file missing, cut short, no zone file at all,
// holding a value its reader refuses, or changed since the save. It opens
// stale with every other input it was saved with, says once which file and
// (where the file is at fault) which line, and linked again to the loads it
// was calculated on it has its results current again. What the frame decides
// at the opening, no kind's load changes afterwards.

#include "DesignWindowsFixture.h"

#include "common/core/FileFields.h"
#include "common/core/TextFile.h"
#include "common/tests/RuleSweep.h"
#include "designframe/core/DesignFrameTexts.h"
#include "designframe/core/LinkedLoads.h"
#include "designframe/ui/DesignFrame.h"
#include "loads/core/ZoneFile.h"

#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

using namespace cvn;
using namespace cvn::app::test;

namespace {

struct OpeningWithoutLoads : DesignKinds {};

// What becomes of the zone file once the design was saved.
enum class Damage {
    None,        // as saved: the design opens as it was saved
    Missing,     // deleted
    Cut,         // its last half gone
    NoZoneFile,  // bytes of no text file at all
    Refused,     // the first zone's heat pump capacity -48
    Changed,     // the first zone's cooling peak changed: a sound file of other loads
    CutWhileOpen // cut while the design is open, and the design saved again
};

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

void writeLines(const QString& path, const QStringList& lines) {
    writeBytes(path, (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
}

// The line of the first zone's heat pump capacity (0: none).
int capacityLine(const QString& zonePath) {
    for (const FileField& f : zoneFileFields(zonePath))
        if (f.rule.name == zoneFileRules().capacity.name) return f.line;
    return 0;
}

// The damage done to the zone file; the line the message must name (0: none).
int damage(const QString& zonePath, Damage how) {
    QStringList lines = readTextLines(zonePath);
    switch (how) {
    case Damage::None:
        return 0;
    case Damage::Missing:
        EXPECT_TRUE(QFile::remove(zonePath));
        return 0;
    case Damage::Cut:
    case Damage::CutWhileOpen: {
        const int kept = int(lines.size()) / 2;
        writeLines(zonePath, lines.mid(0, kept));
        return kept + 1; // the first line the file no longer holds
    }
    case Damage::NoZoneFile: {
        QByteArray noise;
        for (int i = 0; i < 2048; ++i)
            noise.append(char((i * 7919 + 13) % 256));
        writeBytes(zonePath, noise);
        return 0;
    }
    case Damage::Refused: {
        const int line = capacityLine(zonePath);
        EXPECT_GT(line, 0);
        if (line > 0) lines[line - 1] = QStringLiteral("-48");
        writeLines(zonePath, lines);
        return line;
    }
    case Damage::Changed: {
        ZoneFileContent c = readZoneFile(zonePath, QStringLiteral("Zone"), QString());
        EXPECT_FALSE(c.zones.empty());
        if (c.zones.empty()) return 0;
        c.zones[0]->setGains(1, 0, c.zones[0]->gains(1, 0) * 0.6);
        const QString hourly = c.hourlyDataFile.isEmpty() ? noHourlyFileText() : c.hourlyDataFile;
        EXPECT_TRUE(writeZoneFile(zonePath, zoneFileLines(c.zones, c.conditions, false, hourly)));
        return 0;
    }
    }
    return 0;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Kinds, OpeningWithoutLoads, ::testing::ValuesIn(kDesignKindItems), kindName);

TEST_P(OpeningWithoutLoads, ADesignWhoseZoneFileCannotGiveItsLoadsOpensStaleAndLinksBackCurrent) {
    struct Case {
        const char* what;
        bool kept; // the design keeps its own zones (its loads window closed, No to its zones)
        Damage how;
    };
    const Case cases[] = {
        {"linked, as saved", false, Damage::None},
        {"kept, as saved", true, Damage::None},
        {"linked, missing", false, Damage::Missing},
        {"linked, cut", false, Damage::Cut},
        {"linked, no zone file", false, Damage::NoZoneFile},
        {"linked, a refused value", false, Damage::Refused},
        {"linked, changed", false, Damage::Changed},
        {"linked, cut while open and saved", false, Damage::CutWhileOpen},
        {"kept, missing", true, Damage::Missing},
        {"kept, cut", true, Damage::Cut},
        {"kept, no zone file", true, Damage::NoZoneFile},
        {"kept, a refused value", true, Damage::Refused},
        {"kept, changed", true, Damage::Changed},
    };
    const QString docs = documentsFolder();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = QStringLiteral("away %1 %2").arg(QString::fromLatin1(kind().newItem)).arg(++n);
        auto [design, block] = designLinkedToSavedZones(name);
        calculate(design);
        ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
        const double heldJuly = july(design);
        if (c.kept) {
            ASSERT_TRUE(closeWindow(block));
        }
        designFile = docs + "/" + name + ".cvn";
        saveDesignAs(design, designFile);
        ASSERT_TRUE(QFile::exists(designFile));
        const QString savedZones = D(design)->workingZoneFile();
        ASSERT_FALSE(savedZones.isEmpty());
        const QString zonePath = docs + "/" + savedZones;
        const QByteArray zoneBytes = bytes(zonePath);
        ASSERT_FALSE(zoneBytes.isEmpty());
        const double flow = D(design)->flowRate();
        const double inlets[2] = {D(design)->inletTemp(0), D(design)->inletTemp(1)};
        int line = 0;
        if (c.how == Damage::CutWhileOpen) {
            line = damage(zonePath, c.how);
            activate(design);
            trigger("mnuFileSave");
        }
        closeAll();
        ASSERT_EQ(w->registry().windowCounter, 0);
        if (c.how != Damage::CutWhileOpen) line = damage(zonePath, c.how);

        messages.clear();
        w->LoadDesignerFile(designFile);
        QApplication::processEvents();
        QWidget* reopened = w->ActiveForm();
        if (!D(reopened)) {
            ADD_FAILURE() << "not opened: " << messages.join('|').toStdString();
            closeAll();
            continue;
        }
        EXPECT_EQ(D(reopened)->name(), QLatin1String(kind().windowName));
        // Every other input as saved.
        EXPECT_EQ(D(reopened)->flowRate(), flow);
        EXPECT_EQ(D(reopened)->inletTemp(0), inlets[0]);
        EXPECT_EQ(D(reopened)->inletTemp(1), inlets[1]);
        EXPECT_TRUE(dynamic_cast<DesignFrame*>(reopened)->hookTrespasses().isEmpty())
            << dynamic_cast<DesignFrame*>(reopened)->hookTrespasses().join('|').toStdString();
        if (c.how == Damage::None) {
            EXPECT_EQ(D(reopened)->resultsState(), ResultsState::Current);
            EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
            EXPECT_EQ(july(reopened), heldJuly);
            closeAll();
            ASSERT_EQ(w->registry().windowCounter, 0);
            continue;
        }
        EXPECT_EQ(D(reopened)->resultsState(), ResultsState::Stale);
        ASSERT_EQ(messages.size(), 1) << messages.join('|').toStdString();
        EXPECT_TRUE(messages[0].contains(savedZones)) << messages[0].toStdString();
        if (line > 0) {
            EXPECT_TRUE(messages[0].contains(QStringLiteral("line %1").arg(line)))
                << messages[0].toStdString();
        }
        EXPECT_FALSE(messages[0].contains(QStringLiteral(" - 321"))) << messages[0].toStdString();
        EXPECT_FALSE(cvn::test::showsSolverWords(messages[0])) << messages[0].toStdString();
        if (c.how == Damage::Changed) {
            EXPECT_EQ(messages[0], loadsChangedSinceSaveText(savedZones));
        } else {
            EXPECT_TRUE(D(reopened)->linkType().isEmpty());
            EXPECT_EQ(D(reopened)->zoneNumber(), 0);
            EXPECT_EQ(D(reopened)->LoadsHome(), nullptr);
        }

        // The zone file as saved, opened in the loads window and linked
        // again: the loads the results were worked out on are back.
        if (c.how != Damage::Changed) {
            writeBytes(zonePath, zoneBytes);
            QWidget* loads = w->registry().frmAvgBlockWindowExists ? nullptr : openLoads("mnuAvgBlock");
            ASSERT_NE(loads, nullptr);
            zoneFile = zonePath;
            click(loads, "LOOpenCommand");
            QApplication::processEvents();
            link(reopened);
            EXPECT_EQ(D(reopened)->linkType(), "frmAvgBlock");
            EXPECT_EQ(july(reopened), heldJuly);
            EXPECT_EQ(D(reopened)->resultsState(), ResultsState::Current)
                << "relinked to the loads it was calculated on; " << messages.join('|').toStdString();
        }
        closeAll();
        QFile::remove(zonePath);
        ASSERT_EQ(w->registry().windowCounter, 0);
    }
}
