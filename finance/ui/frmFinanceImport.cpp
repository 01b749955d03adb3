// The choice of the design window whose values the finance window imports.
#include "finance/ui/frmFinanceImport.h"

#include "common/core/Resources.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace cvn::fin {

frmFinanceImport::frmFinanceImport(const QStringList& captions, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmFinanceImport"));
    setWindowTitle(GetResourceText(11280));
    resize(int(5985 / 15.0), int(4590 / 15.0));
    auto* top = new QVBoxLayout(this);
    auto* frame = new QGroupBox(GetResourceText(11282), this);
    frame->setObjectName(QStringLiteral("FinanceImportFrame"));
    auto* inner = new QVBoxLayout(frame);
    auto* label = new QLabel(GetResourceText(11281), frame);
    label->setObjectName(QStringLiteral("lblFinanceImportData"));
    label->setWordWrap(true);
    inner->addWidget(label);
    m_list = new QListWidget(frame);
    m_list->setObjectName(QStringLiteral("lstFinanceDesignModule"));
    m_list->addItems(captions);
    if (!captions.isEmpty()) m_list->setCurrentRow(captions.size() - 1);
    inner->addWidget(m_list);
    top->addWidget(frame);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(GetResourceText(9310), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    auto* cancel = new QPushButton(GetResourceText(2861), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    top->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &frmFinanceImport::cmdOK_Click);
    connect(cancel, &QPushButton::clicked, this, &frmFinanceImport::cmdCancel_Click);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &frmFinanceImport::cmdOK_Click);
}

void frmFinanceImport::cmdOK_Click() {
    m_chosen = m_list->currentRow();
    accept();
}

void frmFinanceImport::cmdCancel_Click() {
    m_chosen = -1;
    reject();
}

std::function<void(frmFinanceImport&)>& frmFinanceImport::answerer() {
    static std::function<void(frmFinanceImport&)> a;
    return a;
}

int frmFinanceImport::choose(QWidget* parent, const QStringList& captions) {
    frmFinanceImport dialog(captions, parent);
    if (answerer())
        answerer()(dialog);
    else
        dialog.exec();
    return dialog.chosen();
}

} // namespace cvn::fin
