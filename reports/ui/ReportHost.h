#pragma once
// What the reports need of the main window: the report logo settings, the
// View > Residential mark, the main window itself (owner and placement of the
// report dialogs, height of the project report previews). The main window
// installs itself with setReportHost; until then (and in tests) a standalone
// host keeps these values.

#include "reports/core/ReportLogo.h"

#include <QPointer>
#include <QWidget>

namespace cvn {

class ReportHost {
public:
    virtual ~ReportHost() = default;
    virtual ReportLogo reportLogo() const = 0;
    virtual bool residentialView() const = 0;
    // The main window (owner of the dialogs and previews); may be none.
    virtual QWidget* mainWindow() const = 0;
    // The main window's height in twips (Corvane.Height).
    virtual int mainWindowHeight() const = 0;
};

ReportHost& reportHost();
void setReportHost(ReportHost* host);

class StandaloneReportHost : public ReportHost {
public:
    ReportLogo reportLogo() const override { return logo; }
    bool residentialView() const override { return residential; }
    QWidget* mainWindow() const override { return window.data(); }
    int mainWindowHeight() const override { return window ? window->height() * 15 : height; }

    ReportLogo logo;
    bool residential = false;
    QPointer<QWidget> window;
    int height = 12000;
};

// Places a dialog of `size` pixels: centred across the main window's inner
// area and raised by a tenth of its height (both report option dialogs).
// innerLeft/innerTop are the main window's position, innerWidth/innerHeight
// its inner size, all in twips; the result is the dialog's left and top in twips.
QPointF reportDialogPosition(double mainLeft, double mainTop, double innerWidth, double innerHeight,
                             double dialogWidth, double dialogHeight);

} // namespace cvn
