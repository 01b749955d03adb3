// The design module selection dialog of the AutoCAD grid export.
#include "app/ui/frmExportGrid.h"

#include "app/core/WindowRegistry.h"
#include "common/core/Resources.h"
#include "common/ui/LanguageFonts.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace cvn {

// Asks which of the given windows the grid export should use and leaves the answer in the
// registry's GBDesignerIndex pair. The list is filled in the order of m_entries, so a row number
// is also an index into it, and cmdOK_Click turns it into the entry's slot. The caller reads the
// pair after the dialog ends; the Cancel button sets both halves to -1.
frmExportGrid::frmExportGrid(cvn::app::WindowRegistry& registry, const QList<Entry>& boreholeWindows,
                             QWidget* parent)
    : QDialog(parent), m_registry(registry), m_entries(boreholeWindows) {
    setObjectName(QStringLiteral("frmExportGrid"));
    setModal(true);
    auto* outer = new QVBoxLayout(this);
    fraDesign = new QGroupBox(this);
    fraDesign->setObjectName(QStringLiteral("fraDesign"));
    outer->addWidget(fraDesign);
    auto* inner = new QVBoxLayout(fraDesign);
    lblSelect = new QLabel(fraDesign);
    lblSelect->setObjectName(QStringLiteral("lblSelect"));
    inner->addWidget(lblSelect);
    lstDesigns = new QListWidget(fraDesign);
    lstDesigns->setObjectName(QStringLiteral("lstDesigns"));
    inner->addWidget(lstDesigns);
    auto* buttons = new QHBoxLayout;
    cmdOK = new QPushButton(this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    outer->addLayout(buttons);

    applyLanguageFonts(this);
    setWindowTitle(ResourceTextOr(6570, QStringLiteral("Export Grid")));
    fraDesign->setTitle(ResourceTextOr(11282, QStringLiteral("Design Module Selection")));
    lblSelect->setText(ResourceTextOr(6571, QStringLiteral("Select the design module to use:")));
    cmdOK->setText(ResourceTextOr(9310, QStringLiteral("OK")));
    cmdCancel->setText(ResourceTextOr(2861, QStringLiteral("Cancel")));
    for (const Entry& e : m_entries)
        lstDesigns->addItem(e.caption);
    // Starts on the last entry, row 2 of three; an empty list gets no selection.
    if (lstDesigns->count() > 0) lstDesigns->setCurrentRow(lstDesigns->count() - 1);

    connect(cmdOK, &QPushButton::clicked, this, &frmExportGrid::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmExportGrid::cmdCancel_Click);
    // The first click of a double click has already made the item current, so cmdOK_Click can read
    // the row itself.
    connect(lstDesigns, &QListWidget::itemDoubleClicked, this, [this] { cmdOK_Click(); });
}

void frmExportGrid::cmdOK_Click() {
    const int row = lstDesigns->currentRow();
    // With no row selected, as in an empty list, the dialog stays open and the registry is
    // untouched.
    if (row < 0 || row >= m_entries.size()) return;
    m_registry.GBDesignerIndex[0] = 0;
    m_registry.GBDesignerIndex[1] = m_entries[row].slot;
    accept();
}

void frmExportGrid::cmdCancel_Click() {
    // OK puts 0 in the first element, so -1 there tells a cancelled choice from a made one.
    m_registry.GBDesignerIndex[0] = -1;
    m_registry.GBDesignerIndex[1] = -1;
    reject();
}

} // namespace cvn
