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
    // Passes what was held on to `tell` (the window's own, which tells each
    // cause once), or, with none, gives it back as one text (empty when
    // nothing was held).
    QString release(PumpMessageSink* tell);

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

// The catalogue readers' messages of one loads window, each told once, and
// only where the user chooses a heat pump (the selection and details
// panels, atChoice): the reads the window makes on its own (its opening, a
// link, a new zone, a design's run) say nothing (quiet), and a design's run
// names the unit it could not use instead.
class WindowPumpMessages {
public:
    explicit WindowPumpMessages(QWidget* parent)
        : m_parent(parent), m_choice(*this, true), m_quiet(*this, false) {}
    PumpMessageSink& atChoice() { return m_choice; }
    PumpMessageSink& quiet() { return m_quiet; }

private:
    class Sink : public PumpMessageSink {
    public:
        Sink(WindowPumpMessages& owner, bool tells) : m_owner(owner), m_tells(tells) {}
        void showPumpMessage(const QString& text, PumpMessageStyle style, const QString& title) override;

    private:
        WindowPumpMessages& m_owner;
        bool m_tells;
    };
    QWidget* m_parent;
    QStringList m_told;
    Sink m_choice, m_quiet;
};

// A sink that tells nothing.
class SilentPumpMessages : public PumpMessageSink {
public:
    void showPumpMessage(const QString&, PumpMessageStyle, const QString&) override {}
};

} // namespace cvn
