// The zone report options dialog of a loads window.
#include "reports/ui/frmZNOptions.h"

#include "common/core/Resources.h"
#include "common/ui/LanguageFonts.h"
#include "contracts/core/ZoneReportSource.h"
#include "reports/ui/ReportHost.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSize>

namespace cvn {

namespace {
constexpr int WidthTwips = 4845;
constexpr int HeightTwips = 2670;
QRect twips(int left, int top, int width, int height) {
    return {left / 15, top / 15, width / 15, height / 15};
}
} // namespace

QPointF frmZNOptions::placement(double mainLeft, double mainTop, double innerWidth, double innerHeight) {
    return reportDialogPosition(mainLeft, mainTop, innerWidth, innerHeight, WidthTwips, HeightTwips);
}

frmZNOptions::frmZNOptions(ZoneReportSource& window, QWidget* parent)
    : ReportOptionsDialog([this](int option) { m_window.setLOPrintOption(option); },
                          isLoadsWindow(window.kind()), parent),
      m_window(window) {
    setObjectName(QStringLiteral("frmZNOptions"));
    setModal(true);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    ZoneReportSelectionFrame = new QGroupBox(this);
    ZoneReportSelectionFrame->setObjectName(QStringLiteral("ZoneReportSelectionFrame"));
    ZoneReportSelectionFrame->setGeometry(twips(60, 60, 4575, 2115));
    const QRect places[5] = {twips(720, 420, 1575, 255), twips(720, 780, 1695, 255),
                             twips(2460, 780, 1815, 255), twips(2460, 420, 1695, 255),
                             twips(2460, 1140, 1695, 255)};
    for (int i = 0; i < 5; ++i) {
        LOPrintOption[i] = new QRadioButton(ZoneReportSelectionFrame);
        LOPrintOption[i]->setObjectName(QStringLiteral("LOPrintOption_%1").arg(i));
        LOPrintOption[i]->setGeometry(places[i]);
    }
    cmdOK = new QPushButton(this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twips(840, 1680, 1095, 315));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(twips(2580, 1680, 1095, 315));
    connectButtons();

    // Load.
    applyLanguageFonts(this);
    setWindowTitle(GetResourceText(9301));
    ZoneReportSelectionFrame->setTitle(GetResourceText(9302));
    const int captions[5] = {9303, 9304, 9215, 2009, 9217};
    for (int i = 0; i < 5; ++i)
        LOPrintOption[i]->setText(GetResourceText(captions[i]));
    cmdOK->setText(GetResourceText(9310));
    cmdCancel->setText(GetResourceText(2861));
    LOPrintOption[0]->setChecked(true);
    fitAndPlace(QSize(WidthTwips, HeightTwips), parent);
    if (m_window.kind() == WindowKind::AverageBlock) {
        LOPrintOption[2]->setVisible(false);
        LOPrintOption[4]->setVisible(false);
    }
}

int frmZNOptions::checkedOption() const {
    return ReportOptionsAnswer::checkedIndex(LOPrintOption);
}

} // namespace cvn
