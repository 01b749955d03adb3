/*
 * Builds the thermal conductivity report in two steps that meet only through control names.
 * conductivityReportLayout() turns the two placement tables into sections of labels, boxes and
 * pictures, then writes the fixed notes into their captions. fillConductivityReport() takes such a
 * layout and overwrites captions, fonts and pictures from the report values and the resource
 * texts. The layout must therefore be built before it is filled. Names that are not found are
 * mostly skipped silently, so the names in the tables, in fixedTexts and in the fill methods have
 * to stay in step.
 */
#include "reports/core/ConductivityReportLayout.h"

#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"

#include <algorithm>

namespace cvn {

namespace {

// The switch in addPlaces has one case for each of these and no default, so a further kind would
// add no control until it gets a case of its own.
enum Kind { L, S, I }; // label, shape (frame or band), image
constexpr ReportAlign Left = ReportAlign::Left, Right = ReportAlign::Right, Centre = ReportAlign::Center;

// One row of a placement table, from which addPlaces makes one control. Rows are plain constants,
// so the tables need no code to set them up.
struct Place {
    // The key by which fixedTexts and the fill methods find the control later. Renaming it here
    // alone raises no error: set() ignores a name it can't find, and the control keeps the text it
    // was built with.
    const char* name;
    // The place in the adding order, lowest first, which is independent of the row's place in the
    // table. The numbers are unique within each table; std::sort is not stable, so two equal
    // numbers would leave their order open.
    int order;
    Kind kind;
    // The position counts from the section's own top left corner, which is why both tables start
    // again at top 0. The values are in the same unit as the layout's width and the section
    // heights.
    int left, top, width, height;
    // Read for labels only, where Centre also picks the heading font. In the rows of shapes and
    // images the Left is just a filler.
    ReportAlign align;
};

// Rows of the report header, listed roughly from top to bottom. Shape1 is listed fourth but has
// order 1, so the band is added before the labels that stand on it. The logo covers tops 0 to 765
// and ends above the band, which starts at 795; it shares its area with the right end of both
// title labels and is added after them.
const Place headerPlaces[] = {
    {"CVNTitleLabel", 29, L, 225, 0, 8505, 285, Centre},
    {"imgLogo", 30, I, 6645, 0, 2250, 765, Left},
    {"TitleLabel", 2, L, 240, 375, 8505, 300, Centre},
    {"Shape1", 1, S, 0, 795, 8940, 3705, Left},
    {"ProjectNameLabel", 3, L, 165, 885, 1770, 225, Right},
    {"ProjectNameTextLabel", 16, L, 2010, 885, 6660, 225, Left},
    {"ProjectAddressLabel", 31, L, 165, 1170, 1770, 225, Right},
    {"ProjectAddressTextLabel", 32, L, 2010, 1170, 6660, 225, Left},
    {"ProjectCityLabel", 33, L, 165, 1455, 1770, 225, Right},
    {"ProjectCityTextLabel", 34, L, 2010, 1455, 1470, 225, Left},
    {"ProjectStateLabel", 35, L, 3555, 1455, 870, 225, Right},
    {"ProjectStateTextLabel", 36, L, 4455, 1455, 1440, 225, Left},
    {"ProjectZipLabel", 37, L, 5970, 1455, 795, 225, Right},
    {"ProjectZipTextLabel", 38, L, 6855, 1455, 1845, 225, Left},
    {"DesignerNameLabel", 4, L, 165, 1755, 1770, 225, Right},
    {"DesignerNameTextLabel", 17, L, 1995, 1755, 6660, 225, Left},
    {"DesignerEmailLabel", 39, L, 780, 2055, 1155, 225, Right},
    {"DesignerEmailTextLabel", 40, L, 2010, 2055, 2610, 225, Left},
    {"DesignerPhoneLabel", 41, L, 4725, 2055, 1200, 225, Right},
    {"DesignerPhoneTextLabel", 42, L, 6015, 2055, 2625, 225, Left},
    {"DateLabel", 5, L, 165, 2340, 1770, 225, Right},
    {"DateTextLabel", 18, L, 2040, 2340, 1680, 225, Left},
    {"ProjectStartDateLabel", 6, L, 240, 2655, 1695, 225, Right},
    {"ProjectStartDateTextLabel", 19, L, 2025, 2655, 2610, 225, Left},
    {"Label1", 43, L, 4800, 2655, 720, 225, Left},
    {"ProjectEndDateTextLabel", 44, L, 5640, 2655, 2625, 225, Left},
    {"ClientNameLabel", 7, L, 180, 2925, 1770, 225, Right},
    {"ClientNameTextLabel", 20, L, 2025, 2925, 6660, 225, Left},
    {"AddressLine1Label", 8, L, 180, 3180, 1770, 225, Right},
    {"AddressLine1TextLabel", 21, L, 2025, 3180, 6660, 225, Left},
    {"AddressLine2Label", 9, L, 180, 3435, 1770, 225, Right},
    {"AddressLine2TextLabel", 22, L, 2025, 3435, 6660, 225, Left},
    {"PhoneLabel", 13, L, 4815, 3690, 1200, 225, Right},
    {"PhoneTextLabel", 26, L, 6105, 3690, 2625, 225, Left},
    {"CityLabel", 10, L, 180, 3720, 1770, 225, Right},
    {"CityTextLabel", 23, L, 2040, 3720, 2775, 225, Left},
    {"StateLabel", 11, L, 165, 3945, 1770, 225, Right},
    {"StateTextLabel", 24, L, 2025, 3945, 2805, 225, Left},
    {"FaxLabel", 14, L, 4875, 3945, 1155, 225, Right},
    {"FaxTextLabel", 27, L, 6105, 3945, 2610, 225, Left},
    {"ZipLabel", 12, L, 165, 4200, 1770, 225, Right},
    {"ZipTextLabel", 25, L, 2025, 4200, 2820, 225, Left},
    {"EmailLabel", 15, L, 4875, 4200, 1155, 225, Right},
    {"EmailTextLabel", 28, L, 6105, 4200, 2610, 225, Left},
};

// Rows of the detail section, again roughly by position, with the adding order in the second
// column. Shape9, Shape3 and Shape2 carry 1 to 3 and so come before the first label, at 4. The
// last frame, Shape13, ends at 63135 + 3660 = 66795, which is exactly the section height set in
// conductivityReportLayout(); moving or adding rows below that means raising the height too.
const Place bodyPlaces[] = {
    {"CalculationResultsLabel", 10, L, 0, 0, 8910, 255, Centre},
    {"Shape2", 3, S, 0, 315, 8940, 1935, Left},
    {"Shape3", 2, S, 0, 315, 8925, 855, Left},
    {"ThermalConductivityLabel", 4, L, 2025, 405, 3540, 225, Left},
    {"ThermalConductivityTextLabel", 7, L, 5610, 405, 1125, 225, Left},
    {"ThermalDiffusivityLabel", 27, L, 2025, 675, 3540, 225, Left},
    {"ThermalDiffusivityTextLabel", 28, L, 5610, 675, 1125, 225, Left},
    {"AverageHeatFluxLabel", 5, L, 2025, 945, 3525, 225, Left},
    {"AverageHeatFluxTextLabel", 8, L, 5610, 945, 1125, 225, Left},
    {"BTRLabel", 44, L, 2025, 1200, 3525, 225, Left},
    {"BTRTextLabel", 45, L, 5610, 1200, 1125, 225, Left},
    {"AverageFlowRateLabel", 39, L, 2025, 1455, 3525, 225, Left},
    {"AverageFlowRateTextLabel", 40, L, 5610, 1455, 1125, 225, Left},
    {"TestDurationLabel", 6, L, 2025, 1710, 3510, 225, Left},
    {"TestDurationTextLabel", 9, L, 5610, 1710, 1125, 225, Left},
    {"InitialPeriodAnalyzedLabel", 37, L, 2025, 1980, 3510, 225, Left},
    {"InitialPeriodAnalyzedTextLabel", 38, L, 5610, 1980, 2340, 225, Left},
    {"InputParametersLabel", 11, L, 0, 2280, 8910, 240, Centre},
    {"Shape4", 12, S, 0, 2565, 8940, 2025, Left},
    {"GroundTemperatureLabel", 23, L, 2025, 2670, 3495, 225, Left},
    {"GroundTemperatureTextLabel", 24, L, 5595, 2670, 1125, 225, Left},
    {"TempMethodLabel", 26, L, 7005, 2670, 1575, 225, Left},
    {"DepthLabel", 25, L, 2025, 2925, 3510, 225, Left},
    {"DepthTextLabel", 46, L, 5595, 2925, 1125, 225, Left},
    {"DiameterLabel", 13, L, 2025, 3180, 3540, 225, Left},
    {"BoreholeDiameterTextLabel", 18, L, 5595, 3180, 1125, 225, Left},
    {"PipeSizeLabel", 14, L, 2025, 3450, 3525, 225, Left},
    {"PipeSizeTextLabel", 19, L, 5595, 3450, 1620, 225, Left},
    {"GroutConductivityLabel", 15, L, 2025, 3705, 3540, 225, Left},
    {"GroutConductivityTextLabel", 20, L, 5595, 3705, 1125, 225, Left},
    {"DrillingMethodLabel", 16, L, 2025, 3990, 3525, 225, Left},
    {"DrillingMethodTextLabel", 21, L, 5595, 3990, 3300, 225, Left},
    {"DrillingTimeLabel", 17, L, 2025, 4245, 3540, 225, Left},
    {"DrillingTimeTextLabel", 22, L, 5595, 4245, 1530, 225, Left},
    {"DiffusivityInputParametersLabel", 29, L, 0, 4635, 8910, 240, Centre},
    {"Shape7", 30, S, 0, 4935, 8940, 975, Left},
    {"SoilRockSpecificHeatLabel", 33, L, 2025, 5055, 3495, 225, Left},
    {"SoilRockSpecificHeatTextLabel", 34, L, 5595, 5055, 1125, 225, Left},
    {"SoilRockDensityLabel", 35, L, 2025, 5310, 3510, 225, Left},
    {"SoilRockDensityTextLabel", 36, L, 5595, 5310, 1125, 225, Left},
    {"MoistureLabel", 31, L, 2025, 5565, 3540, 225, Left},
    {"MoistureTextLabel", 32, L, 5595, 5565, 1125, 225, Left},
    {"FlowRateInputParametersLabel", 41, L, 0, 6105, 8910, 240, Centre},
    {"Shape9", 1, S, 0, 6405, 8940, 405, Left},
    {"TCModelLabel", 42, L, 2025, 6495, 3495, 225, Left},
    {"TCModelTextLabel", 43, L, 5595, 6495, 3195, 225, Left},
    {"TemperaturevsTimeGraphLabel", 47, L, 0, 12675, 8850, 240, Centre},
    {"TandPowerGraphImage", 48, I, 810, 12963, 7305, 4995, Left},
    {"PowerGraphLabel", 50, L, 0, 18138, 8850, 240, Centre},
    {"PowervsTimeGraphImage", 49, I, 810, 18498, 7305, 4995, Left},
    {"AveragePowerLabel", 52, L, 2220, 23715, 2445, 225, Right},
    {"AveragePowerTextLabel", 53, L, 4800, 23715, 1650, 225, Left},
    {"lblFlowRatevsTime", 57, L, 15, 24555, 8820, 285, Centre},
    {"FlowRatevsTimeGraphImage", 54, I, 810, 24900, 7305, 4995, Left},
    {"lblAverageFlowRate", 55, L, 1800, 29940, 2835, 225, Right},
    {"lblAverageFlowRateText", 56, L, 4710, 29955, 1650, 225, Left},
    {"TemperatureVsLnTimeGraphLabel", 51, L, 0, 30225, 8880, 240, Centre},
    {"TemperaturevsLnTimeGraphImage", 58, I, 810, 30600, 7305, 4995, Left},
    {"LnTimeLabel", 81, L, 2670, 35190, 3705, 240, Centre},
    {"SlopeLabel", 61, L, 2325, 35670, 3120, 225, Left},
    {"SlopeTextLabel", 62, L, 5205, 35670, 1650, 225, Left},
    {"PeriodAnalyzedLabel", 59, L, 2325, 35895, 2985, 225, Left},
    {"PeriodAnalyzedTextLabel", 60, L, 5205, 35895, 1665, 225, Left},
    {"DataQualityLabel", 63, L, 60, 36675, 8820, 240, Centre},
    {"Shape6", 64, S, 60, 36975, 8805, 1305, Left},
    {"ThresholdLabel2", 85, L, 2970, 37125, 1455, 225, Centre},
    {"ThresholdLabel", 75, L, 7095, 37125, 1455, 225, Centre},
    {"PowerDeviationLabel", 70, L, 285, 37350, 2130, 225, Left},
    {"PowerDeviationTextLabel", 71, L, 2475, 37350, 735, 225, Left},
    {"PowerDeviationThresholdTextLabel", 78, L, 3270, 37350, 735, 225, Right},
    {"FlowRateLabel", 66, L, 4830, 37350, 1440, 225, Left},
    {"FlowRateTextLabel", 69, L, 6450, 37365, 855, 225, Left},
    {"FlowRateThresholdTextLabel", 77, L, 7395, 37365, 720, 225, Right},
    {"PowerVariationLabel", 82, L, 300, 37605, 2130, 225, Left},
    {"PowerVariationTextLabel", 83, L, 2475, 37605, 735, 225, Left},
    {"PowerVariationThresholdTextLabel", 84, L, 3270, 37605, 735, 225, Right},
    {"SlopeStabilityLabel", 67, L, 4830, 37605, 1455, 225, Left},
    {"SlopeStabilityThresholdTextLabel", 79, L, 7395, 37605, 720, 225, Right},
    {"StabilityTextLabel", 73, L, 6450, 37620, 855, 225, Left},
    {"TemperatureLabel", 65, L, 285, 37860, 2145, 225, Left},
    {"TemperatureTextLabel", 68, L, 2475, 37860, 735, 225, Left},
    {"TemperatureThresholdTextLabel", 76, L, 3270, 37860, 735, 225, Right},
    {"SlopeReliabilityLabel", 72, L, 4830, 37875, 1470, 225, Left},
    {"ReliabilityTextLabel", 74, L, 6450, 37890, 855, 225, Left},
    {"SlopeGroundWaterThresholdTextLabel", 80, L, 7395, 37890, 720, 225, Right},
    {"CommentsLabel", 87, L, 0, 38610, 8865, 270, Centre},
    {"CommentsTextLabel", 86, L, 60, 39000, 8805, 2040, Left},
    {"DataAnalysisLabel", 88, L, 0, 48660, 8925, 270, Centre},
    {"Shape5", 89, S, 0, 49110, 8925, 1635, Left},
    {"Label2", 90, L, 105, 49185, 8790, 1590, Left},
    {"Label3", 91, L, 0, 50985, 8895, 270, Centre},
    {"Shape8", 92, S, 15, 51450, 8925, 1920, Left},
    {"Label4", 93, L, 120, 51585, 8790, 1815, Left},
    {"Label5", 94, L, 0, 53460, 8895, 270, Centre},
    {"Shape10", 95, S, 0, 53895, 8925, 2580, Left},
    {"Label6", 96, L, 105, 54105, 8790, 2535, Left},
    {"Label7", 97, L, 30, 56715, 8895, 270, Centre},
    {"Shape11", 98, S, 0, 57060, 8925, 1935, Left},
    {"Label8", 99, L, 105, 57195, 8790, 1845, Left},
    {"Label9", 100, L, 0, 60885, 8895, 270, Centre},
    {"Shape12", 101, S, 0, 61275, 8925, 1080, Left},
    {"Label10", 102, L, 105, 61380, 8790, 1020, Left},
    {"Label11", 103, L, 0, 62760, 8895, 270, Centre},
    {"Shape13", 104, S, 0, 63135, 8925, 3660, Left},
    {"Label12", 105, L, 105, 63210, 8790, 900, Left},
    {"Label13", 106, L, 105, 64350, 8790, 345, Left},
    {"Label14", 107, L, 105, 64800, 8790, 510, Left},
    {"Label15", 108, L, 105, 65520, 8790, 345, Left},
    {"Label16", 109, L, 105, 66015, 8790, 720, Left},
};

// The layout texts of the body: headings of the notes and the notes themselves.
const std::pair<const char*, const char*> fixedTexts[] = {
    {"DataAnalysisLabel", "Thermal Conductivity Test Overview"},
    {"Label2", "The thermal conductivity (thermal response) test determines the ground thermal properties "
               "that the design of a "
               "ground-source heat pump system needs. A known, constant heat power is injected into a "
               "borehole heat exchanger "
               "and the temperature response of the circulating fluid is measured. A competent test yields "
               "the undisturbed "
               "formation temperature, the thermal conductivity of the formation, the borehole thermal "
               "resistance and an "
               "estimate of the thermal diffusivity for use in a design program."},
    {"Label3", "Undisturbed Ground Temperature Determination"},
    {"Label4",
     "The undisturbed ground temperature is the constant temperature of the formation, usually measured "
     "before the "
     "active test begins. The module estimates it from the first few temperature readings logged by the test "
     "unit, "
     "or the testing organisation estimates it with temperature probes. A test started too soon after "
     "drilling gives "
     "an inaccurate value; a wait of at least 3-5 days after the borehole is installed is recommended."},
    {"Label5", "Thermal Conductivity Calculation"},
    {"Label6", "The thermal conductivity module of Corvane uses the line-source model: an infinitely thin "
               "heat source in a "
               "homogeneous medium. The mean of the entering and leaving water temperatures is plotted "
               "against the natural "
               "logarithm of time, a regression line is fitted to the data, and its slope gives the thermal "
               "conductivity of the "
               "formation. The analysis may be repeated over several time intervals. About the first 10 "
               "hours of data are left "
               "out so that steady rather than transient conduction is evaluated."},
    {"Label7", "Borehole Thermal Resistance Calculation"},
    {"Label8",
     "The borehole thermal resistance is calculated, not measured: once the conductivity is known it follows "
     "from the "
     "line-source equation. It represents the whole test bore (pipe type, pipe spacing, grout and borehole "
     "diameter) "
     "and may be entered into Corvane for the final loop field when the final boreholes match the test bore. "
     "The "
     "general equation is found in the research literature (for example in a published paper of 2007)."},
    {"Label9", "Thermal Diffusivity Estimation"},
    {"Label10", "The thermal diffusivity is estimated from the measured conductivity together with estimates "
                "of the specific "
                "heat, density and moisture content of the formation. It reflects the rate of conductive "
                "heat transfer and helps "
                "judge the interaction of neighbouring boreholes in the final design."},
    {"Label11", "Test Procedure Recommendations"},
    {"Label12", "ASHRAE publishes procedural recommendations for in-situ thermal conductivity (thermal "
                "response) tests in its "
                "2007 HVAC Applications Handbook. The key recommendations follow."},
    {"Label13", "A) Time between test bore installation and start of TC test:  A 5 day minimum wait time is "
                "recommended."},
    {"Label14",
     "B) Undisturbed ground temperature measurement: The undisturbed ground temperature should be recorded "
     "prior to test start up. "},
    {"Label15", "C)Test Duration: Test duration typically should be for 48 hours or longer."},
    {"Label16",
     "D) Power Quality: The power standard deviation should be equal to or less than 1.5% of the average "
     "power and the maximum power variation should be less than 10% of the average power. The average heat "
     "flux should fall within the 15 W/ft to 25 W/ft range to best simulate the expected peak loads in the "
     "borehole.  "},
    {"Label1", ">>"},
    {"PageNumberLabel", "%p / %P"},
};

// Adds the rows of one table to the section opened last on the builder, since no section is
// passed. The vector comes by value because it is sorted here, while the tables themselves are
// constant.
void addPlaces(ReportLayoutBuilder& b, std::vector<Place> places) {
    // Order decides what lies on top. In the body the band Shape2 has order 3 and
    // ThermalConductivityLabel has 4, so the label is added after the opaque band and stays
    // readable; the reverse order would let the band cover it.
    std::sort(places.begin(), places.end(), [](const Place& a, const Place& c) { return a.order < c.order; });
    const ReportFont text = reportFont(QStringLiteral("Times New Roman"), 9);
    // Used for centred labels only. The tables have no font column, so changing a label's
    // alignment to or from Centre changes its font as well.
    const ReportFont heading = reportFont(QStringLiteral("Times New Roman"), 10, true);
    for (const Place& p : places) {
        const QString name = QString::fromLatin1(p.name);
        switch (p.kind) {
        case L:
            // The "0.0" is a placeholder that stands until fixedTexts or a set() call gives the
            // label its caption. A new label row therefore needs an entry in one of the two, or
            // the placeholder would be printed.
            b.label(name, p.left, p.top, p.width, p.height, QStringLiteral("0.0"),
                    p.align == Centre ? heading : text, p.align);
            break;
        // Bands are told from frames by name, so a new filled shape needs its own branch here;
        // otherwise it becomes a white frame that is not opaque.
        case S:
            // The two bands lie opaque under their labels; the other shapes are frames.
            if (name == QLatin1String("Shape1"))
                b.box(name, p.left, p.top, p.width, p.height, QColor(240, 240, 240), true);
            else if (name == QLatin1String("Shape2"))
                b.box(name, p.left, p.top, p.width, p.height, QColor(224, 224, 224), true);
            else
                b.box(name, p.left, p.top, p.width, p.height, Qt::white, false);
            break;
        case I:
            // The last argument separates the logo from the graph images. header() sets the
            // visible flag of the logo itself when a custom logo is to be printed, whereas
            // graphs() sets only picture and alignment, so the graph images depend on the state
            // they get here.
            b.picture(name, p.left, p.top, p.width, p.height, name != QLatin1String("imgLogo"));
            break;
        }
    }
}

} // namespace

// Builds the unfilled report: header, page header, details and footer in that order, then the
// fixed texts. Each section has to be opened before its controls are added, and the lookups by
// name at the end need the controls to exist already.
ReportLayout conductivityReportLayout() {
    ReportLayout layout;
    layout.layoutName = QStringLiteral("rptTCShort2");
    layout.name = QStringLiteral("rptTCShort2");
    // The right edge of the widest frames, such as Shape1 at 0 + 8940 and Shape8 at 15 + 8925. No
    // row of the tables reaches past it, and a new one should keep left + width within 8940.
    layout.width = 8940;
    layout.marginLeft = layout.marginRight = layout.marginTop = layout.marginBottom = 1440;
    layout.windowWidth = 13500;
    layout.windowHeight = 10500;
    ReportLayoutBuilder b(layout);
    // Leaves 90 below the band Shape1, which ends at 795 + 3705 = 4500. The lowest labels end at
    // 4200 + 225 = 4425, inside the band.
    b.section(QStringLiteral("ReportHeader"), ReportSectionKind::ReportHeader, 4590);
    addPlaces(b, std::vector<Place>(std::begin(headerPlaces), std::end(headerPlaces)));
    // Stays empty: the next section is opened before a control is added.
    b.section(QStringLiteral("PageHeader"), ReportSectionKind::PageHeader, 195);
    // Has to reach the bottom of the last row of bodyPlaces, Shape13 at 66795. The whole body,
    // from the results to the notes on the test procedure, is this one section.
    b.section(QStringLiteral("Details"), ReportSectionKind::Detail, 66795);
    addPlaces(b, std::vector<Place>(std::begin(bodyPlaces), std::end(bodyPlaces)));
    b.section(QStringLiteral("PageFooter"), ReportSectionKind::PageFooter, 765);
    // Added directly and not through a table, because addPlaces would give a centred label the
    // size 10 heading font. The same "%p / %P" stands in fixedTexts and is written over this one
    // below, so a change of the page number format has to be made there.
    b.label(QStringLiteral("PageNumberLabel"), 3930, 225, 1440, 240, QStringLiteral("%p / %P"),
            reportFont(QStringLiteral("Times New Roman"), 9), ReportAlign::Center);
    // The footer logo gets its picture and its visible flag from header() when the report is
    // filled. Its height of 690 fits the footer's 765.
    b.picture(QStringLiteral("imgLogo2"), 0, 0, 1875, 690, false);
    // Hides the axis caption under the last graph. graphs() still gives it a text but leaves the
    // flag alone, so filling the report does not bring it back. The pointer is used without a
    // test, so the row LnTimeLabel must remain in bodyPlaces.
    layout.control(QStringLiteral("LnTimeLabel"))->visible = false;
    // Runs after the last section because the entries belong to three of them: Label1 to the
    // report header, PageNumberLabel to the footer and the others to the body. An entry whose
    // control does not exist is passed over.
    for (const auto& [name, caption] : fixedTexts)
        if (ReportControl* c = layout.control(QString::fromLatin1(name)))
            c->caption = QString::fromUtf8(caption);
    return layout;
}

namespace {

// The conductivity report's texts, part by part: every text box named grows
// to its text and prints in the library's face.
struct ConductivityFill {
    // A reference, so the const methods below can still change the controls it leads to. Both
    // references are only borrowed: the layout and the values have to outlive this object.
    ReportLayout& layout;
    // resultValues and resultUnits share one index: 0 conductivity, 1 heat flux, 2 flow rate, 3
    // slope, 4 diffusivity, 5 average power, 6 borehole resistance. The methods use these numbers
    // directly, so whoever fills the arrays must keep to this order. The slope is printed without
    // its unit.
    const ConductivityReportValues& v;
    // Read once when the object is made, then put on each control that set() touches.
    const QString face = GetResourceText(1103);
    // The interval analysed, as the interval boxes show it.
    const QString interval =
        v.intervalStart + QStringLiteral(" - ") + v.intervalEnd + QStringLiteral(" ") + res(9207);

    // Shorthand for a resource text; being static, it can also be called from heading().
    static QString res(int id) { return GetResourceText(id); }
    // Joins a caption and its unit: for the unit "ft" the result is the resource text followed by
    // " (ft) :". With twoBlanks two spaces stand before the bracket, as the diffusivity, specific
    // heat, density and moisture captions have it. The unit is not tested, so an empty one leaves
    // "()" in the heading.
    static QString heading(int id, const QString& unit, bool twoBlanks = false) {
        return res(id) + (twoBlanks ? QStringLiteral("  (") : QStringLiteral(" (")) + unit +
               QStringLiteral(")") + QStringLiteral(" :");
    }
    // The way the fill methods write a text. It changes the face but not the size or weight, so
    // the heading and text fonts chosen in addPlaces still differ. An unknown name does nothing.
    void set(const char* name, const QString& text) const {
        if (ReportControl* c = layout.control(QString::fromLatin1(name))) {
            // Lets a long value, such as the comments or an address, take more height than its row
            // gives. The notes from fixedTexts do not pass through here, so they keep their layout
            // font and the growth setting they were built with.
            c->canGrow = true;
            c->caption = text;
            c->font.name = face;
        }
    }

    // The project, designer and client, and the logos.
    void header() const {
        set("CVNTitleLabel", res(1001));
        set("TitleLabel",
            res(2445) + QStringLiteral(" ") + res(9101) + QStringLiteral("  -  ") + v.printDate);
        set("ProjectNameLabel", res(2902));
        set("ProjectNameTextLabel", v.projectName);
        set("ProjectAddressLabel", res(11561) + QStringLiteral(":"));
        set("ProjectAddressTextLabel", v.projectAddress);
        set("ProjectCityLabel", res(2909));
        set("ProjectCityTextLabel", v.projectCity);
        set("ProjectStateLabel", res(2910));
        set("ProjectStateTextLabel", v.projectState);
        set("ProjectZipLabel", res(2911));
        set("ProjectZipTextLabel", v.projectZip);
        set("DesignerNameLabel", res(2916));
        set("DesignerNameTextLabel", v.designerName);
        set("DesignerEmailLabel", res(2914));
        set("DesignerEmailTextLabel", v.designerEmail);
        set("DesignerPhoneLabel", res(2912));
        set("DesignerPhoneTextLabel", v.designerPhone);
        set("DateLabel", res(11558));
        set("DateTextLabel", v.drillDate);
        set("ProjectStartDateLabel", res(11559));
        set("ProjectStartDateTextLabel", v.testStartDate);
        set("ProjectEndDateTextLabel", v.testEndDate);
        set("ClientNameLabel", res(2906));
        set("ClientNameTextLabel", v.clientName);
        set("AddressLine1Label", res(2907));
        set("AddressLine1TextLabel", v.addressLine1);
        set("AddressLine2Label", res(2908));
        set("AddressLine2TextLabel", v.addressLine2);
        set("PhoneLabel", res(2912));
        set("PhoneTextLabel", v.phone);
        set("CityLabel", res(2909));
        set("CityTextLabel", v.city);
        set("StateLabel", res(2910));
        set("StateTextLabel", v.state);
        set("FaxLabel", res(2913));
        set("FaxTextLabel", v.fax);
        set("ZipLabel", res(2911));
        set("ZipTextLabel", v.zip);
        set("EmailLabel", res(2914));
        set("EmailTextLabel", v.email);
        // The product logo in the footer is shown on every fill, whether or not a custom logo is
        // printed in the header.
        if (ReportControl* logo2 = layout.control(QStringLiteral("imgLogo2"))) {
            logo2->picture = v.productLogo;
            logo2->visible = true;
        }
        // With the flag off, the header logo is left as it is, neither cleared nor hidden. A
        // layout filled earlier with a custom logo would keep it, so a fresh layout is the plain
        // way to print without one.
        if (v.printCustomLogo)
            if (ReportControl* logo = layout.control(QStringLiteral("imgLogo"))) {
                // A custom logo that was asked for but holds no image hides the control instead of
                // showing an empty picture.
                logo->visible = !v.customLogo.isNull();
                logo->picture = v.customLogo;
            }
    }

    // The results and the interval analysed.
    void results() const {
        set("CalculationResultsLabel", res(9104));
        set("ThermalConductivityLabel", heading(2445, v.resultUnits[0]));
        set("ThermalConductivityTextLabel", v.resultValues[0]);
        set("ThermalDiffusivityLabel", heading(11533, v.resultUnits[4], true));
        set("ThermalDiffusivityTextLabel", v.resultValues[4]);
        set("AverageHeatFluxLabel", heading(11511, v.resultUnits[1]));
        set("AverageHeatFluxTextLabel", v.resultValues[1]);
        set("BTRLabel", heading(6540, v.resultUnits[6]));
        set("BTRTextLabel", v.resultValues[6]);
        set("AverageFlowRateLabel", heading(11512, v.resultUnits[2]));
        set("AverageFlowRateTextLabel", v.resultValues[2]);
        set("TestDurationLabel", heading(11525, res(5111)));
        // The interval comes as the text of its boxes, so it is parsed before subtracting: "12"
        // and "48" give a duration of 36. Both results must hold a value before they are
        // dereferenced below.
        const std::optional<double> start = parseLocaleNumber(v.intervalStart),
                                    end = parseLocaleNumber(v.intervalEnd);
        // An interval box that does not read as a number shows no duration.
        set("TestDurationTextLabel", start && end ? generalNumber(*end - *start) : QString());
        set("InitialPeriodAnalyzedLabel", res(11514) + QStringLiteral(" :"));
        set("InitialPeriodAnalyzedTextLabel", interval);
    }

    // The bore's inputs.
    void boreInputs() const {
        set("InputParametersLabel", res(11555));
        set("GroundTemperatureLabel", heading(2302, v.groundTemperatureUnits));
        set("GroundTemperatureTextLabel", v.groundTemperature);
        set("TempMethodLabel", v.groundTemperatureEstimator ? res(6590) : res(6589));
        set("DepthLabel", heading(5014, v.boreholeLengthUnits));
        set("DepthTextLabel", v.boreholeLength);
        set("DiameterLabel", heading(2423, v.boreholeDiameterUnits));
        set("BoreholeDiameterTextLabel", v.boreholeDiameter);
        set("PipeSizeLabel", res(2438));
        set("PipeSizeTextLabel", v.pipeSize);
        set("GroutConductivityLabel", heading(2426, v.groutConductivityUnits));
        set("GroutConductivityTextLabel", v.groutConductivity);
        set("DrillingMethodLabel", res(11505) + QStringLiteral(" :"));
        set("DrillingMethodTextLabel", v.drillingMethod);
        set("DrillingTimeLabel", heading(11506, res(5111)));
        set("DrillingTimeTextLabel", v.drillingTime);
    }

    // The diffusivity calculator's inputs and the model.
    void diffusivityInputs() const {
        set("DiffusivityInputParametersLabel", res(11534));
        set("SoilRockSpecificHeatLabel", heading(5136, v.soilUnits[0], true));
        set("SoilRockDensityLabel", heading(5137, v.soilUnits[1], true));
        set("MoistureLabel", heading(11535, v.soilUnits[2], true));
        // Stands in for all three soil values when the diffusivity estimator was not used. The
        // captions and units are printed either way, so the block keeps its form.
        const QString na = res(6588);
        set("SoilRockSpecificHeatTextLabel", v.diffusivityEstimator ? v.soilValues[0] : na);
        set("SoilRockDensityTextLabel", v.diffusivityEstimator ? v.soilValues[1] : na);
        set("MoistureTextLabel", v.diffusivityEstimator ? v.soilValues[2] : na);
        set("FlowRateInputParametersLabel", res(11550));
        set("TCModelLabel", res(11544));
        set("TCModelTextLabel", v.modelName);
    }

    // The graphs with their captions and values.
    void graphs() const {
        set("TemperaturevsTimeGraphLabel", res(11526));
        set("PowerGraphLabel", res(11527));
        set("lblFlowRatevsTime", res(11554));
        set("TemperatureVsLnTimeGraphLabel", res(11528));
        // The number is the index into v.graphs, and it does not follow the order on the page.
        // From top to bottom the report shows graphs 0, 2, 3 and 1: the one against the logarithm
        // of time is second in the array but last in the layout.
        const std::pair<const char*, int> images[] = {{"TandPowerGraphImage", 0},
                                                      {"TemperaturevsLnTimeGraphImage", 1},
                                                      {"PowervsTimeGraphImage", 2},
                                                      {"FlowRatevsTimeGraphImage", 3}};
        for (const auto& [name, g] : images)
            if (ReportControl* c = layout.control(QString::fromLatin1(name))) {
                // Taken over without a test for an empty image, unlike the custom logo in
                // header(); the control's visibility does not change.
                c->picture = v.graphs[g];
                c->pictureAlignment = 2;
            }
        set("AveragePowerLabel", res(11531));
        set("AveragePowerTextLabel", v.resultValues[5] + QStringLiteral(" ") + v.resultUnits[5]);
        set("lblAverageFlowRate", res(11512));
        set("lblAverageFlowRateText", v.resultValues[2]);
        set("LnTimeLabel", res(11553));
        set("SlopeLabel", res(11510) + QStringLiteral(" :"));
        set("SlopeTextLabel", v.resultValues[3]);
        set("PeriodAnalyzedLabel", res(11514) + QStringLiteral(" :"));
        set("PeriodAnalyzedTextLabel", interval);
    }

    // The data quality grades against their thresholds, and the comments.
    void dataQuality() const {
        set("DataQualityLabel", res(11513));
        set("ThresholdLabel2", res(11530));
        set("ThresholdLabel", res(11530));
        // Each row ties three labels to one check: text is the resource number of the caption,
        // index the place in both v.passed and v.thresholds. Indexes 0 to 2 fill the left half of
        // the frame and 3 to 5 the right half. The label names of one check do not always match:
        // SlopeReliabilityLabel, ReliabilityTextLabel and SlopeGroundWaterThresholdTextLabel
        // belong together, as their tops of 37875 to 37890 show.
        const struct {
            const char *caption, *grade, *threshold;
            int text, index;
        } grades[] = {
            {"PowerDeviationLabel", "PowerDeviationTextLabel", "PowerDeviationThresholdTextLabel", 11551, 0},
            {"PowerVariationLabel", "PowerVariationTextLabel", "PowerVariationThresholdTextLabel", 11552, 1},
            {"TemperatureLabel", "TemperatureTextLabel", "TemperatureThresholdTextLabel", 11520, 2},
            {"FlowRateLabel", "FlowRateTextLabel", "FlowRateThresholdTextLabel", 3213, 3},
            {"SlopeStabilityLabel", "StabilityTextLabel", "SlopeStabilityThresholdTextLabel", 11536, 4},
            {"SlopeReliabilityLabel", "ReliabilityTextLabel", "SlopeGroundWaterThresholdTextLabel", 11537, 5},
        };
        // The grade is one of two resource texts, chosen by the passed flag alone; the threshold
        // is only printed beside it and not compared here. A threshold of "10" appears as "10 %".
        for (const auto& g : grades) {
            set(g.caption, res(g.text) + QStringLiteral(" :"));
            set(g.grade, v.passed[g.index] ? res(11538) : res(11539));
            set(g.threshold, v.thresholds[g.index] + QStringLiteral(" %"));
        }
        set("CommentsLabel", res(9108));
        set("CommentsTextLabel", v.comments.isEmpty() ? res(9108) : v.comments);
    }
};

} // namespace

// Fills a layout made by conductivityReportLayout() in place. The values arrive as finished texts
// and are printed as they come; the test duration is the one figure worked out here.
void fillConductivityReport(ReportLayout& layout, const ConductivityReportValues& v) {
    layout.tag = GetResourceText(2445) + QStringLiteral(" ") + GetResourceText(9101) + QStringLiteral(" - ") +
                 GetResourceText(9304);
    // Tag and caption carry the same title. The heading printed in the report is separate:
    // header() builds it with the print date in place of the last resource text.
    layout.caption = layout.tag;
    // Making the object also reads the font face and composes the interval text, which results()
    // and graphs() both print.
    const ConductivityFill fill{layout, v};
    // The six parts write to different controls and pass nothing to each other, so their order has
    // no effect on the result.
    fill.header();
    fill.results();
    fill.boreInputs();
    fill.diffusivityInputs();
    fill.graphs();
    fill.dataQuality();
}

} // namespace cvn
