// What the project reports read alike of the three design windows.
#include "designframe/ui/ProjectReportBase.h"

#include "contracts/core/LoadsModule.h"
#include "contracts/core/ZoneReportProvider.h"
#include "contracts/core/ZoneReportSource.h"

#include <QLabel>

namespace cvn::designreport {

QString shownWarning(const QLabel* warning) {
    return warning && !warning->isHidden() ? warning->text() : QString();
}

LoadsHomeReport::LoadsHomeReport() = default;
LoadsHomeReport::~LoadsHomeReport() = default;

ZoneReportSource* LoadsHomeReport::of(LoadsModule* loads) const {
    if (!loads) return nullptr;
    if (auto* own = dynamic_cast<ZoneReportSource*>(loads)) return own;
    if (loads != m_homeOf || !m_home) {
        ZoneReportProvider* provider = zoneReportProvider();
        m_home = provider ? provider->zoneReportSource(*loads) : nullptr;
        m_homeOf = loads;
    }
    return m_home.get();
}

} // namespace cvn::designreport
