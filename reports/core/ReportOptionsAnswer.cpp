// The answer of a report options dialog to the window whose Print was pressed.
#include "reports/core/ReportOptionsAnswer.h"

namespace cvn {

void ReportOptionsAnswer::ok(int checked) {
    if (m_windowPrintsThem && checked >= 0) m_give(checked + 1);
    m_answered = true;
}

void ReportOptionsAnswer::cancel() {
    m_give(0);
    m_answered = true;
}

void ReportOptionsAnswer::dismissed() {
    if (!m_answered) cancel();
}

} // namespace cvn
