// The Save command of a loads window, brought up to date from its loads.
#include "loads/ui/LoadsSaveCommand.h"

#include "common/ui/InputWidgets.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSet>
#include <QTextEdit>
#include <QWidget>
#include <utility>

namespace cvn {

namespace {

const QEvent::Type kRefresh = static_cast<QEvent::Type>(QEvent::registerEventType());

// Events that come by the hundred and change nothing a window holds: no
// refresh waits on them.
bool changesNothing(QEvent::Type type) {
    switch (type) {
    case QEvent::Paint:
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater:
    case QEvent::MouseMove:
    case QEvent::HoverMove:
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::ToolTip:
    case QEvent::StatusTip:
        return true;
    default:
        return false;
    }
}

} // namespace

LoadsSaveCommand::LoadsSaveCommand(QWidget* root, const LoadsWindowData& data, Unsaved unsaved)
    : m_root(root), m_data(data), m_unsaved(std::move(unsaved)) {
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
    if (QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance())
        connect(loop, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            // The events since the last wait have been handled, their nested
            // waits included: what they changed is what the command shows.
            if (!m_due) return;
            m_due = false;
            refresh();
        });
}

LoadsSaveCommand::~LoadsSaveCommand() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

void LoadsSaveCommand::watchControls() {
    if (!m_root) return;
    // After the window's own handlers: a box stores what is typed first.
    const auto after = [this] {
        // The window writing its own boxes stores nothing: the next wait will do.
        if (m_data.settingUnits)
            due();
        else
            refresh();
    };
    QSet<QWidget*> watched;
    const auto watch = [&](QWidget* w) {
        if (watched.contains(w)) return;
        watched.insert(w);
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            connect(b, &QAbstractButton::clicked, this, after);
            connect(b, &QAbstractButton::toggled, this, after);
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            connect(e, &QLineEdit::textChanged, this, after);
            connect(e, &QLineEdit::editingFinished, this, after);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            connect(c, qOverload<int>(&QComboBox::activated), this, after);
            connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this, after);
        } else if (auto* l = qobject_cast<QListWidget*>(w)) {
            connect(l, &QListWidget::itemSelectionChanged, this, after);
            connect(l, &QListWidget::currentRowChanged, this, after);
        } else if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) {
            connect(s, &QAbstractSpinBox::editingFinished, this, after);
        } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
            connect(t, &QTextEdit::textChanged, this, after);
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
            connect(p, &QPlainTextEdit::textChanged, this, after);
        }
    };
    for (QWidget* w : inputWidgets(m_root))
        watch(w);
    for (QAbstractButton* b : m_root->findChildren<QAbstractButton*>())
        watch(b);
    refresh();
}

void LoadsSaveCommand::refresh() {
    if (m_refreshing || !m_root) return;
    QAbstractButton* save = m_save;
    if (!save || !m_unsaved) return;
    // Between two states (a zone not there yet) the command waits for the next refresh.
    const std::optional<bool> unsaved = m_unsaved();
    if (unsaved && m_follower) m_follower();
    if (!unsaved || save->testAttribute(Qt::WA_ForceDisabled) == !*unsaved) return;
    m_refreshing = true;
    save->setEnabled(*unsaved);
    m_refreshing = false;
}

void LoadsSaveCommand::due() {
    m_due = true;
    if (m_posted) return;
    m_posted = true;
    QCoreApplication::postEvent(this, new QEvent(kRefresh));
}

bool LoadsSaveCommand::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != kRefresh && !m_refreshing && !changesNothing(type)) due();
    return QObject::eventFilter(watched, event);
}

bool LoadsSaveCommand::event(QEvent* event) {
    if (event->type() == kRefresh) {
        m_posted = false;
        refresh();
        return true;
    }
    return QObject::event(event);
}

} // namespace cvn
