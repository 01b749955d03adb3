#pragma once
// A handler's run that takes one step once it and every handler it runs
// are done: a window's handlers run each other (a fluid chosen chooses its
// freezing point), and what is judged of the outcome is judged once, on the
// state the outermost leaves.

#include <functional>

namespace cvn {

struct ChangeDepth {
    int depth = 0;
    std::function<void()> whenDone; // run as the outermost handler ends
};

class OutermostChange {
public:
    explicit OutermostChange(ChangeDepth& d) : m_d(d) { ++m_d.depth; }
    ~OutermostChange() {
        if (--m_d.depth == 0 && m_d.whenDone) m_d.whenDone();
    }
    OutermostChange(const OutermostChange&) = delete;
    OutermostChange& operator=(const OutermostChange&) = delete;

private:
    ChangeDepth& m_d;
};

} // namespace cvn
