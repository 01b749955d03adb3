#pragma once
// The loads host without a main window, which loadsHost() gives while none is
// installed: what the loads windows and their tests run on alone.
#include "loads/ui/LoadsHost.h"

#include <QPointer>
#include <QRect>
#include <QString>

namespace cvn {

class frmImport1;

// A host without a main window: it keeps the states and answers itself,
// opens the Import Loads window as a top-level window and records what it
// was asked. The equivalent full-load hours calculator belongs to the main
// window's tools; this host has none, so the two calls for it only count.
class StandaloneLoadsHost : public LoadsHost {
public:
    bool openCall() const override { return m_openCall; }
    bool residentialView() const override { return m_residential; }
    bool metricMenuChecked() const override { return m_metricMenu; }
    int TransferOption() const override { return m_transferOption; }
    void setTransferOption(int option) override { m_transferOption = option; }
    double import1TransferPLFm(int mode) const override;
    void setImport1TransferPLFm(int mode, double value) override;
    void endLinksTo(const QString& loadsFormName) override {
        ++unlinkCount;
        linksEndedTo = loadsFormName;
    }
    void Import1_Click(const QString& importfileName, int fileType) override;
    frmImport1* importWindow() const override;
    void TransferValuesToImport1() override;
    void mnuEqvHours_Click() override { ++eqvHoursCalls; }
    void TransferValuesFromImport1ToCalc(int mode) override { lastCalcTransferMode = mode; }
    void importWindowUnloaded() override;
    void setToolbarButtonEnabled(int index, bool enabled) override;
    void setFileMenuEnabled(FileMenuItem item, bool enabled) override;
    void setUnitsMenu(bool enabled, bool metricChecked) override;
    QRect clientArea() const override { return m_clientArea; }

    // State a test or a caller sets.
    bool m_openCall = false;
    bool m_residential = false;
    bool m_metricMenu = false;
    int m_transferOption = 0;
    double m_plf[2] = {0, 0};
    QRect m_clientArea{0, 0, 1024, 768};
    // What the host was asked.
    int unlinkCount = 0;
    QString linksEndedTo;
    int eqvHoursCalls = 0;
    int lastCalcTransferMode = -1;
    bool frmImport1Exists = false;
    int windowCounter = 0;
    bool toolbarEnabled[9] = {true, true, true, true, true, true, true, true, true};
    bool fileMenuEnabled[4] = {true, true, true, true};
    bool unitsEnabled = true;

private:
    QPointer<frmImport1> m_import;
};

} // namespace cvn
