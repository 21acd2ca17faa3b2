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
    const QString first = letter(hint.first());
    const QString second = letter(hint.second());
    // Only two rankings are left when one more match may be needed.
    if (hint.moreMatches() == 1) {
        return tr("%1 rankings are still possible: any method may need 1 more match. Try %2 "
                  "against %3.")
            .arg(number(hint.orders()), first, second);
    }
    //: %1 rankings are left, any method may need %2 more matches in the worst case, then the
    //: two players to try.
    return tr("%1 rankings are still possible: any method may need %2 more matches. Try %3 "
              "against %4.")
        .arg(number(hint.orders()), number(hint.moreMatches()), first, second);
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
