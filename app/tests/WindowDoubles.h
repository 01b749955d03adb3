/*
 * Doubles registers factories with a CorvaneWindowManager, so a design or loads window the manager
 * creates is a plain QWidget whose public members a test can set and read. Control runs from the
 * manager into the create and load lambdas, then into the windows' contract methods, and returns
 * to the manager from closeEvent. A design window pulls its series and zone number from the loads
 * window held in home. One fault is shared by both window classes and the factories, and the first
 * mayFail reached uses it up. A Doubles must be constructed before the manager is asked for a
 * window, and must stay alive for as long as its factories can run.
 */
#pragma once
// Small stand-ins of the design and loads windows for the window manager's
// tests: they keep the members of their contracts, record the calls the
// main window makes and close through the registry as the real windows do.

#include "app/ui/Corvane.h"
#include "app/ui/CorvaneWindowManager.h"
#include "common/core/TextFile.h"
#include "contracts/core/DesignModule.h"
#include "contracts/core/LoadsModule.h"
#include "loads/core/AvgBlockLoadsSource.h"
#include "loads/core/LoadsModel.h"
#include "loads/core/Zone.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace cvn::app::test {

// A fault the stand-ins raise where a real window's code could fail: set,
// the next stand-in call that may fail runs it (once), as a window whose
// file, engine or memory failed would.
struct StandInFault {
    // Empty means no fault is armed, and mayFail then returns without recording anything.
    std::function<void()> raise; // throws
    // Grows by one entry per fault that mayFail raises and is not emptied here, so a test that
    // raises several faults sees them in order.
    QStringList reached;         // where it was raised
};
// The static sits in an inline function, so every source file that includes this header arms and
// reads the same object. An armed fault that no call reaches stays armed for whatever runs next.
inline StandInFault& standInFault() {
    static StandInFault f;
    return f;
}
inline void mayFail(const char* where) {
    StandInFault& f = standInFault();
    if (!f.raise) return;
    // The fault is disarmed before it runs because raise() throws and nothing after it would
    // execute. For example, with a fault armed, saveCVNFile throws and leaves reached holding
    // "saveCVNFile"; a following checkZoneFile finds raise empty and returns its answer normally.
    const std::function<void()> raise = std::exchange(f.raise, nullptr);
    f.reached << QString::fromLatin1(where);
    raise();
}

// ---- A design window ----------------------------------------------------------

class FakeDesignWindow : public QWidget, public cvn::DesignModule {
public:
    FakeDesignWindow(CorvaneWindowManager& manager, cvn::app::DesignKind kind)
        : m(manager), designKind(kind) {
        // The object name carries the window's identity: kind() and name() are both worked out
        // from it, so it must be set before the manager asks for either.
        setObjectName(cvn::app::formNameOf(kind));
        lights.fill(false);
        // Of the nine lights, index 6 alone starts lit.
        lights[6] = true;
    }

    // ---- Identity ----
    cvn::WindowKind kind() const override { return cvn::windowKindOfFormName(objectName()); }
    QString name() const override { return objectName(); }
    QString Caption() const override { return windowTitle(); }
    void setCaption(const QString& c) override { setWindowTitle(c); }
    int myID() const override { return id; }
    void setMyID(int v) override { id = v; }
    int Counter() const override { return counter; }
    void setCounter(int v) override { counter = v; }

    // ---- Link ----
    cvn::LoadsModule* LoadsHome() const override { return home; }
    void setLoadsHome(cvn::LoadsModule* l) override { home = l; }
    QString linkType() const override { return link; }
    void setLinkType(const QString& t) override { link = t; }
    // The index goes to the array unchecked, so i must be 0 to 8 here; the loads window has one
    // light fewer and takes 0 to 7.
    bool imgLinkLight(int i) const override { return lights[size_t(i)]; }
    void setImgLinkLight(int i, bool v) override { lights[size_t(i)] = v; }
    // The call is logged before the fault point, so a failed transfer still shows in calls while
    // series and zones keep their old values. With a FakeLoadsWindow as home, a successful
    // transfer turns zones from 3 into 5 and series into "Norvale NV". With no home it only logs.
    void TransferLoadsVariablesIn() override {
        calls << QStringLiteral("TransferLoadsVariablesIn");
        mayFail("TransferLoadsVariablesIn");
        if (home) {
            series = home->activeSeries();
            zones = home->zoneNumber();
        }
    }
    void TransferLoadsVariablesOut() override {
        calls << QStringLiteral("TransferLoadsVariablesOut");
        mayFail("TransferLoadsVariablesOut");
    }
    void Form_Activate() override { calls << QStringLiteral("Form_Activate"); }
    // As the design windows: a kind with a hybrid split undoes it, and once
    // linked its loads window's too; surface water has no split.
    void resetHybridSplit() override {
        if (designKind == cvn::app::DesignKind::SurfaceWater) return;
        calls << QStringLiteral("cmdResetLoads_Click");
        // Both conditions are needed: a home without a link type, or a link type without a home,
        // resets this window alone. When both hold, the same entry name appears once in this
        // window's calls and once in the loads window's.
        if (!link.isEmpty() && home) home->cmdResetLoads_Click();
    }
    QString activeSeries() const override { return series; }
    void setActiveSeries(const QString& s) override { series = s; }
    int zoneNumber() const override { return zones; }
    std::shared_ptr<cvn::Zone> ZoneList(int) const override { return nullptr; }
    void ReDimZoneList(int n) override { calls << QStringLiteral("ReDimZoneList(%1)").arg(n); }
    int zoneCount() const override { return zoneCountValue; }
    void setZoneCount(int n) override { zoneCountValue = n; }
    void setZoneNumber(int n) override { zones = n; }
    QString workingZoneFile() const override { return zoneFile; }
    void setWorkingZoneFile(const QString& f) override { zoneFile = f; }
    int checkZoneFile() override {
        calls << QStringLiteral("checkZoneFile");
        mayFail("checkZoneFile");
        // The answer is whatever the test put in zoneAnswer, 7 unless changed; no file is looked
        // at.
        return zoneAnswer;
    }
    bool settingUnits() const override { return false; }
    void setSettingUnits(bool) override {}
    int MetricCheck() const override { return metric; }
    // Only a change of value counts as a click. From the initial 0, setting 0 logs nothing,
    // setting 1 logs one MetricCheck_Click, and setting 1 again logs nothing more. The value is
    // stored before the click runs, so it stays changed even if the click throws.
    void setMetricCheck(int v) override {
        if (v != metric) {
            metric = v;
            MetricCheck_Click();
        }
    }
    void MetricCheck_Click() override {
        calls << QStringLiteral("MetricCheck_Click");
        mayFail("MetricCheck_Click");
    }

    // ---- Files ----
    QString FileName() const override { return fileName; }
    void setFileName(const QString& n) override { fileName = n; }
    QString directoryName() const override { return directory; }
    void setDirectoryName(const QString& d) override { directory = d; }
    bool currentFileCheck() const override { return fileCheck; }
    void setCurrentFileCheck(bool on) override { fileCheck = on; }
    // A save can fail in two ways, by an exception from an armed fault or by a false return when
    // failWrites is set, and neither reaches the writer. Otherwise a real file of two heading
    // lines is written to path, and the result is that of the commit.
    bool saveCVNFile(const QString& path) override {
        calls << QStringLiteral("saveCVNFile(%1)").arg(path);
        mayFail("saveCVNFile");
        if (failWrites) return false;
        cvn::TextFileWriter w;
        w.line(QStringLiteral("Corvane Data File Version 10.0")).line(QStringLiteral("Borehole Design"));
        return w.commit(path);
    }
    bool saveINIFile() override {
        calls << QStringLiteral("saveINIFile");
        return true;
    }
    void Print_Click() override {
        // The print option is read from the registry at the moment of the call, so the entry shows
        // what the manager had set by then, not a later value.
        calls << QStringLiteral("Print_Click(%1)").arg(m.registry().PrintOption);
        mayFail("Print_Click");
    }
    // The mode indexes a two-element array without a check, so it must be 0 or 1, as in
    // percentTotalHybrid.
    double percentPeakHybrid(int mode) const override { return peakPercent[size_t(mode)]; }
    double percentTotalHybrid(int mode) const override { return totalPercent[size_t(mode)]; }
    cvn::ProjectInfo projectInformation() const override { return project; }
    void setProjectInformation(const cvn::ProjectInfo& info) override { project = info; }

    CorvaneWindowManager& m;
    cvn::app::DesignKind designKind;
    int id = 0, counter = 0;
    // Borrowed, not owned: this class never deletes the loads window and does not notice its
    // destruction, so the pointer has to be reset through setLoadsHome before that window goes
    // away.
    cvn::LoadsModule* home = nullptr;
    QString link, series, zoneFile, fileName, directory;
    std::array<bool, 9> lights{};
    int zones = 3, zoneCountValue = 3;
    int metric = 0;
    bool fileCheck = false;
    bool failWrites = false;
    // Starts true, so a window opened without a file counts as loaded; only the factory's load
    // step changes it.
    bool loadedOk = true;
    int zoneAnswer = 7;
    std::array<double, 2> peakPercent{0, 0}, totalPercent{0, 0};
    cvn::ProjectInfo project;
    QStringList calls;

protected:
    // The close duties of a design window: its slot and the count.
    void closeEvent(QCloseEvent* e) override {
        // The manager is told while the window still exists, with the counter it holds at that
        // moment. Deletion comes after the accepted close, through the WA_DeleteOnClose attribute
        // set by the factory.
        m.designWindowClosed(designKind, counter);
        e->accept();
    }
};

// ---- A loads window ---------------------------------------------------------------

class FakeLoadsWindow : public QWidget, public cvn::LoadsModule, public cvn::AvgBlockLoadsSource {
public:
    FakeLoadsWindow(CorvaneWindowManager& manager, const QString& formName) : m(manager) {
        setObjectName(formName);
        lights.fill(false);
    }

    // As in the design window, the kind follows from the object name given to the constructor, and
    // closeEvent relies on the same name.
    cvn::WindowKind kind() const override { return cvn::windowKindOfFormName(objectName()); }
    QString name() const override { return objectName(); }
    cvn::LoadsModel& model() override { return loadsModel; }
    cvn::LoadsModel loadsModel;
    QString Caption() const override { return windowTitle(); }
    void setCaption(const QString& c) override { setWindowTitle(c); }
    bool imgLinkLight(int i) const override { return lights[size_t(i)]; }
    void setImgLinkLight(int i, bool v) override { lights[size_t(i)] = v; }
    void SetFocus() override {}
    int designLinkID() const override { return linkId; }
    void setDesignLinkID(int id) override { linkId = id; }
    void TransferCall(int incomingID) override {
        calls << QStringLiteral("TransferCall(%1)").arg(incomingID);
        mayFail("TransferCall");
    }
    int MetricCheck() const override { return metric; }
    // Unlike the design window, a change here is only stored: it triggers no click and leaves no
    // entry in calls.
    void setMetricCheck(int v) override { metric = v; }
    void MetricCheck_Click() override {}
    QString FileName() const override { return loadsFileName; }
    void setFileName(const QString& n) override { loadsFileName = n; }
    int LOZoneListCount() const override { return 0; }
    bool LOZoneListSelected(int) const override { return false; }
    void setLOZoneListSelected(int, bool) override {}
    int LOZoneListIndex() const override { return -1; }
    void LOZoneListAddItem(const QString&) override {}
    std::shared_ptr<cvn::Zone> ZoneList(int) const override { return nullptr; }
    void setZoneList(int, std::shared_ptr<cvn::Zone>) override {}
    void ReDimZoneList(int) override {}
    // Fixed at 5, which differs from the design window's initial 3, so a transfer into a design
    // window is visible in its zones.
    int zoneNumber() const override { return 5; }
    void setZoneNumber(int) override {}
    int zoneCount() const override { return 5; }
    bool includesHourlyData() const override { return false; }
    void setIncludesHourlyData(bool) override {}
    void setCbxHourlyData(int) override {}
    QString hourlyDataFileName() const override { return {}; }
    void setHourlyDataFileName(const QString&) override {}
    QString activeSeries() const override { return series; }
    void setActiveSeries(const QString& s) override { series = s; }
    QString workingZoneDirectory() const override { return {}; }
    void setWorkingZoneDirectory(const QString&) override {}
    QString workingZoneFile() const override { return {}; }
    void setWorkingZoneFile(const QString&) override {}
    bool workingFileCheck() const override { return false; }
    void setWorkingFileCheck(bool) override {}
    void setLOWorkingZoneText(const QString&) override {}
    double flowRate() const override { return 3; }
    void setFlowRate(double) override {}
    double inletTemp(int) const override { return 0; }
    void setInletTemp(int, double) override {}
    double totalSum(int, int) const override { return 0; }
    double peakMaxRef(int, int) const override { return 0; }
    double hoursRef(int, int) const override { return 0; }
    bool hybridModeOn() const override { return false; }
    void setHybridModeOn(bool) override {}
    bool outOfRangeErrorCool() const override { return false; }
    bool outOfRangeErrorHeat() const override { return false; }
    bool LOSaveCommandEnabled() const override { return false; }
    void setCommandEnabled(cvn::LoadsCommand, bool) override {}
    void showHoursAndDaysControls() override { calls << QStringLiteral("showHoursAndDaysControls"); }
    void hideHoursAndDaysControls() override { calls << QStringLiteral("hideHoursAndDaysControls"); }
    void setDesignLoadsFrameLook(const QString&, unsigned, bool) override {}
    void setImportFrameLook(const QString&, unsigned, bool) override {}
    void LOSaveCommand_Click() override {}
    void LOOpenZoneFile(bool, const QString&, const QString&) override {}
    void InitializeHeatPumpLists() override { calls << QStringLiteral("InitializeHeatPumpLists"); }
    void InitializeVariables() override {}
    void LOUpdatePumpsCommand_Click() override {}
    void SetFluidsTabbedPaneSwitchVariables() override {}
    void createOrigGains() override {}
    void createOrigLoads() override {}
    void createNewLoads() override {}
    void cmdResetLoads_Click() override { calls << QStringLiteral("cmdResetLoads_Click"); }
    void ResetLoadsModule() override {}
    bool ClearLoadsModule() override { return true; }
    void SelectZone(int) override {}
    cvn::ProjectInfo projectInformation() const override { return project; }
    void setProjectInformation(const cvn::ProjectInfo& info) override { project = info; }

    // ---- The Average Block Loads window's hybrid export ----
    void createNewLoads(bool, const double[2], const double[2]) override {}
    // The request is kept before the fault point, so a failed export can still be checked for its
    // four numbers, in the order p0, p1, t0, t1. The two tables are written only when writeTables
    // is set, into the documents folder the main window reports, and hold exactly the bytes the
    // test supplied; bytes left unset give empty files.
    void ExportHybridFile(double p0, double p1, double t0, double t1) override {
        exportRequests.push_back({p0, p1, t0, t1});
        mayFail("ExportHybridFile");
        if (writeTables) {
            const QString docs = m.mainWindow().specialFolderDocumentsPath();
            cvn::writeFileAtomically(docs + "/Hyb_Monthly.hyb", monthlyBytes);
            cvn::writeFileAtomically(docs + "/Hyb_Hourly.hyb", hourlyBytes);
        }
    }
    double TotalLoadsGraph(int, int) const override { return 0; }
    double PeakLoadsGraph(int, int) const override { return 0; }
    double outputTotalArray(int, int, int) const override { return 0; }
    double outputPeakArray(int, int, int) const override { return 0; }
    double inletLoadAirTemp(int) const override { return 0; }
    double inletLoadWaterTemp(int) const override { return 0; }

    CorvaneWindowManager& m;
    std::array<bool, 8> lights{};
    int linkId = 0;
    int metric = 0;
    QString series = QStringLiteral("Norvale NV");
    QString loadsFileName;
    cvn::ProjectInfo project;
    QStringList calls;
    std::vector<std::array<double, 4>> exportRequests;
    bool writeTables = false;
    QByteArray monthlyBytes, hourlyBytes;

protected:
    // The close duties of a loads window: its flag, the count, then the end
    // of the links to it.
    void closeEvent(QCloseEvent* e) override {
        // Both calls name the window by its kind, so the object name must still be the form name
        // it was created with, or the manager would close and unlink a different kind.
        m.loadsWindowClosed(cvn::windowKindOfFormName(objectName()));
        m.endLinksTo(cvn::windowKindOfFormName(objectName()));
        e->accept();
    }
};

// Installs stand-in factories for the three design kinds and both loads windows.
struct Doubles {
    // The lambdas handed to the manager capture this, so the object must not be copied or moved in
    // place of the original, and must outlive any use of the factories. Because they read the
    // members when called, a test can change seriesCount, gridFromFile or grid after construction
    // and the next call sees the new value.
    explicit Doubles(CorvaneWindowManager& manager) : m(manager) {
        using cvn::app::DesignKind;
        for (DesignKind kind : {DesignKind::Borehole, DesignKind::Horizontal, DesignKind::SurfaceWater}) {
            CorvaneWindowManager::DesignFactory f;
            f.create = [this, kind](CorvaneWindowManager& mm) -> QWidget* {
                auto* w = new FakeDesignWindow(mm, kind);
                // An accepted close also schedules the window's deletion, so neither the test nor
                // this struct deletes it.
                w->setAttribute(Qt::WA_DeleteOnClose);
                designs.push_back(w);
                return w;
            };
            f.load = [this](QWidget* w) {
                // The cast is unchecked and holds because the widget comes from the create lambda
                // of the same factory.
                auto* d = static_cast<FakeDesignWindow*>(w);
                d->calls << QStringLiteral("Form_Load");
                if (standInFault().raise) {
                    // A design that opens its loads window and then fails,
                    // as one whose zone file is refused.
                    const std::function<void()> later = std::exchange(standInFault().raise, nullptr);
                    // The fault is set aside during this call because opening a loads window
                    // passes through the "loads create" fault point, which would use it up too
                    // early. Once re-armed, it is raised under "design load", with the loads
                    // window already open and the file part below not reached.
                    m.mainWindow().mnuZoneManage_Click();
                    standInFault().raise = later;
                    mayFail("design load");
                }
                // Runs only when the registry says a file is being opened. A path such as
                // "/jobs/a.cvn" is split into the file name "a.cvn" and the directory "/jobs", and
                // the caption is built from the design's title and that name. A file with the line
                // "unreadable" makes loadedOk false, which the factory's loadedOk then reports, so
                // load must run before it.
                if (m.registry().openCall) {
                    // The window reads the file it is opened for.
                    const QString path = m.registry().designModuleFilename;
                    d->fileName = QFileInfo(path).fileName();
                    d->directory = QFileInfo(path).absolutePath();
                    d->setCaption(
                        cvn::app::savedDesignCaption(cvn::app::designTitle(d->designKind), d->fileName));
                    d->loadedOk = !cvn::readTextLines(path).contains(QStringLiteral("unreadable"));
                }
            };
            f.loadedOk = [](QWidget* w) { return static_cast<FakeDesignWindow*>(w)->loadedOk; };
            // Only the borehole factory gets these two hooks; for the other two kinds they stay as
            // a new DesignFactory leaves them.
            if (kind == DesignKind::Borehole) {
                f.hideResultsButtons = [](QWidget* w) {
                    static_cast<FakeDesignWindow*>(w)->calls << QStringLiteral("hideResultsButtons");
                };
                f.gridLayout = [this](QWidget*, CorvaneWindowManager::GridLayout& layout) {
                    mayFail("gridLayout");
                    // A false return leaves the caller's layout untouched. The fault point comes
                    // first, so an armed fault is raised even when there is no grid to give.
                    if (!gridFromFile) return false;
                    layout = grid;
                    return true;
                };
            }
            m.setDesignFactory(kind, f);
        }
        for (const QString& form : {cvn::app::ZoneManagerForm, cvn::app::AvgBlockForm}) {
            CorvaneWindowManager::LoadsFactory f;
            // The form name is captured by value, since the list the loop runs over is gone by the
            // time the manager calls this.
            f.create = [this, form](CorvaneWindowManager& mm) -> QWidget* {
                // Failing before the window is allocated means a refused creation leaves no widget
                // behind and adds no entry to loads.
                mayFail("loads create");
                auto* w = new FakeLoadsWindow(mm, form);
                w->setAttribute(Qt::WA_DeleteOnClose);
                loads.push_back(w);
                return w;
            };
            f.seriesCount = [this](QWidget*) { return seriesCount; };
            m.setLoadsFactory(cvn::windowKindOfFormName(form), f);
        }
    }
    CorvaneWindowManager& m;
    // Windows stand in order of creation, and entries are never removed. Each QPointer turns null
    // when its window is deleted, so a test must check an entry before using it, and the size
    // counts windows created, not windows open.
    std::vector<QPointer<FakeDesignWindow>> designs;
    std::vector<QPointer<FakeLoadsWindow>> loads;
    int seriesCount = 3;
    bool gridFromFile = true;
    CorvaneWindowManager::GridLayout grid;
};

} // namespace cvn::app::test
