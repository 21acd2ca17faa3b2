#pragma once

#include "Results.h"

#include <QString>
#include <QStringList>

// Results written as "AB" for A over B, each with everything that follows from it.
inline Results resultsOf(const QStringList &matches)
{
    Results results;
    for (const QString &m : matches)
        results.add(m[0].unicode() - 'A', m[1].unicode() - 'A');
    return results;
}

// Pairs written as "DE" for D against E.
inline QString pairText(int x, int y)
{
    return QString(QChar(u'A' + x)) + QChar(u'A' + y);
}
