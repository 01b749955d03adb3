#pragma once
// Helpers of the main-window tests: the language libraries of the build, a
// window manager that records what the main window asks of it, and child
// windows that stand in for the tool windows of other folders. The files and
// error numbers come from AppFixtures.h, shared with the core tests.

#include "app/tests/AppFixtures.h"
#include "app/ui/Corvane.h"
#include "app/ui/WindowManager.h"
#include "common/core/Resources.h"
#include "contracts/core/UnitSwitchWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>
#include <functional>

namespace cvn::app::test {

inline QString libraryFile(int lcid) {
    return QStringLiteral(CORVANE_BINARY_DIR "/resources/lib") + cvn::resourceLibraryName(lcid) +
           QStringLiteral(".so");
}
inline bool libraryBuilt(int lcid) {
    return QFileInfo::exists(libraryFile(lcid));
}

// Start-up options that load exactly one library (0: none).
inline Corvane::StartupOptions optionsWithLibrary(int lcid, QStringList arguments = {}) {
    Corvane::StartupOptions o;
    o.arguments = std::move(arguments);
    o.openResourceLibrary = [lcid] {
        cvn::unloadResourceLibrary();
        return lcid != 0 && cvn::loadResourceLibraryFile(libraryFile(lcid));
    };
    return o;
}

inline QString documentsFolder() {
    return QString::fromLocal8Bit(qgetenv("CORVANE_DOCUMENTS"));
}
inline QString appdataFolder() {
    return QString::fromLocal8Bit(qgetenv("CORVANE_APPDATA"));
}

// A child window standing in for a tool window: its form name, a unit check
// box, and a close that may be refused.
class FakeToolWindow : public QWidget, public cvn::UnitSwitchWindow {
public:
    explicit FakeToolWindow(const QString& formName, bool withUnitBox = true) {
        setObjectName(formName);
        setWindowTitle(formName);
        if (withUnitBox) {
            metricCheck = new QCheckBox(this);
            metricCheck->setObjectName(QStringLiteral("MetricCheck"));
            QObject::connect(metricCheck, &QCheckBox::toggled, [this](bool) { ++unitSwitches; });
        }
    }
    void setMetricCheck(int value) override {
        if (metricCheck) metricCheck->setChecked(value != 0);
    }
    QCheckBox* metricCheck = nullptr;
    int unitSwitches = 0;
    bool refuseClose = false;

protected:
    void closeEvent(QCloseEvent* e) override {
        if (refuseClose)
            e->ignore();
        else
            e->accept();
    }
};

// Records the commands the main window hands over. A borehole window is
// "created" by filling the next borehole slot of the registry, as the real
// window manager does.
class RecordingWindowManager : public WindowManager {
public:
    explicit RecordingWindowManager(Corvane* main) : m_main(main) {}
    QStringList calls;
    QList<bool> openCallDuringNew;
    QStringList tempDirectoryDuringNew;
    int activations = 0;
    bool createBoreholeWindows = true;
    std::function<QWidget*()> designerDetailsFactory;

    bool NewBorehole_Click() override {
        calls << QStringLiteral("NewBorehole");
        openCallDuringNew << m_main->registry().openCall;
        tempDirectoryDuringNew << m_main->registry().TempDirectory;
        if (createBoreholeWindows) {
            auto& r = m_main->registry();
            int highest = 0;
            for (int s = 1; s <= 50; ++s)
                if (r.bHExists[s]) highest = s;
            r.bHMarker = highest + 1;
            r.bHExists[r.bHMarker] = true;
            r.windowCounter += 1;
        }
        return true;
    }
    bool NewHorizontal_Click() override { return record("NewHorizontal"); }
    bool NewEnergySlab_Click() override { return record("NewEnergySlab"); }
    bool NewSurfaceWater_Click() override { return record("NewSurfaceWater"); }
    bool mnuFinance_Click() override { return record("mnuFinance"); }
    bool mnuThermalConductivity_Click() override { return record("mnuThermalConductivity"); }
    bool mnuPipingSystemBuilder_Click() override { return record("mnuPipingSystemBuilder"); }
    bool mnuPiping_Click() override { return record("mnuPiping"); }
    bool mnuAvgBlock_Click() override { return record("mnuAvgBlock"); }
    bool mnuZoneManage_Click() override { return record("mnuZoneManage"); }
    bool EditAdd_Click() override { return record("EditAdd"); }
    bool mnuDiffCalc_Click() override { return record("mnuDiffCalc"); }
    bool mnuEqvHours_Click() override { return record("mnuEqvHours"); }
    bool mnupumpPowerCalc_Click() override { return record("mnupumpPowerCalc"); }
    bool mnuGraphData_Click() override { return record("mnuGraphData"); }
    bool mnuGridBuilder_Click() override { return record("mnuGridBuilder"); }
    bool mnuCoaxialBTRCalculator_Click() override { return record("mnuCoaxialBTRCalculator"); }
    bool Import1_Click(const QString& file, int type) override {
        return record(QStringLiteral("Import1(%1,%2)").arg(file).arg(type).toLatin1().constData());
    }
    bool mnuFileOpen_Click() override { return record("mnuFileOpen"); }
    bool mnuFileSave_Click() override { return record("mnuFileSave"); }
    bool mnuFileSaveAs_Click() override { return record("mnuFileSaveAs"); }
    bool mnuFilePrint_Click() override { return record("mnuFilePrint"); }
    bool mnuFileExportIDF_Click() override { return record("mnuFileExportIDF"); }
    bool mnuExportAPS_Click() override { return record("mnuExportAPS"); }
    bool mnuExportHybridMonthly_Click() override { return record("mnuExportHybridMonthly"); }
    bool mnuExportHybridHourly_Click() override { return record("mnuExportHybridHourly"); }
    bool WriteGridScript(int unit) override {
        return record(QStringLiteral("WriteGridScript(%1)").arg(unit).toLatin1().constData());
    }
    bool mnuLink_Click() override { return record("mnuLink"); }
    bool mnuUnlink_Click() override { return record("mnuUnlink"); }
    bool pipingMenuCommand(QAction* item) override {
        return record((QStringLiteral("piping:") + item->objectName()).toLatin1().constData());
    }
    QWidget* createDesignerDetailsWindow() override {
        calls << QStringLiteral("createDesignerDetailsWindow");
        return designerDetailsFactory ? designerDetailsFactory() : nullptr;
    }
    bool Form_Activate(QWidget* w) override {
        calls << QStringLiteral("Form_Activate:") + formName(w);
        ++activations;
        return true;
    }

private:
    bool record(const char* name) {
        calls << QString::fromLatin1(name);
        return true;
    }
    Corvane* m_main;
};

// Installs a recording window manager and returns it.
inline RecordingWindowManager* installRecorder(Corvane& w) {
    auto rec = std::make_unique<RecordingWindowManager>(&w);
    RecordingWindowManager* raw = rec.get();
    w.setWindowManager(std::move(rec));
    return raw;
}

// Opens a stand-in tool window as the active child window and counts it.
inline FakeToolWindow* openToolWindow(Corvane& w, const QString& formName, bool withUnitBox = true) {
    auto* window = new FakeToolWindow(formName, withUnitBox);
    QMdiSubWindow* sub = w.addChildWindow(window);
    w.mdiArea()->setActiveSubWindow(sub);
    w.registry().windowCounter += 1;
    return window;
}

} // namespace cvn::app::test
