// The Type of Transfer dialog: one question with two answers.
#include "loads/ui/frmTransferOptions.h"

#include "common/core/Resources.h"
#include "loads/ui/LoadsHost.h"
#include "loads/ui/LoadsUiCommon.h"

#include <QButtonGroup>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <cmath>

namespace cvn {

using cvn::GetResourceText;

namespace {
using loadsui::tw;
using loadsui::twRect;
void styleAnswer(QRadioButton* b, const QColor& colour) {
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    QPalette pal = b->palette();
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::ButtonText, colour);
    b->setPalette(pal);
}
} // namespace

frmTransferOptions::frmTransferOptions(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmTransferOptions"));
    setModal(true);
    m_cmdCancel = new QPushButton(this); // first in the tab order: it has the focus at the start
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cmdCancel->setGeometry(twRect(2115, 1800, 1155, 315));
    m_cmdSelect = new QPushButton(this);
    m_cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    m_cmdSelect->setGeometry(twRect(480, 1800, 1155, 315));
    m_fraTransferOption = new QGroupBox(this);
    m_fraTransferOption->setObjectName(QStringLiteral("fraTransferOption"));
    m_fraTransferOption->setGeometry(twRect(120, 90, 3810, 2430));
    m_fraTransferOption->lower();
    m_lblTransferSelect = new QLabel(m_fraTransferOption);
    m_lblTransferSelect->setObjectName(QStringLiteral("lblTransferSelect_0"));
    m_lblTransferSelect->setGeometry(twRect(705 - 120, 405 - 90, 3015, 315));
    auto* group = new QButtonGroup(this);
    const int widths[2] = {3045, 3000};
    const int tops[2] = {795, 1155};
    for (int i = 0; i < 2; ++i) {
        m_optMode[i] = new QRadioButton(m_fraTransferOption);
        m_optMode[i]->setObjectName(QStringLiteral("optMode_%1").arg(i));
        m_optMode[i]->setGeometry(twRect(690 - 120, tops[i] - 90, widths[i], 315));
        group->addButton(m_optMode[i], i);
    }
    styleAnswer(m_optMode[0], QColor(48, 48, 136));
    styleAnswer(m_optMode[1], QColor(187, 80, 80));
    setTabOrder(m_cmdCancel, m_cmdSelect);
    connect(m_cmdSelect, &QPushButton::clicked, this, &frmTransferOptions::cmdSelect_Click);
    connect(m_cmdCancel, &QPushButton::clicked, this, &frmTransferOptions::cmdCancel_Click);
    Form_Load();
}

frmTransferOptions::~frmTransferOptions() {
    Form_Unload();
}

QLabel* frmTransferOptions::lblTransferSelect(int index) const {
    return index == 0 ? m_lblTransferSelect : nullptr;
}
QRadioButton* frmTransferOptions::optMode(int index) const {
    return index == 0 || index == 1 ? m_optMode[index] : nullptr;
}

QPoint frmTransferOptions::formPosition(const QRect& client) {
    const double W = client.width() * 15.0, H = client.height() * 15.0;
    const double L = client.left() * 15.0, T = client.top() * 15.0;
    return QPoint(tw(W / 2 + L - 2017.5), tw(H / 2 + T - 1462.5 - H * 0.1));
}

void frmTransferOptions::Form_Load() {
    setWindowTitle(GetResourceText(1518));
    m_fraTransferOption->setTitle(GetResourceText(1517));
    m_lblTransferSelect->setText(GetResourceText(1516));
    m_optMode[0]->setText(GetResourceText(2839));
    m_optMode[1]->setText(GetResourceText(2840));
    m_cmdSelect->setText(GetResourceText(2835));
    m_cmdCancel->setText(GetResourceText(2861));
    const int option = cvn::loadsHost().TransferOption();
    if (option == 0 || option == 1) m_optMode[option]->setChecked(true);
    setFixedSize(tw(4125), tw(3015));
    move(formPosition(cvn::loadsHost().clientArea()));
}

void frmTransferOptions::showEvent(QShowEvent* e) {
    Form_Activate();
    m_cmdCancel->setFocus();
    QDialog::showEvent(e);
}

void frmTransferOptions::Form_Activate() {
    cvn::LoadsHost& host = cvn::loadsHost();
    host.setToolbarButtonEnabled(3, false);
    host.setToolbarButtonEnabled(4, false);
    for (auto item : {cvn::FileMenuItem::PrintPreview, cvn::FileMenuItem::PrintSetup,
                      cvn::FileMenuItem::SaveAs, cvn::FileMenuItem::Save})
        host.setFileMenuEnabled(item, false);
}

void frmTransferOptions::Form_Unload() {
    if (m_unloaded) return;
    m_unloaded = true;
    cvn::LoadsHost& host = cvn::loadsHost();
    host.setFileMenuEnabled(cvn::FileMenuItem::SaveAs, true);
    host.setFileMenuEnabled(cvn::FileMenuItem::Save, true);
    host.setToolbarButtonEnabled(7, true);
    host.setToolbarButtonEnabled(8, true);
}

void frmTransferOptions::cmdSelect_Click() {
    for (int i = 0; i < 2; ++i)
        if (m_optMode[i]->isChecked()) cvn::loadsHost().setTransferOption(i);
    Form_Unload();
    done(QDialog::Accepted);
}

void frmTransferOptions::cmdCancel_Click() {
    cvn::loadsHost().setTransferOption(100);
    Form_Unload();
    done(QDialog::Rejected);
}

// Escape and the window's close box cancel, as the Cancel button does.
void frmTransferOptions::reject() {
    cmdCancel_Click();
}

int frmTransferOptions::ask(QWidget* parent, const std::function<void(frmTransferOptions&)>& customize) {
    frmTransferOptions dialog(parent);
    if (customize) customize(dialog);
    dialog.exec();
    return cvn::loadsHost().TransferOption();
}

int frmTransferOptions::askHoursSource(QWidget* parent) {
    return ask(parent, [](frmTransferOptions& d) {
        d.lblTransferSelect(0)->setText(GetResourceText(2835) + QLatin1Char(':'));
        for (int i = 0; i < 2; ++i) {
            QRadioButton* o = d.optMode(i);
            QFont f = o->font();
            f.setBold(false);
            o->setFont(f);
            QPalette p = o->palette();
            p.setColor(QPalette::WindowText, Qt::black);
            o->setPalette(p);
        }
        d.optMode(0)->setText(GetResourceText(1038));
        d.optMode(1)->setText(GetResourceText(1501));
    });
}

bool frmTransferOptions::askHoursMode(QWidget* parent) {
    constexpr int kTwipsPerPixel = 15;
    return ask(parent, [](frmTransferOptions& d) {
               for (int i = 0; i < 2; ++i) {
                   QRadioButton* o = d.optMode(i);
                   QRect g = o->geometry();
                   g.moveLeft(g.left() + 500 / kTwipsPerPixel);
                   g.setWidth(1500 / kTwipsPerPixel);
                   o->setGeometry(g);
               }
           }) != 100;
}

} // namespace cvn
