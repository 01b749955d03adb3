#pragma once
// What the Average Block Loads window needs of the main window beyond the
// loads host (cvn::LoadsHost): the window registry and count, the design
// windows it reaches by slot, the link hand-over and hybrid reset of a
// design window, the hybrid export menu items, the save-cancelled mark, the
// equivalent hours calculator's transfer, the charts and the zone reports.
// The main window implements it and installs itself with setAvgBlockHost;
// until then (and in tests) a standalone host answers and records.

#include <QString>

class QWidget;

namespace cvn {

struct TransferTarget;

class AvgBlockHost {
public:
    virtual ~AvgBlockHost() = default;

    // Corvane.windowCounter (read at load to place the window).
    virtual int windowCounter() const = 0;
    // The window closed: frmAvgBlockWindowExists cleared and the count lowered.
    virtual void avgBlockWindowClosed() = 0;

    // Corvane.bHExists, hZExists, sWExists for slots 1..50.
    virtual bool boreholeWindowExists(int slot) const = 0;
    virtual bool horizontalWindowExists(int slot) const = 0;
    virtual bool surfaceWaterWindowExists(int slot) const = 0;
    // The design window whose loads the loads window shows, of whatever
    // kind, follows the loads window's unit switch.
    virtual void LinkedDesignSetMetric(QWidget* loadsWindow) = 0;
    // The design window with this DesignLinkId pulls the loads of its loads window.
    virtual void TransferCall(int designLinkId) = 0;
    // The borehole or horizontal design window with this id runs its hybrid reset.
    virtual void HybridReset(int designLinkId) = 0;
    // The loads window's loads may have changed: the designs linked to it
    // show their results state by the loads they would calculate on.
    virtual void LinkedLoadsChanged(QWidget* /*loadsWindow*/) {}

    // File > Export Hybrid and its two items.
    virtual void setExportHybridEnabled(bool enabled) = 0;
    virtual void setExportHybridMonthlyEnabled(bool enabled) = 0;
    virtual void setExportHybridHourlyEnabled(bool enabled) = 0;

    // The equivalent full-load hours calculator is open; its values go into
    // the mode chosen in the Type of Transfer dialog (TransferOption) of the
    // window's selected zone.
    virtual bool frmEqvHoursCalcExists() const = 0;
    virtual void TransferEqvHourCalcValues(const TransferTarget& target) = 0;

    // The loads and hybrid charts and the zone reports: false when the
    // program has none, in which case the window's commands stay disabled.
    // The chart hooks get the Average Block Loads window itself, which is the
    // charts' cvn::LoadsGraphSource (contracts/core/GraphSources.h): the main
    // window opens a new loads chart (openLoadsGraph) or hybrid chart
    // (openHybridGraph, charts/ui/ChartOpeners.h) whose host answers
    // avgBlock() with dynamic_cast<const LoadsGraphSource*>(loadsWindow).
    virtual bool chartsAvailable() const = 0;
    virtual void openLoadsChart(QWidget* loadsWindow) = 0;
    virtual void openHybridChart(QWidget* loadsWindow) = 0;
    virtual bool reportsAvailable() const = 0;
    virtual void PrintLoadsReport(QWidget* loadsWindow) = 0;
};

// The installed host, else the standalone one.
AvgBlockHost& avgBlockHost();
// Install the main window (null: back to the standalone host).
void setAvgBlockHost(AvgBlockHost* host);

// A host without a main window: no design windows, no calculator, no charts
// and no reports; it counts what it was asked.
class StandaloneAvgBlockHost : public AvgBlockHost {
public:
    int windowCounter() const override { return m_windowCounter; }
    void avgBlockWindowClosed() override { ++closedCount; }
    bool boreholeWindowExists(int slot) const override;
    bool horizontalWindowExists(int slot) const override;
    bool surfaceWaterWindowExists(int) const override { return false; }
    void LinkedDesignSetMetric(QWidget*) override {}
    void TransferCall(int designLinkId) override { lastTransferCall = designLinkId; }
    void HybridReset(int designLinkId) override {
        ++hybridResetCount;
        lastHybridReset = designLinkId;
    }
    void setExportHybridEnabled(bool enabled) override { exportHybridEnabled = enabled; }
    void setExportHybridMonthlyEnabled(bool enabled) override { exportMonthlyEnabled = enabled; }
    void setExportHybridHourlyEnabled(bool enabled) override { exportHourlyEnabled = enabled; }
    bool frmEqvHoursCalcExists() const override { return false; }
    void TransferEqvHourCalcValues(const TransferTarget&) override {}
    bool chartsAvailable() const override { return false; }
    void openLoadsChart(QWidget*) override {}
    void openHybridChart(QWidget*) override {}
    bool reportsAvailable() const override { return false; }
    void PrintLoadsReport(QWidget*) override {}

    int m_windowCounter = 0;
    // Slots (1..50) whose borehole or horizontal window a test pretends to be open.
    int openBoreholeSlot = 0;
    int openHorizontalSlot = 0;
    int closedCount = 0;
    int lastTransferCall = 0;
    int hybridResetCount = 0;
    int lastHybridReset = 0;
    bool exportHybridEnabled = false;
    bool exportMonthlyEnabled = false;
    bool exportHourlyEnabled = false;
};

} // namespace cvn
