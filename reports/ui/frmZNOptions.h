#pragma once
// The zone report options dialog: which zone report of a loads window to
// print. Its choice goes into the window's LOPrintOption: 1 concise, 2
// detailed, 3 equipment, 4 loads, 5 names, 0 cancelled.

#include "reports/ui/ReportOptionsDialog.h"

class QGroupBox;
class QRadioButton;

namespace cvn {

class ZoneReportSource;

class frmZNOptions : public ReportOptionsDialog {
    Q_OBJECT
public:
    // `window` is the loads window whose Print button was pressed (the
    // main window's active child).
    explicit frmZNOptions(ZoneReportSource& window, QWidget* parent = nullptr);

    QGroupBox* ZoneReportSelectionFrame = nullptr;
    QRadioButton* LOPrintOption[5] = {};

    static QPointF placement(double mainLeft, double mainTop, double innerWidth, double innerHeight);

protected:
    int checkedOption() const override;

private:
    ZoneReportSource& m_window;
};

} // namespace cvn
