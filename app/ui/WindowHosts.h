#pragma once
// What the window manager holds of the main window's hosts: the host of the
// design windows and the Import Loads window. The hosts themselves
// (MainWindowHosts) implement every folder's host interface over the main
// window and the window manager; the manager only owns them.

#include <QString>
#include <memory>

class QWidget;

namespace cvn {
class CorvaneWindowManager;
class DesignWindowHost;
} // namespace cvn

namespace cvn::app {

class WindowHosts {
public:
    virtual ~WindowHosts() = default;

    // The design windows' host, one for the borehole, horizontal and surface
    // water windows.
    virtual cvn::DesignWindowHost* designHost() const = 0;

    // Loads > Import Loads and the loads file import: the Import Loads window
    // brought forward with the file, or created; false when the program has
    // no such window.
    virtual bool openImportWindow(const QString& fileName, int fileType) = 0;
    virtual QWidget* importWindow() const = 0;

    // The charts' host is installed (the charts are part of the program).
    virtual bool chartsAvailable() const = 0;
};

// The hosts the program runs with, installed while they live.
std::unique_ptr<WindowHosts> makeMainWindowHosts(CorvaneWindowManager& manager);

} // namespace cvn::app
