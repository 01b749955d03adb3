#pragma once
// The program's main window with the real design and loads windows, for
// tests that walk the three design kinds (borehole, horizontal, surface
// water): questions answered from a queue, file dialogs answered by filter.

#include "app/ui/Corvane.h"
#include "app/ui/WindowManager.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"
#include "contracts/core/DesignModule.h"
#include "contracts/core/LoadsModule.h"
#include "loads/core/Zone.h"

#include "AppTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace cvn::app::test {

struct DesignKindItem {
    const char* what;
    const char* newItem; // the File menu item that opens a new design of the kind
};
inline const DesignKindItem kDesignKindItems[] = {
    {"borehole", "NewBorehole"},
    {"horizontal", "NewHorizontal"},
    {"surface water", "NewSurfaceWater"},
};

struct DesignWindows : ::testing::Test {
    void SetUp() override {
        if (!libraryBuilt(1033)) GTEST_SKIP() << "English library not built";
        cvn::setMsgBoxAnswerer([this](const cvn::MsgBoxCall& c) {
            messages << c.text;
            if ((c.style & 7) == cvn::vbOKOnly) return int(cvn::vbOK);
            questions << c.text;
            if (!answers.isEmpty()) return answers.takeFirst();
            return int(cvn::vbNo);
        });
        cvn::setFileDialogAnswerer([this](const cvn::FileDialogCall& c) {
            return c.filter.contains(QStringLiteral("zon"), Qt::CaseInsensitive) ? zoneFile : designFile;
        });
        w = std::make_unique<Corvane>();
        w->setWindowManager(createWindowManager(*w));
        w->Form_Load(optionsWithLibrary(1033));
        w->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        answers.clear();
        if (w) w->close();
        w.reset();
        cvn::setMsgBoxAnswerer(nullptr);
        cvn::setFileDialogAnswerer(nullptr);
    }

    static QMdiSubWindow* subOf(QWidget* x) { return qobject_cast<QMdiSubWindow*>(x->parentWidget()); }
    void activate(QWidget* x) {
        w->mdiArea()->setActiveSubWindow(subOf(x));
        QApplication::processEvents();
    }
    bool closeWindow(QWidget* x) {
        const bool closed = subOf(x)->close();
        QApplication::processEvents();
        return closed;
    }
    template <typename T = QWidget> T* in(QWidget* win, const QString& name) {
        T* t = win->findChild<T*>(name);
        EXPECT_NE(t, nullptr) << name.toStdString();
        return t;
    }
    // Types into a box and leaves it.
    void type(QWidget* win, const char* box, const QString& text) {
        auto* e = in<QLineEdit>(win, QString::fromLatin1(box));
        e->setText(text);
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(e, &out);
    }
    void click(QWidget* win, const char* name) {
        in<QAbstractButton>(win, QString::fromLatin1(name))->click();
    }
    void trigger(const char* item) {
        w->menuItem(QString::fromLatin1(item))->trigger();
        QApplication::processEvents();
    }
    QWidget* newDesign(const DesignKindItem& k) {
        trigger(k.newItem);
        return w->ActiveForm();
    }
    // The Average Block Loads window with its block loads from a pasted
    // monthly table: July holds 30000 kBtu and the 100 kBtu/h cooling peak.
    QWidget* blockWithLoads() {
        trigger("mnuAvgBlock");
        QWidget* block = w->ActiveForm();
        click(block, "LONewCommand");
        click(block, "LOEqvHoursCommand_2"); // the monthly table
        QStringList rows;
        for (int m = 0; m < 12; ++m)
            rows << QStringLiteral("%1\t%2\t%3\t%4")
                        .arg(m == 6 ? 30000 : 3000)
                        .arg(m == 6 ? 100 : 30)
                        .arg(m < 3 || m > 9 ? 12000 : 0)
                        .arg(m < 3 || m > 9 ? 50 : 0);
        QGuiApplication::clipboard()->setText(rows.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        click(block, "cmdImport_3"); // paste the table
        click(block, "cmdImport_1"); // Update: the design day from the table
        return block;
    }
    void link(QWidget* design) {
        activate(design);
        trigger("mnuLink");
    }
    // The design's Calculate button as its layout shows it.
    void calculate(QWidget* design) {
        activate(design);
        for (const char* name : {"CACalculateCommand_1", "CACalculateCommand_0"})
            if (auto* b = design->findChild<QAbstractButton*>(QString::fromLatin1(name));
                b && b->isVisibleTo(design)) {
                b->click();
                QApplication::processEvents();
                return;
            }
        ADD_FAILURE() << "no Calculate button shown";
    }
    void closeAll() {
        answers.clear();
        for (QMdiSubWindow* sub : w->mdiArea()->subWindowList())
            sub->close();
        QApplication::processEvents();
    }

    static cvn::DesignModule* D(QWidget* x) { return dynamic_cast<cvn::DesignModule*>(x); }
    static cvn::LoadsModule* L(QWidget* x) { return dynamic_cast<cvn::LoadsModule*>(x); }
    // The cooling peak block (12 to 16 h) of a loads window's first zone, -1 without zones.
    static double coolingPeak(QWidget* loads) {
        cvn::LoadsModule* l = L(loads);
        return l->zoneNumber() > 0 && l->ZoneList(0) ? l->ZoneList(0)->gains(1, 0) : -1;
    }
    void typePeak(QWidget* loads, double peak) {
        activate(loads);
        in<QLineEdit>(loads, QStringLiteral("LOGainsText_1"))->setText(QString::number(peak));
    }
    static QByteArray bytes(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    std::unique_ptr<Corvane> w;
    QStringList messages;  // every message shown
    QStringList questions; // the Yes/No(/Cancel) questions among them
    QList<int> answers;
    QString designFile, zoneFile; // what the save dialogs answer
};

} // namespace cvn::app::test
