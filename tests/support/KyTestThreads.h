#pragma once

#include <QSemaphore>
#include <QThread>

namespace KyTest {

// Keeps as many of Qt's global pool threads busy as kyMayRunConcurrently
// allows (three per core) until it goes out of scope.
class SaturatedPool
{
public:
    SaturatedPool();
    ~SaturatedPool();
    SaturatedPool(const SaturatedPool &) = delete;
    SaturatedPool &operator=(const SaturatedPool &) = delete;

private:
    const int m_previousMaximum;
    QSemaphore m_started;
    QSemaphore m_release;
};

// Runs the work on a QThread of its own and returns its result.
template <class Work>
auto onOtherThread(Work work) -> decltype(work())
{
    decltype(work()) result{};
    QThread *thread = QThread::create([&] { result = work(); });
    thread->start();
    thread->wait();
    delete thread;
    return result;
}

} // namespace KyTest
