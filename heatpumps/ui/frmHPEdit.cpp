// The heat pump catalogue editor: its wiring, catalogue and series commands.
#include "heatpumps/ui/frmHPEdit.h"

#include "common/core/FileAccess.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/SavedFile.h"
#include "common/core/TextFile.h"
#include "common/ui/ChangedFile.h"
#include "common/ui/ClaimedFile.h"
#include "common/ui/DerivedStateView.h"
#include "common/ui/LanguageFonts.h"
#include "common/ui/MainWindowHost.h"
#include "common/ui/MessageBox.h"
#include "heatpumps/core/PumpCatalogueFiles.h"
#include "heatpumps/core/PumpPerformance.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace cvn {

namespace {

QString sp(int id) {
    return QLatin1Char(' ') + GetResourceText(id);
}

} // namespace

frmHPEdit::frmHPEdit(QWidget* parent) : QWidget(parent), m_fitter(*this) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmHPEdit"));
    Commands commands;
    commands.mfg = [this] { MfgCombo_Click(); };
    commands.series = [this] { SeriesCombo_Click(); };
    commands.metric = [this] { MetricCheck_Click(); };
    commands.selectMfg = [this] { SelectMfgCombo_Click(); };
    commands.proceed = [this] { ProceedCommand_Click(); };
    commands.cancel = [this] { CancelCommand_Click(); };
    commands.pumpChosen = [this] { PumpNamesList_Click(); };
    commands.newPump = [this] { NewCommand_Click(); };
    commands.copy = [this] { CopyCommand_Click(); };
    commands.remove = [this] { RemoveCommand_Click(); };
    commands.reorder = [this] { ReorderCommand_Click(); };
    commands.clear = [this] { ClearCommand_Click(); };
    commands.save = [this] { SaveCommand_Click(); };
    commands.editSeries = [this] { EditSeriesCommand_Click(); };
    commands.deleteSeries = [this] { DeleteSeriesCommand_Click(); };
    commands.exit = [this] { ExitCommand_Click(); };
    commands.pumpModelEdited = [this] { PumpModelText_Change(); };
    commands.pumpType = [this] { PumpTypeOption_Click(); };
    commands.test = [this] { TestCommand_Click(); };
    commands.calculateCoefficients = [this](int mode) { CalculateCoefficientsCommand_Click(mode); };
    commands.coefficientsCalculate = [this](int set) { CoefficientsCalculateCommand_Click(set); };
    commands.zeroZap = [this](int index) { cmdZeroZap_Click(index); };
    setupUi(this, std::move(commands), this);
    m_data = new HPEditDataPane(*this, *this, fillingControls, switchingUnits,
                                {[this] { return metric(); }, [this] { return currentPump(); },
                                 [this]() -> const std::vector<pump>& { return seriesPumps; },
                                 [this] { showSaveState(); }},
                                this);
    // At load: the start panel, the list commands that need a pump disabled.
    showPanels(true, false, false, false);
    setListCommands(false);
    // Whatever changes the open series, through any control, shows its
    // unsaved state again: a control added needs nothing of its own.
    m_stateView = new DerivedStateView(this, [this] { showSaveState(); });
    showSaveState();
    resize(508, 488); // 7620 x 7320 twips
}

frmHPEdit::~frmHPEdit() = default;

bool frmHPEdit::metric() const {
    return m_metricCheck->isChecked();
}

int frmHPEdit::pumpCount() const {
    return PumpNamesList->count();
}

pump* frmHPEdit::currentPump() {
    const int row = PumpNamesList->currentRow();
    if (row < 0 || row >= static_cast<int>(seriesPumps.size())) return nullptr;
    return &seriesPumps[static_cast<size_t>(row)];
}

void frmHPEdit::showPumpMessage(const QString& text, PumpMessageStyle style, const QString& title) {
    MsgBox(this, text, vbOKOnly | (style == PumpMessageStyle::Warning ? vbExclamation : 0), title);
}

// ---- The data pane's commands, by the window's names ----

void frmHPEdit::SetPumpInfoFrameVariables() {
    m_data->SetPumpInfoFrameVariables();
}
void frmHPEdit::SetPumpDataTabsVariables() {
    m_data->SetPumpDataTabsVariables();
}
void frmHPEdit::SetPumpDataTabsSwitchVariables() {
    m_data->SetPumpDataTabsSwitchVariables();
}
void frmHPEdit::ShowPumpData(int index) {
    m_data->ShowPumpData(index);
}
void frmHPEdit::PumpTypeOption_Click() {
    m_data->PumpTypeOption_Click();
}
void frmHPEdit::cmdZeroZap_Click(int index) {
    m_data->cmdZeroZap_Click(index);
}

// The pump's name follows its model box, in the list too.
void frmHPEdit::PumpModelText_Change() {
    if (fillingControls) return;
    pump* p = currentPump();
    if (!p) return;
    p->name = PumpModelText->text();
    QListWidgetItem* item = PumpNamesList->currentItem();
    if (item && item->text() != p->name) item->setText(p->name);
    showSaveState();
}

// ---- Load and activation ----

void frmHPEdit::Form_Load() {
    setWindowTitle(GetResourceText(4001));
    applyLanguageFonts(this);
    // Cascade by the number of other child windows open.
    int k = mainWindowHost().windowCounter() - 1;
    k -= 4 * static_cast<int>(roundHalfEven(k / 4.0));
    const int offset = (300 * k + 500) / 15;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->move(offset, offset);
    else
        move(offset, offset);
    {
        const QSignalBlocker block(m_metricCheck);
        m_metricCheck->setChecked(mainWindowHost().metricMenuChecked());
    }
    fillingControls = true;
    activeSeriesIndex = {0, 0};
    seriesFileMissing = false;
    // The index this editor writes, while no other running copy of the
    // program holds it (its writes ask or are refused then).
    (void)m_listClaim.claim(PumpListFilePath());
    FillManufacturerCombos();
    SetPumpInfoFrameVariables();
    SetPumpDataTabsVariables();
    SetPumpDataTabsSwitchVariables();
    fillingControls = false;
}

void frmHPEdit::Form_Activate() {
    MainWindowHost& host = mainWindowHost();
    for (MainCommand c : {MainCommand::ToolbarSave, MainCommand::ToolbarPrint, MainCommand::FilePrint,
                          MainCommand::FilePrintSetup, MainCommand::FileSaveAs, MainCommand::FileSave})
        host.setCommandEnabled(c, false);
    host.setUnitMenus(true, metric());
}

void frmHPEdit::MetricCheck_Click() {
    switchingUnits = true;
    bool red[4];
    for (int i = 0; i < 2; ++i) {
        red[i] = isMarkedOutOfDate(CalculateCoefficientsCommand[i]);
        red[2 + i] = isMarkedOutOfDate(CoefficientsCalculateCommand[i]);
    }
    SetPumpDataTabsSwitchVariables();
    if (pumpCount() > 0) ShowPumpData(PumpNamesList->currentRow());
    for (int i = 0; i < 2; ++i) {
        if (red[i]) markOutOfDate(CalculateCoefficientsCommand[i], true);
        if (red[2 + i]) markOutOfDate(CoefficientsCalculateCommand[i], true);
    }
    switchingUnits = false;
}

// ---- Catalogue files ----

void frmHPEdit::ReadPumpList() {
    catalogue.ReadPumpList(*this);
    m_knownFiles.note(PumpListFilePath());
}

bool frmHPEdit::WritePumpList() {
    // Never over an index that another running copy of the program holds.
    FileClaim claim = m_listClaim;
    // Changed by another program, the index is read again once the edit is undone (No).
    if (!mayWriteOver(this, claim, m_knownFiles, PumpListFilePath(true), [&] { return m_listTaken = true; }))
        return false;
    QString error;
    if (catalogue.WritePumpList(&error)) {
        m_listClaim = claim;
        m_knownFiles.note(PumpListFilePath());
        if (onCatalogueWritten) onCatalogueWritten();
        return true;
    }
    MsgBox(this, error, vbOKOnly | vbExclamation);
    return false;
}

void frmHPEdit::readPumps(const QString& fileName, PumpMessageSink* messages) {
    PumpSeriesForEditing read = ReadPumpSeries(fileName, messages ? *messages : *this);
    if (read.missing) {
        seriesFileMissing = true;
        return;
    }
    clearPumpList();
    seriesFileVersion = read.version;
    seriesReadIncomplete = !read.complete;
    const int n = static_cast<int>(read.pumps.size());
    seriesPumps = std::move(read.pumps);
    if (n == 0) {
        PumpDataTabs->hide();
        PumpDataNoPumpsLabel->show();
        setListCommands(false);
        return;
    }
    pumpCounter = n;
    {
        const QSignalBlocker block(PumpNamesList);
        for (const pump& p : seriesPumps)
            PumpNamesList->addItem(p.name);
    }
    setListCommands(true);
    selectPumpRow(0);
    PumpDataTabs->setCurrentIndex(0);
    PumpDataTabs->show();
    PumpDataNoPumpsLabel->hide();
}

bool frmHPEdit::WritePumpFile(const QString& fileName) {
    if (seriesReadIncomplete) {
        MsgBox(this, GetResourceText(15025), vbOKOnly | vbExclamation);
        return false;
    }
    const PumpList& m = catalogue.mfgList[activeSeriesIndex[0]];
    const PumpSeriesInfo& s = m.seriesInfo[activeSeriesIndex[1]];
    std::vector<pump> pumps(seriesPumps.begin(), seriesPumps.begin() + pumpCount());
    // A number its reader would refuse, or a fit no heat pump can have, names
    // the pump and the input, and nothing is written; the box to look at is
    // shown.
    if (const auto refused = pumpSeriesRefusalAt(pumps, metric())) {
        MsgBox(this, refused->message, vbOKOnly | vbExclamation);
        // The number named, in the pump the window holds rather than the copy checked.
        PumpSeriesRefused shown = *refused;
        if (refused->pump >= 0)
            shown.number = numberAtSamePlace(pumps[size_t(refused->pump)], refused->number,
                                             seriesPumps[size_t(refused->pump)]);
        showRefusedEntry(shown);
        return false;
    }
    // Coefficients that are not what the ratings fit are saved only when the user says so.
    if (const QString unfitted = unfittedCoefficientsQuestion(pumps); !unfitted.isEmpty()) {
        const int answer = MsgBox(this, unfitted, vbYesNoCancel | vbQuestion, GetResourceText(1205));
        if (answer != vbYes && answer != vbNo) return false;
        if (answer == vbYes) {
            for (pump& p : seriesPumps)
                for (int set : unfittedSets(p))
                    (void)runPumpFit(m_fitter, p, set);
            if (currentPump()) ShowPumpData(PumpNamesList->currentRow());
            return WritePumpFile(fileName); // the fitted set, checked again
        }
    }
    // Never over a series that another running copy of the program edits.
    FileClaim claim = m_seriesClaim;
    const auto takeSeries = [&] {
        readPumps(fileName);
        noteSeriesHeld(PumpSeriesFilePath(fileName));
        return true;
    };
    if (!mayWriteOver(this, claim, m_knownFiles, PumpSeriesFilePath(fileName, true), takeSeries))
        return false;
    QString error;
    if (!cvn::WritePumpFile(fileName, m.mfgInfo, s, pumps, &error)) {
        MsgBox(this, error, vbOKOnly | vbExclamation);
        return false;
    }
    m_seriesClaim = claim;
    noteSeriesHeld(PumpSeriesFilePath(fileName)); // what the file holds now
    if (onCatalogueWritten) onCatalogueWritten();
    return true;
}

void frmHPEdit::showRefusedEntry(const PumpSeriesRefused& refused) {
    if (refused.pump < 0 || refused.pump >= pumpCount()) return;
    if (PumpNamesList->currentRow() != refused.pump) selectPumpRow(refused.pump);
    if (!refused.number) return;
    for (const auto& [bound, member] : m_data->pumpBoxes()) {
        if (member() != refused.number) continue;
        QLineEdit* box = bound;
        // A rated flow shows on both source tabs: the one of the mode refused.
        for (int k = 0; k < 2; ++k)
            if (box == FlowRateText[0][k]) box = FlowRateText[refused.mode][k];
        for (int i = 0; i < PumpDataTabs->count(); ++i)
            if (PumpDataTabs->widget(i)->isAncestorOf(box)) PumpDataTabs->setCurrentIndex(i);
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
        return;
    }
}

bool frmHPEdit::SaveCommand_Click() {
    const PumpList& m = catalogue.mfgList[activeSeriesIndex[0]];
    return WritePumpFile(m.seriesInfo[activeSeriesIndex[1]].FileName);
}

QStringList frmHPEdit::heldSeriesLines() const {
    if (activeSeriesIndex[0] < 0 || activeSeriesIndex[0] >= catalogue.mfgCount) return {};
    const PumpList& m = catalogue.mfgList[activeSeriesIndex[0]];
    if (activeSeriesIndex[1] < 0 || activeSeriesIndex[1] >= m.seriesCount) return {};
    const auto listed = std::min<std::size_t>(seriesPumps.size(), static_cast<std::size_t>(pumpCount()));
    const std::vector<pump> pumps(seriesPumps.begin(),
                                  seriesPumps.begin() + static_cast<std::ptrdiff_t>(listed));
    return pumpSeriesFileText(m.mfgInfo, m.seriesInfo[activeSeriesIndex[1]], pumps);
}

bool frmHPEdit::holdsUnsavedChanges() const {
    return m_saved.isSet() && m_saved.differs(heldSeriesLines());
}

void frmHPEdit::showSaveState() {
    const bool unsaved = holdsUnsavedChanges();
    if (SaveCommand->isEnabled() != unsaved) SaveCommand->setEnabled(unsaved);
}

void frmHPEdit::noteSeriesHeld(const QString& path) {
    m_seriesPath = path;
    m_knownFiles.note(path);
    m_saved.setSaved(heldSeriesLines(), path);
    showSaveState();
}

void frmHPEdit::noteNoSeriesHeld() {
    m_seriesClaim.release();
    m_seriesPath.clear();
    m_saved = SavedContent();
    showSaveState();
}

bool frmHPEdit::askSaveFirst() {
    const int answer = MsgBox(this, GetResourceText(4523), vbYesNoCancel | vbQuestion, GetResourceText(1205));
    if (answer == vbCancel) return false;
    if (answer == vbYes) return SaveCommand_Click(); // a failed save keeps the set open
    return true;
}

void frmHPEdit::closeEvent(QCloseEvent* event) {
    if (!m_unloaded && holdsUnsavedChanges() && !askSaveFirst()) {
        event->ignore();
        return;
    }
    if (!m_unloaded) {
        m_unloaded = true;
        if (onUnload) onUnload();
    }
    QWidget::closeEvent(event);
}

bool frmHPEdit::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        if (watched == SeriesInfoText[0] || watched == SeriesInfoText[1]) {
            // A file name typed with its extension loses it.
            const QString name = SeriesInfoText[1]->text();
            const qsizetype dot = name.indexOf(u'.');
            if (dot >= 0) SeriesInfoText[1]->setText(name.left(dot));
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Manufacturer and series lists ----

void frmHPEdit::FillManufacturerCombos() {
    ReadPumpList();
    mfgComboItems = {sp(4101), sp(4102)};
    for (int i = 0; i < catalogue.mfgCount; ++i)
        mfgComboItems << PumpCatalogueIndex::listText(catalogue.mfgList[i].mfgInfo.mfgName);
    setComboItems(MfgCombo, mfgComboItems);
    setComboItems(SeriesCombo, {});
    SeriesCombo->setPlaceholderText(sp(4103));
    QStringList select = mfgComboItems;
    select[0] = sp(4107);
    select[1] = sp(4108);
    setComboItems(SelectMfgCombo, select);
}

void frmHPEdit::refillManufacturerLists() {
    fillingControls = true;
    mfgComboItems = {sp(4101), sp(4102)};
    for (int i = 0; i < catalogue.mfgCount; ++i)
        mfgComboItems << PumpCatalogueIndex::listText(catalogue.mfgList[i].mfgInfo.mfgName);
    QStringList select = mfgComboItems;
    select[0] = sp(4107);
    select[1] = sp(4108);
    setComboItems(MfgCombo, mfgComboItems);
    setComboItems(SelectMfgCombo, select);
    fillingControls = false;
}

void frmHPEdit::FillSeriesCombo(const QString& text) {
    m_seriesListOf = text;
    fillingControls = true;
    bool matched = false;
    for (int i = 0; i < catalogue.mfgCount; ++i) {
        const PumpList& m = catalogue.mfgList[i];
        if (PumpCatalogueIndex::listText(m.mfgInfo.mfgName) != text) continue;
        matched = true;
        seriesComboItems.clear();
        for (int j = 0; j < m.seriesCount; ++j)
            seriesComboItems << PumpCatalogueIndex::listText(m.seriesInfo[j].seriesName);
        setComboItems(SeriesCombo, QStringList{sp(4104)} + seriesComboItems);
        showPanels(true, false, false, false);
        SeriesCombo->setFocus();
    }
    if (!matched) {
        setComboItems(SeriesCombo, {});
        SeriesCombo->setPlaceholderText(sp(4103));
        if (text == sp(4102)) {
            NoInfoPicture->hide();
            PumpInfoPicture->show();
            {
                const QSignalBlocker block(SelectMfgCombo);
                SelectMfgCombo->setCurrentIndex(0);
            }
            SelectMfgCombo->setEnabled(true);
            SelectMfgCombo->setFocus();
            PumpDataPicture->hide();
            InsidePumpInfoPicture->hide();
        } else if (text == sp(4101)) {
            showPanels(true, false, false, false);
        }
    }
    fillingControls = false;
}

void frmHPEdit::MfgCombo_Click() {
    if (fillingControls) return;
    const QString text = MfgCombo->currentText();
    // The manufacturer whose series the list shows, chosen again, is no
    // other one: its series stays chosen.
    if (!m_seriesListOf.isEmpty() && m_seriesListOf == text) return;
    if (!mayLeaveSeries()) return;
    fillingControls = true;
    FillSeriesCombo(text);
    for (int i = 0; i < catalogue.mfgCount; ++i) {
        const PumpList& m = catalogue.mfgList[i];
        if (PumpCatalogueIndex::listText(m.mfgInfo.mfgName) != text) continue;
        // A manufacturer listed without series has no file to read. What
        // its first series' file says is told when that series is chosen.
        struct Quiet : PumpMessageSink {
            void showPumpMessage(const QString&, PumpMessageStyle, const QString&) override {}
        } quiet;
        if (m.seriesCount > 0) readPumps(m.seriesInfo[0].FileName, &quiet);
        activeSeriesIndex[0] = i;
        break;
    }
    // The question has been answered: the set shown before is left, and
    // the series list holds no series open.
    noteNoSeriesHeld();
}

void frmHPEdit::SeriesCombo_Click() {
    if (!mayLeaveSeries()) return;
    if (fillingControls) return;
    const QString text = SeriesCombo->currentText();
    for (int i = 0; i < catalogue.mfgCount; ++i) {
        const PumpList& m = catalogue.mfgList[i];
        // The series of the manufacturer the list holds, whatever another one names its own.
        if (PumpCatalogueIndex::listText(m.mfgInfo.mfgName) != m_seriesListOf) continue;
        for (int j = 0; j < m.seriesCount; ++j) {
            if (PumpCatalogueIndex::listText(m.seriesInfo[j].seriesName) != text) continue;
            seriesFileMissing = false;
            // A series another running copy of the program edits is written
            // there (here it opens read-only, if the user wants it).
            const ClaimForOpen claim =
                claimForOpen(this, m_seriesClaim, PumpSeriesFilePath(m.seriesInfo[j].FileName));
            if (claim.open) readPumps(m.seriesInfo[j].FileName);
            activeSeriesIndex = {i, j};
            if (!claim.open || seriesFileMissing) {
                {
                    const QSignalBlocker block(SeriesCombo);
                    SeriesCombo->setCurrentIndex(0);
                }
                showPanels(true, false, false, false);
                seriesFileMissing = false;
                noteNoSeriesHeld();
            } else {
                showPanels(false, false, false, true);
                m_seriesClaim = claim.claim;
                // What was read, as Save would write it again.
                noteSeriesHeld(PumpSeriesFilePath(m.seriesInfo[j].FileName));
            }
            return;
        }
    }
    showPanels(true, false, false, false);
    noteNoSeriesHeld(); // the set shown before is left
}

bool frmHPEdit::mayLeaveSeries() {
    // Asked whichever panel shows: the information frame of Edit Series holds the set too.
    if (!holdsUnsavedChanges() || askSaveFirst()) return true;
    // Cancel, or a save that failed: the lists show again the series whose pumps are shown.
    const PumpList& m = catalogue.mfgList[activeSeriesIndex[0]];
    const QSignalBlocker blockMfg(MfgCombo), blockSeries(SeriesCombo);
    MfgCombo->setCurrentIndex(
        MfgCombo->findText(PumpCatalogueIndex::listText(m.mfgInfo.mfgName), Qt::MatchExactly));
    SeriesCombo->setCurrentIndex(SeriesCombo->findText(
        PumpCatalogueIndex::listText(m.seriesInfo[activeSeriesIndex[1]].seriesName), Qt::MatchExactly));
    return false;
}

void frmHPEdit::SelectMfgCombo_Click() {
    const QString text = SelectMfgCombo->currentText();
    if (text == sp(4107)) {
        InsidePumpInfoPicture->hide();
    } else if (text == sp(4108)) {
        setInfoBoxesEditable(true);
        for (QLineEdit* box : ManufacturerAddressText)
            box->clear();
        for (QLineEdit* box : SeriesInfoText)
            box->clear();
        SeriesInfoDTPicker->setDate(QDate::currentDate());
        InsidePumpInfoPicture->show();
        ManufacturerAddressText[0]->setFocus();
        existingMfgSelected = false;
        infoFrameMode = QStringLiteral("newMfg");
    } else {
        for (int i = 0; i < catalogue.mfgCount; ++i) {
            const PumpList& m = catalogue.mfgList[i];
            if (PumpCatalogueIndex::listText(m.mfgInfo.mfgName) != text) continue;
            // Nothing of the manufacturer's series is read here: the frame
            // needs only the index, and the open set stays as it is.
            selectedMfgIndex = i;
            existingMfgSelected = true;
            infoFrameMode = QStringLiteral("newSeries");
            setInfoBoxesEditable(false);
            const PumpManufacturerInfo& info = m.mfgInfo;
            const QString fields[5] = {info.mfgName, info.addressLine1, info.addressLine2, info.country,
                                       info.phone};
            for (int k = 0; k < 5; ++k)
                ManufacturerAddressText[k]->setText(fields[k]);
            for (QLineEdit* box : SeriesInfoText)
                box->clear();
            SeriesInfoDTPicker->setDate(QDate::currentDate());
            InsidePumpInfoPicture->show();
            SeriesInfoText[0]->setFocus();
            break;
        }
    }
    ProceedCommand->setText(GetResourceText(4119));
}

void frmHPEdit::FillPumpInfoFrame() {
    fillingControls = true;
    const PumpList& m = catalogue.mfgList[activeSeriesIndex[0]];
    const QString fields[5] = {m.mfgInfo.mfgName, m.mfgInfo.addressLine1, m.mfgInfo.addressLine2,
                               m.mfgInfo.country, m.mfgInfo.phone};
    for (int k = 0; k < 5; ++k)
        ManufacturerAddressText[k]->setText(fields[k]);
    const PumpSeriesInfo& s = m.seriesInfo[activeSeriesIndex[1]];
    SeriesInfoText[0]->setText(s.seriesName);
    SeriesInfoText[1]->setText(s.FileName);
    SeriesInfoDTPicker->setDate(s.currentDate);
    fillingControls = false;
}

void frmHPEdit::CancelCommand_Click() {
    if (infoFrameMode != QLatin1String("Return")) {
        NoInfoPicture->show();
        PumpInfoPicture->hide();
        FillManufacturerCombos();
    } else {
        PumpInfoPicture->hide();
        PumpDataPicture->show();
    }
}

void frmHPEdit::EditSeriesCommand_Click() {
    setInfoBoxesEditable(true);
    FillPumpInfoFrame();
    fillingControls = true;
    const int at = SelectMfgCombo->findText(
        PumpCatalogueIndex::listText(catalogue.mfgList[activeSeriesIndex[0]].mfgInfo.mfgName),
        Qt::MatchExactly);
    {
        const QSignalBlocker block(SelectMfgCombo);
        SelectMfgCombo->setCurrentIndex(at);
    }
    fillingControls = false;
    SelectMfgCombo->setEnabled(false);
    showPanels(false, true, true, false);
    infoFrameMode = QStringLiteral("Return");
    ProceedCommand->setText(GetResourceText(2868));
}

PumpManufacturerInfo frmHPEdit::frameManufacturer() const {
    return {ManufacturerAddressText[0]->text(), ManufacturerAddressText[1]->text(),
            ManufacturerAddressText[2]->text(), ManufacturerAddressText[3]->text(),
            ManufacturerAddressText[4]->text()};
}

PumpSeriesInfo frmHPEdit::frameSeries() const {
    // The file name box loses a typed extension when it is left; Proceed
    // takes it the same way, whichever control had the focus.
    QString file = SeriesInfoText[1]->text();
    const qsizetype dot = file.indexOf(u'.');
    if (dot >= 0) file = file.left(dot);
    return {SeriesInfoText[0]->text(), file, SeriesInfoDTPicker->date()};
}

frmHPEdit::CatalogueSnapshot frmHPEdit::takeSnapshot(const QStringList& seriesFileNames) const {
    CatalogueSnapshot snap;
    snap.catalogue = catalogue;
    snap.seriesPumps = seriesPumps;
    snap.activeSeriesIndex = activeSeriesIndex;
    snap.infoFrameMode = infoFrameMode;
    snap.existingMfgSelected = existingMfgSelected;
    snap.seriesReadIncomplete = seriesReadIncomplete;
    snap.seriesFileVersion = seriesFileVersion;
    snap.pumpCounter = pumpCounter;
    snap.saved = m_saved;
    for (const QString& name : seriesFileNames) {
        const QString path = PumpSeriesFilePath(name);
        std::optional<QByteArray> bytes;
        try {
            bytes = readFileBytes(path, fileBound::Document);
        } catch (const VbError&) {
            // No file there (or none that can be read): none is put back.
        }
        snap.files.emplace_back(path, std::move(bytes));
    }
    return snap;
}

void frmHPEdit::restoreSnapshot(const CatalogueSnapshot& snap) {
    // Series files back as they were: the old bytes, or no file.
    for (const auto& [path, bytes] : snap.files) {
        if (bytes)
            writeFileAtomically(path, *bytes);
        else if (QFileInfo(path).isFile())
            QFile::remove(path);
        m_knownFiles.note(path); // as this editor leaves it
    }
    catalogue = snap.catalogue;
    seriesPumps = snap.seriesPumps;
    activeSeriesIndex = snap.activeSeriesIndex;
    infoFrameMode = snap.infoFrameMode;
    existingMfgSelected = snap.existingMfgSelected;
    seriesReadIncomplete = snap.seriesReadIncomplete;
    seriesFileVersion = snap.seriesFileVersion;
    pumpCounter = snap.pumpCounter;
    m_saved = snap.saved;
    refillManufacturerLists();
    {
        const QSignalBlocker block(PumpNamesList);
        PumpNamesList->clear();
        for (int i = 0; i < pumpCount(); ++i)
            PumpNamesList->addItem(seriesPumps[size_t(i)].name);
    }
    if (std::exchange(m_listTaken, false)) ExitCommand_Click(); // the index as another program left it
}

void frmHPEdit::ProceedCommand_Click() {
    const PumpManufacturerInfo mfg = frameManufacturer();
    const PumpSeriesInfo series = frameSeries();
    const bool editing = infoFrameMode == QLatin1String("Return");
    const int check = catalogue.CheckSeriesEntry(
        mfg, series, editing, !existingMfgSelected || editing, activeSeriesIndex[0], activeSeriesIndex[1],
        infoFrameMode == QLatin1String("newSeries") ? selectedMfgIndex : -1);
    if (check != 0) {
        MsgBox(this, PumpCatalogueIndex::checkMessage(check), vbOKOnly | vbExclamation);
        return;
    }
    // A file of that name that cannot be read is neither taken nor written over.
    if (const auto unreadable = pumpFileUnreadable(PumpSeriesFilePath(series.FileName));
        unreadable && !unreadable->missing) {
        MsgBox(this, unreadable->message, vbOKOnly | vbExclamation);
        return;
    }
    // The change touches the index, the new series file and (when editing)
    // the open series' file: all of them are written, or none stays changed.
    QStringList touched{series.FileName};
    if (editing) touched << catalogue.mfgList[activeSeriesIndex[0]].seriesInfo[activeSeriesIndex[1]].FileName;
    const CatalogueSnapshot before = takeSnapshot(touched);
    bool written = true;

    if (SeriesInfoText[1]->text() != series.FileName) write(SeriesInfoText[1], series.FileName);
    auto refill = [this] { refillManufacturerLists(); };
    auto newSeriesFile = [this, &series, &written] {
        clearPumpList();
        seriesPumps.clear();
        seriesReadIncomplete = false;
        if (pumpFileExists(PumpSeriesFilePath(series.FileName))) {
            readPumps(series.FileName);
            return pumpCount() > 0;
        }
        written = WritePumpFile(series.FileName) && written;
        return false;
    };
    if (infoFrameMode == QLatin1String("newMfg")) {
        activeSeriesIndex[0] = catalogue.InsertNewManufacturer(mfg, series);
        activeSeriesIndex[1] = 0;
        refill();
        if (newSeriesFile()) {
            // An existing file of that name: fields left empty take its manufacturer block.
            PumpManufacturerInfo& info = catalogue.mfgList[activeSeriesIndex[0]].mfgInfo;
            const PumpManufacturerInfo& fromFile = seriesPumps[0].mfgInfo;
            if (info.addressLine1.isEmpty()) info.addressLine1 = fromFile.addressLine1;
            if (info.addressLine2.isEmpty()) info.addressLine2 = fromFile.addressLine2;
            if (info.country.isEmpty()) info.country = fromFile.country;
            if (info.phone.isEmpty()) info.phone = fromFile.phone;
            infoFrameMode = QStringLiteral("Return");
        }
        written = written && WritePumpList();
    } else if (infoFrameMode == QLatin1String("newSeries")) {
        activeSeriesIndex[0] = selectedMfgIndex;
        activeSeriesIndex[1] = catalogue.InsertNewSeries(selectedMfgIndex, series);
        if (pumpFileExists(PumpSeriesFilePath(series.FileName))) {
            clearPumpList();
            seriesPumps.clear();
            readPumps(series.FileName);
            infoFrameMode = QStringLiteral("Return");
        } else {
            newSeriesFile();
        }
        written = written && WritePumpList();
        if (written) existingMfgSelected = false;
    } else {
        int m = activeSeriesIndex[0], s = activeSeriesIndex[1];
        catalogue.UpdateSeriesInformation(m, s, mfg, series);
        activeSeriesIndex = {m, s};
        refill();
        written = WritePumpFile(series.FileName) && WritePumpList();
        if (written) SelectMfgCombo->setEnabled(true);
    }
    if (!written) {
        // The message has been shown; the frame stays open with its entries.
        restoreSnapshot(before);
        return;
    }
    NewCommand->setEnabled(true);
    afterSeriesStored();
    // The series it holds now, claimed while no other copy of the program holds it.
    const QString held =
        PumpSeriesFilePath(catalogue.mfgList[activeSeriesIndex[0]].seriesInfo[activeSeriesIndex[1]].FileName);
    (void)m_seriesClaim.claim(held);
    noteSeriesHeld(held); // the series as its file holds it now
}

void frmHPEdit::afterSeriesStored() {
    const PumpList& m = catalogue.mfgList[activeSeriesIndex[0]];
    const QString mfgText = PumpCatalogueIndex::listText(m.mfgInfo.mfgName);
    fillingControls = true;
    {
        const QSignalBlocker block(MfgCombo);
        MfgCombo->setCurrentIndex(MfgCombo->findText(mfgText, Qt::MatchExactly));
    }
    fillingControls = false;
    FillSeriesCombo(mfgText);
    fillingControls = true;
    {
        const QSignalBlocker block(SeriesCombo);
        SeriesCombo->setCurrentIndex(SeriesCombo->findText(
            PumpCatalogueIndex::listText(m.seriesInfo[activeSeriesIndex[1]].seriesName), Qt::MatchExactly));
    }
    fillingControls = false;
    if (infoFrameMode != QLatin1String("Return")) {
        clearPumpList();
        setListCommands(false);
        showPanels(false, false, false, true);
        PumpDataTabs->hide();
        PumpDataNoPumpsLabel->show();
    } else {
        showPanels(false, false, false, true);
        PumpDataTabs->setVisible(pumpCount() > 0);
        PumpDataNoPumpsLabel->setVisible(pumpCount() == 0);
    }
}

void frmHPEdit::DeleteSeriesCommand_Click() {
    if (MsgBox(this, GetResourceText(4517), vbYesNo | vbExclamation, GetResourceText(4518)) != vbYes) return;
    const CatalogueSnapshot before = takeSnapshot({});
    catalogue.DeleteSeries(activeSeriesIndex[0], activeSeriesIndex[1]);
    if (!WritePumpList()) {
        restoreSnapshot(before);
        return;
    }
    showPanels(true, false, false, false);
    clearPumpList();
    seriesPumps.clear();
    noteNoSeriesHeld();
    refillManufacturerLists();
    fillingControls = true;
    setComboItems(SeriesCombo, {});
    SeriesCombo->setPlaceholderText(sp(4103));
    fillingControls = false;
    activeSeriesIndex = {0, 0};
}

void frmHPEdit::ExitCommand_Click() {
    if (holdsUnsavedChanges() && !askSaveFirst()) return;
    noteNoSeriesHeld();
    showPanels(true, false, false, false);
    FillManufacturerCombos();
}

// ---- The pump list ----

void frmHPEdit::selectPumpRow(int row) {
    if (PumpNamesList->currentRow() == row)
        PumpNamesList_Click();
    else
        PumpNamesList->setCurrentRow(row); // runs the selection handling
}

void frmHPEdit::PumpNamesList_Click() {
    if (!currentPump()) return;
    SetTestDefaults();
    ShowPumpData(PumpNamesList->currentRow());
}

void frmHPEdit::CreatePumpRecord(int index) {
    cvn::CreatePumpRecord(seriesPumps, index, pumpCount());
}

void frmHPEdit::CopyPumpData(int source, int target) {
    seriesPumps[static_cast<size_t>(target)] = seriesPumps[static_cast<size_t>(source)];
}

void frmHPEdit::NewCommand_Click() {
    const int n = pumpCount();
    if (n == 0) pumpCounter = 0;
    seriesPumps.resize(static_cast<size_t>(n) + 1);
    CreatePumpRecord(n);
    pump& p = seriesPumps[static_cast<size_t>(n)];
    p.name = GetResourceText(4246) + QLatin1Char(' ') + QString::number(pumpCounter + 1);
    const PumpList& m = catalogue.mfgList[activeSeriesIndex[0]];
    p.mfgInfo = m.mfgInfo;
    p.seriesInfo = m.seriesInfo[activeSeriesIndex[1]];
    PumpDataTabs->show();
    PumpDataNoPumpsLabel->hide();
    setListCommands(true);
    PumpNamesList->addItem(p.name);
    selectPumpRow(n);
    pumpCounter += 1;
    showSaveState();
}

void frmHPEdit::CopyCommand_Click() {
    const int s = PumpNamesList->currentRow();
    const int n = pumpCount();
    seriesPumps.resize(static_cast<size_t>(n) + 1);
    CreatePumpRecord(n);
    CopyPumpData(s, n);
    pump& p = seriesPumps[static_cast<size_t>(n)];
    p.name = p.name + QLatin1Char(' ') + GetResourceText(4215);
    PumpNamesList->addItem(p.name);
    selectPumpRow(n);
    pumpCounter += 1;
    CalculateCoefficientsCommand_Click(0);
    CalculateCoefficientsCommand_Click(1);
    CoefficientsCalculateCommand_Click(0);
    CoefficientsCalculateCommand_Click(1);
    showSaveState();
}

void frmHPEdit::RemoveCommand_Click() {
    if (MsgBox(this, GetResourceText(4521), vbYesNo | vbExclamation, GetResourceText(4522)) != vbYes) return;
    const int s = PumpNamesList->currentRow();
    {
        const QSignalBlocker block(PumpNamesList);
        delete PumpNamesList->takeItem(s);
    }
    seriesPumps.erase(seriesPumps.begin() + s);
    const int m = pumpCount();
    if (m > 0) {
        const int select = s == m ? s - 1 : s;
        {
            const QSignalBlocker block(PumpNamesList);
            PumpNamesList->setCurrentRow(-1);
        }
        selectPumpRow(select);
    } else {
        // The emptied series differs from its file, so that it can be saved.
        setListCommands(false);
        pumpCounter = 0;
        PumpDataTabs->hide();
        PumpDataNoPumpsLabel->show();
    }
    showSaveState();
}

void frmHPEdit::ReorderCommand_Click() {
    const int n = pumpCount();
    clearPumpList();
    seriesPumps.resize(static_cast<size_t>(n) + 1);
    CreatePumpRecord(n); // the exchange slot
    for (int i = 0; i <= n - 2; ++i)
        for (int j = i + 1; j <= n - 1; ++j)
            if (PumpCatalogueIndex::compareNames(seriesPumps[size_t(i)].name, seriesPumps[size_t(j)].name) >
                0) {
                CopyPumpData(i, n);
                CopyPumpData(j, i);
                CopyPumpData(n, j);
            }
    seriesPumps.resize(static_cast<size_t>(n));
    {
        const QSignalBlocker block(PumpNamesList);
        for (int i = 0; i < n; ++i)
            PumpNamesList->addItem(seriesPumps[size_t(i)].name);
    }
    selectPumpRow(0);
    showSaveState();
}

void frmHPEdit::ClearCommand_Click() {
    if (MsgBox(this, GetResourceText(4519), vbYesNo | vbExclamation, GetResourceText(4520)) != vbYes) return;
    PumpDataTabs->hide();
    PumpDataNoPumpsLabel->show();
    setListCommands(false);
    clearPumpList();
    seriesPumps.clear();
    showSaveState();
}

// ---- Fits and test ----

void frmHPEdit::CalculateCoefficientsCommand_Click(int index) {
    pump* p = currentPump();
    if (!p) return;
    m_fitter.FitSourceCoefficients(*p, index);
    m_data->showCoefficients(*p);
    for (int k = 0; k < 2; ++k)
        write(FlowFactorText[index][k], cvn::FlowFactorText(p->flowCf[k][index]));
    markOutOfDate(CalculateCoefficientsCommand[index], false);
    showSaveState();
}

void frmHPEdit::CoefficientsCalculateCommand_Click(int index) {
    markOutOfDate(CoefficientsCalculateCommand[index], false);
    pump* p = currentPump();
    if (!p) return;
    const bool fitted = m_fitter.FitCorrectionCoefficients(*p, index);
    m_data->showCoefficients(*p);
    if (!fitted) markOutOfDate(CoefficientsCalculateCommand[index], true);
    showSaveState();
}

void frmHPEdit::TestCommand_Click() {
    pump* p = currentPump();
    if (!p) return;
    for (int m = 0; m <= 1; ++m) {
        const PumpPerformance r = EvaluatePumpPerformance(*p, m, testSourceEWT[m], testLoadTemperature[m],
                                                          testLoadFlow[m], testSourceFlow[m]);
        testCapacity[m] = r.capacity;
        testPower[m] = r.power;
        testCOP[m] = PumpTestCOP(testCapacity[m], testPower[m]);
        m_data->applyTestLabels(m);
    }
}

void frmHPEdit::SetTestDefaults() {
    const pump* p = currentPump();
    if (!p) return;
    testSourceEWT[0] = p->ewt[4].temperature;
    testSourceEWT[1] = p->ewt[1].temperature;
    const double f0 = p->ewt[3].flowRate[0].flowRate, f1 = p->ewt[3].flowRate[1].flowRate;
    testSourceFlow[0] = testSourceFlow[1] = f1 > f0 ? (f0 + f1) / 2 : f0;
    for (int m = 0; m <= 1; ++m) {
        testLoadTemperature[m] =
            p->eat[3].temperature[m] == 0 ? p->eat[1].temperature[m] : p->eat[2].temperature[m];
        testLoadFlow[m] = p->nominalFlow;
        testCapacity[m] = testPower[m] = testCOP[m] = 0;
    }
}

} // namespace cvn
