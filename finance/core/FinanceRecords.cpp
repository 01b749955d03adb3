// The records of a finance analysis made, copied and destroyed out of line.
#include "finance/core/FinanceRecords.h"

namespace cvn::fin {

SystemDetails::SystemDetails() = default;
SystemDetails::SystemDetails(const SystemDetails&) = default;
SystemDetails& SystemDetails::operator=(const SystemDetails&) = default;
SystemDetails::~SystemDetails() = default;

} // namespace cvn::fin
