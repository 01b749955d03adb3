#pragma once
// What the report options dialogs of a window's Print button share: the
// answer they give the window (the checked option after OK, none after
// Cancel, Esc or the close box), the main window's save and print commands
// held off while one is shown, and its size and place over the main window.
// Each dialog builds only its own options.

#include "reports/core/ReportOptionsAnswer.h"

#include <QDialog>
#include <QSize>
#include <functional>

class QCloseEvent;
class QPushButton;
class QShowEvent;

namespace cvn {

class ReportOptionsDialog : public QDialog {
    Q_OBJECT
public:
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

public slots:
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    // `give` stores the answer in the window; `windowPrintsThem` as for
    // ReportOptionsAnswer.
    ReportOptionsDialog(std::function<void(int option)> give, bool windowPrintsThem, QWidget* parent);

    // The option checked, from 0 (-1 when none is).
    virtual int checkedOption() const = 0;
    // Connects OK and Cancel once the dialog has made them.
    void connectButtons();
    // Fixes the dialog's size (`twips` wide and high, wider where its title
    // needs it) and puts it over `parent` where the reports' dialogs go.
    void fitAndPlace(QSize twips, QWidget* parent);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    ReportOptionsAnswer m_answer;
};

} // namespace cvn
