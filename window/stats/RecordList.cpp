/*
 * Reads a file line by line and keeps the records it can parse in full. read() empties the list
 * and lets scan() fill it. scan() cuts the file into lines across 64 KiB chunks and passes each to
 * one lambda, which hands records to the caller's function and counts the damaged ones.
 */
#include "RecordList.h"

#include "RecordIo.h"
#include "RecordLine.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

QString RecordList::read(const QString &path)
{
    games.clear();
    damaged = 0;
    return scan(
        path, [this](GameRecord &&game) { games.push_back(std::move(game)); }, damaged);
}

QString RecordList::scan(
    const QString &path, const std::function<void(GameRecord &&)> &take, int &damaged)
{
    // `damaged` is added to, not reset here; read() zeroes it first. Records met before a read
    // error have already gone to `take`.
    QString why;
    const int fd = openPlainFile(path, O_RDONLY, &why);
    // errno must still be as openPlainFile left it, so no call may come between the two.
    if (fd < 0)
        return errno == ENOENT ? QString() : why;
    const auto judge = [&](std::string_view line) {
        // Only the head is classified, but a record is then parsed from its whole line, so a line
        // with a good head can still count as damaged.
        const bool cut = line.size() > RecordLine::HeadLimit;
        switch (RecordLine::classify(line.substr(0, RecordLine::HeadLimit), cut)) {
        case RecordLine::Kind::Record:
            if (line.ends_with('\r'))
                line.remove_suffix(1);
            if (auto record = GameRecord::parse(line))
                take(std::move(*record));
            else
                ++damaged;
            break;
        case RecordLine::Kind::Damaged:
            ++damaged;
            break;
        case RecordLine::Kind::Blank:
        case RecordLine::Kind::Header:
            break;
        }
    };
    std::string pending; // the start of a line the last chunk cut
    bool atStart = true;
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            return QCoreApplication::translate("RecordFile", "cannot read %1: %2")
                .arg(path, systemError(error));
        }
        if (got == 0)
            break;
        pending.append(chunk, std::size_t(got));
        std::string_view rest(pending);
        // The first read may bring fewer bytes than the mark has; no line is judged until enough
        // are there to tell.
        if (atStart && rest.size() >= RecordLine::ByteOrderMark.size()) {
            if (rest.starts_with(RecordLine::ByteOrderMark))
                rest.remove_prefix(RecordLine::ByteOrderMark.size());
            atStart = false;
        }
        if (atStart)
            continue;
        for (std::size_t newline; (newline = rest.find('\n')) != std::string_view::npos;) {
            judge(rest.substr(0, newline));
            rest.remove_prefix(newline + 1);
        }
        // Drops the lines already judged: with 100 bytes pending and 30 left in `rest`, the first
        // 70 go. `rest` points into `pending`, so it must not be used after this.
        pending.erase(0, pending.size() - rest.size());
    }
    ::close(fd);
    std::string_view rest(pending);
    if (atStart && rest.starts_with(RecordLine::ByteOrderMark))
        rest.remove_prefix(RecordLine::ByteOrderMark.size());
    if (!rest.empty())
        judge(rest);
    return {};
}
