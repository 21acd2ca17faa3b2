#pragma once

// The results diagram as the tests write it: players as letters, levels as
// "AD|BE|C" from the top, each left to right.

#include "ResultsDiagram.h"

#include <QString>
#include <QStringList>

#include <vector>

inline QString letters(const std::vector<int> &players)
{
    QString text;
    for (int p : players)
        text += QChar(u'A' + p);
    return text;
}

inline QString levelsOf(const ResultsDiagram &diagram)
{
    QStringList levels;
    for (const auto &level : diagram.levels())
        levels << letters(level);
    return levels.join(u'|');
}
