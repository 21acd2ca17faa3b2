#pragma once

#include "RecordFigures.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include <sys/types.h>

// Reads the records file into its figures, from where the last read ended:
// what is new since then costs what it holds, whatever came before it. The
// file is read from its start again when it was replaced (a repair, a reset,
// another file put there), cut short, or changed in what was read already.
// It only ever reads: no lock, no repair, nothing created.
//
// State: `m_offset` is the end of the last whole line read (just after its
// newline); m_figures and m_damaged count the lines before it. A last line that
// lacks its newline is judged again at every update (it may be a record being
// written) and counted apart, in m_tail.
class RecordReader
{
public:
    explicit RecordReader(const QString &path);

    // Reads what is new. Returns why the records cannot be read, or an empty
    // string; no file is no records. `stop`, once true, ends the read early,
    // to go on at the next update.
    QString update(const std::atomic<bool> *stop = nullptr);

    // The figures of every record in the file as last read.
    RecordFigures figures() const;
    // The lines that are neither records, headers nor blank.
    int damaged() const;

private:
    void restart();
    // Takes one line: its first bytes, and whether it was longer than them.
    void take(std::string_view head, bool cut);

    QString m_path;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    std::int64_t m_offset = 0;
    std::string m_lastBytes; // the bytes just before m_offset, to tell an edit
    RecordFigures m_figures;
    int m_damaged = 0;
    enum class Tail { None, Record, Damaged } m_tailKind = Tail::None;
    GameRecord::Counts m_tail;
};
