#pragma once
// The builder window's Modules page: the manifold whose modules it shows,
// the module list with its commands (New, Copy, Remove, Renumber, Clear,
// Summary), and the chosen module's name, circuit count, return type,
// circuit separation and runouts. What it needs of the rest of the window
// arrives through the page hooks.

#include "builder/ui/BuilderPageKit.h"

#include <QWidget>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTreeWidget;

namespace cvn {

class BuilderModulePage : public QWidget {
    Q_OBJECT
public:
    explicit BuilderModulePage(BuilderPageHooks& hooks);

    void btnModuleNew_Click();
    void btnModuleCopy_Click();
    void btnModuleRemove_Click();
    void btnModuleRenumber_Click();
    void btnModuleClear_Click();
    void btnModuleSummary_Click();
    void SetModuleTabbedPaneVariables();
    void SetModuleTabbedPaneSwitchVariables();

    QListWidget* list() const { return m_moduleList; }
    // Module `module` of manifold `manifold` on show.
    void showModule(int manifold, int module);
    void showFirstModule();
    void hideNoModules();
    void hideSummary();
    void setActiveManifoldName(const QString& name);
    void showNoManifolds(bool shown);
    // The module count's caption (lblManifoldModuleNumber), which the
    // manifold page fills too.
    void setModuleNumberCaption(const QString& text);
    // The circuit separation's caption (lblCircuitSeparation_1), which the
    // circuit page fills with the unit.
    void setSeparationCaption(const QString& text);

private:
    // The boxes of the module's circuit separation and runout lengths, made
    // with their frames.
    struct LengthEdits {
        QLineEdit *sep, *sepExtra, *supply, *supplyExtra, *ret, *retExtra;
    };
    // The constructor's steps, in order.
    LengthEdits buildControls();
    void connectControls();
    void connectLengthBoxes(const LengthEdits& lengths);
    bool metric() const { return h.metric(); }
    void moduleListClicked();
    void moduleCircuitCountChanged(const QString& text);
    void moduleCircuitCountLeft();
    void returnTypeClicked(int index);
    void moduleManifoldChanged(int value);
    void moduleNameChanged(const QString& text);
    void fillModuleSummary();

    BuilderPageHooks& h;
    psb::BuilderModel& m_b;
    bool& updatingControls;

    QListWidget* m_moduleList = nullptr;
    QTreeWidget* m_moduleSummary = nullptr;
    QPushButton *m_moduleNew = nullptr, *m_moduleCopy = nullptr, *m_moduleRemove = nullptr,
                *m_moduleSort = nullptr, *m_moduleClear = nullptr, *m_moduleSummaryButton = nullptr;
    QWidget* m_noModules = nullptr;
    QWidget* m_noManifolds = nullptr;
    QLineEdit* m_moduleName = nullptr;
    QLineEdit* m_moduleCircuitNumber = nullptr;
    QComboBox* m_returnType = nullptr;
    QComboBox* m_moduleRunoutSize = nullptr;
    QComboBox* m_moduleRunoutType = nullptr;
    QSpinBox* m_moduleManifold = nullptr;
    QLabel* m_activeManifoldName = nullptr;
    std::array<QLabel*, 1> m_numberOfModules{};
    QList<NumericBox*> m_moduleBoxes;
    // The captions the page fills (objectName in the comment).
    struct Captions {
        QLabel* information = nullptr;    // lblModuleInformation
        QLabel* manifold = nullptr;       // lblManifold
        QLabel* moduleNumber = nullptr;   // lblManifoldModuleNumber
        QLabel* parameters = nullptr;     // lblModuleParameters
        QLabel* name = nullptr;           // lblModuleName
        QLabel* circuitNumber = nullptr;  // lblModuleCircuitNumber
        QLabel* returnType = nullptr;     // lblModuleReturnType
        QLabel* separation = nullptr;     // lblCircuitSeparation_1
        QLabel* runoutPipeSize = nullptr; // lblModuleRunoutPipeSize
        QLabel* runoutSupply = nullptr;   // lblModuleRunoutSupplyLength
        QLabel* runoutReturn = nullptr;   // lblModuleRunoutReturnLength
        QLabel* noModules = nullptr;      // lblNoModules
        QLabel* noManifolds = nullptr;    // lblNoManifolds_1
        QGroupBox* runout = nullptr;      // frmModuleRunoutParameters
    } m_captions;
};

} // namespace cvn
