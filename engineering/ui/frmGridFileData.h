#pragma once
// The grid data list: a small modal window in which the borehole window's
// grid browser lists the points of the chosen grid file. The opener adds the
// lines to List1 and shows the window modally; OK closes it.

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace cvn {

class frmGridFileData : public QDialog {
    Q_OBJECT
public:
    explicit frmGridFileData(QWidget* parent = nullptr);

    QLabel* lblTitle = nullptr;
    QListWidget* List1 = nullptr;
    QPushButton* cmdOK = nullptr;

public slots:
    void cmdOK_Click();
};

} // namespace cvn
