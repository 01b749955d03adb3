#pragma once
// What a user does, as commands over a model of the windows open: open and
// close any window the menus open (by the title bar, Ctrl+F4, Escape, its
// Cancel or OK, each question answered Yes, No or Cancel), type a value into
// a box, type a box's shown text back, leave a box with nothing typed, paste
// a monthly table, Update a block, a new zone, Calculate, link and unlink,
// Save, Save As, a cancelled save, switch windows, open a file again, and
// another program changing or replacing a file the program wrote. Each
// command runs on the world of RandomUseWorld.h and fails, naming the rule
// and the entry, when a step breaks a rule the ledger holds it to; each
// shows itself in a user's words, so that the shortest failing sequence
// reads as what to do.
//
// Gestures that reach a fault already known are left out of the random
// sequences until it is mended: see KnownFaults.

#include "RandomUseWorld.h"
#include "WorkedOutBoxes.h"
#include "common/core/Resources.h"
#include "designframe/core/DesignFrameTexts.h"

#include <rapidcheck.h>
#include <rapidcheck/state.h>

#include <array>
#include <iostream>
#include <sstream>

namespace cvn::app::test::use {

// ---- The model the sequences are made on ----------------------------------------------------------

struct UseModel {
    struct Window {
        int id;
        int item;
    };
    std::vector<Window> windows; // open, oldest first
    int nextId = 1;
    std::vector<int> savedItems; // the kinds of window that wrote files, a save each
    int changes = 0;             // files another program changed

    const Window* find(int id) const {
        for (const Window& w : windows)
            if (w.id == id) return &w;
        return nullptr;
    }
    bool openItem(int item) const {
        for (const Window& w : windows)
            if (w.item == item) return true;
        return false;
    }
    void close(int id) {
        std::erase_if(windows, [id](const Window& w) { return w.id == id; });
    }
};

using UseCommand = rc::state::Command<UseModel, World>;

// A command that does not apply to the model is left out (rapidcheck's
// RC_PRE would show the pointers it compares, and fails on a null one).
inline void requireThat(bool applies) {
    if (!applies) RC_DISCARD("the step does not apply");
}

inline const CatalogueWindow& kindOfItem(int item) {
    return World::catalogue()[size_t(item)];
}

// While the listed cases are replayed, every gesture is made and every
// finding fails: they are the faults.
inline bool& replayingCases() {
    static bool on = false;
    return on;
}

// Faults the random sequences step around until they are mended: the
// gestures that reach one are not made (a gate in the command names the
// fault), and a failure whose text its pattern finds is told, not failed,
// the ledger then taking the program's state as it is. Remove an entry
// once its fault is fixed (its gate and pattern then no longer apply).
// CORVANE_RANDOM_USE_ON=name,name makes the sequences meet the faults
// named, CORVANE_RANDOM_USE_ALL=1 every one.
struct KnownFault {
    const char* name;
    const char* why;
    const char* findings; // a regular expression searched in a failure's text; none: a gate only
};
// Each pattern is searched in "<gesture> :: <failure>".
inline const std::vector<KnownFault> kKnownFaults = {
    // None now. The two the sequences met ("refused entry behind a second link", "reopened linked
    // design over pasted loads") are replayed in RandomUseCasesTest.cpp (cases 8 and 9).
};

// The fault is stepped around in the random sequences (its switch is off).
inline bool steppedAround(const char* name) {
    if (replayingCases() || qEnvironmentVariableIntValue("CORVANE_RANDOM_USE_ALL") != 0) return false;
    static const QStringList on =
        qEnvironmentVariable("CORVANE_RANDOM_USE_ON").split(u',', Qt::SkipEmptyParts);
    if (on.contains(QLatin1String(name))) return false;
    for (const KnownFault& k : kKnownFaults)
        if (qstrcmp(k.name, name) == 0) return true;
    return false;
}

inline const KnownFault* knownAs(const QString& failure) {
    for (const KnownFault& k : kKnownFaults)
        if (k.findings && steppedAround(k.name) &&
            failure.contains(QRegularExpression(QLatin1String(k.findings))))
            return &k;
    return nullptr;
}

// A window of the model, drawn among those open that `fits`; discards the
// command when none does.
// A window that keeps its work in a file is drawn three times as often:
// what the user enters there is what must not be lost.
template <class Fits> int drawWindow(const UseModel& m, Fits fits) {
    std::vector<int> ids;
    for (const UseModel::Window& w : m.windows)
        if (fits(kindOfItem(w.item)))
            for (int k = 0; k < (kindOfItem(w.item).holdsFiles ? 3 : 1); ++k)
                ids.push_back(w.id);
    requireThat(!ids.empty());
    return *rc::gen::elementOf(ids);
}

inline std::string words(const QString& s) {
    return s.toStdString();
}

// Fails the command with the step's failures.
// Where a run that goes on after a failure keeps them (none: the first fails).
inline std::vector<std::string>*& collectedFailures() {
    static std::vector<std::string>* kept = nullptr;
    return kept;
}

inline void judge(World& w) {
    w.checkLedger();
    // Known faults told, not failed: a step whose first failure is one is
    // judged by it alone (what else it broke follows from it: a loads
    // window that took a design's copy also says nothing unsaved).
    if (!w.failures().isEmpty()) {
        const KnownFault* known =
            knownAs(QString::fromStdString(w.gesture) + QStringLiteral(" :: ") + w.failures().first());
        if (known) {
            static std::set<QString> told;
            if (told.insert(QLatin1String(known->name)).second)
                std::cerr << "[ known    ] " << known->name << ": "
                          << w.failures().join(QStringLiteral(" / ")).left(300).toStdString() << std::endl;
            w.clearFailures();
            w.acceptAsIs();
        }
    }
    static const bool verbose = qEnvironmentVariableIntValue("CORVANE_RANDOM_USE_VERBOSE") != 0;
    if (verbose)
        std::cerr << "  step " << w.steps << ": " << w.gesture << (w.messages.isEmpty() ? "" : "  [said: ")
                  << w.messages.join(QStringLiteral(" | ")).left(160).toStdString()
                  << (w.messages.isEmpty() ? "" : "]");
    if (verbose)
        for (const int shown : w.showingFront())
            std::cerr << "  (#" << shown << " shows the loads of the design in front)";
    if (verbose) std::cerr << std::endl;
    if (w.failures().isEmpty()) return;
    const std::string failure =
        QStringLiteral("step %1, %2:\n    %3")
            .arg(w.steps)
            .arg(QString::fromStdString(w.gesture), w.failures().join(QStringLiteral("\n    ")))
            .toStdString();
    // A survey of what the sequences find, or a listed case's every finding:
    // each failure kept, the sequence going on from the program's state.
    static const bool survey = qEnvironmentVariableIntValue("CORVANE_RANDOM_USE_SURVEY") != 0;
    if (survey || collectedFailures()) {
        if (collectedFailures()) collectedFailures()->push_back(failure);
        if (survey) {
            std::cerr << "FINDING " << failure << "\n  after:";
            for (size_t i = w.history.size() > 12 ? w.history.size() - 12 : 0; i + 1 < w.history.size(); ++i)
                std::cerr << "\n      " << w.history[i];
            std::cerr << std::endl;
        }
        w.clearFailures();
        w.acceptAsIs();
        return;
    }
    throw rc::detail::CaseResult(rc::detail::CaseResult::Type::Failure, failure);
}

inline std::string describe(const UseCommand& c) {
    std::ostringstream os;
    c.show(os);
    return os.str();
}

// A new window of the model's id, joined to the ledger as the program made it.
inline Tracked& track(World& w, int id, int item, QWidget* x) {
    Tracked t;
    t.id = id;
    t.item = item;
    t.window = x;
    t.file = World::ownFile(x);
    t.recordAtSave = World::resultsRecord(x);
    w.windows()[id] = t;
    return w.windows()[id];
}

// ---- Opening and switching ------------------------------------------------------------------------

// The number a window opened is known by: drawn with the command, so that a
// shorter sequence (an earlier window left out) still names the same window.
inline int windowNumber(int fixed, const UseModel& m) {
    return fixed ? fixed : m.nextId;
}

struct OpenWindow : UseCommand {
    int item;
    int id = 0; // none: the next number
    explicit OpenWindow(int item) : item(item) {}
    explicit OpenWindow(const UseModel& m) : id(m.nextId) {
        const auto& c = World::catalogue();
        std::vector<int> weighted;
        for (size_t i = 0; i < c.size(); ++i)
            // The loads windows the designs calculate on the most, then every window with a file.
            for (int k = 0; k < (c[i].loads ? 8 : c[i].holdsFiles ? 4 : c[i].boxes.empty() ? 1 : 2); ++k)
                weighted.push_back(int(i));
        item = *rc::gen::elementOf(weighted);
    }
    void checkPreconditions(const UseModel& m) const override { requireThat(!id || !m.find(id)); }
    void apply(UseModel& m) const override {
        if (kindOfItem(item).single && m.openItem(item)) return;
        const int n = windowNumber(id, m);
        m.windows.push_back({n, item});
        m.nextId = std::max(m.nextId, n + 1);
    }
    void run(const UseModel& m, World& w) const override {
        w.begin(describe(*this));
        const CatalogueWindow& k = kindOfItem(item);
        const bool again = k.single && m.openItem(item);
        const Snapshot before = w.snapshot();
        const QList<QMdiSubWindow*> subs = w.main().mdiArea()->subWindowList();
        w.trigger(k.item.toLatin1().constData());
        QWidget* x = newWindowOf(w.main(), subs, k.className);
        if (again) {
            // The open window comes forward: nothing else changes.
            w.checkNothingChanged(before);
        } else if (x) {
            bool known = false;
            for (auto& [id, t] : w.windows())
                if (t.window == x) known = true;
            if (!known) {
                Tracked& t = track(w, windowNumber(id, m), item, x);
                if (w.saysUnsaved(x).value_or(false))
                    w.fail(QStringLiteral("(b) %1 says unsaved as it opens new").arg(windowName(w, t)));
            }
        }
        judge(w);
    }
    void show(std::ostream& os) const override {
        os << "open " << words(kindOfItem(item).item);
        if (id) os << " (window #" << id << ")";
    }
};

struct SwitchTo : UseCommand {
    int id;
    explicit SwitchTo(int id) : id(id) {}
    explicit SwitchTo(const UseModel& m) {
        id = drawWindow(m, [](const CatalogueWindow&) { return true; });
    }
    void checkPreconditions(const UseModel& m) const override { requireThat(m.find(id) != nullptr); }
    void run(const UseModel&, World& w) const override {
        w.begin(describe(*this));
        QWidget* x = w.windowOf(id);
        if (!x) return;
        const Snapshot before = w.snapshot();
        w.activate(x);
        w.checkNothingChanged(before);
        judge(w);
    }
    void show(std::ostream& os) const override { os << "bring window #" << id << " forward"; }
};

// ---- Closing ----------------------------------------------------------------------------------------

enum class CloseWay { TitleBar, CtrlF4, Escape, CancelButton, OkButton };
inline const char* closeWayName(CloseWay c) {
    switch (c) {
    case CloseWay::TitleBar:
        return "its title bar's close";
    case CloseWay::CtrlF4:
        return "Ctrl+F4";
    case CloseWay::Escape:
        return "Escape";
    case CloseWay::CancelButton:
        return "its Cancel";
    case CloseWay::OkButton:
        return "its OK";
    }
    return "";
}
inline void PrintTo(CloseWay c, std::ostream* os) {
    *os << closeWayName(c);
}

// What a question asking about the window names: its title, its file.
inline bool namesWindow(const QStringList& questions, const QString& title, const QString& file,
                        bool loads = false) {
    QStringList names;
    if (loads) names << QStringLiteral("zone file") << QStringLiteral("zones");
    // A window never saved is its kind's untitled file.
    if (file.isEmpty()) names << QStringLiteral("Untitled");
    if (!file.isEmpty()) names << QFileInfo(file).fileName() << QFileInfo(file).completeBaseName();
    if (!title.isEmpty()) names << title << title.section(QStringLiteral(" - "), 0, 0);
    for (const QString& q : questions)
        for (const QString& n : names)
            if (!n.trimmed().isEmpty() && q.contains(n.trimmed(), Qt::CaseInsensitive)) return true;
    return false;
}

inline QString titleOf(QWidget* x) {
    for (QWidget* p = x; p; p = p->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(p)) return sub->windowTitle();
    return {};
}

// The loads window still holds the table pasted into it.
inline bool tableHeld(const Tracked& t) {
    auto* l = dynamic_cast<LoadsModule*>(t.window.data());
    const std::shared_ptr<Zone> z = l && l->zoneNumber() > 0 ? l->ZoneList(0) : nullptr;
    if (!t.table || !z) return false;
    for (int m = 0; m < 12; ++m)
        if (!same(z->totalLoads(m, 0), (*t.table)[size_t(m)][0])) return false;
    return true;
}

inline void dropRewritten(World& w, Tracked& t);

struct CloseWindow : UseCommand {
    int id;
    CloseWay way;
    Answer answer;
    CloseWindow(int id, CloseWay way, Answer answer) : id(id), way(way), answer(answer) {}
    explicit CloseWindow(const UseModel& m) {
        id = drawWindow(m, [](const CatalogueWindow&) { return true; });
        const CatalogueWindow& k = kindOfItem(m.find(id)->item);
        std::vector<CloseWay> ways{CloseWay::TitleBar, CloseWay::CtrlF4, CloseWay::Escape};
        if (!k.cancel.isEmpty()) ways.push_back(CloseWay::CancelButton);
        if (!k.ok.isEmpty()) ways.push_back(CloseWay::OkButton);
        way = *rc::gen::elementOf(ways);
        answer = *rc::gen::element(Answer::Yes, Answer::No, Answer::Cancel);
    }
    void checkPreconditions(const UseModel& m) const override { requireThat(m.find(id) != nullptr); }
    void apply(UseModel& m) const override {
        if (answer == Answer::Yes) m.savedItems.push_back(m.find(id)->item);
        if (answer != Answer::Cancel) m.close(id);
    }
    void run(const UseModel&, World& w) const override {
        w.begin(describe(*this), answer);
        Tracked* t = w.tracked(id);
        if (!t) return;
        QPointer<QWidget> x = t->window;
        const CatalogueWindow& k = w.kindOf(*t);
        // A design asks at its close while its loads window holds unsaved loads too.
        bool unsaved = w.predictedUnsaved(*t);
        if (auto* d = dynamic_cast<DesignModule*>(x.data()); d && d->LoadsHome())
            for (auto& [otherId, o] : w.windows())
                if (o.window == dynamic_cast<QWidget*>(d->LoadsHome()) && w.predictedUnsaved(o))
                    unsaved = true;
        const QString title = titleOf(x), file = World::ownFile(x).isEmpty() ? t->file : World::ownFile(x);
        // A design saving as it closes may write its loads window's zone file too.
        auto* design = dynamic_cast<DesignModule*>(x.data());
        const QString zonesOfDesign = design && design->LoadsHome()
                                          ? World::ownFile(dynamic_cast<QWidget*>(design->LoadsHome()))
                                          : QString();
        // The window forward first: what its activation does is judged where a window is brought forward.
        w.forward(x);
        const Snapshot before = w.snapshot();
        // The designs on a loads window that closes calculate on their own copy of its loads
        // after: those whose run was on what it showed are judged from their copy from here on.
        std::vector<int> onTheLoads;
        if (k.loads)
            for (auto& [otherId, o] : w.windows())
                if (auto* d = o.window ? dynamic_cast<DesignModule*>(o.window.data()) : nullptr;
                    d && dynamic_cast<QWidget*>(d->LoadsHome()) == x.data() && o.runInputs &&
                    *o.runInputs == w.designInputs(o.window))
                    onTheLoads.push_back(otherId);
        QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(x->parentWidget());
        switch (way) {
        case CloseWay::TitleBar:
            if (sub) sub->close();
            break;
        case CloseWay::CtrlF4:
        case CloseWay::Escape: {
            // The key to the control of the window that last had its focus (the window itself without one).
            QWidget* focus = x->focusWidget();
            if (!focus || !x->isAncestorOf(focus)) focus = x.data();
            focus->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(focus, way == CloseWay::CtrlF4 ? Qt::Key_F4 : Qt::Key_Escape,
                            way == CloseWay::CtrlF4 ? Qt::ControlModifier : Qt::NoModifier);
            break;
        }
        case CloseWay::CancelButton:
            w.click(x, k.cancel);
            break;
        case CloseWay::OkButton:
            w.click(x, k.ok);
            break;
        }
        if (!x || !x->isVisible())
            for (int designId : onTheLoads)
                if (Tracked* o = w.tracked(designId); o && o->window)
                    o->runInputs = w.designInputs(o->window);
        w.settle();
        const bool gone = !x || !x->isVisible();
        const bool asked = !w.questions.isEmpty();
        if (asked && !namesWindow(w.questions, title, file, k.loads))
            w.fail(QStringLiteral("(a) closing %1 asked a question that does not name it: %2")
                       .arg(windowName(w, *t), w.questions.join(QStringLiteral(" | ")).left(200)));
        if (asked && !unsaved && k.holdsFiles)
            w.fail(QStringLiteral("(b) closing %1 asked, though it holds what its file holds: %2")
                       .arg(windowName(w, *t), w.questions.join(QStringLiteral(" | ")).left(200)));
        if (gone) {
            if (asked && answer == Answer::Yes) {
                if (!zonesOfDesign.isEmpty() && w.files().count(zonesOfDesign))
                    w.files()[zonesOfDesign].everChangedOutside = true;
                // Saved as it closed: its file holds what it showed.
                // Its own file: the one its save dialog named with its kind's extension (a
                // design's close may save its zone file through a dialog too), else the one it had.
                QString path = t->file;
                for (const QString& p : w.saved)
                    if (QFileInfo(p).suffix().compare(k.extension, Qt::CaseInsensitive) == 0) path = p;
                FileRecord r;
                r.item = t->item;
                for (const auto& [name, e] : t->entries)
                    r.values[name] = e.held;
                r.table = t->table;
                QFile f(path);
                if (!path.isEmpty() && f.open(QIODevice::ReadOnly)) {
                    r.bytes = f.readAll();
                    w.files()[path] = r;
                }
            }
            w.forget(*t, asked);
            // Another window's loads the close asked about (a design's loads window) are the
            // answer's; a loads window emptied as its last design closed held them in its file.
            for (auto& [otherId, o] : w.windows())
                if (o.window && w.kindOf(o).loads &&
                    ((asked && namesWindow(w.questions, titleOf(o.window), o.file, true)) ||
                     (before.unsaved.count(otherId) && !before.unsaved.at(otherId)) ||
                     (asked && answer == Answer::Yes))) {
                    dropRewritten(w, o);
                    if (!tableHeld(o)) o.table.reset();
                    w.resync(o);
                }
        } else if (!asked || answer == Answer::Cancel) {
            // Kept open: nothing changed but the question.
            w.checkNothingChanged(before, int(w.questions.size()));
        }
        judge(w);
    }
    void show(std::ostream& os) const override {
        os << "close window #" << id << " by " << closeWayName(way) << ", answering " << answerName(answer);
    }
};

// ---- Typing ------------------------------------------------------------------------------------------

enum class Typed { Inside, Outside, NotANumber, Zero, Nothing };

inline QString number(double v) {
    return QString::number(v, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

// A text for the box: a value its rule takes, one beyond its range, no
// number, zero, or nothing.
inline QString textFor(const CatalogueBox& b, Typed kind) {
    switch (kind) {
    case Typed::Inside: {
        const double lo = b.min ? std::max(*b.min, -1e5) : 0.0;
        const double hi = b.max ? std::min(*b.max, 1e5) : 1000.0;
        const double u = *rc::gen::inRange(0, 1001) / 1000.0;
        double v = lo > 0 && hi / lo > 100 ? lo * std::pow(hi / lo, u) : lo + (hi - lo) * u;
        v = b.integer ? std::round(v) : std::round(v * 100) / 100;
        return number(std::clamp(v, lo, hi));
    }
    case Typed::Outside:
        if (b.max && *b.max > 1e12) return QStringLiteral("1e300");
        if (b.max) return number(std::floor(*b.max) + 1);
        if (b.min) return number(std::ceil(*b.min) - 1);
        return QStringLiteral("1e300");
    case Typed::NotANumber:
        return QStringLiteral("abc");
    case Typed::Zero:
        return QStringLiteral("0");
    case Typed::Nothing:
        return QString();
    }
    return {};
}

// The message says the entry became the number ("it was set to 91.4"),
// naming it whole (3276 is not in 32767).
inline bool saysNumber(const QString& message, const QString& number) {
    if (number.trimmed().isEmpty()) return false;
    return message.contains(QRegularExpression(QStringLiteral("\\b(to|became|becomes|is now)\\s+%1(?![0-9])")
                                                   .arg(QRegularExpression::escape(number.trimmed()))));
}

// A box of the window, one a user can type into as the window opens drawn
// five times as often as one that waits for a choice to be made first.
inline int drawBox(const CatalogueWindow& k) {
    requireThat(!k.boxes.empty());
    std::vector<int> boxes;
    for (size_t i = 0; i < k.boxes.size(); ++i)
        for (int n = 0; n < (k.boxes[i].usual ? 5 : 1); ++n)
            boxes.push_back(int(i));
    return *rc::gen::elementOf(boxes);
}

// The box of window #id shows a rating of the catalogue unit its loads
// window's selected zone holds.
inline bool catalogueRating(World& w, int id, const QString& box) {
    static const QRegularExpression rating(QStringLiteral("^LO(Capacity|Power|COP|FlowRate|PLF)Text_\\d$"));
    auto* l = dynamic_cast<LoadsModule*>(w.windowOf(id));
    if (!l || !rating.match(box).hasMatch()) return false;
    const int zone = l->LOZoneListIndex();
    const std::shared_ptr<Zone> z = zone >= 0 && zone < l->zoneNumber() ? l->ZoneList(zone) : nullptr;
    return z && z->pump() && z->pump()->customPump == 0 && !z->pump()->name.isEmpty() &&
           !z->pump()->name.startsWith(u'(');
}

// The boxes of every window whose value changed since `before`, but `exceptBox` of window `id`.
inline QStringList otherInputsChanged(World& w, const Snapshot& before, int id, const QString& exceptBox,
                                      const QString& typed) {
    const Snapshot now = w.snapshot();
    QStringList out;
    for (const auto& [key, v] : before.values) {
        auto it = now.values.find(key);
        if (it == now.values.end() || it->second == v) continue;
        const QString window = key.section(u' ', 0, 0), box = key.section(u' ', 1);
        // What a box shows and no user types (a value worked out of the entry) is no input.
        if (!before.typeable.count(key)) continue;
        if (window.endsWith(QStringLiteral("#%1").arg(id)) && box == exceptBox) continue;
        // A catalogue unit's ratings at the loads window's conditions are the
        // catalogue's, worked out again as they change (a rating typed makes
        // the unit a custom one; an entry lost is judged as every entry is).
        if (catalogueRating(w, window.section(u'#', 1).toInt(), box)) continue;
        // A value worked out of the entry again, over what was typed there.
        if (kWorkedOutOfOthers.contains(box)) continue;
        // A box that shows the same input (its twin) shows the entry too.
        // A box of any window that shows the same input (its twin, a linked
        // design's inlet in its loads window) shows the entry too.
        if (same(it->second, typed)) continue;
        out << QStringLiteral("%1 %2 %3 -> %4").arg(window, box, v.left(30), it->second.left(30));
    }
    return out;
}

struct TypeValue : UseCommand {
    int id;
    QString boxName;
    QString text;
    Typed kind;
    TypeValue(int id, QString box, QString text)
        : id(id), boxName(std::move(box)), text(std::move(text)), kind(Typed::Inside) {}
    explicit TypeValue(const UseModel& m) {
        id = drawWindow(m, [](const CatalogueWindow& k) { return !k.boxes.empty(); });
        const CatalogueWindow& k = kindOfItem(m.find(id)->item);
        const CatalogueBox& b = k.boxes[size_t(drawBox(k))];
        boxName = b.name;
        kind = *rc::gen::weightedElement<Typed>({{12, Typed::Inside},
                                                 {3, Typed::Outside},
                                                 {1, Typed::NotANumber},
                                                 {1, Typed::Zero},
                                                 {1, Typed::Nothing}});
        text = textFor(b, kind);
    }
    void checkPreconditions(const UseModel& m) const override { requireThat(m.find(id) != nullptr); }
    void run(const UseModel&, World& w) const override {
        w.begin(describe(*this));
        Tracked* t = w.tracked(id);
        if (!t) return;
        QWidget* x = t->window;
        QLineEdit* e = w.box(x, boxName);
        if (!e) return;
        w.forward(x);
        const QString held = World::heldIn(e);
        const Snapshot before = w.snapshot();
        if (!w.typeInto(x, boxName, text)) {
            w.checkNothingChanged(before);
            judge(w);
            return;
        }
        t = w.tracked(id);
        e = w.box(x, boxName);
        if (!t || !e) {
            judge(w);
            return;
        }
        const QString now = World::heldIn(e);
        // Nothing typed is 0 typed into a number box, nothing into a text box.
        const bool numberBox = numericBoxOf(e) != nullptr;
        bool isNumber = text.isEmpty() && numberBox;
        const double v = text.isEmpty() ? 0.0 : QLocale::c().toDouble(text, &isNumber);
        // Taken: the box shows what was typed, to the decimals it shows (in
        // the units it shows: a box may hold another unit), or the text.
        const QString shownNow = QString(e->text()).remove(u',').trimmed();
        bool shownIsNumber = false;
        const double shownValue = QLocale::c().toDouble(shownNow, &shownIsNumber);
        const int decimals = shownNow.contains(u'.') ? int(shownNow.section(u'.', 1).size()) : 0;
        const bool accepted = isNumber
                                  ? shownIsNumber && std::fabs(shownValue - v) <=
                                                         0.5 * std::pow(10.0, -decimals) + 1e-9 * std::fabs(v)
                                  : e->text() == text;
        const QString name = windowName(w, *t);
        const bool judged = w.kindOf(*t).holdsFiles; // a calculator keeps nothing of its own
        if (judged && !accepted && !same(now, held)) {
            // Refused, or replaced: said, and saying what it became.
            bool said = false;
            for (const QString& msg : w.messages)
                if (saysNumber(msg, e->text()) || saysNumber(msg, number(now.toDouble()))) said = true;
            if (w.messages.isEmpty())
                w.fail(
                    QStringLiteral("(a) %1 %2: typed \"%3\", the box holds %4 (it held %5), without a word")
                        .arg(name, boxName, text, now, held));
            else if (!said)
                w.fail(QStringLiteral(
                           "(a) %1 %2: typed \"%3\", the box holds %4 where it held %5, and the message "
                           "does not say so: %6")
                           .arg(name, boxName, text, now, held,
                                w.messages.join(QStringLiteral(" | ")).left(300)));
        } else if (judged && !accepted && w.messages.isEmpty() && !text.isEmpty() &&
                   !(isNumber && same(held.toDouble(), v))) {
            w.fail(QStringLiteral("(a) %1 %2: \"%3\" refused without a word (it holds %4)")
                       .arg(name, boxName, text, now));
        }
        if (w.messages.size() > 1)
            w.fail(QStringLiteral("(d) %1 %2: one entry, %3 messages: %4")
                       .arg(name, boxName)
                       .arg(w.messages.size())
                       .arg(w.messages.join(QStringLiteral(" | ")).left(300)));
        // A box changes only its own input (in a window that keeps its inputs in a file).
        const QStringList others = otherInputsChanged(w, before, id, boxName, now);
        if (!others.isEmpty() && w.kindOf(*t).holdsFiles)
            w.fail(QStringLiteral("(a) typing \"%1\" into %2 %3 changed other inputs: %4")
                       .arg(text, name, boxName, others.mid(0, 4).join(QStringLiteral("; "))));
        // A linked window showing the same input (a design's inlet in its loads window) changed with it.
        for (auto& [otherId, o] : w.windows())
            if (otherId != id && o.window && before.unsaved.count(otherId) &&
                w.saysUnsaved(o.window) != before.unsaved.at(otherId))
                w.resync(o);
        // Twins (the same input in another box of any window: a second page, a linked loads
        // window) now hold the entry: their entries follow it; so do the values worked out of it.
        for (auto& [otherId, o] : w.windows())
            if (o.window)
                for (auto& [otherBox, entry] : o.entries) {
                    if (otherId == id && otherBox == boxName) continue;
                    const QString shown = World::heldIn(w.box(o.window, otherBox));
                    if (!same(entry.held, now) && same(shown, now))
                        entry.held = now;
                    else if (otherId == id && kWorkedOutOfOthers.contains(otherBox))
                        entry.held = shown;
                }
        t->saved.try_emplace(boxName, held);
        if (!same(now, held) || t->entries.count(boxName))
            t->entries[boxName] = {accepted ? text : text + QStringLiteral(" (refused)"), now};
        judge(w);
    }
    void show(std::ostream& os) const override {
        os << "type \"" << words(text) << "\" into " << words(boxName) << " of window #" << id;
    }
};

struct TypeShownBack : UseCommand {
    int id;
    QString boxName;
    TypeShownBack(int id, QString box) : id(id), boxName(std::move(box)) {}
    explicit TypeShownBack(const UseModel& m) {
        id = drawWindow(m, [](const CatalogueWindow& k) { return !k.boxes.empty(); });
        const CatalogueWindow& k = kindOfItem(m.find(id)->item);
        boxName = k.boxes[size_t(drawBox(k))].name;
    }
    void checkPreconditions(const UseModel& m) const override { requireThat(m.find(id) != nullptr); }
    void run(const UseModel&, World& w) const override {
        w.begin(describe(*this));
        QWidget* x = w.windowOf(id);
        QLineEdit* e = w.box(x, boxName);
        if (!e) return;
        // The window forward first: what its activation does is judged where a window is brought forward.
        w.forward(x);
        const Snapshot before = w.snapshot();
        const QString shown = e->text();
        const QString held = World::heldIn(e);
        w.typeInto(x, boxName, shown);
        w.gesture += " (it showed \"" + shown.toStdString() + "\")";
        if (QLineEdit* now = w.box(x, boxName)) {
            if (!same(World::heldIn(now), held))
                w.fail(QStringLiteral("(d) its shown text typed back changed %1 from %2 to %3")
                           .arg(boxName, held, World::heldIn(now)));
            const QStringList others = otherInputsChanged(w, before, id, boxName, QStringLiteral("(none)"));
            if (!others.isEmpty())
                w.fail(QStringLiteral("(d) %1's shown text typed back changed other inputs: %2")
                           .arg(boxName, others.mid(0, 4).join(QStringLiteral("; "))));
        }
        w.checkNothingChanged(before);
        judge(w);
    }
    void show(std::ostream& os) const override {
        os << "type " << words(boxName) << "'s shown text back into it, in window #" << id;
    }
};

struct FocusThrough : UseCommand {
    int id;
    QString boxName;
    FocusThrough(int id, QString box) : id(id), boxName(std::move(box)) {}
    explicit FocusThrough(const UseModel& m) {
        id = drawWindow(m, [](const CatalogueWindow& k) { return !k.boxes.empty(); });
        const CatalogueWindow& k = kindOfItem(m.find(id)->item);
        boxName = k.boxes[size_t(drawBox(k))].name;
    }
    void checkPreconditions(const UseModel& m) const override { requireThat(m.find(id) != nullptr); }
    void run(const UseModel&, World& w) const override {
        w.begin(describe(*this));
        QWidget* x = w.windowOf(id);
        QLineEdit* e = w.box(x, boxName);
        if (!e) return;
        w.forward(x);
        if (!w.showPageOf(x, e) || !e->isEnabled() || !e->isVisibleTo(x)) return;
        const Snapshot before = w.snapshot();
        w.focusThrough(e);
        w.checkNothingChanged(before);
        judge(w);
    }
    void show(std::ostream& os) const override {
        os << "click into " << words(boxName) << " of window #" << id << " and leave it with nothing typed";
    }
};

// ---- Loads -------------------------------------------------------------------------------------------

// Entries of the window that a command the user gave rewrote: they are
// the command's now, not lost.
inline void dropRewritten(World& w, Tracked& t) {
    for (auto it = t.entries.begin(); it != t.entries.end();) {
        const QString now = World::heldIn(w.box(t.window, it->first));
        if (!same(now, it->second.held)) {
            t.saved.erase(it->first);
            it = t.entries.erase(it);
        } else {
            ++it;
        }
    }
}

// Every loads window and design, its word on what is unsaved taken again
// (a link, a run's pump ratings): what changed there is the command's.
inline void resyncLinked(World& w, bool dropEntries) {
    for (auto& [id, t] : w.windows())
        if (t.window && (w.kindOf(t).loads || w.kindOf(t).design)) {
            if (dropEntries) dropRewritten(w, t);
            w.resync(t);
        }
}

inline Table drawTable() {
    Table t(12);
    for (int m = 0; m < 12; ++m) {
        const bool winter = m < 3 || m > 9;
        t[size_t(m)] = {double(*rc::gen::inRange(1, 60)) * 500, double(*rc::gen::inRange(10, 120)),
                        winter ? double(*rc::gen::inRange(1, 40)) * 500 : 0.0,
                        winter ? double(*rc::gen::inRange(10, 80)) : 0.0};
    }
    return t;
}

struct PasteTable : UseCommand {
    int id;
    Table table;
    PasteTable(int id, Table table) : id(id), table(std::move(table)) {}
    explicit PasteTable(const UseModel& m) {
        id = drawWindow(m, [](const CatalogueWindow& k) { return !k.paste.isEmpty(); });
        table = drawTable();
    }
    // A shrunk sequence may leave the number to a window that has no paste.
    void checkPreconditions(const UseModel& m) const override {
        requireThat(m.find(id) != nullptr && !kindOfItem(m.find(id)->item).paste.isEmpty());
    }
    void run(const UseModel&, World& w) const override {
        w.begin(describe(*this));
        Tracked* t = w.tracked(id);
        if (!t) return;
        QWidget* x = t->window;
        const CatalogueWindow& k = w.kindOf(*t);
        auto* l = dynamic_cast<LoadsModule*>(x);
        w.activate(x);
        if (l && l->zoneNumber() == 0) w.click(x, k.newCommand);
        QGuiApplication::clipboard()->setText(tableText(table));
        auto* paste = x->findChild<QAbstractButton*>(k.paste);
        if (paste && !paste->isVisibleTo(x))
            if (const QString monthly = buttonSaying(x, QStringLiteral("Monthly")); !monthly.isEmpty())
                w.click(x, monthly);
        if (!w.click(x, k.paste)) {
            judge(w);
            return;
        }
        t->table = table;
        judge(w);
    }
    void show(std::ostream& os) const override {
        os << "paste a monthly table into window #" << id << " (July " << table[6][0] << " kBtu, peak "
           << table[6][1] << ")";
    }
};

struct LoadsButton : UseCommand {
    int id;
    bool update; // the block's Update from its table; else New
    LoadsButton(int id, bool update) : id(id), update(update) {}
    explicit LoadsButton(const UseModel& m) {
        id = drawWindow(m, [](const CatalogueWindow& k) { return k.loads; });
        update = *rc::gen::arbitrary<bool>();
    }
    void checkPreconditions(const UseModel& m) const override { requireThat(m.find(id) != nullptr); }
    void run(const UseModel&, World& w) const override {
        w.begin(describe(*this));
        Tracked* t = w.tracked(id);
        if (!t) return;
        QWidget* x = t->window;
        const CatalogueWindow& k = w.kindOf(*t);
        const bool unsaved = w.predictedUnsaved(*t);
        auto* l = dynamic_cast<LoadsModule*>(x);
        const int zones = l ? l->zoneNumber() : 0;
        w.activate(x);
        const QString loadsBefore = World::loadsOf(x);
        const QString command = update ? buttonSaying(x, QStringLiteral("Update")) : k.newCommand;
        if (command.isEmpty() || !w.click(x, command)) {
            judge(w);
            return;
        }
        // New with a zone selected in an Average Block makes nothing.
        if (!update && World::loadsOf(x) == loadsBefore) {
            judge(w);
            return;
        }
        if (!update) {
            // A new zone in place of the one held: what the window held is asked about first
            // (a zone added beside the others keeps them).
            if (unsaved && w.questions.isEmpty() && (!t->entries.empty() || t->table) && l &&
                l->zoneNumber() <= zones)
                w.fail(QStringLiteral("(a) New in %1 replaced its unsaved loads without a question")
                           .arg(windowName(w, *t)));
            t->table.reset();
            t->savedTable.reset();
        }
        dropRewritten(w, *t);
        resyncLinked(w, false);
        judge(w);
    }
    void show(std::ostream& os) const override {
        os << (update ? "Update the block loads from the table" : "New") << " in window #" << id;
    }
};

// A unit of the catalogue chosen for the loads window's zone, and how many.
struct PickPump : UseCommand {
    int id;
    int model;
    int units;
    PickPump(int id, int model, int units) : id(id), model(model), units(units) {}
    explicit PickPump(const UseModel& m) {
        id = drawWindow(m, [](const CatalogueWindow& k) { return k.loads; });
        model = *rc::gen::inRange(1, 40);
        units = *rc::gen::inRange(1, 9);
    }
    void checkPreconditions(const UseModel& m) const override { requireThat(m.find(id) != nullptr); }
    void run(const UseModel&, World& w) const override {
        w.begin(describe(*this));
        Tracked* t = w.tracked(id);
        if (!t) return;
        QWidget* x = t->window;
        w.activate(x);
        auto* models = x->findChild<QComboBox*>(QStringLiteral("LOPumpNameCombo"));
        if (!w.click(x, QStringLiteral("LOSelectCommand")) || !models || models->count() < 2) {
            judge(w);
            return;
        }
        const int i = 1 + model % (models->count() - 1);
        models->setCurrentIndex(i);
        models->setEditText(models->itemText(i));
        w.typeInto(x, QStringLiteral("LONumberOfUnitsText_1"), QString::number(units));
        w.click(x, QStringLiteral("LOSelectPumpCommand"));
        dropRewritten(w, *t);
        resyncLinked(w, false);
        judge(w);
    }
    void show(std::ostream& os) const override {
        os << "choose catalogue unit " << model << " (x" << units << ") in window #" << id;
    }
};

// ---- Designs -----------------------------------------------------------------------------------------

inline QAbstractButton* calculateOf(QWidget* design) {
    for (const char* name : {"CACalculateCommand_1", "CACalculateCommand_0"})
        if (auto* b = design->findChild<QAbstractButton*>(QLatin1String(name)); b && b->isVisibleTo(design))
            return b;
    return nullptr;
}

struct Calculate : UseCommand {
    int id;
    explicit Calculate(int id) : id(id) {}
    explicit Calculate(const UseModel& m) {
        id = drawWindow(m, [](const CatalogueWindow& k) { return k.design; });
    }
    void checkPreconditions(const UseModel& m) const override { requireThat(m.find(id) != nullptr); }
    void run(const UseModel&, World& w) const override {
        w.begin(describe(*this), Answer::Yes);
        Tracked* t = w.tracked(id);
        if (!t) return;
        QWidget* x = t->window;
        auto* d = dynamic_cast<DesignModule*>(x);
        QAbstractButton* b = calculateOf(x);
        if (!d || !b) return;
        w.activate(x);
        const bool wasCurrent = d->resultsState() == ResultsState::Current;
        const QString before = World::resultsRecord(x);
        b->click();
        w.settle();
        if (d->resultsState() == ResultsState::Current) {
            // (c) What a design shown current showed is what Calculate gives.
            if (wasCurrent && World::resultsRecord(x) != before)
                w.fail(
                    QStringLiteral("(c) window #%1 was shown current, and Calculate gives other results: %2")
                        .arg(id)
                        .arg(firstDifference(before, World::resultsRecord(x))));
            t->runInputs = w.designInputs(x);
            t->runResults = World::resultsRecord(x);
        }
        // A file the run rests on, changed by another program, asked about and kept (Yes): the
        // change is told once, and a later save of the window that holds the file writes over it
        // by that answer (what that window says unsaved is its own word until then).
        for (auto& [path, f] : w.files())
            for (const QString& q : w.questions)
                if (f.changedOutside && q.contains(QStringLiteral("was changed on the disk")) &&
                    q.contains(QFileInfo(path).fileName())) {
                    f.changedOutside = false;
                    for (auto& [otherId, o] : w.windows())
                        if (o.window && QFileInfo(World::ownFile(o.window)) == QFileInfo(path))
                            o.fileChangedOutside = true;
                }
        // A run rates the loads window's pumps at its inlets: its word taken again.
        resyncLinked(w, false);
        judge(w);
    }
    void show(std::ostream& os) const override { os << "Calculate window #" << id; }
};

struct Link : UseCommand {
    int id;
    int choice;
    Answer answer;
    Link(int id, int choice, Answer answer) : id(id), choice(choice), answer(answer) {}
    explicit Link(const UseModel& m) {
        id = drawWindow(m, [](const CatalogueWindow& k) { return k.design; });
        bool loads = false;
        for (const auto& x : m.windows)
            if (kindOfItem(x.item).loads) loads = true;
        requireThat(loads);
        choice = *rc::gen::weightedElement<int>({{4, 0}, {4, 1}, {1, 2}});
        answer = *rc::gen::element(Answer::Yes, Answer::No, Answer::Cancel);
    }
    void checkPreconditions(const UseModel& m) const override { requireThat(m.find(id) != nullptr); }
    void run(const UseModel&, World& w) const override {
        w.begin(describe(*this), answer);
        QWidget* x = w.windowOf(id);
        if (!x) return;
        w.activate(x);
        w.linkChoice = choice;
        w.trigger("mnuLink");
        // Linked, the design shows its loads window's loads and design conditions: what the link wrote
        // over is the link's (the loads window's own only where the link asked which to keep).
        if (Tracked* t = w.tracked(id)) dropRewritten(w, *t);
        resyncLinked(w, !w.questions.isEmpty());
        judge(w);
    }
    void show(std::ostream& os) const override {
        static const char* const choices[] = {"the Average Block", "the Zone Manager", "Cancel"};
        os << "link window #" << id << " (choosing " << choices[choice] << " where asked, answering "
           << answerName(answer) << ")";
    }
};

struct Unlink : UseCommand {
    int id;
    explicit Unlink(int id) : id(id) {}
    explicit Unlink(const UseModel& m) {
        id = drawWindow(m, [](const CatalogueWindow& k) { return k.design; });
    }
    void checkPreconditions(const UseModel& m) const override { requireThat(m.find(id) != nullptr); }
    void run(const UseModel&, World& w) const override {
        w.begin(describe(*this));
        QWidget* x = w.windowOf(id);
        if (!x) return;
        w.activate(x);
        w.trigger("mnuUnlink");
        resyncLinked(w, false);
        judge(w);
    }
    void show(std::ostream& os) const override { os << "unlink window #" << id; }
};

// ---- Files -------------------------------------------------------------------------------------------

// A design's save (or its close saving) may write its loads window's zone
// file too: what that file holds is no longer the ledger's to judge.
inline void notJudgedAnyMore(World& w, QWidget* design) {
    auto* d = dynamic_cast<DesignModule*>(design);
    auto* home = d ? dynamic_cast<QWidget*>(d->LoadsHome()) : nullptr;
    const QString zones = home ? World::ownFile(home) : QString();
    if (!zones.isEmpty() && w.files().count(zones)) w.files()[zones].everChangedOutside = true;
}

struct Save : UseCommand {
    int id;
    bool as;     // Save As
    bool cancel; // its dialog cancelled
    // Asked about its file another program changed: keep what the window
    // holds (Yes), else take what the file holds (No).
    bool keep = false;
    Save(int id, bool as, bool cancel, bool keep = false) : id(id), as(as), cancel(cancel), keep(keep) {}
    explicit Save(const UseModel& m) {
        id = drawWindow(m, [](const CatalogueWindow& k) { return k.holdsFiles; });
        as = kindOfItem(m.find(id)->item).design && *rc::gen::weightedElement<bool>({{1, true}, {2, false}});
        cancel = *rc::gen::weightedElement<bool>({{1, true}, {4, false}});
        keep = *rc::gen::arbitrary<bool>();
    }
    void checkPreconditions(const UseModel& m) const override { requireThat(m.find(id) != nullptr); }
    void apply(UseModel& m) const override {
        if (!cancel) m.savedItems.push_back(m.find(id)->item);
    }
    void run(const UseModel&, World& w) const override {
        w.begin(describe(*this), Answer::No);
        w.cancelSave = cancel;
        w.acceptProposed = !as;
        Tracked* t = w.tracked(id);
        if (!t) return;
        QWidget* x = t->window;
        const CatalogueWindow& k = w.kindOf(*t);
        w.activate(x);
        const Snapshot before = w.snapshot();
        const QString fileBefore = World::ownFile(x);
        const bool changedOutside =
            !fileBefore.isEmpty() && w.files().count(fileBefore) && w.files().at(fileBefore).changedOutside;
        const auto bytesOf = [](const QString& path) {
            QFile f(path);
            return !path.isEmpty() && f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray bytesBefore = bytesOf(fileBefore);
        if (changedOutside) {
            w.answerNaming = QFileInfo(fileBefore).fileName();
            w.answerNamed = keep ? Answer::Yes : Answer::No;
        }
        // A design's save first asks about its loads window's zone file that another program
        // changed: the same answer (No takes what the file holds into the loads window).
        Tracked* home = nullptr;
        QString zones;
        if (auto* d = k.design ? dynamic_cast<DesignModule*>(x) : nullptr)
            if (auto* l = dynamic_cast<QWidget*>(d->LoadsHome()))
                for (auto& [otherId, o] : w.windows())
                    if (o.window == l) home = &o;
        if (home) zones = World::ownFile(home->window);
        const bool zonesChangedOutside = !zones.isEmpty() && w.files().count(zones) &&
                                         w.files().at(zones).changedOutside && !changedOutside;
        if (zonesChangedOutside) {
            w.answerNaming = QFileInfo(zones).fileName();
            w.answerNamed = keep ? Answer::Yes : Answer::No;
        }
        // The main menu's Save As is a design's; every other window saves by its own command.
        if (k.design)
            w.trigger(as ? "mnuFileSaveAs" : "mnuFileSave");
        else
            w.click(x, k.save);
        if (!w.tracked(id)) {
            judge(w);
            return;
        }
        const QString file = World::ownFile(x);
        const bool dialogCancelled = cancel && w.dialogs > 0;
        // Written: to a file its dialog named, to another file, or its bytes changed; a save with
        // nothing unsaved writes nothing (its file, unless another program changed it, holds it).
        const bool written = !file.isEmpty() && QFileInfo::exists(file) &&
                             (w.saved.contains(file) || file != fileBefore || bytesOf(file) != bytesBefore ||
                              (!changedOutside && (!before.unsaved.count(id) || !before.unsaved.at(id))));
        const QString fileName = QFileInfo(file).fileName();
        bool told = false;
        for (const QString& msg : w.messages)
            if (msg.contains(fileName)) told = true;
        // A file the window refuses to read (another program made it unreadable) is not taken:
        // the window keeps what it holds, unsaved.
        const QString notOpened =
            GetResourceText(19430).section(QStringLiteral("%1\""), 1).section(u'%', 0, 0);
        bool refused = false;
        for (const QString& msg : w.messages)
            if (msg.contains(fileName) && msg.contains(notOpened)) refused = true;
        const bool taken = changedOutside && !keep && told && !refused && file == fileBefore &&
                           bytesOf(file) == w.files()[file].outsideBytes;
        bool zonesTold = false;
        for (const QString& q : w.questions)
            if (zonesChangedOutside && q.contains(QFileInfo(zones).fileName())) zonesTold = true;
        if (zonesTold && !keep && w.tracked(id)) {
            // Told, the user took what the zone file holds: the loads window shows it as it reads
            // it, and the design took it (what it showed of the entries is the answer's).
            dropRewritten(w, *home);
            if (!tableHeld(*home)) home->table.reset();
            w.files()[zones].changedOutside = false;
            w.noteSaved(*home, zones);
            w.resync(*home);
            dropRewritten(w, *t);
            w.resync(*t);
        }
        if (dialogCancelled && zonesTold) {
            // What it asked about its loads window's zone file is answered: judged as every state is.
        } else if (dialogCancelled) {
            // What it asks before its dialog (its loads window's zones) is answered No.
            w.checkNothingChanged(before, int(w.questions.size()));
        } else if (taken) {
            // Told, the user took what the file holds: the window shows it as it reads it (what it
            // showed of the user's entries is the answer's). Whether it would write the other
            // program's bytes again is its own word, as after an open.
            dropRewritten(w, *t);
            if (!tableHeld(*t)) t->table.reset();
            w.files()[file].changedOutside = false;
            w.noteSaved(*t, file);
            w.resync(*t);
        } else if (written && !(changedOutside && bytesOf(file) == w.files()[file].outsideBytes)) {
            bool toldOfTheChange = true;
            if (changedOutside && file == fileBefore) {
                if (!told)
                    w.fail(QStringLiteral(
                               "(a) %1's Save wrote over %2, which another program changed, without a word")
                               .arg(windowName(w, *t), fileName));
                toldOfTheChange = told;
                // Told, the user kept what the window holds: nothing of it is the file's.
            }
            if (w.files().count(file)) w.files()[file].changedOutside = false;
            w.noteSaved(*t, file);
            // Saved over a change it did not tell of: what it says unsaved is not judged until its next save.
            if (!toldOfTheChange) t->fileChangedOutside = true;
            // The designs on a loads window name its zone file in theirs (a new name is theirs to
            // save), and a design's save may write its loads window's zone file.
            for (auto& [otherId, o] : w.windows())
                if (otherId != id && o.window &&
                    ((k.loads && file != fileBefore && w.kindOf(o).design) ||
                     (k.design && w.kindOf(o).loads)))
                    w.resync(o);
            if (k.design) notJudgedAnyMore(w, x);
        }
        judge(w);
    }
    void show(std::ostream& os) const override {
        os << (as ? "Save As" : "Save") << " window #" << id << (cancel ? ", cancelling its dialog" : "")
           << (keep ? " (keeping its data over a file changed outside)" : "");
    }
};

// The files the ledger saw written, in a fixed order.
inline std::vector<QString> knownFiles(World& w) {
    std::vector<QString> out;
    for (const auto& [path, r] : w.files())
        if (QFileInfo::exists(path)) out.push_back(path);
    return out;
}

struct ChangeOutside : UseCommand {
    int file;
    bool edit; // one number of it edited; else replaced by another file's bytes
    ChangeOutside(int file, bool edit) : file(file), edit(edit) {}
    explicit ChangeOutside(const UseModel& m) {
        requireThat(!m.savedItems.empty());
        file = *rc::gen::inRange(0, 8);
        edit = *rc::gen::arbitrary<bool>();
    }
    void apply(UseModel& m) const override { ++m.changes; }
    void run(const UseModel&, World& w) const override {
        w.begin(describe(*this));
        // The user's documents (not the program's catalogue, which a window of its own edits).
        std::vector<QString> files;
        for (const QString& p : knownFiles(w))
            if (QFileInfo(p).absoluteFilePath().startsWith(QDir(w.docs()).absolutePath())) files.push_back(p);
        if (files.empty()) return;
        const QString path = files[size_t(file) % files.size()];
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return;
        QByteArray bytes = f.readAll();
        f.close();
        QString from;
        if (edit) {
            // The first line past the heading that holds a plain number, one more.
            QList<QByteArray> lines = bytes.split('\n');
            for (qsizetype i = 2; i < lines.size(); ++i) {
                bool ok = false;
                const double v = lines[i].trimmed().toDouble(&ok);
                if (ok) {
                    lines[i] = QByteArray::number(v + 1) + (lines[i].endsWith('\r') ? "\r" : "");
                    break;
                }
            }
            bytes = lines.join('\n');
        } else {
            for (const QString& other : files)
                if (other != path && w.files()[other].item == w.files()[path].item) {
                    QFile o(other);
                    if (o.open(QIODevice::ReadOnly)) {
                        const QByteArray b = o.readAll();
                        if (b != bytes) {
                            bytes = b;
                            from = other;
                            break;
                        }
                    }
                }
            if (from.isEmpty()) return;
        }
        const Snapshot before = w.snapshot();
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
        out.write(bytes);
        out.close();
        FileRecord& r = w.files()[path];
        r.changedOutside = r.everChangedOutside = true;
        r.outsideFrom = from;
        r.outsideBytes = bytes;
        Snapshot expected = before;
        expected.files = w.snapshot().files;
        // The windows holding it may say unsaved now: their file differs from what they show. So
        // may a design whose zone file it is (its save writes that file too).
        for (auto& [id, t] : w.windows()) {
            if (t.window && World::ownFile(t.window) == path) {
                t.fileChangedOutside = true;
                expected.unsaved.erase(id);
            }
            auto* d = t.window ? dynamic_cast<DesignModule*>(t.window.data()) : nullptr;
            auto* home = d ? dynamic_cast<QWidget*>(d->LoadsHome()) : nullptr;
            if (d &&
                ((home && World::ownFile(home) == path) ||
                 (!d->workingZoneFile().isEmpty() && d->workingZoneFile() == QFileInfo(path).fileName())))
                expected.unsaved.erase(id);
        }
        w.checkNothingChanged(expected);
        judge(w);
    }
    void show(std::ostream& os) const override {
        os << "another program " << (edit ? "edits a number of" : "replaces") << " written file " << file;
    }
};

struct OpenFile : UseCommand {
    int item;
    int file;
    int id = 0; // none: the next number
    OpenFile(int item, int file) : item(item), file(file) {}
    explicit OpenFile(const UseModel& m) : id(m.nextId) {
        requireThat(!m.savedItems.empty());
        item = *rc::gen::elementOf(m.savedItems);
        file = *rc::gen::inRange(0, 4);
    }
    void checkPreconditions(const UseModel& m) const override {
        requireThat(std::find(m.savedItems.begin(), m.savedItems.end(), item) != m.savedItems.end());
        requireThat(!id || !m.find(id));
    }
    void apply(UseModel& m) const override {
        // A window of a single kind already open is left as it is.
        if (kindOfItem(item).single && m.openItem(item)) return;
        const int n = windowNumber(id, m);
        m.windows.push_back({n, item});
        m.nextId = std::max(m.nextId, n + 1);
    }
    void run(const UseModel& m, World& w) const override {
        w.begin(describe(*this));
        const CatalogueWindow& k = kindOfItem(item);
        // A file the same kind of window wrote (a zone file of the Average Block opens in it, not in
        // the Zone Manager).
        std::vector<QString> files;
        for (const QString& path : knownFiles(w))
            if (w.files()[path].item == item) files.push_back(path);
        if (files.empty()) return;
        const QString path = files[size_t(file) % files.size()];
        const FileRecord r = w.files()[path];
        // A window of a single kind open, or a window holding the file, is left as it is.
        for (auto& [id, t] : w.windows())
            if (t.window &&
                ((t.item == item && k.single) || QFileInfo(World::ownFile(t.window)).absoluteFilePath() ==
                                                     QFileInfo(path).absoluteFilePath()))
                return;
        QWidget* x = w.openFileIn(item, path);
        // Asked whether to save a loads window's unsaved loads before the design's zone file replaces
        // them, and answered No ("replaces them without saving"): they go by the user's word.
        const QString asked = openWithUnsavedLoadsText(QFileInfo(path).fileName(), QStringLiteral("\x01"), {})
                                  .section(QChar(1), 0, 0);
        // (The question names the loads window by its kind's title: one window of each kind.)
        for (auto& [id, t] : w.windows())
            if (w.answer == Answer::No && t.window && w.kindOf(t).loads)
                for (const QString& q : w.questions)
                    if (q.startsWith(asked) &&
                        q.contains(titleOf(t.window).section(QStringLiteral(" - "), 0, 0)))
                        w.takeAsAnswered(t);
        if (!x) {
            // (e) What a save wrote opens again (another program's change may be refused).
            if (!r.everChangedOutside)
                w.fail(
                    QStringLiteral("(e) %1, as the program wrote it, does not open again: %2")
                        .arg(QFileInfo(path).fileName(), w.messages.join(QStringLiteral(" | ")).left(300)));
            judge(w);
            return;
        }
        for (auto& [id, t] : w.windows())
            if (t.window == x) {
                judge(w);
                return; // already open: it came forward
            }
        // Known by its own kind (a design file may hold another kind of design than the first of its files).
        const int kind = World::itemOfClass(QLatin1String(x->metaObject()->className()));
        Tracked& t = track(w, windowNumber(id, m), kind >= 0 ? kind : item, x);
        if (!r.changedOutside && !r.everChangedOutside) {
            // (e) What the save wrote opens as it was shown (a loads window showing the zone it showed).
            w.showZone(x, r.zone);
            const std::map<QString, QString> shown = World::shownInputs(x);
            QStringList differ;
            for (const auto& [name, text] : r.shown) {
                auto it = shown.find(name);
                if (it != shown.end() && !sameShown(it->second, text))
                    differ << QStringLiteral("%1 \"%2\" -> \"%3\"")
                                  .arg(name, text.left(30), it->second.left(30));
            }
            if (!differ.isEmpty())
                w.fail(QStringLiteral("(e) %1 opens otherwise than it was shown when saved: %2")
                           .arg(QFileInfo(path).fileName(), differ.mid(0, 4).join(QStringLiteral("; "))));
            for (const auto& [name, v] : r.values) {
                t.entries[name] = {QStringLiteral("(from %1)").arg(QFileInfo(path).fileName()), v};
                t.saved[name] = v;
            }
            t.table = t.savedTable = r.table;
        }
        if (w.saysUnsaved(x).value_or(false))
            w.fail(QStringLiteral("(b) %1 says unsaved as it opens from its file").arg(windowName(w, t)));
        // (c) A design opened current gives again what it shows.
        if (auto* d = dynamic_cast<DesignModule*>(x); d && d->resultsState() == ResultsState::Current)
            if (QAbstractButton* b = calculateOf(x)) {
                const QString before = World::resultsRecord(x);
                w.answer = Answer::Yes;
                b->click();
                w.settle();
                if (World::resultsRecord(x) != before)
                    w.fail(QStringLiteral("(c) %1 opens current, and Calculate gives other results: %2")
                               .arg(QFileInfo(path).fileName(),
                                    firstDifference(before, World::resultsRecord(x))));
                t.runInputs = w.designInputs(x);
                resyncLinked(w, false);
            }
        w.files()[path].changedOutside = false;
        judge(w);
    }
    void show(std::ostream& os) const override {
        os << "open the " << words(kindOfItem(item).extension) << " file " << file << " written so far again";
        if (id) os << " (window #" << id << ")";
    }
};

// A new design on the Average Block's loads, as a user starts one: the
// design opened, linked to the block (its loads pasted and updated first
// where it has none), and calculated. Each of the gestures is a step of
// its own, judged as such.
struct DesignOnTheBlock : UseCommand {
    int item;    // the design kind
    int id;      // the new design's number
    int block;   // the Average Block's
    Table table; // pasted where the block holds no loads
    explicit DesignOnTheBlock(const UseModel& m) : id(m.nextId) {
        std::vector<int> designs;
        block = 0;
        for (size_t i = 0; i < World::catalogue().size(); ++i)
            if (World::catalogue()[i].design) designs.push_back(int(i));
        for (const UseModel::Window& w : m.windows)
            if (kindOfItem(w.item).loads && !kindOfItem(w.item).paste.isEmpty()) block = w.id;
        requireThat(block != 0 && !designs.empty());
        item = *rc::gen::elementOf(designs);
        table = drawTable();
    }
    void checkPreconditions(const UseModel& m) const override { requireThat(m.find(block) && !m.find(id)); }
    void apply(UseModel& m) const override {
        m.windows.push_back({id, item});
        m.nextId = std::max(m.nextId, id + 1);
    }
    void run(const UseModel& m, World& w) const override {
        auto* l = dynamic_cast<LoadsModule*>(w.windowOf(block));
        if (l && (l->zoneNumber() == 0 || l->totalSum(0, 0) <= 0)) {
            PasteTable(block, table).run(m, w);
            LoadsButton(block, true).run(m, w);
        }
        OpenWindow open(item);
        open.id = id;
        open.run(m, w);
        UseModel withIt = m;
        open.apply(withIt);
        Link(id, 0, Answer::No).run(withIt, w);
        Calculate(id).run(withIt, w);
    }
    void show(std::ostream& os) const override {
        os << "open " << words(kindOfItem(item).item) << " (window #" << id << "), link it to window #"
           << block << " (its loads pasted first where it has none) and Calculate";
    }
};

// A step of a listed case that no random sequence makes (a unit system
// chosen, a line of a file edited by hand), in the user's words.
struct CustomStep : UseCommand {
    std::string what;
    std::function<void(World&)> act;
    CustomStep(std::string what, std::function<void(World&)> act)
        : what(std::move(what)), act(std::move(act)) {}
    void run(const UseModel&, World& w) const override {
        w.begin(what);
        act(w);
        judge(w);
    }
    void show(std::ostream& os) const override { os << what; }
};

// ---- The sequences -----------------------------------------------------------------------------------

template <class C> rc::Gen<std::shared_ptr<const UseCommand>> made(const UseModel& m) {
    return rc::gen::exec([m] { return std::shared_ptr<const UseCommand>(std::make_shared<C>(m)); });
}

inline rc::Gen<std::shared_ptr<const UseCommand>> nextCommand(const UseModel& m) {
    return rc::gen::weightedOneOf<std::shared_ptr<const UseCommand>>({
        {8, made<OpenWindow>(m)},
        {5, made<CloseWindow>(m)},
        {20, made<TypeValue>(m)},
        {8, made<TypeShownBack>(m)},
        {3, made<FocusThrough>(m)},
        {6, made<PasteTable>(m)},
        {3, made<LoadsButton>(m)},
        {2, made<PickPump>(m)},
        {8, made<Calculate>(m)},
        {3, made<DesignOnTheBlock>(m)},
        {6, made<Link>(m)},
        {2, made<Unlink>(m)},
        {7, made<Save>(m)},
        {5, made<SwitchTo>(m)},
        {2, made<ChangeOutside>(m)},
        {3, made<OpenFile>(m)},
    });
}

} // namespace cvn::app::test::use
