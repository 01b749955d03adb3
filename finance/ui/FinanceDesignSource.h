#pragma once
// What the finance import reads of a design window: the one place where the
// finance window meets the design-window contract.

#include "finance/core/FinanceImport.h"

namespace cvn {
class DesignModule;
}

namespace cvn::fin {

FinanceImportSource financeImportSource(const DesignModule& design);

} // namespace cvn::fin
