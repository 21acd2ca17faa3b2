/*
 * Drives a TForm1 through simulated mouse and key events, then compares its widgets, its puzzle
 * state and its pixels with what a game should leave behind. A new form is built and shown before
 * each test function and each of its data rows, so no game carries over from one to the next. Most
 * tests go through click() and playMatch(), where the second pick completes a match. Tests that
 * need fixed results call setStrength() before the first match; the others read the hidden order
 * from the puzzle and derive what they expect from it.
 */
#include "FormControls.h"
#include "FormProbes.h"
#include "StringGrid.h"
#include "U_Quillory.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// The pixels of a cell of a grid as the screen shows the window now, without
// painting anew as grab() does.
QImage shownCell(const QImage &shot, const StringGrid *grid, int col)
{
    // The screenshot is measured in device pixels and the widgets in logical ones. At a ratio of
    // 1.5 a cell at logical (100, 40) starts at image pixel (150, 60), so both position and size
    // are scaled before the copy.
    const qreal dpr = shot.devicePixelRatio();
    // CellRect() is relative to the grid, so its corner is mapped to the window, whose top left
    // corner must be the origin of the screenshot.
    const QRect cell(grid->mapTo(grid->window(), grid->CellRect(col, 0).topLeft()),
        grid->CellRect(col, 0).size());
    return shot.copy(
        QRect((QPointF(cell.topLeft()) * dpr).toPoint(), (QSizeF(cell.size()) * dpr).toSize()));
}

// Whether every pixel of an image has one colour.
bool plain(const QImage &image)
{
    // Each pixel is compared with the top left one, and the first that differs ends the search. An
    // empty image enters neither loop and counts as plain.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != image.pixel(0, 0))
                return false;
        }
    }
    return true;
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data fills the table for
// the slot of the same name without the ending, which then runs once for each row.
class TestForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void window();
    void tabOrder();
    void gameByMouse_data();
    void gameByMouse();
    void picksByKeyboard();
    void dragPicksReleaseCell();
    void boldPickDuringMatch();
    void pickAndKnownOpponents_data();
    void pickAndKnownOpponents();
    void matchPaintsCounterAndLog();
    void boardShownOnScreen();
    void buttons();
    void onlyFirstShowActivates();

private:
    // These helpers are not slots, so the test runner does not take them for tests.
    void click(StringGrid *grid, int col);
    void playMatch(int first, int second);

    // Owned by the fixture: set in init(), deleted in cleanup(), which also runs after a failed
    // check.
    TForm1 *m_form = nullptr;
};

void TestForm::init()
{
    m_form = new TForm1;
    showForm(*m_form);
}

void TestForm::cleanup()
{
    delete m_form;
    m_form = nullptr;
}

void TestForm::click(StringGrid *grid, int col)
{
    // A press and a release at the centre of the cell. The grids have a single row, hence row 0.
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->CellRect(col, 0).center());
}

// A match by mouse: `first` in the first player row, then `second` in the second.
void TestForm::playMatch(int first, int second)
{
    // The first click leaves a pick waiting and the second one plays the match, so `first` and
    // `second` must be different players, given as columns: 0 for A to 7 for H.
    click(PlayerGrid1(*m_form), first);
    click(PlayerGrid2(*m_form), second);
}

void TestForm::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("pixelSize");

    // The name serves both as the row's title and as the object name to look up. The values must
    // be streamed in the order of the columns added above, and the font size is 11 pixels unless a
    // row gives another.
    const auto row = [](const char *name, const char *className, const QString &text, QRect r,
                         int pixelSize = 11) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(className) << text
                            << r << pixelSize;
    };
    // Labels fit their caption; the sizes here are what the captions measure
    // in Arial on Windows, which Liberation Sans matches to a pixel or two.
    row("Label1", "QLabel", "VS.", QRect(184, 200, 31, 22), 19);
    // The blank at the end belongs to the caption, as the text is compared exactly.
    row("Label2", "QLabel", "Known Ranks ", QRect(352, 24, 71, 14));
    row("Label3", "QLabel", "High to low", QRect(496, 24, 54, 14));
    row("Label4", "QLabel", "Player #1", QRect(16, 176, 55, 16), 13);
    row("Label5", "QLabel", "Player #2", QRect(16, 232, 55, 16), 13);
    row("MatchLbl", "QLabel", "0", QRect(248, 278, 11, 22), 19);
    row("Label7", "QLabel", "Matches", QRect(278, 280, 59, 18), 16);
    row("Memo1", "QPlainTextEdit", QString(), QRect(16, 16, 289, 137));
    row("SolveBtn", "QPushButton", "Solve", QRect(248, 320, 89, 25));
    row("ListBox1", "QListWidget", QString(), QRect(16, 272, 209, 137));
    // Grids as the activation sized them to their cells.
    row("PlayerGrid1", "StringGrid", QString(), QRect(96, 167, 203, 28));
    row("PlayerGrid2", "StringGrid", QString(), QRect(96, 223, 203, 28));
    row("StringGrid3", "StringGrid", QString(), QRect(360, 48, 203, 28));
    row("StringGrid4", "StringGrid", QString(), QRect(360, 95, 203, 28));
    row("StringGrid5", "StringGrid", QString(), QRect(360, 142, 203, 28));
    row("StringGrid6", "StringGrid", QString(), QRect(359, 189, 203, 28));
    row("StringGrid7", "StringGrid", QString(), QRect(359, 235, 203, 28));
    row("StringGrid8", "StringGrid", QString(), QRect(359, 282, 203, 28));
    row("StringGrid9", "StringGrid", QString(), QRect(359, 329, 203, 28));
    row("StringGrid10", "StringGrid", QString(), QRect(359, 376, 203, 28));
    row("RestartBtn", "QPushButton", "Start over", QRect(248, 352, 89, 25));
    row("NewBtn", "QPushButton", "New  players", QRect(248, 384, 89, 25));
    row("StatusBar1", "QStatusBar", QString(), QRect(0, 429, 632, 19));
}

void TestForm::layout()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, text);
    QFETCH(QRect, geometry);
    QFETCH(int, pixelSize);

    // Only direct children are searched, so the position compared further down is relative to the
    // form itself.
    auto *w = m_form->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(w);
    QCOMPARE(QString::fromLatin1(w->metaObject()->className()), className);
    QCOMPARE(w->font().family(), QStringLiteral("Arial"));
    QCOMPARE(w->font().pixelSize(), pixelSize);
    QVERIFY(!w->font().bold());
    QCOMPARE(w->pos(), geometry.topLeft());
    if (auto *label = qobject_cast<QLabel *>(w)) {
        QCOMPARE(label->text(), text);
        // A label must have exactly the size its own text asks for, while the table's size is only
        // approximate: for "Known Ranks " at 71 pixels, a width of 69 to 73 passes.
        QCOMPARE(label->size(), label->sizeHint());
        QVERIFY2(qAbs(label->width() - geometry.width()) <= 2
                && qAbs(label->height() - geometry.height()) <= 2,
            qPrintable(QStringLiteral("%1x%2").arg(label->width()).arg(label->height())));
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    } else {
        // Everything but a label has a fixed size, independent of font measurements, so it must
        // match to the pixel.
        QCOMPARE(w->size(), geometry.size());
        if (auto *button = qobject_cast<QPushButton *>(w))
            QCOMPARE(button->text(), text);
    }
}

void TestForm::window()
{
    QCOMPARE(m_form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(m_form->windowTitle(), QStringLiteral("The Quillory"));
    // With the minimum and maximum equal to the size, the user cannot resize the window, and the
    // fixed positions checked in layout() stay valid.
    QCOMPARE(m_form->size(), QSize(632, 448));
    QCOMPARE(m_form->minimumSize(), QSize(632, 448));
    QCOMPARE(m_form->maximumSize(), QSize(632, 448));
    const QPoint screenCentre = m_form->screen()->availableGeometry().center();
    // The frame is compared, not just the client area, so a title bar counts towards the centring.
    // Two pixels of slack absorb rounding.
    const QPoint offset = m_form->frameGeometry().center() - screenCentre;
    QVERIFY2(qAbs(offset.x()) <= 2 && qAbs(offset.y()) <= 2,
        qPrintable(QStringLiteral("%1 %2").arg(offset.x()).arg(offset.y())));

    const QImage image = m_form->grab().toImage();
    const auto pixel = [&](QWidget *w, QPoint p) {
        // Points are given in a widget's own coordinates, mapped to the form and then scaled to
        // the device pixels of the grabbed image.
        return QColor(image.pixel(w->mapTo(m_form, p) * image.devicePixelRatio()));
    };
    // Point (5, 5) lies outside all the controls, the nearest being the memo at (16, 16), so it
    // shows the form's own background.
    QCOMPARE(pixel(m_form, QPoint(5, 5)), m_form->palette().color(QPalette::Button));

    const QStringList memo = {
        "8 tennis players must be ranked playing less than ",
        "20 matches.  You may assume that  if player A ",
        "defeats player B and player B defeats player C, ",
        "then player A would defeat player C even though ",
        "they do not actually play the match. ",
        "",
        "Select a player from each row below to define ",
        "each match.   The grids at right will display partial ",
        "rankings based on matches played",
    };
    QCOMPARE(Memo1(*m_form)->toPlainText().split(u'\n'), memo);
    QVERIFY(Memo1(*m_form)->isReadOnly());
    // Near the lower right corner of the 289 by 137 memo, inside its frame, where the background
    // is expected rather than text.
    QCOMPARE(pixel(Memo1(*m_form), QPoint(280, 130)), QColor(Qt::yellow));
    QCOMPARE(Memo1(*m_form)->palette().color(QPalette::Text), QColor(Qt::black));

    // One centred panel whose credit shows whole.
    const auto panels = StatusBar1(*m_form)->findChildren<QLabel *>();
    // A failed comparison leaves the test here, so first() is not reached with an empty list.
    QCOMPARE(panels.size(), 1);
    QLabel *panel = panels.first();
    QVERIFY(!panel->text().isEmpty());
    QCOMPARE(panel->alignment(), Qt::AlignCenter);
    QVERIFY(panel->width() >= panel->fontMetrics().horizontalAdvance(panel->text()));
    QVERIFY(panel->height() >= panel->fontMetrics().height());
    // The label's centre is mapped to the status bar before comparing. For a bar 632 wide the
    // middle is 316, and 313 to 319 is accepted.
    const int centre = panel->mapTo(StatusBar1(*m_form), panel->rect().center()).x();
    QVERIFY(qAbs(centre - StatusBar1(*m_form)->width() / 2) <= 3);
}

void TestForm::tabOrder()
{
    // Focus follows the Tab key only in an active window, so the test waits for activation before
    // it sets the focus.
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    // The memo is also the last name expected: the fifteen Tabs make one full round and must
    // return to the start.
    Memo1(*m_form)->setFocus();
    const QStringList expected = {"SolveBtn", "ListBox1", "PlayerGrid1", "PlayerGrid2",
        "StringGrid3", "StringGrid4", "StringGrid5", "StringGrid6", "StringGrid7", "StringGrid8",
        "StringGrid9", "StringGrid10", "RestartBtn", "NewBtn", "Memo1"};
    QStringList visited;
    for (int i = 0; i < expected.size(); ++i) {
        // Each Tab goes to whichever widget has the focus by then, so a wrong step shows up in the
        // list of names.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
}

void TestForm::gameByMouse_data()
{
    // Known matches replayed before the seven that rank everybody, for each
    // of the three verdicts.
    QTest::addColumn<QString>("replays"); // "none", "pastBest" or "twenty"

    QTest::newRow("minimum") << "none";
    QTest::newRow("more than the solver") << "pastBest";
    QTest::newRow("twenty") << "twenty";
}

void TestForm::gameByMouse()
{
    QFETCH(QString, replays);

    // Read before any match is played, since the verdict box ends this puzzle and a new one
    // replaces it.
    const QList<int> ranking = playersStrongestFirst(m_form->puzzle());
    const int best = m_form->puzzle().bestCount();
    // Seven neighbour matches always follow, so this is the total wanted less seven. With a best
    // of 12, "pastBest" gives 12 - 7 + 1 = 6 replays and 13 matches in all, one more than the
    // solver; "twenty" gives 13 replays and 20 matches.
    const int extra = replays == "none" ? 0 : replays == "pastBest" ? best - 7 + 1 : 20 - 7;
    // Repeating one pair raises the count without completing the ranking, which still needs the
    // other neighbours.
    for (int i = 0; i < extra; ++i)
        playMatch(ranking[0], ranking[1]);

    BoxCloser closer;
    QStringList boardRow0;
    QString counter;
    int logLines = 0;
    // Taken while the verdict box is open: closing it clears the board, the counter and the log,
    // so these values could not be read afterwards.
    closer.snapshot = [&] {
        boardRow0 = gridRow(StringGrid3(*m_form));
        counter = MatchLbl(*m_form)->text();
        logLines = ListBox1(*m_form)->count();
    };
    // Neighbours in the hidden order, winner and loser alternating between the rows.
    for (int i = 0; i < 7; ++i) {
        // The seventh neighbour match completes the ranking and opens the box, so the closer must
        // be ready before the click that causes it.
        if (i == 6)
            closer.arm();
        // For i = 0 the stronger player is picked in the first row, for i = 1 in the second, so a
        // result that depended on the row would break the ranking.
        if (i % 2 == 0)
            playMatch(ranking[i], ranking[i + 1]);
        else
            playMatch(ranking[i + 1], ranking[i]);
        // Match numbers start at 1 and log rows at 0: after 6 replays this line reads "Match 7"
        // and is row 6, which must also be the current one.
        if (i == 0) {
            const QString line = QStringLiteral("Match %1: Player %2 over Player %3")
                                     .arg(extra + 1)
                                     .arg(letter(ranking[0]), letter(ranking[1]));
            QCOMPARE(ListBox1(*m_form)->item(ListBox1(*m_form)->count() - 1)->text(), line);
            QCOMPARE(ListBox1(*m_form)->currentRow(), extra);
        }
    }

    // Keeps the event loop running until the box has been seen. What was recorded about it is
    // checked only after that.
    QTRY_VERIFY(closer.seen);
    QCOMPARE(closer.text, expectedBoxVerdict(best, extra + 7));
    QCOMPARE(closer.format, Qt::PlainText);
    QCOMPARE(closer.buttons, QStringList {"OK"});
    QCOMPARE(closer.title, QGuiApplication::applicationDisplayName());
    QCOMPARE(closer.parent, m_form);
    QStringList expectedRow;
    for (int player : ranking)
        expectedRow << letter(player);
    QCOMPARE(boardRow0, expectedRow);
    QCOMPARE(counter, QString::number(extra + 7));
    QCOMPARE(logLines, extra + 7);

    // Closing the box activates the window again: a fresh puzzle, nothing played.
    QVERIFY(!m_form->puzzle().rankingDone());
    // A blank cell holds one space, not an empty string. The first, second and last board rows are
    // looked at.
    for (StringGrid *grid : {StringGrid3(*m_form), StringGrid4(*m_form), StringGrid10(*m_form)})
        QCOMPARE(gridRow(grid), QStringList(8, QStringLiteral(" ")));
    QCOMPARE(MatchLbl(*m_form)->text(), QStringLiteral("0"));
    QCOMPARE(ListBox1(*m_form)->count(), 0);
    // -1 stands for no pick, since 0 is player A.
    QCOMPARE(m_form->puzzle().pick1(), -1);
    QCOMPARE(m_form->puzzle().pick2(), -1);
}

void TestForm::picksByKeyboard()
{
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    StringGrid *row1 = PlayerGrid1(*m_form);
    StringGrid *row2 = PlayerGrid2(*m_form);
    row1->setFocus();
    // The row starts at column 0, so the first Right moves to B and picks it at once, with no
    // further key to confirm.
    QTest::keyClick(row1, Qt::Key_Right);
    QCOMPARE(m_form->puzzle().pick1(), 1);
    QTest::keyClick(row1, Qt::Key_Right);
    QCOMPARE(m_form->puzzle().pick1(), 2); // a new pick replaces the old one
    QCOMPARE(ListBox1(*m_form)->count(), 0);

    row2->setFocus();
    // End jumps to column 7, player H, and this pick completes the match with C.
    QTest::keyClick(row2, Qt::Key_End);
    // The hidden order is not fixed in this test, so the winner is worked out from the puzzle,
    // where the larger strength wins. Both possible outcomes have their expected texts below.
    const bool cWins = m_form->puzzle().strength()[2] > m_form->puzzle().strength()[7];
    QCOMPARE(ListBox1(*m_form)->count(), 1);
    QCOMPARE(ListBox1(*m_form)->item(0)->text(),
        cWins ? QStringLiteral("Match 1: Player C over Player H")
              : QStringLiteral("Match 1: Player H over Player C"));
    QCOMPARE(MatchLbl(*m_form)->text(), QStringLiteral("1"));
    QCOMPARE(gridRow(StringGrid3(*m_form)).mid(0, 3),
        cWins ? QStringList({"C", "H", " "}) : QStringList({"H", "C", " "}));
}

void TestForm::dragPicksReleaseCell()
{
    StringGrid *row1 = PlayerGrid1(*m_form);
    // The press lands on column 1 and the drag crosses column 3 before it ends on column 4, so
    // picking at the press or on the way would leave a different player.
    QTest::mousePress(row1, Qt::LeftButton, {}, row1->CellRect(1, 0).center());
    QTest::mouseMove(row1, row1->CellRect(3, 0).center());
    QTest::mouseMove(row1, row1->CellRect(4, 0).center());
    QCOMPARE(m_form->puzzle().pick1(), -1); // nothing is picked before the release
    QTest::mouseRelease(row1, Qt::LeftButton, {}, row1->CellRect(4, 0).center());
    QCOMPARE(m_form->puzzle().pick1(), 4);
}

void TestForm::boldPickDuringMatch()
{
    StringGrid *row1 = PlayerGrid1(*m_form);
    StringGrid *row2 = PlayerGrid2(*m_form);
    // Measured before any pick, as the reference for the regular font. Different letters cover
    // different amounts, so a cell is compared with the same letter.
    const int regular1 = ink(row1, 2);
    const int regular2 = ink(row2, 5);
    // A cell that drew nothing would make the later comparisons meaningless.
    QVERIFY(regular1 > 0);

    click(row1, 2);
    const int bold1 = ink(row1, 2);
    QVERIFY2(bold1 > regular1, qPrintable(QStringLiteral("%1 %2").arg(bold1).arg(regular1)));
    // The other row stays regular, if dimmed.
    QVERIFY2(qAbs(ink(row2, 2) - regular1) <= regular1 / 20,
        qPrintable(QStringLiteral("%1 %2").arg(ink(row2, 2)).arg(regular1)));

    // While the match pauses both picks show in bold under the busy cursor.
    m_form->flow().setPauseOverride(Puzzle::MatchPause);
    // The click returns while the match is still pausing, so the checks up to the cursor's shape
    // must fit within that pause.
    click(row2, 5);
    QCOMPARE(ink(row1, 2), bold1);
    const int during2 = ink(row2, 5);
    QVERIFY2(during2 > regular2, qPrintable(QStringLiteral("%1 %2").arg(during2).arg(regular2)));
    // There may be no override cursor at all, so the pointer is checked before its shape is read.
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // The second pick going back to -1 marks the end of the match. Only then must both cells be
    // regular again and the busy cursor gone.
    QTRY_COMPARE(m_form->puzzle().pick2(), -1);

    QCOMPARE(ListBox1(*m_form)->count(), 1);
    QCOMPARE(ink(row1, 2), regular1);
    QCOMPARE(ink(row2, 5), regular2);
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestForm::pickAndKnownOpponents_data()
{
    // With "A" strongest, the matches are written as their picks ("BC": B in
    // row 1, C in row 2), then one more player is picked. Each row reads as
    // rowLook() gives it: "P" the pick, "d" a dimmed cell, "." a plain one.
    QTest::addColumn<QStringList>("matches");
    // 1 or 2 for the player row that gets the extra pick, 0 for no pick, in which case the pick
    // column is not used.
    QTest::addColumn<int>("row");
    QTest::addColumn<QChar>("pick");
    QTest::addColumn<QString>("row1");
    QTest::addColumn<QString>("row2");

    const QStringList chain {"AB", "BC"};
    QTest::newRow("nothing picked") << chain << 0 << QChar() << "........"
                                    << "........";
    // A beat B and B beat C, so A against C is known without a match. The other row dims both, and
    // A too, as nobody plays themselves.
    QTest::newRow("the top of a chain in row 1") << chain << 1 << QChar(u'A') << "P......."
                                                 << "ddd.....";
    QTest::newRow("the bottom of a chain in row 2") << chain << 2 << QChar(u'C') << "ddd....."
                                                    << "..P.....";
    // A and B both beat C: their match is still open.
    QTest::newRow("a common loser") << QStringList {"AC", "BC"} << 1 << QChar(u'B') << ".P......"
                                    << ".dd.....";
    // H has no known results, so only H's own cell is dimmed in the other row.
    QTest::newRow("a player no match touched") << chain << 2 << QChar(u'H') << ".......d"
                                               << ".......P";
}

void TestForm::pickAndKnownOpponents()
{
    QFETCH(QStringList, matches);
    QFETCH(int, row);
    QFETCH(QChar, pick);
    QFETCH(QString, row1);
    QFETCH(QString, row2);
    // Indexed by player: A has 7, the strongest, and H has 0. It has to be set before the matches,
    // whose results depend on it.
    m_form->puzzle().setStrength({7, 6, 5, 4, 3, 2, 1, 0});
    for (const QString &match : matches)
        playMatch(match[0].unicode() - 'A', match[1].unicode() - 'A');
    // Row 1 is grids[0] and row 2 is grids[1]; grids[2 - row] is therefore the row opposite the
    // pick.
    StringGrid *grids[] = {PlayerGrid1(*m_form), PlayerGrid2(*m_form)};
    if (row)
        click(grids[row - 1], pick.unicode() - 'A');
    QCOMPARE(rowLook(PlayerGrid1(*m_form)), row1);
    QCOMPARE(rowLook(PlayerGrid2(*m_form)), row2);

    // Dimming blocks nothing: a known match still counts and is logged.
    const QString other = row == 1 ? row2 : row1;
    const int known = int(other.indexOf(u'd', 0));
    // The first dimmed cell may be the picked player's own, which cannot be played. Of the rows
    // above, the bottom of the chain gets through: C is picked in row 2 and A is the first dimmed
    // cell in row 1, which makes a third match.
    if (row && known >= 0 && known != pick.unicode() - 'A') {
        click(grids[2 - row], known);
        QCOMPARE(ListBox1(*m_form)->count(), matches.size() + 1);
        QCOMPARE(MatchLbl(*m_form)->text(), QString::number(matches.size() + 1));
    }
}

void TestForm::matchPaintsCounterAndLog()
{
    // The counter and the new log line reach the screen before the pause.
    const auto inMatch = [this] { return m_form->puzzle().pick2() != -1; };
    // Set with |= in the watchers, so that a later paint outside the match cannot undo a hit.
    bool counterPainted = false;
    bool logPainted = false;
    PaintWatch counter(MatchLbl(*m_form),
        [&] { counterPainted |= inMatch() && MatchLbl(*m_form)->text() == QStringLiteral("1"); });
    // A list draws its items on its viewport, so that is the widget to watch.
    PaintWatch log(ListBox1(*m_form)->viewport(),
        [&] { logPainted |= inMatch() && ListBox1(*m_form)->count() == 1; });
    // Both watchers must exist before the match starts. Who wins does not matter here, only that
    // there is one match and one line.
    playMatch(6, 7);
    QVERIFY(counterPainted);
    QVERIFY(logPainted);
}

void TestForm::boardShownOnScreen()
{
    // After three matches the board's chains are on the screen: a cell with a
    // letter looks as that player's cell in the first player row does (no pick
    // there), an empty one shows nothing but the cell's background.
    m_form->puzzle().setStrength({7, 6, 5, 4, 3, 2, 1, 0});
    // Plays A against B, C against D and E against F, which share no player and so leave three
    // separate chains of two.
    for (int m = 0; m < 3; ++m) {
        playMatch(2 * m, 2 * m + 1);
        // Waits for each match to be counted before the next one begins.
        QTRY_COMPARE(MatchLbl(*m_form)->text(), QString::number(m + 1));
    }
    QCOMPARE(gridRow(StringGrid5(*m_form)).mid(0, 3), QStringList({"E", "F", " "}));
    const QColor base = StringGrid3(*m_form)->palette().color(QPalette::Base);
    // Returns false at the first cell that looks wrong and leaves the reason in `wrong`, so that
    // it can be called again until the screen has caught up.
    const auto shows = [&](QString *wrong) {
        const QImage shot = m_form->screen()->grabWindow(m_form->winId()).toImage();
        int filled = 0;
        for (const StringGrid *grid : m_form->boardGrids()) {
            for (int c = 0; c < grid->ColCount(); ++c) {
                // Blank cells hold a space, which trimming turns into an empty string.
                const QString cell = grid->Cells(c, 0).trimmed();
                const QImage shown = shownCell(shot, grid, c);
                // An empty cell must have one colour throughout and that colour must be the grid's
                // base. A filled one is matched with the column of its letter, so "E" is compared
                // with column 4 of the first player row.
                const bool right = cell.isEmpty()
                    ? plain(shown) && shown.pixelColor(0, 0) == base
                    : shown == shownCell(shot, PlayerGrid1(*m_form), cell[0].unicode() - 'A');
                filled += !cell.isEmpty();
                if (!right) {
                    *wrong = QStringLiteral("%1 column %2 (%3)")
                                 .arg(grid->objectName())
                                 .arg(c)
                                 .arg(cell.isEmpty() ? QStringLiteral("empty") : cell);
                    return false;
                }
            }
        }
        *wrong = QStringLiteral("%1 filled cells").arg(filled);
        // Three chains of two make six letters. Without this count a board showing nothing at all
        // would pass.
        return filled == 6;
    };
    QString wrong;
    // A window's content can reach the screen after the paint has finished, so a new screenshot is
    // taken on each try. On failure the message describes the last one.
    QTRY_VERIFY2(shows(&wrong), qPrintable(wrong));
}

void TestForm::buttons()
{
    // A reference, not a copy, so it also shows the state after each button pressed below.
    const Puzzle &puzzle = m_form->puzzle();
    const int best = puzzle.bestCount();
    // Merging eight players takes 4 matches for the pairs, 2 or 3 for each of the two lists of
    // four, and 4 to 7 for the last merge: at least 4 + 4 + 4 = 12 and at most 4 + 6 + 7 = 17.
    QVERIFY(best >= 12 && best <= 17);
    QStringList ranking;
    for (int player : playersStrongestFirst(puzzle))
        ranking << letter(player);

    // Solve has no key, as one would give the attempt away; its tooltip says what it does.
    QCOMPARE(SolveBtn(*m_form)->toolTip(),
        QStringLiteral("Let the program rank the players by merge sort"));
    QVERIFY(SolveBtn(*m_form)->shortcut().isEmpty());
    QTest::mouseClick(SolveBtn(*m_form), Qt::LeftButton);
    QCOMPARE(gridRow(StringGrid3(*m_form)), ranking);
    QCOMPARE(gridRow(StringGrid4(*m_form)), QStringList(8, QStringLiteral(" ")));
    // One line for each match and three more: a best of 14 gives 17 lines, with row 16 as the
    // current one.
    QCOMPARE(ListBox1(*m_form)->count(), 3 + best);
    QCOMPARE(ListBox1(*m_form)->item(0)->text(),
        QStringLiteral("Form 4 sorted lists of 2 players each"));
    QCOMPARE(ListBox1(*m_form)->currentRow(), 3 + best - 1);
    // The current line is the last, so the log must have scrolled far enough to show it whole.
    const QRect last = ListBox1(*m_form)->visualItemRect(ListBox1(*m_form)->currentItem());
    QCOMPARE(last.height(), 14);
    QVERIFY(ListBox1(*m_form)->viewport()->rect().contains(last));
    QCOMPARE(MatchLbl(*m_form)->text(), QString::number(best));
    // The label was laid out for "0" and must have widened for a number of two digits.
    QVERIFY(MatchLbl(*m_form)->width()
        >= MatchLbl(*m_form)->fontMetrics().horizontalAdvance(MatchLbl(*m_form)->text()));

    // Copied here, to be compared after the restart, which has to keep the same hidden order.
    const auto order = puzzle.strength();
    click(PlayerGrid1(*m_form), 3); // after a solve a pick starts over first
    QCOMPARE(ListBox1(*m_form)->count(), 0);
    // The click that clears the solved game is not lost: it also counts as the first pick of the
    // new attempt.
    QCOMPARE(puzzle.pick1(), 3);

    // A pick is still waiting at this point, so the restart has to drop that as well.
    QTest::mouseClick(RestartBtn(*m_form), Qt::LeftButton);
    QCOMPARE(gridRow(StringGrid3(*m_form)), QStringList(8, QStringLiteral(" ")));
    QCOMPARE(MatchLbl(*m_form)->text(), QStringLiteral("0"));
    QCOMPARE(ListBox1(*m_form)->count(), 0);
    QCOMPARE(puzzle.pick1(), -1);
    QCOMPARE(puzzle.strength(), order);

    // Gives the next button a board, a counter and a log line to clear.
    playMatch(0, 1);
    QCOMPARE(ListBox1(*m_form)->count(), 1);
    QTest::mouseClick(NewBtn(*m_form), Qt::LeftButton);
    QVERIFY(puzzle.bestCount() >= 12 && puzzle.bestCount() <= 17);
    QCOMPARE(gridRow(StringGrid3(*m_form)), QStringList(8, QStringLiteral(" ")));
    QCOMPARE(MatchLbl(*m_form)->text(), QStringLiteral("0"));
    QCOMPARE(ListBox1(*m_form)->count(), 0);
}

void TestForm::onlyFirstShowActivates()
{
    playMatch(0, 1);
    QCOMPARE(ListBox1(*m_form)->count(), 1);
    // Coming back to the window keeps the puzzle.
    QEvent activate(QEvent::WindowActivate);
    // Delivered at once and handled before the call returns, whether or not the window system
    // really activates the window.
    QApplication::sendEvent(m_form, &activate);
    // Hiding and showing sends the form a second show event, which must not start the puzzle over.
    m_form->hide();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    // Leaves time for anything the second show may have queued, so that a late reset would still
    // be caught by the checks that follow.
    QTest::qWait(20);
    QCOMPARE(ListBox1(*m_form)->count(), 1);
    QCOMPARE(MatchLbl(*m_form)->text(), QStringLiteral("1"));
}

// Creates the QApplication that widgets need and runs the slots. The moc output is included after
// it because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestForm)
#include "tst_form.moc"
