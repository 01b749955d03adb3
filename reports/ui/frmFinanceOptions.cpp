// The finance report selection dialog.
#include "reports/ui/frmFinanceOptions.h"
#include "reports/ui/OptionsWindowTitle.h"

#include "common/core/Resources.h"
#include "common/ui/LanguageFonts.h"
#include "common/ui/MainWindowHost.h"
#include "contracts/core/FinanceReportSource.h"
#include "reports/ui/ReportHost.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace cvn {

namespace {
constexpr int WidthTwips = 4530;
constexpr int HeightTwips = 3720;
QRect twips(int left, int top, int width, int height) {
    return {left / 15, top / 15, width / 15, height / 15};
}
} // namespace

QPointF frmFinanceOptions::placement(double mainLeft, double mainTop, double innerWidth, double innerHeight) {
    return reportDialogPosition(mainLeft, mainTop, innerWidth, innerHeight, WidthTwips, HeightTwips);
}

frmFinanceOptions::frmFinanceOptions(FinanceReportSource& window, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_window(window), m_answer([this](int option) { m_window.setFIPrintOption(option); },
                                 m_window.name() == QLatin1String("frmFinance")) {
    setObjectName(QStringLiteral("frmFinanceOptions"));
    setModal(true);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    frmFinanceReportSelection = new QGroupBox(this);
    frmFinanceReportSelection->setObjectName(QStringLiteral("frmFinanceReportSelection"));
    frmFinanceReportSelection->setGeometry(twips(120, 120, 4215, 3015));
    const int captions[5] = {9303, 9304, 11306, 11307, 11267};
    for (int i = 0; i < 5; ++i) {
        FIPrintOption[i] = new QRadioButton(frmFinanceReportSelection);
        FIPrintOption[i]->setObjectName(QStringLiteral("FIPrintOption_%1").arg(i));
        FIPrintOption[i]->setGeometry(twips(1320, 480 + 360 * i, 2775, 255));
    }
    cmdOK = new QPushButton(frmFinanceReportSelection);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twips(960, 2400, 1095, 315));
    cmdCancel = new QPushButton(frmFinanceReportSelection);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(twips(2280, 2400, 1095, 315));
    // No default button: Enter does not print by accident; Esc cancels.
    cmdOK->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);
    setTabOrder(FIPrintOption[4], cmdCancel);
    setTabOrder(cmdCancel, cmdOK);
    connect(cmdOK, &QPushButton::clicked, this, &frmFinanceOptions::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmFinanceOptions::cmdCancel_Click);

    // Load.
    applyLanguageFonts(this);
    setWindowTitle(GetResourceText(11305));
    frmFinanceReportSelection->setTitle(GetResourceText(11284));
    for (int i = 0; i < 5; ++i)
        FIPrintOption[i]->setText(GetResourceText(captions[i]));
    cmdOK->setText(GetResourceText(9310));
    cmdCancel->setText(GetResourceText(2861));
    FIPrintOption[0]->setChecked(true);
    setFixedSize(wideEnoughForTitle(*this, QSize(WidthTwips / 15, HeightTwips / 15)));
    if (parent) {
        const QRect frame = parent->frameGeometry();
        const QPointF at = placement(frame.left() * 15.0, frame.top() * 15.0, parent->width() * 15.0,
                                     parent->height() * 15.0);
        move(int(at.x() / 15.0), int(at.y() / 15.0));
    }
}

void frmFinanceOptions::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Activate: the save and print commands of the main window stay off.
    MainWindowHost& host = mainWindowHost();
    for (MainCommand c : {MainCommand::ToolbarSave, MainCommand::ToolbarPrint, MainCommand::FilePrint,
                          MainCommand::FilePrintSetup, MainCommand::FileSaveAs, MainCommand::FileSave})
        host.setCommandEnabled(c, false);
}

void frmFinanceOptions::cmdOK_Click() {
    m_answer.ok(ReportOptionsAnswer::checkedIndex(FIPrintOption));
    accept();
}

void frmFinanceOptions::cmdCancel_Click() {
    m_answer.cancel();
    QDialog::reject();
}

// Esc and the close box count as Cancel: closing the dialog never prints the
// report chosen at an earlier print.
void frmFinanceOptions::reject() {
    m_answer.dismissed();
    QDialog::reject();
}

void frmFinanceOptions::closeEvent(QCloseEvent* event) {
    m_answer.dismissed();
    QDialog::closeEvent(event);
}

} // namespace cvn
