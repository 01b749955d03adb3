#pragma once
// The builder window's Manifolds page: the manifold list with its commands
// (New, Copy, Remove, Renumber, Clear, Summary), and the chosen manifold's
// name, module count, flow-through and balancing-valve options, primary pipe
// and runouts. What it needs of the rest of the window arrives through the
// page hooks.

#include "builder/ui/BuilderPageKit.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace cvn {

class BuilderManifoldPage : public QWidget {
    Q_OBJECT
public:
    explicit BuilderManifoldPage(BuilderPageHooks& hooks);

    void btnManifoldNew_Click();
    void btnManifoldCopy_Click();
    void btnManifoldRemove_Click();
    void btnManifoldRenumber_Click();
    void btnManifoldClear_Click();
    void btnManifoldSummary_Click();
    void SetManifoldTabbedPaneVariables();
    void SetManifoldTabbedPaneSwitchVariables();

    QListWidget* list() const { return m_manifoldList; }
    // The commands on a manifold (Copy, Remove, Renumber, Summary, Clear) enabled.
    void enableCommands();
    void showNoManifolds(bool shown);
    void selectQuietly(int row);
    void setModuleCount(const QString& text);
    void allowFlowThrough(bool allowed);

private:
    // The boxes of the manifold's pipe lengths, made with their frames.
    struct LengthEdits {
        QLineEdit *section, *sectionExtra, *supply, *supplyExtra, *ret, *retExtra;
    };
    LengthEdits buildControls();
    QWidget* buildPipeFrames(LengthEdits& lengths);
    void connectControls();
    void connectLengthBoxes(const LengthEdits& lengths);
    psb::ManifoldConstructor* listedManifold() const;
    bool metric() const { return h.metric(); }
    void manifoldListClicked();
    void flowThroughClicked();
    void manifoldNameChanged(const QString& text);
    void fillManifoldSummary();

    BuilderPageHooks& h;
    psb::BuilderModel& m_b;
    bool& updatingControls;

    QListWidget* m_manifoldList = nullptr;
    QTreeWidget* m_manifoldSummary = nullptr;
    QPushButton *m_manifoldNew = nullptr, *m_manifoldCopy = nullptr, *m_manifoldRemove = nullptr,
                *m_manifoldSort = nullptr, *m_manifoldClear = nullptr, *m_manifoldSummaryButton = nullptr;
    QWidget* m_noManifolds = nullptr;
    QWidget* m_flowThroughFrame = nullptr;
    QLineEdit* m_manifoldName = nullptr;
    QLabel* m_moduleCount = nullptr;
    QCheckBox* m_flowThrough = nullptr;
    QCheckBox* m_balancingValve = nullptr;
    QComboBox *m_manifoldPipeSize = nullptr, *m_manifoldPipeType = nullptr, *m_manifoldRunoutSize = nullptr,
              *m_manifoldRunoutType = nullptr;
    QLabel* m_totalManifolds = nullptr;
    QList<NumericBox*> m_manifoldBoxes;
    // The captions the page fills (objectName in the comment).
    struct Captions {
        QLabel* manifoldInformation = nullptr;              // lblManifoldInformation
        QLabel* numberofManifolds = nullptr;                // lblNumberofManifolds
        QLabel* numberOfModules2 = nullptr;                 // lblNumberOfModules_2
        QLabel* manifoldParameters = nullptr;               // lblManifoldParameters
        QLabel* manifoldName = nullptr;                     // lblManifoldName
        QGroupBox* manifoldPrimaryPipeParameters = nullptr; // frmManifoldPrimaryPipeParameters
        QGroupBox* manifoldRunoutParameters = nullptr;      // frmManifoldRunoutParameters
        QLabel* manifoldPipeSize = nullptr;                 // lblManifoldPipeSize
        QLabel* manifoldRunoutPipeSize = nullptr;           // lblManifoldRunoutPipeSize
        QLabel* manifoldSectionLength = nullptr;            // lblManifoldSectionLength
        QLabel* manifoldRunoutSupplyLength = nullptr;       // lblManifoldRunoutSupplyLength
        QLabel* manifoldRunoutReturnLength = nullptr;       // lblManifoldRunoutReturnLength
        QLabel* noManifolds = nullptr;                      // lblNoManifolds_0
    } m_captions;
};

} // namespace cvn
