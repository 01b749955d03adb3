// The program's entry point: the application object, the main window and its start-up.
#include "app/core/StartupRules.h"
#include "app/ui/Corvane.h"
#include "app/ui/GuardedApplication.h"
#include "app/ui/WindowManager.h"
#include "common/ui/WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QTimer>

// Program switches (never part of the command line that names a design file):
//   --quit-after-start      start, show the window and end (smoke test)
//   --screenshot=<file>     start, save a picture of the window to <file> and end
//   --run=<item>,<item>...  start and choose these menu items in turn (by
//                           their names, e.g. NewBorehole,mnuZoneManage)
using namespace cvn;

int main(int argc, char** argv) {
    // No error of a command ends the program: the last handler shows it.
    cvn::app::GuardedApplication app(argc, argv);
    // Every window of the program opens inside the screen.
    installWindowPlacement();
    // The windows keep their designed positions and sizes (twips at 96 dpi),
    // which were laid out for an 8-point dialog font: use that size here too,
    // so captions and values fit their controls.
    QFont font = QApplication::font();
    font.setPointSizeF(8);
    QApplication::setFont(font);
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    // A design file named by a relative path is taken from the folder the
    // program was started in.
    const QStringList arguments =
        cvn::app::withAbsoluteDesignFile(QCoreApplication::arguments().mid(1), QDir::currentPath());

    Corvane w;
    w.setWindowManager(createWindowManager(w));
    Corvane::StartupOptions options;
    options.arguments = arguments;
    w.Form_Load(options);
    w.show();

    QString screenshot;
    QStringList items;
    for (const QString& a : arguments) {
        if (a.startsWith(QLatin1String("--screenshot="))) screenshot = a.mid(int(qstrlen("--screenshot=")));
        if (a.startsWith(QLatin1String("--run=")))
            items = a.mid(int(qstrlen("--run="))).split(u',', Qt::SkipEmptyParts);
    }
    int delay = 300;
    for (const QString& item : items) {
        QTimer::singleShot(delay, &app, [&w, item] {
            if (QAction* a = w.menuItem(item)) a->trigger();
        });
        delay += 400;
    }
    if (!screenshot.isEmpty()) {
        QTimer::singleShot(delay + 1200, &app, [&w, screenshot] {
            w.grab().save(screenshot);
            QApplication::quit();
        });
    } else if (arguments.contains(QStringLiteral("--quit-after-start"))) {
        QTimer::singleShot(300, &app, &QApplication::quit);
    }
    return QApplication::exec();
}
