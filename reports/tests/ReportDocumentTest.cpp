// The banded report renderer: pages and bands worked out by hand for small
// layouts, what grows and what splits, the page numbers, a picture of a page
// and the PDF file.
#include "reports/core/ReportDocument.h"
#include "reports/core/ReportPreparation.h"
#include "reports/tests/ReportFixtures.h"
#include "reports/ui/ReportPageView.h"
#include "reports/ui/ReportPreviewWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>
#include <QTextItem>
#include <cmath>
#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::test;

namespace {

// Letter paper 12240 x 15840 twips, margins 1440: the page footer of 600
// ends the body at 15840 - 1440 - 600 = 13800.
ReportLayout smallLayout() {
    ReportLayout l;
    l.layoutName = QStringLiteral("rptSmall2");
    l.name = QStringLiteral("rptSmall");
    l.tag = QStringLiteral("Small Report");
    l.chapters = {QStringLiteral("FieldTemp")};
    ReportLayoutBuilder b(l);
    b.section(QStringLiteral("ReportHeader"), ReportSectionKind::ReportHeader, 1000);
    b.label(QStringLiteral("TitleLabel"), 0, 0, 8955, 300, QStringLiteral("Small Report"),
            ReportAlign::Center);
    b.box(QStringLiteral("Shape1"), 0, 500, 1440, 300, Qt::black, true);
    b.section(QStringLiteral("PageHeader"), ReportSectionKind::PageHeader, 0);
    b.section(QStringLiteral("ProjID_Header"), ReportSectionKind::GroupHeader, 500, 0);
    b.label(QStringLiteral("HeadingLabel"), 0, 0, 3000, 240, QStringLiteral("Values"));
    b.section(QStringLiteral("Detail"), ReportSectionKind::Detail, 1000, 1);
    b.textBox(QStringLiteral("txtValue"), 0, 0, 2000, 240, QStringLiteral("FieldTemp"),
              QStringLiteral("Value"), l.defaultFont);
    b.section(QStringLiteral("ProjID_Footer"), ReportSectionKind::GroupFooter, 0, 0);
    b.section(QStringLiteral("PageFooter"), ReportSectionKind::PageFooter, 600);
    b.label(QStringLiteral("PageNumberLabel"), 3757, 240, 1440, 240, QStringLiteral("%p / %P"),
            ReportAlign::Center);
    b.section(QStringLiteral("ReportFooter"), ReportSectionKind::ReportFooter, 0);
    return l;
}

std::shared_ptr<ReportRowSet> rows(int n) {
    auto children = std::make_shared<ReportRowSet>();
    for (int i = 0; i < n; ++i) {
        ReportRow r;
        r.fields.insert(QStringLiteral("Value"), QStringLiteral("v%1").arg(i + 1));
        children->rows.push_back(r);
    }
    auto parents = std::make_shared<ReportRowSet>();
    ReportRow p;
    p.fields.insert(QStringLiteral("Project ID"), 1);
    p.chapters.insert(QStringLiteral("FieldTemp"), children);
    parents->rows.push_back(p);
    return parents;
}

} // namespace

TEST(ReportDocument, BandsFillPagesAsWorkedOutByHand) {
    // Page 1: report header 1440..2440, group header ..2940, then details of
    // 1000 while they end by 13800: 10 of them. Later pages: 12 each.
    struct Case {
        int rows;
        int pages;
    };
    for (const Case& c : {Case{0, 1}, Case{10, 1}, Case{11, 2}, Case{22, 2}, Case{23, 3}, Case{30, 3}}) {
        ReportDocument doc(smallLayout(), rows(c.rows));
        EXPECT_EQ(doc.pageCount(), c.pages) << c.rows << " rows";
    }
    ReportDocument doc(smallLayout(), rows(30));
    int page = -1;
    QRect at;
    QString text;
    ASSERT_TRUE(doc.findControl(QStringLiteral("txtValue"), &page, &at, &text));
    EXPECT_EQ(page, 0);
    EXPECT_EQ(at.topLeft(), QPoint(1440, 2940));
    EXPECT_EQ(text, QStringLiteral("v1"));
    // The eleventh row opens page 2 at the top margin.
    int found = 0;
    for (const auto& slice : doc.pages()[1].slices) {
        const PlacedBand& band = doc.bands()[size_t(slice.band)];
        if (band.controls.empty() || band.controls[0].control->name != QLatin1String("txtValue")) continue;
        if (found++ == 0) {
            EXPECT_EQ(slice.pageTop, 1440);
            EXPECT_EQ(band.controls[0].text, QStringLiteral("v11"));
        }
    }
    EXPECT_EQ(found, 12);
    // The page footer closes every page with its page number.
    for (int p = 0; p < 3; ++p) {
        const auto& last = doc.pages()[size_t(p)].slices.back();
        EXPECT_EQ(last.pageTop, 13800);
    }
}

// A report of any length prints every row: 62 400 rows take 10 on the first
// page and 12 on each later one, so 1 + ceil(62 390 / 12) = 5201 pages, the
// last holding rows 62 399 and 62 400.
TEST(ReportDocument, AReportOfThousandsOfPagesPrintsEveryRow) {
    ReportDocument doc(smallLayout(), rows(62400));
    ASSERT_EQ(doc.pageCount(), 5201);
    QStringList last;
    for (const auto& slice : doc.pages().back().slices) {
        const PlacedBand& band = doc.bands()[size_t(slice.band)];
        if (!band.controls.empty() && band.controls[0].control->name == QLatin1String("txtValue"))
            last << band.controls[0].text;
    }
    EXPECT_EQ(last.join(QLatin1Char(' ')).toStdString(), "v62399 v62400");
}

// The rows of a table whose rows cannot grow are laid out as runs; they
// land where rows laid out one by one land (a detail section that holds a
// table of its own is laid out so): the same pages, bands, places and
// pictures, with rows of several parents, blank rows at page ends (skipped
// there), headings repeated on continued pages and rows taller than a page.
TEST(ReportDocument, RowsLaidOutAsARunLandWhereRowsOneByOneLand) {
    struct Case {
        const char* what;
        int parents, rows;
        int blankEvery = 0; // every so many rows print no text (0: none)
        int detailHeight = 1000;
        bool repeatHeadings = false;
    };
    const Case cases[] = {
        {"no rows", 1, 0},
        {"a page and one row", 1, 11},
        {"several parents", 3, 37},
        {"blank rows", 2, 61, 3},
        {"every row blank", 1, 30, 1},
        {"repeated headings", 2, 50, 0, 1000, true},
        {"blank rows, repeated headings", 2, 47, 5, 700, true},
        {"rows taller than a page", 1, 3, 0, 13000},
        {"odd heights", 2, 90, 7, 333},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto data = std::make_shared<ReportRowSet>();
        for (int p = 0; p < c.parents; ++p) {
            auto children = std::make_shared<ReportRowSet>();
            for (int i = 0; i < c.rows; ++i) {
                ReportRow r;
                const bool blank = c.blankEvery > 0 && (i + p) % c.blankEvery == 0;
                r.fields.insert(QStringLiteral("Value"),
                                blank ? QStringLiteral(" ") : QStringLiteral("p%1 v%2").arg(p).arg(i + 1));
                children->rows.push_back(r);
            }
            ReportRow parent;
            parent.fields.insert(QStringLiteral("Project ID"), p + 1);
            parent.chapters.insert(QStringLiteral("FieldTemp"), children);
            data->rows.push_back(parent);
        }
        ReportLayout runs = smallLayout();
        runs.section(QStringLiteral("Detail"))->height = c.detailHeight;
        if (c.repeatHeadings)
            runs.section(QStringLiteral("ProjID_Header"))->repeatFrom = QStringLiteral("HeadingLabel");
        // A table named in the section (of controls it does not hold) keeps its rows one by one.
        ReportLayout oneByOne = runs;
        oneByOne.section(QStringLiteral("Detail"))
            ->tables.push_back({QStringLiteral("none"), QStringLiteral("none"), QStringLiteral("none")});
        ReportDocument a(runs, data), b(oneByOne, data);
        ASSERT_EQ(a.pageCount(), b.pageCount());
        const auto& pa = a.pages();
        const auto& pb = b.pages();
        for (size_t p = 0; p < pa.size(); ++p) {
            ASSERT_EQ(pa[p].slices.size(), pb[p].slices.size()) << "page " << p + 1;
            for (size_t k = 0; k < pa[p].slices.size(); ++k) {
                const PageSlice& x = pa[p].slices[k];
                const PageSlice& y = pb[p].slices[k];
                EXPECT_EQ(std::tie(x.band, x.from, x.to, x.pageTop, x.repeated, x.row, x.rows),
                          std::tie(y.band, y.from, y.to, y.pageTop, y.repeated, y.row, y.rows))
                    << "page " << p + 1 << " slice " << k;
            }
        }
        const auto& ba = a.bands();
        const auto& bb = b.bands();
        ASSERT_EQ(ba.size(), bb.size());
        for (size_t k = 0; k < ba.size(); ++k) {
            EXPECT_EQ(ba[k].rowPath, bb[k].rowPath) << "band " << k;
            EXPECT_EQ(ba[k].height, bb[k].height) << "band " << k;
            ASSERT_EQ(ba[k].controls.size(), bb[k].controls.size());
            for (size_t i = 0; i < ba[k].controls.size(); ++i) {
                EXPECT_EQ(ba[k].controls[i].text, bb[k].controls[i].text) << "band " << k;
                EXPECT_EQ(ba[k].controls[i].rect, bb[k].controls[i].rect) << "band " << k;
            }
        }
        for (int p : {0, 1, a.pageCount() - 1}) {
            if (p < 0 || p >= a.pageCount()) continue;
            EXPECT_EQ(a.pageImage(p, 24), b.pageImage(p, 24)) << "page " << p + 1;
            int pageA = -1, pageB = -1;
            QRect atA, atB;
            QString textA, textB;
            EXPECT_EQ(a.findControl(QStringLiteral("txtValue"), &pageA, &atA, &textA),
                      b.findControl(QStringLiteral("txtValue"), &pageB, &atB, &textB));
            EXPECT_EQ(std::tie(pageA, atA, textA), std::tie(pageB, atB, textB));
        }
    }
}

TEST(ReportDocument, AGrowingLabelPushesTheControlsBelowDown) {
    ReportLayout l = smallLayout();
    ReportSection& header = *l.section(QStringLiteral("ProjID_Header"));
    header.height = 600;
    ReportControl& heading = *header.control(QStringLiteral("HeadingLabel"));
    heading.canGrow = true;
    heading.width = 1500;
    heading.caption = QStringLiteral("one two three four five six seven eight nine ten eleven twelve");
    header.controls.push_back([] {
        ReportControl c;
        c.name = QStringLiteral("BelowLabel");
        c.top = 300;
        c.width = 1000;
        c.height = 240;
        c.caption = QStringLiteral("below");
        return c;
    }());
    ReportDocument doc(l, rows(1));
    const PlacedBand* band = nullptr;
    for (const auto& bd : doc.bands())
        if (doc.layout().sections[size_t(bd.section)].name == QLatin1String("ProjID_Header")) band = &bd;
    ASSERT_TRUE(band);
    QRect headingRect, belowRect;
    for (const auto& pc : band->controls) {
        if (pc.control->name == QLatin1String("HeadingLabel")) headingRect = pc.rect;
        if (pc.control->name == QLatin1String("BelowLabel")) belowRect = pc.rect;
    }
    const int grownBy = headingRect.height() - 240;
    EXPECT_GT(grownBy, 240) << "the text needs several lines at 1500 twips";
    EXPECT_EQ(belowRect.top(), 300 + grownBy);
    EXPECT_EQ(band->height, 600 + grownBy);
}

TEST(ReportDocument, ABandTallerThanAPageIsCutBetweenItsLines) {
    ReportLayout l = smallLayout();
    ReportSection& header = *l.section(QStringLiteral("ProjID_Header"));
    header.height = 20000;
    // On page 1 the group header starts at 2440; the body ends at 13800, so
    // 11360 twips of it fit. A label from 11300 to 11540 would be cut there:
    // it moves to page 2 with everything after it.
    header.controls.push_back([] {
        ReportControl c;
        c.name = QStringLiteral("StraddlingLabel");
        c.top = 11300;
        c.width = 3000;
        c.height = 240;
        c.caption = QStringLiteral("straddles the page end");
        return c;
    }());
    header.controls.push_back([] {
        ReportControl c;
        c.name = QStringLiteral("LastLabel");
        c.top = 19700;
        c.width = 3000;
        c.height = 240;
        c.caption = QStringLiteral("last");
        return c;
    }());
    ReportDocument doc(l, rows(0));
    int page = -1;
    QRect at;
    ASSERT_TRUE(doc.findControl(QStringLiteral("StraddlingLabel"), &page, &at));
    EXPECT_EQ(page, 1);
    EXPECT_EQ(at.top(), 1440);
    ASSERT_TRUE(doc.findControl(QStringLiteral("LastLabel"), &page, &at));
    EXPECT_EQ(page, 1);
    EXPECT_EQ(at.top(), 1440 + (19700 - 11300));
    EXPECT_EQ(doc.pageCount(), 2);
}

TEST(ReportDocument, PageImageShowsTheControlsWhereTheyStand) {
    ReportDocument doc(smallLayout(), rows(30));
    const QImage page = doc.pageImage(0, 96.0);
    // 96 dots per inch: 15 twips per dot. The black box of the report header
    // stands at 1440 + 0 .. 1440 + 1440 across and 1440 + 500 .. 2240 down.
    EXPECT_EQ(page.width(), 12240 / 15);
    EXPECT_EQ(page.pixelColor(144, 139), QColor(Qt::black));
    EXPECT_EQ(page.pixelColor(300, 139), QColor(Qt::white));
    EXPECT_EQ(page.pixelColor(144, 80), QColor(Qt::white));
    // Some ink where the first value prints: its box spans 1440 .. 3440
    // across from 2940 down (the text right-aligned in it).
    bool ink = false;
    for (int x = 96; x < 96 + 134; ++x)
        for (int y = 196; y < 196 + 16; ++y)
            if (page.pixelColor(x, y).lightness() < 128) ink = true;
    EXPECT_TRUE(ink);
    QString text;
    ASSERT_TRUE(doc.findControl(QStringLiteral("PageNumberLabel"), nullptr, nullptr, &text));
    EXPECT_EQ(text, QStringLiteral("1 / 3"));
}

namespace {

// A recording of pages, as the print preview makes one: what it is asked
// to draw, counted.
class RecordingEngine : public QPaintEngine {
public:
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath& path) override {
        if (!path.isEmpty()) ++paths;
    }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override {
        if (!item.text().trimmed().isEmpty()) ++texts;
    }
    Type type() const override { return QPaintEngine::Picture; }
    int paths = 0, texts = 0;
};

class RecordingDevice : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &engine; }
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth:
            return 816;
        case PdmHeight:
            return 1056;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }
    mutable RecordingEngine engine;
};

} // namespace

// A recording keeps a text as its font's name, which the machine may give
// to another face (an older "Liberation Sans" installed beside the loaded
// files): the preview's recording gets the glyphs' outlines instead, from
// the face the page was laid out in, so it shows what the paper shows.
TEST(ReportDocument, ARecordedPageHoldsOutlinesNotFontNames) {
    ReportDocument doc(smallLayout(), rows(30));
    ASSERT_GE(doc.pageCount(), 1);
    RecordingDevice device;
    {
        QPainter painter(&device);
        doc.paintPage(painter, 0);
    }
    EXPECT_EQ(device.engine.texts, 0);
    EXPECT_GT(device.engine.paths, 10); // title, heading, values, page number
}

TEST(ReportDocument, PdfExportWritesEveryPage) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    ReportDocument doc(smallLayout(), rows(23));
    QString error;
    ASSERT_TRUE(doc.exportPdf(path, &error)) << error.toStdString();
    EXPECT_GT(QFileInfo(path).size(), 1000);
    EXPECT_EQ(pdfPageCount(path), 3);
}

TEST(ReportDocument, AFailedPdfExportSaysSoAndLeavesNoFile) {
    QTemporaryDir dir;
    ReportDocument doc(smallLayout(), rows(2));
    QString error;
    // A folder of that name: the file cannot be written.
    const QString folder = dir.filePath(QStringLiteral("taken.pdf"));
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_FALSE(doc.exportPdf(folder, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // A folder that does not exist.
    const QString missing = dir.filePath(QStringLiteral("no/such/folder/report.pdf"));
    error.clear();
    EXPECT_FALSE(doc.exportPdf(missing, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 0) << "no temporary file is left behind";
}

TEST(ReportDocument, NamesReportPagesWorkedOutByHand) {
    // rptZoneNM2: report header 3150, page header 945 on every page, one line
    // of 390 per zone, page footer 750: the body ends at 15840 - 1440 - 750 =
    // 13650. Page 1 lines start at 1440 + 3150 + 945 = 5535: 20 lines; later
    // pages at 1440 + 945 = 2385: 28 lines.
    struct Case {
        int zones;
        int pages;
    };
    for (const Case& c : {Case{1, 1}, Case{20, 1}, Case{21, 2}, Case{48, 2}, Case{49, 3}}) {
        FakeZoneManager window;
        for (int i = 0; i < c.zones; ++i)
            window.zones.push_back(makeZone(QStringLiteral("Zone title %1").arg(i)));
        ReportPreparation prepared = prepareZoneReport(ZoneReportKind::Names, window, {});
        ASSERT_TRUE(prepared.document) << prepared.databaseError.toStdString();
        EXPECT_EQ(prepared.document->pageCount(), c.pages) << c.zones << " zones";
        if (c.zones == 49) {
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("names.pdf"));
            ASSERT_TRUE(prepared.document->exportPdf(path));
            EXPECT_EQ(pdfPageCount(path), 3);
            // Zone 21 opens page 2 below the column headings.
            int page = -1;
            for (const auto& slice : prepared.document->pages()[1].slices) {
                const PlacedBand& band = prepared.document->bands()[size_t(slice.band)];
                for (const auto& pc : band.controls)
                    if (pc.control->name == QLatin1String("txtZoneID") && page < 0) {
                        page = 1;
                        EXPECT_EQ(pc.text, QStringLiteral("21"));
                        EXPECT_EQ(slice.pageTop, 2385);
                    }
            }
            EXPECT_EQ(page, 1);
        }
    }
}

namespace {

// A layout of one group header (no chapters) with the controls a test adds.
ReportLayout headerOnly(int height) {
    ReportLayout l;
    l.layoutName = QStringLiteral("rptFlow2");
    l.name = QStringLiteral("rptFlow");
    l.chapters = {QStringLiteral("FieldTemp")};
    ReportLayoutBuilder b(l);
    b.section(QStringLiteral("ReportHeader"), ReportSectionKind::ReportHeader, 0);
    b.section(QStringLiteral("PageHeader"), ReportSectionKind::PageHeader, 0);
    b.section(QStringLiteral("ProjID_Header"), ReportSectionKind::GroupHeader, height, 0);
    return l;
}

std::shared_ptr<ReportRowSet> oneParent() {
    auto parents = std::make_shared<ReportRowSet>();
    parents->rows.emplace_back();
    return parents;
}

const PlacedControl* placed(ReportDocument& doc, const char* name) {
    for (const auto& band : doc.bands())
        for (const auto& pc : band.controls)
            if (pc.control->name == QLatin1String(name)) return &pc;
    return nullptr;
}

} // namespace

TEST(ReportFlow, AHiddenBlockFreesItsHeight) {
    // A 1000-twip block hidden between two labels: the label below moves up
    // by 1000 and the band is 1000 shorter.
    ReportLayout l = headerOnly(3000);
    ReportLayoutBuilder b(l);
    b.label(QStringLiteral("Above"), 0, 0, 2000, 240, QStringLiteral("above"));
    b.box(QStringLiteral("Pile"), 0, 1000, 8000, 1000, Qt::white, false).visible = false;
    b.label(QStringLiteral("PileRow"), 100, 1100, 2000, 240, QStringLiteral("pile")).visible = false;
    b.label(QStringLiteral("Below"), 0, 2500, 2000, 240, QStringLiteral("below"));
    ReportDocument doc(l, oneParent());
    ASSERT_TRUE(placed(doc, "Below"));
    EXPECT_EQ(placed(doc, "Below")->rect.top(), 1500);
    EXPECT_EQ(doc.bands().back().height, 2000);
    EXPECT_EQ(placed(doc, "PileRow"), nullptr);
}

TEST(ReportFlow, AFrameGrowsWithTheTextsInsideIt) {
    ReportLayout l = headerOnly(1200);
    ReportLayoutBuilder b(l);
    b.box(QStringLiteral("Frame"), 0, 0, 3000, 600, Qt::white, false);
    ReportControl& text = b.label(QStringLiteral("Name"), 100, 100, 1200, 240,
                                  QStringLiteral("one two three four five six seven eight nine ten"));
    text.canGrow = true;
    b.label(QStringLiteral("After"), 0, 800, 1000, 240, QStringLiteral("after"));
    ReportDocument doc(l, oneParent());
    const PlacedControl* name = placed(doc, "Name");
    ASSERT_TRUE(name);
    const int grown = name->rect.height() - 240;
    ASSERT_GT(name->lines.lines.size(), 1u);
    EXPECT_EQ(name->rect.height(), int(std::ceil(name->lines.height)));
    // The frame takes in the growth, and what stood below both moves down by it.
    EXPECT_EQ(placed(doc, "Frame")->rect.height(), 600 + grown);
    EXPECT_EQ(placed(doc, "After")->rect.top(), 800 + grown);
    EXPECT_FALSE(name->overflows);
}

// A centred heading that needs two lines breaks in its middle, and the unit
// the layout tucks in below it moves clear of its last line. The Japanese
// face's ideographs are one em wide: at 8.25 pt (165 twips) "消費電力" is
// 660 twips, too wide for 510, so two lines of two ideographs (330) each.
TEST(ReportFlow, AWrappedHeadingBreaksInItsMiddleAndClearsItsUnit) {
    ReportLayout l = headerOnly(1000);
    ReportLayoutBuilder b(l);
    ReportControl& head =
        b.label(QStringLiteral("PowerLabel"), 0, 100, 510, 225, QString::fromUtf8("消費電力"),
                reportFont(QString::fromUtf8("ＭＳ Ｐゴシック"), 8.25), ReportAlign::Center);
    head.canGrow = true;
    b.label(QStringLiteral("PowerUnitsLabel"), 0, 280, 510, 225, QStringLiteral("(kW)"), ReportAlign::Center);
    ReportDocument doc(l, oneParent());
    const PlacedControl* h = placed(doc, "PowerLabel");
    const PlacedControl* unit = placed(doc, "PowerUnitsLabel");
    ASSERT_TRUE(h && unit);
    ASSERT_EQ(h->lines.lines.size(), 2u);
    for (const QRectF& line : h->lines.lines) {
        EXPECT_NEAR(line.width(), 330, 1);
        EXPECT_NEAR(line.center().x(), 255, 1); // centred in the box
    }
    EXPECT_GE(unit->glyphInk().top(), h->glyphInk().bottom());
}

TEST(ReportFlow, ANumberTooWideForItsBoxPrintsSmallerOrIsFlaggedNeverCut) {
    ReportLayout l = headerOnly(600);
    ReportLayoutBuilder b(l);
    b.label(QStringLiteral("Fits"), 0, 0, 540, 225, QStringLiteral("1583"), ReportAlign::Center);
    b.label(QStringLiteral("Smaller"), 1000, 0, 540, 225, QStringLiteral("1583.333"), ReportAlign::Center);
    b.label(QStringLiteral("TooLong"), 2000, 0, 540, 225, QStringLiteral("1583.33333333333"),
            ReportAlign::Center);
    ReportDocument doc(l, oneParent());
    const PlacedControl* fits = placed(doc, "Fits");
    const PlacedControl* smaller = placed(doc, "Smaller");
    const PlacedControl* tooLong = placed(doc, "TooLong");
    ASSERT_TRUE(fits && smaller && tooLong);
    EXPECT_EQ(fits->font.size, 8.25);
    EXPECT_FALSE(fits->overflows);
    // Smaller, whole, on one line inside its box.
    EXPECT_LT(smaller->font.size, 8.25);
    EXPECT_GE(smaller->font.size, 8.25 * 0.5);
    EXPECT_LE(smaller->lines.maxWidth, 541);
    EXPECT_EQ(smaller->lines.lines.size(), 1u);
    EXPECT_FALSE(smaller->overflows);
    // Even at half size it would not fit: flagged (the rendering test fails
    // on it), still printed whole.
    EXPECT_TRUE(tooLong->overflows);
    EXPECT_EQ(tooLong->text, QStringLiteral("1583.33333333333"));
}

TEST(ReportFlow, LongTextBreaksBetweenLinesAndAHeadingStaysWithItsText) {
    // A heading 300 twips above the page's end with a long text under it:
    // the heading goes to the next page with the text's first lines, and
    // every later break falls between two lines of the text.
    ReportLayout l = headerOnly(12360 - 1440 + 600);
    ReportLayoutBuilder b(l);
    b.label(QStringLiteral("Top"), 0, 0, 2000, 240, QStringLiteral("top"));
    const int headingTop = 15840 - 1440 - 1440 - 300;
    b.label(QStringLiteral("CommentsLabel"), 0, headingTop, 8955, 300, QStringLiteral("Comments"))
        .keepWithNext = true;
    QStringList lines;
    for (int i = 0; i < 150; ++i)
        lines << QStringLiteral("Line %1 of the comments").arg(i + 1);
    ReportControl& text =
        b.label(QStringLiteral("CommentsTextLabel"), 0, headingTop + 330, 8955, 2040, lines.join(u'\n'));
    text.canGrow = true;
    ReportDocument doc(l, oneParent());
    int page = -1;
    ASSERT_TRUE(doc.findControl(QStringLiteral("CommentsLabel"), &page, nullptr));
    EXPECT_EQ(page, 1);
    const PlacedControl* comments = placed(doc, "CommentsTextLabel");
    ASSERT_TRUE(comments);
    EXPECT_EQ(comments->lines.lines.size(), 150u);
    ASSERT_GE(doc.pageCount(), 4);
    for (const auto& p : doc.pages())
        for (const auto& slice : p.slices) {
            for (int edge : {slice.from, slice.to}) {
                const double y = edge - comments->rect.top();
                if (y <= 0 || y >= comments->lines.height) continue;
                bool between = false;
                for (const QRectF& line : comments->lines.lines)
                    if (std::abs(line.top() - y) < 1) between = true;
                EXPECT_TRUE(between) << "break at " << edge;
            }
        }
}

// The rows of a table whose texts cannot grow keep only their row and are
// placed again when printed: the pages, their slices, the texts and the
// pictures of the pages are those of the same table laid out row by row
// (the same layout with a text that may grow but never needs to). Cases: rows
// of ordinary height with blank rows among them, and rows taller than a page,
// which break between their controls.
TEST(ReportDocument, ALongTableLaysOutAsWhenEveryRowIsPlaced) {
    for (const int detailHeight : {1000, 16000}) {
        SCOPED_TRACE(detailHeight);
        ReportLayout thin = smallLayout();
        for (ReportSection& s : thin.sections)
            if (s.kind == ReportSectionKind::Detail) {
                s.height = detailHeight;
                ReportControl second = s.controls.front();
                second.name = QStringLiteral("txtValueAgain");
                second.top = detailHeight - 400;
                s.controls.push_back(second);
            }
        ReportLayout whole = thin;
        for (ReportSection& s : whole.sections)
            if (s.kind == ReportSectionKind::Detail) s.controls.front().canGrow = true;
        auto data = rows(60);
        for (int i = 0; i < 60; i += 7)
            data->rows[0].chapters[QStringLiteral("FieldTemp")]->rows[size_t(i)].fields[QStringLiteral(
                "Value")] = QString();
        ReportDocument a(thin, data), b(whole, data);
        ASSERT_EQ(a.pageCount(), b.pageCount());
        ASSERT_GT(a.pageCount(), 3);
        for (int p = 0; p < a.pageCount(); ++p) {
            const auto& x = a.pages()[size_t(p)].slices;
            const auto& y = b.pages()[size_t(p)].slices;
            ASSERT_EQ(x.size(), y.size()) << "page " << p;
            for (size_t k = 0; k < x.size(); ++k) {
                EXPECT_EQ(x[k].band, y[k].band) << "page " << p;
                EXPECT_EQ(x[k].from, y[k].from) << "page " << p;
                EXPECT_EQ(x[k].to, y[k].to) << "page " << p;
                EXPECT_EQ(x[k].pageTop, y[k].pageTop) << "page " << p;
                EXPECT_EQ(x[k].repeated, y[k].repeated) << "page " << p;
            }
        }
        ASSERT_EQ(a.bands().size(), b.bands().size());
        for (size_t k = 0; k < a.bands().size(); ++k) {
            ASSERT_EQ(a.bands()[k].controls.size(), b.bands()[k].controls.size());
            for (size_t c = 0; c < a.bands()[k].controls.size(); ++c) {
                EXPECT_EQ(a.bands()[k].controls[c].text, b.bands()[k].controls[c].text);
                EXPECT_EQ(a.bands()[k].controls[c].rect, b.bands()[k].controls[c].rect);
            }
        }
        for (int p : {0, a.pageCount() / 2, a.pageCount() - 1})
            EXPECT_EQ(a.pageImage(p, 48), b.pageImage(p, 48)) << "page " << p;
        int pageA = -1, pageB = -2;
        QRect atA, atB;
        QString textA, textB;
        ASSERT_TRUE(a.findControl(QStringLiteral("txtValueAgain"), &pageA, &atA, &textA));
        ASSERT_TRUE(b.findControl(QStringLiteral("txtValueAgain"), &pageB, &atB, &textB));
        EXPECT_EQ(pageA, pageB);
        EXPECT_EQ(atA, atB);
        EXPECT_EQ(textA, textB);
    }
}

// A report of hundreds of pages opens in the preview at its first page with
// only the pages in view drawn, and pages through to its last keeping no
// more than a few pages drawn.
TEST(ReportPreview, ALongReportDrawsOnlyThePagesInView) {
    // 2400 rows: 10 on the first page, 12 on each of the next 199, 2 on the last.
    ReportPreviewWindow* window =
        showReportPreview(std::make_unique<ReportDocument>(smallLayout(), rows(2400)));
    ASSERT_NE(window, nullptr);
    window->resize(900, 700);
    QApplication::processEvents();
    (void)window->grab();
    auto* view = window->findChild<ReportPageView*>(QStringLiteral("ReportPreview"));
    auto* label = window->findChild<QLabel*>(QStringLiteral("PageLabel"));
    ASSERT_NE(view, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(view->pageCount(), 201);
    EXPECT_EQ(label->text(), QStringLiteral(" 1 / 201 "));
    EXPECT_GE(view->pagesDrawn(), 1);
    EXPECT_LE(view->pagesDrawn(), 3);
    for (const char* action : {"NextPageAction", "LastPageAction", "PreviousPageAction", "ZoomInAction"}) {
        window->findChild<QAction*>(QLatin1String(action))->trigger();
        (void)window->grab();
    }
    EXPECT_EQ(view->currentPage(), 200);
    EXPECT_EQ(label->text(), QStringLiteral(" 200 / 201 "));
    EXPECT_LE(view->pagesDrawn(), 12);
    EXPECT_LE(view->pagesKept(), 8);
    delete window;
}

// Texts are laid out once and kept; the same words in another box must
// still break and stand as that box makes them, asked for in any order.
TEST(ReportDocument, TheSameTextInBoxesOfOtherWidthsBreaksForEach) {
    const cvn::ReportFont font;
    const QString text = QStringLiteral("aaa bbb ccc");
    for (int round = 0; round < 2; ++round) {
        const cvn::ReportTextLines narrow = cvn::layoutReportText(font, text, 1, cvn::ReportAlign::Left);
        const cvn::ReportTextLines wide = cvn::layoutReportText(font, text, 20000, cvn::ReportAlign::Left);
        const cvn::ReportTextLines right = cvn::layoutReportText(font, text, 20000, cvn::ReportAlign::Right);
        EXPECT_EQ(narrow.lines.size(), 3u) << round; // a word a line where no word fits
        ASSERT_EQ(wide.lines.size(), 1u) << round;
        ASSERT_EQ(right.lines.size(), 1u) << round;
        EXPECT_EQ(wide.lines.front().left(), 0.0) << round;
        EXPECT_NEAR(right.lines.front().right(), 20000.0, 1e-6) << round;
    }
}
