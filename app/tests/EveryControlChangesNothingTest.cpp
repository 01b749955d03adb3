// An event that changes no input changes nothing: every control of every
// window the program opens, found in the window's control tree, is given
// the events a user gives without changing anything (the focus in and out,
// Return, Escape, a click that changes nothing, a switch to another window
// and back), and after each the design file and the zone file hold what they
// held, a save would write what it wrote, the results are as they were, the
// linked zones keep their heat pumps and units, no message was shown and
// quitting would ask nothing. A second pass types a different value into
// every numeric box and then the value it held: the results are current
// again and nothing asks to be saved. A third types into every box held by
// a rule the text it shows, as it shows it: nothing changes at all.
//
// The design windows are walked over every kind, every method of the
// borehole window, linked to each kind of loads window and unlinked with the
// zones they keep, each saved current and opened again from its file.
//
// What changes today is listed below (kKnownFindings) while the mechanisms
// are fixed: a finding on that list is reported and skipped, any other fails.
// With CORVANE_EVERY_CONTROL_STRICT=1 every finding fails.

#include "DesignWindowsFixture.h"
#include "MainMenuItems.h"

#include "app/core/DesignKinds.h"
#include "app/ui/PipingWindows.h"
#include "builder/ui/frmPipingSystemBuilder.h"
#include "common/core/Resources.h"
#include "common/ui/WindowKeys.h"
#include "designframe/ui/DesignFrame.h"
#include "heatpumps/core/PumpCatalogueFiles.h"
#include "loads/core/LoadsModel.h"
#include "loads/core/ZoneFile.h"
#include "piping/ui/frmPiping.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDirIterator>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace cvn::app::test {
namespace {

// ---- What a save would write ------------------------------------------------------------------

// The design file a design window's save writes, through the same hook its
// save runs, into a file of the test's own: the window's file is not touched.
struct FrameWriter : DesignFrame {
    static bool write(DesignFrame& frame, const QString& path) {
        return (frame.*(&FrameWriter::writeDesignFile))(path).ok;
    }
};

// The zone file a loads window's save writes, as its lines: its zones, its
// design conditions and its hourly data file as the save names them.
QByteArray zoneFileBytesOf(LoadsModule& loads) {
    const LoadsWindowData& d = loads.model().data;
    const QString hourly = d.includesHourlyData ? hourlyFileEntry(d.hourlyDataFileName) : noHourlyFileText();
    try {
        return zoneFileLines(d.zones(loads.LOZoneListCount()), d.conditions(), d.hybridModeOn, hourly)
            .join(QStringLiteral("\r\n"))
            .toUtf8();
    } catch (const VbError& e) {
        return QByteArray("no zone file: ") + e.what();
    }
}

// ---- The scenarios ------------------------------------------------------------------------------

// Where a design's loads come from: a loads window it is linked to, or the
// zones it keeps in a file of its own with no loads window open.
enum class LoadsHome { ZoneManager, AverageBlock, Kept };
const char* homeName(LoadsHome h) {
    return h == LoadsHome::ZoneManager    ? "ZoneManager"
           : h == LoadsHome::AverageBlock ? "AverageBlock"
                                          : "Kept";
}

struct DesignCase {
    int kind;   // index into walkedKinds()
    int method; // the borehole window's method (0 Design Day, 1 Monthly, 2 Hourly); 0 for the others
    LoadsHome home;
};

// The design kinds walked: the three kinds, and the horizontal window in
// its slab layout (the menus' Energy Slab).
const std::vector<DesignKindItem>& walkedKinds() {
    static const std::vector<DesignKindItem> kinds = [] {
        std::vector<DesignKindItem> k(std::begin(kDesignKindItems), std::end(kDesignKindItems));
        k.push_back({"energy slab", "NewEnergySlab", "frmHZDesign", kDesignKindItems[1].markStale});
        return k;
    }();
    return kinds;
}

std::string designCaseName(const ::testing::TestParamInfo<DesignCase>& info) {
    std::string n;
    for (const char* c = walkedKinds()[size_t(info.param.kind)].what; *c; ++c)
        if (*c != ' ') n += *c;
    static const char* const methods[] = {"DesignDay", "Monthly", "Hourly"};
    if (info.param.kind == 0) n += std::string("_") + methods[info.param.method];
    return n + "_" + homeName(info.param.home);
}

// Every kind with each loads home; the borehole window with each of its
// methods (the test fails when its method list holds another one). The
// borehole window's Monthly and Hourly methods run on the Average Block
// Loads window's monthly (and hourly) loads alone: with the Zone Manager
// they refuse, saying so, so they are walked linked to the Average Block
// and with the zones it left them.
std::vector<DesignCase> designCases() {
    std::vector<DesignCase> out;
    for (int k = 0; k < int(std::size(kDesignKindItems)); ++k)
        for (int m = 0; m < (k == 0 ? 3 : 1); ++m)
            for (LoadsHome h : {LoadsHome::ZoneManager, LoadsHome::AverageBlock, LoadsHome::Kept})
                if (m == 0 || h != LoadsHome::ZoneManager) out.push_back({k, m, h});
    // The slab layout of the horizontal window, on block loads.
    out.push_back({int(std::size(kDesignKindItems)), 0, LoadsHome::AverageBlock});
    return out;
}
constexpr int kBoreholeMethods = 3;

void PrintTo(const DesignCase& c, std::ostream* os) {
    *os << walkedKinds()[size_t(c.kind)].what << ", method " << c.method << ", " << homeName(c.home);
}

// ---- Findings -----------------------------------------------------------------------------------

// One thing an event changed.
struct Finding {
    QString window;  // the window's form name
    QString control; // the control's name ("tabs:<tab widget>" for a tab bar)
    QString event;   // "focus in", "focus out", "Return", "Escape", "click", "switch", "page", "type back"
    QString cause;   // what changed: see kCauses
    QString detail;  // the values before and after
    QString text() const {
        return QStringLiteral("%1 %2 %3: %4 (%5)").arg(window, control, event, cause, detail);
    }
};

// The checks an event is held to, by the cause a finding names.
//   design file, zone file, files  the file on disk (or any other file in the documents folder) changed
//   design save, zone save         what a save would write differs from what it wrote
//   results                        the results state changed
//   zones                          a zone's heat pump, units or loads changed (the design's or the loads
//   window's) message                        a message box was shown (or a dialog) quit asks quitting would
//   ask a question commands                       File > Save, Save As or Print changed their enabled state

// What changes today, while the mechanisms are fixed: the case (a regular
// expression searched in the test's name), the window, the control, the
// event and the cause (regular expressions, each matched whole), and the
// fault. Remove an entry once its fault is mended: a finding it covers then
// fails again.
struct KnownFinding {
    const char* testCase;
    const char* window;
    const char* control;
    const char* event;
    const char* cause;
    const char* why;
};
constexpr const char* kDesigns = "frm(BH|HZ|SW)Design";
constexpr const char* kStale =
    "results|design save|quit asks"; // marked stale, so a save writes "stale" and quitting asks
// (A list, not an array: it may be empty.)
const std::vector<KnownFinding> kKnownFindings = {
    // The design windows.
    // The windows with a file of their own.
};

// Escape does what a key of the window's says there (its Cancel, or its closing).
bool escapeActsIn(QWidget* window) {
    return window && (cvn::cancelOf(window) || cvn::escapeClosesIn(window));
}

bool strict() {
    return qEnvironmentVariableIntValue("CORVANE_EVERY_CONTROL_STRICT") != 0;
}

bool matches(const char* pattern, const QString& text) {
    if (!pattern || !*pattern) return true;
    return QRegularExpression(QStringLiteral("^(?:%1)$").arg(QLatin1String(pattern))).match(text).hasMatch();
}

const KnownFinding* knownAs(const QString& testCase, const Finding& f) {
    for (const KnownFinding& k : kKnownFindings)
        if (testCase.contains(QRegularExpression(QLatin1String(k.testCase))) && matches(k.window, f.window) &&
            matches(k.control, f.control) && matches(k.event, f.event) && matches(k.cause, f.cause))
            return &k;
    return nullptr;
}

// ---- Controls ------------------------------------------------------------------------------------

enum class ControlType { Box, TextBox, Spin, Combo, List, Check, Option, Button, Slider, View, Tabs };

struct Control {
    QString key; // objectName; "tabs:<name>" for the bar of a tab widget
    ControlType type;
    bool inDialog = false; // a control of a dialog window
};

// The key of a tab widget: its name, or its place among the window's unnamed ones.
QString tabsKey(QWidget* window, QTabWidget* t) {
    if (!t->objectName().isEmpty()) return QStringLiteral("tabs:") + t->objectName();
    int i = 0;
    for (QTabWidget* o : window->findChildren<QTabWidget*>())
        if (o->objectName().isEmpty()) {
            if (o == t) break;
            ++i;
        }
    return QStringLiteral("tabs:#%1").arg(i);
}

bool named(const QWidget* w) {
    return !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"));
}

// Every control of the window, from its control tree: the inputs the input
// walk finds (boxes, text boxes, lists, spin boxes, ticks and options), and
// the buttons, sliders, tables and tab bars beside them.
QList<Control> controlsOf(QWidget* window) {
    QList<Control> out;
    QSet<QWidget*> seen;
    for (QWidget* x : inputWidgets(window)) {
        seen.insert(x);
        ControlType t = ControlType::Box;
        if (qobject_cast<QComboBox*>(x))
            t = ControlType::Combo;
        else if (qobject_cast<QAbstractSpinBox*>(x))
            t = ControlType::Spin;
        else if (qobject_cast<QCheckBox*>(x))
            t = ControlType::Check;
        else if (qobject_cast<QRadioButton*>(x))
            t = ControlType::Option;
        else if (qobject_cast<QListWidget*>(x))
            t = ControlType::List;
        else if (!qobject_cast<QLineEdit*>(x))
            t = ControlType::TextBox;
        out.push_back({x->objectName(), t});
    }
    for (QWidget* x : window->findChildren<QWidget*>()) {
        if (seen.contains(x) || !named(x)) continue;
        if (qobject_cast<QAbstractButton*>(x)) {
            // The buttons of a tab bar or a spin box are theirs.
            if (qobject_cast<QTabBar*>(x->parentWidget())) continue;
            out.push_back({x->objectName(), ControlType::Button});
        } else if (qobject_cast<QAbstractSlider*>(x) && !qobject_cast<QScrollBar*>(x)) {
            out.push_back({x->objectName(), ControlType::Slider});
        } else if (qobject_cast<QAbstractItemView*>(x) && !qobject_cast<QComboBox*>(x->parentWidget()) &&
                   !qobject_cast<QListWidget*>(x)) {
            out.push_back({x->objectName(), ControlType::View});
        }
    }
    for (QTabWidget* t : window->findChildren<QTabWidget*>())
        out.push_back({tabsKey(window, t), ControlType::Tabs});
    const bool dialog = qobject_cast<QDialog*>(window) != nullptr;
    for (Control& c : out)
        c.inDialog = dialog;
    // Two controls of one name would be one key: the first is walked.
    QSet<QString> keys;
    QList<Control> unique;
    for (const Control& c : out)
        if (!keys.contains(c.key)) {
            keys.insert(c.key);
            unique.push_back(c);
        }
    return unique;
}

QWidget* resolve(QWidget* window, const Control& c) {
    if (c.type == ControlType::Tabs) {
        for (QTabWidget* t : window->findChildren<QTabWidget*>())
            if (tabsKey(window, t) == c.key) return t->tabBar();
        return nullptr;
    }
    for (QWidget* x : window->findChildren<QWidget*>(c.key))
        return x;
    return nullptr;
}

// The focus out of each control, the reasons in turn (the window switch is
// the eighth, walked on its own).
constexpr Qt::FocusReason kFocusReasons[] = {
    Qt::TabFocusReason,     Qt::MouseFocusReason, Qt::BacktabFocusReason, Qt::ShortcutFocusReason,
    Qt::MenuBarFocusReason, Qt::OtherFocusReason, Qt::PopupFocusReason};
const char* reasonName(Qt::FocusReason r) {
    switch (r) {
    case Qt::TabFocusReason:
        return "Tab";
    case Qt::MouseFocusReason:
        return "mouse";
    case Qt::BacktabFocusReason:
        return "Backtab";
    case Qt::ShortcutFocusReason:
        return "shortcut";
    case Qt::MenuBarFocusReason:
        return "menu bar";
    case Qt::PopupFocusReason:
        return "popup";
    default:
        return "other";
    }
}

// ---- A snapshot of everything an event must leave as it was --------------------------------------

struct ZoneCopy {
    QString owner; // the form name of the design or loads window that holds it
    int index;
    Zone zone;
};

struct Snapshot {
    std::map<QString, QByteArray> files;  // every file of the documents folder, by path
    std::map<QString, QByteArray> writes; // what each window's save would write, by window
    std::map<QString, ResultsState> results;
    std::vector<ZoneCopy> zones;
    QStringList quitAsks;
    std::map<QString, bool> commands;
    QString activeForm;               // the window the commands follow
    std::map<QString, QString> shown; // what a window without a results record shows
};

QString stateWord(ResultsState s) {
    return s == ResultsState::Current ? QStringLiteral("current")
           : s == ResultsState::Stale ? QStringLiteral("stale")
                                      : QStringLiteral("none");
}

QString pumpText(const Zone& z) {
    if (!z.pump() || z.pump()->name.trimmed().isEmpty()) return QStringLiteral("no heat pump");
    return QStringLiteral("\"%1\" x%2").arg(z.pump()->name.trimmed()).arg(z.pump()->number);
}

// A copy of a zone that shares nothing with it.
Zone copyOf(const Zone& z) {
    Zone c = z;
    if (z.pump()) c.setPump(std::make_shared<MiniPump>(*z.pump()));
    return c;
}

// What differs between two copies of one zone, in words.
QString zoneChange(const Zone& before, const Zone& now) {
    if (pumpText(before) != pumpText(now)) return pumpText(before) + QStringLiteral(" -> ") + pumpText(now);
    const bool pumps =
        (before.pump() && now.pump()) ? *before.pump() == *now.pump() : before.pump() == now.pump();
    if (!pumps) return pumpText(now) + QStringLiteral(": its ratings changed");
    for (int b = 0; b < 4; ++b)
        for (int m = 0; m < 2; ++m)
            if (before.gains(b, m) != now.gains(b, m))
                return QStringLiteral("block %1 %2 load %3 -> %4")
                    .arg(b)
                    .arg(m ? "heating" : "cooling")
                    .arg(before.gains(b, m))
                    .arg(now.gains(b, m));
    for (int month = 0; month < 12; ++month)
        for (int m = 0; m < 2; ++m) {
            if (before.totalLoads(month, m) != now.totalLoads(month, m))
                return QStringLiteral("month %1 %2 total %3 -> %4")
                    .arg(month + 1)
                    .arg(m ? "heating" : "cooling")
                    .arg(before.totalLoads(month, m))
                    .arg(now.totalLoads(month, m));
            if (before.peakLoads(month, m) != now.peakLoads(month, m))
                return QStringLiteral("month %1 %2 peak %3 -> %4")
                    .arg(month + 1)
                    .arg(m ? "heating" : "cooling")
                    .arg(before.peakLoads(month, m))
                    .arg(now.peakLoads(month, m));
        }
    for (int m = 0; m < 2; ++m) {
        if (before.hours(m) != now.hours(m))
            return QStringLiteral("%1 hours %2 -> %3")
                .arg(m ? "heating" : "cooling")
                .arg(before.hours(m))
                .arg(now.hours(m));
        if (before.hoursAtPeak(m) != now.hoursAtPeak(m))
            return QStringLiteral("%1 hours at peak %2 -> %3")
                .arg(m ? "heating" : "cooling")
                .arg(before.hoursAtPeak(m))
                .arg(now.hoursAtPeak(m));
        if (before.origHours(m) != now.origHours(m))
            return QStringLiteral("%1 hours before a split %2 -> %3")
                .arg(m ? "heating" : "cooling")
                .arg(before.origHours(m))
                .arg(now.origHours(m));
        for (int b = 0; b < 4; ++b)
            if (before.origGains(b, m) != now.origGains(b, m))
                return QStringLiteral("block %1 %2 load before a split %3 -> %4")
                    .arg(b)
                    .arg(m ? "heating" : "cooling")
                    .arg(before.origGains(b, m))
                    .arg(now.origGains(b, m));
    }
    if (before.days() != now.days())
        return QStringLiteral("days %1 -> %2").arg(before.days()).arg(now.days());
    if (before.title() != now.title())
        return QStringLiteral("title \"%1\" -> \"%2\"").arg(before.title(), now.title());
    return QStringLiteral("its loads changed");
}

// The first line where two files differ, as "line n: before -> now".
QString firstDifference(const QByteArray& a, const QByteArray& b) {
    const QList<QByteArray> x = a.split('\n'), y = b.split('\n');
    for (qsizetype i = 0; i < std::max(x.size(), y.size()); ++i) {
        const QByteArray p = i < x.size() ? x[i].trimmed() : QByteArray("(none)");
        const QByteArray q = i < y.size() ? y[i].trimmed() : QByteArray("(none)");
        if (p != q)
            return QStringLiteral("line %1: %2 -> %3")
                .arg(i + 1)
                .arg(QString::fromUtf8(p.left(60)), QString::fromUtf8(q.left(60)));
    }
    return QStringLiteral("same lines, other bytes");
}

// ---- The walk ------------------------------------------------------------------------------------

struct EveryControl : DesignWindows {
    void SetUp() override {
        DesignWindows::SetUp();
        if (IsSkipped()) return;
        yesTo = {GetResourceText(11805)}; // an hourly run asks whether to go on
        // The focus leaves a control for a box outside every window, and
        // another program's window stands for a switch away from the program.
        sink = new QLineEdit(w.get());
        sink->setGeometry(0, 0, 2, 2);
        sink->show();
        otherProgram = std::make_unique<QWidget>();
        otherProgram->resize(100, 100);
        // A dialog of its own (no message box: those are answered) closes
        // again, counted.
        dialogGuard = new QTimer(w.get());
        QObject::connect(dialogGuard, &QTimer::timeout, [this] {
            if (QWidget* m = QApplication::activeModalWidget()) {
                dialogs_shown << QString::fromLatin1(m->metaObject()->className()) + u' ' + m->objectName();
                m->close();
            }
        });
        dialogGuard->start(50);
        probeDir = std::make_unique<QTemporaryDir>();
    }
    void TearDown() override {
        if (dialogGuard) dialogGuard->stop();
        otherProgram.reset();
        DesignWindows::TearDown();
    }

    void makeActive() {
        QApplication::setActiveWindow(w.get());
        QApplication::processEvents();
    }

    // ---- Windows of the case ----
    QList<QWidget*> openWindows() const {
        QList<QWidget*> out;
        for (QMdiSubWindow* sub : w->mdiArea()->subWindowList(QMdiArea::CreationOrder))
            if (sub->widget() && sub->isVisible()) out << sub->widget();
        return out;
    }
    QWidget* designWindow() const {
        for (QWidget* x : openWindows())
            if (D(x)) return x;
        return nullptr;
    }
    QWidget* loadsWindow() const {
        for (QWidget* x : openWindows())
            if (L(x)) return x;
        return nullptr;
    }
    static QString formOf(QWidget* x) {
        if (auto* d = D(x)) return d->name();
        if (auto* l = L(x)) return l->name();
        return x->objectName().isEmpty() ? QString::fromLatin1(x->metaObject()->className())
                                         : x->objectName();
    }

    // ---- The snapshot ----
    std::map<QString, QByteArray> filesNow() const {
        std::map<QString, QByteArray> out;
        QDirIterator it(documentsFolder(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            out[QDir(documentsFolder()).relativeFilePath(path)] = bytes(path);
        }
        for (const QString& path : trackedFiles)
            out[path] = bytes(path);
        return out;
    }
    QString filePath(const QString& key) const {
        return QFileInfo(key).isAbsolute() ? key : QDir(documentsFolder()).filePath(key);
    }
    QByteArray designWrites(QWidget* x) {
        auto* frame = dynamic_cast<DesignFrame*>(x);
        if (!frame) return {};
        const QString to = probeDir->filePath(QStringLiteral("probe/") + (D(x)->FileName().isEmpty()
                                                                              ? QStringLiteral("design.cvn")
                                                                              : D(x)->FileName()));
        QDir().mkpath(QFileInfo(to).absolutePath());
        QFile::remove(to);
        const qsizetype before = messages.size();
        const bool ok = FrameWriter::write(*frame, to);
        messages = messages.mid(0, before); // a refusal the writer says is the probe's, not the event's
        return ok ? bytes(to) : QByteArray("not written");
    }
    // What quitting would ask, as the program's quit asks it: the loads
    // windows about their unsaved zones, then each design window (answered
    // Cancel, so nothing closes).
    QStringList quitQuestions() {
        QStringList asked;
        for (QWidget* x : openWindows())
            if (auto* l = L(x); l && l->holdsUnsavedZones())
                asked << l->name() + QStringLiteral(": unsaved zones");
        for (QWidget* x : openWindows())
            if (auto* d = D(x)) {
                const qsizetype before = messages.size(), q = questions.size();
                answers = {vbCancel, vbCancel, vbCancel};
                d->askBeforeClosing();
                d->forgetCloseAnswer();
                answers.clear();
                for (const QString& text : questions.mid(q))
                    asked << d->name() + QStringLiteral(": ") + text;
                messages = messages.mid(0, before);
                questions = questions.mid(0, q);
            }
        return asked;
    }
    Snapshot snapshot() {
        Snapshot s;
        s.files = filesNow();
        for (QWidget* x : openWindows()) {
            const QString form = formOf(x);
            if (auto* d = D(x)) {
                s.writes[form] = designWrites(x);
                s.results[form] = d->resultsState();
                for (int i = 0; i < d->zoneNumber(); ++i)
                    if (auto z = d->ZoneList(i)) s.zones.push_back({form, i, copyOf(*z)});
            }
            if (auto* l = L(x)) {
                s.writes[form] = zoneFileBytesOf(*l);
                for (int i = 0; i < l->zoneNumber(); ++i)
                    if (auto z = l->ZoneList(i)) s.zones.push_back({form, i, copyOf(*z)});
            }
        }
        s.quitAsks = quitQuestions();
        if (QWidget* x = shownWindow.data()) s.shown = shownTexts(x);
        for (const char* item : {"mnuFileSave", "mnuFileSaveAs", "mnuFilePrint"})
            if (QAction* a = w->menuItem(QLatin1String(item)))
                s.commands[QLatin1String(item)] = a->isEnabled();
        s.activeForm = w->ActiveForm() ? formOf(w->ActiveForm()) : QString();
        // The commands follow the active window: each window's as it had them
        // when the walk first made it active.
        if (!commandsWhenActive.count(s.activeForm)) commandsWhenActive[s.activeForm] = s.commands;
        return s;
    }
    // What differs from the baseline, as findings of the event.
    QList<Finding> compare(const Snapshot& now, const QString& window, const QString& control,
                           const QString& event, const QStringList& shown) const {
        QList<Finding> out;
        auto add = [&](const QString& cause, const QString& detail) {
            out.push_back({window, control, event, cause, detail});
        };
        for (const auto& [path, was] : base.files) {
            auto it = now.files.find(path);
            const QString cause = path.endsWith(QLatin1String(".cvn"))   ? QStringLiteral("design file")
                                  : path.endsWith(QLatin1String(".zon")) ? QStringLiteral("zone file")
                                                                         : QStringLiteral("files");
            if (it == now.files.end())
                add(cause, path + QStringLiteral(" removed"));
            else if (it->second != was)
                add(cause, path + QStringLiteral(" written, ") + firstDifference(was, it->second));
        }
        for (const auto& [path, bytes] : now.files)
            if (!base.files.count(path)) add(QStringLiteral("files"), path + QStringLiteral(" written"));
        for (const auto& [form, was] : base.writes) {
            auto it = now.writes.find(form);
            if (it != now.writes.end() && it->second != was)
                add(isDesignForm(form) ? QStringLiteral("design save") : QStringLiteral("zone save"),
                    form + QStringLiteral(" would write ") + firstDifference(was, it->second));
        }
        for (const auto& [form, was] : base.results) {
            auto it = now.results.find(form);
            if (it != now.results.end() && it->second != was)
                add(QStringLiteral("results"),
                    stateWord(was) + QStringLiteral(" -> ") + stateWord(it->second));
        }
        QStringList zoneChanges;
        for (const ZoneCopy& b : base.zones) {
            const auto it = std::find_if(now.zones.begin(), now.zones.end(), [&](const ZoneCopy& z) {
                return z.owner == b.owner && z.index == b.index;
            });
            if (it == now.zones.end())
                zoneChanges << QStringLiteral("%1 zone %2 gone").arg(b.owner).arg(b.index + 1);
            else if (!it->zone.sameValues(b.zone))
                zoneChanges << QStringLiteral("%1 zone %2: %3")
                                   .arg(b.owner)
                                   .arg(b.index + 1)
                                   .arg(zoneChange(b.zone, it->zone));
        }
        if (now.zones.size() > base.zones.size()) zoneChanges << QStringLiteral("zones added");
        if (!zoneChanges.isEmpty()) add(QStringLiteral("zones"), zoneChanges.join(QStringLiteral("; ")));
        if (!shown.isEmpty()) add(QStringLiteral("message"), shown.join(QStringLiteral(" | ")).left(300));
        QStringList shownChanges;
        for (const auto& [name, was] : base.shown) {
            auto it = now.shown.find(name);
            if (it != now.shown.end() && !sameShown(it->second, was))
                shownChanges
                    << QStringLiteral("%1 \"%2\" -> \"%3\"").arg(name, was.left(30), it->second.left(30));
        }
        if (!shownChanges.isEmpty())
            add(QStringLiteral("shown"), shownChanges.mid(0, 4).join(QStringLiteral("; ")));
        if (now.quitAsks != base.quitAsks)
            add(QStringLiteral("quit asks"), now.quitAsks.join(QStringLiteral(" | ")).left(300));
        QStringList commands;
        if (now.activeForm != window)
            commands << QStringLiteral("%1 active instead")
                            .arg(now.activeForm.isEmpty() ? QStringLiteral("no window") : now.activeForm);
        const auto& wasCommands = commandsWhenActive.at(now.activeForm);
        for (const auto& [item, was] : wasCommands) {
            auto it = now.commands.find(item);
            if (it != now.commands.end() && it->second != was)
                commands << item + (it->second ? QStringLiteral(" enabled") : QStringLiteral(" disabled"));
        }
        if (!commands.isEmpty()) add(QStringLiteral("commands"), commands.join(QStringLiteral(", ")));
        return out;
    }
    static bool isDesignForm(const QString& form) { return isDesignWindow(windowKindOfFormName(form)); }

    // ---- Events ----
    void settle() {
        QApplication::processEvents();
        QApplication::processEvents();
    }
    QMdiSubWindow* subWindowOf(QWidget* x) const {
        for (QWidget* p = x; p; p = p->parentWidget())
            if (auto* sub = qobject_cast<QMdiSubWindow*>(p)) return sub;
        return nullptr;
    }
    // The page that holds the control brought forward as a user does, by a
    // click on its tab; false when a tab on the way is hidden or disabled.
    bool showPageOf(QWidget* window, QWidget* c, QStringList* clicked) {
        QList<std::pair<QTabWidget*, int>> path;
        for (QWidget* p = c; p && p != window; p = p->parentWidget())
            if (auto* t = qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget()
                                                                      : nullptr)) {
                const int i = t->indexOf(p);
                if (i >= 0) path.prepend({t, i});
            }
        for (auto [t, i] : path) {
            if (t->currentIndex() == i) continue;
            if (!t->isTabEnabled(i) || !t->isTabVisible(i) || !t->tabBar()->isVisibleTo(window)) return false;
            QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(i).center());
            settle();
            *clicked << (t->objectName().isEmpty() ? QStringLiteral("tab") : t->objectName()) + u' ' +
                            QString::number(i);
            if (t->currentIndex() != i) return false;
        }
        return true;
    }
    // The other window a switch goes to: another window of the program, or
    // another program's.
    void switchAwayAndBack(QWidget* window) {
        QMdiSubWindow* mine = subWindowOf(window);
        QMdiSubWindow* other = nullptr;
        for (QWidget* x : openWindows())
            if (x != window && subWindowOf(x)) other = subWindowOf(x);
        if (other) {
            w->mdiArea()->setActiveSubWindow(other);
            settle();
            w->mdiArea()->setActiveSubWindow(mine);
            settle();
        } else {
            otherProgram->show();
            QApplication::setActiveWindow(otherProgram.get());
            settle();
            otherProgram->hide();
            makeActive();
        }
    }
    // A click that changes nothing: into a box, on the tab shown, on the
    // option chosen, on the row chosen; none for the others (a tick, a
    // button, a slider change what they are clicked for).
    bool clickWithoutChange(QWidget* c, ControlType type) {
        switch (type) {
        case ControlType::Box:
        case ControlType::Spin:
            QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(std::max(2, c->width() - 4), c->height() / 2));
            return true;
        case ControlType::TextBox: {
            auto* area = qobject_cast<QAbstractScrollArea*>(c);
            QWidget* target = area ? area->viewport() : c;
            QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(4, 4));
            return true;
        }
        case ControlType::Combo: {
            auto* box = static_cast<QComboBox*>(c);
            if (box->isEditable()) {
                QTest::mouseClick(box->lineEdit(), Qt::LeftButton, {},
                                  QPoint(std::max(2, box->lineEdit()->width() - 4), 4));
                return true;
            }
            if (box->currentIndex() < 0) return false;
            // The list opened and the item shown chosen again.
            box->showPopup();
            settle();
            QAbstractItemView* view = box->view();
            const QRect r = view->visualRect(view->model()->index(box->currentIndex(), box->modelColumn()));
            if (view->isVisible() && r.isValid()) {
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
            } else {
                box->hidePopup();
                emit box->activated(box->currentIndex());
                emit box->textActivated(box->currentText());
            }
            return true;
        }
        case ControlType::Option:
            if (!static_cast<QRadioButton*>(c)->isChecked()) return false;
            QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
            return true;
        case ControlType::List:
        case ControlType::View: {
            auto* view = static_cast<QAbstractItemView*>(c);
            const QModelIndex i = view->currentIndex();
            if (!i.isValid() || !view->selectionModel() || !view->selectionModel()->isSelected(i))
                return false;
            const QRect r = view->visualRect(i);
            if (!r.isValid() || !view->viewport()->rect().contains(r.center())) return false;
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
            return true;
        }
        case ControlType::Tabs: {
            auto* bar = static_cast<QTabBar*>(c);
            if (bar->currentIndex() < 0 || !bar->isVisible()) return false;
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(bar->currentIndex()).center());
            return true;
        }
        default:
            return false;
        }
    }

    // ---- Recording ----
    QString testCase() const {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return QString::fromLatin1(info->test_suite_name()) + u'.' + QString::fromLatin1(info->name());
    }
    void record(const QList<Finding>& found) {
        for (const Finding& f : found)
            findings.push_back(f);
    }
    // Reports every finding: one not on the list of those known fails; the
    // known ones are told and the test skips (or, strict, fails on them).
    void report() {
        const QString name = testCase();
        std::map<const KnownFinding*, QStringList> known;
        QStringList unknown;
        std::set<QString> told;
        for (const Finding& f : findings) {
            const QString line = f.text();
            if (!told.insert(line).second) continue;
            const KnownFinding* k = knownAs(name, f);
            if (k && !strict())
                known[k] << line;
            else
                unknown << line +
                               (k ? QStringLiteral("  [known: %1]").arg(QLatin1String(k->why)) : QString());
        }
        std::cout << "[ walked   ] " << walkedControls << " controls (" << skippedControls
                  << " hidden or disabled), " << walkedEvents << " events, " << typedBoxes
                  << " boxes typed back, " << shownTypedBack << " shown texts typed back, " << snapshots
                  << " checks, " << reopenings << " closes without a question, " << restores
                  << " reopenings; " << findings.size() << " findings" << std::endl;
        qsizetype knownCount = 0;
        for (const auto& [k, lines] : known) {
            knownCount += lines.size();
            std::cout << "[ known    ] " << k->why << ":" << std::endl;
            for (const QString& line : lines)
                std::cout << "[ known    ]   " << line.toStdString() << std::endl;
        }
        for (const QString& line : unknown)
            ADD_FAILURE() << line.toStdString();
        if (knownCount > 0 && unknown.isEmpty())
            GTEST_SKIP() << knownCount << " known findings (CORVANE_EVERY_CONTROL_STRICT=1 fails on them)";
    }

    // ---- Putting back what an event changed ----
    // Each file as it was, every window closed (No to every question) and
    // the case opened again from its file.
    std::function<void()> reopen;
    void restore() {
        ++restores;
        closeAll();
        for (const auto& [path, b] : base.files)
            if (bytes(filePath(path)) != b) writeFile(filePath(path), b);
        for (const auto& [path, b] : filesNow())
            if (!base.files.count(path)) QFile::remove(filePath(path));
        messages.clear();
        questions.clear();
        dialogs_shown.clear();
        reopen();
        makeActive();
    }
    // Whether closing the window asks: it is closed, every question
    // answered Cancel; a window that closes without asking is opened again.
    QStringList closeAsks(QWidget*& window) {
        const qsizetype q = questions.size(), before = messages.size();
        QPointer<QWidget> alive(window);
        answers = {vbCancel, vbCancel, vbCancel};
        if (QMdiSubWindow* sub = subWindowOf(window)) sub->close();
        settle();
        answers.clear();
        QStringList asked = questions.mid(q);
        messages = messages.mid(0, before);
        questions = questions.mid(0, q);
        if (!alive || !alive->isVisible()) {
            ++reopenings;
            reopen();
            makeActive();
            window = nullptr;
        }
        return asked;
    }

    // The checks after one event; true when it changed nothing (after a
    // change the windows are opened again). Findings of a group of events
    // are not recorded: the events are run again one at a time.
    bool check(QWidget*& window, const QString& role, const QString& control, const QString& event,
               bool recordFindings = true) {
        const bool closeProbe = probeByClosing && probeEachCheck;
        settle();
        QStringList shown = messages.mid(messageMark);
        shown += dialogs_shown;
        dialogs_shown.clear();
        const Snapshot now = snapshot();
        ++snapshots;
        QList<Finding> found = compare(now, formOf(window), control, event, shown);
        if (found.isEmpty() && closeProbe) {
            const QStringList asked = closeAsks(window);
            if (!asked.isEmpty())
                found.push_back({formOf(window), control, event, QStringLiteral("quit asks"),
                                 asked.join(QStringLiteral(" | ")).left(300)});
            else
                window = windowOfRole(role);
        }
        messageMark = messages.size();
        lastFound = found;
        if (found.isEmpty()) return true;
        if (recordFindings) record(found);
        restore();
        messageMark = messages.size();
        window = windowOfRole(role);
        return false;
    }
    QWidget* windowOfRole(const QString& role) const {
        if (role == QLatin1String("file")) return caseWindow.data();
        if (role == QLatin1String("design")) return designWindow();
        if (role == QLatin1String("loads")) return loadsWindow();
        for (QWidget* x : openWindows())
            if (formOf(x) == role) return x;
        return nullptr;
    }

    // One event given to a control: false when it does not apply to it.
    struct Step {
        QString name;
        std::function<bool(QWidget* window, QWidget* x)> run;
    };
    // The events without a change a control takes, in the order a user
    // gives them: its page brought forward, the focus in and out (a reason
    // of each in turn), Return, Escape, a click that changes nothing, a
    // switch away and back while it has the focus, the focus out again.
    QList<Step> stepsFor(const Control& c, Qt::FocusReason reason) {
        QList<Step> steps;
        steps.push_back({QStringLiteral("page"), [this](QWidget* window, QWidget* x) {
                             QStringList pages;
                             showPageOf(window, x, &pages);
                             return !pages.isEmpty();
                         }});
        const auto focusable = [](QWidget* x) { return x->focusPolicy() != Qt::NoFocus; };
        steps.push_back({QStringLiteral("focus in"), [=](QWidget*, QWidget* x) {
                             if (!focusable(x)) return false;
                             x->setFocus(Qt::TabFocusReason);
                             return true;
                         }});
        steps.push_back({QStringLiteral("focus out (%1)").arg(QLatin1String(reasonName(reason))),
                         [=, this](QWidget*, QWidget* x) {
                             if (!focusable(x)) return false;
                             if (QApplication::focusWidget() != x) x->setFocus(Qt::TabFocusReason);
                             sink->setFocus(reason);
                             return true;
                         }});
        // Return in a text box of several lines types a line break; in a
        // dialog Return presses its default button and Escape closes it:
        // commands both.
        const bool dialog = c.inDialog;
        if (c.type != ControlType::TextBox && !dialog)
            steps.push_back({QStringLiteral("Return"), [=](QWidget*, QWidget* x) {
                                 if (!focusable(x)) return false;
                                 // Return on a default button presses it.
                                 if (auto* b = qobject_cast<QPushButton*>(x);
                                     b && (b->isDefault() || b->autoDefault()))
                                     return false;
                                 x->setFocus(Qt::TabFocusReason);
                                 QTest::keyClick(x, Qt::Key_Return);
                                 return true;
                             }});
        steps.push_back({QStringLiteral("Escape"), [=](QWidget* window, QWidget* x) {
                             // Escape is the Cancel of a window that shows one, and closes
                             // a graph or the details: a command there, walked elsewhere.
                             if (!focusable(x) || dialog || escapeActsIn(window)) return false;
                             x->setFocus(Qt::TabFocusReason);
                             QTest::keyClick(x, Qt::Key_Escape);
                             return true;
                         }});
        const ControlType type = c.type;
        steps.push_back({QStringLiteral("click"),
                         [=, this](QWidget*, QWidget* x) { return clickWithoutChange(x, type); }});
        steps.push_back({QStringLiteral("switch"), [=, this](QWidget* window, QWidget* x) {
                             if (focusable(x)) x->setFocus(Qt::TabFocusReason);
                             switchAwayAndBack(window);
                             return true;
                         }});
        steps.push_back({QStringLiteral("focus out (Tab)"), [=, this](QWidget*, QWidget* x) {
                             if (!focusable(x) || QApplication::focusWidget() != x) return false;
                             sink->setFocus(Qt::TabFocusReason);
                             return true;
                         }});
        return steps;
    }
    // Runs the control's events: all of them, then one check; when that
    // finds a change, the windows are opened again and the events run one
    // at a time, each checked, to name the one that changed it.
    void walkControl(const QString& role, const Control& c, Qt::FocusReason reason) {
        const QList<Step> steps = stepsFor(c, reason);
        auto usable = [&](QWidget* window, QWidget*& x) {
            x = window ? resolve(window, c) : nullptr;
            if (!x) return false;
            QStringList pages;
            return showPageOf(window, x, &pages) && x->isVisibleTo(window) && x->isEnabled();
        };
        auto prepare = [&](QWidget*& window) {
            window = windowOfRole(role);
            if (!window) return;
            activate(window);
            makeActive();
            messageMark = messages.size();
        };
        QWidget* window = nullptr;
        prepare(window);
        QWidget* x = nullptr;
        if (!window) return;
        // The page is brought forward as a step of its own (first), so that
        // what a click on a tab changes is told apart.
        x = resolve(window, c);
        if (!x) return;
        {
            QStringList pages;
            if (!showPageOf(window, x, &pages) || !x->isVisibleTo(window) || !x->isEnabled()) {
                ++skippedControls;
                if (!pages.isEmpty()) check(window, role, c.key, QStringLiteral("page"));
                return;
            }
            if (!pages.isEmpty() && !check(window, role, c.key, QStringLiteral("page"))) prepare(window);
        }
        ++walkedControls;
        for (const Step& step : steps) {
            if (step.name == QLatin1String("page")) continue;
            if (!usable(window, x)) break;
            if (step.run(window, x)) ++walkedEvents;
            settle();
        }
        if (check(window, role, c.key, QStringLiteral("its events together"), /*recordFindings=*/false))
            return;
        const QList<Finding> together = lastFound;
        const qsizetype before = findings.size();
        // One event at a time: the windows were opened again.
        for (const Step& step : steps) {
            if (step.name == QLatin1String("page")) continue;
            prepare(window);
            if (!usable(window, x)) break;
            if (!step.run(window, x)) continue;
            check(window, role, c.key, step.name);
        }
        // What the events changed together and none alone is told as theirs.
        if (findings.size() == before) record(together);
    }

    // Every event without a change on every control of the window.
    void walkEvents(const QString& role) {
        QWidget* window = windowOfRole(role);
        ASSERT_NE(window, nullptr) << role.toStdString();
        const QList<Control> controls = controlsOf(window);
        ASSERT_FALSE(controls.isEmpty());
        // The commands the window has, as it is made active.
        activate(window);
        makeActive();
        settle();
        (void)snapshot();
        std::cout << "[ window   ] " << formOf(window).toStdString() << ": " << controls.size() << " controls"
                  << std::endl;
        int index = 0;
        if (!probeByClosing) {
            for (const Control& c : controls)
                walkControl(role, c, kFocusReasons[index++ % std::size(kFocusReasons)]);
            return;
        }
        // A window that says whether it would ask only by closing is closed
        // after each run of controls; when it asks, the run is walked again
        // with a close after each check.
        constexpr qsizetype kRun = 8;
        for (qsizetype first = 0; first < controls.size(); first += kRun) {
            const QList<Control> run = controls.mid(first, kRun);
            const int firstIndex = index, restoresBefore = restores;
            for (const Control& c : run)
                walkControl(role, c, kFocusReasons[index++ % std::size(kFocusReasons)]);
            QWidget* x = windowOfRole(role);
            if (!x) continue;
            // A change found on the way opened the window again, which
            // forgets what the run's earlier events left to ask: the run is
            // walked again, closed after each check, as when the close asks.
            if (restores == restoresBefore && closeAsks(x).isEmpty()) continue;
            restore();
            probeEachCheck = true;
            int again = firstIndex;
            for (const Control& c : run)
                walkControl(role, c, kFocusReasons[again++ % std::size(kFocusReasons)]);
            probeEachCheck = false;
        }
    }

    // ---- Typing a value and the held one back ----
    // The value a box holds, in the units it shows, to every digit: what it
    // shows by a pattern that keeps them all.
    static QString heldText(NumericBox& box) {
        const QString pattern = box.config().pattern, metric = box.config().metricPattern;
        box.config().pattern = QStringLiteral("0.###############");
        box.config().metricPattern.clear();
        const QString text = box.displayText();
        box.config().pattern = pattern;
        box.config().metricPattern = metric;
        return text;
    }
    // A value held, in the units the box shows it in, to the seventeen digits
    // that tell every double apart: its unit's conversion in the unit system
    // whose figure the box shows (a power held in kW and shown in hP is
    // typed in hP, whichever way the window's switch stands).
    static QString shownExactly(const NumericBox& box, double held, double shown) {
        const UnitConversion& unit = box.config().unit;
        const double english = unit.toDisplay(held, false), metric = unit.toDisplay(held, true);
        const double v = std::fabs(metric - shown) < std::fabs(english - shown) ? metric : english;
        return QString::number(v, 'g', 17);
    }
    // Another value the box's rule takes, in the units it shows.
    static std::optional<double> otherValue(QWidget* x, double shown) {
        const InputRule* rule = boundRule(x);
        const double candidates[] = {shown + 1,   shown - 1,   shown * 1.1, shown * 0.9,
                                     shown + 0.1, shown - 0.1, shown * 2,   shown / 2};
        for (double v : candidates) {
            if (v == shown || !std::isfinite(v)) continue;
            if (rule && rule->integer) v = std::round(v);
            if (v == shown) continue;
            if (rule && !rule->accepts(v)) continue;
            return v;
        }
        return std::nullopt;
    }
    void typeInto(QLineEdit* e, const QString& text) {
        e->setFocus(Qt::TabFocusReason);
        e->selectAll();
        QTest::keyClicks(e, text);
        sink->setFocus(Qt::TabFocusReason);
        settle();
    }
    void walkTypedBack(const QString& role) {
        QWidget* window = windowOfRole(role);
        ASSERT_NE(window, nullptr);
        QStringList names;
        for (QWidget* x : inputWidgets(window))
            if (numericBoxOf(x)) names << x->objectName();
        for (const QString& name : names) {
            window = windowOfRole(role);
            ASSERT_NE(window, nullptr);
            activate(window);
            makeActive();
            auto* e = window->findChild<QLineEdit*>(name);
            NumericBox* box = numericBoxOf(e);
            if (!e || !box) continue;
            QStringList pages;
            if (!showPageOf(window, e, &pages) || !e->isVisibleTo(window) || !e->isEnabled() ||
                e->isReadOnly())
                continue;
            QString held = heldText(*box);
            bool ok = false;
            const double shown = held.toDouble(&ok);
            if (!ok) continue;
            const std::optional<double> other = otherValue(e, shown);
            if (!other) continue;
            ++typedBoxes;
            // Whether the box knows the value held when the entry began, as it
            // is left.
            std::optional<double> before;
            const std::function<void()> afterLeave = box->afterLeave;
            box->afterLeave = [box, &before, afterLeave] {
                before = box->leftEntryStart();
                if (afterLeave) afterLeave();
            };
            typeInto(e, QString::number(*other, 'g', 15));
            if (numericBoxOf(window->findChild<QLineEdit*>(name)) == box) box->afterLeave = afterLeave;
            if (before && !box->config().shownFromHeld) held = shownExactly(*box, *before, shown);
            e = window->findChild<QLineEdit*>(name);
            if (!e) continue;
            typeInto(e, held);
            // What the change said is the change's; only the state after the
            // value came back counts.
            messageMark = messages.size();
            check(window, role, name, QStringLiteral("type back"));
        }
    }

    // ---- The text shown typed back ----
    // Every box held by a rule (a numeric box, or a rule guard over an edit
    // its window reads by steps of its own), its own text typed back key by
    // key as it shows it and left: no value changes, to every digit (the
    // zones' catalogue heat pumps stay the catalogue's), nothing is marked
    // stale or unsaved, nothing is said or asked.
    void walkShownTextBack(const QString& role) {
        QWidget* window = windowOfRole(role);
        ASSERT_NE(window, nullptr);
        QStringList names;
        for (QWidget* x : inputWidgets(window))
            if (qobject_cast<QLineEdit*>(x) && boundRule(x)) names << x->objectName();
        for (const QString& name : names) {
            window = windowOfRole(role);
            ASSERT_NE(window, nullptr);
            activate(window);
            makeActive();
            auto* e = window->findChild<QLineEdit*>(name);
            if (!e) continue;
            QStringList pages;
            if (!showPageOf(window, e, &pages) || !e->isVisibleTo(window) || !e->isEnabled() ||
                e->isReadOnly())
                continue;
            settle();
            const QString shown = e->text();
            if (shown.trimmed().isEmpty()) continue;
            ++shownTypedBack;
            messageMark = messages.size();
            typeInto(e, shown);
            check(window, role, name, QStringLiteral("shown text typed back"));
        }
    }

    QLineEdit* sink = nullptr;
    std::unique_ptr<QWidget> otherProgram;
    QTimer* dialogGuard = nullptr;
    QStringList dialogs_shown;
    std::unique_ptr<QTemporaryDir> probeDir;
    Snapshot base;
    QStringList trackedFiles;      // files outside the documents folder a window writes
    QPointer<QWidget> shownWindow; // a window whose shown texts stand for its results
    QPointer<QWidget> caseWindow;  // the window walked, when it is no design or loads window
    // Whether quitting would ask is found by closing the window (it has no
    // question of its own to ask ahead): after each run of controls, or
    // after every check.
    bool probeByClosing = false;
    bool probeEachCheck = false;
    std::map<QString, std::map<QString, bool>> commandsWhenActive;
    qsizetype messageMark = 0;
    QList<Finding> findings;
    QList<Finding> lastFound; // what the last check found
    int walkedControls = 0, skippedControls = 0, walkedEvents = 0, typedBoxes = 0, restores = 0,
        snapshots = 0;
    int reopenings = 0;     // after a close that asked nothing
    int shownTypedBack = 0; // boxes whose shown text was typed back
};

// ---- The design windows ----------------------------------------------------------------------------

struct EveryDesignControl : EveryControl, ::testing::WithParamInterface<DesignCase> {
    const DesignKindItem& kind() const { return walkedKinds()[size_t(GetParam().kind)]; }

    // A Zone Manager whose one zone peaks at 100 kBtu/h cooling and 75 heating
    // with four NV-060 (its inlets 85 and 38 °F, below a surface water
    // design's winter water), its zones saved.
    QWidget* zoneManagerLoads() {
        QWidget* zones = openLoads("mnuZoneManage");
        type(zones, "LOInletTempText_0", QStringLiteral("85"));
        type(zones, "LOInletTempText_1", QStringLiteral("38"));
        click(zones, "LONewCommand");
        const double cooling[4] = {80, 100, 90, 40}, heating[4] = {75, 50, 40, 60};
        for (int b = 0; b < 4; ++b) {
            in<QLineEdit>(zones, QStringLiteral("LOGainsText_%1").arg(b))
                ->setText(QString::number(cooling[b]));
            in<QLineEdit>(zones, QStringLiteral("LOGainsText_%1").arg(4 + b))
                ->setText(QString::number(heating[b]));
        }
        in<QLineEdit>(zones, QStringLiteral("LOHoursText_0"))->setText(QStringLiteral("1000"));
        in<QLineEdit>(zones, QStringLiteral("LOHoursText_1"))->setText(QStringLiteral("1500"));
        click(zones, "LOSelectCommand");
        auto* models = in<QComboBox>(zones, QStringLiteral("LOPumpNameCombo"));
        const int i = models->findText(QStringLiteral("NV-060"), Qt::MatchContains);
        EXPECT_GE(i, 0);
        models->setCurrentIndex(i);
        models->setEditText(QStringLiteral("NV-060"));
        in<QLineEdit>(zones, QStringLiteral("LONumberOfUnitsText_1"))->setText(QStringLiteral("4"));
        click(zones, "LOSelectPumpCommand");
        return zones;
    }
    QString folder() const {
        const QString f = documentsFolder() + QStringLiteral("/case");
        QDir().mkpath(f);
        return f;
    }
    // The case's design: its loads, linked, its method chosen, calculated,
    // kept (its loads window closed, No to its zones) or not, saved, every
    // window closed and the design opened again from its file.
    void makeCase() {
        const DesignCase c = GetParam();
        QWidget* loads = nullptr;
        if (c.home == LoadsHome::ZoneManager)
            loads = zoneManagerLoads();
        else if (c.method == 2)
            loads = blockWithHourlyLoads(*this);
        else
            loads = blockWithLoads(41000);
        ASSERT_NE(L(loads), nullptr);
        L(loads)->setInletTemp(1, 38); // below the winter water of a surface water design
        zoneFile = folder() + QStringLiteral("/zones.zon");
        click(loads, "LOSaveCommand");
        ASSERT_TRUE(QFile::exists(zoneFile));
        QWidget* design = newDesign(kind());
        ASSERT_NE(D(design), nullptr);
        link(design);
        ASSERT_FALSE(D(design)->linkType().isEmpty());
        if (c.kind == 0) {
            auto* methods = in<QComboBox>(design, QStringLiteral("CATimeModeCbox_1"));
            ASSERT_EQ(methods->count(), kBoreholeMethods) << "a method not walked here";
            if (c.method == 2) type(design, "SOTimeText_0", QStringLiteral("2")); // a short hourly run
        }
        calculate(design); // Design Day first: the time-step methods run with its length
        ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
        if (c.method != 0) {
            auto* methods = in<QComboBox>(design, QStringLiteral("CATimeModeCbox_1"));
            methods->setCurrentIndex(c.method);
            emit methods->activated(c.method);
            calculate(design);
            ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
            ASSERT_EQ(D(design)->timeModeValue(), c.method);
        }
        if (c.home == LoadsHome::Kept) {
            ASSERT_TRUE(closeWindow(loads)); // No to its zones: the design keeps them
            ASSERT_TRUE(D(design)->linkType().isEmpty());
            ASSERT_GT(D(design)->zoneNumber(), 0);
        }
        saveDesignAs(design, folder() + QStringLiteral("/design.cvn"));
        ASSERT_TRUE(QFile::exists(designFile));
        reopen = [this] {
            closeAll();
            openDesignFile(designFile);
        };
        reopen();
        ASSERT_NE(designWindow(), nullptr);
        ASSERT_EQ(D(designWindow())->resultsState(), ResultsState::Current)
            << messages.join('|').toStdString();
        ASSERT_EQ(loadsWindow() != nullptr, c.home != LoadsHome::Kept);
        makeActive();
        messages.clear();
        questions.clear();
    }
    // The state the case opened with; what already differs from its files
    // is a finding of the opening itself.
    void takeBaseline() {
        activate(designWindow());
        makeActive();
        settle();
        base = snapshot();
        messageMark = messages.size();
        QList<Finding> opened;
        for (const auto& [form, writes] : base.writes) {
            const bool design = isDesignForm(form);
            const QString path = design ? designFile : QString();
            if (design && writes != bytes(path))
                opened.push_back({form, QStringLiteral("(window)"), QStringLiteral("opened"),
                                  QStringLiteral("design save"), firstDifference(bytes(path), writes)});
        }
        if (!base.quitAsks.isEmpty())
            opened.push_back({formOf(designWindow()), QStringLiteral("(window)"), QStringLiteral("opened"),
                              QStringLiteral("quit asks"), base.quitAsks.join(QStringLiteral(" | "))});
        // The active design has Save, Save As and Print.
        QStringList missing;
        for (const auto& [item, enabled] : base.commands)
            if (!enabled) missing << item + QStringLiteral(" disabled");
        if (!missing.isEmpty())
            opened.push_back({formOf(designWindow()), QStringLiteral("(window)"), QStringLiteral("opened"),
                              QStringLiteral("commands"), missing.join(QStringLiteral(", "))});
        record(opened);
    }
};

INSTANTIATE_TEST_SUITE_P(Cases, EveryDesignControl, ::testing::ValuesIn(designCases()), designCaseName);

TEST_P(EveryDesignControl, EveryEventWithoutAChangeChangesNothing) {
    makeCase();
    if (HasFatalFailure()) return;
    takeBaseline();
    walkEvents(QStringLiteral("design"));
    if (loadsWindow()) walkEvents(QStringLiteral("loads"));
    walkTypedBack(QStringLiteral("design"));
    walkShownTextBack(QStringLiteral("design"));
    if (loadsWindow()) walkShownTextBack(QStringLiteral("loads"));
    report();
}

// ---- The windows with a file of their own ------------------------------------------------------

// A window the menus open that keeps its work in a file: the menu item that
// opens it, what it needs before a box is typed in, the box typed in (none:
// the first one shown, a digit added), the command that works its results
// out, the file its save dialog is answered with (or the file it always
// saves to). The walk saves it, closes it and opens the file again.
struct FileWindowCase {
    const char* item;
    const char* box = nullptr;
    const char* typed = nullptr;
    const char* rerun = nullptr;
    const char* file = nullptr;
    // The window made before it is typed in, as its menu item opens it when none.
    QWidget* (*open)(EveryControl&) = nullptr;
    void (*prepare)(QWidget*) = nullptr;
    QString (*savedTo)() = nullptr;
};

QWidget* fromMenu(EveryControl& t, const char* item) {
    t.trigger(item);
    QMdiSubWindow* sub = t.w->mdiArea()->currentSubWindow();
    return sub ? sub->widget() : nullptr;
}

// The piping window with the five units of a builder's export.
QWidget* pipingWithUnits(EveryControl& t) {
    auto* b = dynamic_cast<frmPipingSystemBuilder*>(fromMenu(t, "mnuPipingSystemBuilder"));
    if (!b) return nullptr;
    psb::BuilderModel& m = b->model();
    m.systemFlowRate = 30;
    m.circuitLoopsPerInstallationUnit = 2;
    psb::ModuleConstructor& module = *m.manifold(0)->module(0);
    m.buildModuleCircuits(module, 2);
    module.circuitNumber = 2;
    t.click(b, "btnExport");
    piping::frmPiping* p = app::pipingWindow();
    if (!p) return nullptr;
    QApplication::processEvents();
    qobject_cast<QMdiSubWindow*>(b->parentWidget())->close();
    QApplication::processEvents();
    return p;
}

void chooseBrightwaterSeries(QWidget* window) {
    for (const auto& [combo, text] :
         {std::pair{"MfgCombo", " Brightwater Climate"}, std::pair{"SeriesCombo", " BW Split"}}) {
        auto* c = window->findChild<QComboBox*>(QLatin1String(combo));
        const int i = c ? c->findText(QLatin1String(text)) : -1;
        if (i < 0) return;
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
}

// The windows of the menus with a Save command; the coverage test below
// holds this list to the menus.
const FileWindowCase kFileWindows[] = {
    {"mnuFinance", nullptr, nullptr, "CACalculateCommand_0", "analysis.fin"},
    {"mnuThermalConductivity", nullptr, nullptr, "cmdCalculate", "test.qtc"},
    {"mnuPipingSystemBuilder", nullptr, nullptr, nullptr, "system.qpb"},
    {"mnuPiping", "FLFlowRateText_0", nullptr, "cmdCalculate_0", "network.pip", pipingWithUnits},
    // Holds the points its auto-build adds (a rectangle); it opens files of
    // the grid files folder only.
    {"mnuGridBuilder", "txtOffset_0", "1", "cmdAutoBuild", "Grid Files/walked.txt", nullptr,
     [](QWidget* window) {
         if (auto* pattern = window->findChild<QComboBox*>(QStringLiteral("cbxAutoBuild")))
             pattern->setCurrentIndex(1);
     }},
    // Edits a series of the catalogue, saved to its series file.
    {"EditAdd", nullptr, nullptr, nullptr, nullptr, nullptr, chooseBrightwaterSeries,
     [] { return PumpSeriesFilePath(QStringLiteral("BrightwaterBWS")); }},
};

void PrintTo(const FileWindowCase& c, std::ostream* os) {
    *os << c.item;
}

std::string fileWindowName(const ::testing::TestParamInfo<FileWindowCase>& info) {
    return info.param.item;
}

// A window's command by the word of its name: Save or Open, alone or as a
// command or file command (LOSaveCommand, cmdOpenFile, SaveCommand).
QString commandOf(QWidget* window, const QString& word) {
    const QRegularExpression name(QStringLiteral("^(cmd|[A-Z]{2})?%1(Command|File)?$").arg(word));
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (name.match(b->objectName()).hasMatch()) return b->objectName();
    return {};
}

struct EveryFileWindowControl : EveryControl, ::testing::WithParamInterface<FileWindowCase> {
    QLineEdit* firstBox(QWidget* window) const {
        for (QLineEdit* e : window->findChildren<QLineEdit*>())
            if (e->isEnabled() && e->isVisibleTo(window) && !e->isReadOnly() && numericBoxOf(e)) return e;
        return nullptr;
    }
    void rerun(QWidget* window) {
        if (!GetParam().rerun) return;
        if (auto* b = window->findChild<QAbstractButton*>(QLatin1String(GetParam().rerun))) {
            b->click();
            settle();
        }
    }
    QWidget* openIt() {
        const FileWindowCase& k = GetParam();
        QWidget* window = k.open ? k.open(*this) : fromMenu(*this, k.item);
        if (window && k.prepare) k.prepare(window);
        return window;
    }
    // The window made, typed in, its results worked out, saved, closed and
    // opened again from its file.
    void makeCase() {
        const FileWindowCase& k = GetParam();
        oneDialogAnswer = true;
        dialogAnswer =
            k.savedTo ? k.savedTo() : documentsFolder() + QStringLiteral("/case/") + QLatin1String(k.file);
        QDir().mkpath(QFileInfo(dialogAnswer).absolutePath());
        if (k.savedTo) {
            trackedFiles << dialogAnswer;
            keptSeries = bytes(dialogAnswer);
        }
        QWidget* window = openIt();
        ASSERT_NE(window, nullptr) << k.item;
        QLineEdit* box = k.box ? window->findChild<QLineEdit*>(QLatin1String(k.box)) : firstBox(window);
        ASSERT_NE(box, nullptr) << "no box to type into";
        typeInto(box, k.typed ? QLatin1String(k.typed) : box->text() + QLatin1Char('1'));
        rerun(window);
        const QString save = commandOf(window, QStringLiteral("Save"));
        ASSERT_FALSE(save.isEmpty());
        click(window, save.toLatin1().constData());
        settle();
        ASSERT_TRUE(QFile::exists(dialogAnswer)) << "nothing saved";
        const QString open = commandOf(window, QStringLiteral("Open"));
        reopen = [this, open] {
            closeAll();
            QWidget* again = openIt();
            if (again && !open.isEmpty()) {
                click(again, open.toLatin1().constData());
                settle();
            }
            caseWindow = again;
            shownWindow = again;
        };
        reopen();
        ASSERT_NE(caseWindow.data(), nullptr);
        makeActive();
        messages.clear();
        questions.clear();
    }
    void TearDown() override {
        // A file of the program's own (a catalogue series) is put back.
        if (GetParam().savedTo && !keptSeries.isEmpty()) writeFile(GetParam().savedTo(), keptSeries);
        EveryControl::TearDown();
    }
    QByteArray keptSeries;
};

INSTANTIATE_TEST_SUITE_P(Menu, EveryFileWindowControl, ::testing::ValuesIn(kFileWindows), fileWindowName);

TEST_P(EveryFileWindowControl, EveryEventWithoutAChangeChangesNothing) {
    makeCase();
    if (HasFatalFailure()) return;
    QWidget* window = caseWindow.data();
    activate(window);
    makeActive();
    settle();
    base = snapshot();
    messageMark = messages.size();
    probeByClosing = true;
    // What the window asks as it was opened is a finding of the opening: then
    // no close can tell an event's question from it.
    if (const QStringList asked = closeAsks(window); !asked.isEmpty()) {
        record({{formOf(caseWindow.data()), QStringLiteral("(window)"), QStringLiteral("opened"),
                 QStringLiteral("quit asks"), asked.join(QStringLiteral(" | "))}});
        probeByClosing = false;
        restore();
    }
    const bool probing = probeByClosing;
    walkEvents(QStringLiteral("file"));
    probeEachCheck = probing;
    walkTypedBack(QStringLiteral("file"));
    walkShownTextBack(QStringLiteral("file"));
    probeEachCheck = false;
    report();
}

// ---- The other windows of the menus ------------------------------------------------------------

// Windows with a Save command that hold no file of their own, and why.
const std::map<QString, const char*> kSavesNoFileOfItsOwn = {
    {"cvn::frmEcGraph2D", "saves a picture of the graph shown; it opens no file"},
};

// The window a menu item opens: the child window it makes active, or a
// window of its own.
QWidget* openedBy(EveryControl& t, const QString& item) {
    const QList<QWidget*> before = QApplication::topLevelWidgets();
    t.trigger(item.toLatin1().constData());
    for (QWidget* x : QApplication::topLevelWidgets())
        if (!before.contains(x) && x->isVisible() && x != t.w.get() && x != t.otherProgram.get()) return x;
    QMdiSubWindow* sub = t.w->mdiArea()->currentSubWindow();
    return sub ? sub->widget() : nullptr;
}

bool isFileWindowItem(const QString& item) {
    return std::any_of(std::begin(kFileWindows), std::end(kFileWindows),
                       [&](const FileWindowCase& k) { return item == QLatin1String(k.item); });
}

struct EveryOtherWindowControl : EveryControl {
    // The menu items that open a window, from the menus themselves.
    QStringList windowItems() const {
        QSet<QString> notWindows;
        for (const char* item : kMenuItemsNoWindow)
            notWindows.insert(QLatin1String(item));
        for (const char* item : kMenuDialogs)
            notWindows.insert(QLatin1String(item));
        QStringList out;
        for (const QString& item : mainMenuItems(w->menuBar()))
            if (!item.isEmpty() && !notWindows.contains(item)) out << item;
        return out;
    }
    void closeCaseWindow() {
        if (caseWindow && caseWindow->isWindow()) {
            caseWindow->close();
            settle();
        }
        closeAll();
    }
};

// Every window of the menus is walked: the design windows over every kind
// (above, each kind by the menu item that makes it), the loads windows
// linked to them, the windows with a file of their own (above), and every
// other one here. A window added to the menus is walked by one of them.
TEST_F(EveryOtherWindowControl, EveryWindowOfTheMenusIsWalked) {
    QSet<QString> designItems, loadsForms;
    for (const DesignCase& c : designCases()) {
        designItems.insert(QLatin1String(walkedKinds()[size_t(c.kind)].newItem));
        if (c.home == LoadsHome::ZoneManager) loadsForms.insert(QStringLiteral("frmZoneManage"));
        if (c.home == LoadsHome::AverageBlock) loadsForms.insert(QStringLiteral("frmAvgBlock"));
    }
    // Every kind of design window and of loads window the program knows.
    for (DesignKind kind : app::DesignKindsInScanOrder)
        EXPECT_TRUE(std::any_of(
            walkedKinds().begin(), walkedKinds().end(),
            [&](const DesignKindItem& k) { return app::formNameOf(kind) == QLatin1String(k.windowName); }))
            << app::formNameOf(kind).toStdString() << ": a design kind not walked";
    for (WindowKind kind : {WindowKind::ZoneManager, WindowKind::AverageBlock})
        EXPECT_TRUE(loadsForms.contains(windowFormName(kind))) << windowFormName(kind).toStdString();
    QStringList fileWindows, others;
    for (const QString& item : windowItems()) {
        SCOPED_TRACE(item.toStdString());
        closeCaseWindow();
        QWidget* window = openedBy(*this, item);
        caseWindow = window;
        if (!window) continue; // not available in this build
        if (D(window)) {
            EXPECT_TRUE(designItems.contains(item)) << "a design window no case walks";
            continue;
        }
        if (L(window)) {
            EXPECT_TRUE(loadsForms.contains(L(window)->name())) << "a loads window no case walks";
            continue;
        }
        const QString save = commandOf(window, QStringLiteral("Save"));
        const QString className = QLatin1String(window->metaObject()->className());
        if (!save.isEmpty() && !kSavesNoFileOfItsOwn.count(className)) {
            EXPECT_TRUE(isFileWindowItem(item))
                << className.toStdString() << ": a window with a file no case walks";
            fileWindows << item;
            continue;
        }
        EXPECT_FALSE(isFileWindowItem(item)) << "walked as a window with a file, but it has no Save command";
        others << item;
    }
    closeCaseWindow();
    for (const FileWindowCase& k : kFileWindows)
        EXPECT_TRUE(fileWindows.contains(QLatin1String(k.item))) << k.item << ": no window of the menus";
    EXPECT_FALSE(others.isEmpty());
}

// Every other window of the menus (calculators, tables, the loads import,
// the graph, the designer's details), each as its menu item opens it: its
// events change no file, show no message, leave the main window's commands
// and what the window shows as they were.
TEST_F(EveryOtherWindowControl, EveryEventWithoutAChangeChangesNothing) {
    for (const QString& item : windowItems()) {
        if (isFileWindowItem(item)) continue;
        SCOPED_TRACE(item.toStdString());
        reopen = [this, item] {
            closeCaseWindow();
            caseWindow = openedBy(*this, item);
            shownWindow = caseWindow;
        };
        reopen();
        QWidget* window = caseWindow.data();
        if (!window || D(window) || L(window)) continue;
        if (window->isWindow()) {
            window->activateWindow();
            QApplication::setActiveWindow(window);
        }
        settle();
        messages.clear();
        questions.clear();
        commandsWhenActive.clear();
        base = snapshot();
        messageMark = messages.size();
        walkEvents(QStringLiteral("file"));
        walkTypedBack(QStringLiteral("file"));
        walkShownTextBack(QStringLiteral("file"));
    }
    closeCaseWindow();
    report();
}

} // namespace
} // namespace cvn::app::test
