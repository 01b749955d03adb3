#pragma once
// Loads > Link and Loads > Unlink, the clean-up of a loads window whose links
// end, the unit sync and link counts the loads and design windows ask for,
// and the hand-overs of loads identified by link id. The window manager
// hands these commands what they need of it (LoadsLinkCommands::Hooks).

#include "app/core/DesignKinds.h"
#include "contracts/core/WindowKind.h"

#include <QByteArray>
#include <functional>

class QWidget;

namespace cvn {

class Corvane;
class DesignModule;
class LoadsModule;
class frmLinkOptions;

class LoadsLinkCommands {
public:
    using DesignKind = cvn::app::DesignKind;
    struct Hooks {
        // The window kind and the design kind of a window.
        std::function<cvn::WindowKind(QWidget*)> windowKindOf;
        std::function<DesignKind(QWidget*)> designKindOf;
        // Design windows by kind and slot (as design and as widget), by link id.
        std::function<cvn::DesignModule*(DesignKind, int slot)> designWindow;
        std::function<QWidget*(DesignKind, int slot)> designWidget;
        std::function<cvn::DesignModule*(int linkId)> designById;
        // The open loads window of a kind, and the last of each kind created.
        std::function<cvn::LoadsModule*(cvn::WindowKind)> openLoadsWindow;
        std::function<cvn::LoadsModule*()> zoneManager;
        std::function<cvn::LoadsModule*()> avgBlock;
        // Hides the monthly data and graph buttons of an unlinked design window.
        std::function<void(DesignKind, QWidget*)> hideResultsButtons;
        // Runs the link-type dialog (tests answer it).
        std::function<void(frmLinkOptions&)> answerLinkDialog;
    };

    LoadsLinkCommands(Corvane& mainWindow, Hooks hooks) : m_main(mainWindow), m_hooks(std::move(hooks)) {}

    bool mnuLink_Click();
    bool mnuUnlink_Click();
    void unlinkDesign(DesignKind kind, int slot);
    void releaseLink(DesignKind kind, int slot);
    void endLinksTo(cvn::WindowKind loads);
    void cleanupLinks(cvn::LoadsModule& loads);
    void linkedSetMetric(DesignKind kind, int slot, cvn::LoadsModule& loads);
    void linkedDesignSetMetric(cvn::LoadsModule& loads);
    // The designs linked to the loads window show their results state again
    // when the window's loads, its unsaved state or the design it shows
    // changed since it last told them.
    void linkedLoadsChanged(cvn::LoadsModule& loads);
    int linkCount(cvn::WindowKind loads) const;
    int otherLinkedDesigns(cvn::WindowKind loads, const cvn::DesignModule& closing) const;
    void TransferCall(int id);
    void HybridReset(int id);

private:
    // The open design windows linked to a loads window of the kind, but except.
    int linkedDesigns(cvn::WindowKind loads, const cvn::DesignModule* except) const;

    Corvane& m_main;
    Hooks m_hooks;
    QByteArray m_avgBlockTold, m_zoneManagerTold; // what linkedLoadsChanged last told of
};

} // namespace cvn
