#pragma once
// The program's side of the contracts through which a window of one folder
// opens a window of another (contracts/core): the chart, comparison and
// hybrid summary windows through the installed chart host, the grid data
// list, and the zone report source of a loads window. Installed at start-up;
// tests that drive windows of several folders install them too.

namespace cvn::app {

// Installs the chart opener, the grid data opener and the zone report
// provider (one of each for the program's life).
void installWindowOpeners();
// Takes them away again (a test's end).
void removeWindowOpeners();

} // namespace cvn::app
