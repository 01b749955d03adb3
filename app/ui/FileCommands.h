#pragma once
// File > Open, Save, Save As, Print Report(s) and Print Setup: which design
// window, which file and which folder. The design windows read and write
// their files themselves (cvn::DesignModule); the window manager hands these
// commands what they need of it (FileCommands::Hooks).

#include "app/core/DesignKinds.h"

#include <QString>
#include <functional>

class QWidget;

namespace cvn {

class Corvane;
class DesignModule;

class FileCommands {
public:
    using DesignKind = cvn::app::DesignKind;
    struct Hooks {
        // The documents folder.
        std::function<QString()> documents;
        // The design window that has the focus, or none.
        std::function<cvn::DesignModule*()> activeDesign;
        // A design's loads brought up to date from its loads window.
        std::function<void(cvn::DesignModule&)> bringLoadsUpToDate;
        // The title of a design window of a kind (its caption before the file name).
        std::function<QString(DesignKind, QWidget*)> designTitle;
        // Runs a command as the main window runs one (Corvane::runCommand).
        std::function<void(const std::function<void()>&)> runCommand;
        // The project report options dialog; false when the program has none.
        std::function<bool(QWidget* parent)> chooseReport;
    };

    FileCommands(Corvane& mainWindow, Hooks hooks) : m_main(mainWindow), m_hooks(std::move(hooks)) {}

    bool mnuFileOpen_Click();
    bool mnuFileSave_Click();
    bool mnuFileSaveAs_Click();
    bool mnuFilePrint_Click();
    bool mnuFilePrintSetup_Click();
    // Save and Save As of a given design window.
    void saveDesign(cvn::DesignModule& window);
    void saveDesignAs(cvn::DesignModule& window);

private:
    void documentsCurrent() const;

    Corvane& m_main;
    Hooks m_hooks;
};

} // namespace cvn
