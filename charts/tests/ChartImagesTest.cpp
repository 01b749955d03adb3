#include "charts/core/ChartImages.h"
#include "common/core/Folders.h"
#include "common/core/VbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace cvn;

namespace {

QImage picture(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 40));
    return image;
}

QByteArray formatOf(const QString& path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.format();
}

} // namespace

TEST(cDIBSection, ScanLinesArePaddedToFourBytes) {
    const int widths[] = {1, 2, 3, 4, 5};
    const int bytes[] = {4, 8, 12, 12, 16};
    const int pad[] = {1, 2, 3, 0, 1};
    for (int i = 0; i < 5; ++i) {
        cDIBSection section;
        ASSERT_TRUE(section.Create(widths[i], 1));
        EXPECT_EQ(section.BytesPerScanLine(), bytes[i]);
        EXPECT_EQ(section.BytesPerScanLine() - 3 * section.Width(), pad[i]);
        EXPECT_EQ(section.image().bytesPerLine(), bytes[i]); // the pixels are laid out so
    }
}

TEST(cDIBSection, TakesAPicturePixelForPixelAndKeepsTheSizeAfterClearUp) {
    cDIBSection section;
    section.CreateFromPicture(picture(7, 3));
    EXPECT_EQ(section.Width(), 7);
    EXPECT_EQ(section.Height(), 3);
    EXPECT_EQ(section.image().pixelColor(6, 2), QColor(200, 40, 40));
    section.ClearUp();
    EXPECT_EQ(section.DIBSectionBitsPtr(), nullptr);
    EXPECT_EQ(section.Width(), 7);
    section.CreateFromPicture(QImage()); // no picture: nothing held
    EXPECT_EQ(section.DIBSectionBitsPtr(), nullptr);
}

TEST(SaveJPG, WritesAJpegOfTheSectionsSize) {
    QTemporaryDir dir;
    for (const QSize size : {QSize(1, 1), QSize(640, 480)}) {
        cDIBSection section;
        section.CreateFromPicture(picture(size.width(), size.height()));
        const QString path = dir.filePath(QStringLiteral("g%1.jpg").arg(size.width()));
        EXPECT_TRUE(SaveJPG(section, path, kJpegQuality));
        EXPECT_EQ(formatOf(path), "jpeg");
        EXPECT_EQ(QImage(path).size(), size);
    }
}

TEST(SaveJPG, AnEmptySectionIsRefusedWithError26001) {
    QTemporaryDir dir;
    cDIBSection section;
    try {
        SaveJPG(section, dir.filePath("x.jpg"), 90);
        FAIL();
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 26001);
        EXPECT_TRUE(e.description().startsWith("Failed to save to JPG "));
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("x.jpg")));
}

TEST(SaveJPG, ReplacingAFileKeepsItsTimes) {
    QTemporaryDir dir;
    const QString path = dir.filePath("old.jpg");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)), QFileDevice::FileModificationTime);
    }
    ASSERT_EQ(QFileInfo(path).lastModified(), QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)));
    cDIBSection section;
    section.CreateFromPicture(picture(4, 4));
    ASSERT_TRUE(SaveJPG(section, path, 90));
    EXPECT_EQ(QFileInfo(path).lastModified(), QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)));
    EXPECT_EQ(QImage(path).size(), QSize(4, 4));
}

TEST(SaveJPG, AFailedWriteKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("graph.jpg");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old picture");
    }
    cDIBSection section;
    QImage noisy(400, 400, QImage::Format_RGB32);
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x)
            noisy.setPixel(x, y, qRgb((x * 7) % 256, (y * 13) % 256, (x * y) % 256));
    section.CreateFromPicture(noisy);
    // Files may grow to 1 KB only: the new picture cannot be written whole.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    const auto oldSignal = signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool refused = false;
    try {
        SaveJPG(section, path, 90);
    } catch (const VbError& e) {
        refused = e.number() == 26001;
    }
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldSignal);
    EXPECT_TRUE(refused);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "old picture");
}

TEST(ChartPicture, TheNameDecidesTheFormat) {
    QTemporaryDir dir;
    const QImage image = picture(30, 20);
    const std::pair<const char*, QByteArray> cases[] = {
        {"a.bmp", "bmp"}, {"b.png", "png"}, {"c.JPG", "jpeg"}, {"d.gif", "bmp"}, {"e", "bmp"}};
    for (const auto& [name, format] : cases) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QString error;
        ASSERT_TRUE(saveChartPicture(image, path, &error)) << name << error.toStdString();
        EXPECT_EQ(formatOf(path), format) << name;
        EXPECT_EQ(QImage(path).size(), QSize(30, 20)) << name;
    }
}

TEST(ChartPicture, NamesOfAllGraphsAndTheProposedNames) {
    EXPECT_EQ(numberedGraphName("/x/Plot.png", 0), "/x/Plot_001.bmp");
    EXPECT_EQ(numberedGraphName("/x/Plot.Jpg", 3), "/x/Plot_004.jpg");
    EXPECT_EQ(numberedGraphName("/x/LoadsGraph01.bmp", 7), "/x/LoadsGraph01_008.bmp");
    EXPECT_EQ(numberedGraphName("a.b", 0), "");
    EXPECT_TRUE(isJpegName("x.JPG"));
    EXPECT_TRUE(isJpegName("x.jpeg"));
    EXPECT_FALSE(isJpegName("x.bmp"));
    // A four-letter extension goes whole, and the numbers keep three digits.
    EXPECT_EQ(numberedGraphName("/x/Plot.jpeg", 0), "/x/Plot_001.jpg");
    EXPECT_EQ(numberedGraphName("/x/Plot.png", 11), "/x/Plot_012.bmp");
    EXPECT_EQ(resultsGraphImageName(""), joinPath(documentsPath(), "Graph Images/Graph1.bmp"));
    EXPECT_EQ(resultsGraphImageName("Design1.TXT"), joinPath(documentsPath(), "Graph Images/Design1.bmp"));
    EXPECT_TRUE(QFileInfo(joinPath(documentsPath(), "Graph Images")).isDir());
}

TEST(ChartFrame, TheChartKeepsAtLeast1000TwipsEitherWay) {
    const ChartFrameConstants results{2895, 1200, 0, 60};
    ChartFrameLayout l = chartFrameLayout(results, 12500, 9000);
    EXPECT_EQ(l.areaWidth, 12500 - 2895 - 300);
    EXPECT_EQ(l.areaHeight, 7800);
    EXPECT_EQ(l.frameHeight, 7700);
    EXPECT_EQ(l.controlWidth, 9305);
    EXPECT_EQ(l.controlHeight, 7750);
    EXPECT_EQ(l.frameLeft, 9305 + 60);
    EXPECT_EQ(l.labelWidth, 9305 - 250);

    l = chartFrameLayout(results, 3000, 1000); // narrower than the frame + 300, lower than 1200
    EXPECT_EQ(l.areaWidth, 0);
    EXPECT_EQ(l.areaHeight, 0);
    EXPECT_EQ(l.frameHeight, 0);
    EXPECT_EQ(l.controlWidth, 1000);
    EXPECT_EQ(l.controlHeight, 1000);

    const ChartFrameConstants loads{2500, 1100, 40, 100};
    l = chartFrameLayout(loads, 10780, 7200);
    EXPECT_EQ(l.areaWidth, 7980);
    EXPECT_EQ(l.controlWidth, 7940);
    EXPECT_EQ(l.controlHeight, 6100 - 50);
    EXPECT_EQ(l.frameLeft, 8080);
}
