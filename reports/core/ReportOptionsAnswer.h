#pragma once
// What a report options dialog answers the window whose Print was pressed:
// OK gives the report whose option is checked (1 for the first option), when
// the window prints those reports; Cancel gives 0 (no report), and so do Esc
// and the close box while the dialog has not answered. A dialog answered
// gives nothing more when it goes: an earlier print's choice never prints
// again by accident.

#include <functional>
#include <utility>

namespace cvn {

class ReportOptionsAnswer {
public:
    // `give` stores the answer in the window; `windowPrintsThem` is false for
    // a window whose Print offers none of the dialog's reports.
    ReportOptionsAnswer(std::function<void(int option)> give, bool windowPrintsThem)
        : m_give(std::move(give)), m_windowPrintsThem(windowPrintsThem) {}

    // The option checked, from 0 (-1 when none is): any list of buttons
    // with isChecked().
    template <typename Buttons> static int checkedIndex(const Buttons& buttons) {
        int i = 0;
        for (const auto* b : buttons) {
            if (b->isChecked()) return i;
            ++i;
        }
        return -1;
    }

    // OK with the option at `checked` (-1 none).
    void ok(int checked);
    // Cancel.
    void cancel();
    // Esc or the close box.
    void dismissed();
    bool answered() const { return m_answered; }

private:
    std::function<void(int)> m_give;
    bool m_windowPrintsThem;
    bool m_answered = false;
};

} // namespace cvn
