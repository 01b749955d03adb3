/*
 * Computes the time derivatives of a borehole probe coupled to a heating and cooling plant, for an
 * integrator that runs from event to event. plant turns the loop temperatures into COPs and a heat
 * flow, and derivatives spreads that flow through the loop, pipe walls, grout and soil rings. The
 * switches in m_mode stay fixed between events, so the equations are smooth there; nextEventTime
 * says where to stop, and handleEvent updates the recorded values in m_d and then the mode.
 * storedHeat, boundaryHeatFlow and plantHeatFlow give the terms of an energy balance over the same
 * equations.
 */
#include "coaxsim/core/ProbeModel.h"

#include "coaxsim/core/Guarded.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cvn::coaxsim {

namespace {
// pi / 60: the wall area of one of the 60 cells is this times diameter times probe length.
constexpr double PiOver60 = 0.05235987755982988;
constexpr double TwoPi = 6.283185307179586;
constexpr double Kelvin = 273.15;
constexpr double Never = std::numeric_limits<double>::infinity();

bool on(double v) {
    return v != 0.0;
}
// Tolerance for comparing event times, growing with t because the spacing of doubles does: about
// 0.1 s at t = 1e8 s.
double sameInstant(double t) {
    return 1e-9 * (std::abs(t) + 1.0);
}

// The temperature of a face between a node (conductance G) and a fluid
// (film conductance K): the fluid temperature when there is no film.
double filmFace(double K, double tFluid, double G, double tNode, bool film) {
    // The face temperature that makes the flow through the film equal the flow into the node: K =
    // 3, G = 1, fluid 10 and node 14 give 11. Without a film the face takes the fluid's
    // temperature; the formula with K = 0 would give the node's and so cut off the heat flow.
    return film ? (K * tFluid + G * tNode) / (K + G) : tFluid;
}
} // namespace

CurvePoint curvePoint(const ModelInputs& u, PlantMode mode, double t) {
    const int q = mode == PlantMode::Heating ? 123 : 135, p = q + 6;
    return {u[q] * u[q + 1] * u[q + 2] * (u[q + 3] + u[q + 4] * t + u[q + 5] * t * t),
            u[p] * u[p + 1] * u[p + 2] * (u[p + 3] + u[p + 4] * t + u[p + 5] * t * t)};
}

// Distance to the nearer COP limit, negative outside the range. NaN is turned into -1 so that a
// test for a negative margin catches it; an infinite COP gives minus infinity by itself.
double copMargin(double cop) {
    const double m = std::min(cop - CopMin, CopMax - cop);
    return std::isnan(m) ? -1.0 : m;
}

// The order matters: storedHeat subtracts m_startStored, which must still be zero here for the
// start content to come out whole, and updateMode must have set the switches before derivatives is
// first called.
ProbeModel::ProbeModel(ProbeParameters parameters) : m_p(std::move(parameters)) {
    const std::vector<double> y0 = startValues();
    m_startStored = storedHeat(y0.data());
    updateMode(0.0);
}

// The state vector mixes two kinds of quantity. Loop volumes, annulus and channel hold energies in
// J, as mass times c times kelvin; pipe walls, grout and rings hold temperatures in degC. Code
// that reads a state must convert accordingly.
std::vector<double> ProbeModel::startValues() const {
    std::vector<double> y(state::Count, 0.0);
    const double c = m_p.brine.c;
    const double T0 = m_p.t_start + Kelvin;
    // The pump and the expansion vessel start 0.02 K warmer than the other
    // volumes; the switching valve starts at 20 degC whatever the inputs.
    y[state::Pump] = m_p.M_pump * (c * (m_p.t_start + 273.17));
    y[state::Vessel] = m_p.M_vessel * (c * (m_p.t_start + 273.17));
    y[state::Water] = m_p.M_water * (c * T0);
    y[state::Valve] = m_p.M_valve * (c * 293.15);
    y[state::Distributor] = m_p.M_distributor * (c * T0);
    y[state::Collector] = m_p.M_collector * (c * T0);
    for (int k = 1; k <= CellCount; ++k) {
        y[state::annulus(k)] = (c * T0) * m_p.M_annulus;
        y[state::channel(k)] = (c * T0) * m_p.M_channel;
        y[state::innerWall(k)] = m_p.t_start;
        y[state::outerWall(k)] = m_p.t_start;
        y[state::grout(k)] = m_p.t_start;
        for (int r = 1; r <= RingCount; ++r)
            y[state::ring(r, k)] = m_p.t_E0; // uniform start profile
    }
    return y;
}

// Mean heat flow in W that heating takes from the ground in month k (1 to 12), for the whole field
// and positive. The month's demand is a share of the yearly energy or an entered energy, depending
// on u[22], plus a part of u[23] by days out of 365. Only (COP - 1) / COP of it comes from the
// ground: 744 kWh in 31 days at COP 4 is 1000 W of heat and 750 W from the ground.
double ProbeModel::monthlyHeatFlow(int k, double copHeat) const {
    const ModelInputs& u = m_p.u;
    const double days = DaysInMonth[static_cast<std::size_t>(k - 1)];
    const double Hk = on(u[22]) ? u[24] * u[25 + k] : u[49 + k];
    const double num = 3600000.0 * ((0.0027397260273972603 * (u[23] * days) + Hk) * (copHeat - 1.0));
    return gdiv(gdiv(num, copHeat, "monthly heating energy*(outp_COP_heat-1)", "outp_COP_heat"),
                86400.0 * days, "monthly heating load", "86400*dayInMonth");
}

// The cooling counterpart, negative because the heat goes into the ground. The compressor's work
// is added, hence (1 + COP) / COP: 744 kWh in 31 days at COP 4 gives -1250 W.
double ProbeModel::monthlyCoolFlow(int k, double copCool) const {
    const ModelInputs& u = m_p.u;
    const double days = DaysInMonth[static_cast<std::size_t>(k - 1)];
    const double Ck = on(u[22]) ? u[25] * u[37 + k] : u[61 + k];
    const double num = 3600000.0 * (Ck * (1.0 + copCool));
    return -gdiv(gdiv(num, copCool, "3600000.0*(Q_cool*(1+outp_COP_cool))", "outp_COP_cool"), 86400.0 * days,
                 "monthly cooling load", "86400*dayInMonth");
}

// Works out everything that follows algebraically from the time, the pump and collector states and
// the current mode. Other states are not read, and statesRead depends on that.
ProbeModel::Plant ProbeModel::plant(double t, const double* y) const {
    const ModelInputs& u = m_p.u;
    const ModelMode& md = m_mode;
    Plant pl;
    const double c = m_p.brine.c;
    const double tPump = y[state::Pump] / m_p.M_pump / c - Kelvin;
    const double tCollector = y[state::Collector] / m_p.M_collector / c - Kelvin;
    const double nb = u[147];

    // Ground response of the field.
    const double LN = glog((1.0 + t) * gdiv(1.0, m_p.t_ss, "1.0", "t_ss"), "(1+time)/t_ss");
    // Before the table's first point at -15 the field's response counts as zero, and negative
    // table values are cut to zero.
    const double gField = md.fieldGFunction ? std::max(m_p.gTable.value(LN), 0.0) : 0.0;
    // The single probe's response rises with half the logarithm of time until t_ss and stays
    // constant afterwards.
    const double gSingle = std::max(m_p.lnLdf + 0.5 * std::min(LN, 0.0), 0.0);
    pl.t_m = (tPump + tCollector) * 0.5;
    // A single borehole has no neighbours, so its loop temperatures are used uncorrected.
    if (nb <= 1.0) {
        pl.outp_t = pl.t_m;
        pl.t_out = tCollector;
        pl.t_in = tPump;
    } else if (md.upToEndOfLongTerm) {
        // The loop is simulated for one probe; the field's effect is added by scaling its distance
        // from t_E0 with the ratio of the two resistances. With t_E0 = 10, t_m = 8 and resistances
        // 0.4 and 0.2 the ratio is 2 and outp_t becomes 6. Inlet and outlet move by the same
        // shift, so their spread is kept.
        const double lam = TwoPi * u[7];
        pl.outp_t =
            gdiv((pl.t_m - m_p.t_E0) * (m_p.Rb + gdiv(gField, lam, "g_Feld", "6.283185307179586*lam_e")),
                 m_p.Rb + gdiv(gSingle, lam, "g_Einzeln", "6.283185307179586*lam_e"),
                 "(t_m-t_E0)*(Rb_out.y+g_Feld/(6.283185307179586*lam_e))",
                 "Rb_out.y+g_Einzeln/(6.283185307179586*lam_e)") +
            m_p.t_E0;
        pl.t_out = (tCollector - pl.t_m) + pl.outp_t;
        pl.t_in = (tPump - pl.t_m) + pl.outp_t;
    } else {
        // After the long-term phase the shift frozen by handleEvent is subtracted instead, so
        // later load swings pass through without being scaled. In the example above Temp_Off is 8
        // - 6 = 2 K.
        pl.outp_t = pl.t_m - m_d.Temp_Off;
        pl.t_out = tCollector - m_d.Temp_Off;
        pl.t_in = tPump - m_d.Temp_Off;
    }

    // Performance at the brine leaving the probe.
    const double tb = pl.t_out;
    const CurvePoint heating = curvePoint(u, PlantMode::Heating, tb);
    const CurvePoint cooling = curvePoint(u, PlantMode::Cooling, tb);
    // A mode that is switched off gets a COP of 1e60: the factors (COP - 1) / COP and (1 + COP) /
    // COP become 1 and its electricity practically zero, so its loads reach the ground unchanged
    // and no curve is divided by.
    pl.COP_heat = on(u[20]) ? gdiv(heating.capacity, heating.power, "Q_dot_heat", "P_heat") : 1e60;
    pl.COP_cool = on(u[21]) ? gdiv(cooling.capacity, cooling.power, "Q_dot_cool", "P_cool") : 1e60;

    // Long-term mean and current monthly loads.
    double heatYear = u[24] + u[23], coolYear = u[25];
    // With monthly energies entered, the yearly totals are summed from them, so the long-term load
    // matches the months that follow it.
    if (!on(u[22])) {
        heatYear = u[23];
        coolYear = 0.0;
        for (int k = 1; k <= 12; ++k) {
            heatYear += u[49 + k];
            coolYear += u[61 + k];
        }
    }
    const double H =
        gdiv(gdiv(1000.0 * (heatYear * (pl.COP_heat - 1.0)), nb,
                  "1000.0*((Q_heat_year+Q_domWater_year)*(outp_COP_heat-1))", "numberOfBoreholes"),
             pl.COP_heat, "1000.0*((Q_heat_year+Q_domWater_year)*(outp_COP_heat-1))/numberOfBoreholes",
             "outp_COP_heat");
    const double C =
        gdiv(gdiv(1000.0 * (coolYear * (1.0 + pl.COP_cool)), nb, "1000.0*(Q_cool_year*(1+outp_COP_cool))",
                  "numberOfBoreholes"),
             pl.COP_cool, "1000.0*(Q_cool_year*(1+outp_COP_cool))/numberOfBoreholes", "outp_COP_cool");
    // H and C are Wh a year for one probe; the factor is -1/8760, which gives W and counts heat
    // into the brine as positive. Heating with 8760 kWh per probe at COP 4 yields -750 W.
    pl.QLT = (H - C) * (-0.00011415525114155251);
    const int m = std::max(md.month, 1);
    pl.monthlyHeat = monthlyHeatFlow(m, pl.COP_heat);
    pl.monthlyCool = monthlyCoolFlow(m, pl.COP_cool);
    const double monthlyNet = pl.monthlyHeat + pl.monthlyCool;

    // Plant heat flow into the brine of one probe.
    const double perProbe = gdiv(1.0, nb, "1.0", "numberOfBoreholes");
    // Peak flows of one probe, heat pump negative and chiller positive. The 0.001 W limit keeps
    // each from vanishing or changing sign.
    const double hpProbe = -std::max(0.001, u[76] * (pl.COP_heat - 1.0) *
                                                gdiv(1.0, pl.COP_heat, "1.0", "outp_COP_heat") * perProbe);
    const double chProbe = std::max(0.001, u[78] * (1.0 + pl.COP_cool) *
                                               gdiv(1.0, pl.COP_cool, "1.0", "outp_COP_cool") * perProbe);
    // The long-term mean and the monthly load exclude each other in time. monthlyNet is positive
    // for heat taken out, so it is negated for the brine.
    const double load = (md.longTerm ? pl.QLT : 0.0) + (md.monthlyLoadOn ? -monthlyNet * perProbe : 0.0);
    pl.q = load + (md.heatan ? hpProbe : 0.0) + (md.coolan ? chProbe : 0.0);

    // Energy integrals per probe.
    if (md.integralPhase == 0) {
        const double k = 0.1141552511415525;
        const double heat = k * (heatYear * (pl.COP_heat - 1.0)) / nb / pl.COP_heat;
        const double cool = k * (coolYear * (1.0 + pl.COP_cool)) / nb / pl.COP_cool;
        pl.dQh = heat;
        pl.dQc = -cool;
        // Electricity follows from the ground heat: at COP 4, 750 W from the ground need 750 / 3 =
        // 250 W.
        pl.dPh = gdiv(heat, pl.COP_heat - 1.0, "heating energy flow", "outp_COP_heat-1");
        pl.dPc = gdiv(cool, 1.0 + pl.COP_cool, "cooling energy flow", "1+outp_COP_cool");
    } else if (md.integralPhase == 1) {
        pl.dQh = gdiv(pl.monthlyHeat, nb, "current_monthly_Q_heat_flow", "numberOfBoreholes");
        pl.dQc = gdiv(pl.monthlyCool, nb, "current_monthly_Q_cool_flow", "numberOfBoreholes");
        pl.dPh =
            gdiv(pl.monthlyHeat, pl.COP_heat - 1.0, "current_monthly_Q_heat_flow", "outp_COP_heat-1") / nb;
        pl.dPc =
            -(gdiv(pl.monthlyCool, 1.0 + pl.COP_cool, "current_monthly_Q_cool_flow", "1+outp_COP_cool") / nb);
    }
    // This one is for the whole field, not per probe; handleEvent divides its integral by the
    // month's length.
    pl.dDerQ = md.statistics ? monthlyNet : 0.0;
    return pl;
}

// Fills each entry of dy: W for the energy states, K/s for the temperatures. It changes no member,
// so the result depends on t, y and the mode set at the last event.
void ProbeModel::derivatives(double t, const double* y, double* dy) const {
    const ProbeParameters& p = m_p;
    const double c = p.brine.c;
    const double m = p.massFlow;
    const Plant pl = plant(t, y);

    dy[state::Q_heat] = pl.dQh;
    dy[state::Q_cool] = pl.dQc;
    dy[state::P_heat] = pl.dPh;
    dy[state::P_cool] = pl.dPc;
    dy[state::derQ] = pl.dDerQ;

    // Loop volumes: pump, distributor, probe, collector, vessel, valve, water.
    const double hPump = gdiv(y[state::Pump], p.M_pump, "konstPumpe.U", "konstPumpe.M");
    const double hDistributor = gdiv(y[state::Distributor], p.M_distributor, "verteiler.U", "verteiler.M");
    const double hCollector = gdiv(y[state::Collector], p.M_collector, "sammler.U", "sammler.M");
    const double hVessel =
        gdiv(y[state::Vessel], p.M_vessel, "ausdehngefaess_DruckCheck.U", "ausdehngefaess_DruckCheck.M");
    const double hValve = gdiv(y[state::Valve], p.M_valve, "Schaltventil_m_Var1.U", "Schaltventil_m_Var1.M");
    const double hWater = gdiv(y[state::Water], p.M_water, "Wasservolumen.U", "Wasservolumen.M");
    const double hTop = gdiv(y[state::channel(60)], p.M_channel, "basisAuf.U[60]", "basisAuf.M[60]");
    // Each volume receives the enthalpy of the one upstream and gives away its own. The circuit is
    // pump, distributor, annulus down, channel up, collector, vessel, valve, water and back to the
    // pump, so the flow terms cancel in the sum. The plant's heat enters at the water volume.
    dy[state::Pump] = m * (hWater - hPump);
    dy[state::Distributor] = m * (hPump - hDistributor);
    dy[state::Collector] = m * (hTop - hCollector);
    dy[state::Vessel] = m * (hCollector - hVessel);
    dy[state::Valve] = m * (hVessel - hValve);
    dy[state::Water] = m * (hValve - hWater) + pl.q;

    // Film conductances of one cell in W/K: a coefficient of 1000 with L = 100 and a diameter of
    // 0.05 gives about 262.
    const double Ki = PiOver60 * p.alphaInnenrohr * p.L * p.inner.d_a;
    const double Ka = PiOver60 * p.alphaGapInner * p.L * p.inner.d_i;
    const double Ko = PiOver60 * p.alphaGapOuter * p.L * p.outer.d_a;
    const bool filmI = p.alphaInnenrohr > 0.0, filmA = p.alphaGapInner > 0.0, filmO = p.alphaGapOuter > 0.0;
    const double capInner = p.inner.capacity(), capOuter = p.outer.capacity(), capGrout = p.grout.capacity();

    // The rings' terms that every cell takes, formed once as each cell
    // formed them: the conductances and sums of its faces, the doubled
    // conductance to the cells above and below, its capacity.
    struct RingTerms {
        double G2 = 0, nextG1 = 0, faceG = 0, Gk = 0, twoGk = 0, capacity = 0;
    };
    std::array<RingTerms, RingCount> rings;
    for (int r = 1; r <= RingCount; ++r) {
        const Layer& ring = p.ring[static_cast<std::size_t>(r - 1)];
        RingTerms& t = rings[static_cast<std::size_t>(r - 1)];
        t.G2 = ring.G2;
        if (r < RingCount) {
            t.nextG1 = p.ring[static_cast<std::size_t>(r)].G1;
            t.faceG = t.nextG1 + ring.G2;
        } else {
            // The outermost ring has no neighbour; it exchanges heat with the fixed temperature
            // t_E0 through twice G_Fiktiv.
            t.faceG = 2.0 * p.G_Fiktiv + ring.G2;
        }
        t.Gk = p.G_Kurz[static_cast<std::size_t>(r - 1)];
        t.twoGk = 2.0 * t.Gk;
        t.capacity = ring.capacity();
    }
    const double farFace = 2.0 * p.G_Fiktiv * p.t_E0;

    double hAnnulusPrev = hDistributor;
    double hAnnulusBottom = 0.0;
    // One element more than there are cells, because cells are counted from 1. The enthalpies are
    // taken before the main loop, and the wall flows are kept for the channel loop after it.
    std::array<double, CellCount + 1> hChannel{}, qChannel{};
    for (int j = 1; j <= CellCount; ++j)
        hChannel[static_cast<std::size_t>(j)] = y[state::channel(j)] / p.M_channel;

    for (int k = 1; k <= CellCount; ++k) {
        // Annulus cells count from the top, channel cells from the bottom: annulus cell 1 lies
        // beside channel cell 60.
        const int j = 61 - k;
        const double hA = y[state::annulus(k)] / p.M_annulus;
        const double tA = hA / c - Kelvin;
        const double tC = hChannel[static_cast<std::size_t>(j)] / c - Kelvin;

        // Inner pipe wall.
        const double tIw = y[state::innerWall(k)];
        const double tIwi = filmFace(Ki, tC, p.inner.G1, tIw, filmI);
        // Flows here are positive from the wall into the water. The same qs is subtracted from the
        // wall and later added to the channel, so no heat is lost between them.
        const double qs = (tIw - tIwi) * p.inner.G1;
        const double tIwa = filmFace(Ka, tA, p.inner.G2, tIw, filmA);
        const double qAnnulusInner = (tIw - tIwa) * p.inner.G2;
        dy[state::innerWall(k)] = gdiv(-(qs + qAnnulusInner), capInner, "-(basisAuf.q_s+basisAb.Q.q)",
                                       "Innenrohr.V_rw*rho_rw*c_rw");
        qChannel[static_cast<std::size_t>(j)] = qs;

        // Outer pipe wall and grout.
        const double tOw = y[state::outerWall(k)];
        const double tG = y[state::grout(k)];
        const double tR1 = y[state::ring(1, k)];
        // The temperature between two solid layers is the mean weighted by conductance, which
        // makes the flow equal on both sides.
        const double tOwa = (p.grout.G1 * tG + p.outer.G2 * tOw) / (p.grout.G1 + p.outer.G2);
        const double qOuterFromGrout = (tOwa - tOw) * p.outer.G2;
        const double tOwi = filmFace(Ko, tA, p.outer.G1, tOw, filmO);
        const double qAnnulusOuter = (tOw - tOwi) * p.outer.G1;
        dy[state::outerWall(k)] = gdiv(qOuterFromGrout - qAnnulusOuter, capOuter,
                                       "Aussenrohr.QA.q-basisAb.QA.q", "Aussenrohr.V_rw*rho_rw*c_rw");
        const double tWall = (p.ring[0].G1 * tR1 + p.grout.G2 * tG) / (p.ring[0].G1 + p.grout.G2);
        const double qGroutFromRing = (tWall - tG) * p.grout.G2;
        dy[state::grout(k)] = gdiv(qGroutFromRing - qOuterFromGrout, capGrout,
                                   "SondenFuellung.QA.q-Aussenrohr.QA.q", "SondenFuellung.V_f*rho_f*c_f");

        // Soil rings.
        double qInward = qGroutFromRing; // flow that leaves ring r inwards
        // Going outwards, the flow entering a ring from outside is the flow leaving the next ring
        // inwards. Passing it on in qInward uses one value for both and keeps the energy balance
        // exact.
        for (int r = 1; r <= RingCount; ++r) {
            const RingTerms& ring = rings[static_cast<std::size_t>(r - 1)];
            const double tR = y[state::ring(r, k)];
            double qIn;
            if (r < RingCount) {
                const double tNext = y[state::ring(r + 1, k)];
                const double tFace = (ring.nextG1 * tNext + ring.G2 * tR) / ring.faceG;
                qIn = (tFace - tR) * ring.G2;
            } else {
                const double tFace = (farFace + ring.G2 * tR) / ring.faceG;
                qIn = ring.G2 * (tFace - tR);
            }
            // Neighbouring cells exchange heat through twice Gk. The ends use Gk once, towards
            // t_mean at the top and t_E0 at the bottom; boundaryHeatFlow must use the same terms.
            const double above =
                k == 1 ? ring.Gk * (p.t_mean - tR) : ring.twoGk * (y[state::ring(r, k - 1)] - tR);
            const double below =
                k == CellCount ? ring.Gk * (p.t_E0 - tR) : ring.twoGk * (y[state::ring(r, k + 1)] - tR);
            dy[state::ring(r, k)] = gdiv(qIn - qInward + above + below, ring.capacity,
                                         "erdreich_Kreis_2D2vier.QA.q-Q_out+q_Kurz", "V_e*rho_e*c_e");
            qInward = qIn;
        }

        // Annulus energy balance.
        dy[state::annulus(k)] = m * (hAnnulusPrev - hA) + qAnnulusInner + qAnnulusOuter;
        hAnnulusPrev = hA;
        if (k == CellCount) hAnnulusBottom = hA;
    }
    // Inner channel, upwards from the bottom.
    double hPrev = hAnnulusBottom;
    // Runs after the cell loop because it needs the lowest annulus cell, where the water turns
    // round, and the wall flows for all depths.
    for (int j = 1; j <= CellCount; ++j) {
        const double h = hChannel[static_cast<std::size_t>(j)];
        dy[state::channel(j)] = m * (hPrev - h) + qChannel[static_cast<std::size_t>(j)];
        hPrev = h;
    }
}

// Lists the states that the derivative in this row depends on, itself included, sorted and without
// repeats: the pattern of nonzero entries in the Jacobian. It must follow derivatives and plant; a
// dependence added there and not here would be taken as zero.
std::vector<int> state::statesRead(int row) {
    std::vector<int> reads{row};
    if (row < Pump) { // the energy integrals: the plant, at the pump's and the collector's fluid
        reads.insert(reads.end(), {Pump, Collector});
    } else if (row < FirstCell) { // the loop volumes: the one upstream; the water also the plant
        // The upstream volumes stand in the order of the rows from Pump to Water, so reordering
        // those states means reordering this array.
        const int upstream[] = {Water, Pump, channel(CellCount), Collector, Vessel, Valve};
        reads.push_back(upstream[row - Pump]);
        if (row == Water) reads.insert(reads.end(), {Pump, Collector});
    } else {
        // A cell's block holds annulus, channel, inner wall, outer wall, grout and then the rings.
        // The channel in block k is number 61 - k, the one at the same depth, which is why the
        // inner wall finds it at b + 1.
        const int k = (row - FirstCell) / PerCell + 1, b = annulus(k);
        switch (row - b) {
        case 0: // annulus: the one above (or the distributor) and the two pipe walls
            reads.insert(reads.end(), {k == 1 ? Distributor : annulus(k - 1), innerWall(k), outerWall(k)});
            break;
        case 1: // channel: the one below (or the bottom annulus) and the inner wall
            reads.insert(reads.end(),
                         {k == CellCount ? annulus(CellCount) : channel(61 - k - 1), innerWall(k)});
            break;
        case 2: // inner wall: the channel and the annulus beside it
            reads.insert(reads.end(), {b, b + 1});
            break;
        case 3: // outer wall: the annulus and the grout
            reads.insert(reads.end(), {b, grout(k)});
            break;
        case 4: // grout: the outer wall and the first ring
            reads.insert(reads.end(), {outerWall(k), ring(1, k)});
            break;
        default: { // soil ring r: the rings inside and outside, and above and below
            const int r = row - b - 4;
            reads.push_back(row - 1); // the grout for the first ring
            if (r < RingCount) reads.push_back(row + 1);
            if (k > 1) reads.push_back(ring(r, k - 1));
            if (k < CellCount) reads.push_back(ring(r, k + 1));
        }
        }
    }
    std::sort(reads.begin(), reads.end());
    reads.erase(std::unique(reads.begin(), reads.end()), reads.end());
    return reads;
}

// Smallest distance of the three fluid temperatures from the permitted limits, negative once one
// is outside. NaN counts as -1, and fluid, if given, receives the temperature that decided the
// result.
double ProbeModel::fluidRangeMargin(double t, const double* y, double* fluid) const {
    const Plant pl = plant(t, y);
    double margin = 1e300;
    for (double f : {pl.t_in, pl.t_out, pl.outp_t}) {
        const double m = std::min(FluidTemperatureMax - f, f - FluidTemperatureMin);
        if (m < margin || std::isnan(m)) {
            margin = std::isnan(m) ? -1.0 : m;
            if (fluid) *fluid = f;
        }
    }
    return margin;
}

std::array<double, 2> ProbeModel::copMargins(double t, const double* y, std::array<double, 2>* cop,
                                             double* fluid) const {
    const Plant pl = plant(t, y);
    if (cop) *cop = {pl.COP_heat, pl.COP_cool};
    if (fluid) *fluid = pl.t_out;
    // A mode that is off reports a margin of 1, since its placeholder COP of 1e60 would otherwise
    // count as out of range.
    return {on(m_p.u[20]) ? copMargin(pl.COP_heat) : 1.0, on(m_p.u[21]) ? copMargin(pl.COP_cool) : 1.0};
}

ModelOutputs ProbeModel::outputs(double t, const double* y) const {
    const ModelInputs& u = m_p.u;
    const Plant pl = plant(t, y);
    ModelOutputs o;
    o.t = pl.outp_t;
    // Turns W into one probe's brine into kW from the whole field, with heat taken out as
    // positive: -750 W with 10 boreholes gives 7.5.
    o.Q_flow_heat = -0.001 * pl.q * u[147];
    o.dT = m_p.t_E0 - pl.outp_t;
    o.Q_heat = y[state::Q_heat];
    o.Q_cool = y[state::Q_cool];
    o.Rb = m_p.Rb;
    o.n = u[147];
    o.t_out = pl.t_out;
    o.t_in = pl.t_in;
    o.COP_heat = pl.COP_heat;
    o.COP_cool = pl.COP_cool;
    o.Q_flow_specific = -gdiv(0.001 * pl.q, m_p.L, "0.001*konstPumpe.E.q", "L");
    o.t_start_interCool = m_d.t_start_interCool;
    o.t_start_interHeat = m_d.t_start_interHeat;
    o.P_heat = y[state::P_heat];
    o.P_cool = y[state::P_cool];
    return o;
}

// Derives the switches from the time and the values recorded in m_d. TL ends the long-term phase,
// T1 to T2 is the statistics year, and after T2 the energy integrals stand still.
ModelMode ProbeModel::modeAt(double t) const {
    const ModelInputs& u = m_p.u;
    const double TL = m_p.t_end_longterm;
    const double T1 = TL + SecondsPerYear, T2 = TL + 2.0 * SecondsPerYear;
    ModelMode md;
    md.month = m_p.months.monthAt(t);
    md.longTerm = t < TL;
    md.upToEndOfLongTerm = t <= TL;
    md.integralPhase = t < TL ? 0 : (t < T2 ? 1 : 2);
    md.statistics = t >= T1 && !(t > T2);
    const double tsH = m_d.t_start_interHeat, tsC = m_d.t_start_interCool;
    // On a peak day the monthly load of the whole plant pauses and the cycling load takes its
    // place.
    md.monthlyLoadOn = t >= TL && !(on(u[20]) && t > tsH && t < tsH + 86400.0) &&
                       !(on(u[21]) && t > tsC && t < tsC + 86400.0);
    // A cycle lasts tMin * factor: first the pause, then tMin of operation. With tMin = 3600 s and
    // factor 3 the plant rests for 7200 s and runs until 10800 s, so its mean is a third of the
    // peak. The last second of the day stays off.
    auto cycling = [t](double start, bool switchOn, bool demand, double tMin, double factor) {
        if (t < start || t > start + 86400.0 - 1.0 || !switchOn || !demand) return false;
        const double period = tMin * factor;
        if (!(period > 0.0)) return false;
        const double inter = (t - start) - period * std::trunc((t - start) / period);
        const double off = tMin * (factor - 1.0);
        if (inter >= 0.0 && inter <= off) return false;
        return inter > off && inter <= off + tMin;
    };
    md.heatan = cycling(tsH, on(u[20]), !(m_d.Q_flow_max <= 0.0), u[77], m_d.etare);
    md.coolan = cycling(tsC, on(u[21]), !(m_d.Q_flow_min >= 0.0), u[79], m_d.etare_chiller);
    md.fieldGFunction = std::log((1.0 + t) / m_p.t_ss) >= -15.0;
    return md;
}

// Returns the earliest time after t at which a switch or recorded value may change, or infinity if
// there is none. A boundary that modeAt or handleEvent tests must also be considered here, or the
// integrator would step across a jump.
double ProbeModel::nextEventTime(double t) const {
    const ModelInputs& u = m_p.u;
    const double eps = sameInstant(t);
    double next = Never;
    auto consider = [&](double b) {
        // Times within the tolerance of t are dropped, so the event just handled is not returned
        // again.
        if (b > t + eps && b < next) next = b;
    };
    const double TL = m_p.t_end_longterm;
    consider(TL - 1.0);
    consider(m_p.months.nextTimeEvent(t));
    // Solves ln((1 + t) / t_ss) = -15 for t, the moment modeAt switches the field's response on;
    // for t_ss = 1e9 s it is about 305 s.
    consider(m_p.t_ss * std::exp(-15.0) - 1.0);
    // The peak days' start times are known only after the statistics year has been evaluated.
    if (m_d.peakDaysSet) {
        auto window = [&](double start, bool switchOn, bool demand, double tMin, double factor) {
            consider(start);
            consider(start + 86400.0 - 1.0);
            consider(start + 86400.0);
            if (!switchOn || !demand) return;
            const double period = tMin * factor;
            if (!(period > 0.0)) return;
            const double off = tMin * (factor - 1.0);
            // The current cycle and the next are enough to find the next switching. With period
            // 10800 s and pause 7200 s, 8000 s after the start, the first cycle's times are past
            // and the next cycle's start at 10800 s is returned.
            const double n0 = std::floor(std::max(0.0, t - start) / period);
            for (double n = n0; n <= n0 + 1.0; n += 1.0) {
                const double cycleStart = start + n * period;
                if (cycleStart > start + 86400.0 - 1.0) break;
                consider(cycleStart);
                consider(cycleStart + off);
            }
        };
        window(m_d.t_start_interHeat, on(u[20]), !(m_d.Q_flow_max <= 0.0), u[77], m_d.etare);
        window(m_d.t_start_interCool, on(u[21]), !(m_d.Q_flow_min >= 0.0), u[79], m_d.etare_chiller);
    }
    return next;
}

void ProbeModel::updateMode(double t) {
    const double next = nextEventTime(t);
    // The relations hold one value over the whole interval to the next
    // event: take them in its middle.
    const double probe = std::isfinite(next) ? 0.5 * (t + next) : t + 1.0;
    m_mode = modeAt(probe);
}

// Call this at the event times that nextEventTime returns. It can reset a state in y, so
// integration must restart from the changed vector.
void ProbeModel::handleEvent(double t, double* y) {
    const double TL = m_p.t_end_longterm;
    const double T1 = TL + SecondsPerYear, T2 = TL + 2.0 * SecondsPerYear;
    const double eps = sameInstant(t);
    // The shift of the field correction is frozen one second before the
    // long-term phase ends.
    if (!m_d.tempOffSet && std::abs(t - (TL - 1.0)) <= eps) {
        // plant still runs in the long-term mode here, so the difference is the scaled correction;
        // freezing it later would record the shift itself.
        const Plant pl = plant(t, y);
        m_d.Temp_Off = pl.t_m - pl.outp_t;
        m_d.tempOffSet = true;
    }
    // Month boundary of the statistics year: close the month that ended.
    const int month = m_p.months.monthAt(t);
    if (t >= T1 - eps && t <= T2 + eps && month != static_cast<int>(m_d.last_month)) {
        const int last = std::clamp(static_cast<int>(m_d.last_month), 1, 12);
        // The integral in J over the seconds of the month gives its mean flow in W: 2.0088e9 J
        // over 31 days is 750 W.
        const double a = gdiv(y[state::derQ], DaysInMonth[static_cast<std::size_t>(last - 1)] * 86400.0,
                              "derQ_flow_current", "dayInMonth[integer(last_month)]*86400");
        const double preMax = m_d.Q_flow_max, preMin = m_d.Q_flow_min;
        m_d.Q_flow_max = std::max(preMax, a);
        // The month changes only when the extreme is really exceeded, so of two equal months the
        // earlier one is kept.
        if (m_d.Q_flow_max > preMax) m_d.month_max = last;
        m_d.Q_flow_min = std::min(preMin, a);
        if (m_d.Q_flow_min < preMin) m_d.month_min = last;
        // Each month needs its own integral, so the next one starts again from zero.
        y[state::derQ] = 0.0;
        m_d.last_month = month;
    }
    // Peak days: once the statistics year has ended.
    if (!m_d.peakDaysSet && t >= T2 - eps) {
        const ModelInputs& u = m_p.u;
        const Plant pl = plant(t, y);
        double sumHeat = 0, sumCool = 0;
        // Adds up the days to the end of the month with the highest load, so the peak day begins
        // one second before that month ends, in the year after u[74] + 2 years. The cooling day is
        // placed the same way from month_min.
        for (int k = 0; k < m_d.month_max; ++k)
            sumHeat += DaysInMonth[static_cast<std::size_t>(k)];
        for (int k = 0; k < m_d.month_min; ++k)
            sumCool += DaysInMonth[static_cast<std::size_t>(k)];
        m_d.t_start_interHeat = sumHeat * 86400.0 + (u[74] + 2.0) * SecondsPerYear - 1.0;
        m_d.t_start_interCool = sumCool * 86400.0 + (u[74] + 2.0) * SecondsPerYear - 1.0;
        // The cycling factor is the peak ground flow over the extreme month's mean, so that
        // cycling keeps that mean: 6000 W against 2000 W gives 3. The limit of 1 means continuous
        // operation at most, and 1E-005 avoids a division by zero when there is no such load.
        m_d.etare_chiller = std::max(1.0, gdiv(gdiv(u[78] * (1.0 + pl.COP_cool), pl.COP_cool,
                                                    "Q_flow_chiller*(1+outp_COP_cool)", "outp_COP_cool"),
                                               std::max(1E-005, -m_d.Q_flow_min),
                                               "Q_flow_chiller*(1+outp_COP_cool)/outp_COP_cool",
                                               "max(1E-005,  -Q_flow_min)"));
        m_d.etare =
            std::max(1.0, gdiv(gdiv(u[76] * (pl.COP_heat - 1.0), pl.COP_heat,
                                    "Q_flow_heatPump*(outp_COP_heat-1)", "outp_COP_heat"),
                               std::max(1E-005, m_d.Q_flow_max),
                               "Q_flow_heatPump*(outp_COP_heat-1)/outp_COP_heat", "max(1E-005, Q_flow_max)"));
        m_d.peakDaysSet = true;
    }
    // Must come last, because the next event and the mode depend on the values set above.
    updateMode(t);
}

// Heat in J gained since the start by the loop, the probe and the soil. Energy states are added as
// they are, temperatures times their capacity; the integrals before Pump are left out.
double ProbeModel::storedHeat(const double* y) const {
    const ProbeParameters& p = m_p;
    double sum = 0;
    for (int i = state::Pump; i <= state::Water; ++i)
        sum += y[i];
    for (int k = 1; k <= CellCount; ++k) {
        sum += y[state::annulus(k)] + y[state::channel(k)];
        sum += p.inner.capacity() * y[state::innerWall(k)] + p.outer.capacity() * y[state::outerWall(k)] +
               p.grout.capacity() * y[state::grout(k)];
        for (int r = 1; r <= RingCount; ++r)
            sum += p.ring[static_cast<std::size_t>(r - 1)].capacity() * y[state::ring(r, k)];
    }
    return sum - m_startStored;
}

// Heat flow in W entering the soil from outside, through its top, bottom and outer edge. Together
// with plantHeatFlow it equals the rate of change of storedHeat, provided the face formulas stay
// the same as in derivatives.
double ProbeModel::boundaryHeatFlow(const double* y) const {
    const ProbeParameters& p = m_p;
    double sum = 0;
    for (int r = 1; r <= RingCount; ++r) {
        const double Gk = p.G_Kurz[static_cast<std::size_t>(r - 1)];
        sum += Gk * (p.t_mean - y[state::ring(r, 1)]) + Gk * (p.t_E0 - y[state::ring(r, CellCount)]);
    }
    const Layer& ring5 = p.ring[RingCount - 1];
    for (int k = 1; k <= CellCount; ++k) {
        const double tR = y[state::ring(RingCount, k)];
        const double tFace = (2.0 * p.G_Fiktiv * p.t_E0 + ring5.G2 * tR) / (2.0 * p.G_Fiktiv + ring5.G2);
        sum += ring5.G2 * (tFace - tR);
    }
    return sum;
}

double ProbeModel::plantHeatFlow(double t, const double* y) const {
    return plant(t, y).q;
}

} // namespace cvn::coaxsim
