// The notices of both loads windows' heat pumps, and their quiet design-run update.
#include "loads/ui/LoadsPumpNotices.h"

#include "common/ui/MessageBox.h"
#include "heatpumps/core/PumpEnvelope.h"

#include <utility>

namespace cvn {

void LoadsPumpNotices::tell(const std::vector<QString>& notes) const {
    if (notes.empty() || m_quiet) return;
    MsgBox(m_window, pumpNotesText(notes), vbOKOnly | vbExclamation);
}

void LoadsPumpNotices::quietly(const std::function<void()>& update) {
    const bool was = std::exchange(m_quiet, true);
    update();
    m_quiet = was;
}

} // namespace cvn
