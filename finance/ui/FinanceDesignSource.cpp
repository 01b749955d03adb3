// What the finance import reads of a design window.
#include "finance/ui/FinanceDesignSource.h"

#include "contracts/core/DesignModule.h"
#include "loads/core/Zone.h"

#include <algorithm>

namespace cvn::fin {

FinanceImportSource financeImportSource(const DesignModule& d) {
    FinanceImportSource s;
    s.formName = d.name();
    s.fileName = d.FileName();
    s.caption = d.Caption();
    s.resultsState = d.resultsState();
    const LoadsModule* loads = d.LoadsHome();
    s.linked = loads != nullptr;
    s.linkType = d.linkType();
    s.metric = d.MetricCheck() == 1;
    s.numberOfYears = d.numberOfYears();
    const int zones = loads ? (s.linkType == QLatin1String("frmAvgBlock") ? 1 : loads->LOZoneListCount()) : 0;
    for (int z = 0; z < zones; ++z) {
        const std::shared_ptr<Zone> zone = d.ZoneList(z);
        if (!zone) break;
        FinanceImportSource::Zone copy;
        for (int mode = 0; mode < 2; ++mode) {
            copy.hours[size_t(mode)] = zone->hours(mode);
            for (int b = 0; b < 4; ++b)
                copy.gains[size_t(b)][size_t(mode)] = zone->gains(b, mode);
        }
        s.zones.push_back(copy);
    }
    for (int mode = 0; mode < 2; ++mode) {
        s.seasonalCOP[size_t(mode)] = d.seasonalCOP(mode);
        const DesignModule::RunUnits u = d.runUnits(mode);
        s.units[size_t(mode)] = {u.units, u.capacity, u.summed, u.energy, u.heat};
        s.supplementalLoad[size_t(mode)] = d.totalSum(2, mode);
        s.supplementalHours[size_t(mode)] = d.hoursRef(2, mode);
    }
    for (int k = 0; k < 7; ++k)
        s.extraKW[size_t(k)] = d.extraKW(k);
    s.pumpMotorEfficiency = d.pumpMotorEfficiency();
    const ProjectInfo info = d.projectInformation();
    FinanceProjectInformation& p = s.project;
    p.projectName = info.projectName;
    p.designerName = info.designerName;
    p.clientName = info.clientName;
    p.addressLine1 = info.addressLine1;
    p.addressLine2 = info.addressLine2;
    p.city = info.city;
    p.State = info.State;
    p.zip = info.zip;
    p.country = info.country;
    p.phone = info.phone;
    p.fax = info.fax;
    p.email = info.email;
    p.currentDate = info.currentDate;
    p.projectStartDate = info.projectStartDate;
    if (d.kind() == WindowKind::HorizontalDesign) {
        // The horizontal calculation keeps the installed pipe length and the
        // trenched or excavated area of its governing mode.
        s.pipeLength = d.totalLengthFinance();
        s.area = d.totalAreaFinance();
    } else {
        // The total bore or pipe length of the governing mode: the longer one.
        s.pipeLength = std::max(d.GetL(0), d.GetL(1));
    }
    return s;
}

} // namespace cvn::fin
