// The grid data list window: the points of a grid file, shown modally.
#include "engineering/ui/frmGridFileData.h"

#include "common/core/Resources.h"

#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace cvn {

frmGridFileData::frmGridFileData(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmGridFileData"));
    setModal(true);

    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setAlignment(Qt::AlignCenter);
    QFont titleFont = lblTitle->font();
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));

    cmdOK = new QPushButton(this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setText(ResourceTextOr(9310, QStringLiteral("OK")));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmGridFileData::cmdOK_Click);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    layout->addWidget(List1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addStretch();
    layout->addLayout(buttons);
    resize(300, 360);

    // Outside English and Spanish every text takes the system's default face.
    if (ResourceTextOr(1101) != QStringLiteral(".")) {
        const QString face = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family().left(80);
        QFont f = font();
        f.setFamily(face);
        setFont(f);
        for (QWidget* w :
             {static_cast<QWidget*>(lblTitle), static_cast<QWidget*>(List1), static_cast<QWidget*>(cmdOK)}) {
            QFont wf = w->font();
            wf.setFamily(face);
            w->setFont(wf);
        }
    }

    const QString title = GetResourceText(9071);
    setWindowTitle(QStringLiteral("  ") + title);
    lblTitle->setText(title);
}

void frmGridFileData::cmdOK_Click() {
    accept();
}

} // namespace cvn
