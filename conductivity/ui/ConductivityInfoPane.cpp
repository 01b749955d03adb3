// The conductivity window's Project Information page: the project, designer
// and client details, the drill and test dates and the comments.
#include "conductivity/ui/ConductivityInfoPane.h"

#include "common/ui/DateBox.h"
#include "conductivity/ui/ConductivityControls.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace cvn {

using namespace conductivity;
using namespace conductivity_ui;

ConductivityInfoPane::ConductivityInfoPane(QWidget* page, ProjectInfo& info, QObject* owner)
    : QObject(owner), m_info(info) {
    auto* v = new QVBoxLayout(page);
    m_title = label(page, QStringLiteral("TCTitleLabel_0"));
    v->addWidget(m_title);
    auto* g = new QGridLayout;
    using P = ProjectInfo;
    const struct {
        const char* box;
        const char* caption;
        QString P::*member;
        int captionText;
        bool withColon;
    } fields[] = {
        {"INProjectNameText", "INProjectNameLabel", &P::projectName, 2902, false},
        {"INProjectAddressText", "INProjectAddressLabel", &P::projectAddress, 11561, true},
        {"INProjectCityText", "INProjectCityLabel", &P::projectCity, 2909, false},
        {"INProjectStateText", "INProjectStateLabel", &P::projectState, 2910, false},
        {"INProjectZipText", "INProjectZipLabel", &P::projectZip, 2911, false},
        {"INDesignerNameText", "INDesignerNameLabel", &P::designerName, 2916, false},
        {"INDesignerEmailText", "INDesignerEmailLabel", &P::designerEmail, 2914, false},
        {"INDesignerPhoneText", "INDesignerPhoneLabel", &P::designerPhone, 2912, false},
        {"INClientNameText", "INClientNameLabel", &P::clientName, 2906, false},
        {"INAddressLine1Text", "INAddressLine1Label", &P::addressLine1, 2907, false},
        {"INAddressLine2Text", "INAddressLine2Label", &P::addressLine2, 2908, false},
        {"INCityText", "INCityLabel", &P::city, 2909, false},
        {"INStateText", "INStateLabel", &P::State, 2910, false},
        {"INZipText", "INZipLabel", &P::zip, 2911, false},
        {"INPhoneText", "INPhoneLabel", &P::phone, 2912, false},
        {"INFaxText", "INFaxLabel", &P::fax, 2913, false},
        {"INEmailText", "INEmailLabel", &P::email, 2914, false},
    };
    // The boxes and the drill date in the page's order, which Enter follows.
    std::vector<QWidget*> enterOrder;
    auto caption = [&](const char* name, int id, bool withColon) {
        QLabel* l = label(page, QString::fromLatin1(name));
        m_captions.push_back({l, id, withColon});
        return l;
    };
    int r = 0;
    for (const auto& f : fields) {
        g->addWidget(caption(f.caption, f.captionText, f.withColon), r, 0);
        auto* e = new QLineEdit(page);
        e->setObjectName(QString::fromLatin1(f.box));
        g->addWidget(e, r, 1, 1, 3);
        QString P::*member = f.member;
        connect(e, &QLineEdit::textChanged, this, [this, member](const QString& t) { m_info.*member = t; });
        m_infoBoxes.emplace_back(e, member);
        enterOrder.push_back(e);
        ++r;
        if (member == &P::designerPhone) {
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
            enterOrder.push_back(m_dates[0]);
            g->addWidget(caption("INDateLabel", 11558, true), r, 0);
            g->addWidget(m_dates[0], r, 1);
            ++r;
            g->addWidget(caption("INProjectStartDateLabel", 11559, true), r, 0);
            g->addWidget(m_dates[1], r, 1);
            g->addWidget(label(page, QStringLiteral("Label3"), QStringLiteral("-->")), r, 2);
            g->addWidget(m_dates[2], r, 3);
            ++r;
        }
    }
    g->addWidget(caption("INCommentsLabel", 2915, false), r, 0, Qt::AlignTop);
    m_comments = new QPlainTextEdit(page);
    m_comments->setObjectName(QStringLiteral("INCommentsRichTextBox"));
    m_comments->setMinimumHeight(48);
    m_comments->setMaximumHeight(70);
    connect(m_comments, &QPlainTextEdit::textChanged, this,
            [this] { m_info.comments = m_comments->toPlainText(); });
    g->addWidget(m_comments, r, 1, 1, 3);
    enterOrder.push_back(m_comments);
    // Enter in a box moves to the next box (or date) in the page's order.
    for (std::size_t i = 0; i + 1 < enterOrder.size(); ++i) {
        auto* e = qobject_cast<QLineEdit*>(enterOrder[i]);
        if (!e) continue;
        QWidget* next = enterOrder[i + 1];
        connect(e, &QLineEdit::returnPressed, this, [next] { next->setFocus(); });
    }
    v->addLayout(g);
    v->addStretch();
}

void ConductivityInfoPane::SetProjectInformationPaneVariables() {
    m_title->setText(QStringLiteral("  ") + text(2901));
    for (const Caption& c : m_captions)
        c.label->setText(c.withColon ? colon(c.text) : text(c.text));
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
