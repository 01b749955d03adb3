// The piping window's results tabs: the overview, performance and required pipes.
#include "piping/ui/PipingSummaryPage.h"

#include "piping/ui/PipingResultLists.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

namespace cvn::piping {

namespace {

// Ten corner points, 36 degrees apart, alternate between an outer radius of 7.5 and an inner one
// of 3.2 around the centre (8, 8), which gives a five-pointed star inside the 16 by 16 picture.
QPixmap starPicture(const QColor& colour) {
    QPixmap pm(16, 16);
    // A new QPixmap holds undefined pixels, so it has to be cleared before painting; the area
    // around the star stays see-through.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? 7.5 : 3.2;
        // The angle starts at -90 degrees, which points up because y grows downwards. Point 0 is
        // (8, 0.5), the top tip; point 1, at -54 degrees with the small radius, is about (9.9,
        // 5.4).
        const double a = -M_PI / 2 + i * M_PI / 5;
        const QPointF pt(8 + r * std::cos(a), 8 + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    // Joins the tenth point to the first. The fill would close by itself, but the drawn outline
    // would lack its last edge.
    path.closeSubpath();
    p.fillPath(path, colour);
    p.setPen(colour.darker(140));
    p.drawPath(path);
    return pm;
}

// Caption label and its value labels on one row of a frame.
struct Row {
    // Object names, not texts: the labels start empty and showSummary fills them by these names.
    const char* caption;
    std::vector<const char*> values;
};

} // namespace

// Neutral leaves the switch and shares the dark grey at the end with any value that has no case.
// With no default label, a compiler can warn when a new enumerator is not handled.
QColor resultColour(ResultColour colour) {
    switch (colour) {
    case ResultColour::Within:
        return QColor(0, 136, 0);
    case ResultColour::Beyond:
        return QColor(255, 0, 0);
    case ResultColour::DarkRed:
        return QColor(187, 0, 0);
    case ResultColour::Black:
        return Qt::black;
    case ResultColour::Stale:
        return QColor(150, 150, 150);
    case ResultColour::Neutral:
        break;
    }
    return QColor(64, 64, 64);
}

// Creates an empty label and registers it under its object name, the key by which showSummary and
// labelText find it. Names must be unique on the page: a second insert replaces the first entry,
// and the earlier label would then get no text. The parent widget owns the label; the hash only
// points to it.
QLabel* PipingSummaryPage::addLabel(QWidget* parent, const QString& name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    m_labels.insert(name, l);
    return l;
}

PipingSummaryPage::PipingSummaryPage(QWidget* parent) : QTabWidget(parent) {
    setObjectName(QStringLiteral("SSTab1"));
    auto* overview = new QWidget(this);
    auto* v = new QVBoxLayout(overview);

    // Selector, balancing-valve button and score strip at the top.
    auto* top = new QHBoxLayout;
    FlowRateTypeCombo = new QComboBox(overview);
    FlowRateTypeCombo->setObjectName(QStringLiteral("FlowRateTypeCombo_1"));
    cmdBalancingValve = new QPushButton(QStringLiteral("BV"), overview);
    cmdBalancingValve->setObjectName(QStringLiteral("cmdBalancingValve_1"));
    // The button starts hidden and disabled, and nothing in this class changes that; it is reached
    // through the public member.
    cmdBalancingValve->setVisible(false);
    cmdBalancingValve->setEnabled(false);
    top->addWidget(FlowRateTypeCombo);
    top->addWidget(cmdBalancingValve);
    top->addStretch();
    auto* score = new QFrame(overview);
    score->setObjectName(QStringLiteral("frmPowerScore"));
    auto* sl = new QHBoxLayout(score);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->addWidget(addLabel(score, QStringLiteral("lblDesignScore_0")));
    sl->addWidget(addLabel(score, QStringLiteral("lblDesignScore_1")));
    auto* stars = new QFrame(score);
    stars->setObjectName(QStringLiteral("frmStars"));
    // Five pictures of 16 pixels and four gaps of 2 make 88. This matches the step of 18 used
    // below: the last star starts at 72 and ends at 88.
    stars->setFixedSize(5 * 16 + 4 * 2, 17);
    const QPixmap gold = starPicture(QColor(255, 196, 0));
    const QPixmap grey = starPicture(QColor(190, 190, 190));
    // The stars have no layout, only fixed positions, and they are not in m_labels, so a summary
    // reaches them through pbxStar alone.
    for (int i = 0; i < 10; ++i) {
        auto* s = new QLabel(stars);
        s->setObjectName(QStringLiteral("pbxStar_%1").arg(i));
        s->setPixmap(i < 5 ? gold : grey);
        // Star i and star i + 5 share a place; the gold one lies on top.
        s->setGeometry((i % 5) * 18, 0, 16, 16);
        pbxStar[size_t(i)] = s;
    }
    // Later children are stacked above earlier ones, so without this the grey stars, created
    // second, would cover the gold ones.
    for (int i = 0; i < 5; ++i)
        pbxStar[size_t(i)]->raise();
    sl->addWidget(stars);
    top->addWidget(score);
    v->addLayout(top);

    // Builds one group box of the overview and appends it to the page, so the order of the calls
    // is the order from top to bottom. Title, captions and values are all passed as object names
    // and registered through addLabel.
    auto frame = [&](const char* name, const char* title, const std::vector<Row>& rows) {
        auto* f = new QGroupBox(overview);
        f->setObjectName(QLatin1String(name));
        auto* g = new QGridLayout(f);
        // Rows close together, so that the overview fits a window of the
        // frame's default size.
        g->setVerticalSpacing(2);
        int r = 0;
        // The title takes row 0 across three columns and moves the rows down by one; with a null
        // title they would start at row 0.
        if (title) g->addWidget(addLabel(f, QLatin1String(title)), r++, 0, 1, 3);
        for (const Row& row : rows) {
            g->addWidget(addLabel(f, QLatin1String(row.caption)), r, 0);
            // Values start in column 1, so a row with two of them fills columns 1 and 2.
            int c = 1;
            for (const char* value : row.values)
                g->addWidget(addLabel(f, QLatin1String(value)), r, c++);
            ++r;
        }
        // Column 3 takes the spare width, which keeps the values close to their captions.
        g->setColumnStretch(3, 1);
        v->addWidget(f);
        return f;
    };
    frame("frmSummary1", "lblSystemSummary",
          {{"lblNumberofGHXModules_0", {"lblNumberofGHXModules_1"}},
           {"lblResultsNumberofCircuits_0", {"lblResultsNumberofCircuits_1"}},
           {"lblIncludedBalancingValves_3", {"lblIncludedBalancingValves_0"}},
           {"lblResultsSystemFluidType_0", {"lblResultsSystemFluidType_1", "lblResultsSystemFluidType_2"}},
           {"lblResultsTotalPipeLength_0", {"lblResultsTotalPipeLength_1"}},
           {"lblResultsTotalPipeLength_2", {"lblResultsTotalPipeLength_3"}},
           {"lblResultsSystemFluidVolume_0", {"lblResultsSystemFluidVolume_1"}},
           {"lblResultsLongestFlowPath_0", {"lblResultsLongestFlowPath_1"}}});
    QGroupBox* operations =
        frame("frmSummary2", "lblOperations",
              {{"lblResultsSystemFlowRate_0", {"lblResultsSystemFlowRate_1", "lblResultsRecFlowRate_1"}},
               {"lblResultsSystemPressureDrop_0", {"lblResultsSystemPressureDrop_1"}},
               {"lblResultsSystemPressureDrop_2", {"lblResultsSystemPressureDrop_3"}},
               {"lblResultsReynoldsRange_0", {"lblResultsReynoldsRange_1", "lblResultsReynoldsRange_2"}},
               {"lblResultsBalancingValves_0", {"lblResultsBalancingValves_1"}}});
    SUHelpButton = new QPushButton(QStringLiteral("?"), operations);
    SUHelpButton->setObjectName(QStringLiteral("SUHelpButton"));
    SUHelpButton->setFixedWidth(24);
    // The cast relies on the lambda above giving each box a QGridLayout. The title spans columns 0
    // to 2, so column 3 of row 0 is free for the button.
    static_cast<QGridLayout*>(operations->layout())->addWidget(SUHelpButton, 0, 3, Qt::AlignRight);
    connect(SUHelpButton, &QPushButton::clicked, this, &PipingSummaryPage::helpRequested);
    frame("fromSummar4", "lblPowerConsumption",
          {{"lblPeakLoad_0", {"lblPeakLoad_1"}}, {"lblTotalCircPumpPower_0", {"lblTotalCircPumpPower_1"}}});
    // The first row holds headings rather than a result: its two value labels stand above the two
    // value columns of the rows below.
    frame("frmSummary3", "lblFlushingPerformance",
          {{"lblPurgeHeadings", {"lblSystem", "lblGHXModules"}},
           {"lblResultsPurgeFlowRate_0", {"lblResultsPurgeFlowRate_1", "lblResultsPurgeFlowRate_2"}},
           {"lblResultsPurgePressureDrop_0",
            {"lblResultsPurgePressureDrop_1", "lblResultsPurgePressureDrop_2"}},
           {"lblRequiredPurgePumpPower_0", {"lblRequiredPurgePumpPower_1"}}});
    v->addStretch();
    // Where the window is still too low for it, the overview scrolls rather
    // than pressing its rows together.
    auto* overviewScroll = new QScrollArea(this);
    overviewScroll->setObjectName(QStringLiteral("SUOverviewScroll"));
    // Lets the overview follow the size of the scroll area instead of staying at its own size
    // hint.
    overviewScroll->setWidgetResizable(true);
    overviewScroll->setFrameShape(QFrame::NoFrame);
    // The scroll area takes ownership of the overview, which was first created as a child of the
    // page.
    overviewScroll->setWidget(overview);
    // Both tabs are added without a title. showSummary sets the titles by index, so this must stay
    // tab 0 and the materials tab 1.
    addTab(overviewScroll, QString());

    // Piping Materials List.
    auto* materials = new QWidget(this);
    auto* mv = new QVBoxLayout(materials);
    mv->addWidget(addLabel(materials, QStringLiteral("lblPipeList")));
    lsvRequiredPipes = new QTreeWidget(materials);
    lsvRequiredPipes->setObjectName(QStringLiteral("lsvRequiredPipes"));
    lsvRequiredPipes->setRootIsDecorated(false);
    lsvRequiredPipes->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lsvRequiredPipes->header()->setSectionsClickable(true);
    // Sorting is done by hand on a header click. The direction flips from the indicator's present
    // one whichever column is clicked, so it must be read before the indicator is set again.
    connect(lsvRequiredPipes->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        const auto order = lsvRequiredPipes->header()->sortIndicatorOrder() == Qt::AscendingOrder
                               ? Qt::DescendingOrder
                               : Qt::AscendingOrder;
        lsvRequiredPipes->sortItems(column, order);
        lsvRequiredPipes->header()->setSortIndicator(column, order);
        lsvRequiredPipes->header()->setSortIndicatorShown(true);
    });
    mv->addWidget(lsvRequiredPipes);
    auto* buttons = new QHBoxLayout;
    cmdRequiredPipesExport = new QPushButton(materials);
    cmdRequiredPipesExport->setObjectName(QStringLiteral("cmdRequiredPipesExport"));
    cmdRequiredPipesExport->setText(QStringLiteral("CSV"));
    // The rows are read from the list at the moment of the click, so the export follows what the
    // widget holds then.
    connect(cmdRequiredPipesExport, &QPushButton::clicked, this,
            [this] { exportPipingList(this, listExportRows(*lsvRequiredPipes), false); });
    cmdGetQuote = new QPushButton(materials);
    cmdGetQuote->setObjectName(QStringLiteral("cmdGetQuote"));
    connect(cmdGetQuote, &QPushButton::clicked, this, &PipingSummaryPage::getQuoteRequested);
    buttons->addWidget(cmdRequiredPipesExport);
    buttons->addStretch();
    buttons->addWidget(cmdGetQuote);
    mv->addLayout(buttons);
    addTab(materials, QString());
}

// Each key of the summary is an object name. Keys that match nothing are passed over, and a label
// without an entry keeps its former text and colour, so a summary has to name every label it wants
// changed.
void PipingSummaryPage::showSummary(const PipingSummary& summary) {
    for (auto it = summary.labels.cbegin(); it != summary.labels.cend(); ++it) {
        // Tab titles and the quote button are not labels in m_labels, so their keys are handled
        // before the lookup.
        if (it.key() == QLatin1String("SSTab1_0")) {
            setTabText(0, it->text);
        } else if (it.key() == QLatin1String("SSTab1_1")) {
            setTabText(1, it->text);
        } else if (it.key() == QLatin1String("cmdGetQuote")) {
            cmdGetQuote->setText(it->text);
        } else if (QLabel* l = m_labels.value(it.key())) {
            l->setText(it->text);
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, resultColour(it->colour));
            l->setPalette(p);
        }
    }
    // With goldStars at 3, stars 0 to 2 show; zero hides all five and anything above 5 shows five.
    for (int i = 0; i < 5; ++i)
        pbxStar[size_t(i)]->setVisible(i < summary.goldStars);
    // The grey stars are switched together. Gold ones cover those in the same place, so 3 gold
    // with grey on reads as three gold and two grey.
    for (int i = 5; i < 10; ++i)
        pbxStar[size_t(i)]->setVisible(summary.greyStars);
}

void PipingSummaryPage::showRequiredPipes(const ResultTable& table) {
    fillResultList(*lsvRequiredPipes, table);
    const int w = lsvRequiredPipes->viewport()->width();
    // Each column gets 33 percent of the visible width: at 600 pixels that is 198, so three
    // columns take 594 and stay inside the view.
    for (int c = 0; c < lsvRequiredPipes->columnCount(); ++c)
        lsvRequiredPipes->setColumnWidth(c, int(w * 0.33));
}

void PipingSummaryPage::clearRequiredPipes() {
    lsvRequiredPipes->clear();
}

QString PipingSummaryPage::labelText(const QString& objectName) const {
    // value() returns a null pointer for an unknown name and adds no entry. The caller cannot tell
    // an unknown label from one that is still empty.
    const QLabel* l = m_labels.value(objectName);
    return l ? l->text() : QString();
}

} // namespace cvn::piping
