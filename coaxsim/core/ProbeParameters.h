#pragma once
// Everything about one coaxial probe, its ground and its loop that stays fixed
// during a run, formed from the 147 model inputs: geometry and cell volumes,
// brine properties, film coefficients of the annular gap and the inner
// channel, radial and axial conductances, the borehole resistance, the ground
// temperatures and time scale, and the two tables.

#include "coaxsim/core/Tables.h"

#include <array>
#include <vector>

namespace cvn::coaxsim {

inline constexpr int CellCount = 60;
inline constexpr int RingCount = 5;
inline constexpr int ModelInputCount = 147;

// How the film coefficients of the annular gap are formed: from the gap
// correlations (the simulator that calculates the borehole resistance) or
// from the entered borehole resistance (the simulator that takes it as given).
enum class GapVariant { Correlation, EnteredResistance };

// The model inputs u[1] .. u[147] with the model's numbering.
class ModelInputs {
public:
    ModelInputs() { m_u.fill(0.0); }
    explicit ModelInputs(const std::vector<double>& values147);
    double operator[](int n) const { return m_u[static_cast<std::size_t>(n)]; }
    double& operator[](int n) { return m_u[static_cast<std::size_t>(n)]; }

private:
    std::array<double, ModelInputCount + 1> m_u{};
};

// Brine of water and antifreeze mixed by volume (pure antifreeze 1160 kg/m3).
struct Brine {
    double volw = 100; // water share, % by volume
    double rho = 0;    // kg/m3
    double c = 0;      // J/(kg K)
    double lambda = 0; // W/(m K)
};
Brine brineProperties(double antifreezePercent);

// A cylindrical solid layer cut into 60 cells: node at the mean diameter,
// G1 from the node to the inner face, G2 to the outer face (W/K per cell).
struct Layer {
    double d_i = 0, d_m = 0, d_a = 0;
    double lambda = 0, rho = 0, c = 0;
    double V = 0; // volume of one cell, m3
    double G1 = 0, G2 = 0;
    double capacity() const { return V * rho * c; } // J/K per cell
};
Layer cylindricalLayer(double d_i, double d_a, double L, double lambda, double rho, double c,
                       const char* name);

// Soil ring boundary diameters D(0) .. D(5) from the borehole wall to 40 m,
// widths growing by the factor 4.
std::array<double, RingCount + 1> soilRingDiameters(double d_f);

// Film coefficient of the annular gap (W/(m2 K)) at its inner or outer wall.
enum class GapWall { Inner, Outer };
double annularGapCoefficient(double Re, double Pr, double d_h, double L_S, double a, double phi,
                             double lambda_f, GapWall wall);
// Mean coefficient of the straight inner channel, laminar to turbulent.
double straightPipeCoefficient(double d_hyd, double L, double cp, double eta, double lambda, double rho,
                               double m_flow);
// The film coefficient on the outer pipe's inner face at which film, outer
// pipe wall and grout in series give the entered borehole resistance.
double gapCoefficientFromResistance(double d_o, double s_o, double lambda_wall, double d_f,
                                    double lambda_filling, double R_B_Set);
// Wall plus grout resistance per metre that an entered borehole resistance
// must exceed (K m/W).
double wallAndGroutResistance(double d_o, double s_o, double lambda_wall, double d_f, double lambda_filling);

struct ProbeParameters {
    GapVariant variant = GapVariant::Correlation;
    ModelInputs u;

    double L = 0, d_f = 0;
    Layer inner, outer, grout;
    std::array<Layer, RingCount> ring;
    std::array<double, RingCount + 1> ringDiameter{};
    std::array<double, RingCount> G_Kurz{};
    double G_Fiktiv = 100000.0;

    // Annular gap.
    double d_iKR = 0, d_aKR = 0, d_h = 0, a_KR = 0, phi = 0, d_KR = 0, A_hyd = 0, L_S = 1.5, vis0 = 0.001;
    double Re = 0, Pr = 0;
    double V_annulus = 0; // one cell, m3
    // Inner channel.
    double d_iChannel = 0, V_channel = 0;

    Brine brine;
    double mmax = 0;     // pump limit, kg/s
    double massFlow = 0; // through the probe, kg/s
    double M_annulus = 0, M_channel = 0;
    double M_pump = 0, M_vessel = 0, M_water = 0, M_valve = 0, M_distributor = 0, M_collector = 0;

    double alphaInnenrohr = 0;                   // inner channel at the inner pipe
    double alphaRSinnen = 0, alphaRSausen = 0;   // gap correlations (first simulator)
    double alphaRSSet = 0;                       // gap coefficient from the entered resistance
    double alphaGapInner = 0, alphaGapOuter = 0; // the two the cell equations use
    double Rb = 0;                               // borehole resistance, K m/W

    double t_mean = 0, t_E0 = 0; // degC
    double a_soil = 0, t_ss = 0; // m2/s, s
    double lnLdf = 0;
    double t_end_longterm = 0;
    double t_start = 0; // start temperature of walls, grout and fluid, degC

    MonthTable months;
    AkimaTable gTable;
};

// Throws ModelError when a guarded operation fails.
ProbeParameters computeProbeParameters(const ModelInputs& u, GapVariant variant);

} // namespace cvn::coaxsim
