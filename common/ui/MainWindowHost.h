#pragma once
// What any child window needs of the main window, for windows in folders
// that cannot include the main window itself: the enabled state of the File
// commands and toolbar buttons it sets on activation, the Units menu marks,
// the active child window and the count of open child windows. The main
// window implements it and installs itself with setMainWindowHost; until
// then (and in tests) a standalone host keeps the state itself.

#include <QPointer>
#include <QWidget>
#include <array>

namespace cvn {

// The main window's commands whose enabled state child windows set.
enum class MainCommand {
    FileSave,             // File > Save
    FileSaveAs,           // File > Save As
    FilePrint,            // File > Print Report(s)
    FilePrintSetup,       // File > Print Setup
    ToolbarSave,          // toolbar button 3
    ToolbarPrint,         // toolbar button 4
    FileExportIDF,        // File > Export File > Export IDF
    ExportAPS,            // File > Export File > Export APS
    ExportAutoCadGrid,    // File > Export File > Grid File to AutoCad
    ExportHybrid,         // File > Export File > Export Hybrid Loads
    ExportHybridMonthly,  // ... > Hybrid Monthly Loads Data
    ExportHybridHourly,   // ... > Hybrid Hourly Loads Data
    CoaxialBTRCalculator, // Tools > Coaxial BTR Calculator
};
constexpr int MainCommandCount = 13;

class MainWindowHost {
public:
    virtual ~MainWindowHost() = default;

    virtual void setCommandEnabled(MainCommand command, bool enabled) = 0;
    virtual bool commandEnabled(MainCommand command) const = 0;
    // Units > Metric carries the check mark.
    virtual bool metricMenuChecked() const = 0;
    // Enables or disables both Units items and checks Metric (true) or English.
    virtual void setUnitMenus(bool enabled, bool metricChecked) = 0;
    // The child window that has the focus (its widget), or none.
    virtual QWidget* activeChildWindow() const = 0;
    // The number of open child windows, and a window's own change of it.
    virtual int windowCounter() const = 0;
    virtual void addToWindowCounter(int delta) = 0;
};

// The installed host, else the standalone one.
MainWindowHost& mainWindowHost();
// Install the main window (null: back to the standalone host).
void setMainWindowHost(MainWindowHost* host);

// A host without a main window: it keeps the states itself.
class StandaloneMainWindowHost : public MainWindowHost {
public:
    void setCommandEnabled(MainCommand command, bool enabled) override {
        commands[static_cast<size_t>(command)] = enabled;
    }
    bool commandEnabled(MainCommand command) const override { return commands[static_cast<size_t>(command)]; }
    bool metricMenuChecked() const override { return metric; }
    void setUnitMenus(bool enabled, bool metricChecked) override {
        unitsEnabled = enabled;
        metric = metricChecked;
    }
    QWidget* activeChildWindow() const override { return active.data(); }
    int windowCounter() const override { return counter; }
    void addToWindowCounter(int delta) override { counter += delta; }

    std::array<bool, MainCommandCount> commands{};
    bool metric = false;
    bool unitsEnabled = true;
    QPointer<QWidget> active;
    int counter = 0;
};

} // namespace cvn
