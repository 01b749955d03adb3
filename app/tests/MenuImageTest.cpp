// Pictures on menu items.

#include "app/ui/MenuImage.h"
#include "common/core/VbError.h"

#include <QAction>
#include <QBuffer>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace cvn;

namespace {

// Every pixel has the same colour, so a test may sample any position.
QImage square(int size, QColor colour) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// The result of save is not checked: a format Qt cannot write leaves the array empty, which is why
// the icon test asserts that it is not.
QByteArray bytesOf(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// An icon file directory: entries of (width, height, bit count); data not needed for the choice.
QByteArray directory(const QList<std::array<int, 3>>& entries) {
    // A 6-byte header plus 16 bytes per entry, so three entries take 54 bytes; fields not written
    // below stay zero.
    QByteArray bytes(6 + 16 * int(entries.size()), '\0');
    auto* d = reinterpret_cast<uchar*>(bytes.data());
    // Type 1 at offset 2 marks an icon file, and the number of entries follows at offset 4.
    qToLittleEndian<quint16>(1, d + 2);
    qToLittleEndian<quint16>(quint16(entries.size()), d + 4);
    for (int i = 0; i < entries.size(); ++i) {
        uchar* e = d + 6 + 16 * i;
        // Width and height are single bytes, so 256 can only be written as 0.
        e[0] = uchar(entries[i][0]);
        e[1] = uchar(entries[i][1]);
        qToLittleEndian<quint16>(quint16(entries[i][2]), e + 6);
    }
    return bytes;
}

} // namespace

TEST(MenuImageTest, CountingAddingAndRemoving) {
    QMainWindow window;
    clsMenuImage images;
    // ImageCount gives the highest index rather than a number of pictures: -1 when empty, 0 with
    // one picture.
    EXPECT_EQ(images.ImageCount(), -1);
    ASSERT_TRUE(images.Init(&window, 16, 16, false));
    EXPECT_TRUE(images.IsWindowVistaOrLater());
    EXPECT_TRUE(images.AddImageFromStream(bytesOf(square(48, Qt::red), "PNG"), false));
    EXPECT_EQ(images.ImageCount(), 0);
    EXPECT_EQ(images.image(0).size(), QSize(16, 16)); // 48 x 48 scaled down
    // With one picture held, index 1 is already out of range and the call must report false
    // without removing anything.
    EXPECT_FALSE(images.RemoveImage(1));
    EXPECT_TRUE(images.RemoveImage(0));
    EXPECT_EQ(images.ImageCount(), -1);
    EXPECT_FALSE(images.AddImageFromStream(QByteArray(), false));
    EXPECT_FALSE(images.AddIconFromHandle(QIcon(), false));
}

TEST(MenuImageTest, AGhostedPictureKeepsSevenTenthsOfItsOpacity) {
    QMainWindow window;
    clsMenuImage images;
    images.Init(&window, 16, 16, false);
    images.AddIconFromHandle(QIcon(QPixmap::fromImage(square(16, Qt::red))), true);
    const QColor c = images.image(0).pixelColor(8, 8);
    // 0.7 * 255 is 178.5, so the tolerance accepts 177 to 180 and leaves room for rounding.
    EXPECT_NEAR(c.alpha(), 0.7 * 255, 1.5);
    // Only the opacity drops; the red itself must not be darkened.
    EXPECT_EQ(c.red(), 255);
}

TEST(MenuImageTest, TheIconEntryOfTheHighestBitCountThatFits) {
    // 16 and 32 of 32 bits, 48 of 8 bits: the highest bit count decides first.
    const QByteArray three = directory({{16, 16, 32}, {32, 32, 32}, {48, 48, 8}});
    EXPECT_EQ(clsMenuImage::chooseIconEntry(three, 16, 16), 0);
    EXPECT_EQ(clsMenuImage::chooseIconEntry(three, 32, 32), 1);
    // All three entries fit in 64 x 64. The 48 x 48 one loses on its 8 bits, and of the two with
    // 32 bits the larger wins although it comes second.
    EXPECT_EQ(clsMenuImage::chooseIconEntry(three, 64, 64), 1);
    // Even the smallest entry, 16 x 16, is larger than 8 x 8, so there is nothing to choose.
    EXPECT_EQ(clsMenuImage::chooseIconEntry(three, 8, 8), -1);
    // 0 stands for 256 and never fits; the first of equal entries wins.
    EXPECT_EQ(clsMenuImage::chooseIconEntry(directory({{0, 0, 32}, {16, 16, 32}, {16, 16, 32}}), 256, 256),
              1);
    EXPECT_EQ(clsMenuImage::chooseIconEntry(directory({}), 16, 16), -1);
    // Twenty bytes hold the header and only 14 of the first entry's 16 bytes, while the header
    // still announces three entries; the answer must be -1 instead of a read past the end.
    EXPECT_EQ(clsMenuImage::chooseIconEntry(three.left(20), 16, 16), -1);
}

TEST(MenuImageTest, IconFileBytesAreReadAsAnIcon) {
    QMainWindow window;
    clsMenuImage images;
    images.Init(&window, 16, 16, false);
    const QByteArray icon = bytesOf(square(16, Qt::blue), "ICO");
    ASSERT_FALSE(icon.isEmpty());
    // Byte 2 is the low byte of the type field, so this confirms that the test data really is an
    // icon before it is added.
    ASSERT_EQ(icon[2], 1);
    EXPECT_TRUE(images.AddImageFromStream(icon, false));
    // A 32 x 32 icon is larger than a 16 x 16 list takes: no entry fits.
    EXPECT_FALSE(images.AddImageFromStream(bytesOf(square(32, Qt::blue), "ICO"), false));
    // The refused icon must leave the first picture in place at index 0.
    EXPECT_EQ(images.image(0).size(), QSize(16, 16));
    EXPECT_EQ(images.image(0).pixelColor(4, 4), QColor(Qt::blue));
}

// The arguments are the picture's index, the item's position in its menu, and the positions that
// lead from the menu bar down to that menu; an empty path means the bar itself.
TEST(MenuImageTest, PicturesGoOnItemsByPosition) {
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu("File");
    QAction* open = file->addAction("Open");
    QMenu* recent = file->addMenu("Recent");
    QAction* first = recent->addAction("first.cvn");
    clsMenuImage images;
    images.Init(&window, 16, 16, false);
    images.AddIconFromHandle(QIcon(QPixmap::fromImage(square(16, Qt::green))), false);

    EXPECT_TRUE(images.PutImageToVBMenu(0, 0, {})); // the menu bar's File
    EXPECT_FALSE(file->menuAction()->icon().isNull());
    EXPECT_TRUE(images.PutImageToVBMenu(0, 0, {0})); // File > Open
    EXPECT_FALSE(open->icon().isNull());
    // File is 0 on the bar and Recent is 1 within File, after Open, so position 0 there is
    // first.cvn.
    EXPECT_TRUE(images.PutImageToVBMenu(0, 0, {0, 1})); // File > Recent > first
    EXPECT_FALSE(first->icon().isNull());
    EXPECT_TRUE(images.PutImageToVBMenu(-1, 0, {0})); // -1 takes the picture away
    EXPECT_TRUE(open->icon().isNull());
    // File has only two items, so position 5 is reported as false, with no exception.
    EXPECT_FALSE(images.PutImageToVBMenu(0, 5, {0}));

    // This variant takes the menu itself instead of a path, and its last argument ends up in the
    // action's data.
    EXPECT_TRUE(images.PutImageToApiMenu(0, recent, 0, 42));
    EXPECT_EQ(first->data().toInt(), 42);
    int error = 0;
    try {
        // Only picture 0 exists, and here a bad picture index throws; error starts at 0, so a call
        // that returned normally would fail the check below.
        images.PutImageToApiMenu(3, recent, 0, 0);
    } catch (const cvn::VbError& e) {
        error = e.number();
    }
    EXPECT_EQ(error, 9);
}
