// The Soil page of the borehole window: ground temperature, soil and its layers.
#include "borehole/ui/pages/BHSoilPage.h"
#include "common/core/Units.h"

#include "borehole/core/SoilLayers.h"
#include "borehole/ui/pages/BHPageSupport.h"
#include "common/core/Folders.h"
#include "common/core/NumberText.h"
#include "common/core/VbError.h"
#include "common/ui/LinkLights.h"
#include "engineering/core/Soils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <utility>

namespace cvn {

using namespace bhpages;

namespace {
constexpr double kConductivityFactor = units::BtuhftFPerWmk; // Btu/(h ft F) per W/(m K)
constexpr double kDiffusivityFactor = units::SqftPerSqm;     // ft2 per m2
constexpr int kLayerFrameTwips = 2295;

int twipsToPixels(int twips) {
    return twips / 15;
}

// Names of the soil list entries 0..GetSoilCount (empty when the list is not built).
QStringList soilListNames() {
    QStringList names;
    try {
        const int n = modSoils::GetSoilCount();
        for (int i = 0; i <= n; ++i)
            names << modSoils::GetSoil(i)->name;
    } catch (const VbError&) {
    }
    return names;
}

QString soilListName(int id) {
    try {
        return modSoils::GetSoil(id)->name;
    } catch (const VbError&) {
        return QString();
    }
}

class EnterMoves : public QObject {
public:
    EnterMoves(QLineEdit* from, std::function<QWidget*()> to) : QObject(from), m_to(std::move(to)) {
        from->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                if (QWidget* w = m_to()) w->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
        return false;
    }

private:
    std::function<QWidget*()> m_to;
};
} // namespace

BHSoilPage::BHSoilPage(BHPageValues values, Hooks hooks, QWidget* parent)
    : QWidget(parent), m_v(std::move(values)), m_hooks(std::move(hooks)) {
    setObjectName(QStringLiteral("BHSoilPage"));
    buildControls();
    makeBoxes();
}

BHSoilPage::~BHSoilPage() = default;

BoreholeDesign& BHSoilPage::d() const {
    return m_v.design;
}

// ---------------------------------------------------------------------------
// Controls

void BHSoilPage::buildControls() {
    auto* outer = new QVBoxLayout(this);
    SOFrame[0] = named(new QGroupBox(this), "SOFrame", 0);
    auto* page = new QVBoxLayout(SOFrame[0]);

    SOFrame[1] = named(new QGroupBox(SOFrame[0]), "SOFrame", 1);
    auto* g1 = new QGridLayout(SOFrame[1]);
    BHTitleLabel[0] = named(new QLabel(SOFrame[1]), "BHTitleLabel", 14);
    SOGroundTempLabel = named(new QLabel(SOFrame[1]), "SOGroundTempLabel");
    SOGroundTempText = named(new QLineEdit(SOFrame[1]), "SOGroundTempText");
    SOGroundTempUnitsLabel = named(new QLabel(SOFrame[1]), "SOGroundTempUnitsLabel");
    g1->addWidget(BHTitleLabel[0], 0, 0, 1, 3);
    BHTitleLabel[0]->hide(); // the group box shows the heading
    g1->addWidget(SOGroundTempLabel, 1, 0);
    g1->addWidget(SOGroundTempText, 1, 1);
    g1->addWidget(SOGroundTempUnitsLabel, 1, 2);
    page->addWidget(SOFrame[1]);

    SOFrame[2] = named(new QGroupBox(SOFrame[0]), "SOFrame", 2);
    auto* g2 = new QGridLayout(SOFrame[2]);
    BHTitleLabel[1] = named(new QLabel(SOFrame[2]), "BHTitleLabel", 15);
    g2->addWidget(BHTitleLabel[1], 0, 0, 1, 4);
    BHTitleLabel[1]->hide();
    SOSoilComboPanel = named(new QWidget(SOFrame[2]), "SOSoilComboPanel");
    auto* sc = new QHBoxLayout(SOSoilComboPanel);
    sc->setContentsMargins(0, 0, 0, 0);
    SOSoilTypeLabel = named(new QLabel(SOSoilComboPanel), "SOSoilTypeLabel");
    SOSoilTypeCombo = named(new QComboBox(SOSoilComboPanel), "SOSoilTypeCombo");
    SOSoilTypeCombo->setEditable(true);
    SOSoilTypeCombo->setInsertPolicy(QComboBox::NoInsert);
    sc->addWidget(SOSoilTypeLabel);
    sc->addWidget(SOSoilTypeCombo, 1);
    g2->addWidget(SOSoilComboPanel, 1, 0, 1, 4);
    SOThermalConductivityLabel = named(new QLabel(SOFrame[2]), "SOThermalConductivityLabel");
    SOThermalConductivityText = named(new QLineEdit(SOFrame[2]), "SOThermalConductivityText");
    SOThermalConductivityUnitsLabel = named(new QLabel(SOFrame[2]), "SOThermalConductivityUnitsLabel");
    SOThermalDiffusivityLabel = named(new QLabel(SOFrame[2]), "SOThermalDiffusivityLabel");
    SOThermalDiffusivityText = named(new QLineEdit(SOFrame[2]), "SOThermalDiffusivityText");
    SOThermalDiffusivityUnitsLabel = named(new QLabel(SOFrame[2]), "SOThermalDiffusivityUnitsLabel");
    g2->addWidget(SOThermalConductivityLabel, 2, 0);
    g2->addWidget(SOThermalConductivityText, 2, 1);
    g2->addWidget(SOThermalConductivityUnitsLabel, 2, 2);
    g2->addWidget(SOThermalDiffusivityLabel, 3, 0);
    g2->addWidget(SOThermalDiffusivityText, 3, 1);
    g2->addWidget(SOThermalDiffusivityUnitsLabel, 3, 2);
    for (int i = 0; i < 2; ++i) {
        SOSoilCommand[static_cast<size_t>(i)] = named(new QPushButton(SOFrame[2]), "SOSoilCommand", i);
        g2->addWidget(SOSoilCommand[static_cast<size_t>(i)], 2 + i, 3);
    }
    page->addWidget(SOFrame[2]);

    chkUseLayerCalculator = named(new QCheckBox(SOFrame[0]), "chkUseLayerCalculator");
    page->addWidget(chkUseLayerCalculator);

    buildLayerCalculator(page);

    BHTitleLabel[2] = named(new QLabel(SOFrame[0]), "BHTitleLabel", 16);
    page->addWidget(BHTitleLabel[2]);
    BHTitleLabel[2]->hide(); // SOFrame_4 below carries the same heading
    SOFrame[4] = named(new QGroupBox(SOFrame[0]), "SOFrame", 4);
    auto* g4 = new QGridLayout(SOFrame[4]);
    for (int i = 0; i < 2; ++i) {
        SOTimeLabel[static_cast<size_t>(i)] = named(new QLabel(SOFrame[4]), "SOTimeLabel", i);
        SOTimeText[static_cast<size_t>(i)] = named(new QLineEdit(SOFrame[4]), "SOTimeText", i);
        SOTimeUnitsLabel[static_cast<size_t>(i)] = named(new QLabel(SOFrame[4]), "SOTimeUnitsLabel", i);
        g4->addWidget(SOTimeLabel[static_cast<size_t>(i)], i, 0);
        g4->addWidget(SOTimeText[static_cast<size_t>(i)], i, 1);
        g4->addWidget(SOTimeUnitsLabel[static_cast<size_t>(i)], i, 2);
    }
    SOModelingTimeButton = named(new QPushButton(QStringLiteral("?"), SOFrame[4]), "SOModelingTimeButton");
    g4->addWidget(SOModelingTimeButton, 0, 3);
    page->addWidget(SOFrame[4]);
    outer->addWidget(SOFrame[0]);
    outer->addStretch(1);

    connectControls();
}

// The layer calculator: the list of soil layers, its buttons and the
// boxes of the layer chosen; hidden until the calculator is used.
void BHSoilPage::buildLayerCalculator(QVBoxLayout* page) {
    frmConductivityLevels = named(new QFrame(SOFrame[0]), "frmConductivityLevels");
    frmConductivityLevels->setFrameShape(QFrame::StyledPanel);
    auto* lf = new QGridLayout(frmConductivityLevels);
    SOConductivityLayerList = named(new QListWidget(frmConductivityLevels), "SOConductivityLayerList");
    lf->addWidget(SOConductivityLayerList, 0, 0, 6, 1);
    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        SOConductivityLayerCommand[static_cast<size_t>(i)] =
            named(new QPushButton(i == 0 ? QStringLiteral("+") : QStringLiteral("-"), frmConductivityLevels),
                  "SOConductivityLayerCommand", i);
        buttons->addWidget(SOConductivityLayerCommand[static_cast<size_t>(i)]);
    }
    SOSoilLayersSummaryCommand =
        named(new QPushButton(QStringLiteral("..."), frmConductivityLevels), "SOSoilLayersSummaryCommand");
    buttons->addWidget(SOSoilLayersSummaryCommand);
    lf->addLayout(buttons, 6, 0);
    for (int i = 0; i < 5; ++i)
        SOConductivityLayersLabel[static_cast<size_t>(i)] =
            named(new QLabel(frmConductivityLevels), "SOConductivityLayersLabel", i);
    SOLayerNameText = named(new QLineEdit(frmConductivityLevels), "SOLayerNameText");
    SOLayerThicknessText = named(new QLineEdit(frmConductivityLevels), "SOLayerThicknessText");
    SOLayerSoilTypeCombo = named(new QComboBox(frmConductivityLevels), "SOLayerSoilTypeCombo");
    SOLayerConductivityText = named(new QLineEdit(frmConductivityLevels), "SOLayerConductivityText");
    SOLayerDiffusivityText = named(new QLineEdit(frmConductivityLevels), "SOLayerDiffusivityText");
    SOLayerThicknessUnitsLabel = named(new QLabel(frmConductivityLevels), "SOLayerThicknessUnitsLabel");
    SOLayerConductivityUnitsLabel = named(new QLabel(frmConductivityLevels), "SOLayerConductivityUnitsLabel");
    SOLayerDiffusivityUnitsLabel = named(new QLabel(frmConductivityLevels), "SOLayerDiffusivityUnitsLabel");
    lf->addWidget(SOConductivityLayersLabel[4], 0, 1);
    lf->addWidget(SOLayerNameText, 0, 2);
    lf->addWidget(SOConductivityLayersLabel[0], 1, 1);
    lf->addWidget(SOLayerThicknessText, 1, 2);
    lf->addWidget(SOLayerThicknessUnitsLabel, 1, 3);
    lf->addWidget(SOConductivityLayersLabel[1], 2, 1);
    lf->addWidget(SOLayerSoilTypeCombo, 2, 2);
    lf->addWidget(SOConductivityLayersLabel[2], 3, 1);
    lf->addWidget(SOLayerConductivityText, 3, 2);
    lf->addWidget(SOLayerConductivityUnitsLabel, 3, 3);
    lf->addWidget(SOConductivityLayersLabel[3], 4, 1);
    lf->addWidget(SOLayerDiffusivityText, 4, 2);
    lf->addWidget(SOLayerDiffusivityUnitsLabel, 4, 3);
    for (QLineEdit* e : {SOLayerThicknessText, SOLayerConductivityText, SOLayerDiffusivityText})
        e->setText(QStringLiteral("0.0"));
    SOConductivityLayersListView =
        named(new QTreeWidget(frmConductivityLevels), "SOConductivityLayersListView");
    SOConductivityLayersListView->setRootIsDecorated(false);
    SOConductivityLayersListView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    SOConductivityLayersListView->setVisible(false);
    frmConductivityLevels->setVisible(false);
    frmConductivityLevels->setFixedHeight(twipsToPixels(m_frameHeightTwips));
    page->addWidget(frmConductivityLevels);
}

void BHSoilPage::connectControls() {
    connect(SOSoilTypeCombo, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!SOSoilTypeCombo->property("programChange").toBool()) SOSoilTypeCombo_Click();
    });
    connect(SOModelingTimeButton, &QPushButton::clicked, this, [this] { SOModelingTimeButton_Click(); });
    for (int i = 0; i < 2; ++i) {
        connect(SOSoilCommand[static_cast<size_t>(i)], &QPushButton::clicked, this,
                [this, i] { SOSoilCommand_Click(i); });
        connect(SOConductivityLayerCommand[static_cast<size_t>(i)], &QPushButton::clicked, this,
                [this, i] { SOConductivityLayerCommand_Click(i); });
    }
    connect(SOConductivityLayerList, &QListWidget::currentRowChanged, this, [this](int) {
        if (!SOConductivityLayerList->property("programChange").toBool()) SOConductivityLayerList_Click();
    });
    connect(SOLayerSoilTypeCombo, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!SOLayerSoilTypeCombo->property("programChange").toBool()) SOLayerSoilTypeCombo_Click();
    });
    connect(SOLayerNameText, &QLineEdit::textChanged, this,
            [this](const QString&) { SOLayerNameText_Change(); });
    new EnterMoves(SOLayerNameText, [this] { return SOLayerThicknessText; });
    connect(SOSoilLayersSummaryCommand, &QPushButton::clicked, this,
            [this] { SOSoilLayersSummaryCommand_Click(); });
    connect(SOConductivityLayersListView->header(), &QHeaderView::sectionClicked, this,
            [this](int c) { SOConductivityLayersListView_ColumnClick(c); });
    connect(chkUseLayerCalculator, &QCheckBox::toggled, this,
            [this](bool) { chkUseLayerCalculator_Click(); });
}

void BHSoilPage::makeBoxes() {
    auto ctx = boxContext(m_v);
    BoxConfig g;
    g.unit = UnitConversion::temperature();
    g.pattern = QStringLiteral("###0.0");
    g.minValue = 0;
    g.maxValue = 212;
    g.zeroDefault = 32;
    g.variants = VariantT | VariantU;
    m_groundTemp =
        told(new NumericBox(
                 SOGroundTempText, ruled(g, BhInput::GroundTemperature), ctx,
                 [this] { return d().groundTemp; }, [this](double v) { d().groundTemp = v; }, this),
             m_v);
    followsBore(m_groundTemp, BhInput::GroundTemperature, m_v);

    BoxConfig k;
    k.unit = UnitConversion::scale(1.0 / kConductivityFactor);
    k.pattern = QStringLiteral("###0.00");
    k.minValue = 0;
    k.maxValue = 1000;
    k.zeroDefault = 1.3;
    k.variants = VariantU;
    m_conductivity = told(new NumericBox(
                              SOThermalConductivityText, ruled(k, BhInput::SoilConductivity), ctx,
                              [this] { return d().soilConductivity; },
                              [this](double v) { d().soilConductivity = v; }, this),
                          m_v);
    followsBore(m_conductivity, BhInput::SoilConductivity, m_v);

    BoxConfig a;
    a.unit = UnitConversion::scale(1.0 / kDiffusivityFactor);
    a.pattern = QStringLiteral("###0.00");
    a.metricPattern = QStringLiteral("###0.000");
    a.minValue = 0;
    a.maxValue = 1000;
    a.zeroDefault = 0.75;
    a.variants = VariantU;
    m_diffusivity =
        told(new NumericBox(
                 SOThermalDiffusivityText, ruled(a, BhInput::SoilDiffusivity), ctx,
                 [this] { return d().soilDiffusivity; }, [this](double v) { d().soilDiffusivity = v; }, this),
             m_v);
    m_diffusivity->afterStore = [this] { d().gFunctionStale = true; };

    // Layer boxes: fields of the selected layer.
    auto layer = [this]() -> BoreholeDesign::SoilLayer* {
        const int s = d().selectedSoilLayer;
        if (s < 0 || s >= d().soilLayerCount || s >= static_cast<int>(d().soilLayers.size())) return nullptr;
        return &d().soilLayers[static_cast<size_t>(s)];
    };
    BoxConfig t;
    t.unit = UnitConversion::scale(units::MetrePerFoot);
    t.pattern = QStringLiteral("###0.0");
    t.minValue = 0;
    t.variants = VariantZ;
    m_layerThickness = new NumericBox(
        SOLayerThicknessText, ruled(t, BhInput::LayerThickness), ctx,
        [layer] { return layer() ? layer()->thickness : 0.0; },
        [layer](double v) {
            if (auto* l = layer()) l->thickness = v;
        },
        this);
    told(m_layerThickness, m_v);
    m_layerThickness->afterLeave = [this] { AverageSoilLayers(); };
    new EnterMoves(SOLayerThicknessText, [this] { return SOLayerSoilTypeCombo; });

    BoxConfig lk = k;
    lk.zeroDefault = 0;
    lk.variants = VariantZ | VariantU;
    m_layerConductivity = new NumericBox(
        SOLayerConductivityText, ruled(lk, BhInput::LayerConductivity), ctx,
        [layer] { return layer() ? layer()->soilType.thermalConductivity : 0.0; },
        [layer](double v) {
            if (auto* l = layer()) l->soilType.thermalConductivity = v;
        },
        this);
    told(m_layerConductivity, m_v);
    m_layerConductivity->afterLeave = [this] { AverageSoilLayers(); };
    new EnterMoves(SOLayerConductivityText, [this] { return SOLayerDiffusivityText; });

    BoxConfig la = a;
    la.zeroDefault = 0;
    la.variants = VariantZ | VariantU;
    m_layerDiffusivity = new NumericBox(
        SOLayerDiffusivityText, ruled(la, BhInput::LayerDiffusivity), ctx,
        [layer] { return layer() ? layer()->soilType.thermalDiffusivity : 0.0; },
        [layer](double v) {
            if (auto* l = layer()) l->soilType.thermalDiffusivity = v;
        },
        this);
    told(m_layerDiffusivity, m_v);
    m_layerDiffusivity->afterLeave = [this] { AverageSoilLayers(); };
    new EnterMoves(SOLayerDiffusivityText, [this] { return SOTimeText[0]; });

    // Modelling time: prediction time (box 0 and its top-panel twin 2) and diffusion limit (box 1).
    BoxConfig years;
    years.rule = ReadRule::Locale; // a decimal comma read as meant
    years.pattern = QStringLiteral("###0.0");
    years.minValue = 0;
    years.maxValue = 1000;
    years.zeroDefault = 10;
    years.variants = VariantG;
    m_time[0] =
        told(new NumericBox(
                 SOTimeText[0], ruled(years, BhInput::PredictionTime), ctx,
                 [this] { return d().numberOfYears; }, [this](double v) { d().numberOfYears = v; }, this),
             m_v);

    BoxConfig limit;
    limit.unit = UnitConversion::scale(units::MetrePerFoot);
    limit.pattern = QStringLiteral("###0.0");
    limit.minValue = 0;
    limit.maxValue = 1000;
    limit.zeroDefault = 30;
    limit.variants = VariantG;
    m_time[1] =
        told(new NumericBox(
                 SOTimeText[1], ruled(limit, BhInput::DiffusionLimit), ctx,
                 [this] { return d().diffusionLimit; }, [this](double v) { d().diffusionLimit = v; }, this),
             m_v);
    m_time[1]->afterLeave = [this] { d().gFunctionStale = true; };
}

void BHSoilPage::attachTopPanel(QLineEdit* predictionTime, QLabel* predictionLabel, QLabel* predictionUnits) {
    SOTimeLabel[2] = predictionLabel;
    SOTimeUnitsLabel[2] = predictionUnits;
    if (predictionLabel && predictionLabel->objectName().isEmpty()) named(predictionLabel, "SOTimeLabel", 2);
    if (predictionUnits && predictionUnits->objectName().isEmpty())
        named(predictionUnits, "SOTimeUnitsLabel", 2);
    if (!predictionTime) return;
    if (predictionTime->objectName().isEmpty()) named(predictionTime, "SOTimeText", 2);
    SOTimeText[2] = predictionTime;
    m_time[2] =
        told(new NumericBox(
                 predictionTime, m_time[0]->config(), boxContext(m_v), [this] { return d().numberOfYears; },
                 [this](double v) { d().numberOfYears = v; }, this),
             m_v);
    // The top-panel box also shows a value of exactly 10 again when left.
    m_time[2]->afterLeave = [this] {
        if (d().numberOfYears == 10.0) m_time[2]->show();
    };
    NumericBox::makeTwins(m_time[0], m_time[2]);
    showText(m_time[2], SOTimeText[0]->text());
}

// ---------------------------------------------------------------------------
// Soil type list

void BHSoilPage::FillSoilTypeList() {
    const int i = d().soilTypeIndex;
    SOSoilTypeCombo->setProperty("programChange", true);
    if (i >= 0 && i <= 8)
        SOSoilTypeCombo->setEditText(text(530 + i));
    else if (i == 9)
        SOSoilTypeCombo->setEditText(m_soilTypeName);
    SOSoilTypeCombo->setProperty("programChange", false);
}

void BHSoilPage::SOSoilTypeCombo_Click() {
    const QString t = SOSoilTypeCombo->currentText();
    int row = -1;
    for (int i = 0; row < 0 && i < kTypicalSoilTypeCount; ++i)
        if (t == text(530 + i)) row = i;
    if (row >= 0) {
        const auto s = typicalSoilType(row);
        d().soilTypeIndex = row;
        d().soilConductivity = s.conductivity;
        d().soilDiffusivity = s.diffusivity;
    } else {
        d().soilTypeIndex = kUnmatchedSoilTypeIndex;
        d().soilConductivity = kUnmatchedSoilConductivity;
        d().soilDiffusivity = kUnmatchedSoilDiffusivity;
        m_soilTypeName = t;
    }
    SetSoilTabUnits();
    m_v.markStale();
}

void BHSoilPage::SOModelingTimeButton_Click() {
    if (m_hooks.openBrowser)
        m_hooks.openBrowser(languageHelpPage(QStringLiteral("ModelingTimeinfo.htm")), 11000);
}

void BHSoilPage::SOSoilCommand_Click(int index) {
    if (index == 0 && m_hooks.openSoilTables)
        m_hooks.openSoilTables();
    else if (index == 1 && m_hooks.openDiffusivityCalculator)
        m_hooks.openDiffusivityCalculator();
}

// ---------------------------------------------------------------------------
// Soil layers

bool BHSoilPage::selectLayerInList(int index) {
    SOConductivityLayerList->setProperty("programChange", true);
    SOConductivityLayerList->setCurrentRow(index);
    SOConductivityLayerList->setProperty("programChange", false);
    return true;
}

void BHSoilPage::layerRefresh(bool average) {
    SettingUnitsScope guard(d());
    if (average) AverageSoilLayers();
    SetSoilTabCaptions();
    SetSoilTabUnits();
}

void BHSoilPage::SwapSoilLayers(int i, int j) {
    swapSoilLayers(d().soilLayers, i, j);
}

void BHSoilPage::SOConductivityLayerCommand_Click(int index) {
    if (index == 0) {
        const int s = SOConductivityLayerList->currentRow();
        SOConductivityLayerCommand[1]->setEnabled(true);
        d().selectedSoilLayer = addSoilLayer(d().soilLayers, d().soilLayerCount, s);
        layerRefresh(true);
    } else if (index == 1) {
        const int s = SOConductivityLayerList->currentRow();
        if (s < 0) return;
        d().selectedSoilLayer = s;
        d().selectedSoilLayer = removeSoilLayer(d().soilLayers, d().soilLayerCount, s);
        if (d().soilLayerCount == 0) SOConductivityLayerCommand[1]->setEnabled(false);
        layerRefresh(true);
    }
}

void BHSoilPage::SOConductivityLayerList_Click() {
    d().selectedSoilLayer = SOConductivityLayerList->currentRow();
    if (!d().settingUnits) layerRefresh(false);
}

void BHSoilPage::SOLayerSoilTypeCombo_Click() {
    if (d().settingUnits) return;
    const int s = d().selectedSoilLayer;
    if (s < 0 || s >= static_cast<int>(d().soilLayers.size())) return;
    const int id = SOLayerSoilTypeCombo->currentIndex();
    if (id < 0) return;
    auto& soil = d().soilLayers[static_cast<size_t>(s)].soilType;
    try {
        const auto entry = modSoils::GetSoil(id);
        soil.ID = id;
        soil.thermalConductivity = entry->thermalConductivity;
        soil.thermalDiffusivity = entry->thermalDiffusivity;
        soil.volumetricHeatCapacity = entry->volumetricHeatCapacity;
        soil.density = entry->density;
    } catch (const VbError&) {
        return;
    }
    layerRefresh(true);
}

void BHSoilPage::SOLayerNameText_Change() {
    if (d().settingUnits) return;
    const int s = d().selectedSoilLayer;
    if (s < 0 || s >= static_cast<int>(d().soilLayers.size())) return;
    d().soilLayers[static_cast<size_t>(s)].name = SOLayerNameText->text();
}

void BHSoilPage::AverageSoilLayers() {
    // Layers without thickness (a layer just added) describe no ground: the
    // soil values typed on the page stay.
    if (totalLayerThickness(d().soilLayers, d().soilLayerCount) == 0) return;
    const auto avg = averageSoilLayers(d().soilLayers, d().soilLayerCount);
    const bool changed = d().soilConductivity != avg.conductivity || d().soilDiffusivity != avg.diffusivity;
    d().soilConductivity = avg.conductivity;
    d().soilDiffusivity = avg.diffusivity;
    if (changed) m_v.markStale(); // the calculation reads the averages
    {
        SettingUnitsScope guard(d());
        SetSoilTabUnits();
    }
    d().gFunctionStale = true;
}

void BHSoilPage::FillSoilLayersSummary() {
    QTreeWidget* v = SOConductivityLayersListView;
    v->clear();
    const bool metric = m_v.metricCheck(); // the units its boxes read
    v->setColumnCount(6);
    v->setHeaderLabels(
        {text(12800), text(12400), text(3308),
         text(12806) + QStringLiteral(" (") + text(metric ? 3306 : 3307) + QStringLiteral(")"),
         text(12803) + QStringLiteral(" (") + text(metric ? 2306 : 2428) + QStringLiteral(")"),
         text(11529) + QStringLiteral(" (") + text(metric ? 2309 : 2310) + QStringLiteral(")")});
    for (int c = 0; c < 6; ++c)
        v->setColumnWidth(c, static_cast<int>(0.166 * v->width()));
    auto thick = [metric](double ft) { return metric ? ft * units::MetrePerFoot : ft; };
    auto cond = [metric](double k) { return metric ? k / kConductivityFactor : k; };
    auto diff = [metric](double a) { return metric ? a / kDiffusivityFactor : a; };
    const int n = d().soilLayerCount;
    for (int i = 0; i < n && i < static_cast<int>(d().soilLayers.size()); ++i) {
        const auto& l = d().soilLayers[static_cast<size_t>(i)];
        auto* item = new QTreeWidgetItem(v);
        item->setData(0, Qt::UserRole, QString::number(i) + QStringLiteral("K"));
        item->setText(0, text(12800) + QStringLiteral(" # ") + Format(i + 1, u"##"));
        item->setText(1, l.name);
        item->setText(2, soilListName(l.soilType.ID));
        item->setText(3, Format(thick(l.thickness), u"###0.0"));
        item->setText(4, Format(cond(l.soilType.thermalConductivity), u"###0.00"));
        item->setText(5, Format(diff(l.soilType.thermalDiffusivity), u"###0.00"));
    }
    auto* space = new QTreeWidgetItem(v);
    space->setData(0, Qt::UserRole, QStringLiteral("Space"));
    auto* total = new QTreeWidgetItem(v);
    total->setData(0, Qt::UserRole, QStringLiteral("Total"));
    total->setText(0, text(1511));
    total->setText(3, Format(thick(totalLayerThickness(d().soilLayers, n)), u"###0.0"));
    total->setText(4, Format(cond(d().soilConductivity), u"###0.00"));
    total->setText(5, Format(diff(d().soilDiffusivity), u"###0.00"));
    if (v->topLevelItemCount() > 0) v->scrollToItem(v->topLevelItem(0));
    v->clearSelection();
}

void BHSoilPage::SOSoilLayersSummaryCommand_Click() {
    d().soilLayerSummaryShown = !d().soilLayerSummaryShown;
    if (d().soilLayerSummaryShown) {
        SOConductivityLayerCommand[0]->setEnabled(false);
        SOConductivityLayerCommand[1]->setEnabled(false);
        const QRect list = SOConductivityLayerList->geometry();
        SOConductivityLayersListView->setGeometry(
            list.left() - 2, list.top(), frmConductivityLevels->width() + 3,
            frmConductivityLevels->height() - SOConductivityLayerCommand[0]->height());
        SOConductivityLayersListView->setVisible(true);
        SOConductivityLayersListView->raise();
        FillSoilLayersSummary();
    } else {
        SOConductivityLayersListView->setVisible(false);
        SOConductivityLayerCommand[0]->setEnabled(true);
        SOConductivityLayerCommand[1]->setEnabled(true);
    }
}

void BHSoilPage::SOConductivityLayersListView_ColumnClick(int column) {
    m_sortDescending = !m_sortDescending;
    SOConductivityLayersListView->sortItems(column,
                                            m_sortDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void BHSoilPage::setFrameHeight(int twips) {
    m_frameHeightTwips = twips;
    frmConductivityLevels->setFixedHeight(twipsToPixels(twips));
}

void BHSoilPage::chkUseLayerCalculator_Click() {
    const bool open = chkUseLayerCalculator->isChecked();
    d().chkUseLayerCalculator = open ? 1 : 0;
    const int remembered = SOConductivityLayerList->currentRow();
    // Events are handled at least once, also without a pause.
    auto pause = [this] {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        waitProcessingEvents(m_animationPauseMs / 1000.0);
    };
    if (open) {
        setFrameHeight(0);
        frmConductivityLevels->setVisible(true);
        for (int i = 0; i <= 100; ++i) {
            const int step = static_cast<int>(Int(22.95 * i));
            setFrameHeight(m_frameHeightTwips + step);
            if (m_frameHeightTwips > kLayerFrameTwips) break;
            pause();
        }
    } else {
        setFrameHeight(kLayerFrameTwips);
        for (int i = 0; i <= 100; ++i) {
            const int step = static_cast<int>(Int(22.95 * i));
            if (m_frameHeightTwips - step < 0) break;
            setFrameHeight(m_frameHeightTwips - step);
            pause();
        }
        frmConductivityLevels->setVisible(false);
    }
    // The title label and the modelling time frame follow the frame's bottom through the page's layout.
    if (remembered >= 0 && remembered < SOConductivityLayerList->count()) {
        SOConductivityLayerList->setCurrentRow(-1);
        SOConductivityLayerList->setCurrentRow(remembered);
    }
}

// The tick shows what the design holds, and the layer frame opens with it
// at once (the frame slides only under the user's click).
void BHSoilPage::showLayerCalculatorTick() {
    const bool ticked = d().chkUseLayerCalculator != 0;
    {
        const QSignalBlocker block(chkUseLayerCalculator);
        chkUseLayerCalculator->setChecked(ticked);
    }
    setFrameHeight(ticked ? kLayerFrameTwips : 1000);
    frmConductivityLevels->setVisible(ticked && !chkUseLayerCalculator->isHidden());
}

// ---------------------------------------------------------------------------
// Captions and units

void BHSoilPage::SetSoilTabCaptions() {
    SOConductivityLayersLabel[0]->setText(text(12802) + QStringLiteral(": "));
    SOConductivityLayersLabel[1]->setText(text(3308) + QStringLiteral(": "));
    SOConductivityLayersLabel[2]->setText(text(12803) + QStringLiteral(": "));
    SOConductivityLayersLabel[3]->setText(text(11529) + QStringLiteral(": "));
    SOConductivityLayersLabel[4]->setText(text(12400) + QStringLiteral(": "));
    SOConductivityLayerCommand[0]->setToolTip(text(12804));
    SOConductivityLayerCommand[1]->setToolTip(text(12805));
    SOSoilLayersSummaryCommand->setToolTip(text(12125));
    chkUseLayerCalculator->setText(text(12807));
    showLayerCalculatorTick();

    const QStringList soils = soilListNames();
    SOLayerSoilTypeCombo->setProperty("programChange", true);
    SOLayerSoilTypeCombo->clear();
    SOLayerSoilTypeCombo->addItems(soils);
    SOLayerSoilTypeCombo->setCurrentIndex(soils.isEmpty() ? -1 : 0);
    SOLayerSoilTypeCombo->setProperty("programChange", false);

    const bool saved = d().settingUnits;
    d().settingUnits = true;
    SOConductivityLayerList->setProperty("programChange", true);
    SOConductivityLayerList->clear();
    const int n = d().soilLayerCount;
    const bool any = n >= 1;
    if (!any) {
        SOConductivityLayerList->setCurrentRow(-1);
        d().selectedSoilLayer = -1;
        SOLayerNameText->setText(QString());
        for (QWidget* w :
             {static_cast<QWidget*>(SOLayerNameText), static_cast<QWidget*>(SOLayerThicknessText),
              static_cast<QWidget*>(SOLayerSoilTypeCombo), static_cast<QWidget*>(SOLayerConductivityText),
              static_cast<QWidget*>(SOLayerDiffusivityText)})
            w->setEnabled(false);
    } else {
        for (int i = 1; i <= n; ++i)
            SOConductivityLayerList->addItem(text(12800) + QStringLiteral(" # ") + Format(i, u"##"));
        SOConductivityLayerList->setCurrentRow(d().selectedSoilLayer);
        SOLayerNameText->setEnabled(true);
        SOLayerThicknessText->setEnabled(true);
        SOLayerSoilTypeCombo->setEnabled(true);
        const int s = d().selectedSoilLayer;
        int id = 0;
        if (s >= 0 && s < static_cast<int>(d().soilLayers.size())) {
            const auto& l = d().soilLayers[static_cast<size_t>(s)];
            id = l.soilType.ID;
            SOLayerNameText->setText(l.name);
        }
        SOLayerSoilTypeCombo->setProperty("programChange", true);
        SOLayerSoilTypeCombo->setCurrentIndex(id < SOLayerSoilTypeCombo->count() ? id : -1);
        SOLayerSoilTypeCombo->setProperty("programChange", false);
        SOLayerConductivityText->setEnabled(id == 0);
        SOLayerDiffusivityText->setEnabled(id == 0);
    }
    SOConductivityLayerList->setProperty("programChange", false);
    for (QLabel* l : SOConductivityLayersLabel)
        l->setEnabled(any);
    SOLayerDiffusivityUnitsLabel->setEnabled(any);
    SOLayerConductivityUnitsLabel->setEnabled(any);
    SOConductivityLayerCommand[1]->setEnabled(any && !d().soilLayerSummaryShown);
    SOSoilLayersSummaryCommand->setEnabled(any);
    d().settingUnits = saved;

    SOFrame[0]->setTitle(text(2301));
    SOFrame[1]->setTitle(text(2302));
    BHTitleLabel[0]->setText(QStringLiteral("  ") + text(2302));
    SOGroundTempLabel->setText(text(2303));
    SOFrame[2]->setTitle(text(2304));
    BHTitleLabel[1]->setText(QStringLiteral("  ") + text(2304));
    BHTitleLabel[2]->setText(QStringLiteral("  ") + text(2509));
    SOThermalConductivityLabel->setText(text(2445) + QStringLiteral(":"));
    SOSoilCommand[0]->setText(text(2311));
    SOSoilCommand[1]->setText(text(1037));
    SOThermalDiffusivityLabel->setText(text(5139) + QStringLiteral(":"));
    SOSoilTypeLabel->setText(text(3308) + QStringLiteral(":"));

    SOSoilTypeCombo->setProperty("programChange", true);
    SOSoilTypeCombo->clear();
    for (int i = 0; i < kTypicalSoilTypeCount; ++i)
        SOSoilTypeCombo->addItem(text(530 + i));
    SOSoilTypeCombo->setCurrentIndex(-1);
    SOSoilTypeCombo->setEditText(text(533));
    SOSoilTypeCombo->setProperty("programChange", false);
    FillSoilTypeList();

    SOFrame[4]->setTitle(text(2509));
    SOTimeLabel[0]->setText(text(2510));
    if (SOTimeLabel[2]) SOTimeLabel[2]->setText(text(2510));
    SOTimeLabel[1]->setText(text(16102));
    SOTimeUnitsLabel[0]->setText(text(2511));
    if (SOTimeUnitsLabel[2]) SOTimeUnitsLabel[2]->setText(text(2511));
    for (size_t i : {size_t{0}, size_t{2}})
        if (m_time[i]) showValue(m_time[i], d().numberOfYears, QStringLiteral("###0.0"));
}

void BHSoilPage::SetSoilTabUnits() {
    const bool metric = m_v.metricCheck(); // the units its boxes read
    SOLayerThicknessUnitsLabel->setText(text(metric ? 3306 : 3307));
    SOLayerConductivityUnitsLabel->setText(text(metric ? 2306 : 2428));
    SOLayerDiffusivityUnitsLabel->setText(text(metric ? 2309 : 2310));
    // The selected layer's values, 0 without one: each box shows what its
    // member gives, through its own unit and pattern.
    for (NumericBox* b : {m_layerThickness, m_layerConductivity, m_layerDiffusivity})
        showText(b);
    SOGroundTempUnitsLabel->setText(text(metric ? 2205 : 2206));
    SOThermalConductivityUnitsLabel->setText(text(metric ? 2306 : 2428));
    SOThermalDiffusivityUnitsLabel->setText(text(metric ? 2309 : 2310));
    SOTimeUnitsLabel[1]->setText(text(metric ? 3306 : 3307));
    showValue(m_groundTemp, metric ? units::fToC(d().groundTemp) : d().groundTemp, QStringLiteral("###0.0"));
    showValue(m_conductivity, metric ? d().soilConductivity / kConductivityFactor : d().soilConductivity,
              QStringLiteral("###0.00"));
    showValue(m_diffusivity, metric ? d().soilDiffusivity / kDiffusivityFactor : d().soilDiffusivity,
              metric ? QStringLiteral("###0.000") : QStringLiteral("###0.00"));
    showValue(m_time[1], metric ? d().diffusionLimit * units::MetrePerFoot : d().diffusionLimit,
              QStringLiteral("###0.0"));
    if (d().soilLayerSummaryShown) FillSoilLayersSummary();
}

void BHSoilPage::applyView(bool residential) {
    if (residential) {
        SOSoilComboPanel->setVisible(true);
        SOModelingTimeButton->setVisible(true);
        // The list is shown; choosing a type in it sets the soil values,
        // switching the view does not.
        FillSoilTypeList();
        chkUseLayerCalculator->setVisible(false);
        frmConductivityLevels->setVisible(false);
    } else {
        SOSoilComboPanel->setVisible(false);
        SOModelingTimeButton->setVisible(false);
        chkUseLayerCalculator->setVisible(true);
        if (chkUseLayerCalculator->isChecked()) {
            frmConductivityLevels->setVisible(true);
        } else {
            setFrameHeight(1000);
            frmConductivityLevels->setVisible(false);
        }
    }
}

} // namespace cvn
