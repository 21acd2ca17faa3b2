#include "PuzzleTexts.h"

#include "Hint.h"
#include "MatchLog.h"
#include "ResultsDiagram.h"
#include "Verdict.h"

#include <QChar>

namespace {

QLocale &numberLocale()
{
    static QLocale locale = QLocale::c();
    return locale;
}

QString letter(int player)
{
    return QString(QChar(u'A' + player));
}

QString letters(const std::vector<int> &players)
{
    QStringList list;
    for (int p : players)
        list << letter(p);
    return list.join(QStringLiteral(", "));
}

} // namespace

QString PuzzleTexts::number(int n)
{
    return numberLocale().toString(n);
}

QString PuzzleTexts::tenths(long long tenths)
{
    return numberLocale().toString(double(tenths) / 10, 'f', 1);
}

void PuzzleTexts::setNumberLocale(const QLocale &locale)
{
    numberLocale() = locale;
}

QString PuzzleTexts::logLine(const LogEntry &entry)
{
    switch (entry.kind) {
    case LogEntry::Kind::Match:
        //: The player's match in the log: its number, the winner, the loser.
        return tr("Match %1: Player %2 over Player %3")
            .arg(number(entry.number), letter(entry.winner), letter(entry.loser));
    case LogEntry::Kind::SolverMatch:
        //: The program's match in the log. Its wider spacing sets it apart from the player's.
        return tr("Match %1:  Player %2 over  Player %3")
            .arg(number(entry.number), letter(entry.winner), letter(entry.loser));
    case LogEntry::Kind::FormPairs:
        return tr("Form 4 sorted lists of 2 players each");
    case LogEntry::Kind::FormFours:
        return tr("Form 2 sorted lists of 4 players each");
    case LogEntry::Kind::FormFinal:
        return tr("Form final sorted list of 8 players");
    }
    return {};
}

QString PuzzleTexts::verdict(const Verdict &verdict)
{
    switch (verdict.outcome) {
    case Outcome::Minimum:
        return tr("Ranking complete with minimum # of Matches!\nGood job!!");
    case Outcome::OverGoal:
        return tr("OK, but I'm sure you can do better, try again");
    case Outcome::UnderGoal:
    case Outcome::GivenUp:
        break;
    }
    //: %1 is the program's own number of matches.
    return tr("Ranking completed in under 20 gemaes\nBut I can do it in %1!")
        .arg(number(verdict.bestCount));
}

QString PuzzleTexts::hint(const Hint &hint)
{
    if (hint.complete())
        return tr("The ranking is complete.");
    //: %1 rankings are left; best play needs at most %n more matches whatever the hidden
    //: order; then the two players of a match that keeps that.
    return tr("%1 rankings are still possible: best play needs at most %n more matches. Try %2 "
              "against %3.",
        nullptr, hint.moreMatches())
        .arg(number(hint.orders()), letter(hint.first()), letter(hint.second()));
}

QString PuzzleTexts::matchResult(const PlayedMatch &match)
{
    //: A match of a game's review: the winner, then the loser.
    return tr("%1 over %2").arg(letter(match.winner), letter(match.loser));
}

QString PuzzleTexts::judgement(const GameReview::Row &row)
{
    switch (row.judgement) {
    case GameReview::Judgement::Best:
        //: Of a match in a game's review: it kept best play's worst case.
        return tr("best");
    case GameReview::Judgement::Cost:
        //: Of a match in a game's review: it made best play need %n more matches, and
        //: %1 against %2 would not have.
        return tr("cost %n matches (better: %1 against %2)", nullptr, row.cost)
            .arg(letter(row.betterFirst), letter(row.betterSecond));
    case GameReview::Judgement::TaughtNothing:
        //: Of a match in a game's review: its result was known already.
        return tr("taught nothing");
    }
    return {};
}

QString PuzzleTexts::reviewSummary(const GameReview &review)
{
    //: Of a game's review: how many of its matches were best play.
    QStringList parts {tr("%n best", nullptr, review.best())};
    if (review.costly() > 0) {
        //: Of a game's review: how many of its matches cost a match each.
        parts << tr("%n cost a match", nullptr, review.costly());
    }
    if (review.taughtNothing() > 0) {
        //: Of a game's review: how many of its matches had a result known already.
        parts << tr("%n taught nothing", nullptr, review.taughtNothing());
    }
    //: A game's review: %n matches played, %1 how they went ("14 best, 2 cost a match"),
    //: %2 the matches best play needs at most from the start.
    return tr("%n matches: %1. Best play needs at most %2.", nullptr, int(review.rows().size()))
        .arg(parts.join(QStringLiteral(", ")), number(review.bestPlay()));
}

QString PuzzleTexts::nodeDescription(const ResultsDiagram &diagram, int player)
{
    const QString beats = letters(diagram.beats(player));
    const QString beatenBy = letters(diagram.beatenBy(player));
    if (beats.isEmpty() && beatenBy.isEmpty())
        return tr("no result yet");
    //: Of one player: the players it beats, as in "B, C, F".
    if (beatenBy.isEmpty())
        return tr("beats %1").arg(beats);
    //: Of one player: the players who beat it.
    if (beats.isEmpty())
        return tr("beaten by %1").arg(beatenBy);
    return tr("beats %1; beaten by %2").arg(beats, beatenBy);
}

QString PuzzleTexts::nodeName(const ResultsDiagram &diagram, int player)
{
    //: A node of the Known results window as a screen reader names it: the
    //: player's letter, then whom it beats and who beats it.
    return tr("%1: %2").arg(letter(player), nodeDescription(diagram, player));
}
