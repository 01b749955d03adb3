// The zone manager's controls: the heat-pump page, the loads page with its zone
// list, zone, pump, selection and details frames, and the zone summary.
#include "loads/ui/ZoneManageLayout.h"

#include "common/core/Resources.h"
#include "common/ui/StandardIcons.h"
#include "loads/ui/LoadsPaneControls.h"
#include "loads/ui/LoadsUiCommon.h"
#include "loads/ui/ZoneManageControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace cvn {

namespace {
using loadsui::R;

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
// The control w, kept in its member of the window's controls.
template <typename M, typename T> T* kept(M& member, T* w) {
    member = w;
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
    b->setIcon(standardIcon(parent, icon));
    b->setAutoRaise(false);
    return b;
}
QPushButton* push(const QString& name) {
    return named(new QPushButton, name);
}

QFont fixedPitchFont() {
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    return f;
}

} // namespace

ZoneManageLayout::ZoneManageLayout(QWidget* window, LoadsPaneControls& pane, ZoneManageControls& controls)
    : m_window(window), m_p(pane), m_c(controls) {}

QFont ZoneManageLayout::summaryFont() {
    return fixedPitchFont();
}

void ZoneManageLayout::buildControls() {
    auto* top = new QVBoxLayout(m_window);
    auto* bar = new QHBoxLayout;
    auto* metric =
        kept(m_p.MetricCheck, named(new QCheckBox(ProgramText(15005, QStringLiteral("Metric On/Off"))),
                                    QStringLiteral("MetricCheck")));
    bar->addWidget(metric);
    bar->addStretch();
    for (int i = 0; i < 8; ++i) {
        QLabel* light = label(arrayName("imgLinkLight", i));
        QPixmap px(10, 10);
        px.fill(i % 2 == 0 ? QColor(0, 160, 0) : QColor(200, 0, 0));
        light->setPixmap(px);
        light->setVisible(false);
        m_c.imgLinkLight[i] = light;
        bar->addWidget(light);
    }
    top->addLayout(bar);

    m_c.tabLoads = named(new QTabWidget, QStringLiteral("tabLoads"));
    auto* pumps = new QWidget;
    auto* loads = new QWidget;
    m_c.tabLoads->addTab(pumps, QString());
    m_c.tabLoads->addTab(loads, QString());
    top->addWidget(m_c.tabLoads);
    buildHeatPumpPane(pumps);
    buildLoadsPane(loads);
}

void ZoneManageLayout::buildHeatPumpPane(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    for (int i = 0; i < 6; ++i)
        m_c.HPFrame[i] = named(new QGroupBox, arrayName("HPFrame", i));
    v->addWidget(m_c.HPFrame[0]);
    auto* f0 = new QVBoxLayout(m_c.HPFrame[0]);

    auto* f1 = new QVBoxLayout(m_c.HPFrame[1]);
    m_c.HPManufacturerCombo = named(new QComboBox, QStringLiteral("HPManufacturerCombo"));
    m_c.HPSeriesCombo = named(new QComboBox, QStringLiteral("HPSeriesCombo"));
    for (QComboBox* c : {m_c.HPManufacturerCombo, m_c.HPSeriesCombo}) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        f1->addWidget(c);
    }
    m_c.HPManufacturerCombo->setEditText(QStringLiteral(" Manufacturer"));
    m_c.HPSeriesCombo->setEditText(QStringLiteral(" Series"));

    auto* f3 = new QVBoxLayout(m_c.HPFrame[3]);
    m_c.HPPumpList = named(new QListWidget, QStringLiteral("HPPumpList"));
    m_c.HPPumpList->setMinimumHeight(60);
    f3->addWidget(m_c.HPPumpList);

    auto* upper = new QHBoxLayout;
    upper->addWidget(m_c.HPFrame[1], 1);
    upper->addWidget(m_c.HPFrame[3], 1);
    f0->addLayout(upper);

    // The loop water entering the heat pumps and the loop flow per ton.
    auto* loop = new QGridLayout;
    m_c.LOSpecLabel5 = label(arrayName("LOSpecLabel", 5));
    loop->addWidget(m_c.LOSpecLabel5, 1, 0);
    for (int m = 0; m < 2; ++m) {
        auto* head = new QLabel(R(m == 0 ? 2839 : 2840));
        loop->addWidget(head, 0, 1 + m);
        m_c.LOInletTempText[m] = edit(arrayName("LOInletTempText", m));
        loop->addWidget(m_c.LOInletTempText[m], 1, 1 + m);
    }
    m_c.LOFlowRateLabel = label(QStringLiteral("LOFlowRateLabel"));
    m_c.FLFlowRateText = edit(QStringLiteral("FLFlowRateText"));
    m_c.LOFlowRateUnitsLabel = label(QStringLiteral("LOFlowRateUnitsLabel"));
    loop->addWidget(m_c.LOFlowRateLabel, 1, 3);
    loop->addWidget(m_c.FLFlowRateText, 1, 4);
    loop->addWidget(m_c.LOFlowRateUnitsLabel, 1, 5);
    loop->setColumnStretch(6, 1);
    f0->addLayout(loop);

    f0->addWidget(m_c.HPFrame[2]);
    auto* f2 = new QHBoxLayout(m_c.HPFrame[2]);
    f2->addWidget(m_c.HPFrame[4]);
    f2->addWidget(m_c.HPFrame[5]);
    for (int frame = 4; frame <= 5; ++frame) {
        auto* g = new QGridLayout(m_c.HPFrame[frame]);
        for (int r = 0; r < 2; ++r) {
            const int k = (frame - 4) * 2 + r;
            m_c.HPLoadInletLabel[k] = label(arrayName("HPLoadInletLabel", k));
            m_c.HPLoadInletText[k] = edit(arrayName("HPLoadInletText", k));
            m_c.HPLoadInletUnitsLabel[k] = label(arrayName("HPLoadInletUnitsLabel", k));
            g->addWidget(m_c.HPLoadInletLabel[k], r, 0);
            g->addWidget(m_c.HPLoadInletText[k], r, 1);
            g->addWidget(m_c.HPLoadInletUnitsLabel[k], r, 2);
        }
    }
    v->addStretch();
}

void ZoneManageLayout::buildLoadsPane(QWidget* page) {
    auto* h = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    auto* cmds = new QGridLayout;
    cmds->setSpacing(2);
    QPointer<QAbstractButton> import0;
    const struct {
        const char* name;
        QStyle::StandardPixmap icon;
        QPointer<QAbstractButton>& member;
    } commands[] = {
        {"LONewCommand", QStyle::SP_FileIcon, m_p.LONewCommand},
        {"LOCopyCommand", QStyle::SP_FileDialogNewFolder, m_p.LOCopyCommand},
        {"LORemoveCommand", QStyle::SP_DialogDiscardButton, m_p.LORemoveCommand},
        {"LOClearCommand", QStyle::SP_DialogResetButton, m_p.LOClearCommand},
        {"LORenumberCommand", QStyle::SP_BrowserReload, m_p.LORenumberCommand},
        {"LOOpenCommand", QStyle::SP_DialogOpenButton, m_p.LOOpenCommand},
        {"LOSaveCommand", QStyle::SP_DialogSaveButton, m_p.LOSaveCommand},
        {"LOPrintCommand", QStyle::SP_FileDialogDetailedView, m_p.LOPrintCommand},
        {"LOImportCommand", QStyle::SP_ArrowDown, m_p.LOImportCommand},
        {"cmdImport_0", QStyle::SP_DialogApplyButton, import0},
        {"LOSummaryCommand", QStyle::SP_FileDialogInfoView, m_p.LOSummaryCommand},
        {"LOAutoSelectAllCommand", QStyle::SP_MediaSeekForward, m_p.LOAutoSelectAllCommand},
        {"LOUpdatePumpsCommand", QStyle::SP_BrowserStop, m_p.LOUpdatePumpsCommand},
    };
    int i = 0;
    for (const auto& c : commands) {
        QToolButton* b = kept(c.member, tool(QString::fromLatin1(c.name), c.icon, m_window));
        cmds->addWidget(b, i / 7, i % 7);
        ++i;
    }
    m_c.cmdImport0 = import0;
    left->addLayout(cmds);
    auto* list = kept(m_p.LOZoneList, named(new QListWidget, QStringLiteral("LOZoneList")));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setMaximumWidth(170);
    left->addWidget(list, 1);
    auto* working = kept(m_p.LOWorkingZoneText, named(new QLineEdit, QStringLiteral("LOWorkingZoneText")));
    working->setMaximumWidth(170);
    working->installEventFilter(m_window);
    left->addWidget(working);
    auto* hourly = kept(m_p.cbxHourlyData, named(new QCheckBox(R(11802)), QStringLiteral("cbxHourlyData")));
    hourly->setEnabled(false);
    left->addWidget(hourly);
    h->addLayout(left);

    auto* area = new OverlayStack;
    area->add(buildZoneFrame());
    area->add(buildSummaryPicture());
    h->addWidget(area, 1);
}

QWidget* ZoneManageLayout::buildZoneFrame() {
    auto* frame = kept(m_p.LOZoneFrame, named(new QGroupBox, QStringLiteral("LOZoneFrame")));
    frame->setVisible(false);
    auto* v = new QVBoxLayout(frame);

    auto* ref = new QHBoxLayout;
    ref->addWidget(kept(m_p.LOLoadsLabel[0], label(arrayName("LOLoadsLabel", 0))));
    auto* refText =
        kept(m_p.LOZoneReferenceText, named(new QLineEdit, QStringLiteral("LOZoneReferenceText")));
    ref->addWidget(refText, 1);
    v->addLayout(ref);

    auto* design = kept(m_p.LODesignLoadsFrame, named(new QGroupBox, QStringLiteral("LODesignLoadsFrame")));
    auto* g = new QGridLayout(design);
    g->setVerticalSpacing(2);
    g->addWidget(kept(m_p.LOLoadsLabel[2], label(arrayName("LOLoadsLabel", 2))), 0, 1, 1, 4,
                 Qt::AlignHCenter);
    for (int i = 0; i < 5; ++i)
        g->addWidget(kept(m_p.LOTimeOfDayLabel[i], label(arrayName("LOTimeOfDayLabel", i))), 1, i,
                     Qt::AlignHCenter);
    for (int m = 0; m < 2; ++m) {
        g->addWidget(kept(m_p.LOGainsLabel[m], label(arrayName("LOGainsLabel", m))), 2 + m, 0);
        for (int b = 0; b < 4; ++b)
            g->addWidget(kept(m_p.LOGainsText[m * 4 + b], edit(arrayName("LOGainsText", m * 4 + b))), 2 + m,
                         1 + b);
        g->addWidget(kept(m_p.LOGainsLabel[2 + m], label(arrayName("LOGainsLabel", 2 + m))), 2 + m, 5);
    }
    m_c.LOHoursPanel = named(new QWidget, QStringLiteral("LOHoursPanel"));
    auto* hours = new QHBoxLayout(m_c.LOHoursPanel);
    hours->setContentsMargins(0, 0, 0, 0);
    hours->addWidget(kept(m_p.LOLoadsLabel[1], label(arrayName("LOLoadsLabel", 1))));
    for (int m = 0; m < 2; ++m)
        hours->addWidget(kept(m_p.LOHoursText[m], edit(arrayName("LOHoursText", m))));
    m_c.LOHelpRunTimeButton = push(QStringLiteral("LOHelpRunTimeButton"));
    m_c.LOHelpRunTimeButton->setText(QStringLiteral("?"));
    m_c.LOHelpRunTimeButton->setMaximumWidth(24);
    m_c.LOHelpRunTimeButton->setVisible(false);
    hours->addWidget(m_c.LOHelpRunTimeButton);
    for (int i = 0; i < 2; ++i) {
        auto* b = kept(m_p.LOEqvHoursCommand[i], push(arrayName("LOEqvHoursCommand", i)));
        hours->addWidget(b);
    }
    hours->addStretch();
    g->addWidget(m_c.LOHoursPanel, 4, 0, 1, 6);

    auto* days = new QHBoxLayout;
    days->addWidget(kept(m_p.LODaysperWeekLabel[0], label(arrayName("LODaysperWeekLabel", 0))));
    days->addWidget(kept(m_p.LODaysperWeekText, edit(QStringLiteral("LODaysperWeekText"))));
    m_c.LODaysperWeekLabel1 = label(arrayName("LODaysperWeekLabel", 1));
    days->addWidget(m_c.LODaysperWeekLabel1);
    days->addStretch();
    // Reset undoes a hybrid split; the update button has no work of its own
    // (a linked design window sets the split), so it stays out of sight.
    m_c.cmdResetLoads = push(QStringLiteral("cmdResetLoads"));
    m_c.cmdUpdateLoads = push(QStringLiteral("cmdUpdateLoads"));
    m_c.cmdUpdateLoads->setVisible(false);
    for (QPushButton* b : {m_c.cmdResetLoads, m_c.cmdUpdateLoads})
        days->addWidget(b);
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

QWidget* ZoneManageLayout::buildSpecificationsFrame() {
    auto* frame =
        kept(m_p.LOSpecificationsFrame, named(new QGroupBox, QStringLiteral("LOSpecificationsFrame")));
    auto* g = new QGridLayout(frame);
    g->setVerticalSpacing(2);
    g->addWidget(kept(m_p.LOPumpNameLabel[0], label(arrayName("LOPumpNameLabel", 0))), 0, 0);
    auto* name = kept(m_p.LOPumpNameText, named(new QLineEdit, QStringLiteral("LOPumpNameText")));
    g->addWidget(name, 0, 1, 1, 2);
    g->addWidget(kept(m_p.LONumberOfUnitsLabel[0], label(arrayName("LONumberOfUnitsLabel", 0))), 0, 3,
                 Qt::AlignRight);
    g->addWidget(kept(m_p.LONumberOfUnitsText[0], edit(arrayName("LONumberOfUnitsText", 0), 3)), 0, 4);
    for (int m = 0; m < 2; ++m)
        g->addWidget(kept(m_p.LOHeatCoolLabel[m], label(arrayName("LOHeatCoolLabel", m))), 1, 1 + m,
                     Qt::AlignHCenter);
    const std::pair<const char*, LoadsPaneControls::Boxes<2>&> rows[] = {
        {"LOCapacityText", m_p.LOCapacityText},
        {"LOPowerText", m_p.LOPowerText},
        {"LOCOPText", m_p.LOCOPText},
        {"LOFlowRateText", m_p.LOFlowRateText},
        {"LOPLFText", m_p.LOPLFText}};
    for (int r = 0; r < 5; ++r) {
        g->addWidget(kept(m_p.LOSpecLabel[r], label(arrayName("LOSpecLabel", r))), 2 + r, 0);
        for (int m = 0; m < 2; ++m)
            g->addWidget(kept(rows[r].second[m], edit(arrayName(rows[r].first, m))), 2 + r, 1 + m);
    }
    auto* custom = kept(m_p.LOCustomPumpCheck, named(new QCheckBox, QStringLiteral("LOCustomPumpCheck")));
    g->addWidget(custom, 7, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    const std::pair<const char*, QPointer<QAbstractButton>&> commands[] = {
        {"LOSelectCommand", m_p.LOSelectCommand},
        {"LOAutoSelectCommand", m_p.LOAutoSelectCommand},
        {"LOClearPumpsCommand", m_p.LOClearPumpsCommand},
        {"LODetailsCommand", m_p.LODetailsCommand}};
    for (const auto& c : commands)
        buttons->addWidget(kept(c.second, push(QString::fromLatin1(c.first))));
    g->addLayout(buttons, 8, 0, 1, 5);
    g->setRowStretch(9, 1);
    return frame;
}

QWidget* ZoneManageLayout::buildSelectFrame() {
    auto* frame = kept(m_p.LOSelectFrame, named(new QGroupBox, QStringLiteral("LOSelectFrame")));
    frame->setVisible(false);
    auto* g = new QGridLayout(frame);
    m_c.LOMfgCombo = named(new QComboBox, QStringLiteral("LOMfgCombo"));
    m_c.LOSeriesCombo = named(new QComboBox, QStringLiteral("LOSeriesCombo"));
    m_c.LOPumpNameCombo = named(new QComboBox, QStringLiteral("LOPumpNameCombo"));
    for (QComboBox* c : {m_c.LOMfgCombo, m_c.LOSeriesCombo, m_c.LOPumpNameCombo}) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
    }
    g->addWidget(m_c.LOMfgCombo, 0, 0, 1, 2);
    g->addWidget(m_c.LOSeriesCombo, 1, 0, 1, 2);
    g->addWidget(kept(m_p.LOPumpNameLabel[1], label(arrayName("LOPumpNameLabel", 1))), 2, 0);
    g->addWidget(m_c.LOPumpNameCombo, 2, 1);
    g->addWidget(kept(m_p.LONumberOfUnitsLabel[1], label(arrayName("LONumberOfUnitsLabel", 1))), 3, 0);
    g->addWidget(kept(m_p.LONumberOfUnitsText[1], edit(arrayName("LONumberOfUnitsText", 1), 3)), 3, 1);
    auto* buttons = new QHBoxLayout;
    auto* select = kept(m_p.LOSelectPumpCommand, push(QStringLiteral("LOSelectPumpCommand")));
    auto* cancel = kept(m_p.LOCancelCommand, push(QStringLiteral("LOCancelCommand")));
    buttons->addWidget(select);
    buttons->addWidget(cancel);
    g->addLayout(buttons, 4, 0, 1, 2);
    g->setRowStretch(5, 1);
    return frame;
}

QWidget* ZoneManageLayout::buildDetailsFrame() {
    auto* frame = kept(m_p.LODetailsFrame, named(new QGroupBox, QStringLiteral("LODetailsFrame")));
    frame->setVisible(false);
    auto* v = new QVBoxLayout(frame);
    auto detailsLabel = [this](int k) {
        return kept(m_p.LODetailsLabel[k], label(arrayName("LODetailsLabel", k)));
    };
    auto* info = new QGridLayout;
    for (int r = 0; r < 3; ++r) {
        info->addWidget(detailsLabel(2 * r), r, 0);
        info->addWidget(detailsLabel(2 * r + 1), r, 1, 1, 2);
    }
    info->addWidget(detailsLabel(6), 3, 0);
    auto* nominal = kept(m_p.LONominalFlowText, edit(QStringLiteral("LONominalFlowText")));
    nominal->setReadOnly(true);
    info->addWidget(nominal, 3, 1);
    info->addWidget(detailsLabel(7), 3, 2);
    v->addLayout(info);

    // Water side: boxes 0 and 1; air side: boxes 2 and 3.
    const struct {
        const char* frame;
        QPointer<QGroupBox>& member;
        int first, headT, headF, flowLabel, flowUnits;
    } sides[] = {{"LOInletWaterFrame", m_p.LOInletWaterFrame, 0, 8, 9, 6, 4},
                 {"LOInletAirFrame", m_p.LOInletAirFrame, 2, 10, 11, 8, 6}};
    auto inletLabel = [this](int k) {
        return kept(m_p.LOInletLoadsLabel[k], label(arrayName("LOInletLoadsLabel", k)));
    };
    auto unitsLabel = [this](int k) {
        return kept(m_p.LOInletLoadsUnitsLabel[k], label(arrayName("LOInletLoadsUnitsLabel", k)));
    };
    for (const auto& s : sides) {
        auto* f = kept(s.member, named(new QGroupBox, QString::fromLatin1(s.frame)));
        auto* g = new QGridLayout(f);
        g->addWidget(detailsLabel(s.headT), 0, 1);
        g->addWidget(detailsLabel(s.headF), 0, 4);
        for (int r = 0; r < 2; ++r) {
            const int k = s.first + r;
            g->addWidget(inletLabel(k), 1 + r, 0);
            g->addWidget(kept(m_p.LOInletLoadsTempText[k], edit(arrayName("LOInletLoadsTempText", k))), 1 + r,
                         1);
            g->addWidget(unitsLabel(k), 1 + r, 2);
            g->addWidget(inletLabel(s.flowLabel + r), 1 + r, 3);
            g->addWidget(kept(m_p.LOInletLoadsFlowText[k], edit(arrayName("LOInletLoadsFlowText", k))), 1 + r,
                         4);
            g->addWidget(unitsLabel(s.flowUnits + r), 1 + r, 5);
        }
        v->addWidget(f);
    }
    auto* ret = kept(m_p.LOReturnCommand, push(QStringLiteral("LOReturnCommand")));
    v->addWidget(ret, 0, Qt::AlignLeft);
    v->addStretch();
    return frame;
}

QWidget* ZoneManageLayout::buildSummaryPicture() {
    auto* pic = kept(m_p.LOSummaryPicture, named(new QWidget, QStringLiteral("LOSummaryPicture")));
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
        QLabel* l = kept(m_p.LOSummaryLabel[index], label(arrayName("LOSummaryLabel", index)));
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
        v->addWidget(kept(m_p.LOTopLabel[m], label(arrayName("LOTopLabel", m))));
        if (m == 0) v->addLayout(headBox);
        m_c.LOZoneSummaryList[m] = named(new QListWidget, arrayName("LOZoneSummaryList", m));
        m_c.LOZoneSummaryList[m]->setFont(mono);
        v->addWidget(m_c.LOZoneSummaryList[m], 1);
    }
    auto* totals = new QGridLayout;
    const std::pair<const char*, LoadsPaneControls::Labels<3>&> rows[] = {
        {"LOPeakLoadPeriodLabel", m_p.LOPeakLoadPeriodLabel},
        {"LOPeakLoadLabel", m_p.LOPeakLoadLabel},
        {"LOPeakDemandLabel", m_p.LOPeakDemandLabel},
        {"LOTotalCapacityLabel", m_p.LOTotalCapacityLabel},
        {"LOPumpCOPLabel", m_p.LOPumpCOPLabel}};
    for (int r = 0; r < 5; ++r) {
        auto cell = [&](int k) { return kept(rows[r].second[k], label(arrayName(rows[r].first, k))); };
        totals->addWidget(cell(2), r, 0);
        for (int m = 0; m < 2; ++m)
            totals->addWidget(cell(m), r, 1 + m, Qt::AlignRight);
    }
    totals->setColumnStretch(3, 1);
    v->addLayout(totals);
    auto* ret = kept(m_p.LOReturnFromSummaryCommand, push(QStringLiteral("LOReturnFromSummaryCommand")));
    v->addWidget(ret, 0, Qt::AlignLeft);
    return pic;
}

} // namespace cvn
