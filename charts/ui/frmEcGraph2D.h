#pragma once
// The results graph window: the time-step results of one borehole or
// horizontal design (its home window), or of a result data file imported
// into it. Eight series, each switched by a box: five temperatures on the
// left axis, power and heat on the right one.

#include "charts/core/ResultDataImport.h"
#include "charts/core/ResultsGraph.h"
#include "charts/ui/ChartWindow.h"
#include "charts/ui/DesignCharts.h"

class QLabel;
class QPushButton;
class QToolButton;

namespace cvn {

class frmEcGraph2D : public ChartWindow, public DesignChart {
    Q_OBJECT
public:
    explicit frmEcGraph2D(ChartHost& host = chartHost(), QWidget* parent = nullptr);

    // Set by the opener before the window loads; empty from the main window's menu.
    QString designHomeCaption;
    // The load: texts, home look-up and, with a home window, its graph.
    void Form_Load();

    // ---- Controls ----
    QToolButton* cmdClear = nullptr;
    QToolButton* cmdPrint = nullptr;
    QToolButton* cmdSave = nullptr;
    QToolButton* cmdImport = nullptr;
    QLabel* lblFileName = nullptr;
    QPushButton* cmdRawData = nullptr;
    ChartControl* ecGraph1() const { return m_chart; }

    // ---- Commands ----
    void CreateGraph(ChartControl& chart);
    void GRGraphCheck_Click(int index);
    void cmdClear_Click();
    void cmdRawData_Click();
    void cmdImport_Click();
    void cmdPrint_Click();
    void cmdSave_Click();
    void Import_Selected(int16_t option) override;

    // ---- State ----
    DesignHome home() const { return m_home; }
    bool dataImported() const { return m_dataImported; }
    int32_t importedStepCount() const { return m_imported.stepCount; }
    int firstGraphStep() const { return m_firstGraphStep; }
    QString importFolder() const { return m_importFolder; }
    QString importFileName() const { return m_importFileName; }
    const ImportedResults& imported() const { return m_imported; }
    // The enabled series controls of an opener: all eight boxes (true) or only EWT.
    void enableSeriesControls(bool allSeries, bool options, bool rawData);

    // ---- DesignChart ----
    // The home's series drawn again, with the series boxes as the user left
    // them; once a file was imported the window shows that, not its home.
    void readHomeAgain() override;
    DesignHome followedHome() const override { return m_showsHome ? m_home : DesignHome{}; }

protected:
    VbColour frameColourAfterPrint() const override { return kActiveTitleBarColour; }
    QPoint chartAreaOrigin() const override { return {120, 600}; }
    void layoutExtras(const ChartFrameLayout& layout) override;

private:
    // The home's series as its graph (the home window is read here only).
    void drawHome();
    bool ReadResultDataFile();
    void setSeriesControlsEnabled(bool enabled);
    std::array<bool, 8> boxStates() const;

    DesignHome m_home;
    bool m_showsHome = false;                         // the home's series, not an imported file's
    const ResultsGraphSource* m_homeSource = nullptr; // valid during the load only
    int m_homeGraphType = 1;
    bool m_dataImported = false;
    int m_firstGraphStep = 1;
    QString m_importFolder;
    QString m_importFileName;
    ImportedResults m_imported;
};

} // namespace cvn
