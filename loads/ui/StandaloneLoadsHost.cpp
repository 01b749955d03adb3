// The loads host without a main window, and the one loadsHost() gives.
#include "loads/ui/StandaloneLoadsHost.h"

#include "loads/ui/LoadsTransfers.h"
#include "loads/ui/frmImport1.h"

namespace cvn {

namespace {
LoadsHost*& installedLoadsHost() {
    static LoadsHost* h = nullptr;
    return h;
}
} // namespace

LoadsHost& loadsHost() {
    static StandaloneLoadsHost standalone;
    return installedLoadsHost() ? *installedLoadsHost() : standalone;
}

void setLoadsHost(LoadsHost* host) {
    installedLoadsHost() = host;
}

double StandaloneLoadsHost::import1TransferPLFm(int mode) const {
    if (mode < 0 || mode > 1) raise(ErrSubscript);
    return m_plf[mode];
}

void StandaloneLoadsHost::setImport1TransferPLFm(int mode, double value) {
    if (mode < 0 || mode > 1) raise(ErrSubscript);
    m_plf[mode] = value;
}

void StandaloneLoadsHost::Import1_Click(const QString& importfileName, int fileType) {
    if (m_import) {
        m_import->setImportfileName(importfileName);
        m_import->setFileType(fileType);
        m_import->activateWindow();
        m_import->setFocus();
        return;
    }
    if (windowCounter < 0) windowCounter = 0;
    m_import = new frmImport1(nullptr);
    m_import->setAttribute(Qt::WA_DeleteOnClose);
    setUnitsMenu(true, m_metricMenu);
    m_import->setMetricCheck(m_metricMenu ? 1 : 0);
    m_import->setImportfileName(importfileName);
    m_import->setFileType(fileType);
    m_import->show();
    frmImport1Exists = true;
    ++windowCounter;
}

frmImport1* StandaloneLoadsHost::importWindow() const {
    return m_import;
}

void StandaloneLoadsHost::TransferValuesToImport1() {
    if (m_import) cvn::TransferValuesToImport1(*m_import);
}

void StandaloneLoadsHost::importWindowUnloaded() {
    frmImport1Exists = false;
    --windowCounter;
}

void StandaloneLoadsHost::setToolbarButtonEnabled(int index, bool enabled) {
    if (index >= 0 && index < 9) toolbarEnabled[index] = enabled;
}

void StandaloneLoadsHost::setFileMenuEnabled(FileMenuItem item, bool enabled) {
    fileMenuEnabled[static_cast<int>(item)] = enabled;
}

void StandaloneLoadsHost::setUnitsMenu(bool enabled, bool metricChecked) {
    unitsEnabled = enabled;
    m_metricMenu = metricChecked;
}

} // namespace cvn
