// A save abandoned in one window changes no other window's question: the
// piping system builder holding twelve circuits typed, and the piping
// window holding a builder's export, each still ask before closing, and at
// quitting, after File > Save As of a new borehole design is cancelled.
// Through the real main window and its real windows.

#include "DesignWindowsFixture.h"

#include "app/ui/PipingWindows.h"
#include "builder/ui/frmPipingSystemBuilder.h"
#include "piping/ui/frmPiping.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <functional>

using namespace cvn;
using namespace cvn::app::test;

namespace {

struct SaveAbandonedElsewhere : DesignWindows {
    QWidget* fromMenu(const char* item) {
        trigger(item);
        QMdiSubWindow* sub = w->mdiArea()->currentSubWindow();
        return sub ? sub->widget() : nullptr;
    }
    // The builder with twelve circuits typed into its module.
    QWidget* builderWithCircuits() {
        QWidget* b = fromMenu("mnuPipingSystemBuilder");
        if (!b) return nullptr;
        type(b, "txtModuleCircuitNumber", QStringLiteral("12"));
        QApplication::processEvents();
        return b;
    }
    // The piping window with a builder's export of two circuits (the
    // builder then closed without saving it).
    QWidget* pipingWithExport() {
        auto* b = dynamic_cast<frmPipingSystemBuilder*>(fromMenu("mnuPipingSystemBuilder"));
        if (!b) return nullptr;
        type(b, "txtSystemFlowRate", QStringLiteral("30"));
        type(b, "txtModuleCircuitNumber", QStringLiteral("2"));
        click(b, "btnExport");
        QApplication::processEvents();
        piping::frmPiping* p = app::pipingWindow();
        if (!p || p->pipingUnitCount() == 0) return nullptr;
        answers = {vbNo};
        closeWindow(b);
        answers.clear();
        return p;
    }
    // The window's question at closing.
    static QString questionOf(QWidget* window) {
        if (auto* p = dynamic_cast<piping::frmPiping*>(window))
            return QStringLiteral("Save %1 before closing?").arg(p->windowTitle());
        return QStringLiteral("Save %1 before closing?").arg(window->windowTitle());
    }
};

} // namespace

TEST_F(SaveAbandonedElsewhere, TheBuilderAndThePipingWindowStillAskAfterADesignSaveAsIsCancelled) {
    const struct {
        const char* what;
        std::function<QWidget*(SaveAbandonedElsewhere&)> edited;
    } rows[] = {
        {"builder", [](SaveAbandonedElsewhere& t) { return t.builderWithCircuits(); }},
        {"piping window", [](SaveAbandonedElsewhere& t) { return t.pipingWithExport(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        closeAll();
        QWidget* window = row.edited(*this);
        ASSERT_NE(window, nullptr) << messages.join('|').toStdString();
        const QString question = questionOf(window);

        // File > Save As of a new borehole design, its box cancelled.
        QWidget* design = newDesign(kDesignKindItems[0]);
        ASSERT_NE(design, nullptr);
        designFile.clear();
        dialogs = 0;
        activate(design);
        trigger("mnuFileSaveAs");
        EXPECT_EQ(dialogs, 1) << "the Save As box was shown";

        // Closing the edited window asks; Cancel keeps it and its edits.
        questions.clear();
        answers = {vbCancel};
        EXPECT_FALSE(closeWindow(window));
        EXPECT_EQ(questions.join(QStringLiteral(" | ")).toStdString(), question.toStdString());
        answers.clear();

        // So does quitting: the question comes, and No lets the program go.
        questions.clear();
        EXPECT_TRUE(w->close());
        QApplication::processEvents();
        EXPECT_TRUE(questions.contains(question)) << questions.join(QStringLiteral(" | ")).toStdString();
        // A new main window for the next row.
        w = std::make_unique<Corvane>();
        w->setWindowManager(createWindowManager(*w));
        w->Form_Load(optionsWithLibrary(1033));
        w->show();
        QApplication::processEvents();
    }
}
