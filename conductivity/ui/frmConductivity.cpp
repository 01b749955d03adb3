// The thermal conductivity window: its layout, its page refreshes and its commands.
#include "conductivity/ui/frmConductivity.h"

#include "common/core/FileAccess.h"
#include "common/core/Folders.h"
#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/core/VbError.h"
#include "common/ui/ChangedFile.h"
#include "common/ui/ClaimedFile.h"
#include "common/ui/DateBox.h"
#include "common/ui/DerivedStateView.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MainWindowHost.h"
#include "common/ui/MessageBox.h"
#include "common/ui/NumericBox.h"
#include "common/ui/StandardIcons.h"
#include "common/ui/WrappedNote.h"
#include "conductivity/core/ConductivityFiles.h"
#include "conductivity/core/LineSourceAnalysis.h"
#include "conductivity/core/PolyFit.h"
#include "conductivity/core/TestRigDataFile.h"
#include "conductivity/core/TestRigModels.h"
#include "conductivity/ui/ConductivityControls.h"
#include "conductivity/ui/ConductivityDiffusivityPane.h"
#include "conductivity/ui/ConductivityInfoPane.h"
#include "conductivity/ui/ConductivityResultsPane.h"
#include "engineering/core/PipeDiameterList.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <optional>

namespace cvn {

using namespace conductivity;
using namespace conductivity_ui;

frmConductivity::frmConductivity(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmConductivity"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(text(11500));
    resize(6350 / 15 + 120, 7170 / 15 + 40);

    // Command buttons and the two file names.
    auto* top = new QHBoxLayout;
    const struct {
        const char* name;
        QStyle::StandardPixmap icon;
        int tip;
        std::function<void()> run;
    } commands[] = {
        {"TCOpenCommand", QStyle::SP_DialogOpenButton, 11502, [this] { TCOpenCommand_Click(); }},
        {"TCSaveCommand", QStyle::SP_DialogSaveButton, 11503, [this] { TCSaveCommand_Click(); }},
        {"TCPrintCommand", QStyle::SP_FileDialogDetailedView, 1010, [this] { TCPrintCommand_Click(); }},
        {"TCImportCommand", QStyle::SP_ArrowDown, 1500, [this] { TCImportCommand_Click(); }}};
    for (const auto& c : commands) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(c.name));
        b->setIcon(standardIcon(this, c.icon));
        b->setToolTip(text(c.tip));
        b->setAutoRaise(true);
        top->addWidget(b);
        connect(b, &QToolButton::clicked, this, c.run);
    }
    m_metricCheck = new QCheckBox(ProgramText(15005, QStringLiteral("Metric On/Off")), this);
    m_metricCheck->setObjectName(QStringLiteral("MetricCheck"));
    m_metricCheck->hide();
    connect(m_metricCheck, &QCheckBox::toggled, this, &frmConductivity::MetricCheck_Click);
    top->addStretch();

    auto* files = new QGridLayout;
    files->addWidget(label(this, QStringLiteral("lblDataFile_0"), text(11523) + QLatin1Char(':')), 0, 0);
    files->addWidget(label(this, QStringLiteral("lblDataFile_1"), text(11556) + QLatin1Char(':')), 1, 0);
    m_importName = new QLineEdit(this);
    m_importName->setObjectName(QStringLiteral("txtImportFileName"));
    m_projectName = new QLineEdit(this);
    m_projectName->setObjectName(QStringLiteral("txtWorkingConductivityFile"));
    files->addWidget(m_importName, 0, 1);
    files->addWidget(m_projectName, 1, 1);
    // The boxes only show the two names: typing puts the name back at once.
    connect(m_importName, &QLineEdit::textChanged, this, [this] { showFileNames(); });
    connect(m_projectName, &QLineEdit::textChanged, this, [this] { showFileNames(); });

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("TCTabs"));
    const int tabTexts[5] = {9025, 11540, 9212, 11529, 2010};
    std::array<QWidget*, 5> pages{};
    for (int i = 0; i < 5; ++i) {
        pages[i] = new QWidget(m_tabs);
        pages[i]->setObjectName(QStringLiteral("TCTabs_%1").arg(i));
        if (i == 4) {
            // The project information is taller than the default window: it scrolls.
            auto* scroll = new QScrollArea(m_tabs);
            scroll->setObjectName(QStringLiteral("TCTabs_4Scroll"));
            scroll->setWidget(pages[i]);
            scroll->setWidgetResizable(true);
            scroll->setFrameShape(QFrame::NoFrame);
            m_tabs->addTab(scroll, text(tabTexts[i]));
            continue;
        }
        m_tabs->addTab(pages[i], text(tabTexts[i]));
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(files);
    layout->addWidget(m_tabs, 1);

    m_metricCheck->blockSignals(true);
    m_metricCheck->setChecked(mainWindowHost().metricMenuChecked());
    m_metricCheck->blockSignals(false);

    const BoxContext context{[this] { return metric(); }, [this] { return m_updatingControls; }, {}};
    m_results = new ConductivityResultsPane(
        pages[0], m_test, context, {[this] { cmdCalculate_Click(); }, [this] { cmdGrphButton_Click(); }},
        this);
    buildBorePage(pages[1]);
    buildFlowPage(pages[2]);
    m_diffusivity = new ConductivityDiffusivityPane(
        pages[3], m_test, context,
        [this] {
            if (showSoilTables) showSoilTables();
        },
        this);
    m_information = new ConductivityInfoPane(pages[4], m_test.info, this);

    m_updatingControls = true;
    InitializeConductivityDefaults();
    refreshAll();
    m_updatingControls = false;
    showFileNames();
    m_tabs->setCurrentIndex(0);
    // A new test holds nothing the user could lose; its coefficients are
    // those of its fit points.
    m_saved.setNew(projectFileLines(m_test));
    m_fittedPoints = fitPoints();
    // Whatever changes the test, through any control of any page, shows its
    // state again: a control added to a page needs nothing of its own.
    m_stateView = new DerivedStateView(this, [this] { showState(); });
    showState();
}

ResultsState frmConductivity::resultsState() const {
    return conductivityResultsState(m_test);
}

bool frmConductivity::hasUnsavedChanges() const {
    return m_saved.differs(projectFileLines(m_test));
}

std::pair<std::array<double, 3>, std::array<double, 3>> frmConductivity::fitPoints() const {
    return {m_test.fitFlowRate, m_test.fitPressureDrop};
}

bool frmConductivity::coefficientsStale() const {
    return fitPoints() != m_fittedPoints;
}

void frmConductivity::showState() {
    m_results->showStale(calculateStale());
    setButtonColour(m_calcCoefficients, StaleColour, coefficientsStale());
}

frmConductivity::~frmConductivity() {
    if (m_graph) m_graph->detach();
}

QString frmConductivity::dataFolder() const {
    return documentsFile(QStringLiteral("Thermal Conductivity/Thermal Conductivity Data Files"));
}

// ---- Pages -------------------------------------------------------------------------------------

void frmConductivity::buildBorePage(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    m_captions.boreTitle = label(page, QStringLiteral("TCTitleLabel_1"));
    v->addWidget(m_captions.boreTitle);
    auto* g = new QGridLayout;
    BoxContext context{[this] { return metric(); }, [this] { return m_updatingControls; }, {}};
    auto row = [&](QGridLayout* grid, int r, QLabel*& caption, const QString& captionName,
                   const QString& boxName, int unitIndex) {
        caption = label(page, captionName);
        grid->addWidget(caption, r, 0);
        QLineEdit* e = box(page, boxName);
        grid->addWidget(e, r, 1);
        if (unitIndex >= 0) {
            static const char* unitNames[4] = {"lblGroundTempUnits", "lblBoreholeLengthUnits",
                                               "lblBoreholeDiameterUnits", "lblGroutConductivityUnits"};
            m_boreUnits[unitIndex] = label(page, QString::fromLatin1(unitNames[unitIndex]));
            grid->addWidget(m_boreUnits[unitIndex], r, 2);
        }
        return e;
    };
    QLineEdit* length = row(g, 0, m_captions.length, QStringLiteral("lblBoreholeLength"),
                            QStringLiteral("txtBoreholeLength"), 1);
    QLineEdit* ground =
        row(g, 1, m_captions.ground, QStringLiteral("lblGroundTemp"), QStringLiteral("txtGroundTemp"), 0);
    m_gtAuto = new QCheckBox(page);
    m_gtAuto->setObjectName(QStringLiteral("GTAutoEntryCheck"));
    g->addWidget(m_gtAuto, 2, 1, 1, 2);
    connect(m_gtAuto, &QCheckBox::toggled, this, &frmConductivity::GTAutoEntryCheck_Click);
    QLineEdit* diameter = row(g, 3, m_captions.diameter, QStringLiteral("lblBoreholeDiameter"),
                              QStringLiteral("txtBoreholeDiameter"), 2);
    v->addLayout(g);

    auto* frame = m_captions.reference = new QGroupBox(page);
    frame->setObjectName(QStringLiteral("frmBoreReference"));
    auto* fg = new QGridLayout(frame);
    m_captions.pipe = label(frame, QStringLiteral("lblPipeSize"));
    fg->addWidget(m_captions.pipe, 0, 0);
    m_pipe = new QComboBox(frame);
    m_pipe->setObjectName(QStringLiteral("cbxPipeDiameter"));
    fg->addWidget(m_pipe, 0, 1, 1, 2);
    connect(m_pipe, &QComboBox::activated, this, [this] { cbxPipeDiameter_Click(); });
    m_captions.grout = label(frame, QStringLiteral("lblGroutConductivity"));
    fg->addWidget(m_captions.grout, 1, 0);
    QLineEdit* grout = box(frame, QStringLiteral("txtGroutConductivity"));
    fg->addWidget(grout, 1, 1);
    m_boreUnits[3] = label(frame, QStringLiteral("lblGroutConductivityUnits"));
    fg->addWidget(m_boreUnits[3], 1, 2);
    m_captions.drillingMethod = label(frame, QStringLiteral("lblDrillingMethod"));
    fg->addWidget(m_captions.drillingMethod, 2, 0);
    m_drillingMethod = box(frame, QStringLiteral("txtDrillingMethod"), 160);
    fg->addWidget(m_drillingMethod, 2, 1, 1, 2);
    connect(m_drillingMethod, &QLineEdit::textChanged, this,
            [this](const QString& t) { m_test.drillingMethod = t; });
    m_captions.drillingTime = label(frame, QStringLiteral("lblDrillingTime"));
    fg->addWidget(m_captions.drillingTime, 3, 0);
    QLineEdit* drillingTime = box(frame, QStringLiteral("txtDrillingTime"));
    fg->addWidget(drillingTime, 3, 1);
    m_captions.drillingTimeUnits = label(frame, QStringLiteral("lblDrillingTimeUnits"));
    fg->addWidget(m_captions.drillingTimeUnits, 3, 2);
    v->addWidget(frame);
    v->addStretch();

    BoxConfig gc;
    gc.unit = UnitConversion::temperature();
    gc.minValue = 0;
    gc.maxValue = 212;
    gc.rangeDefault = 62.0;
    gc.inputRule = conductivityInputRules().groundTemperature;
    gc.variants = VariantZ | VariantR | VariantU;
    m_groundBox = new NumericBox(
        ground, gc, context, [this] { return m_test.groundTemperature; },
        [this](double v) { m_test.groundTemperature = v; }, this);
    m_groundBox->afterLeave = [this] { groundTemperatureLeft(); };

    BoxConfig lc;
    lc.unit = UnitConversion::scale(units::MetrePerFoot);
    lc.minValue = 0;
    lc.maxValue = 10000;
    lc.rangeDefault = 300.0;
    lc.zeroDefault = 300.0;
    lc.inputRule = conductivityInputRules().boreholeLength;
    m_lengthBox = new NumericBox(
        length, lc, context, [this] { return m_test.boreholeLength; },
        [this](double v) { m_test.boreholeLength = v; }, this);

    BoxConfig dc;
    dc.unit = UnitConversion::scale(units::MetrePerFoot * 1000.0 / 12.0);
    dc.pattern = QStringLiteral("###0.00");
    dc.metricPattern = QStringLiteral("###0.0");
    dc.variants = VariantZ;
    dc.inputRule = conductivityInputRules().boreholeDiameter;
    m_diameterBox = new NumericBox(
        diameter, dc, context, [this] { return m_test.boreholeDiameter; },
        [this](double v) { m_test.boreholeDiameter = v; }, this);
    m_diameterBox->afterStore = [this] { CheckPipesFitBorehole(); };
    m_diameterBox->afterLeave = [this] {
        if (m_test.boreholeDiameter > 10) m_test.boreholeDiameter = 5.0;
        m_diameterBox->show();
    };

    BoxConfig kc;
    kc.unit = UnitConversion::scale(units::WmkPerBtuhftF);
    kc.pattern = QStringLiteral("###0.00");
    kc.minValue = 0;
    kc.maxValue = 10;
    kc.rangeDefault = 0.85;
    kc.zeroDefault = 0.85;
    kc.inputRule = conductivityInputRules().groutConductivity;
    m_groutBox = new NumericBox(
        grout, kc, context, [this] { return m_test.groutConductivity; },
        [this](double v) { m_test.groutConductivity = v; }, this);

    BoxConfig tc;
    tc.rule = ReadRule::LeadingNumber;
    tc.minValue = 0;
    tc.maxValue = 1000;
    tc.rangeDefault = 5.0;
    tc.variants = VariantZ | VariantG;
    tc.inputRule = conductivityInputRules().drillingTime;
    m_drillingTimeBox = new NumericBox(
        drillingTime, tc, context, [this] { return m_test.drillingTime; },
        [this](double v) { m_test.drillingTime = v; }, this);
}

void frmConductivity::buildFlowPage(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    m_captions.flowTitle = label(page, QStringLiteral("TCTitleLabel_4"));
    v->addWidget(m_captions.flowTitle);
    auto* model = new QHBoxLayout;
    m_captions.model = label(page, QStringLiteral("lblModelName"));
    model->addWidget(m_captions.model);
    m_model = new QComboBox(page);
    m_model->setObjectName(QStringLiteral("cbxModelName"));
    connect(m_model, &QComboBox::activated, this, [this] { cbxModelName_Click(); });
    model->addWidget(m_model, 1);
    v->addLayout(model);

    auto* fit = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        m_fitDescriptor[i] = label(page, QStringLiteral("lblFitDescriptor_%1").arg(i));
        m_fitInputs.push_back(m_fitDescriptor[i]);
    }
    fit->addWidget(m_fitDescriptor[0], 0, 1);
    fit->addWidget(m_fitDescriptor[1], 0, 2);
    fit->addWidget(m_fitDescriptor[2], 1, 1);
    fit->addWidget(m_fitDescriptor[3], 1, 2);
    BoxContext context{[this] { return metric(); }, [this] { return m_updatingControls; }, {}};
    for (int i = 0; i < 3; ++i) {
        QLineEdit* flow = box(page, QStringLiteral("txtFitFlowRate_%1").arg(i));
        QLineEdit* drop = box(page, QStringLiteral("txtFitPressureDrop_%1").arg(i));
        fit->addWidget(flow, i + 2, 1);
        fit->addWidget(drop, i + 2, 2);
        m_fitInputs.push_back(flow);
        m_fitInputs.push_back(drop);
        BoxConfig fc;
        fc.rule = ReadRule::LeadingNumber;
        fc.unit = UnitConversion::scale(LitresPerSecondPerGpm);
        fc.metricPattern = QStringLiteral("###0.000");
        fc.minValue = 0;
        fc.maxValue = 1000;
        fc.variants = VariantZ;
        fc.inputRule = conductivityInputRules().fitFlowRate;
        m_fitFlowBox[i] = new NumericBox(
            flow, fc, context, [this, i] { return m_test.fitFlowRate[i]; },
            [this, i](double v) { m_test.fitFlowRate[i] = v; }, this);
        BoxConfig pc = fc;
        pc.unit = UnitConversion::scale(6.89475);
        pc.pattern = QStringLiteral("###0.00");
        pc.metricPattern.clear();
        pc.inputRule = conductivityInputRules().fitPressureDrop;
        m_fitDropBox[i] = new NumericBox(
            drop, pc, context, [this, i] { return m_test.fitPressureDrop[i]; },
            [this, i](double v) { m_test.fitPressureDrop[i] = v; }, this);
    }
    v->addLayout(fit);
    m_calcCoefficients = new QPushButton(page);
    m_calcCoefficients->setObjectName(QStringLiteral("cmdCalculateCoefficients"));
    connect(m_calcCoefficients, &QPushButton::clicked, this,
            &frmConductivity::cmdCalculateCoefficients_Click);
    m_fitInputs.push_back(m_calcCoefficients);
    v->addWidget(m_calcCoefficients);
    m_captions.coefficientsTitle = label(page, QStringLiteral("lblFlowCoefficientsTitle"));
    v->addWidget(m_captions.coefficientsTitle);
    auto* coefficients = new QGridLayout;
    const char* names[3] = {"a:", "b:", "c:"};
    for (int i = 0; i < 3; ++i) {
        coefficients->addWidget(
            label(page, QStringLiteral("lblCoefficients_%1").arg(i), QString::fromLatin1(names[i])), i, 0);
        m_coefficients[i] = label(page, QStringLiteral("lblFlowCoefficients_%1").arg(i));
        coefficients->addWidget(m_coefficients[i], i, 1);
    }
    v->addLayout(coefficients);
    v->addStretch();
}

// ---- Defaults and panes ----------------------------------------------------------------------

void frmConductivity::InitializeConductivityDefaults() {
    m_test.initializeDefaults(QDate::currentDate());
    m_updatingControls = true;
    const QString message = LoadTestRigModels(m_test);
    if (!message.isEmpty()) MsgBox(this, message, vbExclamation);
    m_test.testRigModelIndex = m_test.testRigModels.size() > 1 ? 1 : 0;
    m_test.metric = metric();
    // Designer details, unless the settings file exists.
    const QString docs = documentsPath();
    const bool include = includeDesignerDetails ? includeDesignerDetails() : false;
    if (!fileExists(QDir(docs).filePath(QStringLiteral("cvntc.ini"))) && include &&
        fileExists(QDir(docs).filePath(QStringLiteral("cvndes.ini")))) {
        try {
            if (const auto d = readDesignerDetails(
                    TextLines::fromFile(QDir(docs).filePath(QStringLiteral("cvndes.ini"))))) {
                m_test.info.designerName = d->name;
                m_test.info.designerPhone = d->phone;
                m_test.info.designerEmail = d->email;
            }
        } catch (const VbError& e) {
            ShowErrorMessage(this, fileFailureText(QDir(docs).filePath(QStringLiteral("cvndes.ini")), e));
        }
    }
}

void frmConductivity::refreshAll() {
    m_typedGroundTemperature.reset();
    const bool was = m_updatingControls;
    m_updatingControls = true;
    m_results->SetResultsPaneVariables();
    m_results->SetResultsPaneUnits();
    SetBorePaneVariables();
    SetBorePaneSwitchVariables();
    SetFlowRateCaptions();
    SetFlowRateUnits();
    m_diffusivity->SetDiffusivityPaneVariables();
    m_diffusivity->SetDiffusivityPaneSwitchVariables();
    m_information->SetProjectInformationPaneVariables();
    {
        const QSignalBlocker b1(m_gtAuto);
        m_gtAuto->setChecked(m_test.groundTemperatureEstimator);
    }
    m_diffusivity->showEstimator();
    m_groundBox->edit()->setEnabled(!m_test.groundTemperatureEstimator);
    for (QWidget* w : m_fitInputs)
        w->setEnabled(m_test.testRigModelIndex == 0);
    m_updatingControls = was;
}

QString frmConductivity::resultValueText(int row) const {
    return m_results->resultValueText(row);
}
QString frmConductivity::resultUnitText(int row) const {
    return m_results->resultUnitText(row);
}

ConductivityShownTexts frmConductivity::shownTexts() const {
    ConductivityShownTexts s;
    s.intervalStart = m_results->intervalText(0);
    s.intervalEnd = m_results->intervalText(1);
    s.groundTemperature = m_groundBox->edit()->text();
    s.groundTemperatureUnits = m_boreUnits[0]->text();
    s.boreholeLength = m_lengthBox->edit()->text();
    s.boreholeLengthUnits = m_boreUnits[1]->text();
    s.boreholeDiameter = m_diameterBox->edit()->text();
    s.boreholeDiameterUnits = m_boreUnits[2]->text();
    s.pipeSize = m_pipe->currentText();
    s.groutConductivity = m_groutBox->edit()->text();
    s.groutConductivityUnits = m_boreUnits[3]->text();
    s.drillingMethod = m_drillingMethod->text();
    s.drillingTime = m_drillingTimeBox->edit()->text();
    for (int i = 0; i < 3; ++i) {
        s.soilValues[i] = m_diffusivity->shownValue(i + 2);
        s.soilUnits[i] = m_diffusivity->shownUnits(i + 2);
    }
    s.modelName = m_model->currentText();
    s.thresholds = m_results->thresholdTexts();
    return s;
}

void frmConductivity::SetBorePaneVariables() {
    m_captions.boreTitle->setText(QStringLiteral(" ") + text(11504));
    m_captions.length->setText(colon(9033));
    m_captions.ground->setText(colon(2302));
    m_captions.reference->setTitle(text(3506));
    m_captions.diameter->setText(colon(2423));
    m_captions.pipe->setText(text(2438));
    m_captions.grout->setText(colon(2426));
    m_captions.drillingMethod->setText(colon(11505));
    m_captions.drillingTimeUnits->setText(text(5111));
    m_captions.drillingTime->setText(colon(11506));
    m_gtAuto->setText(text(11560));
    {
        const QSignalBlocker b(m_drillingMethod);
        m_drillingMethod->setText(m_test.drillingMethod);
    }
    m_drillingTimeBox->show();
    m_pipe->clear();
    for (int id = 12243; id <= 12246; ++id)
        m_pipe->addItem(text(id));
    const int listed = m_test.pipeSizeIndex - 3;
    if (listed >= 0 && listed < 4)
        m_pipe->setCurrentIndex(listed);
    else {
        m_pipe->setEditable(true);
        m_pipe->setEditText(ResourceTextOr(12240 + m_test.pipeSizeIndex));
        m_pipe->setEditable(false);
    }
}

void frmConductivity::SetBorePaneSwitchVariables() {
    const bool m = metric();
    m_boreUnits[0]->setText(m ? text(2205) : text(2206));
    m_boreUnits[1]->setText(m ? text(3306) : text(3307));
    m_boreUnits[2]->setText(m ? text(2416) : text(2417));
    m_boreUnits[3]->setText(m ? text(2427) : text(2428));
    for (NumericBox* b : {m_groundBox, m_lengthBox, m_diameterBox, m_groutBox})
        b->show();
}

void frmConductivity::SetFlowRateCaptions() {
    m_captions.flowTitle->setText(QStringLiteral(" ") + text(11541));
    m_captions.model->setText(colon(11544));
    m_captions.coefficientsTitle->setText(text(11546));
    m_fitDescriptor[0]->setText(text(3213));
    m_fitDescriptor[1]->setText(text(11545));
    m_calcCoefficients->setText(text(4239));
    m_model->clear();
    for (const TCUnit& u : m_test.testRigModels)
        m_model->addItem(u.name);
    m_model->setCurrentIndex(m_test.testRigModelIndex);
}

void frmConductivity::SetFlowRateUnits() {
    const bool m = metric();
    const TCUnit& u = m_test.selectedModel();
    m_fitDescriptor[2]->setText(m ? text(2873) : text(3215));
    m_fitDescriptor[3]->setText(m ? text(11542) : text(11543));
    const double metricFactor[3] = {0.0630902, 0.0091505, 0.0013272};
    for (int i = 0; i < 3; ++i)
        m_coefficients[i]->setText(m ? Format(u.flowCoefficients[i] * metricFactor[i], u"###0.00000")
                                     : Format(u.flowCoefficients[i], u"###0.000"));
    for (int i = 0; i < 3; ++i) {
        m_fitFlowBox[i]->show();
        m_fitDropBox[i]->show();
    }
}

// ---- Handlers -------------------------------------------------------------------------------

void frmConductivity::MetricCheck_Click() {
    const bool was = m_updatingControls;
    m_updatingControls = true;
    SetBorePaneSwitchVariables();
    m_diffusivity->SetDiffusivityPaneSwitchVariables();
    m_results->SetResultsPaneUnits();
    m_updatingControls = was;
}

void frmConductivity::GTAutoEntryCheck_Click() {
    QLineEdit* ground = m_groundBox->edit();
    m_test.groundTemperatureEstimator = m_gtAuto->isChecked();
    // Switched on, the estimate replaces the temperature typed; switched off
    // again, the one typed comes back (never a 0 in its place). Of a test
    // opened with the estimator on, the estimate stays.
    if (m_gtAuto->isChecked()) {
        ground->setEnabled(false);
        m_typedGroundTemperature = m_test.groundTemperature;
        m_test.groundTemperature = m_test.estimatedGroundTemperature;
        m_test.groundTemperatureEstimated = false;
    } else {
        ground->setEnabled(true);
        m_test.groundTemperature = m_typedGroundTemperature.value_or(m_test.groundTemperature);
        m_typedGroundTemperature.reset();
    }
    m_groundBox->show();
}

void frmConductivity::groundTemperatureLeft() {
    for (int i = 0; i <= m_test.endMarker; ++i)
        m_test.rows[i].loopTemperature[3] = m_test.rows[i].loopTemperature[2] - m_test.groundTemperature;
    m_test.metric = metric();
    FillGraphDataTable(m_test);
}

bool frmConductivity::CheckPipesFitBorehole() {
    const double required = 2.0 * m_test.pipeDiameters[0] * std::sqrt(m_test.uTubeArrangement + 1.0);
    if (m_test.boreholeDiameter + 0.05 > required) return true;
    const bool m = metric();
    auto shown = [m](double inches) {
        return m ? Format(inches * units::MetrePerFoot * 1000.0 / 12.0, u"##0.0") : Format(inches, u"##0.00");
    };
    const QString unit = m ? text(2416) : text(2417);
    MsgBox(this, text(2453) + QStringLiteral("\r\r") + text(2423) + QStringLiteral(":  ") +
                     shown(m_test.boreholeDiameter) + QStringLiteral(" ") + unit + QStringLiteral("\r") +
                     text(2454) + QStringLiteral(":  ") + shown(required) + QStringLiteral(" ") + unit);
    return false;
}

void frmConductivity::cbxPipeDiameter_Click() {
    const int previous = m_test.pipeSizeIndex;
    const std::array<double, 2> previousDiameters = m_test.pipeDiameters;
    m_test.pipeSizeIndex = modPipeDiameterList::GetPipeSizeIndex(m_pipe->currentText());
    m_test.pipeDiameters = {modPipeDiameterList::GetPipeDiameter(0, m_test.pipeSizeIndex, 1),
                            modPipeDiameterList::GetPipeDiameter(1, m_test.pipeSizeIndex, 1)};
    if (CheckPipesFitBorehole()) return;
    m_test.pipeSizeIndex = previous;
    m_test.pipeDiameters = previousDiameters;
    const QSignalBlocker b(m_pipe);
    if (previous - 3 >= 0 && previous - 3 < 4) m_pipe->setCurrentIndex(previous - 3);
}

void frmConductivity::cbxModelName_Click() {
    m_test.testRigModelIndex = std::max(0, m_model->currentIndex());
    for (QWidget* w : m_fitInputs)
        w->setEnabled(m_test.testRigModelIndex == 0);
    CalculateLoopFlowRates(m_test);
    SetFlowRateUnits();
}

void frmConductivity::cmdCalculateCoefficients_Click() {
    // Coefficients fitted to the points: no longer stale. A fit that failed
    // keeps the coefficients it had, and what they were fitted to.
    if (calculateCoefficients(m_test))
        m_fittedPoints = fitPoints();
    else
        MsgBox(this, fittingErrorText());
    SetFlowRateUnits();
    CalculateLoopFlowRates(m_test);
    m_stateView->showNow();
}

void frmConductivity::showFileNames() {
    const QString importShown = m_test.importFileName.isEmpty() ? text(9052) : m_test.importFileName;
    const QString projectShown = m_test.workingFileName.isEmpty() ? text(9052) : m_test.workingFileName;
    if (m_importName->text() != importShown) m_importName->setText(importShown);
    if (m_projectName->text() != projectShown) m_projectName->setText(projectShown);
}

// ---- Import and calculation --------------------------------------------------------------------

void frmConductivity::TCImportCommand_Click() {
    m_test.groundTemperatureEstimated = false;
    if (m_test.importFileName.isEmpty()) {
        m_test.intervalTime[1] = 40.0;
        m_test.intervalTime[0] = 12.0;
        m_results->showIntervals();
    }
    if (m_test.groundTemperature == 0 && !m_test.groundTemperatureEstimator &&
        m_test.groundTemperaturePrompted == 0) {
        m_gtAuto->setChecked(false);
        m_test.groundTemperature = 0;
        m_groundBox->show();
        MsgBox(this, text(6587) + text(6582));
        m_tabs->setCurrentIndex(1);
        m_test.groundTemperaturePrompted = 1;
        return;
    }
    const QString folder = dataFolder();
    QString path;
    if (m_test.importNamedFile) {
        const ResolvedName named = resolveName(m_test.importFileName, NameScope::FileInFolder, folder);
        if (!named.ok()) {
            // A name that leads out of the data files folder names no file of it.
            m_test.importNamedFile = false;
            MsgBox(this, nameRefusalText(named.refusal, GetResourceText(NameText::ImportedDataFile),
                                         m_test.importFileName, folder));
            return;
        }
        path = named.path;
    } else {
        QDir().mkpath(folder);
        path = GetOpenFileName(
            this, text(11523),
            QStringLiteral("All Files (*.*)|*.*|Text Files(*.txt)|*.txt|CSV Files (*.csv)|*.csv"), folder);
        if (path.isEmpty()) return;
    }
    TestRigData data;
    try {
        data = readTestRigDataFile(path);
    } catch (const FileFailure& e) {
        // No file there, or none that can be read (checked without opening
        // a pipe or a device): nothing is imported. The message names the
        // file and why.
        m_test.importNamedFile = false;
        MsgBox(this, e.description());
        return;
    } catch (const VbError& e) {
        data.status = TestRigData::Refused;
        data.message = fileFailureText(path, e);
    }
    if (data.status == TestRigData::Refused) {
        // A refused file leaves the test in the window as it was.
        m_test.importNamedFile = false;
        MsgBox(this, data.message);
        return;
    }
    if (data.truncated) MsgBox(this, data.message);
    // Reopening a project brings back its rows under the results it was saved
    // with. The data are an input (by their fingerprint): other data, or a
    // reopened project whose data file is no longer the one its results were
    // calculated from, leave those results out of date, which is said.
    const bool reopening = m_test.importNamedFile && m_test.results.hasResults();
    const QString storedChecksum = m_test.results.value().dataFileChecksum;
    const bool dataChanged = reopening && !storedChecksum.isEmpty() && storedChecksum != data.checksum;
    if (dataChanged) MsgBox(this, text(18200).arg(QFileInfo(path).fileName()), vbExclamation);

    const SensorChoice choice = takeRigData(m_test, data);
    m_groundBox->show();
    for (const QString& m : choice.messages)
        MsgBox(this, m);

    if (!m_test.importNamedFile) {
        m_test.importFileName = QFileInfo(path).fileName();
        m_test.workingFileName.clear();
    }
    m_test.importNamedFile = false;
    showFileNames();
    CalculateLoopFlowRates(m_test);
    m_test.metric = metric();
    FillGraphDataTable(m_test);
    if (!reopening) cmdCalculate_Click();
    if (m_graph) m_graph->chkGROption(2)->setChecked(false);
    m_results->calculateButton()->setEnabled(true);
    m_test.groundTemperaturePrompted = 0;
    m_stateView->showNow();
}

void frmConductivity::cmdCalculate_Click() {
    // The run works on a copy: only a completed one replaces the test, its
    // results and their state; any other leaves the window as it was.
    ConductivityTest run = m_test;
    run.metric = metric();
    const AnalysisOutcome out = analyseTest(run);
    if (out.status == AnalysisOutcome::NoGroundTemperature) {
        MsgBox(this, out.messages.value(0));
        m_tabs->setCurrentIndex(1);
        return;
    }
    for (const QString& m : out.messages)
        MsgBox(this, m);
    if (out.status != AnalysisOutcome::Evaluated) return;
    m_test = std::move(run);
    SetFlowRateUnits();
    m_diffusivity->showCalculated();
    const bool was = m_updatingControls;
    m_updatingControls = true;
    m_results->SetResultsPaneVariables();
    m_results->SetResultsPaneUnits();
    m_updatingControls = was;
    if (m_results->saveGraphData()) {
        QString error;
        if (!writeGraphDataFile(m_test, QDateTime::currentDateTime(), &error))
            MsgBox(this, error, vbExclamation);
    }
    if (!m_graph) cmdGrphButton_Click();
    if (m_graph) {
        m_graph->DemoTest();
        m_graph->chkGROption(2)->setChecked(true);
        m_picHold = m_graph->CaptureGraphImages();
    }
    m_stateView->showNow();
}

void frmConductivity::cmdGrphButton_Click() {
    if (m_graph) {
        // Bring it to the front, inside the main window when it lives there.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(m_graph->parentWidget())) {
            if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
        } else {
            m_graph->raise();
            m_graph->activateWindow();
        }
        return;
    }
    auto* g = new frmEcGraph2DTC(&m_test);
    g->MetricCheck()->setChecked(mainWindowHost().metricMenuChecked());
    QPointer<frmConductivity> self(this);
    g->importAndCalculate = [self] {
        if (!self) return;
        self->TCImportCommand_Click();
        if (self) self->cmdCalculate_Click();
    };
    m_graph = g;
    mainWindowHost().addToWindowCounter(1);
    g->onUnload = [] { mainWindowHost().addToWindowCounter(-1); };
    if (showGraphWindow)
        showGraphWindow(g);
    else
        g->show();
}

// ---- Project file ---------------------------------------------------------------------------------

bool frmConductivity::TCSaveCommand_Click() {
    const QString docs = documentsPath();
    QString initial;
    if (m_test.projectFileKnown) {
        const QString folder = QDir(docs).filePath(m_test.projectSubfolder);
        initial = m_test.workingFileName.isEmpty() ? folder : QDir(folder).filePath(m_test.workingFileName);
    } else {
        const QString folder = documentsFile(QStringLiteral("Thermal Conductivity"), true);
        QDir().mkpath(folder);
        initial = QDir(folder).filePath(text(1204) + QStringLiteral(".qtc"));
    }
    const QString filter = QStringLiteral(
        "All Files (*.*)|*.*|Text Files(*.txt)|*.txt|Thermal Conductivity Files (*.qtc)|*.qtc");
    const QString path = GetSaveFileName(this, text(11503), filter, initial);
    if (path.isEmpty()) return false;
    return saveProjectTo(path);
}

bool frmConductivity::saveProjectTo(const QString& path) {
    const QString docs = documentsPath();
    // Never over a project file that another running copy of the program holds,
    // nor over what another program wrote there since, unasked.
    FileClaim claim = m_fileClaim;
    if (!mayWriteOver(this, claim, m_knownFiles, path, [&] { return openProjectFile(path); })) return false;
    QString error;
    if (!writeProjectFile(m_test, path, &error)) {
        MsgBox(this, error.isEmpty() ? VbError::standardDescription(ErrPathFileAccess) : error,
               vbExclamation);
        return false;
    }
    m_fileClaim = claim;
    m_knownFiles.note(path);
    m_saved.setSaved(projectFileLines(m_test), path);
    takeProjectFileName(m_test, path, docs);
    m_filePath = QFileInfo(path).absoluteFilePath();
    showFileNames();
    m_stateView->showNow();
    if (!writeSettingsFile(m_test, QDir(docs).filePath(QStringLiteral("cvntc.ini")), &error))
        MsgBox(this, error, vbExclamation);
    return true;
}

void frmConductivity::TCOpenCommand_Click() {
    const QString docs = documentsPath();
    QString initial = m_test.projectFileKnown ? QDir(docs).filePath(m_test.projectSubfolder)
                                              : documentsFile(QStringLiteral("Thermal Conductivity"), true);
    if (m_test.projectFileKnown && !m_test.workingFileName.isEmpty())
        initial = QDir(initial).filePath(m_test.workingFileName);
    const QString filter = QStringLiteral(
        "All Files (*.*)|*.*|Text Files(*.txt)|*.txt|Thermal Conductivity Files (*.qtc)|*.qtc");
    const QString path = GetOpenFileName(this, text(11502), filter, initial);
    if (path.isEmpty()) return;
    openProjectFile(path);
}

bool frmConductivity::openProjectFile(const QString& path) {
    const QString docs = documentsPath();
    // A project file open in another running copy of the program is written there.
    const ClaimForOpen claim = claimForOpen(this, m_fileClaim, path);
    if (!claim.open) return false;

    // Read into a new test; the window keeps its own until the file has been read whole.
    ConductivityTest fresh;
    fresh.testRigModels = m_test.testRigModels;
    const QString modelMessage = LoadTestRigModels(fresh);
    if (!modelMessage.isEmpty()) MsgBox(this, modelMessage, vbExclamation);
    fresh.initializeDefaults(QDate::currentDate());
    fresh.info.designerName.clear();
    const ProjectReadResult r = readProjectFile(path, fresh);
    if (!r.ok) {
        MsgBox(this, r.error, vbExclamation);
        return false;
    }
    if (!r.notice.isEmpty()) MsgBox(this, r.notice);
    fresh.projectFileKnown = m_test.projectFileKnown;
    m_test = std::move(fresh);
    // What was read, as the window would write it again; its coefficients
    // are those of its fit points. The data file imported again below may
    // leave the results out of date, which its Save would then write.
    m_saved.setSaved(projectFileLines(m_test), path);
    m_fittedPoints = fitPoints();
    takeProjectFileName(m_test, path, docs);
    m_filePath = QFileInfo(path).absoluteFilePath();
    m_fileClaim = claim.claim;
    m_knownFiles.note(path);
    m_test.metric = metric();
    m_updatingControls = true;
    showFileNames();
    if (!m_test.importFileName.isEmpty()) {
        m_test.importNamedFile = true;
        TCImportCommand_Click();
    }
    refreshAll();
    m_updatingControls = false;
    m_stateView->showNow();
    return true;
}

bool frmConductivity::PromptSaveConductivityProject() {
    const QString name =
        m_test.workingFileName.isEmpty() ? text(1204) + QStringLiteral(".qtc") : m_test.workingFileName;
    // Only what the window would write and has not written or read is asked
    // about, whatever another window's save did.
    if (!hasUnsavedChanges()) return false;
    const int answer =
        MsgBox(this, text(1202) + QStringLiteral(" ") + name + QStringLiteral(" ") + text(1203),
               vbYesNoCancel | vbQuestion, text(1205));
    if (answer == vbCancel) return true;
    // A project that has a file is saved to it, a new one through the save
    // dialog; a save that was cancelled or failed keeps the window open with
    // its work.
    if (answer == vbYes)
        return !(QFileInfo(m_filePath).isFile() ? saveProjectTo(m_filePath) : TCSaveCommand_Click());
    return false;
}

void frmConductivity::TCPrintCommand_Click() {
    cmdCalculate_Click();
    // The report prints current results only.
    if (resultsState() != ResultsState::Current) {
        MsgBox(this, text(m_test.results.hasResults() ? 15024 : 15091), vbExclamation);
        return;
    }
    if (showReport) showReport(*this);
}

void frmConductivity::closeEvent(QCloseEvent* event) {
    if (!m_unloaded && PromptSaveConductivityProject()) {
        event->ignore();
        return;
    }
    if (!m_unloaded) {
        m_unloaded = true;
        if (onUnload) onUnload();
    }
    m_fileClaim.release(); // a closed window holds no file
    QWidget::closeEvent(event);
}

// The main window's Metric and English commands.
void frmConductivity::setMetricCheck(int value) {
    m_metricCheck->setChecked(value != 0);
}

} // namespace cvn
