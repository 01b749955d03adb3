// File > Open, Save, Save As, Print Report(s) and Print Setup of the design windows.

#include "app/ui/FileCommands.h"

#include "app/ui/Corvane.h"
#include "common/core/Folders.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"
#include "contracts/core/DesignModule.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

namespace cvn {

using namespace cvn::app;

namespace {

// The filter of the design file dialogs: design files first, then all files.
QString designFileFilter() {
    return QStringLiteral("Corvane Files (*.cvn)|*.cvn|All Files (*.*)|*.*|Text Files (*.txt)|*.txt");
}

QString ownFile(const cvn::DesignModule& w) {
    return QDir(w.directoryName()).filePath(w.FileName());
}

// Makes the documents folder current when it goes out of scope.
struct DocumentsCurrent {
    QString folder;
    ~DocumentsCurrent() { QDir::setCurrent(folder); }
};

// An unlinked design window that writes the zones it holds into a zone file of its own.
bool keepsOwnZones(const cvn::DesignModule& w) {
    return w.kind() == cvn::WindowKind::BoreholeDesign && w.zoneNumber() > 0;
}

} // namespace

void FileCommands::documentsCurrent() const {
    QDir::setCurrent(m_hooks.documents());
}

bool FileCommands::mnuFileOpen_Click() {
    DocumentsCurrent atEnd{m_hooks.documents()};
    QString initial = joinPath(m_hooks.documents(), QStringLiteral("work files"));
    if (m_main.registry().anyDesignWindowOpen()) {
        if (cvn::DesignModule* active = m_hooks.activeDesign())
            initial = active->FileName().isEmpty() ? active->directoryName() : ownFile(*active);
    }
    const QString path = GetOpenFileName(&m_main, QString(), designFileFilter(), initial);
    if (path.isEmpty()) return true;
    // A file that cannot be read raises its error to the main window, which reports it.
    m_main.LoadDesignerFile(QDir::cleanPath(path));
    return true;
}

bool FileCommands::mnuFileSave_Click() {
    WindowRegistry& r = m_main.registry();
    if (r.windowCounter <= 0) {
        // No child window: nothing to save (the commands are off, as the
        // active window, none, has them).
        documentsCurrent();
        return true;
    }
    cvn::DesignModule* w = m_hooks.activeDesign();
    if (!w) {
        documentsCurrent();
        return true;
    }
    saveDesign(*w);
    return true;
}

bool FileCommands::mnuFileSaveAs_Click() {
    WindowRegistry& r = m_main.registry();
    if (r.windowCounter < 1) {
        // No child window: nothing to save (the commands are off, as the
        // active window, none, has them).
        documentsCurrent();
        return true;
    }
    cvn::DesignModule* w = m_hooks.activeDesign();
    if (!w) {
        documentsCurrent();
        return true;
    }
    saveDesignAs(*w);
    return true;
}

void FileCommands::saveDesign(cvn::DesignModule& w) {
    if (!w.currentFileCheck()) {
        saveDesignAs(w);
        return;
    }
    if (w.linkType().isEmpty()) {
        // An unlinked design without zones keeps no zone file; a borehole
        // design that holds zones keeps them in the file it names (it writes
        // that file when needed).
        if (!keepsOwnZones(w)) w.setWorkingZoneFile(QString());
        if (w.saveCVNFile(ownFile(w))) w.saveINIFile();
        return;
    }
    DocumentsCurrent atEnd{m_hooks.documents()};
    // Cancel, or zones whose save did not happen, saves no design.
    const int answer = w.checkZoneFile();
    if (answer != vbNo && answer != vbYes) return;
    if (w.saveCVNFile(ownFile(w))) w.saveINIFile();
}

void FileCommands::saveDesignAs(cvn::DesignModule& w) {
    WindowRegistry& r = m_main.registry();
    DocumentsCurrent atEnd{m_hooks.documents()};
    int answer = vbNo;
    if (!w.linkType().isEmpty()) {
        answer = w.checkZoneFile();
    } else if (!keepsOwnZones(w)) {
        w.setWorkingZoneFile(QString());
    }
    if (answer != vbNo && answer != vbYes) return;

    QString initial;
    if (w.currentFileCheck())
        initial = w.FileName().isEmpty() ? w.directoryName() : ownFile(w);
    else
        initial = QDir(joinPath(m_hooks.documents(), QStringLiteral("work files"))).filePath(w.Caption());
    const QString chosen = GetSaveFileName(&m_main, QString(), designFileFilter(), initial);
    // A cancelled dialog saves nothing: what the window holds stays unsaved.
    if (chosen.isEmpty()) return;
    const QString path = QDir::cleanPath(QFileInfo(chosen).absoluteFilePath());

    // A file that another design window shows is not written over.
    const QString wanted = canonicalPath(path);
    const QString own = w.currentFileCheck() ? canonicalPath(ownFile(w)) : QString();
    const int highest = r.highestOccupiedSlot();
    for (int slot = 1; slot <= highest; ++slot)
        for (int kind = 0; kind <= 2; ++kind) {
            const QString& open = r.openWindowFiles(kind, slot);
            if (open.isEmpty() || canonicalPath(open) != wanted || wanted == own) continue;
            MsgBox(&m_main,
                   ResourceTextOr(
                       1201, QStringLiteral("File already open.  Please close the existing window first.")),
                   vbExclamation);
            return;
        }

    const DesignKind kind = kindOfFormName(w.name());
    const QFileInfo info(path);
    const QString name = info.fileName();
    const QString folder = QDir::cleanPath(info.absolutePath());
    // What the window showed before, put back when the file cannot be written.
    const QString oldCaption = w.Caption(), oldName = w.FileName(), oldFolder = w.directoryName();
    const bool oldCheck = w.currentFileCheck();
    const int fileKind = fileKindOf(kind);
    const int slot = w.Counter();
    const bool slotValid = fileKind >= 0 && slot >= 1 && slot <= MaxDesignSlots;
    const QString oldEntry = slotValid ? r.openWindowFiles(fileKind, slot) : QString();

    w.setCaption(savedDesignCaption(m_hooks.designTitle(kind, dynamic_cast<QWidget*>(&w)), name));
    if (slotValid) r.openWindowFiles(fileKind, slot) = path;
    w.setCurrentFileCheck(true);
    w.setFileName(name);
    w.setDirectoryName(folder);
    if (!w.saveCVNFile(path)) {
        w.setCaption(oldCaption);
        if (slotValid) r.openWindowFiles(fileKind, slot) = oldEntry;
        w.setCurrentFileCheck(oldCheck);
        w.setFileName(oldName);
        w.setDirectoryName(oldFolder);
        return;
    }
    w.saveINIFile();
}

bool FileCommands::mnuFilePrint_Click() {
    cvn::DesignModule* w = m_hooks.activeDesign();
    if (!w) return true;
    WindowRegistry& r = m_main.registry();
    m_hooks.runCommand([&] {
        // The report options and the report read the design with its loads.
        m_hooks.bringLoadsUpToDate(*w);
        const int kept = r.PrintOption;
        if (m_hooks.chooseReport(&m_main)) {
            if (r.PrintOption == 100) {
                r.PrintOption = kept;
                return;
            }
        }
        w->Print_Click();
    });
    return true;
}

bool FileCommands::mnuFilePrintSetup_Click() {
    if (qEnvironmentVariableIsSet("CORVANE_TEST")) return true;
    try {
        QPrinter printer;
        QPrintDialog dialog(&printer, &m_main);
        dialog.exec();
    } catch (...) {
    }
    return true;
}

} // namespace cvn
