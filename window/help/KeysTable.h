#pragma once

#include <QList>
#include <QString>

// One row of the keys table: the keys, then what they do.
struct KeyRow
{
    QString keys;
    QString action;
};

// The program's keys in the user's language, row by row as README's table
// lists them (a test holds the two in step).
QList<KeyRow> keyRows();
