#pragma once
// Messages of the heat-pump core code. The core never shows a window: it
// hands each message to a sink, which a window implements with cvn::MsgBox
// (style vbOKOnly, plus vbExclamation for a warning).

#include <QString>

namespace cvn {

enum class PumpMessageStyle {
    Warning, // exclamation icon, OK button
    Plain,   // OK button only
};

class PumpMessageSink {
public:
    virtual ~PumpMessageSink() = default;
    // title empty: the program's default title
    virtual void showPumpMessage(const QString& text, PumpMessageStyle style, const QString& title) = 0;
};

} // namespace cvn
