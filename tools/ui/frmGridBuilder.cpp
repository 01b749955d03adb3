// The Grid Builder window: its layout, the point list and its commands.
#include "tools/ui/frmGridBuilder.h"

#include "borehole/core/GridFiles.h"
#include "common/core/FileAccess.h"
#include "common/core/Folders.h"
#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/core/Units.h"
#include "common/core/VbError.h"
#include "common/ui/ChangedFile.h"
#include "common/ui/ClaimedFile.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/LanguageFonts.h"
#include "common/ui/MessageBox.h"
#include "common/ui/RuleGuard.h"
#include "common/ui/StandardIcons.h"
#include "tools/core/ToolInputRules.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScatterSeries>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <cmath>
#include <limits>
#include <utility>

namespace cvn::tools {

namespace {

constexpr double Ft = units::MetrePerFoot;

// A number of the user's locale; 0 for a text that is not one, none for a
// number beyond a double.
std::optional<double> localeEntry(const QString& text) {
    const auto v = parseLocaleNumber(text, displayLocale());
    if (!v) return 0.0;
    if (!std::isfinite(*v)) return std::nullopt;
    return *v;
}

// A 16-bit entry read by its leading number, halves to even; none outside the range.
std::optional<int> integerEntry(const QString& text) {
    try {
        const double v = roundHalfEven(Val(text));
        if (v < -32768 || v > 32767) return std::nullopt;
        return static_cast<int>(v);
    } catch (const VbError&) {
        return std::nullopt;
    }
}

QString fileFilter() {
    return QStringLiteral("All Files (*.*)|*.*|Text Files(*.txt)|*.txt");
}

bool isInside(const QString& path, const QString& folder) {
    const QString f = QFileInfo(folder).canonicalFilePath();
    const QString p = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    if (f.isEmpty() || p.isEmpty()) return false;
    return p == f || p.startsWith(f + QLatin1Char('/'));
}

// A control, named.
template <typename T> T* named(T* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

} // namespace

frmGridBuilder::frmGridBuilder(QWidget* parent) : CalculatorWindow(parent) {
    setObjectName(QStringLiteral("frmGridBuilder"));
    resize(10695 / 15, 8235 / 15);
    buildControls();
    applyLanguageFonts(this);
    SetCaptions();
    m_loading = true;
    m_refreshing = true;
    ResetGridState();
    RefreshGridControls();
    RefreshGridList();
    m_refreshing = false;
    m_loading = false;
    setWindowTitle(ResourceTextOr(14200, QStringLiteral("Grid Builder")));
}

void frmGridBuilder::buildControls() {
    auto* outer = new QVBoxLayout(this);
    picGrid = named(new QWidget(this), QStringLiteral("picGrid"));
    outer->addWidget(picGrid, 1);
    auto* pic = new QHBoxLayout(picGrid);
    pic->setContentsMargins(0, 0, 0, 0);
    auto* left = new QVBoxLayout;
    pic->addLayout(left);
    buildGridListPane(left);
    buildAutoBuildPane(left);
    // The plot.
    ecGraph1 = named(new QChartView(new QChart, picGrid), QStringLiteral("ecGraph1"));
    ecGraph1->setRenderHint(QPainter::Antialiasing);
    ecGraph1->setMinimumWidth(380);
    pic->addWidget(ecGraph1, 1);
    m_views = std::make_unique<GridPointViews>(ecGraph1, lsvGrid);
    buildFileRow(outer);
    connectControls();
    guardBoxes();
}

// The point commands, the list (or the review's table) and the point's boxes.
void frmGridBuilder::buildGridListPane(QVBoxLayout* left) {
    frmGrid = named(new QGroupBox(picGrid), QStringLiteral("frmGrid"));
    left->addWidget(frmGrid, 1);
    auto* g = new QVBoxLayout(frmGrid);
    for (int i = 0; i < 2; ++i) {
        lblGridTitle[size_t(i)] = new QLabel;
        lblGridTitle[size_t(i)]->setObjectName(QStringLiteral("lblGridTitle_%1").arg(i));
        QFont bold = lblGridTitle[size_t(i)]->font();
        bold.setBold(true);
        lblGridTitle[size_t(i)]->setFont(bold);
    }
    g->addWidget(lblGridTitle[0]);
    auto* buttons = new QHBoxLayout;
    const std::array<QString, 3> pointCaptions{QStringLiteral("+"), QStringLiteral("-"), QString()};
    for (int i = 0; i < 3; ++i) {
        cmdGridPoint[size_t(i)] = new QPushButton(pointCaptions[size_t(i)], frmGrid);
        cmdGridPoint[size_t(i)]->setObjectName(QStringLiteral("cmdGridPoint_%1").arg(i));
        buttons->addWidget(cmdGridPoint[size_t(i)]);
        connect(cmdGridPoint[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdGridPoint_Click(i); });
    }
    cmdGridPoint[2]->setIcon(standardIcon(this, QStyle::SP_TrashIcon));
    cmdReview = named(new QPushButton(frmGrid), QStringLiteral("cmdReview"));
    buttons->addWidget(cmdReview);
    buttons->addStretch();
    g->addLayout(buttons);
    lstGrid = named(new QListWidget(frmGrid), QStringLiteral("lstGrid"));
    lstGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QFont fixed(QStringLiteral("Monospace"));
    fixed.setStyleHint(QFont::TypeWriter);
    lstGrid->setFont(fixed);
    lstGrid->setMinimumHeight(150);
    g->addWidget(lstGrid, 1);
    lsvGrid = named(new QTreeWidget(frmGrid), QStringLiteral("lsvGrid"));
    lsvGrid->hide();
    lsvGrid->setRootIsDecorated(false);
    lsvGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lsvGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    lsvGrid->setAlternatingRowColors(false);
    g->addWidget(lsvGrid, 1);
    connect(lsvGrid->header(), &QHeaderView::sectionClicked, this, &frmGridBuilder::lsvGrid_ColumnClick);

    frmGridPointData = named(new QGroupBox(frmGrid), QStringLiteral("frmGridPointData"));
    g->addWidget(frmGridPointData);
    auto* pd = new QGridLayout(frmGridPointData);
    lblX = named(new QLabel(frmGridPointData), QStringLiteral("lblX"));
    lblY = named(new QLabel(frmGridPointData), QStringLiteral("lblY"));
    for (int i = 0; i < 2; ++i) {
        lblGroup[size_t(i)] = new QLabel;
        lblGroup[size_t(i)]->setObjectName(QStringLiteral("lblGroup_%1").arg(i));
        txtGroup[size_t(i)] = new QLineEdit;
        txtGroup[size_t(i)]->setObjectName(QStringLiteral("txtGroup_%1").arg(i));
        txtGridCoordinates[size_t(i)] = new QLineEdit(frmGridPointData);
        txtGridCoordinates[size_t(i)]->setObjectName(QStringLiteral("txtGridCoordinates_%1").arg(i));
    }
    pd->addWidget(lblX, 0, 0);
    pd->addWidget(txtGridCoordinates[0], 0, 1);
    pd->addWidget(lblY, 0, 2);
    pd->addWidget(txtGridCoordinates[1], 0, 3);
    pd->addWidget(lblGroup[0], 0, 4);
    pd->addWidget(txtGroup[0], 0, 5);
}

// The pattern, its counts and distances, the offset, the group and the sides.
void frmGridBuilder::buildAutoBuildPane(QVBoxLayout* left) {
    frmAutoBuild = named(new QGroupBox(picGrid), QStringLiteral("frmAutoBuild"));
    left->addWidget(frmAutoBuild);
    auto* ab = new QGridLayout(frmAutoBuild);
    ab->addWidget(lblGridTitle[1], 0, 0, 1, 4);
    cbxAutoBuild = named(new QComboBox(frmAutoBuild), QStringLiteral("cbxAutoBuild"));
    ab->addWidget(cbxAutoBuild, 1, 0, 1, 4);
    for (int i = 0; i < 12; ++i) {
        lblAutoBuild[size_t(i)] = new QLabel;
        lblAutoBuild[size_t(i)]->setObjectName(QStringLiteral("lblAutoBuild_%1").arg(i));
    }
    for (int i = 0; i < 4; ++i) {
        txtCount[size_t(i)] = new QLineEdit(frmAutoBuild);
        txtCount[size_t(i)]->setObjectName(QStringLiteral("txtCount_%1").arg(i));
        txtDistance[size_t(i)] = new QLineEdit(frmAutoBuild);
        txtDistance[size_t(i)]->setObjectName(QStringLiteral("txtDistance_%1").arg(i));
    }
    // A table: a count column headed Number, a distance column headed by its
    // caption and the unit, one row per parameter.
    ab->addWidget(lblAutoBuild[10], 2, 1);
    ab->addWidget(lblAutoBuild[7], 2, 2);
    ab->addWidget(lblAutoBuild[9], 3, 2);
    ab->addWidget(lblAutoBuild[3], 4, 0);
    ab->addWidget(txtCount[0], 4, 1);
    ab->addWidget(txtDistance[0], 4, 2);
    ab->addWidget(lblAutoBuild[4], 5, 0);
    ab->addWidget(txtCount[1], 5, 1);
    ab->addWidget(txtDistance[1], 5, 2);
    ab->addWidget(lblAutoBuild[5], 6, 0);
    ab->addWidget(txtCount[2], 6, 1);
    ab->addWidget(txtDistance[2], 6, 2);
    ab->addWidget(lblAutoBuild[6], 7, 0);
    ab->addWidget(txtCount[3], 7, 1);
    ab->addWidget(txtDistance[3], 7, 2);
    ab->addWidget(lblAutoBuild[8], 2, 3);
    for (size_t i : {size_t(5), size_t(6), size_t(8)})
        lblAutoBuild[i]->hide();
    for (int i = 2; i < 4; ++i) {
        txtCount[size_t(i)]->hide();
        txtDistance[size_t(i)]->hide();
    }

    frmOffset = named(new QGroupBox(frmAutoBuild), QStringLiteral("frmOffset"));
    auto* off = new QGridLayout(frmOffset);
    for (int i = 0; i < 2; ++i) {
        txtOffset[size_t(i)] = new QLineEdit(frmOffset);
        txtOffset[size_t(i)]->setObjectName(QStringLiteral("txtOffset_%1").arg(i));
    }
    off->addWidget(lblAutoBuild[0], 0, 0, 1, 4);
    off->addWidget(lblAutoBuild[1], 1, 0);
    off->addWidget(txtOffset[0], 1, 1);
    off->addWidget(lblAutoBuild[2], 1, 2);
    off->addWidget(txtOffset[1], 1, 3);
    ab->addWidget(frmOffset, 8, 0, 1, 3);
    auto* groupRow = new QHBoxLayout;
    groupRow->addWidget(lblGroup[1]);
    groupRow->addWidget(txtGroup[1]);
    groupRow->addStretch();
    ab->addLayout(groupRow, 9, 0, 1, 3);

    frmSides = named(new QGroupBox(frmAutoBuild), QStringLiteral("frmSides"));
    auto* sides = new QGridLayout(frmSides);
    sides->addWidget(lblAutoBuild[11], 0, 0, 1, 2);
    for (int i = 0; i < 4; ++i) {
        chkSides[size_t(i)] = new QCheckBox(frmSides);
        chkSides[size_t(i)]->setObjectName(QStringLiteral("chkSides_%1").arg(i));
        chkSides[size_t(i)]->setChecked(true);
        connect(chkSides[size_t(i)], &QCheckBox::toggled, this,
                [this, i](bool on) { m_autoBuild.sides[size_t(i)] = on; });
    }
    // Laid out like the sides of a square.
    sides->addWidget(chkSides[0], 1, 0, 1, 2, Qt::AlignHCenter);
    sides->addWidget(chkSides[1], 2, 0);
    sides->addWidget(chkSides[2], 2, 1);
    sides->addWidget(chkSides[3], 3, 0, 1, 2, Qt::AlignHCenter);
    ab->addWidget(frmSides, 4, 3, 4, 1);
    cmdAutoBuild = named(new QPushButton(frmAutoBuild), QStringLiteral("cmdAutoBuild"));
    ab->addWidget(cmdAutoBuild, 9, 3);
}

// The bottom row: the file commands and the grid file's name.
void frmGridBuilder::buildFileRow(QVBoxLayout* outer) {
    auto* bottom = new QHBoxLayout;
    outer->addLayout(bottom);
    cmdOpenFile = named(new QPushButton(this), QStringLiteral("cmdOpenFile"));
    cmdOpenFile->setIcon(standardIcon(this, QStyle::SP_DialogOpenButton));
    cmdSaveFile = named(new QPushButton(this), QStringLiteral("cmdSaveFile"));
    cmdSaveFile->setIcon(standardIcon(this, QStyle::SP_DialogSaveButton));
    cmdPrint = named(new QPushButton(this), QStringLiteral("cmdPrint"));
    cmdPrint->setIcon(standardIcon(this, QStyle::SP_FileDialogDetailedView));
    cmdExportGrid = named(new QPushButton(this), QStringLiteral("cmdExportGrid"));
    cmdExportGrid->setIcon(standardIcon(this, QStyle::SP_ArrowRight));
    txtGridFile = named(new QLineEdit(this), QStringLiteral("txtGridFile"));
    txtGridFile->setReadOnly(true);
    cmdGridBuilder[0] = named(new QPushButton(this), QStringLiteral("cmdGridBuilder_0"));
    for (QWidget* w : {static_cast<QWidget*>(cmdOpenFile), static_cast<QWidget*>(cmdSaveFile),
                       static_cast<QWidget*>(cmdPrint), static_cast<QWidget*>(cmdExportGrid)})
        bottom->addWidget(w);
    bottom->addWidget(txtGridFile, 1);
    bottom->addWidget(cmdGridBuilder[0]);
}

// The commands, the lists and the boxes to the window's handlers.
void frmGridBuilder::connectControls() {
    connect(lstGrid, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_refreshing) lstGrid_Click();
    });
    connect(cmdReview, &QPushButton::clicked, this, &frmGridBuilder::cmdReview_Click);
    connect(cmdAutoBuild, &QPushButton::clicked, this, &frmGridBuilder::cmdAutoBuild_Click);
    connect(cmdSaveFile, &QPushButton::clicked, this, [this] { cmdSaveFile_Click(); });
    connect(cmdOpenFile, &QPushButton::clicked, this, &frmGridBuilder::cmdOpenFile_Click);
    connect(cmdExportGrid, &QPushButton::clicked, this, &frmGridBuilder::cmdExportGrid_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmGridBuilder::cmdPrint_Click);
    connect(cmdGridBuilder[0], &QPushButton::clicked, this, [this] { cmdGridBuilder_Click(0); });
    connect(cbxAutoBuild, &QComboBox::currentIndexChanged, this, [this] { cbxAutoBuild_Click(); });
    for (int i = 0; i < 2; ++i) {
        connect(txtGridCoordinates[size_t(i)], &QLineEdit::textChanged, this,
                [this, i] { txtGridCoordinates_Change(i); });
        connect(txtGroup[size_t(i)], &QLineEdit::textChanged, this, [this, i] { txtGroup_Change(i); });
        connect(txtOffset[size_t(i)], &QLineEdit::textChanged, this, [this, i] { txtOffset_Change(i); });
        txtGridCoordinates[size_t(i)]->installEventFilter(this);
        txtGroup[size_t(i)]->installEventFilter(this);
        txtOffset[size_t(i)]->installEventFilter(this);
    }
    for (int i = 0; i < 4; ++i) {
        connect(txtCount[size_t(i)], &QLineEdit::textChanged, this, [this, i] { txtCount_Change(i); });
        connect(txtDistance[size_t(i)], &QLineEdit::textChanged, this, [this, i] { txtDistance_Change(i); });
        txtCount[size_t(i)]->installEventFilter(this);
        txtDistance[size_t(i)]->installEventFilter(this);
    }
}

void frmGridBuilder::guardBoxes() {
    // The boxes keep the window's own steps; their rules say why a typed
    // value is refused, naming the input by the caption it has then.
    const auto caption = [](QLabel* l) {
        QString t = l->text().trimmed();
        while (t.endsWith(u':'))
            t = t.chopped(1).trimmed();
        return t;
    };
    const auto guard = [this](QLineEdit* e, ToolInput input, bool whole, std::function<QString()> name) {
        RuleGuard::Binding b;
        b.rule = toolRule(input);
        b.metric = [this] { return metric(); };
        if (whole)
            b.read = [](const QString& text) -> std::optional<double> { return Val(text); };
        else
            b.read = [](const QString& text) { return parseLocaleNumber(text, displayLocale()); };
        b.name = std::move(name);
        new RuleGuard(e, std::move(b), this);
    };
    for (int i = 0; i < 2; ++i) {
        guard(txtGridCoordinates[size_t(i)], ToolInput::GridCoordinate, false,
              [i] { return GetResourceText(i == 0 ? 14204 : 14205); });
        guard(txtGroup[size_t(i)], ToolInput::GridGroup, true, {});
        guard(txtOffset[size_t(i)], ToolInput::AutoBuildOffset, false, [i] {
            return GetResourceText(5035) + QStringLiteral(" ") + GetResourceText(i == 0 ? 14204 : 14205);
        });
    }
    for (int i = 0; i < 4; ++i) {
        QLabel* row = lblAutoBuild[size_t(3 + i)];
        guard(txtCount[size_t(i)], ToolInput::AutoBuildCount, true, [this, row, caption] {
            return caption(row) + QStringLiteral(": ") + caption(lblAutoBuild[10]);
        });
        guard(txtDistance[size_t(i)], ToolInput::AutoBuildDistance, false, [this, row, caption] {
            return m_autoBuild.pattern == AutoBuildPattern::Circle
                       ? caption(row)
                       : caption(row) + QStringLiteral(": ") + caption(lblAutoBuild[7]);
        });
    }
}

void frmGridBuilder::SetCaptions() {
    lblGridTitle[0]->setText(QStringLiteral(" ") + GetResourceText(14201));
    lblGridTitle[1]->setText(QStringLiteral(" ") + GetResourceText(14202));
    cmdGridPoint[0]->setToolTip(GetResourceText(14216));
    cmdGridPoint[1]->setToolTip(GetResourceText(14217));
    cmdReview->setToolTip(GetResourceText(12125));
    cmdReview->setText(GetResourceText(12125));
    cmdGridBuilder[0]->setText(GetResourceText(5126));
    cmdAutoBuild->setText(GetResourceText(14208) + QLatin1Char('/') + GetResourceText(14209));
    lblX->setText(GetResourceText(14204) + QLatin1Char(':'));
    lblY->setText(GetResourceText(14205) + QLatin1Char(':'));
    lblGroup[0]->setText(GetResourceText(14203) + QLatin1Char(':'));
    lblGroup[1]->setText(GetResourceText(14203) + QLatin1Char(':'));
    lblAutoBuild[1]->setText(GetResourceText(14204));
    lblAutoBuild[2]->setText(GetResourceText(14205));
    txtGridFile->clear();
    cmdExportGrid->setToolTip(GetResourceText(6570));
    cmdExportGrid->setText(GetResourceText(6570));
}

void frmGridBuilder::ResetGridState() {
    m_points.clear();
    m_currentGroup = 1;
    m_autoBuild.pattern = AutoBuildPattern::None;
    m_lastAutoBuildPattern = -1;
    m_autoBuild.group = 1;
    m_autoBuild.count = {1, 1, 1, 1};
    m_autoBuild.distance = {0, 0, 0, 0};
}

QString frmGridBuilder::unitText() const {
    return metricShown() ? GetResourceText(3306) : GetResourceText(3307);
}

void frmGridBuilder::writeBox(QLineEdit* box, const QString& text) {
    const bool was = m_refreshing;
    m_refreshing = true;
    box->setText(text);
    m_refreshing = was;
}

// ---- Refresh ------------------------------------------------------------------------------------

void frmGridBuilder::enablePointBoxes(bool on) {
    const bool point = on && hasSelectedPoint();
    for (QLineEdit* b : {txtGridCoordinates[0], txtGridCoordinates[1], txtGroup[0]})
        b->setEnabled(point);
}

void frmGridBuilder::RefreshGridControls() {
    const bool any = pointCount() > 0;
    // Without a point the point's boxes have nothing to change: they take no entry.
    if (!hasSelectedPoint()) enablePointBoxes(false);
    cmdGridPoint[0]->setEnabled(true);
    cmdGridPoint[1]->setEnabled(any);
    cmdGridPoint[2]->setEnabled(any);
    cmdReview->setEnabled(any);
    SetAutoBuildOptions();
    const int group = (any && m_selectedPoint >= 1 && m_selectedPoint <= pointCount())
                          ? m_points[size_t(m_selectedPoint - 1)].group
                          : m_currentGroup;
    writeBox(txtGroup[0], Format(group, u"##0"));
    writeBox(txtGroup[1], Format(m_autoBuild.group, u"##0"));
    for (int i = 0; i < 4; ++i)
        writeBox(txtCount[size_t(i)], Format(m_autoBuild.count[size_t(i)], u"##0"));
}

void frmGridBuilder::RefreshGridList() {
    const bool was = m_refreshing;
    m_refreshing = true;
    const QString u = unitText();
    const double f = lengthFactor();
    lstGrid->clear();
    if (pointCount() < 1) {
        PlotGridPoints();
        writeBox(txtGridCoordinates[0], Format(0, u"###0.00"));
        writeBox(txtGridCoordinates[1], Format(0, u"###0.00"));
    } else {
        lstGrid->addItem(GetResourceText(9072) + QLatin1Char('\t') + GetResourceText(14204) +
                         QStringLiteral(" (") + u + QStringLiteral(")\t") + GetResourceText(14205) +
                         QStringLiteral(" (") + u + QStringLiteral(")\t") + GetResourceText(14203));
        lstGrid->addItem(QString());
        for (int i = 1; i <= pointCount(); ++i) {
            const GridPoint& p = m_points[size_t(i - 1)];
            lstGrid->addItem(QStringLiteral("  ") + QString::number(i) + QStringLiteral(":\t") +
                             Format(p.x * f, u"##0.00") + QLatin1Char('\t') + Format(p.y * f, u"##0.00") +
                             QLatin1Char('\t') + Format(p.group, u"##0"));
        }
        PlotGridPoints();
        const int s = std::clamp(m_selectedPoint, 1, pointCount());
        const GridPoint& p = m_points[size_t(s - 1)];
        writeBox(txtGridCoordinates[0], Format(p.x * f, u"###0.00"));
        writeBox(txtGridCoordinates[1], Format(p.y * f, u"###0.00"));
    }
    if (m_autoBuild.pattern == AutoBuildPattern::Circle)
        lblAutoBuild[3]->setText(GetResourceText(14214) + QStringLiteral(" (") + u + QStringLiteral("):"));
    lblAutoBuild[0]->setText(GetResourceText(5035) + QStringLiteral(" (") + u + QStringLiteral("):"));
    lblAutoBuild[9]->setText(QStringLiteral("(") + u + QLatin1Char(')'));
    showAutoBuildLengths(m_autoBuild.pattern == AutoBuildPattern::Circle);
    m_refreshing = was;
}

// Lengths with the coordinates' two decimals, so that a pitch shows what the
// points are apart (15 ft is 4.57 m, not 4.6); the circle's angle in degrees.
void frmGridBuilder::showAutoBuildLengths(bool circle) {
    const double f = lengthFactor();
    for (int i = 0; i < 4; ++i) {
        const bool angle = i == 1 && circle;
        writeBox(txtDistance[size_t(i)], angle ? Format(m_autoBuild.distance[size_t(i)], u"###0.0")
                                               : Format(m_autoBuild.distance[size_t(i)] * f, u"###0.00"));
    }
    for (int i = 0; i < 2; ++i)
        writeBox(txtOffset[size_t(i)], Format(m_autoBuild.offset[size_t(i)] * f, u"###0.00"));
}

void frmGridBuilder::PlotGridPoints() {
    m_views->plot(m_points, lengthFactor(), unitText());
}

void frmGridBuilder::ShowValuesInUnits() {
    const bool was = m_refreshing;
    m_refreshing = true;
    const int row = selectedRow();
    RefreshGridList();
    SetAutoBuildOptions();
    m_refreshing = was;
    if (row >= 0) selectRow(row);
}

// ---- Auto-build pane --------------------------------------------------------------------------

void frmGridBuilder::SetAutoBuildOptions() {
    const bool was = m_refreshing;
    m_refreshing = true;
    cbxAutoBuild->clear();
    for (int id : {9052, 14219, 14207, 14206})
        cbxAutoBuild->addItem(GetResourceText(id));
    const AutoBuildPattern pattern = m_autoBuild.pattern;
    const bool none = pattern == AutoBuildPattern::None;
    const bool circle = pattern == AutoBuildPattern::Circle;
    const bool square = pattern == AutoBuildPattern::HollowSquare;
    frmOffset->setVisible(!none);
    frmSides->setVisible(square);
    lblGroup[1]->setVisible(!none);
    txtGroup[1]->setVisible(!none);
    txtGroup[1]->setEnabled(!none);
    cmdAutoBuild->setEnabled(!none);
    for (int i = 3; i <= 10; ++i)
        lblAutoBuild[size_t(i)]->setVisible(!none && i != 5 && i != 6 && i != 8 && !(circle && i == 7) &&
                                            !(circle && i == 9));
    txtCount[0]->setVisible(!none);
    txtCount[1]->setVisible(!none && !circle);
    txtDistance[0]->setVisible(!none);
    txtDistance[1]->setVisible(!none);
    if (!none && !circle) {
        lblAutoBuild[3]->setText(GetResourceText(14220) + QStringLiteral(" (") + GetResourceText(14204) +
                                 QStringLiteral(") :"));
        lblAutoBuild[4]->setText(GetResourceText(14221) + QStringLiteral(" (") + GetResourceText(14205) +
                                 QStringLiteral(") :"));
        lblAutoBuild[7]->setText(GetResourceText(14215));
        lblAutoBuild[10]->setText(GetResourceText(5019));
        lblAutoBuild[10]->setAlignment(Qt::AlignCenter);
        lblAutoBuild[11]->setText(GetResourceText(14223) + QLatin1Char(':'));
        chkSides[0]->setText(GetResourceText(14210));
        chkSides[1]->setText(GetResourceText(14212));
        chkSides[2]->setText(GetResourceText(14213));
        chkSides[3]->setText(GetResourceText(14211));
    } else if (circle) {
        lblAutoBuild[3]->setText(GetResourceText(14214) + QStringLiteral(" (") + unitText() +
                                 QStringLiteral("):"));
        lblAutoBuild[4]->setText(GetResourceText(14225) + QStringLiteral(" (") + GetResourceText(14226) +
                                 QStringLiteral("):"));
        lblAutoBuild[7]->setText(GetResourceText(14214));
        lblAutoBuild[10]->setText(GetResourceText(5019) + QLatin1Char(':'));
        lblAutoBuild[10]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (static_cast<int>(pattern) != m_lastAutoBuildPattern) {
        loadAutoBuildDefaults(m_autoBuild);
        m_lastAutoBuildPattern = static_cast<int>(pattern);
    }
    for (int i = 0; i < 4; ++i)
        writeBox(txtCount[size_t(i)], Format(m_autoBuild.count[size_t(i)], u"###0"));
    lblAutoBuild[9]->setText(QStringLiteral("(") + unitText() + QLatin1Char(')'));
    showAutoBuildLengths(circle);
    cbxAutoBuild->setCurrentIndex(static_cast<int>(pattern));
    m_refreshing = was;
}

void frmGridBuilder::cbxAutoBuild_Click() {
    if (m_refreshing || cbxAutoBuild->currentIndex() < 0) return;
    m_autoBuild.pattern = static_cast<AutoBuildPattern>(cbxAutoBuild->currentIndex());
    SetAutoBuildOptions();
}

void frmGridBuilder::txtCount_Change(int index) {
    if (m_refreshing) return;
    QLineEdit* box = txtCount[size_t(index)];
    const auto v = integerEntry(box->text());
    if (!v) return;
    int count = *v;
    if (count < 1) {
        count = 1;
        writeBox(box, Format(1, u"##0"));
    }
    m_autoBuild.count[size_t(index)] = static_cast<int16_t>(count);
    if (m_selectedPoint >= 1 && m_selectedPoint <= pointCount())
        m_currentGroup = m_points[size_t(m_selectedPoint - 1)].group;
}

void frmGridBuilder::txtCount_LostFocus(int index) {
    if (m_autoBuild.count[size_t(index)] == 0) {
        m_autoBuild.count[size_t(index)] = 1;
        writeBox(txtCount[size_t(index)], Format(1, u"###0"));
    }
}

void frmGridBuilder::txtDistance_Change(int index) {
    if (m_refreshing) return;
    QLineEdit* box = txtDistance[size_t(index)];
    const auto v = localeEntry(box->text());
    if (!v) return;
    const bool angle = index == 1 && m_autoBuild.pattern == AutoBuildPattern::Circle;
    double value = (metric() && !angle) ? *v / Ft : *v;
    if (value < 0) {
        value = 0;
        writeBox(box, Format(0, metric() ? u"###0.00" : u"###0.0"));
    }
    m_autoBuild.distance[size_t(index)] = value;
}

void frmGridBuilder::txtOffset_Change(int index) {
    if (m_refreshing) return;
    const auto v = localeEntry(txtOffset[size_t(index)]->text());
    if (!v) return;
    m_autoBuild.offset[size_t(index)] = metric() ? *v / Ft : *v;
}

void frmGridBuilder::txtLength_LostFocus(QLineEdit* box, double stored) {
    if (stored == 0) writeBox(box, Format(0, metric() ? u"###0.00" : u"###0.0"));
}

void frmGridBuilder::cmdAutoBuild_Click() {
    const int previous = pointCount();
    switch (autoBuild(m_points, m_autoBuild)) {
    case AutoBuildStatus::NoPoints:
        return;
    case AutoBuildStatus::RepeatPoint:
        MsgBox(this, GetResourceText(14222), vbOKOnly);
        return;
    case AutoBuildStatus::TooMany:
        MsgBox(this, GetResourceText(16818).arg(MaxGridPoints), vbOKOnly);
        return;
    case AutoBuildStatus::Added:
        break;
    }
    m_selectedPoint = previous + 1;
    m_refreshing = true;
    RefreshGridControls();
    RefreshGridList();
    m_refreshing = false;
    selectRow(previous + 2);
}

// ---- Coordinate list and point editing ---------------------------------------------------------

int frmGridBuilder::selectedRow() const {
    const QList<QListWidgetItem*> items = lstGrid->selectedItems();
    if (items.isEmpty()) return -1;
    return lstGrid->row(lstGrid->currentItem() && lstGrid->currentItem()->isSelected()
                            ? lstGrid->currentItem()
                            : items.first());
}

void frmGridBuilder::selectRow(int row) {
    if (row < 0 || row >= lstGrid->count()) {
        lstGrid->clearSelection();
        return;
    }
    {
        const QSignalBlocker block(lstGrid);
        lstGrid->clearSelection();
        lstGrid->setCurrentRow(row);
    }
    lstGrid_Click();
}

void frmGridBuilder::lstGrid_Click() {
    const int row = selectedRow();
    if (row < 0) return;
    if (row < 2) {
        enablePointBoxes(false);
        const QSignalBlocker block(lstGrid);
        lstGrid->clearSelection();
        return;
    }
    m_selectedPoint = row - 1;
    enablePointBoxes(true);
    const GridPoint& p = m_points[size_t(m_selectedPoint - 1)];
    const double f = metric() ? Ft : 1.0;
    writeBox(txtGridCoordinates[0], Format(p.x * f, u"###0.00"));
    writeBox(txtGridCoordinates[1], Format(p.y * f, u"###0.00"));
    writeBox(txtGroup[0], Format(p.group, u"##0"));
    // The group shown becomes the group of the next point added by hand.
    m_currentGroup = p.group;
}

void frmGridBuilder::refreshKeepingRow() {
    const int row = selectedRow();
    m_refreshing = true;
    RefreshGridList();
    m_refreshing = false;
    if (row >= 0) selectRow(row);
}

void frmGridBuilder::cmdGridPoint_Click(int index) {
    if (index == 0) {
        const int position = insertGridPoint(m_points, m_selectedPoint, m_currentGroup);
        if (position == 0) return;
        m_selectedPoint = position;
        enablePointBoxes(true);
        m_refreshing = true;
        RefreshGridControls();
        RefreshGridList();
        m_refreshing = false;
        selectRow(m_selectedPoint + 1);
    } else if (index == 1) {
        QList<int> rows;
        for (QListWidgetItem* item : lstGrid->selectedItems())
            if (lstGrid->row(item) >= 2) rows << lstGrid->row(item);
        if (rows.isEmpty()) return;
        std::sort(rows.begin(), rows.end(), std::greater<int>());
        for (int r : rows)
            m_selectedPoint = removeGridPoint(m_points, r - 1);
        m_refreshing = true;
        RefreshGridControls();
        RefreshGridList();
        m_refreshing = false;
        if (m_selectedPoint > 0) selectRow(m_selectedPoint + 1);
    } else if (index == 2) {
        if (MsgBox(this, GetResourceText(14218), vbYesNoCancel | vbQuestion, GetResourceText(1205)) != vbYes)
            return;
        m_points.clear();
        m_selectedPoint = 0;
        m_refreshing = true;
        RefreshGridControls();
        RefreshGridList();
        lstGrid->clearSelection();
        m_refreshing = false;
        m_gridFile.clear();
        txtGridFile->clear();
    }
}

void frmGridBuilder::txtGridCoordinates_Change(int index) {
    if (m_refreshing || !hasSelectedPoint()) return;
    const auto v = localeEntry(txtGridCoordinates[size_t(index)]->text());
    if (!v) return;
    const double ft = metric() ? *v / Ft : *v;
    GridPoint& p = m_points[size_t(m_selectedPoint - 1)];
    (index == 0 ? p.x : p.y) = ft;
}

void frmGridBuilder::txtGroup_Change(int index) {
    if (m_refreshing) return;
    QLineEdit* box = txtGroup[size_t(index)];
    const auto v = integerEntry(box->text());
    if (!v) return; // beyond a 16-bit group: the group stays
    int group = *v;
    if (group < 0) {
        group = 1;
        writeBox(box, Format(1, u"##0"));
    }
    if (index == 1) {
        m_autoBuild.group = static_cast<int16_t>(group);
        return;
    }
    if (!hasSelectedPoint()) return;
    m_points[size_t(m_selectedPoint - 1)].group = static_cast<int16_t>(group);
    m_currentGroup = static_cast<int16_t>(group);
}

void frmGridBuilder::txtGroup_LostFocus(int index) {
    if (m_points.empty()) return;
    if (index == 1) {
        if (m_autoBuild.group == 0) {
            m_autoBuild.group = 1;
            writeBox(txtGroup[1], Format(1, u"##0"));
        }
        return;
    }
    if (m_selectedPoint >= 1 && m_selectedPoint <= pointCount() &&
        m_points[size_t(m_selectedPoint - 1)].group == 0) {
        m_points[size_t(m_selectedPoint - 1)].group = 1;
        m_currentGroup = 1;
        writeBox(txtGroup[0], Format(1, u"###0"));
    }
    refreshKeepingRow();
}

bool frmGridBuilder::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            QWidget* next = nullptr;
            if (box == txtGridCoordinates[0])
                next = txtGridCoordinates[1];
            else if (box == txtGridCoordinates[1])
                next = txtGroup[0];
            else if (box == txtGroup[0])
                next = txtGridCoordinates[0];
            else if (box == txtGroup[1])
                next = txtOffset[0];
            else if (box == txtOffset[0])
                next = txtOffset[1];
            else if (box == txtOffset[1])
                next = txtCount[0];
            for (int i = 0; i < 4; ++i) {
                if (box == txtCount[size_t(i)]) next = txtDistance[size_t(i)];
                if (box == txtDistance[size_t(i)]) next = cmdAutoBuild;
            }
            if (next) next->setFocus();
            return true;
        }
    }
    if (box && event->type() == QEvent::FocusOut) {
        if (box == txtGridCoordinates[0] || box == txtGridCoordinates[1]) refreshKeepingRow();
        for (int i = 0; i < 2; ++i) {
            if (box == txtGroup[size_t(i)]) txtGroup_LostFocus(i);
            if (box == txtOffset[size_t(i)]) txtLength_LostFocus(box, m_autoBuild.offset[size_t(i)]);
        }
        for (int i = 0; i < 4; ++i) {
            if (box == txtCount[size_t(i)]) txtCount_LostFocus(i);
            if (box == txtDistance[size_t(i)]) txtLength_LostFocus(box, m_autoBuild.distance[size_t(i)]);
        }
    }
    return CalculatorWindow::eventFilter(watched, event);
}

// ---- Review list ----------------------------------------------------------------------------

void frmGridBuilder::cmdReview_Click() {
    if (!lsvGrid->isHidden()) {
        lsvGrid->hide();
        lstGrid->show();
        m_refreshing = true;
        RefreshGridControls();
        m_refreshing = false;
        return;
    }
    FillReviewList();
    lstGrid->hide();
    lsvGrid->show();
    for (int i = 0; i < 3; ++i)
        cmdGridPoint[size_t(i)]->setEnabled(false);
}

void frmGridBuilder::FillReviewList() {
    m_views->fillReview(m_points, lengthFactor(), unitText());
}

void frmGridBuilder::lsvGrid_ColumnClick(int column) {
    m_views->sortByColumn(column);
}

// ---- Files ------------------------------------------------------------------------------------------

bool frmGridBuilder::cmdSaveFile_Click() {
    // A layout whose file could not be opened again is not saved.
    if (!savableGrid()) return false;
    const QString documents = documentsPath();
    QString initial;
    if (m_fileSaved) {
        initial = joinPath(documents, m_saveFolder);
        if (!m_saveFileName.isEmpty()) initial = QDir(initial).filePath(m_saveFileName);
    } else {
        initial = QDir(gridFilesFolder(true)).filePath(GetResourceText(1204) + QStringLiteral(".txt"));
    }
    const QString path = GetSaveFileName(this, QString(), fileFilter(), initial);
    QDir::setCurrent(documents);
    if (path.isEmpty()) return false;
    return writeGridFile(path);
}

bool frmGridBuilder::saveToOwnFile() {
    return m_filePath.isEmpty() ? cmdSaveFile_Click() : writeGridFile(m_filePath);
}

bool frmGridBuilder::savableGrid() {
    const GridBuilderSave save =
        gridBuilderSave(m_points, metric(), TOOLS_VERSION_MAJOR, TOOLS_VERSION_MINOR, QDate::currentDate());
    if (!save.refusal) return true;
    MsgBox(this, GetResourceText(16008).arg(save.refusal->line).arg(save.refusal->what), vbExclamation);
    return false;
}

bool frmGridBuilder::writeGridFile(const QString& path) {
    if (!savableGrid()) return false;
    const GridBuilderSave save =
        gridBuilderSave(m_points, metric(), TOOLS_VERSION_MAJOR, TOOLS_VERSION_MINOR, QDate::currentDate());
    // Never over a grid file that another running copy of the program holds,
    // nor over what another program wrote there since, unasked.
    FileClaim claim = m_fileClaim;
    if (!mayWriteOver(this, claim, m_knownFiles, path, [&] { return openGridFile(path); })) return false;
    const QString documents = documentsPath();
    TextFileWriter w;
    for (const QString& line : save.lines)
        w.line(line);
    if (!w.commit(path)) {
        MsgBox(this, GetResourceText(16814).arg(path, w.errorString()), vbExclamation);
        return false;
    }
    m_fileClaim = claim;
    m_knownFiles.note(path);
    const QFileInfo info(path);
    m_filePath = info.absoluteFilePath();
    m_saveFileName = info.fileName();
    if (!isInside(path, documents))
        m_saveFolder = QStringLiteral("Grid Files");
    else
        m_saveFolder = QDir(QFileInfo(documents).canonicalFilePath()).relativeFilePath(info.canonicalPath());
    if (m_saveFolder == QStringLiteral(".")) m_saveFolder.clear();
    m_fileSaved = true;
    m_filePoints = m_points;
    m_fileAsWritten.take(path);
    // The name the borehole window finds the file by: its path from the
    // "Grid Files" folder, subfolders included.
    m_gridFile =
        QDir(QFileInfo(gridFilesFolder(true)).canonicalFilePath()).relativeFilePath(info.canonicalFilePath());
    txtGridFile->setText(m_gridFile);
    return true;
}

void frmGridBuilder::cmdOpenFile_Click() {
    const QString folder = gridFilesFolder(true);
    const QString path = GetOpenFileName(this, QString(), fileFilter(), folder);
    QDir::setCurrent(documentsPath());
    if (path.isEmpty()) return;
    if (!isInside(path, folder)) {
        MsgBox(this, GetResourceText(9061), vbOKOnly);
        return;
    }
    openGridFile(path);
}

bool frmGridBuilder::openGridFile(const QString& path) {
    const QString folder = gridFilesFolder(true);
    // A grid file open in another running copy of the program is written there.
    const ClaimForOpen claim = claimForOpen(this, m_fileClaim, path);
    if (!claim.open) return false;
    const QString name =
        QDir(QFileInfo(folder).canonicalFilePath()).relativeFilePath(QFileInfo(path).canonicalFilePath());
    GridBuilderReadResult read = readGridBuilderFile(path);
    if (read.status != GridBuilderReadStatus::Ok) {
        // Unread, it changes nothing (points, file in use); one message names
        // the file, the line and what it holds (a unit line that is no unit too).
        MsgBox(this, read.message.isEmpty() ? GetResourceText(9060) : read.message, vbOKOnly);
        return false;
    }
    m_points = std::move(read.points);
    m_filePoints = m_points;
    m_fileAsWritten.take(path);
    m_filePath = QFileInfo(path).absoluteFilePath();
    m_fileClaim = claim.claim;
    m_knownFiles.note(path);
    m_gridFile = name;
    txtGridFile->setText(m_gridFile);
    m_selectedPoint = 1;
    m_refreshing = true;
    RefreshGridControls();
    RefreshGridList();
    m_refreshing = false;
    selectRow(2);
    return true;
}

// ---- Export, print, close ------------------------------------------------------------------------

void frmGridBuilder::cmdExportGrid_Click() {
    if (m_points.empty()) {
        MsgBox(this, GetResourceText(6574), vbOKOnly);
        return;
    }
    if (m_gridFile.isEmpty()) {
        MsgBox(this, GetResourceText(6573), vbOKOnly);
        return;
    }
    if (!exportGrid) {
        MsgBox(this, GetResourceText(6572), vbExclamation);
        return;
    }
    GridHandOver handOver;
    handOver.gridFile = m_gridFile;
    for (const GridPoint& p : m_points)
        handOver.metres.push_back({p.x * Ft, p.y * Ft});
    exportGrid(handOver);
}

void frmGridBuilder::cmdPrint_Click() {
    if (m_points.empty()) return;
    m_views->printPlot(this);
}

void frmGridBuilder::cmdGridBuilder_Click(int index) {
    if (index != 0) return;
    // Asked here, before the close starts: a window inside the main window
    // closes through its frame, which does not ask the window again.
    if (!mayClose()) return;
    m_closeAsked = true;
    if (!close()) m_closeAsked = false;
}

// Only points that no file holds are asked about; a save that did not
// happen keeps the window.
bool frmGridBuilder::mayClose() {
    if (!hasUnsavedChanges()) return true;
    const int answer = MsgBox(this, GetResourceText(6575) + QLatin1Char('?'), vbYesNoCancel | vbQuestion);
    return answer == vbNo || (answer == vbYes && saveToOwnFile());
}

// Every way of closing the window comes here: the Close button, the title
// bar, the frame's menu and the program's close.
void frmGridBuilder::closeEvent(QCloseEvent* event) {
    if (!std::exchange(m_closeAsked, false) && !mayClose()) {
        event->ignore();
        return;
    }
    CalculatorWindow::closeEvent(event);
    if (event->isAccepted()) m_fileClaim.release(); // a closed window holds no file
}

} // namespace cvn::tools
