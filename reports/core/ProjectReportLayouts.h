#pragma once
// The project report layouts of the design windows. Each is built in code
// with its sections, controls, names, fonts and stored (placeholder)
// captions; the fill routines set the captions by control name.
//
// The seven borehole, three horizontal and three surface water layouts.

#include "reports/core/ReportLayout.h"

#include <QString>

namespace cvn {

enum class ProjectReportKind {
    BHShort,       // rptBHShort2: concise (option 0, Commercial view)
    BH,            // rptBH2: detailed (option 1)
    BHLoads,       // rptBHLoads2: input data with loads (option 2)
    BHLoadsTemps,  // rptBHLoadsTemps2: input data with loads and temperatures (option 3)
    BHTemp,        // rptBHTemp2: detailed temperatures (option 4)
    BHTemp2,       // rptBHTemp22: temperatures only (option 5)
    BHResidential, // rptBHResidential2: concise, Residential view (option 0)
    HZShort,       // rptHZShort2: horizontal concise (option 0, Commercial view)
    HZ,            // rptHZ2: horizontal detailed (option 1)
    HZResidential, // rptHZResidential2: horizontal, Residential view (option 0)
    SWShort,       // rptSWShort2: surface water concise (option 0, Commercial view)
    SW,            // rptSW2: surface water detailed (option 1)
    SWResidential, // rptSWResidential2: surface water, Residential view (option 0)
};

// "rptBHShort2", "rptBH2", ...
QString projectLayoutName(ProjectReportKind kind);
// The report name the fill routines compare: "rptBHShort", "rptBH", ...
QString projectReportName(ProjectReportKind kind);
// Whether the kind lists the field temperature rows (its detail section).
bool projectReportListsTemperatures(ProjectReportKind kind);

// A new layout of that kind, as stored (before any fill).
ReportLayout buildProjectReportLayout(ProjectReportKind kind);

} // namespace cvn
