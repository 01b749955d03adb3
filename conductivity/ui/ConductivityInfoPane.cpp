// The conductivity window's Project Information page: the project, designer
// and client details, the drill and test dates and the comments.
#include "conductivity/ui/ConductivityInfoPane.h"

#include "common/ui/DateBox.h"
#include "conductivity/ui/ConductivityControls.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace cvn {

using namespace conductivity;
using namespace conductivity_ui;

ConductivityInfoPane::ConductivityInfoPane(QWidget* page, ProjectInfo& info, QObject* owner)
    : QObject(owner), m_info(info), m_page(page) {
    auto* v = new QVBoxLayout(page);
    v->addWidget(label(page, QStringLiteral("TCTitleLabel_0")));
    auto* g = new QGridLayout;
    using P = ProjectInfo;
    const struct {
        const char* box;
        const char* caption;
        QString P::*member;
    } fields[] = {
        {"INProjectNameText", "INProjectNameLabel", &P::projectName},
        {"INProjectAddressText", "INProjectAddressLabel", &P::projectAddress},
        {"INProjectCityText", "INProjectCityLabel", &P::projectCity},
        {"INProjectStateText", "INProjectStateLabel", &P::projectState},
        {"INProjectZipText", "INProjectZipLabel", &P::projectZip},
        {"INDesignerNameText", "INDesignerNameLabel", &P::designerName},
        {"INDesignerEmailText", "INDesignerEmailLabel", &P::designerEmail},
        {"INDesignerPhoneText", "INDesignerPhoneLabel", &P::designerPhone},
        {"INClientNameText", "INClientNameLabel", &P::clientName},
        {"INAddressLine1Text", "INAddressLine1Label", &P::addressLine1},
        {"INAddressLine2Text", "INAddressLine2Label", &P::addressLine2},
        {"INCityText", "INCityLabel", &P::city},
        {"INStateText", "INStateLabel", &P::State},
        {"INZipText", "INZipLabel", &P::zip},
        {"INPhoneText", "INPhoneLabel", &P::phone},
        {"INFaxText", "INFaxLabel", &P::fax},
        {"INEmailText", "INEmailLabel", &P::email},
    };
    int r = 0;
    for (const auto& f : fields) {
        g->addWidget(label(page, QString::fromLatin1(f.caption)), r, 0);
        auto* e = new QLineEdit(page);
        e->setObjectName(QString::fromLatin1(f.box));
        g->addWidget(e, r, 1, 1, 3);
        QString P::*member = f.member;
        connect(e, &QLineEdit::textChanged, this, [this, member](const QString& t) { m_info.*member = t; });
        m_infoBoxes.emplace_back(e, member);
        ++r;
        if (QByteArray(f.box) == "INDesignerPhoneText") {
            // The drill date and the test dates.
            const char* names[3] = {"INDateDTPicker", "INStartDateDTPicker", "INEndDateDTPicker"};
            for (int i = 0; i < 3; ++i) {
                m_dates[i] = newDateBox(page, QString::fromLatin1(names[i]));
                connect(m_dates[i], &QDateEdit::dateChanged, this, [this, i](const QDate& d) {
                    QDate P::*dm = i == 0   ? &P::currentDate
                                   : i == 1 ? &P::projectStartDate
                                            : &P::projectEndDate;
                    m_info.*dm = d;
                });
            }
            g->addWidget(label(page, QStringLiteral("INDateLabel")), r, 0);
            g->addWidget(m_dates[0], r, 1);
            ++r;
            g->addWidget(label(page, QStringLiteral("INProjectStartDateLabel")), r, 0);
            g->addWidget(m_dates[1], r, 1);
            g->addWidget(label(page, QStringLiteral("Label3"), QStringLiteral("-->")), r, 2);
            g->addWidget(m_dates[2], r, 3);
            ++r;
        }
    }
    g->addWidget(label(page, QStringLiteral("INCommentsLabel")), r, 0, Qt::AlignTop);
    m_comments = new QPlainTextEdit(page);
    m_comments->setObjectName(QStringLiteral("INCommentsRichTextBox"));
    m_comments->setMinimumHeight(48);
    m_comments->setMaximumHeight(70);
    connect(m_comments, &QPlainTextEdit::textChanged, this,
            [this] { m_info.comments = m_comments->toPlainText(); });
    g->addWidget(m_comments, r, 1, 1, 3);
    // Enter moves to the next box in the page's order.
    const std::vector<std::pair<const char*, const char*>> enterOrder = {
        {"INProjectNameText", "INProjectAddressText"},
        {"INProjectAddressText", "INProjectCityText"},
        {"INProjectCityText", "INProjectStateText"},
        {"INProjectStateText", "INProjectZipText"},
        {"INProjectZipText", "INDesignerNameText"},
        {"INDesignerNameText", "INDesignerEmailText"},
        {"INDesignerEmailText", "INDesignerPhoneText"},
        {"INDesignerPhoneText", "INDateDTPicker"},
        {"INClientNameText", "INAddressLine1Text"},
        {"INAddressLine1Text", "INAddressLine2Text"},
        {"INAddressLine2Text", "INCityText"},
        {"INCityText", "INStateText"},
        {"INStateText", "INZipText"},
        {"INZipText", "INPhoneText"},
        {"INPhoneText", "INFaxText"},
        {"INFaxText", "INEmailText"},
        {"INEmailText", "INCommentsRichTextBox"}};
    for (const auto& [from, to] : enterOrder) {
        auto* e = page->findChild<QLineEdit*>(QString::fromLatin1(from));
        const QString target = QString::fromLatin1(to);
        connect(e, &QLineEdit::returnPressed, this, [page, target] {
            if (auto* w = page->findChild<QWidget*>(target)) w->setFocus();
        });
    }
    v->addLayout(g);
    v->addStretch();
}

void ConductivityInfoPane::SetProjectInformationPaneVariables() {
    m_page->findChild<QLabel*>(QStringLiteral("TCTitleLabel_0"))->setText(QStringLiteral("  ") + text(2901));
    const struct {
        const char* name;
        QString caption;
    } captions[] = {{"INProjectNameLabel", text(2902)},
                    {"INProjectAddressLabel", colon(11561)},
                    {"INDesignerNameLabel", text(2916)},
                    {"INDateLabel", colon(11558)},
                    {"INProjectStartDateLabel", colon(11559)},
                    {"INClientNameLabel", text(2906)},
                    {"INAddressLine1Label", text(2907)},
                    {"INAddressLine2Label", text(2908)},
                    {"INProjectCityLabel", text(2909)},
                    {"INCityLabel", text(2909)},
                    {"INProjectStateLabel", text(2910)},
                    {"INStateLabel", text(2910)},
                    {"INProjectZipLabel", text(2911)},
                    {"INZipLabel", text(2911)},
                    {"INPhoneLabel", text(2912)},
                    {"INDesignerPhoneLabel", text(2912)},
                    {"INFaxLabel", text(2913)},
                    {"INEmailLabel", text(2914)},
                    {"INDesignerEmailLabel", text(2914)},
                    {"INCommentsLabel", text(2915)}};
    for (const auto& c : captions)
        if (auto* l = m_page->findChild<QLabel*>(QString::fromLatin1(c.name))) l->setText(c.caption);
    const ProjectInfo info = m_info; // the boxes store back what they show
    for (auto& [e, member] : m_infoBoxes)
        e->setText(info.*member);
    m_dates[0]->setDate(info.currentDate);
    m_dates[1]->setDate(info.projectStartDate);
    m_dates[2]->setDate(info.projectEndDate);
    {
        // The test's own notes shown, not an edit.
        const QSignalBlocker quiet(m_comments);
        m_comments->setPlainText(info.comments);
    }
    m_info = info;
}

} // namespace cvn
