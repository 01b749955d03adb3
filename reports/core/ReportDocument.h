#pragma once
// A report ready to print: a filled layout with its data, laid out on pages.
//
// Bands print in the usual banded order: the report header once, the page
// header at the top of every page (below the report header on the first),
// for each parent row its group header, the group headers of the chapters,
// one detail per row of the deepest chapter, the group footers, then the
// report footer; the page footer closes every page. A label that may grow
// takes the height its text needs and pushes the controls below it down. A
// band that does not fit on the rest of a page starts a new page; a band
// taller than a page is cut between its text lines (controls), never through
// one, and continues on the next page. "%p" and "%P" in a caption print the
// page number and the page count.
//
// Everything is measured in twips (1/1440 inch) on a Letter page; fonts are
// sized in points (20 twips each). Laying out needs a QGuiApplication (fonts).

#include "reports/core/ReportData.h"
#include "reports/core/ReportLayout.h"

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QRect>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

class QPainter;
class QPagedPaintDevice;
class QImage;

namespace cvn {

// How a text lies in its box: one entry per line, in twips from the box's
// top left, with the line's width as drawn (alignment applied).
struct ReportTextLines {
    std::vector<QRectF> lines;
    double height = 0;   // of all lines together
    double maxWidth = 0; // of the widest line
};
// The font a report font prints with (faces stand in where missing).
QFont reportQFont(const ReportFont& font);
// Lays a text out in a box `width` twips wide, wrapping at word boundaries
// ("\n" and "\r\n" break lines) - the same way the page is painted.
ReportTextLines layoutReportText(const ReportFont& font, const QString& text, int width, ReportAlign align);

// A text as laid out for printing (shaped once, kept while it is met again).
struct ReportDrawnText;

// A text's lines and the glyphs each draws, as the report prints them in a
// box `width` twips wide; with `fullLayout`, laid out in full by Qt's text
// layout, as every text once was. `composed` says whether the text was put
// together from its glyphs (number texts) instead. For checks.
struct ReportTextGlyphs {
    ReportTextLines lines;
    std::vector<QList<QGlyphRun>> runs;
    bool composed = false;
};
ReportTextGlyphs reportTextGlyphs(const ReportFont& font, const QString& text, int width, ReportAlign align,
                                  bool fullLayout);

// One control of one printed band, with its text resolved and its geometry
// after growing (twips, band coordinates).
struct PlacedControl {
    const ReportControl* control = nullptr;
    QRect rect;
    QString text;
    // Texts: the font it prints in (the layout's, or smaller where the text
    // would not fit its box otherwise), its lines, and whether it still does
    // not fit at the smallest size allowed.
    ReportFont font;
    ReportTextLines lines;
    bool overflows = false;
    // The layout `lines` came from, drawn again as it is when the page is
    // painted (a text with no page number in it).
    std::shared_ptr<const ReportDrawnText> drawn;

    // Where the lines of a text lie in band coordinates (empty for other controls).
    QRectF inkRect() const;
    // Where its glyphs' outlines lie as painted, in band coordinates (empty
    // for other controls and blank texts): what touches a rule or another
    // text on the page.
    QRectF glyphInk() const;
};

// One printed band: a section for one data row (path of row indexes per level).
struct PlacedBand {
    int section = 0;
    std::vector<int> rowPath;
    int height = 0;
    std::vector<PlacedControl> controls;
    bool isDetail = false; // a table row: never split across pages
    // A row of a table whose sections cannot grow: its height and the
    // places of its controls are those of every row of that section, so only
    // its section and row are kept, and its controls are placed again when
    // it is printed (a report of many thousand rows holds no texts of its own).
    bool thin = false;
    // A thin band may stand for this many rows of its table, one after the
    // other: rowPath's last index and those following it.
    int rows = 1;
};

// A piece of a band on a page: band coordinates [from, to) print at pageTop
// (twips from the top of the paper).
struct PageSlice {
    int band = 0;
    int from = 0;
    int to = 0;
    int pageTop = 0;
    bool repeated = false; // column headings printed again on a continued page
    // Rows of a band that stands for several (PlacedBand::rows): `rows` of
    // them from its row `row`, each the band's height below the one before.
    int row = 0;
    int rows = 1;
};

struct ReportPage {
    std::vector<PageSlice> slices;
};

class PrintedGlyphs;
struct PageGlyphs;

class ReportDocument {
public:
    ReportDocument(ReportLayout layout, std::shared_ptr<const ReportRowSet> data);
    // The laid-out bands point into the document's own layout: not copyable.
    ReportDocument(const ReportDocument&) = delete;
    ReportDocument& operator=(const ReportDocument&) = delete;

    const ReportLayout& layout() const { return m_layout; }
    const ReportRowSet& data() const { return *m_data; }

    // Paper size in twips (Letter, portrait, by default).
    void setPaperSize(int widthTwips, int heightTwips);
    int paperWidth() const { return m_paperWidth; }
    int paperHeight() const { return m_paperHeight; }

    // Lays the report out (once; repeated calls reuse the result). The rows
    // of a long table are laid out as runs, not one by one: the layout of a
    // report takes about the same memory whatever its length.
    void paginate();
    int pageCount();
    // Every page and every band with its controls placed, a band a row (the
    // rows of a long table placed again for the call: meant for checks, not
    // for printing).
    const std::vector<ReportPage>& pages();
    const std::vector<PlacedBand>& bands();

    // Where a control prints: the page (0-based) and its rectangle on the
    // paper in twips, of its first printed occurrence; false when it does not print.
    bool findControl(const QString& name, int* page, QRect* paperRect, QString* text = nullptr);

    // Paints page `page` with the painter's coordinates in twips from the
    // paper's top left corner.
    void paintPage(QPainter& painter, int page);
    // Prints every page on a paged device (printer, PDF writer); the device's
    // page size is set to the paper and its margins to zero. False when the
    // device could not be painted on.
    bool print(QPagedPaintDevice& device);
    // One page as a picture at `dpi` dots per inch.
    QImage pageImage(int page, double dpi = 96.0);
    // Writes the report as a PDF file. The file is written through a
    // temporary and replaces `path` only when complete; on failure `path` is
    // left as it was and `error` says why.
    bool exportPdf(const QString& path, QString* error = nullptr);

private:
    void layoutBands();
    // Places the band of a section in the flow (a table row joins the run of rows before it).
    void flowBand(int section, const std::vector<int>& path);
    void placeBand(int section, const std::vector<int>& path);
    PlacedBand placedBand(int section, const std::vector<int>& path) const;
    // Band b (its row `row` of a run) with its controls: itself, or for a
    // thin band its placement in `scratch`.
    const PlacedBand& bandAt(int b, int row, PlacedBand& scratch) const;
    // Whether a thin band of the section may stand for a run of rows.
    bool runs(int section);
    std::vector<int> rowPathOf(int b, int row) const;
    // The section's band as placed for no row: the geometry every thin band shares.
    const PlacedBand& shape(int section);
    bool bandHasContent(int b, int from, int to, int row = 0) const;
    QString fieldText(const ReportControl& c, const std::vector<int>& path) const;
    // The rows a control of data level `level` reads from for `path`.
    const ReportRowSet* rowsAt(int level, const std::vector<int>& path) const;
    void emitLevel(int level, std::vector<int>& path, const ReportRowSet& rows);
    void paginateBands();
    void dropEmptyPages();
    void paintBandSlice(QPainter& painter, const PlacedBand& band, int from, int to, int pageTop, int page);

    ReportLayout m_layout;
    std::shared_ptr<const ReportRowSet> m_data;
    int m_paperWidth = 12240;
    int m_paperHeight = 15840;
    bool m_paginated = false;
    std::vector<PlacedBand> m_bands;
    std::vector<PlacedBand> m_allPlaced;               // bands() of thin bands, made on request
    std::vector<ReportPage> m_allPages;                // pages() of runs of rows, made on request
    std::vector<int> m_runs;                           // per section: -1 unknown, 0 no, 1 a thin band runs
    std::vector<int> m_fixedSection;                   // per section: -1 unknown, 0 may grow, 1 fixed
    std::vector<std::unique_ptr<PlacedBand>> m_shapes; // per section, made on first use
    std::vector<int> m_flow; // bands in print order, page header and footer excepted
    int m_pageHeaderBand = -1;
    int m_pageFooterBand = -1;
    std::vector<ReportPage> m_pages;
    PrintedGlyphs* m_printed = nullptr; // while a PDF file is written: what its pages print
    PageGlyphs* m_pageGlyphs = nullptr; // while a PDF page is painted: its texts' glyphs not yet drawn
};

// Counts the pages of a PDF file written by exportPdf (tests, checks).
int pdfPageCount(const QString& path);

} // namespace cvn
