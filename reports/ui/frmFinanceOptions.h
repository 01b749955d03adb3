#pragma once
// The finance report selection dialog: which of the five finance reports the
// finance window prints. Its choice goes into the window's FIPrintOption:
// 1 concise, 2 detailed, 3 concise inputs, 4 detailed inputs, 5 financial
// analysis; 0 after Cancel, Esc or the close box.

#include "reports/ui/ReportOptionsDialog.h"

class QGroupBox;
class QRadioButton;

namespace cvn {

class FinanceReportSource;

class frmFinanceOptions : public ReportOptionsDialog {
    Q_OBJECT
public:
    // `window` is the finance window whose Print button was pressed.
    explicit frmFinanceOptions(FinanceReportSource& window, QWidget* parent = nullptr);

    QGroupBox* frmFinanceReportSelection = nullptr;
    QRadioButton* FIPrintOption[5] = {};

    static QPointF placement(double mainLeft, double mainTop, double innerWidth, double innerHeight);

protected:
    int checkedOption() const override;

private:
    FinanceReportSource& m_window;
};

} // namespace cvn
