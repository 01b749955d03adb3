// The builder's chooser of the design window to import from.
#include "builder/ui/frmPipingSystemBuilderImport.h"

#include "common/core/Resources.h"
#include "common/ui/MessageBox.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace cvn {

frmPipingSystemBuilderImport::frmPipingSystemBuilderImport(const QList<BuilderDesignChoice>& choices,
                                                           QWidget* parent)
    : QDialog(parent), m_choices(choices) {
    setObjectName(QStringLiteral("frmPipingSystemBuilderImport"));
    setWindowTitle(GetResourceText(12078));
    setModal(true);
    auto* v = new QVBoxLayout(this);
    auto* frame = new QGroupBox(GetResourceText(11282));
    frame->setObjectName(QStringLiteral("GHXSystemImportFrame"));
    auto* fv = new QVBoxLayout(frame);
    auto* prompt = new QLabel(GetResourceText(11281));
    prompt->setObjectName(QStringLiteral("lblGHXSystemImportData"));
    prompt->setWordWrap(true);
    fv->addWidget(prompt);
    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("lstGHXSystemPipingDesignModule"));
    fv->addWidget(m_list);
    v->addWidget(frame);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(GetResourceText(9310));
    ok->setObjectName(QStringLiteral("cmdOK"));
    auto* cancel = new QPushButton(GetResourceText(2861));
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    v->addLayout(buttons);
    resize(399, 306); // 5985 x 4590 twips
    connect(ok, &QPushButton::clicked, this, &frmPipingSystemBuilderImport::cmdOK_Click);
    connect(cancel, &QPushButton::clicked, this, &frmPipingSystemBuilderImport::cmdCancel_Click);

    for (const auto& c : m_choices)
        m_list->addItem(c.caption);
    if (m_choices.isEmpty()) {
        MsgBox(parent, GetResourceText(11283), vbOKOnly | vbExclamation);
        return;
    }
    m_list->setCurrentRow(m_list->count() - 1);
}

void frmPipingSystemBuilderImport::cmdOK_Click() {
    const int r = m_list->currentRow();
    if (r >= 0 && r < m_choices.size()) m_choice = {m_choices[r].formType, m_choices[r].slot};
    accept();
}

void frmPipingSystemBuilderImport::cmdCancel_Click() {
    m_choice = {-1, -1};
    reject();
}

} // namespace cvn
