// The project report print options dialog.
#include "reports/ui/frmPROptions.h"
#include "reports/ui/OptionsWindowTitle.h"

#include "common/core/Resources.h"
#include "common/ui/LanguageFonts.h"
#include "common/ui/MainWindowHost.h"
#include "contracts/core/ProjectReportSource.h"
#include "contracts/core/ZoneReportSource.h"
#include "reports/ui/ReportHost.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace cvn {

namespace {

constexpr int WidthTwips = 4950;
constexpr int HeightTwips = 4095;
constexpr int NoChoice = 100;

ReportDialogHandler& dialogHandler() {
    static ReportDialogHandler handler;
    return handler;
}

void setFileCommands(bool enabled) {
    MainWindowHost& host = mainWindowHost();
    for (MainCommand c : {MainCommand::ToolbarSave, MainCommand::ToolbarPrint, MainCommand::FilePrint,
                          MainCommand::FilePrintSetup, MainCommand::FileSaveAs, MainCommand::FileSave})
        host.setCommandEnabled(c, enabled);
}

} // namespace

void setReportDialogHandler(ReportDialogHandler handler) {
    dialogHandler() = std::move(handler);
}

void runReportDialog(QDialog& dialog) {
    if (dialogHandler()) {
        dialog.show();
        dialogHandler()(dialog);
        if (dialog.isVisible()) dialog.close();
        return;
    }
    dialog.exec();
}

QPointF frmPROptions::placement(double mainLeft, double mainTop, double innerWidth, double innerHeight) {
    return reportDialogPosition(mainLeft, mainTop, innerWidth, innerHeight, WidthTwips, HeightTwips);
}

frmPROptions::frmPROptions(const ProjectReportSource* active, bool residentialView, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmPROptions"));
    setModal(true);
    m_activeKind = active ? active->kind() : WindowKind::None;

    auto* outer = new QVBoxLayout(this);
    ProjectReportSelectionFrame = new QGroupBox(this);
    ProjectReportSelectionFrame->setObjectName(QStringLiteral("ProjectReportSelectionFrame"));
    outer->addWidget(ProjectReportSelectionFrame);
    auto* inner = new QVBoxLayout(ProjectReportSelectionFrame);
    for (int i = 0; i < 6; ++i) {
        PrintOptionButton[i] = new QRadioButton(ProjectReportSelectionFrame);
        PrintOptionButton[i]->setObjectName(QStringLiteral("PrintOption_%1").arg(i));
        inner->addWidget(PrintOptionButton[i]);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdOK = new QPushButton(ProjectReportSelectionFrame);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(ProjectReportSelectionFrame);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    inner->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &frmPROptions::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPROptions::cmdCancel_Click);

    // Form_Load.
    applyLanguageFonts(this);
    setWindowTitle(GetResourceText(9315));
    ProjectReportSelectionFrame->setTitle(GetResourceText(9316));
    const int captions[6] = {9303, 9304, 9043, 9044, 9045, 9046};
    for (int i = 0; i < 6; ++i)
        PrintOptionButton[i]->setText(GetResourceText(captions[i]));
    cmdOK->setText(GetResourceText(9310));
    cmdCancel->setText(GetResourceText(2861));
    m_printOption = NoChoice;
    // No option starts selected: the buttons are exclusive only once one is chosen.
    for (auto* b : PrintOptionButton) {
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
    // The window's own size, wider or taller where the language's captions
    // need more room.
    setFixedSize(wideEnoughForTitle(*this, QSize(WidthTwips / 15, HeightTwips / 15).expandedTo(sizeHint())));
    if (parent) {
        const QRect frame = parent->frameGeometry();
        const QPointF at = placement(frame.left() * 15.0, frame.top() * 15.0, parent->width() * 15.0,
                                     parent->height() * 15.0);
        move(int(at.x() / 15.0), int(at.y() / 15.0));
    }
    bool optionsTwoToFive = true;
    if (m_activeKind == WindowKind::BoreholeDesign) {
        const ZoneReportSource* home = active->reportLoadsHome();
        if (!active->linkType().isEmpty() && home && home->kind() == WindowKind::ZoneManager)
            optionsTwoToFive = false;
    } else if (m_activeKind == WindowKind::HorizontalDesign ||
               m_activeKind == WindowKind::SurfaceWaterDesign) {
        optionsTwoToFive = false;
    }
    for (int i = 2; i < 6; ++i)
        PrintOptionButton[i]->setEnabled(optionsTwoToFive);
    if (residentialView) {
        PrintOptionButton[0]->setChecked(true);
        for (int i = 1; i < 6; ++i)
            PrintOptionButton[i]->setVisible(false);
    }
    // OK prints the form chosen: it waits until there is one.
    const auto chosen = [this] {
        for (auto* b : PrintOptionButton)
            if (b->isChecked()) return true;
        return false;
    };
    cmdOK->setEnabled(chosen());
    for (auto* b : PrintOptionButton)
        connect(b, &QRadioButton::toggled, this, [this, chosen] { cmdOK->setEnabled(chosen()); });
}

void frmPROptions::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

void frmPROptions::Form_Activate() {
    setFileCommands(false);
}

void frmPROptions::cmdOK_Click() {
    if (isDesignWindow(m_activeKind))
        for (int i = 0; i < 6; ++i)
            if (PrintOptionButton[i]->isChecked()) m_printOption = i;
    accept();
}

void frmPROptions::cmdCancel_Click() {
    setFileCommands(true);
    m_printOption = NoChoice;
    reject();
}

ProjectReportChoice chooseProjectReport(const ProjectReportSource* active, bool residentialView,
                                        int previousOption, QWidget* parent) {
    frmPROptions dialog(active, residentialView, parent);
    runReportDialog(dialog);
    ProjectReportChoice choice;
    if (dialog.PrintOption() == NoChoice) {
        choice.printOption = previousOption;
        choice.print = false;
    } else {
        choice.printOption = dialog.PrintOption();
        choice.print = true;
    }
    return choice;
}

} // namespace cvn
