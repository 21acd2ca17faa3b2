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
    QString why;
    const int fd = openPlainFile(path, O_RDONLY, &why);
    if (fd < 0)
        return errno == ENOENT ? QString() : why;
    std::string bytes;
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
        bytes.append(chunk, std::size_t(got));
    }
    ::close(fd);
    std::string_view rest(bytes);
    if (rest.starts_with(RecordLine::ByteOrderMark))
        rest.remove_prefix(RecordLine::ByteOrderMark.size());
    while (!rest.empty()) {
        const std::size_t newline = rest.find('\n');
        std::string_view line = rest.substr(0, newline);
        rest.remove_prefix(newline == std::string_view::npos ? rest.size() : newline + 1);
        const bool cut = line.size() > RecordLine::HeadLimit;
        switch (RecordLine::classify(line.substr(0, RecordLine::HeadLimit), cut)) {
        case RecordLine::Kind::Record:
            if (line.ends_with('\r'))
                line.remove_suffix(1);
            if (auto record = GameRecord::parse(line))
                games.push_back(std::move(*record));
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
    }
    return {};
}
