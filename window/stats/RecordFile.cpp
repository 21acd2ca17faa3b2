/*
 * Changes the games file in three ways: append() adds a game, setAside() takes the damaged lines
 * out, moveAside() renames it. Each holds the lock from before it looks at the file until it
 * returns, so that a size or an ending read early still holds at the write for all who take the
 * lock. append() reads the tail through endingOf() to choose the time and a leading newline;
 * setAside() builds a new file and swaps it in by rename. Both try to take back a half-done
 * change, and failures come back as text, empty when there is none.
 */
#include "RecordFile.h"

#include "FileLock.h"
#include "RecordIo.h"
#include "RecordLine.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How much of the file's end endingOf() reads, so that an append costs the same however long the
// file is.
constexpr std::size_t TailBytes = 4096;

// Creates `folder` and its parents; returns why not, or an empty string.
QString makeFolder(const QString &folder)
{
    if (QFileInfo(folder).isDir())
        return {};
    if (QDir().mkpath(folder))
        return syncFolderOf(folder);
    if (QFileInfo::exists(folder))
        return QCoreApplication::translate("RecordFile", "%1 is not a folder").arg(folder);
    // Once more by hand, for the system's reason.
    const int error = ::mkdir(QFile::encodeName(folder).constData(), 0755) == 0 ? 0 : errno;
    return QCoreApplication::translate("RecordFile", "cannot create %1: %2")
        .arg(folder, systemError(error ? error : EACCES));
}

// Carries on after a short write or an interrupted one. A write of 0 bytes sets ENOSPC, so that
// errno holds a reason whenever this returns false.
bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

// What the end of a file says before a record is appended: whether a newline
// must come first, and the time of its last whole record.
struct Ending
{
    bool newlineFirst = false;
    std::optional<std::int64_t> lastTime;
};

// Reads the tail once for both answers. For "A\nB\nC" the last whole line is B, and newlineFirst
// is set because C has no newline; for "A\nB\n" it is B again, with no newline needed. lastTime
// stays empty when that line is not a record, as when the file holds only its header.
Ending endingOf(int fd, off_t size, bool readable)
{
    Ending ending;
    if (size == 0)
        return ending;
    std::string tail(std::size_t(std::min<off_t>(size, TailBytes)), '\0');
    // Unknown (the file cannot be read): a newline first costs a blank line at most.
    if (!readable
        || ::pread(fd, tail.data(), tail.size(), size - off_t(tail.size())) != ssize_t(tail.size()))
        return Ending {true, std::nullopt};
    ending.newlineFirst = tail.back() != '\n';
    // The last whole line: before the last newline, after the one before it.
    const std::size_t lastNewline = tail.rfind('\n');
    // No newline in the tail means no whole line in it, so there is no time to take.
    if (lastNewline == std::string::npos)
        return ending;
    const std::string_view whole = std::string_view(tail).substr(0, lastNewline);
    const std::size_t start = whole.rfind('\n');
    if (start == std::string_view::npos && tail.size() < std::size_t(size))
        return ending; // it began before the tail: no record is that long
    const std::string_view line = whole.substr(start == std::string_view::npos ? 0 : start + 1);
    if (RecordLine::classify(
            line.substr(0, RecordLine::HeadLimit), line.size() > RecordLine::HeadLimit)
        == RecordLine::Kind::Record)
        ending.lastTime = GameRecord::timeValue(line.substr(0, line.find('\t')));
    return ending;
}

std::int64_t microsNow()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Where a repair writes: the file a symbolic link leads to, beside itself.
QString resolved(const QString &path)
{
    // Given a null buffer, realpath() allocates the result, which is freed here. A path it cannot
    // resolve is used as it stands.
    char *real = ::realpath(QFile::encodeName(path).constData(), nullptr);
    if (!real)
        return path;
    const QString target = QFile::decodeName(real);
    std::free(real);
    return target;
}

} // namespace

QString RecordFile::defaultFolder()
{
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    const QString base
        = QDir::isAbsolutePath(data) ? data : QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(base) + QStringLiteral("/quillory");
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

QString RecordFile::append(GameRecord &record) const
{
    if (QString why = makeFolder(m_folder); !why.isEmpty())
        return why;
    const FileLock lock(lockPath());
    if (!lock.locked())
        return lock.error();
    const QByteArray name = QFile::encodeName(path());
    struct stat info
    { };
    // Asked before the open, which may create the file: the folder needs a sync at the end only
    // for a new name.
    const bool existed = ::stat(name.constData(), &info) == 0;
    QString why;
    bool readable = true;
    // Opened for reading too, as endingOf() reads the tail through the same descriptor.
    int fd = openPlainFile(path(), O_RDWR | O_APPEND | O_CREAT, &why);
    if (fd < 0 && errno == EACCES) {
        // A file that can be written but not read still takes the game.
        readable = false;
        why.clear();
        fd = openPlainFile(path(), O_WRONLY | O_APPEND | O_CREAT, &why);
    }
    if (fd < 0)
        return why;
    // Also the length to cut back to if the write fails.
    const off_t size = ::fstat(fd, &info) == 0 ? info.st_size : 0;
    const Ending ending = endingOf(fd, size, readable);
    // Keeps times rising even when the clock was set back: with a last record at 5000000 and a
    // clock at 4999000, the game gets 5000001. With no last time the clock wins.
    record.time = GameRecord::timeText(std::max(microsNow(), ending.lastTime.value_or(0) + 1));
    const std::string line = record.line();
    // The line must parse as a reader would parse it, and this is checked before a byte is
    // written, so a refused game adds nothing to the file.
    if (!GameRecord::parse(line)) {
        ::close(fd);
        return QCoreApplication::translate(
            "RecordFile", "a game of more than %1 matches is not kept")
            .arg(GameRecord::MostMatches);
    }
    std::string whole;
    if (size == 0)
        whole.append(GameRecord::WrittenHeader).append("\n");
    else if (ending.newlineFirst)
        whole.append("\n");
    whole.append(line).append("\n");

    // One write() for the header or newline and the line together, not writeAll(): a reader takes
    // no lock, and a second write would let it see the line in halves. A short write counts as a
    // full disk and is cut off again below.
    const ssize_t written = ::write(fd, whole.data(), whole.size());
    int error = written < 0 ? errno : written != ssize_t(whole.size()) ? ENOSPC : 0;
    // Only a line on disk is a record: a failed sync undoes it, as a short write.
    if (error == 0 && ::fdatasync(fd) != 0)
        error = errno;
    if (error != 0) {
        why = QCoreApplication::translate("RecordFile", "cannot write %1: %2")
                  .arg(path(), systemError(error));
        if (written > 0 && (::ftruncate(fd, size) != 0 || ::fdatasync(fd) != 0))
            why += QCoreApplication::translate(
                "RecordFile", " (and a part of a line is left at its end)");
    }
    // close() can report a write error too; an earlier reason is kept over it.
    if (::close(fd) != 0 && error == 0)
        why = QCoreApplication::translate("RecordFile", "cannot write %1: %2")
                  .arg(path(), systemError(errno));
    if (why.isEmpty() && !existed)
        why = syncFolderOf(path());
    return why;
}

RecordFile::Repair RecordFile::setAside() const
{
    Repair repair;
    const FileLock lock(lockPath());
    if (!lock.locked()) {
        repair.error = lock.error();
        return repair;
    }
    const int in = openPlainFile(path(), O_RDONLY, &repair.error);
    if (in < 0) {
        // No file means nothing to repair, which is no failure. openPlainFile() leaves errno as
        // open() set it, so it can be tested here.
        if (errno == ENOENT)
            repair.error.clear();
        return repair;
    }
    struct stat info
    { };
    ::fstat(in, &info);
    const QString target = resolved(path());
    // The new file lies in the target's own folder because rename() cannot cross file systems.
    // mkostemp() puts the real name in place of the X's, so tempName is the one to unlink or
    // rename later.
    QByteArray tempName = QFile::encodeName(target) + ".XXXXXX";
    const int out = ::mkostemp(tempName.data(), O_CLOEXEC);
    // The count goes back to 0 as well, since lines counted while reading have not left the file.
    const auto cannotRewrite = [&](int error) {
        repair.setAside = 0;
        repair.error = QCoreApplication::translate("RecordFile", "cannot rewrite %1: %2")
                           .arg(path(), systemError(error));
        return repair;
    };
    if (out < 0) {
        // Saved before close(), which may change errno.
        const int error = errno;
        ::close(in);
        return cannotRewrite(error);
    }
    ::fchmod(out, info.st_mode & 07777);

    // The lines as they are, each judged as a reader judges it.
    std::string kept;
    std::string damaged;
    std::string current;
    bool first = true;
    int error = 0;
    // Files `current` under kept or damaged and empties it for the next line. Blank lines go to
    // neither, so a repair drops them.
    const auto takeLine = [&] {
        std::string_view line(current);
        // The mark is left out for the judging alone: `current` still has it, so a kept first line
        // is written back with it.
        if (first && line.starts_with(RecordLine::ByteOrderMark))
            line.remove_prefix(RecordLine::ByteOrderMark.size());
        first = false;
        const auto kind = RecordLine::classify(
            line.substr(0, RecordLine::HeadLimit), line.size() > RecordLine::HeadLimit);
        if (kind == RecordLine::Kind::Damaged) {
            damaged.append(current).append("\n");
            ++repair.setAside;
        } else if (kind != RecordLine::Kind::Blank) {
            kept.append(current).append("\n");
        }
        current.clear();
        // Kept lines go out about a mebibyte at a time, so a long file is not held in memory; the
        // damaged ones are all held, to be compared and appended in one piece.
        if (kept.size() >= (1 << 20) && error == 0) {
            if (!writeAll(out, kept))
                error = errno;
            kept.clear();
        }
    };
    std::vector<char> chunk(256 * 1024);
    for (;;) {
        const ssize_t got = ::read(in, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            error = errno;
            break;
        }
        if (got == 0)
            break;
        // A line may span chunks: with "ab" then "c\nd", `current` holds "ab", becomes "abc" and
        // is taken, and "d" waits for the next chunk or the end.
        for (std::string_view bytes(chunk.data(), std::size_t(got)); !bytes.empty();) {
            const std::size_t newline = bytes.find('\n');
            current.append(bytes.substr(0, newline));
            if (newline == std::string_view::npos)
                break;
            takeLine();
            bytes.remove_prefix(newline + 1);
        }
    }
    if (!current.empty())
        takeLine(); // the last line, given its newline
    ::close(in);
    if (error == 0 && repair.setAside > 0 && (!writeAll(out, kept) || ::fdatasync(out) != 0))
        error = errno;
    if (::close(out) != 0 && error == 0)
        error = errno;
    // With nothing damaged the new file is thrown away and the old one stays untouched, blank
    // lines included.
    if (error != 0 || repair.setAside == 0) {
        ::unlink(tempName.constData());
        return error ? cannotRewrite(error) : repair;
    }

    // Only now that the kept lines are on disk do the damaged ones go aside.
    QString why;
    const int aside = openPlainFile(damagedPath(), O_RDWR | O_APPEND | O_CREAT, &why);
    if (aside < 0) {
        ::unlink(tempName.constData());
        repair.setAside = 0;
        repair.error = why;
        return repair;
    }
    const off_t asideSize = ::fstat(aside, &info) == 0 ? info.st_size : 0;
    // Lines a repair appended and then was stopped from removing are there already.
    std::string end(std::min(damaged.size(), std::size_t(asideSize)), '\0');
    // Compares the file's last bytes with the whole damaged text: for 120 bytes of damage and a
    // file of 300, bytes 180 to 299. A shorter file cannot hold them, and the sizes then differ.
    const bool there = end.size() == damaged.size()
        && ::pread(aside, end.data(), end.size(), asideSize - off_t(end.size()))
            == ssize_t(end.size())
        && end == damaged;
    if (!there && (!writeAll(aside, damaged) || ::fdatasync(aside) != 0)) {
        why = QCoreApplication::translate("RecordFile", "cannot write %1: %2")
                  .arg(damagedPath(), systemError(errno));
        ::ftruncate(aside, asideSize);
        ::close(aside);
        ::unlink(tempName.constData());
        repair.setAside = 0;
        repair.error = why;
        return repair;
    }
    // The rename swaps the whole file at once: a reader that has the old one open goes on reading
    // it. If it fails, the damaged lines are still in the file, so those appended just now are cut
    // off again, but not those found there already.
    if (::rename(tempName.constData(), QFile::encodeName(target).constData()) != 0) {
        error = errno;
        if (!there) {
            ::ftruncate(aside, asideSize);
            ::fdatasync(aside);
        }
        ::close(aside);
        ::unlink(tempName.constData());
        return cannotRewrite(error);
    }
    ::close(aside);
    // The lines have moved by now, so the count stays even if this sync reports an error.
    repair.error = syncFolderOf(target);
    return repair;
}

QString RecordFile::moveAside(QString *movedTo) const
{
    const FileLock lock(lockPath());
    if (!lock.locked())
        return lock.error();
    // Nothing to rename counts as done, and `movedTo` is left as it was.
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
    return syncFolderOf(target);
}
