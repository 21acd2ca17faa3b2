#pragma once

// The hidden order of the players as the puzzle tests write it: strength[i] is
// player i's strength, 7 the strongest; players are the letters 'A'..'H'.

#include "Puzzle.h"

#include <QChar>
#include <QList>
#include <QString>

#include <algorithm>
#include <array>

using Order = std::array<int, Puzzle::Players>;

inline Order orderOf(const QList<int> &values)
{
    Order order {};
    std::copy(values.begin(), values.end(), order.begin());
    return order;
}

inline int playerOf(QChar letter)
{
    return letter.unicode() - 'A';
}

// The players from strongest to weakest.
inline QString rankingLetters(const Order &strength)
{
    QString ranking(Puzzle::Players, u' ');
    for (int i = 0; i < Puzzle::Players; ++i)
        ranking[Puzzle::Players - 1 - strength[i]] = QChar(u'A' + i);
    return ranking;
}
