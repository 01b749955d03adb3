#pragma once
// A started main window with the real window manager and stand-in design
// and loads windows; message boxes and file dialogs answered by the test.

#include "app/ui/Corvane.h"
#include "app/ui/CorvaneWindowManager.h"
#include "common/core/VbError.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"

#include "AppTestSupport.h"
#include "WindowDoubles.h"

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace cvn::app::test {

using cvn::app::DesignKind;

// A started main window with the real window manager and stand-in windows.
struct ManagerFixture : ::testing::Test {
    void SetUp() override {
        cvn::clearMsgBoxLog();
        cvn::setMsgBoxAnswerer([this](const cvn::MsgBoxCall& c) {
            messages << c.text;
            return msgAnswer;
        });
        cvn::setFileDialogAnswerer([this](const cvn::FileDialogCall& c) {
            dialogs.append(c);
            return dialogAnswer;
        });
        auto owned = std::make_unique<CorvaneWindowManager>(w);
        // The raw pointer is taken before the move, because owned is null once w has the manager.
        m = owned.get();
        w.setWindowManager(std::move(owned));
        doubles = std::make_unique<cvn::app::test::Doubles>(*m);
        w.Form_Load(optionsWithLibrary(libraryBuilt(1033) ? 1033 : 0));
        w.show();
        QApplication::processEvents();
        docs = w.specialFolderDocumentsPath();
    }
    void TearDown() override {
        // Both answerers capture this, so they must be gone before the fixture is destroyed.
        cvn::setMsgBoxAnswerer(nullptr);
        cvn::setFileDialogAnswerer(nullptr);
        // The stand-ins close without questions.
        for (QMdiSubWindow* sub : w.mdiArea()->subWindowList())
            delete sub;
    }

    // Returns null when the click added no design, so a test can check a refused window; comparing
    // the counts avoids returning an older design.
    cvn::app::test::FakeDesignWindow* newDesign(DesignKind kind) {
        const size_t before = doubles->designs.size();
        if (kind == DesignKind::Borehole) w.NewBorehole_Click();
        if (kind == DesignKind::Horizontal) w.NewHorizontal_Click();
        if (kind == DesignKind::SurfaceWater) w.NewSurfaceWater_Click();
        return doubles->designs.size() > before ? doubles->designs.back().data() : nullptr;
    }
    cvn::app::test::FakeLoadsWindow* openLoads(const QString& form) {
        if (form == cvn::app::ZoneManagerForm)
            w.mnuZoneManage_Click();
        else
            w.mnuAvgBlock_Click();
        // The cast is unchecked, and any form name other than ZoneManagerForm opens the average
        // block window.
        return static_cast<cvn::app::test::FakeLoadsWindow*>(
            form == cvn::app::ZoneManagerForm ? m->zoneManagerWidget() : m->avgBlockWidget());
    }
    void activate(QWidget* window) {
        // The window must sit directly inside its QMdiSubWindow, since its parent is what gets
        // activated.
        w.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window->parentWidget()));
        QApplication::processEvents();
    }
    void close(QWidget* window) {
        qobject_cast<QMdiSubWindow*>(window->parentWidget())->close();
        QApplication::processEvents();
    }
    cvn::app::WindowRegistry& r() { return w.registry(); }

    Corvane w;
    CorvaneWindowManager* m = nullptr;
    // Declared after w and so destroyed before it, while the manager it was built on still exists.
    std::unique_ptr<cvn::app::test::Doubles> doubles;
    QString docs;
    QStringList messages;
    // Read at the moment of each call, so a test can change the answer between two boxes.
    int msgAnswer = cvn::vbOK;
    QList<cvn::FileDialogCall> dialogs;
    QString dialogAnswer;
};

} // namespace cvn::app::test
