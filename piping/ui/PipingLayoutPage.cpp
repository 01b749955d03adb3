// The piping window's Layout page: its tree pane, property grid, calculation row and status frame.
#include "piping/ui/PipingLayoutPage.h"

#include "piping/ui/PropertyGrid.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace cvn::piping {

namespace {

constexpr int kTwipsPerPixel = 15;

int px(int twips) {
    return twips / kTwipsPerPixel;
}

template <class W> W* named(W* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

QString arrayName(const char* name, int i) {
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i);
}

QPushButton* smallButton(QWidget* parent, const QString& name, const QString& text, int widthTwips) {
    auto* b = named(new QPushButton(text, parent), name);
    b->setFixedSize(px(widthTwips), px(300));
    return b;
}

} // namespace

QRect reviewListGeometry() {
    return {px(1680), px(360), px(1575), px(4575)};
}

PipingLayoutControls buildPipingLayoutPage(QWidget* window) {
    PipingLayoutControls w;
    w.frmLayout = named(new QWidget, QStringLiteral("frmLayout"));
    w.lblPipingTitle4 = named(new QLabel(w.frmLayout), arrayName("lblPipingTitle", 4));
    w.lblPipingTitle4->setGeometry(px(120), 0, px(6615), px(255));
    w.frmCircuitMonitor = named(new QFrame(w.frmLayout), QStringLiteral("frmCircuitMonitor"));
    w.frmCircuitMonitor->setFrameShape(QFrame::StyledPanel);
    w.frmCircuitMonitor->setGeometry(0, px(320), px(6855), px(855));
    w.Line1_0 = named(new QFrame(w.frmLayout), QStringLiteral("Line1_0"));
    w.Line1_0->setFrameShape(QFrame::HLine);
    w.Line1_0->setGeometry(0, px(1200), px(6720), 2);
    w.pbTreeView = named(new QWidget(w.frmLayout), QStringLiteral("pbTreeView"));
    w.pbTreeView->setGeometry(0, px(1280), px(6720), px(4935));

    w.TreeView1 = named(new QTreeWidget(w.pbTreeView), QStringLiteral("TreeView1"));
    w.TreeView1->setHeaderHidden(true);
    w.TreeView1->setColumnCount(1);
    w.TreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
    w.TreeView1->setGeometry(0, px(360), px(3255), px(5535));

    w.pbBottom = named(new QWidget(w.pbTreeView), QStringLiteral("pbBottom"));
    w.pbBottom->setGeometry(px(3360), 0, px(3375), px(5295));
    w.FlowRateTypeCombo0 = named(new QComboBox(w.pbBottom), arrayName("FlowRateTypeCombo", 0));
    w.FlowRateTypeCombo0->addItems({QStringLiteral("Peak Load Flow Rate"),
                                    QStringLiteral("Installed Capacity Flow Rate"),
                                    QStringLiteral("Purging Flow Rate")});
    w.FlowRateTypeCombo0->move(0, 0);
    w.PropertyWindow1 = named(new PropertyGrid(w.pbBottom), QStringLiteral("PropertyWindow1"));
    w.PropertyWindow1->setGeometry(0, px(360), px(3375), px(4830));

    w.frmCalculate = named(new QFrame(w.pbTreeView), QStringLiteral("frmCalculate"));
    w.frmCalculate->setGeometry(0, 0, px(3375), px(300));
    w.cmdCalculate[0] =
        named(new QPushButton(QStringLiteral("Calculate"), w.frmCalculate), arrayName("cmdCalculate", 0));
    w.cmdCalculate[0]->setGeometry(0, 0, px(1455), px(300));
    w.cmdReview = smallButton(w.frmCalculate, QStringLiteral("cmdReview"), QStringLiteral("R"), 375);
    w.cmdDisplayOptions =
        smallButton(w.frmCalculate, QStringLiteral("cmdDisplayOptions"), QStringLiteral("D"), 375);
    w.cmdPurgingOptions =
        smallButton(w.frmCalculate, QStringLiteral("cmdPurgingOptions"), QStringLiteral("P"), 375);
    w.cmdExportReview =
        smallButton(w.frmCalculate, QStringLiteral("cmdExportReview"), QStringLiteral("E"), 375);
    w.cmdPurgingOptions->hide();
    // The second Calculate button sits on the summary page.
    w.cmdCalculate[1] = named(new QPushButton(QStringLiteral("Calculate")), arrayName("cmdCalculate", 1));

    w.cmdBalancingValve0 =
        smallButton(w.pbTreeView, arrayName("cmdBalancingValve", 0), QStringLiteral("BV"), 375);
    w.cmdBalancingValve0->move(px(2640), 0);
    w.cmdBalancingValve0->hide();

    w.frmMultiSelect = named(new QFrame(w.pbTreeView), QStringLiteral("frmMultiSelect"));
    w.frmMultiSelect->setFrameShape(QFrame::StyledPanel);
    w.frmMultiSelect->setGeometry(0, px(1920), px(3255), px(3375));
    w.frmMultiSelect->hide();

    // The status frame of Calculate All, with its Stop button.
    w.frmCalculateNotifications = named(new QFrame(window), QStringLiteral("frmCalculateNotifications"));
    w.frmCalculateNotifications->setFrameShape(QFrame::Box);
    w.frmCalculateNotifications->setAutoFillBackground(true);
    // Its size is fixed, so that a new status in it lays out the frame
    // alone, not the whole window it floats over.
    w.frmCalculateNotifications->setFixedSize(px(5000), px(1200));
    {
        auto* l = new QVBoxLayout(w.frmCalculateNotifications);
        w.lblCalcualteNotificationsStatus =
            named(new QLabel(w.frmCalculateNotifications), QStringLiteral("lblCalcualteNotificationsStatus"));
        w.lblCalcualteNotificationsStatus->setAlignment(Qt::AlignCenter);
        w.cmdStopCalculation =
            named(new QPushButton(w.frmCalculateNotifications), QStringLiteral("cmdStopCalculation"));
        l->addWidget(w.lblCalcualteNotificationsStatus);
        l->addWidget(w.cmdStopCalculation, 0, Qt::AlignCenter);
    }
    w.frmCalculateNotifications->hide();
    w.cmdShowCircuitMonitor =
        named(new QPushButton(QStringLiteral("v"), w.frmLayout), QStringLiteral("cmdShowCircuitMonitor"));
    w.cmdShowCircuitMonitor->setFixedSize(px(375), px(255));
    w.cmdTreeViewPaneDirection =
        named(new QPushButton(QStringLiteral("="), w.frmLayout), QStringLiteral("cmdTreeViewPaneDirection"));
    w.cmdTreeViewPaneDirection->setFixedSize(px(375), px(255));

    // Stacking order in the tree pane, top to bottom.
    w.frmCalculate->lower();
    w.TreeView1->lower();
    w.pbBottom->raise();
    w.frmMultiSelect->raise();
    w.cmdBalancingValve0->raise();
    return w;
}

} // namespace cvn::piping
