// The frame the borehole, horizontal and surface-water design windows share.
#include "designframe/ui/DesignFrame.h"
#include "designframe/core/LinkedPumps.h"
#include "designframe/ui/RunInProgress.h"

#include "common/core/FileClaim.h"
#include "common/core/Folders.h"
#include "common/core/Resources.h"
#include "common/core/SavedFile.h"
#include "common/core/VbError.h"
#include "common/ui/ChangedFile.h"
#include "common/ui/ClaimedFile.h"
#include "common/ui/FilesInUse.h"
#include "common/ui/InputWidgets.h"
#include "common/ui/MessageBox.h"
#include "contracts/core/LoadsModule.h"
#include "designframe/core/DesignFrameTexts.h"
#include "designframe/core/DesignInputs.h"
#include "designframe/core/DesignSaveSteps.h"
#include "designframe/core/KeptLoadsSource.h"
#include "designframe/core/LinkedLoads.h"
#include "heatpumps/core/PumpEnvelope.h"
#include "loads/core/LoadsSplitRecord.h"
#include "loads/core/Zone.h"
#include "loads/core/ZoneFile.h"
#include "loads/core/ZoneHourlyData.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMdiSubWindow>
#include <QScopedValueRollback>
#include <QTimer>
#include <utility>

namespace cvn {

namespace {

QString rt(int id, const char* english) {
    return ResourceTextOr(id, QString::fromUtf8(english));
}

// Something is in the place of a file of the user's own (a file, a folder, a pipe, a link).
bool somethingAt(const QString& path) {
    const QFileInfo fi(path);
    return fi.exists() || fi.isSymLink();
}

const QString& designFileRole() {
    static const QString role = QStringLiteral("design");
    return role;
}

} // namespace

DesignFrame::DesignFrame(DesignWindowHost* host, std::unique_ptr<DesignWindowHost> ownHost, QWidget* parent)
    : QWidget(parent) {
    if (!host) {
        m_ownHost = std::move(ownHost);
        if (auto* standalone = dynamic_cast<StandaloneDesignWindowHost*>(m_ownHost.get()))
            standalone->dialogParent = this;
        host = m_ownHost.get();
    }
    m_host = host;
    setAttribute(Qt::WA_DeleteOnClose);
}

DesignFrame::~DesignFrame() = default;

const QStringList& DesignFrame::hookNames() {
    static const QStringList names = {
        QStringLiteral("activatingKind"),     QStringLiteral("activateKind"),
        QStringLiteral("showUnits"),          QStringLiteral("colourInlets"),
        QStringLiteral("colourResultInlets"), QStringLiteral("showLoadsSplit"),
        QStringLiteral("showLoadsUnsplit"),   QStringLiteral("readSettingsFile"),
        QStringLiteral("readDesignFile"),     QStringLiteral("afterRead"),
        QStringLiteral("writeDesignFile"),    QStringLiteral("writeSettingsFile"),
        QStringLiteral("saveRefusal"),        QStringLiteral("resultsStateShown"),
        QStringLiteral("kindFiles"),          QStringLiteral("openedFluidNotice")};
    return names;
}

void DesignFrame::ownedByFrame(const char* what) {
    if (m_hook)
        m_hookTrespasses << QStringLiteral("%1 called %2").arg(QLatin1String(m_hook), QLatin1String(what));
}

// ---- Load ----------------------------------------------------------------------------

void DesignFrame::Form_Load() {
    m_openedState.reset();
    {
        const QScopedValueRollback<bool> loading(m_inLoad, true);
        loadKind();
    }
    settleOpenedState();
}

void DesignFrame::settleOpenedState() {
    if (!m_openedOk) return;
    // A new design has no results; a reopened one the state its file and
    // its loads gave it, unless the kind's part of the load changed an input.
    if (resultsState() != m_openedState.value_or(ResultsState::None))
        m_hookTrespasses << QStringLiteral("Form_Load changed an input");
    const QString read = FileName().isEmpty() ? QString() : QDir(directoryName()).filePath(FileName());
    m_saved.setSaved(linesASaveWrites(), read);
    showResultsState();
}

// ---- Activation ----------------------------------------------------------------------

void DesignFrame::Form_Activate() {
    if (m_inActivate || m_closing) return;
    m_loading = false;
    m_inActivate = true;
    // Save, Save As and Print follow the window in front: the main window
    // derives them, whatever brought this one forward.
    host().setUnitMenus(MetricCheck() == 1);
    inHook("activatingKind", [&] { activatingKind(); });
    takeLoadsWindowOnActivation();
    inHook("activateKind", [&] { activateKind(); });
    // The design and its loads window show the same units.
    MetricCheck_Click();
    m_inActivate = false;
}

void DesignFrame::takeLoadsWindowOnActivation() {
    LoadsModule* lw = openLoadsWindow();
    if (!lw) return;
    const DesignCommon& d = common();
    const QString expected = LinkCaption(loadsTitle(d.linkKind()), Caption());
    setLoadsHome(lw);
    // The loads window shows this window's loads when it holds its link id
    // (a caption may be another window's of the same file name): the loads
    // of the window it showed before never come in here.
    if (lw->designLinkID() == d.myID) {
        TransferLoadsVariablesIn();
    } else {
        setImgLinkLight(d.linkKind() == WindowKind::ZoneManager ? 0 : 8, true);
        // The loads window takes the link without taking the focus: the
        // window the user activated keeps it.
        lw->setImgLinkLight(loadsLightOnTakeover(), true);
        // What the loads window holds stays there (loadsOnActivation), and
        // what the user left in it goes first to the design it showed.
        const LoadsOnActivation step = loadsOnActivation(d, *lw, pushesWithoutZones());
        if (lw->designLinkID() != 0 && (enteredSinceTransfer(*lw) || lw->LOSaveCommandEnabled()))
            lw->TransferCall(d.myID);
        switch (step) {
        case LoadsOnActivation::Take:
            lw->setDesignLinkID(d.myID);
            TransferLoadsVariablesIn();
            break;
        case LoadsOnActivation::Give:
            TransferLoadsVariablesOut();
            break;
        case LoadsOnActivation::Nothing:
            break;
        }
        lw->setDesignLinkID(d.myID);
    }
    lw->setCaption(expected);
}

void DesignFrame::changeEvent(QEvent* event) {
    // A window of its own runs its activation when it becomes the active window;
    // inside the main window's frame its sub-window's activation does (showEvent).
    if (event->type() == QEvent::ActivationChange && !parentWidget() && isActiveWindow() && isVisible())
        Form_Activate();
    QWidget::changeEvent(event);
}

void DesignFrame::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_loading = false;
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (sub && !m_subWindowConnected) {
        m_subWindowConnected = true;
        connect(sub, &QMdiSubWindow::aboutToActivate, this, [this] { Form_Activate(); });
        shownInFrame(sub);
    }
}

void DesignFrame::watchInputs(const QWidget* unitsSwitch) {
    watchDesignInputs(
        this,
        [this](bool) {
            if (settingUnits() || m_inActivate) return;
            showResultsState();
        },
        [](const QWidget* input) { return input->objectName().startsWith(QLatin1String("IN")); },
        // The units switch shows the same design in other units.
        [unitsSwitch](const QWidget* input) { return input == unitsSwitch; });
}

void DesignFrame::MetricCheck_Click() {
    ownedByFrame("the unit sync");
    if (!m_inActivate) host().setUnitMenus(MetricCheck() == 1);
    const bool wasSetting = settingUnits();
    setSettingUnits(true);
    takeLoadsWindowUnits();
    inHook("showUnits", [&] { showUnits(); });
    ClearCalculationStale();
    if (!wasSetting) setSettingUnits(false);
}

void DesignFrame::ShowLinkedPumpRangeError() {
    // Inputs changed since the last notice: its cause is gone (the trial
    // inputs of held runs are none of the design's).
    if (m_noticesHeld == 0 && !m_noticeInputs.isEmpty() && unitNoticeInputs() != m_noticeInputs) {
        m_noticeInputs.clear();
        m_toldCauses.clear();
    }
    LoadsModule* lw = linkedLoads();
    if (!lw) return;
    const auto range = inletRangeOf(*lw, handsInletsBack());
    const bool cool = range.first, heat = range.second;
    inHook("colourInlets", [&] { colourInlets(cool, heat); });
    if (rangeErrorLbl) rangeErrorLbl->setVisible(cool || heat);
}

void DesignFrame::CheckHeatPumpInletRange() {
    ShowLinkedPumpRangeError();
    inHook("colourResultInlets", [&] { colourResultInlets(); });
}

void DesignFrame::takeLoadsWindowUnits() {
    ownedByFrame("the unit sync");
    LoadsModule* home = LoadsHome();
    if (!openLoadsWindow() || !home || home->MetricCheck() == MetricCheck()) return;
    if (host().activeChildCaption() == Caption())
        home->setMetricCheck(MetricCheck());
    else
        setMetricCheck(home->MetricCheck()); // runs the unit switch again, nested
}

std::pair<bool, bool> DesignFrame::inletRangeOf(LoadsModule& lw, bool handBack) {
    const DesignCommon& d = common();
    if (handBack && !d.transferringLoads) {
        lw.setInletTemp(0, d.inletTemp[0]);
        lw.setInletTemp(1, d.inletTemp[1]);
        updateLinkedPumps(lw);
    }
    return {lw.outOfRangeErrorCool(), lw.outOfRangeErrorHeat()};
}

QString DesignFrame::unitNoticeInputs() const {
    const DesignCommon& d = common();
    QStringList parts;
    for (const std::shared_ptr<Zone>& z : d.ZoneList)
        if (z && z->pump()) {
            const MiniPump& p = *z->pump();
            parts << QStringLiteral("%1|%2|%3|%4|%5")
                         .arg(p.mfgName, p.seriesName, p.name)
                         .arg(p.number)
                         .arg(p.customPump);
        }
    for (double v : {d.inletTemp[0], d.inletTemp[1], d.flowRate})
        parts << QString::number(v, 'g', 17);
    return parts.join(QLatin1Char('\n'));
}

void DesignFrame::tellUnitNotice(const QString& text) {
    if (text.isEmpty()) return;
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (m_noticesHeld > 0) {
        for (const QString& line : lines)
            if (!m_heldNotices.contains(line)) m_heldNotices << line;
        return;
    }
    // Each line once for its cause while the inputs stay: a run at other
    // conditions of the same units words the same cause with other numbers.
    const QString inputs = unitNoticeInputs();
    if (inputs != m_noticeInputs) {
        m_noticeInputs = inputs;
        m_toldCauses.clear();
    }
    QStringList fresh;
    for (const QString& line : lines) {
        const QString cause = pumpNoticeCause(line);
        if (m_toldCauses.contains(cause)) continue;
        m_toldCauses << cause;
        fresh << line;
    }
    if (!fresh.isEmpty()) MsgBox(this, fresh.join(QLatin1Char('\n')), vbExclamation | vbOKOnly);
}

void DesignFrame::releaseUnitNotices() {
    if (m_noticesHeld == 0 || --m_noticesHeld > 0) return;
    tellHeldRunNotices();
    const QStringList held = std::exchange(m_heldNotices, {});
    // Held runs are one command's: of each cause they found the first run's
    // words. Trial runs try the design's units at other conditions (the
    // years of the graph by year): what they found is told only while
    // nothing was told of the inputs shown.
    if (m_heldTrials && !m_noticeInputs.isEmpty() && unitNoticeInputs() == m_noticeInputs) return;
    QStringList causes, first;
    for (const QString& line : held) {
        const QString cause = pumpNoticeCause(line);
        if (causes.contains(cause)) continue;
        causes << cause;
        first << line;
    }
    if (!first.isEmpty()) tellUnitNotice(first.join(QLatin1Char('\n')));
}

// ---- Closing ---------------------------------------------------------------------------

CloseFlow DesignFrame::closeFlow() {
    const auto ask = [this](const QString& text, const QString& title) {
        return MsgBox(this, text, vbYesNoCancel | vbQuestion, title);
    };
    const auto unsaved = [this] { return hasUnsavedChanges(); };
    return CloseFlow({*this, unsaved, ask, [this] { leaveOnClose(); }}, host(), m_closeAnswer);
}

QStringList DesignFrame::linesASaveWrites() const {
    auto* self = const_cast<DesignFrame*>(this);
    DesignCommon& d = self->common();
    const QByteArray held = std::exchange(d.loadsDigest, loadsDigest(d, self->loadsRules()));
    const QStringList lines = designFileLines();
    d.loadsDigest = held;
    return lines;
}

std::optional<QString> DesignFrame::writtenValuesRefusal() const {
    if (std::optional<QString> why = const_cast<DesignFrame*>(this)->saveRefusal()) return why;
    return designLinesRefusal(linesASaveWrites());
}

bool DesignFrame::hasUnsavedChanges() const {
    // Judged as its results are: bringing it forward changes nothing of it.
    bool differs = false;
    lookAsItWouldCalculate([&] { differs = m_saved.differs(linesASaveWrites()); });
    return differs;
}

void DesignFrame::leaveOnClose() {
    m_closing = true;
    hide();
}

int DesignFrame::askBeforeClosing() {
    return closeFlow().askBeforeClosing();
}

bool DesignFrame::Form_Unload() {
    return closeFlow().close();
}

void DesignFrame::closeEvent(QCloseEvent* event) {
    if (m_running && !m_closing) { // made once the run has ended (RunInProgress.h)
        m_closeAfterRun = true;
        event->ignore();
    } else if (m_closing || !m_openedOk || Form_Unload())
        event->accept();
    else
        event->ignore();
}

// ---- The loads link --------------------------------------------------------------------

LoadsModule* DesignFrame::LoadsHome() const {
    if (m_loadsIsObject && !m_loadsGuard) return nullptr; // the loads window has closed
    return m_loads;
}

void DesignFrame::setLoadsHome(LoadsModule* loads) {
    m_loads = loads;
    auto* object = dynamic_cast<QObject*>(loads);
    m_loadsIsObject = object != nullptr;
    m_loadsGuard = object;
}

bool DesignFrame::imgLinkLight(int index) const {
    if (index < 0 || index > 8 || !imgLinkLightLabel[size_t(index)]) return false;
    return !imgLinkLightLabel[size_t(index)]->isHidden();
}

void DesignFrame::setImgLinkLight(int index, bool visible) {
    if (index < 0 || index > 8 || !imgLinkLightLabel[size_t(index)]) return;
    imgLinkLightLabel[size_t(index)]->setVisible(visible);
}

std::shared_ptr<Zone> DesignFrame::ZoneList(int index) const {
    const DesignCommon& d = common();
    if (index < 0 || index >= int(d.ZoneList.size())) return nullptr;
    return d.ZoneList[size_t(index)];
}

void DesignFrame::TransferLoadsVariablesIn() {
    ownedByFrame("a pull of the loads");
    LoadsModule* lw = LoadsHome();
    if (!lw) return;
    // A reopened design takes its loads once, by the link restore.
    if (m_loading && !m_restoringLink && !m_hook)
        m_hookTrespasses << QStringLiteral("Form_Load called a pull of the loads");
    pullLoads(common(), *lw, loadsRules(), transferHost());
    // Loads back as the results' run had them make the results current again.
    showResultsState();
}

void DesignFrame::dropLoads() {
    DesignCommon& d = common();
    const bool held = d.zoneNumber > 0;
    const QString whose = d.workingZoneFile.isEmpty() ? loadsTitle(d.linkKind()) : d.workingZoneFile;
    const bool wasCurrent = resultsState() == ResultsState::Current;
    forgetZones();
    showResultsState();
    // Linked again to the same loads, the design has its results back.
    if (held && wasCurrent) MsgBox(this, loadsUnlinkedText(whose), vbInformation | vbOKOnly);
}

void DesignFrame::resetHybridSplit() {
    ownedByFrame("the hybrid reset");
    const LoadsRules rules = loadsRules();
    if (!rules.carriesHybrid) return;
    // Only a split has loads to put back: loads edited since stay as they are.
    if (LoadsModule* lw = linkedLoads())
        if (lw->hybridModeOn()) lw->cmdResetLoads_Click();
    // The design's own copy goes back with its loads window's, or alone:
    // every load kept from before the split, the design-day blocks too (a
    // loads window's split of the monthly loads moves its blocks with them).
    if (rules.hybridOn) {
        restoreKeptLoadsBeforeSplit(common(), true);
        showResultsState();
    }
    inHook("showLoadsUnsplit", [&] { showLoadsUnsplit(); });
}

void DesignFrame::TransferLoadsVariablesOut() {
    ownedByFrame("a push of the loads");
    if (LoadsModule* lw = LoadsHome()) pushLoads(common(), *lw, loadsRules(), transferHost());
}

int DesignFrame::defaultTransferPauseMs() {
    static const int ms = [] {
        bool ok = false;
        const int v = qEnvironmentVariableIntValue("CORVANE_TRANSFER_PAUSE_MS", &ok);
        return ok && v >= 0 && v <= 250 ? v : 250;
    }();
    return ms;
}

void DesignFrame::transferPause() const {
    // The user's clicks and keys wait for the pause to end: a transfer runs
    // inside the mouse press that activates the window, and a release taken
    // here would reach the button before its press, which then never clicks.
    // The pause waits for events rather than asking for them over and over:
    // it takes no processor time while nothing happens.
    QElapsedTimer t;
    t.start();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QTimer wake;
    wake.setSingleShot(true);
    for (qint64 left = m_pauseMs - t.elapsed(); left > 0; left = m_pauseMs - t.elapsed()) {
        wake.start(int(left));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    }
}

QString DesignFrame::loadsTitle(WindowKind loads) const {
    return loads == WindowKind::ZoneManager ? rt(1031, "Zone Manager") : rt(1030, "Average Block Loads");
}

LoadsModule* DesignFrame::openLoadsWindow() const {
    if (common().linkKind() == WindowKind::ZoneManager) return host().zoneManager();
    if (common().linkKind() == WindowKind::AverageBlock) return host().avgBlock();
    return nullptr;
}

LoadsModule* DesignFrame::linkedLoads() const {
    LoadsModule* open = openLoadsWindow();
    return open && open == LoadsHome() ? open : nullptr;
}

std::vector<QString> DesignFrame::keptFiles() const {
    const DesignCommon& d = common();
    if (!d.linkType.isEmpty() || d.zoneNumber <= 0) return {};
    // The hourly loads first: their zone file, read again, reads them too.
    std::vector<QString> files;
    for (const QString& f : {m_keptHourlyFile, m_keptZoneFile})
        if (m_knownFiles.knows(f)) files.push_back(f);
    return files;
}

std::vector<QString> DesignFrame::usedFiles() const {
    std::vector<QString> files = keptFiles();
    if (LoadsModule* lw = linkedLoads()) files = lw->loadsFiles();
    for (const KindFile& k : const_cast<DesignFrame*>(this)->kindFiles())
        if (!k.path.isEmpty()) files.push_back(k.path);
    return files;
}

bool DesignFrame::usedFilesToldBefore(bool run, bool withLoadsWindow) {
    const FileCommand command = run ? FileCommand::Run : FileCommand::Save;
    const auto goesOn = [&](KnownFiles& known, const QString& path, const std::function<bool()>& readAgain) {
        return askBeforeUsing(this, known, path, command, readAgain) != ChangedFileChoice::Cancelled;
    };
    LoadsModule* lw = linkedLoads();
    if (lw && withLoadsWindow) {
        const LoadsFilesTold told = lw->loadsFilesToldBefore(run);
        if (told == LoadsFilesTold::Cancelled) return false;
        // The loads the window holds now, kept or read again, are the design's.
        if (told == LoadsFilesTold::Answered) TransferLoadsVariablesIn();
    }
    if (!lw)
        for (const QString& f : keptFiles())
            if (!goesOn(m_knownFiles, f, [&] { return takeKeptZones(m_keptZoneFile); })) return false;
    for (const KindFile& k : inHook("kindFiles", [&] { return kindFiles(); }))
        if (k.known && !k.path.isEmpty() && !goesOn(*k.known, k.path, k.readAgain)) return false;
    return true;
}

bool DesignFrame::runCalculation(const std::function<bool()>& run) {
    // A click that reaches the window while its run goes on is the kind's to
    // turn away: the run going on keeps the loads window's values.
    if (m_running) return run();
    if (!usedFilesToldBeforeRun()) return false; // a file it rests on changed: Cancel runs nothing
    // A run of other inputs than those its notices were told of: told again.
    if (m_noticesHeld == 0) m_runNotices.forgetUnless(inputsDigest());
    LoadsModule* lw = openLoadsWindow();
    const QPointer<QObject> window = dynamic_cast<QObject*>(lw);
    const bool isWindow = !window.isNull();
    std::optional<LoadsRunValues> before;
    if (lw) before = loadsRunValuesOf(*lw);
    bool completed = false;
    {
        const QScopedValueRollback<bool> running(m_running, true);
        const RunInProgress inProgress(calculateButtons());
        completed = run();
    }
    if (std::exchange(m_closeAfterRun, false)) closeOnceTheRunHasEnded(this);
    // Trial inlet temperatures, and the heat pumps rated at them, are no
    // change the user made: a run without results takes them back.
    if (!completed && before && (!isWindow || window) && openLoadsWindow() == lw)
        putBackLoadsRunValues(*lw, *before);
    return completed;
}

int DesignFrame::checkZoneFile() {
    LoadsModule* lw = LoadsHome();
    if (!lw) return vbNo;
    // A zone or hourly loads file another program changed since its loads
    // were read or saved here (cut, replaced, removed): told once, naming
    // it, with the choice to keep the loads the program holds (saved into
    // it) or to take the file's.
    if (lw == linkedLoads()) {
        const LoadsFilesTold told = lw->loadsFilesToldBefore(false);
        if (told == LoadsFilesTold::Cancelled) {
            MsgBox(this, rt(1207, "Project file not saved."), vbExclamation | vbOKOnly);
            return vbCancel;
        }
        if (told == LoadsFilesTold::Answered) TransferLoadsVariablesIn();
    }
    if (!lw->holdsUnsavedZones() || lw->zonesKeptUnsaved()) return vbNo;
    if (lw->workingFileCheck() && loadsRules().hybridOn) return vbNo;
    const int answer =
        MsgBox(this, rt(1206, "Would you like to save the modified zone file first?"), vbYesNoCancel);
    if (answer == vbCancel) {
        MsgBox(this, rt(1207, "Project file not saved."), vbExclamation | vbOKOnly);
        return vbCancel;
    }
    if (answer != vbYes) return vbNo;
    lw->saveZonesToTheirFile();
    // Zones that are still unsaved (a cancelled or failed save of them): the
    // design is not saved either.
    if (lw->holdsUnsavedZones()) {
        MsgBox(this, rt(1207, "Project file not saved."), vbExclamation | vbOKOnly);
        return vbCancel;
    }
    DesignCommon& d = common();
    d.workingZoneDirectory = lw->workingZoneDirectory();
    d.workingFileCheck = lw->workingFileCheck();
    d.workingZoneFile = lw->workingZoneFile();
    return vbYes;
}

// ---- Reopening ---------------------------------------------------------------------------

void DesignFrame::forgetZones() {
    m_keptZoneFile.clear();
    m_keptHourlyFile.clear();
    DesignCommon& d = common();
    d.ReDimZoneList(0);
    d.zoneNumber = 0;
    d.zoneCount = 0;
}

bool DesignFrame::openZoneFileOfDesign() {
    DesignCommon& d = common();
    if (d.workingZoneFile.isEmpty()) {
        // Without a zone file the design holds no zones, whatever count the file gave.
        forgetZones();
        return true;
    }
    QString refusal, ofAnotherFolder;
    const QString zonePath = findWorkingZoneFile(d, documentsPath(), &refusal, &ofAnotherFolder);
    if (zonePath.isEmpty()) {
        openWithoutLoads(refusal.isEmpty() ? zoneFileNotFoundText(d.workingZoneFile)
                                           : zoneFileNotTakenText(refusal));
    } else if (d.linkType.isEmpty() && d.zoneNumber > 0) {
        // Loads the design kept without a loads window come back into the
        // design itself: no loads window is linked.
        takeKeptZones(zonePath);
    } else if (const KeptZonesRead r = readKeptZones(zonePath, rt(2815, "Zone"), d.activeSeries); !r.ok) {
        // A zone file its loads window could not read gives no loads: the
        // design opens without them, and no loads window opens for it.
        openWithoutLoads(zoneFileNotTakenText(r.message));
    } else {
        if (!restoreLink()) return false;
        // The loads window's Save writes into another project's zone file: said, naming it.
        if (!ofAnotherFolder.isEmpty() && linkedLoads())
            MsgBox(
                this,
                zoneFileOfAnotherFolderText(fromDocumentsFolder(ofAnotherFolder), loadsTitle(d.linkKind())),
                vbInformation | vbOKOnly);
    }
    return true;
}

void DesignFrame::openWithoutLoads(const QString& why) {
    DesignCommon& d = common();
    forgetZones();
    d.workingZoneFile.clear();
    d.workingZoneDirectory.clear();
    d.workingFileCheck = false;
    d.linkType.clear();
    setImgLinkLight(0, false);
    setImgLinkLight(8, false);
    // Without the loads they were worked out on, results read current are
    // stale; linked again to the same loads, they are current again.
    showResultsState();
    MsgBox(this, why, vbInformation | vbOKOnly);
}

bool DesignFrame::takeKeptZones(const QString& zonePath) {
    DesignCommon& d = common();
    const KeptZonesRead r = readKeptZones(zonePath, rt(2815, "Zone"), d.activeSeries);
    if (!r.ok) {
        openWithoutLoads(zoneFileNotTakenText(r.message));
        return false;
    }
    const int n = int(r.content.zones.size());
    d.ReDimZoneList(n);
    for (int i = 0; i < n; ++i)
        d.ZoneList[size_t(i)] = r.content.zones[size_t(i)];
    d.zoneNumber = n;
    d.zoneCount = n;
    d.includesHourlyData = r.includesHourlyData;
    d.hourlyDataFileName = r.hourlyDataFileName;
    // The files the zones were read from, as they were read.
    m_keptZoneFile = zonePath;
    m_keptHourlyFile = r.hourlyPath;
    m_knownFiles.note(zonePath);
    m_knownFiles.note(r.hourlyPath);
    // The file keeps the loads as entered; split loads are split again as
    // they were when saved.
    if (loadsRules().hybridOn && splitKeptLoads(d.loadsSplit))
        inHook("showLoadsSplit", [&] { showLoadsSplit(); });
    // Hourly loads its zone file names but that could not be read: that is
    // the one cause to tell, not a change of the zone file.
    if (!r.hourlyMessage.isEmpty())
        MsgBox(this, r.hourlyMessage, vbInformation | vbOKOnly);
    else
        tellLoadsChangedSinceSave();
    return true;
}

void DesignFrame::tellLoadsChangedSinceSave() {
    const DesignCommon& d = common();
    const ResultsRun& run = resultsRun();
    // Only results read current are told of: their run's loads are the ones saved.
    if (!run.hasResults() || d.loadsDigest.isEmpty() || loadsPart(run.runInputs()) != d.loadsDigest) return;
    if (loadsSinceSave(d, loadsRules()) == LoadsSinceSave::Changed) {
        // Named with its folder: a stale copy elsewhere is told from the file beside the design.
        const QString folder = QDir::isAbsolutePath(d.workingZoneDirectory)
                                   ? d.workingZoneDirectory
                                   : joinPath(documentsPath(), d.workingZoneDirectory);
        const QString zonePath = joinPath(folder, d.workingZoneFile);
        MsgBox(this, loadsChangedSinceSaveText(fromDocumentsFolder(zonePath)), vbInformation | vbOKOnly);
    }
}

bool DesignFrame::splitKeptLoads(const LoadsSplitRecord& split) {
    ownedByFrame("a split of the loads");
    try {
        return cvn::splitKeptLoads(common(), split);
    } catch (const VbError& e) {
        showError(e.messageText());
        return false;
    }
}

bool DesignFrame::restoreLink() {
    ownedByFrame("the link restore");
    DesignCommon& d = common();
    if (host().residentialView() && !d.linkType.isEmpty())
        d.linkType = windowFormName(WindowKind::ZoneManager);
    LoadsModule* lw = nullptr;
    int light = 0;
    if (d.linkKind() == WindowKind::ZoneManager || d.linkType.isEmpty()) {
        d.linkType = windowFormName(WindowKind::ZoneManager);
        lw = host().openZoneManager();
    } else if (d.linkKind() == WindowKind::AverageBlock) {
        lw = host().openAvgBlock();
        light = 8;
    } else {
        return true;
    }
    if (!lw) return true;
    const auto ask = [&] {
        const QString held = lw->workingZoneFile().isEmpty() ? rt(1204, "Untitled") + QStringLiteral(".zon")
                                                             : lw->workingZoneFile();
        return MsgBox(this, openWithUnsavedLoadsText(d.FileName, loadsTitle(d.linkKind()), held),
                      vbYesNoCancel | vbQuestion, saveDialogTitle());
    };
    if (!takeLoadsWindowBack(d, *lw, ask)) return false;
    setLoadsHome(lw);
    lw->setCaption(LinkCaption(loadsTitle(d.linkKind()), Caption()));
    setImgLinkLight(light, true);
    setImgLinkLight(6, false);
    lw->setImgLinkLight(0, true);
    lw->setImgLinkLight(6, false);
    const LoadsRules rules = loadsRules();
    openDesignZoneFile(d, *lw, rules);
    // The zone file holds the loads as entered: the loads window keeps them
    // as its loads before a split, and a split design has them split again
    // as they were when saved.
    if (rules.carriesHybrid && d.linkKind() != WindowKind::ZoneManager) {
        lw->createOrigGains();
        lw->createOrigLoads();
    }
    // A design file older than the split record holds the hybrid system on
    // with no split: it shows on, as the design holds it and runs with it.
    if (rules.hybridOn) {
        if (d.loadsSplit.by != LoadsSplitBy::None)
            lw->createNewLoads(d.loadsSplit.designDay, d.loadsSplit.totalFraction, d.loadsSplit.peakFraction);
        inHook("showLoadsSplit", [&] { showLoadsSplit(); });
    }
    // The first pull takes the loads the zone file holds now: the results
    // keep their state only when these are the loads the design was saved with.
    {
        const QScopedValueRollback<bool> restoring(m_restoringLink, true);
        TransferLoadsVariablesIn();
    }
    // Hourly loads the zone file names that the loads window could not read
    // were told as it read them: no change of the zone file to tell.
    const QString zoneFolder = QDir::isAbsolutePath(d.workingZoneDirectory)
                                   ? d.workingZoneDirectory
                                   : joinPath(documentsPath(), d.workingZoneDirectory);
    if (lw->includesHourlyData() || hourlyFileNamedBy(joinPath(zoneFolder, d.workingZoneFile)).isEmpty())
        tellLoadsChangedSinceSave();
    return true;
}

// ---- Files and printing ----------------------------------------------------------------------

void DesignFrame::showError(const QString& text) {
    MsgBox(this, text, vbExclamation | vbOKOnly);
}

// ---- The stale mark ----

QColor DesignFrame::staleColour(WindowKind kind) {
    // Each kind has its own pale shade, so a stale design reads as the kind
    // it is: salmon for the borehole, a deeper salmon for the horizontal
    // loop, lavender for the surface water.
    switch (kind) {
    case WindowKind::HorizontalDesign:
        return QColor(249, 191, 169);
    case WindowKind::SurfaceWaterDesign:
        return QColor(201, 201, 232);
    default:
        return QColor(255, 224, 208);
    }
}

void DesignFrame::showResultsState() {
    const ResultsState state = resultsState();
    const QColor face = state == ResultsState::Current ? QApplication::palette().color(QPalette::Button)
                                                       : staleColour(kind());
    for (QWidget* b : calculateButtons()) {
        if (!b) continue;
        if (b->palette().color(QPalette::Button) == face) continue;
        QPalette p = b->palette();
        p.setColor(QPalette::Button, face);
        b->setPalette(p);
    }
    if (state != std::exchange(m_toldState, state)) designChanged();
    inHook("resultsStateShown", [&] { resultsStateShown(); });
}

// ---- Settings ----

void DesignFrame::loadINIFile() {
    const QString docs = documentsPath();
    const SettingsFileResult r = inHook("readSettingsFile", [&] {
        return readSettingsFile(joinPath(docs, settingsFileName()), host().includeDesignerDetails(),
                                joinPath(docs, kDesignerDetailsFileName));
    });
    // Read only when something is there: any failure (a folder or a pipe
    // in its place included) is told, naming the file.
    if (!r.ok) showError(r.message);
}

void DesignFrame::LoadDesignerDetails() {
    const QString path = joinPath(documentsPath(), kDesignerDetailsFileName);
    if (!somethingAt(path)) return;
    const SettingsFileResult r = readDesignerDetails(path, common().project);
    if (!r.ok) showError(r.message);
}

bool DesignFrame::loadStartingSettings() {
    if (somethingAt(joinPath(documentsPath(), settingsFileName()))) {
        loadINIFile();
        return true;
    }
    if (host().includeDesignerDetails()) LoadDesignerDetails();
    return false;
}

bool DesignFrame::keepOwnZones(const QString& designPath) {
    DesignCommon& d = common();
    if (d.zoneNumber <= 0) return true;
    // The file the design names now.
    QString named;
    if (!d.workingZoneFile.isEmpty()) {
        QString directory = d.workingZoneDirectory;
        named = findWorkingZoneFile(d.workingZoneFile, directory, QFileInfo(designPath).absolutePath(),
                                    documentsPath());
    }
    // A loads window that holds the zones keeps them in the file it names;
    // a file it has not written yet is no file to name.
    if (linkedLoads() && !named.isEmpty()) return true;
    std::vector<std::shared_ptr<Zone>> zones;
    for (int i = 0; i < d.zoneNumber && i < int(d.ZoneList.size()); ++i)
        if (d.ZoneList[size_t(i)] && d.ZoneList[size_t(i)]->pump()) zones.push_back(d.ZoneList[size_t(i)]);
    if (zones.empty()) return true;
    const LoadsRules rules = loadsRules();
    const QString hourlyLine = rules.carriesHourly && d.includesHourlyData && !d.hourlyDataFileName.isEmpty()
                                   ? hourlyFileEntry(d.hourlyDataFileName)
                                   : noHourlyFileText();
    // A split design keeps its loads as entered in the file; Calculate splits them again.
    const QStringList lines = zoneFileLines(zones, zoneFileConditions(), rules.hybridOn, hourlyLine);
    // Loads its reader would refuse are not written; the reason names the input
    // (no file access error is it).
    if (const std::optional<QString> why =
            zoneLinesRefusal(lines, QFileInfo(designZoneFilePath(designPath)).fileName())) {
        showError(designNotSavedText(*why));
        return false;
    }
    // Never onto a file another open window holds or uses (gone from the disk since).
    const KeptZoneFile kept = keptZoneFileFor(designPath, named, lines);
    if (kept.write && refusedAsInUse(this, kept.path)) return false;
    QString error;
    if (kept.write && !writeZoneFile(kept.path, lines, &error)) {
        showError(error); // names the file and why it was not written
        return false;
    }
    d.workingZoneFile = QFileInfo(kept.path).fileName();
    d.workingZoneDirectory = QDir::cleanPath(QFileInfo(kept.path).absolutePath());
    d.workingFileCheck = true;
    // The file that keeps the zones now, as it holds them.
    if (m_keptZoneFile != kept.path || kept.write) {
        m_keptZoneFile = kept.path;
        m_knownFiles.note(kept.path);
    }
    return true;
}

std::vector<HoldsClaimedFiles::Held> DesignFrame::heldFiles() const {
    return m_claims.held();
}

bool DesignFrame::closeWithoutSaving() {
    m_closeAnswer = CloseNo;
    QWidget* window = parentWidget() ? parentWidget() : this;
    if (window->close()) return true;
    m_closeAnswer = 0;
    return false;
}

bool DesignFrame::loadCVNFile(const QString& path) {
    // A design open in another running copy of the program has one writer:
    // that one (here it opens read-only, if the user wants it).
    ClaimForOpen claim = claimForOpen(this, m_claims.claimOf(designFileRole()), path);
    if (!claim.open) return false;
    const QScopedValueRollback<bool> opening(m_frameOpening, true);
    // The caption and file name follow the file once it was read: a file
    // that cannot be read changes nothing of the window.
    const DesignFileResult r = inHook("readDesignFile", [&] { return readDesignFile(path); });
    if (!r.ok) {
        showError(r.message);
        return false;
    }
    const QFileInfo fi(path);
    m_claims.keep(designFileRole(), claim.claim);
    m_knownFiles.note(path);
    common().directoryName = QDir::cleanPath(fi.absolutePath());
    common().FileName = fi.fileName();
    setCaption(designCaptionForFile(windowTitleText(), path));
    // Cancel to a question about the loads window's unsaved loads opens nothing.
    if (!openZoneFileOfDesign()) return false;
    inHook("afterRead", [&] { afterRead(); });
    // A file older than the loads digest stored none: its results, read
    // current, are those of the loads the design took now.
    if (resultsRun().awaitsInputs()) resultsRun().readInputs(inputsDigest());
    // The state it opens with: as saved, unless its loads are not those it
    // was saved with (gone, unreadable or changed), or its reader found
    // numbers this program would not show (said once, here).
    m_openedState = resultsState();
    if (!r.notice.isEmpty() && m_openedState == ResultsState::Stale)
        MsgBox(this, r.notice, vbInformation | vbOKOnly);
    // Its fluid as opened: a strength past its published range, one that
    // no longer protects to the freezing point chosen, or results shown
    // below its freezing point (said once, here).
    const bool resultsShown = m_openedState == ResultsState::Current;
    if (const std::optional<QString> why =
            inHook("openedFluidNotice", [&] { return openedFluidNotice(resultsShown); }))
        MsgBox(this, *why, vbExclamation | vbOKOnly);
    return true;
}

bool DesignFrame::saveCVNFile(const QString& path) {
    // Saved from the back (the Quit's question), the design first takes
    // what its activation would: it writes what it would calculate on.
    if (calculatesOnLoadsWindow()) takeLoadsWindowOnActivation();
    // A design its files would not read back is not saved, in one message
    // for every kind: the files on disk stay as they were.
    if (const std::optional<QString> why = inHook("saveRefusal", [&] { return saveRefusal(); })) {
        showError(designNotSavedText(*why));
        return false;
    }
    // Never over a design that another running copy of the program holds,
    // nor over what another program wrote there since, unasked: taken, the
    // file opens in this window's place as File > Open opens it.
    FileClaim claim = m_claims.claimOf(designFileRole());
    const auto takeFile = [&] { return host().reopenDesignFile(*this, path); };
    if (!mayWriteOver(this, claim, m_knownFiles, path, takeFile)) return false;
    // The files the design rests on besides its loads window's.
    if (!usedFilesToldBefore(false, false)) return false;
    // Loads that no open loads window holds are kept in a zone file the design names.
    if (!keepOwnZones(path)) return false;
    reachedDesignSaveStep(DesignSaveStep::ZonesKept);
    // The digest of the loads it holds, against which it is reopened.
    DesignCommon& d = common();
    const QByteArray digest = std::exchange(d.loadsDigest, loadsDigest(d, loadsRules()));
    const DesignFileResult r = inHook("writeDesignFile", [&] { return writeDesignFile(path); });
    if (!r.ok) {
        d.loadsDigest = digest;
        // A value its reader would refuse (the writer reads its lines back
        // first) is the design's, not the disk's.
        if (r.errorNumber == ErrInvalidPropertyValue)
            showError(designNotSavedText(r.message));
        else
            showError(
                rt(16105, "The design file could not be written: %1").arg(QDir::toNativeSeparators(path)) +
                QLatin1Char('\n') + r.message);
        return false;
    }
    reachedDesignSaveStep(DesignSaveStep::DesignWritten);
    m_claims.keep(designFileRole(), claim);
    m_knownFiles.note(path);
    m_saved.setSaved(linesASaveWrites(), path);
    return true;
}

bool DesignFrame::saveINIFile() {
    const QString path = joinPath(documentsPath(), settingsFileName());
    const SettingsFileResult r = inHook("writeSettingsFile", [&] { return writeSettingsFile(path); });
    if (!r.ok) {
        showError(
            rt(16106, "The defaults file could not be written: %1").arg(QDir::toNativeSeparators(path)) +
            QLatin1Char('\n') + r.message);
        return false;
    }
    return true;
}

void DesignFrame::Print_Click() {
    // Option 0 the concise report (the residential one in the Residential
    // view), 1 the detailed one, 2 to 5 the loads and temperature reports of
    // the kinds that have them; any other option prints nothing here.
    static constexpr DesignReport reports[] = {DesignReport::Short, DesignReport::Detailed,
                                               DesignReport::Loads, DesignReport::LoadsTemps,
                                               DesignReport::Temps, DesignReport::Temps2};
    const int option = host().PrintOption();
    if (option < 0 || option >= std::min(printOptions(), int(std::size(reports)))) return;
    const bool residential = option == 0 && host().residentialView();
    host().showProjectReport(residential ? DesignReport::Residential : reports[option], *this);
}

} // namespace cvn
