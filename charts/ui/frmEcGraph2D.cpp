// The results graph window of a borehole or horizontal design.
#include "charts/ui/frmEcGraph2D.h"

#include "common/core/FileAccess.h"
#include "common/core/Folders.h"
#include "common/core/Resources.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/FilesInUse.h"
#include "common/ui/MessageBox.h"
#include "common/ui/StandardIcons.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace cvn {

namespace {

const QString kNoDataFile = QStringLiteral("CVN_No_Data_File");

QToolButton* pictureButton(QWidget* parent, const QString& name, const QIcon& icon, int leftTwips,
                           int topTwips) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(icon);
    button->setAutoRaise(false);
    button->setGeometry(px(leftTwips), px(topTwips), px(375), px(375));
    return button;
}

QFrame* separator(QWidget* parent, const QString& name, int topTwips) {
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(px(240), px(topTwips), px(2535), 2);
    return line;
}

} // namespace

frmEcGraph2D::frmEcGraph2D(ChartHost& host, QWidget* parent)
    : ChartWindow(host, ChartWindowKind::ResultsGraph, QStringLiteral("frmEcGraph2D"),
                  QStringLiteral("ecGraph1"), ChartFrameConstants{2895, 1200, 0, 60}, parent),
      DesignChart(host, this) {
    cmdClear = pictureButton(this, QStringLiteral("cmdClear"),
                             standardIcon(this, QStyle::SP_DialogResetButton), 240, 120);
    cmdPrint = pictureButton(
        this, QStringLiteral("cmdPrint"),
        QIcon::fromTheme(QStringLiteral("document-print"), standardIcon(this, QStyle::SP_FileIcon)), 615,
        120);
    cmdSave = pictureButton(this, QStringLiteral("cmdSave"), standardIcon(this, QStyle::SP_DialogSaveButton),
                            990, 120);
    cmdImport = pictureButton(this, QStringLiteral("cmdImport"),
                              standardIcon(this, QStyle::SP_DialogOpenButton), 1440, 120);
    for (QToolButton* b : {cmdClear, cmdPrint, cmdSave})
        b->setEnabled(false);

    lblFileName = new QLabel(this);
    lblFileName->setObjectName(QStringLiteral("lblFileName"));
    lblFileName->setGeometry(px(2400), px(240), px(6135), px(255));

    GRPlotOptionsLabel->setGeometry(px(360), px(120), px(2295), px(255));
    makeSelectorBoxes(
        8, 360, [](int i) { return i == 0   ? 480
                                   : i == 1 ? 840
                                            : 1320 + 360 * (i - 2); }, 2400);
    for (int i = 0; i < 8; ++i)
        connect(GRGraphCheck[i], &QCheckBox::toggled, this, [this, i] { GRGraphCheck_Click(i); });
    separator(frmGraph, QStringLiteral("Line1"), 1200);
    separator(frmGraph, QStringLiteral("Line2"), 3600);
    separator(frmGraph, QStringLiteral("Line3"), 4560);
    m_sideLine->setObjectName(QStringLiteral("Line4"));
    chkGROption[0]->setGeometry(px(360), px(3840), px(2400), px(255));
    chkGROption[1]->setGeometry(px(360), px(4200), px(2400), px(255));
    cmdRawData = new QPushButton(frmGraph);
    cmdRawData->setObjectName(QStringLiteral("cmdRawData"));
    cmdRawData->setGeometry(px(540), px(5040), px(2055), px(495));

    connect(cmdClear, &QToolButton::clicked, this, &frmEcGraph2D::cmdClear_Click);
    connect(cmdPrint, &QToolButton::clicked, this, &frmEcGraph2D::cmdPrint_Click);
    connect(cmdSave, &QToolButton::clicked, this, &frmEcGraph2D::cmdSave_Click);
    connect(cmdImport, &QToolButton::clicked, this, &frmEcGraph2D::cmdImport_Click);
    connect(cmdRawData, &QPushButton::clicked, this, &frmEcGraph2D::cmdRawData_Click);
}

void frmEcGraph2D::Form_Load() {
    applyModuleWindowFonts(this);
    setWindowTitle(GetResourceText(6500));
    resize(px(12500), px(9000));
    m_dataImported = false;

    m_home = findResultsGraphHome(m_host, designHomeCaption);
    m_showsHome = m_home.found();
    if (m_showsHome) {
        setWindowTitle(GetResourceText(6500) + QStringLiteral(" - ") +
                       m_host.designCaption(m_home.kind, m_home.slot));
        drawHome();
    }

    cmdClear->setToolTip(GetResourceText(6510));
    cmdPrint->setToolTip(GetResourceText(6511));
    cmdSave->setToolTip(GetResourceText(6512));
    cmdImport->setToolTip(GetResourceText(1502));
    GRPlotOptionsLabel->setText(GetResourceText(6501));
    for (int i = 0; i < 8; ++i)
        GRGraphCheck[i]->setText(GetResourceText(9074 + i));
    chkGROption[0]->setText(GetResourceText(6513));
    chkGROption[1]->setText(GetResourceText(6514));
    cmdRawData->setText(GetResourceText(6614));
    // Until a design's results or an imported file are drawn, the graph says what makes them.
    m_chart->setEmptyNote(
        ProgramText(19591, QStringLiteral("No results to graph yet. Calculate a design and open "
                                          "its graph from the design window, or open a result "
                                          "data file with the %1 button."))
            .arg(GetResourceText(1502)));
    fitOptionsFrame();
    setSeriesControlsEnabled(false);
    Form_Resize();
}

void frmEcGraph2D::drawHome() {
    m_homeSource = m_host.resultsSource(m_home.kind, m_home.slot);
    if (m_homeSource) {
        m_homeGraphType = m_homeSource->graphType();
        const bool hourly = m_homeGraphType == 0;
        m_firstGraphStep = hourly ? 1 : 2;
        CreateGraph(*m_chart);
        applyResultsGraphTitles(m_chart->model(), resultsGraphTitles(hourly, resourceTextSource()));
        m_chart->refresh();
    }
    m_homeSource = nullptr; // the graph is built: the home window is read again only when it changes
}

void frmEcGraph2D::readHomeAgain() {
    if (!m_showsHome || !m_host.designExists(m_home.kind, m_home.slot)) return;
    const std::array<bool, 8> boxes = boxStates();
    drawHome();
    for (int i = 0; i < 8; ++i)
        GRGraphCheck[i]->setChecked(boxes[size_t(i)]);
}

void frmEcGraph2D::layoutExtras(const ChartFrameLayout& layout) {
    // The file name starts right of the toolbar buttons, never under them.
    const int left = std::max(px(chartAreaOrigin().x()), cmdImport->geometry().right() + 1 + px(120));
    const int right = px(chartAreaOrigin().x()) + px(layout.labelWidth);
    lblFileName->setGeometry(left, lblFileName->y(), std::max(0, right - left), lblFileName->height());
}

void frmEcGraph2D::setSeriesControlsEnabled(bool enabled) {
    for (QCheckBox* box : GRGraphCheck)
        box->setEnabled(enabled);
    for (QCheckBox* box : chkGROption)
        box->setEnabled(enabled);
    cmdRawData->setEnabled(enabled);
}

void frmEcGraph2D::enableSeriesControls(bool allSeries, bool options, bool rawData) {
    for (int i = 0; i < 8; ++i)
        GRGraphCheck[i]->setEnabled(allSeries || i == 5);
    for (QCheckBox* box : chkGROption)
        box->setEnabled(options);
    cmdRawData->setEnabled(rawData);
}

std::array<bool, 8> frmEcGraph2D::boxStates() const {
    std::array<bool, 8> states{};
    for (int i = 0; i < 8; ++i)
        states[size_t(i)] = GRGraphCheck[i]->isChecked();
    return states;
}

void frmEcGraph2D::CreateGraph(ChartControl& chart) {
    const ResultsGraphSource* source = m_dataImported ? &m_imported : m_homeSource;
    if (!source) return;
    const int32_t steps = m_dataImported ? m_imported.stepCount : source->numberOfTimeSteps();
    // An imported file is drawn in its own units; the program's Units
    // setting stays as the user left it.
    const bool metric = m_dataImported ? m_imported.metric : m_host.metricChecked();
    CreateResultsGraph(chart.model(), *source, steps, m_firstGraphStep, metric, resourceTextSource());
    chart.draw();
    for (int i = 0; i < 8; ++i)
        GRGraphCheck[i]->setChecked(i == 5);
    for (QToolButton* b : {cmdClear, cmdSave, cmdPrint})
        b->setEnabled(true);
}

void frmEcGraph2D::GRGraphCheck_Click(int index) {
    if (index < 0 || index > 7) return;
    applyResultsGraphBox(m_chart->model(), index, boxStates());
    m_chart->refresh();
}

void frmEcGraph2D::cmdClear_Click() {
    if (!m_dataImported) return;
    m_chart->model().clearAll();
    m_chart->draw();
    setWindowTitle(GetResourceText(6500));
    for (QToolButton* b : {cmdClear, cmdSave, cmdPrint})
        b->setEnabled(false);
    m_dataImported = false;
}

void frmEcGraph2D::cmdRawData_Click() {
    QString relative;
    if (m_home.found())
        relative = resultDataFolder(m_homeGraphType == 0);
    else
        relative = m_importFolder;
    const QString folder = QDir::cleanPath(joinPath(documentsPath(), relative));
    // The folder is made when it is first needed; while no run has written a
    // file into it, the user is told which command does.
    QDir().mkpath(folder);
    if (QDir(folder).isEmpty(QDir::Files | QDir::NoDotAndDotDot)) {
        MsgBox(this, GetResourceText(19584).arg(QDir::toNativeSeparators(folder), GetResourceText(9041)),
               vbInformation | vbOKOnly);
        return;
    }
    m_host.openFolder(folder);
}

void frmEcGraph2D::cmdImport_Click() {
    Graph2DOptions(m_host, this);
}

void frmEcGraph2D::cmdPrint_Click() {
    Graph2DPrintOptions(m_host, this);
}

void frmEcGraph2D::cmdSave_Click() {
    const QString proposed = resultsGraphImageName(lblFileName->text());
    const QString chosen = chooseExportFile(
        this, GetResourceText(6512), QStringLiteral("Pictures (*.bmp)|*.bmp|All files (*.*)|*.*"), proposed);
    if (!chosen.isEmpty()) {
        QString reason;
        if (!saveChartPicture(m_chart->picture(), chosen, &reason)) reportSaveFailure(chosen, reason);
    }
    QDir::setCurrent(documentsPath());
}

void frmEcGraph2D::Import_Selected(int16_t option) {
    if (option == 0 || option == 1) {
        const bool hourly = option == 1;
        m_importFolder = resultDataFolder(hourly);
        const QString dataFolder = QDir::cleanPath(joinPath(documentsPath(), m_importFolder));
        QDir().mkpath(dataFolder);
        const QString chosen =
            GetOpenFileName(this, GetResourceText(1502),
                            QStringLiteral("All Files (*.*)|*.*|Text Files(*.txt)|*.txt"), dataFolder);
        if (chosen.isEmpty()) {
            QDir::setCurrent(documentsPath());
            return;
        }
        const QString chosenPath = QDir::cleanPath(QDir::fromNativeSeparators(chosen));
        const QString folderPrefix = dataFolder + u'/';
        if (!chosenPath.startsWith(folderPrefix, Qt::CaseInsensitive)) {
            m_importFileName = kNoDataFile;
            MsgBox(this, GetResourceText(hourly ? 6517 : 6516), vbOKOnly);
            m_dataImported = false;
        } else {
            m_importFileName = chosenPath.mid(folderPrefix.size());
            if (!ReadResultDataFile()) {
                // The reading said which file and line it refused.
                m_importFileName = kNoDataFile;
                m_dataImported = false;
            } else {
                m_dataImported = true;
                m_showsHome = false;
                m_firstGraphStep = hourly ? 1 : 2;
                CreateGraph(*m_chart);
                applyResultsGraphTitles(m_chart->model(), resultsGraphTitles(hourly, resourceTextSource()));
                m_chart->refresh();
            }
        }
    }
    setSeriesControlsEnabled(m_dataImported);
    QDir::setCurrent(documentsPath());
}

bool frmEcGraph2D::ReadResultDataFile() {
    const bool hourly = m_importFolder.compare(resultDataFolder(true), Qt::CaseInsensitive) == 0;
    if (hourly) MsgBox(this, GetResourceText(6518), vbOKOnly);
    const QString path = joinPath(documentsPath(), m_importFolder + m_importFileName);
    const ResultDataRead read = readResultDataFile(path, ResourceTextOr(1015), ResourceTextOr(1016));
    if (read.error != ResultDataError::CannotOpen) {
        lblFileName->setText(m_importFileName);
        setWindowTitle(GetResourceText(6501) + QStringLiteral(" - ") + m_importFileName);
    }
    if (read.error == ResultDataError::UnitsWord) m_importFileName = kNoDataFile;
    if (!read.ok()) {
        // Names the file, and the line where there is one.
        MsgBox(this, read.message, vbOKOnly);
        QDir::setCurrent(documentsPath());
        return false;
    }
    m_imported = read.data;
    if (hourly)
        MsgBox(this,
               GetResourceText(6519) + GetResourceText(3414) + QStringLiteral(" = ") +
                   QString::number(m_imported.stepCount),
               vbOKOnly);
    QDir::setCurrent(documentsPath());
    m_dataImported = false; // the caller sets it once the graph is built
    return true;
}

} // namespace cvn
