// The kept standard icons: every one shows the pictures its style draws, and
// a widget with a style of its own gets that style's.
#include "common/ui/StandardIcons.h"

#include <QImage>
#include <QMetaEnum>
#include <QStyleFactory>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace cvn {
namespace {

// The icon's pictures at the sizes the tool buttons and menus show.
QList<QImage> pictures(const QIcon& icon) {
    QList<QImage> all;
    for (int size : {16, 24, 32})
        all << icon.pixmap(QSize(size, size)).toImage();
    return all;
}

TEST(StandardIcons, EveryKeptIconShowsWhatItsStyleDraws) {
    QWidget window;
    const QMetaEnum pixmaps = QMetaEnum::fromType<QStyle::StandardPixmap>();
    int compared = 0;
    for (int i = 0; i < pixmaps.keyCount(); ++i) {
        const auto pixmap = QStyle::StandardPixmap(pixmaps.value(i));
        if (pixmap >= QStyle::SP_CustomBase) continue;
        const QList<QImage> drawn = pictures(window.style()->standardIcon(pixmap));
        // Read once, then handed out again.
        EXPECT_EQ(pictures(standardIcon(&window, pixmap)), drawn) << pixmaps.key(i);
        EXPECT_EQ(pictures(standardIcon(&window, pixmap)), drawn) << pixmaps.key(i) << " again";
        ++compared;
    }
    EXPECT_GT(compared, 60);

    // A widget with a style of its own gets that style's icons, never the
    // kept ones of the application's style.
    std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    ASSERT_NE(windows, nullptr);
    QWidget own;
    own.setStyle(windows.get());
    int differ = 0;
    for (int i = 0; i < pixmaps.keyCount(); ++i) {
        const auto pixmap = QStyle::StandardPixmap(pixmaps.value(i));
        if (pixmap >= QStyle::SP_CustomBase) continue;
        const QList<QImage> drawn = pictures(windows->standardIcon(pixmap));
        EXPECT_EQ(pictures(standardIcon(&own, pixmap)), drawn) << pixmaps.key(i) << " of its own style";
        differ += drawn != pictures(window.style()->standardIcon(pixmap)) ? 1 : 0;
    }
    EXPECT_GT(differ, 0) << "the two styles draw the same icons";
}

} // namespace
} // namespace cvn
