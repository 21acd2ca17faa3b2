// The window on a real X server under a window manager, driven by real input
// (xdotool and wmctrl, as another program or the user's hands would): a close
// made during the match that ends the game or while its verdict box is up, a
// key held down on the box or across its close, a quit behind a backlog of
// clicks, windows that another program destroys, and the window minimised and
// restored. x11_session.sh runs it on a private display with openbox.
#include "FormControls.h"
#include "FormProbes.h"
#include "StringGrid.h"
#include "U_Quillory.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string_view>

namespace {

constexpr int LastMatchFirst = 6; // A to H strongest first: G against H completes the ranking

// Runs a shell command line of xdotool and wmctrl calls without waiting for it.
QProcess *xrun(QObject *owner, const QString &commands)
{
    auto *process = new QProcess(owner);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->start(QStringLiteral("sh"), {QStringLiteral("-c"), commands});
    return process;
}

// xdotool words that click the centre of cell `col` of `grid`, as the mouse does.
QString xclick(const StringGrid *grid, int col)
{
    const QPoint at = grid->mapTo(grid->window(), grid->CellRect(col, 0).center());
    return QStringLiteral("mousemove --window %1 %2 %3 click 1 ")
        .arg(grid->window()->winId())
        .arg(at.x())
        .arg(at.y());
}

// Where the window manager shows a window's frame now, as xwininfo reads it.
QRect frameOnScreen(const QWidget *window)
{
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"),
        {QStringLiteral("-frame"), QStringLiteral("-id"), QString::number(window->winId())});
    xwininfo.waitForFinished();
    QRect frame;
    for (const QString &line :
        QString::fromLocal8Bit(xwininfo.readAllStandardOutput()).split(u'\n')) {
        const QString value = line.section(u':', 1).trimmed();
        if (line.contains(QLatin1String("Absolute upper-left X")))
            frame.moveLeft(value.toInt());
        else if (line.contains(QLatin1String("Absolute upper-left Y")))
            frame.moveTop(value.toInt());
        else if (line.trimmed().startsWith(QLatin1String("Width:")))
            frame.setWidth(value.toInt());
        else if (line.trimmed().startsWith(QLatin1String("Height:")))
            frame.setHeight(value.toInt());
    }
    return frame;
}

// Calls `act` with the verdict box as soon as it is on the screen, and again
// every `retry` ms while it stays up, if set; if the box is still up `giveUp` ms
// later, records it and closes the box, so no test hangs in it.
class VerdictWatch : public QObject
{
public:
    std::function<void(QMessageBox *)> act;
    int retry = 0;
    int giveUp = 8000;
    bool seen = false;
    bool stuck = false;

    void arm()
    {
        connect(&m_poll, &QTimer::timeout, this, [this] { poll(); });
        m_poll.start(10);
    }

private:
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || (m_box && box != m_box))
            return;
        if (!m_box) {
            m_box = box;
            m_since.start();
        }
        if (m_since.elapsed() > giveUp) {
            stuck = true;
            box->done(QMessageBox::Ok);
            return;
        }
        // Input aimed at the box before the window manager has mapped it is lost.
        const bool shown = box->windowHandle() && box->windowHandle()->isExposed();
        if (shown && (!seen || (retry > 0 && m_acted.elapsed() > retry))) {
            seen = true;
            m_acted.start();
            act(box);
        }
    }

    QTimer m_poll;
    QPointer<QMessageBox> m_box;
    QElapsedTimer m_since;
    QElapsedTimer m_acted;
};

} // namespace

class TestFormX11 : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void closeAroundVerdict_data();
    void closeAroundVerdict();
    void heldKeyOnVerdictActsOnNothing();
    void arrowHeldAcrossVerdictActsOnNothing();
    void quitBehindBacklogEndsAfterCurrentMatch();
    void destroyedWindowEnds();
    void minimisedWindowPlaysOn();
    void destroyedVerdictBoxCloses();

private:
    // Plays A over B, B over C, ... up to the match before G against H, with no pause.
    void playAllButLastMatch();

    TForm1 *m_form = nullptr;
};

void TestFormX11::init()
{
    m_form = new TForm1;
    showForm(*m_form);
    if (QTest::currentTestFailed())
        return;
    m_form->puzzle().setStrength({7, 6, 5, 4, 3, 2, 1, 0}); // "A" strongest
}

void TestFormX11::cleanup()
{
    delete m_form;
    m_form = nullptr;
}

void TestFormX11::playAllButLastMatch()
{
    for (int p = 0; p < LastMatchFirst; ++p)
        playMatch(*m_form, p, p + 1);
    QCOMPARE(m_form->puzzle().matchCount(), LastMatchFirst);
}

void TestFormX11::closeAroundVerdict_data()
{
    QTest::addColumn<QString>("close");
    QTest::addColumn<bool>("whileBoxIsUp");
    const std::pair<const char *, const char *> closes[] = {{"Ctrl+Q", "xdotool key ctrl+q"},
        {"Alt+F4", "xdotool key alt+F4"}, {"title bar", "xdotool mousemove {button} click 1"},
        {"window manager", "wmctrl -i -c {window}"}};
    for (const auto &[name, command] : closes) {
        QTest::addRow("%s in the last match", name) << command << false;
        // Alt+F4 then closes the box, the active window, and nothing more.
        if (std::string_view(name) != "Alt+F4")
            QTest::addRow("%s while the box is up", name) << command << true;
    }
}

void TestFormX11::closeAroundVerdict()
{
    // A close made while the last match pauses is not lost in the verdict
    // box: once the box is closed, the window closes. One made while the box
    // is up closes the box and the window. Either way no new puzzle is drawn.
    QFETCH(QString, close);
    QFETCH(bool, whileBoxIsUp);
    playAllButLastMatch();
    // The title bar's close button, as openbox's theme draws it.
    const QRect frame = m_form->geometry();
    close.replace(QStringLiteral("{button}"),
        QStringLiteral("%1 %2").arg(frame.right() - 9).arg(frame.top() - 10));
    close.replace(QStringLiteral("{window}"), QString::number(m_form->winId()));
    VerdictWatch verdict;
    if (whileBoxIsUp) {
        verdict.act = [&](QMessageBox *) { xrun(this, close); };
        verdict.arm();
        playMatch(*m_form, LastMatchFirst, LastMatchFirst + 1);
    } else {
        verdict.retry = 2000; // a click on OK may come too soon for the window manager
        verdict.act = [&](QMessageBox *box) {
            QAbstractButton *ok = box->button(QMessageBox::Ok);
            const QPoint at = ok->mapTo(box, ok->rect().center());
            xrun(this,
                QStringLiteral("xdotool mousemove --window %1 %2 %3 click 1")
                    .arg(box->winId())
                    .arg(at.x())
                    .arg(at.y()));
        };
        verdict.arm();
        m_form->flow().setPauseOverride(std::nullopt);
        xrun(this,
            QStringLiteral("xdotool %1 %2 && sleep 0.15 && %3")
                .arg(xclick(PlayerGrid1(*m_form), LastMatchFirst),
                    xclick(PlayerGrid2(*m_form), LastMatchFirst + 1), close));
    }
    QTRY_VERIFY_WITH_TIMEOUT(!m_form->isVisible(), 30000);
    QVERIFY(verdict.seen);
    QVERIFY(!verdict.stuck);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(m_form->puzzle().matchCount(), LastMatchFirst + 1);
}

void TestFormX11::heldKeyOnVerdictActsOnNothing()
{
    // Return held down on the box closes it; the keyboard's repeats of it that
    // follow pick no player in the new puzzle, so the next click plays nothing.
    playAllButLastMatch();
    PlayerGrid1(*m_form)->setFocus(); // where Return picks the current player
    VerdictWatch verdict;
    bool letGo = false;
    verdict.act = [&](QMessageBox *box) {
        QProcess *held = xrun(this,
            QStringLiteral("xdotool windowfocus --sync %1 keydown Return sleep 2 keyup Return")
                .arg(box->winId()));
        connect(held, &QProcess::finished, this, [&] { letGo = true; });
    };
    verdict.arm();
    playMatch(*m_form, LastMatchFirst, LastMatchFirst + 1);
    QTRY_VERIFY_WITH_TIMEOUT(verdict.seen && !QApplication::activeModalWidget(), 5000);
    QVERIFY(!verdict.stuck);
    QCOMPARE(m_form->puzzle().matchCount(), 0); // a new puzzle
    QTRY_VERIFY_WITH_TIMEOUT(letGo, 10000); // the key is held, then let go
    QCOMPARE(m_form->puzzle().pick1(), -1);
    QCOMPARE(m_form->puzzle().pick2(), -1);
    playMatch(*m_form, 0, 1);
    QCOMPARE(m_form->puzzle().matchCount(), 1);
}

void TestFormX11::arrowHeldAcrossVerdictActsOnNothing()
{
    // Left held down in a player row from the last match on: its repeats
    // reach the verdict box, which a click closes, and then the window, where
    // they pick no player in the new puzzle.
    playAllButLastMatch();
    VerdictWatch verdict;
    verdict.act = [&](QMessageBox *box) {
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        const QPoint at = ok->mapTo(box, ok->rect().center());
        xrun(this,
            QStringLiteral("sleep 0.8; xdotool mousemove --window %1 %2 %3 click 1 sleep 1.5 "
                           "keyup Left")
                .arg(box->winId())
                .arg(at.x())
                .arg(at.y()));
    };
    verdict.arm();
    m_form->flow().setPauseOverride(std::nullopt);
    xrun(this,
        QStringLiteral("xdotool %1 %2 keydown Left")
            .arg(xclick(PlayerGrid1(*m_form), LastMatchFirst),
                xclick(PlayerGrid2(*m_form), LastMatchFirst + 1)));
    QTRY_VERIFY_WITH_TIMEOUT(verdict.seen && !QApplication::activeModalWidget(), 10000);
    QVERIFY(!verdict.stuck);
    QCOMPARE(m_form->puzzle().matchCount(), 0); // a new puzzle
    QTest::qWait(2000); // the key is held, then let go
    QCOMPARE(m_form->puzzle().pick1(), -1);
    QCOMPARE(m_form->puzzle().pick2(), -1);
    playMatch(*m_form, 0, 1);
    QCOMPARE(m_form->puzzle().matchCount(), 1);
}

void TestFormX11::quitBehindBacklogEndsAfterCurrentMatch()
{
    // Ten matches clicked far ahead, all at once, then Ctrl+Q: the window
    // closes once the first match is over, and the clicks behind it go.
    m_form->flow().setPauseOverride(std::nullopt);
    QStringList steps;
    for (int m = 0; m < 10; ++m) {
        for (auto [grid, col] :
            {std::pair(PlayerGrid1(*m_form), m % 4), {PlayerGrid2(*m_form), 4 + m % 4}}) {
            const QPoint at = grid->mapToGlobal(grid->CellRect(col, 0).center());
            steps << QStringLiteral("click") << QString::number(at.x()) << QString::number(at.y());
        }
    }
    steps << QStringLiteral("key") << QStringLiteral("ctrl+q");
    xrun(this,
        QStringLiteral("/usr/bin/python3 %1/xtest_input.py %2")
            .arg(QUILLORY_TESTS_DIR, steps.join(u' ')));
    QTRY_VERIFY_WITH_TIMEOUT(!m_form->isVisible(), 30000);
    QCOMPARE(m_form->puzzle().matchCount(), 1);
}

void TestFormX11::destroyedWindowEnds()
{
    // Another program destroys the window: it closes, as a close would.
    xrun(this, QStringLiteral("xdotool windowclose %1").arg(m_form->winId()));
    QTRY_VERIFY_WITH_TIMEOUT(!m_form->isVisible(), 5000);
}

void TestFormX11::minimisedWindowPlaysOn()
{
    // Minimised by the window manager and restored, the window is the same
    // window with the same game, and real clicks play on.
    playMatch(*m_form, 0, 1);
    QTRY_COMPARE(ListBox1(*m_form)->count(), 1);
    const QString window = QString::number(m_form->winId());
    const QRect frame = frameOnScreen(m_form);
    QVERIFY(frame.isValid());
    xrun(this, QStringLiteral("xdotool windowminimize %1").arg(window));
    QTRY_VERIFY_WITH_TIMEOUT(!m_form->windowHandle()->isExposed(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(m_form->isMinimized(), 10000);
    xrun(this, QStringLiteral("wmctrl -i -a %1").arg(window));
    QTRY_VERIFY_WITH_TIMEOUT(m_form->windowHandle()->isExposed(), 10000);
    // Clicks land on the cells once the window manager has drawn the window
    // back where it was (openbox grows it from its icon first).
    QTRY_COMPARE_WITH_TIMEOUT(frameOnScreen(m_form), frame, 10000);
    QVERIFY(m_form->isVisible());
    QCOMPARE(ListBox1(*m_form)->count(), 1);
    xrun(this,
        QStringLiteral("xdotool %1 %2")
            .arg(xclick(PlayerGrid1(*m_form), 2), xclick(PlayerGrid2(*m_form), 3)));
    QTRY_COMPARE_WITH_TIMEOUT(ListBox1(*m_form)->count(), 2, 10000);
    QCOMPARE(ListBox1(*m_form)->item(1)->text(), QStringLiteral("Match 2: Player C over Player D"));
}

void TestFormX11::destroyedVerdictBoxCloses()
{
    // Another program destroys the verdict box: it closes as OK would, and
    // the window takes input again, on a new puzzle.
    playAllButLastMatch();
    VerdictWatch verdict;
    verdict.giveUp = 5000;
    verdict.act = [&](QMessageBox *box) {
        xrun(this, QStringLiteral("xdotool windowclose %1").arg(box->winId()));
    };
    verdict.arm();
    playMatch(*m_form, LastMatchFirst, LastMatchFirst + 1);
    QTRY_VERIFY_WITH_TIMEOUT(verdict.seen && !QApplication::activeModalWidget(), 10000);
    QVERIFY(!verdict.stuck);
    QCOMPARE(ListBox1(*m_form)->count(), 0);
    QVERIFY(!QApplication::activeModalWidget());
    playMatch(*m_form, 0, 1);
    QCOMPARE(m_form->puzzle().matchCount(), 1);
}

QTEST_MAIN(TestFormX11)
#include "tst_form_x11.moc"
