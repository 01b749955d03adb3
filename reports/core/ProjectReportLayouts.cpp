/*
 * Builds the drawing of each project report: for a given kind it lays out the sections, frames,
 * captions and value labels that other code later finds by name. buildProjectReportLayout picks a
 * layout function, which fills a ReportLayout through a ProjectLayout by calling section and block
 * functions in order. Blocks add their controls to the section opened last, so the order of the
 * calls decides where a control ends up. The blocks of one layout share the shape and line
 * counters and the caption and value fonts kept in the ProjectLayout. Positions are absolute
 * within a section: a block is told its own top and often the top of the block after it, and
 * several blocks close up their rows to fit between the two.
 */
#include "reports/core/ProjectReportLayouts.h"

#include <QSet>

namespace cvn {

namespace {

const QString TNR = QStringLiteral("Times New Roman");
const QString Arial = QStringLiteral("Arial");
// The darker grey fills the heading bars and the leading rows of the results; the lighter one
// below fills the project box of the report header.
const QColor Grey224(224, 224, 224);
const QColor Grey240(240, 240, 240);

// The halves and the gap between them add up to this: 4470 + 15 + 4470 = 8955. Many blocks also
// hold literal column positions worked out for this width, so a change here has to be followed
// through them.
constexpr int PageWidth = 8955;
constexpr int Half = 4470; // left half of the page; the right half starts at Half + 15
constexpr int RightHalf = Half + 15;
// The step from one row to the next. With RowHeight 225 it leaves 30 between rows. Blocks that
// know where their successor starts treat it as an upper limit and take min(Pitch, room / steps).
constexpr int Pitch = 255;
constexpr int RowHeight = 225;
// A frame under a bar starts at top + BarHeight, so it joins the bar without a gap. The rows
// inside then begin 30 or 45 lower, at top + 300 or top + 315.
constexpr int BarHeight = 270;

// Fonts of the style table.
ReportFont productTitleFont() {
    return reportFont(TNR, 14.25, true);
}
ReportFont reportTitleFont() {
    return reportFont(TNR, 12, true);
}
ReportFont blockHeadingFont() {
    return reportFont(TNR, 11.25, true);
}
// Several styles have equal values (sub-heading, column heading, result value and project caption
// are all bold 9.75), but each has its own function, so one style can be changed without touching
// the rest.
ReportFont subHeadingFont() {
    return reportFont(TNR, 9.75, true);
}
ReportFont columnHeadingFont() {
    return reportFont(TNR, 9.75, true);
}
ReportFont sideCaptionFont() {
    return reportFont(TNR, 9.75, false, true);
}
ReportFont rowCaptionFont() {
    return reportFont(Arial, 8.25);
}
ReportFont resultValueFont() {
    return reportFont(TNR, 9.75, true);
}
ReportFont inputValueFont() {
    return reportFont(Arial, 8.25);
}
ReportFont projectCaptionFont() {
    return reportFont(TNR, 9.75, true);
}
ReportFont projectValueFont() {
    return reportFont(Arial, 9.75);
}
ReportFont loadsFileNameFont() {
    return reportFont(TNR, 11.25, false, true);
}
ReportFont commentsFont() {
    return reportFont(TNR, 11.25);
}
ReportFont pageNumberFont() {
    return reportFont(Arial, 8.25);
}

// Builds one project layout: names shapes and lines in order, skipping the
// names that the layout reserves for particular boxes.
class ProjectLayout {
public:
    // reservedShapes holds the numbers of boxes that a block names itself, such as 18 and 19 in
    // pileBlock. Without the set, a further counted box ahead of such a block could take the same
    // name, and a lookup by name could no longer tell the two apart.
    ProjectLayout(ReportLayout& layout, QSet<int> reservedShapes = {})
        : b(layout), m_reserved(std::move(reservedShapes)) {}

    // Public because the blocks place most of their controls directly; the methods below cover
    // only the patterns that recur. It writes into the layout given to the constructor, which
    // therefore has to outlive this object.
    ReportLayoutBuilder b;
    // Row captions and input values (Times New Roman 9.75 in the surface water layouts).
    ReportFont captionFont = rowCaptionFont();
    // Both fonts are read at the moment a label is made, so a layout that wants others must set
    // them before its first block, as surfaceWaterFonts does. Blocks that call rowCaptionFont() or
    // inputValueFont() directly do not follow these two members.
    ReportFont valueFont = inputValueFont();

    QString nextShape() {
        // Skips a whole run of reserved numbers. With {18, 19, 20} reserved and the counter at 18,
        // the next name would be Shape21.
        while (m_reserved.contains(m_shape))
            ++m_shape;
        return QStringLiteral("Shape%1").arg(m_shape++);
    }
    // Lines have no reserved set; blocks that name a line themselves use Line1, which the counter
    // never yields as it starts at 2.
    QString nextLine() { return QStringLiteral("Line%1").arg(m_line++); }
    void setNextShape(int n) { m_shape = n; }
    void setNextLine(int n) { m_line = n; }

    // A sub-block heading on a grey bar.
    void bar(const QString& labelName, int left, int top, int width, const QString& stored,
             const QString& shapeName = {}) {
        // An explicit shape name leaves the counter alone, so the boxes after it keep their
        // numbers whether or not this bar is drawn.
        b.box(shapeName.isEmpty() ? nextShape() : shapeName, left, top, width, BarHeight, Grey224, true);
        // The label sits 15 below the top of the bar and is 240 high, which leaves 15 under it as
        // well (15 + 240 + 15 = 270). keepWithNext is set on the heading because a heading on its
        // own at the foot of a page would be cut off from its rows.
        b.label(labelName, left, top + 15, width, 240, stored, subHeadingFont(), ReportAlign::Center)
            .keepWithNext = true;
    }
    // Two or three sub-headings on one full-width bar.
    void barWithHeadings(int top, const std::vector<std::pair<QString, QString>>& headings) {
        // One box lies behind all the headings, so a bar uses one shape number however many
        // headings it carries.
        b.box(nextShape(), 0, top, PageWidth, BarHeight, Grey224, true);
        // The list must not be empty, since its size is the divisor. Two headings get 8955 / 2 =
        // 4477 each, three get 2985. The second of two thus begins at 4477, not at RightHalf
        // (4485), which a centred text does not show.
        const int w = PageWidth / int(headings.size());
        for (int i = 0; i < int(headings.size()); ++i)
            b.label(headings[size_t(i)].first, i * w, top + 15, w, 240, headings[size_t(i)].second,
                    subHeadingFont(), ReportAlign::Center)
                .keepWithNext = true;
    }
    void blockHeading(const QString& name, int top, const QString& stored) {
        // Takes the full page width without a bar behind it, and no shape number. It is 300 high,
        // so the content of a block starts at top + 300 or lower.
        b.label(name, 0, top, PageWidth, 300, stored, blockHeadingFont(), ReportAlign::Center).keepWithNext =
            true;
    }
    // A row X: XLabel and XTextLabel.
    void pair(const QString& x, int left, int top, int captionWidth, int valueWidth,
              const QString& stored = {}) {
        // An empty `stored` gives a caption made from the name: "Density" becomes "*Density:". A
        // row whose caption differs from its name, such as FluidType with "*Fluid:", has to pass
        // its text.
        b.label(x + QStringLiteral("Label"), left, top, captionWidth, RowHeight,
                stored.isEmpty() ? QStringLiteral("*") + x + QLatin1Char(':') : stored, captionFont);
        // The value starts 60 after the end of the caption. For a row in the left half with left
        // 120, caption 1800 and value 2370 it runs from 1980 to 4350, which leaves the same 120
        // margin before the right edge of the frame (4470) as on the left.
        b.label(x + QStringLiteral("TextLabel"), left + captionWidth + 60, top, valueWidth, RowHeight,
                QStringLiteral("0.0"), valueFont);
    }
    // A cooling and heating row of the results block.
    void coolHeat(const QString& x, int top, const QString& coolName = {}, const QString& heatName = {}) {
        // The three columns are fixed: caption 1065 to 4215, cooling 4275 to 6525, heating 6630 to
        // 8880. Blocks that place COOLING and HEATING headings above these rows repeat 4275 and
        // 6630 and must be changed together with them.
        b.label(x + QStringLiteral("Label"), 1065, top, 3150, RowHeight,
                QStringLiteral("*") + x + QLatin1Char(':'), captionFont);
        // The value names normally follow from x, as in UnitInletCoolingTextLabel. The override is
        // for rows whose controls are named differently, such as AverageAnnualPowerCoolingLabel,
        // which lacks "Text".
        b.label(coolName.isEmpty() ? x + QStringLiteral("CoolingTextLabel") : coolName, 4275, top, 2250,
                RowHeight, QStringLiteral("0.0"), resultValueFont());
        b.label(heatName.isEmpty() ? x + QStringLiteral("HeatingTextLabel") : heatName, 6630, top, 2250,
                RowHeight, QStringLiteral("0.0"), resultValueFont());
    }

private:
    QSet<int> m_reserved;
    // Shape1 is the project box of the report header, and Shape2 and Shape3 belong to the results
    // block, which names them itself. Counting starts after them.
    int m_shape = 4;
    int m_line = 2; // Line1 is named by the blocks that have one
};

// ---- Sections --------------------------------------------------------------

enum class HeaderVariant { Full, FullLowered, Residential, ResidentialBorehole, Concise };

// Opens the ReportHeader section and fills it. `height` is the section height; it also limits the
// project box, so a caller that shortens the header shortens the box with it. The variants differ
// in offsets and pictures, except Concise, which has its own small set of controls.
void reportHeader(ProjectLayout& p, HeaderVariant variant, int height) {
    auto& b = p.b;
    b.section(QStringLiteral("ReportHeader"), ReportSectionKind::ReportHeader, height);
    // The concise header holds the title, the logo and two lines of project data, then returns. It
    // therefore has no Shape1 and no client address rows, and code that looks for those names has
    // to cope with their absence.
    if (variant == HeaderVariant::Concise) {
        b.label(QStringLiteral("TitleLabel"), 0, 0, PageWidth, 300,
                QStringLiteral("*Borehole Project Report"), reportTitleFont(), ReportAlign::Center);
        b.picture(QStringLiteral("imgLogo"), 6645, 0, 2250, 765, false, 2);
        b.label(QStringLiteral("ProjectNameLabel"), 0, 345, 1500, RowHeight, QStringLiteral("*Project Name:"),
                projectCaptionFont());
        b.label(QStringLiteral("ProjectNameTextLabel"), 1560, 345, 5000, RowHeight,
                QStringLiteral("*Project"), reportFont(TNR, 9.75, true));
        b.label(QStringLiteral("LoadsFileLabel"), 0, 585, 1500, RowHeight, QStringLiteral("*Loads File:"),
                projectCaptionFont());
        b.label(QStringLiteral("LoadsFilenameLabel"), 1560, 585, 1980, RowHeight,
                QStringLiteral("*Untitled.zon"), reportFont(TNR, 9.75, false, true));
        b.label(QStringLiteral("ProjectStartDateLabel"), 3600, 585, 1850, RowHeight,
                QStringLiteral("*Project Start Date:"), projectCaptionFont());
        b.label(QStringLiteral("ProjectStartDateTextLabel"), 5500, 585, 2000, RowHeight,
                QStringLiteral("*Date"), projectValueFont());
        return;
    }
    // dy moves the whole header down; box moves only the project box and its rows, and leaves the
    // titles and the logo where they are.
    const int dy = variant == HeaderVariant::ResidentialBorehole ? 120 : 0;
    const int box = variant == HeaderVariant::FullLowered ? 280 : 0;
    b.label(QStringLiteral("CVNTitleLabel"), 225, dy, 8505, 285, QStringLiteral("*Corvane"),
            productTitleFont(), ReportAlign::Center);
    b.picture(QStringLiteral("imgLogo"), 6645, dy, 2250, 765, variant == HeaderVariant::ResidentialBorehole);
    b.label(QStringLiteral("TitleLabel"), 240, dy + 375, 8505, 300,
            QStringLiteral("*Borehole Project Report"), reportTitleFont(), ReportAlign::Center);
    // The box ends at or above the end of the section. With height 3195 and no offset, 3195 - 810
    // gives exactly 2385. With FullLowered and height 3465 the room is 3465 - 1090 = 2375, so the
    // box becomes 10 shorter than normal.
    b.box(QStringLiteral("Shape1"), 0, dy + box + 810, PageWidth, std::min(2385, height - (dy + box + 810)),
          Grey240, true);
    // Captions and values have their own columns here because four lines hold two entries side by
    // side, for instance Date with ProjectStartDate at 1395. Tops are relative to the unshifted
    // header; dy and box are added in the loop.
    struct Row {
        const char* x;
        int capLeft, valueLeft, top, capWidth, valueWidth;
    };
    const Row rows[] = {
        {"ProjectName", 165, 2010, 885, 1770, 6660},   {"DesignerName", 165, 2010, 1140, 1770, 6660},
        {"Date", 165, 2010, 1395, 1770, 1680},         {"ProjectStartDate", 3735, 6075, 1395, 2265, 2610},
        {"ClientName", 165, 2010, 1650, 1770, 6660},   {"AddressLine1", 165, 2010, 1905, 1770, 6660},
        {"AddressLine2", 165, 2010, 2160, 1770, 6660}, {"City", 150, 2010, 2415, 1770, 2775},
        {"Phone", 4800, 6090, 2415, 1200, 2625},       {"State", 150, 2010, 2670, 1770, 2805},
        {"Fax", 4860, 6090, 2670, 1155, 2610},         {"Zip", 150, 2010, 2925, 1770, 2820},
        {"Email", 4860, 6090, 2925, 1155, 2610},
    };
    // Names follow the pattern of pair(), but captions are right-aligned against their values, so
    // pair() cannot be used.
    for (const Row& r : rows) {
        const QString x = QLatin1String(r.x);
        const int top = dy + box + r.top;
        b.label(x + QStringLiteral("Label"), r.capLeft, top, r.capWidth, RowHeight,
                QStringLiteral("*") + x + ':', projectCaptionFont(), ReportAlign::Right);
        // The project and the client stand out in bold Times New Roman; the remaining values use
        // the plain project value font.
        const bool bold = x == QLatin1String("ProjectName") || x == QLatin1String("ClientName");
        b.label(x + QStringLiteral("TextLabel"), r.valueLeft, top, r.valueWidth, RowHeight,
                QStringLiteral("*") + x, bold ? reportFont(TNR, 9.75, true) : projectValueFont());
    }
    // The second picture goes on the left, opposite imgLogo. It takes the name imgLogo2, which is
    // also the default of pageFooter, so a layout with such a header must give its footer picture
    // another name or have no footer picture.
    if (variant == HeaderVariant::Residential || variant == HeaderVariant::ResidentialBorehole)
        b.picture(QStringLiteral("imgLogo2"), 0, dy, 2250, 765, false);
}

// Opens the PageFooter section with the page number and one picture. residentialLayout passes
// Image1 because its report header already holds an imgLogo2.
void pageFooter(ProjectLayout& p, int height, const QString& pictureName = QStringLiteral("imgLogo2")) {
    auto& b = p.b;
    b.section(QStringLiteral("PageFooter"), ReportSectionKind::PageFooter, height);
    // The label is centred on the page: 3757 + 1440 / 2 = 4477, half of 8955.
    b.label(QStringLiteral("PageNumberLabel"), 3757, 240, 1440, 240, QStringLiteral("%p / %P"),
            pageNumberFont(), ReportAlign::Center);
    b.picture(pictureName, 0, 60, 1875, 555, false);
}

// ---- Group header blocks ------------------------------------------------------

enum class ResultsVariant { Detailed, Concise, Residential };

// Block 1: calculation results.
void resultsBlock(ProjectLayout& p, int top, ResultsVariant v) {
    // Rows are placed by a running y, so leaving one out moves up those below it. The block takes
    // no limit for its end; the caller must put the next block far enough down. With top 150 the
    // Detailed form ends at 4440, and detailedLayout puts the inputs at 4830.
    auto& b = p.b;
    const int gap = v == ResultsVariant::Concise ? 60 : 100;
    p.blockHeading(QStringLiteral("CalculationResultsLabel"), top, QStringLiteral("*Calculation Results"));
    // The frame is added before the rows, with height 0, because its height is known only after
    // the last row is placed.
    ReportControl& frame = b.box(QStringLiteral("Shape3"), 0, top + 315, PageWidth, 0, Qt::white, false);
    // Adding controls can move the storage of the section and leave the reference dangling, so the
    // index is kept and the frame is looked up again at the end.
    const size_t frameIndex = size_t(&frame - b.current().controls.data());
    const int headingTop = top + 375;
    if (v != ResultsVariant::Residential) {
        b.label(QStringLiteral("DesignMethodLabel"), 165, headingTop, 1500, RowHeight,
                QStringLiteral("*Design Method:"), rowCaptionFont());
        b.label(QStringLiteral("DesignMethodTextLabel"), 1725, headingTop, 2400, RowHeight,
                QStringLiteral("*Monthly"), resultValueFont());
    }
    b.label(QStringLiteral("CoolingLabel"), 4275, headingTop, 2250, 240, QStringLiteral("*COOLING"),
            columnHeadingFont(), ReportAlign::Left);
    b.label(QStringLiteral("HeatingLabel"), 6630, headingTop, 2250, 240, QStringLiteral("*HEATING"),
            columnHeadingFont(), ReportAlign::Left);
    int y = top + 660;
    // The grey area covers the three length rows: it starts 15 above the first and is 3 * 255 + 15
    // = 780 high. A row added to that loop needs the factor raised with it.
    b.box(QStringLiteral("Shape2"), 30, y - 15, PageWidth - 60, 3 * Pitch + 15, Grey224, true);
    for (const char* x : {"TotalLength", "BoreholeNumber", "BoreholeLength"}) {
        p.coolHeat(QLatin1String(x), y);
        y += Pitch;
    }
    // The short forms keep no prediction time rows: the year a Design Day
    // length is sized for stands under the lengths.
    if (v != ResultsVariant::Detailed) {
        // Ends at 8880, level with the heating column, since 1065 and 75 are taken off the page
        // width. The Detailed form gets a control of this name from predictionRows instead, so a
        // layout holds the name once.
        b.label(QStringLiteral("GoverningYearTextLabel"), 1065, y + gap / 2, PageWidth - 1065 - 75, RowHeight,
                QString(), inputValueFont());
        y += Pitch;
    }
    y += gap;
    // The residential form has neither this row nor the gap after it. Its gap above still
    // separates the lengths from the unit temperatures.
    if (v != ResultsVariant::Residential) {
        p.coolHeat(QStringLiteral("GroundTemperatureChange"), y);
        y += Pitch + gap;
    }
    for (const char* x : {"UnitInlet", "UnitOutlet"}) {
        p.coolHeat(QLatin1String(x), y);
        y += Pitch;
    }
    y += gap;
    QStringList power = {QStringLiteral("TotalCapacity"), QStringLiteral("PeakLoad"),
                         QStringLiteral("PeakDemand"), QStringLiteral("PumpCOP"),
                         QStringLiteral("SystemCOP")};
    // The concise form lists PeakLoad before TotalCapacity. Only the order changes; names and
    // values stay the same.
    if (v == ResultsVariant::Concise) power.swapItemsAt(0, 1);
    for (const QString& x : power) {
        p.coolHeat(x, y);
        y += Pitch;
    }
    // Without the average power row a gap sets the flow rate apart; in the other two forms the
    // flow rate follows that row directly.
    if (v == ResultsVariant::Residential)
        y += gap;
    else {
        p.coolHeat(QStringLiteral("AverageAnnualPower"), y, QStringLiteral("AverageAnnualPowerCoolingLabel"),
                   QStringLiteral("AverageAnnualPowerHeatingLabel"));
        y += Pitch;
    }
    // The frame closes 45 under this row. In the residential form with top 0 the row stands at
    // 3765 and the frame ends at 3765 + 225 + 45 = 4035, exactly where residentialLayout starts
    // its input block (3780 + 255). Anything added above it moves this end down.
    p.coolHeat(QStringLiteral("SystemFlowRate"), y);
    // The frame closes under its last row.
    b.current().controls[frameIndex].height = y + RowHeight + 45 - (top + 315);
}

// Block 2: input parameters, fluid and soil.
// `nextTop`: where the next block's heading stands; the rows close up where
// the standard pitch would run into it.
void inputBlock(ProjectLayout& p, int top, int nextTop, bool residential) {
    auto& b = p.b;
    p.blockHeading(QStringLiteral("InputParametersLabel"), top, QStringLiteral("*Input Parameters"));
    p.barWithHeadings(top + 330, {{QStringLiteral("FluidLabel"), QStringLiteral("*Fluid")},
                                  {QStringLiteral("SoilLabel"), QStringLiteral("*Soil")}});
    // The residential form keeps two rows in each column. In the full form the fluid has four rows
    // and the soil three, and the longer column sets the height of both frames.
    const QStringList fluid = residential
                                  ? QStringList{QStringLiteral("FlowRatePerTon"), QStringLiteral("FluidType")}
                                  : QStringList{QStringLiteral("FlowRatePerTon"), QStringLiteral("FluidType"),
                                                QStringLiteral("SpecificHeat"), QStringLiteral("Density")};
    const QStringList soil =
        residential ? QStringList{QStringLiteral("GroundTemp"), QStringLiteral("SoilType")}
                    : QStringList{QStringLiteral("GroundTemp"), QStringLiteral("ThermalConductivity"),
                                  QStringLiteral("ThermalDiffusivity")};
    const int rows = int(std::max(fluid.size(), soil.size()));
    // The last row has to end 75 above nextTop. With top 4470 and nextTop 6105 the room is 1635 -
    // 645 - 225 - 75 = 690, and 690 / 3 = 230 becomes the pitch. A result below RowHeight (225)
    // would make rows overlap. max() avoids a division by zero for a single row.
    const int pitch = std::min(Pitch, (nextTop - top - 645 - RowHeight - 75) / std::max(1, rows - 1));
    // Measured from the pitch in use, so the frame shrinks along with the rows. In the example it
    // is 3 * 230 + 225 + 90 = 1005 high and ends at 6075, 30 above the next block.
    const int frame = (rows - 1) * pitch + RowHeight + 90;
    b.box(p.nextShape(), 0, top + 600, Half, frame, Qt::white, false);
    b.box(p.nextShape(), RightHalf, top + 600, Half, frame, Qt::white, false);
    for (int i = 0; i < fluid.size(); ++i) {
        if (fluid[i] == QLatin1String("FluidType"))
            p.pair(fluid[i], 120, top + 645 + i * pitch, 1800, 2370, QStringLiteral("*Fluid:"));
        else
            p.pair(fluid[i], 120, top + 645 + i * pitch, 1800, 2370);
        // pair() stores "0.0" in each value, which makes no sense for a fluid name, so the stored
        // text is replaced. The pointer needs no check because the control was created just above.
        if (fluid[i] == QLatin1String("FluidType"))
            b.current().control(QStringLiteral("FluidTypeTextLabel"))->caption = QStringLiteral("100% Water");
    }
    for (int i = 0; i < soil.size(); ++i)
        p.pair(soil[i], RightHalf + 120, top + 645 + i * pitch, 1800, 2370);
}

// Concise puts all eight rows in two columns, Detailed lists them in one, and Residential keeps
// four of them.
enum class PipingVariant { Detailed, Concise, Residential };

// Block 3: borehole piping.
void pipingBlock(ProjectLayout& p, int top, PipingVariant v) {
    auto& b = p.b;
    p.bar(QStringLiteral("PipingLabel"), 0, top, PageWidth, QStringLiteral("*Piping"));
    // The order matters for the concise form, which puts the first four in the left half and the
    // last four in the right. Inserting a name here changes that split, and the loops there still
    // stop at eight.
    const QStringList all = {QStringLiteral("PipeSize"),
                             QStringLiteral("FlowType"),
                             QStringLiteral("PipeResistance"),
                             QStringLiteral("Configuration"),
                             QStringLiteral("RadialPlacement"),
                             QStringLiteral("BoreholeDiameter"),
                             QStringLiteral("GroutThermalConductivity"),
                             QStringLiteral("BoreholeThermalResistance")};
    if (v == PipingVariant::Concise) {
        b.box(p.nextShape(), 0, top + BarHeight, PageWidth, 4 * Pitch + 90, Qt::white, false);
        // The line divides the halves, starting 30 below the top of the frame and ending 60 above
        // its bottom. The name Line1 is used by loadsBlock too, so this variant cannot share a
        // layout with the loads block.
        b.line(QStringLiteral("Line1"), Half, top + BarHeight + 30, 0, 4 * Pitch, QColor(192, 192, 192));
        for (int i = 0; i < 4; ++i)
            p.pair(all[i], 120, top + 315 + i * Pitch, 1900, 2300);
        for (int i = 4; i < 8; ++i)
            p.pair(all[i], RightHalf + 120, top + 315 + (i - 4) * Pitch, 1900, 2300);
        return;
    }
    const QStringList rows =
        v == PipingVariant::Residential
            ? QStringList{QStringLiteral("PipeSize"), QStringLiteral("FlowType"),
                          QStringLiteral("BoreholeDiameter"), QStringLiteral("GroutThermalConductivity")}
            : all;
    // The height follows the number of rows: eight rows give 2130, four give 1110. The block does
    // not close up for its successor, so the caller has to leave that room.
    b.box(p.nextShape(), 0, top + BarHeight, PageWidth, int(rows.size()) * Pitch + 90, Qt::white, false);
    for (int i = 0; i < rows.size(); ++i)
        p.pair(rows[i], 120, top + 315 + i * Pitch, 2700, 5900);
}

// Block 4: continuation heading.
void continuationHeading(ProjectLayout& p, int top) {
    // Needs a name of its own because the section already has an InputParametersLabel from the
    // input block.
    p.blockHeading(QStringLiteral("InputParametersContLabel"), top,
                   QStringLiteral("*Input Parameters (Cont.)"));
}

// The prediction time rows (right column of block 5, middle third of the concise form).
// `withYear`: a fifth row under them for the year a Design Day length is sized for.
void predictionRows(ProjectLayout& p, int left, int top, int width, bool withYear = false) {
    // Fills four rows at the standard pitch, or five with the year. The steps are fixed, so
    // horizontalPipingBlock writes out the same controls itself where it needs closer rows.
    auto& b = p.b;
    // Multiplied before it is divided, so integer arithmetic drops less than one unit. With width
    // 4230 the captions get 1903 and the values 4230 - 1903 - 120 = 2207, which leaves 60 free at
    // the right.
    const int cap = width * 45 / 100;
    p.pair(QStringLiteral("Time"), left, top, cap, width - cap - 120, QStringLiteral("*Time:"));
    b.label(QStringLiteral("LongTermSoilTemperaturesLabel"), left, top + Pitch, width - 60, RowHeight,
            QStringLiteral("*Long Term Soil Temperatures:"), rowCaptionFont());
    b.label(QStringLiteral("LongTermSoilTemperaturesCoolingLabel"), left, top + 2 * Pitch, cap, RowHeight,
            QStringLiteral("*Cooling:"), sideCaptionFont(), ReportAlign::Right);
    b.label(QStringLiteral("LongTermSoilTemperaturesCoolingTextLabel"), left + cap + 60, top + 2 * Pitch,
            width - cap - 120, RowHeight, QStringLiteral("0.0"), inputValueFont());
    b.label(QStringLiteral("LongTermSoilTemperaturesHeatingLabel"), left, top + 3 * Pitch, cap, RowHeight,
            QStringLiteral("*Heating:"), sideCaptionFont(), ReportAlign::Right);
    b.label(QStringLiteral("LongTermSoilTemperaturesHeatingTextLabel"), left + cap + 60, top + 3 * Pitch,
            width - cap - 120, RowHeight, QStringLiteral("0.0"), inputValueFont());
    // Without the year the label is not created at all. The short borehole form passes false since
    // its results block already has a control of this name.
    if (withYear)
        b.label(QStringLiteral("GoverningYearTextLabel"), left, top + 4 * Pitch, width - 60, RowHeight,
                QString(), inputValueFont());
}

// The extra power rows.
void extraPowerRows(ProjectLayout& p, int left, int top, int width, bool residential, int pitch = Pitch) {
    // Captions are longer here than in the prediction rows and get 55 percent. For width 4230 that
    // is 2326, with 1784 left for the values.
    const int cap = width * 55 / 100;
    QStringList rows = {QStringLiteral("CirculationPumpPower")};
    // `residential` really means that only the circulation pump row is drawn. The surface water
    // form passes true in both its variants and adds AdditionalPower itself where it wants it.
    if (!residential)
        rows << QStringLiteral("CoolingTowerPump") << QStringLiteral("CoolingTowerFan")
             << QStringLiteral("AdditionalPower");
    for (int i = 0; i < rows.size(); ++i)
        p.pair(rows[i], left, top + i * pitch, cap, width - cap - 120);
}

// DetailedNoGridCaption differs from Detailed only in leaving out the caption in front of the grid
// file name. Concise adds a third column for the extra power, and Residential puts the heat pumps
// where the time period would be.
enum class PatternVariant { Detailed, DetailedNoGridCaption, Concise, Residential };

// Declared ahead of its definition because the residential pattern block draws these rows in its
// right half.
void heatPumpRows(ProjectLayout& p, int left, int top, int width, bool withSeriesLabel);

// Block 5: pattern and prediction time.
void patternBlock(ProjectLayout& p, int top, PatternVariant v) {
    auto& b = p.b;
    // This form includes the extra power rows and their ExtrakWLabel heading. A layout that uses
    // it must not also call extraPowerBlock, or those names would occur twice.
    if (v == PatternVariant::Concise) {
        p.barWithHeadings(top,
                          {{QStringLiteral("PatternLabel"), QStringLiteral("*Pattern")},
                           {QStringLiteral("PredictionTimeLabel"), QStringLiteral("*Modeling Time Period")},
                           {QStringLiteral("ExtrakWLabel"), QStringLiteral("*Extra kW")}});
        const int third = PageWidth / 3;
        b.box(p.nextShape(), 0, top + BarHeight, PageWidth, 4 * Pitch + 90, Qt::white, false);
        // Caption and value names are listed in pairs because they follow no common pattern
        // ("Small" in three of them, a lower-case f in fixedLengthModeLabel). Lookups depend on
        // the exact spelling.
        const char* names[][2] = {{"ArrangementLabel", "ArrangementSmallTextLabel"},
                                  {"BoreholeSeparationLabel", "BoreholeSeparationSmallTextLabel"},
                                  {"BoresPerCircuitLabel", "BoresPerCircuitSmallTextLabel"},
                                  {"fixedLengthModeLabel", "FixedLengthModeTextLabel"}};
        for (int i = 0; i < 4; ++i) {
            const QString capName = QLatin1String(names[i][0]);
            // The caption is derived by cutting the five letters of "Label" off the name:
            // ArrangementLabel gives "*Arrangement:". The fixed length row has a stored text of
            // its own.
            const QString stored = capName == QLatin1String("fixedLengthModeLabel")
                                       ? QStringLiteral("Fixed Length Mode")
                                       : QStringLiteral("*") + capName.chopped(5) + QLatin1Char(':');
            b.label(capName, 90, top + 315 + i * Pitch, 1800, RowHeight, stored, rowCaptionFont());
            b.label(QLatin1String(names[i][1]), 1920, top + 315 + i * Pitch, third - 1950, RowHeight,
                    QStringLiteral("0.0"), inputValueFont());
        }
        predictionRows(p, third + 90, top + 315, third - 120);
        extraPowerRows(p, 2 * third + 90, top + 315, third - 120, false);
        return;
    }
    const bool residential = v == PatternVariant::Residential;
    // The residential form names its right heading Label1, as there is no time period under it but
    // the heat pump rows.
    p.barWithHeadings(
        top, {{QStringLiteral("PatternLabel"), QStringLiteral("*Pattern")},
              {residential ? QStringLiteral("Label1") : QStringLiteral("PredictionTimeLabel"),
               residential ? QStringLiteral("Heat Pumps") : QStringLiteral("*Modeling Time Period")}});
    // The taller column decides. Detailed has six value rows plus the grid file row on the left,
    // hence seven. Residential has four on the left but six heat pump rows on the right. A row
    // added to either column may need a higher count.
    const int rows = residential ? 6 : 7;
    b.box(p.nextShape(), 0, top + BarHeight, Half, rows * Pitch + 90, Qt::white, false);
    b.box(p.nextShape(), RightHalf, top + BarHeight, Half, rows * Pitch + 90, Qt::white, false);
    QStringList left = {QStringLiteral("Arrangement"), QStringLiteral("TotalBoreholeNumber"),
                        QStringLiteral("BoreholeSeparation")};
    if (!residential) left << QStringLiteral("BoresPerCircuit");
    left << QStringLiteral("FixedLengthMode");
    if (!residential) left << QStringLiteral("ExternalGridFileMode");
    int y = top + 315;
    for (const QString& x : left) {
        p.pair(x, 120, y, 2100, 2100);
        y += Pitch;
    }
    // The grid file name takes the seventh row. Only its caption depends on the variant; the name
    // label itself is created in both detailed forms and stays at 1080, so nothing moves when the
    // caption is absent.
    if (!residential) {
        if (v == PatternVariant::Detailed)
            b.label(QStringLiteral("ExternalGridFileNameLabel"), 120, y, 900, RowHeight,
                    QStringLiteral("*File:"), rowCaptionFont());
        b.label(QStringLiteral("ExternalFileModeTextLabel"), 1080, y, 3300, RowHeight,
                QStringLiteral("*GridFile.grd"), reportFont(Arial, 8.25, false, true));
        // The year goes in the fifth row. The frame is seven rows high on this side too, so it
        // fits without a change to the frame.
        predictionRows(p, RightHalf + 120, top + 315, Half - 240, true);
        return;
    }
    // Residential: the heat pump rows of block 6 on the right, under Label1.
    heatPumpRows(p, RightHalf + 120, top + 315, Half - 240, true);
}

// The heat pump rows of block 6 (left column), from `top`.
void heatPumpRows(ProjectLayout& p, int left, int top, int width, bool withSeriesLabel) {
    // Needs six rows at the standard pitch below `top`; the caller draws the frame. It uses the
    // fonts of the ProjectLayout, so the surface water layouts get their own style from the same
    // code.
    auto& b = p.b;
    const int cap = 1800;
    b.label(QStringLiteral("ManufacturerLabel"), left, top, cap, RowHeight, QStringLiteral("*Manufacturer:"),
            p.captionFont);
    b.label(QStringLiteral("ManufacturerTextLabel"), left + cap + 60, top, width - cap - 60, RowHeight,
            QStringLiteral("*Manufacturer"), p.valueFont);
    // Only the caption can be left out. The series value is always created and keeps its place, so
    // code that fills it works for each layout that has these rows.
    if (withSeriesLabel)
        b.label(QStringLiteral("SeriesLabel"), left, top + Pitch, cap, RowHeight, QStringLiteral("*Series:"),
                p.captionFont);
    b.label(QStringLiteral("SeriesTextLabel"), left + cap + 60, top + Pitch, width - cap - 60, RowHeight,
            QStringLiteral("*Series"), p.valueFont);
    b.label(QStringLiteral("LoadTempsLabel"), left, top + 2 * Pitch, width, RowHeight,
            QStringLiteral("*Design Heat Pump Inlet Load Temperatures:"), p.captionFont);
    // The two temperature columns take the room the short row captions
    // leave, a gutter apart, so that "Refrigeración (WB)" and "Calefacción
    // (DB)" each keep to one line and to themselves.
    const int tempCap = 1260;
    // The 180 are three gutters of 60: before, between and after the columns. With width 4230 each
    // column is (4230 - 1260 - 180) / 2 = 1395 wide, and the second ends at 1320 + 1455 + 1395 =
    // 4170 from `left`.
    const int tempCol = (width - tempCap - 180) / 2;
    const int coolLeft = left + tempCap + 60, heatLeft = coolLeft + tempCol + 60;
    b.label(QStringLiteral("CoolingLabel2"), coolLeft, top + 3 * Pitch, tempCol, RowHeight,
            QStringLiteral("*Cooling (WB)"), sideCaptionFont(), ReportAlign::Center);
    b.label(QStringLiteral("HeatingLabel2"), heatLeft, top + 3 * Pitch, tempCol, RowHeight,
            QStringLiteral("*Heating (DB)"), sideCaptionFont(), ReportAlign::Center);
    b.label(QStringLiteral("WaterToAirLabel"), left, top + 4 * Pitch, tempCap, RowHeight,
            QStringLiteral("*Water to Air:"), p.captionFont);
    b.label(QStringLiteral("WALoadTempCoolLabel"), coolLeft, top + 4 * Pitch, tempCol, RowHeight,
            QStringLiteral("0.0"), p.valueFont, ReportAlign::Center);
    b.label(QStringLiteral("WALoadTempHeatLabel"), heatLeft, top + 4 * Pitch, tempCol, RowHeight,
            QStringLiteral("0.0"), p.valueFont, ReportAlign::Center);
    b.label(QStringLiteral("WaterToWaterLabel"), left, top + 5 * Pitch, tempCap, RowHeight,
            QStringLiteral("*Water to Water:"), p.captionFont);
    b.label(QStringLiteral("WWLoadTempCoolLabel"), coolLeft, top + 5 * Pitch, tempCol, RowHeight,
            QStringLiteral("0.0"), p.valueFont, ReportAlign::Center);
    b.label(QStringLiteral("WWLoadTempHeatLabel"), heatLeft, top + 5 * Pitch, tempCol, RowHeight,
            QStringLiteral("0.0"), p.valueFont, ReportAlign::Center);
}

// Block 6: heat pumps and the optional boiler and cooling tower (hybrid shares).
void heatPumpBlock(ProjectLayout& p, int top, bool withSeriesLabel, const QString& hoursCaptionName,
                   int frameRows = 7) {
    // frameRows sets only the height of the two frames, not the rows. Both sides fill six rows,
    // the last ending at top + 1815, so six is the smallest value that fits: the frame then closes
    // at top + 270 + 6 * 255 + 60 = top + 1860.
    auto& b = p.b;
    p.barWithHeadings(
        top, {{QStringLiteral("HeatPumpLabel"), QStringLiteral("*Default Heat Pumps")},
              {QStringLiteral("OptionalBoilerCoolingTowerLabel"), QStringLiteral("*Optional Boiler")}});
    b.box(p.nextShape(), 0, top + BarHeight, Half, frameRows * Pitch + 60, Qt::white, false);
    b.box(p.nextShape(), RightHalf, top + BarHeight, Half, frameRows * Pitch + 60, Qt::white, false);
    heatPumpRows(p, 120, top + 315, Half - 240, withSeriesLabel);
    const int left = RightHalf + 120, cap = 2000, col = 1100;
    // With left at 4605 the columns start at 6665 and 7825, and the second ends at 8925, just
    // inside the page.
    const int c1 = left + cap + 60, c2 = c1 + col + 60;
    int y = top + 315;
    b.label(QStringLiteral("OptionalCoolingTowerLabel"), c1, y, col, RowHeight,
            QStringLiteral("*Cooling Tower"), sideCaptionFont(), ReportAlign::Center);
    b.label(QStringLiteral("BoilerLabel"), c2, y, col, RowHeight, QStringLiteral("*Boiler"),
            sideCaptionFont(), ReportAlign::Center);
    // Each line gives the caption, the cooling tower value and the boiler value. The names are
    // irregular (CondenserCapacityTextLabel beside BoilerCapacityTextLabel1), so they are spelled
    // out rather than built.
    const char* rows[][3] = {
        {"LoadBalanceLabel", "LoadBalanceTextLabel", "LoadBalanceTextLabel1"},
        {"CapacityLabel", "CondenserCapacityTextLabel", "BoilerCapacityTextLabel1"},
        {"CoolingTowerFlowRateLabel", "CoolingTowerFlowRateTextLabel", "CoolingTowerFlowRateTextLabel1"},
        {"CoolingRangeLabel", "CoolingRangeTextLabel", "CoolingRangeTextLabel1"}};
    for (const auto& r : rows) {
        y += Pitch;
        b.label(QLatin1String(r[0]), left, y, cap, RowHeight, QStringLiteral("*") + QLatin1String(r[0]),
                rowCaptionFont());
        b.label(QLatin1String(r[1]), c1, y, col, RowHeight, QStringLiteral("0.0"), inputValueFont(),
                ReportAlign::Center);
        b.label(QLatin1String(r[2]), c2, y, col, RowHeight, QStringLiteral("0.0"), inputValueFont(),
                ReportAlign::Center);
    }
    y += Pitch;
    // The caption's name is a parameter because detailedLayout calls it Label5 while the other
    // callers use CoolingTowerHoursLabel. The caption and its value both start hidden, but they
    // still take up the sixth row.
    b.label(hoursCaptionName, left, y, cap, RowHeight, QStringLiteral("*Annual Operating Hours (hr/yr):"),
            rowCaptionFont())
        .visible = false;
    b.label(QStringLiteral("CoolingTowerHoursTextLabel"), c1, y, col, RowHeight, QStringLiteral("0"),
            inputValueFont(), ReportAlign::Center)
        .visible = false;
}

// Block 7: extra power and the loads file.
// `nextTop`: where the block below it may stand (0: anywhere); the rows
// close up to end above it.
void extraPowerBlock(ProjectLayout& p, int top, bool residential, int nextTop = 0) {
    auto& b = p.b;
    p.barWithHeadings(top, {{QStringLiteral("ExtrakWLabel"), QStringLiteral("*Extra kW")},
                            {QStringLiteral("LoadsFileLabel"), QStringLiteral("*Loads File")}});
    // The residential form draws a single power row but counts two, which gives the frame the
    // height the loads file name needs: that label ends at top + 645 and the frame at top + 870.
    const int rows = residential ? 2 : 4;
    int pitch = Pitch, frame = rows * Pitch + 90;
    if (nextTop > 0) {
        // With top 15675 and nextTop 16900, as in horizontalDetailedLayout, the room is 16900 - 75
        // - 15975 - 225 = 625, and 625 / 3 gives a pitch of 208. The last row then ends at 16824.
        // rows is 2 or 4, so the divisor is never zero.
        pitch = std::min(Pitch, (nextTop - 75 - (top + 300) - RowHeight) / (rows - 1));
        // In the same example the frame gets 16900 - 30 - 15945 = 925 instead of 1110 and ends 30
        // above nextTop.
        frame = std::min(frame, nextTop - 30 - (top + BarHeight));
    }
    b.box(p.nextShape(), 0, top + BarHeight, Half, frame, Qt::white, false);
    b.box(p.nextShape(), RightHalf, top + BarHeight, Half, frame, Qt::white, false);
    // With a limit the rows begin 15 higher, at top + 300, the same offset that the pitch above is
    // worked out from. The two have to stay equal.
    extraPowerRows(p, 120, top + (nextTop > 0 ? 300 : 315), Half - 240, residential, pitch);
    b.label(QStringLiteral("LoadsFilenameLabel"), RightHalf + 120, top + 345, Half - 240, 300,
            QStringLiteral("*Untitled.zon"), loadsFileNameFont(), ReportAlign::Center);
}

// Block 8: energy pile (rptBH2).
void pileBlock(ProjectLayout& p) {
    // Works with fixed positions and fixed shape names, unlike the other borehole blocks, so it
    // fits only the detailed layout, which reserves the numbers 18 and 19 for it. Bar, frame and
    // rows have to be moved together: 17625 + 270 = 17895, and the first row stands 60 below that.
    auto& b = p.b;
    p.bar(QStringLiteral("PileLabel"), 0, 17625, PageWidth, QStringLiteral("*Energy Pile"),
          QStringLiteral("Shape18"));
    b.box(QStringLiteral("Shape19"), 0, 17895, 8940, 1890, Qt::white, false);
    int y = 17955;
    for (const char* x : {"PileSize", "PileExternalDiameter", "PileWallThickness", "PileCementConductivity",
                          "PileGroutConductivity", "PileInsulationDepth"}) {
        p.pair(QLatin1String(x), 120, y, 2700, 5900);
        y += Pitch;
    }
}

// Block 14: loads (design day, hours, monthly table; the hourly note in rptBHLoads2).
// `monthlyEnd`: where the block after the monthly table begins; the month
// rows close up where the standard pitch would run into it.
void loadsBlock(ProjectLayout& p, int top, int monthlyTop, int monthlyEnd, bool loadsLayout, int hourlyTop) {
    // Draws the design day table, the full-load hours and the monthly table. `loadsLayout` adds
    // the monthly heading bar and the hourly note and picks the name of the main heading;
    // hourlyTop is read only in that case, so the other caller passes 0.
    auto& b = p.b;
    if (loadsLayout)
        p.bar(QStringLiteral("LoadsDataLabel"), 0, top, PageWidth, QStringLiteral("*Loads"));
    else
        p.bar(QStringLiteral("LoadsCategoryLabel"), 0, top, PageWidth, QStringLiteral("Loads"));
    b.label(QStringLiteral("DesignDayLoadsLabel"), 0, top + 330, 5400, 240,
            QStringLiteral("*Design Day Loads"), subHeadingFont(), ReportAlign::Center);
    b.box(p.nextShape(), 0, top + 600, 5400, 1800, Qt::white, false);
    const ReportFont head = reportFont(TNR, 9.75, false, true);
    b.label(QStringLiteral("HeatGainsLabel"), 2100, top + 660, 1500, RowHeight, QStringLiteral("*Heat Gains"),
            head, ReportAlign::Center);
    b.label(QStringLiteral("HeatLossesLabel"), 3750, top + 660, 1500, RowHeight,
            QStringLiteral("*Heat Losses"), head, ReportAlign::Center);
    b.label(QStringLiteral("TimeOfDayLabel"), 120, top + 900, 1800, RowHeight, QStringLiteral("Time of Day"),
            head, ReportAlign::Center);
    b.label(QStringLiteral("HeatGainsUnitsLabel"), 2100, top + 900, 1500, RowHeight,
            QStringLiteral("(KBtu/Hr)"), head, ReportAlign::Center);
    b.label(QStringLiteral("HeatLossesUnitsLabel"), 3750, top + 900, 1500, RowHeight,
            QStringLiteral("(KBtu/Hr)"), head, ReportAlign::Center);
    // Closes the three heading rows of the design day table. pipingBlock in its concise form uses
    // the name Line1 as well, which is why the two cannot meet in one layout.
    b.line(QStringLiteral("Line1"), 120, top + 1170, 5160, 0);
    // One name serves three controls of a row: EightToNoon gives EightToNoonLabel,
    // GainsEightToNoonTextLabel and LossesEightToNoonTextLabel. The two arrays are matched by
    // position.
    const char* periods[] = {"EightToNoon", "NoonToFour", "FourToEight", "EightToEight"};
    const char* stored[] = {"8 a.m. - Noon", "Noon - 4 p.m.", "4 p.m. - 8 p.m.", "8 p.m. - 8 a.m."};
    for (int i = 0; i < 4; ++i) {
        const QString x = QLatin1String(periods[i]);
        const int y = top + 1230 + i * Pitch;
        b.label(x + QStringLiteral("Label"), 120, y, 1800, RowHeight, QLatin1String(stored[i]),
                rowCaptionFont(), ReportAlign::Right);
        b.label(QStringLiteral("Gains") + x + QStringLiteral("TextLabel"), 2100, y, 1500, RowHeight,
                QStringLiteral("0"), inputValueFont(), ReportAlign::Center);
        b.label(QStringLiteral("Losses") + x + QStringLiteral("TextLabel"), 3750, y, 1500, RowHeight,
                QStringLiteral("0"), inputValueFont(), ReportAlign::Center);
    }
    b.label(QStringLiteral("HoursLabel"), 5550, top + 660, 3300, RowHeight,
            QStringLiteral("*Annual Equivalent Full-Load Hours"), columnHeadingFont(), ReportAlign::Center);
    b.label(QStringLiteral("CoolingAnnualEquivHoursLabel"), 5550, top + 960, 1800, RowHeight,
            QStringLiteral("Cooling:"), sideCaptionFont(), ReportAlign::Right);
    b.label(QStringLiteral("CoolingAnnualEquivHoursTextLabel"), 7410, top + 960, 1400, RowHeight,
            QStringLiteral("0"), inputValueFont());
    b.label(QStringLiteral("HeatingAnnualEquivHoursLabel"), 5550, top + 1215, 1800, RowHeight,
            QStringLiteral("Heating:"), sideCaptionFont(), ReportAlign::Right);
    b.label(QStringLiteral("HeatingAnnualEquivHoursTextLabel"), 7410, top + 1215, 1400, RowHeight,
            QStringLiteral("0"), inputValueFont());
    b.label(QStringLiteral("DaysPerWeekLabel"), 5550, top + 1545, 1800, RowHeight,
            QStringLiteral("*Days Occupied per Week:"), sideCaptionFont(), ReportAlign::Right);
    b.label(QStringLiteral("DaysOccupiedTextLabel"), 7410, top + 1545, 1400, RowHeight, QStringLiteral("0"),
            inputValueFont());
    b.box(p.nextShape(), 0, top + 2460, PageWidth, 330, Qt::white, false);
    b.label(QStringLiteral("MonthlyLoadsNextPageLabel"), 0, top + 2505, PageWidth, 240,
            QStringLiteral("*Monthly Loads on Next Page"), sideCaptionFont(), ReportAlign::Center);

    // Monthly table: announced as printed on the next page, so it opens one.
    int m = monthlyTop;
    // Remembers where the first control of the monthly part will be stored. Which control that is
    // depends on the layout: the box of the heading bar if there is one, otherwise the box behind
    // "*Cooling".
    const size_t monthlyFirst = b.current().controls.size();
    if (loadsLayout) {
        p.bar(QStringLiteral("MonthlyLoadsDataLabel"), 0, m, PageWidth,
              QStringLiteral("*Monthly Loads Data"));
        m += 330;
    }
    const ReportFont bold825 = reportFont(TNR, 8.25, true);
    b.box(p.nextShape(), 2250, m, 2550, 300, Qt::white, false);
    // Set only now because without a heading bar the index points past the end of the list until
    // the box above has been added. The break has to be on the first control of the part, or the
    // heading bar would stay behind on the previous page.
    b.current().controls[monthlyFirst].pageBreakBefore = true;
    b.label(QStringLiteral("CoolingLoadsLabel"), 2250, m + 45, 2550, RowHeight, QStringLiteral("*Cooling"),
            bold825, ReportAlign::Center);
    b.box(p.nextShape(), 5400, m, 2550, 300, Qt::white, false);
    b.label(QStringLiteral("HeatingLoadsLabel"), 5400, m + 45, 2550, RowHeight, QStringLiteral("*Heating"),
            bold825, ReportAlign::Center);
    // Each column is 1290 wide and right-aligned, so the figures end at 3090, 4665, 6225 and 7800.
    // Months, totals and peak hours all take their positions from here.
    const int cols[4] = {1800, 3375, 4935, 6510};
    const char* heads[4] = {"TotalCooling", "PeakCooling", "TotalHeating", "PeakHeating"};
    const char* units[4] = {"MBtu", "MBtu/hr", "MBtu", "MBtu/hr"};
    for (int c = 0; c < 4; ++c) {
        const QString h = QLatin1String(heads[c]);
        b.label(h + QStringLiteral("Label"), cols[c], m + 390, 1290, RowHeight, QStringLiteral("*") + h,
                bold825, ReportAlign::Right);
        b.label(h + QStringLiteral("Units"), cols[c], m + 615, 1290, RowHeight, QLatin1String(units[c]),
                reportFont(TNR, 8.25), ReportAlign::Right);
    }
    b.line(p.nextLine(), 300, m + 870, 7600, 0);
    // The short names end the value names (TextTotalCoolJan) and the long ones make the captions
    // (JanuaryLabel). Both arrays run from January to December and are read with the same index.
    const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const char* monthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                "July",    "August",   "September", "October", "November", "December"};
    // The sum taken off is what stands above and below the twelve rows. In loadsLayout m is 25485
    // and monthlyEnd 29925, so 4440 - 1590 = 2850, and 2850 / 12 gives 237 instead of 240. The
    // peak hours row then ends at 29889, above the hourly heading at 29925.
    const int monthPitch = std::min(240, (monthlyEnd - m - 930 - 60 - 345 - RowHeight - 30) / 12);
    for (int i = 0; i < 12; ++i) {
        const int y = m + 930 + i * monthPitch;
        const QString mon = QLatin1String(months[i]);
        b.label(QLatin1String(monthNames[i]) + QStringLiteral("Label"), 300, y, 1290, RowHeight,
                QStringLiteral("*") + QLatin1String(monthNames[i]), bold825);
        b.label(QStringLiteral("TextTotalCool") + mon, cols[0], y, 1290, RowHeight, QStringLiteral("Load"),
                inputValueFont(), ReportAlign::Right);
        b.label(QStringLiteral("TextPeakCool") + mon, cols[1], y, 1290, RowHeight, QStringLiteral("Peak"),
                inputValueFont(), ReportAlign::Right);
        b.label(QStringLiteral("TextTotalHeat") + mon, cols[2], y, 1290, RowHeight, QStringLiteral("Load"),
                inputValueFont(), ReportAlign::Right);
        b.label(QStringLiteral("TextPeakHeat") + mon, cols[3], y, 1290, RowHeight, QStringLiteral("Peak"),
                inputValueFont(), ReportAlign::Right);
    }
    const int totals = m + 930 + 12 * monthPitch + 60;
    b.line(p.nextLine(), 300, totals, 7600, 0);
    const ReportFont bold975 = reportFont(TNR, 9.75, true);
    // The totals have the names of the month values without a month: TextTotalCool beside
    // TextTotalCoolJan. Only the two total columns are summed here. TextPeakCool and TextPeakHeat,
    // further down, hold hours and not loads.
    b.label(QStringLiteral("TotalLabel"), 300, totals + 45, 1290, RowHeight, QStringLiteral("*Total"),
            bold975);
    b.label(QStringLiteral("TextTotalCool"), cols[0], totals + 45, 1290, RowHeight, QStringLiteral("MBtu"),
            bold975, ReportAlign::Right);
    b.label(QStringLiteral("TextTotalHeat"), cols[2], totals + 45, 1290, RowHeight, QStringLiteral("MBtu"),
            bold975, ReportAlign::Right);
    b.line(p.nextLine(), 300, totals + 300, 7600, 0);
    b.label(QStringLiteral("PeakHoursLabel"), 300, totals + 345, 1500, RowHeight,
            QStringLiteral("*Hours at Peak"), bold975);
    b.label(QStringLiteral("TextPeakCool"), cols[1], totals + 345, 1290, RowHeight, QStringLiteral("hours"),
            bold975, ReportAlign::Right);
    b.label(QStringLiteral("TextPeakHeat"), cols[3], totals + 345, 1290, RowHeight, QStringLiteral("hours"),
            bold975, ReportAlign::Right);

    if (!loadsLayout) return;
    // Hourly loads note.
    p.bar(QStringLiteral("HourlyLoadsDataLabel"), 0, hourlyTop, PageWidth,
          QStringLiteral("*Hourly Loads Data"));
    // Both rows store "*None", so a report whose fill leaves them alone says that no hourly data
    // is included.
    b.label(QStringLiteral("HourlyLoadsDataIncludedLabel"), 300, hourlyTop + 360, 1700, RowHeight,
            QStringLiteral("*Included:"), bold975);
    b.label(QStringLiteral("HourlyLoadsDataIncludedTextLabel"), 2100, hourlyTop + 360, 6600, RowHeight,
            QStringLiteral("*None"), inputValueFont());
    b.label(QStringLiteral("HourlyLoadsDataFileNameLabel"), 300, hourlyTop + 615, 1700, RowHeight,
            QStringLiteral("*File Name:"), bold975);
    b.label(QStringLiteral("HourlyLoadsDataFileNameTextLabel"), 2100, hourlyTop + 615, 6600, RowHeight,
            QStringLiteral("*None"), inputValueFont());
}

// A column of the temperature table. The field is at once the data field of the text box and the
// stem of three control names, so the heading, the unit and the values of a column cannot drift
// apart.
struct TempColumn {
    const char* field;
    int left, width;           // rptBHTemp2, rptBHTemp22
    int loadsLeft, loadsWidth; // rptBHLoadsTemps2
};
// The loads layout has its own set of positions because its columns are spaced a little
// differently. A changed column has to be adjusted in both sets if it should look the same in all
// three reports.
const TempColumn tempColumns[] = {
    {"Time", 265, 630, 195, 705},        {"Q", 1290, 630, 1350, 615},      {"Power", 2350, 615, 2325, 630},
    {"TBorehole", 3315, 585, 3170, 720}, {"Tf", 4080, 615, 4095, 570},     {"ExWT", 4830, 615, 4815, 720},
    {"EWT", 5715, 570, 5670, 735},       {"MinEWT", 6415, 780, 6515, 720}, {"MaxEWT", 7600, 810, 7555, 840},
};

// Block 15: monthly inlet temperature results, the key (rptBHLoadsTemps2) and
// the heading and unit rows of the temperature table.
void temperatureBlock(ProjectLayout& p, int top, int keyTop, int headingsTop, bool loadsTemps) {
    // keyTop is used only with loadsTemps, so temperatureLayout passes 0. headingsTop places the
    // heading rows of the table, whose values come from temperatureDetail in the section that
    // follows; both must be called with the same loadsTemps, or headings and values would not line
    // up.
    auto& b = p.b;
    p.bar(QStringLiteral("MonthlyInletTempResultsLabel"), 0, top, PageWidth,
          QStringLiteral("*Monthly Inlet Temperature Results"));
    b.box(p.nextShape(), 0, top + BarHeight, PageWidth, 1830, Qt::white, false);
    const ReportFont head = reportFont(TNR, 9.75, true);
    b.label(QStringLiteral("TempTextLabel"), 4500, top + 360, 1500, RowHeight, QStringLiteral("*Temp. (°F)"),
            head, ReportAlign::Center);
    b.label(QStringLiteral("MonthTextLabel"), 6300, top + 360, 1500, RowHeight, QStringLiteral("*Month"),
            head, ReportAlign::Center);
    const ReportFont underlined = reportFont(TNR, 9.75, false, false, true);
    // One result line: its caption and the names of its temperature and month values. The average
    // and peak groups use it alike.
    struct Line {
        const char* caption;
        const char* temp;
        const char* month;
    };
    b.label(QStringLiteral("AverageTempLabel"), 600, top + 615, 3600, RowHeight,
            QStringLiteral("*Average Temperature"), underlined);
    const Line avg[] = {{"MaxATLabel", "MaxATTempTextLabel", "MaxATMonthTextLabel"},
                        {"MinATLabel", "MinATTempTextLabel", "MinATMonthTextLabel"}};
    const Line peak[] = {{"MaxPTLabel", "MaxPTTempTextLabel", "MaxPTMonthTextLabel"},
                         {"MinPTLabel", "MinPTTempTextLabel", "MinPTMonthTextLabel"}};
    // y runs on through both groups: averages at top + 870 and 1125, the peak heading at top +
    // 1380, peaks at top + 1635 and 1890. The frame height above is a literal and does not follow
    // when a line is added.
    int y = top + 870;
    for (const Line& l : avg) {
        b.label(QLatin1String(l.caption), 900, y, 3450, RowHeight,
                QStringLiteral("*") + QLatin1String(l.caption), rowCaptionFont());
        b.label(QLatin1String(l.temp), 4500, y, 1500, RowHeight, QStringLiteral("0.0"), inputValueFont(),
                ReportAlign::Center);
        b.label(QLatin1String(l.month), 6300, y, 1500, RowHeight, QStringLiteral("0"), inputValueFont(),
                ReportAlign::Center);
        y += Pitch;
    }
    b.label(QStringLiteral("PeakTempLabel"), 600, y, 3600, RowHeight, QStringLiteral("*Peak Temperature"),
            underlined);
    y += Pitch;
    for (const Line& l : peak) {
        b.label(QLatin1String(l.caption), 900, y, 3450, RowHeight,
                QStringLiteral("*") + QLatin1String(l.caption), rowCaptionFont());
        b.label(QLatin1String(l.temp), 4500, y, 1500, RowHeight, QStringLiteral("0.0"), inputValueFont(),
                ReportAlign::Center);
        b.label(QLatin1String(l.month), 6300, y, 1500, RowHeight, QStringLiteral("0"), inputValueFont(),
                ReportAlign::Center);
        y += Pitch;
    }
    if (loadsTemps) {
        // The key explains the Q and Power columns and fits between the results and the table: it
        // starts at 33015, is 645 high and ends at 33660, ahead of the headings at 34155.
        b.box(p.nextShape(), 0, keyTop, PageWidth, 645, Qt::white, false);
        b.label(QStringLiteral("KeyLabel"), 120, keyTop + 60, 1000, RowHeight, QStringLiteral("*Key"), head);
        b.label(QStringLiteral("KeyQLabel"), 1200, keyTop + 60, 7600, RowHeight, QStringLiteral("*Q"),
                rowCaptionFont());
        b.label(QStringLiteral("KeyPowerLabel"), 1200, keyTop + 315, 7600, RowHeight,
                QStringLiteral("*Power"), rowCaptionFont());
    }
    const ReportFont headingFont = reportFont(Arial, 9.75, true);
    const ReportFont unitFont = reportFont(Arial, 8.25, true);
    for (const TempColumn& c : tempColumns) {
        const QString f = QLatin1String(c.field);
        const int left = loadsTemps ? c.loadsLeft : c.left;
        const int width = loadsTemps ? c.loadsWidth : c.width;
        // Headings reach 60 beyond their column on both sides, since a bold heading can be wider
        // than the figures under it. The text boxes keep the plain column width.
        b.label(f + QStringLiteral("LabelUnitsLabel"), left - 60, headingsTop, width + 120, 255,
                QStringLiteral("*") + f, headingFont, ReportAlign::Center);
        const QString stored =
            f == QLatin1String("Power") ? QStringLiteral("(kW-hr)") : QStringLiteral("*( )");
        b.label(f + QStringLiteral("UnitsLabel"), left - 60, headingsTop + 375, width + 120, RowHeight,
                stored, unitFont, ReportAlign::Center);
    }
    // The name depends on what came before: Line2 in the temperature reports, but Line5 after
    // loadsBlock, which takes 2 to 4.
    b.line(p.nextLine(), 0, headingsTop + 645, PageWidth, 0);
}

// The detail section of the temperature layouts: one bound text box per column.
void temperatureDetail(ProjectLayout& p, const QString& name, int height, bool loadsTemps) {
    // This opens a new section, so everything that belongs to the group header has to be added
    // before the call. The section gets level 1, under the group header at level 0.
    auto& b = p.b;
    b.section(name, ReportSectionKind::Detail, height, 1);
    for (const TempColumn& c : tempColumns) {
        const QString f = QLatin1String(c.field);
        // Each box is bound to the field of its column in FieldTemp and named after it, for
        // example txtTBorehole. As all boxes sit at top 0, one detail section is one line of the
        // table.
        b.textBox(QStringLiteral("txt") + f, loadsTemps ? c.loadsLeft : c.left, 0,
                  loadsTemps ? c.loadsWidth : c.width, 240, QStringLiteral("FieldTemp"), f,
                  reportFont(Arial, 8.25), ReportAlign::Right);
    }
}

// Block 16: comments.
void commentsBlock(ProjectLayout& p, int top) {
    // The text starts at top + 330 and is 2040 high, so a caller needs 2370 in its section.
    // detailedLayout has exactly that: 20190 + 2370 = 22560, its section height.
    auto& b = p.b;
    p.blockHeading(QStringLiteral("CommentsLabel"), top, QStringLiteral("*Comments"));
    auto& text = b.label(QStringLiteral("CommentsTextLabel"), 0, top + 330, PageWidth, 2040,
                         QStringLiteral("*Comments"), commentsFont());
    text.border = true;
    // Long comments make the label grow beyond its 2040. The layouts put this block under all
    // their others, so there is nothing below it in the section that could be covered.
    text.canGrow = true;
}

// ---- Layouts ------------------------------------------------------------------

void setCommon(ReportLayout& l, ProjectReportKind kind, const QString& caption, int width) {
    // Both names follow from the kind. layoutName is the report name with a 2 added, and the two
    // must not be confused; see projectLayoutName.
    l.layoutName = projectLayoutName(kind);
    l.name = projectReportName(kind);
    l.caption = caption;
    l.width = width;
    l.defaultFont = reportFont(Arial, 8.25);
    // The same table name that temperatureDetail binds its text boxes to; a change has to be made
    // in both places.
    l.chapters = {QStringLiteral("FieldTemp")};
}

// Opens a section and leaves it current. It stays empty only because the next call opens another
// one; a control added in between would land here.
void emptySection(ProjectLayout& p, const QString& name, ReportSectionKind kind, int height, int level = 0) {
    p.b.section(name, kind, height, level);
}

ReportLayout shortLayout() {
    ReportLayout l;
    setCommon(l, ProjectReportKind::BHShort, QStringLiteral("*Borehole Project Report - Concise"), 8955);
    // The ProjectLayout writes into l, and l is returned once all blocks are done. The other
    // layout functions follow the same pattern: header, page header, group header with the blocks,
    // detail, footers.
    ProjectLayout p(l);
    reportHeader(p, HeaderVariant::Concise, 969);
    emptySection(p, QStringLiteral("PageHeader"), ReportSectionKind::PageHeader, 6);
    p.b.section(QStringLiteral("ProjectID_Header"), ReportSectionKind::GroupHeader, 11229, 0);
    // With the year row the concise results end at 4455, which is why the input block starts at
    // 4275 + 255 = 4530. The blocks below carry the same added Pitch, so that their distances to
    // each other stay as they are.
    resultsBlock(p, 30, ResultsVariant::Concise);
    // One row lower than the results' year row leaves them; the heat pump
    // frame closes under its last row to keep the form on one page.
    inputBlock(p, 4275 + Pitch, 6075 + Pitch, false);
    pipingBlock(p, 6075 + Pitch, PipingVariant::Concise);
    patternBlock(p, 7530 + Pitch, PatternVariant::Concise);
    // Six frame rows close the block at 9240 + 1860 = 11100, within the section height of 11229;
    // the default of seven would reach 11355.
    heatPumpBlock(p, 8985 + Pitch, true, QStringLiteral("CoolingTowerHoursLabel"), 6);
    emptySection(p, QStringLiteral("Pumps_Detail"), ReportSectionKind::Detail, 0, 1);
    emptySection(p, QStringLiteral("ProjectID_Footer"), ReportSectionKind::GroupFooter, 0);
    pageFooter(p, 615);
    emptySection(p, QStringLiteral("ReportFooter"), ReportSectionKind::ReportFooter, 0);
    return l;
}

ReportLayout detailedLayout() {
    ReportLayout l;
    setCommon(l, ProjectReportKind::BH, QStringLiteral("*Borehole Project Report"), 8955);
    // Up to the extra power block the counter uses the numbers 4 to 17, so pileBlock can take
    // Shape18 and Shape19 for itself. A further box in a block before it would run into them
    // without this reservation.
    ProjectLayout p(l, {18, 19, 20});
    reportHeader(p, HeaderVariant::Full, 3195);
    emptySection(p, QStringLiteral("PageHeader"), ReportSectionKind::PageHeader, 0);
    p.b.section(QStringLiteral("ProjectID_Header"), ReportSectionKind::GroupHeader, 22560, 0);
    resultsBlock(p, 150, ResultsVariant::Detailed);
    inputBlock(p, 4830, 6600, false);
    pipingBlock(p, 6600, PipingVariant::Detailed);
    // The piping ends at 9000, and the blocks from here on stand under a heading of their own at
    // 11175.
    continuationHeading(p, 11175);
    patternBlock(p, 11640, PatternVariant::Detailed);
    heatPumpBlock(p, 13905, true, QStringLiteral("Label5"));
    extraPowerBlock(p, 16035, false);
    pileBlock(p);
    commentsBlock(p, 20190);
    emptySection(p, QStringLiteral("Pumps_Detail"), ReportSectionKind::Detail, 0, 1);
    emptySection(p, QStringLiteral("ProjectID_Footer"), ReportSectionKind::GroupFooter, 0);
    pageFooter(p, 690);
    emptySection(p, QStringLiteral("ReportFooter"), ReportSectionKind::ReportFooter, 0);
    return l;
}

ReportLayout loadsLayout() {
    ReportLayout l;
    setCommon(l, ProjectReportKind::BHLoads, QStringLiteral("*Borehole Project Reports - Loads"), 8970);
    ProjectLayout p(l);
    reportHeader(p, HeaderVariant::FullLowered, 3465);
    emptySection(p, QStringLiteral("PageHeader"), ReportSectionKind::PageHeader, 0);
    p.b.section(QStringLiteral("ProjID_Header"), ReportSectionKind::GroupHeader, 33525, 0);
    resultsBlock(p, 0, ResultsVariant::Detailed);
    // The room up to the piping is only 1635 here, so the input rows close up to a pitch of 230.
    inputBlock(p, 4470, 6105, false);
    pipingBlock(p, 6105, PipingVariant::Detailed);
    continuationHeading(p, 12450);
    patternBlock(p, 12915, PatternVariant::DetailedNoGridCaption);
    heatPumpBlock(p, 15150, false, QStringLiteral("CoolingTowerHoursLabel"));
    extraPowerBlock(p, 17235, false);
    // monthlyEnd and hourlyTop are both 29925: the month rows are fitted to end just above the
    // hourly note. Moving the note means changing both.
    loadsBlock(p, 18585, 25155, 29925, true, 29925);
    commentsBlock(p, 31110);
    emptySection(p, QStringLiteral("FieldTemps_Detail"), ReportSectionKind::Detail, 0, 1);
    emptySection(p, QStringLiteral("ProjID_Footer"), ReportSectionKind::GroupFooter, 0);
    pageFooter(p, 834);
    emptySection(p, QStringLiteral("ReportFooter"), ReportSectionKind::ReportFooter, 6);
    return l;
}

ReportLayout loadsTempsLayout() {
    ReportLayout l;
    setCommon(l, ProjectReportKind::BHLoadsTemps, QStringLiteral("*Project Report - Loads and Temperatures"),
              8970);
    ProjectLayout p(l);
    reportHeader(p, HeaderVariant::FullLowered, 3480);
    emptySection(p, QStringLiteral("PageHeader"), ReportSectionKind::PageHeader, 0);
    p.b.section(QStringLiteral("ProjID_Header"), ReportSectionKind::GroupHeader, 34830, 0);
    resultsBlock(p, 45, ResultsVariant::Detailed);
    inputBlock(p, 4410, 6210, false);
    pipingBlock(p, 6210, PipingVariant::Detailed);
    continuationHeading(p, 12720);
    patternBlock(p, 13050, PatternVariant::Detailed);
    heatPumpBlock(p, 15375, true, QStringLiteral("CoolingTowerHoursLabel"));
    extraPowerBlock(p, 17460, false);
    // No monthly heading and no hourly note in this report. The month rows are fitted to end above
    // the temperature results, so 30390 is repeated as the top of the next block.
    loadsBlock(p, 18855, 25965, 30390, false, 0);
    temperatureBlock(p, 30390, 33015, 34155, true);
    // Names the first label of the table's heading row, built in temperatureBlock from the field
    // Time and "LabelUnitsLabel". It has to be set while the group header is still the current
    // section, and it has to follow if the first column is renamed.
    p.b.current().repeatFrom = QStringLiteral("TimeLabelUnitsLabel");
    temperatureDetail(p, QStringLiteral("FieldTemp_Detail"), 300, true);
    p.b.section(QStringLiteral("ProjID_Footer"), ReportSectionKind::GroupFooter, 2460, 0);
    // The comments stand in the group footer here, after the temperature rows. In the group header
    // they would come between the table headings and the values. The footer height of 2460 leaves
    // 30 under the text, which ends at 390 + 2040 = 2430.
    p.blockHeading(QStringLiteral("CommentsLabel"), 60, QStringLiteral("*Comments"));
    auto& text = p.b.label(QStringLiteral("CommentsTextLabel"), 0, 390, 8955, 2040,
                           QStringLiteral("*Comments"), commentsFont());
    text.border = true;
    text.canGrow = true;
    pageFooter(p, 735);
    emptySection(p, QStringLiteral("ReportFooter"), ReportSectionKind::ReportFooter, 0);
    return l;
}

ReportLayout temperatureLayout(ProjectReportKind kind) {
    ReportLayout l;
    // Two kinds share this layout. They differ in names, caption and 24 units of header height;
    // the controls are the same.
    const bool first = kind == ProjectReportKind::BHTemp;
    setCommon(l, kind,
              first ? QStringLiteral("*Borehole Project Temperature Report")
                    : QStringLiteral("*Borehole Temperature Report"),
              8955);
    ProjectLayout p(l);
    reportHeader(p, HeaderVariant::Full, 3195);
    emptySection(p, QStringLiteral("PageHeader"), ReportSectionKind::PageHeader, 0);
    p.b.section(QStringLiteral("ProjID_Header"), ReportSectionKind::GroupHeader, first ? 3840 : 3864, 0);
    // No key, so its position is 0 and is not read. The heading rows end with the line at 3015 +
    // 645 = 3660, inside both header heights.
    temperatureBlock(p, 330, 0, 3015, false);
    p.b.current().repeatFrom = QStringLiteral("TimeLabelUnitsLabel");
    temperatureDetail(p, QStringLiteral("FieldTemp_Detail"), 255, false);
    emptySection(p, QStringLiteral("ProjID_Footer"), ReportSectionKind::GroupFooter, 0);
    pageFooter(p, 705);
    emptySection(p, QStringLiteral("ReportFooter"), ReportSectionKind::ReportFooter, 0);
    return l;
}

ReportLayout residentialLayout() {
    ReportLayout l;
    setCommon(l, ProjectReportKind::BHResidential, QStringLiteral("*Residential Borehole Report"), 8955);
    ProjectLayout p(l);
    reportHeader(p, HeaderVariant::ResidentialBorehole, 3315);
    emptySection(p, QStringLiteral("PageHeader"), ReportSectionKind::PageHeader, 0);
    // The added Pitch makes room for the year row that the residential results carry; each block
    // below is shifted by the same amount.
    p.b.section(QStringLiteral("ProjID_Header"), ReportSectionKind::GroupHeader, 12135 + Pitch, 0);
    resultsBlock(p, 0, ResultsVariant::Residential);
    // Every block one row lower than the results' year row leaves them.
    inputBlock(p, 3780 + Pitch, 4980 + Pitch, true);
    pipingBlock(p, 4980 + Pitch, PipingVariant::Residential);
    // This block also holds the heat pump rows, so the layout does not call heatPumpBlock. Calling
    // it as well would create those names twice.
    patternBlock(p, 6435 + Pitch, PatternVariant::Residential);
    extraPowerBlock(p, 8370 + Pitch, true);
    commentsBlock(p, 9660 + Pitch);
    emptySection(p, QStringLiteral("FieldTemp_Detail"), ReportSectionKind::Detail, 0, 1);
    emptySection(p, QStringLiteral("ProjID_Footer"), ReportSectionKind::GroupFooter, 0);
    pageFooter(p, 735, QStringLiteral("Image1"));
    emptySection(p, QStringLiteral("ReportFooter"), ReportSectionKind::ReportFooter, 0);
    return l;
}

// ---- Horizontal layouts ------------------------------------------------------------

// Block 1 of the horizontal layouts: trench and pipe lengths, temperatures,
// capacities and flow.
void horizontalResultsBlock(ProjectLayout& p, int top, int nextTop, bool residential) {
    // Like the borehole results, but the gaps between the groups shrink when the next block is
    // close. The rows themselves keep the full pitch, so nextTop must leave room for them; with
    // too little, the gap would turn negative and push the groups into each other.
    auto& b = p.b;
    p.blockHeading(QStringLiteral("CalculationResultsLabel"), top, QStringLiteral("*Calculation Results"));
    ReportControl& frame = b.box(QStringLiteral("Shape3"), 0, top + 315, PageWidth, 0, Qt::white, false);
    // Kept as an index for the same reason as in resultsBlock: the reference to the frame may not
    // survive the controls added after it.
    const size_t frameIndex = size_t(&frame - b.current().controls.data());
    const int headingTop = top + 375;
    b.label(QStringLiteral("CoolingLabel"), 4275, headingTop, 2250, 240, QStringLiteral("*COOLING"),
            columnHeadingFont(), ReportAlign::Left);
    b.label(QStringLiteral("HeatingLabel"), 6630, headingTop, 2250, 240, QStringLiteral("*HEATING"),
            columnHeadingFont(), ReportAlign::Left);
    const QStringList lengths = {QStringLiteral("TotalLength"), QStringLiteral("TrenchNumber"),
                                 QStringLiteral("SingleTrenchLength"), QStringLiteral("TotalPipeLength"),
                                 QStringLiteral("SingleTrenchPipeLength")};
    // The 8 counts the rows after the lengths: two unit temperatures, five capacity rows and the
    // flow rate. It is used again for the grey area below, so a change in those lists has to
    // change both places.
    const int rows = int(lengths.size()) + (residential ? 0 : 1) + 8;
    // Three gaps share the spare room. The residential form has 13 rows: 4254 - 660 - 3315 - 60 =
    // 219, so the gap is 73. The flow rate then stands at 3939 and the frame ends at 4209, 45
    // above the next block.
    const int gap = std::min(100, (nextTop - top - 660 - rows * Pitch - 60) / 3);
    int y = top + 660;
    b.box(QStringLiteral("Shape2"), 30, y - 15, PageWidth - 60, (rows - 8) * Pitch + 15, Grey224, true);
    for (const QString& x : lengths) {
        p.coolHeat(x, y);
        y += Pitch;
    }
    // The area is one figure for both modes, so its value label spans the cooling and heating
    // columns. The grey area grows by this row because it is included in rows.
    if (!residential) {
        b.label(QStringLiteral("FieldAreaLabel"), 1065, y, 3150, RowHeight, QStringLiteral("*Total Area"),
                p.captionFont);
        b.label(QStringLiteral("FieldAreaTextLabel"), 4275, y, 4600, RowHeight, QStringLiteral("0.0"),
                resultValueFont());
        y += Pitch;
    }
    y += gap;
    for (const char* x : {"UnitInlet", "UnitOutlet"}) {
        p.coolHeat(QLatin1String(x), y);
        y += Pitch;
    }
    y += gap;
    for (const char* x : {"TotalCapacity", "PeakLoad", "PeakDemand", "PumpCOP", "SystemCOP"}) {
        p.coolHeat(QLatin1String(x), y);
        y += Pitch;
    }
    y += gap;
    p.coolHeat(QStringLiteral("SystemFlowRate"), y);
    b.current().controls[frameIndex].height = y + RowHeight + 45 - (top + 315);
}

// Detailed adds the swing rows to the soil column. Concise leaves them out. Residential drops the
// material properties and puts a small piping block under the fluid.
enum class HorizontalInputs { Concise, Detailed, Residential };

// The regional swing and extreme day rows of the soil column.
void swingRows(ProjectLayout& p, int left, int top, int width, int captionWidth) {
    auto& b = p.b;
    // Three rows: the swing itself, the Winter and Summer headings, and the extreme days under
    // them. The value is as wide as both columns together; with width 4230 and caption 1800 they
    // are 1185 each.
    p.pair(QStringLiteral("RegionalSwing"), left, top, captionWidth, width - captionWidth - 60);
    const int col = (width - captionWidth - 60) / 2;
    const int c1 = left + captionWidth + 60;
    b.label(QStringLiteral("WinterLabel"), c1, top + Pitch, col, RowHeight, QStringLiteral("*Winter"),
            sideCaptionFont(), ReportAlign::Center);
    b.label(QStringLiteral("SummerLabel"), c1 + col, top + Pitch, col, RowHeight, QStringLiteral("*Summer"),
            sideCaptionFont(), ReportAlign::Center);
    b.label(QStringLiteral("ExtremeDayLabel"), left, top + 2 * Pitch, captionWidth, RowHeight,
            QStringLiteral("*Extreme Day:"), p.captionFont);
    b.label(QStringLiteral("ExtremeDayWinterLabel"), c1, top + 2 * Pitch, col, RowHeight, QStringLiteral("0"),
            p.valueFont, ReportAlign::Center);
    b.label(QStringLiteral("ExtremeDaySummerLabel"), c1 + col, top + 2 * Pitch, col, RowHeight,
            QStringLiteral("0"), p.valueFont, ReportAlign::Center);
}

// Block 2 of the horizontal layouts: fluid and soil (the residential form
// with the piping rows under the fluid).
void horizontalInputBlock(ProjectLayout& p, int top, int nextTop, HorizontalInputs v) {
    auto& b = p.b;
    p.blockHeading(QStringLiteral("InputParametersLabel"), top, QStringLiteral("*Input Parameters"));
    p.barWithHeadings(top + 330, {{QStringLiteral("FluidLabel"), QStringLiteral("*Fluid")},
                                  {QStringLiteral("SoilLabel"), QStringLiteral("*Soil")}});
    const int y0 = top + 645;
    // The frame always ends 90 above nextTop. Unlike in inputBlock the rows do not close up; only
    // the frame follows the limit.
    const int frame = nextTop - 90 - (top + 600);
    b.box(p.nextShape(), 0, top + 600, Half, frame, Qt::white, false);
    b.box(p.nextShape(), RightHalf, top + 600, Half, frame, Qt::white, false);
    const int cap = 1800, value = 2370;
    p.pair(QStringLiteral("FlowRatePerTon"), 120, y0, cap, value);
    p.pair(QStringLiteral("FluidType"), 120, y0 + Pitch, cap, value, QStringLiteral("*Fluid:"));
    b.current().control(QStringLiteral("FluidTypeTextLabel"))->caption = QStringLiteral("100% Water");
    const int right = RightHalf + 120;
    if (v == HorizontalInputs::Residential) {
        // The bar is 60 narrower than the frame and starts 30 inside it. It stands 30 below where
        // a third fluid row would start, and 270 for the bar plus 45 bring the first pipe row to
        // y0 + 2 * Pitch + 345.
        p.bar(QStringLiteral("PipingLabel"), 30, y0 + 2 * Pitch + 30, Half - 60, QStringLiteral("*Piping"));
        p.pair(QStringLiteral("PipeSize"), 120, y0 + 2 * Pitch + 345, cap, value);
        p.pair(QStringLiteral("FlowType"), 120, y0 + 3 * Pitch + 345, cap, value);
        p.pair(QStringLiteral("GroundTemp"), right, y0, cap, value);
        p.pair(QStringLiteral("SoilType"), right, y0 + Pitch, cap, value);
        swingRows(p, right, y0 + 2 * Pitch, Half - 240, cap);
        // Leaves before the fluid properties and the soil conductivity rows, which this form does
        // not have.
        return;
    }
    p.pair(QStringLiteral("SpecificHeat"), 120, y0 + 2 * Pitch, cap, value);
    p.pair(QStringLiteral("Density"), 120, y0 + 3 * Pitch, cap, value);
    p.pair(QStringLiteral("GroundTemp"), right, y0, cap, value);
    p.pair(QStringLiteral("ThermalConductivity"), right, y0 + Pitch, cap, value);
    p.pair(QStringLiteral("ThermalDiffusivity"), right, y0 + 2 * Pitch, cap, value);
    // The swing rows follow directly after the three soil rows, so the right column has six rows
    // against four on the left.
    if (v == HorizontalInputs::Detailed) swingRows(p, right, y0 + 3 * Pitch, Half - 240, cap);
}

// Block 9: trench layout and pipe configuration in the trench.
void trenchBlock(ProjectLayout& p, int top, int nextTop, bool residential) {
    auto& b = p.b;
    p.barWithHeadings(top, {{QStringLiteral("TrenchLayoutLabel"), QStringLiteral("*Trench Layout")},
                            {QStringLiteral("PipeConfigurationInTrenchLabel"),
                             QStringLiteral("*Pipe Configuration in Trench")}});
    // The left column has the most rows: four, or five with FixedAreaMode. The right column always
    // has four and so fits the same frame.
    const int rows = residential ? 4 : 5;
    const int pitch = std::min(Pitch, (nextTop - top - 300 - RowHeight - 60) / (rows - 1));
    // The frame also has to stay 30 clear of the next block. In the concise layout the five rows
    // would ask for 1335, but 1605 - 270 - 30 allows 1305.
    const int frame = std::min(rows * pitch + 60, nextTop - top - BarHeight - 30);
    b.box(p.nextShape(), 0, top + BarHeight, Half, frame, Qt::white, false);
    b.box(p.nextShape(), RightHalf, top + BarHeight, Half, frame, Qt::white, false);
    QStringList left = {QStringLiteral("NumberOfTrenches"), QStringLiteral("TrenchSeparation"),
                        QStringLiteral("TrenchDepth"), QStringLiteral("TrenchWidth")};
    if (!residential) left << QStringLiteral("FixedAreaMode");
    for (int i = 0; i < left.size(); ++i)
        p.pair(left[i], 120, top + 300 + i * pitch, 2250, Half - 2250 - 300);
    const QStringList right = {QStringLiteral("PipeConfiguration"), QStringLiteral("PipeLayout"),
                               QStringLiteral("PipeVerticalSeparationOrPitch"),
                               QStringLiteral("PipeHorizontalSeparationOrDiameter")};
    for (int i = 0; i < right.size(); ++i)
        p.pair(right[i], RightHalf + 120, top + 300 + i * pitch, 2250, Half - 2250 - 300);
}

// The horizontal piping rows (pipe size, flow type, pipe resistance).
void horizontalPipingRows(ProjectLayout& p, int left, int top, int width, int pitch) {
    // Here the value runs to the full width, with only the 60 between caption and value taken off,
    // while predictionRows leaves a further 60 free.
    const int cap = width * 45 / 100;
    const char* rows[] = {"PipeSize", "FlowType", "PipeResistance"};
    for (int i = 0; i < 3; ++i)
        p.pair(QLatin1String(rows[i]), left, top + i * pitch, cap, width - cap - 60);
}

// Block 10: horizontal piping and prediction time (detailed in halves,
// concise in thirds with the extra power rows).
void horizontalPipingBlock(ProjectLayout& p, int top, int nextTop, bool concise) {
    auto& b = p.b;
    if (concise) {
        p.barWithHeadings(top,
                          {{QStringLiteral("PipingLabel"), QStringLiteral("*Piping")},
                           {QStringLiteral("PredictionTimeLabel"), QStringLiteral("*Modeling Time Period")},
                           {QStringLiteral("ExtrakWLabel"), QStringLiteral("*Extra kW")}});
        const int third = PageWidth / 3;
        // Four rows mean three steps. From 7965 to 9225 the room is 1260 - 300 - 225 - 30 = 705,
        // so the pitch is 235, and the last row ends at 9195 inside the frame that closes at 9210.
        const int pitch = std::min(Pitch, (nextTop - top - 300 - RowHeight - 30) / 3);
        b.box(p.nextShape(), 0, top + BarHeight, PageWidth, nextTop - top - BarHeight - 15, Qt::white, false);
        horizontalPipingRows(p, 90, top + 300, third - 120, pitch);
        // The prediction rows and the extra power rows at the same pitch.
        const int cap = (third - 120) * 45 / 100;
        const int left = third + 90, width = third - 120;
        p.pair(QStringLiteral("Time"), left, top + 300, cap, width - cap - 60, QStringLiteral("*Time:"));
        b.label(QStringLiteral("LongTermSoilTemperaturesLabel"), left, top + 300 + pitch, width, RowHeight,
                QStringLiteral("*Long Term Soil Temperatures:"), p.captionFont);
        // Cooling and heating differ only in name and row: they take rows three and four, below
        // the caption that spans the full width of the column.
        for (int m = 0; m < 2; ++m) {
            const QString x = m == 0 ? QStringLiteral("LongTermSoilTemperaturesCooling")
                                     : QStringLiteral("LongTermSoilTemperaturesHeating");
            b.label(x + QStringLiteral("Label"), left, top + 300 + (2 + m) * pitch, cap, RowHeight,
                    m == 0 ? QStringLiteral("*Cooling:") : QStringLiteral("*Heating:"), sideCaptionFont(),
                    ReportAlign::Right);
            b.label(x + QStringLiteral("TextLabel"), left + cap + 60, top + 300 + (2 + m) * pitch,
                    width - cap - 60, RowHeight, QStringLiteral("0.0"), p.valueFont);
        }
        // Third column: it starts at 2 * 2985 + 90 = 6060. The four rows are those of
        // extraPowerRows, written out because the values here extend 60 further to the right.
        const int eleft = 2 * third + 90, ecap = (third - 120) * 55 / 100;
        const char* power[] = {"CirculationPumpPower", "CoolingTowerPump", "CoolingTowerFan",
                               "AdditionalPower"};
        for (int i = 0; i < 4; ++i)
            p.pair(QLatin1String(power[i]), eleft, top + 300 + i * pitch, ecap, third - 120 - ecap - 60);
        return;
    }
    p.barWithHeadings(top,
                      {{QStringLiteral("PipingLabel"), QStringLiteral("*Piping")},
                       {QStringLiteral("PredictionTimeLabel"), QStringLiteral("*Modeling Time Period")}});
    // In halves the rows keep the standard pitch and the frame is fixed at four rows, so nextTop
    // is not used on this path.
    b.box(p.nextShape(), 0, top + BarHeight, Half, 4 * Pitch + 90, Qt::white, false);
    b.box(p.nextShape(), RightHalf, top + BarHeight, Half, 4 * Pitch + 90, Qt::white, false);
    horizontalPipingRows(p, 120, top + 315, Half - 240, Pitch);
    predictionRows(p, RightHalf + 120, top + 315, Half - 240);
}

// Block 11: energy slab (rptHZ2; hidden by the fill).
void slabBlock(ProjectLayout& p) {
    // Fixed positions and shape names, as in pileBlock; horizontalDetailedLayout reserves 19 and
    // 20 for them. The frame ends at 17385 + 2460 = 19845, ahead of the comments at 20010.
    auto& b = p.b;
    p.bar(QStringLiteral("SlabLabel"), 0, 17115, PageWidth, QStringLiteral("*Energy Slab"),
          QStringLiteral("Shape19"));
    b.box(QStringLiteral("Shape20"), 0, 17385, PageWidth, 2460, Qt::white, false);
    int y = 17445;
    for (const char* x : {"SlabDimensions", "SlabTotalDepth", "SlabPipeSpacing"}) {
        p.pair(QLatin1String(x), 120, y, 2700, 5900);
        y += Pitch;
    }
    b.label(QStringLiteral("SlabEnergySlabLabel"), 3000, y, 2700, RowHeight, QStringLiteral("*Energy Slab"),
            sideCaptionFont(), ReportAlign::Center);
    b.label(QStringLiteral("SlabInsulationLabel"), 5850, y, 2700, RowHeight, QStringLiteral("*Insulation"),
            sideCaptionFont(), ReportAlign::Center);
    // Each line has one caption and two values, first for the slab, then for the insulation,
    // matching the headings above. y is raised before the row is placed because it still stands on
    // the heading row.
    const char* lines[][3] = {
        {"SlabThicknessLabel", "EnergySlabThicknessTextLabel", "InsulationThicknessTextLabel"},
        {"SlabThermalConductivityLabel", "EnergySlabThermalConductivityTextLabel",
         "InsulationThermalConductivityTextLabel"},
        {"SlabThermalDiffusivityLabel", "EnergySlabThermalDiffusivityTextLabel",
         "InsulationThermalDiffusivityTextLabel"}};
    for (const auto& l : lines) {
        y += Pitch;
        b.label(QLatin1String(l[0]), 120, y, 2800, RowHeight, QStringLiteral("*") + QLatin1String(l[0]),
                p.captionFont);
        b.label(QLatin1String(l[1]), 3000, y, 2700, RowHeight, QStringLiteral("0.0"), p.valueFont,
                ReportAlign::Center);
        b.label(QLatin1String(l[2]), 5850, y, 2700, RowHeight, QStringLiteral("0.0"), p.valueFont,
                ReportAlign::Center);
    }
}

// The residential extra power and loads file block (one row).
void residentialExtraPowerBlock(ProjectLayout& p, int top, int nextTop) {
    auto& b = p.b;
    p.barWithHeadings(top, {{QStringLiteral("ExtrakWLabel"), QStringLiteral("*Extra kW")},
                            {QStringLiteral("LoadsFileLabel"), QStringLiteral("*Loads File")}});
    // The block is only 620 high in its layout, which leaves 620 - 270 - 30 = 320 for the frame.
    // extraPowerBlock would need a frame of 600 for the same contents.
    const int frame = nextTop - top - BarHeight - 30;
    b.box(p.nextShape(), 0, top + BarHeight, Half, frame, Qt::white, false);
    b.box(p.nextShape(), RightHalf, top + BarHeight, Half, frame, Qt::white, false);
    extraPowerRows(p, 120, top + 300, Half - 240, true);
    // The name label starts 15 higher and is 30 lower than the one in extraPowerBlock, so it still
    // fits the small frame: it ends at top + 555, the frame at top + 590.
    b.label(QStringLiteral("LoadsFilenameLabel"), RightHalf + 120, top + 285, Half - 240, 270,
            QStringLiteral("*Untitled.zon"), loadsFileNameFont(), ReportAlign::Center);
}

// Block 6 of rptHZResidential2: the heat pumps over the full width.
void residentialHeatPumpBlock(ProjectLayout& p, int top, int nextTop) {
    auto& b = p.b;
    p.bar(QStringLiteral("HeatPumpLabel"), 0, top, PageWidth, QStringLiteral("*Default Heat Pumps"));
    b.box(p.nextShape(), 0, top + BarHeight, PageWidth, nextTop - top - BarHeight - 45, Qt::white, false);
    // Rows of half width on a full-width bar: manufacturer and series on the left, the
    // temperatures on the right. This folds the six rows of heatPumpRows into four. The control
    // names are the same, so a layout may use only one of the two.
    const int left = 120, cap = 1800, width = Half - 240;
    const int y = top + 315;
    b.label(QStringLiteral("ManufacturerLabel"), left, y, cap, RowHeight, QStringLiteral("*Manufacturer:"),
            p.captionFont);
    b.label(QStringLiteral("ManufacturerTextLabel"), left + cap + 60, y, width - cap - 60, RowHeight,
            QStringLiteral("*Manufacturer"), p.valueFont);
    b.label(QStringLiteral("SeriesLabel"), left, y + Pitch, cap, RowHeight, QStringLiteral("*Series:"),
            p.captionFont);
    b.label(QStringLiteral("SeriesTextLabel"), left + cap + 60, y + Pitch, width - cap - 60, RowHeight,
            QStringLiteral("*Series"), p.valueFont);
    // The load temperatures on the right: heat pump rows 3 to 6, their two
    // columns in the room the short row captions leave, a gutter apart.
    const int r = RightHalf + 120;
    const int tempCap = 1260;
    // The same division as in heatPumpRows, 1395 for each column. If the widths change there, they
    // have to be changed here to keep the reports alike.
    const int col = (width - tempCap - 180) / 2;
    const int coolLeft = r + tempCap + 60, heatLeft = coolLeft + col + 60;
    b.label(QStringLiteral("LoadTempsLabel"), r, y, width, RowHeight,
            QStringLiteral("*Design Heat Pump Inlet Load Temperatures:"), p.captionFont);
    b.label(QStringLiteral("CoolingLabel2"), coolLeft, y + Pitch, col, RowHeight,
            QStringLiteral("*Cooling (WB)"), sideCaptionFont(), ReportAlign::Center);
    b.label(QStringLiteral("HeatingLabel2"), heatLeft, y + Pitch, col, RowHeight,
            QStringLiteral("*Heating (DB)"), sideCaptionFont(), ReportAlign::Center);
    const char* rows[][3] = {{"WaterToAirLabel", "WALoadTempCoolLabel", "WALoadTempHeatLabel"},
                             {"WaterToWaterLabel", "WWLoadTempCoolLabel", "WWLoadTempHeatLabel"}};
    for (int i = 0; i < 2; ++i) {
        const int ry = y + (2 + i) * Pitch;
        b.label(QLatin1String(rows[i][0]), r, ry, tempCap, RowHeight,
                QStringLiteral("*") + QLatin1String(rows[i][0]), p.captionFont);
        b.label(QLatin1String(rows[i][1]), coolLeft, ry, col, RowHeight, QStringLiteral("0.0"), p.valueFont,
                ReportAlign::Center);
        b.label(QLatin1String(rows[i][2]), heatLeft, ry, col, RowHeight, QStringLiteral("0.0"), p.valueFont,
                ReportAlign::Center);
    }
}

void commentsBlockSized(ProjectLayout& p, int top, int textHeight, const ReportFont& font) {
    // Variant of commentsBlock with its own text height and font, and with the text 30 closer to
    // the heading. The caller needs 300 + textHeight: in the residential horizontal form 9648 +
    // 300 + 1140 = 11088, just inside the section height of 11091.
    auto& b = p.b;
    p.blockHeading(QStringLiteral("CommentsLabel"), top, QStringLiteral("*Comments"));
    auto& text = b.label(QStringLiteral("CommentsTextLabel"), 0, top + 300, PageWidth, textHeight,
                         QStringLiteral("*Comments"), font);
    text.border = true;
    text.canGrow = true;
}

ReportLayout horizontalShortLayout() {
    ReportLayout l;
    setCommon(l, ProjectReportKind::HZShort, QStringLiteral("*Horizontal Project Report - Concise"), 8955);
    ProjectLayout p(l);
    reportHeader(p, HeaderVariant::Concise, 810);
    emptySection(p, QStringLiteral("PageHeader"), ReportSectionKind::PageHeader, 0);
    p.b.section(QStringLiteral("ProjectID_Header"), ReportSectionKind::GroupHeader, 11175, 0);
    // Each block is given the top of the next one as its limit, so the numbers appear twice. When
    // a block is moved, both places have to change.
    horizontalResultsBlock(p, 29, 4627, false);
    horizontalInputBlock(p, 4627, 6360, HorizontalInputs::Concise);
    trenchBlock(p, 6360, 7965, false);
    horizontalPipingBlock(p, 7965, 9225, true);
    heatPumpBlock(p, 9225, true, QStringLiteral("CoolingTowerHoursLabel"), 6);
    emptySection(p, QStringLiteral("Pumps_Detail"), ReportSectionKind::Detail, 7, 1);
    emptySection(p, QStringLiteral("ProjectID_Footer"), ReportSectionKind::GroupFooter, 0);
    // Written out instead of calling pageFooter because this report has no page number, only the
    // picture.
    p.b.section(QStringLiteral("PageFooter"), ReportSectionKind::PageFooter, 690);
    p.b.picture(QStringLiteral("imgLogo2"), 0, 60, 1875, 555, false);
    emptySection(p, QStringLiteral("ReportFooter"), ReportSectionKind::ReportFooter, 0);
    return l;
}

ReportLayout horizontalDetailedLayout() {
    ReportLayout l;
    setCommon(l, ProjectReportKind::HZ, QStringLiteral("*Horizontal Project Report"), 8955);
    // The counted boxes take 4 to 18 here, which leaves Shape19 and Shape20 for slabBlock. These
    // two numbers must match the names used there.
    ProjectLayout p(l, {19, 20});
    reportHeader(p, HeaderVariant::Full, 3195);
    emptySection(p, QStringLiteral("PageHeader"), ReportSectionKind::PageHeader, 0);
    p.b.section(QStringLiteral("ProjectID_Header"), ReportSectionKind::GroupHeader, 22509, 0);
    horizontalResultsBlock(p, 150, 5145, false);
    horizontalInputBlock(p, 5145, 7485, HorizontalInputs::Detailed);
    horizontalPipingBlock(p, 7485, 11175, false);
    continuationHeading(p, 11175);
    trenchBlock(p, 11640, 13410, false);
    heatPumpBlock(p, 13410, true, QStringLiteral("CoolingTowerHoursLabel"));
    // The comments move up to 16900 when the slab block is hidden.
    extraPowerBlock(p, 15675, false, 16900);
    slabBlock(p);
    commentsBlock(p, 20010);
    emptySection(p, QStringLiteral("Pumps_Detail"), ReportSectionKind::Detail, 0, 1);
    emptySection(p, QStringLiteral("ProjectID_Footer"), ReportSectionKind::GroupFooter, 0);
    pageFooter(p, 849);
    emptySection(p, QStringLiteral("ReportFooter"), ReportSectionKind::ReportFooter, 360);
    return l;
}

ReportLayout horizontalResidentialLayout() {
    ReportLayout l;
    setCommon(l, ProjectReportKind::HZResidential, QStringLiteral("*Horizontal Residential Project Report"),
              8955);
    ProjectLayout p(l);
    reportHeader(p, HeaderVariant::Residential, 3195);
    emptySection(p, QStringLiteral("PageHeader"), ReportSectionKind::PageHeader, 0);
    p.b.section(QStringLiteral("ProjectID_Header"), ReportSectionKind::GroupHeader, 11091, 0);
    horizontalResultsBlock(p, 0, 4254, true);
    horizontalInputBlock(p, 4254, 6286, HorizontalInputs::Residential);
    residentialExtraPowerBlock(p, 6286, 6906);
    trenchBlock(p, 6906, 8272, true);
    residentialHeatPumpBlock(p, 8272, 9648);
    commentsBlockSized(p, 9648, 1140, commentsFont());
    // Goes into the group header, which is still the current section, so it has to come before the
    // next section is opened. It is named Image1 because the residential report header already
    // uses imgLogo and imgLogo2.
    p.b.picture(QStringLiteral("Image1"), 6645, 0, 2250, 765, false);
    emptySection(p, QStringLiteral("Pumps_Detail"), ReportSectionKind::Detail, 0, 1);
    emptySection(p, QStringLiteral("ProjectID_Footer"), ReportSectionKind::GroupFooter, 0);
    emptySection(p, QStringLiteral("PageFooter"), ReportSectionKind::PageFooter, 0);
    emptySection(p, QStringLiteral("ReportFooter"), ReportSectionKind::ReportFooter, 0);
    return l;
}

// ---- Surface water layouts --------------------------------------------------------

const QColor DarkGrey(64, 64, 64);

// Has to be called right after the ProjectLayout is made, since blocks copy the fonts into their
// labels. Results are not affected: they use resultValueFont directly.
void surfaceWaterFonts(ProjectLayout& p) {
    p.captionFont = reportFont(TNR, 9.75);
    p.valueFont = reportFont(TNR, 9.75);
}

// The title of the surface water report headers is dark grey.
void greyTitle(ReportLayout& l) {
    // Runs after the header has been built. A layout without a TitleLabel is left as it is.
    if (ReportControl* t = l.control(QStringLiteral("TitleLabel"))) t->foreColor = DarkGrey;
}

// A cooling and heating row at given columns.
void coolHeatAt(ProjectLayout& p, const QString& x, int captionLeft, int captionWidth, int coolLeft,
                int heatLeft, int valueWidth, int top, bool heatingValue = true) {
    // The counterpart of coolHeat for narrow columns: same control names, but the positions come
    // from the caller. With heatingValue false, the heating control is not created at all.
    auto& b = p.b;
    b.label(x + QStringLiteral("Label"), captionLeft, top, captionWidth, RowHeight,
            QStringLiteral("*") + x + QLatin1Char(':'), p.captionFont);
    b.label(x + QStringLiteral("CoolingTextLabel"), coolLeft, top, valueWidth, RowHeight,
            QStringLiteral("0.0"), resultValueFont());
    if (heatingValue)
        b.label(x + QStringLiteral("HeatingTextLabel"), heatLeft, top, valueWidth, RowHeight,
                QStringLiteral("0.0"), resultValueFont());
}

// Block 1 of rptSW2 and rptSWResidential2.
void surfaceWaterResultsBlock(ProjectLayout& p, int top, int nextTop, bool residential) {
    auto& b = p.b;
    p.blockHeading(QStringLiteral("CalculationResultsLabel"), top, QStringLiteral("*Calculation Results"));
    ReportControl& frame = b.box(QStringLiteral("Shape3"), 0, top + 315, PageWidth, 0, Qt::white, false);
    const size_t frameIndex = size_t(&frame - b.current().controls.data());
    const int headingTop = top + 375;
    b.label(QStringLiteral("CoolingLabel"), 4275, headingTop, 2250, 240, QStringLiteral("*COOLING"),
            columnHeadingFont(), ReportAlign::Left)
        .foreColor = DarkGrey;
    b.label(QStringLiteral("HeatingLabel"), 6630, headingTop, 2250, 240, QStringLiteral("*HEATING"),
            columnHeadingFont(), ReportAlign::Left)
        .foreColor = DarkGrey;
    QList<QStringList> groups = {
        {QStringLiteral("TotalLength"), QStringLiteral("CircuitLength"), QStringLiteral("NumberOfCircuits"),
         QStringLiteral("MaxParallelCircuits")},
        {QStringLiteral("ApproachTemp"), QStringLiteral("UnitInlet"), QStringLiteral("UnitOutlet")},
        {QStringLiteral("TotalCapacity"), QStringLiteral("PeakLoad"), QStringLiteral("PeakDemand"),
         QStringLiteral("PumpCOP"), QStringLiteral("SystemCOP")},
        {QStringLiteral("TotalLoss"), QStringLiteral("HeaderLoss"), QStringLiteral("CircuitLoss")},
        {QStringLiteral("SystemFlowRate"), QStringLiteral("PrimaryHeaderFlowRate"),
         QStringLiteral("BranchHeaderFlowRate"), QStringLiteral("CircuitFlowRate")}};
    // The residential report shows no branch headers, so their flow rate is dropped here, as are
    // their columns in the piping block. The removal has to come before the rows are counted.
    if (residential) groups.last().removeAll(QStringLiteral("BranchHeaderFlowRate"));
    int rows = 0;
    for (const auto& g : groups)
        rows += int(g.size());
    // Five groups have four gaps between them. The full form has 19 rows: from 225 to 6405 there
    // remain 6180 - 660 - 4845 - 60 = 615, and 615 / 4 = 153 is cut to 100.
    const int gap = std::min(100, (nextTop - top - 660 - rows * Pitch - 60) / 4);
    int y = top + 660;
    // Covers the first group, so the factor 4 must match the number of names in it.
    b.box(QStringLiteral("Shape2"), 30, y - 15, PageWidth - 60, 4 * Pitch + 15, Grey224, true);
    for (int g = 0; g < groups.size(); ++g) {
        if (g > 0) y += gap;
        for (const QString& x : groups[g]) {
            p.coolHeat(x, y);
            y += Pitch;
        }
    }
    // y has already moved one step past the last row, hence the minus Pitch; resultsBlock has no
    // such step because it places its last row without moving on.
    b.current().controls[frameIndex].height = y - Pitch + RowHeight + 45 - (top + 315);
}

// Block 1 of rptSWShort2: two halves with their own column headings.
void surfaceWaterConciseResultsBlock(ProjectLayout& p, int top, int nextTop) {
    auto& b = p.b;
    p.blockHeading(QStringLiteral("CalculationResultsLabel"), top, QStringLiteral("*Calculation Results"));
    const int frameTop = top + 315;
    b.box(QStringLiteral("Shape3"), 0, frameTop, PageWidth, nextTop - 60 - frameTop, Qt::white, false);
    // The divider keeps 45 clear of the frame at both ends. With top 0 and nextTop 3240 the frame
    // runs from 315 to 3180 and the line from 360 to 3135.
    b.line(QStringLiteral("Line1"), Half, frameTop + 45, 0, nextTop - 150 - frameTop, QColor(192, 192, 192));
    const int headingTop = top + 375;
    const int capW = 2000, valW = 1100;
    // Per half: caption 2000, then two value columns of 1100 with 30 between them. On the left the
    // values start at 2120 and 3250, on the right at 6605 and 7735.
    const int lc = 90, lv1 = lc + capW + 30, lv2 = lv1 + valW + 30;
    const int rc = RightHalf + 90, rv1 = rc + capW + 30, rv2 = rv1 + valW + 30;
    auto heading = [&](const char* name, int left, const char* stored) {
        b.label(QLatin1String(name), left, headingTop, valW, 240, QLatin1String(stored), columnHeadingFont(),
                ReportAlign::Center)
            .foreColor = DarkGrey;
    };
    heading("CoolingLabel", lv1, "*COOLING");
    heading("HeatingLabel", lv2, "*HEATING");
    // The right half repeats the headings, so these need names of their own; CoolingLabel and
    // HeatingLabel are already taken on the left.
    heading("CoolingLabel6", rv1, "*COOLING");
    heading("HeatingLabel6", rv2, "*HEATING");
    const char* left[] = {"TotalLength",  "CircuitLength", "NumberOfCircuits", "MaxParallelCircuits",
                          "ApproachTemp", "UnitInlet",     "UnitOutlet",       "TotalCapacity",
                          "PeakLoad",     "PeakDemand"};
    // The null entry leaves a row blank, so that the two COP rows line up with PeakLoad and
    // PeakDemand on the left. Both arrays need ten entries because one loop reads them together.
    const char* right[] = {"TotalLoss",
                           "HeaderLoss",
                           "CircuitLoss",
                           "SystemFlowRate",
                           "PrimaryHeaderFlowRate",
                           "BranchHeaderFlowRate",
                           "CircuitFlowRate",
                           nullptr,
                           "PumpCOP",
                           "SystemCOP"};
    const int y0 = top + 660;
    // Ten rows, nine steps: (3240 - 90 - 660 - 225) / 9 = 251, and the last row ends at 3144,
    // inside the frame.
    const int pitch = std::min(Pitch, (nextTop - 90 - y0 - RowHeight) / 9);
    b.box(QStringLiteral("Shape2"), 30, y0 - 15, Half - 45, 4 * pitch + 15, Grey224, true);
    for (int i = 0; i < 10; ++i) {
        coolHeatAt(p, QLatin1String(left[i]), lc, capW, lv1, lv2, valW, y0 + i * pitch);
        if (right[i]) coolHeatAt(p, QLatin1String(right[i]), rc, capW, rv1, rv2, valW, y0 + i * pitch);
    }
}

// Block 2 of the surface water layouts: fluid with the minimum circuit flow,
// and the soil at the header.
void surfaceWaterInputBlock(ProjectLayout& p, int top, int nextTop, bool residential) {
    auto& b = p.b;
    p.blockHeading(QStringLiteral("InputParametersLabel"), top, QStringLiteral("*Input Parameters"));
    p.barWithHeadings(top + 330, {{QStringLiteral("FluidLabel"), QStringLiteral("*Fluid")},
                                  {QStringLiteral("SoilLabel"), QStringLiteral("*Soil")}});
    const int y0 = top + 645;
    const int rows = residential ? 2 : 7;
    // The soil column sets the count with seven rows. In the concise layout 5715 - 3885 - 225 - 90
    // = 1515, and 1515 / 6 gives 252. The frame then ends at 5667, 48 above the piping.
    const int pitch = std::min(Pitch, (nextTop - y0 - RowHeight - 90) / (rows - 1));
    const int frame = (rows - 1) * pitch + RowHeight + 90;
    b.box(p.nextShape(), 0, top + 600, Half, frame, Qt::white, false);
    b.box(p.nextShape(), RightHalf, top + 600, Half, frame, Qt::white, false);
    const int cap = 1800, value = Half - 240 - cap - 60;
    p.pair(QStringLiteral("FlowRatePerTon"), 120, y0, cap, value);
    p.pair(QStringLiteral("FluidType"), 120, y0 + pitch, cap, value, QStringLiteral("*Fluid:"));
    b.current().control(QStringLiteral("FluidTypeTextLabel"))->caption = QStringLiteral("100% Water");
    const int right = RightHalf + 120;
    p.pair(QStringLiteral("GroundTemp"), right, y0, cap, value);
    // The residential form stops after flow rate, fluid and ground temperature. The frame was
    // already sized for its two rows.
    if (residential) return;
    p.pair(QStringLiteral("SpecificHeat"), 120, y0 + 2 * pitch, cap, value);
    p.pair(QStringLiteral("Density"), 120, y0 + 3 * pitch, cap, value);
    b.label(QStringLiteral("MinimumCircuitFlowRateLabel"), 120, y0 + 4 * pitch, Half - 240, RowHeight,
            QStringLiteral("*Minimum Circuit Flow Rate:"), p.captionFont);
    // Cooling and heating share one row, so the 4230 are split into quarters of 1057: caption,
    // value, caption, value.
    const int w4 = (Half - 240) / 4;
    b.label(QStringLiteral("CoolingLabel1"), 120, y0 + 5 * pitch, w4 - 30, RowHeight,
            QStringLiteral("*Cooling:"), sideCaptionFont(), ReportAlign::Right);
    // Each value stands as far from its caption as in the other pairs.
    b.label(QStringLiteral("CoolingTextLabel1"), 120 + w4 + 30, y0 + 5 * pitch, w4 - 60, RowHeight,
            QStringLiteral("0.0"), p.valueFont);
    b.label(QStringLiteral("HeatingLabel1"), 120 + 2 * w4, y0 + 5 * pitch, w4 - 30, RowHeight,
            QStringLiteral("*Heating:"), sideCaptionFont(), ReportAlign::Right);
    b.label(QStringLiteral("HeatingTextLabel1"), 120 + 3 * w4 + 30, y0 + 5 * pitch, w4 - 60, RowHeight,
            QStringLiteral("0.0"), p.valueFont);
    p.pair(QStringLiteral("DepthOfHeader"), right, y0 + pitch, cap, value);
    p.pair(QStringLiteral("SoilType"), right, y0 + 2 * pitch, cap, value);
    p.pair(QStringLiteral("RegionalSwing"), right, y0 + 3 * pitch, cap, value);
    // The winter and summer columns halve the space a single value has: 2370 / 2 = 1185 each.
    const int col = value / 2;
    const int c1 = right + cap + 60;
    b.label(QStringLiteral("WinterLabel"), c1, y0 + 4 * pitch, col, RowHeight, QStringLiteral("*Winter"),
            sideCaptionFont(), ReportAlign::Center);
    b.label(QStringLiteral("SummerLabel"), c1 + col, y0 + 4 * pitch, col, RowHeight,
            QStringLiteral("*Summer"), sideCaptionFont(), ReportAlign::Center);
    const char* lines[][3] = {{"ExtremeDayLabel", "ExtremeDayWinterLabel", "ExtremeDaySummerLabel"},
                              {"CorrectedTempLabel", "CorrectedTempWinterLabel", "CorrectedTempSummerLabel"}};
    for (int i = 0; i < 2; ++i) {
        const int y = y0 + (5 + i) * pitch;
        b.label(QLatin1String(lines[i][0]), right, y, cap, RowHeight,
                QStringLiteral("*") + QLatin1String(lines[i][0]), p.captionFont);
        b.label(QLatin1String(lines[i][1]), c1, y, col, RowHeight, QStringLiteral("0.0"), p.valueFont,
                ReportAlign::Center);
        b.label(QLatin1String(lines[i][2]), c1 + col, y, col, RowHeight, QStringLiteral("0.0"), p.valueFont,
                ReportAlign::Center);
    }
}

// Block 12: circuit and header piping.
void surfaceWaterPipingBlock(ProjectLayout& p, int top, int nextTop, bool residential) {
    auto& b = p.b;
    p.bar(QStringLiteral("PipingLabel"), 0, top, PageWidth, QStringLiteral("*Piping"));
    const int frame = nextTop - top - BarHeight - 60;
    b.box(p.nextShape(), 0, top + BarHeight, Half, frame, Qt::white, false);
    b.box(p.nextShape(), RightHalf, top + BarHeight, Half, frame, Qt::white, false);
    const ReportFont sub = subHeadingFont();
    const int y0 = top + 300;
    b.label(QStringLiteral("CircuitParametersLabel"), 0, y0, Half, 240, QStringLiteral("*Circuit Parameters"),
            sub, ReportAlign::Center)
        .keepWithNext = true;
    b.label(QStringLiteral("HeaderParametersLabel"), RightHalf, y0, Half, 240,
            QStringLiteral("*Header Parameters"), sub, ReportAlign::Center)
        .keepWithNext = true;
    // The right column has a heading row and eight lines, so eight steps have to fit between the
    // first row and the end of the block. The left column has fewer rows and uses the same pitch,
    // which keeps both halves level.
    const int pitch = std::min(Pitch, (nextTop - 60 - (y0 + Pitch) - RowHeight) / 8);
    // Left: the circuit.
    const int cap = 2100, lv = 120 + cap + 60, lw = Half - lv - 90;
    int y = y0 + Pitch;
    for (const char* x : {"CircuitPipeSize", "CircuitStyle", "EqvLength"}) {
        p.pair(QLatin1String(x), 120, y, cap, lw);
        y += pitch;
    }
    b.label(QStringLiteral("CircuitHeadLossPerXLabel"), 120, y, Half - 240, RowHeight,
            QStringLiteral("*Circuit Head Loss per 100 feet:"), p.captionFont);
    y += pitch;
    for (const char* x : {"CoolingLabel4", "HeatingLabel4"}) {
        const QString n = QLatin1String(x);
        b.label(n, 120, y, cap, RowHeight, QStringLiteral("*") + n, sideCaptionFont(), ReportAlign::Right);
        // The first seven letters are exactly "Cooling" or "Heating", which gives
        // CoolingTextLabel4 and HeatingTextLabel4. A name with a stem of another length would
        // break this.
        b.label(n.left(7) + QStringLiteral("TextLabel4"), lv, y, lw, RowHeight, QStringLiteral("0.0"),
                p.valueFont);
        y += pitch;
    }
    // Right: the primary and branch headers.
    const int r = RightHalf + 120, rcap = 1500;
    // Without branches the single column takes the whole 2670 instead of 1335. c2 then has no
    // meaning and is not used.
    const int col = (Half - 240 - rcap - 60) / (residential ? 1 : 2);
    const int c1 = r + rcap + 60, c2 = c1 + col;
    y = y0 + Pitch;
    b.label(QStringLiteral("MainHeaderLabel"), c1, y, col, RowHeight, QStringLiteral("*Primary"),
            sideCaptionFont(), ReportAlign::Center);
    if (!residential)
        b.label(QStringLiteral("SubHeaderLabel"), c2, y, col, RowHeight, QStringLiteral("*Branches"),
                sideCaptionFont(), ReportAlign::Center);
    // A header line: its caption and the names of the primary and branch values. A null `primary`
    // marks a line that is only a caption for the indented lines below it.
    struct Line {
        const char* caption;
        const char* primary;
        const char* branch;
    };
    const Line lines[] = {
        {"NumberOfHeadersLabel", "NumberOfHeadersTextLabel", "NumberOfBranchHeadersTextLabel"},
        {"HeaderPipeSizeLabel", "HeaderPipeSizeTextLabel", "SubHeaderPipeSizeTextLabel"},
        {"HeaderLengthLabel", nullptr, nullptr},
        {"InWaterLabel", "InWaterTextLabel", "InWaterSubHeaderTextLabel"},
        {"InSoilLabel", "InSoilTextLabel", "InSoilSubHeaderTextLabel"},
        {"HeaderHeadLossPerXLabel", nullptr, nullptr},
        {"CoolingLabel5", "CoolingTextLabel5", "SubHeaderCoolingTextLabel"},
        {"HeatingLabel5", "HeatingTextLabel5", "SubHeaderHeatingTextLabel"},
    };
    for (const Line& l : lines) {
        // Raised first because y still stands on the row with the column headings.
        y += pitch;
        const QString n = QLatin1String(l.caption);
        if (!l.primary) {
            b.label(n, r, y, Half - 240, RowHeight, QStringLiteral("*") + n, p.captionFont);
            continue;
        }
        // Picks the four lines that belong under a caption line: the two starting with "In" and
        // the two ending in "ingLabel5". They are set in italics and right-aligned so that they
        // read as sub-rows. A new caption starting with "In" would be caught as well.
        const bool side = n.startsWith(QLatin1String("In")) || n.contains(QLatin1String("ingLabel5"));
        b.label(n, r, y, rcap, RowHeight, QStringLiteral("*") + n, side ? sideCaptionFont() : p.captionFont,
                side ? ReportAlign::Right : ReportAlign::Left);
        b.label(QLatin1String(l.primary), c1, y, col, RowHeight, QStringLiteral("0.0"), p.valueFont,
                ReportAlign::Center);
        if (!residential)
            b.label(QLatin1String(l.branch), c2, y, col, RowHeight, QStringLiteral("0.0"), p.valueFont,
                    ReportAlign::Center);
    }
}

// Block 13: the surface water body.
void surfaceWaterPropertiesBlock(ProjectLayout& p, int top, int nextTop, bool residential) {
    auto& b = p.b;
    p.bar(QStringLiteral("SurfaceWaterPropertiesLabel"), 0, top, PageWidth,
          QStringLiteral("*Surface Water Properties"));
    const int frame = nextTop - top - BarHeight - 60;
    b.box(p.nextShape(), 0, top + BarHeight, Half, frame, Qt::white, false);
    b.box(p.nextShape(), RightHalf, top + BarHeight, Half, frame, Qt::white, false);
    // The three rows on the left and up to four on the right keep the standard pitch. The frame
    // follows nextTop, so the caller must leave room for four rows.
    const int y0 = top + 315;
    const int cap = 1800, value = Half - 240 - cap - 60;
    int y = y0;
    for (const char* x : {"SurfaceWaterType", "SurfaceArea", "CircuitPipeDepth"}) {
        p.pair(QLatin1String(x), 120, y, cap, value);
        y += Pitch;
    }
    const int r = RightHalf + 120, rcap = 1500;
    const int col = (Half - 240 - rcap - 60) / 2;
    const int c1 = r + rcap + 60, c2 = c1 + col;
    b.label(QStringLiteral("TemperatureAtAvgDepthLabel"), r, y0, Half - 240, RowHeight,
            QStringLiteral("*Temperature at Average Pipe Depth:"), p.captionFont);
    // Summer comes first here, while the soil columns have winter first. The value names in the
    // table below follow this order.
    b.label(QStringLiteral("SummerLabel1"), c1, y0 + Pitch, col, RowHeight, QStringLiteral("*Summer"),
            sideCaptionFont(), ReportAlign::Center);
    b.label(QStringLiteral("WinterLabel1"), c2, y0 + Pitch, col, RowHeight, QStringLiteral("*Winter"),
            sideCaptionFont(), ReportAlign::Center);
    const char* lines[][3] = {{"CircuitLabel", "CircuitSummerTextLabel", "CircuitWinterTextLabel"},
                              {"HeaderLabel", "HeaderSummerTextLabel", "HeaderWinterTextLabel"}};
    // The residential form shows the circuit only; the header row is left out along with its
    // names.
    for (int i = 0; i < (residential ? 1 : 2); ++i) {
        const int ly = y0 + (2 + i) * Pitch;
        b.label(QLatin1String(lines[i][0]), r, ly, rcap, RowHeight,
                QStringLiteral("*") + QLatin1String(lines[i][0]), p.captionFont);
        b.label(QLatin1String(lines[i][1]), c1, ly, col, RowHeight, QStringLiteral("0.0"), p.valueFont,
                ReportAlign::Center);
        b.label(QLatin1String(lines[i][2]), c2, ly, col, RowHeight, QStringLiteral("0.0"), p.valueFont,
                ReportAlign::Center);
    }
}

// Block 6, surface water form: heat pumps, extra power and the loads file.
void surfaceWaterHeatPumpBlock(ProjectLayout& p, int top, int loadsBarTop, int nextTop, bool residential) {
    auto& b = p.b;
    p.barWithHeadings(top, {{QStringLiteral("HeatPumpLabel"), QStringLiteral("*Default Heat Pumps")},
                            {QStringLiteral("ExtrakWLabel"), QStringLiteral("*Extra kW")}});
    // The left frame runs the whole height of the block. The right side is split: extra power down
    // to 30 above loadsBarTop, then the loads file with its own bar and frame.
    const int frame = nextTop - top - BarHeight - 60;
    b.box(p.nextShape(), 0, top + BarHeight, Half, frame, Qt::white, false);
    b.box(p.nextShape(), RightHalf, top + BarHeight, Half, loadsBarTop - top - BarHeight - 30, Qt::white,
          false);
    heatPumpRows(p, 120, top + 315, Half - 240, true);
    // Always asks for the short form, because this block has no cooling tower rows. The full
    // reports get AdditionalPower as a second row below, with the same 55 percent split so that
    // both rows line up.
    extraPowerRows(p, RightHalf + 120, top + 315, Half - 240, true);
    if (!residential) {
        const int cap = (Half - 240) * 55 / 100;
        p.pair(QStringLiteral("AdditionalPower"), RightHalf + 120, top + 315 + Pitch, cap,
               Half - 240 - cap - 120);
    }
    p.bar(QStringLiteral("LoadsFileLabel"), RightHalf, loadsBarTop, Half, QStringLiteral("*Loads File"));
    b.box(p.nextShape(), RightHalf, loadsBarTop + BarHeight, Half, nextTop - loadsBarTop - BarHeight - 60,
          Qt::white, false);
    b.label(QStringLiteral("LoadsFilenameLabel"), RightHalf + 120, loadsBarTop + 315, Half - 240, 300,
            QStringLiteral("*Untitled.zon"), loadsFileNameFont(), ReportAlign::Center);
}

ReportLayout surfaceWaterShortLayout() {
    ReportLayout l;
    setCommon(l, ProjectReportKind::SWShort, QStringLiteral("*Surface Water Project Report - Concise"), 8970);
    ProjectLayout p(l);
    // Must come before the first block, or the labels made until then would keep the default
    // fonts.
    surfaceWaterFonts(p);
    auto& b = p.b;
    // This report has a header of its own instead of the concise variant: the date takes the
    // second line, and there is no loads file, whose controls come from the heat pump block here.
    b.section(QStringLiteral("ReportHeader"), ReportSectionKind::ReportHeader, 795);
    b.label(QStringLiteral("TitleLabel"), 0, 0, PageWidth, 300,
            QStringLiteral("*Surface Water Project Report"), reportTitleFont(), ReportAlign::Center);
    b.picture(QStringLiteral("imgLogo"), 6645, 0, 2250, 765, false, 3);
    b.label(QStringLiteral("ProjectNameLabel"), 0, 330, 1700, RowHeight, QStringLiteral("*Project Name:"),
            projectCaptionFont());
    b.label(QStringLiteral("ProjectNameTextLabel"), 1760, 330, 4800, RowHeight, QStringLiteral("*Project"),
            reportFont(TNR, 9.75, true));
    b.label(QStringLiteral("ProjectStartDateLabel"), 0, 570, 1700, RowHeight,
            QStringLiteral("*Project Start Date:"), projectCaptionFont());
    b.label(QStringLiteral("ProjectStartDateTextLabel"), 1760, 570, 2400, RowHeight, QStringLiteral("*Date"),
            projectValueFont());
    emptySection(p, QStringLiteral("PageHeader"), ReportSectionKind::PageHeader, 0);
    b.section(QStringLiteral("ProjectID_Header"), ReportSectionKind::GroupHeader, 12234, 0);
    surfaceWaterConciseResultsBlock(p, 0, 3240);
    surfaceWaterInputBlock(p, 3240, 5715, false);
    surfaceWaterPipingBlock(p, 5715, 8745, false);
    surfaceWaterPropertiesBlock(p, 8745, 10185, false);
    surfaceWaterHeatPumpBlock(p, 10185, 11250, 12234, false);
    emptySection(p, QStringLiteral("Pumps_Detail"), ReportSectionKind::Detail, 6, 1);
    emptySection(p, QStringLiteral("ProjectID_Footer"), ReportSectionKind::GroupFooter, 0);
    emptySection(p, QStringLiteral("PageFooter"), ReportSectionKind::PageFooter, 0);
    emptySection(p, QStringLiteral("ReportFooter"), ReportSectionKind::ReportFooter, 0);
    greyTitle(l);
    return l;
}

ReportLayout surfaceWaterLayout(bool residential) {
    ReportLayout l;
    setCommon(l, residential ? ProjectReportKind::SWResidential : ProjectReportKind::SW,
              residential ? QStringLiteral("*Residential Surface Water Project Report")
                          : QStringLiteral("*Surface Water Project Report"),
              8955);
    ProjectLayout p(l);
    surfaceWaterFonts(p);
    reportHeader(p, residential ? HeaderVariant::Residential : HeaderVariant::Full, 3195);
    emptySection(p, QStringLiteral("PageHeader"), ReportSectionKind::PageHeader, 0);
    p.b.section(QStringLiteral("ProjectID_Header"), ReportSectionKind::GroupHeader,
                residential ? 20655 : 20640, 0);
    // The digits are the block numbers given in the comments above the block functions, not an
    // order: t12 (piping) comes before t13 and t6, and t16 is the comments. The residential
    // positions differ from the full ones, so each value is chosen for itself.
    const int t1 = residential ? 75 : 225, t2 = residential ? 5820 : 6405, t4 = residential ? 11025 : 10890,
              t12 = residential ? 11430 : 11340, t13 = residential ? 14580 : 14490,
              t6 = residential ? 16020 : 15930, t16 = residential ? 18255 : 18180;
    surfaceWaterResultsBlock(p, t1, t2, residential);
    surfaceWaterInputBlock(p, t2, t4 - 1500, residential);
    continuationHeading(p, t4);
    surfaceWaterPipingBlock(p, t12, t13, residential);
    surfaceWaterPropertiesBlock(p, t13, t6, residential);
    // The loads file bar stands 1065 below the block's top, the same distance as in the concise
    // report (11250 - 10185).
    surfaceWaterHeatPumpBlock(p, t6, t6 + 1065, t16 - 90, residential);
    commentsBlockSized(p, t16, 2040, reportFont(Arial, 8.25));
    emptySection(p, QStringLiteral("Pumps_Detail"), ReportSectionKind::Detail, residential ? 6 : 0, 1);
    emptySection(p, QStringLiteral("ProjectID_Footer"), ReportSectionKind::GroupFooter, 0);
    if (residential)
        emptySection(p, QStringLiteral("PageFooter"), ReportSectionKind::PageFooter, 0);
    else {
        pageFooter(p, 690);
        // The shared footer sets its number in Arial; this report uses Times New Roman. The
        // pointer needs no check because pageFooter has just created the label.
        l.control(QStringLiteral("PageNumberLabel"))->font = reportFont(TNR, 9.75);
    }
    emptySection(p, QStringLiteral("ReportFooter"), ReportSectionKind::ReportFooter, 0);
    greyTitle(l);
    return l;
}

} // namespace

QString projectLayoutName(ProjectReportKind kind) {
    // Report and layout names can coincide across kinds: the layout of BHTemp is rptBHTemp2, which
    // is also the report name of BHTemp2, whose own layout is rptBHTemp22. Code that compares
    // names has to know which of the two it holds.
    return projectReportName(kind) + QLatin1Char('2');
}

QString projectReportName(ProjectReportKind kind) {
    // There is no default case, so a compiler that checks switches over enums can point out a
    // missing kind. At run time a kind without a case here would get the name of the residential
    // surface water report.
    switch (kind) {
    case ProjectReportKind::BHShort:
        return QStringLiteral("rptBHShort");
    case ProjectReportKind::BH:
        return QStringLiteral("rptBH");
    case ProjectReportKind::BHLoads:
        return QStringLiteral("rptBHLoads");
    case ProjectReportKind::BHLoadsTemps:
        return QStringLiteral("rptBHLoadsTemps");
    case ProjectReportKind::BHTemp:
        return QStringLiteral("rptBHTemp");
    case ProjectReportKind::BHTemp2:
        return QStringLiteral("rptBHTemp2");
    case ProjectReportKind::BHResidential:
        return QStringLiteral("rptBHResidential");
    case ProjectReportKind::HZShort:
        return QStringLiteral("rptHZShort");
    case ProjectReportKind::HZ:
        return QStringLiteral("rptHZ");
    case ProjectReportKind::HZResidential:
        return QStringLiteral("rptHZResidential");
    case ProjectReportKind::SWShort:
        return QStringLiteral("rptSWShort");
    case ProjectReportKind::SW:
        return QStringLiteral("rptSW");
    case ProjectReportKind::SWResidential:
        break;
    }
    return QStringLiteral("rptSWResidential");
}

bool projectReportListsTemperatures(ProjectReportKind kind) {
    // These are the kinds whose layouts call temperatureDetail and so have rows bound to
    // FieldTemp. A new layout with such rows has to be added here too.
    return kind == ProjectReportKind::BHLoadsTemps || kind == ProjectReportKind::BHTemp ||
           kind == ProjectReportKind::BHTemp2;
}

ReportLayout buildProjectReportLayout(ProjectReportKind kind) {
    // Each call builds a fresh layout, so a caller may change its result without affecting later
    // ones. As in projectReportName, a kind without a case would fall through to the residential
    // surface water layout, so both switches need an entry for a new kind.
    switch (kind) {
    case ProjectReportKind::BHShort:
        return shortLayout();
    case ProjectReportKind::BH:
        return detailedLayout();
    case ProjectReportKind::BHLoads:
        return loadsLayout();
    case ProjectReportKind::BHLoadsTemps:
        return loadsTempsLayout();
    case ProjectReportKind::BHTemp:
    case ProjectReportKind::BHTemp2:
        return temperatureLayout(kind);
    case ProjectReportKind::BHResidential:
        return residentialLayout();
    case ProjectReportKind::HZShort:
        return horizontalShortLayout();
    case ProjectReportKind::HZ:
        return horizontalDetailedLayout();
    case ProjectReportKind::HZResidential:
        return horizontalResidentialLayout();
    case ProjectReportKind::SWShort:
        return surfaceWaterShortLayout();
    case ProjectReportKind::SW:
        return surfaceWaterLayout(false);
    case ProjectReportKind::SWResidential:
        break;
    }
    return surfaceWaterLayout(true);
}

} // namespace cvn
