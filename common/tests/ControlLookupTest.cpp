// A window's kept controls: taken again only while they are what a search of
// the window by name would give.
#include "common/ui/ControlLookup.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace cvn {
namespace {

struct Window {
    std::unique_ptr<QWidget> root = std::make_unique<QWidget>();
    QWidget* page = new QWidget(root.get());
    QLineEdit* box = new QLineEdit(page);
    ControlLookup controls;
    Window() { box->setObjectName(QStringLiteral("Box")); }
};

// Each change that makes a kept control no longer the one the search finds,
// and the search's answer after it.
TEST(ControlLookup, AKeptControlIsTakenOnlyWhileTheSearchWouldGiveIt) {
    {
        Window w;
        ASSERT_EQ(w.controls.find<QLineEdit>(*w.root, QStringLiteral("Box")), w.box);
        EXPECT_EQ(w.controls.find<QLineEdit>(*w.root, QStringLiteral("Box")), w.box) << "kept";
        EXPECT_EQ(w.controls.find<QLabel>(*w.root, QStringLiteral("Box")), nullptr) << "another type";
        EXPECT_EQ(w.controls.find<QWidget>(*w.root, QStringLiteral("Page")), nullptr) << "no such name";
    }
    {
        Window w;
        ASSERT_EQ(w.controls.find<QLineEdit>(*w.root, QStringLiteral("Box")), w.box);
        delete w.box;
        auto* again = new QLineEdit(w.page);
        again->setObjectName(QStringLiteral("Box"));
        EXPECT_EQ(w.controls.find<QLineEdit>(*w.root, QStringLiteral("Box")), again)
            << "deleted and made again";
    }
    {
        Window w;
        ASSERT_EQ(w.controls.find<QLineEdit>(*w.root, QStringLiteral("Box")), w.box);
        w.box->setObjectName(QStringLiteral("Other"));
        EXPECT_EQ(w.controls.find<QLineEdit>(*w.root, QStringLiteral("Box")), nullptr) << "renamed";
        EXPECT_EQ(w.controls.find<QLineEdit>(*w.root, QStringLiteral("Other")), w.box);
    }
    {
        Window w;
        ASSERT_EQ(w.controls.find<QLineEdit>(*w.root, QStringLiteral("Box")), w.box);
        QWidget elsewhere;
        w.box->setParent(&elsewhere);
        EXPECT_EQ(w.controls.find<QLineEdit>(*w.root, QStringLiteral("Box")), nullptr) << "moved out";
        w.box->setParent(w.page);
    }
}

} // namespace
} // namespace cvn
