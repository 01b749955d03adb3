#pragma once
// The results side of the piping window in one place: it owns the result
// views (review list, summary tabs, circuit monitor, multi-select panel,
// flow-mode selector and the result buttons of the calculation row) and runs
// the window's result operations over the design: DisplayPipingElementNames,
// SetupReviewListView, the summary refreshes, the list of required pipes and
// the exports. The window creates it, places its views in its panes and
// connects what the controller asks of it (the display options of the main
// window's menu, node texts, the property grid, the menu toggles).

#include "contracts/core/PipingReportSource.h"
#include "piping/core/PipingCalculation.h"
#include "piping/core/PipingResultTexts.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>

class QPushButton;

namespace cvn::piping {

class PipingCircuitMonitor;
class PipingDisplayOptionsPanel;
class PipingFlowModeSelector;
class PipingResultButtons;
class PipingReviewList;
class PipingSummaryPage;

class PipingResultsController : public QObject {
    Q_OBJECT
public:
    // The window's existing buttons of the calculation row (any may be null: made here).
    struct RowButtons {
        QPushButton* cmdReview = nullptr;
        QPushButton* cmdDisplayOptions = nullptr;
        QPushButton* cmdPurgingOptions = nullptr;
        QPushButton* cmdBalancingValve = nullptr;
        QPushButton* cmdExportReview = nullptr;
    };
    // The design whose results are shown; views are made with the given
    // parents and placed by the window.
    PipingResultsController(PipingDesign& design, QWidget* reviewParent, QWidget* summaryParent,
                            QWidget* monitorParent, QWidget* buttonRow, const RowButtons& existing,
                            QObject* parent = nullptr);

    // What the controller reads of the window and the main window.
    std::function<const HydraulicResults*()> results; // the design's current results (null: none)
    std::function<ResultsState()> resultsState; // their state (none: the design's record's, by its digest)
    std::function<PipingDisplayOptions()> displayOptions; // the menu's check marks
    std::function<bool()> mainMetric;                     // Corvane.Metric
    std::function<bool()> windowMetric;                   // MetricCheck
    std::function<bool()> updatingControls;
    std::function<QString()> fluidName; // the fluid type box's text
    // Every tree node's caption, by key: one walk over the tree, however large.
    std::function<void(const QHash<QString, QString>& captions)> setNodeTexts;
    // The same, read by the view straight from the tree: taken before
    // setNodeTexts where both are given.
    std::function<void(const PipingTree& tree)> setTreeTexts;
    std::function<void(const QString& key)> selectElement; // select the node, show its properties

    // DisplayPipingElementNames: captions of every node, then the review
    // list (when shown and not updating) and the multi-select list (when shown).
    void DisplayPipingElementNames();
    void SetupReviewListView();
    // Click of cmdReview: toggles the list and its export button.
    void cmdReview_Click();
    // The main window's Review option: shows (rebuilt) or hides the list.
    void showReview(bool shown);
    void UpdateSummaryOverview();
    void UpdateSummaryResults();
    // Clears the list of required pipes, then shows the summary again (the
    // results it reads are the design's; the views never write them).
    void ResetSummaryResults();
    // After a completed calculation: the list of required pipes.
    void CalculateRequiredPipes();
    // Multi-Select: opens the panel (its boxes and list from the menu) or closes it.
    void DisplayPipingOptionsMultiSelectList(bool open);
    // The texts of the window's pane controls (SetCircuitMonitorVariables).
    void SetCircuitMonitorVariables();
    void SetCircuitMonitorSwitchVariables();

    // The report's read of a summary label (PipingReportSource); empty for
    // a control the summary does not hold.
    QString summaryText(PipingControl control, int index) const;
    bool holdsSummaryControl(PipingControl control) const;

    PipingReviewList* review = nullptr;
    PipingSummaryPage* summary = nullptr;
    PipingCircuitMonitor* monitor = nullptr;
    PipingDisplayOptionsPanel* multiSelect = nullptr;
    PipingFlowModeSelector* selector = nullptr;
    PipingResultButtons* buttons = nullptr;
    int reviewState = 0; // chkReview: 1 while cmdReview shows the list
    RequiredPipes requiredPipes;

signals:
    // A display option is to be toggled on the main window's menu ("mnuDisplayVolume").
    void menuToggleRequested(const QString& menuItem);
    // Display Options: pop up the main window's display options menu.
    void displayOptionsMenuRequested();
    void purgingOptionsMenuRequested();
    void getQuoteRequested();
    void helpRequested();

private:
    PipingDisplayOptions options() const;
    PipingSummary summaryNow() const;
    PipingDesign& m_design;
    bool m_showResults = true;
};

} // namespace cvn::piping
