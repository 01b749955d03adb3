#include "finance/core/FinanceFiles.h"

#include "common/core/Folders.h"
#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/TextFile.h"
#include "common/core/VbError.h"

namespace cvn::fin {

namespace {

const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");
const QString kChecked = QStringLiteral(" 1 ");
const QString kCleared = QStringLiteral(" 0 ");

QString versionText() {
    return QStringLiteral("%1.%2").arg(kFinanceFileMajor).arg(kFinanceFileMinor);
}

// One pass over a file's lines, in either direction: the writer appends each
// value, the reader takes the next line. The same sequence of calls thus
// defines both sides of a format.
class Writer {
public:
    static constexpr bool reading = false;
    void text(QString& v) { out << v; }
    void number(double& v) { out << fileNumber(v); }
    void integer(int16_t& v) { out << fileInteger(v); }
    // A count, bounded on reading (error 9 when the model cannot hold it).
    void count(int16_t& v, int /*max*/) { integer(v); }
    // An index held as a number line, bounded on reading.
    void index(int16_t& v, int /*max*/) { out << fileNumber(v); }
    void trueFalse(bool& v) { out << (v ? kTrue : kFalse); }
    QStringList out;
};

class Reader {
public:
    static constexpr bool reading = true;
    explicit Reader(const QStringList& lines) : in(lines) {}
    void text(QString& v) { v = in.line(); }
    void number(double& v) { v = in.number(); }
    void integer(int16_t& v) { v = in.integer16(); }
    void count(int16_t& v, int max) {
        const int16_t n = in.integer16();
        if (n < 0 || n > max) raise(ErrSubscript);
        v = n;
    }
    void index(int16_t& v, int max) {
        const int16_t n = in.integer16();
        if (n < 0 || n > max) raise(ErrSubscript);
        v = n;
    }
    void trueFalse(bool& v) { v = in.line() == kTrue; }
    LineReader in;
};

template <typename IO> void systemBlock(IO& io, SystemDetails& s) {
    io.text(s.name);
    for (double* v :
         {&s.totalAnnualWaterAmount, &s.totalAnnualWaterCost, &s.totalLifecycleWaterCost, &s.totalAnnualPower,
          &s.totalAnnualPowerCost, &s.totalLifeCyclePowerCost, &s.totalAnnualOtherEnergy,
          &s.totalAnnualOtherEnergyCost, &s.totalLifecycleOtherEnergyCost, &s.totalAnnualCO2Amount,
          &s.totalAnnualCO2Cost, &s.totalLifecycleCO2Cost})
        io.number(*v);
    for (int mode : {kCooling, kHeating}) {
        io.text(s.equipmentName[mode]);
        io.text(s.fuelType[mode]);
        io.integer(s.eqvFullLoadHours[mode]);
        for (ModeArray* a : {&s.installedCapacity,
                             &s.unitEfficiency,
                             &s.circulationPumpInputPower,
                             &s.circulationPumpMotorEfficiency,
                             &s.circulationPumpPower,
                             &s.annualAdditionalPower,
                             &s.installationArea,
                             &s.waterUsage,
                             &s.annualCO2Amount,
                             &s.annualCO2Cost,
                             &s.annualFuelAmount,
                             &s.annualOtherEnergy,
                             &s.annualOtherEnergyCO2Amount,
                             &s.annualOtherEnergyCost,
                             &s.annualPower,
                             &s.annualPowerCO2Amount,
                             &s.annualPowerCost,
                             &s.annualWaterAmount,
                             &s.annualWaterCost,
                             &s.lifecycleCO2Cost,
                             &s.lifecycleOtherEnergyCost,
                             &s.lifecyclePowerCost,
                             &s.lifecycleWaterCost})
            io.number((*a)[mode]);
    }
}

template <typename IO> void annualBlock(IO& io, AnnualCosts& a) {
    for (double* v : {&a.CO2Emissions, &a.Energy, &a.Maintenance, &a.MechanicalRoomLease, &a.Total, &a.Water})
        io.number(*v);
}

template <typename IO> void lifecycleBlock(IO& io, LifeCycleCosts& l) {
    for (double* v : {&l.CO2Emissions, &l.Energy, &l.Installation, &l.Maintenance, &l.MechanicalRoomLease,
                      &l.Salvage, &l.Total, &l.Water})
        io.number(*v);
}

template <typename IO> void utilities(IO& io, FinanceModel& m) {
    for (int k = 0; k < m.energySourceCount; ++k) {
        UtilityCostInfo& u = m.utility[k];
        io.text(u.name);
        io.number(u.inflationRate);
        for (int season : {0, 1}) {
            io.number(u.cost[season]);
            io.number(u.nightCost[season]);
        }
    }
}

template <typename IO> void costRows(IO& io, FinanceModel& m) {
    for (int t = 0; t < m.numberOfCostSystems; ++t) {
        SystemCosts& row = m.systemTypeCosts[t];
        io.text(row.name);
        for (int f = 0; f < m.numberOfFuelTypes; ++f) {
            io.text(row.fuelType[f]);
            io.number(row.installationCost[f]);
            io.number(row.maintenanceCost[f]);
            io.number(row.salvageValue[f]);
        }
    }
}

template <typename IO> void replacementRows(IO& io, FinanceModel& m) {
    for (int t = 0; t < m.numberOfCostSystems; ++t)
        for (int f = 0; f < m.numberOfFuelTypes; ++f) {
            io.integer(m.systemTypeCosts[t].replacementPeriod[f]);
            io.number(m.systemTypeCosts[t].controlsCost[f]);
        }
}

// The project file after its header line. `extended` false stops after the
// option rows, as for a file older than 7.3.
template <typename IO> void projectBody(IO& io, FinanceModel& m, bool extended) {
    systemBlock(io, m.geoSystem);
    systemBlock(io, m.hybridSystem);
    annualBlock(io, m.geoAnnualCosts);
    lifecycleBlock(io, m.geoLifecycleCosts);
    io.count(m.numberOfAlternateSystems, 6);
    for (int i = 0; i < m.numberOfAlternateSystems; ++i) {
        systemBlock(io, m.alternateSystem[i]);
        annualBlock(io, m.altAnnualCosts[i]);
        lifecycleBlock(io, m.altLifecycleCosts[i]);
    }
    io.number(m.discountRate);
    io.number(m.numberOfYears);
    io.count(m.numberOfAlternateSystems, 6);
    io.index(m.currentAltSystem, 5);
    io.index(m.currentInflationSource, 7);
    io.count(m.energySourceCount, 8);
    utilities(io, m);
    io.count(m.numberOfCostSystems, 11);
    io.count(m.numberOfFuelTypes, 11);
    io.index(m.currentCostSystemType, 10);
    io.index(m.currentCostFuelSlot, 10);
    costRows(io, m);
    io.number(m.co2Data.cost);
    io.integer(m.co2Data.delay);
    io.number(m.co2Data.rate);
    io.number(m.floorSpace);
    io.number(m.buildingConstructionCost);
    io.number(m.leaseValue);
    io.text(m.taxData.name);
    io.number(m.taxData.fixedTaxCredit);
    io.number(m.taxData.percentageTaxCredit);
    io.integer(m.taxData.conventionalDepreciationSchedule);
    // The Import and Manual options: a line other than "False" selects its option.
    if constexpr (IO::reading) {
        const QString importLine = io.in.line();
        const QString manualLine = io.in.line();
        m.importedFromDesign = manualLine == kFalse;
        if (manualLine != kFalse)
            m.importOption = false;
        else if (importLine != kFalse)
            m.importOption = true;
    } else {
        bool import = m.importOption, manual = !m.importOption;
        io.trueFalse(import);
        io.trueFalse(manual);
    }
    io.index(m.currentCostSystemType, 10);
    io.index(m.currentCostFuelSlot, 10);
    if (!extended) return;
    io.integer(m.taxData.geothermalDepreciationSchedule);
    io.number(m.taxData.firstYearPercentageTaxCredit);
    io.number(m.taxData.percentageTaxRate);
    io.number(m.taxData.renewableHeatIncentive);
    if constexpr (IO::reading) {
        m.macrsCheck = io.in.line() == kChecked;
        m.salvageCheck = io.in.line() == kChecked;
    } else {
        io.out << (m.macrsCheck ? kChecked : kCleared) << (m.salvageCheck ? kChecked : kCleared);
    }
    io.number(m.subsurfaceCostPerLength);
    io.number(m.subsurfaceCostPerArea);
    io.trueFalse(m.pipeLengthBasis);
    io.number(m.totalPipeLength);
    io.number(m.totalArea);
    replacementRows(io, m);
    io.number(m.maintenanceInflationRate);
}

// The defaults file after its two header lines.
template <typename IO> void defaultsBody(IO& io, FinanceModel& m, bool extended) {
    io.number(m.discountRate);
    io.number(m.numberOfYears);
    io.index(m.currentAltSystem, 5);
    io.index(m.currentInflationSource, 7);
    io.count(m.energySourceCount, 8);
    utilities(io, m);
    io.count(m.numberOfCostSystems, 11);
    io.count(m.numberOfFuelTypes, 11);
    io.index(m.currentCostSystemType, 10);
    io.index(m.currentCostFuelSlot, 10);
    costRows(io, m);
    io.number(m.co2Data.cost);
    io.integer(m.co2Data.delay);
    io.number(m.co2Data.rate);
    io.number(m.floorSpace);
    io.number(m.buildingConstructionCost);
    io.number(m.leaseValue);
    io.text(m.taxData.name);
    io.number(m.taxData.fixedTaxCredit);
    io.number(m.taxData.percentageTaxCredit);
    io.integer(m.taxData.conventionalDepreciationSchedule);
    if (!extended) return;
    io.integer(m.taxData.geothermalDepreciationSchedule);
    io.number(m.taxData.firstYearPercentageTaxCredit);
    io.number(m.taxData.percentageTaxRate);
    io.number(m.taxData.renewableHeatIncentive);
    if constexpr (IO::reading) {
        m.macrsCheck = io.in.line() == QLatin1String("1");
        m.salvageCheck = io.in.line() == QLatin1String("1");
    } else {
        io.out << fileFlag(m.macrsCheck) << fileFlag(m.salvageCheck);
    }
    io.number(m.subsurfaceCostPerLength);
    io.number(m.subsurfaceCostPerArea);
    if constexpr (IO::reading) {
        m.pipeLengthBasis = io.in.line() == QLatin1String("1");
        io.number(m.pipeLengthBasis ? m.totalPipeLength : m.totalArea);
    } else {
        io.out << fileFlag(m.pipeLengthBasis);
        io.out << fileNumber(m.pipeLengthBasis ? m.totalPipeLength : m.totalArea);
    }
    replacementRows(io, m);
    io.number(m.maintenanceInflationRate);
}

FinanceFileResult failure(const VbError& e) {
    FinanceFileResult r;
    r.errorNumber = e.number();
    r.message = e.messageText();
    return r;
}

FinanceFileResult written(const QStringList& lines, const QString& path) {
    TextFileWriter w;
    for (const QString& line : lines)
        w.line(line);
    FinanceFileResult r;
    r.ok = w.commit(path);
    if (!r.ok) {
        r.errorNumber = ErrPathFileAccess;
        r.message = w.errorString() + QStringLiteral(" - ") + QString::number(ErrPathFileAccess);
    }
    return r;
}

QStringList fileLines(const QString& path, FinanceFileResult& r) {
    try {
        if (!fileExists(path)) raise(ErrFileNotFound);
        return readTextLines(path);
    } catch (const VbError& e) {
        r = failure(e);
        return {};
    }
}

} // namespace

double financeHeaderVersion(const QString& header) {
    return Val(header.right(4));
}

// ---- Project file ---------------------------------------------------------------------

QStringList financeProjectLines(const FinanceModel& model) {
    Writer w;
    w.out << QStringLiteral("Corvane Finance Data File Version ") + versionText();
    projectBody(w, const_cast<FinanceModel&>(model), true); // the writer only reads the model
    return w.out;
}

FinanceFileResult writeFinanceProject(const FinanceModel& m, const QString& path) {
    return written(financeProjectLines(m), path);
}

FinanceFileResult readFinanceProjectLines(FinanceModel& m, const QStringList& lines) {
    FinanceFileResult r;
    FinanceModel read = m;
    try {
        Reader io(lines);
        r.version = financeHeaderVersion(io.in.line());
        projectBody(io, read, r.version >= kFinanceExtendedVersion);
    } catch (const VbError& e) {
        FinanceFileResult f = failure(e);
        f.version = r.version;
        return f;
    }
    m = std::move(read);
    r.ok = true;
    return r;
}

FinanceFileResult readFinanceProject(FinanceModel& m, const QString& path) {
    FinanceFileResult r;
    const QStringList lines = fileLines(path, r);
    if (r.errorNumber) return r;
    return readFinanceProjectLines(m, lines);
}

// ---- Defaults file --------------------------------------------------------------------

QString financeDefaultsPath() {
    return documentsFile(QStringLiteral("cvnfi.ini"));
}

QStringList financeDefaultsLines(const FinanceModel& model) {
    Writer w;
    w.out << QStringLiteral("Corvane Initialization File Version ") + versionText()
          << QStringLiteral("Finance");
    defaultsBody(w, const_cast<FinanceModel&>(model), true); // the writer only reads the model
    return w.out;
}

FinanceFileResult writeFinanceDefaults(const FinanceModel& m, const QString& path) {
    return written(financeDefaultsLines(m), path);
}

FinanceFileResult readFinanceDefaultsLines(FinanceModel& m, const QStringList& lines) {
    FinanceFileResult r;
    FinanceModel read = m;
    try {
        Reader io(lines);
        r.version = financeHeaderVersion(io.in.line());
        io.in.skip();
        defaultsBody(io, read, r.version >= kFinanceExtendedVersion);
    } catch (const VbError& e) {
        FinanceFileResult f = failure(e);
        f.version = r.version;
        return f;
    }
    m = std::move(read);
    r.ok = true;
    return r;
}

FinanceFileResult readFinanceDefaults(FinanceModel& m, const QString& path) {
    FinanceFileResult r;
    const QStringList lines = fileLines(path, r);
    if (r.errorNumber) return r;
    return readFinanceDefaultsLines(m, lines);
}

} // namespace cvn::fin
