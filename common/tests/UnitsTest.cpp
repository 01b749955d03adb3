#include "common/core/Units.h"

#include <cmath>
#include <gtest/gtest.h>

namespace cvn {
namespace {

// Each named factor against the published conversion (NIST SP 811, the
// international foot, pound, inch and IT Btu; the US gallon of 231 in3):
// its relative difference from the exact value must stay within the stated
// tolerance. A rounded factor also keeps the very value the stored files and
// shown results are worked out with, so a "correction" to it shows here.
struct FactorCase {
    const char* name;
    double named;
    double exact;     // published value
    double tolerance; // largest relative difference allowed
    double kept;      // the rounded value relied upon (0: the factor is not rounded)
};

constexpr double kBtuJ = 1055.05585262;          // IT Btu in J
constexpr double kGallonL = 3.785411784;         // US gallon in L
constexpr double kCubicFootL = 28.316846592;     // ft3 in L
constexpr double kPoundKg = 0.45359237;          // lb in kg
constexpr double kFootM = 0.3048;                // international foot in m
constexpr double kPoundForceN = 4.4482216152605; // lbf in N

const FactorCase kFactors[] = {
    {"MetrePerFoot", units::MetrePerFoot, kFootM, 0, 0},
    {"MetrePerFootFile", units::MetrePerFootFile, kFootM, 4e-6, 0.304799},
    {"InchPerFoot", units::InchPerFoot, 12.0, 0, 0},
    {"MetrePerInch", units::MetrePerInch, kFootM / 12.0, 1e-15, 0},
    {"CentimetrePerInch", units::CentimetrePerInch, 100.0 * kFootM / 12.0, 1e-15, 0},
    {"CentimetrePerFoot", units::CentimetrePerFoot, 100.0 * kFootM, 1e-15, 0},
    {"SqftPerSqm", units::SqftPerSqm, 1.0 / (kFootM * kFootM), 2e-9, 10.7639104},
    {"SqftDayPerSqmSecond", units::SqftDayPerSqmSecond, 86400.0 / (kFootM * kFootM), 2e-9, 930001.85856},
    {"LitrePerGallon", units::LitrePerGallon, kGallonL, 1e-7, 3.785412},
    {"LitrePerGallonShort", units::LitrePerGallonShort, kGallonL, 1e-6, 3.78541},
    {"LitreSecondPerGpm", units::LitreSecondPerGpm, kGallonL / 60.0, 5e-6, 0.06309},
    {"CubicMetreSecondPerLitreMinute", units::CubicMetreSecondPerLitreMinute, 1.0 / 60000.0, 3e-4,
     0.00001667},
    {"LitreSecondPerCfm", units::LitreSecondPerCfm, kCubicFootL / 60.0, 1e-7, 0.4719474},
    {"GpmPerLitreSecond", units::GpmPerLitreSecond, 60.0 / kGallonL, 1e-8, 15.8503230745},
    {"CubicFootPerGallon", units::CubicFootPerGallon, 231.0 / 1728.0, 2e-4, 0.1337},
    {"KwPerKbtuh", units::KwPerKbtuh, kBtuJ / 3600.0, 2e-4, 0.2931},
    {"KwPerKbtuhFine", units::KwPerKbtuhFine, kBtuJ / 3600.0, 1e-6, 0.293071},
    {"KwhPerBtu", units::KwhPerBtu, kBtuJ / 3.6e6, 1e-6, 0.000293071},
    {"KbtuhPerKw", units::KbtuhPerKw, 3600.0 / kBtuJ, 1e-4, 3.412},
    {"KbtuhPerTon", units::KbtuhPerTon, 12.0, 0, 0},
    {"KwPerHp", units::KwPerHp, 550.0 * kFootM* kPoundForceN / 1000.0, 2e-5, 0.74571},
    {"BtuPerTerajoule", units::BtuPerTerajoule, 1e12 / kBtuJ, 1e-9, 947817120.0},
    {"BtuhftFPerWmk", units::BtuhftFPerWmk, 3600.0 * kFootM*(5.0 / 9.0) / kBtuJ, 1e-6, 0.5777892},
    {"WmkPerBtuhftF", units::WmkPerBtuhftF, kBtuJ / 3600.0 / kFootM / (5.0 / 9.0), 1e-6, 0},
    {"KgM3PerLbFt3", units::KgM3PerLbFt3, kPoundKg / (kCubicFootL / 1000.0), 1e-6, 16.01846},
    {"KgM3PerLbFt3Short", units::KgM3PerLbFt3Short, kPoundKg / (kCubicFootL / 1000.0), 5e-6, 16.0185},
    {"KgM3PerLbFt3Fine", units::KgM3PerLbFt3Fine, kPoundKg / (kCubicFootL / 1000.0), 1e-8, 16.018463306},
    {"KjKgKPerBtuLbF", units::KjKgKPerBtuLbF, kBtuJ / kPoundKg / (5.0 / 9.0) / 1000.0, 1e-12, 0},
    {"KjKgKPerBtuLbFEntry", units::KjKgKPerBtuLbFEntry, kBtuJ / kPoundKg / (5.0 / 9.0) / 1000.0, 1e-12, 0},
    {"JKgKPerBtuLbF", units::JKgKPerBtuLbF, kBtuJ / kPoundKg / (5.0 / 9.0), 1e-12, 0},
    {"FeetPerMetreFinance", units::FeetPerMetreFinance, 1.0 / kFootM, 2e-5, 3.2808},
    {"SqftPerSqmFinance", units::SqftPerSqmFinance, 1.0 / (kFootM * kFootM), 4e-4, 10.76},
    {"KwhPerThermFinance", units::KwhPerThermFinance, 1e5 * kBtuJ / 3.6e6, 1e-15, 0},
    {"TonnePerShortTonFinance", units::TonnePerShortTonFinance, 2000.0 * kPoundKg / 1000.0, 1e-6, 0.907185},
    {"LbPerKgFinance", units::LbPerKgFinance, 1.0 / kPoundKg, 1e-7, 2.2046225},
    {"LitreSecondPerGpmFinance", units::LitreSecondPerGpmFinance, kGallonL / 60.0, 2e-4, 0.063082},
    {"KwPerTonRefrigerationFinance", units::KwPerTonRefrigerationFinance, 12000.0 * kBtuJ / 3.6e6, 2e-4,
     3.5172},
    {"BtuFt3FPerKjM3K", units::BtuFt3FPerKjM3K, (kCubicFootL / 1000.0) * (5.0 / 9.0) * 1000.0 / kBtuJ, 5e-4,
     0.0149175},
    {"PaSPerLbfSFt2", units::PaSPerLbfSFt2, kPoundForceN / (kFootM * kFootM), 1e-8, 0},
    {"CentipoisePerLbfSFt2", units::CentipoisePerLbfSFt2, 1000.0 * kPoundForceN / (kFootM * kFootM), 1e-8, 0},
    {"KpaPerFtHead", units::KpaPerFtHead, 1000.0 * 9.80665 * kFootM / 1000.0, 1e-8, 0},
    {"PsiPerFtHead", units::PsiPerFtHead, 9.80665 * kFootM / (kPoundForceN / (0.0254 * 0.0254)) * 1000.0,
     1e-6, 0},
    {"LbPerKg", units::LbPerKg, 1.0 / kPoundKg, 1e-9, 0},
    {"KelvinPerFahrenheit", units::KelvinPerFahrenheit, 5.0 / 9.0, 0, 0},
};

TEST(Units, NamedFactorsMatchPublishedConversions) {
    for (const FactorCase& c : kFactors) {
        SCOPED_TRACE(c.name);
        EXPECT_LE(std::abs(c.named - c.exact) / c.exact, c.tolerance + 1e-16);
        if (c.kept != 0) {
            EXPECT_EQ(c.named, c.kept) << "results and files rely on this value";
        }
    }
}

TEST(Units, ReciprocalFactorsAgree) {
    EXPECT_EQ(units::WmkPerBtuhftF, 1.0 / units::BtuhftFPerWmk);
    // The two rounded power factors are each other's inverse to their rounding.
    EXPECT_NEAR(units::KwPerKbtuh * units::KbtuhPerKw, 1.0, 1e-4);
    EXPECT_NEAR(units::LitreSecondPerGpm * units::GpmPerLitreSecond, 1.0, 5e-6);
    EXPECT_NEAR(units::SqftDayPerSqmSecond, units::SqftPerSqm * 86400.0, 1e-6);
}

TEST(Units, TemperaturesConvert) {
    struct Case {
        double f, c;
    };
    const Case cases[] = {{32.0, 0.0},  {212.0, 100.0}, {-40.0, -40.0},
                          {98.6, 37.0}, {50.0, 10.0},   {0.0, -160.0 / 9.0}};
    for (const Case& t : cases) {
        SCOPED_TRACE(t.f);
        EXPECT_NEAR(units::fToC(t.f), t.c, 1e-12);
        EXPECT_NEAR(units::cToF(t.c), t.f, 1e-12);
    }
    // A difference has no offset.
    EXPECT_DOUBLE_EQ(units::fDiffToC(18.0), 10.0);
    EXPECT_DOUBLE_EQ(units::cDiffToF(10.0), 18.0);
    EXPECT_DOUBLE_EQ(units::fDiffToC(-9.0), -5.0);
    EXPECT_DOUBLE_EQ(units::fToC(70.0) - units::fToC(52.0), units::fDiffToC(18.0));
}

TEST(Units, ConversionShowsAndReadsBack) {
    const UnitConversion length = UnitConversion::scale(units::MetrePerFoot);
    EXPECT_DOUBLE_EQ(length.toDisplay(100.0, true), 30.48);
    EXPECT_DOUBLE_EQ(length.toDisplay(100.0, false), 100.0);
    EXPECT_DOUBLE_EQ(length.fromDisplay(30.48, true), 100.0);

    // Specific heat: one exact factor both ways, so water's 4.184 kJ/(kg K)
    // is held as 4.184 / 4.1868 = 0.999331 Btu/(lb F) and shows as typed.
    const UnitConversion cp = UnitConversion::scale(units::KjKgKPerBtuLbF, units::KjKgKPerBtuLbFEntry);
    EXPECT_NEAR(cp.fromDisplay(4.184, true), 0.999331, 5e-7);
    EXPECT_DOUBLE_EQ(cp.toDisplay(cp.fromDisplay(4.184, true), true), 4.184);
    EXPECT_NEAR(cp.toDisplay(1.0, true), 4.1868, 1e-12);

    EXPECT_DOUBLE_EQ(UnitConversion::temperature().toDisplay(212.0, true), 100.0);
    EXPECT_DOUBLE_EQ(UnitConversion::temperature().fromDisplay(-40.0, true), -40.0);
    EXPECT_DOUBLE_EQ(UnitConversion::temperatureDifference().toDisplay(9.0, true), 5.0);
    EXPECT_DOUBLE_EQ(UnitConversion::temperatureDifference().fromDisplay(5.0, true), 9.0);
}

} // namespace
} // namespace cvn
