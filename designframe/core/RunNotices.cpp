#include "designframe/core/RunNotices.h"

#include "heatpumps/core/PumpEnvelope.h"

#include <utility>

namespace cvn {

QString RunNotices::toTell(const QString& text, const QByteArray& inputs, bool held) {
    const QString notice = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts).join(QLatin1Char('\n'));
    if (notice.isEmpty()) return {};
    if (held) {
        if (!m_held.contains(notice)) m_held << notice;
        return {};
    }
    forgetUnless(inputs);
    const QString cause = pumpNoticeCause(notice);
    if (m_toldCauses.contains(cause)) return {};
    m_toldCauses << cause;
    return notice;
}

void RunNotices::forgetUnless(const QByteArray& inputs) {
    if (inputs == m_inputs) return;
    m_inputs = inputs;
    m_toldCauses.clear();
}

QStringList RunNotices::takeHeld() {
    return std::exchange(m_held, {});
}

} // namespace cvn
