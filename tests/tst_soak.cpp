// Soak of the real window: seeded random mouse and key input, with clicks and
// keys made while a match pauses and verdict boxes closed as they come. After
// every input event, once the match and what waited behind it are over, the
// controls must show the puzzle and the puzzle's invariants must hold.
//
// QUILLORY_SOAK_SEED picks another seed, QUILLORY_SOAK_ACTIONS a longer run.
// The hidden orders come from the seed too, so a failing seed replays exactly.

#include "FormControls.h"
#include "FormProbes.h"
#include "SoakChecks.h"
#include "SoakRandom.h"
#include "StringGrid.h"
#include "U_Quillory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <array>
#include <memory>

namespace {

constexpr quint64 DefaultSeed = 20260214;
constexpr int DefaultActions = 10000;

quint64 fromEnvironment(const char *name, quint64 fallback)
{
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    void soak();

private:
    int below(int n) { return m_random->below(n); }
    bool chance(int percent) { return m_random->chance(percent); }

    void action();
    void act();
    void guidedPick();
    void clickAt(QPoint p, const QString &what);
    void pressKey();
    void inputDuringMatch();
    void closeBox();

    void setOrder();
    void afterEvent(const QString &what);
    // Whether the log is the solver's.
    bool solved() const
    {
        const auto &entries = m_form->puzzle().log().entries();
        return !entries.empty() && entries.front().kind == LogEntry::Kind::FormPairs;
    }
    QString fault(bool boxUp) const { return soakFault(*m_form, m_order, solved(), boxUp); }

    std::unique_ptr<TForm1> m_form;
    QWindow *m_window = nullptr;
    std::unique_ptr<SoakRandom> m_random;
    QStringList m_trail; // the latest events, for the failure message
    QString m_fault;

    int m_action = 0;
    bool m_held = false; // the mouse button is down
    StringGrid *m_pressedGrid = nullptr;
    std::array<int, Puzzle::Players> m_order {};
    int m_lastCount = 0;
    bool m_wasSolved = false;

    int m_events = 0;
    int m_queued = 0;
    int m_matches = 0;
    int m_solves = 0;
    int m_newPuzzles = 0;
    std::array<int, 3> m_verdicts {}; // minimum, under 20, 20 or more
    int m_boxes = 0;
};

void TestSoak::soak()
{
    const quint64 seed = fromEnvironment("QUILLORY_SOAK_SEED", DefaultSeed);
    const int actions = static_cast<int>(fromEnvironment("QUILLORY_SOAK_ACTIONS", DefaultActions));
    qInfo("soak seed %llu, %d actions (QUILLORY_SOAK_SEED, QUILLORY_SOAK_ACTIONS)", seed, actions);
    m_form = std::make_unique<TForm1>();
    showActiveForm(*m_form);
    if (QTest::currentTestFailed())
        return;
    m_window = m_form->windowHandle();
    m_random = std::make_unique<SoakRandom>(seed, *m_form);

    // A real pause on the window's clock, short enough for a long run.
    m_form->flow().setPauseOverride(2);
    // This runs after the form's own handler, which connected first.
    connect(NewBtn(*m_form), &QPushButton::clicked, this, &TestSoak::setOrder);

    setOrder();
    afterEvent(QStringLiteral("start"));
    QVERIFY2(m_fault.isEmpty(), qPrintable(m_fault));

    QElapsedTimer clock;
    clock.start();
    for (m_action = 0; m_action < actions && m_fault.isEmpty(); ++m_action)
        action();
    if (m_held && m_fault.isEmpty()) {
        QTest::mouseRelease(m_window, Qt::LeftButton, {}, m_random->anywhere());
        afterEvent(QStringLiteral("final release"));
    }
    if (!m_fault.isEmpty())
        QFAIL(qPrintable(QStringLiteral("seed %1, action %2: %3\nlatest events:\n  %4")
                             .arg(seed)
                             .arg(m_action)
                             .arg(m_fault, m_trail.join(QStringLiteral("\n  ")))));

    qInfo("soak: %d actions, %d input events (+%d during a match), %d matches, "
          "%d verdicts (%d minimum, %d under 20, %d 20 or more), %d solves, %d new puzzles, %.1f s",
        actions, m_events, m_queued, m_matches, m_boxes, m_verdicts[0], m_verdicts[1],
        m_verdicts[2], m_solves, m_newPuzzles, clock.elapsed() / 1000.0);
    if (actions >= 1000)
        QVERIFY2(m_boxes > 0 && m_solves > 0, "the soak never finished a ranking");
}

// One user action, made of one or more input events.
void TestSoak::action()
{
    act();
}

void TestSoak::act()
{
    if (m_held) {
        // Drags stay on the pressed grid more often than not.
        const QPoint p = m_pressedGrid && chance(60)
            ? m_random->inCell(m_pressedGrid, below(Puzzle::Players))
            : m_random->target();
        if (chance(60)) {
            QTest::mouseMove(m_window, p);
            afterEvent(QStringLiteral("move to (%1,%2)").arg(p.x()).arg(p.y()));
        } else {
            QTest::mouseRelease(m_window, Qt::LeftButton, {}, p);
            m_held = false;
            afterEvent(QStringLiteral("release at (%1,%2)").arg(p.x()).arg(p.y()));
        }
        return;
    }
    const int kind = below(1000);
    if (kind < 250) {
        const int row = 1 + below(2);
        const int col = below(Puzzle::Players);
        clickAt(m_random->inCell(m_random->playerRow(row), col),
            QStringLiteral("click %1 in player row %2").arg(letter(col)).arg(row));
    } else if (kind < 500) {
        guidedPick();
    } else if (kind < 620) {
        const QPoint p = m_random->target();
        m_pressedGrid = qobject_cast<StringGrid *>(m_form->childAt(p));
        QTest::mousePress(m_window, Qt::LeftButton, {}, p);
        m_held = true;
        afterEvent(QStringLiteral("press at (%1,%2)").arg(p.x()).arg(p.y()));
    } else if (kind < 650) {
        const QPoint p = chance(50) ? m_random->target() : m_random->inAnyCell();
        QTest::mouseDClick(m_window, Qt::LeftButton, {}, p);
        afterEvent(QStringLiteral("double click at (%1,%2)").arg(p.x()).arg(p.y()));
    } else if (kind < 810) {
        pressKey();
    } else if (kind < 822) { // the buttons end an attempt, so they come seldom
        QPushButton *b = m_random->anyButton();
        clickAt(m_random->inButton(b), QStringLiteral("click on \"%1\"").arg(b->text()));
    } else {
        const QPoint p = m_random->target();
        clickAt(p, QStringLiteral("click at (%1,%2)").arg(p.x()).arg(p.y()));
    }
}

// A pick that plays two neighbours of the hidden order, so that rankings get done.
void TestSoak::guidedPick()
{
    const Puzzle &p = m_form->puzzle();
    const QList<int> ranking = playersStrongestFirst(p);
    // Whether the board shows ranking[i] right above ranking[i + 1] already.
    const auto known = [&](int i) {
        const std::string a = Puzzle::letter(ranking[i]);
        const std::string b = Puzzle::letter(ranking[i + 1]);
        for (int r = 0; r < Board::Rows; ++r) {
            for (int c = 0; c + 1 < Board::Cols; ++c) {
                if (p.board().cell(r, c) == a && p.board().cell(r, c + 1) == b)
                    return true;
            }
        }
        return false;
    };
    QList<int> open; // neighbours i, i + 1 whose match would tell something new
    for (int i = 0; i + 1 < Puzzle::Players; ++i) {
        if (!known(i))
            open << i;
    }
    const int picked = p.rankingDone() ? -1 : p.pick1() != -1 ? p.pick1() : p.pick2();
    const int row = picked == -1 ? 1 + below(2) : p.pick1() != -1 ? 2 : 1;
    int player;
    if (picked == -1) {
        const int i = open.isEmpty() ? below(Puzzle::Players - 1) : open[below(open.size())];
        player = ranking[i + below(2)];
    } else {
        const int i = static_cast<int>(ranking.indexOf(picked));
        if (i > 0 && (open.contains(i - 1) || i == Puzzle::Players - 1))
            player = ranking[i - 1];
        else
            player = ranking[i + 1 < Puzzle::Players ? i + 1 : i - 1];
    }
    clickAt(m_random->inCell(m_random->playerRow(row), player),
        QStringLiteral("guided click %1 in player row %2").arg(letter(player)).arg(row));
}

void TestSoak::clickAt(QPoint p, const QString &what)
{
    QTest::mousePress(m_window, Qt::LeftButton, {}, p);
    afterEvent(QStringLiteral("press: ") + what);
    QTest::mouseRelease(m_window, Qt::LeftButton, {}, p);
    afterEvent(QStringLiteral("release: ") + what);
}

// An arrow, Home or End key to a focused grid.
void TestSoak::pressKey()
{
    if (!qobject_cast<StringGrid *>(m_form->focusWidget()) || chance(30))
        m_random->anyGrid()->setFocus(Qt::OtherFocusReason);
    static const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Right,
        Qt::Key_Right, Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_Up, Qt::Key_Down};
    const Qt::Key key = keys[below(static_cast<int>(std::size(keys)))];
    const QString what
        = QStringLiteral("key %1 to %2")
              .arg(QKeySequence(key).toString(), m_form->focusWidget()->objectName());
    QTest::keyPress(m_window, key);
    afterEvent(what);
    QTest::keyRelease(m_window, key);
    afterEvent(what + QStringLiteral(" released"));
}

// Clicks on players and arrow keys while a match pauses: they wait as requests.
void TestSoak::inputDuringMatch()
{
    const int count = 1 + below(3);
    for (int i = 0; i < count; ++i, ++m_queued) {
        if (chance(20)) {
            if (qobject_cast<StringGrid *>(m_form->focusWidget()))
                QTest::keyClick(m_window, chance(50) ? Qt::Key_Left : Qt::Key_Right);
            continue;
        }
        const QPoint at = m_random->inPlayerCell();
        QTest::mouseClick(m_window, Qt::LeftButton, {}, at);
        QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    }
}

// Closes the verdict box, after checking it; closing it draws a new puzzle.
void TestSoak::closeBox()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box)
        return;
    ++m_boxes;
    const Puzzle &p = m_form->puzzle();
    const QString want = expectedBoxVerdict(p.bestCount(), p.matchCount());
    ++m_verdicts[p.bestCount() >= p.matchCount() ? 0 : p.matchCount() < Puzzle::Goal ? 1 : 2];
    QString wrong = fault(true);
    if (wrong.isEmpty() && box->text() != want)
        wrong = QStringLiteral("verdict '%1', not '%2'").arg(box->text(), want);
    if (!wrong.isEmpty() && m_fault.isEmpty())
        m_fault = QStringLiteral("while the verdict box is up: ") + wrong;

    switch (below(3)) {
    case 0:
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        break;
    case 1:
        QTest::keyClick(box, Qt::Key_Return);
        break;
    default:
        QTest::keyClick(box, Qt::Key_Escape);
        break;
    }
    if (box->isVisible()) {
        if (m_fault.isEmpty())
            m_fault = QStringLiteral("the verdict box stayed open");
        box->done(QMessageBox::Ok);
    }
    setOrder();
}

// A new puzzle was drawn: give it the next hidden order from the seed.
void TestSoak::setOrder()
{
    m_order = m_random->order();
    m_form->puzzle().setStrength(m_order);
    m_lastCount = 0;
    ++m_newPuzzles;
}

void TestSoak::afterEvent(const QString &what)
{
    QCoreApplication::processEvents();
    const auto boxUp = [] { return QApplication::activeModalWidget() != nullptr; };
    if (!m_form->flow().idle() && !boxUp() && chance(30))
        inputDuringMatch();
    // The pause, and whatever waited behind it.
    QElapsedTimer waited;
    waited.start();
    while (!m_form->flow().idle() && !boxUp() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    const Puzzle &p = m_form->puzzle();
    if (!solved() && p.matchCount() > m_lastCount)
        m_matches += p.matchCount() - m_lastCount;
    m_lastCount = p.matchCount();
    const bool solvedNow = p.rankingDone() && solved();
    if (solvedNow && !m_wasSolved)
        ++m_solves;
    m_wasSolved = solvedNow;
    closeBox();
    ++m_events;
    m_trail << what;
    if (m_trail.size() > 12)
        m_trail.removeFirst();
    if (m_fault.isEmpty() && !m_form->flow().idle())
        m_fault = QStringLiteral("the match never ended");
    if (m_fault.isEmpty())
        m_fault = fault(false);
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
