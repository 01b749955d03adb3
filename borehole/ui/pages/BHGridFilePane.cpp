// The grid-file part of the borehole window's Pattern page: opening, reading and showing grid files.
#include "borehole/ui/pages/BHGridFilePane.h"

#include "borehole/core/BoreholeDesign.h"
#include "borehole/core/PatternLayout.h"
#include "common/core/FileClaim.h"
#include "common/core/Folders.h"
#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"
#include "common/ui/ChangedFile.h"
#include "common/ui/ClaimedFile.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"
#include "contracts/core/GridDataOpener.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace cvn {

namespace {
// Runs `f` as the scope it is made in ends, however it ends.
template <class F> struct AtScopeEnd {
    F f;
    ~AtScopeEnd() { f(); }
};
template <class F> AtScopeEnd(F) -> AtScopeEnd<F>;
} // namespace

BHGridFilePane::BHGridFilePane(BHGridFileHooks hooks) : m_h(std::move(hooks)) {}

BoreholeDesign& BHGridFilePane::d() const {
    return m_h.design();
}

QString BHGridFilePane::noFileText() {
    return ResourceTextOr(9037, QString());
}

void BHGridFilePane::setFileNameBoxes(const QString& t) {
    m_fileNameWriting = true;
    for (QLineEdit* e : m_h.fileNameText)
        if (e) e->setText(t);
    m_fileNameWriting = false;
}

void BHGridFilePane::fileNameChanged(int index) {
    const AtScopeEnd letGo{[this] { letGoOfUnusedFiles(); }};
    QLineEdit* box = m_h.fileNameText[static_cast<size_t>(index)];
    const QString shown = box ? box->text() : QString();
    if (d().gridFileName != QLatin1String(kNoGridFile)) {
        if (shown != d().gridFileName) d().gFunctionStale = true;
        setFileNameBoxes(d().gridFileName);
    } else if (d().moduleConnected) {
        if (shown != m_gridFileNameGB) d().gFunctionStale = true;
        setFileNameBoxes(m_gridFileNameGB);
    } else {
        setFileNameBoxes(noFileText());
        d().gFunctionStale = true;
    }
}

void BHGridFilePane::setGridCommandsEnabled(bool clearAndShow) {
    m_h.gridBrowseCommand[1]->setEnabled(clearAndShow);
    m_h.gridBrowseCommand[2]->setEnabled(clearAndShow);
}

bool BHGridFilePane::takeGridRead(const GridReadResult& r) {
    const int n = static_cast<int>(r.points.size());
    bool changed = m_previousGridCount != n;
    for (int i = 0; !changed && i < n; ++i)
        changed = m_previousGridData.at(i, 0) != r.points[static_cast<size_t>(i)].x ||
                  m_previousGridData.at(i, 1) != r.points[static_cast<size_t>(i)].y;
    if (changed) d().gFunctionStale = true;
    d().numberOfBoreholes = static_cast<int16_t>(n);
    d().gridCoordinates.assign(static_cast<size_t>(n) + 1, {0.0, 0.0});
    m_previousGridData.redim(n);
    m_acGridData.redim(n);
    for (int i = 0; i < n; ++i) {
        const GridPoint& p = r.points[static_cast<size_t>(i)];
        d().gridCoordinates[static_cast<size_t>(i)] = {p.x, p.y};
        m_previousGridData.set(i, 0, p.x);
        m_previousGridData.set(i, 1, p.y);
        m_acGridData.set(i, 0, p.x);
        m_acGridData.set(i, 1, p.y);
    }
    m_previousGridCount = n;
    // The runs rest on the file as it was read here.
    d().gridFileLines = r.lines;
    d().gridFileDigest = r.digest;
    return true;
}

QString BHGridFilePane::gridPathOf(const QString& name) {
    const ResolvedName named = resolveName(name, NameScope::BelowFolder, gridFilesFolder(), true);
    return named.ok() && !name.isEmpty() ? findFileCaseInsensitive(named.path) : QString();
}

QString BHGridFilePane::usedGridFile() const {
    if (d().useExternalGrid == 0 || !d().gridFileChosen() || d().gridFileDigest.isEmpty()) return {};
    const QString path = gridPathOf(d().gridFileName);
    return m_known.knows(path) ? path : QString();
}

void BHGridFilePane::holdGridFile(const QString& name) {
    const QString path = gridPathOf(name);
    const GridReadResult r = path.isEmpty() ? GridReadResult{} : cvn::readGridFile(path);
    d().gridFileLines = r.ok() ? r.lines : TextLines();
    d().gridFileDigest = r.ok() ? r.digest : QByteArray();
    if (r.ok()) m_known.note(path);
}

bool BHGridFilePane::readGridFileAgain() {
    const QString name = d().gridFileName;
    const int16_t use = d().useExternalGrid;
    if (readGridFile()) {
        useGridLayout();
        m_h.markCalculationStale();
        return true;
    }
    gridFileNotTaken();
    // Not read whole, it changes nothing: the layout held stays in use.
    d().gridFileName = name;
    d().useExternalGrid = use;
    setFileNameBoxes(name);
    setGridCommandsEnabled(true);
    m_h.switchPatternInputs(0);
    return false;
}

bool BHGridFilePane::readGridFile() {
    m_gridRefusalShown = false;
    // A name that leads out of the grid files folder (its link points
    // elsewhere, or a folder part climbs out) names no grid file: said so,
    // with the name and the folder.
    const ResolvedName named = resolveName(d().gridFileName, NameScope::BelowFolder, gridFilesFolder(), true);
    if (!named.ok()) {
        MsgBox(m_h.messageParent(),
               nameRefusalText(named.refusal, GetResourceText(NameText::GridFile), d().gridFileName,
                               QDir::cleanPath(gridFilesFolder())),
               vbOKOnly);
        m_gridRefusalShown = true;
        d().useExternalGrid = 0;
        return false;
    }
    const QString path = findFileCaseInsensitive(named.path);
    const GridReadResult r = cvn::readGridFile(path);
    if (r.ok()) {
        m_known.note(path);
        return takeGridRead(r);
    }
    // Every refusal names the file, the line and what it holds.
    if (!r.detail.isEmpty()) {
        MsgBox(m_h.messageParent(), r.detail, vbOKOnly);
        m_gridRefusalShown = true;
    }
    if (r.status == GridReadStatus::UnitLineRejected) {
        d().gridFileName = QString::fromLatin1(kNoGridFile);
        setFileNameBoxes(noFileText());
        setGridCommandsEnabled(false);
        m_h.switchPatternInputs(1);
        m_previousGridCount = 0;
        m_previousGridData.redim(0);
    } else if (r.status == GridReadStatus::ReadError) {
        d().useExternalGrid = 0;
    }
    // A file that was not read whole changes none of the positions or the bore count.
    return false;
}

void BHGridFilePane::gridFileNotTaken() {
    if (!m_gridRefusalShown) MsgBox(m_h.messageParent(), ResourceTextOr(9060, QString()), vbOKOnly);
}

void BHGridFilePane::giveUpGridAfterFailure(bool restoreRectangularCount) {
    d().gridFileName = QString::fromLatin1(kNoGridFile);
    d().useExternalGrid = 0;
    setFileNameBoxes(noFileText());
    setGridCommandsEnabled(false);
    m_h.switchPatternInputs(1);
    if (restoreRectangularCount) {
        try {
            d().numberOfBoreholes = rectangularBoreCount(d().patternRows[0], d().patternRows[1]);
            d().circuitNumber = d().numberOfBoreholes;
            d().rowsAcross = wholeRows(d().patternRows[0]);
            d().rowsDown = wholeRows(d().patternRows[1]);
        } catch (const VbError&) {
        }
        m_h.showBoreCount();
    }
}

void BHGridFilePane::letGoOfUnusedFiles() const {
    if (const ClaimedFiles* claims = m_h.claims ? m_h.claims() : nullptr) claims->giveUpUnused();
}

void BHGridFilePane::useGridLayout() {
    d().useExternalGrid = 1;
    setFileNameBoxes(d().gridFileName);
    setGridCommandsEnabled(true);
    m_h.showBoreCount();
    d().circuitNumber = d().numberOfBoreholes;
    d().rowsAcross = 1;
    d().rowsDown = d().circuitNumber;
    m_h.switchPatternInputs(0);
    m_h.setExportAutoCadGridEnabled(true);
}

void BHGridFilePane::useExternalFileClicked(int index) {
    const AtScopeEnd letGo{[this] { letGoOfUnusedFiles(); }};
    QCheckBox* box = m_h.useExternalFileCheck[static_cast<size_t>(index)];
    QCheckBox* other = m_h.useExternalFileCheck[static_cast<size_t>(1 - index)];
    if (!box) return;
    if (box->isChecked()) {
        if (m_h.gridFrame) m_h.gridFrame->setVisible(false);
        if (other && !other->isChecked()) other->setChecked(true);
        for (QWidget* w :
             {static_cast<QWidget*>(m_h.rowsLabel[4]), static_cast<QWidget*>(m_h.rowsLabel[5]),
              static_cast<QWidget*>(m_h.fileNameText[0]), static_cast<QWidget*>(m_h.fileNameText[1])})
            if (w) w->setEnabled(true);
        m_h.gridBrowseCommand[0]->setEnabled(true);
        m_h.gridBrowseCommand[3]->setEnabled(false);
        if (d().gridFileName != QLatin1String(kNoGridFile)) {
            setGridCommandsEnabled(true);
            if (readGridFile()) {
                d().useExternalGrid = 1;
                d().gFunctionStale = true;
                setFileNameBoxes(d().gridFileName);
                m_h.setGFunctionCheck(true);
                m_h.switchPatternInputs(0);
                setGridCommandsEnabled(true);
                m_h.showBoreCount();
                d().circuitNumber = d().numberOfBoreholes;
                d().rowsAcross = 1;
                d().rowsDown = d().circuitNumber;
            } else {
                gridFileNotTaken();
                m_h.setGFunctionCheck(false);
                giveUpGridAfterFailure(true);
            }
        } else if (d().moduleConnected) {
            d().useExternalGrid = 1;
            m_h.setGFunctionCheck(true);
            m_h.switchPatternInputs(0);
            setGridCommandsEnabled(true);
            m_h.showBoreCount();
        } else {
            setGridCommandsEnabled(false);
            d().useExternalGrid = 0;
        }
    } else {
        browse(1);
        if (m_h.gridFrame) m_h.gridFrame->setVisible(true);
        m_h.setGFunctionCheck(false);
        for (QWidget* w : {static_cast<QWidget*>(m_h.rowsLabel[4]), static_cast<QWidget*>(m_h.rowsLabel[5])})
            if (w) w->setEnabled(false);
        for (QLineEdit* e : m_h.fileNameText)
            if (e) {
                e->setEnabled(false);
                e->setStyleSheet(QStringLiteral("QLineEdit { background: palette(button); }"));
            }
        for (int i = 0; i < 3; ++i)
            m_h.gridBrowseCommand[static_cast<size_t>(i)]->setEnabled(false);
        if (other && other->isChecked()) other->setChecked(false);
        m_h.switchPatternInputs(1);
        try {
            d().numberOfBoreholes = rectangularBoreCount(d().patternRows[0], d().patternRows[1]);
        } catch (const VbError&) {
        }
        m_h.showBoreCount();
        d().useExternalGrid = 0;
        m_h.fileNameText[0]->setText(QStringLiteral("test"));
        m_h.gridBrowseCommand[3]->setEnabled(true);
    }
    m_h.markCalculationStale();
}

void BHGridFilePane::browse(int index) {
    const AtScopeEnd letGo{[this] { letGoOfUnusedFiles(); }};
    try {
        if (index == 0) {
            const QString folder = QDir::cleanPath(gridFilesFolder(true));
            const QString chosen = GetOpenFileName(
                m_h.messageParent(), QString(), QStringLiteral("Text Files(*.txt)|*.txt|All Files (*.*)|*.*"),
                folder + QLatin1Char('/'));
            if (chosen.isEmpty()) return; // cancelled: nothing changes
            const QString path = QDir::cleanPath(chosen);
            if (!path.startsWith(folder + QLatin1Char('/'))) {
                // Refused: the file must lie in the "Grid Files" folder; the field stays as it was.
                MsgBox(m_h.messageParent(), ResourceTextOr(9061, QString()), vbOKOnly);
                return;
            }
            QString name = path.mid(folder.size() + 1);
            name.replace(QLatin1Char('/'), QLatin1Char('\\'));
            const QString oldName = d().gridFileName;
            const int16_t oldUse = d().useExternalGrid;
            const bool hadLayout = m_h.gridLayoutActive();
            d().gridFileName = name;
            if (readGridFile()) {
                useGridLayout();
                return;
            }
            gridFileNotTaken();
            if (hadLayout) {
                // A failed read keeps the layout in use.
                d().gridFileName = oldName;
                d().useExternalGrid = oldUse;
                setFileNameBoxes(oldName == QLatin1String(kNoGridFile)
                                     ? (d().moduleConnected ? m_gridFileNameGB : noFileText())
                                     : oldName);
                m_h.switchPatternInputs(0);
                return;
            }
            giveUpGridAfterFailure(true);
            m_h.setExportAutoCadGridEnabled(false);
        } else if (index == 1) {
            d().gridFileName = QString::fromLatin1(kNoGridFile);
            d().useExternalGrid = 0;
            setFileNameBoxes(noFileText());
            setGridCommandsEnabled(false);
            d().numberOfBoreholes = rectangularBoreCount(d().patternRows[0], d().patternRows[1]);
            m_h.showBoreCount();
            if (m_h.useExternalFileCheck[0]) {
                if (m_h.useExternalFileCheck[0]->isChecked()) m_h.useExternalFileCheck[0]->setChecked(false);
            } else if (m_h.useExternalFileCheck[1]->isChecked()) {
                m_h.useExternalFileCheck[1]->setChecked(false);
            }
            m_h.switchPatternInputs(1);
            d().gridCoordinates.assign(1, {0.0, 0.0});
            m_h.setExportAutoCadGridEnabled(false);
            d().circuitNumber = d().numberOfBoreholes;
            d().rowsAcross = wholeRows(d().patternRows[0]);
            d().rowsDown = wholeRows(d().patternRows[1]);
        } else if (index == 2) {
            std::vector<GridPoint> points;
            for (int i = 0; i < d().numberOfBoreholes; ++i) {
                if (i >= static_cast<int>(d().gridCoordinates.size())) cvn::raise(ErrSubscript);
                points.push_back({d().gridCoordinates[static_cast<size_t>(i)][0],
                                  d().gridCoordinates[static_cast<size_t>(i)][1]});
            }
            if (GridDataOpener* list = gridDataOpener())
                list->showGridDataList(m_h.messageParent(),
                                       gridPointListLines(points, m_h.metric(),
                                                          ResourceTextOr(9072, QString()), displayLocale()));
        } else if (index == 3) {
            QCheckBox* check =
                m_h.useExternalFileCheck[0] ? m_h.useExternalFileCheck[0] : m_h.useExternalFileCheck[1];
            if (!check->isChecked()) check->setChecked(true);
            const QString oldName = d().gridFileName;
            d().gridFileName = QString::fromLatin1(kCreatedGridFile);
            QString error;
            const QString path = QDir(gridFilesFolder(true)).filePath(QString::fromLatin1(kCreatedGridFile));
            // Written over only while no other running copy of the program
            // holds it, and not over what another program wrote there since
            // unasked; then held by this design for as long as its grid is it.
            ClaimedFiles* claims = m_h.claims ? m_h.claims() : nullptr;
            FileClaim claim = claims ? claims->claimOf(QStringLiteral("grid")) : FileClaim();
            bool taken = false; // what another program wrote there, read instead
            if (!mayWriteOver(m_h.messageParent(), claim, m_known, path,
                              [&] { return taken = readGridFileAgain(); })) {
                if (!taken) d().gridFileName = oldName;
                return;
            }
            if (!writeRectangularGridFile(path, d().patternRows[0], d().patternRows[1],
                                          d().separationDistance, m_h.mainMetric(), &error)) {
                d().gridFileName = oldName;
                MsgBox(m_h.messageParent(), error, vbOKOnly);
                return;
            }
            d().circuitNumber = d().numberOfBoreholes;
            d().rowsAcross = 1;
            d().rowsDown = d().circuitNumber;
            if (readGridFile()) {
                useGridLayout();
                if (claims)
                    claims->keep(QStringLiteral("grid"), claim, [this] {
                        return d().useExternalGrid != 0 &&
                               d().gridFileName == QLatin1String(kCreatedGridFile);
                    });
                return;
            }
            gridFileNotTaken();
            giveUpGridAfterFailure(true);
            m_h.setExportAutoCadGridEnabled(false);
        }
    } catch (const VbError&) {
        // The command ends; what was done before the error stays.
    }
}

// ---------------------------------------------------------------------------
// Grid Builder hand-over and AutoCAD export

bool BHGridFilePane::moduleConnected() const {
    return d().moduleConnected;
}
void BHGridFilePane::setModuleConnected(bool connected) {
    d().moduleConnected = connected;
}

void BHGridFilePane::RedimGridArray(int gridCount) {
    m_gridFileData2.redim(gridCount);
}

void BHGridFilePane::RedimACGridArray(int gridCount) {
    m_acGridData.redim(gridCount);
    for (int i = 0; i < gridCount; ++i) {
        if (i >= static_cast<int>(d().gridCoordinates.size())) cvn::raise(ErrSubscript);
        m_acGridData.set(i, 0, d().gridCoordinates[static_cast<size_t>(i)][0]);
        m_acGridData.set(i, 1, d().gridCoordinates[static_cast<size_t>(i)][1]);
    }
}

void BHGridFilePane::importGridBuilder() {
    const AtScopeEnd letGo{[this] { letGoOfUnusedFiles(); }};
    auto& dd = d();
    if (!dd.moduleConnected) {
        dd.useExternalGrid = 0;
        MsgBox(m_h.messageParent(), ResourceTextOr(9060, QString()), vbOKOnly);
        dd.gridFileName = QString::fromLatin1(kNoGridFile);
        m_h.fileNameText[0]->setText(noFileText());
        setGridCommandsEnabled(false);
        m_h.switchPatternInputs(1);
        m_h.setExportAutoCadGridEnabled(false);
        dd.moduleConnected = false;
        return;
    }
    const int n = m_boreNumGB;
    // The handed-over points, checked against the layout in use.
    bool pointsChanged = dd.numberOfBoreholes != n || static_cast<int>(dd.gridCoordinates.size()) < n;
    std::vector<std::array<double, 2>> points(static_cast<size_t>(n < 0 ? 0 : n));
    for (int i = 0; i < n; ++i) {
        points[static_cast<size_t>(i)] = {m_gridFileData2.at(i, 0), m_gridFileData2.at(i, 1)};
        if (!pointsChanged && dd.gridCoordinates[static_cast<size_t>(i)] != points[static_cast<size_t>(i)])
            pointsChanged = true;
    }

    dd.numberOfBoreholes = static_cast<int16_t>(n);
    dd.circuitNumber = dd.numberOfBoreholes;
    dd.rowsAcross = 1;
    dd.rowsDown = dd.circuitNumber;
    if (!m_h.useExternalFileCheck[1]->isChecked()) m_h.useExternalFileCheck[1]->setChecked(true);
    fileNameChanged(0);
    setGridCommandsEnabled(true);
    m_h.showBoreCount();
    m_h.switchPatternInputs(0);
    if (m_gridFileNameGB != QStringLiteral("Grid Builder")) {
        dd.useExternalGrid = 1;
        dd.gridFileName = m_gridFileNameGB;
        holdGridFile(dd.gridFileName);
        const QString shown = m_h.fileNameText[0]->text();
        if (shown != dd.gridFileName) dd.gFunctionStale = true;
        setFileNameBoxes(dd.gridFileName);
        m_h.setExportAutoCadGridEnabled(true);
    } else {
        dd.useExternalGrid = 0;
        dd.gridFileName = QString::fromLatin1(kNoGridFile);
    }
    dd.gridCoordinates.assign(static_cast<size_t>(n) + 1, {0.0, 0.0});
    m_acGridData.redim(n);
    for (int i = 0; i < n; ++i)
        dd.gridCoordinates[static_cast<size_t>(i)] = points[static_cast<size_t>(i)];
    if (pointsChanged) {
        // New positions under the same name still change the field's g-function.
        dd.gFunctionStale = true;
        m_h.markCalculationStale();
    }
    dd.moduleConnected = false;
}

// ---------------------------------------------------------------------------
// Captions and units

} // namespace cvn
