// The closing questions of a design window, in order, over a table of
// answers: what closes, what is saved, and what the linked loads window
// becomes. Cancel anywhere leaves everything as it was.

#include "designframe/core/CloseFlow.h"

#include "contracts/core/DesignModule.h"
#include "designframe/core/DesignFrameTexts.h"
#include "designframe/tests/FakeLoadsModule.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using namespace cvn;
using cvn::test::FakeLoadsModule;

// A design for the close: its file, its link and its slot.
class FakeDesign : public DesignModule {
public:
    QString caption = QStringLiteral("Borehole Design Project #1");
    QString file;
    bool hasFile = false;
    QString link;
    LoadsModule* home = nullptr;
    int slot = 3;
    ProjectInfo info;

    WindowKind kind() const override { return WindowKind::BoreholeDesign; }
    QString name() const override { return QStringLiteral("frmBHDesign"); }
    QString Caption() const override { return caption; }
    void setCaption(const QString& c) override { caption = c; }
    int myID() const override { return 1; }
    void setMyID(int) override {}
    int Counter() const override { return slot; }
    void setCounter(int s) override { slot = s; }
    LoadsModule* LoadsHome() const override { return home; }
    void setLoadsHome(LoadsModule* l) override { home = l; }
    QString linkType() const override { return link; }
    void setLinkType(const QString& t) override { link = t; }
    bool imgLinkLight(int) const override { return false; }
    void setImgLinkLight(int, bool) override {}
    void TransferLoadsVariablesIn() override {}
    void TransferLoadsVariablesOut() override {}
    void Form_Activate() override {}
    QString activeSeries() const override { return {}; }
    void setActiveSeries(const QString&) override {}
    int zoneNumber() const override { return 0; }
    std::shared_ptr<Zone> ZoneList(int) const override { return nullptr; }
    void ReDimZoneList(int) override {}
    int zoneCount() const override { return 0; }
    void setZoneCount(int) override {}
    void setZoneNumber(int) override {}
    QString workingZoneFile() const override { return {}; }
    void setWorkingZoneFile(const QString&) override {}
    int checkZoneFile() override { return 7; }
    bool settingUnits() const override { return false; }
    void setSettingUnits(bool) override {}
    int MetricCheck() const override { return 0; }
    void setMetricCheck(int) override {}
    void MetricCheck_Click() override {}
    QString FileName() const override { return file; }
    void setFileName(const QString& f) override { file = f; }
    QString directoryName() const override { return {}; }
    void setDirectoryName(const QString&) override {}
    bool currentFileCheck() const override { return hasFile; }
    void setCurrentFileCheck(bool on) override { hasFile = on; }
    bool saveCVNFile(const QString&) override { return true; }
    bool saveINIFile() override { return true; }
    void Print_Click() override {}
    ProjectInfo projectInformation() const override { return info; }
    void setProjectInformation(const ProjectInfo& i) override { info = i; }
};

// Every question the close asks goes through here, answered from a queue.
struct Questions {
    QStringList asked;
    QList<int> answers;
    int answer(const QString& which) {
        asked << which;
        return answers.isEmpty() ? int(CloseNo) : answers.takeFirst();
    }
};

// The loads window: its own save question answered from the queue.
class AskingLoads : public FakeLoadsModule {
public:
    explicit AskingLoads(Questions& q) : q(q) {}
    Questions& q;
    int CheckForSave() override {
        if (!saveEnabled) return 0;
        const int a = q.answer(QStringLiteral("loads"));
        if (a == CloseCancel) return -1;
        if (a == CloseYes) saveEnabled = false;
        return 0;
    }
};

// The main window: Save asks about the linked loads window's unsaved zones
// first, as the design windows' zone-file check does.
class FakeHost : public DesignCloseHost {
public:
    FakeHost(Questions& q, AskingLoads& loads) : q(q), loads(loads) {}
    Questions& q;
    AskingLoads& loads;
    bool loadsOpen = true;
    bool writeFails = false;
    bool* designUnsaved = nullptr; // what the design holds against its file: a completed save clears it
    int saves = 0;                 // designs written
    int others = 0;
    int counter = 1;
    int slotCleared = 0;
    int cleanups = 0;
    bool commands[7] = {false, false, true, true, true, true, true};

    void fileSave(DesignModule& d) override {
        if (!d.linkType().isEmpty() && loads.saveEnabled) {
            const int a = q.answer(QStringLiteral("zone file"));
            if (a == CloseCancel) return;
            if (a == CloseYes) loads.saveEnabled = false;
        }
        if (writeFails) return;
        ++saves;
        if (designUnsaved) *designUnsaved = false;
    }
    LoadsModule* zoneManager() const override { return nullptr; }
    LoadsModule* avgBlock() const override { return loadsOpen ? &loads : nullptr; }
    int otherLinkedDesigns(WindowKind, const DesignModule&) const override { return others; }
    void cleanupLinks(LoadsModule&) override { ++cleanups; }
    int windowCounter() const override { return counter; }
    void addToWindowCounter(int d) override { counter += d; }
    void clearSlot(WindowKind, int s) override { slotCleared = s; }
    void setCloseCommandEnabled(CloseCommand c, bool on) override { commands[int(c)] = on; }
};

// A design window with its loads window and host, closed through the flow.
struct Closing {
    Questions q;
    FakeDesign design;
    AskingLoads loads{q};
    FakeHost host{q, loads};
    bool unsaved = true;
    bool left = false;
    int given = 0;

    Closing(bool linked, bool loadsUnsaved) {
        host.designUnsaved = &unsaved;
        loads.zoneNum = 1;
        loads.zoneCnt = 1;
        loads.saveEnabled = loadsUnsaved;
        if (linked) {
            design.link = QStringLiteral("frmAvgBlock");
            design.home = &loads;
        }
    }
    CloseFlow flow() {
        return CloseFlow({design, [this] { return unsaved; },
                          [this](const QString& text, const QString&) { return q.answer(text); },
                          [this] { left = true; }},
                         host, given);
    }
    bool reset() const { return loads.calls.contains(QStringLiteral("ResetLoadsModule")); }
};

// Worked out where it is asked, in the texts loaded then (a text worked out
// as the program starts would hold those of no library).
QString designQuestion() {
    return saveBeforeClosingText(QStringLiteral("Borehole Design Project #1"));
}

} // namespace

// Yes, No or Cancel at each question, with the design unlinked, the last
// design linked to its loads window, or one of two.
TEST(CloseFlow, EachAnswerAtEachQuestion) {
    enum Link { Unlinked, Last, OneOfTwo };
    struct Case {
        const char* what;
        Link link;
        bool loadsUnsaved;
        bool designUnsaved;
        bool writeFails;
        QList<int> answers;
        QStringList asked;
        bool closed;
        bool saved;
        bool loadsReset;
    };
    const QString d = designQuestion();
    const QString z = QStringLiteral("zone file");
    const QString l = QStringLiteral("loads");
    const Case cases[] = {
        {"unlinked, Cancel", Unlinked, false, true, false, {CloseCancel}, {d}, false, false, false},
        {"unlinked, No", Unlinked, false, true, false, {CloseNo}, {d}, true, false, false},
        {"unlinked, Yes", Unlinked, false, true, false, {CloseYes}, {d}, true, true, false},
        {"unlinked, Yes, the write fails", Unlinked, false, true, true, {CloseYes}, {d}, false, false, false},
        {"unlinked, nothing to save", Unlinked, false, false, false, {}, {}, true, false, false},
        {"last, Cancel", Last, true, true, false, {CloseCancel}, {d}, false, false, false},
        {"last, Yes, Cancel to the zone file",
         Last,
         true,
         true,
         false,
         {CloseYes, CloseCancel},
         {d, z},
         false,
         false,
         false},
        {"last, Yes, Yes to the zone file",
         Last,
         true,
         true,
         false,
         {CloseYes, CloseYes},
         {d, z},
         true,
         true,
         false},
        {"last, Yes, No to the zone file: the unsaved loads stay",
         Last,
         true,
         true,
         false,
         {CloseYes, CloseNo},
         {d, z},
         true,
         true,
         false},
        {"last, No, Cancel to the loads",
         Last,
         true,
         true,
         false,
         {CloseNo, CloseCancel},
         {d, l},
         false,
         false,
         false},
        {"last, No, No to the loads", Last, true, true, false, {CloseNo, CloseNo}, {d, l}, true, false, true},
        {"last, No, Yes to the loads",
         Last,
         true,
         true,
         false,
         {CloseNo, CloseYes},
         {d, l},
         true,
         false,
         true},
        {"last, loads saved, No", Last, false, true, false, {CloseNo}, {d}, true, false, false},
        {"last, loads saved, Yes", Last, false, true, false, {CloseYes}, {d}, true, true, false},
        {"last, nothing to save anywhere", Last, false, false, false, {}, {}, true, false, false},
        {"one of two, No", OneOfTwo, true, true, false, {CloseNo}, {d}, true, false, false},
        {"one of two, Yes, No to the zone file",
         OneOfTwo,
         true,
         true,
         false,
         {CloseYes, CloseNo},
         {d, z},
         true,
         true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Closing t(c.link != Unlinked, c.loadsUnsaved);
        t.host.others = c.link == OneOfTwo ? 1 : 0;
        t.host.writeFails = c.writeFails;
        t.unsaved = c.designUnsaved;
        t.design.hasFile = true;
        t.q.answers = c.answers;
        EXPECT_EQ(t.flow().close(), c.closed);
        EXPECT_EQ(t.q.asked, c.asked);
        EXPECT_EQ(t.host.saves, c.saved ? 1 : 0);
        EXPECT_EQ(t.reset(), c.loadsReset) << t.loads.calls.join(' ').toStdString();
        EXPECT_FALSE(t.loads.calls.contains(QStringLiteral("ClearLoadsModule")))
            << "the loads window's question is asked before anything changes";
        EXPECT_EQ(t.left, c.closed);
        EXPECT_EQ(t.host.counter, c.closed ? 0 : 1);
        EXPECT_EQ(t.host.slotCleared, c.closed ? 3 : 0);
        EXPECT_EQ(t.host.cleanups, c.closed && c.link != Unlinked ? 1 : 0);
        // Save, Save As and Print are the main window's to derive from the
        // window in front: the close sets none of them.
        const FakeHost untouched{t.q, t.loads};
        for (CloseCommand cmd :
             {CloseCommand::FileSave, CloseCommand::FileSaveAs, CloseCommand::FilePrint,
              CloseCommand::FilePrintSetup, CloseCommand::ToolbarSave, CloseCommand::ToolbarPrint})
            EXPECT_EQ(t.host.commands[int(cmd)], untouched.commands[int(cmd)]) << int(cmd);
        EXPECT_EQ(t.host.commands[int(CloseCommand::FileExportIDF)], !c.closed);
        if (!c.closed) EXPECT_TRUE(t.loads.calls.isEmpty()) << t.loads.calls.join(' ').toStdString();
    }
}

// The program's close asks every window first, then closes them with the
// answers given: the design is not asked twice nor saved twice, and Cancel
// ahead is not remembered.
TEST(CloseFlow, TheProgramsCloseAsksAheadOnce) {
    {
        Closing t(false, false);
        t.q.answers = {CloseYes};
        EXPECT_EQ(t.flow().askBeforeClosing(), CloseYes);
        EXPECT_EQ(t.host.saves, 1);
        EXPECT_TRUE(t.flow().close());
        EXPECT_EQ(t.q.asked, QStringList{designQuestion()});
        EXPECT_EQ(t.host.saves, 1);
    }
    {
        Closing t(false, false);
        t.q.answers = {CloseCancel};
        EXPECT_EQ(t.flow().askBeforeClosing(), CloseCancel);
        t.q.answers = {CloseCancel};
        EXPECT_FALSE(t.flow().close()) << "asked again";
        EXPECT_EQ(t.q.asked.size(), 2);
        EXPECT_FALSE(t.left);
    }
    {
        // A save ahead that did not happen is a Cancel.
        Closing t(false, false);
        t.host.writeFails = true;
        t.q.answers = {CloseYes};
        EXPECT_EQ(t.flow().askBeforeClosing(), CloseCancel);
        EXPECT_EQ(t.given, 0);
    }
    {
        // Nothing to save: Yes without a question, with or without a file
        // (a new design nobody touched loses nothing either).
        for (bool hasFile : {true, false}) {
            Closing t(false, false);
            t.unsaved = false;
            t.design.hasFile = hasFile;
            EXPECT_EQ(t.flow().askBeforeClosing(), CloseYes) << hasFile;
            EXPECT_TRUE(t.q.asked.isEmpty()) << hasFile;
            EXPECT_TRUE(t.flow().close()) << hasFile;
            EXPECT_TRUE(t.q.asked.isEmpty()) << hasFile;
        }
    }
}

// The question names the design by its file, else by its caption.
TEST(CloseFlow, TheQuestionNamesTheFileElseTheCaption) {
    Closing t(false, false);
    EXPECT_EQ(t.flow().askSaveBeforeClosing(), CloseNo);
    t.design.file = QStringLiteral("pond.cvs");
    t.flow().askSaveBeforeClosing();
    EXPECT_EQ(t.q.asked, (QStringList{designQuestion(), saveBeforeClosingText(QStringLiteral("pond.cvs"))}));
}

TEST(LoadsOnClose, OnlyTheLastLinkedDesignTouchesTheLoadsWindow) {
    struct Case {
        bool open;
        int others;
        bool saved;
        bool unsaved;
        LoadsOnClose expected;
    };
    const Case cases[] = {
        {false, 0, true, false, LoadsOnClose::Keep}, {false, 0, false, true, LoadsOnClose::Keep},
        {true, 1, false, true, LoadsOnClose::Keep},  {true, 2, true, false, LoadsOnClose::Keep},
        {true, 0, true, false, LoadsOnClose::Keep},  {true, 0, true, true, LoadsOnClose::Keep},
        {true, 0, false, false, LoadsOnClose::Keep}, {true, 0, false, true, LoadsOnClose::AskThenReset},
    };
    for (const Case& c : cases)
        EXPECT_EQ(loadsOnClose(c.open, c.others, c.saved, c.unsaved), c.expected)
            << c.open << " " << c.others << " " << c.saved << " " << c.unsaved;
}
