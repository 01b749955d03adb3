// The Information tab of a design window: project, client and designer details.
#include "borehole/ui/BHInformationTab.h"

#include "common/core/Resources.h"
#include "common/ui/DateBox.h"
#include "designframe/core/DesignFileHead.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QVBoxLayout>

namespace cvn {

namespace {

// Builds the tab's captioned rows and keeps the window's ProjectInfo in step with them in both
// directions. The constructor creates the editors, whose change signals write straight into
// m_info, and lays them out beside labels named from kFields. SetInformationTabCaptions then puts
// in the captions and the stored values, with m_filling raised so that the fill is not taken for
// the user's edits. Until that call the labels are blank and the editors show no project data. An
// event filter on the single-line and date editors moves the focus on when Enter is pressed.
struct Field {
    const char* control;
    const char* label;
    int resource;
    const char* english;
};

// In the order the captions are set.
const Field kFields[] = {
    {"INProjectNameText", "INProjectNameLabel", 2902, "Project Name:"},
    {"INDesignerNameText", "INDesignerNameLabel", 2903, "Designer Name:"},
    {"INDesignerPhoneText", "INDesignerPhoneLabel", 2912, "Phone:"},
    {"INDesignerEmailText", "INDesignerEmailLabel", 2914, "Email:"},
    {"INDateDTPicker", "INDateLabel", 2904, "Date:"},
    {"INStartDateDTPicker", "INProjectStartDateLabel", 2905, "Project Start Date:"},
    {"INClientNameText", "INClientNameLabel", 2906, "Client Name:"},
    {"INAddressLine1Text", "INAddressLine1Label", 2907, "Address Line 1:"},
    {"INAddressLine2Text", "INAddressLine2Label", 2908, "Address Line 2:"},
    {"INCityText", "INCityLabel", 2909, "City:"},
    {"INStateText", "INStateLabel", 2910, "State:"},
    {"INZipText", "INZipLabel", 2911, "Zip:"},
    {"INPhoneText", "INPhoneLabel", 2912, "Phone:"},
    {"INFaxText", "INFaxLabel", 2913, "Fax:"},
    {"INEmailText", "INEmailLabel", 2914, "Email:"},
    {"INCommentsRichTextBox", "INCommentsLabel", 2915, "Comments:"},
};

QString text(int id, const char* english) {
    return ResourceTextOr(id, QString::fromUtf8(english));
}

} // namespace

// The tab keeps a reference to info, and the edit handlers below keep addresses of its members, so
// info must outlive the tab and stay where it is in memory. New values may be assigned into it,
// but the editors show them only after another SetInformationTabCaptions.
BHInformationTab::BHInformationTab(ProjectInfo& info, QWidget* parent) : QWidget(parent), m_info(info) {
    setObjectName(QStringLiteral("BHInformationTab"));
    auto* outer = new QVBoxLayout(this);
    INTitleFrame = new QGroupBox(this);
    INTitleFrame->setObjectName(QStringLiteral("INTitleFrame"));
    outer->addWidget(INTitleFrame);
    auto* grid = new QGridLayout(INTitleFrame);
    BHTitleLabel17 = new QLabel(INTitleFrame);
    BHTitleLabel17->setObjectName(QStringLiteral("BHTitleLabel_17"));
    grid->addWidget(BHTitleLabel17, 0, 0, 1, 2);

    auto lineEdit = [this](const char* name, QString* member) {
        auto* e = new QLineEdit(INTitleFrame);
        e->setObjectName(QString::fromLatin1(name));
        connect(e, &QLineEdit::textChanged, this, [this, member](const QString& t) {
            if (!m_filling) *member = t;
        });
        // Lets eventFilter see the editor's key presses before the editor does; without it Enter
        // would not move the focus.
        e->installEventFilter(this);
        return e;
    };
    auto dateEdit = [this](const char* name, QDate* member) {
        auto* e = newDateBox(INTitleFrame, QString::fromLatin1(name));
        connect(e, &QDateEdit::dateChanged, this, [this, member](const QDate& d) {
            if (!m_filling) *member = d;
        });
        e->installEventFilter(this);
        return e;
    };
    INProjectNameText = lineEdit("INProjectNameText", &m_info.projectName);
    INDesignerNameText = lineEdit("INDesignerNameText", &m_info.designerName);
    INDesignerPhoneText = lineEdit("INDesignerPhoneText", &m_info.designerPhone);
    INDesignerEmailText = lineEdit("INDesignerEmailText", &m_info.designerEmail);
    INDateDTPicker = dateEdit("INDateDTPicker", &m_info.currentDate);
    INStartDateDTPicker = dateEdit("INStartDateDTPicker", &m_info.projectStartDate);
    INClientNameText = lineEdit("INClientNameText", &m_info.clientName);
    INAddressLine1Text = lineEdit("INAddressLine1Text", &m_info.addressLine1);
    INAddressLine2Text = lineEdit("INAddressLine2Text", &m_info.addressLine2);
    INCityText = lineEdit("INCityText", &m_info.city);
    INStateText = lineEdit("INStateText", &m_info.State);
    INZipText = lineEdit("INZipText", &m_info.zip);
    INPhoneText = lineEdit("INPhoneText", &m_info.phone);
    INFaxText = lineEdit("INFaxText", &m_info.fax);
    INEmailText = lineEdit("INEmailText", &m_info.email);
    INCommentsRichTextBox = new QTextEdit(INTitleFrame);
    INCommentsRichTextBox->setObjectName(QStringLiteral("INCommentsRichTextBox"));
    // Pasted text loses its formatting, which the plain string in m_info could not hold.
    INCommentsRichTextBox->setAcceptRichText(false);
    connect(INCommentsRichTextBox, &QTextEdit::textChanged, this, [this] {
        if (m_filling) return;
        // The editor separates lines with a bare line feed, so the text goes through
        // commentsAsHeld on its way into m_info; the fill does the reverse by turning CR LF into a
        // line feed.
        m_info.comments = commentsAsHeld(INCommentsRichTextBox->toPlainText());
    });

    // Must stay in the order of kFields, because the loop pairs the two by index: element 4 is
    // INDateDTPicker and kFields[4] names INDateLabel. An entry moved in one list only would put
    // captions beside the wrong editors.
    QWidget* controls[] = {
        INProjectNameText,  INDesignerNameText,  INDesignerPhoneText, INDesignerEmailText,
        INDateDTPicker,     INStartDateDTPicker, INClientNameText,    INAddressLine1Text,
        INAddressLine2Text, INCityText,          INStateText,         INZipText,
        INPhoneText,        INFaxText,           INEmailText,         INCommentsRichTextBox};
    // The title takes row 0 across both columns, so field i lands in row i + 1: the comments, i =
    // 15, in row 16.
    int row = 1;
    for (int i = 0; i < 16; ++i) {
        auto* label = new QLabel(INTitleFrame);
        label->setObjectName(QString::fromLatin1(kFields[i].label));
        m_labels << label;
        grid->addWidget(label, row, 0);
        grid->addWidget(controls[i], row, 1);
        ++row;
    }
    // Enter moves on along this chain.
    m_enterChain = {
        INProjectNameText,  INDesignerNameText, INDateDTPicker, INStartDateDTPicker,  INClientNameText,
        INAddressLine1Text, INAddressLine2Text, INCityText,     INStateText,          INZipText,
        INPhoneText,        INFaxText,          INEmailText,    INCommentsRichTextBox};
}

void BHInformationTab::SetInformationTabCaptions() {
    BHTitleLabel17->setText(QStringLiteral("  ") + text(2901, "Project Information"));
    for (int i = 0; i < 16; ++i)
        m_labels[i]->setText(text(kFields[i].resource, kFields[i].english));
    // The setters below emit their change signals at once. With the flag up the handlers return
    // without writing, so filling the controls leaves m_info as it was.
    m_filling = true;
    INProjectNameText->setText(m_info.projectName);
    INDesignerNameText->setText(m_info.designerName);
    INDesignerPhoneText->setText(m_info.designerPhone);
    INDesignerEmailText->setText(m_info.designerEmail);
    // QDateEdit ignores an invalid date: the box goes on showing its earlier date while m_info
    // keeps the invalid one.
    INDateDTPicker->setDate(m_info.currentDate);
    INStartDateDTPicker->setDate(m_info.projectStartDate);
    INClientNameText->setText(m_info.clientName);
    INAddressLine1Text->setText(m_info.addressLine1);
    INAddressLine2Text->setText(m_info.addressLine2);
    INCityText->setText(m_info.city);
    INStateText->setText(m_info.State);
    INZipText->setText(m_info.zip);
    INPhoneText->setText(m_info.phone);
    INFaxText->setText(m_info.fax);
    INEmailText->setText(m_info.email);
    INCommentsRichTextBox->setPlainText(
        QString(m_info.comments).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    m_filling = false;
}

bool BHInformationTab::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // An editor outside the chain, such as the designer's phone, gives -1 and Enter leaves
            // the focus there. INEmailText is element 12, so Enter goes on to 13, the comments
            // box, which has no filter and takes Enter as a new line.
            const qsizetype at = m_enterChain.indexOf(qobject_cast<QWidget*>(watched));
            if (at >= 0 && at + 1 < m_enterChain.size()) m_enterChain[at + 1]->setFocus(Qt::OtherFocusReason);
        }
    }
    // The key press is not swallowed, so the editor still does its own work on Enter after the
    // focus has moved.
    return QWidget::eventFilter(watched, event);
}

} // namespace cvn
