#pragma once
// File > Export File: the hybrid load tables, the AutoCAD script of a
// borehole layout, the EnergyPlus object and the APS results, and the Grid
// Builder's export to a borehole window. The window manager hands these
// commands what they need of it (ExportCommands::Hooks).

#include "app/core/DesignKinds.h"

#include <QString>
#include <array>
#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace cvn {

class Corvane;
class DesignModule;
class GridImportTarget;
class LoadsModule;
class frmExportGrid;
namespace app {
class ApsTransform;
}

// A borehole window's layout for the AutoCAD script.
struct ExportGridLayout {
    double boreholeDiameter = 0;                   // in
    std::vector<std::pair<double, double>> points; // x, y in metres
};

class ExportCommands {
public:
    using DesignKind = cvn::app::DesignKind;
    struct Hooks {
        // The documents folder.
        std::function<QString()> documents;
        // The design kind of a window (None for any other window), and
        // whether it is the Average Block Loads window.
        std::function<DesignKind(QWidget*)> designKindOf;
        std::function<bool(QWidget*)> isAverageBlock;
        // The Average Block Loads window, as a widget and as loads window.
        std::function<QWidget*()> avgBlockWidget;
        std::function<cvn::LoadsModule*()> avgBlockLoads;
        // Design windows by link id, by kind and slot, by form type and index.
        std::function<cvn::DesignModule*(int linkId)> designById;
        std::function<cvn::DesignModule*(DesignKind, int slot)> designWindow;
        std::function<QWidget*(int formType, int index)> designForm;
        // A design's loads brought up to date from its loads window.
        std::function<void(cvn::DesignModule&)> bringLoadsUpToDate;
        // A borehole window's layout (false when it has none from a grid
        // file) and its grid import.
        std::function<bool(QWidget*, ExportGridLayout&)> gridLayout;
        std::function<cvn::GridImportTarget*(QWidget*)> gridImportTarget;
        // Runs the design module selection of a grid export (tests answer it).
        std::function<void(frmExportGrid&)> answerExportGrid;
        // The converter of the APS export.
        std::function<cvn::app::ApsTransform&()> apsTransform;
    };

    ExportCommands(Corvane& mainWindow, Hooks hooks) : m_main(mainWindow), m_hooks(std::move(hooks)) {}

    bool mnuExportHybridMonthly_Click();
    bool mnuExportHybridHourly_Click();
    bool WriteGridScript(int unitCode);
    void exportGridToDesign(QWidget* parent, const QString& gridFile,
                            const std::vector<std::array<double, 2>>& metres);
    bool mnuFileExportIDF_Click();
    bool mnuExportAPS_Click();
    // Reads the hourly results and writes newAPSFile.aps in the documents
    // folder (through the XML document); false when nothing was written.
    bool ExportAPSFile();

private:
    bool hybridExport(bool hourly);
    // The borehole window of a grid export, chosen in the design module
    // selection (the registry's GBDesignerIndex); false when no borehole
    // window is open (said to messageParent).
    bool chooseBoreholeWindow(QWidget* messageParent);
    bool copyToChosenFile(const QString& source, const QString& folder, const QString& proposedName,
                          const QString& filter);
    QString documents() const { return m_hooks.documents(); }

    Corvane& m_main;
    Hooks m_hooks;
};

} // namespace cvn
