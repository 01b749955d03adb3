#pragma once
// Message boxes for the messages of the loads and catalogue core code.

#include "heatpumps/core/PumpMessages.h"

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

} // namespace cvn
