#pragma once
// The link-type dialog: which loads window (Average Block Loads or Zone
// Manager) a design window is to be linked to. It opens with the last
// choice selected and leaves the answer in the main window's LinkOption:
// 0 Average Block Loads, 1 Zone Manager, 100 cancelled. While it shows,
// it is the window the File commands follow: they are off (ActiveWindowCommands).

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace cvn {

class Corvane;

class frmLinkOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmLinkOptions(Corvane* mainWindow);

    // The dialog's place in twips for a main window whose inner area is
    // innerWidth x innerHeight and whose outer corner is at (left, top).
    static QPointF placement(double innerWidth, double innerHeight, double left, double top);

public slots:
    void cmdSelect_Click();
    void cmdCancel_Click();

private:
    Corvane* m_main;
    QGroupBox* fraLinkOption;
    QLabel* lblLinkSelect;
    QRadioButton* optLink[2];
    QPushButton *cmdSelect, *cmdCancel;
};

} // namespace cvn
