/*
 * Fills the comparison report from a table whose cells hold their own coordinates and checks which
 * label each one reaches, so a swapped row or column shows at once. fillCompareReport() combines
 * that table with the English texts into sections of controls, which the tests read by walking the
 * sections or by name through findReportControl(). Each test fills its own report, so no state
 * passes from one to another.
 */
#include "charts/core/CompareReport.h"
#include "EnglishTexts.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace cvn;

namespace {

// Every cell names itself: "r<row>c<cell>".
CompareTable namedCells() {
    CompareTable t;
    // Columns 0 to 5 hold values and column 6 holds the row's caption, so the loop must reach 6
    // for labels such as TotalLengthLabel (r0c6) to be checked.
    for (int r = 0; r < CompareRowCount; ++r)
        for (int c = 0; c < 7; ++c)
            t.cells[size_t(r)][size_t(c)] = QStringLiteral("r%1c%2").arg(r).arg(c);
    return t;
}

} // namespace

TEST(CompareReport, EveryLabelIsSetOnceAndNoPlaceholderIsLeft) {
    const CompareReportLayout report = fillCompareReport(namedCells(), test::englishTexts());
    int labels = 0;
    QSet<QString> names;
    for (const CompareReportSection& section : report.sections) {
        for (const CompareReportControl& control : section.controls) {
            if (control.isLine) continue;
            ++labels;
            names.insert(control.name);
            // A text that still begins with an asterisk or reads 0.0 was not replaced by the fill.
            // The named cells begin with r, so they cannot trip either check.
            EXPECT_FALSE(control.text.startsWith(u'*')) << control.name.toStdString();
            EXPECT_NE(control.text, "0.0") << control.name.toStdString();
            EXPECT_EQ(control.font.face, "Times New Roman");
        }
    }
    // Both counts are needed: a name used twice raises the label count, while the set keeps it
    // once.
    EXPECT_EQ(labels, 107);
    EXPECT_EQ(names.size(), 107);
    ASSERT_EQ(report.sections.size(), 7);
    EXPECT_EQ(report.sections[2].name, "AltProjectID_Header");
    EXPECT_EQ(report.sections[2].height, 5109);
    EXPECT_EQ(report.sections[3].height, 6);
}

TEST(CompareReport, LabelsTakeTheWindowsCellsByRowAndColumn) {
    const CompareReportLayout report = fillCompareReport(namedCells(), test::englishTexts());
    struct Case {
        const char* label;
        const char* text;
    };
    // Value columns run Design Day, Monthly, Hourly, first for cooling (0 to 2), then for heating
    // (3 to 5). Heating Monthly is thus 3 + 1, which gives r3c4 in row 3.
    const Case cases[] = {
        {"TotalLengthCoolingDDTextLabel", "r0c0"},
        {"TotalLengthLabel", "r0c6"},
        {"GroundTemperatureChangeHeatingMonthlyTextLabel", "r3c4"},
        {"AverageAnnualPowerCoolingHourlyTextLabel", "r11c2"},
        {"EquipFlowRateHeatingHourlyTextLabel", "r12c5"},
        {"EquipmentFlowRateLabel", "r12c6"},
        {"SystemFlowRateHeatingDDTextLabel", "r13c3"},
        {"lblCompareTitle", "Design Method Results Comparison"},
        {"lblCoolingTitle", "COOLING"},
        {"HeatingDDLabel", "Design Day"},
        {"CoolingMonthlyLabel", "Monthly"},
        {"HeatingHourlyLabel", "Hourly"},
    };
    for (const Case& c : cases) {
        const CompareReportControl* control = findReportControl(report, QString::fromLatin1(c.label));
        ASSERT_NE(control, nullptr) << c.label;
        EXPECT_EQ(control->text, c.text) << c.label;
    }
    EXPECT_EQ(report.tag, "Design Method Results Comparison");
}

TEST(CompareReport, SizesAndWeightsStayAsStored) {
    const CompareReportLayout report = fillCompareReport(namedCells(), test::englishTexts());
    const CompareReportControl* title = findReportControl(report, "lblCompareTitle");
    const CompareReportControl* value = findReportControl(report, "PumpCOPCoolingDDTextLabel");
    const CompareReportControl* caption = findReportControl(report, "PumpCOPLabel");
    // The lookup yields null for an unknown name, so the test must stop here before the pointers
    // are dereferenced.
    ASSERT_TRUE(title && value && caption);
    EXPECT_EQ(title->font.pointSize, 12);
    EXPECT_TRUE(title->font.bold);
    EXPECT_TRUE(title->centred);
    EXPECT_EQ(value->font.pointSize, 9.75);
    EXPECT_EQ(value->left, 3168);
    EXPECT_EQ(value->top, 3558);
    EXPECT_EQ(caption->font.pointSize, 8.25);
    EXPECT_FALSE(caption->font.bold);
    const CompareReportControl* line = findReportControl(report, "Line1");
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->isLine);
    EXPECT_EQ(report.previewWidth, 13500);
    EXPECT_EQ(report.previewHeight, 10500);
}
