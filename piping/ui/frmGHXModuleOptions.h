#pragma once
// The GHX module and manifold builder: a modal dialog that settles the
// dimensions of one GHX module, subheader or pre-subheader before the
// piping window generates its units. The opener fills `options` (from the
// automation presets and a proposed group name), shows the dialog, and
// generates nothing while GHXBuilderCancelPressed() is true.

#include "piping/core/GHXModuleOptions.h"

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace cvn::piping {

class frmGHXModuleOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmGHXModuleOptions(QWidget* parent = nullptr);

    GHXModuleOptions options;

    // True from loading until OK: Cancel and any other close leave it set.
    bool GHXBuilderCancelPressed() const { return m_cancelPressed; }
    bool metric() const;

protected:
    using QWidget::metric; // the paint device's overload, beside ours
public:
    void Form_Load();
    void SetGHXBuilderVariables();
    void SetGHXBuilderSwitchVariables();
    void OKButton_Click();
    void CancelButton_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct LengthBox {
        QLineEdit* edit = nullptr;
        double GHXModuleOptions::*member = nullptr;
        double fallback = 0;
        bool leaveRule = true;
    };
    void lengthChanged(const LengthBox& box, const QString& text);
    void lengthLeft(const LengthBox& box);
    void countChanged(QLineEdit* edit, int16_t GHXModuleOptions::*member, const QString& text);
    void countLeft(QLineEdit* edit, int16_t GHXModuleOptions::*member);
    void typeChosen(QComboBox* combo, int16_t GHXModuleOptions::*member);
    void sizeChosen(QComboBox* combo, int16_t GHXModuleOptions::*member);
    void returnTypeChosen(int index);
    void fillPipeLists();

    bool m_loaded = false;
    bool m_loading = false;
    bool m_cancelPressed = true;
    std::array<QLabel*, 4> lblGHXTitle{};
    std::array<QLabel*, 2> lblExtra{};
    QLabel *lblGroupName, *lblReturnType, *lblCircuitNumber, *lblSectionOutletSeparation, *lblCircuitLength,
        *lblCircuitPipeSize, *lblSectionOutletPipeSize, *lblCircuitsPerParallelLoop,
        *lblTotalCircuitsPerOneWayLength, *lblLeadDistance, *lblLeadPipeSize;
    QLineEdit *txtGroupName, *txtCircuitNumber, *txtSectionOutletSeparation, *txtSectionOutletExtraSeparation,
        *txtCircuitLength, *txtCircuitExtraLength, *txtCircuitsPerParallelLoop, *txtCircuitsPerOneWayLength,
        *txtLeadPipeDistance, *txtLeadPipeExtraDistance;
    QComboBox *cbxReturnType, *cbxCircuitPipeType, *cbxCircuitPipeSize, *cbxSectionOutletPipeType,
        *cbxSectionOutletPipeSize, *cbxLeadPipeType, *cbxLeadPipeSize;
    QPushButton *OKButton, *CancelButton;
    std::array<LengthBox, 6> m_lengths;
};

} // namespace cvn::piping
