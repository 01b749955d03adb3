// The stale and unsaved marks, saving, opening, closing and printing of the
// three design windows, run over every kind (borehole, horizontal, surface
// water) through the real windows: every input of the window and every loads
// input it pulls marks its results stale, closing asks only for what is
// unsaved, a failed save keeps the file and the window, a file cut short
// opens nothing, and each print option shows its report.

#include "DesignWindowsFixture.h"

#include "borehole/core/BoreholeDesignFile.h"
#include "common/core/TextFile.h"
#include "common/tests/FaultyDisk.h"
#include "common/tests/InputChanges.h"
#include "common/ui/InputWidgets.h"
#include "common/ui/NumericBox.h"
#include "designframe/ui/DesignFrame.h"
#include "reports/ui/ReportPreviewWindow.h"
#include "reports/ui/frmPROptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTextEdit>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

using namespace cvn;
using namespace cvn::app::test;

namespace {

using DesignFrameFiles = DesignKinds;

// The results record of a design window, whatever its kind.
class Record {
public:
    virtual ~Record() = default;
    // The record as a completed run and a save leave it: current, nothing unsaved.
    virtual void asLeftByARun() = 0;
    virtual bool isCurrent() const = 0;
    virtual bool isStale() const = 0;
    virtual bool unsaved() const = 0;
    // A run replaced the numbers since asLeftByARun.
    virtual bool replaced() const = 0;
};

// A number no run gives, put in a record so that a run that replaces it
// shows, even when it gives the same numbers as before.
void markAsTaken(BoreholeResults& r) {
    r.totalLength[0] = -1;
}
void markAsTaken(hz::HorizontalResults& r) {
    r.requiredLength[0] = -1;
}
void markAsTaken(SurfaceWaterResults& r) {
    r.totalCircuitLength[0] = -1;
}

template <class W> class RecordOf : public Record {
public:
    explicit RecordOf(W& w) : m_w(w) {}
    void asLeftByARun() override {
        auto& r = m_w.design().results;
        m_taken = r.value();
        markAsTaken(m_taken);
        r.take(m_taken, inputsDigest(m_w.design()));
    }
    bool isCurrent() const override { return (resultsStateOf(m_w.design()) == ResultsState::Current); }
    bool isStale() const override { return (resultsStateOf(m_w.design()) == ResultsState::Stale); }
    bool unsaved() const override { return m_w.hasUnsavedChanges(); }
    bool replaced() const override { return !(m_w.design().results.value() == m_taken); }

private:
    W& m_w;
    std::decay_t<decltype(std::declval<W&>().design().results.value())> m_taken{};
};

std::unique_ptr<Record> recordOf(QWidget* design) {
    if (auto* b = dynamic_cast<frmBHDesign*>(design)) return std::make_unique<RecordOf<frmBHDesign>>(*b);
    if (auto* h = dynamic_cast<hz::frmHZDesign*>(design))
        return std::make_unique<RecordOf<hz::frmHZDesign>>(*h);
    if (auto* s = dynamic_cast<frmSWDesign*>(design)) return std::make_unique<RecordOf<frmSWDesign>>(*s);
    ADD_FAILURE() << "not a design window";
    return nullptr;
}

// A print option chosen in the print dialog, in a view, and the report it
// shows (none: nothing is shown).
struct PrintCase {
    int option;
    bool residential;
    const char* layout;
};

// What the tests of this file need to know of a kind beyond the kinds table.
struct KindFacts {
    const char* windowName;
    int leastInputs;        // the inputs a walk of its window changes at least
    const char* box;        // a box of one of its pages
    const char* list;       // a list of one of its pages
    QString settingsFile;   // the defaults a completed save writes beside the design
    const char* methodList; // its design methods, when it has a choice; Monthly is the second
    const char* title;      // its window's caption before the file name or slot
    std::vector<PrintCase> prints;
};

const KindFacts& factsOf(const DesignKindItem& k) {
    static const KindFacts facts[] = {
        {"frmBHDesign",
         40,
         "SOTimeText_2",
         "FLFluidTypeCombo",
         cvn::kBoreholeSettingsFileName,
         "CATimeModeCbox_1",
         "Borehole Design Project",
         {{0, false, "rptBHShort"},
          {1, false, "rptBH"},
          {2, false, "rptBHLoads"},
          {3, false, "rptBHLoadsTemps"},
          {4, false, "rptBHTemp"},
          {5, false, "rptBHTemp2"},
          {0, true, "rptBHResidential"},
          {1, false, "rptBH"}}},
        {"frmHZDesign",
         20,
         "SOGroundTempText",
         "FLFluidTypeCombo",
         cvn::hz::kHorizontalSettingsFileName,
         nullptr,
         "Horizontal Design Project",
         // The loads and temperature options of the borehole window print nothing here.
         {{0, false, "rptHZShort"},
          {1, false, "rptHZ"},
          {2, false, nullptr},
          {5, false, nullptr},
          {0, true, "rptHZResidential"},
          {1, true, "rptHZ"},
          {0, false, "rptHZShort"}}},
        {"frmSWDesign",
         20,
         "WASurfaceAreaText",
         "WASurfaceWaterTypeCombo",
         cvn::kSurfaceWaterSettingsFileName,
         nullptr,
         "Surface Water Design Project",
         {{0, false, "rptSWShort"},
          {1, false, "rptSW"},
          {2, false, nullptr},
          {5, false, nullptr},
          {0, true, "rptSWResidential"},
          {1, true, "rptSW"},
          {0, false, "rptSWShort"}}},
    };
    for (const KindFacts& f : facts)
        if (QLatin1String(f.windowName) == QLatin1String(k.windowName)) return f;
    ADD_FAILURE() << "no facts for " << k.what;
    return facts[0];
}

// The unit switch shows the same design in other units.
const QStringList kNotDesignInputs = {QStringLiteral("MetricCheckBox"), QStringLiteral("MetricCheck")};
// Boxes whose value sets other inputs as well (a pipe's diameters its
// resistance): typed back, they set those again from the value typed.
const QStringList kDerivesOtherInputs = {
    // The energy slab's depth blends the soil's properties into the slab's.
    QStringLiteral("PAEnergySlabDepthText_0"), QStringLiteral("PAEnergySlabDepthText_1")};
// Controls that show a choice of the page before the design takes it: the
// grid file tick opens the file boxes, and the field stays the design's
// rows until a file is chosen.
const QStringList kChoiceBeforeTheDesign = {QStringLiteral("PAUseExternalFileCheck_0"),
                                            QStringLiteral("PAUseExternalFileCheck_1")};

// Everything a window shows by name: the text of every label, box and list,
// and the state of every check box and option.
bool askedToSave(const QStringList& messages) {
    for (const QString& m : messages)
        if (m.contains(QStringLiteral("before closing?"))) return true;
    return false;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Kinds, DesignFrameFiles, ::testing::ValuesIn(kDesignKindItems), kindName);

// ---- The stale mark ----------------------------------------------------------------------------

// Every input of every page, found by walking the window: a change the
// design takes makes the results stale and the design unsaved, and changing
// it back makes the results current again; a change the design does not take
// (a value its rule rounds to the one held) shows what the design holds.
// The project information enters no calculation: its changes make the
// design unsaved and leave the results current. Controls the window hides
// itself (options set by code) are no user's inputs.
TEST_P(DesignFrameFiles, EveryInputChangeMarksTheResultsStaleAndTheDesignUnsaved) {
    auto [design, block] = calculatedLinkedDesign();
    ASSERT_EQ(D(design)->resultsState(), ResultsState::Current);
    const std::unique_ptr<Record> record = recordOf(design);
    ASSERT_TRUE(record);
    const QList<QWidget*> inputs = cvn::inputWidgets(design);
    QStringList shownNotHeld, notUnsaved, notCurrentAgain, changed, staleByInformation;
    for (QWidget* input : inputs) {
        if (kNotDesignInputs.contains(input->objectName()) || input->isHidden()) continue;
        const bool informationOnly = input->objectName().startsWith(QLatin1String("IN"));
        record->asLeftByARun();
        const QString shown = cvn::test::shownState(input);
        // A box that shows its value exactly, typed back, holds it again;
        // one that shows it rounded (1.007 as "1.01") holds the value typed.
        const NumericBox* box = cvn::numericBoxOf(input);
        const bool typedBackExactly =
            box && box->showsHeldExactly() && !kDerivesOtherInputs.contains(input->objectName());
        const cvn::test::InputChange c = cvn::test::changeInput(input);
        if (!c.changed) continue;
        changed << c.what;
        // A change whose handler recalculates (the hybrid share's peak-only
        // boxes and ticks) leaves new results current: that is sound too.
        const bool recalculated = record->isCurrent() && record->replaced();
        const bool taken = record->isStale() || recalculated;
        if (informationOnly) {
            if (!record->isCurrent()) staleByInformation << c.what;
        } else if (!taken && cvn::test::shownState(input) != shown &&
                   !kChoiceBeforeTheDesign.contains(input->objectName())) {
            shownNotHeld << c.what + QStringLiteral(" (shows ") + cvn::test::shownState(input) + u')';
        }
        if ((taken || informationOnly) && !record->unsaved()) notUnsaved << c.what;
        c.undo();
        if (typedBackExactly && !recalculated && !record->isCurrent()) notCurrentAgain << c.what;
    }
    EXPECT_TRUE(staleByInformation.isEmpty()) << "stale by information:\n"
                                              << staleByInformation.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(changed.size(), factsOf(kind()).leastInputs) << changed.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(shownNotHeld.isEmpty())
        << "changed, yet the results current and the box showing the change:\n"
        << shownNotHeld.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(notUnsaved.isEmpty()) << "not unsaved:\n" << notUnsaved.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(notCurrentAgain.isEmpty()) << "not current again:\n"
                                           << notCurrentAgain.join(QLatin1Char('\n')).toStdString();
    closeAll();
}

// Every input of the Average Block Loads window the design pulls: changed
// there, the design's next activation (the pull) makes its results stale.
TEST_P(DesignFrameFiles, EveryLoadsInputChangeMarksTheResultsStaleAtThePull) {
    auto [design, block] = calculatedLinkedDesign();
    ASSERT_EQ(D(design)->resultsState(), ResultsState::Current);
    const std::unique_ptr<Record> record = recordOf(design);
    ASSERT_TRUE(record);
    // Loads-window controls the design does not pull: the window's own
    // units, its file and zone choices, and its project block (names and
    // addresses, which enter no calculation); the zone's reference name, the
    // entries a loads-window command applies (units and days take effect
    // through the zone's Update or Select Pump, which the pull then sees),
    // and the custom pump tick (a way of entry: the performance typed with it
    // is what the pull compares).
    auto pulled = [](const QString& name) {
        for (const char* prefix : {"MetricCheck", "LOWorkingZone", "LOZoneList", "PI", "txt", "LOPumpName",
                                   "LOMfg", "LOSeries", "cbx", "opt", "LOZoneReferenceText",
                                   "LONumberOfUnitsText", "LODaysperWeekText", "LOCustomPumpCheck"})
            if (name.startsWith(QLatin1String(prefix))) return false;
        return true;
    };
    QStringList notStale, changed;
    for (QWidget* input : cvn::inputWidgets(block)) {
        if (!pulled(input->objectName())) continue;
        activate(block);
        record->asLeftByARun();
        const cvn::test::InputChange c = cvn::test::changeInput(input);
        if (!c.changed) continue;
        changed << c.what;
        activate(design);
        if (!record->isStale()) notStale << c.what;
        activate(block);
        c.undo();
        activate(design);
    }
    EXPECT_GT(changed.size(), 10) << changed.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(notStale.isEmpty()) << "not stale:\n" << notStale.join(QLatin1Char('\n')).toStdString();
    closeAll();
}

// ---- The unsaved mark ---------------------------------------------------------------------------

// Right after a completed save, closing asks nothing, and reading the design
// (activating it and its loads window) changes nothing to save; a change of a
// box, a list or the project information makes it ask, and Cancel keeps it.
TEST_P(DesignFrameFiles, ClosingAsksToSaveOnlyWhatIsUnsaved) {
    const QString docs = documentsFolder();
    const KindFacts& facts = factsOf(kind());
    int n = 0;
    for (const char* input : {facts.box, facts.list, "INProjectNameText"}) {
        SCOPED_TRACE(input);
        auto [design, block] = calculatedLinkedDesign();
        ASSERT_EQ(D(design)->resultsState(), ResultsState::Current);
        const std::unique_ptr<Record> record = recordOf(design);
        ASSERT_TRUE(record);
        const QString name =
            QStringLiteral("unsaved %1 %2").arg(QString::fromLatin1(kind().newItem)).arg(++n);
        zoneFile = docs + "/" + name + ".zon";
        answers = {cvn::vbYes}; // the zones saved first
        saveDesignAs(design, docs + "/" + name + ".cvn");
        answers.clear();
        ASSERT_TRUE(QFile::exists(designFile));
        EXPECT_FALSE(record->unsaved());
        activate(block);
        activate(design);
        EXPECT_FALSE(record->unsaved()) << "reading the design";

        const cvn::test::InputChange c =
            cvn::test::changeInput(in<QWidget>(design, QString::fromLatin1(input)));
        ASSERT_TRUE(c.changed);
        EXPECT_TRUE(record->unsaved()) << c.what.toStdString();
        messages.clear();
        answers = {cvn::vbCancel};
        const QPointer<QWidget> alive(design);
        EXPECT_FALSE(closeWindow(design));
        EXPECT_TRUE(askedToSave(messages)) << c.what.toStdString();
        ASSERT_TRUE(alive);
        EXPECT_TRUE(record->unsaved());

        activate(design);
        trigger("mnuFileSave");
        EXPECT_FALSE(record->unsaved());
        messages.clear();
        answers.clear();
        EXPECT_TRUE(closeWindow(design));
        EXPECT_FALSE(askedToSave(messages)) << messages.join(QStringLiteral(" | ")).toStdString();
        closeAll();
        ASSERT_EQ(w->registry().windowCounter, 0);
    }
}

// ---- Failed saves -------------------------------------------------------------------------------

// A save that fails says so and leaves the file as it was; when the design
// closes (Yes to saving it) the window stays open with its changes, and no
// defaults are written: a disk that takes only part of the file, and a folder
// gone since the last save. Each failure names the file.
TEST_P(DesignFrameFiles, AFailedSaveKeepsTheFileAndOnClosingTheWindow) {
    const QString docs = documentsFolder();
    const QString settings = docs + "/" + factsOf(kind()).settingsFile;
    for (const bool diskFull : {true, false}) {
        SCOPED_TRACE(diskFull ? "the disk full" : "the folder gone");
        const QString folder = docs + QStringLiteral("/failing %1").arg(QString::fromLatin1(kind().newItem));
        QDir(folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder));
        QWidget* design = newDesign();
        const std::unique_ptr<Record> record = recordOf(design);
        ASSERT_TRUE(record);
        const QString path = folder + "/keep.cvn";
        saveDesignAs(design, path);
        ASSERT_TRUE(QFile::exists(path));
        const QByteArray before = bytes(path);
        // A project name and notes typed: the design has something to save.
        cvn::test::typeAndLeave(in<QLineEdit>(design, QStringLiteral("INProjectNameText")),
                                QStringLiteral("Changed"));
        in<QTextEdit>(design, QStringLiteral("INCommentsRichTextBox"))->setPlainText(QString(8000, u'x'));
        ASSERT_TRUE(record->unsaved());
        QFile::remove(settings);
        if (!diskFull) {
            ASSERT_TRUE(QDir(folder).removeRecursively());
        }
        const int counter = w->registry().windowCounter;
        const QPointer<QWidget> alive(design);
        bool closed = true;
        {
            std::optional<cvn::test::FileSizeLimit> cap;
            if (diskFull) {
                cap.emplace(1024);
                ASSERT_TRUE(cap->active());
            }
            messages.clear();
            EXPECT_FALSE(D(design)->saveCVNFile(path));
            EXPECT_EQ(messages.size(), 1) << messages.join('|').toStdString();
            EXPECT_TRUE(messages.join('|').contains(QStringLiteral("keep.cvn")))
                << "the message names the file";
            messages.clear();
            answers = {cvn::vbYes};
            closed = closeWindow(design);
        }
        EXPECT_FALSE(closed);
        ASSERT_TRUE(alive) << "the design window is gone";
        EXPECT_EQ(w->registry().windowCounter, counter);
        EXPECT_TRUE(askedToSave(messages)) << messages.join('|').toStdString();
        EXPECT_GE(messages.size(), 2) << "the closing question, then the failure";
        EXPECT_TRUE(!messages.isEmpty() && messages.last().contains(QStringLiteral("keep.cvn")))
            << messages.join('|').toStdString();
        EXPECT_TRUE(record->unsaved());
        EXPECT_FALSE(QFile::exists(settings)) << "defaults saved by a failed save";
        if (diskFull) {
            EXPECT_EQ(bytes(path), before);
        } else {
            EXPECT_FALSE(QFile::exists(path));
        }
        closeAll();
        ASSERT_EQ(w->registry().windowCounter, 0);
    }
}

// ---- Files cut short -----------------------------------------------------------------------------

// A design file cut short at any line opens nothing: one message naming the
// file and the error, no window, and the next new design of the kind as any
// new one.
TEST_P(DesignFrameFiles, AFileCutShortOpensNothing) {
    const QString docs = documentsFolder();
    const QString whole = docs + QStringLiteral("/whole %1.cvn").arg(QString::fromLatin1(kind().newItem));
    QWidget* fresh = newDesign();
    ASSERT_TRUE(D(fresh)->saveCVNFile(whole));
    const QStringList lines = readTextLines(whole);
    ASSERT_GT(lines.size(), 110);
    closeAll();
    ASSERT_EQ(w->registry().windowCounter, 0);
    const QString cut = docs + QStringLiteral("/cut %1.cvn").arg(QString::fromLatin1(kind().newItem));
    const auto writeCut = [&](qsizetype keep) {
        QFile f(cut);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
        f.write((lines.mid(0, keep).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
        return true;
    };
    for (const qsizetype keep : {qsizetype(1), qsizetype(20), qsizetype(40), qsizetype(60), qsizetype(109),
                                 lines.size() / 2, lines.size() - 2}) {
        SCOPED_TRACE(keep);
        ASSERT_TRUE(writeCut(keep));
        messages.clear();
        w->LoadDesignerFile(cut);
        QApplication::processEvents();
        EXPECT_EQ(w->registry().windowCounter, 0) << "a window opened";
        EXPECT_EQ(w->mdiArea()->subWindowList().size(), 0);
        ASSERT_EQ(messages.size(), 1) << messages.join('|').toStdString();
        EXPECT_TRUE(messages[0].contains(QFileInfo(cut).fileName())) << messages[0].toStdString();
        if (keep == 1) { // no kind line: the file named with the line it ends before
            EXPECT_EQ(
                messages[0].toStdString(),
                QStringLiteral("The file \"%1\" was not opened: line 2: the file ends before this line.")
                    .arg(QFileInfo(cut).fileName())
                    .toStdString());
        } else { // the line missing and the input the reader expected there
            EXPECT_TRUE(messages[0].contains(QStringLiteral("line %1: ").arg(keep + 1)))
                << messages[0].toStdString();
            EXPECT_TRUE(
                messages[0].contains(QStringLiteral(": the file ends before this line, which holds ")))
                << messages[0].toStdString();
        }
        closeAll();
    }
    // Nothing of a refused file reaches the next new design.
    // A window open on a design of its own keeps the design, its caption
    // and its file name when a file cut short is read into it.
    QWidget* open = newDesign();
    cvn::test::typeAndLeave(in<QLineEdit>(open, QStringLiteral("INProjectNameText")), QStringLiteral("Kept"));
    auto* frame = dynamic_cast<cvn::DesignFrame*>(open);
    ASSERT_TRUE(frame);
    const QString kept = docs + QStringLiteral("/kept %1.cvn").arg(QString::fromLatin1(kind().newItem));
    ASSERT_TRUE(D(open)->saveCVNFile(kept));
    const QByteArray held = bytes(kept);
    const QString caption = frame->Caption();
    const QString fileName = frame->FileName();
    for (const qsizetype keep : {qsizetype(20), qsizetype(60), lines.size() - 2}) {
        SCOPED_TRACE(keep);
        ASSERT_TRUE(writeCut(keep));
        messages.clear();
        EXPECT_FALSE(frame->loadCVNFile(cut));
        EXPECT_EQ(messages.size(), 1) << messages.join('|').toStdString();
        EXPECT_EQ(frame->Caption(), caption);
        EXPECT_EQ(frame->FileName(), fileName);
        ASSERT_TRUE(D(open)->saveCVNFile(kept));
        EXPECT_EQ(bytes(kept), held) << "the design took part of the file";
    }
    closeAll();
    QWidget* next = newDesign();
    ASSERT_TRUE(D(next)->saveCVNFile(whole));
    EXPECT_EQ(readTextLines(whole), lines);
    closeAll();
}

// ---- Defaults ---------------------------------------------------------------------------------

// The kind's defaults file, saved from a design, gives the next new design of
// the kind its inputs, never its project; a defaults file cut short is
// refused naming the file and the line it ends before, and the new design
// opens on the built-in values.
TEST_P(DesignFrameFiles, SavedDefaultsGoToTheNextNewDesignAndACutFileIsRefused) {
    const QString name =
        QLatin1String(kind().windowName) == QLatin1String("frmBHDesign")   ? kBoreholeSettingsFileName
        : QLatin1String(kind().windowName) == QLatin1String("frmHZDesign") ? hz::kHorizontalSettingsFileName
                                                                           : kSurfaceWaterSettingsFileName;
    const QString path = documentsFolder() + QLatin1Char('/') + name;
    QWidget* design = newDesign();
    const double builtIn = D(design)->inletTemp(0);
    ASSERT_NE(builtIn, 84);
    cvn::test::typeAndLeave(in<QLineEdit>(design, QStringLiteral("FLInletTempText_0")), QStringLiteral("84"));
    cvn::test::typeAndLeave(in<QLineEdit>(design, QStringLiteral("INProjectNameText")),
                            QStringLiteral("Not a default"));
    ASSERT_EQ(D(design)->inletTemp(0), 84);
    ASSERT_TRUE(D(design)->saveINIFile());
    ASSERT_TRUE(QFile::exists(path));
    closeAll();

    messages.clear();
    QWidget* next = newDesign();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(D(next)->inletTemp(0), 84);
    EXPECT_TRUE(D(next)->projectInformation().projectName.isEmpty());
    closeAll();

    const QStringList lines = readTextLines(path);
    ASSERT_GT(lines.size(), 30);
    TextFileWriter cut;
    for (const QString& l : lines.mid(0, 30))
        cut.line(l);
    ASSERT_TRUE(cut.commit(path));
    messages.clear();
    QWidget* third = newDesign();
    ASSERT_EQ(messages.size(), 1) << messages.join('|').toStdString();
    EXPECT_TRUE(messages[0].contains(name)) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(QStringLiteral("line 31"))) << messages[0].toStdString();
    EXPECT_EQ(D(third)->inletTemp(0), builtIn) << "nothing taken from the cut file";
    closeAll();
    QFile::remove(path);
    ASSERT_EQ(w->registry().windowCounter, 0);
}

// ---- Print ------------------------------------------------------------------------------------

// Each print option in each view (and in the first view again) shows the
// report of the option, which exports to a PDF, or nothing where the kind has
// no such report, with no message; printing reads the metric design and
// changes nothing of it or of another design on the same loads: results,
// their state and the unsaved mark stay as they were.
TEST_P(DesignFrameFiles, EachPrintOptionShowsItsReportAndChangesNoDesign) {
    const KindFacts& facts = factsOf(kind());
    QTemporaryDir pdfs;
    ASSERT_TRUE(pdfs.isValid());
    QWidget* block = blockWithLoads();
    // A heating inlet below the winter water of a surface water design.
    L(block)->setInletTemp(1, 38);
    QWidget* other = newDesign();
    link(other);
    calculate(other);
    ASSERT_EQ(D(other)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
    QWidget* design = newDesign();
    link(design);
    activate(design);
    in<QCheckBox>(design, QStringLiteral("MetricCheck"))->setChecked(true);
    // A method whose run leaves what every report of the kind reads.
    if (facts.methodList) {
        auto* method = in<QComboBox>(design, QString::fromLatin1(facts.methodList));
        method->setCurrentIndex(1);
        emit method->activated(1);
    }
    calculate(design);
    ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
    // A run whose unit inlet temperatures are its outcome gives them to the
    // loads window, and the other design, which takes them as inputs, is
    // stale on them; printing changes that neither way.
    const ResultsState otherState = D(other)->resultsState();
    const std::unique_ptr<Record> record = recordOf(design);
    ASSERT_TRUE(record);
    const bool unsaved = record->unsaved();
    const double lengths[2] = {D(design)->GetL(0), D(design)->GetL(1)};
    int option = 0;
    cvn::setReportDialogHandler([&option](QDialog& d) {
        auto& f = dynamic_cast<cvn::frmPROptions&>(d);
        f.PrintOptionButton[option]->setChecked(true);
        f.cmdOK->click();
    });
    for (const PrintCase& p : facts.prints) {
        SCOPED_TRACE(std::string(p.residential ? "residential" : "commercial") + " option " +
                     std::to_string(p.option));
        // Each view item switches to its view from the other.
        if (w->menuItem(QStringLiteral("mnuResidential"))->isChecked() != p.residential)
            trigger(p.residential ? "mnuResidential" : "mnuCommercial");
        ASSERT_EQ(w->menuItem(QStringLiteral("mnuResidential"))->isChecked(), p.residential);
        activate(design);
        option = p.option;
        messages.clear();
        const QList<cvn::ReportPreviewWindow*> before = cvn::openReportPreviews();
        trigger("mnuFilePrint");
        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        const QList<cvn::ReportPreviewWindow*> after = cvn::openReportPreviews();
        if (p.layout) {
            ASSERT_EQ(after.size(), before.size() + 1) << "no report shown";
            cvn::ReportPreviewWindow* shown = after.last();
            EXPECT_EQ(shown->document().layout().name.toStdString(), p.layout);
            EXPECT_GT(shown->pageCount(), 0);
            const QString pdf = pdfs.filePath(QStringLiteral("report %1.pdf").arg(p.option));
            EXPECT_TRUE(shown->exportPdf(pdf));
            EXPECT_GT(QFileInfo(pdf).size(), 0);
            shown->close();
            delete shown;
            QApplication::processEvents();
        } else {
            EXPECT_EQ(after.size(), before.size()) << "a report shown";
        }
        activate(design);
        EXPECT_EQ(D(design)->resultsState(), ResultsState::Current);
        EXPECT_EQ(record->unsaved(), unsaved);
        EXPECT_EQ(D(design)->GetL(0), lengths[0]);
        EXPECT_EQ(D(design)->GetL(1), lengths[1]);
        EXPECT_EQ(D(other)->resultsState(), otherState);
    }
    cvn::setReportDialogHandler({});
    if (w->menuItem(QStringLiteral("mnuResidential"))->isChecked()) trigger("mnuCommercial");
    closeAll();
}

// ---- Reopen -----------------------------------------------------------------------------------

namespace {

// A layout or method of one kind that a reopened design must show as saved.
struct ReopenVariant {
    const char* what;
    const char* newItem; // the File menu item of the window (none: the kind's own)
    void (*setUp)(DesignFrameFiles& t, QWidget* design);
};

const std::vector<ReopenVariant>& reopenVariantsOf(const DesignKindItem& k) {
    static const std::vector<ReopenVariant> borehole = {
        {"Monthly method", nullptr,
         [](DesignFrameFiles& t, QWidget* design) {
             auto* method = t.in<QComboBox>(design, QStringLiteral("CATimeModeCbox_1"));
             method->setCurrentIndex(1);
             emit method->activated(1);
         }},
        {"hybrid share of the peak", nullptr,
         [](DesignFrameFiles& t, QWidget* design) {
             t.in<QSlider>(design, QStringLiteral("CAHybridPeakSlider_0"))->setValue(35);
             t.click(design, "cmdUpdateLoads");
         }},
    };
    static const std::vector<ReopenVariant> horizontal = {
        {"slinky", nullptr,
         [](DesignFrameFiles& t, QWidget* design) {
             t.in<QRadioButton>(design, QStringLiteral("PAConfigurationOption_3"))->click();
         }},
        {"fixed length", nullptr,
         [](DesignFrameFiles& t, QWidget* design) {
             t.in<QCheckBox>(design, QStringLiteral("PAFixedLengthModeCheck"))->click();
             t.type(design, "PAFixedAreaText_0", QStringLiteral("300")); // ft across the trenches
             t.type(design, "PAFixedAreaText_1", QStringLiteral("600")); // ft along them
         }},
        {"energy slab", "NewEnergySlab", [](DesignFrameFiles&, QWidget*) {}},
    };
    static const std::vector<ReopenVariant> surfaceWater = {
        {"slinky", nullptr,
         [](DesignFrameFiles& t, QWidget* design) {
             t.in<QRadioButton>(design, QStringLiteral("PISlinkyOption_1"))->click();
         }},
    };
    static const std::vector<ReopenVariant> none;
    const QLatin1String name(k.windowName);
    if (name == QLatin1String("frmBHDesign")) return borehole;
    if (name == QLatin1String("frmHZDesign")) return horizontal;
    if (name == QLatin1String("frmSWDesign")) return surfaceWater;
    return none;
}

} // namespace

// A design calculated, edited after its run or never calculated, in English
// and metric units, saved, closed and opened again: its results and their
// state are as they were, it shows every label, box, list and option as it
// showed them, and it writes its file again line for line.
TEST_P(DesignFrameFiles, AReopenedDesignShowsWhatItShowedWhenSaved) {
    const QString docs = documentsFolder();
    struct Case {
        std::string what;
        bool calculated;
        bool metric;
        bool editedAfter; // an input changed after the run
        // The kind's own layout or method, set before the run.
        const ReopenVariant* variant = nullptr;
    };
    std::vector<Case> cases = {
        {"calculated, English", true, false, false},
        {"calculated, metric", true, true, false},
        {"edited after the run, metric", true, true, true},
        {"never calculated", false, false, false},
    };
    for (const ReopenVariant& v : reopenVariantsOf(kind()))
        cases.push_back({std::string("calculated, metric, ") + v.what, true, true, false, &v});
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget* design = nullptr;
        if (c.variant) {
            QWidget* block = blockWithLoads();
            L(block)->setInletTemp(1, 38); // below the winter water of a surface water design
            if (c.variant->newItem) {
                trigger(c.variant->newItem);
                design = w->ActiveForm();
            } else {
                design = newDesign();
            }
            ASSERT_NE(D(design), nullptr);
            link(design);
            c.variant->setUp(*this, design);
            calculate(design);
            ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
            ASSERT_TRUE(closeWindow(block));
        } else if (c.calculated) {
            auto [d, block] = calculatedLinkedDesign();
            design = d;
            // Closed with No to its zones: the design keeps them, and opens
            // again as it was saved, with no loads window.
            ASSERT_TRUE(closeWindow(block));
            ASSERT_TRUE(D(design)->linkType().isEmpty());
        } else {
            design = newDesign();
        }
        ASSERT_NE(D(design), nullptr);
        trigger(c.metric ? "Metric" : "English");
        ASSERT_EQ(D(design)->MetricCheck(), c.metric ? 1 : 0);
        if (c.editedAfter) {
            // One more than shown, to the digits shown: the box shows it so again.
            auto* box = in<QLineEdit>(design, QString::fromLatin1(factsOf(kind()).box));
            const QString now = box->text();
            const qsizetype point = now.indexOf(QLatin1Char('.'));
            const int digits = point < 0 ? 0 : int(now.size() - point - 1);
            cvn::test::typeAndLeave(box, QString::number(now.toDouble() + 1, 'f', digits));
        }
        // The project information, a comment of two lines included.
        cvn::test::typeAndLeave(in<QLineEdit>(design, QStringLiteral("INProjectNameText")),
                                QStringLiteral("Reopen %1").arg(n + 1));
        in<QTextEdit>(design, QStringLiteral("INCommentsRichTextBox"))
            ->setPlainText(QStringLiteral("first line\nsecond line"));
        const ResultsState state = D(design)->resultsState();
        ASSERT_EQ(state, !c.calculated   ? ResultsState::None
                         : c.editedAfter ? ResultsState::Stale
                                         : ResultsState::Current);
        const QString path =
            docs + QStringLiteral("/reopen %1 %2.cvn").arg(QString::fromLatin1(kind().newItem)).arg(++n);
        saveDesignAs(design, path);
        ASSERT_TRUE(QFile::exists(path));
        EXPECT_EQ(D(design)->resultsState(), state) << "saving changes no state";
        const QStringList saved = readTextLines(path);
        const ProjectInfo project = D(design)->projectInformation();
        ASSERT_EQ(project.projectName, QStringLiteral("Reopen %1").arg(n));
        ASSERT_TRUE(project.comments.contains(QLatin1String("second line")))
            << project.comments.toStdString();
        const QString caption = D(design)->Caption();
        EXPECT_TRUE(caption.endsWith(
            QStringLiteral(" - reopen %1 %2").arg(QString::fromLatin1(kind().newItem)).arg(n)))
            << caption.toStdString();
        const QColor calculateShown = calculateColour(design);
        std::map<QString, QString> before = shownTexts(design);
        closeAll();
        ASSERT_EQ(w->registry().windowCounter, 0);

        messages.clear();
        w->LoadDesignerFile(path);
        QApplication::processEvents();
        QWidget* reopened = w->ActiveForm();
        ASSERT_NE(D(reopened), nullptr);
        ASSERT_EQ(D(reopened)->name(), QLatin1String(kind().windowName));
        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        EXPECT_EQ(D(reopened)->MetricCheck(), c.metric ? 1 : 0);
        EXPECT_EQ(D(reopened)->resultsState(), state);
        EXPECT_EQ(calculateColour(reopened), calculateShown) << "the stale mark";
        EXPECT_EQ(D(reopened)->projectInformation().projectName, project.projectName);
        EXPECT_EQ(D(reopened)->projectInformation().comments, project.comments);
        EXPECT_EQ(D(reopened)->FileName(), QFileInfo(path).fileName());
        EXPECT_EQ(QDir::cleanPath(D(reopened)->directoryName()), QDir::cleanPath(docs));
        EXPECT_EQ(D(reopened)->Caption(), caption);
        std::map<QString, QString> after = shownTexts(reopened);
        // The progress of a run is no value of the design; every other
        // label, box, list, tick and note is, the values worked out from the
        // inputs (the bore's gap width, its Reynolds number) included.
        before.erase(QStringLiteral("CAProgressLabel"));
        after.erase(QStringLiteral("CAProgressLabel"));
        for (const auto& [name, text] : before) {
            const auto it = after.find(name);
            ASSERT_NE(it, after.end()) << name.toStdString();
            EXPECT_TRUE(sameShown(it->second, text)) << name.toStdString() << ": " << it->second.toStdString()
                                                     << " shown, " << text.toStdString() << " when saved";
        }
        ASSERT_TRUE(D(reopened)->saveCVNFile(path));
        const QStringList written = readTextLines(path);
        ASSERT_EQ(written.size(), saved.size());
        for (qsizetype i = 0; i < saved.size(); ++i)
            EXPECT_EQ(written[i].toStdString(), saved[i].toStdString()) << "line " << i + 1;
        closeAll();
        trigger("English");
        ASSERT_EQ(w->registry().windowCounter, 0);
    }
}

// A design file whose input lines were edited by hand, its results kept
// beside them: it opens them out of date, and says nothing more; the file as
// saved opens them current. Calculate makes them current again. The line
// edited is found in the reader's own table of fields (every field of each
// kind is walked by the design frame's RunDigest test); the horizontal
// design's arrangement from one column (0) to a slinky at depth (3).
TEST_P(DesignFrameFiles, AFileWhoseInputsWereEditedOpensOutOfDate) {
    struct Edit {
        QString field; // the input's name in the reader's table
        QString value;
        std::function<FileFields(const QStringList&)> fields;
    };
    const std::map<std::string, Edit> edits = {
        {"frmBHDesign",
         {boreholeRule(BhInput::GroutConductivity).name, QStringLiteral("1.5"),
          [](const QStringList& l) { return boreholeDesignFileFields(l); }}},
        {"frmHZDesign",
         {GetResourceText(18096), QStringLiteral("3"),
          [](const QStringList& l) { return hz::horizontalDesignFileFields(l); }}},
        {"frmSWDesign",
         {surfaceWaterRule(SwInput::WinterWaterTemperature).name, QStringLiteral("45"),
          [](const QStringList& l) { return surfaceWaterDesignFileFields(l).numbers; }}},
    };
    const Edit& edit = edits.at(kind().windowName);
    auto [design, block] = calculatedLinkedDesign();
    ASSERT_TRUE(closeWindow(block)); // No to its zones: the design keeps them
    const QString path = documentsFolder() + QStringLiteral("/edited %1.cvn").arg(kind().newItem);
    saveDesignAs(design, path);
    closeAll();
    messages.clear();
    EXPECT_EQ(D(openDesignFile(path))->resultsState(), ResultsState::Current);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    closeAll();

    QStringList lines = readTextLines(path);
    bool edited = false;
    for (const FileField& f : edit.fields(lines))
        if (f.rule.name == edit.field && !edited) {
            QStringList items = lines[f.line - 1].split(u',');
            ASSERT_NE(items[f.item], edit.value);
            items[f.item] = edit.value;
            lines[f.line - 1] = items.join(u',');
            edited = true;
        }
    ASSERT_TRUE(edited) << edit.field.toStdString();
    ASSERT_TRUE(
        writeFileAtomically(path, (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8()));
    messages.clear();
    QWidget* reopened = openDesignFile(path);
    ASSERT_NE(D(reopened), nullptr);
    EXPECT_EQ(D(reopened)->resultsState(), ResultsState::Stale);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    calculate(reopened);
    EXPECT_EQ(D(reopened)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
    closeAll();
}

// ---- Closing with a save ----------------------------------------------------------------------

// Closing a new design asks to save it, naming its window; Cancel keeps it
// open and turns its Save command on. Yes with the Save As dialog cancelled keeps
// it open too; Yes with a file name saves the design and its defaults, names
// the window after the file, and closes it, and with the last design gone
// the Save command is off.
TEST_P(DesignFrameFiles, YesSavesAndACancelledSaveKeepsTheWindow) {
    const QString docs = documentsFolder();
    const QString settings = docs + "/" + factsOf(kind()).settingsFile;
    QFile::remove(settings);
    QWidget* design = newDesign();
    kind().markStale(design); // a change the close would lose
    const QString title = QString::fromLatin1(factsOf(kind()).title);
    const QString caption = D(design)->Caption();
    EXPECT_EQ(caption, title + QStringLiteral(" #1"));
    const int counter = w->registry().windowCounter;
    const QPointer<QWidget> alive(design);

    messages.clear();
    answers = {cvn::vbCancel};
    w->menuItem(QStringLiteral("mnuFileSave"))->setEnabled(false);
    EXPECT_FALSE(closeWindow(design));
    ASSERT_TRUE(alive);
    EXPECT_EQ(questions.last(), QStringLiteral("Save %1 before closing?").arg(caption));
    EXPECT_EQ(w->registry().windowCounter, counter);
    EXPECT_TRUE(w->menuItem(QStringLiteral("mnuFileSave"))->isEnabled()) << "kept open, it can be saved";

    designFile.clear(); // the Save As dialog cancelled
    answers = {cvn::vbYes};
    EXPECT_FALSE(closeWindow(design));
    ASSERT_TRUE(alive);
    EXPECT_EQ(w->registry().windowCounter, counter);
    EXPECT_FALSE(QFile::exists(settings));

    const QString name = QStringLiteral("closing %1").arg(QString::fromLatin1(kind().newItem));
    designFile = docs + "/" + name + ".cvn";
    QFile::remove(designFile);
    answers = {cvn::vbYes};
    // The caption the window shows last, after its save.
    QString lastCaption = caption;
    QObject::connect(design, &QWidget::windowTitleChanged,
                     [&lastCaption](const QString& t) { lastCaption = t; });
    EXPECT_TRUE(closeWindow(design));
    EXPECT_EQ(lastCaption, title + QStringLiteral(" - ") + name);
    EXPECT_TRUE(QFile::exists(designFile));
    EXPECT_TRUE(QFile::exists(settings));
    EXPECT_EQ(w->registry().windowCounter, counter - 1);
    EXPECT_FALSE(w->menuItem(QStringLiteral("mnuFileSave"))->isEnabled());

    // Opened again, it is named after its file too.
    w->LoadDesignerFile(designFile);
    QApplication::processEvents();
    QWidget* reopened = w->ActiveForm();
    ASSERT_NE(D(reopened), nullptr);
    EXPECT_EQ(D(reopened)->Caption(), title + QStringLiteral(" - ") + name);
    closeAll();
}
