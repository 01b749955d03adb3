// The project block every design and zone report prints: each field's
// caption and value by its control's name.
#include "reports/core/ReportText.h"

#include <gtest/gtest.h>

using namespace cvn;

namespace {

ProjectInfo sampleProject() {
    ProjectInfo p;
    p.projectName = QStringLiteral("North Campus");
    p.designerName = QStringLiteral("A. Moreau");
    p.currentDate = QDate(2024, 3, 5);
    p.projectStartDate = QDate(2023, 11, 28);
    p.clientName = QStringLiteral("Valley Schools");
    p.addressLine1 = QStringLiteral("12 Mill Road");
    p.addressLine2 = QStringLiteral("Building C");
    p.city = QStringLiteral("Tarn");
    p.State = QStringLiteral("OR");
    p.zip = QStringLiteral("97401");
    p.country = QStringLiteral("USA");
    p.phone = QStringLiteral("555-0100");
    p.fax = QStringLiteral("555-0101");
    p.email = QStringLiteral("am@example.org");
    p.designerPhone = QStringLiteral("555-0199");
    return p;
}

} // namespace

// The captions are the English texts of the block ("Project Name:" ... "Email:").
TEST(ProjectBlockText, EachFieldHasItsCaptionAndItsValue) {
    struct Case {
        const char* stem;
        const char* caption;
        QString value;
    };
    const Case cases[] = {
        {"ProjectName", "Project Name:", QStringLiteral("North Campus")},
        {"DesignerName", "Designer Name:", QStringLiteral("A. Moreau")},
        {"Date", "Date:", reportDateText(QDate(2024, 3, 5))},
        {"ProjectStartDate", "Project Start Date:", reportDateText(QDate(2023, 11, 28))},
        {"ClientName", "Client Name:", QStringLiteral("Valley Schools")},
        {"AddressLine1", "Address Line 1:", QStringLiteral("12 Mill Road")},
        {"AddressLine2", "Address Line 2:", QStringLiteral("Building C")},
        {"City", "City:", QStringLiteral("Tarn")},
        {"State", "State:", QStringLiteral("OR")},
        {"Zip", "Zip:", QStringLiteral("97401")},
        {"Phone", "Phone:", QStringLiteral("555-0100")},
        {"Fax", "Fax:", QStringLiteral("555-0101")},
        {"Email", "Email:", QStringLiteral("am@example.org")},
    };
    const auto info = [] { return sampleProject(); };
    for (const Case& c : cases) {
        const QString stem = QLatin1String(c.stem);
        EXPECT_EQ(projectBlockText(stem + "Label", info), QString::fromUtf8(c.caption)) << c.stem;
        EXPECT_EQ(projectBlockText(stem + "TextLabel", info), c.value) << c.stem;
    }
}

// Other controls are not the block's, the information is read only for a
// value, and a field the block does not print (the country, the designer's
// phone) has no control of it.
TEST(ProjectBlockText, OnlyTheBlocksControlsAndOnlyValuesReadTheInformation) {
    int reads = 0;
    const auto info = [&reads] {
        ++reads;
        return sampleProject();
    };
    for (const char* name :
         {"CVNTitleLabel", "TitleLabel", "CountryLabel", "CountryTextLabel", "DesignerPhoneTextLabel",
          "FluidLabel", "ProjectName", "projectnametextlabel", "DateTextLabel2", ""})
        EXPECT_EQ(projectBlockText(QLatin1String(name), info), std::nullopt) << name;
    EXPECT_TRUE(projectBlockText(QStringLiteral("EmailLabel"), info).has_value());
    EXPECT_EQ(reads, 0);
    EXPECT_TRUE(projectBlockText(QStringLiteral("EmailTextLabel"), info).has_value());
    EXPECT_EQ(reads, 1);
}
