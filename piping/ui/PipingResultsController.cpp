// The piping window's results controller: the result views and what they show after a calculation.
#include "piping/ui/PipingResultsController.h"

#include "piping/core/PipingFiles.h"

#include "piping/ui/PipingCircuitMonitor.h"
#include "piping/ui/PipingDisplayOptionsPanel.h"
#include "piping/ui/PipingResultLists.h"
#include "piping/ui/PipingSummaryPage.h"

#include <QPushButton>

namespace cvn::piping {

PipingResultsController::PipingResultsController(PipingDesign& design, QWidget* reviewParent,
                                                 QWidget* summaryParent, QWidget* monitorParent,
                                                 QWidget* buttonRow, const RowButtons& existing,
                                                 QObject* parent)
    : QObject(parent), m_design(design) {
    review = new PipingReviewList(reviewParent);
    review->setVisible(false);
    summary = new PipingSummaryPage(summaryParent);
    monitor = new PipingCircuitMonitor(
        design.network, [this] { return windowMetric && windowMetric(); }, monitorParent);
    multiSelect = new PipingDisplayOptionsPanel(reviewParent);
    selector = new PipingFlowModeSelector(design.currentFlowMode, this);
    buttons = new PipingResultButtons(buttonRow, existing.cmdReview, existing.cmdDisplayOptions,
                                      existing.cmdPurgingOptions, existing.cmdBalancingValve,
                                      existing.cmdExportReview);

    connect(review, &PipingReviewList::elementClicked, this, [this](const QString& key) {
        if (selectElement) selectElement(key);
    });
    connect(review, &PipingReviewList::displayOptionsRequested, this,
            &PipingResultsController::displayOptionsMenuRequested);
    connect(multiSelect, &PipingDisplayOptionsPanel::toggleRequested, this,
            &PipingResultsController::menuToggleRequested);
    connect(buttons->cmdReview, &QPushButton::clicked, this, &PipingResultsController::cmdReview_Click);
    connect(buttons->cmdDisplayOptions, &QPushButton::clicked, this, [this] {
        if (!multiSelect->isHidden()) emit menuToggleRequested(QStringLiteral("mnuDisplayMultiSelect"));
        emit displayOptionsMenuRequested();
    });
    connect(buttons->cmdPurgingOptions, &QPushButton::clicked, this, [this] {
        if (!multiSelect->isHidden()) emit menuToggleRequested(QStringLiteral("mnuDisplayMultiSelect"));
        emit purgingOptionsMenuRequested();
    });
    connect(buttons->cmdExportReview, &QPushButton::clicked, this,
            [this] { exportPipingList(review, listExportRows(*review), options().removeUnits); });
    connect(summary, &PipingSummaryPage::getQuoteRequested, this,
            &PipingResultsController::getQuoteRequested);
    connect(summary, &PipingSummaryPage::helpRequested, this, &PipingResultsController::helpRequested);
}

PipingDisplayOptions PipingResultsController::options() const {
    return displayOptions ? displayOptions() : PipingDisplayOptions{};
}

void PipingResultsController::DisplayPipingElementNames() {
    const PipingDisplayOptions o = options();
    piping::DisplayPipingElementNames(m_design.network, o, m_design.currentFlowMode,
                                      mainMetric && mainMetric());
    if (setTreeTexts) {
        setTreeTexts(m_design.network.tree);
    } else if (setNodeTexts) {
        QHash<QString, QString> captions;
        captions.reserve(m_design.network.tree.keys().size());
        for (const QString& key : m_design.network.tree.keys())
            captions.insert(key, m_design.network.tree.node(key).text);
        setNodeTexts(captions);
    }
    if (!review->isHidden() && !(updatingControls && updatingControls())) SetupReviewListView();
    if (!multiSelect->isHidden()) multiSelect->FillMultiSelectList(o);
}

void PipingResultsController::SetupReviewListView() {
    const PipingDisplayOptions o = options();
    review->SetupReviewListView(
        ReviewListTable(m_design.network, o, m_design.currentFlowMode, mainMetric && mainMetric()),
        reviewSortColumn(o));
}

void PipingResultsController::cmdReview_Click() {
    reviewState = 1 - reviewState;
    if (reviewState == 1) SetupReviewListView();
    review->setVisible(reviewState == 1);
    buttons->cmdExportReview->setVisible(reviewState == 1);
    if (!multiSelect->isHidden()) emit menuToggleRequested(QStringLiteral("mnuDisplayMultiSelect"));
}

void PipingResultsController::showReview(bool shown) {
    if (shown) SetupReviewListView();
    review->setVisible(shown);
}

PipingSummary PipingResultsController::summaryNow() const {
    SummaryState s;
    s.mode = m_design.currentFlowMode;
    s.metric = windowMetric && windowMetric();
    s.results = results ? results() : nullptr;
    // Numbers of earlier inputs are shown marked, not replaced by zeros.
    const auto state = [this] {
        return resultsState ? resultsState() : m_design.results.stateFor(pipingInputsDigest(m_design));
    };
    if (!s.results && state() == ResultsState::Stale) {
        s.results = &m_design.results.value();
        s.stale = true;
    }
    s.fluidName = fluidName ? fluidName() : QString();
    return BuildPipingSummary(m_design, s);
}

void PipingResultsController::UpdateSummaryOverview() {
    summary->showSummary(summaryNow());
}

void PipingResultsController::UpdateSummaryResults() {
    summary->showSummary(summaryNow());
}

void PipingResultsController::ResetSummaryResults() {
    summary->clearRequiredPipes();
    UpdateSummaryOverview();
    UpdateSummaryResults();
}

void PipingResultsController::CalculateRequiredPipes() {
    summary->clearRequiredPipes();
    if (m_design.network.pipingUnitCount() < 1) return;
    requiredPipes = piping::CalculateRequiredPipes(m_design.network);
    summary->showRequiredPipes(RequiredPipesTable(requiredPipes, mainMetric && mainMetric()));
}

void PipingResultsController::DisplayPipingOptionsMultiSelectList(bool open) {
    if (open) {
        multiSelect->showOptions(options());
        multiSelect->raise();
    }
    multiSelect->setVisible(open);
}

void PipingResultsController::SetCircuitMonitorVariables() {
    buttons->setTexts();
    multiSelect->setTexts();
    monitor->SetCircuitMonitorVariables();
    selector->fill();
}

void PipingResultsController::SetCircuitMonitorSwitchVariables() {
    monitor->SetCircuitMonitorSwitchVariables();
}

namespace {
const char* summaryLabelName(PipingControl c) {
    switch (c) {
    case PipingControl::lblResultsTotalPipeLength:
        return "lblResultsTotalPipeLength";
    case PipingControl::lblNumberofGHXModules:
        return "lblNumberofGHXModules";
    case PipingControl::lblResultsNumberofCircuits:
        return "lblResultsNumberofCircuits";
    case PipingControl::lblIncludedBalancingValves:
        return "lblIncludedBalancingValves";
    case PipingControl::lblResultsSystemFluidType:
        return "lblResultsSystemFluidType";
    case PipingControl::lblResultsSystemFluidVolume:
        return "lblResultsSystemFluidVolume";
    case PipingControl::lblOperations:
        return "lblOperations";
    case PipingControl::lblResultsSystemFlowRate:
        return "lblResultsSystemFlowRate";
    case PipingControl::lblResultsSystemPressureDrop:
        return "lblResultsSystemPressureDrop";
    case PipingControl::lblResultsReynoldsRange:
        return "lblResultsReynoldsRange";
    case PipingControl::lblTotalCircPumpPower:
        return "lblTotalCircPumpPower";
    case PipingControl::lblDesignScore:
        return "lblDesignScore";
    case PipingControl::lblResultsPurgeFlowRate:
        return "lblResultsPurgeFlowRate";
    case PipingControl::lblResultsPurgePressureDrop:
        return "lblResultsPurgePressureDrop";
    case PipingControl::lblRequiredPurgePumpPower:
        return "lblRequiredPurgePumpPower";
    default:
        return nullptr;
    }
}
} // namespace

bool PipingResultsController::holdsSummaryControl(PipingControl control) const {
    return summaryLabelName(control) != nullptr;
}

QString PipingResultsController::summaryText(PipingControl control, int index) const {
    const char* name = summaryLabelName(control);
    if (!name) return {};
    if (control == PipingControl::lblOperations) return summary->labelText(QLatin1String(name));
    return summary->labelText(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index));
}

} // namespace cvn::piping
