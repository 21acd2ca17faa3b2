/*
 * Passes besideFrame() the main window, its board, the free screen, a wanted and a smallest size
 * and the frames to keep clear of, then judges the rectangle it returns. placements() demands
 * exact rectangles, which pins down the gap and the order of preference between sides. screens()
 * places two windows in turn, handing the first result to the second call, and checks the side
 * taken and what may be covered. It is all rectangle arithmetic, so no window is opened.
 */
#include "Beside.h"

#include <QMargins>
#include <QTest>

// Where the program's other windows go beside the main window: a table of
// placements worked out by hand, then the screens a player has, at scales 1
// and 2, with the main window centred (as it opens) or against an edge, and
// with the frames openbox draws (a resizable window gets a handle at the bottom).

namespace {

// As in the form: its client area, the board's part of it, and the picture's sizes.
constexpr QSize Client(632, 448);
// Given by its two corners, both inside the rectangle, so it is 291 x 429. It reaches the client's
// last column, 631, but stops 19 rows above its bottom.
const QRect Board(QPoint(341, 0), QPoint(631, 428));
constexpr QSize Wanted(360, 448);
constexpr QSize Smallest(272, 292);
const QMargins MainFrame(1, 20, 1, 1);
const QMargins WindowFrame(1, 20, 1, 5);

// Looks at columns only: a frame sharing even one column with the main window counts as "board",
// wherever it lies vertically. right() is the last column inside, so a frame touching the main
// window's edge is already beside it.
QString where(const QRect &frame, const QRect &main)
{
    if (frame.left() > main.right())
        return QStringLiteral("right");
    if (frame.right() < main.left())
        return QStringLiteral("left");
    return QStringLiteral("board");
}

} // namespace

// Qt Test pairs the slots by name: each _data slot fills the table and its partner runs once per
// row. The names and types in QFETCH must match the columns added.
class TestBeside : public QObject
{
    Q_OBJECT

private slots:
    void placements_data();
    void placements();
    void screens_data();
    void screens();
};

void TestBeside::placements_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QList<QRect>>("avoid");
    QTest::addColumn<QRect>("frame");

    // A main window of 640 x 480 without a frame, its board the right 300 x
    // 430 below a strip of 20; a window of 360 x 480, readable down to 270 x 300.
    const QRect wide(0, 0, 1280, 800);
    // A gap of 8 separates the windows: 100 + 640 + 8 = 748. The tops line up while the screen has
    // the height.
    QTest::newRow("room on the right")
        << wide << QRect(100, 50, 640, 480) << QList<QRect>() << QRect(748, 50, 360, 480);
    QTest::newRow("exactly room on the right, more on the left") << QRect(0, 0, 1500,
        800) << QRect(492, 50, 640, 480) << QList<QRect>() << QRect(1140, 50, 360, 480);
    QTest::newRow("room on the left only")
        << wide << QRect(600, 50, 640, 480) << QList<QRect>() << QRect(232, 50, 360, 480);
    QTest::newRow("smaller on the right")
        << wide << QRect(320, 50, 640, 480) << QList<QRect>() << QRect(968, 50, 312, 480);
    // The right leaves 1280 - 988 = 292 and the left 340 - 8 = 332. Neither holds 360, and the
    // right wins because 292 is still at least 270.
    QTest::newRow("smaller on the right, though the left has more room")
        << wide << QRect(340, 50, 640, 480) << QList<QRect>() << QRect(988, 50, 292, 480);
    // The right leaves 1280 - 1011 = 269, one less than the smallest width, so the left gets its
    // 363 - 8 = 355.
    QTest::newRow("smaller on the left, the right too narrow")
        << wide << QRect(363, 50, 640, 480) << QList<QRect>() << QRect(0, 50, 355, 480);
    // At the main window's top the frame would end at 980, so it moves up to 800 - 480 = 320.
    QTest::newRow("low on the screen")
        << wide << QRect(100, 500, 640, 480) << QList<QRect>() << QRect(748, 320, 360, 480);
    // The board starts at 420, 80. The full width fits from there, yet the frame sits at 800 - 360
    // = 440, where it hides less of the board. Its height is cut to the board's 430 so that
    // nothing below the board is covered.
    QTest::newRow("over the board, against the screen's edge") << QRect(0, 0, 800,
        600) << QRect(80, 60, 640, 480) << QList<QRect>() << QRect(440, 80, 360, 430);
    QTest::newRow("over the board, narrower") << QRect(0, 0, 700, 600) << QRect(30, 60, 640, 480)
                                              << QList<QRect>() << QRect(370, 80, 330, 430);
    QTest::newRow("no room at all: the smallest over the board, off the screen as it is") << QRect(
        0, 0, 400, 300) << QRect(0, 0, 640, 480) << QList<QRect>() << QRect(340, 20, 270, 300);

    // A second window, clear of the first.
    QTest::newRow("the other side of the first")
        << wide << QRect(320, 50, 640, 480) << QList<QRect> {QRect(968, 50, 312, 480)}
        << QRect(0, 50, 312, 480);
    QTest::newRow("below the first")
        << QRect(0, 0, 1280, 1100) << QRect(100, 50, 640, 480)
        << QList<QRect> {QRect(748, 50, 360, 480)} << QRect(748, 538, 360, 480);
    // The strip above the first is 350 - 8 = 342 high, enough for the smallest height, but the
    // left side allows the full 480.
    QTest::newRow("the left, taller than the strip above the first on the right")
        << QRect(0, 0, 1280, 800) << QRect(320, 350, 640, 480)
        << QList<QRect> {QRect(968, 350, 312, 450)} << QRect(0, 320, 312, 480);
    // A second window as tall as the first (the review beside the help window,
    // in a font that makes them so), with room as near above it as below.
    QTest::newRow("as near above the first as below: above")
        << QRect(0, 0, 1280, 1600) << QRect(100, 560, 640, 480)
        << QList<QRect> {QRect(748, 560, 360, 480)} << QRect(748, 72, 360, 480);
    QTest::newRow("right of the first")
        << QRect(0, 0, 1400, 700) << QRect(0, 50, 640, 480)
        << QList<QRect> {QRect(648, 50, 360, 480)} << QRect(1016, 50, 360, 480);
    // The smallest size at the board's left edge still overlaps the first by 250 columns, from 440
    // to 689.
    QTest::newRow("no room for both: over the board, covering the first the least")
        << QRect(0, 0, 800, 600) << QRect(80, 60, 640, 480)
        << QList<QRect> {QRect(440, 80, 360, 430)} << QRect(420, 80, 270, 300);
}

void TestBeside::placements()
{
    QFETCH(QRect, available);
    QFETCH(QRect, main);
    QFETCH(QList<QRect>, avoid);
    QFETCH(QRect, frame);
    // The board ends flush with the main window's right edge (340 + 300 = 640) and 30 above its
    // bottom.
    const QRect board(main.left() + 340, main.top() + 20, 300, 430);
    QCOMPARE(besideFrame({main, board, available}, QSize(360, 480), QSize(270, 300), avoid), frame);
}

void TestBeside::screens_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("apart");

    struct Row
    {
        const char *screen;
        int width;
        int height;
        int scale;
        const char *position;
        const char *first;
        const char *second;
        bool apart;
    };
    // The words follow from the framed widths: 634 for the main window, 362 wanted, 274 at least.
    // At 1366 wide against the left edge, the first fits at 642; the second starts at 642 + 362 +
    // 8 = 1012 and has 354 left, hence "right, smaller".
    const Row rows[] = {
        {"800x600", 800, 600, 1, "centred", "board", "board", false},
        {"800x600", 800, 600, 1, "left", "board", "board", false},
        {"800x600", 800, 600, 1, "right", "board", "board", false},
        {"800x600", 800, 600, 2, "centred", "board", "board", false},
        {"1280x1024", 1280, 1024, 1, "centred", "right, smaller", "left, smaller", true},
        {"1280x1024", 1280, 1024, 1, "left", "right", "board", true},
        {"1280x1024", 1280, 1024, 1, "right", "left", "board", true},
        {"1280x1024", 1280, 1024, 2, "centred", "board", "board", false},
        {"1366x768", 1366, 768, 1, "centred", "right, smaller", "left, smaller", true},
        {"1366x768", 1366, 768, 1, "left", "right", "right, smaller", true},
        {"1366x768", 1366, 768, 1, "right", "left", "left, smaller", true},
        {"1366x768", 1366, 768, 2, "centred", "board", "board", false},
        {"1920x1080", 1920, 1080, 1, "centred", "right", "left", true},
        {"1920x1080", 1920, 1080, 1, "left", "right", "right", true},
        {"1920x1080", 1920, 1080, 1, "right", "left", "left", true},
        {"1920x1080", 1920, 1080, 2, "centred", "board", "board", false},
        {"1920x1080", 1920, 1080, 2, "left", "right, smaller", "board", true},
        {"1920x1080", 1920, 1080, 2, "right", "left, smaller", "board", true},
    };
    for (const Row &r : rows) {
        QTest::addRow("%s at %d, %s", r.screen, r.scale, r.position)
            << QSize(r.width, r.height) << r.scale << QString::fromLatin1(r.position)
            << QString::fromLatin1(r.first) << QString::fromLatin1(r.second) << r.apart;
    }
}

void TestBeside::screens()
{
    QFETCH(QSize, screen);
    QFETCH(int, scale);
    QFETCH(QString, position);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, apart);

    // Placement works in logical pixels, so 1920 x 1080 at scale 2 is a screen of 960 x 540.
    const QRect available(QPoint(0, 0), screen / scale);
    const QSize mainSize = Client.grownBy(MainFrame);
    // Where the form opens, or against an edge, its frame's top-left on the screen.
    QPoint at(
        (available.width() - mainSize.width()) / 2, (available.height() - mainSize.height()) / 2);
    if (position == QLatin1String("left"))
        at.setX(0);
    else if (position == QLatin1String("right"))
        at.setX(available.width() - mainSize.width());
    // On 400 x 300 centring gives negative coordinates; the title bar must stay on the screen, so
    // they become 0.
    at = QPoint(std::max(at.x(), 0), std::max(at.y(), 0));
    const QRect main(at, mainSize);
    const QRect client = main.marginsRemoved(MainFrame);
    // Board is relative to the client area, while the other rectangles include frames and are in
    // screen coordinates.
    const BesideArea area {main, Board.translated(client.topLeft()), available};
    // Frames count towards the room needed: 360 x 448 becomes 362 x 473, and 272 x 292 becomes 274
    // x 317.
    const QSize wanted = Wanted.grownBy(WindowFrame);
    const QSize smallest = Smallest.grownBy(WindowFrame);

    const QRect one = besideFrame(area, wanted, smallest);
    const QRect two = besideFrame(area, wanted, smallest, {one});
    const auto described = [&](const QRect &frame) {
        // A size capped only by the screen is not called smaller, and over the board the size is
        // left out of the description.
        return where(frame, main)
            + (frame.size() != wanted.boundedTo(available.size()) && where(frame, main) != "board"
                    ? QStringLiteral(", smaller")
                    : QString());
    };
    QCOMPARE(described(one), first);
    QCOMPARE(described(two), second);
    for (const QRect &frame : {one, two}) {
        QVERIFY(frame.width() >= smallest.width() && frame.height() >= smallest.height());
        // Over the main window only within the board; never over its title bar.
        const QRect covered = frame & client;
        QVERIFY2(covered.isEmpty() || area.board.contains(covered),
            qPrintable(QStringLiteral("%1,%2 %3x%4 covers the game")
                           .arg(frame.x())
                           .arg(frame.y())
                           .arg(frame.width())
                           .arg(frame.height())));
        // The client area excludes the title bar, so the check above cannot notice a frame lying
        // on it.
        QVERIFY(!frame.intersects(QRect(main.topLeft(), QPoint(main.right(), client.top() - 1))));
        // A main window larger than the screen may push the others off it too, so staying on the
        // screen is required only when it fits.
        if (available.contains(main))
            QVERIFY(available.contains(frame));
    }
    // Two frames over the board overlap; a single one there stays clear of the one at the side.
    QCOMPARE(!one.intersects(two), apart);
}

QTEST_APPLESS_MAIN(TestBeside)
#include "tst_beside.moc"
