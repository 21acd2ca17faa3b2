/*
 * Passes tasks through a queue under one mutex to a thread that the first post() starts; the
 * destructor wakes that thread and joins it.
 */
#include "RecordWorker.h"

#include <utility>

RecordWorker::~RecordWorker()
{
    m_stopping = true;
    {
        const std::lock_guard lock(m_mutex);
        m_done = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

void RecordWorker::post(std::function<void()> task)
{
    {
        const std::lock_guard lock(m_mutex);
        m_tasks.push_back(std::move(task));
        if (!m_thread.joinable())
            m_thread = std::thread(&RecordWorker::run, this);
    }
    m_wake.notify_one();
}

void RecordWorker::run()
{
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_done || !m_tasks.empty(); });
            // An empty queue here means m_done is set, so waiting tasks are run before the thread
            // ends.
            if (m_tasks.empty())
                return;
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
        }
        // Runs without the lock, so post() need not wait for a long task.
        task();
    }
}
