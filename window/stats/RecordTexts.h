#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

struct GameRecord;
struct RecordFigures;

// What the program says of the records, in the user's language: the status
// bar's line after a game, the figures of the Statistics window and of
// `quillory --statistics`, and the notes on damaged lines. The figures come
// from the puzzle (RecordFigures); the words live here alone.
class RecordTexts
{
    Q_DECLARE_TR_FUNCTIONS(RecordTexts)

public:
    // After a game that was kept: "Game 12: 15 matches, the program needed 16.
    // Best 13, average 16.2." once `figures` count it (with "New best!" at its
    // end for a new best), what keeps a practice or hinted game from counting,
    // or "Given up after 3 matches."
    static QString kept(const GameRecord &game, const RecordFigures &figures);
    // After a game that was kept but whose figures cannot be read, and why.
    static QString keptUnread(const GameRecord &game, const QString &why);
    // How the game went, then why it was not kept.
    static QString notKept(const GameRecord &game, const QString &why);
    // The figures, a line each.
    static QStringList figureLines(const RecordFigures &figures);
    static QString cannotRead(const QString &why);
    static QString damageSetAside(int lines, const QString &from, const QString &to);
    static QString damageSkipped(int lines, const QString &why);
    // What a command that only reads says of damaged lines.
    static QString damageCounted(int lines, const QString &from);

    // The review of game `number` of the records, as `quillory --review`
    // prints it: a line on the game, a line per match, the summary; or that
    // the game was kept without its matches.
    static QStringList reviewLines(const GameRecord &game, int number);
    // The date and time (UTC, to the minute) a game was kept.
    static QString keptDate(const GameRecord &game);
    static QString keptTime(const GameRecord &game);
    // How a game ended, in a word, for the list of games kept.
    static QString outcome(const GameRecord &game);
    // That there is no game `number`, with how many are kept.
    static QString noSuchGame(int number, int kept);
};
