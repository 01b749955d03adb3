#pragma once
// The main window's menu bar, the piping window's popup menus and the main
// toolbar: their items by name (objectName), their captions from the
// language library and their start states. The items run the commands the
// window hands over; the menus themselves decide nothing.

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

namespace cvn {

class clsMenuImage;

class MainMenus {
public:
    // What the items run, handed over by the window that shows them.
    struct Commands {
        // The command of each menu item that runs one, by the item's name
        // ("NewBorehole", "mnuFileSave", "Metric"). A checkable item's
        // command sets its check mark itself.
        QHash<QString, std::function<void()>> items;
        // A toolbar button pressed, by its index 1 to 27.
        std::function<void(int index)> button;
        // An item of a piping popup menu chosen (its check mark already
        // put back for the piping window to decide).
        std::function<void(QAction* item)> pipingItem;
        // The Window menu about to drop down.
        std::function<void()> windowList;
    };

    // Builds the menus and the toolbar on the window, with placeholder
    // captions; setTexts puts the library's texts on them.
    MainMenus(QMainWindow* window, Commands commands);
    ~MainMenus();

    // A menu item, submenu or separator by its name ("mnuFileSave", "Split1").
    QAction* menuItem(const QString& name) const;
    // A menu by its name ("File", "mnuExportFile", "mnuPipingPopup").
    QMenu* menu(const QString& name) const;
    QMenu* windowMenu() const { return m_windowMenu; }
    QToolBar* toolbar() const { return m_toolbar; }
    // A toolbar button by its index, 1 to 27, and the tag that names its command.
    QAction* toolbarButton(int index) const;
    QString toolbarTag(int index) const;
    // The library's captions and tool tips on every item and button, with
    // the menus' access keys.
    void setTexts();
    // Puts the toolbar's pictures on the matching items of the File, Loads,
    // Heat Pumps and Tools menus.
    void setMenuPictures();

private:
    void buildMenus();
    void buildToolbar();
    QMenu* addMenu(QMenu* parent, const QString& name);
    QAction* addItem(QMenu* parent, const QString& name, bool runs = false,
                     const QKeySequence& shortcut = QKeySequence());
    QAction* addSeparator(QMenu* parent, const QString& name);
    // A check mark that the handler sets, not the click.
    void makeCheckable(QAction* item, bool checked, std::function<void()> handler);
    void remember(QAction* item);
    std::function<void()> command(const QString& name) const;

    QMainWindow* m_window;
    Commands m_commands;
    QToolBar* m_toolbar = nullptr;
    QMenu* m_windowMenu = nullptr;
    QList<QAction*> m_buttons; // index 1..27 at 0..26
    QStringList m_tags;
    std::unique_ptr<clsMenuImage> m_menuImage;
    // Captions set at start-up, by item name: resource ids joined by a format.
    QList<std::pair<QAction*, std::function<QString()>>> m_captions;
    // The items, submenus and separators made here, by name (the first made
    // of a name), for menuItem: a search of the whole window walks every
    // widget of every window it shows.
    QHash<QString, QPointer<QAction>> m_items;
};

} // namespace cvn
