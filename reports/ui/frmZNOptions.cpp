// The zone report options dialog of a loads window.
#include "reports/ui/frmZNOptions.h"
#include "reports/ui/OptionsWindowTitle.h"

#include "common/core/Resources.h"
#include "common/ui/LanguageFonts.h"
#include "common/ui/MainWindowHost.h"
#include "contracts/core/ZoneReportSource.h"
#include "reports/ui/ReportHost.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace cvn {

namespace {
constexpr int WidthTwips = 4845;
constexpr int HeightTwips = 2670;
QRect twips(int left, int top, int width, int height) {
    return {left / 15, top / 15, width / 15, height / 15};
}
} // namespace

QPointF frmZNOptions::placement(double mainLeft, double mainTop, double innerWidth, double innerHeight) {
    return reportDialogPosition(mainLeft, mainTop, innerWidth, innerHeight, WidthTwips, HeightTwips);
}

frmZNOptions::frmZNOptions(ZoneReportSource& window, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_window(window),
      m_answer([this](int option) { m_window.setLOPrintOption(option); }, isLoadsWindow(m_window.kind())) {
    setObjectName(QStringLiteral("frmZNOptions"));
    setModal(true);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    ZoneReportSelectionFrame = new QGroupBox(this);
    ZoneReportSelectionFrame->setObjectName(QStringLiteral("ZoneReportSelectionFrame"));
    ZoneReportSelectionFrame->setGeometry(twips(60, 60, 4575, 2115));
    const QRect places[5] = {twips(720, 420, 1575, 255), twips(720, 780, 1695, 255),
                             twips(2460, 780, 1815, 255), twips(2460, 420, 1695, 255),
                             twips(2460, 1140, 1695, 255)};
    for (int i = 0; i < 5; ++i) {
        LOPrintOption[i] = new QRadioButton(ZoneReportSelectionFrame);
        LOPrintOption[i]->setObjectName(QStringLiteral("LOPrintOption_%1").arg(i));
        LOPrintOption[i]->setGeometry(places[i]);
    }
    cmdOK = new QPushButton(this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twips(840, 1680, 1095, 315));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(twips(2580, 1680, 1095, 315));
    connect(cmdOK, &QPushButton::clicked, this, &frmZNOptions::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmZNOptions::cmdCancel_Click);

    // Load.
    applyLanguageFonts(this);
    setWindowTitle(GetResourceText(9301));
    ZoneReportSelectionFrame->setTitle(GetResourceText(9302));
    const int captions[5] = {9303, 9304, 9215, 2009, 9217};
    for (int i = 0; i < 5; ++i)
        LOPrintOption[i]->setText(GetResourceText(captions[i]));
    cmdOK->setText(GetResourceText(9310));
    cmdCancel->setText(GetResourceText(2861));
    LOPrintOption[0]->setChecked(true);
    setFixedSize(wideEnoughForTitle(*this, QSize(WidthTwips / 15, HeightTwips / 15)));
    if (parent) {
        const QRect frame = parent->frameGeometry();
        const QPointF at = placement(frame.left() * 15.0, frame.top() * 15.0, parent->width() * 15.0,
                                     parent->height() * 15.0);
        move(int(at.x() / 15.0), int(at.y() / 15.0));
    }
    if (m_window.kind() == WindowKind::AverageBlock) {
        LOPrintOption[2]->setVisible(false);
        LOPrintOption[4]->setVisible(false);
    }
}

void frmZNOptions::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Activate: the save and print commands of the main window stay off.
    MainWindowHost& host = mainWindowHost();
    for (MainCommand c : {MainCommand::ToolbarSave, MainCommand::ToolbarPrint, MainCommand::FilePrint,
                          MainCommand::FilePrintSetup, MainCommand::FileSaveAs, MainCommand::FileSave})
        host.setCommandEnabled(c, false);
}

void frmZNOptions::cmdOK_Click() {
    m_answer.ok(ReportOptionsAnswer::checkedIndex(LOPrintOption));
    accept();
}

void frmZNOptions::cmdCancel_Click() {
    m_answer.cancel();
    QDialog::reject();
}

// Esc and the close box count as Cancel: closing the dialog never prints the
// report chosen at an earlier print.
void frmZNOptions::reject() {
    m_answer.dismissed();
    QDialog::reject();
}

void frmZNOptions::closeEvent(QCloseEvent* event) {
    m_answer.dismissed();
    QDialog::closeEvent(event);
}

} // namespace cvn
