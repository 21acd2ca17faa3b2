// The window in the user's language. CTest runs it in several locales and says
// in EXPECTED_LANGUAGE which language the window must speak there: "de" for
// German, otherwise exactly the program's own English.
#include "FormProbes.h"
#include "RecordFile.h"
#include "RecordReader.h"
#include "ResultsDiagram.h"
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
#include <QTest>
#include <QWidget>

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void captions_data();
    void captions();
    void opponents();
    void hint_data();
    void hint();
    void gameAndSolve_data();
    void gameAndSolve();
    void records();
    void knownResults();

private:
    template<class T> T *control(const char *name) const
    {
        return m_form->findChild<T *>(QLatin1String(name));
    }
    QString hintShown();
    void playMatch(int first, int second);
    // The log as the window shows it, against the puzzle's English lines.
    void checkLog();

    bool m_german = false;
    TForm1 *m_form = nullptr;
};

void TestTranslations::initTestCase()
{
    m_german = qEnvironmentVariable("EXPECTED_LANGUAGE") == QLatin1String("de");
    QCOMPARE(installTranslations(), m_german);
}

void TestTranslations::init()
{
    m_form = new TForm1;
    showForm(*m_form);
}

void TestTranslations::cleanup()
{
    delete m_form;
    m_form = nullptr;
}

void TestTranslations::captions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");

    const auto row
        = [](const char *name, const char *what, const char *english, const char *german) {
              QTest::addRow("%s %s", name, what)
                  << name << what << QString::fromUtf8(english) << QString::fromUtf8(german);
          };
    row("Form1", "title", "The Quillory", "The Quillory");
    row("Label2", "text", "Known Ranks ", "Bekannte Rangfolge ");
    row("Label3", "text", "High to low", "Von stark nach schwach");
    row("Label4", "text", "Player #1", "Spieler 1");
    row("Label5", "text", "Player #2", "Spieler 2");
    row("Label7", "text", "Matches", "Matches");
    row("SolveBtn", "text", "Solve", "Lösen");
    row("RestartBtn", "text", "Start over", "Neu beginnen");
    row("NewBtn", "text", "New  players", "Neue Spieler");
    row("CreditPanel", "text",
        "The Quillory  \u00b7  rank eight players in under 20 matches  \u00b7  H for a hint",
        "The Quillory  \u00b7  acht Spieler in unter 20 Matches ordnen  \u00b7  H für einen Tipp");
    row("SolveBtn", "tooltip", "Let the program rank the players by merge sort",
        "Das Programm die Spieler per Mergesort ordnen lassen");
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
    row("MatchLbl", "name", "Matches played", "Gespielte Matches");
    row("StringGrid10", "name", "Known ranks row 8", "Bekannte Rangfolge, Reihe 8");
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
    QCOMPARE(text, m_german ? german : english);
}

// What a reader hears of the other row's cells once a player is picked.
void TestTranslations::opponents()
{
    const QList<int> ranking = playersStrongestFirst(m_form->puzzle());
    playMatch(ranking[0], ranking[1]);
    auto *row1 = control<StringGrid>("PlayerGrid1");
    QTest::mouseClick(row1, Qt::LeftButton, {}, row1->CellRect(ranking[0], 0).center());
    const auto *row2 = control<StringGrid>("PlayerGrid2");
    QCOMPARE(row2->cellDescription(ranking[0], 0),
        m_german ? QStringLiteral("schon gewählt") : QStringLiteral("already picked"));
    QCOMPARE(row2->cellDescription(ranking[1], 0),
        m_german ? QStringLiteral("Ergebnis bekannt") : QStringLiteral("result known"));
    QCOMPARE(row2->cellDescription(ranking[2], 0), QString());
}

QString TestTranslations::hintShown()
{
    QTest::keyClick(m_form, Qt::Key_H);
    return control<QLabel>("CreditPanel")->text();
}

void TestTranslations::playMatch(int first, int second)
{
    for (auto [row, col] : {std::pair {"PlayerGrid1", first}, std::pair {"PlayerGrid2", second}}) {
        auto *grid = control<StringGrid>(row);
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->CellRect(col, 0).center());
    }
}

void TestTranslations::hint_data()
{
    QTest::addColumn<int>("matches"); // of the hidden order's neighbours, -1 for a Solve
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");

    // Numbers follow the locale: German groups the thousands.
    QTest::newRow("before the first match")
        << 0
        << "40320 rankings are still possible: any method may need 16 more matches. Try A "
           "against B."
        << "40.320 Rangfolgen sind noch möglich: Jede Methode kann noch 16 Matches brauchen. "
           "Versuch A gegen B.";
    // The second and third strongest both lose to the strongest: two rankings.
    QTest::newRow("one more match")
        << 2
        << "2 rankings are still possible: any method may need 1 more match. Try %1 against %2."
        << "2 Rangfolgen sind noch möglich: Jede Methode kann noch 1 Match brauchen. "
           "Versuch %1 gegen %2.";
    QTest::newRow("after a solve") << -1 << "The ranking is complete."
                                   << "Die Rangfolge ist komplett.";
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
        playMatch(ranking[0], ranking[2]);
        for (int i = 3; i < 8; ++i)
            playMatch(ranking[i == 3 ? 1 : i - 1], ranking[i]);
        playMatch(ranking[2], ranking[3]);
        const int first = std::min(ranking[1], ranking[2]);
        const int second = std::max(ranking[1], ranking[2]);
        english = english.arg(letter(first), letter(second));
        german = german.arg(letter(first), letter(second));
    }
    const QString shown = hintShown();
    QCOMPARE(shown, m_german ? german : english);
    if (!m_german)
        QCOMPARE(shown, QString::fromStdString(m_form->puzzle().hintText()));
}

void TestTranslations::checkLog()
{
    const auto *log = control<QListWidget>("ListBox1");
    const auto &lines = m_form->puzzle().log().lines();
    QCOMPARE(log->count(), int(lines.size()));
    for (int i = 0; i < log->count(); ++i) {
        const QString english = QString::fromStdString(lines[i]);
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

    QTest::newRow("minimum") << 0;
    QTest::newRow("more than the solver") << -1;
    QTest::newRow("twenty") << 13;
}

void TestTranslations::gameAndSolve()
{
    QFETCH(int, replays);

    const QList<int> ranking = playersStrongestFirst(m_form->puzzle());
    const int best = m_form->puzzle().bestCount();
    if (replays < 0)
        replays = best - 7 + 1;
    for (int i = 0; i < replays; ++i)
        playMatch(ranking[0], ranking[1]);
    checkLog();

    BoxCloser closer;
    closer.snapshot = [&] { checkLog(); };
    for (int i = 0; i < 7; ++i) {
        if (i == 6)
            closer.arm();
        playMatch(ranking[i], ranking[i + 1]);
        if (i < 6) {
            checkLog();
            const QString english = QString::fromStdString(m_form->puzzle().hintText());
            if (m_german)
                QVERIFY(hintShown() != english);
            else
                QCOMPARE(hintShown(), english);
        }
    }
    QVERIFY(closer.seen);
    const QString english = expectedBoxVerdict(best, replays + 7);
    if (m_german)
        QVERIFY2(closer.text != english, qPrintable(closer.text));
    else
        QCOMPARE(closer.text, english);

    control<QAbstractButton>("SolveBtn")->click();
    QCOMPARE(control<QLabel>("MatchLbl")->text(), QString::number(m_form->puzzle().bestCount()));
    checkLog();
}

void TestTranslations::records()
{
    QVERIFY(QDir(RecordFile::defaultFolder()).removeRecursively());
    int best = 0;
    for (int game = 0; game < 2; ++game) {
        const QList<int> ranking = playersStrongestFirst(m_form->puzzle());
        best = m_form->puzzle().bestCount();
        BoxCloser closer;
        closer.arm();
        for (int i = 0; i < 7; ++i)
            playMatch(ranking[i], ranking[i + 1]);
        QVERIFY(closer.seen);
    }
    // German writes the average with a decimal comma.
    const QString expected = m_german
        ? QStringLiteral("Spiel 2: 7 Matches, das Programm brauchte %1. Bestwert 7, Schnitt 7,0.")
        : QStringLiteral("Game 2: 7 matches, the program needed %1. Best 7, average 7.0.");
    // A record is synced to a disk other programs may keep busy: it may take a while.
    QTRY_COMPARE_WITH_TIMEOUT(control<QLabel>("CreditPanel")->text(), expected.arg(best), 30000);
    RecordReader reader(RecordFile().path());
    QCOMPARE(reader.update(), QString());
    QCOMPARE(reader.figures().finished, 2);

    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier);
    QWidget *window = nullptr;
    QTRY_VERIFY((window = m_form->findChild<QWidget *>(QStringLiteral("StatisticsWindow")))
        && window->isVisible());
    QStringList shown;
    for (int i = 1; auto *label = window->findChild<QLabel *>(QStringLiteral("Figure%1").arg(i));
         ++i) {
        if (label->isVisible())
            shown << label->text();
    }
    if (m_german) {
        QCOMPARE(window->windowTitle(), QStringLiteral("Statistik"));
        QCOMPARE(shown,
            QStringList({"Beendete Spiele: 2", "Bestwert: 7 Matches", "Schnitt: 7,0 Matches",
                "So gut wie das Programm oder besser: 2 von 2", "Aufgegeben: 0"}));
    } else {
        QCOMPARE(window->windowTitle(), QStringLiteral("Statistics"));
        QCOMPARE(shown,
            QStringList({"Games finished: 2", "Best: 7 matches", "Average: 7.0 matches",
                "At or under the program's count: 2 of 2", "Given up: 0"}));
    }
}

// The picture of the known results: its title, what its nodes say, and its
// caption once the ranking is complete.
void TestTranslations::knownResults()
{
    const QList<int> ranking = playersStrongestFirst(m_form->puzzle());
    playMatch(ranking[0], ranking[1]);
    playMatch(ranking[1], ranking[2]);
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D);
    auto *window = m_form->findChild<QWidget *>(QStringLiteral("KnownResults"));
    QVERIFY(window);
    QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(window);
    QVERIFY(frame);
    QCOMPARE(frame->text(QAccessible::Name),
        m_german ? QStringLiteral("Bekannte Ergebnisse") : QStringLiteral("Known results"));
    const auto description = [&](int p) { return frame->child(p)->text(QAccessible::Description); };
    if (m_german) {
        QCOMPARE(description(ranking[1]),
            QStringLiteral("schlägt %1; verliert gegen %2")
                .arg(letter(ranking[2]), letter(ranking[0])));
        QCOMPARE(description(ranking[7]), QStringLiteral("noch kein Ergebnis"));
    } else {
        const ResultsDiagram diagram(m_form->puzzle().results());
        for (int p = 0; p < 8; ++p)
            QCOMPARE(description(p), QString::fromStdString(diagram.description(p)));
    }
    control<QAbstractButton>("SolveBtn")->click();
    QCOMPARE(frame->text(QAccessible::Description),
        m_german ? QStringLiteral("Rangfolge komplett") : QStringLiteral("Ranking complete"));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
