#include "designframe/core/CloseFlow.h"

#include "contracts/core/DesignModule.h"
#include "contracts/core/LoadsModule.h"
#include "designframe/core/DesignFrameTexts.h"

#include <utility>

namespace cvn {

LoadsOnClose loadsOnClose(bool linkedWindowOpen, int otherLinkedDesigns, bool designSaved,
                          bool loadsUnsaved) {
    if (!linkedWindowOpen || otherLinkedDesigns > 0 || !loadsUnsaved || designSaved)
        return LoadsOnClose::Keep;
    return LoadsOnClose::AskThenReset;
}

CloseFlow::CloseFlow(Window window, DesignCloseHost& host, int& givenAnswer)
    : m_window(std::move(window)), m_host(host), m_given(givenAnswer) {}

LoadsModule* CloseFlow::linkedLoadsWindow() const {
    switch (m_window.design.linkKind()) {
    case WindowKind::ZoneManager:
        return m_host.zoneManager();
    case WindowKind::AverageBlock:
        return m_host.avgBlock();
    default:
        return nullptr;
    }
}

bool CloseFlow::closesWithoutQuestion() const {
    return cvn::closesWithoutQuestion(m_window.unsavedChanges(), linkedLoadsWindow());
}

int CloseFlow::askSaveBeforeClosing() const {
    const DesignModule& d = m_window.design;
    const QString name = d.FileName().isEmpty() ? d.Caption() : d.FileName();
    return m_window.ask(saveBeforeClosingText(name), saveDialogTitle());
}

int CloseFlow::askBeforeClosing() {
    m_given = 0;
    if (closesWithoutQuestion()) {
        m_given = CloseYes;
        return CloseYes;
    }
    const int answer = askSaveBeforeClosing();
    if (answer == CloseCancel) return CloseCancel;
    if (answer == CloseYes) {
        m_host.fileSave(m_window.design);
        if (m_window.unsavedChanges()) return CloseCancel; // the save did not happen
    }
    m_given = answer;
    return answer;
}

bool CloseFlow::keepOpen() {
    return false;
}

bool CloseFlow::close() {
    // An answer given ahead (the program's close) is taken without asking again.
    const int given = std::exchange(m_given, 0);
    const bool nothingToSave = !given && closesWithoutQuestion();
    const int answer = given ? given : nothingToSave ? int(CloseYes) : askSaveBeforeClosing();
    if (answer != CloseYes && answer != CloseNo) return keepOpen();
    const bool saved = answer == CloseYes;
    if (saved && !given && !nothingToSave) {
        m_host.fileSave(m_window.design);
        if (m_window.unsavedChanges()) return keepOpen(); // the save did not happen
    }

    // The loads window's own question comes before anything changes.
    DesignModule& d = m_window.design;
    LoadsModule* loads = linkedLoadsWindow();
    const int others = loads ? m_host.otherLinkedDesigns(d.linkKind(), d) : 0;
    const LoadsOnClose onLoads =
        loadsOnClose(loads != nullptr, others, saved, loads && loads->holdsUnsavedZones());
    if (onLoads == LoadsOnClose::AskThenReset && loads->CheckForSave() == -1) return keepOpen();

    // Save, Save As and Print follow the window in front once this one goes
    // (the main window derives them); the export of the closing design's
    // object goes with it.
    m_host.setCloseCommandEnabled(CloseCommand::FileExportIDF, false);
    m_host.clearSlot(d.kind(), d.Counter());
    m_host.addToWindowCounter(-1);
    m_window.leave();

    if (loads && others == 0) {
        if (onLoads != LoadsOnClose::Keep) loads->ResetLoadsModule();
        if (loads->zoneCount() == 0) loads->InitializeVariables();
    }
    if (!d.linkType().isEmpty())
        if (LoadsModule* home = d.LoadsHome()) m_host.cleanupLinks(*home);
    return true;
}

} // namespace cvn
