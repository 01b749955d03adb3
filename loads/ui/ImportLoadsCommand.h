#pragma once
// The Import command of both loads windows.

namespace cvn {

class LoadsWindow;

// Asks for a load file and fills a zone of the window from it: a Trane file
// (.gt1 to .gt4, .gth) the selected zone, whose figures also go to the
// Import Loads window; a comma-separated file of 12 monthly or 8760 hourly
// rows, or an IES APS file, the first zone. Hourly loads are refused in the
// zone manager. Errors show "description - number".
void ImportLoadsFile(LoadsWindow& window);

} // namespace cvn
