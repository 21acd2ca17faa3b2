// The window system's effects as the puzzle gets them from the real Qt
// platform: draws from the generator, the new puzzles they make, and the
// pause after a match, which the window's clock keeps while it paints.

#include "FormControls.h"
#include "FormProbes.h"
#include "QtPlatform.h"
#include "StringGrid.h"
#include "U_Quillory.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QList>
#include <QListWidget>
#include <QTest>

#include <algorithm>
#include <optional>

class TestQtPlatform : public QObject
{
    Q_OBJECT

private slots:
    void randomStaysInRange_data();
    void randomStaysInRange();
    void newPuzzleIsAPermutation();
    void matchPausesBeforeThePicksClear();
    void windowPaintsDuringThePause();
};

void TestQtPlatform::randomStaysInRange_data()
{
    QTest::addColumn<int>("n");
    // The shuffle draws from 8 values down to 2.
    for (int n : {1, 2, 3, 7, 8})
        QTest::addRow("%d", n) << n;
}

void TestQtPlatform::randomStaysInRange()
{
    QFETCH(int, n);
    TForm1 form;
    QtPlatform &platform = form.platform();
    platform.randomize();
    int lowest = n;
    int highest = -1;
    for (int i = 0; i < 1000; ++i) {
        const int r = platform.random(n);
        QVERIFY2(r >= 0 && r < n, qPrintable(QString::number(r)));
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    // Both ends come up: a miss in 1000 draws has odds of (7/8)^1000 at most.
    QCOMPARE(lowest, 0);
    QCOMPARE(highest, n - 1);
}

void TestQtPlatform::newPuzzleIsAPermutation()
{
    TForm1 form;
    const QList<int> players {0, 1, 2, 3, 4, 5, 6, 7};
    for (int i = 0; i < 300; ++i) {
        form.NewBtnClick();
        const auto &strength = form.puzzle().strength();
        QList<int> values(strength.begin(), strength.end());
        std::sort(values.begin(), values.end());
        QCOMPARE(values, players);
        QVERIFY(form.puzzle().bestCount() >= 12 && form.puzzle().bestCount() <= 17);
    }
}

void TestQtPlatform::matchPausesBeforeThePicksClear()
{
    TForm1 form;
    showForm(form);
    if (QTest::currentTestFailed())
        return;
    form.flow().setPauseOverride(std::nullopt);

    // Each player row repaints at once when its pick changes: the second pick
    // as it is made, both rows again once the picks are cleared.
    QElapsedTimer clock;
    clock.start();
    qint64 picked = -1;
    qint64 cleared = -1;
    const auto watch = [&] {
        const Puzzle &puzzle = form.puzzle();
        const bool both = puzzle.pick1() != -1 && puzzle.pick2() != -1;
        const bool none = puzzle.pick1() == -1 && puzzle.pick2() == -1;
        if (picked < 0 && both)
            picked = clock.nsecsElapsed();
        else if (picked >= 0 && cleared < 0 && none)
            cleared = clock.nsecsElapsed();
    };
    PaintWatch watch1(PlayerGrid1(form), watch);
    PaintWatch watch2(PlayerGrid2(form), watch);
    StringGrid *row1 = PlayerGrid1(form);
    StringGrid *row2 = PlayerGrid2(form);
    QTest::mouseClick(row1, Qt::LeftButton, {}, row1->CellRect(2, 0).center());
    QTest::mouseClick(row2, Qt::LeftButton, {}, row2->CellRect(5, 0).center());

    QCOMPARE(ListBox1(form)->count(), 1);
    QVERIFY(picked >= 0);
    QTRY_VERIFY(cleared >= 0);
    // A lower bound only, as for the pause itself.
    QVERIFY2(cleared - picked >= qint64(Puzzle::MatchPause) * 1000000,
        qPrintable(QString::number(cleared - picked)));
}

// The pause is a timer: the window paints what it is asked to meanwhile, and
// the match's own state stays as it was until the pause ends.
void TestQtPlatform::windowPaintsDuringThePause()
{
    TForm1 form;
    showForm(form);
    if (QTest::currentTestFailed())
        return;
    form.flow().setPauseOverride(std::nullopt);
    int paintsInPause = 0;
    const auto inPause = [&] { return form.puzzle().pick2() != -1; };
    PaintWatch watch(&form, [&] { paintsInPause += inPause() ? 1 : 0; });
    StringGrid *row1 = PlayerGrid1(form);
    StringGrid *row2 = PlayerGrid2(form);
    QTest::mouseClick(row1, Qt::LeftButton, {}, row1->CellRect(0, 0).center());
    QTest::mouseClick(row2, Qt::LeftButton, {}, row2->CellRect(1, 0).center());
    QVERIFY(inPause());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);

    // An expose, as a window on top moving away would ask for.
    QElapsedTimer clock;
    clock.start();
    form.update();
    QTRY_VERIFY_WITH_TIMEOUT(paintsInPause > 0, Puzzle::MatchPause);
    QVERIFY(inPause());
    QVERIFY(clock.elapsed() < Puzzle::MatchPause);
    QTRY_VERIFY(!inPause());
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(form.flow().idle());
}

QTEST_MAIN(TestQtPlatform)
#include "tst_qtplatform.moc"
