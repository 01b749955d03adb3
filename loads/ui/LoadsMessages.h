#pragma once
// Message boxes for the messages of the loads and catalogue core code.

#include "heatpumps/core/PumpMessages.h"

#include <QStringList>

class QWidget;

namespace cvn {

// Routes the messages of the loads core code (cvn::showLoadsMessage) to
// message boxes; done once, by the first loads procedure that needs it.
void ensureLoadsMessageBoxes();

// The catalogue readers' messages as message boxes over a window.
class MsgBoxPumpMessages : public PumpMessageSink {
public:
    explicit MsgBoxPumpMessages(QWidget* parent) : m_parent(parent) {}
    void showPumpMessage(const QString& text, PumpMessageStyle style, const QString& title) override;

private:
    QWidget* m_parent;
};

// The catalogue readers' messages held back: shown over a window that goes
// on, or kept as why a window cannot open (it shows no message then; the
// opener tells why in one).
class HeldPumpMessages : public PumpMessageSink {
public:
    void showPumpMessage(const QString& text, PumpMessageStyle style, const QString& title) override;
    // Shows what was held over `parent` (show), or gives it back as one text
    // (empty when nothing was held).
    QString release(QWidget* parent, bool show);

private:
    struct Held {
        QString text;
        PumpMessageStyle style;
        QString title;
    };
    QList<Held> m_held;
};

// Why a loads window cannot open: it has no heat pumps (`why`: what the
// catalogue's reading said, or empty when it read a catalogue without series).
QString loadsWindowWithoutPumpsText(const QString& windowTitle, const QString& why);

} // namespace cvn
