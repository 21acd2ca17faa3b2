#pragma once

#include "GameReview.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>

class Hint;
class ResultsDiagram;
struct LogEntry;
struct Verdict;

// The puzzle's texts in the user's language, written from the parts the puzzle
// gives beside its English: with no translation loaded each one equals the
// puzzle's English text, and numbers follow the default locale.
class PuzzleTexts
{
    Q_DECLARE_TR_FUNCTIONS(PuzzleTexts)

public:
    static QString logLine(const LogEntry &entry);
    // Its lines joined by '\n'.
    static QString verdict(const Verdict &verdict);
    static QString hint(const Hint &hint);
    // Of a game's review: a match's result ("C over A"), its judgement ("best",
    // "cost 1 match (better: C against F)", "taught nothing") and the summary.
    static QString matchResult(const PlayedMatch &match);
    static QString judgement(const GameReview::Row &row);
    static QString reviewSummary(const GameReview &review);
    // What a node of the results diagram says of its player.
    static QString nodeDescription(const ResultsDiagram &diagram, int player);
    // The node's letter, then its description: "A: beats B".
    static QString nodeName(const ResultsDiagram &diagram, int player);
    // A number as the texts write it, in the number locale.
    static QString number(int n);
    // A number given in tenths, with one decimal: "16.2".
    static QString tenths(long long tenths);
    // The C locale (the English texts' own figures) until a translation sets the user's.
    static void setNumberLocale(const QLocale &locale);
};
