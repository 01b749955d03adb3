// The shared loads pane's controls as each loads window's builders keep them:
// every member of LoadsPaneControls is the control of its object name in the
// window, or null where the window has no such control, and the members
// cover the controls the window shows under those names.
#include "loads/ui/LoadsPaneControls.h"

#include "FakeLoadsWindow.h"
#include "common/core/Resources.h"
#include "common/ui/MessageBox.h"
#include "loads/tests/LoadsTestSupport.h"
#include "loads/ui/LoadsWindow.h"
#include "loads/ui/frmAvgBlock.h"
#include "loads/ui/frmZoneManage.h"

#include <QApplication>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

using namespace cvn;

namespace {

struct Window {
    const char* name;
    std::function<QWidget*()> make;
    // Controls the window makes under a pane member's name (at least).
    int atLeast;
    friend void PrintTo(const Window& w, std::ostream* os) { *os << w.name; }
};

class LoadsPaneControlsTest : public ::testing::TestWithParam<Window> {
protected:
    void SetUp() override {
        if (cvn::loadResourceLibrary(1033) == 0) GTEST_SKIP() << "the English language library is not built";
        ASSERT_NO_FATAL_FAILURE(cvn::test::installSampleCatalogue());
        cvn::setMsgBoxAnswerer({});
        window.reset(GetParam().make());
        window->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    std::unique_ptr<QWidget> window;
};

TEST_P(LoadsPaneControlsTest, EveryMemberIsTheControlOfItsName) {
    LoadsPaneControls& kept = dynamic_cast<LoadsWindow&>(*window).loadsPane();
    int found = 0;
    LoadsPaneControls::forEachMember(kept, [&](const QString& name, auto& member) {
        QWidget* byName = window->findChild<decltype(member.data())>(name);
        EXPECT_EQ(member.data(), byName) << GetParam().name << ": " << name.toStdString();
        found += byName != nullptr;
    });
    // The pane's controls were made at all (and the visit reached them).
    EXPECT_GE(found, GetParam().atLeast) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    BothLoadsWindows, LoadsPaneControlsTest,
    ::testing::Values(Window{"frmZoneManage", [] { return static_cast<QWidget*>(new frmZoneManage); }, 150},
                      Window{"frmAvgBlock", [] { return static_cast<QWidget*>(frmAvgBlock::create()); },
                             150}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
