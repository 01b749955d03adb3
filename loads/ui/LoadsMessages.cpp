// Message boxes for the messages of the loads and catalogue core code.
#include "loads/ui/LoadsMessages.h"

#include "common/ui/MessageBox.h"
#include "loads/core/LoadsIO.h"

namespace cvn {

void ensureLoadsMessageBoxes() {
    static const bool installed = [] {
        setLoadsMessageSink([](const LoadsMessage& m) { MsgBox(nullptr, m.text, m.style); });
        return true;
    }();
    (void)installed;
}

void MsgBoxPumpMessages::showPumpMessage(const QString& text, PumpMessageStyle style, const QString& title) {
    MsgBox(m_parent, text, style == PumpMessageStyle::Warning ? vbOKOnly | vbExclamation : vbOKOnly, title);
}

void WindowPumpMessages::Sink::showPumpMessage(const QString& text, PumpMessageStyle style,
                                               const QString& title) {
    // Once for its cause (its words name the file and the line).
    if (!m_tells || m_owner.m_told.contains(text)) return;
    m_owner.m_told << text;
    MsgBoxPumpMessages(m_owner.m_parent).showPumpMessage(text, style, title);
}

} // namespace cvn
