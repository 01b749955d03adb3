// The Information page of the surface water window: project, designer and client details.
#include "surfacewater/ui/pages/SWInformationPage.h"

#include "common/ui/DateBox.h"
#include "designframe/core/DesignFileHead.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QVBoxLayout>

namespace cvn {

using namespace swui;

SWInformationPage::SWInformationPage(SWPageContext& context, QWidget* parent) : SWPage(context, parent) {
    auto* v = new QVBoxLayout(this);
    auto* frame = INTitleFrame = newGroup(this, QStringLiteral("INTitleFrame"));
    auto* f = new QFormLayout(frame);
    // A label and its caption (resource id, English text).
    auto caption = [&](const char* name, int id, const char* english) {
        QLabel* l = newLabel(frame, QString::fromLatin1(name));
        m_captions.push_back({l, id, english});
        return l;
    };
    auto addText = [&](const char* box, const char* label, int id, const char* english,
                       QString ProjectInfo::*member) {
        QLineEdit* e = newEdit(frame, QString::fromLatin1(box));
        e->setMaximumWidth(QWIDGETSIZE_MAX);
        f->addRow(caption(label, id, english), e);
        m_infoBoxes.emplace_back(e, member);
        return e;
    };
    addText("INProjectNameText", "INProjectNameLabel", 2902, "Project Name:", &ProjectInfo::projectName);
    addText("INDesignerNameText", "INDesignerNameLabel", 2903, "Designer Name:", &ProjectInfo::designerName);
    addText("INDesignerPhoneText", "INDesignerPhoneLabel", 2912, "Phone:", &ProjectInfo::designerPhone);
    addText("INDesignerEmailText", "INDesignerEmailLabel", 2914, "Email:", &ProjectInfo::designerEmail);
    INDateDTPicker = newDateBox(frame, QStringLiteral("INDateDTPicker"));
    f->addRow(caption("INDateLabel", 2904, "Date:"), INDateDTPicker);
    INStartDateDTPicker = newDateBox(frame, QStringLiteral("INStartDateDTPicker"));
    f->addRow(caption("INProjectStartDateLabel", 2905, "Project Start Date:"), INStartDateDTPicker);
    addText("INClientNameText", "INClientNameLabel", 2906, "Client Name:", &ProjectInfo::clientName);
    addText("INAddressLine1Text", "INAddressLine1Label", 2907, "Address Line 1:", &ProjectInfo::addressLine1);
    addText("INAddressLine2Text", "INAddressLine2Label", 2908, "Address Line 2:", &ProjectInfo::addressLine2);
    addText("INCityText", "INCityLabel", 2909, "City:", &ProjectInfo::city);
    addText("INStateText", "INStateLabel", 2910, "State:", &ProjectInfo::State);
    addText("INZipText", "INZipLabel", 2911, "Zip:", &ProjectInfo::zip);
    addText("INPhoneText", "INPhoneLabel", 2912, "Phone:", &ProjectInfo::phone);
    addText("INFaxText", "INFaxLabel", 2913, "Fax:", &ProjectInfo::fax);
    addText("INEmailText", "INEmailLabel", 2914, "Email:", &ProjectInfo::email);
    INCommentsRichTextBox = new QTextEdit(frame);
    INCommentsRichTextBox->setObjectName(QStringLiteral("INCommentsRichTextBox"));
    INCommentsRichTextBox->setAcceptRichText(false);
    INCommentsRichTextBox->setMaximumHeight(90);
    f->addRow(caption("INCommentsLabel", 2915, "Comments:"), INCommentsRichTextBox);
    v->addWidget(frame);
    v->addStretch();
}

void SWInformationPage::bindBoxes() {
    for (auto& [edit, member] : m_infoBoxes)
        connect(edit, &QLineEdit::textChanged, this,
                [this, m = member](const QString& t) { d().project.*m = t; });
    connect(INDateDTPicker, &QDateEdit::dateChanged, this,
            [this](const QDate& date) { d().project.currentDate = date; });
    connect(INStartDateDTPicker, &QDateEdit::dateChanged, this,
            [this](const QDate& date) { d().project.projectStartDate = date; });
    connect(INCommentsRichTextBox, &QTextEdit::textChanged, this,
            [this] { d().project.comments = commentsAsHeld(INCommentsRichTextBox->toPlainText()); });
}

void SWInformationPage::setCaptions() {
    INTitleFrame->setTitle(rt(2901, "Project Information"));
    for (const Caption& c : m_captions)
        c.label->setText(rt(c.id, c.english));
}

void SWInformationPage::showInformation() {
    const SettingUnitsScope setting(d());
    const ProjectInfo p = d().project;
    for (auto& [edit, member] : m_infoBoxes) {
        const QSignalBlocker b(edit);
        edit->setText(p.*member);
    }
    {
        const QSignalBlocker b1(INDateDTPicker);
        const QSignalBlocker b2(INStartDateDTPicker);
        INDateDTPicker->setDate(p.currentDate);
        INStartDateDTPicker->setDate(p.projectStartDate);
    }
    const QSignalBlocker b3(INCommentsRichTextBox);
    QString c = p.comments;
    c.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    INCommentsRichTextBox->setPlainText(c);
}

} // namespace cvn
