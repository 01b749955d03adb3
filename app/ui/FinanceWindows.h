#pragma once
// File > New Finance: the finance window, at most one, wired to the design
// windows it imports from, the finance chart window and the help pages.

namespace cvn {
class CorvaneWindowManager;
}

namespace cvn {
class FinanceGraphSource;
}

namespace cvn::app {

void installFinanceOpener(CorvaneWindowManager& manager);
// The chart data of the open finance window (NewFrmFinance); none when no
// finance window is open.
const FinanceGraphSource* financeGraphSource();

} // namespace cvn::app
