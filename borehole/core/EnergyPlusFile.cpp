#include "borehole/core/EnergyPlusFile.h"

#include "borehole/core/BoreholeDefaults.h"
#include "borehole/core/BoreholeDesignFile.h"
#include "common/core/Folders.h"
#include "common/core/Format.h"
#include "common/core/TextFile.h"
#include "common/core/Units.h"

#include <QLocale>

namespace cvn {

namespace {

QString fmt(double value, const char* pattern) {
    return Format(value, QString::fromLatin1(pattern), QLocale::c());
}

// Pads line with blanks so that the next text starts in column (1-based);
// when the line already reaches that column, it is ended and the next line
// starts with blanks up to the column.
void tabTo(QStringList& out, QString& line, int column) {
    if (line.size() + 1 > column) {
        out.append(line);
        line = QString(column - 1, u' ');
    } else {
        line += QString(column - 1 - line.size(), u' ');
    }
}

} // namespace

QString groundHeatExchangerFilePath(const QString& documentsFolder) {
    return joinPath(documentsFolder, QStringLiteral("IDF Files/GFunct5.idf"));
}

double energyPlusDesignFlow(const BoreholeDesign& d) {
    if (d.fixedLengthMode) return d.systemFlow[1] > d.systemFlow[0] ? d.systemFlow[1] : d.systemFlow[0];
    return d.totalLength[0] > d.totalLength[1] ? d.systemFlow[0] : d.systemFlow[1];
}

double energyPlusShankSpacing(const BoreholeDesign& d) {
    const double D = d.boreholeDiameter;
    const double od = d.borePipeDiameter[0][0];
    switch (d.pipePlacement) {
    case 0:
        return od + 1.0;
    case 1:
        return D / 2.0;
    case 2:
        return D - od;
    default:
        return 0.0;
    }
}

QStringList energyPlusFileLines(const BoreholeDesign& d) {
    if (d.gFunctionTable.size() < 41) return {};
    const double q = energyPlusDesignFlow(d) * units::LitrePerGallon * units::CubicMetreSecondPerLitreMinute;
    const double kp = pipeWallConductivityOfType(d.pipeType[0]);
    const double heatCapacity = d.soilDiffusivity != 0.0
                                    ? d.soilConductivity / d.soilDiffusivity * 24.0 / units::BtuFt3FPerKjM3K
                                    : 0.0;
    const double od = d.borePipeDiameter[0][0];
    const double id = d.borePipeDiameter[0][1];

    const QString fields[22][2] = {
        {oneLine(d.project.projectName), QStringLiteral("!- Ground Heat Exchanger Name")},
        {QStringLiteral("GHE Inlet Node"), QStringLiteral("!- GHE Inlet Node")},
        {QStringLiteral("GHE Outlet Node"), QStringLiteral("!- GHE Outlet Node")},
        {fmt(q, "###,##0.000000"), QStringLiteral("!- Max GHE FlowRate {m3/s}")},
        {fmt(d.numberOfBoreholes, "###0"), QStringLiteral("!- Number of Boreholes")},
        {fmt(d.fixedBoreLength * units::MetrePerFoot, "###0.00"), QStringLiteral("!- Bore Hole Length {m}")},
        {fmt(d.boreholeDiameter * units::MetrePerFoot / units::InchPerFoot / 2.0, "###0.00000"),
         QStringLiteral("!- Bore Hole Radius {m}")},
        {fmt(d.soilConductivity / units::BtuhftFPerWmk, "###0.000"),
         QStringLiteral("!- Thermal conductivity (k) of Ground {W/m-K}")},
        {fmt(heatCapacity * 1000.0, "0.0000E+00"),
         QStringLiteral("!- Density x Specific Heat (rhoCp) of Ground {J/m^3-K}")},
        {fmt(d.specificHeat * units::KjKgKPerBtuLbF * 1000.0, "0.0000E+00"),
         QStringLiteral("!- Specific Heat of Fluid {J/kg-K}")},
        {fmt(units::fToC(d.groundTemp), "###0.0"),
         QStringLiteral("!- Undisturbed temperature of Ground {C}")},
        {fmt(q, "###,##0.000000"), QStringLiteral("!- Design GHE Vol Flowrate {m3/s}")},
        {fmt(d.groutConductivity / units::BtuhftFPerWmk, "###0.000"),
         QStringLiteral("!- Thermal conductivity (k) of Grout {W/m-K}")},
        {fmt(kp / units::BtuhftFPerWmk, "###0.000"),
         QStringLiteral("!- Thermal conductivity (k)  of Pipe {W/m-K}")},
        {QStringLiteral("0.609"), QStringLiteral("!- Thermal conductivity (k) of Fluid {W/m-K}")},
        {fmt(d.fluidDensity * units::KgM3PerLbFt3, "###0.000"),
         QStringLiteral("!- Density of Fluid (rho) {Kg/m^3}")},
        {QStringLiteral("0.001"), QStringLiteral("!- Dynamic viscosity of Fluid (mu) {N-s/m/62}")},
        {fmt(od * units::MetrePerFoot / units::InchPerFoot, "###0.00000"),
         QStringLiteral("!- Pipe Outside Diameter {m}")},
        {fmt(energyPlusShankSpacing(d) * units::MetrePerInch, "###0.000"),
         QStringLiteral("!- U-Tube Separation (Shank spacing) {m}")},
        {fmt((od - id) / 2.0 * units::MetrePerFoot / units::InchPerFoot, "###0.00000"),
         QStringLiteral("!- Pipe Wall Thickness {m}")},
        {fmt(d.numberOfYears, "###,##0"), QStringLiteral("!- Maximum length of simulation in years")},
        {fmt(41, "###,##0"), QStringLiteral("!- Number of data pairs of the G function")},
    };

    QStringList out;
    out.append(QStringLiteral("GroundHeatExchanger:Vertical,"));
    for (const auto& f : fields) {
        QString line = QStringLiteral("    ") + f[0] + u',';
        tabTo(out, line, 40);
        out.append(line + f[1]);
    }
    out.append(QStringLiteral("    ! The G-function is defined by the following data pairs"));
    for (int k = 0; k <= 40; ++k) {
        QString line =
            QStringLiteral("    ") + fmt(d.gFunctionTable[k][0], "###,##0.00") + QStringLiteral(", ");
        const int column = static_cast<int>(line.size()) + 1;
        const int zone = ((column - 1) / 14 + 1) * 14 + 1; // next 14-column print zone
        line += QString(zone - column, u' ');
        line += fmt(d.gFunctionTable[k][1], "###,##0.####00") +
                (k < 40 ? QStringLiteral(", ") : QStringLiteral("; "));
        tabTo(out, line, 30);
        out.append(line + QStringLiteral("!- LNTTS/GFNC Pair ") + fmt(k + 1, "##0"));
    }
    return out;
}

bool writeEnergyPlusFile(const QString& path, const BoreholeDesign& d) {
    const QStringList lines = energyPlusFileLines(d);
    if (lines.isEmpty()) return false;
    QString text;
    for (const QString& l : lines)
        text += l + QStringLiteral("\r\n");
    return writeFileAtomically(path, text.toUtf8());
}

} // namespace cvn
