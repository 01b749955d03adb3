#pragma once
// The report logo settings of the main window: whether the reports print the
// custom logo (Settings > Use Custom Report Logo), whether a logo picture is
// loaded, and the picture.

#include <QImage>

namespace cvn {

struct ReportLogo {
    bool loadReportLogoFromFile = false;
    bool LogoImageExists = false;
    QImage logoImage;
};

struct ReportControl;

// Sets a report's `imgLogo` control by the logo rule: with the custom logo on
// and a picture loaded it shows the picture, centred in its frame (picture
// alignment 2); with the custom logo on and no picture it is hidden; with the
// custom logo off it stays as the layout stores it.
void applyReportLogo(ReportControl& imgLogo, const ReportLogo& logo);

} // namespace cvn
