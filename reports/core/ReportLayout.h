#pragma once
// A banded report layout held as data: report-level settings and sections in
// print order, each section with its controls (labels, bound text boxes,
// lines, boxes and pictures) at fixed positions in twips. Layouts are built in
// code; fill routines look controls up by name and set their captions,
// visibility, positions and pictures before the report is laid out on pages
// (ReportDocument).

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

namespace cvn {

struct ReportFont {
    QString name = QStringLiteral("Arial");
    double size = 8.25; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const ReportFont&) const = default;
};

enum class ReportAlign { Left, Right, Center };

enum class ReportControlKind { Label, TextBox, Line, Box, Picture };

// One control of a section. Geometry is in twips from the section's top left.
struct ReportControl {
    ReportControlKind kind = ReportControlKind::Label;
    QString name;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool visible = true;

    // Labels and text boxes.
    QString caption; // a label's text; "%p" and "%P" stand for the page number and page count
    ReportFont font;
    ReportAlign alignment = ReportAlign::Left;
    QColor foreColor = Qt::black;
    bool border = false;
    bool canGrow = false;
    // Page flow: a heading that must not be left alone at the bottom of a
    // page, and a control that starts a new page (a table announced as
    // printed on the next page).
    bool keepWithNext = false;
    bool pageBreakBefore = false;
    // Text boxes: the field shown and the data member (the chapter, or "" for
    // the parent rows) of the row it is taken from.
    QString dataField;
    QString dataMember;
    // Text boxes: the display pattern of a number ("###0"); empty prints it
    // as stored.
    QString format;

    // Boxes: filled (opaque) or an outline; lines use foreColor.
    QColor backColor = Qt::white;
    bool filled = false;
    int lineWidth = 1; // lines, in printer pixels of the report engine (1 = a thin rule)

    // Pictures: 0 top left, 1 top right, 2 centre, 3 bottom left, 4 bottom right.
    QImage picture;
    int pictureAlignment = 0;

    bool isText() const { return kind == ReportControlKind::Label || kind == ReportControlKind::TextBox; }
};

enum class ReportSectionKind {
    ReportHeader,
    PageHeader,
    GroupHeader,
    Detail,
    GroupFooter,
    PageFooter,
    ReportFooter
};

struct ReportSection {
    QString name;
    ReportSectionKind kind = ReportSectionKind::Detail;
    // Group headers and footers: the data level they repeat at (0 the parent
    // rows, 1 the first chapter, ...). The detail repeats at the deepest level.
    int level = 0;
    int height = 0;
    bool visible = true;
    // Group headers of a table: the control from whose top to the end of the
    // band the column headings stand; they print again at the top of every
    // page onto which the group's detail rows run. Empty: nothing repeats.
    QString repeatFrom;
    // Tables drawn inside the band itself (rows of labels, not detail rows):
    // from the control `first` (the table's title or its first heading)
    // through `headings` (the last control of its column headings) to `last`
    // (its last row or closing rule). A table is not cut by a page end: it
    // moves whole to the next page; one taller than a page is cut between its
    // rows only, and its headings print again above the rows that run on.
    struct Table {
        QString first;
        QString headings;
        QString last;
    };
    std::vector<Table> tables;
    std::vector<ReportControl> controls;

    ReportControl* control(const QString& name);
    const ReportControl* control(const QString& name) const;
};

struct ReportLayout {
    QString layoutName; // "rptBH2"
    QString name;       // the report name the fill routines compare: "rptBH"
    QString caption;    // the preview window's caption
    QString tag;        // the report's title
    int width = 8955;   // printed width, twips
    int marginLeft = 1440, marginRight = 1440, marginTop = 1440, marginBottom = 1440;
    ReportFont defaultFont;
    // The data levels below the parent rows, outermost first: {"FieldTemp"}
    // or {"Zones", "Pumps"}. Text boxes name one of them (or nothing, the
    // parent rows) as their data member.
    QStringList chapters;
    std::vector<ReportSection> sections;
    // Size of the preview window, twips (0: the preview's own size).
    int windowWidth = 0;
    int windowHeight = 0;

    // The first control of that name in any section (walk order), or null.
    ReportControl* control(const QString& name);
    const ReportControl* control(const QString& name) const;
    ReportSection* section(const QString& name);
    // Every control name in walk order (sections in order, controls in stored order).
    QStringList controlNames() const;
    int controlCount() const;
    // The data level of a text box's data member: 0 for the parent rows, 1 + the
    // chapter's index otherwise; -1 for a member the layout does not know.
    int levelOf(const QString& dataMember) const;
};

// Building layouts in code: sections are appended in order, controls to the
// last section. Every label and text box gets the layout's default font unless
// given one.
class ReportLayoutBuilder {
public:
    explicit ReportLayoutBuilder(ReportLayout& layout) : m_layout(layout) {}

    ReportSection& section(const QString& name, ReportSectionKind kind, int height, int level = 0);
    ReportControl& label(const QString& name, int left, int top, int width, int height,
                         const QString& caption, const ReportFont& font,
                         ReportAlign align = ReportAlign::Left);
    ReportControl& label(const QString& name, int left, int top, int width, int height,
                         const QString& caption, ReportAlign align = ReportAlign::Left);
    ReportControl& textBox(const QString& name, int left, int top, int width, int height,
                           const QString& dataMember, const QString& dataField, const ReportFont& font,
                           ReportAlign align = ReportAlign::Right);
    ReportControl& line(const QString& name, int left, int top, int width, int height,
                        const QColor& color = Qt::black);
    ReportControl& box(const QString& name, int left, int top, int width, int height, const QColor& fill,
                       bool filled);
    ReportControl& picture(const QString& name, int left, int top, int width, int height, bool visible,
                           int alignment = 0);

    ReportSection& current();

private:
    ReportControl& add(ReportControl control);
    ReportLayout& m_layout;
};

// Fonts of the layouts.
// Puts a warning line at the top of the report's first page (its report
// header, whose controls move down to make room): a design the window marks
// as invalid is marked so on paper too.
void insertReportWarning(ReportLayout& layout, const QString& text);

ReportFont reportFont(const QString& name, double size, bool bold = false, bool italic = false,
                      bool underline = false);

} // namespace cvn
