/*
 * Keeps running totals over a growing file and reads only what follows the last whole line
 * counted. update() first checks that the file is the one it knows, by device, inode, size and a
 * few remembered bytes, and starts over if not. It then cuts chunks into lines for take(), moving
 * m_offset past each line as it is counted. A last line without its newline goes into m_tail
 * instead, which figures() and damaged() add on request.
 */
#include "RecordReader.h"

#include "RecordIo.h"
#include "RecordLine.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t ChunkSize = 64 * 1024;
constexpr std::size_t KeptBytes = 64;

} // namespace

RecordReader::RecordReader(const QString &path) : m_path(path) { }

// Inode 0 and offset 0 make the next update() take the file as new and count it from its first
// byte.
void RecordReader::restart()
{
    m_device = 0;
    m_inode = 0;
    m_offset = 0;
    m_lastBytes.clear();
    m_figures = {};
    m_damaged = 0;
    m_tailKind = Tail::None;
}

// Counts a line from its head alone, so a long line costs no more memory than HeadLimit bytes.
void RecordReader::take(std::string_view head, bool cut)
{
    GameRecord::Counts record;
    switch (RecordLine::classify(head, cut, &record)) {
    case RecordLine::Kind::Record:
        m_figures.add(record);
        break;
    case RecordLine::Kind::Damaged:
        ++m_damaged;
        break;
    case RecordLine::Kind::Blank:
    case RecordLine::Kind::Header:
        break;
    }
}

QString RecordReader::update(const std::atomic<bool> *stop)
{
    QString why;
    struct stat info
    { };
    // Only a missing file ends here, with empty figures and no error; after other failures
    // openPlainFile gives the reason.
    if (::stat(QFile::encodeName(m_path).constData(), &info) != 0 && errno == ENOENT) {
        restart();
        return {};
    }
    const int fd = openPlainFile(m_path, O_RDONLY, &why);
    if (fd < 0) {
        restart();
        return why;
    }
    ::fstat(fd, &info);
    // A file shorter than m_offset has lost lines already counted, so its totals cannot be kept.
    bool same = info.st_dev == m_device && info.st_ino == m_inode && info.st_size >= m_offset;
    if (same && !m_lastBytes.empty()) {
        std::string before(m_lastBytes.size(), '\0');
        same = ::pread(fd, before.data(), before.size(), m_offset - std::int64_t(before.size()))
                == ssize_t(before.size())
            && before == m_lastBytes;
    }
    // restart() clears the device and inode, so the new ones are stored after it.
    if (!same) {
        restart();
        m_device = info.st_dev;
        m_inode = info.st_ino;
    }
    // The tail's bytes lie after m_offset and are read again below; keeping the old verdict would
    // count that line twice once its newline arrives.
    m_tailKind = Tail::None;

    std::vector<char> chunk(ChunkSize);
    std::string head; // the current line's first bytes
    bool cut = false;
    // Runs ahead of m_offset while a line is unfinished; m_offset moves only when a line has been
    // counted.
    std::int64_t position = m_offset; // of the next byte to read
    bool atStart = m_offset == 0;
    // Remembers the end of what was read, to tell an edit from an addition.
    const auto keepLastBytes = [this, fd] {
        const std::size_t kept = std::size_t(std::min<std::int64_t>(m_offset, KeptBytes));
        m_lastBytes.assign(kept, '\0');
        // With no bytes kept, the next update() compares only device, inode and size.
        if (kept > 0
            && ::pread(fd, m_lastBytes.data(), kept, m_offset - std::int64_t(kept))
                != ssize_t(kept))
            m_lastBytes.clear();
    };
    for (;;) {
        // A line half gathered in `head` is dropped here; m_offset still stands at its start, so
        // the next update() reads it whole.
        if (stop && stop->load()) {
            keepLastBytes();
            ::close(fd);
            return {};
        }
        const ssize_t got = ::pread(fd, chunk.data(), chunk.size(), position);
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            restart();
            return QCoreApplication::translate("RecordFile", "cannot read %1: %2")
                .arg(m_path, systemError(error));
        }
        if (got == 0)
            break;
        std::string_view bytes(chunk.data(), std::size_t(got));
        if (atStart) {
            // A byte order mark counts for nothing.
            if (bytes.starts_with(RecordLine::ByteOrderMark))
                bytes.remove_prefix(RecordLine::ByteOrderMark.size());
            atStart = false;
        }
        // Adds all of `got`, a removed mark included, so that `position` less the bytes left is a
        // true file offset: 100 bytes read from 0 with 60 left after a newline puts m_offset at
        // 40.
        position += got;
        while (!bytes.empty()) {
            const std::size_t newline = bytes.find('\n');
            const std::string_view part = bytes.substr(0, newline);
            if (head.empty() && !cut && newline != std::string_view::npos) {
                // A whole line in the chunk, as most are: judged where it lies.
                take(part.substr(0, RecordLine::HeadLimit), part.size() > RecordLine::HeadLimit);
                bytes.remove_prefix(newline + 1);
                m_offset = position - std::int64_t(bytes.size());
                continue;
            }
            // Keeps at most HeadLimit bytes of a line spread over chunks. Were the limit 100, with
            // 90 held and a part of 30, 10 would be added and `cut` set.
            const std::size_t room = RecordLine::HeadLimit - head.size();
            head.append(part.substr(0, room));
            cut = cut || part.size() > room;
            if (newline == std::string_view::npos)
                break;
            take(head, cut);
            head.clear();
            cut = false;
            bytes.remove_prefix(newline + 1);
            m_offset = position - std::int64_t(bytes.size());
        }
    }
    keepLastBytes();
    ::close(fd);
    // What is left had no newline. m_offset stays before it, and it is kept out of m_figures and
    // m_damaged.
    if (!head.empty() || cut) {
        GameRecord::Counts record;
        const auto kind = RecordLine::classify(head, cut, &record);
        if (kind == RecordLine::Kind::Record) {
            m_tailKind = Tail::Record;
            m_tail = record;
        } else if (kind == RecordLine::Kind::Damaged) {
            m_tailKind = Tail::Damaged;
        }
    }
    return {};
}

RecordFigures RecordReader::figures() const
{
    RecordFigures figures = m_figures;
    if (m_tailKind == Tail::Record)
        figures.add(m_tail);
    return figures;
}

int RecordReader::damaged() const
{
    return m_damaged + (m_tailKind == Tail::Damaged);
}
