#pragma once
// What the zone manager needs of the main window beyond the loads host
// (cvn::LoadsHost): the window count and registry, the design windows it
// reaches through their link ids and slots, the equivalent full-load hours
// calculator, the browser window for help pages and the zone reports. The
// main window implements it and installs itself with setZoneManageHost;
// until then (and in tests) a standalone host keeps the state and records
// what it was asked.

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace cvn {

class LoadsModule;
struct TransferTarget;

class ZoneManageHost {
public:
    virtual ~ZoneManageHost() = default;

    // The number of open child windows (read while the window places itself).
    virtual int windowCounter() const = 0;
    // The zone manager closed: its open flag cleared, the window count lowered.
    virtual void zoneManagerClosed() = 0;

    // Design windows by slot (1..50).
    virtual bool sWExists(int slot) const = 0;
    virtual bool bHExists(int slot) const = 0;
    // The design window whose loads home shows, of whatever kind, takes
    // home's unit system.
    virtual void LinkedDesignSetMetric(LoadsModule& home) = 0;
    // The design window with that link id copies the loads of its loads window.
    virtual void TransferCall(int designLinkId) = 0;
    // The design window with that link id leaves its hybrid split.
    virtual void HybridReset(int designLinkId) = 0;
    // The loads window's loads may have changed: the designs linked to it
    // show their results state by the loads they would calculate on.
    virtual void LinkedLoadsChanged(LoadsModule& /*home*/) {}

    // The equivalent full-load hours calculator is open.
    virtual bool frmEqvHoursCalcExists() const = 0;
    // The calculator's loads into the selected zones of the target, for the
    // mode of the main window's TransferOption (0 cooling, 1 heating).
    virtual void TransferEqvHourCalcValues(const TransferTarget& target) = 0;

    // A new browser window on a local page, the given width (twips), not blocking.
    virtual void openBrowser(const QString& address, int widthTwips) = 0;

    // The zone reports: whether they can be printed, and printing them for a window.
    virtual bool zoneReportsAvailable() const = 0;
    virtual void PrintLoadsReport(QWidget* loadsWindow) = 0;
};

// The host the zone manager talks to: the installed one, else a standalone host.
ZoneManageHost& zoneManageHost();
void setZoneManageHost(ZoneManageHost* host);

// A host without a main window: no design windows, no calculator, no zone
// reports; the browser and the counts are recorded.
class StandaloneZoneManageHost : public ZoneManageHost {
public:
    int windowCounter() const override { return m_windowCounter; }
    void zoneManagerClosed() override;
    bool sWExists(int) const override { return false; }
    bool bHExists(int) const override { return false; }
    void LinkedDesignSetMetric(LoadsModule&) override {}
    void TransferCall(int designLinkId) override { transferCalls << designLinkId; }
    void HybridReset(int designLinkId) override { hybridResets << designLinkId; }
    bool frmEqvHoursCalcExists() const override { return false; }
    void TransferEqvHourCalcValues(const TransferTarget&) override {}
    void openBrowser(const QString& address, int) override { browserAddresses << address; }
    bool zoneReportsAvailable() const override { return false; }
    void PrintLoadsReport(QWidget*) override {}

    int m_windowCounter = 0;
    bool frmZoneManageWindowExists = false;
    QList<int> transferCalls;
    QList<int> hybridResets;
    QStringList browserAddresses;
};

} // namespace cvn
