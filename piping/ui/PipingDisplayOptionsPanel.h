#pragma once
// The multi-select panel `frmMultiSelect` of the piping window: the four
// check boxes (Pipe Pair, Circuit, Pipe 1, (Pipe 2)) and the list of the
// twelve value options `lsvMultiSelect`. The check marks of the main
// window's piping display menu are the options' only store: the panel shows
// them and asks for a toggle by the menu item's name; the window has the
// main window toggle the item, re-captions the tree and refills the panel.

#include "piping/core/PipingResultTexts.h"

#include <QFrame>
#include <array>

class QCheckBox;
class QLabel;
class QListWidget;
class QListWidgetItem;

namespace cvn::piping {

class PipingDisplayOptionsPanel : public QFrame {
    Q_OBJECT
public:
    explicit PipingDisplayOptionsPanel(QWidget* parent = nullptr);

    // Texts of the title and the four boxes (SetCircuitMonitorVariables).
    void setTexts();
    // Opening: the four boxes take the options without toggling any, then the list.
    void showOptions(const PipingDisplayOptions& options);
    // FillMultiSelectList: the twelve items, ticked as the options are, none selected.
    void FillMultiSelectList(const PipingDisplayOptions& options);
    // ToggleMultiSelectOption: asks for the toggle of the option at a list position 1..12.
    void ToggleMultiSelectOption(int position);

    bool updatingControls = false;

    QLabel* lblPipingTitle = nullptr; // lblPipingTitle_10
    QLabel* lblCloseMultiSelect = nullptr;
    QFrame* frmMultiSelectInside = nullptr;
    std::array<QCheckBox*, 2> chkUnitType{};
    std::array<QCheckBox*, 2> chkPipeNumber{};
    QListWidget* lsvMultiSelect = nullptr;

signals:
    // The menu item whose check mark is to flip ("mnuDisplayVelocity").
    void toggleRequested(const QString& menuItem);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void itemChanged(QListWidgetItem* item);
    void queueToggle(int position);
    bool m_boxToggled = false;
};

} // namespace cvn::piping
