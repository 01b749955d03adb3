#pragma once
// The frame the borehole, horizontal and surface-water design windows share:
// the window's identity and file, the loads link (lights, the loads window,
// the transfers, the restore of a reopened link), the design's own zones and
// the zone-file guard, the activation, the input watch, the closing
// questions, the save skeleton and the print option. Each window supplies
// what its kind does differently through the small hooks below (its design,
// its loads rules, its file layouts, its view, its report table). A window
// derives from DesignFrame instead of QWidget and DesignModule, so the
// members keep their names (frmBHDesign::Form_Activate ...).

#include "common/core/FileClaim.h"
#include "common/core/KnownFiles.h"
#include "common/core/ResultsRecord.h"
#include "common/core/SavedFile.h"
#include "common/ui/ControlLookup.h"
#include "common/ui/MessageBox.h"
#include "common/ui/NumericBox.h"
#include "contracts/core/DesignModule.h"
#include "designframe/core/CloseFlow.h"
#include "designframe/core/DesignCommon.h"
#include "designframe/core/DesignFileHead.h"
#include "designframe/core/KeptZoneConditions.h"
#include "designframe/core/LinkedLoads.h"
#include "designframe/core/LinkedPumps.h"
#include "designframe/core/LoadsRules.h"
#include "designframe/core/RunNotices.h"
#include "designframe/core/UnitsShortfall.h"
#include "designframe/ui/DesignWindowHost.h"

#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QColor;
class QLabel;
class QMdiSubWindow;

namespace cvn {

class LinkedLoadsHost;
struct LoadsSplitRecord;
struct ZoneFileConditions;

// What the piping system builder takes of a design's fluid, from a design of
// any kind (the kind adds its automatic fluid entry and its pipes).
template <class Design> PipingLayoutSource pipingFluidOf(const Design& d) {
    PipingLayoutSource s;
    s.available = true;
    s.designTemp = d.designTemp;
    s.freezingTemp = d.freezingTemp;
    s.fluidType = d.fluidType;
    s.specificHeat = d.specificHeat;
    s.fluidDensity = d.fluidDensity;
    s.viscosity = d.viscosity;
    s.byWeightOn = d.byWeightOn;
    s.percentAntifreeze = d.percentAntifreeze;
    return s;
}

class DesignFrame : public QWidget,
                    public DesignModule,
                    public EntryJudge,
                    public HoldsClaimedFiles,
                    public UsesFiles {
    Q_OBJECT
public:
    // The files it opened or last saved and still uses, each under its claim.
    std::vector<Held> heldFiles() const override;
    // The files its loads and its kind's inputs rest on, as it read them:
    // its loads window's zone and hourly loads files, or those of the zones it
    // keeps itself, and its kind's (a borehole design's grid file).
    std::vector<QString> usedFiles() const override;
    // Closes the window without its save question, as the program's close
    // does after No (the user chose to take what another program wrote into
    // its file); false when it stays open.
    bool closeWithoutSaving();
    // Where a page of the window keeps the claim of a file it writes (and
    // while it uses it): the files the window says it holds are these.
    ClaimedFiles& claimedFiles() { return m_claims; }
    // host: the main window; none: ownHost (a host of the window's own).
    DesignFrame(DesignWindowHost* host, std::unique_ptr<DesignWindowHost> ownHost, QWidget* parent);
    ~DesignFrame() override;

    DesignWindowHost& host() const { return *m_host; }
    // The window runs without a main window, on a host of its own.
    bool ownsHost() const { return m_ownHost != nullptr; }
    // False when the window was made to open a file that could not be read:
    // the creator then closes it instead of showing it.
    bool openedOk() const { return m_openedOk; }
    // Duration of the pause of a loads transfer: 250 ms, or the number of
    // milliseconds CORVANE_TRANSFER_PAUSE_MS holds (the tests that drive
    // windows without a user set it to 0).
    static int defaultTransferPauseMs();
    void setTransferPauseMs(int ms) { m_pauseMs = ms; }
    int transferPauseMs() const { return m_pauseMs; }

    // ---- Lifecycle ----
    // The window's load: the kind's part (its pages, the design file opened
    // or a new design's starting values), then what the design holds is what
    // its file holds (nothing to save) and the Calculate buttons show its
    // results' state. The pages the kind fills change no input: a load that
    // changed one after the file was read (its results then no longer those
    // of the inputs) is recorded (hookTrespasses, "Form_Load changed an
    // input").
    void Form_Load();
    // The main window's commands and unit menus, the loads window's link
    // (its loads come in, or the design's go to it), the kind's view, then
    // the units kept in step with the loads window.
    void Form_Activate() override;
    int askBeforeClosing() override;
    // A new design as made: what it holds is nothing to save.
    void newDesignSetUp() override { m_saved.setNew(linesASaveWrites()); }
    void forgetCloseAnswer() override { m_closeAnswer = 0; }
    // The closing questions; true when the window goes.
    bool Form_Unload();
    // Every input the window has, found by walking it: after the user changes
    // one, the window shows its results' state again. The units switch shows
    // the same design in other units and is no input.
    void watchInputs(const QWidget* unitsSwitch);

    // ---- The results state and what is unsaved ----
    // The state of the design's results: its record against the inputs the
    // design would calculate on (designframe/core/DesignInputs.h): those it
    // holds, with the loads its activation would take from its loads window
    // in place of its own, so that a design in the back is stale while the
    // loads window holds loads it would take that differ from its run's.
    // Nothing marks it.
    ResultsState resultsState() const override {
        const ResultsRun& run = resultsRun();
        return run.hasResults() ? run.stateFor(calculatedInputsDigest()) : ResultsState::None;
    }
    QByteArray calculatedInputsDigest() const {
        QByteArray digest;
        lookAsItWouldCalculate([&] { digest = inputsDigest(); });
        return digest;
    }
    // look() on the design as it would calculate: with the loads its
    // activation would take from its loads window in place of its own.
    void lookAsItWouldCalculate(const std::function<void()>& look) const {
        const LoadsModule* lw = openLoadsWindow();
        if (!lw || !takesLoadsOnActivation(common(), *lw, pushesWithoutZones())) return look();
        auto* self = const_cast<DesignFrame*>(this);
        lookOnLoadsTaken(self->common(), *lw, self->loadsRules(), self->transferHost().zoneWord(), look);
    }
    void loadsWindowChanged() override { showResultsState(); }
    bool calculatesOnLoadsWindow() const override {
        const LoadsModule* lw = openLoadsWindow();
        return lw && takesLoadsOnActivation(common(), *lw, pushesWithoutZones());
    }
    bool calculationStale() const { return resultsState() != ResultsState::Current; }
    // What the design would write differs from what its file holds (or,
    // never saved, from what it held when made): the close and quit
    // questions ask exactly then. A design that would take its loads
    // window's loads is judged with them, as its results are.
    bool hasUnsavedChanges() const;
    // The Calculate buttons show the results' state: the stale colour unless
    // the results are current, the button face then; the windows that follow
    // the design (its charts) are told when the state or its inputs changed.
    void showResultsState();
    // The names the window's handlers know the same display by.
    void MarkCalculationStale() { showResultsState(); }
    void ClearCalculationStale() { showResultsState(); }
    // True while the window runs its activation.
    bool activating() const { return m_inActivate; }
    // The colour of the Calculate buttons while the results are out of date.
    static QColor staleColour(WindowKind kind);

    // ---- Units and the inlet range ----
    // The units switch: the main window's unit menus follow it (the
    // activation sets them itself), the design takes the linked loads
    // window's units or gives it its own, the kind shows every page in them,
    // and the Calculate buttons keep the colour of the results' state.
    void MetricCheck_Click() override;
    // The linked loads window's answer on the design's inlet temperatures
    // against its heat pumps: the inlet boxes coloured by it and the range
    // warning shown while one is out of range.
    virtual void ShowLinkedPumpRangeError();
    // The same, then the results' inlet rows coloured by it.
    virtual void CheckHeatPumpInletRange();

    // ---- Notices about the units ----
    // The loads window evaluates its heat pumps again at the inlet
    // temperatures and flow it holds, without a message (what lies outside
    // their ratings is the design's to tell, once), and may save its loads.
    // Every update a design window asks of its loads window but a run's own
    // goes this way: a focus change, a print or a window switch shows nothing.
    static void updateLinkedPumps(LoadsModule& loads) { cvn::updateLinkedPumps(loads); }
    // A notice about the design's heat pumps (what lies outside their
    // ratings, units short of a peak), each of its lines shown once for its
    // cause (pumpNoticeCause): a line of a cause told for the same pumps,
    // unit counts, inlet temperatures and flow is not shown again, whatever
    // numbers it words. The causes are forgotten when one of those inputs
    // changes, so a notice shows again when the design comes back to it.
    void tellUnitNotice(const QString& text);
    // Runs of the design that are no Calculate of it alone (the yearly runs
    // of a graph, the methods of a comparison) keep their notices while
    // held; the last release tells, through tellUnitNotice, the first line
    // of each cause they kept; of trial runs (at conditions other than the
    // design's) only when nothing was told of the inputs then shown.
    void holdUnitNotices(bool trials = true) {
        if (m_noticesHeld++ == 0) m_heldTrials = false;
        m_heldTrials = m_heldTrials || trials;
    }
    void releaseUnitNotices();
    // A notice of a run about the design rather than its units (the fluid
    // its temperatures would freeze): kept with the unit notices while they
    // are held, and told once for its cause while the design's inputs stay
    // those it was told of, so the same inputs run again, or a held run
    // (at the release), say nothing more.
    void tellRunNotice(const QString& text) {
        if (const QString told = m_runNotices.toTell(text, inputsDigest(), m_noticesHeld > 0);
            !told.isEmpty())
            MsgBox(this, told, vbExclamation | vbOKOnly);
    }
    // At the last release: what the held runs found, none told of the
    // inputs the design is back at.
    void tellHeldRunNotices() {
        for (const QString& notice : m_runNotices.takeHeld())
            tellRunNotice(notice);
    }

    // ---- Settings ----
    // The kind's defaults file in the documents folder, read over the design
    // (then the designer details when the main window includes them); a file
    // that is there but cannot be read says why.
    void loadINIFile();
    // The designer's name, phone and e-mail from the designer details file.
    void LoadDesignerDetails();

    // ---- DesignModule: identity and file ----
    QString name() const override { return windowFormName(kind()); }
    QString Caption() const override { return windowTitle(); }
    void setCaption(const QString& caption) override { setWindowTitle(caption); }
    int myID() const override { return common().myID; }
    void setMyID(int id) override { common().myID = id; }
    int Counter() const override { return common().Counter; }
    void setCounter(int slot) override { common().Counter = slot; }
    QString FileName() const override { return common().FileName; }
    void setFileName(const QString& n) override { common().FileName = n; }
    QString directoryName() const override { return common().directoryName; }
    void setDirectoryName(const QString& d) override { common().directoryName = d; }
    bool currentFileCheck() const override { return common().currentFileCheck; }
    void setCurrentFileCheck(bool on) override { common().currentFileCheck = on; }
    // Opens the design file at `path`: the kind reads it over a copy of the
    // design, so a file that cannot be read leaves the design as it was (and
    // says why, false); then the file name and caption, the design's zone
    // file or link, and what the kind shows of a design just read.
    bool loadCVNFile(const QString& path);
    bool saveCVNFile(const QString& path) override;
    bool saveINIFile() override;
    // The caption of the kind's window before a file name is added.
    virtual QString windowTitleText() const = 0;
    void Print_Click() override;

    // ---- DesignModule: the loads link ----
    LoadsModule* LoadsHome() const override;
    void setLoadsHome(LoadsModule* loads) override;
    QString linkType() const override { return common().linkType; }
    void setLinkType(const QString& type) override { common().linkType = type; }
    bool imgLinkLight(int index) const override;
    void setImgLinkLight(int index, bool visible) override;
    void TransferLoadsVariablesIn() override;
    void TransferLoadsVariablesOut() override;
    QString activeSeries() const override { return common().activeSeries; }
    void setActiveSeries(const QString& s) override { common().activeSeries = s; }
    int zoneNumber() const override { return common().zoneNumber; }
    void setZoneNumber(int n) override { common().zoneNumber = n; }
    std::shared_ptr<Zone> ZoneList(int index) const override;
    void ReDimZoneList(int n) override { common().ReDimZoneList(n); }
    int zoneCount() const override { return common().zoneCount; }
    void setZoneCount(int n) override { common().zoneCount = n; }
    // Unlink: the zones go, and results calculated on them turn stale, saying
    // whose loads they were. Linked again to the same loads (the same
    // digest), the design has its results back as they were.
    void dropLoads() override;
    // The hybrid Reset, for every kind that carries a split: the loads
    // window's split undone, the loads the design holds back as entered
    // (results on the split loads turn stale), and the kind's panel showing
    // no split. The kinds' Reset buttons and the loads windows both run it.
    void resetHybridSplit() override;
    QString workingZoneFile() const override { return common().workingZoneFile; }
    void setWorkingZoneFile(const QString& f) override { common().workingZoneFile = f; }
    // "Would you like to save the modified zone file first?" before a save
    // of a design whose loads window holds unsaved loads: No (or nothing to
    // ask) saves the design alone, Yes saves the zones first, Cancel (or
    // zones whose save did not happen) saves nothing.
    int checkZoneFile() override;
    // Before a run: each file the design rests on (usedFiles) that another
    // program changed since it was read here is told once, naming it, with
    // the choice to run on what the design holds or to take the file's.
    // False when the run is cancelled (or a file it rests on is gone).
    bool usedFilesToldBeforeRun() { return usedFilesToldBefore(true, true); }
    // A Calculate of the design, of any kind: its files told first
    // (Cancel runs nothing), then the kind's run, which says whether it
    // completed. A run that is refused or fails leaves the loads window of
    // the link as it was before it (its inlet temperatures, its zones' heat
    // pumps), whatever the run handed it on the way: what a Save of it would
    // write, and so whether it asks to be saved, stays as it was. True when
    // the run completed.
    bool runCalculation(const std::function<bool()>& run);
    double flowRate() const override { return common().flowRate; }
    double inletTemp(int mode) const override { return common().inletTemp[size_t(mode)]; }
    ProjectInfo projectInformation() const override { return common().project; }
    // The loads window's totals at the last pull.
    double totalSum(int s, int m) const override { return common().totalSum[size_t(s)][size_t(m)]; }
    double hoursRef(int s, int m) const override { return common().hoursRef[size_t(s)][size_t(m)]; }
    // The units of the last run, named as every kind names them; the kind
    // gives what its run evaluated of them (unitsOfRun).
    RunUnits runUnits(int mode) const final {
        if (mode != 0 && mode != 1) return {};
        RunUnits u = unitsOfRun(mode);
        u.units = designUnitsText(common());
        return u;
    }

    // Writes the design's zones to its own zone file when no open loads
    // window holds them and the zone file it names does not; false (with a
    // message shown) when that file could not be written.
    bool keepOwnZones(const QString& designPath);
    // Takes the zones the design kept in its own zone file (a reopened
    // design without a loads window), then checks them against the digest;
    // false (the design without loads then) when the file was not read.
    bool takeKeptZones(const QString& zonePath);

    // ---- The frame's own and the kinds' hooks ----
    // Every hook through which a kind says what it shows or computes, by name.
    static const QStringList& hookNames();
    // The hooks the frame has run in this window.
    const QSet<QString>& hooksRun() const { return m_hooksRun; }
    // What the frame does for every kind (the unit sync, the loads transfers,
    // the link restore, a split, the results state) that a hook did itself:
    // "<hook> called <what>", in order; a pull of the loads while the window
    // loads (before it is first shown or activated) other than the link
    // restore's is the kind's load's ("Form_Load called ..."). Empty while
    // the hooks keep to theirs.
    const QStringList& hookTrespasses() const { return m_hookTrespasses; }

    // The link lights of the status strip (objectName "imgLinkLight_<i>").
    std::array<QLabel*, 9> imgLinkLightLabel{};
    // The status strip's warning that an inlet temperature is out of the
    // heat pumps' range (the kind places it).
    QLabel* rangeErrorLbl = nullptr;

protected:
    // A control of the window by its object name (kept once found).
    template <typename T> T* control(const QString& objectName) const {
        return m_controls.find<T>(*this, objectName);
    }

    // ---- What each kind supplies ----
    // The window's own part of its load, run by Form_Load.
    virtual void loadKind() = 0;
    virtual DesignCommon& common() = 0;
    const DesignCommon& common() const { return const_cast<DesignFrame*>(this)->common(); }
    // The design's results record (its numbers and the digest of their run's inputs).
    virtual ResultsRun& resultsRun() = 0;
    const ResultsRun& resultsRun() const { return const_cast<DesignFrame*>(this)->resultsRun(); }
    // The digest of the inputs the kind's engine reads (the kind's inputsDigest).
    virtual QByteArray inputsDigest() const = 0;
    // The lines of the kind's design file as a save writes them now.
    virtual QStringList designFileLines() const = 0;
    virtual LoadsRules loadsRules() = 0;
    virtual LinkedLoadsHost& transferHost() = 0;
    // Every Calculate button of the window (the page's and the top strip's).
    virtual QList<QWidget*> calculateButtons() const = 0;
    // The zone-file lines' design conditions.
    virtual ZoneFileConditions zoneFileConditions() const = 0;
    // The design and settings files in the kind's layout. The reader takes
    // the file into the design only when the whole file was read; what the
    // file does not hold (the window's id, slot and guards) stays.
    virtual DesignFileResult readDesignFile(const QString& path) = 0;
    // A design file just read, its zone file taken or its link restored.
    virtual void afterRead() {}
    virtual DesignFileResult writeDesignFile(const QString& path) = 0;
    // The first value of a design file's lines that the kind's reader
    // refuses (its message, naming the value); none when it reads them all.
    virtual std::optional<QString> designLinesRefusal(const QStringList& lines) const = 0;
    // What the kind's design, as opened from its file, is told of its fluid
    // (openedFluidNotice of FluidFreezing.h), its results taken as shown when
    // resultsShown; none while all is sound.
    virtual std::optional<QString> openedFluidNotice(bool resultsShown) const = 0;
    // What the kind's design holds that its files would not read back, or
    // its engine would not take from them, beyond what the writer checks
    // itself (naming the input); none when the design can be saved.
    virtual std::optional<QString> saveRefusal() { return std::nullopt; }
    virtual QString settingsFileName() const = 0;
    virtual SettingsFileResult writeSettingsFile(const QString& path) = 0;
    // The defaults file over the design, with the designer details file's
    // values when includeDesigner is set.
    virtual SettingsFileResult readSettingsFile(const QString& path, bool includeDesigner,
                                                const QString& designerFile) = 0;
    // The activation's own part of the kind: before the loads window's link,
    // and after it (the view: what it shows, never an input). The frame keeps
    // the units in step afterwards; a hook never does.
    virtual void activatingKind() {}
    virtual void activateKind() = 0;
    // The loads window's link light a design that takes it over lights.
    virtual int loadsLightOnTakeover() const { return 0; }
    // A design that takes over a loads window gives it its zones even
    // without any (surface water linked to the Zone Manager).
    virtual bool pushesWithoutZones() const { return false; }
    // A reopened design's loads were split again as they were when saved
    // (its hybrid panel shows the split on).
    virtual void showLoadsSplit() {}
    // The Hybrid Reset has put the loads back as entered: the kind's Hybrid
    // On goes off and its panel shows no split (the view and that flag only).
    virtual void showLoadsUnsplit() {}
    // Every page of the kind shown in the units of the switch.
    virtual void showUnits() = 0;
    // True while the inlet boxes hand their temperatures to the loads
    // window (a box being left, a push).
    virtual bool handsInletsBack() const = 0;
    // The loads window's answer, {cooling, heating} out of range: the kind
    // records it and colours its inlet boxes.
    virtual void colourInlets(bool cool, bool heat) = 0;
    // The results' inlet rows coloured by the recorded answer, and the range
    // warning as they show it.
    virtual void colourResultInlets() = 0;
    // The Calculate buttons have shown the results' state again (after an
    // input may have changed): what the kind's view reads against the inputs
    // held, shown again (the view only).
    virtual void resultsStateShown() {}
    // The print options that show a report (0 the concise one, 1 the
    // detailed one, 2 to 5 the loads and temperature ones).
    virtual int printOptions() const { return 2; }
    // What the kind's last run evaluated of its units in a mode (capacity,
    // and the year's energy and heat where it summed its steps); none
    // without results.
    virtual RunUnits unitsOfRun(int /*mode*/) const { return {}; }
    // The files the kind's pages read that its runs rest on (a borehole
    // design's grid file): each with what its page knows of it and how the
    // page reads it again (true when it was read whole).
    struct KindFile {
        QString path;
        KnownFiles* known = nullptr;
        std::function<bool()> readAgain;
    };
    virtual std::vector<KindFile> kindFiles() { return {}; }

    // ---- What the frame gives the kinds ----
    // The loads window of the link's kind while it is open, and that window
    // when it is the design's loads window.
    LoadsModule* openLoadsWindow() const;
    LoadsModule* linkedLoads() const;
    QString loadsTitle(WindowKind loads) const;
    // After a design file was read: its zone file taken (kept zones), its
    // link restored, or, missing, the link dropped with a message. False
    // when the user cancelled the question about the loads window's unsaved
    // loads: the design is not opened.
    bool openZoneFileOfDesign();
    // No zones: what a design file without a zone file gives.
    void forgetZones();
    // The loads the design keeps, split again as they were when saved
    // (false, with nothing changed, without a split to apply).
    bool splitKeptLoads(const LoadsSplitRecord& split);
    // The units the linked loads window shows become the design's (or the
    // design's become the loads window's when this is the active window).
    void takeLoadsWindowUnits();
    // The loads window's answer on the design's inlet temperatures, {cooling,
    // heating} out of the heat pumps' range; handBack first hands them over
    // (unless a pull is showing them).
    std::pair<bool, bool> inletRangeOf(LoadsModule& loads, bool handBack);
    // A quarter-second pause that lets window events run, the user's input
    // excepted (the transfers' pause).
    void transferPause() const;
    void showError(const QString& text);
    // A new design's starting values: the defaults file when there is one,
    // otherwise the designer details when the main window includes them;
    // true when the defaults file was read.
    bool loadStartingSettings();

    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Once, when the window is first shown inside a sub-window of the main window.
    virtual void shownInFrame(QMdiSubWindow*) {}

    bool m_openedOk = true;
    bool m_inActivate = false;
    bool m_closing = false;
    bool m_running = false;       // inside runCalculation
    bool m_closeAfterRun = false; // a close asked for while the run went on
    int m_pauseMs = defaultTransferPauseMs();

private:
    // Runs a kind's hook under its name: what the frame owns, done inside it,
    // is recorded (hookTrespasses).
    template <class Hook> auto inHook(const char* name, Hook&& hook) {
        const char* outer = std::exchange(m_hook, name);
        m_hooksRun.insert(QLatin1String(name));
        struct Back {
            const char*& hook;
            const char* outer;
            ~Back() { hook = outer; }
        } back{m_hook, outer};
        return hook();
    }
    // Marks an operation of the frame's own, recorded when a hook runs it.
    void ownedByFrame(const char* what);

    // The end of the load: what the design holds now is what its file holds.
    void settleOpenedState();
    // A reopened design's results read current, whose loads are not those it
    // was saved with: the message naming its zone file, once at opening.
    void tellLoadsChangedSinceSave();
    // What a save writes now: the kind's lines with the digest of the loads
    // the design holds.
    QStringList linesASaveWrites() const;
    // What a Save would refuse now (the kind's refusal, else a value of the
    // design file the reader refuses): an entry that makes it so is refused.
    std::optional<QString> writtenValuesRefusal() const override;
    // A reopened design without the loads of its zone file: no zones, no
    // link, its results stale, and why (naming the file).
    void openWithoutLoads(const QString& why);
    bool restoreLink();
    void takeLoadsWindowOnActivation();
    CloseFlow closeFlow();
    void leaveOnClose(); // the window stops answering events and hides

    DesignWindowHost* m_host = nullptr;
    std::unique_ptr<DesignWindowHost> m_ownHost;
    LoadsModule* m_loads = nullptr;
    QPointer<QObject> m_loadsGuard; // the loads window when it is a window
    bool m_loadsIsObject = false;
    bool m_subWindowConnected = false;
    int m_closeAnswer = 0;
    bool m_loading = true;        // until the window is first shown or activated
    bool m_restoringLink = false; // the link restore's own pull
    const char* m_hook = nullptr; // the hook running, none outside the hooks
    QSet<QString> m_hooksRun;
    QStringList m_hookTrespasses;
    // The files this window saves under their claims: its design file, and
    // those its kind's pages write (a borehole design's grid file).
    ClaimedFiles m_claims;
    // What the window read or wrote of its design file and of the zone and
    // hourly loads files of the zones it keeps itself.
    KnownFiles m_knownFiles;
    // Those two files, while the design keeps its zones (empty otherwise).
    QString m_keptZoneFile, m_keptHourlyFile;
    // The zone files the design keeps itself, while it keeps them unlinked.
    std::vector<QString> keptFiles() const;
    // Before a save (run false) or a run: each file the design rests on that
    // another program changed since it was read here is told once
    // (common/ui/ChangedFile.h), the loads window's files by that window
    // when withLoadsWindow is set; the design then takes the loads window's
    // loads again. False when the command stops.
    bool usedFilesToldBefore(bool run, bool withLoadsWindow);
    // The pumps, unit counts, inlet temperatures and flow of the design, as
    // one text; and those of the last unit notice shown, with its text.
    QString unitNoticeInputs() const;
    QString m_noticeInputs;
    QStringList m_toldCauses; // of the notices told for m_noticeInputs
    int m_noticesHeld = 0;
    bool m_heldTrials = false;
    QStringList m_heldNotices;
    RunNotices m_runNotices;
    bool m_inLoad = false;       // while the kind's part of Form_Load runs
    bool m_frameOpening = false; // while the frame opens the design file (inside the load)
    // The state the design opened with, once the frame had read its file and
    // taken its loads (none for a new design).
    std::optional<ResultsState> m_openedState;
    // What the design's file holds (or a new design held), as a save writes it.
    SavedContent m_saved;
    // The state the windows following the design were last told of.
    ResultsState m_toldState = ResultsState::None;
    ControlLookup m_controls; // see control()
};

} // namespace cvn
