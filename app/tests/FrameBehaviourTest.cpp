// How the frame treats every child window, with the real windows: files that
// are no design files, windows opened over a maximized one, a window's own
// Close, the File commands after a dialog, placement inside the frame, and
// pictures of the windows at their default sizes in three languages (kept in
// the build folder's "window-pictures").

#include "app/ui/Corvane.h"
#include "app/ui/WindowManager.h"
#include "app/ui/frmAbout.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"
#include "contracts/core/DesignModule.h"

#include "AppTestSupport.h"
#include "common/tests/QuickPng.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace cvn;

using namespace cvn::app::test;

namespace {

struct Frame : ::testing::Test {
    void start(int lcid) {
        if (!libraryBuilt(lcid)) GTEST_SKIP() << "library not built";
        cvn::setMsgBoxAnswerer([this](const cvn::MsgBoxCall& c) {
            messages << c.text;
            return (c.style & 7) == cvn::vbYesNoCancel ? cvn::vbNo : cvn::vbOK;
        });
        cvn::setFileDialogAnswerer([](const cvn::FileDialogCall&) { return QString(); });
        w = std::make_unique<Corvane>();
        w->setWindowManager(createWindowManager(*w));
        w->Form_Load(optionsWithLibrary(lcid));
        w->resize(1400, 1000);
        w->show();
        QApplication::processEvents();
    }
    void SetUp() override { start(1033); }
    void TearDown() override {
        if (w) w->close();
        w.reset();
        cvn::setMsgBoxAnswerer(nullptr);
        cvn::setFileDialogAnswerer(nullptr);
    }
    QMdiSubWindow* open(const char* item) {
        w->menuItem(item)->setEnabled(true);
        w->menuItem(item)->trigger();
        QApplication::processEvents();
        return w->mdiArea()->currentSubWindow();
    }
    QRect area() const { return w->mdiArea()->viewport()->rect(); }

    std::unique_ptr<Corvane> w;
    QStringList messages;
};

} // namespace

TEST_F(Frame, AFileThatIsNoDesignFileIsSaidSoAndOpensNothing) {
    QByteArray noise;
    for (int i = 0; i < 4096; ++i)
        noise.append(char((i * 7919 + 13) % 256));
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"noise.cvn", noise},
        {"empty.cvn", QByteArray()},
        {"one line.cvn", "Corvane Data File Version 10.0\r\n"},
        {"other kind.cvn", "Corvane Data File Version 10.0\r\nFinance Project\r\n"},
    };
    for (const auto& c : cases) {
        const QString path = QDir(w->specialFolderDocumentsPath()).filePath(c.name);
        writeFile(path, c.bytes);
        messages.clear();
        w->LoadDesignerFile(path);
        ASSERT_EQ(messages.size(), 1) << c.name;
        // Named with the line it reads wrong on.
        EXPECT_TRUE(
            messages[0].startsWith(QStringLiteral("The file \"%1\" was not opened: line ").arg(c.name)))
            << messages[0].toStdString();
        EXPECT_EQ(w->registry().windowCounter, 0) << c.name;
        EXPECT_FALSE(w->registry().openCall);
    }
}

TEST_F(Frame, AWindowOpenedOverAMaximizedOneKeepsItsFrameAndItsSize) {
    QMdiSubWindow* design = open("NewBorehole");
    ASSERT_TRUE(design);
    design->showMaximized();
    QApplication::processEvents();
    QMdiSubWindow* zones = open("mnuZoneManage");
    ASSERT_TRUE(zones);
    ASSERT_NE(zones, design);
    // Maximized like the window it opened over, filling the frame.
    EXPECT_TRUE(zones->isMaximized());
    EXPECT_EQ(zones->geometry(), area());
    // Restored: its own size, inside the frame, with room for its contents.
    zones->showNormal();
    QApplication::processEvents();
    EXPECT_GT(zones->widget()->height(), 300);
    EXPECT_GT(zones->widget()->width(), 300);
    EXPECT_TRUE(area().contains(zones->geometry())) << zones->geometry().x() << "," << zones->geometry().y();
    // Switching and tiling never leave a bare title bar.
    w->mdiArea()->setActiveSubWindow(design);
    design->showNormal();
    QApplication::processEvents();
    EXPECT_GT(design->widget()->height(), 300);
    w->mdiArea()->tileSubWindows();
    QApplication::processEvents();
    for (QMdiSubWindow* s : w->mdiArea()->subWindowList()) {
        if (!s->isVisible()) continue;
        EXPECT_FALSE(s->isMaximized());
        EXPECT_GT(s->widget()->height(), 50) << s->windowTitle().toStdString();
    }
}

TEST_F(Frame, EveryWindowsOwnCloseClosesItsFrame) {
    for (const char* item : {"NewBorehole", "mnuZoneManage", "mnuAvgBlock"}) {
        QMdiSubWindow* sub = open(item);
        ASSERT_TRUE(sub) << item;
        QPointer<QMdiSubWindow> frame(sub);
        const int before = w->mdiArea()->subWindowList().size();
        EXPECT_TRUE(sub->widget()->close()) << item;
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(frame.isNull() || !frame->isVisible()) << item;
        EXPECT_EQ(w->mdiArea()->subWindowList().size(), before - 1) << item;
    }
    EXPECT_EQ(w->registry().windowCounter, 0);
    // A window of any other kind, closing itself, takes its frame along too.
    auto* plain = new QWidget;
    QPointer<QMdiSubWindow> frame(w->addChildWindow(plain));
    plain->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame.isNull());
}

TEST_F(Frame, SaveAndPrintAreBackOnceTheAboutBoxOrAPreviewCloses) {
    open("NewBorehole");
    QAction* save = w->menuItem("mnuFileSave");
    QAction* saveAs = w->menuItem("mnuFileSaveAs");
    QAction* print = w->menuItem("mnuFilePrint");
    ASSERT_TRUE(save->isEnabled());
    {
        frmAbout about(w.get(), [&] {
            save->setEnabled(false);
            saveAs->setEnabled(false);
        });
        about.show();
        QApplication::processEvents();
        save->setEnabled(false); // as the About box does when it activates
        saveAs->setEnabled(false);
        about.close();
        QApplication::processEvents();
    }
    EXPECT_TRUE(save->isEnabled());
    EXPECT_TRUE(saveAs->isEnabled());
    // A preview, a top-level window of its own, turned them off too.
    auto* preview = new QWidget(w.get(), Qt::Window);
    preview->show();
    save->setEnabled(false); // as a preview would have it
    print->setEnabled(false);
    preview->close();
    QApplication::processEvents();
    EXPECT_TRUE(save->isEnabled());
    EXPECT_TRUE(print->isEnabled());
    delete preview;
}

TEST_F(Frame, NewWindowsOpenInsideTheFrame) {
    for (const char* item : {"NewBorehole", "mnuZoneManage", "mnuAvgBlock", "NewBorehole"}) {
        QMdiSubWindow* sub = open(item);
        ASSERT_TRUE(sub) << item;
        EXPECT_TRUE(area().contains(sub->geometry())) << item;
    }
}

// Pictures of the main windows at their default sizes, one file per language
// and window, for a person to look at; and the checks that each window shows
// its texts whole, that the borehole window's left column keeps its controls
// apart, and that its pages grow with the window.
namespace {

struct FramePictures : Frame, ::testing::WithParamInterface<int> {
    void SetUp() override { start(GetParam()); }

    // Single-line texts that do not fit the width they were given.
    static QStringList clippedTexts(QWidget* window) {
        QStringList clipped;
        for (QWidget* c : window->findChildren<QWidget*>()) {
            if (!c->isVisibleTo(window)) continue;
            if (auto* l = qobject_cast<QLabel*>(c)) {
                const QString t = l->text();
                if (t.isEmpty() || !l->pixmap().isNull() || l->wordWrap() || t.contains(u'\n') ||
                    Qt::mightBeRichText(t))
                    continue;
                if (l->fontMetrics().horizontalAdvance(t) > l->contentsRect().width())
                    clipped << l->objectName() + "=" + t;
            } else if (auto* b = qobject_cast<QAbstractButton*>(c)) {
                if (!qobject_cast<QCheckBox*>(b) && !qobject_cast<QRadioButton*>(b)) continue;
                if (b->text().isEmpty()) continue;
                if (b->sizeHint().width() > b->width()) clipped << b->objectName() + "=" + b->text();
            }
        }
        return clipped;
    }
};
} // namespace

TEST_P(FramePictures, DefaultSizedWindowsShowTheirTextsWhole) {
    const QString folder = QStringLiteral(CORVANE_BINARY_DIR "/window-pictures");
    QDir().mkpath(folder);
    for (const char* item :
         {"NewBorehole", "NewHorizontal", "mnuAvgBlock", "mnuZoneManage", "mnuMonthlyLoadsImport"}) {
        QMdiSubWindow* sub = open(item);
        ASSERT_TRUE(sub) << item;
        QApplication::processEvents();
        cvn::test::saveQuickPng(sub->grab().toImage(),
                                QStringLiteral("%1/%2-%3.png").arg(folder).arg(GetParam()).arg(item));
        EXPECT_EQ(clippedTexts(sub->widget()).join(", ").toStdString(), "") << item;
        if (QLatin1String(item) == QLatin1String("mnuAvgBlock")) {
            // With a zone its loads pane shows: its texts too.
            if (auto* add = sub->widget()->findChild<QAbstractButton*>(QStringLiteral("LONewCommand")))
                add->click();
            QApplication::processEvents();
            cvn::test::saveQuickPng(
                sub->grab().toImage(),
                QStringLiteral("%1/%2-%3-zone.png").arg(folder).arg(GetParam()).arg(item));
            EXPECT_EQ(clippedTexts(sub->widget()).join(", ").toStdString(), "") << item << " with a zone";
        }
        auto* tabs = sub->widget()->findChild<QTabWidget*>(QStringLiteral("BHTabs"));
        if (!tabs) tabs = sub->widget()->findChild<QTabWidget*>(QStringLiteral("HZTabs"));
        if (!tabs) continue;
        // Every page shows whole, without scrolling, at the default size.
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            cvn::test::saveQuickPng(
                sub->grab().toImage(),
                QStringLiteral("%1/%2-%3-page%4.png").arg(folder).arg(GetParam()).arg(item).arg(i));
            EXPECT_EQ(clippedTexts(sub->widget()).join(", ").toStdString(), "") << item << " page " << i;
            // A group's heading shows once: no label repeats a visible group title.
            QStringList titles;
            for (QGroupBox* g : tabs->widget(i)->findChildren<QGroupBox*>())
                if (g->isVisibleTo(tabs) && !g->title().trimmed().isEmpty()) titles << g->title().trimmed();
            for (QLabel* l : tabs->widget(i)->findChildren<QLabel*>())
                if (l->isVisibleTo(tabs) && !l->text().trimmed().isEmpty()) {
                    EXPECT_FALSE(titles.contains(l->text().trimmed()))
                        << l->objectName().toStdString() << " page " << i;
                }
            if (auto* scroll = qobject_cast<QScrollArea*>(tabs->widget(i))) {
                EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible())
                    << scroll->objectName().toStdString();
                // Only a window the frame had to cut short may scroll its pages down.
                if (sub->height() < area().height()) {
                    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible())
                        << scroll->objectName().toStdString();
                }
            }
        }
        tabs->setCurrentIndex(0);
        QApplication::processEvents();
    }
    cvn::test::saveQuickPng(w->grab().toImage(),
                            QStringLiteral("%1/%2-frame.png").arg(folder).arg(GetParam()));
}

// Qt's own dialogs (the file dialogs' column headings and buttons) speak the
// language of the loaded library; English keeps Qt's own texts.
TEST_P(FramePictures, QtDialogsSpeakTheLibrarysLanguage) {
    const QString name = QCoreApplication::translate("QFileSystemModel", "Name");
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    if (GetParam() == 1033) {
        EXPECT_EQ(name, QStringLiteral("Name"));
    } else {
        EXPECT_NE(name, QStringLiteral("Name")) << GetParam();
        EXPECT_NE(cancel, QStringLiteral("Cancel")) << GetParam();
    }
}

TEST_P(FramePictures, BoreholeLeftColumnKeepsItsControlsApartAndPagesGrowWithTheWindow) {
    QMdiSubWindow* sub = open("NewBorehole");
    ASSERT_TRUE(sub);
    QApplication::processEvents();
    auto* column = sub->widget()->findChild<QWidget*>(QStringLiteral("CATopFrame_1"));
    ASSERT_TRUE(column);
    ASSERT_TRUE(column->isVisible());
    QList<QWidget*> controls;
    for (QWidget* c : column->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(column)) continue;
        if (qobject_cast<QLabel*>(c) || qobject_cast<QAbstractButton*>(c) || qobject_cast<QLineEdit*>(c) ||
            qobject_cast<QComboBox*>(c))
            controls << c;
    }
    ASSERT_GT(controls.size(), 10);
    auto place = [column](QWidget* c) { return QRect(c->mapTo(column, QPoint(0, 0)), c->size()); };
    for (int i = 0; i < controls.size(); ++i) {
        const QRect a = place(controls[i]);
        EXPECT_TRUE(column->rect().contains(a)) << controls[i]->objectName().toStdString();
        for (int j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(a.intersects(place(controls[j])))
                << controls[i]->objectName().toStdString() << " over "
                << controls[j]->objectName().toStdString();
    }

    auto* tabs = sub->widget()->findChild<QTabWidget*>(QStringLiteral("BHTabs"));
    ASSERT_TRUE(tabs);
    sub->resize(sub->width(), std::min(sub->height(), area().height() * 2 / 3));
    QApplication::processEvents();
    const int pageBefore = tabs->currentWidget()->height();
    const int windowBefore = sub->widget()->height();
    sub->showMaximized();
    QApplication::processEvents();
    const int grown = sub->widget()->height() - windowBefore;
    ASSERT_GT(grown, 50);
    EXPECT_GE(tabs->currentWidget()->height() - pageBefore, grown - 4);
    const QRect status = sub->widget()->findChild<QWidget*>(QStringLiteral("picStatus"))->geometry();
    EXPECT_GE(status.bottom(), sub->widget()->height() - 8);
}

INSTANTIATE_TEST_SUITE_P(Languages, FramePictures, ::testing::Values(1033, 1041, 3082, 2052, 1042),
                         [](const auto& info) { return "L" + std::to_string(info.param); });

// The other windows of the menus, placed by hand, at their default sizes.
TEST_P(FramePictures, OtherWindowsShowTheirTextsWhole) {
    const QString folder = QStringLiteral(CORVANE_BINARY_DIR "/window-pictures");
    QDir().mkpath(folder);
    for (const char* item :
         {"NewHorizontal", "NewSurfaceWater", "mnuFinance", "mnuThermalConductivity",
          "mnuPipingSystemBuilder", "EditAdd", "mnuDiffCalc", "mnuEqvHours", "mnuPumpPowerCalc",
          "mnuGridBuilder", "mnuCoaxialBTRCalculator", "mnuDesignerInformation"}) {
        QMdiSubWindow* sub = open(item);
        ASSERT_TRUE(sub) << item;
        QApplication::processEvents();
        cvn::test::saveQuickPng(sub->grab().toImage(),
                                QStringLiteral("%1/%2-%3.png").arg(folder).arg(GetParam()).arg(item));
        QStringList clipped;
        auto check = [&](const QString& where) {
            const QStringList c = clippedTexts(sub->widget());
            if (!c.isEmpty()) {
                clipped << where + ": " + c.join(", ");
                cvn::test::saveQuickPng(
                    sub->grab().toImage(),
                    QStringLiteral("%1/%2-%3-%4.png").arg(folder).arg(GetParam()).arg(item).arg(where));
            }
        };
        check(QString());
        // The unit switch speaks the library's language too.
        if (GetParam() != 1033)
            for (QAbstractButton* b : sub->widget()->findChildren<QAbstractButton*>())
                if (b->isVisibleTo(sub->widget()) && b->text() == QLatin1String("Metric On/Off"))
                    clipped << "English caption: " + b->objectName();
        for (QTabWidget* tabs : sub->widget()->findChildren<QTabWidget*>()) {
            if (!tabs->isVisibleTo(sub->widget())) continue;
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                QApplication::processEvents();
                check(tabs->objectName() + QString::number(i));
            }
            tabs->setCurrentIndex(0);
        }
        EXPECT_EQ(clipped.join(" | ").toStdString(), "") << item;
        sub->close();
        QApplication::processEvents();
    }
}
