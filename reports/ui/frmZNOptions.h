#pragma once
// The zone report options dialog: which zone report of a loads window to
// print. Its choice goes into the window's LOPrintOption: 1 concise, 2
// detailed, 3 equipment, 4 loads, 5 names, 0 cancelled.

#include "reports/core/ReportOptionsAnswer.h"

#include <QDialog>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace cvn {

class ZoneReportSource;

class frmZNOptions : public QDialog {
    Q_OBJECT
public:
    // `window` is the loads window whose Print button was pressed (the
    // main window's active child).
    explicit frmZNOptions(ZoneReportSource& window, QWidget* parent = nullptr);

    QGroupBox* ZoneReportSelectionFrame = nullptr;
    QRadioButton* LOPrintOption[5] = {};
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    static QPointF placement(double mainLeft, double mainTop, double innerWidth, double innerHeight);

public slots:
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    ZoneReportSource& m_window;
    ReportOptionsAnswer m_answer;
};

} // namespace cvn
