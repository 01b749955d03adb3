// The link-type dialog: which loads window a design window is linked to.
#include "app/ui/frmLinkOptions.h"

#include "app/core/StartupRules.h"
#include "app/ui/Corvane.h"
#include "app/ui/LanguageFonts.h"
#include "common/core/Resources.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace cvn {

using namespace cvn::app;

namespace {
constexpr int WidthTwips = 4035;
constexpr int HeightTwips = 2925;
QString text(int id) {
    return ResourceTextOr(id);
}
} // namespace

QPointF frmLinkOptions::placement(double innerWidth, double innerHeight, double left, double top) {
    return linkDialogPosition(innerWidth, innerHeight, left, top);
}

frmLinkOptions::frmLinkOptions(Corvane* mainWindow)
    : QDialog(mainWindow,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_main(mainWindow) {
    setObjectName(QStringLiteral("frmLinkOptions"));
    setModal(true);
    auto* outer = new QVBoxLayout(this);
    fraLinkOption = new QGroupBox(this);
    fraLinkOption->setObjectName(QStringLiteral("fraLinkOption"));
    outer->addWidget(fraLinkOption);
    auto* inner = new QVBoxLayout(fraLinkOption);
    lblLinkSelect = new QLabel(fraLinkOption);
    lblLinkSelect->setObjectName(QStringLiteral("lblLinkSelect"));
    lblLinkSelect->setWordWrap(true);
    inner->addWidget(lblLinkSelect);
    for (int i = 0; i < 2; ++i) {
        optLink[i] = new QRadioButton(fraLinkOption);
        optLink[i]->setObjectName(QStringLiteral("optLink_%1").arg(i));
        inner->addWidget(optLink[i]);
    }
    auto* buttons = new QHBoxLayout;
    cmdSelect = new QPushButton(fraLinkOption);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdSelect->setDefault(true);
    cmdCancel = new QPushButton(fraLinkOption);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addStretch();
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdCancel);
    inner->addLayout(buttons);
    connect(cmdSelect, &QPushButton::clicked, this, &frmLinkOptions::cmdSelect_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmLinkOptions::cmdCancel_Click);

    // Load: fonts, texts, the last choice, size and place.
    applyLanguageFonts(this);
    setWindowTitle(text(5145));
    fraLinkOption->setTitle(text(5147));
    lblLinkSelect->setText(text(5146));
    optLink[0]->setText(text(1030));
    optLink[1]->setText(text(1031));
    cmdSelect->setText(text(2835));
    cmdCancel->setText(text(2861));
    const int last = m_main ? m_main->registry().LinkOption : 0;
    optLink[last == 1 ? 1 : 0]->setChecked(true);
    setFixedSize(twipsToPixels(WidthTwips), twipsToPixels(HeightTwips));
    if (m_main) {
        const QSize inside = m_main->mdiArea() ? m_main->mdiArea()->size() : m_main->size();
        const QPointF at = placement(pixelsToTwips(inside.width()), pixelsToTwips(inside.height()),
                                     pixelsToTwips(m_main->frameGeometry().left()),
                                     pixelsToTwips(m_main->frameGeometry().top()));
        move(twipsToPixels(at.x()), twipsToPixels(at.y()));
    }
}

void frmLinkOptions::cmdSelect_Click() {
    if (m_main)
        for (int i = 0; i < 2; ++i)
            if (optLink[i]->isChecked()) m_main->registry().LinkOption = i;
    accept();
}

void frmLinkOptions::cmdCancel_Click() {
    if (m_main) m_main->registry().LinkOption = 100;
    reject();
}

} // namespace cvn
