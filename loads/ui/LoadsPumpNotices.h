#pragma once
// The notices of both loads windows' heat pumps: what an evaluation met
// outside a pump's ratings, told in one message, unless a design run updates
// the pumps and tells their notices itself.

#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace cvn {

class LoadsPumpNotices {
public:
    explicit LoadsPumpNotices(QWidget* window) : m_window(window) {}

    // Tells the notes (none: nothing), unless quiet.
    void tell(const std::vector<QString>& notes) const;
    // Runs the update with the notices held back.
    void quietly(const std::function<void()>& update);

private:
    QWidget* m_window;
    bool m_quiet = false;
};

} // namespace cvn
