#pragma once
// The main window as the windows of other folders see it: each folder
// declares what it needs of the main window as an interface (the design
// windows' DesignWindowHost, the loads windows' LoadsHost, ZoneManageHost and
// AvgBlockHost, the charts' ChartHost, every child window's MainWindowHost);
// this class implements them over the main window and its window manager
// and installs them while the window manager lives.

#include "app/ui/WindowHosts.h"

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

class MainWindowHosts : public WindowHosts {
public:
    explicit MainWindowHosts(CorvaneWindowManager& manager);
    ~MainWindowHosts() override;

    cvn::DesignWindowHost* designHost() const override;
    bool openImportWindow(const QString& fileName, int fileType) override;
    QWidget* importWindow() const override;
    bool chartsAvailable() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace cvn::app
