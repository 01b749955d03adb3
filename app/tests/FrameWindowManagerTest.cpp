// The frame under a real window manager (openbox, started by the test's
// command, with-openbox.sh), where placement and focus are a desktop's own:
// the window the user asks for comes to the front, closing a window brings
// back the one used before it, and every window of the main menu opens
// inside the screen and the frame, in all five languages, at the main
// window's default size and maximized, with its captions whole and none of
// them English where the language's library has the text. Pictures of the
// screen, one for each window and each of its pages, are kept in the build
// folder's "window-pictures-wm".

#include "app/ui/Corvane.h"
#include "app/ui/WindowManager.h"
#include "app/ui/frmLinkOptions.h"
#include "borehole/ui/frmBHDesign.h"
#include "borehole/ui/frmEcGraph3DForm.h"
#include "common/core/Folders.h"
#include "common/core/Resources.h"
#include "common/ui/AccessKeys.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"
#include "common/ui/WindowPlacement.h"
#include "contracts/core/DesignModule.h"
#include "reports/ui/frmPROptions.h"

#include "AppTestSupport.h"
#include "MainMenuItems.h"
#include "common/tests/QuickPng.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>

using namespace cvn;
using namespace cvn::app::test;

namespace {

// Why the tests cannot run here, or nothing when they can.
std::string noWindowManager() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return "the window-manager tests need the X display (platform " +
               QGuiApplication::platformName().toStdString() + ")";
    if (qEnvironmentVariableIsEmpty("CORVANE_WM"))
        return "no window manager: " + (qEnvironmentVariableIsEmpty("CORVANE_NO_WM")
                                            ? std::string("run the test through app/tests/with-openbox.sh")
                                            : qEnvironmentVariable("CORVANE_NO_WM").toStdString());
    return {};
}

// ---- Waiting for the display ----

// What the test just did has taken effect: the program's own deferred work
// (its zero-time timers, the layouts and drawing it posted) is done, and the
// X server has handled every request sent to it and its answers and events
// have been read and handled (a round trip each time).
void settle() {
    for (int round = 0; round < 3; ++round) {
        QGuiApplication::sync();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// A top-level window as the window manager shows it: exposed, in its frame
// (the frame's extents known, so its frame geometry is larger than the
// window), and the frame's place and size unchanged over a tenth of a second
// of the window system's events (the manager's moves and the placement they
// set off are done). False when that does not come within `bound` ms.
bool settledOnScreen(QWidget* top, int bound = 10000) {
    const QDeadlineTimer deadline(bound);
    if (!QTest::qWaitForWindowExposed(top, bound)) return false;
    if (!QTest::qWaitFor([top] { return top->frameGeometry() != top->geometry(); },
                         int(std::max<qint64>(1, deadline.remainingTime()))))
        return false;
    QRect was = top->frameGeometry();
    QElapsedTimer unchanged;
    unchanged.start();
    while (!deadline.hasExpired()) {
        settle();
        if (top->frameGeometry() != was) {
            was = top->frameGeometry();
            unchanged.restart();
        } else if (unchanged.elapsed() >= 100) {
            return true;
        }
        QTest::qWait(10);
    }
    return false;
}

// ---- The language tables, to tell an English caption from a translated one ----

QHash<int, QString> readTable(const QString& hex) {
    QHash<int, QString> table;
    QFile f(QStringLiteral(CORVANE_SOURCE_DIR "/resources/text/") + hex + QStringLiteral(".tsv"));
    if (!f.open(QIODevice::ReadOnly)) return table;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const int tab = line.indexOf(u'\t');
        if (tab < 0) continue;
        QString text = line.mid(tab + 1);
        text.replace(QLatin1String("\\n"), QLatin1String("\n"))
            .replace(QLatin1String("\\t"), QLatin1String("\t"));
        text.replace(QLatin1String("\\r"), QLatin1String("\r"))
            .replace(QLatin1String("\\\\"), QLatin1String("\\"));
        table.insert(line.left(tab).toInt(), text);
    }
    return table;
}

QString normalized(QString t) {
    t.remove(u'&');
    t = t.simplified();
    while (t.endsWith(u':') || t.endsWith(u'.') || t.endsWith(u'*'))
        t.chop(1);
    if (t.startsWith(u'*')) t.remove(0, 1);
    return t.trimmed();
}

// English captions that the language's library translates: a control that
// shows one of them in that language shows English where it need not.
QSet<QString> untranslatedEnglish(int lcid) {
    const QString hex = QString::number(lcid, 16).toUpper();
    const QHash<int, QString> english = readTable(QStringLiteral("409"));
    const QHash<int, QString> local = readTable(hex);
    QSet<QString> localTexts;
    for (const QString& t : local)
        localTexts.insert(normalized(t));
    QSet<QString> leaks;
    for (auto it = english.begin(); it != english.end(); ++it) {
        const QString e = normalized(it.value());
        // Words, not units, names or numbers.
        if (e.size() < 4 || (!e.contains(u' ') && e.size() < 6)) continue;
        if (local.value(it.key()) == it.value() || localTexts.contains(e)) continue;
        leaks.insert(e);
    }
    return leaks;
}

// ---- What a window shows ----

bool insideScrollArea(QWidget* w, QWidget* window) {
    for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<QAbstractScrollArea*>(p)) return true;
    return false;
}

QString captionOf(QWidget* c) {
    if (auto* l = qobject_cast<QLabel*>(c)) return l->pixmap().isNull() ? l->text() : QString();
    if (auto* b = qobject_cast<QAbstractButton*>(c)) return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(c)) return g->title();
    return {};
}

// Captions that do not fit their control, or that the window cuts.
QStringList cutCaptions(QWidget* window) {
    QStringList cut;
    const QRect shown = window->rect();
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(window)) continue;
        const QString text = captionOf(c);
        if (text.trimmed().isEmpty()) continue;
        const QString name = c->objectName() + QLatin1Char('=') + text.simplified();
        if (!insideScrollArea(c, window)) {
            // The part of the control its parents show.
            QRect visible(c->mapTo(window, QPoint(0, 0)), c->size());
            for (QWidget* p = c->parentWidget(); p && p != window; p = p->parentWidget())
                visible &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
            visible &= shown;
            const int textWidth = c->fontMetrics().horizontalAdvance(text.simplified().remove(u'&'));
            if (visible.height() < std::min(c->height(), c->fontMetrics().height()) ||
                visible.width() < std::min(c->width(), textWidth)) {
                cut << QStringLiteral("cut by the window: ") + name;
                continue;
            }
        }
        if (auto* l = qobject_cast<QLabel*>(c)) {
            if (l->wordWrap()) {
                // Wrapped lines as many as the label's width makes of them.
                if (l->heightForWidth(l->width()) > l->height() + 1)
                    cut << QStringLiteral("lines cut: ") + name;
                continue;
            }
            if (Qt::mightBeRichText(text)) continue;
            const QStringList lines = text.split(u'\n');
            int widest = 0;
            for (const QString& line : lines)
                widest = std::max(widest, l->fontMetrics().horizontalAdvance(line));
            if (widest > l->contentsRect().width() + 1)
                cut << name;
            else if (lines.size() > 1 &&
                     l->fontMetrics().lineSpacing() * (lines.size() - 1) + l->fontMetrics().height() >
                         l->contentsRect().height() + 1)
                cut << QStringLiteral("lines cut: ") + name;
        } else if (qobject_cast<QCheckBox*>(c) || qobject_cast<QRadioButton*>(c)) {
            auto* b = static_cast<QAbstractButton*>(c);
            if (b->sizeHint().width() > b->width() + 1) cut << name;
        } else if (auto* g = qobject_cast<QGroupBox*>(c)) {
            // The title and its check box within the frame's width.
            const int check = g->isCheckable() ? g->fontMetrics().height() + 6 : 0;
            if (g->fontMetrics().horizontalAdvance(withoutAccessKey(g->title())) + check + 8 > g->width())
                cut << name;
        } else if (auto* b = qobject_cast<QAbstractButton*>(c)) {
            QString t = withoutAccessKey(b->text());
            if (t.contains(u'\n')) continue;
            if (auto* tool = qobject_cast<QToolButton*>(b);
                tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
                continue;
            // Wider than the button itself (a caption may touch its border),
            // beside its picture when it has one.
            const int picture = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
            if (b->fontMetrics().horizontalAdvance(t) + picture > b->width()) cut << name;
        }
    }
    // A list's shown item (or its prompt while nothing is chosen) against
    // the part of the list that shows it.
    for (QComboBox* box : window->findChildren<QComboBox*>()) {
        if (!box->isVisibleTo(window) || box->isEditable()) continue;
        const QString text = box->currentIndex() < 0 ? box->placeholderText() : box->currentText();
        if (text.trimmed().isEmpty()) continue;
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = false;
        const QRect field =
            box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        const int picture = box->itemIcon(box->currentIndex()).isNull() ? 0 : box->iconSize().width() + 4;
        if (box->fontMetrics().horizontalAdvance(text) + picture > field.width() + 1)
            cut << box->objectName() + QLatin1Char('=') + text.simplified();
    }
    // Pages whose tabs do not all fit side by side hide some behind arrows
    // or shorten their names.
    for (QTabBar* bar : window->findChildren<QTabBar*>()) {
        if (!bar->isVisibleTo(window) || bar->count() < 2) continue;
        const bool across = bar->shape() == QTabBar::RoundedNorth || bar->shape() == QTabBar::RoundedSouth ||
                            bar->shape() == QTabBar::TriangularNorth ||
                            bar->shape() == QTabBar::TriangularSouth;
        // The tabs' size with every name whole, scroll arrows or not.
        const QSize need = bar->sizeHint();
        if ((across ? need.width() > bar->width() + 1 : need.height() > bar->height() + 1))
            cut << QStringLiteral("tabs cut: ") + bar->parentWidget()->objectName() + QLatin1Char('=') +
                       bar->tabText(bar->count() - 1);
    }
    // Two buttons side by side that read the same cannot be told apart.
    QHash<QPair<QWidget*, QString>, QAbstractButton*> seen;
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
        if (!b->isVisibleTo(window)) continue;
        const QString t = withoutAccessKey(b->text()).simplified();
        if (t.isEmpty()) continue;
        const auto key = qMakePair(b->parentWidget(), t);
        if (QAbstractButton* other = seen.value(key); other && other->toolTip() != b->toolTip())
            cut << QStringLiteral("reads the same as %1: %2=%3").arg(other->objectName(), b->objectName(), t);
        seen.insert(key, b);
    }
    return cut;
}

// Controls one of which covers another of the same parent: the one below
// is hidden, in part or whole.
bool isControl(QWidget* c) {
    if (auto* l = qobject_cast<QLabel*>(c)) return !l->text().trimmed().isEmpty() || !l->pixmap().isNull();
    return qobject_cast<QAbstractButton*>(c) || qobject_cast<QLineEdit*>(c) || qobject_cast<QComboBox*>(c) ||
           qobject_cast<QAbstractSpinBox*>(c) || qobject_cast<QGroupBox*>(c) ||
           qobject_cast<QTabWidget*>(c) || qobject_cast<QAbstractItemView*>(c) ||
           qobject_cast<QTextEdit*>(c) || qobject_cast<QSlider*>(c);
}

// Where a control draws: a label its text (or picture) as aligned in its
// box, any other control its whole box.
QRect drawnRect(QWidget* c) {
    auto* l = qobject_cast<QLabel*>(c);
    if (!l || !l->pixmap().isNull() || Qt::mightBeRichText(l->text())) return c->geometry();
    const QRect inside = l->contentsRect();
    QSize text;
    if (l->wordWrap()) {
        text = QSize(inside.width(), std::min(inside.height(), l->heightForWidth(l->width())));
    } else {
        const QStringList lines = withoutAccessKey(l->text()).split(u'\n');
        for (const QString& line : lines)
            text.setWidth(std::max(text.width(), l->fontMetrics().horizontalAdvance(line)));
        text.setHeight(l->fontMetrics().lineSpacing() * (lines.size() - 1) + l->fontMetrics().height());
        text = text.boundedTo(inside.size());
    }
    const QRect drawn = QStyle::alignedRect(l->layoutDirection(), l->alignment(), text, inside);
    return drawn.translated(l->pos());
}

QStringList overlappingControls(QWidget* window) {
    QStringList found;
    QList<QWidget*> parents{window};
    parents += window->findChildren<QWidget*>();
    for (QWidget* parent : parents) {
        if (!parent->isVisibleTo(window) && parent != window) continue;
        QList<QWidget*> controls;
        for (QObject* o : parent->children())
            if (auto* c = qobject_cast<QWidget*>(o);
                c && !c->isWindow() && c->isVisibleTo(window) && isControl(c))
                controls << c;
        for (int i = 0; i < controls.size(); ++i)
            for (int j = i + 1; j < controls.size(); ++j) {
                // A sibling drawn above another and hiding it whole shows
                // one of two things, as a page of a stack does.
                QWidget* above = controls[j];
                if (above->autoFillBackground() && above->geometry().contains(controls[i]->geometry()))
                    continue;
                // A shared border line is no overlap.
                const QRect both = drawnRect(controls[i]) & drawnRect(controls[j]);
                if (both.width() > 2 && both.height() > 2)
                    found << QStringLiteral("%1 over %2 at %3,%4 %5x%6")
                                 .arg(controls[i]->objectName(), controls[j]->objectName())
                                 .arg(both.x())
                                 .arg(both.y())
                                 .arg(both.width())
                                 .arg(both.height());
            }
    }
    return found;
}

QStringList englishCaptions(QWidget* window, const QSet<QString>& leaks) {
    QStringList found;
    auto check = [&](const QString& where, const QString& text) {
        if (leaks.contains(normalized(text))) found << where + QLatin1Char('=') + text.simplified();
    };
    check(QStringLiteral("title"), window->windowTitle());
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(window)) continue;
        check(c->objectName(), captionOf(c));
        if (auto* tabs = qobject_cast<QTabWidget*>(c))
            for (int i = 0; i < tabs->count(); ++i)
                check(tabs->objectName(), tabs->tabText(i));
    }
    return found;
}

struct WmFrame : ::testing::Test {
    void start(int lcid, bool maximized) {
        if (const std::string why = noWindowManager(); !why.empty()) GTEST_SKIP() << why;
        if (!libraryBuilt(lcid)) GTEST_SKIP() << "library not built";
        installWindowPlacement();
        cvn::setMsgBoxAnswerer([this](const cvn::MsgBoxCall& c) {
            messages << c.text;
            return (c.style & 7) == cvn::vbYesNoCancel ? cvn::vbNo : cvn::vbOK;
        });
        cvn::setFileDialogAnswerer([](const cvn::FileDialogCall&) { return QString(); });
        w = std::make_unique<Corvane>();
        w->setWindowManager(createWindowManager(*w));
        w->Form_Load(optionsWithLibrary(lcid));
        if (maximized)
            w->showMaximized();
        else
            w->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get(), 5000));
        // Framed, maximized where asked, and placed.
        (void)settledOnScreen(w.get());
    }
    void TearDown() override {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != w.get() && top->isVisible()) top->close();
        if (w) w->close();
        w.reset();
        settle();
        cvn::setMsgBoxAnswerer(nullptr);
        cvn::setFileDialogAnswerer(nullptr);
    }
    // Runs a menu item; the child window active once the window it opens
    // (one not open before) is the active one and shown, or, when none comes
    // within the bound, once its events are handled. An item that opens a
    // dialog (`window` false) is done once its events are handled.
    QMdiSubWindow* open(const char* item, bool window = true) {
        QAction* a = w->menuItem(QString::fromLatin1(item));
        if (!a) return nullptr;
        a->setEnabled(true);
        const auto before = w->mdiArea()->subWindowList();
        a->trigger();
        if (window)
            (void)QTest::qWaitFor(
                [&] {
                    QMdiSubWindow* sub = w->mdiArea()->activeSubWindow();
                    return sub && !before.contains(sub) && sub->isVisible();
                },
                3000);
        settle();
        return w->mdiArea()->activeSubWindow();
    }
    QMdiSubWindow* active() const { return w->mdiArea()->activeSubWindow(); }
    static std::string name(QMdiSubWindow* sub) {
        return sub && sub->widget() ? sub->widget()->objectName().toStdString() : std::string("none");
    }
    QRect area() const { return w->mdiArea()->viewport()->rect(); }

    std::unique_ptr<Corvane> w;
    QStringList messages;
};

} // namespace

// ---- Focus ----

// The walk that found Average Block Loads coming to the front: it opened
// first, then a borehole window; the window opened next and closed again
// gives the front back to the borehole window, the one used before it.
TEST_F(WmFrame, ClosingAWindowBringsBackTheOneUsedBeforeIt) {
    start(1033, false);
    if (HasFatalFailure() || IsSkipped()) return;
    QMdiSubWindow* block = open("mnuAvgBlock");
    QMdiSubWindow* borehole = open("NewBorehole");
    ASSERT_TRUE(block && borehole && block != borehole);
    for (const char* item : {"mnuZoneManage", "mnuGraphData", "mnuPiping", "mnuFinance"}) {
        w->mdiArea()->setActiveSubWindow(borehole);
        settle();
        QMdiSubWindow* opened = open(item);
        ASSERT_TRUE(opened) << item;
        EXPECT_NE(opened, borehole) << item;
        EXPECT_EQ(name(active()), name(opened)) << item << ": the window asked for is in front";
        opened->close();
        settle();
        EXPECT_EQ(name(active()), name(borehole)) << "after closing " << item;
        EXPECT_EQ(QApplication::activeWindow(), w.get()) << item;
    }
    // The user's own order: the block window used last, then closed, gives
    // the front to the borehole window again; closing that leaves the block.
    w->mdiArea()->setActiveSubWindow(block);
    settle();
    QMdiSubWindow* zones = open("mnuZoneManage");
    ASSERT_TRUE(zones);
    w->mdiArea()->setActiveSubWindow(borehole);
    settle();
    borehole->close();
    settle();
    EXPECT_EQ(name(active()), name(zones));
    zones->close();
    settle();
    EXPECT_EQ(name(active()), name(block));
}

// A message box shown while the asked-for window loads takes the focus from
// the frame; once it is answered, that window is the one in front.
TEST_F(WmFrame, TheWindowAskedForComesToTheFrontAfterAMessageBox) {
    start(1033, false);
    if (HasFatalFailure() || IsSkipped()) return;
    QMdiSubWindow* block = open("mnuAvgBlock");
    ASSERT_TRUE(block);
    // The user was typing in the block window.
    for (QLineEdit* box : block->widget()->findChildren<QLineEdit*>())
        if (box->isVisible() && box->isEnabled()) {
            QTest::mouseClick(box, Qt::LeftButton);
            break;
        }
    settle();
    // A model list that cannot be read (a folder in its place) is reported
    // as the conductivity window loads.
    const QString models = documentsFile(QStringLiteral("Thermal Conductivity/ModelCoefficients.txt"));
    QFile::remove(models);
    QDir().mkpath(models);
    // The program's own message box, answered by the test once the window
    // manager has shown it.
    cvn::setMsgBoxAnswerer(nullptr);
    qunsetenv("CORVANE_TEST");
    int boxes = 0;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&boxes] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            box && box->windowHandle() && box->windowHandle()->isExposed()) {
            ++boxes;
            box->accept();
        }
    });
    answer.start(50);
    QMdiSubWindow* conductivity = open("mnuThermalConductivity");
    // Answered, the box gone and the frame given the focus back by the
    // window manager, with what that sets off done.
    (void)QTest::qWaitFor(
        [&] {
            return boxes >= 1 && !QApplication::activeModalWidget() &&
                   QApplication::activeWindow() == w.get();
        },
        5000);
    settle();
    answer.stop();
    qputenv("CORVANE_TEST", "1");
    QDir(models).removeRecursively();
    ASSERT_GE(boxes, 1) << "the unreadable model list was not reported";
    ASSERT_TRUE(conductivity);
    EXPECT_EQ(name(conductivity), "frmConductivity");
    EXPECT_EQ(name(active()), "frmConductivity");
    EXPECT_EQ(QApplication::activeWindow(), w.get());
    // In front of the block window, not behind it.
    const auto order = w->mdiArea()->subWindowList(QMdiArea::StackingOrder);
    EXPECT_GT(order.indexOf(active()), order.indexOf(block));
}

// ---- Placement ----

// A main window as large as the screen's free area (1024 by 768 on a screen
// of that size) gets its frame from the window manager after it shows: the
// frame comes inside the screen too, the window shrinking by the frame.
TEST_F(WmFrame, AMainWindowAsLargeAsTheScreenFitsWithItsFrame) {
    start(1033, false);
    if (HasFatalFailure() || IsSkipped()) return;
    const QRect screen = availableScreenArea(*w);
    Corvane second;
    second.resize(screen.size());
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second, 5000));
    // Framed by the window manager and placed again inside the screen.
    (void)settledOnScreen(&second);
    EXPECT_GT(second.frameGeometry().height(), second.height()) << "the window manager drew no frame";
    EXPECT_TRUE(screen.contains(second.frameGeometry()))
        << second.frameGeometry().width() << "x" << second.frameGeometry().height() << " at "
        << second.frameGeometry().x() << "," << second.frameGeometry().y();
    second.close();
}

// ---- The first click on a window that is not the active one ----

// With another window in front, the first click on a button of the design
// window activates it and presses the button, as in any desktop program:
// Calculate before any loads link says how to link them.
TEST_F(WmFrame, TheFirstClickOnAnInactiveWindowsButtonPressesIt) {
    start(1033, false);
    if (HasFatalFailure() || IsSkipped()) return;
    QMdiSubWindow* borehole = open("NewBorehole");
    QMdiSubWindow* zones = open("mnuZoneManage");
    ASSERT_TRUE(borehole && zones && borehole != zones);
    for (int round = 0; round < 2; ++round) {
        w->mdiArea()->setActiveSubWindow(zones);
        settle();
        ASSERT_EQ(name(active()), name(zones));
        QAbstractButton* calculate = nullptr;
        for (auto* b : borehole->widget()->findChildren<QAbstractButton*>())
            if (b->objectName().startsWith(QLatin1String("CACalculateCommand")) && b->isVisible())
                calculate = b;
        ASSERT_TRUE(calculate);
        int clicks = 0;
        const auto c = QObject::connect(calculate, &QAbstractButton::clicked, [&clicks] { ++clicks; });
        messages.clear();
        QTest::mouseClick(calculate, Qt::LeftButton, {}, calculate->rect().center());
        // The click handed on and Calculate's message given.
        (void)QTest::qWaitFor([&] { return clicks >= 1 && !messages.isEmpty(); }, 3000);
        settle();
        QObject::disconnect(c);
        EXPECT_EQ(name(active()), name(borehole)) << round;
        EXPECT_EQ(clicks, 1) << round;
        // Calculate ran: with no loads it says how to link them.
        EXPECT_TRUE(messages.join(QLatin1Char('|')).contains(cvn::GetResourceText(18701))) << round;
    }
}

// ---- The first click on a linked design ----

namespace {

// Clicks as a user's hand does, through the X server's test extension
// (libXtst, loaded when the test runs): the press and the release both wait
// in the program's queue while the press is handled, unlike the test
// library's clicks, which hand the release over only once the press was.
class ServerClicks {
public:
    ServerClicks() {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        m_display = x11 ? x11->display() : nullptr;
        m_xtst.setFileName(QStringLiteral("libXtst.so.6"));
        m_x11.setFileName(QStringLiteral("libX11.so.6"));
        if (!m_display || !m_xtst.load() || !m_x11.load()) return;
        m_motion = reinterpret_cast<Motion>(m_xtst.resolve("XTestFakeMotionEvent"));
        m_button = reinterpret_cast<Button>(m_xtst.resolve("XTestFakeButtonEvent"));
        m_flush = reinterpret_cast<Flush>(m_x11.resolve("XFlush"));
        m_key = reinterpret_cast<Key>(m_xtst.resolve("XTestFakeKeyEvent"));
        m_keycode = reinterpret_cast<Keycode>(m_x11.resolve("XKeysymToKeycode"));
    }
    bool works() const { return m_motion && m_button && m_flush && m_key && m_keycode; }
    // A key pressed and let go (an X keysym: 0xff1b Escape), with a
    // modifier held (0xffe9 the left Alt; 0 none).
    void key(unsigned long keysym, unsigned long modifier = 0) {
        const unsigned char code = m_keycode(m_display, keysym);
        const unsigned char held = modifier ? m_keycode(m_display, modifier) : 0;
        if (held) m_key(m_display, held, 1, 0);
        m_key(m_display, code, 1, 0);
        m_key(m_display, code, 0, 0);
        if (held) m_key(m_display, held, 0, 0);
        m_flush(m_display);
    }
    void click(const QPoint& global) {
        m_motion(m_display, -1, global.x(), global.y(), 0);
        m_flush(m_display);
        // The pointer's move seen by the program before the press.
        settle();
        m_button(m_display, 1, 1, 0);
        m_button(m_display, 1, 0, 0);
        m_flush(m_display);
    }

private:
    using Motion = int (*)(Display*, int, int, int, unsigned long);
    using Button = int (*)(Display*, unsigned int, int, unsigned long);
    using Flush = int (*)(Display*);
    using Key = int (*)(Display*, unsigned int, int, unsigned long);
    using Keycode = unsigned char (*)(Display*, unsigned long);
    Display* m_display = nullptr;
    QLibrary m_xtst, m_x11;
    Motion m_motion = nullptr;
    Button m_button = nullptr;
    Flush m_flush = nullptr;
    Key m_key = nullptr;
    Keycode m_keycode = nullptr;
};

struct FirstClick : WmFrame, ::testing::WithParamInterface<const char*> {};

// A command button of a design window and the page that shows it.
struct Command {
    QPointer<QTabWidget> tabs; // none: shown whatever the page
    int page = -1;
    QPointer<QPushButton> button;
};

// Every command button a design window shows, on each of its pages.
QList<Command> commandsOf(QWidget* design) {
    QList<Command> commands;
    QSet<QPushButton*> seen;
    const auto take = [&](QTabWidget* tabs, int page) {
        for (QPushButton* b : design->findChildren<QPushButton*>())
            if (!seen.contains(b) && b->isVisibleTo(design) && b->isEnabled()) {
                seen.insert(b);
                commands.append({tabs, page, b});
            }
    };
    take(nullptr, -1);
    for (QTabWidget* tabs : design->findChildren<QTabWidget*>()) {
        if (!tabs->isVisibleTo(design)) continue;
        const int was = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            take(tabs, i);
        }
        tabs->setCurrentIndex(was);
    }
    return commands;
}

} // namespace

// With the loads window in front, the first click on each command of the
// linked design activates the design, which takes its loads, and runs the
// command once: the pull of the activation happens inside the press, and
// must leave the release to the button.
TEST_P(FirstClick, EachCommandOfAnInactiveLinkedDesignRunsOnce) {
    start(1033, true);
    if (HasFatalFailure() || IsSkipped()) return;
    ServerClicks server;
    if (!server.works()) GTEST_SKIP() << "the X test extension (libXtst.so.6) cannot be used here";
    QMdiSubWindow* loads = open("mnuAvgBlock");
    QMdiSubWindow* design = open(GetParam());
    ASSERT_TRUE(loads && design && loads != design);
    auto* module = dynamic_cast<DesignModule*>(design->widget());
    ASSERT_TRUE(module);
    w->menuItem(QStringLiteral("mnuLink"))->trigger();
    (void)QTest::qWaitFor([&] { return module->linkType() == QLatin1String("frmAvgBlock"); }, 3000);
    settle();
    ASSERT_EQ(module->linkType(), QStringLiteral("frmAvgBlock"));
    // The design at the top left, the loads window small.
    design->move(0, 0);
    loads->resize(200, 120);
    // Dialogs a command opens are closed once shown.
    QTimer dialogs;
    QObject::connect(&dialogs, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    dialogs.start(200);
    const QList<Command> commands = commandsOf(design->widget());
    ASSERT_GE(commands.size(), 2);
    QStringList ran, notOnce, unreached;
    for (const Command& command : commands) {
        // Windows a command opened go, then the loads window comes in front.
        for (QMdiSubWindow* sub : w->mdiArea()->subWindowList())
            if (sub != design && sub != loads) sub->close();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != w.get() && top->isVisible()) top->close();
        settle();
        if (command.tabs) command.tabs->setCurrentIndex(command.page);
        QPushButton* b = command.button;
        if (!b || !b->isVisible() || !b->isEnabled()) continue;
        // On a small screen a page scrolls: the user brings the button into view.
        for (QWidget* p = b->parentWidget(); p; p = p->parentWidget())
            if (auto* scroll = qobject_cast<QScrollArea*>(p)) {
                scroll->ensureWidgetVisible(b);
                settle();
                break;
            }
        // The loads window in a corner of the frame away from the button.
        const QPoint at = b->mapToGlobal(b->rect().center());
        const QPoint inFrame = w->mdiArea()->viewport()->mapFromGlobal(at);
        const QSize small(200, 120);
        for (const QPoint& corner : {area().bottomRight() - QPoint(200, 120), QPoint(area().right() - 200, 0),
                                     QPoint(0, area().bottom() - 120)})
            if (!QRect(corner, small).adjusted(-8, -8, 8, 8).contains(inFrame)) {
                loads->move(corner);
                break;
            }
        w->mdiArea()->setActiveSubWindow(loads);
        settle();
        ASSERT_EQ(name(active()), name(loads));
        if (QApplication::widgetAt(at) != b) {
            QWidget* there = QApplication::widgetAt(at);
            unreached << b->objectName() + QStringLiteral(" under ") +
                             (there
                                  ? there->objectName() + QLatin1Char('/') + there->metaObject()->className()
                                  : QStringLiteral("nothing")) +
                             QStringLiteral(" at %1,%2").arg(inFrame.x()).arg(inFrame.y());
            continue;
        }
        int clicks = 0;
        const auto c = QObject::connect(b, &QAbstractButton::clicked, [&clicks] { ++clicks; });
        server.click(at);
        // The command run (a dialog it opens is closed above), and the rest
        // of the click's events handled: a second run would come in them.
        (void)QTest::qWaitFor([&] { return clicks >= 1; }, 5000);
        settle();
        QObject::disconnect(c);
        (clicks == 1 ? ran : notOnce) << QStringLiteral("%1 (%2)").arg(b->objectName()).arg(clicks);
    }
    dialogs.stop();
    EXPECT_EQ(notOnce.join(QLatin1String(", ")).toStdString(), "");
    EXPECT_EQ(unreached.join(QLatin1String(", ")).toStdString(), "") << "covered or outside the screen";
    EXPECT_GE(ran.size(), 2) << ran.join(QLatin1String(", ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, FirstClick,
                         ::testing::Values("NewBorehole", "NewHorizontal", "NewSurfaceWater"));

// ---- Placement and captions of every window of the main menu ----

namespace {

struct Look {
    int lcid;
    bool maximized;
};

void PrintTo(const Look& look, std::ostream* os) {
    *os << "language " << look.lcid << (look.maximized ? ", maximized" : ", default size");
}

std::string lookName(const ::testing::TestParamInfo<Look>& info) {
    return QStringLiteral("L%1_%2")
        .arg(info.param.lcid)
        .arg(info.param.maximized ? QStringLiteral("Maximized") : QStringLiteral("DefaultSize"))
        .toStdString();
}

struct EveryWindow : WmFrame, ::testing::WithParamInterface<Look> {
    void SetUp() override { start(GetParam().lcid, GetParam().maximized); }
    QString picture(const QString& what) const {
        const QString folder = QStringLiteral(CORVANE_BINARY_DIR "/window-pictures-wm");
        QDir().mkpath(folder);
        // The screen's size too: the walks at two sizes run side by side.
        const QSize size =
            QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize();
        return QStringLiteral("%1/%2-%3-%4x%5-%6.png")
            .arg(folder)
            .arg(GetParam().lcid)
            .arg(GetParam().maximized ? QStringLiteral("max") : QStringLiteral("default"))
            .arg(size.width())
            .arg(size.height())
            .arg(what);
    }
    // For a look by eye only: written the quick way (saveQuickPng), the
    // screen as the X server shows it once what was asked is drawn there.
    void shoot(const QString& what) const {
        settle();
        if (QScreen* s = QGuiApplication::primaryScreen())
            cvn::test::saveQuickPng(s->grabWindow(0).toImage(), picture(what));
    }
};

} // namespace

// The walk of every window reaches every window the menus open: an item of
// the main menu is one of its windows, or the table of the others says why
// the walk leaves it.
TEST_F(WmFrame, EveryItemOfTheMainMenuIsWalkedOrSaysWhyNot) {
    start(1033, false);
    if (HasFatalFailure() || IsSkipped()) return;
    QSet<QString> known;
    for (const char* item : kMenuWindows)
        known.insert(QString::fromLatin1(item));
    for (const char* item : kMenuItemsNoWindow)
        known.insert(QString::fromLatin1(item));
    for (const char* item : kMenuDialogs)
        known.insert(QString::fromLatin1(item));
    QStringList unknown;
    for (const QString& item : mainMenuItems(w->menuBar()))
        if (!known.contains(item))
            unknown << (item.isEmpty() ? QStringLiteral("(an item without a name)") : item);
    EXPECT_EQ(unknown.join(QStringLiteral(", ")).toStdString(), "");
}

// The Window menu drops down each time its title is clicked: also after it
// was opened while no child window was open (it then says so), with one to
// eight design windows open, each listed.
TEST_F(WmFrame, TheWindowMenuDropsDownEachTimeItIsOpened) {
    start(1033, false);
    QMenuBar* bar = w->menuBar();
    QMenu* list = w->menu(QStringLiteral("Window"));
    // Clicks the menu's title; true when the menu dropped down showing its
    // items (it is closed again with Escape).
    auto dropsDown = [&] {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(list->menuAction()).center());
        const bool shown = QTest::qWaitFor(
            [&] { return list->isVisible() && !list->actions().isEmpty() && list->height() > 8; }, 1000);
        if (list->isVisible()) QTest::keyClick(list, Qt::Key_Escape);
        if (bar->activeAction()) QTest::keyClick(bar, Qt::Key_Escape);
        settle();
        return shown;
    };
    auto listed = [&] {
        int n = 0;
        for (QAction* a : list->actions())
            n += a->isEnabled() && a->isCheckable() ? 1 : 0;
        return n;
    };
    ASSERT_TRUE(dropsDown()) << "no window open";
    EXPECT_EQ(listed(), 0);
    EXPECT_TRUE(dropsDown()) << "no window open, again";
    for (int windows = 1; windows <= 8; ++windows) {
        open("NewBorehole");
        ASSERT_TRUE(dropsDown()) << windows << " windows open";
        EXPECT_EQ(listed(), windows);
    }
}

namespace {
struct WindowMenu : WmFrame, ::testing::WithParamInterface<Look> {};
} // namespace

// The same with a user's hand, in each language: opened once by its access
// key, then its title clicked through the X server and the menu closed again
// by a click elsewhere, by Escape and by a second click on its title, first
// with no window open, then with one to eight; each time it drops down and
// lists the open windows.
TEST_P(WindowMenu, DropsDownUnderTheUsersClicksEachTime) {
    start(GetParam().lcid, GetParam().maximized);
    if (HasFatalFailure() || IsSkipped()) return;
    ServerClicks server;
    if (!server.works()) GTEST_SKIP() << "the X test extension (libXtst.so.6) cannot be used here";
    QMenuBar* bar = w->menuBar();
    QMenu* list = w->menu(QStringLiteral("Window"));
    ASSERT_TRUE(bar && list);
    const auto title = [&] { return bar->mapToGlobal(bar->actionGeometry(list->menuAction()).center()); };
    const auto shown = [&] { return list->isVisible() && !list->actions().isEmpty() && list->height() > 8; };
    const auto listed = [&] {
        int n = 0;
        for (QAction* a : list->actions())
            n += a->isEnabled() && a->isCheckable() ? 1 : 0;
        return n;
    };
    enum Close { Elsewhere, Escape, TitleAgain };
    const char* const closeNames[] = {"a click elsewhere", "Escape", "a click on the title"};
    int round = 0;
    const auto dropsDown = [&](int windows) {
        const Close close = Close(round++ % 3);
        server.click(title());
        const bool dropped = QTest::qWaitFor(shown, 1500);
        const int n = listed();
        // A picture of the menu as dropped, for a look by eye.
        if (dropped && (windows == 0 || windows == 8) && close == Elsewhere)
            if (QScreen* screen = QGuiApplication::primaryScreen()) {
                settle(); // drawn
                const QString folder = QStringLiteral(CORVANE_BINARY_DIR "/window-pictures-wm");
                QDir().mkpath(folder);
                cvn::test::saveQuickPng(
                    screen->grabWindow(0).toImage(),
                    QStringLiteral("%1/%2-%3-window-menu-%4.png")
                        .arg(folder)
                        .arg(GetParam().lcid)
                        .arg(GetParam().maximized ? QStringLiteral("max") : QStringLiteral("default"))
                        .arg(windows));
            }
        switch (close) {
        case Elsewhere:
            server.click(w->mdiArea()->viewport()->mapToGlobal(area().bottomRight() - QPoint(12, 12)));
            break;
        case Escape:
            server.key(0xff1b);
            break;
        case TitleAgain:
            server.click(title());
            break;
        }
        const bool closed = QTest::qWaitFor([&] { return !list->isVisible(); }, 1500);
        // The closing's events handled (the key's or button's release too):
        // a menu bar left active by Escape gives the next click to its title.
        settle();
        EXPECT_TRUE(dropped) << windows << " windows open, round " << round;
        EXPECT_EQ(n, windows) << "round " << round;
        EXPECT_TRUE(closed) << "closed by " << closeNames[close];
        return dropped;
    };
    // Opened first by its access key (Alt and the letter its title
    // underlines), closed by Escape twice: the menu, then the menu bar.
    const QString caption = list->menuAction()->text();
    const qsizetype amp = caption.indexOf(QLatin1Char('&'));
    ASSERT_TRUE(amp >= 0 && amp + 1 < caption.size()) << caption.toStdString();
    server.key(caption[amp + 1].toLower().unicode(), 0xffe9);
    EXPECT_TRUE(QTest::qWaitFor(shown, 1500)) << "opened by its access key";
    server.key(0xff1b);
    server.key(0xff1b);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !list->isVisible(); }, 1500));
    settle();
    for (int i = 0; i < 3; ++i)
        dropsDown(0);
    for (int windows = 1; windows <= 8; ++windows) {
        open("NewBorehole");
        for (int i = 0; i < 3; ++i)
            if (!dropsDown(windows)) return;
    }
}

// Each language at the program's first size; English and Chinese, where the
// menu was seen stuck, maximized too.
INSTANTIATE_TEST_SUITE_P(Languages, WindowMenu,
                         ::testing::Values(Look{1033, false}, Look{1041, false}, Look{3082, false},
                                           Look{2052, false}, Look{1042, false}, Look{1033, true},
                                           Look{2052, true}),
                         lookName);

TEST_P(EveryWindow, OpensInsideTheScreenWithItsCaptionsWholeAndInItsLanguage) {
    if (HasFatalFailure() || IsSkipped()) return;
    const QSet<QString> leaks =
        GetParam().lcid == 1033 ? QSet<QString>() : untranslatedEnglish(GetParam().lcid);
    const QRect screen = availableScreenArea(*w);
    EXPECT_TRUE(screen.contains(w->frameGeometry())) << "main window";
    QStringList faults;
    auto checkWindow = [&](const QString& what, QWidget* window, bool inFrame) {
        if (inFrame) {
            auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
            if (sub && !sub->isMaximized() && !area().contains(sub->geometry()))
                faults << what + QStringLiteral(": outside the frame's area");
        }
        if (!screen.contains(window->window()->frameGeometry()))
            faults << what + QStringLiteral(": outside the screen");
        // On a busy machine the window manager's sizing and the layouts it
        // sets off can come after the waits above: a caption is cut
        // only if it stays cut once they have settled.
        // The lists are those of the wait's last look, as the window then stood.
        QStringList cut, over;
        (void)QTest::qWaitFor(
            [&] {
                cut = cutCaptions(window);
                over = overlappingControls(window);
                return cut.isEmpty() && over.isEmpty();
            },
            3000);
        if (!cut.isEmpty()) faults << what + QStringLiteral(": ") + cut.join(QStringLiteral(", "));
        if (!over.isEmpty()) faults << what + QStringLiteral(": overlap: ") + over.join(QStringLiteral(", "));
        const QStringList english = englishCaptions(window, leaks);
        if (!english.isEmpty())
            faults << what + QStringLiteral(" in English: ") + english.join(QStringLiteral(", "));
    };
    for (const char* item : kMenuWindows) {
        const QString what = QString::fromLatin1(item);
        const auto before = w->mdiArea()->subWindowList();
        QMdiSubWindow* sub = open(item);
        if (!sub || before.contains(sub)) {
            faults << what + QStringLiteral(": no window opened");
            continue;
        }
        shoot(what);
        checkWindow(what, sub->widget(), true);
        // Each page of a window with pages.
        for (QTabWidget* tabs : sub->widget()->findChildren<QTabWidget*>()) {
            if (!tabs->isVisibleTo(sub->widget())) continue;
            for (int i = 1; i < tabs->count(); ++i) {
                if (!tabs->isTabEnabled(i) || !tabs->isTabVisible(i)) continue;
                tabs->setCurrentIndex(i);
                shoot(what + QStringLiteral("-page%1").arg(i));
                checkWindow(what + QStringLiteral(" page ") + tabs->tabText(i), sub->widget(), true);
            }
            tabs->setCurrentIndex(0);
        }
        if (what == QLatin1String("mnuAvgBlock")) {
            // The loads pane a zone shows, and the block window's monthly loads chart.
            if (auto* add = sub->widget()->findChild<QAbstractButton*>(QStringLiteral("LONewCommand"))) {
                add->click();
                shoot(QStringLiteral("mnuAvgBlock-zone"));
                checkWindow(QStringLiteral("mnuAvgBlock with a zone"), sub->widget(), true);
            }
            QAbstractButton* graph = nullptr;
            for (QAbstractButton* b : sub->widget()->findChildren<QAbstractButton*>())
                if (b->objectName().startsWith(QLatin1String("loadsGraphCommand")) && b->isEnabled())
                    graph = b;
            const auto open = w->mdiArea()->subWindowList();
            if (graph) graph->click();
            // The chart's window open and in front.
            (void)QTest::qWaitFor(
                [&] { return active() && !open.contains(active()) && active()->isVisible(); }, 3000);
            settle();
            QMdiSubWindow* chart = active();
            if (chart && !open.contains(chart)) {
                shoot(QStringLiteral("LoadsChart"));
                checkWindow(QStringLiteral("loads chart"), chart->widget(), true);
                chart->close();
                settle();
            } else {
                faults << QStringLiteral("loads chart: no window opened");
            }
        }
        if (what == QLatin1String("EditAdd")) {
            // A series of the catalogue on show, its pages laid out.
            auto* makers = sub->widget()->findChild<QComboBox*>(QStringLiteral("MfgCombo"));
            auto* series = sub->widget()->findChild<QComboBox*>(QStringLiteral("SeriesCombo"));
            // The list opens with "select" and "new manufacturer", then the makers.
            if (makers && makers->count() > 2) {
                makers->setCurrentIndex(2);
                emit makers->activated(2);
                settle();
                if (series && series->count() > 1) {
                    series->setCurrentIndex(1);
                    emit series->activated(1);
                    settle();
                }
                shoot(QStringLiteral("EditAdd-series"));
                checkWindow(QStringLiteral("EditAdd with a series"), sub->widget(), true);
                for (QTabWidget* tabs : sub->widget()->findChildren<QTabWidget*>()) {
                    if (!tabs->isVisibleTo(sub->widget())) continue;
                    for (int i = 1; i < tabs->count(); ++i) {
                        tabs->setCurrentIndex(i);
                        settle();
                        checkWindow(QStringLiteral("EditAdd page ") + tabs->tabText(i), sub->widget(), true);
                    }
                }
            } else {
                faults << QStringLiteral("EditAdd: the catalogue lists no manufacturer");
            }
        }
        if (what == QLatin1String("NewBorehole")) {
            if (auto* bh = qobject_cast<frmBHDesign*>(sub->widget())) {
                // The link lights' pace is not what the walk looks at.
                bh->setMapLightPauses(0, 0);
                bh->GMapButton_Click();
                (void)QTest::qWaitFor([&] { return bh->gMapWindow() && bh->gMapWindow()->isVisible(); },
                                      3000);
                if (frmEcGraph3DForm* map = bh->gMapWindow()) {
                    // Shown, framed and placed by the window manager (its
                    // OpenGL set-up can take seconds on a busy machine);
                    // the 3D surface draws its first picture once its own
                    // window is exposed too.
                    EXPECT_TRUE(QTest::qWaitForWindowExposed(map, 10000));
                    (void)settledOnScreen(map);
                    for (QWindow* inner : QGuiApplication::allWindows())
                        if (inner != map->windowHandle() && map->windowHandle() &&
                            map->windowHandle()->isAncestorOf(inner) && inner->isVisible())
                            (void)QTest::qWaitForWindowExposed(inner, 3000);
                    shoot(QStringLiteral("GMap"));
                    checkWindow(QStringLiteral("g-function map"), map, false);
                    map->close();
                    settle();
                }
            }
        }
        sub->close();
        settle();
    }
    // The modal dialogs, over a design window they may act on.
    QMdiSubWindow* design = open("NewBorehole");
    for (const char* item : kMenuDialogs) {
        const QString what = QString::fromLatin1(item);
        bool seen = false;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || seen || !dialog->isVisible()) return;
            seen = true;
            (void)settledOnScreen(dialog);
            shoot(what);
            checkWindow(what, dialog, false);
            dialog->close();
        });
        look.start(100);
        QTimer::singleShot(3000, [] {
            if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
        });
        open(item, false);
        settle();
        look.stop();
        if (!seen) faults << what + QStringLiteral(": no dialog opened");
    }
    if (design) design->close();
    // The print options of each design kind.
    for (const char* kind : {"NewBorehole", "NewHorizontal", "NewSurfaceWater"}) {
        QMdiSubWindow* sub = open(kind);
        if (!sub) continue;
        bool asked = false;
        const QString what = QString::fromLatin1(kind) + QStringLiteral(" print options");
        cvn::setReportDialogHandler([&](QDialog& d) {
            asked = true;
            d.show();
            (void)settledOnScreen(&d);
            shoot(QString::fromLatin1(kind) + QStringLiteral("-PrintOptions"));
            checkWindow(what, &d, false);
            d.reject();
        });
        open("mnuFilePrint", false);
        cvn::setReportDialogHandler({});
        if (!asked) faults << what + QStringLiteral(": no dialog opened");
        sub->close();
        settle();
    }
    {
        frmLinkOptions link(w.get());
        link.show();
        (void)settledOnScreen(&link);
        shoot(QStringLiteral("LinkOptions"));
        checkWindow(QStringLiteral("link options"), &link, false);
    }
    EXPECT_EQ(faults.join(QStringLiteral("\n")).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndSizes, EveryWindow,
                         ::testing::Values(Look{1033, false}, Look{1033, true}, Look{1041, false},
                                           Look{1041, true}, Look{3082, false}, Look{3082, true},
                                           Look{2052, false}, Look{2052, true}, Look{1042, false},
                                           Look{1042, true}),
                         lookName);
