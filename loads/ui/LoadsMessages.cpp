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

QString HeldPumpMessages::release(QWidget* parent, bool show) {
    QStringList texts;
    for (const Held& h : std::exchange(m_held, {})) {
        if (show)
            MsgBox(parent, h.text, h.style == PumpMessageStyle::Warning ? vbOKOnly | vbExclamation : vbOKOnly,
                   h.title);
        else
            texts << h.text;
    }
    return texts.join(QStringLiteral("\n\n"));
}

QString loadsWindowWithoutPumpsText(const QString& windowTitle, const QString& why) {
    const QString reason =
        why.isEmpty() ? ProgramText(19941, QStringLiteral("The catalogue \"%1\" lists no heat pump series."))
                            .arg(QDir::toNativeSeparators(PumpListFilePath()))
                      : why;
    return ProgramText(19940, QStringLiteral("%1 cannot open without the heat pumps of the catalogue.\n\n%2"))
        .arg(windowTitle, reason);
}

} // namespace cvn
