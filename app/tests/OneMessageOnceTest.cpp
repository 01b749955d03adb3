// A command says a thing once: a click on a design window's button, as the
// program delivers it, shows each notice at most once, however often the
// command meets its cause (the graph of results of a design whose loads name
// no catalogue heat pump runs the engine for every year of the graph).

#include "app/ui/GuardedApplication.h"
#include "common/core/Resources.h"

#include "DesignWindowsFixture.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

using namespace cvn;
using namespace cvn::app;
using namespace cvn::app::test;

namespace {

struct OneMessageOnce : DesignKinds {};

// A left click on the button as the program's application object delivers it.
void userClick(QAbstractButton* button) {
    const QPointF at = button->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, at, button->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, button->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    deliverGuarded([&] { return QApplication::sendEvent(button, &press); });
    deliverGuarded([&] { return QApplication::sendEvent(button, &release); });
    QApplication::processEvents();
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Kinds, OneMessageOnce, ::testing::ValuesIn(kDesignKindItems), kindName);

// Every button of a calculated design linked to loads whose zone names no
// catalogue heat pump.
TEST_P(OneMessageOnce, EachButtonOfACalculatedDesignTellsEachNoticeOnce) {
    QWidget* design = calculatedLinkedDesign().first;
    // Dialogs a command opens are cancelled.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    closer.start(20);
    const QString noPump = GetResourceText(9021);
    int graphTold = -1; // the times the graph of results told that no heat pump was found
    for (QPushButton* button : design->findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(design) || !button->isEnabled() || button->objectName().isEmpty()) continue;
        SCOPED_TRACE(button->objectName().toStdString());
        activate(design);
        messages.clear();
        userClick(button);
        QStringList seen;
        for (const QString& m : messages) {
            EXPECT_FALSE(seen.contains(m)) << "told again: " << m.toStdString();
            seen << m;
        }
        if (button->objectName().startsWith(QLatin1String("CATimeNewGraphCommand")))
            graphTold = int(messages.count(noPump));
        if (!w->mdiArea()->subWindowList().contains(subOf(design))) break; // the button closed it
    }
    // The graph's yearly runs find the cause Calculate told of the same
    // units: they tell it no more.
    if (D(design)->kind() == cvn::WindowKind::BoreholeDesign) {
        EXPECT_EQ(graphTold, 0) << "the graph of results told again that no heat pump was found";
    }
}
