#pragma once
// The results tab control `SSTab1` of the piping window: the Overview tab
// (system summary, operational performance with the flow-mode selector
// `FlowRateTypeCombo_1` and the balancing-valve button `cmdBalancingValve_1`,
// power, purging, the pumping power score in stars) and the Piping Materials
// List tab (the list of required pipes, its export and Get Quote). The page
// shows what PipingSummary and RequiredPipesTable formed; it calculates nothing.

#include "piping/core/PipingResultTexts.h"

#include <QHash>
#include <QTabWidget>
#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace cvn::piping {

class PipingSummaryPage : public QTabWidget {
    Q_OBJECT
public:
    explicit PipingSummaryPage(QWidget* parent = nullptr);

    // Captions, values, colours and stars of a summary.
    void showSummary(const PipingSummary& summary);
    // The list of required pipes (after a completed calculation), or no rows (ResetSummaryResults).
    void showRequiredPipes(const ResultTable& table);
    void clearRequiredPipes();

    // The text a label shows ("lblResultsTotalPipeLength_1"); empty for no such label.
    QString labelText(const QString& objectName) const;
    QLabel* label(const QString& objectName) const { return m_labels.value(objectName); }

    QComboBox* FlowRateTypeCombo = nullptr;   // FlowRateTypeCombo_1
    QPushButton* cmdBalancingValve = nullptr; // cmdBalancingValve_1
    QPushButton* SUHelpButton = nullptr;
    QTreeWidget* lsvRequiredPipes = nullptr;
    QPushButton* cmdRequiredPipesExport = nullptr;
    QPushButton* cmdGetQuote = nullptr;
    std::array<QLabel*, 10> pbxStar{};

signals:
    void helpRequested();     // SUHelpButton
    void getQuoteRequested(); // cmdGetQuote

private:
    QLabel* addLabel(QWidget* parent, const QString& name);
    QHash<QString, QLabel*> m_labels;
};

// The colour of a result label.
QColor resultColour(ResultColour colour);

} // namespace cvn::piping
