#pragma once
// The grid-file part of the borehole window's Pattern page: the file name
// boxes, the "use external file" checks and the Browse / Clear / Show / Create
// commands, the reading of a grid file into the design, and the Grid Builder
// hand-over. The page hands it its controls and a few hooks; it never calls
// back into the page or the window.

#include "borehole/core/GridFiles.h"
#include "common/core/KnownFiles.h"

#include <QString>
#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace cvn {

class BoreholeDesign;
class ClaimedFiles;

// What the grid-file pane needs of its page.
struct BHGridFileHooks {
    // The page's controls (the top panel's entries are filled in when it is attached).
    std::array<QCheckBox*, 2>& useExternalFileCheck;
    std::array<QLineEdit*, 2>& fileNameText;
    std::array<QPushButton*, 4>& gridBrowseCommand; // Browse, Clear, Show, Create
    std::array<QLabel*, 6>& rowsLabel;              // 4 and 5 label the file name boxes
    QWidget*& gridFrame;                            // the top panel's rows frame
    std::function<BoreholeDesign&()> design;
    std::function<QWidget*()> messageParent;
    std::function<bool()> metric;     // the window's display units
    std::function<bool()> mainMetric; // the program's units (the written grid file's)
    std::function<bool()> gridLayoutActive;
    std::function<void(int)> switchPatternInputs; // 0 grid layout, 1 rectangular grid
    std::function<void()> showBoreCount;
    std::function<void(bool)> setGFunctionCheck;
    std::function<void(bool)> setExportAutoCadGridEnabled;
    std::function<void()> markCalculationStale;
    // Where the window keeps the claims of the files it saves (none: the
    // grid file written is claimed only while it is written).
    std::function<ClaimedFiles*()> claims;
};

class BHGridFilePane {
public:
    explicit BHGridFilePane(BHGridFileHooks hooks);

    // The file name boxes' text when no grid file is used.
    static QString noFileText();

    // True when the grid file named by the design was read whole.
    bool readGridFile();
    // The grid file the design's runs rest on, as the pane last read it;
    // empty while the design uses none.
    QString usedGridFile() const;
    // What the pane read of the grid files, as it read them.
    KnownFiles& knownGridFiles() { return m_known; }
    // The grid file the design uses, read again (the layout shown then): true
    // when it was read whole; a file that is not leaves the layout held.
    bool readGridFileAgain();
    void fileNameChanged(int index);
    void useExternalFileClicked(int index);
    // 0 Browse, 1 Clear, 2 Show, 3 Create.
    void browse(int index);
    void setFileNameBoxes(const QString& text);
    void setGridCommandsEnabled(bool clearAndShow);
    // True while the pane writes the file name boxes (their change handlers keep still).
    bool fileNameWriting() const { return m_fileNameWriting; }

    // ---- Grid Builder hand-over and AutoCAD export ----------------------------------
    bool moduleConnected() const;
    void setModuleConnected(bool connected);
    int boreNumGB() const { return m_boreNumGB; }
    void setBoreNumGB(int count) { m_boreNumGB = count; }
    QString gridFileNameGB() const { return m_gridFileNameGB; }
    void setGridFileNameGB(const QString& name) { m_gridFileNameGB = name; }
    double gridFileData2(int point, int coordinate) const { return m_gridFileData2.at(point, coordinate); }
    void setGridFileData2(int point, int coordinate, double metres) {
        m_gridFileData2.set(point, coordinate, metres);
    }
    double ACGridData(int point, int coordinate) const { return m_acGridData.at(point, coordinate); }
    void setACGridData(int point, int coordinate, double metres) {
        m_acGridData.set(point, coordinate, metres);
    }
    void RedimGridArray(int gridCount);
    void RedimACGridArray(int gridCount);
    void importGridBuilder();

    // The positions of the last grid file read whole (metres).
    const GridArray& previousGridData() const { return m_previousGridData; }
    int previousGridCount() const { return m_previousGridCount; }

private:
    BoreholeDesign& d() const;
    void giveUpGridAfterFailure(bool restoreRectangularCount);
    // After a grid file that was not taken: the general word, unless the
    // reading said already which file and which line it refused.
    void gridFileNotTaken();
    bool takeGridRead(const GridReadResult& result);
    // The grid file handed over by name (the Grid Builder's), held as it lies now.
    void holdGridFile(const QString& name);
    // Where a grid file name of the design leads; empty for one that leaves the folder.
    static QString gridPathOf(const QString& name);
    void useGridLayout();
    // Gives up the claim of a grid file the design no longer uses.
    void letGoOfUnusedFiles() const;

    BHGridFileHooks m_h;
    GridArray m_gridFileData2;
    GridArray m_acGridData;
    GridArray m_previousGridData;
    int m_previousGridCount = 0;
    bool m_gridRefusalShown = false; // the last readGridFile named the file it refused
    int m_boreNumGB = 0;
    QString m_gridFileNameGB;
    KnownFiles m_known;
    bool m_fileNameWriting = false;
};

} // namespace cvn
