// The piping window's multi-select panel: its check boxes and value options list.
#include "piping/ui/PipingDisplayOptionsPanel.h"

#include "common/core/Resources.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <utility>

namespace cvn::piping {

namespace {
constexpr int PositionRole = Qt::UserRole;
const char* const kBoxMenuItems[4] = {"mnuDisplayPipePair", "mnuDisplayCircuit", "mnuDisplaySupply",
                                      "mnuDisplayReturn"};
} // namespace

PipingDisplayOptionsPanel::PipingDisplayOptionsPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("frmMultiSelect"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto* v = new QVBoxLayout(this);
    auto* title = new QHBoxLayout;
    lblPipingTitle = new QLabel(this);
    lblPipingTitle->setObjectName(QStringLiteral("lblPipingTitle_10"));
    lblCloseMultiSelect = new QLabel(QStringLiteral("X"), this);
    lblCloseMultiSelect->setObjectName(QStringLiteral("lblCloseMultiSelect"));
    lblCloseMultiSelect->setCursor(Qt::PointingHandCursor);
    for (QLabel* l : {lblPipingTitle, lblCloseMultiSelect})
        l->installEventFilter(this);
    title->addWidget(lblPipingTitle, 1);
    title->addWidget(lblCloseMultiSelect);
    v->addLayout(title);
    frmMultiSelectInside = new QFrame(this);
    frmMultiSelectInside->setObjectName(QStringLiteral("frmMultiSelectInside"));
    auto* boxes = new QVBoxLayout(frmMultiSelectInside);
    for (int i = 0; i < 2; ++i) {
        chkUnitType[size_t(i)] = new QCheckBox(frmMultiSelectInside);
        chkUnitType[size_t(i)]->setObjectName(QStringLiteral("chkUnitType_%1").arg(i));
        chkPipeNumber[size_t(i)] = new QCheckBox(frmMultiSelectInside);
        chkPipeNumber[size_t(i)]->setObjectName(QStringLiteral("chkPipeNumber_%1").arg(i));
    }
    for (QCheckBox* b : {chkUnitType[0], chkUnitType[1], chkPipeNumber[0], chkPipeNumber[1]})
        boxes->addWidget(b);
    for (int i = 0; i < 4; ++i) {
        QCheckBox* b = i < 2 ? chkUnitType[size_t(i)] : chkPipeNumber[size_t(i - 2)];
        connect(b, &QCheckBox::clicked, this, [this, i] {
            if (updatingControls) return;
            emit toggleRequested(QLatin1String(kBoxMenuItems[i]));
        });
    }
    v->addWidget(frmMultiSelectInside);
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line2_1"));
    line->setFrameShape(QFrame::HLine);
    v->addWidget(line);
    lsvMultiSelect = new QListWidget(this);
    lsvMultiSelect->setObjectName(QStringLiteral("lsvMultiSelect"));
    lsvMultiSelect->setSelectionMode(QAbstractItemView::MultiSelection);
    v->addWidget(lsvMultiSelect, 1);
    connect(lsvMultiSelect, &QListWidget::itemChanged, this, &PipingDisplayOptionsPanel::itemChanged);
    // A click on the text toggles as a click on the box would; the item stays unselected.
    connect(lsvMultiSelect, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        lsvMultiSelect->clearSelection();
        // A click on the check box was toggled by itemChanged just before.
        if (std::exchange(m_boxToggled, false) || updatingControls) return;
        queueToggle(item->data(PositionRole).toInt());
    });
    setVisible(false);
}

void PipingDisplayOptionsPanel::setTexts() {
    lblPipingTitle->setText(QLatin1Char(' ') + GetResourceText(12498));
    chkPipeNumber[0]->setText(GetResourceText(12412) + QStringLiteral(" 1"));
    chkPipeNumber[1]->setText(QLatin1Char('(') + GetResourceText(12412) + QStringLiteral(" 2)"));
    chkUnitType[0]->setText(GetResourceText(12411));
    chkUnitType[1]->setText(GetResourceText(9119));
}

void PipingDisplayOptionsPanel::showOptions(const PipingDisplayOptions& o) {
    updatingControls = true;
    chkUnitType[0]->setChecked(o.pipePair);
    chkUnitType[1]->setChecked(o.circuit);
    chkPipeNumber[0]->setChecked(o.supply);
    chkPipeNumber[1]->setChecked(o.ret);
    updatingControls = false;
    FillMultiSelectList(o);
}

void PipingDisplayOptionsPanel::FillMultiSelectList(const PipingDisplayOptions& o) {
    const bool was = updatingControls;
    updatingControls = true;
    lsvMultiSelect->clear();
    for (int position = 1; position <= kDisplayValueCount; ++position) {
        auto* item = new QListWidgetItem(displayOptionText(position), lsvMultiSelect);
        item->setData(PositionRole, position);
        item->setData(Qt::UserRole + 1, QStringLiteral("K-%1").arg(position));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(displayOptionValue(o, position) ? Qt::Checked : Qt::Unchecked);
    }
    lsvMultiSelect->scrollToTop();
    lsvMultiSelect->clearSelection();
    updatingControls = was;
}

void PipingDisplayOptionsPanel::ToggleMultiSelectOption(int position) {
    const QString menu = displayOptionMenuName(position);
    if (!menu.isEmpty()) emit toggleRequested(menu);
}

void PipingDisplayOptionsPanel::itemChanged(QListWidgetItem* item) {
    if (updatingControls) return;
    m_boxToggled = true;
    queueToggle(item->data(PositionRole).toInt());
}

void PipingDisplayOptionsPanel::queueToggle(int position) {
    // After the list's own click handling: the toggle refills the list.
    QMetaObject::invokeMethod(
        this,
        [this, position] {
            m_boxToggled = false;
            ToggleMultiSelectOption(position);
        },
        Qt::QueuedConnection);
}

bool PipingDisplayOptionsPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        (watched == lblPipingTitle || watched == lblCloseMultiSelect))
        emit toggleRequested(QStringLiteral("mnuDisplayMultiSelect"));
    return QFrame::eventFilter(watched, event);
}

} // namespace cvn::piping
