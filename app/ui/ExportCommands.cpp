// File > Export File and the Grid Builder's export to a borehole window.
#include "app/ui/ExportCommands.h"

#include "app/core/ApsExport.h"
#include "app/core/ExportFiles.h"
#include "app/ui/Corvane.h"
#include "app/ui/frmExportGrid.h"
#include "borehole/core/GridImportTarget.h"
#include "common/core/FileAccess.h"
#include "common/core/Folders.h"
#include "common/core/InputRules.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/core/VbError.h"
#include "common/ui/FilesInUse.h"
#include "common/ui/MessageBox.h"
#include "contracts/core/DesignModule.h"
#include "contracts/core/LoadsModule.h"
#include "loads/core/AvgBlockLoadsSource.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace cvn {

using namespace cvn::app;

namespace {

struct DocumentsCurrent {
    QString folder;
    ~DocumentsCurrent() { QDir::setCurrent(folder); }
};

} // namespace

bool ExportCommands::copyToChosenFile(const QString& source, const QString& folder,
                                      const QString& proposedName, const QString& filter) {
    QDir().mkpath(folder);
    const QString target = chooseExportFile(&m_main, QString(), filter, QDir(folder).filePath(proposedName));
    if (target.isEmpty()) return false;
    QString error;
    if (!copyFileExactly(source, target, &error)) {
        MsgBox(&m_main, GetResourceText(16814).arg(target, error), vbExclamation);
        return false;
    }
    return true;
}

// ======================================================================
// Hybrid load tables
// ======================================================================

bool ExportCommands::mnuExportHybridMonthly_Click() {
    return hybridExport(false);
}

bool ExportCommands::mnuExportHybridHourly_Click() {
    return hybridExport(true);
}

bool ExportCommands::hybridExport(bool hourly) {
    WindowRegistry& r = m_main.registry();
    if (!r.frmAvgBlockWindowExists) return true;
    QWidget* active = m_main.ActiveForm();
    const DesignKind kind = m_hooks.designKindOf(active);
    if (kind != DesignKind::Borehole && kind != DesignKind::Horizontal && !m_hooks.isAverageBlock(active))
        return true;

    auto noData = [this] {
        MsgBox(&m_main, ResourceTextOr(12890, QStringLiteral("No Hybrid data available for export.")),
               vbOKOnly);
    };
    auto* block = dynamic_cast<cvn::AvgBlockLoadsSource*>(m_hooks.avgBlockWidget());
    cvn::LoadsModule* loads = m_hooks.avgBlockLoads();
    if (!block || !loads) {
        noData();
        return true;
    }

    // The design window whose hybrid percentages split the loads: the active
    // one, or the one the Average Block Loads window shows (by its link id).
    // The loads window must show that window's loads; otherwise there is
    // nothing current to export.
    cvn::DesignModule* d = nullptr;
    if (kind != DesignKind::None) {
        d = dynamic_cast<cvn::DesignModule*>(active);
        if (d && d->linkKind() != cvn::WindowKind::AverageBlock) d = nullptr;
    } else {
        d = m_hooks.designById(loads->designLinkID());
        const DesignKind shown = d ? decodeDesignLinkId(loads->designLinkID()).kind : DesignKind::None;
        if (shown != DesignKind::Borehole && shown != DesignKind::Horizontal) d = nullptr;
        if (d && d->linkKind() != cvn::WindowKind::AverageBlock) d = nullptr;
    }
    if (!d || loads->designLinkID() != d->myID()) {
        noData();
        return true;
    }
    m_hooks.bringLoadsUpToDate(*d);

    // The table is written afresh for this export: one left by an earlier
    // export is never offered in its place.
    const QString source = joinPath(documents(), hybridTableName(hourly));
    QFile::remove(source);
    block->ExportHybridFile(d->percentPeakHybrid(0), d->percentPeakHybrid(1), d->percentTotalHybrid(0),
                            d->percentTotalHybrid(1));
    if (!fileExists(source)) {
        noData();
        return true;
    }
    DocumentsCurrent atEnd{documents()};
    copyToChosenFile(source, hybridCopyFolder(documents()),
                     hybridCopyName(hourly, QDateTime::currentDateTime()),
                     QStringLiteral("Hybrid Data Files (*.txt)|*.txt"));
    return true;
}

// ======================================================================
// AutoCAD grid script
// ======================================================================

bool ExportCommands::chooseBoreholeWindow(QWidget* messageParent) {
    WindowRegistry& r = m_main.registry();
    QList<frmExportGrid::Entry> boreholes;
    for (int slot = 1; slot <= MaxDesignSlots; ++slot)
        if (r.bHExists[slot])
            if (cvn::DesignModule* d = m_hooks.designWindow(DesignKind::Borehole, slot))
                boreholes.append({slot, d->Caption()});
    if (boreholes.isEmpty()) {
        MsgBox(messageParent, ResourceTextOr(6572, QStringLiteral("No Design modules available for export.")),
               vbExclamation);
        return false;
    }
    // Closing the dialog by its frame counts as Cancel.
    r.GBDesignerIndex[0] = -1;
    r.GBDesignerIndex[1] = -1;
    frmExportGrid dialog(r, boreholes, &m_main);
    m_hooks.answerExportGrid(dialog);
    return true;
}

bool ExportCommands::WriteGridScript(int unitCode) {
    WindowRegistry& r = m_main.registry();
    DocumentsCurrent atEnd{documents()};
    const QString none = ResourceTextOr(6572, QStringLiteral("No Design modules available for export."));
    if (!chooseBoreholeWindow(&m_main)) return true;
    if (r.GBDesignerIndex[0] == -1) {
        MsgBox(&m_main, none, vbOKOnly);
        return true;
    }
    try {
        QWidget* window = m_hooks.designForm(r.GBDesignerIndex[0], r.GBDesignerIndex[1]);
        r.GBDesignerIndex[0] = -1;
        r.GBDesignerIndex[1] = -1;
        ExportGridLayout layout;
        if (!window || !m_hooks.gridLayout(window, layout)) {
            MsgBox(
                &m_main,
                ResourceTextOr(6576, QStringLiteral("You must Select or Import an External Grid File in the "
                                                    "Borehole Design module.")),
                vbOKOnly);
            return true;
        }
        const QStringList lines = gridScriptLines(layout.boreholeDiameter, layout.points, unitCode);
        const QString folder = joinPath(documents(), QStringLiteral("CAD Files"));
        QDir().mkpath(folder);
        const QString target = chooseExportFile(
            &m_main, QString(), QStringLiteral("All Files (*.*)|*.*|Autocad Files(*.scr)|*.scr"),
            QDir(folder).filePath(ResourceTextOr(1204, QStringLiteral("Untitled")) + QStringLiteral(".scr")));
        if (target.isEmpty()) return true;
        TextFileWriter w;
        for (const QString& l : lines)
            w.line(l);
        if (!w.commit(target))
            MsgBox(&m_main, GetResourceText(16814).arg(target, w.errorString()), vbExclamation);
    } catch (const VbError& e) {
        if (e.number() == ErrFileNotFound || e.number() == ErrPastEndOfFile)
            ShowErrorMessage(&m_main, e.messageText());
    }
    return true;
}

// ======================================================================
// Grid Builder export
// ======================================================================

void ExportCommands::exportGridToDesign(QWidget* parent, const QString& gridFile,
                                        const std::vector<std::array<double, 2>>& metres) {
    WindowRegistry& r = m_main.registry();
    if (!chooseBoreholeWindow(parent)) return;
    if (r.GBDesignerIndex[0] == -1) return;
    QWidget* window = nullptr;
    try {
        window = m_hooks.designForm(r.GBDesignerIndex[0], r.GBDesignerIndex[1]);
    } catch (const VbError&) {
        window = nullptr;
    }
    r.GBDesignerIndex[0] = -1;
    r.GBDesignerIndex[1] = -1;
    cvn::GridImportTarget* target = window ? m_hooks.gridImportTarget(window) : nullptr;
    if (!target) return;
    const int count = static_cast<int>(metres.size());
    target->setModuleConnected(true);
    target->setGridFileNameGB(gridFile);
    target->setBoreNumGB(count);
    target->RedimGridArray(count);
    for (int i = 0; i < count; ++i) {
        target->setGridFileData2(i, 0, metres[static_cast<size_t>(i)][0]);
        target->setGridFileData2(i, 1, metres[static_cast<size_t>(i)][1]);
    }
    target->importGridBuilder();
}

// ======================================================================
// EnergyPlus object
// ======================================================================

bool ExportCommands::mnuFileExportIDF_Click() {
    const QString folder = joinPath(documents(), QStringLiteral("IDF Files"));
    const QString source = QDir(folder).filePath(QStringLiteral("GFunct5.idf"));
    if (!fileExists(source)) return true;
    DocumentsCurrent atEnd{documents()};
    copyToChosenFile(source, folder, QStringLiteral("GFunct.idf"), QStringLiteral("IDF Files (*.idf)|*.idf"));
    return true;
}

// ======================================================================
// APS results
// ======================================================================

bool ExportCommands::mnuExportAPS_Click() {
    // Only a file written now is offered: one left by an earlier export
    // would hand the user results that are not the last simulation's.
    if (!ExportAPSFile()) return true;
    const QString source = joinPath(documents(), QStringLiteral("newAPSFile.aps"));
    if (!fileExists(source)) return true;
    DocumentsCurrent atEnd{documents()};
    copyToChosenFile(source, joinPath(documents(), QStringLiteral("APS Files")),
                     QStringLiteral("APSFile.aps"), QStringLiteral("APS Files (*.aps)|*.aps"));
    return true;
}

bool ExportCommands::ExportAPSFile() {
    DocumentsCurrent atEnd{documents()};
    const QString docs = documents();
    const QString tempData = joinPath(docs, QStringLiteral("APS_tempData.txt"));
    try {
        ApsResults results;
        switch (readAPSTempData(tempData, results)) {
        case ApsReadResult::BadUnitDesignation:
            // Line 6 of the file, named.
            MsgBox(&m_main,
                   InputRefusal{QFileInfo(tempData).fileName(), 6,
                                ResourceTextOr(9059, QStringLiteral("Unit designation in file must be either "
                                                                    "'English' or 'Metric'."))}
                       .message(),
                   vbOKOnly);
            return false;
        case ApsReadResult::Failed:
            return false;
        case ApsReadResult::Ok:
            break;
        }
        const QString question = apsCountQuestion(results.recordCount);
        if (!question.isEmpty() && MsgBox(&m_main, question, vbYesNo) != vbYes) return false;

        const QString xmlPath = joinPath(docs, QStringLiteral("newAPSFile.xml"));
        const QString apsPath = joinPath(docs, QStringLiteral("newAPSFile.aps"));
        // The file of an earlier export goes first: only one written now is offered.
        QFile::remove(apsPath);
        QString error;
        if (!writeFileAtomically(xmlPath, apsXmlDocument(results), &error)) {
            MsgBox(&m_main, GetResourceText(16814).arg(xmlPath, error), vbExclamation);
            return false;
        }
        if (!m_hooks.apsTransform().available()) {
            MsgBox(&m_main, GetResourceText(16815).arg(QDir::toNativeSeparators(xmlPath)), vbExclamation);
            return false;
        }
        m_hooks.apsTransform().XML2APSTransform(0, xmlPath, apsPath);
        const QString companion = joinPath(docs, QStringLiteral("newAPSFile.apsxml"));
        if (!QFile::exists(companion)) raise(ErrFileNotFound);
        QFile::remove(companion);
        QFile::remove(xmlPath);
        return true;
    } catch (const VbError& e) {
        // Every error that stops the export says why (the converter's too),
        // naming the file where the file is what failed.
        if (e.number() == ErrFileNotFound || e.number() == ErrPastEndOfFile)
            ShowErrorMessage(&m_main, fileFailureText(tempData, e));
        else
            ShowErrorMessage(&m_main, e.messageText());
        return false;
    }
}

} // namespace cvn
