// The graph option dialogs: result file kind, and this graph or all graphs.
#include "charts/ui/GraphOptionDialogs.h"

#include "charts/ui/ChartHost.h"
#include "charts/ui/ChartWindowFonts.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"
#include "common/ui/MessageBox.h"

#include <QGroupBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <new>

namespace cvn {

namespace {

constexpr int kTwips = 15;
constexpr int kCancelled = 100;

OptionDialogAnswerer& dialogAnswerer() {
    static OptionDialogAnswerer a;
    return a;
}

void runDialog(GraphOptionDialog& dialog) {
    if (dialogAnswerer()) {
        dialogAnswerer()(dialog);
        return;
    }
    if (qEnvironmentVariableIsSet("CORVANE_TEST")) return; // closed unanswered: a cancel
    dialog.exec();
}

QWidget* targetOf(ChartHost& host, QWidget* target) {
    return target ? target : host.activeChildWindow();
}

// Error 7 is shown as "description - number"; every other error ends the routine quietly.
template <typename Body> void guarded(QWidget* parent, Body body) {
    try {
        body();
    } catch (const VbError& e) {
        if (e.number() == ErrOutOfMemory) ShowErrorMessage(parent, e.messageText());
    } catch (const std::bad_alloc&) {
        ShowErrorMessage(parent, VbError(ErrOutOfMemory).messageText());
    }
}

} // namespace

bool acceptsGraphImport(const QString& formName) {
    return formName == QLatin1String("frmEcGraph2D");
}

bool acceptsGraphPrint(const QString& formName) {
    static const QStringList names = {QStringLiteral("frmEcGraph2D"), QStringLiteral("frmEcGraph2DTC"),
                                      QStringLiteral("frmEcGraphLoads"), QStringLiteral("frmEcGraphHybrid"),
                                      QStringLiteral("frmEcGraphFinance")};
    return names.contains(formName);
}

void Graph2DOptions(ChartHost& host, QWidget* target) {
    QWidget* window = targetOf(host, target);
    if (!window || !acceptsGraphImport(window->objectName())) return;
    auto* answering = dynamic_cast<GraphOptionTarget*>(window);
    if (!answering) return;
    guarded(window, [&] {
        const int noted = host.Graph2DOption();
        {
            frmGraph2DSelectOptions dialog(host, window->objectName(), window);
            runDialog(dialog);
        }
        if (host.Graph2DOption() == kCancelled) {
            host.setGraph2DOption(noted);
            return;
        }
        answering->Import_Selected(int16_t(host.Graph2DOption()));
    });
}

void Graph2DPrintOptions(ChartHost& host, QWidget* target) {
    QWidget* window = targetOf(host, target);
    if (!window || !acceptsGraphPrint(window->objectName())) return;
    auto* answering = dynamic_cast<GraphOptionTarget*>(window);
    if (!answering) return;
    guarded(window, [&] {
        host.setGraph2DSaveOption(0);
        const int noted = host.Graph2DPrintOption();
        {
            frmGraph2DPrintOptions dialog(host, window->objectName(), window);
            runDialog(dialog);
        }
        if (host.Graph2DPrintOption() == kCancelled) {
            host.setGraph2DPrintOption(noted);
            return;
        }
        answering->Print_Selected(int16_t(host.Graph2DPrintOption()));
    });
}

void Graph2DSaveOptions(ChartHost& host, QWidget* target) {
    QWidget* window = targetOf(host, target);
    if (!window || !acceptsGraphPrint(window->objectName())) return;
    auto* answering = dynamic_cast<GraphOptionTarget*>(window);
    if (!answering) return;
    guarded(window, [&] {
        host.setGraph2DSaveOption(50);
        const int noted = host.Graph2DPrintOption();
        try {
            {
                frmGraph2DPrintOptions dialog(host, window->objectName(), window);
                runDialog(dialog);
            }
            if (host.Graph2DPrintOption() == kCancelled)
                host.setGraph2DPrintOption(noted);
            else
                answering->Save_Select_Choice(int16_t(host.Graph2DPrintOption()));
        } catch (...) {
            host.setGraph2DSaveOption(0);
            throw;
        }
        host.setGraph2DSaveOption(0);
    });
}

GraphOptionDialog::GraphOptionDialog(ChartHost& host, const QString& targetName, QWidget* parent)
    : QDialog(parent), m_host(host), m_target(targetName) {
    setModal(true);
    frame = new QGroupBox(this);
    for (int i = 0; i < 2; ++i) {
        options[size_t(i)] = new QRadioButton(frame);
        options[size_t(i)]->setGeometry(1320 / kTwips, (600 + 360 * i) / kTwips, 3000 / kTwips, 255 / kTwips);
    }
    options[0]->setChecked(true);
    cmdOK = new QPushButton(frame);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(2160 / kTwips, 1680 / kTwips, 975 / kTwips, 315 / kTwips);
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(frame);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(3240 / kTwips, 1680 / kTwips, 975 / kTwips, 315 / kTwips);
    connect(cmdOK, &QPushButton::clicked, this, &GraphOptionDialog::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &GraphOptionDialog::cmdCancel_Click);
}

void GraphOptionDialog::Form_Load(int frameLeftTwips, const QString& frameName, const QString& optionName,
                                  int captionId, int frameId, int option0Id, int option1Id) {
    applyModuleWindowFonts(this);
    frame->setObjectName(frameName);
    frame->setGeometry(frameLeftTwips / kTwips, frameLeftTwips / kTwips, 4635 / kTwips, 2295 / kTwips);
    for (int i = 0; i < 2; ++i)
        options[size_t(i)]->setObjectName(optionName + u'_' + QString::number(i));
    setWindowTitle(GetResourceText(captionId));
    frame->setTitle(GetResourceText(frameId));
    options[0]->setText(GetResourceText(option0Id));
    options[1]->setText(GetResourceText(option1Id));
    cmdOK->setText(GetResourceText(9310));
    cmdCancel->setText(GetResourceText(2861));
    const int current = member();
    if (current == 0)
        options[0]->setChecked(true);
    else if (current == 1)
        options[1]->setChecked(true);
    setMember(kCancelled);
    setFixedSize(5070 / kTwips, 3060 / kTwips);
}

void GraphOptionDialog::cmdOK_Click() {
    if (targetAccepted()) setMember(options[1]->isChecked() ? 1 : 0);
    accept();
}

void GraphOptionDialog::cmdCancel_Click() {
    setMember(kCancelled);
    reject();
}

frmGraph2DSelectOptions::frmGraph2DSelectOptions(ChartHost& host, const QString& targetName, QWidget* parent)
    : GraphOptionDialog(host, targetName, parent) {
    setObjectName(QStringLiteral("frmGraph2DSelectOptions"));
    Form_Load(120, QStringLiteral("frm2DGraphSelect"), QStringLiteral("Graph2DOption"), 6530, 6529, 9041,
              11802);
}

int frmGraph2DSelectOptions::member() const {
    return m_host.Graph2DOption();
}
void frmGraph2DSelectOptions::setMember(int value) {
    m_host.setGraph2DOption(value);
}

frmGraph2DPrintOptions::frmGraph2DPrintOptions(ChartHost& host, const QString& targetName, QWidget* parent)
    : GraphOptionDialog(host, targetName, parent) {
    setObjectName(QStringLiteral("frmGraph2DPrintOptions"));
    const bool saving = host.Graph2DSaveOption() == 50;
    Form_Load(0, QStringLiteral("frm2DGraphPrintSelect"), QStringLiteral("Graph2DPrintOption"),
              saving ? 6543 : 6531, saving ? 6546 : 6534, saving ? 6544 : 6532, saving ? 6545 : 6533);
}

int frmGraph2DPrintOptions::member() const {
    return m_host.Graph2DPrintOption();
}
void frmGraph2DPrintOptions::setMember(int value) {
    m_host.setGraph2DPrintOption(value);
}

void setOptionDialogAnswerer(OptionDialogAnswerer answerer) {
    dialogAnswerer() = std::move(answerer);
}
} // namespace cvn
