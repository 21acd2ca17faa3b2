#pragma once

#include "MatchLog.h"
#include "Puzzle.h"
#include "PuzzleTexts.h"

#include <QStringList>

// The log as the window writes it, with no translation loaded: the program's
// own English lines.
inline QStringList logText(const Puzzle &puzzle)
{
    QStringList lines;
    for (const LogEntry &entry : puzzle.log().entries())
        lines << PuzzleTexts::logLine(entry);
    return lines;
}
