// The property grid rows of a piping unit and what an edit of a row stores.
// Displayed values are worked out by hand from the stored US values and the
// unit factors (0.3048 m/ft, 25.4 mm/in, 3.785412 L/gal, 2.9890669 kPa and
// 0.4335275 psi per ft of head).
#include "piping/core/PipingPropertyRows.h"

#include "piping/tests/PipingTestSupport.h"

#include "common/core/InputRules.h"
#include "common/core/Resources.h"
#include "engineering/core/FittingList.h"
#include "piping/core/PipingFiles.h"
#include "piping/core/PipingInputRules.h"

#include <QLocale>
#include <QTemporaryDir>
#include <cmath>
#include <numbers>

using namespace cvn;
using namespace cvn::piping;

namespace {

class PropertyRowsTest : public test::NetworkTest {
protected:
    void SetUp() override {
        test::NetworkTest::SetUp();
        QLocale::setDefault(QLocale::c());
        modListOfFittings::LoadDefaultFittingList(catalogue);
    }
    PipingUnit& unitOf(const QString& key) { return *net.unitByKey(key); }
    const PropertyRow* row(const std::vector<PropertyRow>& rows, const QString& name) {
        for (const PropertyRow& r : rows)
            if (r.name == name) return &r;
        ADD_FAILURE() << "no row " << name.toStdString();
        return nullptr;
    }
    QString text(const PipingUnit& u, const QString& name, bool metric, int mode = 0) {
        const auto rows = pipingPropertyRows(u, mode, metric, catalogue);
        const PropertyRow* r = row(rows, name);
        return r ? r->text : QString();
    }
    QStringList categories(const PipingUnit& u) {
        QStringList cats;
        for (const PropertyRow& r : pipingPropertyRows(u, 0, false, catalogue))
            if (!cats.contains(r.category)) cats << r.category;
        return cats;
    }
    // Fluid volume (US gal) of a pipe from its inner diameter (in) and length (ft): pi/4 d^2 x 12 L / 231.
    static double volumeOf(const Pipe& p) {
        return std::numbers::pi / 4 * p.pipeDiameter[1] * p.pipeDiameter[1] * p.Length * 12.0 / 231.0;
    }
    FittingCatalogue catalogue;
};

} // namespace

TEST_F(PropertyRowsTest, CategoriesAndRowNamesFollowTheKindOfUnit) {
    const PipingUnit& pair = unitOf(add(PipePairUnit));
    EXPECT_EQ(categories(pair),
              (QStringList{"General", "Pipe 1 - [Supply] ", "Pipe 2 - [Return] ", "Fittings - [Supply] ",
                           "Fittings - [Return] ", "Velocity", "Flow Rate", "Reynold's Number",
                           "Pressure Drop", "Volume", "Length"}));
    const auto pairRows = pipingPropertyRows(pair, 0, false, catalogue);
    EXPECT_NE(row(pairRows, "GHX Module Runout"), nullptr);
    EXPECT_NE(row(pairRows, "Supply Fitting #1 Name"), nullptr);
    EXPECT_NE(row(pairRows, "Pipe 2 Length, Extra (ft)"), nullptr);
    EXPECT_NE(row(pairRows, "Total Branch Pipe Length (ft)"), nullptr);

    const PipingUnit& circuit = unitOf(add(CircuitUnit));
    const QStringList circuitCats = categories(circuit);
    EXPECT_TRUE(circuitCats.contains("Pipe 1"));
    EXPECT_TRUE(circuitCats.contains("Fittings - [Pipe 1] "));
    EXPECT_TRUE(circuitCats.contains("Fittings - [Pipe 2] "));
    EXPECT_TRUE(circuitCats.contains("Fittings - [End] "));
    for (const PropertyRow& r : pipingPropertyRows(circuit, 0, false, catalogue))
        EXPECT_FALSE(r.name.contains("Runout")) << r.name.toStdString();

    const PipingUnit& rr = unitOf(add(ReverseReturnPipePairUnit));
    const auto rrRows = pipingPropertyRows(rr, 0, false, catalogue);
    const PropertyRow* fittingName = row(rrRows, "Pipe 1 Fitting #1 Name");
    ASSERT_NE(fittingName, nullptr);
    EXPECT_EQ(fittingName->category, "Fittings - [Supply] ");
    EXPECT_NE(row(rrRows, "Manifold Runout"), nullptr);
    // No pump row without a linked pump.
    for (const PropertyRow& r : rrRows)
        EXPECT_NE(r.name, "Pump Name");
}

TEST_F(PropertyRowsTest, ValuesAreConvertedAndFormattedByQuantity) {
    PipingUnit& u = unitOf(add(PipePairUnit));
    Pipe& p = *u.pipeSection[0];
    p.pipeDiameter[1] = 1.0;
    p.pipeFluidVolume = 2.0;
    u.localFluidVolume = 2.0;
    u.localPipeLength = 100.0;
    p.pipeFlowInfo[0]->flowRate = 10.0;
    p.pipeFlowInfo[0]->reynoldsNumber = 2999.6;
    PipeFitting& valve = *u.fittingList[0]->fitting[0];
    valve.fittingTypeID = kBalancingValveFitting;
    valve.fittingFlowInfo[0]->pressureDrop = 10.0;

    struct Case {
        const char* name;
        bool metric;
        const char* shown;
    };
    const Case cases[] = {
        {"Pipe 1 Diameter [Inner] (in)", false, "1.00"},
        {"Pipe 1 Diameter [Inner] (mm)", true, "25.4"},
        {"Pipe 1 Volume (gal)", false, "2.00"},
        {"Pipe 1 Volume (L)", true, "7.6"},       // 7.570824 with one decimal
        {"Total Local Volume (L)", true, "7.57"}, // totals keep two decimals
        {"Total Local Length (m)", true, "30.48"},
        {"Pipe 1 Flow Rate (gpm)", false, "10.00"},
        {"Pipe 1 Flow Rate (L/s)", true, "0.63"}, // 10 x 3.785412 / 60 = 0.6309
        {"Pipe 1 Reynold's Number", false, "3000"},
        {"Supply Fitting #1 Pressure Drop (psi)", false, "4.34"}, // 10 x 0.4335275
        {"Supply Fitting #1 Pressure Drop (kPa)", true, "29.89"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(u, c.name, c.metric), c.shown) << c.name;
    // Results follow the flow mode; mode 1 holds no flow yet.
    EXPECT_EQ(text(u, "Pipe 1 Flow Rate (gpm)", false, 1), "0.00");
}

TEST_F(PropertyRowsTest, ChoicesAndEditableRows) {
    PipingUnit& u = unitOf(add(CircuitUnit));
    u.fittingList[0]->fitting[0]->fittingTypeID = kOtherFitting;
    u.fittingList[1]->fitting[0]->fittingTypeID = 3; // a catalogue fitting
    u.fittingList[2]->fitting[0]->fittingTypeID = kBalancingValveFitting;
    const auto rows = pipingPropertyRows(u, 0, false, catalogue);
    EXPECT_TRUE(row(rows, "Pipe 1 Fitting #1 Eqv Length (ft)")->editable);
    EXPECT_TRUE(row(rows, "Pipe 1 Fitting #1 Volume (gal)")->editable);
    EXPECT_FALSE(row(rows, "Pipe 2 Fitting #1 Eqv Length (ft)")->editable);
    EXPECT_TRUE(row(rows, "End Fitting #1 Eqv Length (ft)")->editable);
    EXPECT_FALSE(row(rows, "Pipe 1 Diameter [Outer] (in)")->editable);
    EXPECT_FALSE(row(rows, "Pipe 2 Volume (gal)")->editable);
    EXPECT_TRUE(row(rows, "Pipe 2 Length (ft)")->editable);

    const PropertyRow* valveType = row(rows, "End Fitting #1 Type");
    EXPECT_EQ(valveType->choice, 1);
    EXPECT_EQ(valveType->choices.value(0), "Balancing Valve");
    EXPECT_EQ(valveType->choices.size(), 17);
    const PropertyRow* pipeType = row(rows, "Pipe 1 Type");
    EXPECT_EQ(pipeType->choices.value(pipeType->choice - 1), "SDR11");
    EXPECT_EQ(pipeType->choices.size(), 39);
    const PropertyRow* size = row(rows, "Pipe 1 Size");
    EXPECT_EQ(size->choices.value(size->choice - 1), "1 in. (25 mm)");
}

TEST_F(PropertyRowsTest, LengthsTypedInEitherUnitSystemStoreTheSameFeet) {
    PipingUnit& english = unitOf(add(PipePairUnit));
    PipingUnit& metric = unitOf(add(PipePairUnit));
    auto e = applyPropertyEdit(english, "Pipe 1 Length (ft)", RowKind::Text, "100", false, catalogue);
    auto m = applyPropertyEdit(metric, "Pipe 1 Length (m)", RowKind::Text, "30.48", true, catalogue);
    EXPECT_TRUE(e.stored);
    EXPECT_TRUE(m.stored);
    EXPECT_NEAR(english.pipeSection[0]->Length, 100.0, 1e-9);
    EXPECT_NEAR(metric.pipeSection[0]->Length, 100.0, 1e-9);
    // The volume follows the new length.
    // (within the rounding of the volume constant the pipe uses)
    EXPECT_NEAR(metric.pipeSection[0]->pipeFluidVolume, volumeOf(*metric.pipeSection[0]),
                1e-4 * volumeOf(*metric.pipeSection[0]));
    EXPECT_NEAR(metric.pipeSection[0]->pipeFluidVolume, english.pipeSection[0]->pipeFluidVolume, 1e-12);
    EXPECT_TRUE(m.refreshRows.contains("Pipe 1 Volume (L)"));
    EXPECT_TRUE(m.refreshRows.contains("Pipe 1 Diameter [Inner] (mm)"));

    applyPropertyEdit(english, "Pipe 2 Length, Extra (ft)", RowKind::Text, "12.5", false, catalogue);
    applyPropertyEdit(metric, "Pipe 2 Length, Extra (m)", RowKind::Text, "3.81", true, catalogue);
    EXPECT_NEAR(english.pipeSection[1]->extraEqvLength, 12.5, 1e-9);
    EXPECT_NEAR(metric.pipeSection[1]->extraEqvLength, 12.5, 1e-9);

    PipeFitting& f = *metric.fittingList[0]->fitting[0];
    f.fittingTypeID = kOtherFitting;
    applyPropertyEdit(metric, "Supply Fitting #1 Volume (L)", RowKind::Text, "3.785412", true, catalogue);
    EXPECT_NEAR(f.volume, 1.0, 1e-12);
}

TEST_F(PropertyRowsTest, BadNumbersAreRefusedAndKeepTheOldValue) {
    PipingUnit& u = unitOf(add(PipePairUnit));
    const double before = u.pipeSection[1]->extraEqvLength;
    struct Case {
        const char* row;
        const char* typed;
    };
    for (const Case c : {Case{"Pipe 2 Length, Extra (ft)", "abc"}, Case{"Pipe 2 Length, Extra (ft)", ""},
                         Case{"Pipe 2 Length, Extra (ft)", "-5"}, Case{"Pipe 1 Length (ft)", "-0.1"}}) {
        const auto out = applyPropertyEdit(u, c.row, RowKind::Text, c.typed, false, catalogue);
        EXPECT_FALSE(out.stored) << c.typed;
        EXPECT_FALSE(out.error.isEmpty()) << c.typed;
    }
    EXPECT_EQ(applyPropertyEdit(u, "Pipe 2 Length, Extra (ft)", RowKind::Text, "abc", false, catalogue).error,
              "Input Error!");
    EXPECT_EQ(u.pipeSection[1]->extraEqvLength, before);
    EXPECT_EQ(u.pipeSection[0]->Length, 200.0);
}

TEST_F(PropertyRowsTest, FittingTypesTakeCatalogueOrZeroValues) {
    PipingUnit& u = unitOf(add(PipePairUnit));
    PipeFitting& f = *u.fittingList[0]->fitting[0];
    f.eqvLength = 7;
    f.volume = 2;
    // Catalogue entry 4 is fitting 0 ("Socket U-Bend"), on 1 in. SDR11.
    auto out = applyPropertyEdit(u, "Supply Fitting #1 Type", RowKind::Choice, 4, false, catalogue);
    EXPECT_TRUE(out.stored);
    EXPECT_EQ(f.fittingTypeID, 0);
    EXPECT_FLOAT_EQ(static_cast<float>(f.eqvLength), catalogue.listOfFittings.at(1, 4, 0, 0));
    EXPECT_GT(f.eqvLength, 0.0);
    EXPECT_TRUE(out.refreshRows.contains("Supply Fitting #1 Eqv Length (ft)"));

    for (int entry : {1, 2, 3}) { // balancing valve, none, other
        f.eqvLength = 7;
        f.volume = 2;
        applyPropertyEdit(u, "Supply Fitting #1 Type", RowKind::Choice, entry, false, catalogue);
        EXPECT_EQ(f.fittingTypeID, entry - 4);
        EXPECT_EQ(f.eqvLength, 0.0) << entry;
        EXPECT_EQ(f.volume, 0.0) << entry;
        const auto rows = pipingPropertyRows(u, 0, false, catalogue);
        EXPECT_EQ(row(rows, "Supply Fitting #1 Eqv Length (ft)")->editable, entry != 2) << entry;
    }
    // An "other" fitting keeps its own values when its pipe size changes: they are the user's.
    f.eqvLength = 7;
    applyPropertyEdit(u, "Supply Fitting #1 Pipe Size", RowKind::Choice, 6, false, catalogue);
    EXPECT_EQ(f.pipeSize, 5);
    EXPECT_EQ(f.eqvLength, 7.0);
}

TEST_F(PropertyRowsTest, PipeTypeReachesItsFittingsAndTheEndFittingsOfPipeOne) {
    PipingUnit& circuit = unitOf(add(CircuitUnit));
    auto out = applyPropertyEdit(circuit, "Pipe 1 Type", RowKind::Choice, 1, false, catalogue); // SDR9
    EXPECT_EQ(circuit.pipeSection[0]->pipeType, 0);
    EXPECT_EQ(circuit.fittingList[0]->fitting[0]->pipeType, 0);
    EXPECT_EQ(circuit.fittingList[2]->fitting[0]->pipeType, 0);
    EXPECT_EQ(circuit.fittingList[1]->fitting[0]->pipeType, 1);
    EXPECT_TRUE(out.refreshRows.contains("End Fitting #1 Eqv Length (ft)"));

    PipingUnit& pair = unitOf(add(PipePairUnit));
    pair.ReDimFittingList(2);
    pair.fittingList[2] = std::make_shared<PipeFittingList>(*circuit.fittingList[2]);
    pair.fittingList[2]->fitting[0] = std::make_shared<PipeFitting>(*circuit.fittingList[2]->fitting[0]);
    pair.fittingList[0] = circuit.fittingList[1];
    out = applyPropertyEdit(pair, "Pipe 1 Type", RowKind::Choice, 5, false, catalogue); // SCH80
    EXPECT_EQ(pair.fittingList[2]->fitting[0]->pipeType, 4);
    // A pipe pair shows no end fittings: only the records change.
    EXPECT_FALSE(out.refreshRows.contains("End Fitting #1 Eqv Length (ft)"));
}

TEST_F(PropertyRowsTest, NamesFlagsAndRowsThatStoreNothing) {
    PipingUnit& u = unitOf(add(PipePairUnit));
    EXPECT_TRUE(applyPropertyEdit(u, "Name", RowKind::Text, "Header A", false, catalogue).stored);
    EXPECT_EQ(u.name, "Header A");
    applyPropertyEdit(u, "Manifold Runout", RowKind::Bool, true, false, catalogue);
    EXPECT_TRUE(u.isManifoldRunout);
    applyPropertyEdit(u, "Pipe 2 Name", RowKind::Text, "Return line", false, catalogue);
    EXPECT_EQ(u.pipeSection[1]->name, "Return line");
    // A result, a diameter, a fitting numbered 100 or a wrong kind store nothing.
    EXPECT_FALSE(applyPropertyEdit(u, "Pipe 1 Flow Rate (gpm)", RowKind::Text, "5", false, catalogue).stored);
    EXPECT_FALSE(
        applyPropertyEdit(u, "Pipe 1 Diameter [Outer] (in)", RowKind::Text, "5", false, catalogue).stored);
    EXPECT_FALSE(
        applyPropertyEdit(u, "Supply Fitting #100 Name", RowKind::Text, "x", false, catalogue).stored);
    EXPECT_FALSE(applyPropertyEdit(u, "Name", RowKind::Bool, true, false, catalogue).stored);
    const auto pump = applyPropertyEdit(u, "Pump Name", RowKind::Text, "P-7", false, catalogue);
    EXPECT_TRUE(pump.renamePump);
    EXPECT_EQ(pump.pumpName, "P-7");
}

// Lengths the grid stores follow the piping input rules: in range they are
// kept, beyond the longest length a unit may hold they are refused with the
// rule's message and the old value stands, in either unit system.
TEST_F(PropertyRowsTest, LengthsBeyondTheRuleAreRefused) {
    PipingUnit& u = unitOf(add(PipePairUnit));
    PipeFitting& f = *u.fittingList[0]->fitting[0];
    f.fittingTypeID = kOtherFitting;
    struct Case {
        const char* row;
        const char* typed;
        bool metric;
        bool stored;
    };
    const Case cases[] = {
        {"Pipe 1 Length (ft)", "1000000", false, true}, // the limit itself
        {"Pipe 1 Length (ft)", "1E+300", false, false}, // the length that once ran through a design
        {"Pipe 1 Length (m)", "304800", true, true},    // 304800 m = 1,000,000 ft
        {"Pipe 1 Length (m)", "304801", true, false},
        {"Pipe 2 Length, Extra (ft)", "2000000", false, false},
        {"Supply Fitting #1 Eqv Length (ft)", "25", false, true},
        {"Supply Fitting #1 Eqv Length (ft)", "1E+7", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " " + c.typed);
        const double lengthBefore = u.pipeSection[0]->Length;
        const auto out = applyPropertyEdit(u, c.row, RowKind::Text, c.typed, c.metric, catalogue);
        EXPECT_EQ(out.stored, c.stored);
        EXPECT_EQ(out.error.isEmpty(), c.stored) << out.error.toStdString();
        if (!c.stored) {
            EXPECT_TRUE(out.error.contains(c.metric ? "304800" : "1e+06")) << out.error.toStdString();
            EXPECT_EQ(u.pipeSection[0]->Length, lengthBefore);
        }
    }
    EXPECT_EQ(f.eqvLength, 25.0);
}

// A pipe type or size change takes catalogue values for catalogue fittings
// only: "Other" and a balancing valve keep the user's lengths. A fitting the
// catalogue does not cover on the new type or size says so (text 15070).
TEST_F(PropertyRowsTest, PipeChangesKeepOwnFittingValuesAndNameUncoveredFittings) {
    PipingUnit& u = unitOf(add(PipePairUnit));
    PipeFittingList& supply = *u.fittingList[0];
    supply.fittingCount = 3;
    supply.ReDimPreserveFitting(2);
    auto fitting = [&](int16_t typeId, double length) {
        auto f = std::make_shared<PipeFitting>(*supply.fitting[0]);
        f->fittingTypeID = typeId;
        f->eqvLength = length;
        return f;
    };
    supply.fitting[0] = fitting(kOtherFitting, 25);
    supply.fitting[1] = fitting(kBalancingValveFitting, 840);
    supply.fitting[2] = fitting(0, 0); // a catalogue U-bend
    // SDR11 1 in. (type 1, size 4): the catalogue covers the U-bend.
    auto out = applyPropertyEdit(u, "Pipe 1 Type", RowKind::Choice, 2, false, catalogue);
    EXPECT_TRUE(out.stored);
    EXPECT_TRUE(out.notice.isEmpty()) << out.notice.toStdString();
    EXPECT_EQ(supply.fitting[0]->eqvLength, 25.0);
    EXPECT_EQ(supply.fitting[1]->eqvLength, 840.0);
    EXPECT_FLOAT_EQ(static_cast<float>(supply.fitting[2]->eqvLength),
                    catalogue.listOfFittings.at(1, 4, 0, 0));

    // Every pipe type the catalogue has no U-bend value for on 1 in. gives the notice and 0 ft.
    int uncovered = 0;
    for (int type = 0; type <= 38; ++type) {
        const bool covered = catalogue.listOfFittings.contains(type, 4, 0, 1) &&
                             catalogue.listOfFittings.at(type, 4, 0, 0) > 0;
        out = applyPropertyEdit(u, "Pipe 1 Type", RowKind::Choice, type + 1, false, catalogue);
        SCOPED_TRACE(type);
        EXPECT_EQ(out.notice.isEmpty(), covered);
        if (!covered) {
            ++uncovered;
            EXPECT_EQ(out.notice, GetResourceText(15070));
            EXPECT_EQ(supply.fitting[2]->eqvLength, 0.0);
        }
        EXPECT_EQ(supply.fitting[0]->eqvLength, 25.0);
        EXPECT_EQ(supply.fitting[1]->eqvLength, 840.0);
    }
    EXPECT_GT(uncovered, 0) << "the catalogue leaves some pipe types without a U-bend";
    // SDR9 (type 0) is one of them: the 40 ft U-bend does not silently become 0 ft.
    supply.fitting[2]->pipeType = 1;
    out = applyPropertyEdit(u, "Pipe 1 Type", RowKind::Choice, 1, false, catalogue);
    EXPECT_EQ(out.notice, GetResourceText(15070));
}

// Every row of the grid a user can type a number into, of every kind of
// unit, in both unit systems: the row holds the number to its rule. A number
// no rule allows (a sum over the network would overflow, or the file's
// reader would refuse it) is refused with a message and stores nothing; the
// largest power of ten a row takes is saved, and the file reads back with
// the row showing the same.
TEST_F(PropertyRowsTest, EveryNumberRowHoldsItsValueToARuleTheFileReadsBack) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int numberRows = 0;
    for (int16_t type = PipePairUnit; type <= kLastUnitType; ++type)
        for (const bool metric : {false, true}) {
            const QString key = add(type);
            PipingUnit& u = unitOf(key);
            // Fittings of the user's own: their length and volume rows are editable too.
            for (int c = 0; c <= u.fittingList.ubound(); ++c)
                if (u.fittingList[c])
                    for (int j = 0; j < u.fittingList[c]->fittingCount; ++j)
                        u.fittingList[c]->fitting[j]->fittingTypeID = kOtherFitting;
            for (const PropertyRow& r : pipingPropertyRows(u, 0, metric, catalogue)) {
                if (!r.editable || r.kind != RowKind::Text) continue;
                const std::string where = r.name.toStdString() + " of unit type " + std::to_string(type) +
                                          (metric ? " (metric)" : "");
                SCOPED_TRACE(where);
                if (applyPropertyEdit(u, r.name, RowKind::Text, "abc", metric, catalogue).error !=
                    "Input Error!")
                    continue; // a name
                ++numberRows;
                for (const char* typed : {"1e301", "1e308", "-1", "nan", "inf"}) {
                    const PropertyEditOutcome out =
                        applyPropertyEdit(u, r.name, RowKind::Text, typed, metric, catalogue);
                    EXPECT_FALSE(out.stored) << typed;
                    EXPECT_FALSE(out.error.isEmpty()) << typed;
                    EXPECT_EQ(text(u, r.name, metric), r.text) << typed;
                }
                int exponent = 300;
                while (exponent >= 0 &&
                       !applyPropertyEdit(u, r.name, RowKind::Text, QStringLiteral("1e%1").arg(exponent),
                                          metric, catalogue)
                            .stored)
                    --exponent;
                ASSERT_GE(exponent, 0) << "no power of ten is taken";
                const QString shown = text(u, r.name, metric);
                PipingDesign design;
                design.network = net;
                const QString path = dir.filePath(QStringLiteral("grid.qfd"));
                savePipingDesign(design, path);
                try {
                    const PipingDesign read = readPipingDesign(path, PipingDesign{});
                    const PipingUnit* back = read.network.unitByKey(key);
                    ASSERT_NE(back, nullptr);
                    EXPECT_EQ(text(*back, r.name, metric), shown) << "1e" << exponent;
                } catch (const InputRefused& e) {
                    ADD_FAILURE() << "1e" << exponent
                                  << " saved, then refused: " << e.refusal().message().toStdString();
                }
            }
        }
    // Two pipe lengths and the fittings' lengths and volumes of each kind, twice.
    EXPECT_GE(numberRows, 3 * 2 * 4);
}
