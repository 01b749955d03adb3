#pragma once
// The project workspace windows: the project explorer (a tree of a sample
// project above a grid of demonstration properties), the design tools
// palette (a strip of tool pictures at the left edge) and the new-project
// dialog, which lays out a project folder. No menu item, button or start-up
// step opens them; openWorkspaceWindow shows one in the main window.

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <array>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace cvn {

class Corvane;
class CorvaneWindowManager;

// The three windows share the close duties of every child window.
class WorkspaceWindow : public QWidget {
    Q_OBJECT
public:
    QCheckBox* MetricCheck = nullptr;

protected:
    WorkspaceWindow(Corvane& mainWindow, bool& openFlag, const QString& formName);
    void closeEvent(QCloseEvent* event) override;
    // The font set-up of every window.
    void setUpFonts();
    Corvane& m_main;

private:
    bool& m_flag;
    bool m_unloaded = false;
};

class frmProjectExplorer : public WorkspaceWindow {
    Q_OBJECT
public:
    explicit frmProjectExplorer(Corvane& mainWindow);

    QWidget* pbTreeview = nullptr;
    QTreeWidget* tvwProjectExplorer = nullptr;
    QTreeWidget* pwProjectExplorer = nullptr; // the property grid: property, value
    QPushButton* cmdBackColor = nullptr;
    QMenu* mnuPopupExplorer = nullptr;
    QAction* mnuDoThat = nullptr; // of the popup, hidden on the Designers node

    // Part 1 the background colour, any other part the text colour.
    void SetTreeColor(int part, const QColor& colour);
    void SetExplorerTextColor();
    // The node of a key ("Root", "Designers", ...), or none.
    QTreeWidgetItem* node(const QString& key) const;
    // Where the popup menu opens for a node (under its text, window coordinates).
    QPoint popupPoint(QTreeWidgetItem* item) const;
    int propertyCount() const;

public slots:
    void cmdBackColor_Click();
    void tvwProjectExplorer_MouseDown(const QPoint& at);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FillTree();
    void FillDemoProperties();
    void layOut();
};

class frmDesignTools : public WorkspaceWindow {
    Q_OBJECT
public:
    explicit frmDesignTools(Corvane& mainWindow);

    QWidget* pbTools = nullptr;
    std::array<QLabel*, 7> pictures{};     // pbBH, pbHZ, pbSW, pbAvgBlock, pbZoneManage, pbPSB, pbPiping
    std::array<QPushButton*, 3> buttons{}; // cmdBH, cmdHZ, cmdSW
    QTimer Timer1;

    // One tick: the tool under the pointer (global position) is outlined;
    // a pointer off the strip stops the timer.
    void Timer1_Timer(const QPoint& pointer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

class frmProjectNameEntry : public WorkspaceWindow {
    Q_OBJECT
public:
    frmProjectNameEntry(Corvane& mainWindow, CorvaneWindowManager& manager);

    QLabel* lblProjectName = nullptr;
    QLineEdit* txtProjectName = nullptr;
    std::array<QPushButton*, 2> cmdProjName{}; // 0 Cancel, 1 OK

    // Place in twips in a client area of W x H twips.
    static QPointF placement(double clientWidthTwips, double clientHeightTwips);
    void Form_Activate();

public slots:
    void cmdProjName_Click(int index);

private:
    CorvaneWindowManager& m_manager;
};

enum class WorkspaceWindowKind { ProjectExplorer, DesignTools, ProjectNameEntry };
// Shows one of the windows in the main window (the open one comes forward).
QWidget* openWorkspaceWindow(Corvane& mainWindow, CorvaneWindowManager& manager, WorkspaceWindowKind kind);

} // namespace cvn
