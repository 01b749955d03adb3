#pragma once
// Field g-function of a vertical bore field: bore positions from a
// rectangular grid or a grid file, all bore-to-bore distances, and the
// superposition of the bore's own response and the finite-line-source
// responses of all other bores at 41 logarithmic time points
// ln(t/ts) = -15 .. +5 (ts = H^2 / (9 alpha)).
// Inside, everything is in m, m2/s and s (0.304799 m per ft).

#include "engineering/core/BoreField.h"
#include "engineering/core/EngineeringTypes.h"
#include "engineering/core/GFunctionTable.h"

#include <QString>
#include <array>
#include <vector>

namespace cvn {

class TextLines;

namespace modGFunction {

// Reads the bores of a grid file (a name inside the documents folder's
// "Grid Files" folder) in metres, by the one grid-file rule set
// (GridFileReader.h): count is 0 until the whole file has been read. A file
// that cannot be opened raises VbError 53; a file the rules refuse raises
// GridFileRefused naming the file and the line; so do two bores closer than
// minimumSpacing (m, the bore diameter where the field's bores are known).
// With `held`, the file's lines as a design read them are read instead of
// the file as it lies now: the design's runs rest on the bores it holds.
void ReadGridFile(const QString& gridFileName, BoreCoordinates& boreCoordinates, int& count,
                  double minimumSpacing = 0.0, const TextLines* held = nullptr);

// The field's bores: a x b grid at spacing separation (m), or the bores of
// the grid file. A grid file that cannot be read or is refused leaves the
// count at 0; its error is returned.
[[nodiscard]] CalcStatus BuildBoreField(BoreField& field, int a, int b, double separation, bool useGridFile,
                                        const QString& gridFileName, double minimumSpacing = 0.0,
                                        const TextLines* held = nullptr);

// The field's pairs grouped by distance: each pair takes the first listed
// representative within 0.1 m, representatives listed in the order the pairs
// (i < j, row by row) first reach them. A grid is grouped by its offsets
// (about 2 N of them), a grid file by streaming its pairs; both give the
// groups of the pair-by-pair listing. Groups no pair takes are left out.
// progress (0..50) may be null.
std::vector<DistanceGroup> GroupBoreDistances(const BoreField& field, GFunctionProgress* progress = nullptr);

// Single-bore and bore-pair responses: rb, r and H in m, t in s, alpha in
// m2/s, lambda = ln(t/ts).
// SingleBoreGValue: the bore's own response (line-source form at short
// times, the long-time finite-line expansion from tau = 0.5 on).
double SingleBoreGValue(double rb, double H, double t, double alpha, double lambda);
// BorePairGValue: the finite-line-source response, averaged over the
// receiving line, of two parallel lines of length H from the ground surface
// down at distance r, uniform heat rate, ground surface at the undisturbed
// temperature. Exact up to its quadrature (about 1e-12 relative); 0 for
// t <= 0 or alpha <= 0; r = 0 raises VbError 11.
double BorePairGValue(double r, double H, double t, double alpha);

// Rows 0..40 of the table for the field's bores; rb and H in m, alpha in
// m2/s. Bore distances within 0.1 m of an already listed one share its
// response (at its distance, or rb for 0). The finite-line-source response
// is evaluated once per representative distance for all 41 time points.
// No pair adds to the table from about 63 depths apart: a field much wider
// than that has only its nearer pairs grouped, and its table is the one
// every pair gives. progress may be null.
void SumFiniteLineSource(GFunctionProgress* progress, GFunctionTable& table, const BoreField& field,
                         double rb, double H, double alpha);

// A field's table summed row by row from the earliest time point on: a
// reader of a few early rows (a trial depth's penalty) has those summed
// alone, and the later rows only once it reads them. Each row is the one
// SumFiniteLineSource gives.
class TableRows {
public:
    // manyDepths: the tables of one field at many depths (a sizing's trial
    // depths). Their rows are read from one expansion of the field's pair
    // responses, built piece by piece where a depth first needs it and kept
    // for every later depth of the same groups: the pairs are summed about
    // once for all the depths, not once a depth. Otherwise (one table) each
    // table sums its pairs' panels itself.
    explicit TableRows(bool manyDepths = false) : m_manyDepths(manyDepths) {}
    // The table of bores H deep (rb, H in m, alpha in m2/s) started, no row
    // summed yet: the field's groups held on this thread taken, or, where
    // none are held for its bores, grouped once rows are summed, for those.
    void start(GFunctionProgress* progress, const BoreField& field, double rb, double H, double alpha);
    // Rows up to `row` (at most 40) summed into table, from the first not
    // summed yet on. The field given to start is read again here: it must
    // outlive the sums.
    void sumUpTo(GFunctionProgress* progress, GFunctionTable& table, int row);
    // The rows summed: 0..rowsSummed() - 1.
    int rowsSummed() const { return m_next; }

private:
    // The groups of the field, those held where they are exact to needed;
    // the rows summed so far are kept.
    void takeGroups(GFunctionProgress* progress, double needed);
    struct Pair;
    // The sums so far of the pairs summed taken into the new groups: false
    // (every sum back to nothing) where a new group would have added to
    // the rows summed and was not among them.
    bool carrySums(const std::vector<Pair>& summed);
    // manyDepths: the groups' squared distances and pair counts of one
    // grouping, and the Chebyshev pieces of their responses built from them
    // as the depths need them (the series and its bound: GFunction.cpp);
    // where every group's exponent is small, the groups' moments instead.
    void expand(const std::vector<DistanceGroup>& groups, double exactTo, long generation);
    double expandedPanel(int j);
    const double* piece(int k);
    // F where every group's exponent is at most 1, x the farthest group's,
    // from the groups' moments (GFunction.cpp).
    double momentResponse(double x);
    bool m_manyDepths = false;
    bool m_expanded = false; // this table's rows are read from the expansion
    long m_expansionOf = -1; // the grouping the expansion is of
    double m_expansionRb = 0.0;
    std::vector<double> m_d2, m_counts; // groups' distances^2 (m2), ascending, and their pairs
    std::vector<double> m_moments;      // the groups' moments over k!, once a point needs them
    std::vector<std::pair<int, std::vector<double>>> m_pieces; // by piece number, sorted
    std::vector<double> m_lnx2;                                // ln x^2 of the panels' nodes
    double m_lnH2 = 0.0;                                       // ln H^2 of this table
    double m_neighbours = 0.0; // the rows' neighbour sum so far, by the expansion
    int m_topPanel = -1;       // the last panel the nearest pair reaches at this depth
    double m_vCut = 0.0;       // ln s past which no pair adds anything
    const BoreField* m_field = nullptr;
    double m_exactTo = 0.0;
    struct Pair {
        double rho2, count, value;
        int panels;
    };
    std::vector<Pair> m_pairs;
    std::vector<double> m_x2, m_weight; // Gauss nodes of the panels: x^2, weight * kernel
    int m_n = 0, m_next = 0;
    double m_rb = 0.0, m_H = 0.0, m_alpha = 0.0, m_ts = 0.0;
};

// The groupings of a field's pair distances the tables summed on this thread
// made: a table of the bores last grouped here takes their groups as long as
// its depth's response ends short of the distance they are exact to. For the
// tests and benchmarks that hold a sizing to grouping its field once.
long tableGroupingsOnThisThread();
// The held groups extended on this thread, for a table whose response
// reaches past them, by grouping only the pairs from the next ones on (a
// field of sites or clusters far apart): not counted as groupings.
long tableGroupingExtensionsOnThisThread();
// The tables started (summed whole or row by row) on this thread.
long tablesSummedOnThisThread();
// The panels of bore-pair responses summed into tables on this thread (8
// terms each): a pair's panels for a table's rows 0..r are those from 40 - r
// on, up to where its response ends. For the tests that hold a sizing to
// summing each trial depth's rows once.
long pairPanelsSummedOnThisThread();
// The bore pairs the tables' groupings on this thread took into groups: each
// grouping its pairs (those closer than its reach, or all), an extension
// those it added, a grouping tried again at a wider reach its pairs again.
// For the tests that hold a sizing to grouping each pair once.
long pairsGroupedOnThisThread();
// The pair terms (one exp each) the expansions of the tables of many depths
// (TableRows(true)) took on this thread: for the tests that hold a sizing's
// pair work to about one table's.
long pairTermsExpandedOnThisThread();
// exp(a) for -700 <= a <= 0 as the table's panels work out the Gaussian
// factor of their pair terms: within 1e-15 relative of exp. For the tests.
double TablePanelExp(double a);
// true: the tables summed on this thread work out their panels' factors by
// the library's exp, as on a processor without AVX2 and FMA (the tables the
// faster factors must give again). For the tests.
void sumTablesWithLibraryExp(bool library);
// held false: every table on this thread groups its field afresh (the
// tables the held groups must give again).
void holdTableGroupings(bool held);

// The window's table rebuilt whole: H bore depth ft, alpha ft2/day, D bore
// diameter ft, a x b grid at separation S ft, or the grid file's bores.
// boreCount receives the bores used.
// Fails (table left empty, not dimensioned) for a depth, diameter or
// diffusivity of 0 or below, a grid without bores, an empty or unreadable
// grid file, or one that fails part-way.
[[nodiscard]] CalcStatus CalculateGFunction(GFunctionProgress* progress, GFunctionTable& table, double H,
                                            double diffusivity, double D, int a, int b, double S,
                                            bool useGridFile, const QString& gridFileName, int& boreCount);

// The bores of the field a table is built for (a x b grid at S ft, or the
// grid file's bores), none closer to another than the bore diameter D ft:
// fails as CalculateGFunction does for a field without bores or a grid file
// that cannot be read.
[[nodiscard]] CalcStatus BuildFieldOfTable(BoreField& field, double D, int a, int b, double S,
                                           bool useGridFile, const QString& gridFileName,
                                           const TextLines* held = nullptr);
// The same table for bores already built by BuildFieldOfTable: a sizing that
// builds its field's table at each trial depth reads its bores once.
[[nodiscard]] CalcStatus CalculateGFunction(GFunctionProgress* progress, GFunctionTable& table, double H,
                                            double diffusivity, double D, const BoreField& field);
// The same table started (it fails as CalculateGFunction does, the table
// left empty), dimensioned without rows: rows.sumUpTo sums the rows read.
[[nodiscard]] CalcStatus StartGFunction(GFunctionProgress* progress, TableRows& rows, GFunctionTable& table,
                                        double H, double diffusivity, double D, const BoreField& field);

} // namespace modGFunction
} // namespace cvn
