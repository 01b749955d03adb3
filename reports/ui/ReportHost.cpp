// What the reports need of the main window, and the standalone stand-in.
#include "reports/ui/ReportHost.h"

namespace cvn {

namespace {
ReportHost*& installed() {
    static ReportHost* host = nullptr;
    return host;
}
} // namespace

ReportHost& reportHost() {
    static StandaloneReportHost standalone;
    return installed() ? *installed() : standalone;
}

void setReportHost(ReportHost* host) {
    installed() = host;
}

QPointF reportDialogPosition(double mainLeft, double mainTop, double innerWidth, double innerHeight,
                             double dialogWidth, double dialogHeight) {
    return {mainLeft + (innerWidth - dialogWidth) / 2.0,
            mainTop + (innerHeight - dialogHeight) / 2.0 - 0.1 * innerHeight};
}

} // namespace cvn
