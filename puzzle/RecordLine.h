#pragma once

#include "GameRecord.h"

#include <cstddef>
#include <string_view>

// What one line of the records file is, judged from its first bytes alone, so
// that reading a line costs no more than the line however long it is. A line
// may end in "\r\n" (the file edited on another system), the file may begin
// with a byte order mark, and a header or a record may go on with columns of a
// later version after a tab: all are read as the same lines.
struct RecordLine
{
    enum class Kind { Blank, Header, Record, Damaged };

    // The most of a line that is looked at: more than the four fields a record
    // needs before the tab that would begin a later version's columns.
    static constexpr std::size_t HeadLimit = 64;
    static constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

    // `head` is the line without its newline, or its first HeadLimit bytes when
    // it is longer (`cut`). A record's counts are also returned in `counts`
    // when given.
    static Kind classify(std::string_view head, bool cut, GameRecord::Counts *counts = nullptr);
};
