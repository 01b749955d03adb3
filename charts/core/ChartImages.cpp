#include "charts/core/ChartImages.h"

#include "common/core/Folders.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/core/VbError.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace cvn {

bool cDIBSection::Create(int32_t lWidth, int32_t lHeight) {
    ClearUp();
    m_width = lWidth;
    m_height = lHeight;
    if (lWidth <= 0 || lHeight <= 0) return false;
    QImage image(lWidth, lHeight, QImage::Format_RGB888);
    if (image.isNull()) return false;
    image.fill(Qt::black);
    m_image = image;
    return true;
}

void cDIBSection::CreateFromPicture(const QImage& picThis) {
    if (!Create(picThis.width(), picThis.height())) return;
    m_image = picThis.convertToFormat(QImage::Format_RGB888);
}

void cDIBSection::ClearUp() {
    m_image = QImage();
}

namespace {

struct OldFile {
    bool exists = false;
    QDateTime accessed, modified, born;
    QFileDevice::Permissions permissions;
};

OldFile noteOldFile(const QString& path) {
    OldFile old;
    QFileInfo info(path);
    if (!info.exists() || !info.isFile()) return old;
    old.exists = true;
    old.accessed = info.lastRead();
    old.modified = info.lastModified();
    old.born = info.birthTime();
    old.permissions = info.permissions();
    return old;
}

void restoreOldFile(const QString& path, const OldFile& old) {
    if (!old.exists) return;
    QFile file(path);
    if (file.open(QIODevice::ReadWrite)) {
        if (old.born.isValid()) file.setFileTime(old.born, QFileDevice::FileBirthTime);
        if (old.accessed.isValid()) file.setFileTime(old.accessed, QFileDevice::FileAccessTime);
        if (old.modified.isValid()) file.setFileTime(old.modified, QFileDevice::FileModificationTime);
        file.close();
    }
    QFile::setPermissions(path, old.permissions);
}

bool encode(const QImage& picture, const char* format, int quality, QByteArray* bytes) {
    QBuffer buffer(bytes);
    buffer.open(QIODevice::WriteOnly);
    return picture.save(&buffer, format, quality);
}

bool writeWhole(const QString& fileName, const QByteArray& bytes, QString* error) {
    const QFileInfo info(fileName);
    if (!QDir().mkpath(info.absolutePath())) {
        if (error)
            *error = ProgramText(16171, QStringLiteral("The folder %1 could not be created."))
                         .arg(info.absolutePath());
        return false;
    }
    return writeFileAtomically(fileName, bytes, error);
}

} // namespace

bool SaveJPG(const cDIBSection& section, const QString& fileName, int32_t quality) {
    const QString failed = QStringLiteral("Failed to save to JPG ");
    if (section.Width() <= 0 || section.Height() <= 0 || section.image().isNull())
        throw VbError(26001, failed);
    const OldFile old = noteOldFile(fileName);
    QByteArray bytes;
    if (!encode(section.image(), "JPG", quality, &bytes)) throw VbError(26001, failed + QStringLiteral("1"));
    QString error;
    if (!writeWhole(fileName, bytes, &error)) throw VbError(26001, failed + error);
    restoreOldFile(fileName, old);
    return true;
}

bool saveBitmapFile(const QImage& picture, const QString& fileName, QString* error) {
    QByteArray bytes;
    if (picture.isNull() || !encode(picture.convertToFormat(QImage::Format_RGB888), "BMP", -1, &bytes)) {
        if (error) *error = ProgramText(16617, QStringLiteral("The chart holds no picture."));
        return false;
    }
    return writeWhole(fileName, bytes, error);
}

bool saveChartPicture(const QImage& picture, const QString& fileName, QString* error) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")) {
        cDIBSection section;
        section.CreateFromPicture(picture);
        try {
            return SaveJPG(section, fileName, kJpegQuality);
        } catch (const VbError& e) {
            if (error) *error = e.description();
            return false;
        }
    }
    if (suffix == QLatin1String("png")) {
        QByteArray bytes;
        if (picture.isNull() || !encode(picture, "PNG", -1, &bytes)) {
            if (error) *error = ProgramText(16617, QStringLiteral("The chart holds no picture."));
            return false;
        }
        return writeWhole(fileName, bytes, error);
    }
    return saveBitmapFile(picture, fileName, error);
}

bool isJpegName(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix();
    return suffix.compare(QStringLiteral("jpg"), Qt::CaseInsensitive) == 0 ||
           suffix.compare(QStringLiteral("jpeg"), Qt::CaseInsensitive) == 0;
}

QString numberedGraphName(const QString& chosenName, int graphIndex) {
    if (chosenName.size() < 4) return {};
    // The whole extension goes, however long ("Plot.jpeg" gives "Plot_001.jpg").
    QString base = chosenName;
    const QString suffix = QFileInfo(chosenName).suffix();
    if (!suffix.isEmpty()) base.chop(suffix.size() + 1);
    return base + QStringLiteral("_%1").arg(graphIndex + 1, 3, 10, QLatin1Char('0')) +
           (isJpegName(chosenName) ? QStringLiteral(".jpg") : QStringLiteral(".bmp"));
}

QString graphImagesFile(const QString& name) {
    return documentsFile(QStringLiteral("\\Graph Images\\") + name, true);
}

QString resultsGraphImageName(const QString& resultFileLabel) {
    const qsizetype txt = resultFileLabel.indexOf(QStringLiteral(".txt"), 0, Qt::CaseInsensitive);
    if (txt < 0) return graphImagesFile(QStringLiteral("Graph1.bmp"));
    return graphImagesFile(resultFileLabel.left(txt) + QStringLiteral(".bmp"));
}

ChartFrameLayout chartFrameLayout(const ChartFrameConstants& c, int W, int H) {
    ChartFrameLayout l;
    l.areaWidth = std::max(0, W - c.frameWidth - 300);
    l.areaHeight = std::max(0, H - c.heightReserve);
    l.frameHeight = std::max(0, l.areaHeight - 100);
    l.labelWidth = l.areaWidth - 250;
    l.controlWidth = int(roundHalfEven(LargerOf(l.areaWidth - c.controlWidthLess, 1000)));
    l.controlHeight = int(roundHalfEven(LargerOf(l.areaHeight - 50, 1000)));
    l.frameLeft = l.areaWidth + c.frameGap;
    return l;
}

} // namespace cvn
