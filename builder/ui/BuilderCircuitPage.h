#pragma once
// The builder window's Circuits page: the circuit count and length, the
// circuits per installation unit, the flow path and trips per circuit, and
// the circuit pipe (with the coaxial outer pipe). What it needs of the rest
// of the window arrives through the page hooks.

#include "builder/ui/BuilderPageKit.h"

#include <QWidget>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace cvn {

class BuilderCircuitPage : public QWidget {
    Q_OBJECT
public:
    explicit BuilderCircuitPage(BuilderPageHooks& hooks);

    void SetCircuitTabbedPaneVariables();
    void SetCircuitTabbedPaneSwitchVariables();
    void ShowCircuitPipeType();
    void ShowCircuitPipeSize();
    void ShowCoaxialOuterPipeType();
    void ShowCoaxialOuterPipeSize();
    void flowPathClicked(int index);
    // The first trips option, checked without its handling.
    void checkFirstTrips();
    // The inputs an import fills are typed only in manual entry.
    void setManualEntry(bool manual);

private:
    // The constructor's steps, in order.
    void buildControls();
    void connectCountBoxes();
    void makeLengthBoxes();
    void connectPipeLists();
    bool metric() const { return h.metric(); }
    void circuitCountChanged(const QString& text);
    void circuitCountLeft();
    void singleCircuitLengthLeft();
    void circuitExtraLengthLeft();
    void tripsClicked(int index);

    BuilderPageHooks& h;
    psb::BuilderModel& m_b;
    bool& updatingControls;

    QLineEdit* m_totalCircuitNumber = nullptr;
    QLineEdit* m_singleCircuitLength = nullptr;
    QLineEdit* m_circuitExtraLength = nullptr;
    QLineEdit* m_loopsPerUnit = nullptr;
    QLineEdit* m_unitNumber = nullptr;
    QLineEdit* m_unitLength = nullptr;
    QLineEdit* m_circuitSeparation = nullptr;
    QLineEdit* m_circuitSeparationExtra = nullptr;
    std::array<QRadioButton*, 3> m_flowPath{};
    std::array<QRadioButton*, 3> m_trips{};
    QComboBox* m_circuitPipeSize = nullptr;
    QComboBox* m_circuitPipeType = nullptr;
    QComboBox* m_outerPipeSize = nullptr;
    QComboBox* m_outerPipeType = nullptr;
    std::array<QLabel*, 2> m_coaxialHeadings{};
    QWidget* m_pipeFrame = nullptr;
    QList<NumericBox*> m_circuitBoxes;
    // The captions the page fills (objectName in the comment).
    struct Captions {
        QLabel* circuitInformation0 = nullptr;             // lblCircuitInformation_0
        QLabel* circuitNumber = nullptr;                   // lblCircuitNumber
        QLabel* circuitPipeSize = nullptr;                 // lblCircuitPipeSize
        QGroupBox* loopsPerCircuit = nullptr;              // frmLoopsPerCircuit
        QGroupBox* circuitFlowPathType = nullptr;          // frmCircuitFlowPathType
        QLabel* boreorTrenchNumber = nullptr;              // lblBoreorTrenchNumber
        QLabel* singleCircuitPipeLengthText1 = nullptr;    // lblSingleCircuitPipeLengthText_1
        QLabel* circuitSeparation0 = nullptr;              // lblCircuitSeparation_0
        QLabel* installationUnitLength = nullptr;          // lblInstallationUnitLength
        QLabel* circuitPipeType = nullptr;                 // lblCircuitPipeType
        QLabel* circuitLoopsPerInstallationUnit = nullptr; // lblCircuitLoopsPerInstallationUnit
    } m_captions;
};

} // namespace cvn
