#pragma once
// The program as a user meets it, for the random use test: a fresh main
// window with the real window manager in documents and settings folders of
// its own, every question and file dialog answered as the step in hand says,
// and beside it a ledger of what the user entered and saved: each box typed
// into as it was left, each table pasted, the file each window was saved to
// and what that file holds of it, the inputs of each design's last run.
//
// The windows, their boxes and commands are found in the program's menus and
// in each window's control tree (the catalogue, read once from a main window
// of its own), never listed here. After every step the ledger is held to the
// program:
//   (a) an entry is still where the user left it, or was asked about by a
//       question that named its window (and then is in its file, or gone);
//   (b) a window says unsaved exactly when what it shows differs from its
//       file (what the ledger says it wrote there, or held when new);
//   (c) a design shown "current" holds the inputs of its last run (its own
//       boxes and the loads it would calculate), and Calculate gives again
//       what it shows;
//   (d) a step that changes no input changes nothing in any window, file or
//       question and says nothing;
//   (e) what a save wrote opens again as it was shown.
// A step that breaks one records why, naming the step, the window and the
// entry; the commands of RandomUseCommands.h fail on it.

#include "DesignWindowsFixture.h"
#include "MainMenuItems.h"

#include "app/core/DesignKinds.h"
#include "app/ui/CorvaneWindowManager.h"
#include "app/ui/frmLinkOptions.h"
#include "common/core/FileClaim.h"
#include "common/ui/InputWidgets.h"
#include "common/ui/NumericBox.h"
#include "common/ui/WindowKeys.h"
#include "designframe/ui/DesignFrame.h"
#include "loads/core/LoadsModel.h"
#include "loads/core/ZoneFile.h"

#include "builder/ui/frmPipingSystemBuilder.h"
#include "conductivity/ui/frmConductivity.h"
#include "finance/ui/frmFinance.h"
#include "piping/ui/frmPiping.h"
#include "tools/ui/frmGridBuilder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDialog>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace cvn::app::test::use {

// ---- The catalogue: what the menus open, read from the program ----------------------------------

// A box a user can type into: a number, with the range its rule or its
// configuration gives (none where it gives none), or a text.
struct CatalogueBox {
    QString name;
    std::optional<double> min, max;
    bool integer = false;
    bool text = false;  // no numeric box: it holds the text typed
    bool usual = false; // a user can type into it as the window opens (its page brought forward)
};

// A window a menu item opens.
struct CatalogueWindow {
    QString item;       // the main menu's item
    QString className;  // the window's class
    bool single = true; // the item brings the open window forward instead of opening another
    bool design = false, loads = false;
    std::vector<CatalogueBox> boxes;   // every numeric box of its control tree, hidden pages included
    QString save, open;                // its own Save and Open commands (none: the main menu's)
    QString cancel, ok;                // its Cancel and OK buttons, none without
    QString newCommand, paste, update; // a loads window's New, its table paste and the block's Update
    QString extension;                 // what its save dialog names its files ("zon"); none without
    bool escapeCloses = false;
    bool holdsFiles = false; // it keeps its work in files of its own
};

// Its own command whose name says `word` (LOSaveCommand, cmdOpenFile, SaveCommand, PIOpenCommand).
inline QString commandNamed(QWidget* window, const QString& word) {
    const QRegularExpression name(QStringLiteral("^(cmd|[A-Z]{2})?%1(Command|File)?(_\\d+)?$").arg(word));
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (name.match(b->objectName()).hasMatch()) return b->objectName();
    return {};
}

// A button whose words (its text or tip) say `word`.
inline QString buttonSaying(QWidget* window, const QString& word) {
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (!b->objectName().isEmpty() &&
            (b->toolTip() + u' ' + b->text()).contains(word, Qt::CaseInsensitive))
            return b->objectName();
    return {};
}

inline QString okOf(QWidget* window) {
    static const QRegularExpression name(QStringLiteral("^(cmd|btn)?OK(Command|Button)?$"),
                                         QRegularExpression::CaseInsensitiveOption);
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (name.match(b->objectName()).hasMatch()) return b->objectName();
    return {};
}

// Every box of the window's control tree, hidden pages included.
inline std::vector<CatalogueBox> typedBoxes(QWidget* window) {
    std::vector<CatalogueBox> out;
    std::set<QString> seen;
    for (QWidget* x : inputWidgets(window)) {
        auto* e = qobject_cast<QLineEdit*>(x);
        if (!e || e->objectName().isEmpty() || !seen.insert(e->objectName()).second) continue;
        const NumericBox* box = numericBoxOf(e);
        // A box that names a file shows where the window's work is, no entry of it.
        if (!box && (e->objectName().contains(QLatin1String("File")) ||
                     e->objectName().contains(QLatin1String("Working"))))
            continue;
        CatalogueBox b;
        b.name = e->objectName();
        if (!box) {
            b.text = true;
        } else if (const InputRule* r = boundRule(e)) {
            b.min = r->min;
            b.max = r->max;
            b.integer = r->integer;
        } else {
            b.min = box->config().minValue;
            b.max = box->config().maxValue;
        }
        out.push_back(b);
    }
    return out;
}

// ---- What the ledger keeps ------------------------------------------------------------------

// Where a loads window's design conditions begin in what loadsOf gives.
inline const QString kConditions = QStringLiteral(" || conditions: ");

inline bool same(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)});
}
// What two boxes hold is the same: the same number, or the same text.
inline bool same(const QString& a, const QString& b) {
    bool okA = false, okB = false;
    const double x = a.toDouble(&okA), y = b.toDouble(&okB);
    return okA && okB ? same(x, y) : a == b;
}

// An entry as the user left it: what was typed and the value the box holds for it.
struct Entry {
    QString typed;
    QString held; // a number in full, or the text
};

// A monthly table pasted: cooling total and peak, heating total and peak, month by month.
using Table = std::vector<std::array<double, 4>>;

inline QString tableText(const Table& t) {
    QStringList rows;
    for (const auto& r : t)
        rows << QStringLiteral("%1\t%2\t%3\t%4").arg(r[0]).arg(r[1]).arg(r[2]).arg(r[3]);
    return rows.join(u'\n') + u'\n';
}

// What a file holds as the ledger saw it written.
struct FileRecord {
    int item = -1;                     // the kind of window that wrote it
    std::map<QString, QString> values; // the boxes the user typed, as they were when it was written
    std::optional<Table> table;
    std::map<QString, QString> shown; // what its window showed when it was written
    int zone = -1;                    // the zone a loads window showed then
    QByteArray bytes;
    bool changedOutside = false; // another program changed it since
    // Another program (or another window: a design's save writes its zone
    // file) changed it once: what it holds is judged no more.
    bool everChangedOutside = false;
    QString outsideFrom;     // the file whose bytes it took (none: an edited line)
    QByteArray outsideBytes; // what the other program left in it
};

// A window the user opened, as the ledger knows it.
struct Tracked {
    int id = 0;
    int item = -1;
    QPointer<QWidget> window;
    std::map<QString, Entry> entries; // every box typed into, as it was left
    std::map<QString, QString> saved; // what its file holds of those boxes (or the new window held)
    std::optional<Table> table, savedTable;
    // Changes the ledger does not follow value by value since its last
    // save (a link, a new zone, a file opened): the window's own word on
    // what is unsaved is taken after each.
    bool opaque = false;
    QString file; // its own file, once saved or opened
    // Another program changed its file since: it may say unsaved or not
    // until its next save or open, which tell of the change.
    bool fileChangedOutside = false;
    // Designs: the inputs of the last run made here and what it showed,
    // and the results as they were at the last save or open.
    std::optional<QString> runInputs;
    QString runResults;
    QString recordAtSave;
};

// What every open window shows and holds, for the steps that change nothing.
struct Snapshot {
    std::map<QString, QString> values; // "window/box" -> what it holds
    std::set<QString> typeable;        // those of them a user can type into now
    std::map<int, bool> unsaved;
    std::map<int, QString> results;
    std::map<int, QString> loads;
    std::map<QString, QByteArray> files;
};

// ---- The world ---------------------------------------------------------------------------------

enum class Answer { Yes, No, Cancel };
inline const char* answerName(Answer a) {
    return a == Answer::Yes ? "Yes" : a == Answer::No ? "No" : "Cancel";
}

class World {
public:
    // The catalogue of the program's windows, read once from a main window of its own.
    static const std::vector<CatalogueWindow>& catalogue();

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Corvane& main() { return *m_main; }
    QString docs() const { return m_docs->path(); }

    // ---- A step ----
    // Starts a step: what the user does, in words; the answers its questions get.
    void begin(const std::string& gesture, Answer answer = Answer::No);
    // The failures of the step (empty when it kept every rule).
    const QStringList& failures() const { return m_failures; }
    void fail(const QString& why);
    void clearFailures() { m_failures.clear(); }
    QStringList messages, questions;       // of the step
    bool cancelSave = false;               // a save dialog of the step is cancelled (else: a new file)
    bool acceptProposed = false;           // a save dialog proposing a file's name is answered with it
    QString openAnswer;                    // what an open dialog answers
    QStringList saved;                     // the files the step's save dialogs answered
    std::map<QString, QString> savedAfter; // the question each save dialog answered followed
    QStringList dialogFilters;             // the filters of the step's file dialogs
    int dialogs = 0;
    Answer answer = Answer::No;
    // A question naming this (a file another program changed) gets answerNamed instead.
    QString answerNaming;
    Answer answerNamed = Answer::No;
    int linkChoice = 0; // the link dialog: 0 Average Block, 1 Zone Manager, 2 Cancel

    // ---- The windows ----
    Tracked* tracked(int id);
    QWidget* windowOf(int id);
    std::map<int, Tracked>& windows() { return m_windows; }
    // The loads windows that took the loads of the design brought forward in this step.
    const std::set<int>& showingFront() const { return m_showingFront; }
    std::map<QString, FileRecord>& files() { return m_files; }
    const CatalogueWindow& kindOf(const Tracked& t) const { return catalogue()[size_t(t.item)]; }
    void activate(QWidget* window);
    // A loads window of several zones shows the zone `zone`, chosen in its list as a user does.
    void showZone(QWidget* window, int zone);
    // Brings the window forward ahead of a gesture in it: what the activation
    // said is the activation's (judged where a window is brought forward).
    void forward(QWidget* window) {
        activate(window);
        messages.clear();
        questions.clear();
    }
    void settle();
    // Windows the program opened by itself (a design's loads window, a
    // design file's zone file) join the ledger as they are.
    void adoptNewWindows();

    // ---- What a window says and holds ----
    std::optional<bool> saysUnsaved(QWidget* window) const;
    static QString ownFile(QWidget* window);
    // What a box holds: its number in full, or its text; none without the box.
    static QString heldIn(QLineEdit* e);
    QLineEdit* box(QWidget* window, const QString& name) const;
    static QString resultsRecord(QWidget* window);
    static QString inputsOf(QWidget* window);
    static QString loadsOf(QWidget* window);
    QString designInputs(QWidget* design) const;
    static std::map<QString, QString> shownInputs(QWidget* window);
    Snapshot snapshot();

    // ---- The rules ----
    bool predictedUnsaved(const Tracked& t) const;
    // (a), (b) and (c) over every window, after each step.
    void checkLedger();
    // (d): nothing differs from `before`; `allowMessages` messages may have been shown.
    void checkNothingChanged(const Snapshot& before, int allowMessages = 0);
    // Takes the window's word on what is unsaved after a step the ledger does not follow.
    void resync(Tracked& t);
    // After a finding already known: the program's state taken as the ledger's.
    void acceptAsIs();
    // What the window lost by the user's answer to a question that said so
    // (No to "Save them first?"): it holds what it holds now, as its file.
    void takeAsAnswered(Tracked& t);
    // A window gone: its entries are asked about or lost.
    void forget(Tracked& t, bool asked);
    // After a save of t that wrote `path`: the file holds what the window shows.
    void noteSaved(Tracked& t, const QString& path);
    // The bytes and the shown inputs of every file the ledger knows, to reopen.
    // The window of `item` with `path` opened in it, as a user opens it
    // (File > Open for a design, else the window's Open command).
    QWidget* openFileIn(int item, const QString& path);
    static int itemOfClass(const QString& className);
    static int itemOfExtension(const QString& extension);

    // ---- Gestures ----
    bool showPageOf(QWidget* window, QWidget* control);
    // Types `text` into the box as a user does (into it, the old text
    // selected and typed over, Tab out of it); false when the box cannot be
    // typed into now.
    bool typeInto(QWidget* window, const QString& boxName, const QString& text);
    void focusThrough(QLineEdit* e);
    bool click(QWidget* window, const QString& button);
    void trigger(const char* item);

    // The last check of a sequence: Quit with Yes to every question, then
    // every file the program wrote opened again in a new main window.
    void quitAndReopen();

    int steps = 0;
    std::string gesture;
    std::vector<std::string> history; // every gesture of the sequence so far
    // A linked design's box now shows what was entered for it in its loads
    // window (its loop flow and inlet temperatures): the design took it.
    bool takenFromItsLoadsWindow(const QString& key, const QString& value);

private:
    void install();
    void startMain();
    std::unique_ptr<QTemporaryDir> m_docs, m_appdata;
    QByteArray m_docsBefore, m_appdataBefore;
    std::unique_ptr<Corvane> m_main;
    CorvaneWindowManager* m_manager = nullptr;
    QTimer* m_dialogGuard = nullptr;
    std::map<int, Tracked> m_windows;
    // The loads windows that took the loads of the design brought forward in this step.
    std::set<int> m_showingFront;
    std::map<QString, FileRecord> m_files;
    QStringList m_failures;
    int m_adopted = 1000;
};

// ---- The world, made and gone -----------------------------------------------------------------

inline World::World() {
    m_docs = std::make_unique<QTemporaryDir>();
    m_appdata = std::make_unique<QTemporaryDir>();
    m_docsBefore = qgetenv("CORVANE_DOCUMENTS");
    m_appdataBefore = qgetenv("CORVANE_APPDATA");
    qputenv("CORVANE_DOCUMENTS", m_docs->path().toLocal8Bit());
    qputenv("CORVANE_APPDATA", m_appdata->path().toLocal8Bit());
    // The heat pump catalogue a fresh install ships.
    const QDir pumps(QStringLiteral(CORVANE_SOURCE_DIR "/heatpumps/catalogue/pumps"));
    QDir().mkpath(QDir(m_appdata->path()).filePath(QStringLiteral("pumps")));
    for (const QString& f : pumps.entryList(QDir::Files))
        QFile::copy(pumps.filePath(f), QDir(m_appdata->path()).filePath(QStringLiteral("pumps/") + f));
    install();
    startMain();
}

// A main window as the program starts it, on the world's folders.
inline void World::startMain() {
    m_main = std::make_unique<Corvane>();
    std::unique_ptr<WindowManager> manager = createWindowManager(*m_main);
    m_manager = dynamic_cast<CorvaneWindowManager*>(manager.get());
    m_main->setWindowManager(std::move(manager));
    if (m_manager)
        m_manager->setLinkDialogAnswerer([this](frmLinkOptions& dialog) {
            const QString choice =
                linkChoice == 2 ? QStringLiteral("cmdCancel") : QStringLiteral("cmdSelect");
            if (linkChoice < 2)
                if (auto* o = dialog.findChild<QRadioButton*>(QStringLiteral("optLink_%1").arg(linkChoice)))
                    o->setChecked(true);
            if (auto* b = dialog.findChild<QAbstractButton*>(choice)) b->click();
        });
    m_main->Form_Load(optionsWithLibrary(1033));
    m_main->show();
    QApplication::setActiveWindow(m_main.get());
    // A dialog of its own (no message box: those are answered) is closed
    // again, and counts as something said.
    m_dialogGuard = new QTimer(m_main.get());
    QObject::connect(m_dialogGuard, &QTimer::timeout, [this] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            messages << QStringLiteral("(a dialog: %1)").arg(QLatin1String(m->metaObject()->className()));
            m->close();
        }
    });
    m_dialogGuard->start(50);
    settle();
}

inline void World::install() {
    cvn::setMsgBoxAnswerer([this](const cvn::MsgBoxCall& c) {
        messages << c.text;
        const int buttons = c.style & 7;
        if (buttons == cvn::vbOKOnly) return int(cvn::vbOK);
        questions << c.text;
        const bool named = !answerNaming.isEmpty() && c.text.contains(answerNaming);
        switch (named ? answerNamed : answer) {
        case Answer::Yes:
            return int(buttons == cvn::vbOKCancel      ? cvn::vbOK
                       : buttons == cvn::vbRetryCancel ? cvn::vbRetry
                                                       : cvn::vbYes);
        case Answer::No:
            return int(buttons == cvn::vbYesNo || buttons == cvn::vbYesNoCancel ? cvn::vbNo : cvn::vbCancel);
        case Answer::Cancel:
            return int(buttons == cvn::vbYesNo ? cvn::vbNo : cvn::vbCancel);
        }
        return int(cvn::vbCancel);
    });
    cvn::setFileDialogAnswerer([this](const cvn::FileDialogCall& c) {
        ++dialogs;
        dialogFilters << c.filter;
        if (!c.save) return openAnswer;
        if (cancelSave) return QString();
        // Save proposing the window's own file: the user keeps its name.
        if (acceptProposed && !c.initialPath.isEmpty() && QFileInfo(c.initialPath).isFile()) {
            saved << QFileInfo(c.initialPath).absoluteFilePath();
            return QFileInfo(c.initialPath).absoluteFilePath();
        }
        const QString ext = filterExtension(c.filter);
        const QString path = QDir(docs()).filePath(QStringLiteral("saved %1.%2")
                                                       .arg(m_files.size() + saved.size() + 1)
                                                       .arg(ext.isEmpty() ? QStringLiteral("txt") : ext));
        saved << path;
        if (!questions.isEmpty()) savedAfter[path] = questions.last();
        return path;
    });
}

inline World::~World() {
    answer = Answer::No;
    cancelSave = true;
    if (m_dialogGuard) m_dialogGuard->stop();
    if (m_main) {
        for (QMdiSubWindow* sub : m_main->mdiArea()->subWindowList())
            sub->close();
        QApplication::processEvents();
        m_main->close();
        m_main.reset();
    }
    QApplication::processEvents();
    cvn::setMsgBoxAnswerer(nullptr);
    cvn::setFileDialogAnswerer(nullptr);
    qputenv("CORVANE_DOCUMENTS", m_docsBefore);
    qputenv("CORVANE_APPDATA", m_appdataBefore);
}

// Every event a step posts handled (a window's state shown once its event
// is over, its deferred layout), so that a step ends the same whatever the
// machine's speed.
inline void World::settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

inline void World::trigger(const char* item) {
    QApplication::setActiveWindow(m_main.get());
    if (QAction* a = m_main->menuItem(QLatin1String(item))) a->trigger();
    settle();
}

// The window of the class a step opened (any class: none named): the
// newest of its sub-windows not open before.
inline QWidget* newWindowOf(Corvane& main, const QList<QMdiSubWindow*>& before, const QString& className) {
    QWidget* found = nullptr;
    for (QMdiSubWindow* sub : main.mdiArea()->subWindowList(QMdiArea::CreationOrder))
        if (!before.contains(sub) && sub->widget() &&
            (className.isEmpty() || QLatin1String(sub->widget()->metaObject()->className()) == className))
            found = sub->widget();
    return found;
}

inline void World::showZone(QWidget* x, int zone) {
    auto* list = zone > 0 && x ? x->findChild<QListWidget*>(QStringLiteral("LOZoneList")) : nullptr;
    if (!list || zone >= list->count() || list->currentRow() == zone) return;
    list->scrollToItem(list->item(zone));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(zone)).center());
    settle();
}

inline QString zoneText(const Zone& z);

inline void World::activate(QWidget* window) {
    // A linked design brought forward may give its own copy of the loads to
    // its loads window, which then shows the loads of the design in front:
    // no input changes, as long as what the loads window showed is kept
    // elsewhere (its file, or the copy of another design).
    auto* d = dynamic_cast<DesignModule*>(window);
    auto* home = d ? dynamic_cast<QWidget*>(d->LoadsHome()) : nullptr;
    const auto zonesOf = [](QWidget* x) { return loadsOf(x).section(kConditions, 0, 0); };
    int homeId = 0;
    for (auto& [id, t] : m_windows)
        if (home && t.window == home) homeId = id;
    const QString shownBefore = homeId ? zonesOf(home) : QString();
    bool keptElsewhere = false;
    if (homeId) {
        const std::optional<bool> unsaved = saysUnsaved(home);
        keptElsewhere = unsaved && !*unsaved;
        for (auto& [id, t] : m_windows)
            if (t.window && t.window != window && dynamic_cast<DesignModule*>(t.window.data()) &&
                zonesOf(t.window) == shownBefore)
                keptElsewhere = true;
    }
    QApplication::setActiveWindow(m_main.get());
    for (QWidget* p = window; p; p = p->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(p)) {
            m_main->mdiArea()->setActiveSubWindow(sub);
            break;
        }
    settle();
    if (!homeId || !keptElsewhere || zonesOf(home) == shownBefore || zonesOf(home) != zonesOf(window)) return;
    m_showingFront.insert(homeId);
    // What was entered there went with the loads it showed: the window's entries are what it shows now.
    Tracked& shown = m_windows.at(homeId);
    for (auto it = shown.entries.begin(); it != shown.entries.end();) {
        if (!same(heldIn(box(home, it->first)), it->second.held)) {
            shown.saved.erase(it->first);
            it = shown.entries.erase(it);
        } else {
            ++it;
        }
    }
    shown.table.reset();
    shown.savedTable.reset();
    resync(shown);
    // Saved, it shows what its file holds.
    const QString path = ownFile(home);
    if (shown.opaque || path.isEmpty()) return;
    QStringList inFile;
    try {
        for (const auto& z : readZoneFile(path, QStringLiteral("Zone"), QString()).zones)
            if (z) inFile << zoneText(*z);
    } catch (...) {
        inFile << QStringLiteral("(unreadable)");
    }
    if (inFile.join(u'|') != zonesOf(home))
        fail(QStringLiteral("(b) %1 shows the loads of the design brought forward and says nothing is "
                            "unsaved, but its file %2 holds other loads")
                 .arg(kindOf(shown).item, QFileInfo(path).fileName()));
}

// ---- The catalogue ------------------------------------------------------------------------------

inline const std::vector<CatalogueWindow>& World::catalogue() {
    static const std::vector<CatalogueWindow> windows = [] {
        std::vector<CatalogueWindow> out;
        World scratch;
        scratch.cancelSave = true;
        Corvane& w = scratch.main();
        const auto closeAll = [&] {
            for (QMdiSubWindow* sub : w.mdiArea()->subWindowList())
                sub->close();
            scratch.settle();
        };
        for (const QString& item : menuWindowItems(w.menuBar())) {
            closeAll();
            scratch.trigger(item.toLatin1().constData());
            QWidget* x = newWindowOf(w, {}, QString());
            if (!x) continue; // a window of its own
            CatalogueWindow c;
            c.item = item;
            c.className = QLatin1String(x->metaObject()->className());
            c.design = dynamic_cast<DesignModule*>(x) != nullptr;
            c.loads = dynamic_cast<LoadsModule*>(x) != nullptr;
            c.holdsFiles = dynamic_cast<HoldsClaimedFiles*>(x) != nullptr;
            c.boxes = typedBoxes(x);
            if (c.loads && !commandNamed(x, QStringLiteral("New")).isEmpty())
                scratch.click(x, commandNamed(x, QStringLiteral("New")));
            for (CatalogueBox& b : c.boxes)
                if (QLineEdit* e = scratch.box(x, b.name))
                    b.usual =
                        scratch.showPageOf(x, e) && e->isEnabled() && !e->isReadOnly() && e->isVisibleTo(x);
            c.save = commandNamed(x, QStringLiteral("Save"));
            c.open = commandNamed(x, QStringLiteral("Open"));
            if (QAbstractButton* cancel = cvn::cancelOf(x)) c.cancel = cancel->objectName();
            c.ok = okOf(x);
            c.escapeCloses = cvn::escapeClosesIn(x);
            if (c.loads) {
                c.newCommand = commandNamed(x, QStringLiteral("New"));
                c.paste = buttonSaying(x, QStringLiteral("Paste"));
            }
            // The kind of file its save names, from its save dialog (cancelled).
            if (c.holdsFiles) {
                scratch.dialogFilters.clear();
                if (c.design || (c.open.isEmpty() && c.save.isEmpty()))
                    scratch.trigger("mnuFileSaveAs");
                else if (!c.open.isEmpty())
                    scratch.click(x, c.open);
                else
                    scratch.click(x, c.save);
                for (const QString& f : scratch.dialogFilters)
                    if (c.extension.isEmpty()) c.extension = filterExtension(f);
            }
            const int before = int(w.mdiArea()->subWindowList().size());
            scratch.trigger(item.toLatin1().constData());
            c.single = int(w.mdiArea()->subWindowList().size()) == before;
            out.push_back(c);
        }
        closeAll();
        return out;
    }();
    return windows;
}

inline int World::itemOfClass(const QString& className) {
    const auto& c = catalogue();
    for (size_t i = 0; i < c.size(); ++i)
        if (c[i].className == className) return int(i);
    return -1;
}

inline int World::itemOfExtension(const QString& extension) {
    const auto& c = catalogue();
    for (size_t i = 0; i < c.size(); ++i)
        if (!extension.isEmpty() && c[i].extension.compare(extension, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// ---- A step -------------------------------------------------------------------------------------

inline void World::begin(const std::string& g, Answer a) {
    ++steps;
    gesture = g;
    history.push_back(g);
    answer = a;
    answerNaming.clear();
    cancelSave = false;
    acceptProposed = false;
    openAnswer.clear();
    messages.clear();
    questions.clear();
    saved.clear();
    dialogFilters.clear();
    dialogs = 0;
    m_showingFront.clear();
    m_failures.clear();
}

inline void World::fail(const QString& why) {
    m_failures << why;
}

// ---- The windows --------------------------------------------------------------------------------

inline Tracked* World::tracked(int id) {
    auto it = m_windows.find(id);
    if (it == m_windows.end() || !it->second.window) return nullptr;
    return &it->second;
}

inline QWidget* World::windowOf(int id) {
    Tracked* t = tracked(id);
    return t ? t->window.data() : nullptr;
}

inline void World::adoptNewWindows() {
    for (QMdiSubWindow* sub : m_main->mdiArea()->subWindowList()) {
        QWidget* x = sub->widget();
        if (!x || !sub->isVisible()) continue;
        bool known = false;
        for (auto& [id, t] : m_windows)
            if (t.window == x) known = true;
        if (known) continue;
        const int item = itemOfClass(QLatin1String(x->metaObject()->className()));
        if (item < 0) continue; // a chart or a window no menu opens: it keeps nothing of its own
        Tracked t;
        t.id = m_adopted++;
        t.item = item;
        t.window = x;
        t.file = ownFile(x);
        t.recordAtSave = resultsRecord(x);
        const std::optional<bool> unsaved = saysUnsaved(x);
        t.opaque = unsaved.value_or(false);
        m_windows[t.id] = t;
    }
}

// ---- What a window says and holds ---------------------------------------------------------------

inline std::optional<bool> World::saysUnsaved(QWidget* x) const {
    if (!x) return std::nullopt;
    if (auto* d = dynamic_cast<DesignFrame*>(x)) return d->hasUnsavedChanges();
    if (auto* l = dynamic_cast<LoadsModule*>(x)) return l->holdsUnsavedZones();
    if (auto* f = dynamic_cast<fin::frmFinance*>(x)) return f->hasUnsavedChanges();
    if (auto* c = dynamic_cast<frmConductivity*>(x)) return c->hasUnsavedChanges();
    if (auto* b = dynamic_cast<frmPipingSystemBuilder*>(x)) return b->hasUnsavedChanges();
    if (auto* g = dynamic_cast<tools::frmGridBuilder*>(x)) return g->hasUnsavedChanges();
    if (auto* p = dynamic_cast<piping::frmPiping*>(x)) return p->changed();
    // Any other window with a file shows its unsaved changes on its Save command.
    if (dynamic_cast<HoldsClaimedFiles*>(x)) {
        const int item = itemOfClass(QLatin1String(x->metaObject()->className()));
        if (item >= 0 && !catalogue()[size_t(item)].save.isEmpty())
            if (auto* b = x->findChild<QAbstractButton*>(catalogue()[size_t(item)].save))
                return b->isEnabled();
    }
    return std::nullopt;
}

inline QString World::ownFile(QWidget* x) {
    if (auto* d = dynamic_cast<DesignModule*>(x))
        return d->FileName().isEmpty() ? QString() : QDir(d->directoryName()).filePath(d->FileName());
    if (auto* l = dynamic_cast<LoadsModule*>(x))
        return l->workingZoneFile().isEmpty()
                   ? QString()
                   : QDir(l->workingZoneDirectory()).filePath(l->workingZoneFile());
    if (auto* h = dynamic_cast<HoldsClaimedFiles*>(x)) {
        const auto held = h->heldFiles();
        if (!held.empty()) return held.front().path;
    }
    return {};
}

inline QString World::heldIn(QLineEdit* e) {
    if (!e) return QStringLiteral("(no box)");
    const NumericBox* b = numericBoxOf(e);
    return b ? QString::number(b->heldValue(), 'g', 17) : e->text();
}

inline QLineEdit* World::box(QWidget* window, const QString& name) const {
    return window ? window->findChild<QLineEdit*>(name) : nullptr;
}

inline QString stateWord(ResultsState s) {
    return s == ResultsState::Current ? QStringLiteral("current")
           : s == ResultsState::Stale ? QStringLiteral("stale")
                                      : QStringLiteral("none");
}

// A design's results as it shows them: their state and every results field.
inline QString World::resultsRecord(QWidget* x) {
    auto* d = dynamic_cast<DesignModule*>(x);
    if (!d) return {};
    static const QRegularExpression field(QStringLiteral("^CA\\w*Label_\\d+$"));
    QStringList fields;
    for (QLabel* l : x->findChildren<QLabel*>())
        if (field.match(l->objectName()).hasMatch()) fields << l->objectName() + u'=' + l->text();
    fields.sort();
    fields.removeDuplicates();
    return (QStringList{stateWord(d->resultsState())} + fields).join(u';');
}

// Every input the window holds, in its control tree's order.
inline QString World::inputsOf(QWidget* x) {
    QStringList out;
    for (QWidget* in : inputWidgets(x)) {
        const QString name = in->objectName();
        if (auto* e = qobject_cast<QLineEdit*>(in)) {
            const NumericBox* b = numericBoxOf(e);
            out << name + u'=' + (b ? QString::number(b->heldValue(), 'g', 17) : e->text());
        } else if (auto* c = qobject_cast<QComboBox*>(in)) {
            out << name + u'=' + c->currentText();
        } else if (auto* a = qobject_cast<QAbstractButton*>(in)) {
            out << name + u'=' + (a->isChecked() ? u'1' : u'0');
        } else if (auto* s = qobject_cast<QAbstractSpinBox*>(in)) {
            out << name + u'=' + s->text();
        }
    }
    // By name: a page laid out again moves its inputs in the tree.
    out.sort();
    return out.join(u';');
}

inline QString zoneText(const Zone& z) {
    QStringList v;
    for (int m = 0; m < 2; ++m) {
        for (int b = 0; b < 4; ++b)
            v << QString::number(z.gains(b, m), 'g', 12);
        for (int month = 0; month < 12; ++month)
            v << QString::number(z.totalLoads(month, m), 'g', 12)
              << QString::number(z.peakLoads(month, m), 'g', 12);
        v << QString::number(z.hours(m), 'g', 12) << QString::number(z.hoursAtPeak(m), 'g', 12);
    }
    v << QString::number(z.days(), 'g', 12);
    if (const auto& p = z.pump()) {
        // A catalogue unit is what its names choose; a unit typed by hand is
        // its figures, its name a label no run reads.
        if (!p->customPump) v << p->name.trimmed() << p->mfgName.trimmed() << p->seriesName.trimmed();
        v << QString::number(p->customPump) << QString::number(p->number);
        for (int m = 0; m < 2; ++m)
            v << QString::number(p->capacity[m], 'g', 12) << QString::number(p->watts[m], 'g', 12);
    }
    return v.join(u',');
}

// The loads a window holds: a loads window's zones and design conditions, a
// design's own copy of its zones.
// Between a loads window's zones and its design conditions in loadsOf.

inline QString World::loadsOf(QWidget* x) {
    QStringList out;
    if (auto* l = dynamic_cast<LoadsModule*>(x)) {
        for (int i = 0; i < l->zoneNumber(); ++i)
            if (auto z = l->ZoneList(i)) out << zoneText(*z);
        // Its design conditions (a design's own are among its inputs).
        return out.join(u'|') + kConditions + QString::number(l->inletTemp(0), 'g', 12) + u'|' +
               QString::number(l->inletTemp(1), 'g', 12) + u'|' + QString::number(l->flowRate(), 'g', 12);
    } else if (auto* d = dynamic_cast<DesignModule*>(x)) {
        for (int i = 0; i < d->zoneNumber(); ++i)
            if (auto z = d->ZoneList(i)) out << zoneText(*z);
    }
    return out.join(u'|');
}

// What a design would calculate on: its own inputs and the loads of its
// loads window where it would take them (its own copy otherwise: without
// one, or where it gives its own to the loads window at its activation).
inline QString World::designInputs(QWidget* design) const {
    auto* d = dynamic_cast<DesignModule*>(design);
    if (!d) return {};
    auto* home = d->calculatesOnLoadsWindow() ? dynamic_cast<QWidget*>(d->LoadsHome()) : nullptr;
    // Its numbers, lists and ticks: the words of its project enter no calculation.
    QStringList inputs;
    for (const QString& v : inputsOf(design).split(u';')) {
        auto* e = design->findChild<QLineEdit*>(v.section(u'=', 0, 0));
        if (!e || numericBoxOf(e)) inputs << v;
    }
    return inputs.join(u';') + QStringLiteral(" || loads: ") + loadsOf(home ? home : design);
}

inline std::map<QString, QString> World::shownInputs(QWidget* x) {
    std::map<QString, QString> out = shownTexts(x);
    // What names the file or its folder is no value of the window, nor is a
    // table's cell editor (it shows the cell being edited) or the lists a
    // loads window chooses a catalogue unit from (they show the last choice).
    static const QRegularExpression choosing(QStringLiteral("^LO(Mfg|Series|PumpName)Combo$"));
    for (auto it = out.begin(); it != out.end();)
        if (it->first.contains(QLatin1String("File"), Qt::CaseInsensitive) ||
            it->first.contains(QLatin1String("Working"), Qt::CaseInsensitive) ||
            it->first.startsWith(QLatin1String("txtImport")) || choosing.match(it->first).hasMatch())
            it = out.erase(it);
        else
            ++it;
    return out;
}

inline Snapshot World::snapshot() {
    Snapshot s;
    for (auto& [id, t] : m_windows) {
        if (!t.window) continue;
        QWidget* x = t.window;
        const QString prefix = QStringLiteral("%1#%2 ").arg(kindOf(t).item).arg(id);
        for (const QString& v : inputsOf(x).split(u';'))
            s.values[prefix + v.section(u'=', 0, 0)] = v.section(u'=', 1);
        for (QLineEdit* e : x->findChildren<QLineEdit*>())
            if (e->isEnabled() && !e->isReadOnly() && !e->objectName().isEmpty())
                s.typeable.insert(prefix + e->objectName());
        if (auto u = saysUnsaved(x)) s.unsaved[id] = *u;
        s.results[id] = resultsRecord(x);
        // A linked design calculates on its loads window's loads, not on its copy of them.
        auto* d = dynamic_cast<DesignModule*>(x);
        auto* home = d ? dynamic_cast<QWidget*>(d->LoadsHome()) : nullptr;
        s.loads[id] = loadsOf(home ? home : x);
    }
    QDirIterator it(docs(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            s.files[QDir(docs()).relativeFilePath(path)] =
                QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
    }
    return s;
}

// ---- The rules ----------------------------------------------------------------------------------

inline bool World::predictedUnsaved(const Tracked& t) const {
    if (t.opaque) return true;
    for (const auto& [name, e] : t.entries) {
        auto it = t.saved.find(name);
        if (it == t.saved.end() || !same(e.held, it->second)) return true;
    }
    if (t.table != t.savedTable) return true;
    // The results it shows; their state is not in its file but derived from what it would
    // calculate on (a loads window's loads it would take among them).
    if (kindOf(t).design && t.window &&
        resultsRecord(t.window).section(u';', 1) != t.recordAtSave.section(u';', 1))
        return true;
    return false;
}

inline QString windowName(const World& w, const Tracked& t) {
    return QStringLiteral("%1 #%2").arg(w.kindOf(t).item).arg(t.id);
}

// The first item where two records differ ("name=value" items apart by ';',
// loads fields apart by ',' or '|').
inline QString firstDifference(const QString& a, const QString& b) {
    static const QRegularExpression apart(QStringLiteral("[;,|]"));
    const QStringList x = a.split(apart), y = b.split(apart);
    for (qsizetype i = 0; i < std::max(x.size(), y.size()); ++i) {
        const QString p = i < x.size() ? x[i] : QStringLiteral("(none)");
        const QString q = i < y.size() ? y[i] : QStringLiteral("(none)");
        if (p != q) {
            QString where;
            for (qsizetype k = i; k >= 0 && where.isEmpty(); --k)
                if (k < x.size() && x[k].contains(u'=') && k != i)
                    where = x[k].section(u'=', 0, 0) + QStringLiteral(" ... ");
            return QStringLiteral("%1item %2: %3 -> %4").arg(where).arg(i).arg(p.left(100), q.left(100));
        }
    }
    return QStringLiteral("(same)");
}

inline void World::checkLedger() {
    adoptNewWindows();
    for (auto& [id, t] : m_windows) {
        QWidget* x = t.window;
        if (!x) continue;
        const QString name = windowName(*this, t);
        // (a) Every entry where the user left it.
        for (const auto& [boxName, e] : t.entries) {
            QLineEdit* b = box(x, boxName);
            const QString now = heldIn(b);
            if (!b)
                fail(QStringLiteral("(a) %1 %2: the box holding \"%3\" is gone").arg(name, boxName, e.typed));
            else if (!same(now, e.held))
                fail(QStringLiteral("(a) %1 %2: the entry \"%3\" held %4, now %5 (shown \"%6\")")
                         .arg(name, boxName, e.typed, e.held, now, b->text()));
        }
        // A pasted table its file keeps, given over by a design that brought forward gave its own
        // loads (the window showed another design's loads, kept in their file): nothing is lost.
        if (auto* l = dynamic_cast<LoadsModule*>(x); t.table && t.table == t.savedTable && l) {
            const std::optional<QByteArray> gift = l->loadsAtLastGift();
            if (gift && *gift == loadsWindowDigest(*l)) {
                t.table.reset();
                t.savedTable.reset();
            }
        }
        if (t.table) {
            auto* l = dynamic_cast<LoadsModule*>(x);
            const std::shared_ptr<Zone> z = l && l->zoneNumber() > 0 ? l->ZoneList(0) : nullptr;
            for (int m = 0; m < 12 && z; ++m) {
                const auto& r = (*t.table)[size_t(m)];
                // Totals in kBtu, peaks held in Btu/h.
                const double held[4] = {z->totalLoads(m, 0), z->peakLoads(m, 0) / 1000, z->totalLoads(m, 1),
                                        z->peakLoads(m, 1) / 1000};
                for (int k = 0; k < 4; ++k)
                    if (!same(held[k], r[size_t(k)])) {
                        fail(QStringLiteral("(a) %1: the pasted table's month %2 column %3 held %4, now %5")
                                 .arg(name)
                                 .arg(m + 1)
                                 .arg(k + 1)
                                 .arg(r[size_t(k)])
                                 .arg(held[k]));
                        m = 12;
                        break;
                    }
            }
            if (!z) fail(QStringLiteral("(a) %1: the pasted table is gone with its zone").arg(name));
        }
        // (b) Unsaved exactly when it differs from its file.
        // A window changed in ways the ledger does not follow is taken at its word until it
        // says it holds what its file holds.
        if (t.opaque && saysUnsaved(x) == false) resync(t);
        if (const std::optional<bool> says =
                t.fileChangedOutside || t.opaque ? std::nullopt : saysUnsaved(x)) {
            const bool predicted = predictedUnsaved(t);
            // A design and a loads window write each other's files (a design's save asks about
            // and may write its zone file, a loads window renamed renames the design's link, a
            // run rates the loads window's pumps): that they say unsaved is not judged; that
            // they say nothing unsaved while an entry is not in their file is.
            const bool linked = kindOf(t).design || kindOf(t).loads;
            if (*says != predicted && !(*says && linked)) {
                QStringList why;
                for (const auto& [boxName, e] : t.entries)
                    if (!t.saved.count(boxName) || !same(e.held, t.saved.at(boxName)))
                        why << QStringLiteral("%1 %2 (file %3)")
                                   .arg(boxName, e.held,
                                        t.saved.count(boxName) ? t.saved.at(boxName) : QStringLiteral("-"));
                if (t.table != t.savedTable) why << QStringLiteral("a pasted table");
                if (t.opaque) why << QStringLiteral("changes since its last save");
                if (kindOf(t).design && resultsRecord(x).section(u';', 1) != t.recordAtSave.section(u';', 1))
                    why << QStringLiteral("results ") + firstDifference(t.recordAtSave, resultsRecord(x));
                fail(*says ? QStringLiteral("(b) %1 says unsaved, but it shows what its file holds").arg(name)
                           : QStringLiteral("(b) %1 says nothing is unsaved, but its file lacks: %2")
                                 .arg(name, why.join(QStringLiteral(", "))));
            }
        }
        // (c) Current only on the inputs of its last run.
        if (auto* d = dynamic_cast<DesignModule*>(x);
            d && d->resultsState() == ResultsState::Current && t.runInputs) {
            // A design linked or unlinked since its run: its conditions are among its inputs, the
            // loads window's are compared only while it was linked then and now.
            const bool bothLinked =
                t.runInputs->contains(kConditions) && designInputs(x).contains(kConditions);
            const QString now = bothLinked ? designInputs(x) : designInputs(x).section(kConditions, 0, 0);
            const QString then = bothLinked ? *t.runInputs : t.runInputs->section(kConditions, 0, 0);
            if (now != then) {
                const QString sep = QStringLiteral(" || loads: ");
                const QString inputsThen = then.section(sep, 0, 0), inputsNow = now.section(sep, 0, 0);
                const QString what =
                    inputsThen != inputsNow
                        ? QStringLiteral("its input ") + firstDifference(inputsThen, inputsNow)
                        : QStringLiteral("the loads it calculates on, ") +
                              firstDifference(then.section(sep, 1), now.section(sep, 1));
                fail(QStringLiteral(
                         "(c) %1 shows its results current, but what it would calculate changed since "
                         "its run: %2")
                         .arg(name, what));
            }
        }
    }
}

inline bool World::takenFromItsLoadsWindow(const QString& key, const QString& value) {
    // "<item>#<id> <box>": a linked design's loop flow or inlet temperature box.
    static const QRegularExpression form(
        QStringLiteral("^\\w+#(\\d+) (FLFlowRateText|FLInletTempText_(\\d))$"));
    const QRegularExpressionMatch m = form.match(key);
    if (!m.hasMatch()) return false;
    Tracked* t = tracked(m.captured(1).toInt());
    auto* d = t && t->window ? dynamic_cast<DesignModule*>(t->window.data()) : nullptr;
    const LoadsModule* l = d ? d->LoadsHome() : nullptr;
    bool isNumber = false;
    const double v = value.toDouble(&isNumber);
    if (!l || !isNumber) return false;
    const double loads = m.captured(3).isEmpty() ? l->flowRate() : l->inletTemp(m.captured(3).toInt() % 2);
    if (std::fabs(v - loads) > 1e-9 * std::max(1.0, std::fabs(loads))) return false;
    // The entry made in the loads window is the design's now.
    if (auto e = t->entries.find(m.captured(2)); e != t->entries.end()) e->second.held = value;
    return true;
}

inline void World::checkNothingChanged(const Snapshot& given, int allowMessages) {
    const Snapshot now = snapshot();
    // A loads window that shows the design in front now is judged on what it shows, and so is
    // every design on it.
    Snapshot before = given;
    for (const int homeId : m_showingFront) {
        QWidget* home = m_windows.at(homeId).window;
        const QString prefix = QStringLiteral("%1#%2 ").arg(kindOf(m_windows.at(homeId)).item).arg(homeId);
        for (auto it = before.values.begin(); it != before.values.end();)
            it = it->first.startsWith(prefix) ? before.values.erase(it) : std::next(it);
        before.unsaved.erase(homeId);
        before.loads.erase(homeId);
        for (auto& [id, t] : m_windows)
            if (auto* linked = t.window ? dynamic_cast<DesignModule*>(t.window.data()) : nullptr;
                linked && home && dynamic_cast<QWidget*>(linked->LoadsHome()) == home)
                before.loads.erase(id);
    }
    // What follows from the data first (results, unsaved, loads, files), then the values shown.
    QStringList changed, values;
    for (const auto& [id, r] : before.results)
        if (now.results.count(id) && now.results.at(id) != r)
            changed << QStringLiteral("#%1 results %2").arg(id).arg(firstDifference(r, now.results.at(id)));
    for (const auto& [id, u] : before.unsaved)
        if (now.unsaved.count(id) && now.unsaved.at(id) != u)
            changed << QStringLiteral("#%1 unsaved %2 -> %3").arg(id).arg(u).arg(now.unsaved.at(id));
    for (const auto& [id, l] : before.loads)
        if (now.loads.count(id) && now.loads.at(id) != l)
            changed << QStringLiteral("#%1 loads changed").arg(id);
    for (const auto& [path, h] : before.files)
        if (!now.files.count(path) || now.files.at(path) != h) changed << path + QStringLiteral(" written");
    for (const auto& [path, h] : now.files)
        if (!before.files.count(path)) changed << path + QStringLiteral(" written");
    for (const auto& [key, v] : before.values) {
        auto it = now.values.find(key);
        if (it == now.values.end())
            values << key + QStringLiteral(" gone");
        else if (it->second != v && !takenFromItsLoadsWindow(key, it->second))
            values << QStringLiteral("%1 %2 -> %3").arg(key, v.left(40), it->second.left(40));
    }
    changed += values.mid(0, 5);
    if (!changed.isEmpty())
        fail(QStringLiteral("(d) a step that changes no input changed: ") +
             changed.join(QStringLiteral("; ")));
    if (messages.size() > allowMessages)
        fail(QStringLiteral("(d) a step that changes no input said: ") +
             messages.join(QStringLiteral(" | ")).left(400));
}

inline void World::resync(Tracked& t) {
    const std::optional<bool> says = saysUnsaved(t.window);
    if (!says) return;
    t.opaque = *says;
    if (!*says) {
        for (const auto& [name, e] : t.entries)
            t.saved[name] = e.held;
        t.savedTable = t.table;
        t.recordAtSave = resultsRecord(t.window);
    }
}

inline void World::takeAsAnswered(Tracked& t) {
    for (auto& [name, e] : t.entries)
        if (QLineEdit* b = box(t.window, name)) e.held = t.saved[name] = heldIn(b);
    t.table.reset();
    t.savedTable.reset();
    resync(t);
}

inline void World::acceptAsIs() {
    adoptNewWindows();
    for (auto& [id, t] : m_windows) {
        if (!t.window) continue;
        for (auto it = t.entries.begin(); it != t.entries.end();) {
            QLineEdit* b = box(t.window, it->first);
            if (!b) {
                it = t.entries.erase(it);
                continue;
            }
            it->second.held = heldIn(b);
            ++it;
        }
        resync(t);
        if (auto* d = dynamic_cast<DesignModule*>(t.window.data());
            d && d->resultsState() == ResultsState::Current)
            t.runInputs = designInputs(t.window);
    }
}

inline void World::forget(Tracked& t, bool asked) {
    if (!asked && kindOf(t).holdsFiles && predictedUnsaved(t)) {
        QStringList lost;
        for (const auto& [name, e] : t.entries)
            if (!t.saved.count(name) || !same(t.saved.at(name), e.held)) lost << name + u'=' + e.typed;
        if (t.table != t.savedTable) lost << QStringLiteral("a pasted table");
        if (t.opaque) lost << QStringLiteral("changes since its last save");
        fail(QStringLiteral("(a) %1 closed without a question, its file lacking: %2")
                 .arg(windowName(*this, t), lost.join(QStringLiteral(", "))));
    }
    m_windows.erase(t.id);
}

inline void World::noteSaved(Tracked& t, const QString& path) {
    for (const auto& [name, e] : t.entries)
        t.saved[name] = e.held;
    t.savedTable = t.table;
    t.opaque = false;
    t.fileChangedOutside = false;
    t.file = path;
    t.recordAtSave = resultsRecord(t.window);
    FileRecord r;
    r.item = t.item;
    r.everChangedOutside = m_files.count(path) && m_files.at(path).everChangedOutside;
    for (const auto& [name, e] : t.entries)
        r.values[name] = e.held;
    r.table = t.table;
    r.shown = shownInputs(t.window);
    if (auto* l = dynamic_cast<LoadsModule*>(t.window.data())) r.zone = l->LOZoneListIndex();
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) r.bytes = f.readAll();
    m_files[path] = r;
}

// ---- Gestures -----------------------------------------------------------------------------------

// The page that holds the control brought forward by a click on its tab;
// false when a tab on the way is hidden or disabled.
inline bool World::showPageOf(QWidget* window, QWidget* c) {
    QList<std::pair<QTabWidget*, int>> path;
    for (QWidget* p = c; p && p != window; p = p->parentWidget())
        if (auto* t =
                qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr)) {
            const int i = t->indexOf(p);
            if (i >= 0) path.prepend({t, i});
        }
    for (auto [t, i] : path) {
        if (t->currentIndex() == i) continue;
        if (!t->isTabEnabled(i) || !t->isTabVisible(i) || !t->tabBar()->isVisibleTo(window)) return false;
        QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(i).center());
        settle();
        if (t->currentIndex() != i) return false;
    }
    return true;
}

inline bool World::typeInto(QWidget* window, const QString& boxName, const QString& text) {
    QLineEdit* e = box(window, boxName);
    if (!e) return false;
    activate(window);
    if (!showPageOf(window, e) || !e->isEnabled() || !e->isVisibleTo(window) || e->isReadOnly()) return false;
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason), out(QEvent::FocusOut, Qt::TabFocusReason);
    e->setFocus(Qt::TabFocusReason);
    QApplication::sendEvent(e, &in);
    e->selectAll();
    if (text.isEmpty())
        QTest::keyClick(e, Qt::Key_Delete);
    else
        QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Tab);
    if (QPointer<QLineEdit> alive(e); alive) QApplication::sendEvent(e, &out);
    settle();
    return true;
}

inline void World::focusThrough(QLineEdit* e) {
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason), out(QEvent::FocusOut, Qt::TabFocusReason);
    e->setFocus(Qt::TabFocusReason);
    QApplication::sendEvent(e, &in);
    settle();
    QTest::keyClick(e, Qt::Key_Tab);
    if (QPointer<QLineEdit> alive(e); alive) QApplication::sendEvent(e, &out);
    settle();
}

inline bool World::click(QWidget* window, const QString& button) {
    auto* b = window ? window->findChild<QAbstractButton*>(button) : nullptr;
    if (!b) return false;
    if (!showPageOf(window, b) || !b->isEnabled() || !b->isVisibleTo(window)) return false;
    b->click();
    settle();
    return true;
}

inline QWidget* World::openFileIn(int item, const QString& path) {
    const CatalogueWindow& k = catalogue()[size_t(item)];
    openAnswer = path;
    const QList<QMdiSubWindow*> before = m_main->mdiArea()->subWindowList();
    if (k.design) {
        // The design window it opens (its zone file may open in a loads window beside it).
        m_main->LoadDesignerFile(path);
        settle();
        for (QMdiSubWindow* sub : m_main->mdiArea()->subWindowList(QMdiArea::CreationOrder))
            if (!before.contains(sub) && dynamic_cast<DesignModule*>(sub->widget())) return sub->widget();
        return nullptr;
    }
    trigger(k.item.toLatin1().constData());
    QWidget* x = newWindowOf(*m_main, before, k.className);
    if (!x) return nullptr;
    if (!k.open.isEmpty()) click(x, k.open);
    return x;
}

// ---- The last check: Quit, and every file opened again -------------------------------------------

inline void World::quitAndReopen() {
    begin("Quit, Yes to every question", Answer::Yes);
    adoptNewWindows();
    struct Left {
        Tracked t;
        bool unsaved;
        QString title;
        int zones = -1; // a loads window's
        int zone = -1;  // the zone it shows
    };
    std::vector<Left> left;
    for (auto& [id, t] : m_windows)
        if (t.window && kindOf(t).holdsFiles && (!t.entries.empty() || t.table)) {
            QString title;
            for (QWidget* p = t.window; p; p = p->parentWidget())
                if (auto* sub = qobject_cast<QMdiSubWindow*>(p)) title = sub->windowTitle();
            auto* l = dynamic_cast<LoadsModule*>(t.window.data());
            left.push_back({t, predictedUnsaved(t), title, l ? l->LOZoneListCount() : -1,
                            l ? l->LOZoneListIndex() : -1});
            // The file it names now (a loads window's untitled zone file in its zones folder; a
            // loads window that took the loads of a design brought forward names that design's).
            if (const QString now = ownFile(t.window); left.back().t.file.isEmpty() || !now.isEmpty())
                left.back().t.file = now;
        }
    m_main->close();
    settle();
    if (m_main->isVisible()) {
        fail(QStringLiteral("Quit with Yes to every question left the program open; it said: ") +
             messages.join(QStringLiteral(" | ")).left(300));
        return;
    }
    const QStringList written = saved;
    const QStringList asked = questions;
    // A new main window on the same folders opens each window's file again.
    if (m_dialogGuard) m_dialogGuard->stop();
    m_dialogGuard = nullptr;
    m_main.reset();
    m_windows.clear();
    startMain();
    answer = Answer::No;
    QStringList usedAnswers = written;
    for (const Left& l : left) {
        const CatalogueWindow& k = kindOf(l.t);
        const QString name = windowName(*this, l.t);
        QString path = l.t.file;
        // A window without a file was given one by the quit's Save As.
        // Designs of every kind name their files alike: a design's is the one
        // its kind wrote (the file's second line names the kind).
        const auto ofItsKind = [&](const QString& p) {
            // The question before its save dialog names the window ("Save ...
            // Project #2 before closing?").
            // Loads windows of both kinds name their files alike: a loads window's
            // holds its number of zones.
            if (k.loads && l.zones >= 0) {
                try {
                    return int(readZoneFile(p, QStringLiteral("Zone"), QString()).zones.size()) == l.zones;
                } catch (...) {
                    return true;
                }
            }
            if (!k.design) return true;
            if (!l.title.isEmpty() && savedAfter.count(p) && !savedAfter.at(p).contains(l.title))
                return false;
            QFile f(p);
            if (!f.open(QIODevice::ReadOnly)) return false;
            f.readLine();
            const DesignKind kind = designKindOfLine(QString::fromUtf8(f.readLine()).trimmed());
            return kind != DesignKind::None && k.className.endsWith(formNameOf(kind));
        };
        if (path.isEmpty() || !QFileInfo::exists(path))
            for (const QString& p : usedAnswers)
                if (QFileInfo(p).suffix().compare(k.extension, Qt::CaseInsensitive) == 0 &&
                    QFileInfo::exists(p) && ofItsKind(p)) {
                    path = p;
                    usedAnswers.removeOne(p);
                    break;
                }
        // A file another program changed holds that program's bytes (or the window's, as its
        // question at the next save decides): it is judged where that save is.
        if (m_files.count(path) && m_files.at(path).everChangedOutside) continue;
        if (path.isEmpty()) {
            if (l.unsaved)
                fail(QStringLiteral(
                         "(a) Quit with Yes to every question wrote no file for %1 (%2); it asked: %3")
                         .arg(name, l.title, asked.join(QStringLiteral(" | ")).left(300)));
            continue;
        }
        for (QMdiSubWindow* sub : m_main->mdiArea()->subWindowList())
            sub->close();
        settle();
        messages.clear();
        QWidget* x = openFileIn(l.t.item, path);
        if (!x) {
            fail(QStringLiteral("(e) %1's file %2 does not open again: %3")
                     .arg(name, QFileInfo(path).fileName(), messages.join(QStringLiteral(" | ")).left(300)));
            continue;
        }
        showZone(x, l.zone);
        for (const auto& [boxName, e] : l.t.entries) {
            const QString now = heldIn(box(x, boxName));
            if (!same(now, e.held))
                fail(QStringLiteral(
                         "(a) after Quit with Yes to every question, %1 %2 opens from %3 holding %4, "
                         "not the entry \"%5\" (%6)")
                         .arg(name, boxName, QFileInfo(path).fileName(), now, e.typed, e.held));
        }
        if (l.t.table) {
            auto* lm = dynamic_cast<LoadsModule*>(x);
            const std::shared_ptr<Zone> z = lm && lm->zoneNumber() > 0 ? lm->ZoneList(0) : nullptr;
            const double july = z ? z->totalLoads(6, 0) : -1;
            if (!same(july, (*l.t.table)[6][0]))
                fail(QStringLiteral(
                         "(a) after Quit with Yes to every question, %1's pasted table opens from %2 with "
                         "July at %3, not %4")
                         .arg(name, QFileInfo(path).fileName())
                         .arg(july)
                         .arg((*l.t.table)[6][0]));
        }
    }
    for (QMdiSubWindow* sub : m_main->mdiArea()->subWindowList())
        sub->close();
    settle();
}
} // namespace cvn::app::test::use
