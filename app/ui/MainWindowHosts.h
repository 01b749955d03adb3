#pragma once
// The main window as the windows of other folders see it: each folder
// declares what it needs of the main window as an interface (the design
// windows' DesignWindowHost, the loads windows' LoadsHost, ZoneManageHost and
// AvgBlockHost, the charts' ChartHost, every child window's MainWindowHost);
// this class implements them over the main window and its window manager
// and installs them while the window manager lives.

#include <QPointer>
#include <QString>
#include <memory>

namespace cvn {
class frmImport1;
class CorvaneWindowManager;
} // namespace cvn
class QWidget;

namespace cvn {
class DesignWindowHost;
class LoadsModule;
} // namespace cvn

namespace cvn::app {

class MainWindowHosts {
public:
    explicit MainWindowHosts(CorvaneWindowManager& manager);
    ~MainWindowHosts();

    // The design windows' host, one for the borehole, horizontal and surface
    // water windows.
    cvn::DesignWindowHost* designHost() const;

    // Loads > Import Loads and the loads file import: the Import Loads window
    // brought forward with the file, or created; false when the program has
    // no such window.
    bool openImportWindow(const QString& fileName, int fileType);
    QWidget* importWindow() const;

    // The charts' host is installed (the charts are part of the program).
    bool chartsAvailable() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace cvn::app
