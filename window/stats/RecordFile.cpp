#include "RecordFile.h"

#include <QCoreApplication>

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int LockWaitMs = 5000;

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Creates `folder` and its parents; returns why not, or an empty string.
QString makeFolder(const QString &folder)
{
    if (QFileInfo(folder).isDir() || QDir().mkpath(folder))
        return {};
    if (QFileInfo::exists(folder))
        return QCoreApplication::translate("RecordFile", "%1 is not a folder").arg(folder);
    // Once more by hand, for the system's reason.
    const int error = ::mkdir(QFile::encodeName(folder).constData(), 0755) == 0 ? 0 : errno;
    return QCoreApplication::translate("RecordFile", "cannot create %1: %2")
        .arg(folder, systemError(error ? error : EACCES));
}

// An exclusive lock on a file beside the records, held while it lives. The
// system drops it when its holder dies, however it dies, so no lock outlives
// a killed program.
class FileLock
{
public:
    explicit FileLock(const QString &path)
    {
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (m_fd < 0) {
            m_error = QCoreApplication::translate("RecordFile", "cannot create %1: %2")
                          .arg(path, systemError(errno));
            return;
        }
        QDeadlineTimer deadline(LockWaitMs);
        while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) {
                m_error = QCoreApplication::translate("RecordFile", "cannot lock %1: %2")
                              .arg(path, systemError(errno));
                return;
            }
            if (deadline.hasExpired()) {
                m_error = QCoreApplication::translate(
                    "RecordFile", "%1 stayed locked by another instance")
                              .arg(path);
                return;
            }
            ::usleep(2000);
        }
        m_locked = true;
    }
    ~FileLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    bool locked() const { return m_locked; }
    const QString &error() const { return m_error; }

private:
    int m_fd = -1;
    bool m_locked = false;
    QString m_error;
};

// Writes all of `bytes` to the end of the file at `path` in one write(), or
// nothing: a short write is cut off again. Returns why not, or an empty string.
QString appendWhole(const QString &path, const std::string &bytes, bool withHeader)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return QCoreApplication::translate("RecordFile", "cannot write %1: %2")
            .arg(path, systemError(errno));
    struct stat info
    { };
    off_t size = 0;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
        size = info.st_size;
    // A last line that lacks its newline gets one, so that this record stays
    // a line of its own.
    char last = '\n';
    if (size > 0 && ::pread(fd, &last, 1, size - 1) != 1)
        last = '\n';
    std::string whole;
    if (size == 0 && withHeader)
        whole.append(GameRecord::Header).append("\n");
    else if (last != '\n')
        whole.append("\n");
    whole.append(bytes);
    const ssize_t written = ::write(fd, whole.data(), whole.size());
    const int error = errno;
    QString why;
    if (written != ssize_t(whole.size())) {
        if (written > 0 && ::ftruncate(fd, size) != 0)
            why = QCoreApplication::translate(
                "RecordFile", " (and a part of a line is left at its end)");
        why.prepend(QCoreApplication::translate("RecordFile", "cannot write %1: %2")
                        .arg(path, systemError(written < 0 ? error : ENOSPC)));
    } else {
        ::fdatasync(fd);
    }
    ::close(fd);
    return why;
}

struct Parsed
{
    std::vector<GameRecord> records;
    std::string damaged; // the damaged lines, each with its newline
    int damagedCount = 0;
    bool needsRewrite = false;
};

Parsed parse(std::string_view text)
{
    Parsed parsed;
    // A file that starts without the header, or ends without a newline, is
    // rewritten even when every line is good.
    parsed.needsRewrite = !text.empty()
        && (!text.starts_with(GameRecord::Header)
            || (text.size() > GameRecord::Header.size() && text[GameRecord::Header.size()] != '\n')
            || !text.ends_with('\n'));
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty() || line == GameRecord::Header)
            continue;
        if (auto record = GameRecord::parse(line)) {
            parsed.records.push_back(std::move(*record));
        } else {
            parsed.damaged.append(line).append("\n");
            ++parsed.damagedCount;
            parsed.needsRewrite = true;
        }
    }
    return parsed;
}

} // namespace

QString RecordFile::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/quillory");
}

RecordFile::RecordFile(const QString &folder) : m_folder(folder) { }

QString RecordFile::path() const
{
    return m_folder + QStringLiteral("/games.tsv");
}

QString RecordFile::lockPath() const
{
    return path() + QStringLiteral(".lock");
}

QString RecordFile::damagedPath() const
{
    return path() + QStringLiteral(".damaged");
}

RecordFile::Contents RecordFile::read() const
{
    Contents contents;
    const QFileInfo info(path());
    if (!info.exists())
        return contents;
    if (!info.isFile()) {
        contents.error
            = QCoreApplication::translate("RecordFile", "%1 is not a plain file").arg(path());
        return contents;
    }
    // The lock keeps a writer from appending between the read and a repair;
    // without it (a folder that cannot be written) the file is only read.
    const FileLock lock(lockPath());
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly)) {
        contents.error = QCoreApplication::translate("RecordFile", "cannot read %1: %2")
                             .arg(path(), file.errorString());
        return contents;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    Parsed parsed = parse(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    contents.records = std::move(parsed.records);
    contents.damaged = parsed.damagedCount;
    if (!parsed.needsRewrite)
        return contents;
    if (!lock.locked()) {
        if (contents.damaged > 0)
            contents.error = lock.error();
        return contents;
    }
    if (!parsed.damaged.empty()) {
        contents.error = appendWhole(damagedPath(), parsed.damaged, false);
        if (!contents.error.isEmpty())
            return contents;
    }
    QSaveFile repaired(path());
    std::string text(GameRecord::Header);
    text += "\n";
    for (const GameRecord &record : contents.records)
        text.append(record.line()).append("\n");
    if (!repaired.open(QIODevice::WriteOnly)
        || repaired.write(text.data(), qint64(text.size())) != qint64(text.size())
        || !repaired.commit())
        contents.error = QCoreApplication::translate("RecordFile", "cannot rewrite %1: %2")
                             .arg(path(), repaired.errorString());
    return contents;
}

QString RecordFile::append(const GameRecord &record) const
{
    if (QString why = makeFolder(m_folder); !why.isEmpty())
        return why;
    const FileLock lock(lockPath());
    if (!lock.locked())
        return lock.error();
    return appendWhole(path(), record.line() + "\n", true);
}

QString RecordFile::moveAside(QString *movedTo) const
{
    const FileLock lock(lockPath());
    if (!lock.locked())
        return lock.error();
    if (!QFileInfo::exists(path()))
        return {};
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = m_folder + QStringLiteral("/games-%1.tsv").arg(stamp);
    // Two resets within a second keep both files.
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = m_folder + QStringLiteral("/games-%1-%2.tsv").arg(stamp).arg(n);
    if (::rename(QFile::encodeName(path()).constData(), QFile::encodeName(target).constData()) != 0)
        return QCoreApplication::translate("RecordFile", "cannot rename %1: %2")
            .arg(path(), systemError(errno));
    if (movedTo)
        *movedTo = target;
    return {};
}
