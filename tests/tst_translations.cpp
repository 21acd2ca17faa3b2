// The window in the user's language. CTest runs it in several locales and says
// in EXPECTED_LANGUAGE which language the window must speak there: "de" for
// German, otherwise exactly the program's own English.
#include "FormProbes.h"
#include "Hint.h"
#include "RecordFile.h"
#include "RecordReader.h"
#include "ResultsDiagram.h"
#include "ReviewWindow.h"
#include "StringGrid.h"
#include "Translations.h"
#include "U_Quillory.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QWidget>

// Drives a real TForm1 with clicks and keys and compares what it shows with German or English
// text, as the language flag set once at the start decides. Each test function, and each data row
// of one, gets its own form from init() and loses it in cleanup(), so no game carries over.
// Expected players are never fixed: the tests ask the form's puzzle for its hidden order and work
// out the letters from that. Where no German wording is written out, as for the log lines, the
// German run only checks that the text differs from the English.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test pairs a slot with its _data slot by name and runs it once for each row added there.
    void captions_data();
    void captions();
    void opponents();
    void hint_data();
    void hint();
    void gameAndSolve_data();
    void gameAndSolve();
    void records();
    void knownResults();
    void review();

private:
    // Finds a child of the form by object name and type. Callers use the pointer without a check,
    // so both must match a control that exists.
    template<class T> T *control(const char *name) const
    {
        return m_form->findChild<T *>(QLatin1String(name));
    }
    QString hintShown();
    QString englishHint() const;
    void playMatch(int first, int second);
    // The log as the window shows it, against the puzzle's English lines.
    void checkLog();

    // Set once in initTestCase(), before any form is made, and only read after that.
    bool m_german = false;
    // Owned by the fixture: made in init(), deleted in cleanup(), null in between.
    TForm1 *m_form = nullptr;
};

void TestTranslations::initTestCase()
{
    // An unset variable reads as an empty string, so a run without it expects English.
    m_german = qEnvironmentVariable("EXPECTED_LANGUAGE") == QLatin1String("de");
    // The return value must agree with the expected language. A failure here keeps Qt Test from
    // running any of the test functions, which would otherwise all fail for the same reason.
    QCOMPARE(installTranslations(), m_german);
}

void TestTranslations::init()
{
    // Made after the translations are installed, and anew for each data row, so that hint() and
    // gameAndSolve() start every row with no match played.
    m_form = new TForm1;
    showForm(*m_form);
}

void TestTranslations::cleanup()
{
    // Qt Test calls cleanup() after a failed check too, so the form does not outlive its test.
    delete m_form;
    m_form = nullptr;
}

// One row for each text: the widget's object name, which of its texts to read, and the two
// wordings. The columns must be declared in the order in which the lambda below streams the
// values.
void TestTranslations::captions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");

    // The row's tag joins widget and text, such as "NewBtn tooltip", which keeps tags distinct
    // when a widget has several rows. The wordings go through fromUtf8() because the German ones
    // hold umlauts.
    const auto row
        = [](const char *name, const char *what, const char *english, const char *german) {
              QTest::addRow("%s %s", name, what)
                  << name << what << QString::fromUtf8(english) << QString::fromUtf8(german);
          };
    // The form is not its own child, so captions() treats this name specially.
    row("Form1", "title", "The Quillory", "The Quillory");
    // Texts are compared exactly, so the trailing space here and the double one in "New  players"
    // count.
    row("Label2", "text", "Known Ranks ", "Bekannte Rangfolge ");
    row("Label3", "text", "High to low", "Von stark nach schwach");
    row("Label4", "text", "Player #1", "Spieler 1");
    row("Label5", "text", "Player #2", "Spieler 2");
    row("Label7", "text", "Matches", "Matches");
    row("SolveBtn", "text", "Solve", "Auflösen");
    row("Label1", "text", "VS.", "gegen");
    row("RestartBtn", "text", "Start over", "Neu beginnen");
    row("NewBtn", "text", "New  players", "Neue Spieler");
    row("CreditPanel", "text",
        "The Quillory  \u00b7  rank eight players in under 20 matches  \u00b7  H for a hint",
        "The Quillory  \u00b7  acht Spieler in unter 20 Matches ordnen  \u00b7  H für einen Tipp");
    row("SolveBtn", "tooltip", "Let the program rank the players by merge sort",
        "Die Spieler vom Programm per Mergesort ordnen lassen");
    // The line breaks are part of each text, and so are the blanks before them in the English one.
    // The German text breaks its lines elsewhere but also has nine.
    row("Memo1", "text",
        "8 tennis players must be ranked playing less than \n"
        "20 matches.  You may assume that  if player A \n"
        "defeats player B and player B defeats player C, \n"
        "then player A would defeat player C even though \n"
        "they do not actually play the match. \n"
        "\n"
        "Select a player from each row below to define \n"
        "each match.   The grids at right will display partial \n"
        "rankings based on matches played",
        "8 Tennisspieler sollen in weniger als 20 Matches\n"
        "in eine Rangfolge gebracht werden. Du darfst\n"
        "annehmen: Schlägt Spieler A Spieler B und\n"
        "Spieler B Spieler C, dann würde A auch C\n"
        "schlagen, ohne dass die beiden spielen.\n"
        "\n"
        "Wähle in jeder Reihe unten einen Spieler, um\n"
        "ein Match festzulegen. Die Felder rechts zeigen\n"
        "Teilranglisten aus den gespielten Matches.");
    // The key names come from Qt's own translation.
    row("NewBtn", "tooltip", "Draw new players (Ctrl+N)", "Neue Spieler auslosen (Strg+N)");
    row("RestartBtn", "tooltip", "Start over with the same players (F5)",
        "Mit denselben Spielern neu beginnen (F5)");
    row("CreditPanel", "tooltip", "H shows a hint here", "H zeigt hier einen Tipp");
    row("Memo1", "name", "Instructions", "Anleitung");
    row("ListBox1", "name", "Match log", "Matchprotokoll");
    row("MatchLbl", "description", "Matches played", "Gespielte Matches");
    row("StatusBar1", "name", "Hints and results", "Tipps und Ergebnisse");
    row("StringGrid10", "name", "Known ranks row 8", "Bekannte Rangfolge, Reihe 8");
    // This row and the next hold only for a form on which nothing has been played or picked.
    row("StringGrid10", "description", "Row 8: empty", "Reihe 8: leer");
    row("PlayerGrid2", "description", "Current: A. Picked: none", "Aktuell: A. Gewählt: keiner");
    row("NewBtn", "description", "Draws a new order of the players and starts again",
        "Lost eine neue Rangfolge der Spieler aus und beginnt von vorn");
}

void TestTranslations::captions()
{
    QFETCH(QString, name);
    QFETCH(QString, what);
    QFETCH(QString, english);
    QFETCH(QString, german);

    // findChild() searches below the form and would not find the form itself.
    QWidget *widget = name == QLatin1String("Form1") ? m_form : m_form->findChild<QWidget *>(name);
    QVERIFY(widget);
    QString text;
    if (what == QLatin1String("title"))
        text = widget->windowTitle();
    else if (what == QLatin1String("tooltip"))
        text = widget->toolTip();
    else if (what == QLatin1String("name"))
        text = widget->accessibleName();
    else if (what == QLatin1String("description"))
        text = widget->accessibleDescription();
    else if (auto *label = qobject_cast<QLabel *>(widget))
        text = label->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        text = button->text();
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(widget))
        text = memo->toPlainText();
    // For "text" the widget's class decides how it is read. A class that none of the casts matches
    // leaves the text empty, which fails here because every row expects some text.
    QCOMPARE(text, m_german ? german : english);
}

// What a reader hears of the other row's cells once a player is picked.
void TestTranslations::opponents()
{
    // The hidden order, strongest first. Its values are player numbers, which serve both as grid
    // columns and as arguments to letter().
    const QList<int> ranking = playersStrongestFirst(m_form->puzzle());
    playMatch(ranking[0], ranking[1]);
    auto *row1 = control<StringGrid>("PlayerGrid1");
    // Only the first row is clicked, so the match stays half chosen and the second row describes
    // its cells as opponents of this player.
    QTest::mouseClick(row1, Qt::LeftButton, {}, row1->CellRect(ranking[0], 0).center());
    const auto *row2 = control<StringGrid>("PlayerGrid2");
    // Three cases: the picked player, the one already played against, and one without a result,
    // whose cell has no description.
    QCOMPARE(row2->cellDescription(ranking[0], 0),
        m_german ? QStringLiteral("schon gewählt") : QStringLiteral("already picked"));
    QCOMPARE(row2->cellDescription(ranking[1], 0),
        m_german ? QStringLiteral("Ergebnis bekannt") : QStringLiteral("result known"));
    QCOMPARE(row2->cellDescription(ranking[2], 0), QString());
}

// Presses H and reads the panel at once. The key press has an effect of its own: records() calls
// this only to make its game count as one with a hint.
QString TestTranslations::hintShown()
{
    QTest::keyClick(m_form, Qt::Key_H);
    return control<QLabel>("CreditPanel")->text();
}

// Clicks one player in each row, which plays the match. The hidden order decides who wins, not the
// order of the arguments; the callers pass the stronger player first.
void TestTranslations::playMatch(int first, int second)
{
    for (auto [row, col] : {std::pair {"PlayerGrid1", first}, std::pair {"PlayerGrid2", second}}) {
        auto *grid = control<StringGrid>(row);
        // The cell's own rectangle gives the point, so the click lands in the right column
        // whatever the cell size.
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->CellRect(col, 0).center());
    }
}

void TestTranslations::hint_data()
{
    QTest::addColumn<int>("matches"); // of the hidden order's neighbours, -1 for a Solve
    // In the first row, 40320 is 8!, the number of orders of eight players. 15 matches can tell
    // apart only 2^15 = 32768 orders and 16 can tell apart 65536, so fewer than 16 cannot be
    // enough.
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");

    // Numbers follow the locale: German groups the thousands.
    QTest::newRow("before the first match")
        << 0
        << "40320 rankings are still possible: best play needs at most 16 more matches. Try A "
           "against B."
        << "40.320 Rangfolgen sind noch möglich: Bei bestem Spiel reichen höchstens noch 16 "
           "Matches. Probier A gegen B.";
    // The second and third strongest both lose to the strongest: two rankings,
    // and one match, in the singular.
    QTest::newRow("one more match")
        << 2
        << "2 rankings are still possible: best play needs at most 1 more match. Try %1 against "
           "%2."
        << "2 Rangfolgen sind noch möglich: Bei bestem Spiel reicht höchstens noch 1 Match. "
           "Probier %1 gegen %2.";
    // A negative count makes hint() click Solve instead of playing.
    QTest::newRow("after a solve") << -1 << "The ranking is complete."
                                   << "Die Rangfolge ist vollständig.";
}

void TestTranslations::hint()
{
    QFETCH(int, matches);
    QFETCH(QString, english);
    QFETCH(QString, german);

    const QList<int> ranking = playersStrongestFirst(m_form->puzzle());
    if (matches < 0) {
        control<QAbstractButton>("SolveBtn")->click();
    } else if (matches == 2) {
        // All but the second and third strongest ranked, and those two below
        // the strongest.
        playMatch(ranking[0], ranking[1]);
        // The strongest beats both players who are to stay open, so neither can move above it.
        playMatch(ranking[0], ranking[2]);
        // For i = 3 the second strongest beats the fourth; for i = 4 to 7 each player beats the
        // next one down, which puts the lower five in a chain.
        for (int i = 3; i < 8; ++i)
            playMatch(ranking[i == 3 ? 1 : i - 1], ranking[i]);
        // Puts the third strongest above that chain as well. Now only its order with the second
        // strongest is open: two rankings, one match. Eight matches have been played by then; the
        // row's 2 merely selects this branch.
        playMatch(ranking[2], ranking[3]);
        // The hint names the lower column first, which says nothing about strength. If the second
        // and third strongest are columns 5 and 2, the text must name 2 and then 5.
        const int first = std::min(ranking[1], ranking[2]);
        const int second = std::max(ranking[1], ranking[2]);
        english = english.arg(letter(first), letter(second));
        german = german.arg(letter(first), letter(second));
    }
    // The other two rows have no place markers, so their texts are compared as they stand.
    QCOMPARE(hintShown(), m_german ? german : english);
}

// The hint in English as the window must write it, from the puzzle's figures.
QString TestTranslations::englishHint() const
{
    // Takes the figures from the puzzle's current state, so it must be compared with a hint shown
    // before another match is played.
    const Hint hint = m_form->puzzle().hint();
    if (hint.complete())
        return QStringLiteral("The ranking is complete.");
    // Each arg() call fills the lowest marker left, so the order of the calls matters; the last
    // one fills %3 to %5 together. Only %3 depends on the count: "match" for 1, otherwise
    // "matches".
    return QStringLiteral("%1 rankings are still possible: best play needs at most %2 more %3. "
                          "Try %4 against %5.")
        .arg(hint.orders())
        .arg(hint.moreMatches())
        .arg(hint.moreMatches() == 1 ? "match" : "matches", letter(hint.first()),
            letter(hint.second()));
}

void TestTranslations::checkLog()
{
    // The program's own English lines: the player's, the solver's with its
    // wider spacing, and the solver's three headings.
    const auto *log = control<QListWidget>("ListBox1");
    // The puzzle's entries are the reference: line i of the list must show entry i.
    const auto &entries = m_form->puzzle().log().entries();
    // Checked before the loop, which uses one index for both lists. A failed check returns from
    // this helper only: the test is marked as failed, but its caller goes on.
    QCOMPARE(log->count(), int(entries.size()));
    for (int i = 0; i < log->count(); ++i) {
        const LogEntry &e = entries[i];
        QString english;
        switch (e.kind) {
        case LogEntry::Kind::Match:
        case LogEntry::Kind::SolverMatch:
            english = QLatin1String(e.kind == LogEntry::Kind::Match
                    ? "Match %1: Player %2 over Player %3"
                    : "Match %1:  Player %2 over  Player %3")
                          .arg(QString::number(e.number), letter(e.winner), letter(e.loser));
            break;
        case LogEntry::Kind::FormPairs:
            english = QStringLiteral("Form 4 sorted lists of 2 players each");
            break;
        case LogEntry::Kind::FormFours:
            english = QStringLiteral("Form 2 sorted lists of 4 players each");
            break;
        case LogEntry::Kind::FormFinal:
            english = QStringLiteral("Form final sorted list of 8 players");
            break;
        }
        // The message prints the English line, which is then also what the window wrongly showed.
        if (m_german)
            QVERIFY2(log->item(i)->text() != english, qPrintable(english));
        else
            QCOMPARE(log->item(i)->text(), english);
    }
}

void TestTranslations::gameAndSolve_data()
{
    // Replays of a known match before the seven that rank everybody, for
    // each of the three verdicts.
    QTest::addColumn<int>("replays"); // -1: one more than the solver needs

    // Seven is the least possible, since each of the seven pairs of neighbours in the order must
    // meet.
    QTest::newRow("minimum") << 0;
    // Worked out in gameAndSolve(), because the solver's count depends on the players drawn.
    QTest::newRow("more than the solver") << -1;
    // 13 replays and the 7 ranking matches make 20, the first count that is no longer "less than
    // 20".
    QTest::newRow("twenty") << 13;
}

void TestTranslations::gameAndSolve()
{
    QFETCH(int, replays);

    const QList<int> ranking = playersStrongestFirst(m_form->puzzle());
    // The number of matches the solver needs for these players, read before play starts. With 15,
    // for example, the -1 row gets 15 - 7 + 1 = 9 replays and 16 matches in all, one more than the
    // solver.
    const int best = m_form->puzzle().bestCount();
    if (replays < 0)
        replays = best - 7 + 1;
    for (int i = 0; i < replays; ++i)
        playMatch(ranking[0], ranking[1]);
    // With no replays this checks the log before any match has been played.
    checkLog();

    BoxCloser closer;
    // The loop below does not check the log after the seventh match, so the closer's callback does
    // it.
    closer.snapshot = [&] { checkLog(); };
    for (int i = 0; i < 7; ++i) {
        // Armed before the click that completes the ranking, because that click is what brings up
        // the verdict box.
        if (i == 6)
            closer.arm();
        // Neighbours meet from the top down, so the ranking is complete at the seventh match and
        // not before.
        playMatch(ranking[i], ranking[i + 1]);
        if (i < 6) {
            checkLog();
            // Worked out before H is pressed, from the same state of the puzzle.
            const QString english = englishHint();
            if (m_german)
                QVERIFY(hintShown() != english);
            else
                QCOMPARE(hintShown(), english);
        }
    }
    // Lets the event loop run until the box has been seen; its text is compared only after that.
    QTRY_VERIFY(closer.seen);
    // Replays count as matches, so the total is the replays plus seven.
    const QString english = expectedBoxVerdict(best, replays + 7);
    if (m_german)
        QVERIFY2(closer.text != english, qPrintable(closer.text));
    else
        QCOMPARE(closer.text, english);
    // German marks a cheer with one exclamation mark.
    if (m_german && replays == 0)
        QCOMPARE(closer.text,
            QStringLiteral(
                "Rangfolge vollständig, mit so wenigen Matches wie möglich!\nGut gemacht!"));

    control<QAbstractButton>("SolveBtn")->click();
    // The count is read from the puzzle again instead of reusing the earlier value, since the
    // players may have changed after the box. This is a plain number, the same in both languages.
    QCOMPARE(control<QLabel>("MatchLbl")->text(), QString::number(m_form->puzzle().bestCount()));
    // Now the log holds the solver's own lines, so its headings and wider spacing are checked too.
    checkLog();
}

void TestTranslations::records()
{
    // The expected lines count games from 1 and average over them, so earlier records must go.
    // removeRecursively() also succeeds if the folder does not exist.
    QVERIFY(QDir(RecordFile::defaultFolder()).removeRecursively());
    // What the status line says after each game: the first is a new best, the
    // second only ties it; the third replays players already seen (a Solve
    // at no match showed them), the fourth had a hint.
    const QStringList said = m_german
        ? QStringList {QStringLiteral("Spiel 1: 7 Matches, das Programm brauchte %1. Bestwert 7, "
                                      "Schnitt 7,0. Neuer Bestwert!"),
            QStringLiteral(
                "Spiel 2: 7 Matches, das Programm brauchte %1. Bestwert 7, Schnitt 7,0."),
            QStringLiteral("Spiel 3: 7 Matches mit schon gesehenen Spielern; es zählt nicht für "
                           "deinen Bestwert."),
            QStringLiteral(
                "Spiel 4: 7 Matches mit Hilfe des Tipps; es zählt nicht für deinen Bestwert.")}
        : QStringList {QStringLiteral("Game 1: 7 matches, the program needed %1. Best 7, average "
                                      "7.0. New best!"),
            QStringLiteral("Game 2: 7 matches, the program needed %1. Best 7, average 7.0."),
            QStringLiteral(
                "Game 3: 7 matches on players already seen; it does not count for your best."),
            QStringLiteral(
                "Game 4: 7 matches with the hint's help; it does not count for your best.")};
    // All four games run on the same form, one after the other, because the record has to build
    // up.
    for (int game = 0; game < 4; ++game) {
        if (game == 2) {
            control<QAbstractButton>("SolveBtn")->click();
            // Restart may come only after the solver has finished, so that the players have been
            // shown. No match was played before this Solve, so it adds neither a finished game nor
            // one given up.
            QTRY_VERIFY(m_form->puzzle().rankingDone());
            control<QAbstractButton>("RestartBtn")->click();
        } else if (game == 3) {
            // Only the key press matters here; the text is not used.
            hintShown();
        }
        // Read again for each game. Nothing is pressed before the second game, yet it still counts
        // as one on unseen players, so the order from the first cannot be reused.
        const QList<int> ranking = playersStrongestFirst(m_form->puzzle());
        const int best = m_form->puzzle().bestCount();
        BoxCloser closer;
        closer.arm();
        for (int i = 0; i < 7; ++i)
            playMatch(ranking[i], ranking[i + 1]);
        QTRY_VERIFY(closer.seen);
        // The line may appear only after the box has closed, hence the wait. Only the first two
        // texts have a %1 for the solver's count.
        QTRY_COMPARE(
            control<QLabel>("CreditPanel")->text(), game < 2 ? said[game].arg(best) : said[game]);
    }
    RecordReader reader(RecordFile().path());
    QCOMPARE(reader.update(), QString());
    // The practice game and the hinted one count as finished too, though not towards the best or
    // the average.
    QCOMPARE(reader.figures().finished, 4);

    // focusWidget() is null while no window of the program has the focus, and keyClick() needs a
    // widget.
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    // Ctrl+H opens the statistics; H alone would show a hint.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier);
    QWidget *window = nullptr;
    // The search is part of the condition being retried, so a window that appears late is still
    // found.
    QTRY_VERIFY((window = m_form->findChild<QWidget *>(QStringLiteral("StatisticsWindow")))
        && window->isVisible());
    QStringList shown;
    // Walks through Figure1, Figure2 and so on until a number has no label, so the numbering must
    // have no gaps.
    for (int i = 1; auto *label = window->findChild<QLabel *>(QStringLiteral("Figure%1").arg(i));
         ++i) {
        // Hidden labels are left out but do not end the walk.
        if (label->isVisible())
            shown << label->text();
    }
    if (m_german) {
        QCOMPARE(window->windowTitle(), QStringLiteral("Statistik"));
        // "2 von 2" holds whatever players were drawn: the two games that count took 7 matches
        // each, and no solver can rank eight players in fewer. Their average is (7 + 7) / 2 = 7,0.
        QCOMPARE(shown,
            QStringList({"Beendete Spiele: 4", "Bestwert: 7 Matches", "Schnitt: 7,0 Matches",
                "So gut wie das Programm oder besser: 2 von 2",
                "Übungsspiele und Spiele mit Tipp: 2", "Aufgegeben: 0"}));
    } else {
        QCOMPARE(window->windowTitle(), QStringLiteral("Statistics"));
        QCOMPARE(shown,
            QStringList({"Games finished: 4", "Best: 7 matches", "Average: 7.0 matches",
                "At or under the program's count: 2 of 2", "Practice and hinted games: 2",
                "Given up: 0"}));
    }
}

// The picture of the known results: its title, what its nodes say, and its
// caption once the ranking is complete.
void TestTranslations::knownResults()
{
    const QList<int> ranking = playersStrongestFirst(m_form->puzzle());
    playMatch(ranking[0], ranking[1]);
    // With these two matches the second strongest has one win and one loss, so one description
    // shows both halves; the weakest has played nobody.
    playMatch(ranking[1], ranking[2]);
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D);
    auto *window = m_form->findChild<QWidget *>(QStringLiteral("KnownResults"));
    QVERIFY(window);
    // The same interface is asked again after the Solve below, so the window has to stay open
    // until then.
    QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(window);
    QVERIFY(frame);
    QCOMPARE(frame->text(QAccessible::Name),
        m_german ? QStringLiteral("Bekannte Ergebnisse") : QStringLiteral("Known results"));
    // A player's number is also the index of its node among the picture's children.
    const auto description = [&](int p) { return frame->child(p)->text(QAccessible::Description); };
    if (m_german) {
        QCOMPARE(description(ranking[1]),
            QStringLiteral("schlägt %1; verliert gegen %2")
                .arg(letter(ranking[2]), letter(ranking[0])));
        QCOMPARE(description(ranking[7]), QStringLiteral("noch kein Ergebnis"));
    } else {
        QCOMPARE(description(ranking[1]),
            QStringLiteral("beats %1; beaten by %2").arg(letter(ranking[2]), letter(ranking[0])));
        QCOMPARE(description(ranking[7]), QStringLiteral("no result yet"));
    }
    // The picture is still open, so this also checks that it follows the puzzle.
    control<QAbstractButton>("SolveBtn")->click();
    QCOMPARE(frame->text(QAccessible::Description),
        m_german ? QStringLiteral("Rangfolge vollständig") : QStringLiteral("Ranking complete"));
}

// The review of a game given up after four matches, the last of which cost a
// match: the number of matches in the plural and in the singular.
void TestTranslations::review()
{
    const QList<int> r = playersStrongestFirst(m_form->puzzle());
    playMatch(r[0], r[1]);
    playMatch(r[1], r[2]);
    playMatch(r[6], r[7]);
    playMatch(r[1], r[3]);
    // Solving in the middle of a game gives it up, and the review then covers the matches played
    // up to here.
    control<QAbstractButton>("SolveBtn")->click();
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R);
    const ReviewWindow *window = m_form->review();
    QVERIFY(window && window->isVisible());

    // Of the three players with no result, the first two keep the worst case.
    QList<int> open {r[3], r[4], r[5]};
    // The better pair is named by column, not by strength. If the three are columns 6, 1 and 4,
    // sorting gives 1, 4, 6, and the review must suggest 1 against 4. The first of them had no
    // result until the fourth match, which is the one being judged.
    std::sort(open.begin(), open.end());
    const QTableWidget *table = window->table();
    // One row for each of the player's own matches; the solver's are not listed. Row 0 is
    // therefore the first match and row 3 the costly one.
    QCOMPARE(table->rowCount(), 4);
    if (m_german) {
        QCOMPARE(window->windowTitle(), QStringLiteral("Spielanalyse"));
        QCOMPARE(window->summary()->text(),
            QStringLiteral("4 Matches: 3 optimal, 1 kostete ein Match. Bei bestem Spiel reichen "
                           "höchstens 16."));
        QCOMPARE(table->item(0, ReviewWindow::Result)->text(),
            QStringLiteral("%1 schlägt %2").arg(letter(r[0]), letter(r[1])));
        QCOMPARE(table->item(3, ReviewWindow::Judgement)->text(),
            QStringLiteral("kostete 1 Match (besser: %1 gegen %2)")
                .arg(letter(open[0]), letter(open[1])));
        QCOMPARE(table->horizontalHeaderItem(ReviewWindow::Orders)->text(),
            QStringLiteral("Mögliche Rangfolgen"));
    } else {
        QCOMPARE(window->windowTitle(), QStringLiteral("Review"));
        QCOMPARE(window->summary()->text(),
            QStringLiteral("4 matches: 3 best, 1 cost a match. Best play needs at most 16."));
        QCOMPARE(table->item(0, ReviewWindow::Result)->text(),
            QStringLiteral("%1 over %2").arg(letter(r[0]), letter(r[1])));
        QCOMPARE(table->item(3, ReviewWindow::Judgement)->text(),
            QStringLiteral("cost 1 match (better: %1 against %2)")
                .arg(letter(open[0]), letter(open[1])));
        QCOMPARE(table->horizontalHeaderItem(ReviewWindow::Orders)->text(),
            QStringLiteral("Rankings left"));
    }
}

// Creates the QApplication that the widgets need before the first slot runs. The moc file is
// included below because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
