/*
 * Holds the file calls that RecordFile builds on: opening a regular file and nothing else, syncing
 * a folder, and wording a system error. Failures come back as a translated text, and
 * openPlainFile() also leaves errno set, as its callers choose by it.
 */
#include "RecordIo.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A new or renamed entry is on disk only once its folder is synced, so for /a/b this syncs /a.
QString syncFolderOf(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    const int fd
        = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int error = fd < 0 || ::fsync(fd) != 0 ? errno : 0;
    if (fd >= 0)
        ::close(fd);
    if (error == 0)
        return {};
    return QCoreApplication::translate("RecordFile", "cannot write %1 to disk: %2")
        .arg(folder, systemError(error));
}

int openPlainFile(const QString &path, int flags, QString *why)
{
    const QByteArray name = QFile::encodeName(path);
    const auto notPlain = [&] {
        if (why)
            *why = QCoreApplication::translate("RecordFile", "%1 is not a plain file").arg(path);
        // Unlike ENOENT or EACCES, this leads no caller to take the file as absent or to try
        // another mode.
        errno = EINVAL;
        return -1;
    };
    struct stat info
    { };
    if (::stat(name.constData(), &info) == 0 && !S_ISREG(info.st_mode))
        return notPlain();
    // O_NONBLOCK keeps the open from hanging on a FIFO put there since the stat().
    const int fd = ::open(name.constData(), flags | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) {
        // Saved because building the texts may change errno, and put back before the return.
        const int error = errno;
        if (error == ENXIO) // a FIFO that has no reader
            return notPlain();
        if (why && error == ENOTDIR) {
            *why = QCoreApplication::translate("RecordFile", "%1 is not a folder")
                       .arg(QFileInfo(path).absolutePath());
        } else if (why && (flags & O_ACCMODE) == O_RDONLY) {
            *why = QCoreApplication::translate("RecordFile", "cannot read %1: %2")
                       .arg(path, systemError(error));
        } else if (why) {
            *why = QCoreApplication::translate("RecordFile", "cannot write %1: %2")
                       .arg(path, systemError(error));
        }
        errno = error;
        return -1;
    }
    // Checks what was really opened, as the path may have changed since the stat().
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return notPlain();
    }
    // Reads and writes of a plain file wait as ever.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}
