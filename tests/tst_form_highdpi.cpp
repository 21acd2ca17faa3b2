#include "FormControls.h"
#include "FormProbes.h"
#include "StringGrid.h"
#include "U_Quillory.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTextDocument>

#include <memory>

// The window at a device pixel ratio above 1: QT_SCALE_FACTOR as CTest sets
// it, 2 when it is not set.

namespace {

// Device pixels of a logical rectangle of the form.
QRect devicePixels(const QRect &logical, qreal dpr)
{
    const QPoint topLeft(qRound(logical.left() * dpr), qRound(logical.top() * dpr));
    const QPoint end(qRound((logical.right() + 1) * dpr), qRound((logical.bottom() + 1) * dpr));
    return QRect(topLeft, end - QPoint(1, 1));
}

bool isInk(QRgb pixel)
{
    return qGray(pixel) < 128;
}

// The smallest rectangle that holds the ink inside an area of the image.
QRect inkBounds(const QImage &image, const QRect &area)
{
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (isInk(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// The smallest rectangle that holds a cell's letter: the pixels more than
// halfway from the cell's background (the colour of most of its pixels) to
// the letter's strongest pixel, whatever the two colours.
QRect letterBounds(const QImage &image, const QRect &cell)
{
    const CellColours colours = coloursIn(image, cell);
    QRect bounds;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            if (2 * colourDistance(image.pixelColor(x, y), colours.paper) > colours.contrast)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// The ink of a text drawn on its own, with room all round, at a device pixel ratio.
QRect freeInk(const QFont &font, const QString &text, qreal dpr)
{
    const QFontMetrics metrics(font);
    const QSize room(metrics.horizontalAdvance(text) + 40, metrics.height() + 40);
    QImage image(room * dpr, QImage::Format_ARGB32);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(20, 20 + metrics.ascent()), text);
    painter.end();
    return inkBounds(image, image.rect());
}

} // namespace

class TestFormHighDpi : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void scaled();
    void layout_data();
    void layout();
    void gridLinesAreSharp_data();
    void gridLinesAreSharp();
    void linesStayOffTheFrame();
    void gridsPaintEveryPixel();
    void focusRingIsClosed();
    void lettersInsideCells();
    void pickAndKnownOpponents();
    void pickFillsItsCell();
    void textsShowWhole();

private:
    void click(StringGrid *grid, int col)
    {
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->CellRect(col, 0).center());
    }
    QRect inForm(const QWidget *w, const QRect &r) const
    {
        return QRect(w->mapTo(m_form.get(), r.topLeft()), r.size());
    }

    std::unique_ptr<TForm1> m_form;
    qreal m_dpr = 1;
};

void TestFormHighDpi::init()
{
    m_form = std::make_unique<TForm1>();
    showForm(*m_form);
    m_dpr = m_form->devicePixelRatio();
}

void TestFormHighDpi::cleanup()
{
    m_form.reset();
}

void TestFormHighDpi::scaled()
{
    bool ok = false;
    const qreal factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    QVERIFY(ok);
    QVERIFY(factor > 1);
    QCOMPARE(m_dpr, factor);
    const QImage image = m_form->grab().toImage();
    QCOMPARE(image.devicePixelRatio(), factor);
    QCOMPARE(image.size(), QSize(qRound(632 * factor), qRound(448 * factor)));
    QCOMPARE(m_form->size(), QSize(632, 448));
}

void TestFormHighDpi::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("slack"); // labels fit their caption to a pixel or two

    QTest::newRow("Memo1") << "Memo1" << QRect(16, 16, 289, 137) << 0;
    QTest::newRow("SolveBtn") << "SolveBtn" << QRect(248, 320, 89, 25) << 0;
    QTest::newRow("ListBox1") << "ListBox1" << QRect(16, 272, 209, 137) << 0;
    QTest::newRow("PlayerGrid1") << "PlayerGrid1" << QRect(96, 167, 203, 28) << 0;
    QTest::newRow("StringGrid6") << "StringGrid6" << QRect(359, 189, 203, 28) << 0;
    QTest::newRow("StringGrid10") << "StringGrid10" << QRect(359, 376, 203, 28) << 0;
    QTest::newRow("NewBtn") << "NewBtn" << QRect(248, 384, 89, 25) << 0;
    QTest::newRow("StatusBar1") << "StatusBar1" << QRect(0, 429, 632, 19) << 0;
    QTest::newRow("Label1") << "Label1" << QRect(184, 200, 31, 22) << 2;
    QTest::newRow("Label2") << "Label2" << QRect(352, 24, 71, 14) << 2;
    QTest::newRow("Label4") << "Label4" << QRect(16, 176, 55, 16) << 2;
    QTest::newRow("MatchLbl") << "MatchLbl" << QRect(248, 278, 11, 22) << 2;
    QTest::newRow("Label7") << "Label7" << QRect(278, 280, 59, 18) << 2;
}

void TestFormHighDpi::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(int, slack);

    auto *w = m_form->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(w);
    QCOMPARE(w->pos(), geometry.topLeft());
    QVERIFY2(qAbs(w->width() - geometry.width()) <= slack
            && qAbs(w->height() - geometry.height()) <= slack,
        qPrintable(QStringLiteral("%1x%2").arg(w->width()).arg(w->height())));
}

void TestFormHighDpi::gridLinesAreSharp_data()
{
    QTest::addColumn<QString>("grid");
    // Cells at every fraction of a device pixel at 1.25; grids at even and odd x.
    QTest::newRow("PlayerGrid1") << "PlayerGrid1";
    QTest::newRow("StringGrid3") << "StringGrid3";
    QTest::newRow("StringGrid6") << "StringGrid6";
}

void TestFormHighDpi::gridLinesAreSharp()
{
    QFETCH(QString, grid);
    auto *g = m_form->findChild<StringGrid *>(grid);
    QVERIFY(g);
    click(PlayerGrid1(*m_form), 1);
    click(PlayerGrid2(*m_form), 2); // a chain on the first board row, a bold pick shown meanwhile

    const QImage image = m_form->grab().toImage();
    const QColor line(192, 192, 192); // silver, the classic grid line
    QCOMPARE(g->GridLineColor(), line);
    const QColor base = g->palette().color(QPalette::Base);
    for (int col = 0; col + 1 < g->ColCount(); ++col) {
        // The logical pixel column of the line after the cell, and its neighbours.
        const QRect cell = inForm(g, g->CellRect(col, 0));
        const QRect span
            = devicePixels(QRect(cell.right() + 1, cell.top(), 1, cell.height()), m_dpr)
                  .adjusted(-1, 0, 1, 0);
        int lineX = -1;
        for (int y = span.top() + 1; y < span.bottom(); ++y) {
            QList<int> lineColumns;
            for (int x = span.left(); x <= span.right(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel == line)
                    lineColumns << x;
                else
                    QVERIFY2(pixel == base,
                        qPrintable(QStringLiteral("col %1 at %2,%3: %4")
                                       .arg(col)
                                       .arg(x)
                                       .arg(y)
                                       .arg(pixel.name())));
            }
            QCOMPARE(lineColumns.size(), 1);
            if (lineX < 0)
                lineX = lineColumns.first();
            QCOMPARE(lineColumns.first(), lineX); // one straight column
        }
    }
}

// The lines after the last column and row lie outside the cells: none of
// them shows on the sunken frame.
void TestFormHighDpi::linesStayOffTheFrame()
{
    click(PlayerGrid1(*m_form), 1);
    const QImage image = m_form->grab().toImage();
    for (StringGrid *g : {PlayerGrid1(*m_form), StringGrid3(*m_form), StringGrid6(*m_form)}) {
        const QRect outer = devicePixels(inForm(g, g->rect()), m_dpr);
        const QRect client = devicePixels(inForm(g, g->contentsRect()), m_dpr);
        for (int y = outer.top(); y <= outer.bottom(); ++y) {
            for (int x = outer.left(); x <= outer.right(); ++x) {
                if (!client.contains(x, y))
                    QVERIFY2(image.pixelColor(x, y) != g->GridLineColor(),
                        qPrintable(QStringLiteral("%1 at %2,%3 of %4,%5")
                                       .arg(g->objectName())
                                       .arg(x)
                                       .arg(y)
                                       .arg(outer.left())
                                       .arg(outer.top())));
            }
        }
    }
}

// A grid paints all of its pixels, those that lie partly on the frame and
// partly on the cells at 1.25 too: a pixel left out shows what the window's
// memory held before, different from run to run.
void TestFormHighDpi::gridsPaintEveryPixel()
{
    QTest::mouseClick(SolveBtn(*m_form), Qt::LeftButton);
    QImage image(m_form->size() * m_dpr, QImage::Format_ARGB32);
    image.setDevicePixelRatio(m_dpr);
    const QColor unpainted(Qt::magenta);
    image.fill(unpainted);
    m_form->render(&image);
    for (StringGrid *g : m_form->findChildren<StringGrid *>()) {
        const QRect area = devicePixels(inForm(g, g->rect()), m_dpr);
        int left = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                left += image.pixelColor(x, y) == unpainted;
        }
        QVERIFY2(left == 0, qPrintable(QStringLiteral("%1: %2").arg(g->objectName()).arg(left)));
    }
}

// The focus cue dots every other device pixel round the current cell, with
// no gap at a corner or an end, at every column (the cells lie at every
// fraction of a device pixel at 1.25).
void TestFormHighDpi::focusRingIsClosed()
{
    StringGrid *g = PlayerGrid1(*m_form);
    g->setFocus(Qt::TabFocusReason);
    m_form->setAttribute(Qt::WA_KeyboardFocusChange);
    const QColor dot = g->palette().color(QPalette::Text);
    // The ring's thickness and its dots' side: whole device pixels, as many
    // as the ratio has (1 at 1.25, 2 at 2, 3 at 3).
    const int side = int(m_dpr + 1e-6);
    for (int col = 0; col < g->ColCount(); ++col) {
        g->setCol(col);
        const QImage image = m_form->grab().toImage();
        const QRect cell = devicePixels(inForm(g, g->CellRect(col, 0)), m_dpr);
        const auto where = [&](int x, int y) {
            return qPrintable(QStringLiteral("col %1 at %2,%3 of %4,%5 %6x%7")
                                  .arg(col)
                                  .arg(x)
                                  .arg(y)
                                  .arg(cell.left())
                                  .arg(cell.top())
                                  .arg(cell.width())
                                  .arg(cell.height()));
        };
        // Every pixel of the band along the cell's edges, `side` deep, is a
        // dot where a checkerboard of `side`-pixel squares from the top-left
        // corner has one, and nothing else: the ring closes round the corners.
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x) {
                const bool inBand = x < cell.left() + side || x > cell.right() - side
                    || y < cell.top() + side || y > cell.bottom() - side;
                if (!inBand)
                    continue;
                const bool wanted = ((x - cell.left()) / side + (y - cell.top()) / side) % 2 == 0;
                QVERIFY2((image.pixelColor(x, y) == dot) == wanted, where(x, y));
            }
        }
        // Inside the band the cell shows its background, away from its letter.
        const int x = cell.left() + cell.width() / 2;
        QVERIFY2(image.pixelColor(x, cell.top() + side) != dot, where(x, cell.top() + side));
    }
}

void TestFormHighDpi::lettersInsideCells()
{
    click(PlayerGrid1(*m_form), 4); // E in bold on the highlight, and dimmed in the other row
    const QImage image = m_form->grab().toImage();
    for (StringGrid *g : {PlayerGrid1(*m_form), PlayerGrid2(*m_form)}) {
        for (int col = 0; col < g->ColCount(); ++col) {
            const QRect cell = devicePixels(inForm(g, g->CellRect(col, 0)), m_dpr);
            const QRect ink = letterBounds(image, cell);
            QVERIFY2(!ink.isEmpty(), qPrintable(g->Cells(col, 0)));
            // Clear of the cell's edges: nothing of the letter is cut off.
            QVERIFY2(cell.adjusted(1, 1, -1, -1).contains(ink),
                qPrintable(QStringLiteral("%1 %2").arg(g->objectName(), g->Cells(col, 0))));
            // Where the handler put it: 4 px in from the cell's top-left.
            QVERIFY(ink.left() >= cell.left() + qFloor(4 * m_dpr) - 1);
            QVERIFY(ink.top() >= cell.top() + qFloor(4 * m_dpr) - 1);
        }
    }
}

void TestFormHighDpi::pickAndKnownOpponents()
{
    m_form->puzzle().setStrength({7, 6, 5, 4, 3, 2, 1, 0}); // "A" strongest
    click(PlayerGrid1(*m_form), 0);
    click(PlayerGrid2(*m_form), 1);
    click(PlayerGrid1(*m_form), 1);
    click(PlayerGrid2(*m_form), 2); // A over B over C
    click(PlayerGrid1(*m_form), 0);
    QCOMPARE(rowLook(PlayerGrid1(*m_form)), QStringLiteral("P......."));
    QCOMPARE(rowLook(PlayerGrid2(*m_form)), QStringLiteral("ddd....."));
}

void TestFormHighDpi::pickFillsItsCell()
{
    // The highlight reaches the grid lines on either side of the pick, and
    // the frame at the ends, at every fraction of a device pixel where a cell
    // may start; it covers no line.
    StringGrid *grid = PlayerGrid1(*m_form);
    const QRect client = grid->contentsRect();
    const QColor line = grid->GridLineColor();
    const QColor highlight = grid->palette().color(QPalette::Highlight);
    for (int col = 0; col < grid->ColCount(); ++col) {
        click(grid, col);
        const QImage image = grid->grab().toImage();
        const QRect cell = grid->CellRect(col, 0);
        // A device row above the letter and a device column to its right.
        const int y = qRound((cell.top() + 2) * m_dpr);
        const int x = qRound((cell.right() - 2) * m_dpr);
        QCOMPARE(image.pixelColor(x, y), highlight);
        int left = x;
        int right = x;
        while (image.pixelColor(left - 1, y) == highlight)
            --left;
        while (image.pixelColor(right + 1, y) == highlight)
            ++right;
        int top = y;
        int bottom = y;
        while (image.pixelColor(x, top - 1) == highlight)
            --top;
        while (image.pixelColor(x, bottom + 1) == highlight)
            ++bottom;
        const QString where = QStringLiteral("cell %1: x %2..%3, y %4..%5")
                                  .arg(col)
                                  .arg(left)
                                  .arg(right)
                                  .arg(top)
                                  .arg(bottom);
        if (col == 0)
            QVERIFY2(left == qRound(client.left() * m_dpr), qPrintable(where));
        else
            QVERIFY2(image.pixelColor(left - 1, y) == line, qPrintable(where));
        if (col + 1 == grid->ColCount())
            QVERIFY2(
                right == qRound((client.left() + client.width()) * m_dpr) - 1, qPrintable(where));
        else
            QVERIFY2(image.pixelColor(right + 1, y) == line, qPrintable(where));
        QVERIFY2(top == qRound(client.top() * m_dpr), qPrintable(where));
        QVERIFY2(bottom == qRound((client.top() + client.height()) * m_dpr) - 1, qPrintable(where));
    }
}

void TestFormHighDpi::textsShowWhole()
{
    TForm1 &f = *m_form;
    QTest::mouseClick(SolveBtn(f), Qt::LeftButton); // a two-digit count and the solver's log
    QCOMPARE(MatchLbl(f)->text(), QString::number(f.puzzle().bestCount()));
    const QImage image = f.grab().toImage();

    QList<QLabel *> labels {
        Label1(f), Label2(f), Label3(f), Label4(f), Label5(f), MatchLbl(f), Label7(f)};
    labels << StatusBar1(f)->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        const QString what = label->objectName() + QLatin1Char(' ') + label->text();
        QVERIFY2(
            label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
            qPrintable(what));
        QVERIFY2(label->fontMetrics().height() <= label->contentsRect().height(), qPrintable(what));
        // The label shows as much ink as its text has when drawn with room to spare.
        const QRect area = devicePixels(inForm(label, label->rect()), m_dpr);
        const QRect shown = inkBounds(image, area);
        const QRect whole = freeInk(label->font(), label->text(), m_dpr);
        QVERIFY2(
            qAbs(shown.width() - whole.width()) <= 1 && qAbs(shown.height() - whole.height()) <= 1,
            qPrintable(QStringLiteral("%1: %2x%3 of %4x%5")
                           .arg(what)
                           .arg(shown.width())
                           .arg(shown.height())
                           .arg(whole.width())
                           .arg(whole.height())));
    }

    for (QPushButton *button : {SolveBtn(f), RestartBtn(f), NewBtn(f)}) {
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + 8 <= button->width(),
            qPrintable(button->text()));
    }

    const QWidget *memo = Memo1(f)->viewport();
    const int margin = qCeil(Memo1(f)->document()->documentMargin());
    for (const QString &text : Memo1(f)->toPlainText().split(QLatin1Char('\n'))) {
        QVERIFY2(
            Memo1(f)->fontMetrics().horizontalAdvance(text.trimmed()) + 2 * margin <= memo->width(),
            qPrintable(text));
    }
    for (int i = 0; i < ListBox1(f)->count(); ++i) {
        const QString text = ListBox1(f)->item(i)->text();
        QVERIFY2(
            ListBox1(f)->fontMetrics().horizontalAdvance(text) <= ListBox1(f)->viewport()->width(),
            qPrintable(text));
    }
}

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestFormHighDpi test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_form_highdpi.moc"
