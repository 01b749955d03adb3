// The tests' quick PNG writer: what it writes decodes to the pixels it was given.
#include "common/tests/QuickPng.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <functional>

namespace {

struct Picture {
    const char* name;
    std::function<QImage()> make;
};

QImage painted(QImage::Format format, int width, int height, bool colour, bool seeThrough) {
    QImage image(width, height, format);
    image.fill(seeThrough ? Qt::transparent : Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(colour ? QColor(200, 30, 90) : QColor(90, 90, 90));
    p.drawEllipse(QRectF(0.5, 0.5, width - 1.5, height - 1.5));
    p.drawText(QRectF(0, 0, width, height), Qt::AlignCenter, QStringLiteral("Ag"));
    if (seeThrough) p.fillRect(QRectF(0, 0, width / 3.0, height / 2.0), QColor(10, 10, 10, 90));
    return image;
}

// An RGB32 picture whose pixels' top byte is not 0xFF: still opaque.
QImage rgb32WithLooseTopByte(bool grey) {
    QImage image(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const quint32 v = quint32(x * 31 + y * 7) & 0xFFu;
            line[x] =
                (quint32(x * 17) << 24) | (grey ? v * 0x010101u : (v << 16) | ((255 - v) << 8) | quint32(y));
        }
    }
    return image;
}

} // namespace

TEST(QuickPng, EveryKindOfPictureReadsBackPixelForPixel) {
    const Picture pictures[] = {
        {"grey page", [] { return painted(QImage::Format_RGB32, 61, 37, false, false); }},
        {"colour window", [] { return painted(QImage::Format_RGB32, 64, 40, true, false); }},
        {"grey, see-through", [] { return painted(QImage::Format_ARGB32, 33, 21, false, true); }},
        {"colour, see-through", [] { return painted(QImage::Format_ARGB32, 35, 19, true, true); }},
        {"premultiplied", [] { return painted(QImage::Format_ARGB32_Premultiplied, 30, 30, true, true); }},
        {"24-bit", [] { return painted(QImage::Format_RGB888, 29, 17, true, false); }},
        {"grey scale", [] { return painted(QImage::Format_Grayscale8, 23, 11, false, false); }},
        {"one pixel",
         [] {
             QImage i(1, 1, QImage::Format_RGB32);
             i.fill(QColor(1, 2, 3));
             return i;
         }},
        {"RGB32, grey, loose top byte", [] { return rgb32WithLooseTopByte(true); }},
        {"RGB32, colour, loose top byte", [] { return rgb32WithLooseTopByte(false); }},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int n = 0;
    for (const Picture& picture : pictures) {
        SCOPED_TRACE(picture.name);
        const QImage image = picture.make();
        const QString path = dir.filePath(QStringLiteral("p%1.png").arg(n++));
        ASSERT_TRUE(cvn::test::saveQuickPng(image, path));
        QImage back(path, "PNG");
        ASSERT_FALSE(back.isNull());
        ASSERT_EQ(back.size(), image.size());
        const QImage want = image.convertToFormat(QImage::Format_ARGB32);
        back = back.convertToFormat(QImage::Format_ARGB32);
        int differ = 0;
        for (int y = 0; y < want.height(); ++y)
            for (int x = 0; x < want.width(); ++x)
                if (want.pixel(x, y) != back.pixel(x, y)) ++differ;
        EXPECT_EQ(differ, 0);
    }
}

TEST(QuickPng, NoPictureOrNoFolderWritesNothingAndSaysSo) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_FALSE(cvn::test::saveQuickPng(QImage(), dir.filePath(QStringLiteral("none.png"))));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("none.png"))));
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::gray);
    EXPECT_FALSE(cvn::test::saveQuickPng(image, dir.filePath(QStringLiteral("no/such/folder/p.png"))));
}
