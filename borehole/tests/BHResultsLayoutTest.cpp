// The borehole window's Results page in the main window at its default size
// (1024 x 768), in each of the five languages: every control of the page
// shows whole inside its parent, no text is cut and the page needs no
// horizontal scroll bar, also with the window maximized. The pictures are
// kept in the build folder's "window-pictures".
#include "app/ui/Corvane.h"
#include "app/ui/WindowManager.h"
#include "common/core/Resources.h"
#include "common/tests/QuickPng.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <memory>

using namespace cvn;

namespace {

QString libraryFile(int lcid) {
    return QStringLiteral(CORVANE_BINARY_DIR "/resources/lib") + resourceLibraryName(lcid) +
           QStringLiteral(".so");
}

// Controls of the page that do not show whole: outside their parent, or a
// one-line text wider than the control.
QStringList cutControls(QWidget* page) {
    QStringList cut;
    for (QWidget* c : page->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(page) || c->objectName().startsWith(QLatin1String("qt_"))) continue;
        QWidget* parent = c->parentWidget();
        const QString name =
            c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className()) : c->objectName();
        if (parent && !parent->rect().contains(c->geometry()))
            cut << name + QStringLiteral(" outside ") + parent->objectName();
        if (auto* l = qobject_cast<QLabel*>(c)) {
            const QString t = l->text();
            if (t.isEmpty() || t.contains(u'\n') || Qt::mightBeRichText(t)) continue;
            if (l->wordWrap()) {
                // A wrapping caption needs the height of its lines and the
                // width of its longest word.
                if (l->heightForWidth(l->width()) > l->height() || l->minimumSizeHint().width() > l->width())
                    cut << name + "=" + t;
                continue;
            }
            if (l->fontMetrics().horizontalAdvance(t) > l->contentsRect().width()) cut << name + "=" + t;
        } else if (auto* b = qobject_cast<QAbstractButton*>(c)) {
            if (!b->text().isEmpty() && b->sizeHint().width() > b->width()) cut << name + "=" + b->text();
        } else if (auto* box = qobject_cast<QComboBox*>(c)) {
            if (box->minimumSizeHint().width() > box->width()) cut << name;
        }
    }
    return cut;
}

class ResultsLayoutTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        if (!QFileInfo::exists(libraryFile(GetParam()))) GTEST_SKIP() << "library not built";
        setMsgBoxAnswerer(
            [](const MsgBoxCall& c) { return (c.style & 7) == vbYesNoCancel ? int(vbNo) : int(vbOK); });
        setFileDialogAnswerer([](const FileDialogCall&) { return QString(); });
        w = std::make_unique<Corvane>();
        w->setWindowManager(createWindowManager(*w));
        Corvane::StartupOptions o;
        const int lcid = GetParam();
        o.openResourceLibrary = [lcid] {
            unloadResourceLibrary();
            return loadResourceLibraryFile(libraryFile(lcid));
        };
        w->Form_Load(o);
        w->resize(1024, 768); // the main window's default size
        w->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        if (w) w->close();
        w.reset();
        setMsgBoxAnswerer(nullptr);
        setFileDialogAnswerer(nullptr);
        unloadResourceLibrary();
        loadResourceLibrary(1033);
    }

    std::unique_ptr<Corvane> w;
};

TEST_P(ResultsLayoutTest, ResultsPageShowsWholeAtTheDefaultSize) {
    const QString folder = QStringLiteral(CORVANE_BINARY_DIR "/window-pictures");
    QDir().mkpath(folder);
    ASSERT_EQ(w->size(), QSize(1024, 768));
    w->menuItem("NewBorehole")->setEnabled(true);
    w->menuItem("NewBorehole")->trigger();
    QApplication::processEvents();
    QMdiSubWindow* sub = w->mdiArea()->currentSubWindow();
    ASSERT_TRUE(sub);
    auto* tabs = sub->widget()->findChild<QTabWidget*>(QStringLiteral("BHTabs"));
    ASSERT_TRUE(tabs);
    tabs->setCurrentIndex(0);
    auto* scroll = qobject_cast<QScrollArea*>(tabs->widget(0));
    ASSERT_TRUE(scroll && scroll->widget());
    QWidget* page = scroll->widget();
    // The Monthly method shows the page's full set of rows; every value
    // label holds a number as wide as the panel's patterns give.
    auto* method = sub->widget()->findChild<QComboBox*>(QStringLiteral("CATimeModeCbox_1"));
    ASSERT_TRUE(method);
    method->setCurrentIndex(1);
    emit method->activated(1);
    for (QLabel* l : page->findChildren<QLabel*>()) {
        const QString name = l->objectName();
        if (name.endsWith(QLatin1String("_0")) || name.endsWith(QLatin1String("_1")))
            if (name.startsWith(QLatin1String("CA")) && !name.startsWith(QLatin1String("CATop")) &&
                !name.startsWith(QLatin1String("CAHybrid")) && !name.startsWith(QLatin1String("CAPercent")))
                l->setText(name.startsWith(QLatin1String("CAEnergyUsage")) ? QStringLiteral("8.88E+8")
                                                                           : QStringLiteral("-88888.8"));
    }
    for (const bool maximized : {false, true}) {
        if (maximized) sub->showMaximized();
        QApplication::processEvents();
        const char* state = maximized ? "maximized" : "default";
        cvn::test::saveQuickPng(
            w->grab().toImage(),
            QStringLiteral("%1/borehole-results-%2-%3.png").arg(folder).arg(GetParam()).arg(state));
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << state;
        EXPECT_LE(page->minimumSizeHint().width(), scroll->viewport()->width()) << state;
        EXPECT_EQ(cutControls(page).join(QStringLiteral(", ")).toStdString(), "") << state;
        // The window fits the frame.
        EXPECT_TRUE(w->mdiArea()->viewport()->rect().contains(sub->geometry())) << state;
    }
}

// The captions the window once wrote in English come from the language
// library, whichever language it is.
TEST_P(ResultsLayoutTest, CaptionsComeFromTheLanguageLibrary) {
    w->menuItem("NewBorehole")->setEnabled(true);
    w->menuItem("NewBorehole")->trigger();
    QApplication::processEvents();
    QMdiSubWindow* sub = w->mdiArea()->currentSubWindow();
    ASSERT_TRUE(sub);
    QWidget* window = sub->widget();
    auto text = [window](const char* name) {
        auto* b = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
        if (b) return b->text();
        auto* l = window->findChild<QLabel*>(QString::fromLatin1(name));
        return l ? l->text() : QStringLiteral("(none)");
    };
    EXPECT_EQ(text("SOTimeLabel_1"), GetResourceText(16102));
    EXPECT_EQ(text("CAPeakOnlyCheck_0"), GetResourceText(1512));
    EXPECT_EQ(text("CAGFunctionCheck"), GetResourceText(16103));
    EXPECT_EQ(text("cbHybridOn"), GetResourceText(16104));
    if (GetParam() != 1033) {
        EXPECT_NE(text("SOTimeLabel_1"), QStringLiteral("Diffusion Limit:"));
        EXPECT_NE(text("cbHybridOn"), QStringLiteral("Hybrid On"));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ResultsLayoutTest, ::testing::Values(1033, 1041, 3082, 2052, 1042),
                         [](const auto& info) {
                             return QStringLiteral("L%1").arg(info.param).toStdString();
                         });

} // namespace
