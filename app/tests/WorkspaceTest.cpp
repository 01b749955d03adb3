// The project workspace windows, which no command opens.

#include "app/ui/ProjectWorkspace.h"

#include "ManagerFixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

using namespace cvn;

using namespace cvn::app::test;
using namespace cvn::app::test;

TEST_F(ManagerFixture, TheProjectExplorerShowsTheSampleProject) {
    auto* x =
        static_cast<frmProjectExplorer*>(openWorkspaceWindow(w, *m, WorkspaceWindowKind::ProjectExplorer));
    EXPECT_TRUE(r().frmProjectExplorerExists);
    EXPECT_EQ(r().windowCounter, 1);
    EXPECT_EQ(x->width(), 267); // 4000 twips
    QTreeWidgetItem* root = x->node("Root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text(0), "CVN Project");
    QStringList branches;
    for (int i = 0; i < root->childCount(); ++i)
        branches << root->child(i)->text(0);
    EXPECT_EQ(branches,
              QStringList({"Designers", "Loads", "Piping", "Grid Files", "Finance", "Thermal Conductivity"}));
    QTreeWidgetItem* designers = x->node("Designers");
    QStringList children;
    for (int i = 0; i < designers->childCount(); ++i)
        children << designers->child(i)->text(0);
    EXPECT_EQ(children, QStringList({"Borehole 1", "Borehole 2", "Horizontal 1"}));
    EXPECT_TRUE(designers->isExpanded());
    EXPECT_EQ(x->propertyCount(), 42);

    // The popup opens under the node's text; on Designers one entry is hidden.
    QTreeWidgetItem* second = designers->child(1);
    const QRect text = x->tvwProjectExplorer->visualItemRect(second);
    const QPoint at = x->popupPoint(second);
    EXPECT_EQ(at, x->tvwProjectExplorer->viewport()->mapTo(x, QPoint(text.left(), text.bottom() + 1)));
    x->tvwProjectExplorer_MouseDown(x->tvwProjectExplorer->visualItemRect(designers).center());
    EXPECT_FALSE(x->mnuPopupExplorer->findChild<QAction*>("mnuDoThat")->isVisible());

    x->SetTreeColor(2, QColor(200, 100, 50));
    EXPECT_EQ(x->tvwProjectExplorer->palette().color(QPalette::Text), QColor(200, 100, 50));
    x->cmdBackColor->click();
    EXPECT_EQ(x->tvwProjectExplorer->palette().color(QPalette::Base), QColor(32, 0, 53));

    close(x);
    EXPECT_FALSE(r().frmProjectExplorerExists);
    EXPECT_EQ(r().windowCounter, 0);
}

TEST_F(ManagerFixture, ThePaletteOutlinesTheToolUnderThePointer) {
    auto* t = static_cast<frmDesignTools*>(openWorkspaceWindow(w, *m, WorkspaceWindowKind::DesignTools));
    QApplication::processEvents();
    QLabel* hz = t->findChild<QLabel*>("pbHZ");
    ASSERT_NE(hz, nullptr);
    t->Timer1.start();
    t->Timer1_Timer(hz->mapToGlobal(hz->rect().center()));
    EXPECT_EQ(hz->frameShape(), QFrame::Box);
    EXPECT_EQ(t->findChild<QLabel*>("pbBH")->frameShape(), QFrame::NoFrame);
    EXPECT_TRUE(t->Timer1.isActive());
    t->Timer1_Timer(t->pbTools->mapToGlobal(QPoint(t->pbTools->width() + 50, 5)));
    EXPECT_EQ(hz->frameShape(), QFrame::NoFrame);
    EXPECT_FALSE(t->Timer1.isActive());
}

TEST_F(ManagerFixture, TheNewProjectDialogMakesTheProjectFolder) {
    auto* d =
        static_cast<frmProjectNameEntry*>(openWorkspaceWindow(w, *m, WorkspaceWindowKind::ProjectNameEntry));
    EXPECT_EQ(d->txtProjectName->text(), "Project1");
    EXPECT_EQ(d->windowTitle(), "Project Name Entry");
    d->cmdProjName[1]->click();
    QApplication::processEvents();
    EXPECT_TRUE(QFileInfo::exists(docs + "/Projects/Project1/Project1.cvn"));
    EXPECT_TRUE(QFileInfo(docs + "/Projects/Project1/Thermal Conductivity").isDir());
    EXPECT_FALSE(r().frmProjectNameEntryExists);

    // The same name again: a message, and the dialog stays for another name.
    d = static_cast<frmProjectNameEntry*>(openWorkspaceWindow(w, *m, WorkspaceWindowKind::ProjectNameEntry));
    d->cmdProjName[1]->click();
    QApplication::processEvents();
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(r().frmProjectNameEntryExists);
    EXPECT_EQ(QDir::currentPath(), QDir(docs).canonicalPath());
}

TEST(WorkspacePlacementTest, TheNewProjectDialogStandsLeftOfCentreAndHigh) {
    const QPointF p = frmProjectNameEntry::placement(16000, 10000);
    EXPECT_DOUBLE_EQ(p.x(), 4000 - 2400);
    EXPECT_DOUBLE_EQ(p.y(), 5000 - 1000 - 2000);
}
