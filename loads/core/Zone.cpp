#include "loads/core/Zone.h"

namespace cvn {

namespace {
void sizeHourly(VbArray2<double>& a, int n) {
    if (n > 32767) raise(ErrOverflow);
    if (n < 0) raise(ErrSubscript);
    a.redim(n, 1);
}
} // namespace

Zone::Zone()
    : m_totalLoads(12, 1), m_peakLoads(12, 1), m_hoursAtPeak(1, 0), m_gains(4, 2), m_origTotalLoads(12, 1),
      m_origPeakLoads(12, 1), m_origHours(2, 0), m_origGains(4, 2), m_hours(2, 0) {}

void Zone::ReDimHourlyLoads(int n) {
    sizeHourly(m_hourlyLoads, n);
}
void Zone::ReDimOrigHourlyLoads(int n) {
    sizeHourly(m_origHourlyLoads, n);
}

bool Zone::sameValues(const Zone& o) const {
    const bool pumpsEqual = (!m_pump && !o.m_pump) || (m_pump && o.m_pump && *m_pump == *o.m_pump);
    return pumpsEqual && m_totalLoads == o.m_totalLoads && m_peakLoads == o.m_peakLoads &&
           m_hourlyLoads == o.m_hourlyLoads && m_hoursAtPeak == o.m_hoursAtPeak && m_gains == o.m_gains &&
           m_origTotalLoads == o.m_origTotalLoads && m_origPeakLoads == o.m_origPeakLoads &&
           m_origHourlyLoads == o.m_origHourlyLoads && m_origHours == o.m_origHours &&
           m_origGains == o.m_origGains && m_days == o.m_days && m_hours == o.m_hours && m_name == o.m_name &&
           m_title == o.m_title;
}

std::shared_ptr<Zone> newZoneWithPump() {
    auto z = std::make_shared<Zone>();
    z->setPump(std::make_shared<MiniPump>());
    return z;
}

} // namespace cvn
