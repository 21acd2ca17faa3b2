#include "RecordLine.h"

namespace {

// A line's kind before its fields are read: Blank, Header, or Record for a
// line that may be one. `head` loses a CR that ends the line.
RecordLine::Kind kindOf(std::string_view &head, bool cut)
{
    if (!cut && head.ends_with('\r'))
        head.remove_suffix(1);
    if (head.empty() && !cut)
        return RecordLine::Kind::Blank;
    // A later version's header names more columns after a tab.
    if (head.starts_with(GameRecord::Header)
        && (head.size() == GameRecord::Header.size() ? !cut
                                                     : head[GameRecord::Header.size()] == '\t'))
        return RecordLine::Kind::Header;
    return RecordLine::Kind::Record;
}

} // namespace

RecordLine::Kind RecordLine::classify(std::string_view head, bool cut, GameRecord::Counts *counts)
{
    const Kind kind = kindOf(head, cut);
    if (kind != Kind::Record)
        return kind;
    // A cut line is a record only if its outcome ends within the head.
    std::size_t end = 0;
    const auto parsed = GameRecord::parseCounts(head, &end);
    if (!parsed || (cut && end == head.size()))
        return Kind::Damaged;
    if (counts)
        *counts = *parsed;
    return Kind::Record;
}
