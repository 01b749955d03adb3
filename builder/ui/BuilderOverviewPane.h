#pragma once
// The builder window's system overview beside its pages: the import and
// manual entry options, the circuit, manifold and module counts and the
// circuit lengths, and the module design review with its warnings. It holds
// the review's state; the window's commands and the pages run its checks
// through the page hooks.

#include "builder/core/DesignChecks.h"
#include "builder/ui/BuilderPageKit.h"

#include <QWidget>
#include <array>

class QGroupBox;
class QLabel;
class QRadioButton;

namespace cvn {

class BuilderOverviewPane : public QWidget {
    Q_OBJECT
public:
    explicit BuilderOverviewPane(BuilderPageHooks& hooks);

    // Import (0) or manual entry (1) chosen, by its option or its caption.
    std::function<void(int index)> importModeClicked;

    const psb::ReviewState& review() const { return m_review; }
    void resetReview();
    void CheckCircuitLengthHeadLoss();
    void CheckModuleFlushing();
    void ReviewModuleDesign();

    void SetReportPaneVariables();
    void SetReportPaneSwitchVariables();
    void setManifoldCount(const QString& text);
    // The mode's caption in black, the other's in grey.
    void showImportMode(bool manual);
    bool importOptionChecked(int index) const;
    void checkImportOption(int index);
    // The options' captions.
    void setImportCaptions(const QString& import, const QString& manual);

private:
    bool metric() const { return h.metric(); }
    void showReview();

    BuilderPageHooks& h;
    psb::BuilderModel& m_b;
    psb::ReviewState m_review;

    std::array<QRadioButton*, 2> m_optImport{};
    QLabel* m_lblImport = nullptr;
    QLabel* m_lblManual = nullptr;
    QLabel* m_lblTotalCircuitNumber = nullptr;
    QLabel* m_lblDesignCircuits = nullptr;
    QLabel* m_lblManifoldNumber = nullptr;
    QLabel* m_lblModuleNumber = nullptr;
    QLabel* m_lblSingleLength = nullptr;
    QLabel* m_lblTotalLength = nullptr;
    std::array<std::array<QLabel*, 3>, 3> m_marks{}; // [row: circuitNumber, circuitSize, headerSize][picture]
    QLabel* m_warnDiameter = nullptr;
    QLabel* m_warnNumber = nullptr;
    QLabel* m_warnPerModule = nullptr;
    // The captions the page fills (objectName in the comment).
    struct Captions {
        QGroupBox* moduleDesignReview = nullptr;        // frmModuleDesignReview
        QLabel* circuits = nullptr;                     // lblCircuits
        QLabel* designCircuits = nullptr;               // lblDesignCircuits
        QLabel* totalCircuitNumberText = nullptr;       // lblTotalCircuitNumberText
        QLabel* manifoldNumberText = nullptr;           // lblManifoldNumberText
        QLabel* totalModuleNumberText = nullptr;        // lblTotalModuleNumberText
        QLabel* singleCircuitPipeLengthText0 = nullptr; // lblSingleCircuitPipeLengthText_0
        QLabel* totalCircuitPipeLengthText0 = nullptr;  // lblTotalCircuitPipeLengthText_0
    } m_captions;
    // lblReviewCircuitNumber, lblReviewCircuitSize, lblReviewHeaderSize.
    std::array<QLabel*, 3> m_reviewCaptions{};
};

} // namespace cvn
