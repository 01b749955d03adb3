#pragma once
// The items of the main window's menus, sorted by what they open: the
// windows (walked for their placement and captions, and for their close
// questions), and the others, each with why no window walk opens it. A test
// of the frame fails on an item of the menus in neither list, so a window
// added to the menus is walked by every test that walks these.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QStringList>
#include <functional>

namespace cvn::app::test {

// Every window the main menu opens (the About box apart, which is modal and
// has its own tests), and the borehole window's g-function map.
inline const char* const kMenuWindows[] = {"NewBorehole",
                                           "NewHorizontal",
                                           "NewEnergySlab",
                                           "NewSurfaceWater",
                                           "mnuFinance",
                                           "mnuThermalConductivity",
                                           "mnuPipingSystemBuilder",
                                           "mnuPiping",
                                           "mnuAvgBlock",
                                           "mnuZoneManage",
                                           "mnuMonthlyLoadsImport",
                                           "EditAdd",
                                           "mnuDiffCalc",
                                           "mnuEqvHours",
                                           "mnuPumpPowerCalc",
                                           "mnuGraphData",
                                           "mnuGridBuilder",
                                           "mnuCoaxialBTRCalculator",
                                           "FluidProperties",
                                           "SoilProperties",
                                           "PipeProperties",
                                           "Conversions",
                                           "mnuDesignerInformation"};

// The main menu's other items, each with why the walk above does not open
// it: a new item is one of the windows above or says here why not.
inline const char* const kMenuItemsNoWindow[] = {
    // File dialogs (Qt's own, in the library's language: FramePictures) and
    // what the active window does with the file chosen.
    "mnuFileOpen", "mnuNewProject", "mnuFileOpenProject", "mnuFileSaveProject", "ArchiveProject",
    "mnuFileSave", "mnuFileSaveAs", "mnuFileExportIDF", "mnuExportAPS", "mnuExportHybridMonthly",
    "mnuExportHybridHourly", "mnuExportACGFeet", "mnuExportACGInches", "mnuExportACGMeters",
    "mnuExportACGcentimeters",
    // The active design's print options and previews (DesignFrameFilesTest),
    // Qt's printer set-up, and leaving the program.
    "mnuFilePrint", "mnuFilePrintSetup", "mnuFileExit",
    // Settings that show, hide or convert what is open.
    "mnuShowToolbar", "mnuCommercial", "mnuResidential", "Metric", "English",
    "mnuIncludeDesignerDetailsInProjects", "mnuUseCustomReportLogo", "mnuUnlink",
    // Links the active design; its choice of loads window is walked by the
    // frame's test (the program's tests answer it without showing it).
    "mnuLink",
    // Web addresses and the manual open outside the program.
    "mnuFeasibilityService", "mnuHelp", "mnuWebResources", "mnuOnlineForum", "mnuCheckForUpdates",
    "mnuTutorial"};

// Menu items that open a modal dialog, walked with a design window open.
inline const char* const kMenuDialogs[] = {"mnuAbout"};

// Every item of the main menu; the Window menu lists the windows open.
inline QStringList mainMenuItems(QMenuBar* bar) {
    QStringList names;
    std::function<void(QMenu*)> walk = [&](QMenu* menu) {
        for (QAction* a : menu->actions()) {
            if (a->isSeparator()) continue;
            if (a->menu()) {
                walk(a->menu());
                continue;
            }
            names << a->objectName();
        }
    };
    for (QAction* top : bar->actions())
        if (top->menu() && top->objectName() != QLatin1String("Window")) walk(top->menu());
    return names;
}

// The menu items that open a window (neither a dialog nor an item that opens
// no window), from the menus themselves.
inline QStringList menuWindowItems(QMenuBar* bar) {
    QSet<QString> notWindows;
    for (const char* item : kMenuItemsNoWindow)
        notWindows.insert(QLatin1String(item));
    for (const char* item : kMenuDialogs)
        notWindows.insert(QLatin1String(item));
    QStringList out;
    for (const QString& item : mainMenuItems(bar))
        if (!item.isEmpty() && !notWindows.contains(item)) out << item;
    return out;
}

} // namespace cvn::app::test
