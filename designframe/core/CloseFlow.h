#pragma once
// The closing of a design window (borehole, horizontal, surface water), one
// flow for the three kinds. Its questions come in this order:
//   1. "Save <design> before closing?" (Yes saves through File > Save, which
//      asks about the linked loads window's unsaved zone file first);
//   2. when the design is the last one linked to a loads window that holds
//      unsaved loads and the design was not saved, the loads window's own
//      "Save <zone file> before closing?".
// Cancel at any of them, or a save that did not happen, keeps the window open
// before anything changed: no slot freed, no window count lowered, the loads
// window neither reset nor cleaned up, the window not hidden.

#include "contracts/core/WindowKind.h"

#include <QString>
#include <functional>

namespace cvn {

class DesignModule;
class LoadsModule;

// The answers of a Yes/No/Cancel question, as the message box returns them.
enum CloseAnswer : int { CloseCancel = 2, CloseYes = 6, CloseNo = 7 };

// The main window's commands a close turns on or off.
enum class CloseCommand {
    FileSave,       // File > Save
    FileSaveAs,     // File > Save As
    FilePrint,      // File > Print Preview
    FilePrintSetup, // File > Print Setup
    FileExportIDF,  // File > Export IDF
    ToolbarSave,    // toolbar button 3
    ToolbarPrint,   // toolbar button 4
};

// The same command in a host's own command list (its enum has these names).
template <typename Command> Command hostCommand(CloseCommand c) {
    switch (c) {
    case CloseCommand::FileSave:
        return Command::FileSave;
    case CloseCommand::FileSaveAs:
        return Command::FileSaveAs;
    case CloseCommand::FilePrint:
        return Command::FilePrint;
    case CloseCommand::FilePrintSetup:
        return Command::FilePrintSetup;
    case CloseCommand::FileExportIDF:
        return Command::FileExportIDF;
    case CloseCommand::ToolbarSave:
        return Command::ToolbarSave;
    case CloseCommand::ToolbarPrint:
        return Command::ToolbarPrint;
    }
    return Command::FileSave;
}

// What a design window's close needs of the main window. The three design
// windows' host interfaces give it.
class DesignCloseHost {
public:
    virtual ~DesignCloseHost() = default;
    // File > Save for the window (through Save As when it has no file yet);
    // a save that did not happen leaves the window's changes unsaved, which
    // is how the close tells it.
    virtual void fileSave(DesignModule& window) = 0;
    virtual LoadsModule* zoneManager() const = 0; // while open, else none
    virtual LoadsModule* avgBlock() const = 0;
    // Open design windows other than `closing` linked to that kind of loads window.
    virtual int otherLinkedDesigns(WindowKind loads, const DesignModule& closing) const = 0;
    virtual void cleanupLinks(LoadsModule& loads) = 0;
    virtual int windowCounter() const = 0;
    virtual void addToWindowCounter(int delta) = 0;
    // The closing window's registry slot (among the windows of its kind)
    // freed: its flag cleared, its open file entry emptied.
    virtual void clearSlot(WindowKind kind, int slot) = 0;
    virtual void setCloseCommandEnabled(CloseCommand command, bool enabled) = 0;
};

// What the loads window linked to a closing design becomes.
enum class LoadsOnClose {
    Keep,         // left as it is
    AskThenReset, // its own save question first; Cancel keeps the design open
};

// The rule for the loads window when a design linked to it closes. The
// window is the user's own: loads its file holds stay on show, after Yes or
// No (the design's close empties no window the user still has open). Only
// the last design linked to it (no other open design linked) touches it,
// and only after No with loads its file does not hold: it asks about them
// first, then is emptied (unsaved loads stay after Yes, the user having kept
// them at the zone-file question).
LoadsOnClose loadsOnClose(bool linkedWindowOpen, int otherLinkedDesigns, bool designSaved, bool loadsUnsaved);

class CloseFlow {
public:
    // The window side of the close.
    struct Window {
        DesignModule& design;
        // The design holds changes its file does not.
        std::function<bool()> unsavedChanges;
        // A Yes/No/Cancel question with the question icon; returns a CloseAnswer.
        std::function<int(const QString& text, const QString& title)> ask;
        // The window goes: it stops answering events and is hidden.
        std::function<void()> leave;
    };

    // givenAnswer is the window's store for an answer given ahead by the
    // program's close (0 for none).
    CloseFlow(Window window, DesignCloseHost& host, int& givenAnswer);

    // A design without unsaved changes (saved, or new and untouched), beside
    // loads their own file holds (or no loads window), closes without a
    // question.
    bool closesWithoutQuestion() const;
    // "Save <design> before closing?": the design by its file name, or by
    // its caption before it has one.
    int askSaveBeforeClosing() const;
    // The program's close asks every window before it closes any: Yes saves
    // at once. Returns Yes, No or Cancel (also for a save that did not
    // happen); the answer is kept for the close that follows.
    int askBeforeClosing();
    // The close: true when the window goes, false when it stays as it was.
    bool close();

private:
    LoadsModule* linkedLoadsWindow() const;
    bool keepOpen();

    Window m_window;
    DesignCloseHost& m_host;
    int& m_given;
};

} // namespace cvn
