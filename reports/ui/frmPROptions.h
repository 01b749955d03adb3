#pragma once
// The project report print options dialog: which project report of the
// active design window to preview. Its choice is the main window's
// PrintOption: 0 to 5 the index of the chosen option, 100 no choice.

#include "contracts/core/WindowKind.h"

#include <QDialog>
#include <QPointer>
#include <functional>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace cvn {

class ProjectReportSource;

class frmPROptions : public QDialog {
    Q_OBJECT
public:
    // `active` is the main window's active child window as a design window
    // (none when the active child is not one); `residentialView` the View >
    // Residential mark.
    frmPROptions(const ProjectReportSource* active, bool residentialView, QWidget* parent = nullptr);

    // Corvane.PrintOption as the dialog leaves it.
    int PrintOption() const { return m_printOption; }

    QGroupBox* ProjectReportSelectionFrame = nullptr;
    QRadioButton* PrintOptionButton[6] = {};
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    // The dialog's place in twips for a main window at (left, top) with that inner size.
    static QPointF placement(double mainLeft, double mainTop, double innerWidth, double innerHeight);

public slots:
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Activate();
    cvn::WindowKind m_activeKind = cvn::WindowKind::None;
    int m_printOption = 100;
};

// The run of the dialog from the main window's Print Preview command: the
// dialog is shown modally; returns the PrintOption to keep (the previous one
// when the dialog made no choice) and whether the active window should print.
struct ProjectReportChoice {
    int printOption = 100;
    bool print = false;
};
ProjectReportChoice chooseProjectReport(const ProjectReportSource* active, bool residentialView,
                                        int previousOption, QWidget* parent = nullptr);

// Tests: instead of waiting for the user, the dialogs of the reports call
// this with the dialog (which the handler answers by clicking its buttons).
using ReportDialogHandler = std::function<void(QDialog&)>;
void setReportDialogHandler(ReportDialogHandler handler);
// Shows a report dialog modally, or hands it to the test handler.
void runReportDialog(QDialog& dialog);

} // namespace cvn
