// The pipe and fitting manager dialog: the two pipes and the fittings of one piping unit.
#include "piping/ui/frmPipeAndFittingManager.h"

#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "common/ui/LanguageFonts.h"
#include "common/ui/MainWindowHost.h"
#include "common/ui/MessageBox.h"
#include "common/ui/RuleGuard.h"
#include "engineering/core/PipeDiameterList.h"
#include "piping/core/PipingInputRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace cvn::piping {

namespace {

// A length or volume box, read by the dialog's own steps, held to its rule
// (the piping file's): a typed value the rule refuses is said on leaving,
// naming the input, and a value left beyond the rule is put back to 0.
void guardValue(QWidget* dialog, QLineEdit* e, InputRule rule, UnitConversion unit,
                std::function<bool()> metric, std::function<double()> get, std::function<void(double)> set) {
    // `rule` is a by-value copy, so setting the unit and the replacement here leaves the caller's
    // PipingInputRules entry as it was. The unit is passed in because lengths and volumes convert
    // by different factors.
    RuleGuard::Binding b;
    rule.unit = unit;
    rule.replacement = 0.0;
    b.rule = std::move(rule);
    b.metric = std::move(metric);
    b.get = std::move(get);
    b.set = std::move(set);
    // The same parser serves pipeLengthChanged and fittingValueChanged. Keep the three alike, or
    // the guard would judge a different number than the one the dialog stored.
    b.read = [](const QString& text) { return parseLocaleNumber(text); };
    new RuleGuard(e, std::move(b), dialog);
}

QString colon(int id) {
    return GetResourceText(id) + QStringLiteral(":");
}

QString withUnit(int id, int unitId) {
    return GetResourceText(id) + QStringLiteral(" (") + GetResourceText(unitId) + QStringLiteral("):");
}

QString rgb(int r, int g, int b) {
    return QStringLiteral("rgb(%1, %2, %3)").arg(r).arg(g).arg(b);
}

// Builds names such as lblMode_1 from "lblMode" and 1, which keeps the repeated controls apart
// when they are looked up by object name.
QString named(const QString& base, int i) {
    return base + QLatin1Char('_') + QString::number(i);
}

// NoInsert keeps typed text out of the list, so entry positions stay as FillManagerLists laid them
// out. fittingTypeChosen depends on that when it turns a position into a fitting type.
QComboBox* combo(const QString& name, QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true); // typed text is accepted besides the list entries
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

QLineEdit* edit(const QString& name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}

QLabel* label(const QString& name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    return l;
}

} // namespace

// Builds the widgets and their connections, but reads nothing from the work lists yet. The tab
// titles, most captions, the combo entries and the values come from Form_Load on the first show.
frmPipeAndFittingManager::frmPipeAndFittingManager(PipeAndFittingWork& work,
                                                   const FittingCatalogue& catalogue, QWidget* parent)
    : QDialog(parent), m_work(work), m_catalogue(catalogue) {
    setObjectName(QStringLiteral("frmPipeAndFittingManager"));
    setModal(true);
    auto* outer = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    lblPipingSectionName = label(QStringLiteral("lblPipingSectionName"), this);
    lblPipeUnitNameSelected = label(QStringLiteral("lblPipeUnitNameSelected"), this);
    top->addWidget(lblPipingSectionName, 0, 0);
    top->addWidget(lblPipeUnitNameSelected, 0, 1, 1, 3);
    for (int i = 0; i < 2; ++i) {
        lblMode[static_cast<size_t>(i)] = label(named(QStringLiteral("lblMode"), i), this);
        lblMode[static_cast<size_t>(i)]->setCursor(Qt::PointingHandCursor);
        // A QLabel has no clicked signal, so the dialog watches both labels through eventFilter,
        // which passes a press on to lblMode_Click.
        lblMode[static_cast<size_t>(i)]->installEventFilter(this);
        top->addWidget(lblMode[static_cast<size_t>(i)], 1, i);
    }
    lblMode[0]->setText(ProgramText(16389, QStringLiteral("Pipes")));
    lblMode[1]->setText(ResourceTextOr(12301, QStringLiteral("Fittings")));
    lblMode[0]->setStyleSheet(QStringLiteral("color: ") + rgb(0, 0, 128));
    lblMode[1]->setStyleSheet(QStringLiteral("color: ") + rgb(192, 160, 192));
    // lblMode_Click reads this property, not the style sheet, to learn which mode is active, so
    // colour and property have to change together. Starting with label 0 active agrees with the
    // fitting frames being hidden at first.
    lblMode[0]->setProperty("modeColor", QStringLiteral("active"));
    lblMode[1]->setProperty("modeColor", QStringLiteral("inactive"));
    OKButton = new QPushButton(this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    CancelButton = new QPushButton(this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    top->addWidget(OKButton, 1, 2);
    top->addWidget(CancelButton, 1, 3);
    outer->addLayout(top);
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);
    auto* pictureLayout = new QVBoxLayout(Picture1);
    PFMTabs = new QTabWidget(Picture1);
    PFMTabs->setObjectName(QStringLiteral("PFMTabs"));
    pictureLayout->addWidget(PFMTabs);
    outer->addWidget(Picture1);
    // One index runs through everything: page c shows workFittingList[c] and, for c below 2,
    // workPipeList[c] as well. The third page has fittings but no pipe, and this is why it is
    // hidden while the pipes are shown.
    for (int c = 0; c < 3; ++c) {
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        lblFittingCategory[static_cast<size_t>(c)] =
            label(named(QStringLiteral("lblFittingCategory"), c), page);
        lblFittingCategory[static_cast<size_t>(c)]->setAutoFillBackground(true);
        // Integer arithmetic: 255 / 15 is 17, plus 2 gives a strip 19 pixels high.
        lblFittingCategory[static_cast<size_t>(c)]->setFixedHeight(255 / 15 + 2);
        layout->addWidget(lblFittingCategory[static_cast<size_t>(c)]);
        // Both builders add their frame through page->layout(), so the page must already have its
        // layout. The call order puts the pipe frame above the fitting frame.
        if (c < 2) buildPipeFrame(c, page);
        buildFittingFrame(c, page);
        PFMTabs->addTab(page, QString());
    }
    connect(OKButton, &QPushButton::clicked, this, &frmPipeAndFittingManager::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &frmPipeAndFittingManager::CancelButton_Click);
    // Works out to 548 by 397 pixels.
    resize(8220 / 15, 5955 / 15);
}

// Creates the controls for pipe p (0 or 1) and wires them to m_work. Names are written straight
// into the pipe, while lengths, sizes and types go through m_work's setters so that the copy check
// box can take effect.
void frmPipeAndFittingManager::buildPipeFrame(int p, QWidget* page) {
    PipeControls& ui = m_pipes[static_cast<size_t>(p)];
    ui.frame = new QGroupBox(page);
    ui.frame->setObjectName(named(QStringLiteral("frmPiping"), p));
    auto* grid = new QGridLayout(ui.frame);
    ui.lblPipeName = label(named(QStringLiteral("lblPipeName"), p), ui.frame);
    ui.txtPipeName = edit(named(QStringLiteral("txtPipeName"), p), ui.frame);
    ui.lblPipeLength = label(named(QStringLiteral("lblPipeLength"), p), ui.frame);
    ui.txtPipeLength = edit(named(QStringLiteral("txtPipeLength"), p), ui.frame);
    ui.lblExtraPipeLength = label(named(QStringLiteral("lblExtraPipeLength"), p), ui.frame);
    ui.txtExtraPipeLength = edit(named(QStringLiteral("txtExtraPipeLength"), p), ui.frame);
    ui.lblSize = label(named(QStringLiteral("lblSize"), p), ui.frame);
    ui.cbxPIPipeSize = combo(named(QStringLiteral("cbxPIPipeSize"), p), ui.frame);
    ui.lblType = label(named(QStringLiteral("lblType"), p), ui.frame);
    ui.cbxPIPipeType = combo(named(QStringLiteral("cbxPIPipeType"), p), ui.frame);
    ui.lblPipeVolume = label(named(QStringLiteral("lblPipeVolume"), p), ui.frame);
    ui.lblVolumeResult = label(named(QStringLiteral("lblVolumeResult"), p), ui.frame);
    const std::pair<QWidget*, QWidget*> rows[] = {
        {ui.lblPipeName, ui.txtPipeName},
        {ui.lblPipeLength, ui.txtPipeLength},
        {ui.lblExtraPipeLength, ui.txtExtraPipeLength},
        {ui.lblSize, ui.cbxPIPipeSize},
        {ui.lblType, ui.cbxPIPipeType},
        {ui.lblPipeVolume, ui.lblVolumeResult},
    };
    // `row` counts on past the table: after six rows it is 6, which is where the check box goes
    // below.
    int row = 0;
    for (const auto& [caption, value] : rows) {
        grid->addWidget(caption, row, 0);
        grid->addWidget(value, row, 1);
        ++row;
    }
    grid->setColumnMinimumWidth(0, 130);
    grid->setColumnStretch(1, 1);
    // There is a single check box, placed in the frame of pipe 0, yet the handlers of both pipes
    // read it. Pipe 0 therefore has to be built before any handler runs.
    if (p == 0) {
        chkCopyToReturn = new QCheckBox(ui.frame);
        chkCopyToReturn->setObjectName(QStringLiteral("chkCopyToReturn"));
        grid->addWidget(chkCopyToReturn, row, 0, 1, 2);
    }
    page->layout()->addWidget(ui.frame);
    // textChanged also fires when the program sets the text, and this handler does not look at
    // isLoading. ShowManagerLayout therefore blocks the box's signals while it fills in the name.
    connect(ui.txtPipeName, &QLineEdit::textChanged, this,
            [this, p](const QString& text) { m_work.workPipeList[static_cast<size_t>(p)]->name = text; });
    // textEdited fires for the user's typing but not for setText. That keeps the rounded display
    // out of the stored value: 10 ft appears as 3.0 m, and reading that back would store about
    // 9.84 ft.
    connect(ui.txtPipeLength, &QLineEdit::textEdited, this,
            [this, p](const QString& text) { pipeLengthChanged(p, false, text); });
    connect(ui.txtExtraPipeLength, &QLineEdit::textEdited, this,
            [this, p](const QString& text) { pipeLengthChanged(p, true, text); });
    connect(ui.txtPipeLength, &QLineEdit::editingFinished, this, [this, p] { pipeLengthLeft(p, false); });
    connect(ui.txtExtraPipeLength, &QLineEdit::editingFinished, this, [this, p] { pipeLengthLeft(p, true); });
    const PipingInputRules rules = pipingInputRules();
    const auto feet = UnitConversion::scale(units::MetrePerFoot);
    const auto isMetric = [this] { return metric(); };
    // Makes a getter for one of the two lengths, in feet as stored. The pipe is looked up at each
    // call and not captured, so the guard sees whatever pipe the work list holds at that moment.
    const auto pipeValue = [this, p](bool extra) {
        return [this, p, extra] {
            const Pipe& pipe = *m_work.workPipeList[static_cast<size_t>(p)];
            return extra ? pipe.extraEqvLength : pipe.Length;
        };
    };
    const auto setPipeValue = [this, p](bool extra) {
        return [this, p, extra](double v) {
            // A value the guard puts back takes the same route as a typed one, including the copy
            // to the other pipe when the box is ticked. Writing the member directly would let the
            // two pipes drift apart.
            const bool copy = chkCopyToReturn && chkCopyToReturn->isChecked();
            if (extra)
                m_work.setPipeExtraLength(p, v, copy);
            else
                m_work.setPipeLength(p, v, copy);
        };
    };
    guardValue(this, ui.txtPipeLength, rules.pipeLength, feet, isMetric, pipeValue(false),
               setPipeValue(false));
    guardValue(this, ui.txtExtraPipeLength, rules.extraLength, feet, isMetric, pipeValue(true),
               setPipeValue(true));
    // `activated` comes from a user's choice and not from setCurrentText, so the refresh at the
    // end of the handler cannot set it off again.
    connect(ui.cbxPIPipeSize, &QComboBox::activated, this, [this, p] { pipeSizeChosen(p); });
    connect(ui.cbxPIPipeType, &QComboBox::activated, this, [this, p] { pipeTypeChosen(p); });
}

// Creates the controls for fitting category c (0 to 2). Each handler asks selectedFitting(c) for
// its target when it runs, so one set of boxes serves whichever row is current.
void frmPipeAndFittingManager::buildFittingFrame(int c, QWidget* page) {
    FittingControls& ui = m_fittings[static_cast<size_t>(c)];
    ui.frame = new QGroupBox(page);
    ui.frame->setObjectName(named(QStringLiteral("frmFitting"), c));
    auto* grid = new QGridLayout(ui.frame);
    ui.lblFittingType = label(named(QStringLiteral("lblFittingType"), c), ui.frame);
    ui.cbxFittingType = combo(named(QStringLiteral("cbxFittingType"), c), ui.frame);
    ui.lstFitting = new QListWidget(ui.frame);
    ui.lstFitting->setObjectName(named(QStringLiteral("lstFitting"), c));
    ui.btnAddFitting = new QPushButton(QStringLiteral("+"), ui.frame);
    ui.btnAddFitting->setObjectName(named(QStringLiteral("btnAddFitting"), c));
    ui.btnDeleteFitting = new QPushButton(QStringLiteral("-"), ui.frame);
    ui.btnDeleteFitting->setObjectName(named(QStringLiteral("btnDeleteFitting"), c));
    ui.lblFittingName = label(named(QStringLiteral("lblFittingName"), c), ui.frame);
    ui.txtFittingName = edit(named(QStringLiteral("txtFittingName"), c), ui.frame);
    ui.lblPipeType = label(named(QStringLiteral("lblPipeType"), c), ui.frame);
    ui.cbxFIPipeType = combo(named(QStringLiteral("cbxFIPipeType"), c), ui.frame);
    ui.lblPipeSize = label(named(QStringLiteral("lblPipeSize"), c), ui.frame);
    ui.cbxFIPipeSize = combo(named(QStringLiteral("cbxFIPipeSize"), c), ui.frame);
    ui.lblEqvLength = label(named(QStringLiteral("lblEqvLength"), c), ui.frame);
    ui.txtEqvLength = edit(named(QStringLiteral("txtEqvLength"), c), ui.frame);
    ui.lblVolume = label(named(QStringLiteral("lblVolume"), c), ui.frame);
    ui.txtVolume = edit(named(QStringLiteral("txtVolume"), c), ui.frame);
    // Both boxes start locked. ShowManagerLayout unlocks them when the selected fitting is of a
    // type whose values are typed by hand.
    ui.txtEqvLength->setEnabled(false);
    ui.txtVolume->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ui.btnAddFitting);
    buttons->addWidget(ui.btnDeleteFitting);
    // The list covers rows 0 to 4 of column 0 and the two buttons take row 5, level with the last
    // of the six caption rows in columns 1 and 2.
    grid->addWidget(ui.lstFitting, 0, 0, 5, 1);
    grid->addLayout(buttons, 5, 0);
    const std::pair<QWidget*, QWidget*> rows[] = {
        {ui.lblFittingType, ui.cbxFittingType}, {ui.lblFittingName, ui.txtFittingName},
        {ui.lblPipeType, ui.cbxFIPipeType},     {ui.lblPipeSize, ui.cbxFIPipeSize},
        {ui.lblEqvLength, ui.txtEqvLength},     {ui.lblVolume, ui.txtVolume},
    };
    int row = 0;
    for (const auto& [caption, value] : rows) {
        grid->addWidget(caption, row, 1);
        grid->addWidget(value, row, 2);
        ++row;
    }
    // The dialog opens on the pipes; lblMode_Click shows this frame when the mode changes.
    ui.frame->hide();
    page->layout()->addWidget(ui.frame);
    // This renames the fitting itself. The list row keeps its text, which is made of the category
    // word and a number and not of the name.
    connect(ui.txtFittingName, &QLineEdit::textChanged, this, [this, c](const QString& text) {
        if (isLoading) return;
        if (PipeFitting* f = selectedFitting(c)) f->name = text;
    });
    connect(ui.txtEqvLength, &QLineEdit::textEdited, this,
            [this, c](const QString& text) { fittingValueChanged(c, false, text); });
    connect(ui.txtVolume, &QLineEdit::textEdited, this,
            [this, c](const QString& text) { fittingValueChanged(c, true, text); });
    connect(ui.txtEqvLength, &QLineEdit::editingFinished, this, [this, c] { fittingValueLeft(c, false); });
    connect(ui.txtVolume, &QLineEdit::editingFinished, this, [this, c] { fittingValueLeft(c, true); });
    const PipingInputRules rules = pipingInputRules();
    const auto isMetric = [this] { return metric(); };
    // With no fitting selected the getter reports 0 and the matching setter does nothing, so the
    // guard can run on an empty list without touching a null pointer.
    const auto fittingValue = [this, c](bool volume) {
        return [this, c, volume] {
            const PipeFitting* f = selectedFitting(c);
            return f ? (volume ? f->volume : f->eqvLength) : 0.0;
        };
    };
    const auto setFittingValue = [this, c](bool volume) {
        return [this, c, volume](double v) {
            if (PipeFitting* f = selectedFitting(c)) (volume ? f->volume : f->eqvLength) = v;
        };
    };
    // The stored values are in feet and gallons whatever the display shows; these two scales take
    // them to metres and litres.
    guardValue(this, ui.txtEqvLength, rules.fittingLength, UnitConversion::scale(units::MetrePerFoot),
               isMetric, fittingValue(false), setFittingValue(false));
    guardValue(this, ui.txtVolume, rules.fittingVolume, UnitConversion::scale(units::LitrePerGallon),
               isMetric, fittingValue(true), setFittingValue(true));
    connect(ui.cbxFittingType, &QComboBox::activated, this, [this, c] { fittingTypeChosen(c); });
    connect(ui.cbxFIPipeType, &QComboBox::activated, this, [this, c] { fittingPipeChosen(c, false); });
    connect(ui.cbxFIPipeSize, &QComboBox::activated, this, [this, c] { fittingPipeChosen(c, true); });
    // Picking another row changes which fitting the boxes stand for, so captions, enabled states
    // and values are all shown anew.
    connect(ui.lstFitting, &QListWidget::itemClicked, this, [this] {
        if (!isLoading) refresh();
    });
    connect(ui.btnAddFitting, &QPushButton::clicked, this, [this, c] { addFitting(c); });
    connect(ui.btnDeleteFitting, &QPushButton::clicked, this, [this, c] { deleteFitting(c); });
}

// Asks the main window's menu at each call instead of keeping a copy, so display and parsing
// follow the setting in force at that moment.
bool frmPipeAndFittingManager::metric() const {
    return mainWindowHost().metricMenuChecked();
}

// Loads once, on the first show and before the base class handles the event. A later show of the
// same dialog object keeps its lists and the state of the check box.
void frmPipeAndFittingManager::showEvent(QShowEvent* event) {
    if (!m_loaded) Form_Load();
    QDialog::showEvent(event);
}

bool frmPipeAndFittingManager::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < 2; ++i)
            if (watched == lblMode[static_cast<size_t>(i)]) lblMode_Click(i);
    }
    // The press is acted on but not swallowed: the base class decides the result, so the label
    // still gets its event.
    return QDialog::eventFilter(watched, event);
}

void frmPipeAndFittingManager::Form_Load() {
    m_loaded = true;
    applyLanguageFonts(this);
    setWindowTitle(GetResourceText(12409));
    // Copying to the other pipe is on by default, so until the user clears the box an edit of one
    // pipe's length, size or type asks m_work to change the other too.
    chkCopyToReturn->setChecked(true);
    chkCopyToReturn->setText(GetResourceText(12408));
    // The order matters. The lists must be filled before ShowManagerLayout can select a row, and a
    // row must be selected before ShowManagerValues can find a fitting. isLoading keeps the
    // handlers that check it from storing anything meanwhile.
    isLoading = true;
    FillManagerLists();
    ShowManagerLayout();
    ShowManagerValues();
    isLoading = false;
}

// The ids go up in twos: 12304, 12306 and 12308 for categories 0, 1 and 2. The odd ids between
// them are the headings that lblMode_Click uses.
QString frmPipeAndFittingManager::categoryWord(int c) const {
    return GetResourceText(12304 + 2 * c);
}

void frmPipeAndFittingManager::FillManagerLists() {
    const QStringList sizes = pipeSizeListNames();
    const QStringList types = pipeTypeListNames();
    for (PipeControls& ui : m_pipes) {
        ui.cbxPIPipeSize->clear();
        ui.cbxPIPipeSize->addItems(sizes);
        ui.cbxPIPipeType->clear();
        ui.cbxPIPipeType->addItems(types);
    }
    for (int c = 0; c < 3; ++c) {
        FittingControls& ui = m_fittings[static_cast<size_t>(c)];
        ui.cbxFittingType->clear();
        // The upper bound is included, so a count of n gives n + 1 entries. An entry's position is
        // the fitting type id plus 3, so position 0 stands for type -3; reordering the entries
        // would break both conversions.
        for (int t = 0; t <= m_catalogue.totalFittingTypesCount; ++t)
            ui.cbxFittingType->addItem(m_catalogue.listOfFittingNames[t]);
        ui.cbxFIPipeSize->clear();
        ui.cbxFIPipeSize->addItems(sizes);
        ui.cbxFIPipeType->clear();
        ui.cbxFIPipeType->addItems(types);
        QSignalBlocker block(ui.lstFitting);
        ui.lstFitting->clear();
        const PipeFittingList& list = *m_work.workFittingList[static_cast<size_t>(c)];
        // Rows must match the work list one for one, since selectedFitting uses the row number as
        // the index. The text counts from 1, so index 0 ends in "#1".
        for (int k = 0; k < list.fittingCount; ++k)
            ui.lstFitting->addItem(categoryWord(c) + QStringLiteral(" #") + QString::number(k + 1));
        ui.lstFitting->setCurrentRow(-1);
    }
    m_showingPipes = true;
}

// Turns the current list row into a fitting. Returns null when no row is selected (-1) or when the
// row lies past fittingCount. The pointer is borrowed from the work list, so fetch it afresh in
// each handler instead of keeping it.
PipeFitting* frmPipeAndFittingManager::selectedFitting(int c) const {
    const int row = m_fittings[static_cast<size_t>(c)].lstFitting->currentRow();
    const PipeFittingList& list = *m_work.workFittingList[static_cast<size_t>(c)];
    if (row < 0 || row >= list.fittingCount) return nullptr;
    return list.fitting[row].get();
}

// Skipping an equal text also spares the user's cursor, selection and undo history, which setText
// would reset.
void frmPipeAndFittingManager::setQuietly(QLineEdit* e, const QString& text) {
    // A value shown is never read back from its rounded text.
    if (e->text() != text) e->setText(text);
}

void frmPipeAndFittingManager::ShowManagerLayout() {
    OKButton->setText(GetResourceText(9310));
    CancelButton->setText(GetResourceText(2861));
    PFMTabs->setTabText(0, GetResourceText(12312));
    PFMTabs->setTabText(1, GetResourceText(12313));
    PFMTabs->setTabText(2, GetResourceText(12314));
    lblPipingSectionName->setText(colon(12410));
    lblPipeUnitNameSelected->setText(unitName);
    // Applies to pipes mode alone. In fittings mode the colours and headings set by lblMode_Click
    // must survive a refresh, and this block would overwrite them. The tab titles are set first
    // because the headings are built from them.
    if (m_showingPipes) {
        for (int c = 0; c < 2; ++c)
            lblFittingCategory[static_cast<size_t>(c)]->setText(QStringLiteral(" ") + GetResourceText(1019) +
                                                                QStringLiteral(" - ") + PFMTabs->tabText(c));
        Picture1->setStyleSheet(QStringLiteral("#Picture1 { background-color: ") + rgb(0, 0, 96) +
                                QStringLiteral("; }"));
        for (QLabel* l : lblFittingCategory)
            l->setStyleSheet(QStringLiteral("background-color: ") + rgb(48, 48, 80) +
                             QStringLiteral("; color: white;"));
    }
    // The third page needs both a circuit unit and fittings mode. lblMode_Click applies the same
    // condition, so change the two together.
    PFMTabs->setTabVisible(2, unitType == CircuitUnit && !m_showingPipes);
    const QStringList typeNames = pipeTypeListNames();
    for (int p = 0; p < 2; ++p) {
        PipeControls& ui = m_pipes[static_cast<size_t>(p)];
        const Pipe& pipe = *m_work.workPipeList[static_cast<size_t>(p)];
        {
            QSignalBlocker block(ui.txtPipeName);
            ui.txtPipeName->setText(pipe.name);
        }
        ui.lblPipeName->setText(colon(12400));
        ui.lblSize->setText(colon(12403));
        ui.lblType->setText(colon(12404));
        // The size number is an offset into the text ids: size 2 gives 12242. On an editable combo
        // setCurrentText replaces the shown text but leaves currentIndex alone, so the index does
        // not tell what is displayed here.
        ui.cbxPIPipeSize->setCurrentText(ResourceTextOr(12240 + pipe.pipeSize));
        ui.cbxPIPipeType->setCurrentText(modPipeDiameterList::GetPipeTypeName(pipe.pipeType));
    }
    for (int c = 0; c < 3; ++c) {
        FittingControls& ui = m_fittings[static_cast<size_t>(c)];
        ui.lblFittingType->setText(colon(12405));
        ui.lblFittingName->setText(colon(12406));
        ui.lblPipeType->setText(colon(12121));
        ui.lblPipeSize->setText(colon(12120));
        ui.lblEqvLength->setText(colon(12407));
        const PipeFittingList& list = *m_work.workFittingList[static_cast<size_t>(c)];
        // An empty category shows the first catalogue name with a fixed size and type, and locks
        // the value boxes. The `continue` is essential, because the code after it dereferences the
        // selected fitting.
        if (list.fittingCount < 1) {
            QSignalBlocker block(ui.lstFitting);
            ui.lstFitting->setCurrentRow(-1);
            ui.cbxFittingType->setCurrentText(m_catalogue.listOfFittingNames[0]);
            ui.cbxFIPipeSize->setCurrentText(GetResourceText(12242));
            ui.cbxFIPipeType->setCurrentText(GetResourceText(2471));
            ui.txtEqvLength->setEnabled(false);
            ui.txtVolume->setEnabled(false);
            continue;
        }
        // Selects the first row when none is current, as after loading or a deletion. With at
        // least one fitting in the list, selectedFitting then returns a real pointer for the
        // dereference below.
        if (ui.lstFitting->currentRow() < 0) {
            QSignalBlocker block(ui.lstFitting);
            ui.lstFitting->setCurrentRow(0);
        }
        const PipeFitting& f = *selectedFitting(c);
        {
            QSignalBlocker block(ui.txtFittingName);
            ui.txtFittingName->setText(f.name);
        }
        // The reverse of the conversion in fittingTypeChosen: type -3 is entry 0 and type 2 is
        // entry 5. A type the catalogue does not list shows as empty text.
        const int typeIndex = f.fittingTypeID + 3;
        ui.cbxFittingType->setCurrentText(m_catalogue.listOfFittingNames.contains(typeIndex)
                                              ? m_catalogue.listOfFittingNames[typeIndex]
                                              : QString());
        ui.cbxFIPipeSize->setCurrentText(ResourceTextOr(12240 + f.pipeSize));
        ui.cbxFIPipeType->setCurrentText(modPipeDiameterList::GetPipeTypeName(f.pipeType));
        // Length and volume are open to typing for these two types; for the other types the boxes
        // are read-only.
        const bool typed = f.fittingTypeID == kBalancingValveFitting || f.fittingTypeID == kOtherFitting;
        ui.txtEqvLength->setEnabled(typed);
        ui.txtVolume->setEnabled(typed);
    }
    Q_UNUSED(typeNames);
}

// Writes the values and the captions that carry a unit. Stored numbers are multiplied on the way
// out and divided on the way in: 100 ft becomes 30.48 and shows as 30.5 m, while the pipe still
// holds 100.
void frmPipeAndFittingManager::ShowManagerValues() {
    const bool m = metric();
    const int lengthUnit = m ? 3306 : 3307;
    const int volumeUnit = m ? 12033 : 12034;
    const double lengthFactor = m ? units::MetrePerFoot : 1.0;
    const double volumeFactor = m ? units::LitrePerGallon : 1.0;
    for (int p = 0; p < 2; ++p) {
        PipeControls& ui = m_pipes[static_cast<size_t>(p)];
        const Pipe& pipe = *m_work.workPipeList[static_cast<size_t>(p)];
        ui.lblPipeLength->setText(withUnit(12401, lengthUnit));
        ui.lblExtraPipeLength->setText(withUnit(12402, lengthUnit));
        ui.lblPipeVolume->setText(withUnit(12030, volumeUnit));
        setQuietly(ui.txtPipeLength, Format(pipe.Length * lengthFactor, u"###0.0"));
        setQuietly(ui.txtExtraPipeLength, Format(pipe.extraEqvLength * lengthFactor, u"###0.0"));
        ui.lblVolumeResult->setText(Format(pipe.pipeFluidVolume * volumeFactor, u"###0.00"));
    }
    for (int c = 0; c < 3; ++c) {
        FittingControls& ui = m_fittings[static_cast<size_t>(c)];
        // Replaces the caption without a unit that ShowManagerLayout has just set, so this method
        // has to run second.
        ui.lblEqvLength->setText(withUnit(12407, lengthUnit));
        ui.lblVolume->setText(withUnit(12030, volumeUnit));
        if (const PipeFitting* f = selectedFitting(c)) {
            setQuietly(ui.txtEqvLength, Format(f->eqvLength * lengthFactor, u"###0.0"));
            setQuietly(ui.txtVolume, Format(f->volume * volumeFactor, u"###0.00"));
        }
    }
}

// Layout goes first because it may select a row, and the values step then reads the fitting of
// that row.
void frmPipeAndFittingManager::refresh() {
    ShowManagerLayout();
    ShowManagerValues();
}

// Runs at each keystroke and stores the length in feet. It leaves volumes and formatting to
// pipeLengthLeft; a refresh here would turn a typed "1" into "1.0" under the cursor.
void frmPipeAndFittingManager::pipeLengthChanged(int p, bool extra, const QString& text) {
    if (isLoading) return;
    const std::optional<double> v = parseLocaleNumber(text);
    const double factor = metric() ? units::MetrePerFoot : 1.0;
    const bool copy = chkCopyToReturn->isChecked();
    Pipe& pipe = *m_work.workPipeList[static_cast<size_t>(p)];
    // Empty or unreadable text counts as 0 for this pipe alone. The other pipe is not touched
    // while the user is between two numbers; pipeLengthLeft passes on a zero that remains.
    if (!v) {
        (extra ? pipe.extraEqvLength : pipe.Length) = 0;
        return;
    }
    // An infinite or not-a-number result is ignored and the last stored length stays.
    if (!std::isfinite(*v)) return;
    // In metric mode a typed 30.48 is divided by 0.3048 and stored as 100 ft; otherwise the factor
    // is 1.
    const double feet = *v / factor;
    if (extra)
        m_work.setPipeExtraLength(p, feet, copy);
    else
        m_work.setPipeLength(p, feet, copy);
    // A negative entry puts the box back to 0.0 at once. setText does not raise textEdited, so
    // this does not call the handler again.
    if (feet < 0)
        setQuietly(extra ? m_pipes[static_cast<size_t>(p)].txtExtraPipeLength
                         : m_pipes[static_cast<size_t>(p)].txtPipeLength,
                   Format(0, u"###0.0"));
}

void frmPipeAndFittingManager::pipeLengthLeft(int p, bool extra) {
    Pipe& pipe = *m_work.workPipeList[static_cast<size_t>(p)];
    const double value = extra ? pipe.extraEqvLength : pipe.Length;
    // Completes what pipeLengthChanged held back: a cleared box stored 0 in this pipe without
    // copying it, so the zero is handed to the setter here with copying on.
    if (value == 0 && chkCopyToReturn->isChecked()) {
        if (extra)
            m_work.setPipeExtraLength(p, 0, true);
        else
            m_work.setPipeLength(p, 0, true);
    }
    // Volumes are brought up to date before the refresh, which displays them.
    m_work.UpdatePipeVolumes();
    refresh();
}

void frmPipeAndFittingManager::pipeSizeChosen(int p) {
    PipeControls& ui = m_pipes[static_cast<size_t>(p)];
    // The index is looked up from the text and not taken from currentIndex, since the combo is
    // editable and its text can be set apart from its index.
    const auto size =
        static_cast<int16_t>(modPipeDiameterList::GetPipeSizeIndex(ui.cbxPIPipeSize->currentText()));
    m_work.setPipeSize(p, size, chkCopyToReturn->isChecked());
    refresh();
}

void frmPipeAndFittingManager::pipeTypeChosen(int p) {
    PipeControls& ui = m_pipes[static_cast<size_t>(p)];
    const auto type =
        static_cast<int16_t>(modPipeDiameterList::GetPipeTypeIndex(ui.cbxPIPipeType->currentText()));
    m_work.setPipeType(p, type, chkCopyToReturn->isChecked());
    refresh();
}

void frmPipeAndFittingManager::fittingValueChanged(int c, bool volume, const QString& text) {
    if (isLoading) return;
    PipeFitting* f = selectedFitting(c);
    if (!f) return;
    // A reference to the chosen member, so the assignments below change the fitting itself and one
    // body serves both boxes.
    double& value = volume ? f->volume : f->eqvLength;
    const std::optional<double> v = parseLocaleNumber(text);
    // Clearing the box stores 0 but leaves the text empty, so the user can go on typing;
    // fittingValueLeft writes the zero out later.
    if (!v) {
        value = 0;
        return;
    }
    if (!std::isfinite(*v)) return;
    const double factor = metric() ? (volume ? units::LitrePerGallon : units::MetrePerFoot) : 1.0;
    value = *v / factor;
    // Negative values are corrected in the fitting and in the box: -5 ends as a stored 0, shown as
    // 0.0 for a length or 0.00 for a volume.
    if (value < 0) {
        value = 0;
        FittingControls& ui = m_fittings[static_cast<size_t>(c)];
        setQuietly(volume ? ui.txtVolume : ui.txtEqvLength, Format(0, volume ? u"###0.00" : u"###0.0"));
    }
}

// Rewrites the text only for a stored 0, so an emptied box reads as zero. A nonzero entry keeps
// the digits as typed until the next refresh formats it.
void frmPipeAndFittingManager::fittingValueLeft(int c, bool volume) {
    PipeFitting* f = selectedFitting(c);
    if (!f) return;
    if ((volume ? f->volume : f->eqvLength) == 0) {
        FittingControls& ui = m_fittings[static_cast<size_t>(c)];
        setQuietly(volume ? ui.txtVolume : ui.txtEqvLength, Format(0, volume ? u"###0.00" : u"###0.0"));
    }
}

// The message only informs. The handlers undo nothing after it and go on to update the volumes and
// refresh, so the boxes show what the fitting then holds.
void frmPipeAndFittingManager::applyCatalogue(PipeFitting& f) {
    if (!applyFittingCatalogue(f, m_catalogue)) showNotCovered();
}

void frmPipeAndFittingManager::showNotCovered() {
    MsgBox(this, GetResourceText(15070), vbOKOnly | vbExclamation);
}

void frmPipeAndFittingManager::fittingTypeChosen(int c) {
    if (isLoading) return;
    PipeFitting* f = selectedFitting(c);
    if (!f) return;
    FittingControls& ui = m_fittings[static_cast<size_t>(c)];
    // The entry position less 3 is the type id, so entry 0 gives -3 and entry 5 gives 2.
    // currentIndex can be relied on here because `activated` follows a choice from the list.
    if (!chooseFittingType(*f, static_cast<int16_t>(ui.cbxFittingType->currentIndex() - 3), m_catalogue))
        showNotCovered();
    m_work.UpdatePipeVolumes();
    refresh();
}

// `size` tells which combo was used. Just that one member is written, and it must be stored before
// applyCatalogue, which works from the fitting it is given.
void frmPipeAndFittingManager::fittingPipeChosen(int c, bool size) {
    if (isLoading) return;
    PipeFitting* f = selectedFitting(c);
    if (!f) return;
    FittingControls& ui = m_fittings[static_cast<size_t>(c)];
    if (size)
        f->pipeSize =
            static_cast<int16_t>(modPipeDiameterList::GetPipeSizeIndex(ui.cbxFIPipeSize->currentText()));
    else
        f->pipeType =
            static_cast<int16_t>(modPipeDiameterList::GetPipeTypeIndex(ui.cbxFIPipeType->currentText()));
    applyCatalogue(*f);
    m_work.UpdatePipeVolumes();
    refresh();
}

void frmPipeAndFittingManager::addFitting(int c) {
    FittingControls& ui = m_fittings[static_cast<size_t>(c)];
    // The returned index serves as the new row number too, which holds as long as the widget and
    // the work list have the same length. Index 2 becomes the row ending in "#3".
    const int k = m_work.addFitting(c, categoryWord(c));
    ui.lstFitting->addItem(categoryWord(c) + QStringLiteral(" #") + QString::number(k + 1));
    ui.lstFitting->setCurrentRow(k);
    refresh();
}

void frmPipeAndFittingManager::deleteFitting(int c) {
    FittingControls& ui = m_fittings[static_cast<size_t>(c)];
    // The row is passed on even when nothing is selected (-1); a false result leaves list and
    // display untouched.
    if (!m_work.deleteFitting(c, ui.lstFitting->currentRow())) return;
    {
        // All rows are rebuilt so that the numbers stay without gaps: deleting #2 of three leaves
        // #1 and #2. Ending on row -1 lets the refresh select the first fitting that remains, if
        // there is one.
        QSignalBlocker block(ui.lstFitting);
        ui.lstFitting->clear();
        const PipeFittingList& list = *m_work.workFittingList[static_cast<size_t>(c)];
        for (int k = 0; k < list.fittingCount; ++k)
            ui.lstFitting->addItem(categoryWord(c) + QStringLiteral(" #") + QString::number(k + 1));
        ui.lstFitting->setCurrentRow(-1);
    }
    refresh();
}

// Switches the dialog between pipes (0) and fittings (1). It changes colours, headings and
// visibility but no value in m_work. A click on the label that is already active does nothing.
void frmPipeAndFittingManager::lblMode_Click(int i) {
    QLabel* clicked = lblMode[static_cast<size_t>(i)];
    if (clicked->property("modeColor").toString() != QLatin1String("inactive")) return;
    QLabel* other = lblMode[static_cast<size_t>(1 - i)];
    clicked->setStyleSheet(QStringLiteral("color: ") + (i == 0 ? rgb(0, 0, 128) : rgb(128, 0, 0)));
    clicked->setProperty("modeColor", QStringLiteral("active"));
    other->setStyleSheet(QStringLiteral("color: ") + rgb(192, 160, 192));
    other->setProperty("modeColor", QStringLiteral("inactive"));
    const bool pipes = i == 0;
    Picture1->setStyleSheet(QStringLiteral("#Picture1 { background-color: ") +
                            (pipes ? rgb(0, 0, 96) : rgb(64, 0, 0)) + QStringLiteral("; }"));
    for (QLabel* l : lblFittingCategory)
        l->setStyleSheet(QStringLiteral("background-color: ") + (pipes ? rgb(16, 16, 96) : rgb(96, 48, 48)) +
                         QStringLiteral("; color: white;"));
    if (pipes) {
        lblFittingCategory[0]->setText(QStringLiteral(" ") + GetResourceText(1019) + QStringLiteral(" - ") +
                                       GetResourceText(12312));
        lblFittingCategory[1]->setText(QStringLiteral(" ") + GetResourceText(1019) + QStringLiteral(" - ") +
                                       GetResourceText(12313));
    } else {
        // Uses ids 12305, 12307 and 12309, the headings that sit between the words of
        // categoryWord.
        for (int c = 0; c < 3; ++c)
            lblFittingCategory[static_cast<size_t>(c)]->setText(QStringLiteral(" ") +
                                                                GetResourceText(12305 + 2 * c));
    }
    PFMTabs->setTabVisible(2, !pipes && unitType == CircuitUnit);
    for (int p = 0; p < 2; ++p) {
        m_pipes[static_cast<size_t>(p)].frame->setVisible(pipes);
        m_fittings[static_cast<size_t>(p)].frame->setVisible(!pipes);
    }
    // The third page has no pipe frame, so its fitting frame is handled outside the loop over the
    // two pipes.
    m_fittings[2].frame->setVisible(!pipes);
    // Records the mode for later calls of ShowManagerLayout, which would otherwise restore the
    // pipe headings and hide the third tab at the next refresh.
    m_showingPipes = pipes;
}

// Nothing is stored here, since each edit has already gone into m_work as it was made. The button
// just closes the dialog with the accepted result.
void frmPipeAndFittingManager::OKButton_Click() {
    accept();
}

// Closes with the rejected result and rolls nothing back: m_work still holds the edits, so the
// opener has to look at the result before using it.
void frmPipeAndFittingManager::CancelButton_Click() {
    reject();
}

} // namespace cvn::piping
