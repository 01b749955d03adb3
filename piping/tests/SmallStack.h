#pragma once
// Runs work on a thread of its own whose stack is far smaller than the main
// thread's: a walk that nests one call per level of a deep tree runs out of
// it, where on the main thread it might still fit.

#include <QThread>
#include <functional>
#include <memory>

namespace cvn::piping::test {

inline constexpr unsigned kSmallStackBytes = 512 * 1024;

inline void runOnSmallStack(const std::function<void()>& work) {
    std::unique_ptr<QThread> thread(QThread::create(work));
    thread->setStackSize(kSmallStackBytes);
    thread->start();
    thread->wait();
}

} // namespace cvn::piping::test
