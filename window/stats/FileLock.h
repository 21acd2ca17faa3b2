#pragma once

#include <QString>

#include <atomic>

// An exclusive flock() on a file beside the records, held while it lives. The
// system drops it when its holder dies, however it dies, so no lock outlives a
// killed program. Taking it may wait, up to WaitMs, for another program to let
// go: it is only ever taken off the window's thread.
class FileLock
{
public:
    static constexpr int WaitMs = 5000;

    explicit FileLock(const QString &path, int waitMs = WaitMs);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    bool locked() const { return m_locked; }
    // Why it was not taken: the records are locked by another program, or the
    // lock file cannot be made.
    const QString &error() const { return m_error; }

private:
    int m_fd = -1;
    bool m_locked = false;
    QString m_error;
};
