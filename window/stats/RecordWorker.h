#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// A thread of its own for work on the records that may wait (for the lock,
// for the disk, for a file that does not answer), so that the window's thread
// never does. Tasks run one at a time, in the order posted. Destruction runs
// the tasks still waiting (a game still to be kept is kept), with stopping()
// set for the ones that may end early, then ends the thread.
class RecordWorker
{
public:
    RecordWorker() = default;
    ~RecordWorker();
    RecordWorker(const RecordWorker &) = delete;
    RecordWorker &operator=(const RecordWorker &) = delete;

    void post(std::function<void()> task);
    // True once the worker is being destroyed.
    const std::atomic<bool> &stopping() const { return m_stopping; }

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_tasks;
    bool m_done = false;
    std::atomic<bool> m_stopping = false;
    std::thread m_thread; // started with the first task
};
