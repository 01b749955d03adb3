// The behaviour the report options dialogs share.
#include "reports/ui/ReportOptionsDialog.h"
#include "reports/ui/OptionsWindowTitle.h"

#include "common/ui/MainWindowHost.h"
#include "reports/ui/ReportHost.h"

#include <QCloseEvent>
#include <QPointF>
#include <QPushButton>
#include <QRect>
#include <QShowEvent>
#include <utility>

namespace cvn {

ReportOptionsDialog::ReportOptionsDialog(std::function<void(int)> give, bool windowPrintsThem,
                                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_answer(std::move(give), windowPrintsThem) {}

void ReportOptionsDialog::connectButtons() {
    connect(cmdOK, &QPushButton::clicked, this, &ReportOptionsDialog::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &ReportOptionsDialog::cmdCancel_Click);
}

void ReportOptionsDialog::fitAndPlace(QSize twips, QWidget* parent) {
    setFixedSize(wideEnoughForTitle(*this, QSize(twips.width() / 15, twips.height() / 15)));
    if (!parent) return;
    const QRect frame = parent->frameGeometry();
    const QPointF at = reportDialogPosition(frame.left() * 15.0, frame.top() * 15.0, parent->width() * 15.0,
                                            parent->height() * 15.0, twips.width(), twips.height());
    move(int(at.x() / 15.0), int(at.y() / 15.0));
}

void ReportOptionsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Activate: the save and print commands of the main window stay off.
    MainWindowHost& host = mainWindowHost();
    for (MainCommand c : {MainCommand::ToolbarSave, MainCommand::ToolbarPrint, MainCommand::FilePrint,
                          MainCommand::FilePrintSetup, MainCommand::FileSaveAs, MainCommand::FileSave})
        host.setCommandEnabled(c, false);
}

void ReportOptionsDialog::cmdOK_Click() {
    m_answer.ok(checkedOption());
    accept();
}

void ReportOptionsDialog::cmdCancel_Click() {
    m_answer.cancel();
    QDialog::reject();
}

// Esc and the close box count as Cancel: closing the dialog never prints the
// report chosen at an earlier print.
void ReportOptionsDialog::reject() {
    m_answer.dismissed();
    QDialog::reject();
}

void ReportOptionsDialog::closeEvent(QCloseEvent* event) {
    m_answer.dismissed();
    QDialog::closeEvent(event);
}

} // namespace cvn
