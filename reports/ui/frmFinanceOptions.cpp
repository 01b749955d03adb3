// The finance report selection dialog.
#include "reports/ui/frmFinanceOptions.h"

#include "common/core/Resources.h"
#include "common/ui/LanguageFonts.h"
#include "contracts/core/FinanceReportSource.h"
#include "reports/ui/ReportHost.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSize>

namespace cvn {

namespace {
constexpr int WidthTwips = 4530;
constexpr int HeightTwips = 3720;
QRect twips(int left, int top, int width, int height) {
    return {left / 15, top / 15, width / 15, height / 15};
}
} // namespace

QPointF frmFinanceOptions::placement(double mainLeft, double mainTop, double innerWidth, double innerHeight) {
    return reportDialogPosition(mainLeft, mainTop, innerWidth, innerHeight, WidthTwips, HeightTwips);
}

frmFinanceOptions::frmFinanceOptions(FinanceReportSource& window, QWidget* parent)
    : ReportOptionsDialog([this](int option) { m_window.setFIPrintOption(option); },
                          window.name() == QLatin1String("frmFinance"), parent),
      m_window(window) {
    setObjectName(QStringLiteral("frmFinanceOptions"));
    setModal(true);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    frmFinanceReportSelection = new QGroupBox(this);
    frmFinanceReportSelection->setObjectName(QStringLiteral("frmFinanceReportSelection"));
    frmFinanceReportSelection->setGeometry(twips(120, 120, 4215, 3015));
    const int captions[5] = {9303, 9304, 11306, 11307, 11267};
    for (int i = 0; i < 5; ++i) {
        FIPrintOption[i] = new QRadioButton(frmFinanceReportSelection);
        FIPrintOption[i]->setObjectName(QStringLiteral("FIPrintOption_%1").arg(i));
        FIPrintOption[i]->setGeometry(twips(1320, 480 + 360 * i, 2775, 255));
    }
    cmdOK = new QPushButton(frmFinanceReportSelection);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twips(960, 2400, 1095, 315));
    cmdCancel = new QPushButton(frmFinanceReportSelection);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(twips(2280, 2400, 1095, 315));
    // No default button: Enter does not print by accident; Esc cancels.
    cmdOK->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);
    setTabOrder(FIPrintOption[4], cmdCancel);
    setTabOrder(cmdCancel, cmdOK);
    connectButtons();

    // Load.
    applyLanguageFonts(this);
    setWindowTitle(GetResourceText(11305));
    frmFinanceReportSelection->setTitle(GetResourceText(11284));
    for (int i = 0; i < 5; ++i)
        FIPrintOption[i]->setText(GetResourceText(captions[i]));
    cmdOK->setText(GetResourceText(9310));
    cmdCancel->setText(GetResourceText(2861));
    FIPrintOption[0]->setChecked(true);
    fitAndPlace(QSize(WidthTwips, HeightTwips), parent);
}

int frmFinanceOptions::checkedOption() const {
    return ReportOptionsAnswer::checkedIndex(FIPrintOption);
}

} // namespace cvn
