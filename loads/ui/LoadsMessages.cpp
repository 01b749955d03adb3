// Message boxes for the messages of the loads and catalogue core code.
#include "loads/ui/LoadsMessages.h"

#include "common/core/Resources.h"
#include "common/ui/MessageBox.h"
#include "heatpumps/core/PumpCatalogueFiles.h"
#include "loads/core/LoadsIO.h"

#include <QDir>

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

void HeldPumpMessages::showPumpMessage(const QString& text, PumpMessageStyle style, const QString& title) {
    m_held.append({text, style, title});
}

QString HeldPumpMessages::release(PumpMessageSink* tell) {
    QStringList texts;
    for (const Held& h : std::exchange(m_held, {})) {
        if (tell)
            tell->showPumpMessage(h.text, h.style, h.title);
        else
            texts << h.text;
    }
    return texts.join(QStringLiteral("\n\n"));
}

QString loadsWindowWithoutPumpsText(const QString& windowTitle, const QString& why) {
    const QString reason = why.isEmpty() ? catalogueListsNoSeriesText() : why;
    return ProgramText(19940, QStringLiteral("%1 cannot open without the heat pumps of the catalogue.\n\n%2"))
        .arg(windowTitle, reason);
}

void WindowPumpMessages::Sink::showPumpMessage(const QString& text, PumpMessageStyle style,
                                               const QString& title) {
    // Once for its cause (its words name the file and the line).
    if (!m_tells || m_owner.m_told.contains(text)) return;
    m_owner.m_told << text;
    MsgBoxPumpMessages(m_owner.m_parent).showPumpMessage(text, style, title);
}

} // namespace cvn
