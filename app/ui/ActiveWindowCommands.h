#pragma once
// The main window's commands that follow the active window: File > Save,
// Save As, Print Report(s), Print Setup and toolbar buttons 3 (save) and 4
// (print) are enabled exactly when the window in front has them, however it
// came to the front. One function of that window decides them; no window
// switches them (one that does finds them put back at once).

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QAction;
class QEvent;
class QMdiArea;
class QWidget;

namespace cvn {

class ActiveWindowCommands : public QObject {
public:
    // The items and buttons, by name and index.
    static const QStringList& items();
    static const QList<int>& buttons();
    // Whether a window has them: a design window does (they act on the
    // design it holds); every other window, and every dialog, has none.
    static bool hasFileCommands(const QWidget* window);

    // Follows the active child window of the area, switching the actions
    // (the items and buttons above), from now on.
    ActiveWindowCommands(QMdiArea* area, const QList<QAction*>& actions);

    // The window they follow: a dialog shown in front of the frame while it
    // shows, else the active child window (none when none shows).
    QWidget* commandWindow() const;
    // Puts them as that window has them. It runs on every change of the
    // active child window, whenever anything else switches one of them, and
    // (watch) when a window of the program shows or goes and when the frame
    // is activated again.
    void follow();
    // An event the main window `frame` filters (of every object of the
    // program): the commands follow once what it set off is done, when it
    // is a child window or another window of the program that shows or
    // goes, or the frame's activation. (The area does not tell of each: the
    // last child window closing leaves none active without a word.)
    void watch(QObject* watched, QEvent* event, QWidget* frame);

private:
    QMdiArea* m_area;
    QList<QPointer<QAction>> m_actions;
};

} // namespace cvn
