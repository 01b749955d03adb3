// A design's loads are found where the design says: its zone file beside
// the design first, then in the folder the design file names; a copied
// project folder takes its own zone file, and the loads window's Save
// proposes that one. A zone file taken from another project's folder is
// said, naming the folder. A zone file whose hourly loads file is missing,
// cut short or no loads file at all opens with one message, about that
// file, and every message names its file from the documents folder on.
// A design file picked as a zone file is named as the file it is.

#include "DesignWindowsFixture.h"

#include "designframe/core/DesignFrameTexts.h"
#include "designframe/core/LinkedLoads.h"
#include "designframe/ui/DesignFrame.h"
#include "loads/core/LoadsIO.h"
#include "loads/core/ZoneFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace cvn;
using namespace cvn::app::test;

namespace {

// No message names a folder of the machine beyond the documents folder.
void expectNoMachineFoldersIn(const QStringList& messages, const QString& documents) {
    const QString docs = QDir::cleanPath(documents);
    for (const QString& m : messages) {
        EXPECT_FALSE(m.contains(docs)) << m.toStdString();
        EXPECT_FALSE(m.contains(QDir::toNativeSeparators(docs))) << m.toStdString();
    }
}

struct LoadsWhereTheDesignSays : DesignKinds {
    // A folder of the documents folder, made anew.
    static QString folder(const QString& name) {
        const QString path = documentsFolder() + QLatin1Char('/') + name;
        QDir(path).removeRecursively();
        QDir().mkpath(path);
        return path;
    }
    static void copyFolder(const QString& from, const QString& to) {
        QDir(to).removeRecursively();
        QDir().mkpath(to);
        for (const QString& f : QDir(from).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(from + QLatin1Char('/') + f, to + QLatin1Char('/') + f));
    }
    // The zone file's first zone's cooling peak block changed: a sound file of other loads.
    static void changeLoads(const QString& zonePath) {
        ZoneFileContent c = readZoneFile(zonePath, QStringLiteral("Zone"), QString());
        ASSERT_FALSE(c.zones.empty());
        c.zones[0]->setGains(1, 0, c.zones[0]->gains(1, 0) * 0.6);
        ASSERT_TRUE(writeZoneFile(
            zonePath, zoneFileLines(c.zones, c.conditions, false,
                                    c.hourlyDataFile.isEmpty() ? noHourlyFileText() : c.hourlyDataFile)));
    }
    // A design of the kind linked to loads saved in <zoneFolder>/house.zon,
    // calculated and saved as <designFolder>/house.cvn; every window closed.
    void savedDesign(const QString& designFolder, const QString& zoneFolder) {
        QWidget* block = blockWithLoads(41000);
        L(block)->setInletTemp(1, 38); // below the winter water of a surface water design
        zoneFile = zoneFolder + QStringLiteral("/house.zon");
        click(block, "LOSaveCommand");
        QApplication::processEvents();
        ASSERT_TRUE(QFile::exists(zoneFile));
        QWidget* design = newDesign();
        link(design);
        calculate(design);
        ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
        saveDesignAs(design, designFolder + QStringLiteral("/house.cvn"));
        ASSERT_TRUE(QFile::exists(designFolder + QStringLiteral("/house.cvn")));
        closeAll();
        ASSERT_EQ(w->registry().windowCounter, 0);
    }
    QWidget* reopen(const QString& designPath) {
        messages.clear();
        QWidget* x = openDesignFile(designPath);
        EXPECT_NE(D(x), nullptr) << messages.join('|').toStdString();
        return D(x) ? x : nullptr;
    }
    // Where the loads window's Save proposes to write.
    std::string proposedByLoadsSave() {
        EXPECT_TRUE(w->registry().frmAvgBlockWindowExists);
        QWidget* loads = openLoads("mnuAvgBlock"); // the open one, in front
        if (!L(loads)) return "no loads window";
        QString proposed;
        cvn::setFileDialogAnswerer([&](const cvn::FileDialogCall& c) {
            proposed = c.initialPath;
            return QString(); // cancelled: nothing written
        });
        activate(loads);
        L(loads)->LOSaveCommand_Click(); // whether or not it holds unsaved loads
        QApplication::processEvents();
        SetUpDialogs();
        return QDir::cleanPath(proposed).toStdString();
    }
    void SetUpDialogs() {
        cvn::setFileDialogAnswerer([this](const cvn::FileDialogCall& c) {
            ++dialogs;
            if (c.filter.contains(QStringLiteral("*.zon"), Qt::CaseInsensitive)) return zoneFile;
            if (c.filter.contains(QStringLiteral("*.cvn"), Qt::CaseInsensitive)) return designFile;
            return importFile;
        });
    }
    void expectNoMachineFolders() { expectNoMachineFoldersIn(messages, documentsFolder()); }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Kinds, LoadsWhereTheDesignSays, ::testing::ValuesIn(kDesignKindItems), kindName);

// A project folder copied whole: the copy opens with its own zone file, says
// nothing, and the loads window's Save proposes the copy's file.
TEST_P(LoadsWhereTheDesignSays, ACopiedProjectFolderTakesItsOwnZoneFile) {
    const QString a = folder(QStringLiteral("project a")), b = documentsFolder() + "/project b";
    savedDesign(a, a);
    copyFolder(a, b);
    const QByteArray original = bytes(a + "/house.zon");
    QWidget* copy = reopen(b + "/house.cvn");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(D(copy)->resultsState(), ResultsState::Current);
    EXPECT_EQ(proposedByLoadsSave(), QDir::cleanPath(b + "/house.zon").toStdString());
    EXPECT_EQ(bytes(a + "/house.zon"), original) << "the other project's loads stay as they were";
    closeAll();
}

// The zone file moved beside the design, a stale copy left in the folder the
// design file names: the one beside the design is taken, and the design
// opens as saved.
TEST_P(LoadsWhereTheDesignSays, TheZoneFileBesideTheDesignWinsOverAStaleCopy) {
    const QString old = folder(QStringLiteral("old zones")), project = folder(QStringLiteral("project c"));
    savedDesign(project, old);
    ASSERT_TRUE(QFile::copy(old + "/house.zon", project + "/house.zon"));
    changeLoads(old + "/house.zon");
    QWidget* x = reopen(project + "/house.cvn");
    ASSERT_NE(x, nullptr);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(D(x)->resultsState(), ResultsState::Current);
    EXPECT_EQ(proposedByLoadsSave(), QDir::cleanPath(project + "/house.zon").toStdString());
    closeAll();

    // Without the file beside it, the changed one is taken, and the message
    // names it with its folder.
    ASSERT_TRUE(QFile::remove(project + "/house.zon"));
    x = reopen(project + "/house.cvn");
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(D(x)->resultsState(), ResultsState::Stale);
    ASSERT_EQ(messages.size(), 2) << messages.join('|').toStdString();
    EXPECT_TRUE(messages.contains(loadsChangedSinceSaveText(QStringLiteral("old zones/house.zon"))))
        << messages.join('|').toStdString();
    EXPECT_TRUE(messages.contains(zoneFileOfAnotherFolderText(QStringLiteral("old zones/house.zon"),
                                                              QStringLiteral("Average Block Loads"))))
        << messages.join('|').toStdString();
    expectNoMachineFolders();
    closeAll();
}

// A design whose zone file lies in another folder than its own (and than
// the documents' zones folder) says so once, naming that folder: saving its
// loads writes there.
TEST_P(LoadsWhereTheDesignSays, AZoneFileOfAnotherFolderIsSaid) {
    const QString other = folder(QStringLiteral("project d")), project = folder(QStringLiteral("project e"));
    savedDesign(project, other);
    QWidget* x = reopen(project + "/house.cvn");
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(D(x)->resultsState(), ResultsState::Current);
    EXPECT_EQ(messages.join('|').toStdString(),
              zoneFileOfAnotherFolderText(QStringLiteral("project d/house.zon"),
                                          QStringLiteral("Average Block Loads"))
                  .toStdString());
    EXPECT_EQ(proposedByLoadsSave(), QDir::cleanPath(other + "/house.zon").toStdString());
    expectNoMachineFolders();
    closeAll();

    // In the documents' zones folder, where the loads windows keep zone files: nothing to say.
    const QString zones = documentsFolder() + "/zones";
    QDir().mkpath(zones);
    QFile::remove(zones + "/house.zon");
    savedDesign(project, zones);
    x = reopen(project + "/house.cvn");
    ASSERT_NE(x, nullptr);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(D(x)->resultsState(), ResultsState::Current);
    closeAll();
    QFile::remove(zones + "/house.zon");
}

// A design file picked in the loads window's Open is named as what it is.
TEST_P(LoadsWhereTheDesignSays, ADesignFilePickedAsAZoneFileIsNamedAsSuch) {
    const QString project = folder(QStringLiteral("project f"));
    savedDesign(project, project);
    QWidget* block = openLoads("mnuAvgBlock");
    messages.clear();
    zoneFile = project + "/house.cvn";
    click(block, "LOOpenCommand");
    QApplication::processEvents();
    ASSERT_EQ(messages.size(), 1) << messages.join('|').toStdString();
    EXPECT_FALSE(messages[0].contains(QStringLiteral("newer version"))) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(QStringLiteral("house.cvn"))) << messages[0].toStdString();
    const QString title = QString::fromLatin1(kind().newItem) == "NewBorehole" ? "Borehole Design Project"
                          : QString::fromLatin1(kind().newItem) == "NewHorizontal"
                              ? "Horizontal Design Project"
                              : "Surface Water Design Project";
    EXPECT_TRUE(messages[0].contains(title)) << messages[0].toStdString();
    EXPECT_EQ(L(block)->zoneNumber(), 0);
    expectNoMachineFolders();
    closeAll();
}

namespace {

// What becomes of the hourly loads file a zone file names.
enum class HourlyDamage { Missing, Cut, Garbage };

const char* damageName(HourlyDamage how) {
    return how == HourlyDamage::Missing ? "missing" : how == HourlyDamage::Cut ? "cut" : "garbage";
}

[[maybe_unused]] void PrintTo(HourlyDamage how, std::ostream* os) {
    *os << damageName(how);
}

struct HourlyLoadsOfTheZoneFile : DesignWindows, ::testing::WithParamInterface<HourlyDamage> {};

void damageHourly(const QString& path, HourlyDamage how) {
    QFile f(path);
    switch (how) {
    case HourlyDamage::Missing:
        ASSERT_TRUE(QFile::remove(path));
        return;
    case HourlyDamage::Cut: {
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray all = f.readAll();
        f.close();
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(all.left(all.size() / 2));
        return;
    }
    case HourlyDamage::Garbage: {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QByteArray noise;
        for (int i = 0; i < 4096; ++i)
            noise.append(char((i * 7919 + 13) % 256));
        f.write(noise);
        return;
    }
    }
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Damages, HourlyLoadsOfTheZoneFile,
                         ::testing::Values(HourlyDamage::Missing, HourlyDamage::Cut, HourlyDamage::Garbage),
                         [](const ::testing::TestParamInfo<HourlyDamage>& i) {
                             return std::string(damageName(i.param));
                         });

// A borehole design linked to hourly loads, and a horizontal design keeping
// them itself: the hourly loads file damaged after the save, the design
// opens with one message, about the hourly file, naming it from the
// documents folder on; the borehole, whose results the hourly loads enter,
// opens stale.
TEST_P(HourlyLoadsOfTheZoneFile, ADamagedHourlyFileIsSaidOnceAndTruly) {
    const QString docs = documentsFolder();
    for (const DesignKindItem* k : {&kDesignKindItems[0], &kDesignKindItems[1]}) {
        SCOPED_TRACE(k->what);
        const bool kept = k == &kDesignKindItems[1];
        QWidget* block = blockWithHourlyLoads(*this);
        ASSERT_TRUE(L(block)->includesHourlyData());
        const QString project = docs + "/hourly " + QString::fromLatin1(k->newItem);
        QDir(project).removeRecursively();
        QDir().mkpath(project);
        zoneFile = project + "/house.zon";
        messages.clear();
        click(block, "LOSaveCommand");
        QApplication::processEvents();
        ASSERT_TRUE(QFile::exists(zoneFile));
        expectNoMachineFoldersIn(messages, docs);
        const ZoneFileContent saved = readZoneFile(zoneFile, QStringLiteral("Zone"), QString());
        ASSERT_NE(saved.hourlyDataFile, noHourlyFileText());
        const QString hourlyPath = hourlyDataFolder() + saved.hourlyDataFile;
        ASSERT_TRUE(QFile::exists(hourlyPath)) << hourlyPath.toStdString();
        QWidget* design = newDesign(*k);
        link(design);
        calculate(design);
        ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
        if (kept) {
            ASSERT_TRUE(closeWindow(block)); // No to its zones: the design keeps them
        }
        designFile = project + "/house.cvn";
        activate(design);
        trigger("mnuFileSaveAs");
        ASSERT_TRUE(QFile::exists(designFile));
        closeAll();
        damageHourly(hourlyPath, GetParam());

        messages.clear();
        clearLoadsMessageLog();
        QWidget* x = openDesignFile(designFile);
        ASSERT_NE(D(x), nullptr) << messages.join('|').toStdString();
        ASSERT_EQ(messages.size(), 1) << messages.join('|').toStdString();
        EXPECT_TRUE(messages[0].contains(saved.hourlyDataFile)) << messages[0].toStdString();
        EXPECT_FALSE(messages[0].contains(QStringLiteral("was changed"))) << messages[0].toStdString();
        expectNoMachineFoldersIn(messages, docs);
        if (!kept) {
            EXPECT_EQ(D(x)->resultsState(), ResultsState::Stale);
        }
        closeAll();
        writeHourlyLoads(hourlyPath);
    }
}
