// The horizontal and surface water project layouts as stored: report names,
// page widths, the seven sections with their heights, unique control names,
// and the labels each variant carries or lacks.
#include "reports/core/ProjectReportLayouts.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace cvn;

namespace {

// One expected layout. The kind goes into the builder, and the other fields are compared with what
// comes back: layoutName with the layout's own name, reportName with its name field.
struct LayoutCase {
    ProjectReportKind kind;
    const char* layoutName;
    const char* reportName;
    int width;
    // The position in this array is the section index, so the order must match l.sections. A
    // height of 0 still stands for a section that has to exist, because the test asks for seven of
    // them.
    int heights[7]; // report header, page header, group header, detail, group footer, page footer, report
                    // footer
    const char* groupHeader;
};

// Heights and widths are compared exactly, so a change to a stored layout must be made here too.
// SWShort is 8970 wide where the other five are 8955.
const LayoutCase Layouts[] = {
    {ProjectReportKind::HZShort,
     "rptHZShort2",
     "rptHZShort",
     8955,
     {810, 0, 11175, 7, 0, 690, 0},
     "ProjectID_Header"},
    {ProjectReportKind::HZ, "rptHZ2", "rptHZ", 8955, {3195, 0, 22509, 0, 0, 849, 360}, "ProjectID_Header"},
    {ProjectReportKind::HZResidential,
     "rptHZResidential2",
     "rptHZResidential",
     8955,
     {3195, 0, 11091, 0, 0, 0, 0},
     "ProjectID_Header"},
    {ProjectReportKind::SWShort,
     "rptSWShort2",
     "rptSWShort",
     8970,
     {795, 0, 12234, 6, 0, 0, 0},
     "ProjectID_Header"},
    {ProjectReportKind::SW, "rptSW2", "rptSW", 8955, {3195, 0, 20640, 0, 0, 690, 0}, "ProjectID_Header"},
    {ProjectReportKind::SWResidential,
     "rptSWResidential2",
     "rptSWResidential",
     8955,
     {3195, 0, 20655, 6, 0, 0, 0},
     "ProjectID_Header"},
};

} // namespace

TEST(DesignLayouts, SectionsNamesAndWidths) {
    for (const LayoutCase& c : Layouts) {
        const ReportLayout l = buildProjectReportLayout(c.kind);
        SCOPED_TRACE(c.layoutName);
        EXPECT_EQ(l.layoutName, QLatin1String(c.layoutName));
        EXPECT_EQ(l.name, QLatin1String(c.reportName));
        EXPECT_EQ(l.width, c.width);
        // This has to be an ASSERT: the loop and the index 2 below would read past the end of a
        // shorter list.
        ASSERT_EQ(l.sections.size(), 7u);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(l.sections[size_t(i)].height, c.heights[i]) << "section " << i + 1;
        // The group header is pinned to index 2 by both name and kind, which ties the third height
        // in the table to the right section.
        EXPECT_EQ(l.sections[2].name, QLatin1String(c.groupHeader));
        EXPECT_EQ(l.sections[2].kind, ReportSectionKind::GroupHeader);
        // Every control name once; every control inside the page width.
        QSet<QString> names;
        // The set spans all sections of one layout, so a name used in two different sections fails
        // as well. Unique names matter because l.control finds a control by name alone.
        for (const auto& s : l.sections)
            for (const auto& control : s.controls) {
                EXPECT_FALSE(names.contains(control.name)) << control.name.toStdString();
                names.insert(control.name);
                // The right edge may touch the page width: a control at 8000 that is 955 wide ends
                // at 8955 and passes on a page of 8955.
                EXPECT_LE(control.left + control.width, c.width) << control.name.toStdString();
            }
    }
}

TEST(DesignLayouts, EachVariantCarriesItsRows) {
    struct Case {
        ProjectReportKind kind;
        const char* label;
        bool present;
    };
    // Rows with false matter as much as those with true: they catch a label that slips into a
    // variant which should lack it.
    const Case cases[] = {
        {ProjectReportKind::HZ, "FieldAreaTextLabel", true},
        {ProjectReportKind::HZShort, "FieldAreaTextLabel", true},
        {ProjectReportKind::HZResidential, "FieldAreaTextLabel", false},
        {ProjectReportKind::HZResidential, "FixedAreaModeTextLabel", false},
        {ProjectReportKind::HZResidential, "TimeTextLabel", false},
        {ProjectReportKind::HZResidential, "RegionalSwingTextLabel", true},
        {ProjectReportKind::HZShort, "RegionalSwingTextLabel", false},
        {ProjectReportKind::HZShort, "CoolingTowerFanTextLabel", true},
        {ProjectReportKind::HZResidential, "LoadBalanceTextLabel", false},
        {ProjectReportKind::HZ, "SlabLabel", true},
        {ProjectReportKind::HZShort, "SlabLabel", false},
        {ProjectReportKind::HZ, "InputParametersContLabel", true},
        {ProjectReportKind::HZShort, "CommentsTextLabel", false},
        {ProjectReportKind::HZResidential, "Image1", true},
        {ProjectReportKind::SWShort, "CoolingLabel6", true},
        {ProjectReportKind::SW, "CoolingLabel6", false},
        {ProjectReportKind::SWResidential, "BranchHeaderFlowRateCoolingTextLabel", false},
        {ProjectReportKind::SWResidential, "SubHeaderHeatingTextLabel", false},
        {ProjectReportKind::SWResidential, "HeaderSummerTextLabel", false},
        {ProjectReportKind::SWResidential, "CirculationPumpPowerTextLabel", true},
        {ProjectReportKind::SWResidential, "AdditionalPowerTextLabel", false},
        {ProjectReportKind::SW, "AdditionalPowerTextLabel", true},
        {ProjectReportKind::SWShort, "CommentsTextLabel", false},
        {ProjectReportKind::SWShort, "LoadsFilenameLabel", true},
        {ProjectReportKind::SW, "PageNumberLabel", true},
        {ProjectReportKind::SWResidential, "PageNumberLabel", false},
    };
    for (const Case& c : cases) {
        const ReportLayout l = buildProjectReportLayout(c.kind);
        // The lookup gives a null pointer for a label the layout lacks. Comparing that test with
        // present checks both directions in one line.
        EXPECT_EQ(l.control(QLatin1String(c.label)) != nullptr, c.present)
            << l.layoutName.toStdString() << " " << c.label;
    }
}
