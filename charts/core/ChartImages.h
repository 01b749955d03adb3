#pragma once
// Chart pictures written to files: bitmap, PNG or JPEG (quality 90) through
// QImage, always whole or not at all, and the names the chart windows
// propose and number.

#include <QImage>
#include <QString>
#include <cstdint>

namespace cvn {

// A picture held as a 24-bit colour bitmap: three bytes a pixel, scan lines
// padded to a multiple of four bytes.
class cDIBSection {
public:
    // Releases what the section held and makes an empty (black) section of the
    // size; false when the size cannot be made.
    bool Create(int32_t lWidth, int32_t lHeight);
    // Takes a picture pixel for pixel at its own size; a null picture leaves
    // the section empty.
    void CreateFromPicture(const QImage& picThis);
    void ClearUp();
    int32_t BytesPerScanLine() const { return (m_width * 3 + 3) & ~3; }
    // The size last asked for (kept after ClearUp and after a failed creation).
    int32_t Width() const { return m_width; }
    int32_t Height() const { return m_height; }
    // The pixel bits, or none when the section holds nothing.
    const uchar* DIBSectionBitsPtr() const { return m_image.isNull() ? nullptr : m_image.constBits(); }
    const QImage& image() const { return m_image; }

private:
    int32_t m_width = 0;
    int32_t m_height = 0;
    QImage m_image;
};

// Writes the section as a JPEG file at the quality given. A file that
// replaces an older one gets the older file's times and permissions; the
// older file stays as it was when the new one cannot be written. Raises
// VbError 26001 ("Failed to save to JPG ...") when it cannot write.
bool SaveJPG(const cDIBSection& section, const QString& fileName, int32_t quality);

constexpr int kJpegQuality = 90;

// Writes a chart picture under exactly the name given: PNG for ".png", JPEG
// (quality 90) for ".jpg" and ".jpeg", a bitmap for every other name. False
// with the reason when the file could not be written; an older file of the
// name is then left as it was.
bool saveChartPicture(const QImage& picture, const QString& fileName, QString* error = nullptr);
// Writes a picture as a Windows bitmap file.
bool saveBitmapFile(const QImage& picture, const QString& fileName, QString* error = nullptr);

// True when a chosen name asks for a JPEG: its last three characters are "jpg" in any case.
bool isJpegName(const QString& fileName);
// Save of all graphs: the name without its last four characters + "_00" +
// number (1-based) + ".jpg" or ".bmp". Empty when the name is shorter than four characters.
QString numberedGraphName(const QString& chosenName, int graphIndex);
// The name the results graph proposes: "Graph Images" under the documents
// folder, with the shown result file's name up to ".txt" and ".bmp", or Graph1.bmp.
QString resultsGraphImageName(const QString& resultFileLabel);
// The documents folder's "Graph Images" file of a name (the folder is created).
QString graphImagesFile(const QString& name);

// The larger of two numbers; b when a is not greater.
inline double LargerOf(double a, double b) {
    return a > b ? a : b;
}

// The layout of a 2D chart window (twips): the chart area at the left, the
// options frame at its right.
struct ChartFrameConstants {
    int frameWidth;       // width of the options frame
    int heightReserve;    // 1200 in the results graph, 1100 in the others
    int controlWidthLess; // 0 in the results graph, 40 in the others
    int frameGap;         // frame left = chart area width + this
};
struct ChartFrameLayout {
    int areaWidth = 0;
    int areaHeight = 0;
    int frameHeight = 0;
    int frameLeft = 0;
    int controlLeft = -30;
    int controlTop = -30;
    int controlWidth = 0;
    int controlHeight = 0;
    int labelWidth = 0; // the file-name label of the results graph
};
ChartFrameLayout chartFrameLayout(const ChartFrameConstants& c, int windowWidth, int windowHeight);

} // namespace cvn
