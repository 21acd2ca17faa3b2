/*
 * Opens the lock file, creating it if needed, and tries for the lock about every 5 ms until it is
 * taken, an error comes or the time is up. Nothing is thrown, so a caller must ask locked() before
 * touching the records.
 */
#include "FileLock.h"

#include "RecordIo.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

FileLock::FileLock(const QString &path, int waitMs)
{
    // Not blocking on open: a FIFO put where the lock belongs cannot hold the thread.
    m_fd = ::open(
        QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (m_fd < 0) {
        m_error = QCoreApplication::translate("RecordFile", "cannot create %1: %2")
                      .arg(path, systemError(errno));
        return;
    }
    const QDeadlineTimer deadline(waitMs);
    // The deadline is looked at only after a failed try, so even a wait of 0 tries once.
    while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            m_error = QCoreApplication::translate("RecordFile", "cannot lock %1: %2")
                          .arg(path, systemError(errno));
            return;
        }
        if (deadline.hasExpired()) {
            m_error = QCoreApplication::translate(
                "RecordFile", "the records are locked by another program");
            return;
        }
        ::usleep(5000);
    }
    m_locked = true;
}

FileLock::~FileLock()
{
    // Closing lets go of the lock; the file stays for the next holder.
    if (m_fd >= 0)
        ::close(m_fd);
}
