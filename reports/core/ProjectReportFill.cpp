#include "reports/core/ProjectReportFill.h"

#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "contracts/core/ProjectReportSource.h"
#include "contracts/core/ZoneReportSource.h"
#include "heatpumps/core/PumpFields.h"
#include "reports/core/BoreholeReportPart.h"
#include "reports/core/HorizontalReportPart.h"
#include "reports/core/ReportText.h"
#include "reports/core/SurfaceWaterReportPart.h"

#include <functional>

namespace cvn {

namespace {

bool isBoreholeReport(const QString& name) {
    static const QStringList names = {QStringLiteral("rptBHTemp"),  QStringLiteral("rptBHResidential"),
                                      QStringLiteral("rptBHTemp2"), QStringLiteral("rptBHLoadsTemps"),
                                      QStringLiteral("rptBHLoads"), QStringLiteral("rptBHShort"),
                                      QStringLiteral("rptBH")};
    return names.contains(name);
}

bool isSurfaceWaterReport(const QString& name) {
    return name == QLatin1String("rptSWResidential") || name == QLatin1String("rptSWShort") ||
           name == QLatin1String("rptSW");
}

bool isHorizontalReport(const QString& name) {
    return name == QLatin1String("rptHZResidential") || name == QLatin1String("rptHZShort") ||
           name == QLatin1String("rptHZ");
}

// Every control of every section, in walk order; the counts are read when
// each loop starts.
void walkAtCounts(ReportLayout& report, const std::function<void(ReportControl&)>& visit) {
    const int sections = int(report.sections.size());
    for (int i = 0; i < sections; ++i) {
        auto& controls = report.sections[size_t(i)].controls;
        const int count = int(controls.size());
        for (int j = 0; j < count; ++j)
            visit(controls[size_t(j)]);
    }
}

BoreholeReportSource& borehole(ProjectReportSource& w) {
    auto* b = dynamic_cast<BoreholeReportSource*>(&w);
    if (!b) throw missingMemberError();
    return *b;
}

ZoneReportSource& loadsHome(ProjectReportSource& w) {
    ZoneReportSource* home = w.reportLoadsHome();
    if (!home) raise(ErrObjectNotSet);
    return *home;
}

ZoneManagerReportSource& zoneManager(ProjectReportSource& w) {
    auto* z = dynamic_cast<ZoneManagerReportSource*>(&loadsHome(w));
    if (!z) throw missingMemberError();
    return *z;
}

AvgBlockReportSource& avgBlock(ProjectReportSource& w) {
    auto* a = dynamic_cast<AvgBlockReportSource*>(&loadsHome(w));
    if (!a) throw missingMemberError();
    return *a;
}

// A load temperature v (°F): number and unit both in the design window's
// units, whatever units the loads window shows.
QString loadTemperature(ProjectReportSource& w, double v) {
    const bool metric = w.MetricCheck() == 1;
    const QString number = metric ? Format(units::fToC(v), u"##0.0") : generalNumber(v);
    return number + QLatin1Char(' ') +
           (metric ? ResourceTextOr(2205, QStringLiteral("°C")) : ResourceTextOr(2206, QStringLiteral("°F")));
}

// The results panel's text for a field of the units (a DesignReport field):
// the label it copies, at the element of its mode. The borehole window's
// average annual energy shows with the time-step methods alone.
QString reportPumpFigureText(const PumpFigureField& f, ProjectReportSource& w) {
    using Getter = QString (ProjectReportSource::*)(int) const;
    static const QHash<QString, Getter> labels = {
        {QStringLiteral("CATotalCapacityLabel"), &ProjectReportSource::CATotalCapacityLabel},
        {QStringLiteral("CAPeakDemandLabel"), &ProjectReportSource::CAPeakDemandLabel},
        {QStringLiteral("CAPumpCOPLabel"), &ProjectReportSource::CAPumpCOPLabel},
        {QStringLiteral("CASystemCOPLabel"), &ProjectReportSource::CASystemCOPLabel},
    };
    const QString label = QString::fromLatin1(f.copies ? f.copies : "");
    if (label == QLatin1String("CAEnergyUsageLabel")) {
        BoreholeReportSource& b = borehole(w);
        return b.timeModeValue() == 0 ? QString() : b.CAEnergyUsageLabel(f.mode);
    }
    const auto it = labels.find(label);
    if (it == labels.end()) throw missingMemberError();
    return (w.*(it.value()))(f.mode);
}

// The title, the section headings and the fixed captions.
std::optional<QString> headingText(const QString& name) {
    auto res = [](int id) { return std::optional<QString>(GetResourceText(id)); };
    auto colon = [](int id) { return std::optional<QString>(resourceWithColon(id)); };

    // Title and section headings.
    static const QHash<QString, int> headings = {
        {QStringLiteral("CVNTitleLabel"), 1001},
        {QStringLiteral("InputParametersLabel"), 9105},
        {QStringLiteral("FluidLabel"), 2003},
        {QStringLiteral("SoilLabel"), 2004},
        {QStringLiteral("PipingLabel"), 3002},
        {QStringLiteral("ExtrakWLabel"), 2007},
        {QStringLiteral("HeatPumpLabel"), 12508},
        {QStringLiteral("OptionalBoilerCoolingTowerLabel"), 12880},
        // Calculation results headings.
        {QStringLiteral("CalculationResultsLabel"), 9104},
        {QStringLiteral("CoolingLabel"), 2102},
        {QStringLiteral("HeatingLabel"), 2103},
        // Fixed input captions.
        {QStringLiteral("FlowRatePerTonLabel"), 3213},
        {QStringLiteral("SpecificHeatLabel"), 2216},
        {QStringLiteral("DensityLabel"), 2219},
        {QStringLiteral("GroundTempLabel"), 2303},
        {QStringLiteral("SoilTypeLabel"), 3308},
        {QStringLiteral("PipeSizeLabel"), 2436},
        {QStringLiteral("CirculationPumpPowerLabel"), 2603},
        {QStringLiteral("AdditionalPowerLabel"), 2604},
        // Heat pump block.
        {QStringLiteral("CoolingLabel2"), 9114},
        {QStringLiteral("HeatingLabel2"), 9115},
    };
    if (const auto it = headings.find(name); it != headings.end()) return res(it.value());

    static const QHash<QString, int> withColon = {
        {QStringLiteral("DesignMethodLabel"), 9029}, {QStringLiteral("FluidTypeLabel"), 2003},
        {QStringLiteral("ManufacturerLabel"), 9112}, {QStringLiteral("SeriesLabel"), 9113},
        {QStringLiteral("LoadTempsLabel"), 2704},    {QStringLiteral("WaterToAirLabel"), 2862},
        {QStringLiteral("WaterToWaterLabel"), 2863},
    };
    if (const auto it = withColon.find(name); it != withColon.end()) return colon(it.value());

    if (name == QLatin1String("InputParametersContLabel"))
        return GetResourceText(9105) + QLatin1Char(' ') + GetResourceText(9111);
    return std::nullopt;
}

// The calculation results.
std::optional<QString> resultText(const QString& name, ProjectReportSource& w) {
    // Calculation results. The units' figures print what the results panel
    // shows for them, each from the panel label its field names.
    if (name == QLatin1String("DesignMethodTextLabel")) return borehole(w).CATimeModeCbox(0);
    if (const PumpFigureField* f = findPumpField(PumpFieldReader::DesignReport, qPrintable(name)))
        return reportPumpFigureText(*f, w);
    using Getter = QString (ProjectReportSource::*)(int) const;
    static const QHash<QString, Getter> results = {
        {QStringLiteral("TotalLength"), &ProjectReportSource::CATotalLengthLabel},
        {QStringLiteral("UnitInlet"), &ProjectReportSource::CAUnitInletLabel},
        {QStringLiteral("UnitOutlet"), &ProjectReportSource::CAUnitOutletLabel},
        {QStringLiteral("TotalCapacity"), &ProjectReportSource::CATotalCapacityLabel},
        {QStringLiteral("PeakLoad"), &ProjectReportSource::CAPeakLoadLabel},
        {QStringLiteral("PeakDemand"), &ProjectReportSource::CAPeakDemandLabel},
        {QStringLiteral("PumpCOP"), &ProjectReportSource::CAPumpCOPLabel},
        {QStringLiteral("SystemCOP"), &ProjectReportSource::CASystemCOPLabel},
        {QStringLiteral("SystemFlowRate"), &ProjectReportSource::CAFlowRateLabel},
    };
    for (const auto& [suffix, element] :
         {std::pair{QStringLiteral("Label"), 2}, std::pair{QStringLiteral("CoolingTextLabel"), 0},
          std::pair{QStringLiteral("HeatingTextLabel"), 1}}) {
        if (!name.endsWith(suffix)) continue;
        const auto it = results.find(name.chopped(suffix.size()));
        if (it != results.end()) return (w.*(it.value()))(element);
    }
    if (name == QLatin1String("AverageAnnualPowerLabel")) {
        BoreholeReportSource& b = borehole(w);
        return b.timeModeValue() == 0 ? QString() : b.CAEnergyUsageLabel(2);
    }
    return std::nullopt;
}

// The fluid, soil, pipe and power inputs.
std::optional<QString> inputText(const QString& name, ProjectReportSource& w) {
    const QChar blank(QLatin1Char(' '));
    if (name == QLatin1String("FlowRatePerTonTextLabel"))
        return w.FLFlowRateText() + blank + w.FLFlowRateUnitsLabel();
    if (name == QLatin1String("FluidTypeTextLabel"))
        return w.FLPercentAntifreezeText() + QStringLiteral("% ") + w.FLFluidTypeCombo();
    if (name == QLatin1String("SpecificHeatTextLabel"))
        return w.FLSpecificHeatText() + blank + w.FLSpecificHeatUnitsLabel();
    if (name == QLatin1String("DensityTextLabel"))
        return w.FLFluidDensityText() + blank + w.FLDensityUnitsLabel();
    if (name == QLatin1String("GroundTempTextLabel"))
        return w.SOGroundTempText() + blank + w.SOGroundTempUnitsLabel();
    if (name == QLatin1String("SoilTypeTextLabel")) return w.SOSoilTypeCombo();
    // Element 0 of the borehole window's pipe size boxes; the horizontal
    // window's single box answers every index.
    if (name == QLatin1String("PipeSizeTextLabel")) return w.PIPipeDiameterCombo(0);
    if (name == QLatin1String("CirculationPumpPowerTextLabel"))
        return w.EKWPumpPowerText(0) + blank + w.EKWPumpPowerUnitsLabel(0);
    if (name == QLatin1String("AdditionalPowerTextLabel"))
        return w.EKWPumpPowerText(2) + blank + w.EKWPumpPowerUnitsLabel(0);
    return std::nullopt;
}

// The heat pump's maker and series and its load temperatures, and the zone
// file, from the loads window the design is linked to.
std::optional<QString> linkedLoadsText(const QString& name, ProjectReportSource& w) {
    const QChar blank(QLatin1Char(' '));
    const QString link = w.linkType();
    const WindowKind linkKind = windowKindOfFormName(link);
    if (name == QLatin1String("ManufacturerTextLabel") || name == QLatin1String("SeriesTextLabel")) {
        const bool manufacturer = name == QLatin1String("ManufacturerTextLabel");
        // A design calculated with no heat pump chosen lists none: what the
        // loads window's catalogue boxes show is no unit of the design.
        const QString notComputed = GetResourceText(18703);
        if (w.CASystemCOPLabel(0) == notComputed && w.CASystemCOPLabel(1) == notComputed)
            return ProgramText(18966, QStringLiteral("No heat pump chosen"));
        if (link.isEmpty()) return GetResourceText(manufacturer ? 9112 : 9113);
        if (linkKind == WindowKind::ZoneManager)
            return manufacturer ? zoneManager(w).HPManufacturerCombo() : zoneManager(w).HPSeriesCombo();
        if (linkKind == WindowKind::AverageBlock)
            return manufacturer ? avgBlock(w).LOMfgCombo() : avgBlock(w).LOSeriesCombo();
        return std::nullopt;
    }
    static const QStringList temps = {
        QStringLiteral("WALoadTempCoolLabel"), QStringLiteral("WALoadTempHeatLabel"),
        QStringLiteral("WWLoadTempCoolLabel"), QStringLiteral("WWLoadTempHeatLabel")};
    if (const int k = int(temps.indexOf(name)); k >= 0) {
        if (link.isEmpty()) return QString();
        if (linkKind == WindowKind::ZoneManager) {
            // The zone manager's box in its own units: as shown when they are
            // the design window's, else converted to them.
            ZoneManagerReportSource& z = zoneManager(w);
            const bool zoneMetric = loadsHome(w).MetricCheck() == 1;
            if (zoneMetric == (w.MetricCheck() == 1))
                return z.HPLoadInletText(k) + blank + z.HPLoadInletUnitsLabel(k);
            const double shown = Val(z.HPLoadInletText(k));
            return loadTemperature(w, zoneMetric ? units::cToF(shown) : shown);
        }
        if (linkKind == WindowKind::AverageBlock) {
            AvgBlockReportSource& a = avgBlock(w);
            const int mode = k % 2;
            return loadTemperature(w, k < 2 ? a.inletLoadAirTemp(mode) : a.inletLoadWaterTemp(mode));
        }
        return std::nullopt;
    }
    if (name == QLatin1String("LoadsFilenameLabel")) {
        // The zone file of the linked loads window as it shows it; a design
        // that is not linked (or a window that names no file) has none.
        if (link.isEmpty()) return GetResourceText(9037);
        if (linkKind != WindowKind::ZoneManager) avgBlock(w); // any other link reads the average block window
        const QString file = loadsHome(w).LOWorkingZoneText().trimmed();
        return file.isEmpty() ? GetResourceText(9037) : file;
    }
    return std::nullopt;
}

// The heat pump, the loads file and the comments.
std::optional<QString> heatPumpAndCommentsText(const QString& name, const QString& reportName,
                                               ProjectReportSource& w) {
    if (name == QLatin1String("LoadsFileLabel"))
        return reportName == QLatin1String("rptBHShort") || reportName == QLatin1String("rptHZShort")
                   ? resourceWithColon(9107)
                   : GetResourceText(9107);
    if (name == QLatin1String("CommentsLabel"))
        return w.comments().isEmpty() ? QString() : GetResourceText(9108);
    if (name == QLatin1String("CommentsTextLabel")) return w.comments();
    return linkedLoadsText(name, w);
}

// The text of one main-pass row for a control name, or nothing when no row
// names it.
std::optional<QString> mainPassText(const QString& name, const QString& reportName, ProjectReportSource& w) {
    if (auto text = headingText(name)) return text;
    // The project block, captions and values.
    if (auto text = projectBlockText(name, [&w] { return w.reportProjectInformation(); })) return text;
    if (auto text = resultText(name, w)) return text;
    if (auto text = inputText(name, w)) return text;
    return heatPumpAndCommentsText(name, reportName, w);
}

} // namespace

void applyReportLogo(ReportControl& imgLogo, const ReportLogo& logo) {
    if (!logo.loadReportLogoFromFile) return;
    if (logo.LogoImageExists) {
        imgLogo.picture = logo.logoImage;
        imgLogo.visible = true;
        imgLogo.pictureAlignment = 2;
    } else {
        imgLogo.visible = false;
    }
}

void AdjustDetailedLayout(ReportLayout& report) {
    if (report.name == QLatin1String("rptBH")) {
        // The energy pile block goes whole, its grey bar (Shape18) with it:
        // the comments move up into its place.
        static const QStringList hidden = {
            QStringLiteral("Shape18"),
            QStringLiteral("Shape19"),
            QStringLiteral("Shape20"),
            QStringLiteral("PileSizeLabel"),
            QStringLiteral("PileSizeTextLabel"),
            QStringLiteral("PileExternalDiameterLabel"),
            QStringLiteral("PileExternalDiameterTextLabel"),
            QStringLiteral("PileWallThicknessLabel"),
            QStringLiteral("PileWallThicknessTextLabel"),
            QStringLiteral("PileCementConductivityLabel"),
            QStringLiteral("PileCementConductivityTextLabel"),
            QStringLiteral("PileGroutConductivityLabel"),
            QStringLiteral("PileGroutConductivityTextLabel"),
            QStringLiteral("PileInsulationDepthLabel"),
            QStringLiteral("PileInsulationDepthTextLabel"),
        };
        walkAtCounts(report, [](ReportControl& c) {
            if (c.name == QLatin1String("CommentsLabel"))
                c.top = 17685;
            else if (c.name == QLatin1String("CommentsTextLabel"))
                c.top = 17950;
            else if (c.name == QLatin1String("PileLabel")) {
                c.visible = false;
                c.caption.clear();
            } else if (hidden.contains(c.name))
                c.visible = false;
        });
    } else if (report.name == QLatin1String("rptHZ")) {
        static const QStringList hidden = {
            QStringLiteral("Shape19"),
            QStringLiteral("Shape20"),
            QStringLiteral("SlabDimensionsLabel"),
            QStringLiteral("SlabDimensionsTextLabel"),
            QStringLiteral("SlabTotalDepthLabel"),
            QStringLiteral("SlabTotalDepthTextLabel"),
            QStringLiteral("SlabPipeSpacingLabel"),
            QStringLiteral("SlabPipeSpacingTextLabel"),
            QStringLiteral("SlabEnergySlabLabel"),
            QStringLiteral("SlabInsulationLabel"),
            QStringLiteral("SlabThicknessLabel"),
            QStringLiteral("SlabThermalConductivityLabel"),
            QStringLiteral("SlabThermalDiffusivityLabel"),
            QStringLiteral("EnergySlabThicknessTextLabel"),
            QStringLiteral("InsulationThicknessTextLabel"),
            QStringLiteral("EnergySlabThermalConductivityTextLabel"),
            QStringLiteral("InsulationThermalConductivityTextLabel"),
            QStringLiteral("EnergySlabThermalDiffusivityTextLabel"),
            QStringLiteral("InsulationThermalDiffusivityTextLabel"),
        };
        walkAtCounts(report, [](ReportControl& c) {
            if (c.name == QLatin1String("CommentsLabel"))
                c.top = 16900;
            else if (c.name == QLatin1String("CommentsTextLabel"))
                c.top = 17200;
            else if (c.name == QLatin1String("SlabLabel")) {
                c.visible = false;
                c.caption.clear();
            } else if (hidden.contains(c.name))
                c.visible = false;
        });
    }
}

std::optional<QString> designReportText(const QString& control, const QString& reportName,
                                        ProjectReportSource& window) {
    return mainPassText(control, reportName, window);
}

void FillDesignReportMainPass(ReportLayout& report, ProjectReportSource& window) {
    const QString reportName = report.name;
    walkAtCounts(report, [&](ReportControl& c) {
        if (const auto text = mainPassText(c.name, reportName, window)) SetProjectReportLabel(c, *text);
    });
}

void FillDesignReport(ReportLayout& report, ProjectReportSource& window, const ReportLogo& logo) {
    // 1. Logo.
    walkAtCounts(report, [&](ReportControl& c) {
        if (c.name == QLatin1String("imgLogo")) applyReportLogo(c, logo);
    });
    // 2, 3. The detailed layouts' adjustments.
    AdjustDetailedLayout(report);
    // 4. A linked average block window brings its totals up to date.
    if (windowKindOfFormName(window.linkType()) == WindowKind::AverageBlock)
        avgBlock(window).calculateTotalsAndPeakMax();
    // 5. Main pass.
    FillDesignReportMainPass(report, window);
    // 6. The borehole part.
    if (isBoreholeReport(report.name)) FillBoreholeReportPart(report, borehole(window));
    // 7. The surface water part.
    if (isSurfaceWaterReport(report.name)) {
        auto* sw = dynamic_cast<SurfaceWaterReportSource*>(&window);
        if (!sw) throw missingMemberError();
        FillSurfaceWaterReportPart(report, *sw, window.reportDate());
    }
    // 8. The horizontal pass.
    if (isHorizontalReport(report.name)) {
        auto* hz = dynamic_cast<HorizontalReportSource*>(&window);
        if (!hz) throw missingMemberError();
        FillHorizontalReportPass(report, *hz, window.reportDate());
    }
    // 9. A design the window marks as invalid is marked so on paper.
    insertReportWarning(report, window.designWarning());
}

} // namespace cvn
