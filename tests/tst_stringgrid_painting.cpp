/*
 * Checks the grid's pixels in two ways: by rendering it with grab(), and by reading the window
 * back from the screen. The first shows what a full paint gives, the second what was repainted
 * unasked, which is why the focus tests count their cue pixels on the screen. DrawCell handlers
 * are connected to record the painter they get or to paint cells themselves. A grid made for one
 * test is deleted after it, and its connections go with it, so no handler reaches the next test.
 */
#include "StringGrid.h"
#include "StringGridFixture.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

// What the grid paints: its cells with and without a drawing handler, only
// what changed, and the cue on the cell with the keyboard's focus.

namespace {

// Collects the rectangles of the paint events a widget receives.
class PaintRecorder : public QObject
{
public:
    // The union of the regions, so several small paints add up and one that is too large can't be
    // hidden by a later one.
    QRegion painted;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        // False lets the event go on to the widget, which still paints as usual.
        return false;
    }
};

// A widget's pixels as its window shows them now, without painting anew as
// grab() does: what a paint left behind, or failed to.
QImage onScreen(const QWidget *widget)
{
    // The whole window is grabbed and the widget cut out of it, since the widget may be a child at
    // some offset.
    const QWidget *window = widget->window();
    // Delivers the paints that are still queued; without it the picture could be from before the
    // change under test.
    QCoreApplication::processEvents();
    const QImage shown = window->screen()->grabWindow(window->winId()).toImage();
    // Widget positions are in logical pixels and the picture in device pixels. At a ratio of 2, a
    // grid of 203 by 28 at (9, 9) is cut out at (18, 18) with 406 by 56.
    const qreal dpr = shown.devicePixelRatio();
    const QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
    return shown.copy(
        QRect((QPointF(area.topLeft()) * dpr).toPoint(), (QSizeF(area.size()) * dpr).toSize()));
}

// Pixels of the text colour on the outermost ring of each cell, as shown.
QList<int> cueDots(const StringGrid *grid)
{
    // One picture serves all the cells, so the counts belong to the same moment.
    const QImage image = onScreen(grid);
    const QColor text = grid->palette().color(QPalette::Text);
    QList<int> dots;
    for (int col = 0; col < grid->ColCount(); ++col) {
        const QRect cell = grid->CellRect(col, 0);
        int n = 0;
        for (int x = cell.left(); x <= cell.right(); ++x)
            n += (image.pixelColor(x, cell.top()) == text)
                + (image.pixelColor(x, cell.bottom()) == text);
        // Starts below the top row and stops above the bottom one, as the corners are counted
        // already. The ring of a 24 px cell has 2 * 24 + 2 * 22 = 92 pixels.
        for (int y = cell.top() + 1; y < cell.bottom(); ++y)
            n += (image.pixelColor(cell.left(), y) == text)
                + (image.pixelColor(cell.right(), y) == text);
        dots << n;
    }
    return dots;
}

} // namespace

class TestStringGridPainting : public QObject, private StringGridFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void paintWithoutHandler_data();
    void paintWithoutHandler();
    void drawCellPerCell();
    void drawCellIsClippedToCell();
    void setCellsRepaintsOnlyThatCell();
    void focusCueOnCurrentCell();
    void focusCueShowsAtOnce_data();
    void focusCueShowsAtOnce();
};

void TestStringGridPainting::init()
{
    m_grid = new StringGrid;
}

void TestStringGridPainting::cleanup()
{
    delete m_grid;
    m_grid = nullptr;
}

void TestStringGridPainting::paintWithoutHandler_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QString>("expected"); // "base", "line" or "frame"

    // Inside the 2 px frame cell c starts at x 2 + 25 * c and its line follows 24 px later: 26
    // after cell 0, 176 after cell 6, 201 after cell 7. The row's line is at y 26. Beyond these
    // lines there is plain background, with no lines running on to the frame.
    QTest::newRow("cell 0 with text") << QPoint(6, 6) << "base";
    QTest::newRow("cell 7") << QPoint(190, 14) << "base";
    QTest::newRow("line after cell 0") << QPoint(26, 14) << "line";
    QTest::newRow("line after cell 6") << QPoint(176, 3) << "line";
    QTest::newRow("line after cell 7") << QPoint(201, 14) << "line";
    QTest::newRow("line below the row") << QPoint(14, 26) << "line";
    QTest::newRow("lines cross") << QPoint(26, 26) << "line";
    QTest::newRow("past the last column") << QPoint(220, 14) << "base";
    QTest::newRow("below the row's line") << QPoint(14, 34) << "base";
    QTest::newRow("column line stops at the row's line") << QPoint(26, 34) << "base";
    QTest::newRow("row line stops after last column") << QPoint(220, 26) << "base";
    QTest::newRow("frame top left") << QPoint(0, 0) << "frame";
    // The frame covers x 238 and 239 and y 38 and 39, so this is its innermost corner.
    QTest::newRow("frame inner bottom right") << QPoint(238, 38) << "frame";
}

void TestStringGridPainting::paintWithoutHandler()
{
    QFETCH(QPoint, pixel);
    QFETCH(QString, expected);

    m_grid->resize(240, 40);
    m_grid->setCells(0, 0, QStringLiteral("A"));
    const QImage image = m_grid->grab().toImage();
    // The table's points are used directly as image pixels. That holds only if the picture is as
    // large as the widget, so a scaled display fails here and not with a puzzling colour.
    QCOMPARE(image.size(), QSize(240, 40));
    const QColor base = m_grid->palette().color(QPalette::Base);
    const QColor colour = image.pixelColor(pixel);
    if (expected == QLatin1String("base"))
        QCOMPARE(colour, base);
    else if (expected == QLatin1String("line"))
        QCOMPARE(colour, m_grid->GridLineColor());
    else
        QVERIFY(colour != base && colour != m_grid->GridLineColor());
}

void TestStringGridPainting::drawCellPerCell()
{
    // What the handler was given, copied while it ran: the painter is only good during the paint.
    struct Call
    {
        int col;
        int row;
        QRect rect;
        QFont font;
        QColor pen;
        QColor brush;
        QRect clip;
    };
    QList<Call> calls;
    QFont font(QStringLiteral("Arial"));
    // In pixels and not points, so the size doesn't depend on the screen's resolution.
    font.setPixelSize(11);
    m_grid->setFont(font);
    m_grid->resize(FittedSize);
    // The handler only records. A QCOMPARE in it would return from the handler and not from the
    // test.
    connect(m_grid, &StringGrid::DrawCell, this,
        [&calls](QPainter *painter, int col, int row, const QRect &rect) {
            calls.append({col, row, rect, painter->font(), painter->pen().color(),
                painter->brush().color(), painter->clipBoundingRect().toAlignedRect()});
        });

    m_grid->grab();

    // One call for each cell, in column order.
    QCOMPARE(calls.size(), 8);
    for (int col = 0; col < 8; ++col) {
        const Call &call = calls.at(col);
        QCOMPARE(call.col, col);
        QCOMPARE(call.row, 0);
        QCOMPARE(call.rect, QRect(2 + 25 * col, 2, 24, 24));
        // The clip is the cell itself, without the line beside it.
        QCOMPARE(call.clip, call.rect);
        QCOMPARE(call.font.pixelSize(), 11);
        // The painter arrives with the palette's text and base colours set, so a handler can fill
        // and write without setting them.
        QCOMPARE(call.pen, m_grid->palette().color(QPalette::Text));
        QCOMPARE(call.brush, m_grid->palette().color(QPalette::Base));
    }
}

void TestStringGridPainting::drawCellIsClippedToCell()
{
    m_grid->resize(FittedSize);
    connect(m_grid, &StringGrid::DrawCell, this,
        [](QPainter *painter, int col, int, const QRect &rect) {
            // Cell 3 paints 10 px too far on each side, over its lines and into cells 2 and 4.
            if (col == 3)
                painter->fillRect(rect.adjusted(-10, -10, 10, 10), Qt::red);
            else
                painter->fillRect(rect, painter->brush()); // as the rank grids do
        });

    const QImage image = m_grid->grab().toImage();
    const QRect cell3 = m_grid->CellRect(3, 0);
    // Cell 3 covers x 77 to 100. Red must fill it to the corners and stop there: 76 and 101 stay
    // lines, and 102 is cell 4's own background.
    QCOMPARE(image.pixelColor(cell3.topLeft()), QColor(Qt::red));
    QCOMPARE(image.pixelColor(cell3.bottomRight()), QColor(Qt::red));
    QCOMPARE(image.pixelColor(cell3.left() - 1, 14), m_grid->GridLineColor());
    QCOMPARE(image.pixelColor(cell3.right() + 1, 14), m_grid->GridLineColor());
    QCOMPARE(image.pixelColor(cell3.right() + 2, 14), m_grid->palette().color(QPalette::Base));
}

void TestStringGridPainting::setCellsRepaintsOnlyThatCell()
{
    showGrid(FittedSize);
    // Uses up the paints that come from showing the grid, before the recorder is there to count
    // them.
    QCoreApplication::processEvents();
    PaintRecorder recorder;
    m_grid->installEventFilter(&recorder);

    m_grid->setCells(5, 0, QStringLiteral("E"));
    QCOMPARE(m_grid->Cells(5, 0), QStringLiteral("E"));
    // The repaint is only queued by setCells, so the test waits for it to arrive.
    QTRY_VERIFY(!recorder.painted.isEmpty());
    // Exactly the cell, from x 127 with 24 by 24 px: neither its lines nor its neighbours are
    // painted again.
    QCOMPARE(recorder.painted, QRegion(m_grid->CellRect(5, 0)));
}

void TestStringGridPainting::focusCueOnCurrentCell()
{
    connect(m_grid, &StringGrid::DrawCell, this,
        [](QPainter *painter, int col, int, const QRect &rect) {
            painter->fillRect(rect, painter->brush());
            // The letter is moved 4 px in from the cell's corner, away from the ring where cueDots
            // looks for the text colour.
            painter->drawText(
                rect.translated(4, 4), Qt::AlignLeft | Qt::AlignTop, QString(QChar(u'A' + col)));
        });
    showGrid(FittedSize);
    const auto rings = [this] { return cueDots(m_grid); };
    // One pixel is cut off each side, which leaves out the ring and so the cue: 22 by 22 px of
    // what the handler painted.
    const auto interior = [this](int col) {
        return m_grid->grab().toImage().copy(m_grid->CellRect(col, 0).adjusted(1, 1, -1, -1));
    };
    const QList<int> none(8, 0);
    QCOMPARE(rings(), none);
    // Taken before the grid has the focus, to compare with the same cell under the cue.
    const QImage plain4 = interior(4);

    // Focus by the mouse shows no cue until the keyboard is used.
    QTest::mouseClick(m_grid, Qt::LeftButton, {}, cellCentre(*m_grid, 3));
    QTRY_VERIFY(m_grid->hasFocus());
    QCOMPARE(rings(), none);

    QTest::keyClick(m_grid, Qt::Key_Right);
    QList<int> dots = rings();
    // At least 40 of the 92 pixels in the ring: enough for a broken line, and no exact pattern is
    // asked for.
    QVERIFY2(dots.at(4) >= 40, qPrintable(QString::number(dots.at(4))));
    // With the current cell set to 0, one comparison shows that no other cell has a cue.
    dots[4] = 0;
    QCOMPARE(dots, none);
    QCOMPARE(interior(4), plain4); // over the handler's painting, not in place of it

    QTest::keyClick(m_grid, Qt::Key_Home);
    dots = rings();
    QVERIFY(dots.at(0) >= 40);
    // The cell that was left must be repainted as well, or its old cue would stay on the screen.
    QCOMPARE(dots.at(4), 0);

    m_grid->clearFocus();
    QTRY_COMPARE(rings(), none);
}

void TestStringGridPainting::focusCueShowsAtOnce_data()
{
    QTest::addColumn<bool>("byTab");
    // An int column, as the Tab row has no such key and puts an unused 0 here.
    QTest::addColumn<int>("key"); // pressed after a click on cell 2 of the second grid

    QTest::newRow("Tab into the grid") << true << 0;
    QTest::newRow("Space after a click") << false << int(Qt::Key_Space);
    QTest::newRow("Return after a click") << false << int(Qt::Key_Return);
    QTest::newRow("Enter after a click") << false << int(Qt::Key_Enter);
}

// The cue shows on the screen as soon as the grid has the focus by the
// keyboard, or the keyboard is used in it, with no other paint to bring it.
// Leaving the grid by Tab takes it away.
void TestStringGridPainting::focusCueShowsAtOnce()
{
    QFETCH(bool, byTab);
    QFETCH(int, key);

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *first = new StringGrid;
    auto *second = new StringGrid;
    for (StringGrid *grid : {first, second}) {
        // Room for exactly the eight cells, whatever the layout would give.
        grid->setFixedSize(FittedSize);
        layout->addWidget(grid);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A widget has the keyboard's focus only while its window is the active one.
    QApplication::setActiveWindow(&window);
    const QList<int> none(8, 0);

    // Tab brings the focus to a grid whose current column is still 0; the other rows click on cell
    // 2 first.
    int cueCol = 0;
    if (byTab) {
        // Given as if by the mouse, so that the Tab which follows is the first use of the
        // keyboard.
        first->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(first, Qt::Key_Tab);
    } else {
        cueCol = 2;
        QTest::mouseClick(second, Qt::LeftButton, {}, cellCentre(*second, cueCol));
        // The click alone must show nothing, or the key below would prove nothing.
        QCOMPARE(cueDots(second), none);
        // Enter is the key on the number pad and comes with the keypad modifier; Return comes
        // without.
        QTest::keyClick(
            second, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    }
    QVERIFY(second->hasFocus());
    const QList<int> dots = cueDots(second);
    QVERIFY2(dots.at(cueCol) >= 40, qPrintable(QString::number(dots.at(cueCol))));

    // Shift and Tab reach a widget as Backtab.
    QTest::keyClick(second, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(first->hasFocus());
    // Read from the screen again, so the grid must have repainted itself on losing the focus.
    QCOMPARE(cueDots(second), none);
}

QTEST_MAIN(TestStringGridPainting)
#include "tst_stringgrid_painting.moc"
