#pragma once
// The texts the piping window shows of a calculated network: the captions of
// the tree nodes, the rows of the review list and of the list of required
// pipes, and the captions, values and colours of the summary. Each is formed
// here from the network, the display options (the check marks of the main
// window's piping display menu), the flow mode and the unit system; the
// window only places them. Stored values are US units (ft, gpm, ft/s, US gal,
// ft of head, hp, kBtu/h); the metric forms are converted here, once.
//
// Every list cell carries two texts: the one shown (the user's decimal mark)
// and the one written to an export file ('.' whatever the locale), so that an
// export copies the list as shown without reading numbers back.

#include "piping/core/PipingCalculation.h"
#include "piping/core/PipingDesign.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>

namespace cvn::piping {

// The check marks of the piping display menu.
struct PipingDisplayOptions {
    bool pipePair = false; // values on pipe pairs and reverse-return pipe pairs
    bool circuit = false;  // values on circuits
    bool supply = false;   // values of pipe 1
    bool ret = false;      // values of pipe 2
    bool pipeSize = false;
    bool pipeType = false;
    bool length = false;
    bool eqvLength = false;
    bool flowRate = false;
    bool velocity = false;
    bool reynoldsNumber = false;
    bool volume = false;
    bool pressureDrop = false;
    bool totalBranchPressureDrop = false;
    bool balancingValvePressureDrop = false;
    bool groupName = false;
    bool multiSelect = false;
    bool review = false;
    bool removeUnits = false; // Remove Units on Export

    bool operator==(const PipingDisplayOptions&) const = default;
};

// The value options in caption, review and multi-select order: positions 1
// to 12 of the multi-select list (12 Group Name is no caption value).
constexpr int kDisplayValueCount = 12;
// The menu item of a position ("mnuDisplayPipeSize" .. "mnuDisplayGroupName");
// empty outside 1..12.
QString displayOptionMenuName(int position);
// The text of a position in the multi-select list ("Size", "Total Branch Pressure Drop", ...).
QString displayOptionText(int position);
// The check mark of a position; null outside 1..12.
bool* displayOption(PipingDisplayOptions& options, int position);
bool displayOptionValue(const PipingDisplayOptions& options, int position);
// The option behind any display menu item name (the twelve values, the four
// kind and pipe options, Multi-Select, Review, Remove Units); null for another name.
bool* displayOptionByMenuName(PipingDisplayOptions& options, const QString& menuName);

// One cell of a list: the text shown and the text an export writes.
struct ResultCell {
    QString text;
    QString fileText;
};

struct ResultRow {
    QString key;   // tree node key (review list); empty elsewhere
    QString image; // PipingNodeImage of the node (review list)
    std::vector<ResultCell> cells;
};

struct ResultTable {
    QStringList headers;
    std::vector<ResultRow> rows;
};

// ---- Node captions ----
// The caption of one unit and its displayName (the name and "     |" when it
// is shown with no value): sets unit.displayName, returns the node text.
QString PipingElementCaption(PipingUnit& unit, const PipingDisplayOptions& options, int mode, bool metric);
// Re-captions every node of the tree: each node's unit gets its displayName
// and the node its text. A node whose key has no unit keeps its text.
void DisplayPipingElementNames(PipingNetwork& network, const PipingDisplayOptions& options, int mode,
                               bool metric);

// ---- Review list ----
// Columns and rows as the display options choose them; rows in node
// collection order (the element of the first node first). Sub-items are the
// cells after the first (the name).
ResultTable ReviewListTable(const PipingNetwork& network, const PipingDisplayOptions& options, int mode,
                            bool metric);
// The column a rebuild sorts by: Group Name (1) when shown, else Name (0).
int reviewSortColumn(const PipingDisplayOptions& options);

// ---- List of required pipes ----
struct RequiredPipes {
    std::vector<int16_t> types;               // in order of first appearance
    std::vector<std::vector<int16_t>> sizes;  // per type, in order of first appearance
    std::vector<std::vector<double>> lengths; // ft, parallel to sizes
    double totalLength() const;
};
// Pipe lengths of every unit's two pipes by type and size (no extra or fitting lengths).
RequiredPipes CalculateRequiredPipes(const PipingNetwork& network);
// The three columns Type, Size, Length (ft) or Length (m).
ResultTable RequiredPipesTable(const RequiredPipes& pipes, bool metric);

// ---- Summary ----
// Neutral dark grey (64, 64, 64), Within green (0, 136, 0), Beyond red
// (255, 0, 0), DarkRed (187, 0, 0), Black.
// Stale: a number of results that no longer belong to the inputs held.
enum class ResultColour { Neutral, Within, Beyond, DarkRed, Black, Stale };

struct SummaryLabel {
    QString text;
    ResultColour colour = ResultColour::Neutral;
};

// What the summary reads besides the design.
struct SummaryState {
    int mode = PeakLoadFlowMode;
    bool metric = false;
    // The last calculation's results; null or not available: nothing calculated.
    const HydraulicResults* results = nullptr;
    // The results are those of earlier inputs: their numbers are shown marked.
    bool stale = false;
    QString fluidName; // the text of the fluid type box
};

struct PipingSummary {
    // Captions and values by control name ("lblResultsTotalPipeLength_1").
    QMap<QString, SummaryLabel> labels;
    int goldStars = 0;     // pbxStar_0 .. pbxStar_(goldStars-1)
    bool greyStars = true; // pbxStar_5 .. pbxStar_9
    // Counts of the overview.
    int moduleCount = 0;
    int manifoldCount = 0;
    int preManifoldCount = 0;
    int includedCircuitNumber = 0;
    double includedCircuitLength = 0; // ft
    // The numbers shown are those of earlier inputs (each marked Stale).
    bool stale = false;

    QString text(const QString& name) const { return labels.value(name).text; }
};

// The overview and results of the summary tab.
PipingSummary BuildPipingSummary(const PipingDesign& design, const SummaryState& state);
// Stars for a pumping power score in hp per 100 tons: 0 for no score.
int pumpingPowerStars(double score);

// ---- Circuit monitor ----
struct CircuitMonitorTexts {
    QString lengthHeading;     // label 0
    SummaryLabel included[2];  // length (4), number (7)
    SummaryLabel remaining[2]; // length (5), number (8)
};
CircuitMonitorTexts circuitMonitorTexts(const CircuitMonitor& monitor, bool metric);

// ---- Number texts ----
// A value in a display pattern in the user's locale, and the same in the C locale.
ResultCell numberCell(double value, const char* pattern, const QString& unit);

} // namespace cvn::piping
