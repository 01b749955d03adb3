// The zone manager window: its controls, boxes, heat pumps, summary, zone files and hybrid split.
#include "loads/ui/frmZoneManage.h"

#include "common/core/Folders.h"
#include "heatpumps/core/PumpEnvelope.h"
#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "common/core/VbError.h"
#include "common/ui/MessageBox.h"
#include "common/ui/NumericBox.h"
#include "heatpumps/core/PumpCatalogueFiles.h"
#include "loads/core/LoadsIO.h"
#include "loads/core/LoadsInputRules.h"
#include "loads/core/ZoneFile.h"
#include "loads/core/Zone.h"
#include "loads/core/ZoneManageCatalogue.h"
#include "loads/ui/ImportLoadsCommand.h"
#include "loads/ui/LoadsHost.h"
#include "loads/ui/LoadsMessages.h"
#include "loads/ui/LoadsPane.h"
#include "loads/ui/LoadsTransfers.h"
#include "loads/ui/ZoneFileCommands.h"
#include "loads/ui/ZoneListOperations.h"
#include "loads/ui/ZoneManageHost.h"
#include "loads/ui/ZoneManagePaste.h"
#include "loads/ui/frmImport1.h"
#include "loads/ui/frmTransferOptions.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

namespace cvn {

namespace {

QString R(int id) {
    return GetResourceText(id);
}

constexpr double kKwPerKbtuh = cvn::units::KwPerKbtuh;
constexpr double kLitresPerMinutePerGpm = cvn::units::LitrePerGallon;
constexpr double kLitresPerSecondPerCfm = cvn::units::LitreSecondPerCfm;
constexpr double kEerPerCop = cvn::units::KbtuhPerKw;
constexpr double kHoursPerPercent = 87.6;
constexpr int kTwipsPerPixel = 15;

// Design-condition defaults: loop entering water, load-side air and water (°F).
constexpr double kInletTempDefault[2] = {90, 40};
constexpr double kLoadInletDefault[4] = {67, 70, 55, 100};
constexpr LoadsInput kLoadInletInput[4] = {LoadsInput::LoadAirCooling, LoadsInput::LoadAirHeating,
                                           LoadsInput::LoadWaterCooling, LoadsInput::LoadWaterHeating};

// "Load-side entering temperature: 32.0 °F is replaced by the default, 67.0 °F."
QString replacedByDefault(const cvn::InputRule& rule, double was, double now, bool metric) {
    constexpr int TextReplacedByDefault = 18936; // %1: %2 is replaced by the default, %3.
    const auto shown = [&](double v) {
        return cvn::Format(rule.unit.toDisplay(v, metric), u"###0.0") + u' ' +
               QString::fromUtf8(metric ? rule.unitSuffixMetric : rule.unitSuffixUs);
    };
    return cvn::GetResourceText(TextReplacedByDefault).arg(rule.name, shown(was), shown(now));
}

// Children laid over each other, each filling the container; the visible
// one drawn last covers the others.
class OverlayStack : public QWidget {
public:
    explicit OverlayStack(QWidget* parent = nullptr) : QWidget(parent) {}
    void add(QWidget* w) {
        w->setParent(this);
        w->setAutoFillBackground(true);
        m_children << w;
    }
    QSize sizeHint() const override { return largest(false); }
    QSize minimumSizeHint() const override { return largest(true); }

protected:
    void resizeEvent(QResizeEvent*) override {
        for (QWidget* w : m_children)
            w->setGeometry(rect());
    }

private:
    QSize largest(bool minimum) const {
        QSize s(0, 0);
        for (QWidget* w : m_children)
            s = s.expandedTo(minimum ? w->minimumSizeHint() : w->sizeHint());
        return s;
    }
    QList<QWidget*> m_children;
};

template <typename T> T* named(T* w, const QString& name) {
    w->setObjectName(name);
    return w;
}
QString arrayName(const char* name, int index) {
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

QLabel* label(const QString& name, QWidget* parent = nullptr) {
    return named(new QLabel(parent), name);
}
QLineEdit* edit(const QString& name, int widthChars = 6) {
    auto* e = named(new QLineEdit, name);
    e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (widthChars + 3));
    e->setAlignment(Qt::AlignRight);
    return e;
}
QToolButton* tool(const QString& name, QStyle::StandardPixmap icon, QWidget* parent) {
    auto* b = named(new QToolButton, name);
    b->setIcon(parent->style()->standardIcon(icon));
    b->setAutoRaise(false);
    return b;
}
QPushButton* push(const QString& name) {
    return named(new QPushButton, name);
}

QFont summaryFont() {
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    return f;
}

// The texts of the four time-of-day blocks.
QString blockText(int block) {
    return R(2824 + block);
}

} // namespace

// ---------------------------------------------------------------------------
// Construction and loading
// ---------------------------------------------------------------------------

frmZoneManage::frmZoneManage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmZoneManage"));
    setWindowTitle(QStringLiteral("Project Loads"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    m_pane.bind(this);
    m_pane.LOPrintCommand->installEventFilter(this);
    makeBoxes();
    connect(qApp, &QApplication::focusChanged, this, &frmZoneManage::focusChanged);
    Form_Load();
}

frmZoneManage::~frmZoneManage() {
    // The application's focus changes while the child controls are torn
    // down; the slot must not run on a window that is half destroyed.
    disconnect(qApp, &QApplication::focusChanged, this, &frmZoneManage::focusChanged);
}

QPoint frmZoneManage::formPositionTwips(int windowCounter) {
    const int n = windowCounter + 1;
    const int k = n - 4 * static_cast<int>(roundHalfEven(n / 4.0));
    return {5000 + 300 * k, 500 + 300 * k};
}

void frmZoneManage::Form_Load() {
    m_data.settingUnits = true;
    InitializeHeatPumpLists();
    InitializeVariables();
    m_data.settingUnits = false;

    // The Part's size (7080 x 7170 twips) where the controls fit in it.
    const QSize partSize(7080 / kTwipsPerPixel, 7170 / kTwipsPerPixel);
    resize(partSize.expandedTo(sizeHint()));
    m_formPosition = formPositionTwips(zoneManageHost().windowCounter()) / kTwipsPerPixel;

    setMetricCheck(loadsHost().metricMenuChecked() ? 1 : 0);
    m_tabLoads->setTabText(0, R(12508));
    m_tabLoads->setTabText(1, R(2009));
    m_cmdResetLoads->setText(R(12853));
    m_cmdResetLoads->setToolTip(R(15020));

    SetFluidsTabbedPaneVariables();
    SetFluidsTabbedPaneSwitchVariables();
    SetHeatPumpTabbedPaneVariables();
    SetHeatPumpTabbedPaneSwitchVariables();
    SetLoadsTabbedPaneVariables();
    SetLoadsTabbedPaneSwitchVariables();

    cvn::setEnabled(m_pane.LOSaveCommand, false);
    cvn::setEnabled(m_pane.LOPrintCommand, false);
    cvn::setEnabled(m_pane.LOImportCommand, false);
    for (QAbstractButton* b :
         {m_pane.LOCopyCommand.data(), m_pane.LORemoveCommand.data(), m_pane.LORenumberCommand.data(),
          m_pane.LOSummaryCommand.data(), m_pane.LOAutoSelectAllCommand.data(),
          m_pane.LOUpdatePumpsCommand.data(), m_pane.LOClearCommand.data()})
        cvn::setEnabled(b, false);
    m_loaded = true;
}

void frmZoneManage::buildControls() {
    auto* top = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    auto* metric = named(new QCheckBox(ProgramText(15005, QStringLiteral("Metric On/Off"))),
                         QStringLiteral("MetricCheck"));
    connect(metric, &QCheckBox::toggled, this, [this] { MetricCheck_Click(); });
    bar->addWidget(metric);
    bar->addStretch();
    for (int i = 0; i < 8; ++i) {
        QLabel* light = label(arrayName("imgLinkLight", i));
        QPixmap px(10, 10);
        px.fill(i % 2 == 0 ? QColor(0, 160, 0) : QColor(200, 0, 0));
        light->setPixmap(px);
        light->setVisible(false);
        m_imgLinkLight[i] = light;
        bar->addWidget(light);
    }
    top->addLayout(bar);

    m_tabLoads = named(new QTabWidget, QStringLiteral("tabLoads"));
    auto* pumps = new QWidget;
    auto* loads = new QWidget;
    m_tabLoads->addTab(pumps, QString());
    m_tabLoads->addTab(loads, QString());
    top->addWidget(m_tabLoads);
    buildHeatPumpPane(pumps);
    buildLoadsPane(loads);
}

void frmZoneManage::buildHeatPumpPane(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    for (int i = 0; i < 6; ++i)
        m_HPFrame[i] = named(new QGroupBox, arrayName("HPFrame", i));
    v->addWidget(m_HPFrame[0]);
    auto* f0 = new QVBoxLayout(m_HPFrame[0]);

    auto* f1 = new QVBoxLayout(m_HPFrame[1]);
    m_HPManufacturerCombo = named(new QComboBox, QStringLiteral("HPManufacturerCombo"));
    m_HPSeriesCombo = named(new QComboBox, QStringLiteral("HPSeriesCombo"));
    for (QComboBox* c : {m_HPManufacturerCombo, m_HPSeriesCombo}) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        f1->addWidget(c);
    }
    m_HPManufacturerCombo->setEditText(QStringLiteral(" Manufacturer"));
    m_HPSeriesCombo->setEditText(QStringLiteral(" Series"));
    connect(m_HPManufacturerCombo, qOverload<int>(&QComboBox::activated), this,
            [this] { HPManufacturerCombo_Click(); });
    connect(m_HPSeriesCombo, qOverload<int>(&QComboBox::activated), this, [this] { HPSeriesCombo_Click(); });

    auto* f3 = new QVBoxLayout(m_HPFrame[3]);
    m_HPPumpList = named(new QListWidget, QStringLiteral("HPPumpList"));
    m_HPPumpList->setMinimumHeight(60);
    f3->addWidget(m_HPPumpList);

    auto* upper = new QHBoxLayout;
    upper->addWidget(m_HPFrame[1], 1);
    upper->addWidget(m_HPFrame[3], 1);
    f0->addLayout(upper);

    // The loop water entering the heat pumps and the loop flow per ton.
    auto* loop = new QGridLayout;
    m_LOSpecLabel5 = label(arrayName("LOSpecLabel", 5));
    loop->addWidget(m_LOSpecLabel5, 1, 0);
    for (int m = 0; m < 2; ++m) {
        auto* head = new QLabel(R(m == 0 ? 2839 : 2840));
        loop->addWidget(head, 0, 1 + m);
        m_LOInletTempText[m] = edit(arrayName("LOInletTempText", m));
        loop->addWidget(m_LOInletTempText[m], 1, 1 + m);
    }
    m_LOFlowRateLabel = label(QStringLiteral("LOFlowRateLabel"));
    m_FLFlowRateText = edit(QStringLiteral("FLFlowRateText"));
    m_LOFlowRateUnitsLabel = label(QStringLiteral("LOFlowRateUnitsLabel"));
    loop->addWidget(m_LOFlowRateLabel, 1, 3);
    loop->addWidget(m_FLFlowRateText, 1, 4);
    loop->addWidget(m_LOFlowRateUnitsLabel, 1, 5);
    loop->setColumnStretch(6, 1);
    f0->addLayout(loop);

    f0->addWidget(m_HPFrame[2]);
    auto* f2 = new QHBoxLayout(m_HPFrame[2]);
    f2->addWidget(m_HPFrame[4]);
    f2->addWidget(m_HPFrame[5]);
    for (int frame = 4; frame <= 5; ++frame) {
        auto* g = new QGridLayout(m_HPFrame[frame]);
        for (int r = 0; r < 2; ++r) {
            const int k = (frame - 4) * 2 + r;
            m_HPLoadInletLabel[k] = label(arrayName("HPLoadInletLabel", k));
            m_HPLoadInletText[k] = edit(arrayName("HPLoadInletText", k));
            m_HPLoadInletUnitsLabel[k] = label(arrayName("HPLoadInletUnitsLabel", k));
            g->addWidget(m_HPLoadInletLabel[k], r, 0);
            g->addWidget(m_HPLoadInletText[k], r, 1);
            g->addWidget(m_HPLoadInletUnitsLabel[k], r, 2);
        }
    }
    v->addStretch();
}

void frmZoneManage::buildLoadsPane(QWidget* page) {
    auto* h = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    auto* cmds = new QGridLayout;
    cmds->setSpacing(2);
    const std::pair<const char*, QStyle::StandardPixmap> commands[] = {
        {"LONewCommand", QStyle::SP_FileIcon},
        {"LOCopyCommand", QStyle::SP_FileDialogNewFolder},
        {"LORemoveCommand", QStyle::SP_DialogDiscardButton},
        {"LOClearCommand", QStyle::SP_DialogResetButton},
        {"LORenumberCommand", QStyle::SP_BrowserReload},
        {"LOOpenCommand", QStyle::SP_DialogOpenButton},
        {"LOSaveCommand", QStyle::SP_DialogSaveButton},
        {"LOPrintCommand", QStyle::SP_FileDialogDetailedView},
        {"LOImportCommand", QStyle::SP_ArrowDown},
        {"cmdImport_0", QStyle::SP_DialogApplyButton},
        {"LOSummaryCommand", QStyle::SP_FileDialogInfoView},
        {"LOAutoSelectAllCommand", QStyle::SP_MediaSeekForward},
        {"LOUpdatePumpsCommand", QStyle::SP_BrowserStop},
    };
    int i = 0;
    for (const auto& [name, icon] : commands) {
        QToolButton* b = tool(QString::fromLatin1(name), icon, this);
        cmds->addWidget(b, i / 7, i % 7);
        ++i;
    }
    left->addLayout(cmds);
    auto* list = named(new QListWidget, QStringLiteral("LOZoneList"));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setMaximumWidth(170);
    left->addWidget(list, 1);
    auto* working = named(new QLineEdit, QStringLiteral("LOWorkingZoneText"));
    working->setMaximumWidth(170);
    working->installEventFilter(this);
    left->addWidget(working);
    auto* hourly = named(new QCheckBox(R(11802)), QStringLiteral("cbxHourlyData"));
    hourly->setEnabled(false);
    left->addWidget(hourly);
    h->addLayout(left);

    auto* area = new OverlayStack;
    area->add(buildZoneFrame());
    area->add(buildSummaryPicture());
    h->addWidget(area, 1);

    // Wiring of the pane's commands.
    auto on = [this](const char* name, void (frmZoneManage::*slot)()) {
        auto* b = findChild<QAbstractButton*>(QString::fromLatin1(name));
        connect(b, &QAbstractButton::clicked, this, slot);
    };
    on("LONewCommand", &frmZoneManage::LONewCommand_Click);
    on("LOCopyCommand", &frmZoneManage::LOCopyCommand_Click);
    on("LORemoveCommand", &frmZoneManage::LORemoveCommand_Click);
    on("LOClearCommand", &frmZoneManage::LOClearCommand_Click);
    on("LORenumberCommand", &frmZoneManage::LORenumberCommand_Click);
    on("LOOpenCommand", &frmZoneManage::LOOpenCommand_Click);
    on("LOSaveCommand", &frmZoneManage::LOSaveCommand_Click);
    on("LOPrintCommand", &frmZoneManage::LOPrintCommand_Click);
    on("LOImportCommand", &frmZoneManage::LOImportCommand_Click);
    on("LOSummaryCommand", &frmZoneManage::LOSummaryCommand_Click);
    on("LOAutoSelectAllCommand", &frmZoneManage::LOAutoSelectAllCommand_Click);
    on("LOUpdatePumpsCommand", &frmZoneManage::LOUpdatePumpsCommand_Click);
    m_cmdImport0 = findChild<QAbstractButton*>(QStringLiteral("cmdImport_0"));
    connect(m_cmdImport0, &QAbstractButton::clicked, this, [this] { cmdImport_Click(0); });
    connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) LOZoneList_Click();
    });
}

QWidget* frmZoneManage::buildZoneFrame() {
    auto* frame = named(new QGroupBox, QStringLiteral("LOZoneFrame"));
    frame->setVisible(false);
    auto* v = new QVBoxLayout(frame);

    auto* ref = new QHBoxLayout;
    ref->addWidget(label(arrayName("LOLoadsLabel", 0)));
    auto* refText = named(new QLineEdit, QStringLiteral("LOZoneReferenceText"));
    ref->addWidget(refText, 1);
    v->addLayout(ref);
    connect(refText, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (m_data.settingUnits) return;
        if (Zone* z = selectedZone()) {
            z->setTitle(t);
            enableSave();
        }
    });

    auto* design = named(new QGroupBox, QStringLiteral("LODesignLoadsFrame"));
    auto* g = new QGridLayout(design);
    g->setVerticalSpacing(2);
    g->addWidget(label(arrayName("LOLoadsLabel", 2)), 0, 1, 1, 4, Qt::AlignHCenter);
    for (int i = 0; i < 5; ++i)
        g->addWidget(label(arrayName("LOTimeOfDayLabel", i)), 1, i, Qt::AlignHCenter);
    for (int m = 0; m < 2; ++m) {
        g->addWidget(label(arrayName("LOGainsLabel", m)), 2 + m, 0);
        for (int b = 0; b < 4; ++b)
            g->addWidget(edit(arrayName("LOGainsText", m * 4 + b)), 2 + m, 1 + b);
        g->addWidget(label(arrayName("LOGainsLabel", 2 + m)), 2 + m, 5);
    }
    m_LOHoursPanel = named(new QWidget, QStringLiteral("LOHoursPanel"));
    auto* hours = new QHBoxLayout(m_LOHoursPanel);
    hours->setContentsMargins(0, 0, 0, 0);
    hours->addWidget(label(arrayName("LOLoadsLabel", 1)));
    for (int m = 0; m < 2; ++m)
        hours->addWidget(edit(arrayName("LOHoursText", m)));
    m_LOHelpRunTimeButton = push(QStringLiteral("LOHelpRunTimeButton"));
    m_LOHelpRunTimeButton->setText(QStringLiteral("?"));
    m_LOHelpRunTimeButton->setMaximumWidth(24);
    m_LOHelpRunTimeButton->setVisible(false);
    hours->addWidget(m_LOHelpRunTimeButton);
    for (int i = 0; i < 2; ++i) {
        auto* b = push(arrayName("LOEqvHoursCommand", i));
        connect(b, &QPushButton::clicked, this, [this, i] { LOEqvHoursCommand_Click(i); });
        hours->addWidget(b);
    }
    hours->addStretch();
    g->addWidget(m_LOHoursPanel, 4, 0, 1, 6);
    connect(m_LOHelpRunTimeButton, &QPushButton::clicked, this, &frmZoneManage::LOHelpRunTimeButton_Click);

    auto* days = new QHBoxLayout;
    days->addWidget(label(arrayName("LODaysperWeekLabel", 0)));
    days->addWidget(edit(QStringLiteral("LODaysperWeekText")));
    m_LODaysperWeekLabel1 = label(arrayName("LODaysperWeekLabel", 1));
    days->addWidget(m_LODaysperWeekLabel1);
    days->addStretch();
    // Reset undoes a hybrid split; the update button has no work of its own
    // (a linked design window sets the split), so it stays out of sight.
    m_cmdResetLoads = push(QStringLiteral("cmdResetLoads"));
    m_cmdUpdateLoads = push(QStringLiteral("cmdUpdateLoads"));
    m_cmdUpdateLoads->setVisible(false);
    for (QPushButton* b : {m_cmdResetLoads, m_cmdUpdateLoads})
        days->addWidget(b);
    connect(m_cmdResetLoads, &QPushButton::clicked, this, &frmZoneManage::cmdResetLoads_Click);
    connect(m_cmdUpdateLoads, &QPushButton::clicked, this, &frmZoneManage::cmdUpdateLoads_Click);
    g->addLayout(days, 5, 0, 1, 6);
    v->addWidget(design);

    // The design-loads frame turns its own caption red and bold for a hybrid
    // split; its children keep the normal colour and weight.
    for (QWidget* w : design->findChildren<QWidget*>()) {
        QPalette p = w->palette();
        p.setColor(QPalette::WindowText, p.color(QPalette::WindowText));
        w->setPalette(p);
        QFont f = w->font();
        f.setBold(false);
        w->setFont(f);
    }

    auto* pumpArea = new OverlayStack;
    pumpArea->add(buildSpecificationsFrame());
    pumpArea->add(buildSelectFrame());
    pumpArea->add(buildDetailsFrame());
    v->addWidget(pumpArea, 1);
    return frame;
}

QWidget* frmZoneManage::buildSpecificationsFrame() {
    auto* frame = named(new QGroupBox, QStringLiteral("LOSpecificationsFrame"));
    auto* g = new QGridLayout(frame);
    g->setVerticalSpacing(2);
    g->addWidget(label(arrayName("LOPumpNameLabel", 0)), 0, 0);
    auto* name = named(new QLineEdit, QStringLiteral("LOPumpNameText"));
    g->addWidget(name, 0, 1, 1, 2);
    connect(name, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (m_data.settingUnits || listCount() == 0) return;
        if (Zone* z = selectedZone()) {
            z->pump()->name = t;
            enableSave();
        }
    });
    g->addWidget(label(arrayName("LONumberOfUnitsLabel", 0)), 0, 3, Qt::AlignRight);
    g->addWidget(edit(arrayName("LONumberOfUnitsText", 0), 3), 0, 4);
    for (int m = 0; m < 2; ++m)
        g->addWidget(label(arrayName("LOHeatCoolLabel", m)), 1, 1 + m, Qt::AlignHCenter);
    const char* rows[] = {"LOCapacityText", "LOPowerText", "LOCOPText", "LOFlowRateText", "LOPLFText"};
    for (int r = 0; r < 5; ++r) {
        g->addWidget(label(arrayName("LOSpecLabel", r)), 2 + r, 0);
        for (int m = 0; m < 2; ++m)
            g->addWidget(edit(arrayName(rows[r], m)), 2 + r, 1 + m);
    }
    auto* custom = named(new QCheckBox, QStringLiteral("LOCustomPumpCheck"));
    connect(custom, &QCheckBox::clicked, this, &frmZoneManage::LOCustomPumpCheck_Click);
    g->addWidget(custom, 7, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    const std::pair<const char*, void (frmZoneManage::*)()> cmds[] = {
        {"LOSelectCommand", &frmZoneManage::LOSelectCommand_Click},
        {"LOAutoSelectCommand", &frmZoneManage::LOAutoSelectCommand_Click},
        {"LOClearPumpsCommand", &frmZoneManage::LOClearPumpsCommand_Click},
        {"LODetailsCommand", &frmZoneManage::LODetailsCommand_Click},
    };
    for (const auto& [n, slot] : cmds) {
        auto* b = push(QString::fromLatin1(n));
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
    }
    g->addLayout(buttons, 8, 0, 1, 5);
    g->setRowStretch(9, 1);
    return frame;
}

QWidget* frmZoneManage::buildSelectFrame() {
    auto* frame = named(new QGroupBox, QStringLiteral("LOSelectFrame"));
    frame->setVisible(false);
    auto* g = new QGridLayout(frame);
    m_LOMfgCombo = named(new QComboBox, QStringLiteral("LOMfgCombo"));
    m_LOSeriesCombo = named(new QComboBox, QStringLiteral("LOSeriesCombo"));
    m_LOPumpNameCombo = named(new QComboBox, QStringLiteral("LOPumpNameCombo"));
    for (QComboBox* c : {m_LOMfgCombo, m_LOSeriesCombo, m_LOPumpNameCombo}) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
    }
    g->addWidget(m_LOMfgCombo, 0, 0, 1, 2);
    g->addWidget(m_LOSeriesCombo, 1, 0, 1, 2);
    g->addWidget(label(arrayName("LOPumpNameLabel", 1)), 2, 0);
    g->addWidget(m_LOPumpNameCombo, 2, 1);
    g->addWidget(label(arrayName("LONumberOfUnitsLabel", 1)), 3, 0);
    g->addWidget(edit(arrayName("LONumberOfUnitsText", 1), 3), 3, 1);
    auto* buttons = new QHBoxLayout;
    auto* select = push(QStringLiteral("LOSelectPumpCommand"));
    auto* cancel = push(QStringLiteral("LOCancelCommand"));
    buttons->addWidget(select);
    buttons->addWidget(cancel);
    g->addLayout(buttons, 4, 0, 1, 2);
    g->setRowStretch(5, 1);
    connect(select, &QPushButton::clicked, this, &frmZoneManage::LOSelectPumpCommand_Click);
    connect(cancel, &QPushButton::clicked, this, &frmZoneManage::LOCancelCommand_Click);
    connect(m_LOMfgCombo, qOverload<int>(&QComboBox::activated), this, [this] { LOMfgCombo_Click(); });
    connect(m_LOSeriesCombo, qOverload<int>(&QComboBox::activated), this, [this] { LOSeriesCombo_Click(); });
    return frame;
}

QWidget* frmZoneManage::buildDetailsFrame() {
    auto* frame = named(new QGroupBox, QStringLiteral("LODetailsFrame"));
    frame->setVisible(false);
    auto* v = new QVBoxLayout(frame);
    auto* info = new QGridLayout;
    for (int r = 0; r < 3; ++r) {
        info->addWidget(label(arrayName("LODetailsLabel", 2 * r)), r, 0);
        info->addWidget(label(arrayName("LODetailsLabel", 2 * r + 1)), r, 1, 1, 2);
    }
    info->addWidget(label(arrayName("LODetailsLabel", 6)), 3, 0);
    auto* nominal = edit(QStringLiteral("LONominalFlowText"));
    nominal->setReadOnly(true);
    info->addWidget(nominal, 3, 1);
    info->addWidget(label(arrayName("LODetailsLabel", 7)), 3, 2);
    v->addLayout(info);

    // Water side: boxes 0 and 1; air side: boxes 2 and 3.
    const struct {
        const char* frame;
        int first, headT, headF, flowLabel, flowUnits;
    } sides[] = {{"LOInletWaterFrame", 0, 8, 9, 6, 4}, {"LOInletAirFrame", 2, 10, 11, 8, 6}};
    for (const auto& s : sides) {
        auto* f = named(new QGroupBox, QString::fromLatin1(s.frame));
        auto* g = new QGridLayout(f);
        g->addWidget(label(arrayName("LODetailsLabel", s.headT)), 0, 1);
        g->addWidget(label(arrayName("LODetailsLabel", s.headF)), 0, 4);
        for (int r = 0; r < 2; ++r) {
            const int k = s.first + r;
            g->addWidget(label(arrayName("LOInletLoadsLabel", k)), 1 + r, 0);
            g->addWidget(edit(arrayName("LOInletLoadsTempText", k)), 1 + r, 1);
            g->addWidget(label(arrayName("LOInletLoadsUnitsLabel", k)), 1 + r, 2);
            g->addWidget(label(arrayName("LOInletLoadsLabel", s.flowLabel + r)), 1 + r, 3);
            g->addWidget(edit(arrayName("LOInletLoadsFlowText", k)), 1 + r, 4);
            g->addWidget(label(arrayName("LOInletLoadsUnitsLabel", s.flowUnits + r)), 1 + r, 5);
        }
        v->addWidget(f);
    }
    auto* ret = push(QStringLiteral("LOReturnCommand"));
    connect(ret, &QPushButton::clicked, this, &frmZoneManage::LOReturnCommand_Click);
    v->addWidget(ret, 0, Qt::AlignLeft);
    v->addStretch();
    return frame;
}

QWidget* frmZoneManage::buildSummaryPicture() {
    auto* pic = named(new QWidget, QStringLiteral("LOSummaryPicture"));
    pic->setVisible(false);
    auto* v = new QVBoxLayout(pic);
    const QFont mono = summaryFont();
    const int cw = QFontMetrics(mono).horizontalAdvance(QLatin1Char('0'));

    // Column headings over the fixed-width lines: widths in characters.
    auto* head = new QGridLayout;
    head->setHorizontalSpacing(0);
    const int widths[] = {3, 8, 2, 6, 6, 6, 6, 7, 5, 6, 4};
    for (int c = 0; c < 11; ++c)
        head->setColumnMinimumWidth(c, widths[c] * cw);
    QLabel* heads[15] = {};
    auto put = [&](int index, int row, int col, int span = 1) {
        QLabel* l = label(arrayName("LOSummaryLabel", index));
        heads[index] = l;
        l->setFont(mono);
        l->setAlignment(col <= 1 ? Qt::AlignLeft : Qt::AlignRight);
        head->addWidget(l, row, col, 1, span);
    };
    put(0, 0, 0);
    put(1, 0, 1);
    put(14, 0, 2);
    put(2, 0, 3, 4);
    for (int b = 0; b < 4; ++b)
        put(3 + b, 1, 3 + b);
    put(7, 0, 7);
    put(8, 1, 7);
    put(9, 0, 8);
    put(10, 1, 8);
    put(11, 0, 9);
    put(12, 1, 9);
    put(13, 0, 10);
    heads[2]->setAlignment(Qt::AlignHCenter);
    const char* blocks[] = {"8-12", "12-4", "4-8", "8-8"};
    for (int b = 0; b < 4; ++b)
        heads[3 + b]->setText(QString::fromLatin1(blocks[b]));
    auto* headBox = new QHBoxLayout;
    headBox->addLayout(head);
    headBox->addStretch();

    for (int m = 0; m < 2; ++m) {
        v->addWidget(label(arrayName("LOTopLabel", m)));
        if (m == 0) v->addLayout(headBox);
        m_LOZoneSummaryList[m] = named(new QListWidget, arrayName("LOZoneSummaryList", m));
        m_LOZoneSummaryList[m]->setFont(mono);
        v->addWidget(m_LOZoneSummaryList[m], 1);
    }
    auto* totals = new QGridLayout;
    const char* names[] = {"LOPeakLoadPeriodLabel", "LOPeakLoadLabel", "LOPeakDemandLabel",
                           "LOTotalCapacityLabel", "LOPumpCOPLabel"};
    for (int r = 0; r < 5; ++r) {
        totals->addWidget(label(arrayName(names[r], 2)), r, 0);
        for (int m = 0; m < 2; ++m)
            totals->addWidget(label(arrayName(names[r], m)), r, 1 + m, Qt::AlignRight);
    }
    totals->setColumnStretch(3, 1);
    v->addLayout(totals);
    auto* ret = push(QStringLiteral("LOReturnFromSummaryCommand"));
    connect(ret, &QPushButton::clicked, this, &frmZoneManage::LOReturnFromSummaryCommand_Click);
    v->addWidget(ret, 0, Qt::AlignLeft);
    return pic;
}

// ---------------------------------------------------------------------------
// The numeric boxes: read rules, units, ranges and defaults
// ---------------------------------------------------------------------------

void frmZoneManage::makeBoxes() {
    const auto metric = [this] { return m_pane.metric(); };
    const auto setting = [this] { return m_data.settingUnits; };
    const auto saveWithZone = [this] {
        if (selectedZone()) enableSave();
    };
    const auto zoneValue = [this](const std::function<double(const Zone&)>& read) {
        return [this, read] {
            const Zone* z = selectedZone();
            return z ? read(*z) : 0.0;
        };
    };
    const auto zoneStore = [this](const std::function<void(Zone&, double)>& write) {
        return [this, write](double v) {
            if (Zone* z = selectedZone()) write(*z, v);
        };
    };
    const BoxContext noMark{metric, setting, {}};

    // Loop entering water temperatures: 0..212 °F, defaults 90 and 40 (an
    // emptied box takes its default too); a zero becomes 32 °F on Enter or
    // on leaving.
    for (int m = 0; m < 2; ++m) {
        BoxConfig c;
        c.unit = UnitConversion::temperature();
        c.inputRule = loadsRule(m == 0 ? LoadsInput::CoolingInlet : LoadsInput::HeatingInlet);
        c.variants = VariantT | VariantL;
        auto* box = new NumericBox(
            m_LOInletTempText[m], c, noMark, [this, m] { return m_data.inletTemp[m]; },
            [this, m](double v) { m_data.inletTemp[m] = v; }, this);
        box->onEnter = [this, m, box] {
            if (!m_data.settingUnits) {
                box->leave(); // the rule first: a refused entry is replaced, saying why
                double& t = m_data.inletTemp[m];
                if (t == 0 || t == 32) {
                    const auto typed = parseLocaleNumber(m_LOInletTempText[m]->text(), displayLocale());
                    if (!typed || *typed == 0) t = 32;
                }
                box->show();
                enableSave();
            }
            m_HPPumpList->setFocus(Qt::OtherFocusReason);
            return true;
        };
        box->afterLeave = [this, box] { loopBoxLeft(*box); };
        m_inletTempBox[m] = box;
    }

    // Loop flow per ton: 1..50 gpm/ton, default 3.
    {
        BoxConfig c;
        c.unit = UnitConversion::scale(kLitresPerMinutePerGpm);
        c.inputRule = loadsRule(LoadsInput::LoopFlow);
        c.variants = VariantL;
        c.zeroDefault = 3.0;
        m_flowBox = new NumericBox(
            m_FLFlowRateText, c, noMark, [this] { return m_data.flowRate; },
            [this](double v) { m_data.flowRate = v; }, this);
        m_flowBox->onEnter = [this] {
            if (!m_data.settingUnits) {
                m_flowBox->leave();
                if (m_data.flowRate == 0) {
                    m_data.flowRate = 3.0;
                    m_flowBox->show();
                }
                enableSave();
            }
            m_HPPumpList->setFocus(Qt::OtherFocusReason);
            return true;
        };
        m_flowBox->afterLeave = [this] { loopBoxLeft(*m_flowBox); };
    }

    // Load-side entering temperatures of the heat-pump pane: 0..212 °F; 0 or
    // 32 on leaving gives the box's default, saying so.
    for (int k = 0; k < 4; ++k) {
        double* member = k < 2 ? &m_data.inletLoadAirTemp[k] : &m_data.inletLoadWaterTemp[k - 2];
        BoxConfig c;
        c.unit = UnitConversion::temperature();
        c.inputRule = loadsRule(kLoadInletInput[k]);
        c.variants = VariantL;
        c.zeroDefault = 32; // and 32 °F gives the default, saying so
        const auto zonesMark = [this] {
            if (listCount() > 0) enableSave();
        };
        auto* box = new NumericBox(
            m_HPLoadInletText[k], c, BoxContext{metric, setting, zonesMark}, [member] { return *member; },
            [member](double v) { *member = v; }, this);
        box->afterLeave = [this, member, k, box, zonesMark] {
            if (*member == 32) {
                *member = kLoadInletDefault[k];
                box->show();
                MsgBox(this, replacedByDefault(*box->config().inputRule, 32, *member, m_pane.metric()),
                       vbInformation);
            }
            zonesMark();
        };
        m_hpLoadInletBox[k] = box;
    }

    // Design-day block loads: kBtu/h (kW in metric), 0 to 100 000 kBtu/h.
    for (int i = 0; i < 8; ++i) {
        const int block = i % 4, mode = i / 4;
        BoxConfig c;
        c.unit = UnitConversion::scale(kKwPerKbtuh);
        c.inputRule = loadsRule(LoadsInput::BlockLoad);
        c.variants = VariantZ | VariantL;
        auto* box = new NumericBox(m_pane.LOGainsText[i], c, BoxContext{metric, setting, saveWithZone},
                                   zoneValue([=](const Zone& z) { return z.gains(block, mode); }),
                                   zoneStore([=](Zone& z, double v) { z.setGains(block, mode, v); }), this);
        box->afterLeave = [this] {
            if (!selectedZone()) return;
            enableSave();
            if (!m_data.hybridModeOn) createOrigGains();
        };
        m_gainsBox[i] = box;
    }

    // Equivalent full-load hours: 0..8760 h, or in the residential view the
    // annual running time 0..100 % (x 87.6 h). The box works in the unit shown.
    for (int m = 0; m < 2; ++m) {
        BoxConfig c;
        c.rule = ReadRule::LeadingNumber;
        c.pattern = QStringLiteral("###0");
        c.inputRule = loadsRule(LoadsInput::FullLoadHours);
        c.variants = VariantL;
        c.accepts = [](double shown) {
            return shown >= 0 && shown <= (loadsHost().residentialView() ? 100.0 : 8760.0);
        };
        auto* box = new NumericBox(
            m_pane.LOHoursText[m], c, BoxContext{{}, setting, saveWithZone}, zoneValue([m](const Zone& z) {
                return loadsHost().residentialView() ? z.hours(m) / kHoursPerPercent : z.hours(m);
            }),
            zoneStore([m](Zone& z, double shown) {
                z.setHours(m, loadsHost().residentialView() ? shown * kHoursPerPercent : shown);
            }),
            this);
        box->afterLeave = [this, m] {
            Zone* z = selectedZone();
            if (!z) return;
            if (z->hours(m) == 0) m_hoursBox[m]->setTextQuietly(QStringLiteral("0"));
            if (!m_data.hybridModeOn) createOrigGains();
        };
        m_hoursBox[m] = box;
    }

    // Days per week: 0..7, default 7.
    {
        BoxConfig c;
        c.inputRule = loadsRule(LoadsInput::DaysPerWeek);
        c.mismatchValue = -1;
        c.variants = VariantZ | VariantL;
        m_daysBox = new NumericBox(m_pane.LODaysperWeekText, c, BoxContext{{}, setting, saveWithZone},
                                   zoneValue([](const Zone& z) { return z.days(); }),
                                   zoneStore([](Zone& z, double v) { z.setDays(v); }), this);
        m_daysBox->afterLeave = [this] {
            Zone* z = selectedZone();
            if (z && z->days() == -1) {
                z->setDays(7);
                m_daysBox->show();
            }
        };
    }

    // The zone pump's specifications: typing makes the pump a custom pump.
    const auto pumpValue = [zoneValue](VbArray<double> MiniPump::*member, int m) {
        return zoneValue([member, m](const Zone& z) { return ((*z.pump()).*member)[m]; });
    };
    const auto pumpStore = [zoneStore](VbArray<double> MiniPump::*member, int m) {
        return zoneStore([member, m](Zone& z, double v) { ((*z.pump()).*member)[m] = v; });
    };
    const auto custom = [this] {
        if (selectedZone()) markCustomPump();
    };
    const BoxContext specContext{metric, setting, saveWithZone};
    for (int m = 0; m < 2; ++m) {
        BoxConfig c;
        c.variants = VariantZ | VariantL;
        c.inputRule = loadsRule(LoadsInput::PumpPower);

        BoxConfig cap = c;
        cap.unit = UnitConversion::scale(kKwPerKbtuh);
        cap.inputRule = loadsRule(LoadsInput::PumpCapacity);
        m_capacityBox[m] =
            new NumericBox(m_pane.LOCapacityText[m], cap, specContext, pumpValue(&MiniPump::capacity, m),
                           pumpStore(&MiniPump::capacity, m), this);

        m_powerBox[m] = new NumericBox(m_pane.LOPowerText[m], c, specContext, pumpValue(&MiniPump::watts, m),
                                       pumpStore(&MiniPump::watts, m), this);

        // Cooling efficiency is typed as an EER in English units; the member holds the COP.
        const bool eer = m == 0;
        BoxConfig cop = c;
        cop.inputRule = loadsRule(LoadsInput::PumpEfficiency);
        m_copBox[m] = new NumericBox(m_pane.LOCOPText[m], cop, BoxContext{{}, setting, saveWithZone},
                                     zoneValue([this, m, eer](const Zone& z) {
                                         const double cop = z.pump()->efficiency[m];
                                         return eer && !m_pane.metric() ? cop * kEerPerCop : cop;
                                     }),
                                     zoneStore([this, m, eer](Zone& z, double v) {
                                         z.pump()->efficiency[m] =
                                             eer && !m_pane.metric() ? v / kEerPerCop : v;
                                     }),
                                     this);

        BoxConfig flow = c;
        flow.unit = UnitConversion::scale(kLitresPerMinutePerGpm);
        flow.inputRule = loadsRule(LoadsInput::PumpSourceFlow);
        m_sourceFlowBox[m] =
            new NumericBox(m_pane.LOFlowRateText[m], flow, specContext, pumpValue(&MiniPump::flowRate, m),
                           pumpStore(&MiniPump::flowRate, m), this);

        BoxConfig plf = c;
        plf.inputRule = loadsRule(LoadsInput::PumpPartLoadFactor);
        m_plfBox[m] = new NumericBox(m_pane.LOPLFText[m], plf, specContext, pumpValue(&MiniPump::plf, m),
                                     pumpStore(&MiniPump::plf, m), this);

        for (NumericBox* b : {m_capacityBox[m], m_powerBox[m], m_copBox[m], m_sourceFlowBox[m], m_plfBox[m]})
            b->afterStore = custom;
        // Part-load factors above 1 become 1.
        m_plfBox[m]->afterStore = [this, m, custom] {
            Zone* z = selectedZone();
            if (z && z->pump()->plf[m] > 1) {
                z->pump()->plf[m] = 1;
                m_plfBox[m]->setTextQuietly(QStringLiteral("1.0"));
            }
            custom();
        };
        // Power and part-load factor show two decimals when left at 0.
        const std::pair<NumericBox*, VbArray<double> MiniPump::*> twoDecimals[] = {
            {m_powerBox[m], &MiniPump::watts}, {m_plfBox[m], &MiniPump::plf}};
        for (const auto& [box, member] : twoDecimals)
            box->afterLeave = [this, box = box, member = member, m] {
                const Zone* z = selectedZone();
                if (z && ((*z->pump()).*member)[m] == 0) box->setTextQuietly(Format(0.0, u"###0.00"));
            };
    }

    // Number of units: the leading number, rounded halves to even; 1 and more.
    for (int k = 0; k < 2; ++k) {
        BoxConfig c;
        c.rule = ReadRule::LeadingNumber;
        c.pattern = QStringLiteral("###0");
        c.accepts = [](double v) { return roundHalfEven(v) >= 1; };
        // The zone file holds a pump with a capacity only with units: so does
        // the box, which rounds what it is given to a whole number itself.
        c.inputRule = narrowedTo(loadsRule(LoadsInput::PumpUnits), zoneFileRules().unitsOfAPump);
        c.inputRule->integer = false;
        c.variants = VariantL;
        m_unitsBox[k] =
            new NumericBox(m_pane.LONumberOfUnitsText[k], c, BoxContext{{}, setting, saveWithZone},
                           zoneValue([](const Zone& z) { return double(z.pump()->number); }),
                           zoneStore([](Zone& z, double v) { z.pump()->number = CInt(v); }), this);
        if (k == 0) m_unitsBox[k]->afterStore = custom;
    }

    // Load-side entering temperatures and flows of the details panel.
    for (int k = 0; k < 4; ++k) {
        const int m = k % 2;
        BoxConfig t;
        t.unit = UnitConversion::temperature();
        t.inputRule = loadsRule(LoadsInput::PumpLoadTemperature);
        t.mismatchValue = -1;
        t.variants = VariantZ | VariantR | VariantL;
        m_loadTempBox[k] = new NumericBox(m_pane.LOInletLoadsTempText[k], t, specContext,
                                          pumpValue(&MiniPump::elt, m), pumpStore(&MiniPump::elt, m), this);
        m_loadTempBox[k]->afterLeave = [this, k, m] {
            Zone* z = selectedZone();
            if (z && z->pump()->elt[m] == -1) {
                z->pump()->elt[m] = 67;
                m_loadTempBox[k]->show();
            }
        };

        BoxConfig f;
        f.inputRule = loadsRule(LoadsInput::PumpLoadFlow);
        f.mismatchValue = -1;
        f.variants = VariantZ | VariantU | VariantL;
        m_loadFlowBox[k] = new NumericBox(m_pane.LOInletLoadsFlowText[k], f, specContext,
                                          pumpValue(&MiniPump::elf, m), pumpStore(&MiniPump::elf, m), this);
        m_loadFlowBox[k]->afterLeave = [this, k, m] {
            Zone* z = selectedZone();
            if (z && z->pump()->elf[m] == -1) {
                z->pump()->elf[m] = z->pump()->nominalFlow;
                m_loadFlowBox[k]->show();
            }
        };
    }
}

void frmZoneManage::loopBoxLeft(const NumericBox& box) {
    if (QApplication::focusWidget() == m_HPPumpList) return;
    enableSave();
    // The focus only passing through changes no condition the pumps were
    // chosen at: nothing to update, replace or tell.
    if (!box.leftEntryStart()) return;
    LOUpdatePumpsCommand_Click();
}

// ---------------------------------------------------------------------------
// Small helpers
// ---------------------------------------------------------------------------

int frmZoneManage::listCount() const {
    return m_pane.LOZoneList ? m_pane.LOZoneList->count() : 0;
}

int frmZoneManage::selectedIndex() const {
    if (!m_pane.LOZoneList) return -1;
    const int row = m_pane.LOZoneList->currentRow();
    return row >= 0 && row < listCount() ? row : -1;
}

Zone* frmZoneManage::selectedZone() const {
    const int i = selectedIndex();
    if (i < 0 || i >= m_data.ZoneList.count()) return nullptr;
    return m_data.ZoneList[i].get();
}

ZoneRefs frmZoneManage::zones() const {
    return m_data.zones(listCount());
}

void frmZoneManage::enableSave() {
    cvn::setEnabled(m_pane.LOSaveCommand, true);
}

void frmZoneManage::readPumps(const QString& fileName, int side) {
    MsgBoxPumpMessages messages(this);
    cvn::readPumps(fileName, side, m_catalogue, messages);
}

void frmZoneManage::readActiveSeriesInto(int side) {
    const CatalogueSeries s = findSeriesByKey(m_catalogue, m_data.activeSeries);
    if (s.found()) readPumps(seriesInfo(m_catalogue, s).FileName, side);
}

// ---------------------------------------------------------------------------
// LoadsModule members
// ---------------------------------------------------------------------------

QString frmZoneManage::Caption() const {
    return windowTitle();
}

void frmZoneManage::setCaption(const QString& caption) {
    setWindowTitle(caption);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->setWindowTitle(caption);
}

bool frmZoneManage::imgLinkLight(int index) const {
    if (index < 0 || index >= 8) cvn::raise(ErrSubscript);
    return !m_imgLinkLight[index]->isHidden();
}

void frmZoneManage::setImgLinkLight(int index, bool visible) {
    if (index < 0 || index >= 8) cvn::raise(ErrSubscript);
    m_imgLinkLight[index]->setVisible(visible);
}

void frmZoneManage::SetFocus() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        if (sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
    } else {
        activateWindow();
    }
    setFocus();
}

void frmZoneManage::TransferCall(int incomingID) {
    if (m_designLinkID == incomingID) return;
    if (m_designLinkID == 0) return;
    zoneManageHost().TransferCall(m_designLinkID);
}

int frmZoneManage::MetricCheck() const {
    return m_pane.metric() ? 1 : 0;
}

void frmZoneManage::setMetricCheck(int value) {
    if (m_pane.MetricCheck) m_pane.MetricCheck->setChecked(value == 1);
}

int frmZoneManage::LOZoneListCount() const {
    return listCount();
}

int frmZoneManage::LOZoneListIndex() const {
    return selectedIndex();
}

bool frmZoneManage::LOZoneListSelected(int index) const {
    if (index < 0 || index >= listCount()) cvn::raise(ErrInvalidCall);
    return m_pane.LOZoneList->item(index)->isSelected();
}

void frmZoneManage::setLOZoneListSelected(int index, bool selected) {
    if (index < 0 || index >= listCount()) cvn::raise(ErrInvalidCall);
    if (selected)
        m_pane.LOZoneList->setCurrentRow(index);
    else
        m_pane.LOZoneList->item(index)->setSelected(false);
}

void frmZoneManage::LOZoneListAddItem(const QString& text) {
    const QSignalBlocker block(m_pane.LOZoneList);
    m_pane.LOZoneList->addItem(text);
}

std::shared_ptr<Zone> frmZoneManage::ZoneList(int index) const {
    return m_data.ZoneList[index];
}

void frmZoneManage::setZoneList(int index, std::shared_ptr<Zone> zone) {
    m_data.ZoneList[index] = std::move(zone);
}

void frmZoneManage::setCbxHourlyData(int value) {
    if (m_pane.cbxHourlyData) m_pane.cbxHourlyData->setChecked(value != 0);
}

void frmZoneManage::setLOWorkingZoneText(const QString& text) {
    setText(m_pane.LOWorkingZoneText, text);
}

double frmZoneManage::inletTemp(int mode) const {
    if (mode < 0 || mode > 1) cvn::raise(ErrSubscript);
    return m_data.inletTemp[mode];
}

void frmZoneManage::setInletTemp(int mode, double f) {
    if (mode < 0 || mode > 1) cvn::raise(ErrSubscript);
    m_data.inletTemp[mode] = f;
}

double frmZoneManage::inletLoadAirTemp(int mode) const {
    if (mode < 0 || mode > 1) cvn::raise(ErrSubscript);
    return m_data.inletLoadAirTemp[mode];
}

void frmZoneManage::setInletLoadAirTemp(int mode, double f) {
    if (mode < 0 || mode > 1) cvn::raise(ErrSubscript);
    m_data.inletLoadAirTemp[mode] = f;
}

double frmZoneManage::inletLoadWaterTemp(int mode) const {
    if (mode < 0 || mode > 1) cvn::raise(ErrSubscript);
    return m_data.inletLoadWaterTemp[mode];
}

void frmZoneManage::setInletLoadWaterTemp(int mode, double f) {
    if (mode < 0 || mode > 1) cvn::raise(ErrSubscript);
    m_data.inletLoadWaterTemp[mode] = f;
}

void frmZoneManage::setHybridModeOn(bool on) {
    m_data.hybridModeOn = on;
    m_split.hybridModeOn = on;
    // Split zones handed over by a design window carry their loads from before the split.
    if (on) m_split.origLoadsKept = true;
}

bool frmZoneManage::LOSaveCommandEnabled() const {
    return cvn::isEnabled(m_pane.LOSaveCommand);
}

void frmZoneManage::setCommandEnabled(LoadsCommand command, bool enabled) {
    QAbstractButton* b = nullptr;
    switch (command) {
    case LoadsCommand::LORemoveCommand:
        b = m_pane.LORemoveCommand;
        break;
    case LoadsCommand::LOCopyCommand:
        b = m_pane.LOCopyCommand;
        break;
    case LoadsCommand::LORenumberCommand:
        b = m_pane.LORenumberCommand;
        break;
    case LoadsCommand::LOAutoSelectAllCommand:
        b = m_pane.LOAutoSelectAllCommand;
        break;
    case LoadsCommand::LOUpdatePumpsCommand:
        b = m_pane.LOUpdatePumpsCommand;
        break;
    case LoadsCommand::LOSummaryCommand:
        b = m_pane.LOSummaryCommand;
        break;
    case LoadsCommand::LOSaveCommand:
        b = m_pane.LOSaveCommand;
        break;
    case LoadsCommand::LOClearCommand:
        b = m_pane.LOClearCommand;
        break;
    case LoadsCommand::LOPrintCommand:
        b = m_pane.LOPrintCommand;
        break;
    case LoadsCommand::LOImportCommand:
        b = m_pane.LOImportCommand;
        break;
    }
    cvn::setEnabled(b, enabled);
}

void frmZoneManage::showHoursAndDaysControls() {
    for (QWidget* w : {static_cast<QWidget*>(m_pane.LOHoursText[0].data()),
                       static_cast<QWidget*>(m_pane.LOHoursText[1].data()),
                       static_cast<QWidget*>(m_pane.LODaysperWeekText.data()),
                       static_cast<QWidget*>(m_pane.LOLoadsLabel[1].data()),
                       static_cast<QWidget*>(m_pane.LODaysperWeekLabel[0].data()),
                       static_cast<QWidget*>(m_LODaysperWeekLabel1)})
        cvn::setVisible(w, true);
}

void frmZoneManage::hideHoursAndDaysControls() {
    for (QWidget* w : {static_cast<QWidget*>(m_pane.LOHoursText[0].data()),
                       static_cast<QWidget*>(m_pane.LOHoursText[1].data()),
                       static_cast<QWidget*>(m_pane.LODaysperWeekText.data()),
                       static_cast<QWidget*>(m_pane.LOLoadsLabel[1].data()),
                       static_cast<QWidget*>(m_pane.LODaysperWeekLabel[0].data())})
        cvn::setVisible(w, false);
}

void frmZoneManage::setDesignLoadsFrameLook(const QString& caption, unsigned rgb, bool bold) {
    QGroupBox* f = m_pane.LODesignLoadsFrame;
    if (!f) return;
    f->setTitle(caption);
    QPalette p = f->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgb(rgb));
    f->setPalette(p);
    QFont font = f->font();
    font.setBold(bold);
    f->setFont(font);
}

int frmZoneManage::LOCustomPumpCheck() const {
    return m_pane.LOCustomPumpCheck && m_pane.LOCustomPumpCheck->isChecked() ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Defaults, activation and units
// ---------------------------------------------------------------------------

void frmZoneManage::InitializeVariables() {
    if (m_catalogue.cvnTotalSeriesCount() == 0) return;
    const CatalogueSeries first = defaultSeries(m_catalogue);
    if (first.found()) m_data.activeSeries = seriesKey(m_catalogue, first);
    m_data.FileName.clear();
    m_directoryName.clear();
    m_currentFileCheck = false;
    m_flags = PumpEvaluationFlags{};
    m_beenHere = false;
    for (int m = 0; m < 2; ++m) {
        m_data.inletTemp[m] = kInletTempDefault[m];
        m_data.inletLoadAirTemp[m] = kLoadInletDefault[m];
        m_data.inletLoadWaterTemp[m] = kLoadInletDefault[2 + m];
        m_data.temporaryInletTemp[m] = kLoadInletDefault[m];
        m_split.totalFraction[m] = 0;
        m_split.peakFraction[m] = 0;
    }
    m_data.flowRate = 3.0;
    m_data.zoneCount = 0;
    m_data.zoneNumber = 0;
    m_data.workingZoneFile.clear();
    m_data.workingZoneDirectory = zonesFolder();
    m_split.forgetOriginalLoads();
    m_data.hybridModeOn = false;
    m_project = ProjectInfo{};
    m_project.currentDate = QDate::currentDate();
    m_project.projectStartDate = QDate::currentDate();
}

bool frmZoneManage::event(QEvent* e) {
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (e->type() == QEvent::Show && sub && !m_placed) {
        // In the main window: placed by the window count, activated with the sub-window.
        m_placed = true;
        sub->move(m_formPosition);
        if (QMdiArea* area = sub->mdiArea())
            connect(area, &QMdiArea::subWindowActivated, this, [this, sub](QMdiSubWindow* w) {
                if (w == sub) Form_Activate();
            });
    }
    if (e->type() == QEvent::WindowActivate && m_loaded && !sub) Form_Activate();
    return QWidget::event(e);
}

void frmZoneManage::Form_Activate() {
    LoadsHost& host = loadsHost();
    host.setToolbarButtonEnabled(3, false);
    host.setToolbarButtonEnabled(4, false);
    for (FileMenuItem item :
         {FileMenuItem::PrintPreview, FileMenuItem::PrintSetup, FileMenuItem::SaveAs, FileMenuItem::Save})
        host.setFileMenuEnabled(item, false);
    host.setUnitsMenu(true, MetricCheck() != 0);

    applyView();

    m_data.settingUnits = true;
    SetFluidsTabbedPaneSwitchVariables();
    QWidget* focus = QApplication::focusWidget();
    if (focus && isAncestorOf(focus)) {
        if (focus == m_LOInletTempText[0] || focus == m_LOInletTempText[1] || focus == m_FLFlowRateText)
            m_HPPumpList->setFocus(Qt::OtherFocusReason);
    } else if (m_tabLoads->currentIndex() == 0) {
        m_HPPumpList->setFocus(Qt::OtherFocusReason);
    }
    m_data.settingUnits = false;
}

// The commercial or residential layout of the loads page.
void frmZoneManage::applyView() {
    LoadsPaneControls& p = m_pane;
    const bool res = loadsHost().residentialView();
    cvn::setVisible(m_cmdImport0, res);
    for (QWidget* w :
         {static_cast<QWidget*>(p.LODaysperWeekLabel[0].data()), static_cast<QWidget*>(m_LODaysperWeekLabel1),
          static_cast<QWidget*>(p.LODaysperWeekText.data()), static_cast<QWidget*>(p.LOImportCommand.data()),
          static_cast<QWidget*>(p.LOEqvHoursCommand[0].data()),
          static_cast<QWidget*>(p.LOEqvHoursCommand[1].data())})
        cvn::setVisible(w, !res);
    for (int i = 0; i < 5; ++i)
        cvn::setVisible(p.LOTimeOfDayLabel[i], !res);
    for (int i : {0, 2, 3, 4, 6, 7})
        cvn::setVisible(p.LOGainsText[i], !res);
    for (int i = 3; i <= 6; ++i)
        cvn::setVisible(p.LOSummaryLabel[i], !res);
    cvn::setVisible(m_LOHelpRunTimeButton, res);
    if (res) {
        setText(p.LOLoadsLabel[1], R(582));
        setText(p.LOLoadsLabel[2], R(581));
        if (p.LODesignLoadsFrame &&
            p.LODesignLoadsFrame->palette().color(QPalette::WindowText) != QColor(255, 0, 0))
            setTitle(p.LODesignLoadsFrame, R(580));
        setText(p.LOGainsLabel[0], R(2839));
        setText(p.LOGainsLabel[1], R(2840));
        m_LOHelpRunTimeButton->setText(QStringLiteral("?"));
    } else {
        const bool was = m_data.settingUnits;
        m_data.settingUnits = true;
        SetLoadsTabbedPaneVariables();
        m_data.settingUnits = was;
    }
    // The hours boxes show hours, or the running time in percent.
    for (int m = 0; m < 2; ++m) {
        m_hoursBox[m]->config().pattern = res ? QStringLiteral("###0.00") : QStringLiteral("###0");
        if (selectedZone()) m_hoursBox[m]->show();
    }
    setText(p.LOSummaryLabel[2], R(res ? 581 : 2818) + QLatin1Char(' ') + R(p.metric() ? 4234 : 2823));
}

void frmZoneManage::MetricCheck_Click() {
    if (!m_pane.MetricCheck) return;
    m_data.settingUnits = true;
    zoneManageHost().LinkedDesignSetMetric(*this);
    SetFluidsTabbedPaneSwitchVariables();
    SetHeatPumpTabbedPaneSwitchVariables();
    SetLoadsTabbedPaneSwitchVariables();
    if (listCount() > 0) {
        if (selectedIndex() >= 0) ShowZone(selectedIndex());
        if (m_pane.LOSummaryPicture && !m_pane.LOSummaryPicture->isHidden()) LOSummaryCommand_Click();
    }
    m_data.settingUnits = false;
}

void frmZoneManage::SetFluidsTabbedPaneVariables() {
    m_LOFlowRateLabel->setText(R(3213));
}

void frmZoneManage::SetFluidsTabbedPaneSwitchVariables() {
    const bool metric = m_pane.metric();
    m_LOSpecLabel5->setText(R(metric ? 2109 : 2110));
    m_LOFlowRateUnitsLabel->setText(R(metric ? 2209 : 2210));
    for (NumericBox* b : m_inletTempBox)
        b->show();
    m_flowBox->show();
}

void frmZoneManage::SetHeatPumpTabbedPaneVariables() {
    const std::pair<int, int> frames[] = {{0, 2701}, {1, 2702}, {3, 2703}, {2, 2704}, {4, 2705}};
    for (auto [f, id] : frames)
        m_HPFrame[f]->setTitle(R(id));
    m_HPLoadInletLabel[0]->setText(R(2706));
    m_HPLoadInletLabel[1]->setText(R(2707));
    m_HPFrame[5]->setTitle(R(2708));
    m_HPLoadInletLabel[2]->setText(R(2203));
    m_HPLoadInletLabel[3]->setText(R(2204));
}

void frmZoneManage::SetHeatPumpTabbedPaneSwitchVariables() {
    const bool metric = m_pane.metric();
    for (int k = 0; k < 4; ++k) {
        m_HPLoadInletUnitsLabel[k]->setText(R(metric ? 2205 : 2206));
        m_hpLoadInletBox[k]->show();
    }
}

void frmZoneManage::SetLoadsTabbedPaneVariables() {
    SetLoadsPaneCaptions(*this);
}

void frmZoneManage::SetLoadsTabbedPaneSwitchVariables() {
    SetLoadsPaneUnitLabels(*this);
}

bool frmZoneManage::eventFilter(QObject* watched, QEvent* e) {
    if (watched == m_pane.LOWorkingZoneText && e->type() == QEvent::FocusOut) LOWorkingZoneText_LostFocus();
    // The zone report command stays disabled while no zone report can be printed.
    if (watched == m_pane.LOPrintCommand && e->type() == QEvent::EnabledChange &&
        m_pane.LOPrintCommand->isEnabled() && !zoneManageHost().zoneReportsAvailable())
        m_pane.LOPrintCommand->setEnabled(false);
    return QWidget::eventFilter(watched, e);
}

void frmZoneManage::LOWorkingZoneText_LostFocus() {
    setText(m_pane.LOWorkingZoneText, m_data.workingZoneFile);
}

// A gains or hours box that receives the focus while the loads are split.
void frmZoneManage::focusChanged(QWidget* old, QWidget* now) {
    if (!now || !old || !m_data.hybridModeOn || !isAncestorOf(now)) return;
    bool loadsBox = false;
    for (const auto& b : m_pane.LOGainsText)
        loadsBox = loadsBox || b == now;
    for (const auto& b : m_pane.LOHoursText)
        loadsBox = loadsBox || b == now;
    if (!loadsBox) return;
    if (old == m_pane.LOEqvHoursCommand[0] || old == m_pane.LOEqvHoursCommand[1]) return;
    // Away from the box first, so that closing the message does not bring it back.
    if (cvn::isEnabled(m_pane.LOSaveCommand))
        m_pane.LOSaveCommand->setFocus(Qt::OtherFocusReason);
    else if (m_pane.LOZoneList)
        m_pane.LOZoneList->setFocus(Qt::OtherFocusReason);
    MsgBox(this, R(12883), vbOKOnly);
}

// ---------------------------------------------------------------------------
// Catalogue lists of the heat-pump pane
// ---------------------------------------------------------------------------

void frmZoneManage::InitializeHeatPumpLists() {
    m_catalogue.setcvnTotalSeriesCount(0);
    MsgBoxPumpMessages messages(this);
    ReadPumpManufacturerList(m_catalogue, messages);
    if (m_catalogue.cvnTotalSeriesCount() == 0) return;

    const CatalogueSeries fallback = defaultSeries(m_catalogue);
    if (!fallback.found()) return;
    if (!loadsHost().openCall() && m_data.activeSeries.isEmpty())
        m_data.activeSeries = seriesKey(m_catalogue, fallback);
    const CatalogueSeries active = findSeriesByKey(m_catalogue, m_data.activeSeries);
    if (active.found()) {
        readPumps(seriesInfo(m_catalogue, active).FileName, 0);
    } else {
        m_data.activeSeries = seriesKey(m_catalogue, fallback);
        readPumps(seriesInfo(m_catalogue, fallback).FileName, 0);
    }

    const int shown = manufacturerShowingKey(m_catalogue, m_data.activeSeries);
    m_HPManufacturerCombo->clear();
    for (int i = 0; i < m_catalogue.cvnMfgCount(); ++i)
        m_HPManufacturerCombo->addItem(catalogueDisplayName(m_catalogue.cvnPumpNames(i).mfgInfo.mfgName));
    const QString text = catalogueDisplayName(m_catalogue.cvnPumpNames(shown).mfgInfo.mfgName);
    m_HPManufacturerCombo->setCurrentIndex(shown);
    m_HPManufacturerCombo->setEditText(text);
    SetUpHPSeriesList(text);
    ShowHPPumpList();
}

void frmZoneManage::SetUpHPSeriesList(const QString& manufacturerText) {
    m_settingItems = true;
    for (int i = 0; i < m_catalogue.cvnMfgCount(); ++i) {
        const PumpList& mfg = m_catalogue.cvnPumpNames(i);
        if (catalogueDisplayName(mfg.mfgInfo.mfgName) != manufacturerText) continue;
        m_HPSeriesCombo->clear();
        for (int j = 0; j < mfg.seriesCount; ++j)
            m_HPSeriesCombo->addItem(catalogueDisplayName(mfg.seriesInfo[j].seriesName));
        if (m_HPSeriesCombo->count() > 0) m_HPSeriesCombo->setCurrentIndex(0);
        for (int j = 0; j < mfg.seriesCount; ++j)
            if (mfg.mfgInfo.mfgName + mfg.seriesInfo[j].seriesName == m_data.activeSeries)
                m_HPSeriesCombo->setCurrentIndex(j);
    }
    m_settingItems = false;
}

void frmZoneManage::ShowHPPumpList() {
    m_HPPumpList->clear();
    for (int k = 0; k < m_catalogue.Size(0); ++k)
        m_HPPumpList->addItem(m_catalogue.PumpList(0, k).name);
}

void frmZoneManage::HPManufacturerCombo_Click() {
    m_settingItems = true;
    const QString text = m_HPManufacturerCombo->currentText();
    SetUpHPSeriesList(text);
    const int i = manufacturerByDisplayName(m_catalogue, text);
    // A manufacturer without series changes nothing.
    if (i >= 0 && m_catalogue.cvnPumpNames(i).seriesCount > 0) {
        readPumps(seriesInfo(m_catalogue, {i, 0}).FileName, 0);
        ShowHPPumpList();
        m_data.activeSeries = seriesKey(m_catalogue, {i, 0});
    }
    if (listCount() > 0) enableSave();
    m_settingItems = false;
}

void frmZoneManage::HPSeriesCombo_Click() {
    if (m_settingItems) return;
    const CatalogueSeries s = seriesByDisplayName(m_catalogue, m_HPSeriesCombo->currentText());
    if (s.found()) {
        readPumps(seriesInfo(m_catalogue, s).FileName, 0);
        ShowHPPumpList();
        m_data.activeSeries = seriesKey(m_catalogue, s);
    }
    if (listCount() > 0) enableSave();
}

// ---------------------------------------------------------------------------
// Zone list and design-day loads
// ---------------------------------------------------------------------------

void frmZoneManage::LONewCommand_Click() {
    AddNewZone(*this);
}

void frmZoneManage::LOCopyCommand_Click() {
    if (!selectedZone()) return;
    CopyZone(*this);
}

void frmZoneManage::LORemoveCommand_Click() {
    if (!selectedZone()) return;
    RemoveZone(*this);
}

void frmZoneManage::LOClearCommand_Click() {
    ClearLoadsModule();
}

void frmZoneManage::LORenumberCommand_Click() {
    RenumberZones(*this);
}

void frmZoneManage::LOZoneList_Click() {
    const int i = selectedIndex();
    if (i >= 0) ShowZone(i);
}

void frmZoneManage::ShowZone(int index) {
    if (index < 0 || index >= m_data.ZoneList.count() || !m_data.ZoneList[index]) return;
    // The load-side flow boxes take the unit of the zone pump's type.
    const bool air = m_data.ZoneList[index]->pump()->pumpType == 0;
    for (NumericBox* b : m_loadFlowBox) {
        b->config().unit = UnitConversion::scale(air ? kLitresPerSecondPerCfm : kLitresPerMinutePerGpm);
        b->config().pattern = air ? QStringLiteral("###0") : QStringLiteral("###0.0");
    }
    ShowZoneData(index, *this);
    for (NumericBox* b : m_hoursBox)
        b->show();
}

void frmZoneManage::SelectZone(int index) {
    cvn::SelectZone(*this, index);
}

void frmZoneManage::ResetLoadsModule() {
    cvn::ResetLoadsModule(*this);
}

bool frmZoneManage::ClearLoadsModule() {
    return cvn::ClearLoadsModule(*this);
}

void frmZoneManage::createOrigGains() {
    cvn::createOrigGains(zones());
}

void frmZoneManage::LOHelpRunTimeButton_Click() {
    const bool metric = loadsHost().metricMenuChecked();
    zoneManageHost().openBrowser(
        languageHelpPage(languageTablePageName(QStringLiteral("RunTimeHelp"), metric)), 11000);
}

// ---------------------------------------------------------------------------
// The zone's heat pump
// ---------------------------------------------------------------------------

void frmZoneManage::showCustomDetails() {
    setText(m_pane.LODetailsLabel[1], R(2864));
    for (int i : {3, 5, 7})
        setText(m_pane.LODetailsLabel[i], QString());
    cvn::setVisible(m_pane.LOInletAirFrame, false);
    cvn::setVisible(m_pane.LOInletWaterFrame, false);
}

void frmZoneManage::LOCustomPumpCheck_Click() {
    Zone* z = selectedZone();
    if (m_data.settingUnits || !z) return;
    m_pane.LOCustomPumpCheck->setChecked(true);
    MiniPump& p = *z->pump();
    p.customPump = 1;
    p.mfgName.clear();
    p.seriesName.clear();
    showCustomDetails();
    enableSave();
}

// Typed pump data turn the zone's pump into a custom pump.
void frmZoneManage::markCustomPump() {
    Zone* z = selectedZone();
    if (!z) return;
    enableSave();
    if (!m_pane.LOCustomPumpCheck->isChecked()) LOCustomPumpCheck_Click();
    z->pump()->customPump = 1;
}

void frmZoneManage::SetPumpValues(const pump& model, int numberOfUnits, int zoneIndex) {
    Zone& zone = *m_data.ZoneList[zoneIndex];
    const std::vector<QString> notes =
        cvn::SetPumpValues(model, numberOfUnits, zone, m_data, m_flags, MetricCheck() != 0);
    ShowZone(zoneIndex);
    enableSave();
    tellPumpNotes(notes);
}

void frmZoneManage::tellPumpNotes(const std::vector<QString>& notes) {
    if (notes.empty() || m_quietPumpNotes) return;
    MsgBox(this, pumpNotesText(notes), vbOKOnly | vbExclamation);
}

int frmZoneManage::AutoFindBestPump() {
    Zone* z = selectedZone();
    if (!z) return 0;
    return cvn::AutoFindBestPump(*z, m_catalogue, m_data, m_flags.updating);
}

void frmZoneManage::LOAutoSelectCommand_Click() {
    const int i = selectedIndex();
    if (i < 0) return;
    const int found = AutoFindBestPump();
    if (found == NoPumpFound) {
        MsgBox(this, R(2875), vbOKOnly);
        return;
    }
    SetPumpValues(m_catalogue.PumpList(0, found), m_data.ZoneList[i]->pump()->number, i);
    enableSave();
}

void frmZoneManage::LOAutoSelectAllCommand_Click() {
    const int remembered = selectedIndex();
    // A zone without a fitting catalogue pump keeps its pump; the others go
    // on, and the skipped ones are named at the end.
    QStringList skipped;
    for (int i = 0; i < listCount(); ++i) {
        m_pane.LOZoneList->setCurrentRow(i);
        const int found = AutoFindBestPump();
        if (found == NoPumpFound) {
            skipped << R(2815) + QLatin1Char(' ') + QString::number(i + 1) + QLatin1Char(' ') + R(2875);
            continue;
        }
        SetPumpValues(m_catalogue.PumpList(0, found), m_data.ZoneList[i]->pump()->number, i);
        enableSave();
    }
    if (remembered >= 0) m_pane.LOZoneList->setCurrentRow(remembered);
    refreshOpenSummary();
    if (!skipped.isEmpty()) MsgBox(this, skipped.join(QLatin1Char('\n')), vbOKOnly);
}

void frmZoneManage::updatePumpsForDesignRun() {
    const bool was = std::exchange(m_quietPumpNotes, true);
    LOUpdatePumpsCommand_Click();
    m_quietPumpNotes = was;
}

void frmZoneManage::LOUpdatePumpsCommand_Click() {
    const int remembered = selectedIndex();
    const QString zoneWord = R(2815);
    const QString notFound = R(2875);
    constexpr int TextPumpReplaced = 19515; // The heat pump "%1" × %2 was replaced by "%3" × %4.
    QStringList replaced;
    for (int z = 0; z < listCount(); ++z) {
        m_pane.LOZoneList->setCurrentRow(z);
        Zone* zone = selectedZone();
        if (!zone || zone->pump()->customPump == 1) continue;
        MiniPump& p = *zone->pump();
        const CatalogueSeries s = findSeriesByNames(m_catalogue, p.mfgName, p.seriesName);
        // The zone's position from 1, as its default name counts.
        const QString message =
            zoneWord + QLatin1Char(' ') + QString::number(z + 1) + QLatin1Char(' ') + notFound;
        if (s.found()) {
            const bool sideHolds = m_catalogue.Size(0) > 0 &&
                                   m_catalogue.PumpList(0, 0).mfgInfo.mfgName == p.mfgName &&
                                   m_catalogue.PumpList(0, 0).seriesInfo.seriesName == p.seriesName;
            if (!sideHolds) readPumps(seriesInfo(m_catalogue, s).FileName, 0);
            m_pane.LOZoneList->setCurrentRow(z);
            m_flags.updating = true;
            for (int m = 0; m < 2; ++m) {
                m_data.temporaryInletTemp[m] = p.elt[m];
                m_flags.temporaryInletFlow[m] = p.elf[m];
            }
            const QString kept = p.name;
            const int keptUnits = p.number;
            const int found = AutoFindBestPump();
            if (found == NoPumpFound) {
                MsgBox(this, message, vbOKOnly);
            } else {
                const pump& chosen = m_catalogue.PumpList(0, found);
                m_flags.samePumpUpdated = chosen.name == kept;
                // A pump the user chose is not replaced in silence.
                if (!kept.isEmpty() && keptUnits > 0 && (chosen.name != kept || p.number != keptUnits))
                    replaced << zoneWord + QLatin1Char(' ') + QString::number(z + 1) + QStringLiteral(": ") +
                                    GetResourceText(TextPumpReplaced)
                                        .arg(kept, QString::number(keptUnits), chosen.name,
                                             QString::number(p.number));
                SetPumpValues(chosen, p.number, z);
            }
            m_flags.updating = false;
            m_flags.samePumpUpdated = false;
        } else {
            MsgBox(this, message, vbOKOnly);
        }
        enableSave();
    }
    // Side 0 holds the series in use again.
    const CatalogueSeries active = findSeriesByKey(m_catalogue, m_data.activeSeries);
    if (active.found()) {
        const bool holds =
            m_catalogue.Size(0) > 0 &&
            m_catalogue.PumpList(0, 0).mfgInfo.mfgName + m_catalogue.PumpList(0, 0).seriesInfo.seriesName ==
                m_data.activeSeries;
        if (!holds) readPumps(seriesInfo(m_catalogue, active).FileName, 0);
    }
    if (remembered >= 0) m_pane.LOZoneList->setCurrentRow(remembered);
    refreshOpenSummary();
    if (!replaced.isEmpty()) MsgBox(this, replaced.join(QLatin1Char('\n')), vbOKOnly);
}

void frmZoneManage::LOSelectCommand_Click() {
    cvn::setVisible(m_pane.LOSelectFrame, true);
    if (m_pane.LOSelectFrame) m_pane.LOSelectFrame->raise();
    const int zi = selectedIndex();
    if (zi < 0) return;
    if (!m_beenHere) {
        m_LOMfgCombo->clear();
        for (int i = 0; i < m_catalogue.cvnMfgCount(); ++i)
            m_LOMfgCombo->addItem(catalogueDisplayName(m_catalogue.cvnPumpNames(i).mfgInfo.mfgName));
        CatalogueSeries s = findSeriesByKey(m_catalogue, m_data.activeSeries);
        if (!s.found()) s = defaultSeries(m_catalogue);
        if (!s.found()) return;
        readPumps(seriesInfo(m_catalogue, s).FileName, 1);
        const QString mfgName = m_catalogue.Size(1) > 0 ? m_catalogue.PumpList(1, 0).mfgInfo.mfgName
                                                        : m_catalogue.cvnPumpNames(s.mfg).mfgInfo.mfgName;
        SetUpLoadsSeriesList(catalogueDisplayName(mfgName));
        m_LOMfgCombo->setCurrentIndex(s.mfg);
        m_LOMfgCombo->setEditText(catalogueDisplayName(m_catalogue.cvnPumpNames(s.mfg).mfgInfo.mfgName));
        m_LOSeriesCombo->setCurrentIndex(s.series);
        m_LOSeriesCombo->setEditText(catalogueDisplayName(seriesInfo(m_catalogue, s).seriesName));
        showLoadsPumps(zi);
    } else {
        const int i = manufacturerByDisplayName(m_catalogue, m_LOMfgCombo->currentText());
        if (i < 0) return;
        const PumpList& mfg = m_catalogue.cvnPumpNames(i);
        for (int j = 0; j < mfg.seriesCount; ++j) {
            if (catalogueDisplayName(mfg.seriesInfo[j].seriesName) != m_LOSeriesCombo->currentText())
                continue;
            readPumps(mfg.seriesInfo[j].FileName, 1);
            SetUpLoadsSeriesList(m_LOMfgCombo->currentText());
            m_LOSeriesCombo->setCurrentIndex(j);
            showLoadsPumps(zi);
            break;
        }
    }
}

void frmZoneManage::SetUpLoadsSeriesList(const QString& manufacturerText) {
    m_settingItems = true;
    const int i = manufacturerByDisplayName(m_catalogue, manufacturerText);
    if (i >= 0) {
        const PumpList& mfg = m_catalogue.cvnPumpNames(i);
        m_LOSeriesCombo->clear();
        for (int j = 0; j < mfg.seriesCount; ++j)
            m_LOSeriesCombo->addItem(catalogueDisplayName(mfg.seriesInfo[j].seriesName));
        if (m_LOSeriesCombo->count() > 0) m_LOSeriesCombo->setCurrentIndex(0);
    }
    m_settingItems = false;
}

void frmZoneManage::LOMfgCombo_Click() {
    m_settingItems = true;
    const int zi = selectedIndex();
    if (zi >= 0) {
        SetUpLoadsSeriesList(m_LOMfgCombo->currentText());
        const int i = manufacturerByDisplayName(m_catalogue, m_LOMfgCombo->currentText());
        if (i >= 0 && m_catalogue.cvnPumpNames(i).seriesCount > 0) {
            readPumps(seriesInfo(m_catalogue, {i, 0}).FileName, 1);
            showLoadsPumps(zi);
        }
    }
    m_settingItems = false;
}

void frmZoneManage::LOSeriesCombo_Click() {
    const int zi = selectedIndex();
    if (zi < 0) return;
    const CatalogueSeries s = seriesByDisplayName(m_catalogue, m_LOSeriesCombo->currentText(), true);
    if (s.found()) readPumps(seriesInfo(m_catalogue, s).FileName, 1);
    showLoadsPumps(zi);
}

void frmZoneManage::showLoadsPumps(int zoneIndex) {
    m_LOPumpNameCombo->clear();
    int shown = 0;
    const QString current = m_data.ZoneList[zoneIndex]->pump()->name;
    for (int k = 0; k < m_catalogue.Size(1); ++k) {
        m_LOPumpNameCombo->addItem(m_catalogue.PumpList(1, k).name);
        if (m_catalogue.PumpList(1, k).name == current) shown = k;
    }
    if (m_LOPumpNameCombo->count() > 0) m_LOPumpNameCombo->setCurrentIndex(shown);
}

void frmZoneManage::LOSelectPumpCommand_Click() {
    cvn::setVisible(m_pane.LOSelectFrame, false);
    m_beenHere = true;
    const int zi = selectedIndex();
    if (zi >= 0) {
        Zone& zone = *m_data.ZoneList[zi];
        const QString model = m_LOPumpNameCombo->currentText();
        const QString units = m_pane.LONumberOfUnitsText[1]->text();
        setText(m_pane.LOPumpNameText, model);
        setText(m_pane.LONumberOfUnitsText[0], units);
        int16_t n = zone.pump()->number;
        try {
            n = CInt(Val(units));
        } catch (const VbError&) {
            // A number beyond 16 bits: the zone keeps its number.
        }
        zone.pump()->number = n;
        const int v = m_LOPumpNameCombo->findText(model, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (v >= 0 && v < m_catalogue.Size(1)) {
            const pump& chosen = m_catalogue.PumpList(1, v);
            MiniPump& p = *zone.pump();
            m_flags.selectingPump = true;
            for (int m = 0; m < 2; ++m)
                m_data.temporaryInletTemp[m] = chosen.pumpType == p.pumpType ? p.elt[m]
                                               : chosen.pumpType != 0        ? m_data.inletLoadWaterTemp[m]
                                                                             : m_data.inletLoadAirTemp[m];
            SetPumpValues(chosen, n, zi);
            m_flags.selectingPump = false;
        }
    }
    readActiveSeriesInto(1);
}

void frmZoneManage::LOCancelCommand_Click() {
    cvn::setVisible(m_pane.LOSelectFrame, false);
    readActiveSeriesInto(1);
}

void frmZoneManage::setLoadSideBoxesEnabled(bool on) {
    for (int k = 0; k < 4; ++k) {
        cvn::setEnabled(m_pane.LOInletLoadsTempText[k], on);
        cvn::setEnabled(m_pane.LOInletLoadsFlowText[k], on);
    }
}

void frmZoneManage::LODetailsCommand_Click() {
    cvn::setVisible(m_pane.LODetailsFrame, true);
    if (m_pane.LODetailsFrame) m_pane.LODetailsFrame->raise();
    Zone* z = selectedZone();
    if (!z || z->pump()->customPump == 1) return;
    const MiniPump& p = *z->pump();
    if (!p.mfgName.isEmpty() && !p.seriesName.isEmpty()) {
        const CatalogueSeries s = findSeriesByNames(m_catalogue, p.mfgName, p.seriesName);
        if (s.found()) readPumps(seriesInfo(m_catalogue, s).FileName, 1);
    } else {
        setLoadSideBoxesEnabled(false);
    }
}

void frmZoneManage::LOReturnCommand_Click() {
    cvn::setVisible(m_pane.LODetailsFrame, false);
    setLoadSideBoxesEnabled(true);
    const int zi = selectedIndex();
    if (!m_data.settingUnits && zi >= 0 && m_data.ZoneList[zi]->pump()->customPump != 1) {
        MiniPump& p = *m_data.ZoneList[zi]->pump();
        for (int k = 0; k < m_catalogue.Size(1); ++k) {
            if (m_catalogue.PumpList(1, k).name != p.name) continue;
            m_flags.returningFromDetails = true;
            m_flags.samePumpUpdated = true;
            for (int m = 0; m < 2; ++m) {
                m_data.temporaryInletTemp[m] = p.elt[m];
                m_flags.temporaryInletFlow[m] = p.elf[m];
            }
            int16_t n = p.number;
            try {
                n = CInt(Val(m_pane.LONumberOfUnitsText[0]->text()));
            } catch (const VbError&) {
            }
            SetPumpValues(m_catalogue.PumpList(1, k), n, zi);
            enableSave();
            m_flags.returningFromDetails = false;
            m_flags.samePumpUpdated = false;
            break;
        }
    }
    readActiveSeriesInto(1);
}

void frmZoneManage::LOClearPumpsCommand_Click() {
    Zone* z = selectedZone();
    if (!z) return;
    MiniPump& p = *z->pump();
    p.mfgName.clear();
    p.seriesName.clear();
    p.name.clear();
    {
        const QSignalBlocker block(m_pane.LOPumpNameText);
        setText(m_pane.LOPumpNameText, QString());
    }
    p.pumpType = 0;
    p.number = 1;
    p.customPump = 1;
    m_pane.LOCustomPumpCheck->setChecked(false);
    LOCustomPumpCheck_Click();
    for (NumericBox* b : m_unitsBox)
        b->setTextQuietly(QStringLiteral("1"));
    for (int m = 0; m < 2; ++m) {
        p.capacity[m] = 0;
        p.watts[m] = 0;
        p.efficiency[m] = 0;
        p.flowRate[m] = 0;
        p.plf[m] = 0;
        m_capacityBox[m]->setTextQuietly(QStringLiteral("0.0"));
        m_powerBox[m]->setTextQuietly(QStringLiteral("0.00"));
        m_copBox[m]->setTextQuietly(QStringLiteral("0.0"));
        m_sourceFlowBox[m]->setTextQuietly(QStringLiteral("0.0"));
        m_plfBox[m]->setTextQuietly(QStringLiteral("0.00"));
        p.elf[m] = 0;
    }
    p.elt[0] = 67;
    p.elt[1] = 70;
    enableSave();
}

// ---------------------------------------------------------------------------
// Hours transfer and zone report
// ---------------------------------------------------------------------------

void frmZoneManage::LOEqvHoursCommand_Click(int index) {
    LoadsHost& host = loadsHost();
    if (index == 0) {
        host.mnuEqvHours_Click();
        return;
    }
    if (index != 1) return;
    const bool calculator = zoneManageHost().frmEqvHoursCalcExists();
    frmImport1* import = host.importWindow();
    if (!calculator && !import) {
        // Nothing open to transfer from: say where the loads come from.
        MsgBox(this, R(18700), vbInformation);
        return;
    }
    if (refusedWhileSplit()) return;
    if (!calculator) {
        TransferValuesFromImport1ToLoadsModule(*import, *this);
        return;
    }
    if (import) {
        const int source = frmTransferOptions::ask(this, [](frmTransferOptions& d) {
            d.lblTransferSelect(0)->setText(R(2835) + QLatin1Char(':'));
            for (int i = 0; i < 2; ++i) {
                QRadioButton* o = d.optMode(i);
                QFont f = o->font();
                f.setBold(false);
                o->setFont(f);
                QPalette p = o->palette();
                p.setColor(QPalette::WindowText, Qt::black);
                o->setPalette(p);
            }
            d.optMode(0)->setText(R(1038));
            d.optMode(1)->setText(R(1501));
        });
        if (source == 1) {
            if (frmImport1* w = host.importWindow()) TransferValuesFromImport1ToLoadsModule(*w, *this);
            return;
        }
        if (source != 0) return;
    }
    const int mode = frmTransferOptions::ask(this, [](frmTransferOptions& d) {
        for (int i = 0; i < 2; ++i) {
            QRadioButton* o = d.optMode(i);
            QRect g = o->geometry();
            g.moveLeft(g.left() + 500 / kTwipsPerPixel);
            g.setWidth(1500 / kTwipsPerPixel);
            o->setGeometry(g);
        }
    });
    if (mode == 100) return;
    zoneManageHost().TransferEqvHourCalcValues(*this);
}

void frmZoneManage::LOPrintCommand_Click() {
    ZoneManageHost& host = zoneManageHost();
    if (host.zoneReportsAvailable()) host.PrintLoadsReport(*this);
}

// ---------------------------------------------------------------------------
// Zone summary
// ---------------------------------------------------------------------------

void frmZoneManage::LOSummaryCommand_Click() {
    QWidget* pic = m_pane.LOSummaryPicture;
    if (!pic) return;
    if (!m_data.settingUnits && !pic->isHidden()) {
        LOReturnFromSummaryCommand_Click();
        return;
    }
    for (QListWidget* l : m_LOZoneSummaryList)
        l->setFont(summaryFont());
    m_summary = summarizeZones(zones(), m_summary);
    const bool metric = m_pane.metric();
    for (int m = 0; m < 2; ++m) {
        const SummaryValueTexts t = summaryValueTexts(m_summary, m, metric);
        setText(m_pane.LOPeakLoadPeriodLabel[m], blockText(m_summary.peakLoadPeriod[m]));
        setText(m_pane.LOPeakLoadLabel[m], t.peakLoad);
        setText(m_pane.LOPeakDemandLabel[m], t.peakDemand);
        setText(m_pane.LOTotalCapacityLabel[m], t.totalCapacity);
        setText(m_pane.LOPumpCOPLabel[m], t.cop);
    }
    pic->setVisible(true);
    pic->raise();
    for (QAbstractButton* b :
         {m_pane.LONewCommand.data(), m_pane.LOCopyCommand.data(), m_pane.LORemoveCommand.data(),
          m_pane.LORenumberCommand.data(), m_pane.LOClearCommand.data()})
        cvn::setEnabled(b, false);
    FillSummaryLists();
}

void frmZoneManage::LOReturnFromSummaryCommand_Click() {
    cvn::setVisible(m_pane.LOSummaryPicture, false);
    for (QAbstractButton* b :
         {m_pane.LONewCommand.data(), m_pane.LOCopyCommand.data(), m_pane.LORemoveCommand.data(),
          m_pane.LORenumberCommand.data(), m_pane.LOClearCommand.data()})
        cvn::setEnabled(b, true);
}

void frmZoneManage::FillSummaryLists() {
    const ZoneRefs list = zones();
    const bool metric = m_pane.metric();
    for (int m = 0; m < 2; ++m) {
        m_LOZoneSummaryList[m]->clear();
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i])
                m_LOZoneSummaryList[m]->addItem(summaryLine(static_cast<int>(i) + 1, *list[i], m, metric));
    }
}

void frmZoneManage::refreshOpenSummary() {
    if (!m_pane.LOSummaryPicture || m_pane.LOSummaryPicture->isHidden()) return;
    const bool was = m_data.settingUnits;
    m_data.settingUnits = true;
    LOSummaryCommand_Click();
    m_data.settingUnits = was;
}

// ---------------------------------------------------------------------------
// Hybrid split
// ---------------------------------------------------------------------------

void frmZoneManage::createNewLoads(const double totalFraction[2], const double peakFraction[2]) {
    const double tf[2] = {totalFraction[0], totalFraction[1]};
    const double pf[2] = {peakFraction[0], peakFraction[1]};
    m_split.createNewLoads(zones(), tf, pf, [this] { cmdResetLoads_Click(); });
    m_data.hybridModeOn = m_split.hybridModeOn;
    LOZoneList_Click();
    setDesignLoadsFrameLook(R(12866) + R(2818), 0xFF0000, true);
}

void frmZoneManage::createNewLoads(bool, const double totalFraction[2], const double peakFraction[2]) {
    createNewLoads(totalFraction, peakFraction);
}

void frmZoneManage::cmdResetLoads_Click() {
    if (!m_split.resetLoads(zones())) return;
    m_data.hybridModeOn = m_split.hybridModeOn;
    LOZoneList_Click();
    setDesignLoadsFrameLook(R(2818), palette().color(QPalette::ButtonText).rgb() & 0xFFFFFF, false);
    if (LOCustomPumpCheck() != 1) LOUpdatePumpsCommand_Click();
}

// ---------------------------------------------------------------------------
// Zone files, import, pasted loads and closing
// ---------------------------------------------------------------------------

void frmZoneManage::runHybridResets() {
    m_split.forgetOriginalLoads();
    m_data.hybridModeOn = false;
    setDesignLoadsFrameLook(R(2818), palette().color(QPalette::ButtonText).rgb() & 0xFFFFFF, false);
    // The design these loads are linked to undoes its split, whatever its kind.
    if (m_designLinkID != 0) zoneManageHost().HybridReset(m_designLinkID);
}

void frmZoneManage::LOOpenCommand_Click() {
    // A cancelled question, a cancelled dialog or a file that could not be
    // read leaves everything as it was: split loads stay split, with their
    // loads from before the split kept.
    if (CheckForSave() == -1) return;
    LOOpenZoneFile(m_data.workingFileCheck, m_data.workingZoneDirectory, m_data.workingZoneFile);
    if (!m_lastOpenRead) return;
    runHybridResets();
}

void frmZoneManage::LOOpenZoneFile(bool workingFileCheck, const QString& workingZoneDirectory,
                                   const QString& workingZoneFile) {
    m_data.workingFileCheck = workingFileCheck;
    m_data.workingZoneDirectory = workingZoneDirectory;
    m_data.workingZoneFile = workingZoneFile;
    m_lastOpenRead = false;
    m_lastOpenRead = OpenZoneFile(*this);
    if (listCount() > 0) {
        cvn::SelectZone(*this, 0);
        cvn::setEnabled(m_pane.LOPrintCommand, true);
        cvn::setEnabled(m_pane.LOImportCommand, true);
        m_data.includesHourlyData = false;
        setCbxHourlyData(0);
        SetFluidsTabbedPaneSwitchVariables();
    }
    if (!loadsHost().residentialView()) showHoursAndDaysControls();
}

void frmZoneManage::LOSaveCommand_Click() {
    saveZones(false);
}

void frmZoneManage::saveZonesToTheirFile() {
    saveZones(true);
}

bool frmZoneManage::holdsUnsavedZones() const {
    return zonesDifferFromFile(const_cast<frmZoneManage&>(*this));
}

void frmZoneManage::saveZones(bool toItsFile) {
    // The design window whose loads are shown takes the saved loads and the
    // file that now holds them.
    if (SaveZoneFile(*this, toItsFile) && m_designLinkID != 0) zoneManageHost().TransferCall(m_designLinkID);
}

void frmZoneManage::LOImportCommand_Click() {
    // What the zones hold before the import, each with its own copy of its heat pump.
    const ZoneRefs held = zones();
    std::vector<Zone> before;
    for (const auto& z : held) {
        before.push_back(*z);
        if (z->pump()) before.back().setPump(std::make_shared<MiniPump>(*z->pump()));
    }
    const ZoneLoadSplit splitBefore = m_split;
    const bool hybridBefore = m_data.hybridModeOn;
    const bool hourlyBefore = m_data.includesHourlyData;
    // Split zones first get their loads from before the split back, so that
    // the imported loads join unsplit ones.
    if (m_data.hybridModeOn) {
        m_split.resetLoads(zones());
        m_data.hybridModeOn = false;
    }
    std::vector<Zone> unsplit;
    for (const auto& z : held)
        unsplit.push_back(*z);
    ImportLoadsFile(*this);
    bool changed = m_data.includesHourlyData != hourlyBefore || zones().size() != held.size();
    for (size_t i = 0; !changed && i < held.size(); ++i)
        changed = held[i] != zones()[i] || !held[i]->sameValues(unsplit[i]);
    if (!changed) {
        // A cancelled, refused or failed import changes nothing: split loads stay split.
        for (size_t i = 0; i < held.size(); ++i) {
            const std::shared_ptr<MiniPump> pump = held[i]->pump();
            *held[i] = before[i];
            if (pump && before[i].pump()) *pump = *before[i].pump();
            held[i]->setPump(pump);
        }
        m_split = splitBefore;
        m_data.hybridModeOn = hybridBefore;
        if (selectedIndex() >= 0) ShowZone(selectedIndex());
        return;
    }
    if (selectedIndex() >= 0) ShowZone(selectedIndex());
    runHybridResets();
}

void frmZoneManage::cmdImport_Click(int index) {
    if (index == 0) PasteZoneLoads();
}

// Loads written into split zones would be lost when the split is undone.
bool frmZoneManage::refusedWhileSplit() {
    if (!m_data.hybridModeOn) return false;
    MsgBox(this, R(12883), vbOKOnly);
    return true;
}

void frmZoneManage::PasteZoneLoads() {
    PastedZoneLoads pasted;
    try {
        pasted = parsePastedZoneLoads(QGuiApplication::clipboard()->text());
    } catch (const VbError& e) {
        MsgBox(this, e.messageText(), vbOKOnly | vbExclamation);
        return;
    }
    if (!pasted.present) return;
    const int i = selectedIndex();
    if (i < 0) return;
    if (refusedWhileSplit()) return;
    Zone& z = *m_data.ZoneList[i];
    // Pasted values pass the rules of the boxes they would have been typed
    // into: a value a rule refuses becomes the rule's replacement, and the
    // window says why (the first value refused).
    QString refused;
    const auto accepted = [&refused](const BoxConfig& c, double v) {
        bool ok = std::isfinite(v) && (!c.accepts || c.accepts(v));
        if (c.inputRule) ok = ok && c.inputRule->accepts(v);
        if (!ok && refused.isEmpty() && c.inputRule) refused = c.inputRule->refusal(v);
        return ok;
    };
    const auto replacement = [](const BoxConfig& c) {
        return c.inputRule ? c.inputRule->replacement.value_or(0.0) : c.rangeDefault;
    };
    const bool residential = loadsHost().residentialView();
    for (int m = 0; m < 2; ++m) {
        const BoxConfig& gains = m_gainsBox[1 + 4 * m]->config();
        const double load = pasted.maximumLoad[m];
        z.setGains(1, m, accepted(gains, load) ? load : replacement(gains));
        // The hours box takes what it shows: the running time in percent in
        // the residential view, hours otherwise.
        const BoxConfig& hoursBox = m_hoursBox[m]->config();
        const double hours = pasted.hours[m];
        const double shown = residential ? hours / kHoursPerPercent : hours;
        const double fallback =
            residential ? replacement(hoursBox) * kHoursPerPercent : replacement(hoursBox);
        z.setHours(m, accepted(hoursBox, shown) ? hours : fallback);
    }
    ShowZone(i);
    enableSave();
    if (!refused.isEmpty()) MsgBox(this, refused, vbExclamation);
}

int frmZoneManage::CheckForSave() {
    if (m_data.zoneNumber == 0) return 0;
    const QString file =
        !m_data.workingZoneFile.isEmpty() ? m_data.workingZoneFile : zoneFileNameFor(m_data.FileName);
    // Unsaved zones are always asked about (the main window's mark of an
    // abandoned design save answers another question), unless their zone
    // file holds them as they are.
    if (!holdsUnsavedZones()) return 0;
    const int answer = MsgBox(this, R(1202) + QLatin1Char(' ') + file + QLatin1Char(' ') + R(1203),
                              vbYesNoCancel | vbQuestion, R(1205));
    if (answer == vbCancel) return -1;
    if (answer == vbYes) {
        saveZonesToTheirFile();
        if (m_zoneSaveCancelled) {
            m_zoneSaveCancelled = false;
            return -1;
        }
        // A save cancelled in its dialog, or one that failed, keeps the zones.
        if (cvn::isEnabled(m_pane.LOSaveCommand)) return -1;
    }
    return 0;
}

int frmZoneManage::checkZoneFile() {
    if (!holdsUnsavedZones()) return vbNo;
    const int answer = MsgBox(this, R(1206), vbYesNoCancel);
    if (answer == vbCancel) {
        MsgBox(this, R(1207), vbOKOnly | vbExclamation);
        zoneManageHost().setSaveCancelled(true);
        return vbCancel;
    }
    if (answer == vbYes) {
        saveZonesToTheirFile();
        m_zoneSaveCancelled = false;
        if (cvn::isEnabled(m_pane.LOSaveCommand)) {
            MsgBox(this, R(1207), vbOKOnly | vbExclamation);
            m_zoneSaveCancelled = true;
            zoneManageHost().setSaveCancelled(true);
        }
        return vbYes;
    }
    return vbNo;
}

void frmZoneManage::closeEvent(QCloseEvent* e) {
    if (CheckForSave() == -1) {
        e->ignore();
        return;
    }
    zoneManageHost().zoneManagerClosed();
    // The design windows linked here lose the link and keep their loads.
    loadsHost().endLinksTo(name());
    e->accept();
}

} // namespace cvn
