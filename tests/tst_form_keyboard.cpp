/*
 * Drives a live form through key events and checks what they do to the picks, the match log, the
 * status bar and the focus. A pick in both player rows plays a match, and most tests build on that
 * pair of picks, made by key or by mouse. Keys go to the widget that has the focus, so a test must
 * place the focus first, by Tab or setFocus(), before it sends one. Tests with a table of cases
 * state positions as a number of Tab presses from the memo, which tabOrder() turns into a control.
 * A test that plays a game to its end arms a BoxCloser before the last match, because the verdict
 * box then comes up.
 */
#include "FormControls.h"
#include "FormProbes.h"
#include "StringGrid.h"
#include "U_Quillory.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include <array>
#include <memory>
#include <utility>

// Qt Test runs init() and cleanup() around each data row as well as each plain test, so no pick,
// log line or focus carries over from one row to the next. A slot ending in _data fills the table
// that the slot of the same name reads with QFETCH.
class TestFormKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void gameByKeys_data();
    void gameByKeys();
    void keyOnFocusedControl_data();
    void keyOnFocusedControl();
    void pickByKeys_data();
    void pickByKeys();
    void heldSpacePicksOnce();
    void heldReturnPressesOnce();
    void shortcuts_data();
    void shortcuts();
    void shortcutsWaitForVerdictBox();
    void hintUntilTheNextMatch();
    void hintAfterAMatchOutlastsAPick();
    void escapeTakesBackThePick_data();
    void escapeTakesBackThePick();

private:
    // A key to whatever has the focus, as the keyboard sends it.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    QWidget *focus() const { return QApplication::focusWidget(); }
    // Keys given as text, such as "Ctrl+Right, Return", one after the other.
    void pressAll(const QString &keys);
    // The index is the number of Tab presses from the memo: 0 is the memo itself, 3 the first
    // player row, 13 and 14 the last two buttons. The data tables rely on these numbers, so a
    // control added to the form's tab order shifts them.
    QList<QWidget *> tabOrder() const;

    // Owned here and replaced for each run; the references the tests take from it are valid until
    // cleanup().
    std::unique_ptr<TForm1> m_form;
};

void TestFormKeyboard::init()
{
    m_form = std::make_unique<TForm1>();
    showActiveForm(*m_form);
    // A failed check in a helper returns from that helper only, so the failure has to be asked for
    // here before the focus is waited for.
    if (QTest::currentTestFailed())
        return;
    // The window opens with the focus on the first control in tab order.
    QTRY_COMPARE(focus(), Memo1(*m_form));
}

void TestFormKeyboard::cleanup()
{
    m_form.reset();
}

void TestFormKeyboard::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget *target = focus();
    // Without a focused widget there is nothing to send to. The check leaves only press(); the
    // calling test is marked as failed but runs on.
    QVERIFY(target);
    QTest::keyClick(target, key, modifiers);
}

void TestFormKeyboard::pressAll(const QString &keys)
{
    // Each part becomes a sequence of its own: "Ctrl+Right, Return" gives two presses. An empty
    // string gives none.
    for (const QString &text : keys.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
        const QKeySequence sequence(text);
        // Only the first chord of a sequence is sent below, so a text that parses to none or to
        // several is refused rather than partly played.
        QVERIFY2(sequence.count() == 1, qPrintable(text));
        press(sequence[0].key(), sequence[0].keyboardModifiers());
    }
}

QList<QWidget *> TestFormKeyboard::tabOrder() const
{
    TForm1 &f = *m_form;
    return {Memo1(f), SolveBtn(f), ListBox1(f), PlayerGrid1(f), PlayerGrid2(f), StringGrid3(f),
        StringGrid4(f), StringGrid5(f), StringGrid6(f), StringGrid7(f), StringGrid8(f),
        StringGrid9(f), StringGrid10(f), RestartBtn(f), NewBtn(f)};
}

void TestFormKeyboard::gameByKeys_data()
{
    QTest::addColumn<Qt::Key>("closeKey");
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("keypad Enter") << Qt::Key_Enter;
    QTest::newRow("Escape") << Qt::Key_Escape;
}

void TestFormKeyboard::gameByKeys()
{
    QFETCH(Qt::Key, closeKey);
    TForm1 &f = *m_form;
    // H beats G beats ... beats A: each match is a pair of neighbouring
    // columns, so that every key press in a row picks as the game needs.
    f.puzzle().setStrength({0, 1, 2, 3, 4, 5, 6, 7});
    // Read before play starts, because the form moves on to a fresh puzzle after the last match
    // and bestCount() would then speak of that one.
    const int best = f.puzzle().bestCount();

    // Memo to Solve, to the log, to the first player row.
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Tab);
    QCOMPARE(focus(), PlayerGrid1(f));

    // Match 1: H in row 1 (End); in row 2 End lands on the H already picked,
    // which is ignored, and Left picks G.
    press(Qt::Key_End);
    QCOMPARE(f.puzzle().pick1(), 7);
    press(Qt::Key_Tab);
    QCOMPARE(focus(), PlayerGrid2(f));
    press(Qt::Key_End);
    // An empty log shows that End on H in the second row played no match.
    QCOMPARE(ListBox1(f)->count(), 0);
    press(Qt::Key_Left);
    QCOMPARE(ListBox1(f)->item(0)->text(), QStringLiteral("Match 1: Player H over Player G"));

    // Matches 2 to 7: one step left in each row; the last one by Home.
    BoxCloser closer;
    closer.key = closeKey;
    // Both rows stay where the previous match left them. For match 2 the first row steps from
    // column 7 to 6 and the second from 6 to 5, so the line reads G over F: letter(8 - 2) and
    // letter(7 - 2).
    for (int match = 2; match <= 7; ++match) {
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focus(), PlayerGrid1(f));
        press(Qt::Key_Left);
        press(Qt::Key_Tab);
        QCOMPARE(focus(), PlayerGrid2(f));
        // The seventh match ends the game, so the closer must be armed before the key that plays
        // it. Home takes the second row from column 1 to 0, for B over A.
        if (match == 7) {
            closer.arm();
            press(Qt::Key_Home);
        } else {
            press(Qt::Key_Left);
            const QString line = QStringLiteral("Match %1: Player %2 over Player %3")
                                     .arg(match)
                                     .arg(letter(8 - match), letter(7 - match));
            QCOMPARE(ListBox1(f)->item(ListBox1(f)->count() - 1)->text(), line);
        }
    }

    QTRY_VERIFY(closer.seen);
    QVERIFY(closer.closedByKey);
    QCOMPARE(closer.text, expectedBoxVerdict(best, 7));
    // A fresh puzzle, and the keyboard carries on where it was.
    QCOMPARE(ListBox1(f)->count(), 0);
    QCOMPARE(MatchLbl(f)->text(), QStringLiteral("0"));
    QCOMPARE(gridRow(StringGrid3(f)), QStringList(8, QStringLiteral(" ")));
    // The focus comes back only once the box has gone, hence the wait.
    QTRY_COMPARE(focus(), PlayerGrid2(f));
}

void TestFormKeyboard::keyOnFocusedControl_data()
{
    QTest::addColumn<int>("tabs"); // from the memo
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("pressed"); // the button clicked, or empty

    // The numbers are positions in tabOrder().
    const std::array<std::pair<const char *, int>, 3> buttons {
        {{"SolveBtn", 1}, {"RestartBtn", 13}, {"NewBtn", 14}}};
    for (const auto &[name, tabs] : buttons) {
        QTest::addRow("%s Return", name) << tabs << Qt::Key_Return << name;
        QTest::addRow("%s Enter", name) << tabs << Qt::Key_Enter << name;
        QTest::addRow("%s Space", name) << tabs << Qt::Key_Space << name;
    }
    // With an empty name no button may react, so a Return in the memo, the log or a grid must not
    // reach one. In a player row the key may pick, but a single pick plays no match and the log
    // stays empty.
    QTest::newRow("memo Return") << 0 << Qt::Key_Return << "";
    QTest::newRow("log Return") << 2 << Qt::Key_Return << "";
    QTest::newRow("player row Return") << 3 << Qt::Key_Return << "";
    QTest::newRow("rank grid Enter") << 5 << Qt::Key_Enter << "";
    QTest::newRow("player row Space") << 4 << Qt::Key_Space << "";
}

void TestFormKeyboard::keyOnFocusedControl()
{
    QFETCH(int, tabs);
    QFETCH(Qt::Key, key);
    QFETCH(QString, pressed);
    TForm1 &f = *m_form;

    for (int i = 0; i < tabs; ++i)
        press(Qt::Key_Tab);
    // Checks the real tab order against the list, for each position the table uses.
    QCOMPARE(focus(), tabOrder().at(tabs));
    QSignalSpy solve(SolveBtn(f), &QPushButton::clicked);
    QSignalSpy restart(RestartBtn(f), &QPushButton::clicked);
    QSignalSpy renew(NewBtn(f), &QPushButton::clicked);

    // A keyboard reports the keypad's Enter with the keypad modifier, so the test sends it the
    // same way.
    press(key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(solve.count(), pressed == "SolveBtn" ? 1 : 0);
    QCOMPARE(restart.count(), pressed == "RestartBtn" ? 1 : 0);
    QCOMPARE(renew.count(), pressed == "NewBtn" ? 1 : 0);
    // Solve is expected to log three lines beyond its matches: a count of 16 would make 19 lines.
    if (pressed == "SolveBtn")
        QCOMPARE(ListBox1(f)->count(), 3 + f.puzzle().bestCount()); // the handler ran
    if (pressed.isEmpty())
        QCOMPARE(ListBox1(f)->count(), 0); // and no match was played
}

void TestFormKeyboard::pickByKeys_data()
{
    QTest::addColumn<int>("row");
    // -1 stands for no pick, here and in the pick column.
    QTest::addColumn<int>("firstPick"); // in row 1, by mouse, before the keys in row 2
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("col"); // the current cell after the keys
    QTest::addColumn<int>("pick"); // the row's pick after the keys
    QTest::addColumn<QStringList>("log");

    const QString ctrlRight4 = QStringLiteral("Ctrl+Right, Ctrl+Right, Ctrl+Right, Ctrl+Right");
    QTest::newRow("Ctrl+Right passes over")
        << 1 << -1 << "Ctrl+Right, Ctrl+Right" << 2 << -1 << QStringList();
    QTest::newRow("Ctrl+End, Ctrl+Left")
        << 1 << -1 << "Ctrl+End, Ctrl+Left" << 6 << -1 << QStringList();
    QTest::newRow("Ctrl+Home") << 1 << -1 << "Ctrl+End, Ctrl+Home" << 0 << -1 << QStringList();
    QTest::newRow("Space picks") << 1 << -1 << "Ctrl+Right, Space" << 1 << 1 << QStringList();
    QTest::newRow("Return picks") << 1 << -1 << "Ctrl+End, Return" << 7 << 7 << QStringList();
    QTest::newRow("keypad Enter picks")
        << 1 << -1 << "Ctrl+Right, Num+Enter" << 1 << 1 << QStringList();
    // The current cell starts at column 0 with nothing picked, so Return alone has to pick A.
    QTest::newRow("Return picks the cell it is on")
        << 1 << -1 << "Return" << 0 << 0 << QStringList();
    QTest::newRow("Right still picks") << 1 << -1 << "Right" << 1 << 1 << QStringList();
    // Right picks column 1, Ctrl+Right moves to 2 and leaves that pick alone, and Space then puts
    // 2 in its place.
    QTest::newRow("Ctrl+Right, then a pick replaces")
        << 1 << -1 << "Right, Ctrl+Right, Space" << 2 << 2 << QStringList();
    // Four steps lead from column 0 to 4 past B, C and D. The match uses up both picks, so the
    // row's pick is -1 again while the current cell stays at 4.
    QTest::newRow("E against A, nothing on the way")
        << 2 << 0 << ctrlRight4 + ", Return" << 4 << -1
        << QStringList {"Match 1: Player E over Player A"};
    // The arrow plays A against B, then picks C for the next match.
    QTest::newRow("Right plays on the way")
        << 2 << 0 << "Right, Right" << 2 << 2 << QStringList {"Match 1: Player B over Player A"};
    QTest::newRow("Ctrl+Return does not pick")
        << 1 << -1 << "Ctrl+Right, Ctrl+Return" << 1 << -1 << QStringList();
    // A player cannot meet himself: the key is ignored, with no pick and no log line.
    QTest::newRow("Space on the player picked in row 1")
        << 2 << 0 << "Space" << 0 << -1 << QStringList();
}

void TestFormKeyboard::pickByKeys()
{
    QFETCH(int, row);
    QFETCH(int, firstPick);
    QFETCH(QString, keys);
    QFETCH(int, col);
    QFETCH(int, pick);
    QFETCH(QStringList, log);
    TForm1 &f = *m_form;
    f.puzzle().setStrength({0, 1, 2, 3, 4, 5, 6, 7}); // "H" strongest

    if (firstPick >= 0) {
        QTest::mouseClick(
            PlayerGrid1(f), Qt::LeftButton, {}, PlayerGrid1(f)->CellRect(firstPick, 0).center());
        QTRY_COMPARE(focus(), PlayerGrid1(f));
        QCOMPARE(f.puzzle().pick1(), firstPick);
    }
    StringGrid *grid = row == 1 ? PlayerGrid1(f) : PlayerGrid2(f);
    // Three Tabs or four from the memo, or just one from the first row when the mouse has picked
    // there. Tab itself must not pick, or the values checked below would be off.
    while (focus() != grid)
        press(Qt::Key_Tab);

    pressAll(keys);
    // The current cell and the pick are separate: after two Ctrl+Right the cell is 2 and the pick
    // still -1.
    QCOMPARE(grid->Col(), col);
    QCOMPARE(f.puzzle().pick(row), pick);
    QStringList lines;
    for (int i = 0; i < ListBox1(f)->count(); ++i)
        lines << ListBox1(f)->item(i)->text();
    QCOMPARE(lines, log);
    // The focus cue, a dotted ring, starts at the top left pixel of the current cell.
    const QImage image = grid->grab().toImage();
    const QColor ink = grid->palette().color(QPalette::Text);
    QList<int> cued;
    for (int c = 0; c < grid->ColCount(); ++c) {
        if (image.pixelColor(grid->CellRect(c, 0).topLeft()) == ink)
            cued << c;
    }
    // Comparing the whole list also catches a ring left behind in a cell the keys have moved away
    // from.
    QCOMPARE(cued, QList<int> {col});
}

void TestFormKeyboard::heldSpacePicksOnce()
{
    // Space held down after the match it played does not pick the same player again.
    TForm1 &f = *m_form;
    QTest::mouseClick(PlayerGrid1(f), Qt::LeftButton, {}, PlayerGrid1(f)->CellRect(0, 0).center());
    press(Qt::Key_Tab);
    QCOMPARE(focus(), PlayerGrid2(f));
    // Moves to B without picking, so that the first Space is what plays the match.
    press(Qt::Key_Right, Qt::ControlModifier);
    // One real press and two repeats, with no release between them, as when a key is held. The
    // events are built by hand because QTest::keyClick() sends a press and a release and cannot
    // mark a repeat.
    for (bool autoRepeat : {false, true, true}) {
        QKeyEvent space(
            QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), autoRepeat);
        QApplication::sendEvent(PlayerGrid2(f), &space);
    }
    QCOMPARE(ListBox1(f)->count(), 1);
    // The match cleared the picks; had a repeat acted, this would be 1, for B.
    QCOMPARE(f.puzzle().pick2(), -1);
}

void TestFormKeyboard::heldReturnPressesOnce()
{
    // Return held down on New players draws new players once, not once per
    // repeat of the key.
    TForm1 &f = *m_form;
    NewBtn(f)->setFocus(Qt::TabFocusReason);
    QCOMPARE(focus(), NewBtn(f));
    QSignalSpy renew(NewBtn(f), &QPushButton::clicked);
    for (bool autoRepeat : {false, true, true}) {
        QKeyEvent enter(
            QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), autoRepeat);
        QApplication::sendEvent(NewBtn(f), &enter);
    }
    // The release is sent as well, so that a click made on letting go of the key would be counted
    // too.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(NewBtn(f), &release);
    QCOMPARE(renew.count(), 1);
}

void TestFormKeyboard::shortcuts_data()
{
    QTest::addColumn<int>("tabs"); // from the memo
    QTest::addColumn<QString>("keys");
    // A button's name here is also its object name, by which the test finds it to read its
    // tooltip.
    QTest::addColumn<QString>("effect"); // "NewBtn", "RestartBtn" or "close"

    QTest::newRow("Ctrl+N on the memo") << 0 << "Ctrl+N"
                                        << "NewBtn";
    QTest::newRow("Ctrl+N on the log") << 2 << "Ctrl+N"
                                       << "NewBtn";
    QTest::newRow("Ctrl+N on a player row") << 3 << "Ctrl+N"
                                            << "NewBtn";
    QTest::newRow("Ctrl+N on Start over") << 13 << "Ctrl+N"
                                          << "NewBtn";
    QTest::newRow("F5 on the memo") << 0 << "F5"
                                    << "RestartBtn";
    QTest::newRow("F5 on a player row") << 4 << "F5"
                                        << "RestartBtn";
    QTest::newRow("F5 on a rank grid") << 5 << "F5"
                                       << "RestartBtn";
    QTest::newRow("F5 on Solve") << 1 << "F5"
                                 << "RestartBtn";
    QTest::newRow("Ctrl+Q on the memo") << 0 << "Ctrl+Q"
                                        << "close";
    QTest::newRow("Ctrl+Q on the log") << 2 << "Ctrl+Q"
                                       << "close";
    QTest::newRow("Ctrl+Q on New players") << 14 << "Ctrl+Q"
                                           << "close";
}

void TestFormKeyboard::shortcuts()
{
    QFETCH(int, tabs);
    QFETCH(QString, keys);
    QFETCH(QString, effect);
    TForm1 &f = *m_form;

    // One match played, for the shortcut to undo.
    for (StringGrid *grid : {PlayerGrid1(f), PlayerGrid2(f)})
        QTest::mouseClick(
            grid, Qt::LeftButton, {}, grid->CellRect(grid == PlayerGrid1(f), 0).center());
    // The comparison given to CellRect() serves as the column: true is 1 in the first row, false
    // is 0 in the second, so B has met A.
    QCOMPARE(ListBox1(f)->count(), 1);
    tabOrder().at(tabs)->setFocus(Qt::TabFocusReason);
    QCOMPARE(focus(), tabOrder().at(tabs));
    // A copy taken before the key. Start over must keep the same players' strengths, so it is
    // compared with the puzzle afterwards.
    const auto strength = f.puzzle().strength();
    QSignalSpy solve(SolveBtn(f), &QPushButton::clicked);
    QSignalSpy restart(RestartBtn(f), &QPushButton::clicked);
    QSignalSpy renew(NewBtn(f), &QPushButton::clicked);

    pressAll(keys);
    // No shortcut in the table belongs to Solve; this matters most in the row where Solve has the
    // focus.
    QCOMPARE(solve.count(), 0);
    QCOMPARE(restart.count(), effect == "RestartBtn" ? 1 : 0);
    QCOMPARE(renew.count(), effect == "NewBtn" ? 1 : 0);
    // Closing leaves no new puzzle and no button to look at, so the remaining checks are skipped.
    if (effect == "close") {
        QVERIFY(!f.isVisible());
        return;
    }
    QVERIFY(f.isVisible());
    QCOMPARE(ListBox1(f)->count(), 0); // the handler ran
    QCOMPARE(MatchLbl(f)->text(), QStringLiteral("0"));
    if (effect == "RestartBtn")
        QCOMPARE(f.puzzle().strength(), strength);
    // The button's tooltip names the key.
    auto *button = f.findChild<QPushButton *>(effect);
    // For Ctrl+N the tooltip has to end in the key's native text in brackets, " (Ctrl+N)" on many
    // platforms.
    QVERIFY(button->toolTip().endsWith(
        QStringLiteral(" (%1)").arg(QKeySequence(keys).toString(QKeySequence::NativeText))));
}

void TestFormKeyboard::shortcutsWaitForVerdictBox()
{
    // While the verdict box is up, the window's shortcuts do nothing: the
    // keys go to the box, as clicks on the window would be blocked.
    TForm1 &f = *m_form;
    f.puzzle().setStrength({7, 6, 5, 4, 3, 2, 1, 0}); // "A" strongest
    QSignalSpy restart(RestartBtn(f), &QPushButton::clicked);
    QSignalSpy renew(NewBtn(f), &QPushButton::clicked);
    const auto *panel = StatusBar1(f)->findChild<QLabel *>(QStringLiteral("CreditPanel"));
    const QString credit = panel->text();
    // Stays -1 if the snapshot never runs, which the final comparison with 0 then reports.
    int actedInBox = -1;
    BoxCloser closer;
    // Runs with the box still open. Keys go to the box's focused child, or to the box itself if it
    // has none, which is where the keyboard would send them.
    closer.snapshot = [&] {
        QWidget *box = QApplication::activeModalWidget();
        for (const char *keys : {"Ctrl+N", "F5", "Ctrl+Q", "H", "Shift+H", "Ctrl+H"}) {
            const QKeySequence sequence(QString::fromLatin1(keys));
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, sequence[0].key(),
                sequence[0].keyboardModifiers());
        }
        const auto *statistics = f.findChild<QWidget *>(QStringLiteral("StatisticsWindow"));
        // Adds up each sign that a key got through: button clicks, the main window gone, the
        // status text changed, the Statistics window showing. Only 0 means that none did.
        actedInBox = int(restart.count() + renew.count()) + (f.isVisible() ? 0 : 1)
            + (panel->text() != credit ? 1 : 0) + (statistics && statistics->isVisible());
    };
    closer.arm();
    // Seven matches of neighbours, A against B up to G against H, settle the whole order and bring
    // up the verdict.
    for (int p = 0; p < 7; ++p) {
        for (StringGrid *grid : {PlayerGrid1(f), PlayerGrid2(f)}) {
            const int col = grid == PlayerGrid1(f) ? p : p + 1;
            QTest::mouseClick(grid, Qt::LeftButton, {}, grid->CellRect(col, 0).center());
        }
    }
    QTRY_VERIFY(closer.seen);
    QCOMPARE(actedInBox, 0);
    QTest::qWait(50); // nothing was held back for later either
    QCOMPARE(restart.count() + renew.count(), 0);
    // The status bar tells of the game just finished, not of a hint held back.
    QVERIFY2(panel->text().startsWith(QStringLiteral("Game ")), qPrintable(panel->text()));
    QVERIFY(f.isVisible());
}

// H shows the hint in the status bar, changes nothing of the puzzle, and the
// credit returns with the next match.
void TestFormKeyboard::hintUntilTheNextMatch()
{
    TForm1 &f = *m_form;
    f.puzzle().setStrength({7, 6, 5, 4, 3, 2, 1, 0}); // "A" strongest
    auto *panel = StatusBar1(f)->findChild<QLabel *>(QStringLiteral("CreditPanel"));
    const QString credit = panel->text();
    // Plain H and Shift+H, from text, grid, list and button, since each kind of control could take
    // a letter for itself.
    const std::pair<QWidget *, Qt::KeyboardModifiers> keys[] = {{Memo1(f), Qt::NoModifier},
        {PlayerGrid1(f), Qt::NoModifier}, {NewBtn(f), Qt::NoModifier},
        {PlayerGrid2(f), Qt::ShiftModifier}, {ListBox1(f), Qt::ShiftModifier}};
    for (auto [control, modifiers] : keys) {
        control->setFocus(Qt::TabFocusReason);
        // Puts the credit back, so that each pass proves its own key and not the hint left by the
        // pass before.
        panel->setText(credit);
        press(Qt::Key_H, modifiers);
        // Eight players can be ranked in 8! = 40320 ways, and no match has ruled out any yet.
        QCOMPARE(panel->text(),
            QStringLiteral(
                "40320 rankings are still possible: best play needs at most 16 more matches. "
                "Try A against B."));
        QCOMPARE(ListBox1(f)->count(), 0);
        QCOMPARE(f.puzzle().pick1(), -1);
    }

    QTest::mouseClick(PlayerGrid1(f), Qt::LeftButton, {}, PlayerGrid1(f)->CellRect(0, 0).center());
    QCOMPARE(panel->text(),
        QStringLiteral("40320 rankings are still possible: best play needs at most 16 more "
                       "matches. Try A against B.")); // a pick is no match
    QTest::mouseClick(PlayerGrid2(f), Qt::LeftButton, {}, PlayerGrid2(f)->CellRect(1, 0).center());
    // The second pick completes a match, and that is what ends the hint.
    QCOMPARE(panel->text(), credit);
    QCOMPARE(MatchLbl(f)->text(), QStringLiteral("1")); // the hint counted no match

    press(Qt::Key_H);
    // A over B rules out half of the rankings, 40320 / 2 = 20160, and takes one from the matches
    // needed, 16 to 15.
    QCOMPARE(panel->text(),
        QStringLiteral("20160 rankings are still possible: best play needs at most 15 more "
                       "matches. Try C against D."));
    // Solve ends a hint as a match does, and leaves nothing to suggest, so H then gives the
    // closing sentence.
    QTest::mouseClick(SolveBtn(f), Qt::LeftButton);
    QCOMPARE(panel->text(), credit);
    press(Qt::Key_H);
    QCOMPARE(panel->text(), QStringLiteral("The ranking is complete."));
}

// The hint remembers the match it was made after: a pick after it is no match.
void TestFormKeyboard::hintAfterAMatchOutlastsAPick()
{
    // The strengths are left as drawn: the test compares the panel's texts with each other and not
    // with fixed wording.
    TForm1 &f = *m_form;
    auto *panel = StatusBar1(f)->findChild<QLabel *>(QStringLiteral("CreditPanel"));
    const QString credit = panel->text();
    const auto click = [](StringGrid *grid, int col) {
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->CellRect(col, 0).center());
    };
    // A match comes first, so that the hint is made at a count of one. A form that compared with a
    // count of zero would drop the hint at the next pick.
    click(PlayerGrid1(f), 0);
    click(PlayerGrid2(f), 1);
    press(Qt::Key_H);
    const QString hint = panel->text();
    QVERIFY(hint != credit);
    click(PlayerGrid1(f), 2);
    QCOMPARE(panel->text(), hint);
    // The second match replaces the hint with the credit.
    click(PlayerGrid2(f), 3);
    QCOMPARE(panel->text(), credit);
}

void TestFormKeyboard::escapeTakesBackThePick_data()
{
    QTest::addColumn<int>("tabs"); // from the memo
    // 1 or 2, the player row that holds the single pick.
    QTest::addColumn<int>("row"); // where the pick is
    QTest::newRow("on the memo") << 0 << 1;
    QTest::newRow("on Solve") << 1 << 2;
    QTest::newRow("on the log") << 2 << 1;
    QTest::newRow("on the row picked in") << 3 << 1;
    QTest::newRow("on the other row") << 4 << 1;
    QTest::newRow("on a rank grid") << 5 << 2;
    QTest::newRow("on New players") << 14 << 2;
}

void TestFormKeyboard::escapeTakesBackThePick()
{
    QFETCH(int, tabs);
    QFETCH(int, row);
    TForm1 &f = *m_form;
    StringGrid *picked = row == 1 ? PlayerGrid1(f) : PlayerGrid2(f);
    StringGrid *other = row == 1 ? PlayerGrid2(f) : PlayerGrid1(f);
    QTest::mouseClick(picked, Qt::LeftButton, {}, picked->CellRect(1, 0).center());
    QCOMPARE(f.puzzle().pick(row), 1);
    // Focus is set directly, so that no key but Escape can have changed the pick.
    tabOrder().at(tabs)->setFocus(Qt::TabFocusReason);
    QSignalSpy solve(SolveBtn(f), &QPushButton::clicked);
    QSignalSpy restart(RestartBtn(f), &QPushButton::clicked);
    QSignalSpy renew(NewBtn(f), &QPushButton::clicked);

    press(Qt::Key_Escape);
    QCOMPARE(f.puzzle().pick1(), -1);
    QCOMPARE(f.puzzle().pick2(), -1);
    // The puzzle's pick and the column the grid marks are held apart, so both have to be cleared.
    QCOMPARE(picked->selectedCol(), -1);
    QCOMPARE(MatchLbl(f)->text(), QStringLiteral("0"));
    QCOMPARE(ListBox1(f)->count(), 0);
    QCOMPARE(solve.count() + restart.count() + renew.count(), 0);
    QVERIFY(f.isVisible());

    // A pick in the other row is a first pick again; the player taken back is free.
    QTest::mouseClick(other, Qt::LeftButton, {}, other->CellRect(2, 0).center());
    // Had B still been picked, C in the other row would have played a match here.
    QCOMPARE(ListBox1(f)->count(), 0);
    // B can be picked again, and now completes the match with C.
    QTest::mouseClick(picked, Qt::LeftButton, {}, picked->CellRect(1, 0).center());
    QCOMPARE(ListBox1(f)->count(), 1);
}

// Supplies a main() with a QApplication, which the widgets need. The .moc file is included after
// it because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestFormKeyboard)
#include "tst_form_keyboard.moc"
