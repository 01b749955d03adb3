// The controls of the Average Block Loads window: the design-day pane, the
// design conditions, the heat pump panel and the monthly table, each named as
// the other windows and the tests know it by (its objectName).
#include "loads/ui/AvgBlockLayout.h"

#include "common/core/Resources.h"
#include "common/ui/StandardIcons.h"
#include "loads/ui/ImportCell.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <utility>

namespace cvn {

namespace {

// Twips to pixels (15 twips a pixel).
int px(int twips) {
    return twips / 15;
}

QString indexed(const char* name, int index) {
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

template <typename T> T* make(QWidget* parent, const QString& name, int x, int y, int w, int h) {
    auto* c = new T(parent);
    c->setObjectName(name);
    c->setGeometry(x, y, w, h);
    return c;
}

// The control w, kept in its member of the window's controls.
template <typename M, typename T> T* kept(M& member, T* w) {
    member = w;
    return w;
}

QLabel* label(QWidget* parent, const QString& name, int x, int y, int w, int h = 18) {
    return make<QLabel>(parent, name, x, y, w, h);
}

QLineEdit* box(QWidget* parent, const QString& name, int x, int y, int w = 70, int h = 20) {
    auto* e = make<QLineEdit>(parent, name, x, y, w, h);
    e->setAlignment(Qt::AlignRight);
    return e;
}

QPushButton* button(QWidget* parent, const QString& name, int x, int y, int w, int h = 22) {
    return make<QPushButton>(parent, name, x, y, w, h);
}

QToolButton* tool(QWidget* parent, const QString& name, int x, QStyle::StandardPixmap icon) {
    auto* b = make<QToolButton>(parent, name, x, 4, 26, 24);
    b->setIcon(standardIcon(parent, icon));
    return b;
}

// The picture of the loads graph button: a small bar chart on its axes.
QPixmap graphPicture() {
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setPen(QColor(64, 64, 64));
    g.drawLine(1, 1, 1, 14);
    g.drawLine(1, 14, 15, 14);
    const struct {
        int x, top;
        QColor colour;
    } bars[] = {{3, 8, QColor(0, 90, 200)}, {7, 3, QColor(200, 40, 40)}, {11, 6, QColor(0, 150, 60)}};
    for (const auto& b : bars)
        g.fillRect(b.x, b.top, 3, 14 - b.top, b.colour);
    return p;
}

// The picture of the table paste button: a clipboard with a sheet on it.
QPixmap pastePicture() {
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setPen(QColor(90, 60, 20));
    g.setBrush(QColor(190, 140, 70));
    g.drawRect(1, 2, 11, 13);
    g.setBrush(QColor(120, 120, 120));
    g.drawRect(4, 0, 5, 3);
    g.setPen(QColor(64, 64, 64));
    g.setBrush(Qt::white);
    g.drawRect(6, 6, 9, 9);
    for (int y : {8, 10, 12})
        g.drawLine(8, y, 13, y);
    return p;
}

// The small round light of a link state.
QPixmap lightPicture(const QColor& colour) {
    QPixmap p(14, 14);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(colour);
    g.setPen(Qt::darkGray);
    g.drawEllipse(1, 1, 12, 12);
    return p;
}

QFont arial(double points, bool bold = false) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

void backColour(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

AvgBlockLayout::AvgBlockLayout(QWidget* window, LoadsPaneControls& pane, AvgBlockControls& controls,
                               Hooks hooks)
    : m_window(window), m_pane(pane), m_c(controls), m_hooks(std::move(hooks)) {}

void AvgBlockLayout::buildControls() {
    m_window->setObjectName(QStringLiteral("frmAvgBlock"));
    m_window->resize(px(5970), px(7170));

    auto* metric =
        kept(m_pane.MetricCheck, make<QCheckBox>(m_window, QStringLiteral("MetricCheck"), 300, 458, 90, 18));
    metric->setText(QStringLiteral("Metric"));
    metric->setVisible(false); // the main window's Units menu switches it

    m_pane.LONewCommand = tool(m_window, QStringLiteral("LONewCommand"), 4, QStyle::SP_FileIcon);
    m_pane.LOOpenCommand = tool(m_window, QStringLiteral("LOOpenCommand"), 32, QStyle::SP_DialogOpenButton);
    m_pane.LOSaveCommand = tool(m_window, QStringLiteral("LOSaveCommand"), 60, QStyle::SP_DialogSaveButton);
    m_pane.LOPrintCommand =
        tool(m_window, QStringLiteral("LOPrintCommand"), 88, QStyle::SP_FileDialogDetailedView);
    m_pane.LOClearCommand =
        tool(m_window, QStringLiteral("LOClearCommand"), 116, QStyle::SP_DialogResetButton);
    m_pane.LOImportCommand = tool(m_window, QStringLiteral("LOImportCommand"), 144, QStyle::SP_ArrowDown);
    auto* working = kept(m_pane.LOWorkingZoneText,
                         make<QLineEdit>(m_window, QStringLiteral("LOWorkingZoneText"), 176, 6, 110, 20));
    working->setFocusPolicy(Qt::ClickFocus);
    auto* hourly = kept(m_pane.cbxHourlyData,
                        make<QCheckBox>(m_window, QStringLiteral("cbxHourlyData"), 290, 8, 18, 18));
    hourly->setEnabled(false); // a mark of the loads, not a switch
    m_c.lblHourlyData = label(m_window, QStringLiteral("lblHourlyData"), 308, 8, 70);
    for (int i = 0; i < 8; ++i) {
        m_c.imgLinkLight[i] = label(m_window, indexed("imgLinkLight", i), 380, 8, 14, 14);
        m_c.imgLinkLight[i]->setPixmap(lightPicture(i == 6 ? QColor(200, 40, 40) : QColor(40, 180, 60)));
        m_c.imgLinkLight[i]->setVisible(false);
    }

    auto* list =
        kept(m_pane.LOZoneList, make<QListWidget>(m_window, QStringLiteral("LOZoneList"), 4, 34, 60, 20));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setVisible(false); // the window holds its one block zone

    auto* noLoads = kept(m_pane.LONoLoadsEnteredLabel,
                         label(m_window, QStringLiteral("LONoLoadsEnteredLabel"), 12, 60, 370, 40));
    noLoads->setWordWrap(true);

    auto* zoneFrame =
        kept(m_pane.LOZoneFrame, make<QGroupBox>(m_window, QStringLiteral("LOZoneFrame"), 2, 32, 394, 424));
    zoneFrame->setAutoFillBackground(true); // over the no-loads note
    buildDesignDayPane(zoneFrame);
    buildPumpPanel(zoneFrame);
    zoneFrame->setVisible(false);

    buildMonthlyPane();

    // The two load frames take a caption colour and weight of their own in
    // hybrid mode; the controls inside them keep theirs.
    for (QWidget* frame :
         {static_cast<QWidget*>(m_pane.LODesignLoadsFrame), static_cast<QWidget*>(m_c.fraImport)})
        for (QWidget* w : frame->findChildren<QWidget*>()) {
            QFont f = w->font();
            f.setResolveMask(QFont::AllPropertiesResolved);
            w->setFont(f);
            QPalette p = w->palette();
            p.setResolveMask(~QPalette::ResolveMask(0));
            w->setPalette(p);
        }
}

void AvgBlockLayout::buildDesignDayPane(QGroupBox* z) {
    LoadsPaneControls& p = m_pane;
    p.LOLoadsLabel[0] = label(z, indexed("LOLoadsLabel", 0), 8, 20, 110);
    p.LOZoneReferenceText = make<QLineEdit>(z, QStringLiteral("LOZoneReferenceText"), 120, 18, 262, 20);

    auto* f =
        kept(p.LODesignLoadsFrame, make<QGroupBox>(z, QStringLiteral("LODesignLoadsFrame"), 6, 42, 382, 170));
    p.LOTimeOfDayLabel[0] = label(f, indexed("LOTimeOfDayLabel", 0), 8, 18, 110);
    p.LOGainsLabel[0] = label(f, indexed("LOGainsLabel", 0), 130, 14, 80);
    p.LOGainsLabel[1] = label(f, indexed("LOGainsLabel", 1), 214, 14, 80);
    p.LOGainsLabel[2] = label(f, indexed("LOGainsLabel", 2), 130, 30, 80);
    p.LOGainsLabel[3] = label(f, indexed("LOGainsLabel", 3), 214, 30, 80);
    for (int period = 0; period < 4; ++period) {
        const int y = 50 + 22 * period;
        p.LOTimeOfDayLabel[period + 1] = label(f, indexed("LOTimeOfDayLabel", period + 1), 8, y + 1, 118);
        p.LOGainsText[period] = box(f, indexed("LOGainsText", period), 130, y);
        p.LOGainsText[period + 4] = box(f, indexed("LOGainsText", period + 4), 214, y);
    }
    auto* hoursLabel = kept(p.LOLoadsLabel[1], label(f, indexed("LOLoadsLabel", 1), 8, 140, 118, 28));
    hoursLabel->setWordWrap(true);
    p.LOHoursText[0] = box(f, indexed("LOHoursText", 0), 130, 142);
    p.LOHoursText[1] = box(f, indexed("LOHoursText", 1), 214, 142);
    kept(p.LOLoadsLabel[2], label(f, indexed("LOLoadsLabel", 2), 0, 0, 0, 0))->setVisible(false);
    p.LOEqvHoursCommand[0] = button(f, indexed("LOEqvHoursCommand", 0), 290, 16, 88);
    p.LOEqvHoursCommand[1] = button(f, indexed("LOEqvHoursCommand", 1), 290, 42, 88);
    m_c.LOEqvHoursCommand2 = button(f, indexed("LOEqvHoursCommand", 2), 290, 68, 88);
    p.LODaysperWeekLabel[0] = label(f, indexed("LODaysperWeekLabel", 0), 290, 100, 88);
    p.LODaysperWeekText = box(f, QStringLiteral("LODaysperWeekText"), 290, 118, 60);
    m_c.cmdResetLoads = button(f, QStringLiteral("cmdResetLoads"), 294, 144, 40);
    m_c.cmdResetLoads->setText(QStringLiteral("RST"));
    m_c.cmdResetLoads->setVisible(false);
    m_c.cmdUpdateLoads = button(f, QStringLiteral("cmdUpdateLoads"), 336, 144, 40);
    m_c.cmdUpdateLoads->setText(QStringLiteral("UP"));
    m_c.cmdUpdateLoads->setVisible(false);

    // Design conditions: loop entering water per mode and the loop flow.
    m_c.LOSpecLabel5 = label(z, indexed("LOSpecLabel", 5), 14, 220, 118);
    m_c.LOInletTempText[0] = box(z, indexed("LOInletTempText", 0), 136, 218);
    m_c.LOInletTempText[1] = box(z, indexed("LOInletTempText", 1), 220, 218);
    m_c.LOFlowRateLabel = label(z, QStringLiteral("LOFlowRateLabel"), 14, 244, 118);
    m_c.FLFlowRateText = box(z, QStringLiteral("FLFlowRateText"), 136, 242);
    m_c.LOFlowRateUnitsLabel = label(z, QStringLiteral("LOFlowRateUnitsLabel"), 210, 244, 90);
    m_c.rangeErrorLbl = label(z, QStringLiteral("rangeErrorLbl"), 296, 212, 94, 54);
    m_c.rangeErrorLbl->setWordWrap(true);
    QPalette red = m_c.rangeErrorLbl->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    m_c.rangeErrorLbl->setPalette(red);
    m_c.rangeErrorLbl->setVisible(false);
}

void AvgBlockLayout::buildPumpPanel(QGroupBox* z) {
    const QRect panel(6, 266, 382, 154);

    LoadsPaneControls& p = m_pane;
    auto* spec =
        kept(p.LOSpecificationsFrame, make<QGroupBox>(z, QStringLiteral("LOSpecificationsFrame"), panel.x(),
                                                      panel.y(), panel.width(), panel.height()));
    p.LOPumpNameLabel[0] = label(spec, indexed("LOPumpNameLabel", 0), 8, 20, 70);
    p.LOPumpNameText = make<QLineEdit>(spec, QStringLiteral("LOPumpNameText"), 80, 18, 138, 20);
    kept(p.LONumberOfUnitsLabel[0], label(spec, indexed("LONumberOfUnitsLabel", 0), 224, 20, 12))
        ->setText(QStringLiteral("#"));
    kept(p.LONumberOfUnitsText[0], box(spec, indexed("LONumberOfUnitsText", 0), 236, 18, 40))
        ->setReadOnly(true);
    p.LOCustomPumpCheck = make<QCheckBox>(spec, QStringLiteral("LOCustomPumpCheck"), 282, 18, 98, 20);
    p.LOHeatCoolLabel[0] = label(spec, indexed("LOHeatCoolLabel", 0), 130, 40, 70);
    p.LOHeatCoolLabel[1] = label(spec, indexed("LOHeatCoolLabel", 1), 204, 40, 70);
    const std::pair<const char*, LoadsPaneControls::Boxes<2>&> rows[] = {{"LOCapacityText", p.LOCapacityText},
                                                                         {"LOPowerText", p.LOPowerText},
                                                                         {"LOCOPText", p.LOCOPText},
                                                                         {"LOFlowRateText", p.LOFlowRateText},
                                                                         {"LOPLFText", p.LOPLFText}};
    for (int r = 0; r < 5; ++r) {
        const int y = 56 + 19 * r;
        p.LOSpecLabel[r] = label(spec, indexed("LOSpecLabel", r), 8, y + 1, 120);
        rows[r].second[0] = box(spec, indexed(rows[r].first, 0), 130, y, 70, 18);
        rows[r].second[1] = box(spec, indexed(rows[r].first, 1), 204, y, 70, 18);
    }
    p.LOSelectCommand = button(spec, QStringLiteral("LOSelectCommand"), 290, 56, 84);
    p.LODetailsCommand = button(spec, QStringLiteral("LODetailsCommand"), 290, 82, 84);
    p.LOClearPumpsCommand = button(spec, QStringLiteral("LOClearPumpsCommand"), 290, 108, 84);

    auto* select = kept(p.LOSelectFrame, make<QGroupBox>(z, QStringLiteral("LOSelectFrame"), panel.x(),
                                                         panel.y(), panel.width(), panel.height()));
    backColour(select, m_window->palette().color(QPalette::Window));
    m_c.LOMfgCombo = make<QComboBox>(select, QStringLiteral("LOMfgCombo"), 8, 20, 180, 22);
    m_c.LOSeriesCombo = make<QComboBox>(select, QStringLiteral("LOSeriesCombo"), 194, 20, 180, 22);
    p.LOPumpNameLabel[1] = label(select, indexed("LOPumpNameLabel", 1), 8, 50, 80);
    m_c.LOPumpNameCombo = make<QComboBox>(select, QStringLiteral("LOPumpNameCombo"), 90, 48, 180, 22);
    for (QComboBox* c : {m_c.LOMfgCombo.data(), m_c.LOSeriesCombo.data(), m_c.LOPumpNameCombo.data()})
        c->setEditable(true);
    kept(p.LONumberOfUnitsLabel[1], label(select, indexed("LONumberOfUnitsLabel", 1), 8, 80, 110))
        ->setText(ResourceTextOr(2838, QStringLiteral("Number of Units")) + QLatin1Char(':'));
    kept(p.LONumberOfUnitsText[1], box(select, indexed("LONumberOfUnitsText", 1), 120, 78, 50))
        ->setText(QStringLiteral("1.0"));
    p.LOSelectPumpCommand = button(select, QStringLiteral("LOSelectPumpCommand"), 8, 116, 110);
    p.LOCancelCommand = button(select, QStringLiteral("LOCancelCommand"), 124, 116, 80);
    select->setVisible(false);

    auto* details = kept(p.LODetailsFrame, make<QGroupBox>(z, QStringLiteral("LODetailsFrame"), panel.x(),
                                                           panel.y(), panel.width(), panel.height()));
    backColour(details, m_window->palette().color(QPalette::Window));
    for (int i = 0; i < 3; ++i) {
        p.LODetailsLabel[2 * i] = label(details, indexed("LODetailsLabel", 2 * i), 8, 18 + 18 * i, 120);
        p.LODetailsLabel[2 * i + 1] =
            label(details, indexed("LODetailsLabel", 2 * i + 1), 130, 18 + 18 * i, 244);
    }
    auto* water = kept(p.LOInletWaterFrame,
                       make<QGroupBox>(details, QStringLiteral("LOInletWaterFrame"), 8, 74, 270, 74));
    auto* air =
        kept(p.LOInletAirFrame, make<QGroupBox>(details, QStringLiteral("LOInletAirFrame"), 8, 74, 270, 74));
    p.LODetailsLabel[8] = label(water, indexed("LODetailsLabel", 8), 110, 14, 60);
    p.LODetailsLabel[10] = label(air, indexed("LODetailsLabel", 10), 110, 14, 60);
    for (int k = 0; k < 4; ++k) {
        QGroupBox* frame = k < 2 ? water : air;
        const int y = 30 + 20 * (k % 2);
        p.LOInletLoadsLabel[k] = label(frame, indexed("LOInletLoadsLabel", k), 8, y + 1, 100);
        p.LOInletLoadsTempText[k] = box(frame, indexed("LOInletLoadsTempText", k), 110, y, 60, 18);
        p.LOInletLoadsUnitsLabel[k] = label(frame, indexed("LOInletLoadsUnitsLabel", k), 174, y + 1, 30);
    }
    air->setVisible(false);
    p.LOReturnCommand = button(details, QStringLiteral("LOReturnCommand"), 290, 120, 84);
    details->setVisible(false);
}

void AvgBlockLayout::buildMonthlyPane() {
    LoadsPaneControls& p = m_pane;
    auto* pane = kept(p.LOMonthlyLoadsFrame,
                      make<QWidget>(m_window, QStringLiteral("LOMonthlyLoadsFrame"), 2, 32, 394, 424));
    pane->setAutoFillBackground(true);
    auto* f = make<QGroupBox>(pane, QStringLiteral("fraImport"), px(110), 0, px(5565), px(5300));
    m_c.fraImport = f;

    const QColor coolBack(224, 224, 255);
    const QColor heatBack(255, 208, 208);
    const int left[4] = {px(1260), px(2340), px(3480), px(4560)}; // cooling total, peak, heating total, peak
    for (int mode = 0; mode < 2; ++mode) {
        for (int row = 0; row <= 12; ++row) {
            const int i = row + 13 * mode;
            const int y = row < 12 ? px(990 + 315 * row) : px(4850);
            auto* total = kept(p.lblTotal[i], new cvn::ImportCell(f));
            total->setObjectName(indexed("lblTotal", i));
            total->setGeometry(left[2 * mode], y, px(915), px(330));
            auto* peak = kept(p.lblPeak[i], new cvn::ImportCell(f));
            peak->setObjectName(indexed("lblPeak", i));
            peak->setGeometry(left[2 * mode + 1], y, row < 12 ? px(915) : px(500), px(330));
            for (cvn::ImportCell* c : {total, peak}) {
                c->setFont(arial(9.75));
                c->setText(QStringLiteral("0.0"));
                c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                c->setFrameShape(QFrame::Box);
                backColour(c, mode == 0 ? coolBack : heatBack);
            }
            if (row == 12) {
                // The hours at peak, shown and typed in the box above this cell.
                peak->setFont(arial(9.75, true));
                peak->setAutoFillBackground(false);
                peak->setVisible(false);
            }
            QObject::connect(total, &cvn::ImportCell::clicked, m_window,
                             [hook = m_hooks.totalClicked, i] { hook(i); });
            QObject::connect(peak, &cvn::ImportCell::clicked, m_window,
                             [hook = m_hooks.peakClicked, i] { hook(i); });
        }
    }
    for (int mode = 0; mode < 2; ++mode) {
        auto* h =
            kept(p.txtHoursAtPeak[mode], box(f, indexed("txtHoursAtPeak", mode),
                                             mode == 0 ? px(2575) : px(4780), px(4800), px(495), px(270)));
        h->setFont(arial(9, true));
        h->setText(QStringLiteral("0.0"));
        backColour(h, mode == 0 ? coolBack : heatBack);
        h->raise();
    }
    for (int month = 0; month < 12; ++month)
        m_c.lblEqvHours[month + 1] =
            label(f, indexed("lblEqvHours", month + 1), px(120), px(1080 + 315 * month), 76);
    m_c.lblEqvHours[13] = label(f, indexed("lblEqvHours", 13), px(120), px(4875), 76);
    m_c.lblEqvHours[13]->setFont(arial(9, true));
    m_c.lblEqvHours[0] = label(f, indexed("lblEqvHours", 0), px(1680), px(195), 90);
    m_c.lblEqvHours[14] = label(f, indexed("lblEqvHours", 14), px(3960), px(200), 90);
    for (int i : {0, 14}) {
        QFont b = m_c.lblEqvHours[i]->font();
        b.setBold(true);
        m_c.lblEqvHours[i]->setFont(b);
        QPalette p = m_c.lblEqvHours[i]->palette();
        p.setColor(QPalette::WindowText, i == 0 ? QColor(48, 48, 136) : QColor(187, 80, 80));
        m_c.lblEqvHours[i]->setPalette(p);
    }
    // Column heads: 4 to 7 over the cooling columns, 0 to 3 over the heating columns.
    const int headLeft[8] = {left[2], left[2], left[3], left[3], left[0], left[0], left[1], left[1]};
    for (int i = 0; i < 8; ++i) {
        QLabel* t = kept(p.lblTitle[i], label(f, indexed("lblTitle", i), headLeft[i],
                                              i % 2 == 0 ? px(450) : px(720), px(915) - 14, 16));
        t->setFont(arial(i % 2 == 0 ? 8 : 7));
    }
    for (int i : {8, 9}) {
        QLabel* t = kept(p.lblTitle[i],
                         label(f, indexed("lblTitle", i), i == 8 ? px(2400) : px(4600), px(5070), 70, 14));
        t->setFont(arial(7));
    }

    m_c.cmdImport[1] = button(f, indexed("cmdImport", 1), px(120), px(300), px(1065), px(315));
    m_c.cmdImport[2] = button(f, indexed("cmdImport", 2), px(120), px(640), px(1065), px(315));
    m_c.cmdImport[3] = button(f, indexed("cmdImport", 3), px(5280), px(140), px(285), px(285));
    m_c.cmdImport[3]->setIcon(QIcon(pastePicture()));
    const int clearLeft[4] = {px(1980), px(3060), px(4185), px(5280)};
    for (int k = 0; k < 4; ++k) {
        m_c.cmdImport[4 + k] = button(f, indexed("cmdImport", 4 + k), clearLeft[k], px(680),
                                      k == 1 ? px(210) : px(225), px(255));
        m_c.cmdImport[4 + k]->setText(QStringLiteral("0"));
    }
    for (int i = 1; i <= 7; ++i) {
        QPushButton* b = m_c.cmdImport[i];
        QObject::connect(b, &QPushButton::clicked, m_window, [hook = m_hooks.importClicked, i] { hook(i); });
    }
    m_c.loadsGraphCommand1 = button(f, indexed("loadsGraphCommand", 1), px(3240), px(150), 24, 20);
    m_c.loadsGraphCommand1->setIcon(QIcon(graphPicture()));

    auto* editor =
        kept(p.txtImport1, box(f, QStringLiteral("txtImport1"), left[0], px(990), px(915), px(360)));
    editor->setFont(arial(9.75));
    editor->setText(QStringLiteral("0.0"));
    editor->raise();
    pane->setVisible(false);
}

} // namespace cvn
