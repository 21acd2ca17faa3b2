#include "RecordTexts.h"

#include "GameRecord.h"
#include "GameReview.h"
#include "PuzzleTexts.h"
#include "RecordFigures.h"

#include <algorithm>

QString RecordTexts::kept(const GameRecord &game, const RecordFigures &figures)
{
    if (!game.finished())
        return tr("Given up after %n matches.", nullptr, game.matches);
    const QString number = PuzzleTexts::number(figures.finished);
    //: After the verdict of a later attempt on the same hidden order: %1 is the game's number.
    if (game.attempt > 1)
        return tr("Game %1: %n matches on players already seen; it does not count for your best.",
            nullptr, game.matches)
            .arg(number);
    //: After the verdict of a game in which a hint was shown: %1 is the game's number.
    if (game.hints > 0)
        return tr("Game %1: %n matches with the hint's help; it does not count for your best.",
            nullptr, game.matches)
            .arg(number);
    //: After the verdict: the game's number, its matches, the program's count
    //: for the same order, then the best and the average of the games that count.
    QString text
        = tr("Game %1: %n matches, the program needed %2. Best %3, average %4.", nullptr,
            game.matches)
              .arg(number, PuzzleTexts::number(game.bestCount), PuzzleTexts::number(figures.best),
                  PuzzleTexts::tenths(figures.averageTenths()));
    if (figures.newBest(game.counts()))
        text += QLatin1Char(' ') + tr("New best!");
    return text;
}

QString RecordTexts::keptUnread(const GameRecord &game, const QString &why)
{
    if (!game.finished())
        return tr("Given up after %n matches.", nullptr, game.matches);
    //: %1 is the program's count, %2 why the records cannot be read.
    return tr("%n matches, the program needed %1, recorded; the figures cannot be read: %2.",
        nullptr, game.matches)
        .arg(PuzzleTexts::number(game.bestCount), why);
}

QString RecordTexts::notKept(const GameRecord &game, const QString &why)
{
    //: %1 is why the game could not be written to the records.
    if (!game.finished())
        return tr("Given up after %n matches, not recorded: %1.", nullptr, game.matches).arg(why);
    //: %1 is the program's count, %2 why the game could not be written to the records.
    return tr("%n matches, the program needed %1, not recorded: %2.", nullptr, game.matches)
        .arg(PuzzleTexts::number(game.bestCount), why);
}

QStringList RecordTexts::figureLines(const RecordFigures &figures)
{
    QStringList lines {tr("Games finished: %1").arg(PuzzleTexts::number(figures.finished))};
    if (figures.counted() > 0) {
        lines << tr("Best: %n matches", nullptr, figures.best)
              << tr("Average: %1 matches").arg(PuzzleTexts::tenths(figures.averageTenths()))
              << tr("At or under the program's count: %1 of %2")
                     .arg(PuzzleTexts::number(figures.atOrUnder),
                         PuzzleTexts::number(figures.counted()));
    }
    //: Finished games that do not count for the best: a later attempt on the
    //: same hidden order, or a game in which a hint was shown.
    if (figures.practice > 0)
        lines << tr("Practice and hinted games: %1").arg(PuzzleTexts::number(figures.practice));
    lines << tr("Given up: %1").arg(PuzzleTexts::number(figures.givenUp));
    return lines;
}

QString RecordTexts::cannotRead(const QString &why)
{
    return tr("The figures cannot be read: %1.").arg(why);
}

QString RecordTexts::damageSetAside(int lines, const QString &from, const QString &to)
{
    //: %1 is the records file, %2 the file beside it that keeps the damaged lines.
    return tr("%n damaged lines of %1 set aside in %2.", nullptr, lines).arg(from, to);
}

QString RecordTexts::damageSkipped(int lines, const QString &why)
{
    return tr("%n damaged lines of the records skipped: %1.", nullptr, lines).arg(why);
}

QString RecordTexts::damageCounted(int lines, const QString &from)
{
    //: Printed by a command that only reads the records (quillory --statistics).
    return tr("%n damaged lines of %1 left out of the figures.", nullptr, lines).arg(from);
}

QString RecordTexts::keptDate(const GameRecord &game)
{
    return QString::fromStdString(game.time.substr(0, 10));
}

QString RecordTexts::keptTime(const GameRecord &game)
{
    return QString::fromStdString(game.time.substr(11, 5));
}

QString RecordTexts::outcome(const GameRecord &game)
{
    switch (game.outcome) {
    case Outcome::Minimum:
        //: How a game of the list of games kept ended: in no more matches than the program.
        return tr("at or under the program");
    case Outcome::UnderGoal:
        //: How a game of the list ended: in more matches than the program, under 20.
        return tr("under 20 matches");
    case Outcome::OverGoal:
        //: How a game of the list ended: in 20 matches or more.
        return tr("20 matches or more");
    case Outcome::GivenUp:
        return tr("given up");
    }
    return {};
}

QString RecordTexts::noSuchGame(int number, int kept)
{
    //: %1 is the game asked for (1 for the oldest), %n how many games the records keep.
    return tr("There is no game %1: the records keep %n games.", nullptr, kept)
        .arg(PuzzleTexts::number(number));
}

QStringList RecordTexts::reviewLines(const GameRecord &game, int number)
{
    //: The first line of a game's review: its number in the records, the date
    //: and time (UTC) it was kept, its matches and the program's count.
    QStringList lines {
        tr("Game %1 on %2 at %3 UTC: %n matches, the program needed %4.", nullptr, game.matches)
            .arg(PuzzleTexts::number(number), keptDate(game), keptTime(game),
                PuzzleTexts::number(game.bestCount))};
    if (!game.game) {
        lines << tr("This game was kept without its matches.");
        return lines;
    }
    const GameReview review(game.game->matches);
    // The five fields in columns: numbers to the right, words to the left.
    QList<QStringList> rows;
    QList<qsizetype> widths(5, 0);
    for (const GameReview::Row &row : review.rows()) {
        const QStringList cells {PuzzleTexts::number(row.number),
            PuzzleTexts::matchResult(row.match), PuzzleTexts::number(row.orders),
            PuzzleTexts::number(row.worstCase), PuzzleTexts::judgement(row)};
        for (int c = 0; c < 4; ++c)
            widths[c] = std::max(widths[c], cells[c].size());
        rows << cells;
    }
    for (const QStringList &cells : rows) {
        lines << QStringLiteral("%1  %2  %3  %4  %5")
                     .arg(cells[0], int(widths[0]))
                     .arg(cells[1], -int(widths[1]))
                     .arg(cells[2], int(widths[2]))
                     .arg(cells[3], int(widths[3]))
                     .arg(cells[4]);
    }
    lines << PuzzleTexts::reviewSummary(review);
    return lines;
}
