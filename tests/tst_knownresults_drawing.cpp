#include "Contrast.h"
#include "DiagramText.h"
#include "FormControls.h"
#include "FormProbes.h"
#include "KnownResultsFixture.h"
#include "KnownResultsWindow.h"
#include "StringGrid.h"
#include "U_Quillory.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

// The "Known results" window's drawing read from its pixels, at the device
// pixel ratio QT_SCALE_FACTOR gives (CTest runs it at 1, 2 and 1.25): its
// nodes, the lines between them and their outlines, and nothing else.

namespace {

// The pixel nearest `colour` within `reach` device pixels of a logical point.
QColor nearestAround(const QImage &image, QPointF logical, const QColor &colour, int reach = 1)
{
    const qreal dpr = image.devicePixelRatio();
    const QPoint centre = (logical * dpr).toPoint();
    QColor best;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const QColor pixel = image.pixelColor(centre + QPoint(dx, dy));
            if (!best.isValid() || distance(pixel, colour) < distance(best, colour))
                best = pixel;
        }
    }
    return best;
}

QColor at(const QImage &image, QPointF logical)
{
    return image.pixelColor((logical * image.devicePixelRatio()).toPoint());
}

} // namespace

class TestKnownResultsDrawing : public QObject, private KnownResultsFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nodesAndLines_data();
    void nodesAndLines();
    void nothingElseDrawn_data();
    void nothingElseDrawn();
    void outlines_data();
    void outlines();
};

void TestKnownResultsDrawing::init()
{
    m_form = std::make_unique<TForm1>();
    showActiveForm(*m_form);
}

void TestKnownResultsDrawing::cleanup()
{
    m_form.reset();
}

void TestKnownResultsDrawing::nodesAndLines_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("as it opens") << QSize(360, 448);
    QTest::newRow("larger") << QSize(720, 896);
    QTest::newRow("wide and low") << QSize(640, 292);
}

void TestKnownResultsDrawing::nodesAndLines()
{
    QFETCH(QSize, size);
    playDiamond();
    click(row(1), 0); // A picked: B, C and D are known against it
    press(Qt::Key_D);
    KnownResultsWindow *w = picture();
    w->resize(size);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTRY_COMPARE(w->size(), size);
    QCOMPARE(levelsOf(w->diagram()), QStringLiteral("A|BC|D"));

    const QImage image = w->grab().toImage();
    const qreal dpr = w->devicePixelRatio();
    QCOMPARE(image.devicePixelRatio(), dpr);
    QCOMPARE(image.size(), (QSizeF(size) * dpr).toSize()); // drawn at the device's resolution

    // Levels from the top, the row apart below them, all inside the window.
    const auto y = [&](int p) { return w->nodeCentre(p).y(); };
    const auto x = [&](int p) { return w->nodeCentre(p).x(); };
    QVERIFY(y(0) < y(1));
    QCOMPARE(y(1), y(2));
    QVERIFY(x(1) < x(2));
    QVERIFY(y(2) < y(3));
    QVERIFY(y(3) < y(4));
    QVERIFY(qAbs(x(0) - size.width() / 2.0) < 0.5);
    QVERIFY(qAbs(x(3) - size.width() / 2.0) < 0.5);
    for (int p = 0; p < ResultsDiagram::Players; ++p)
        QVERIFY(QRectF(w->rect()).contains(w->nodeRect(p)));
    QVERIFY(w->captionRect().bottom() <= y(4) - w->nodeRect(4).height() / 2);
    QVERIFY(w->captionRect().top() >= y(3) + w->nodeRect(3).height() / 2);
    // The drawing scales with the window.
    QVERIFY(w->nodeRect(0).height() >= std::min(size.width(), size.height()) / 12.0);

    const QPalette &pal = w->palette();
    const QColor line = pal.color(QPalette::WindowText);
    const QColor background = pal.color(QPalette::Window);
    // A dimmed outline: the line's colour on its way to the background.
    const QColor dim = dimmedInk(line, background);
    // Nearer the colour than the background is, as a smoothed line's core pixel is.
    const auto shows = [&](QPointF point, const QColor &colour, int reach) {
        return distance(nearestAround(image, point, colour, reach), colour) * 2
            < distance(colour, background);
    };
    // A line for each result that does not follow from the others, none for A over D.
    for (auto [a, b] : {std::pair(0, 1), std::pair(0, 2), std::pair(1, 3), std::pair(2, 3)}) {
        const QPointF middle = (w->nodeCentre(a) + w->nodeCentre(b)) / 2;
        QVERIFY2(
            shows(middle, line, 1), qPrintable(QStringLiteral("%1-%2").arg(letter(a), letter(b))));
    }
    QCOMPARE(at(image, (w->nodeCentre(0) + w->nodeCentre(3)) / 2), background);

    // The pick in the Highlight, nodes known against it and the row apart dimmed.
    const auto top = [&](int p) {
        const QRectF r = w->nodeRect(p);
        return QPointF(r.center().x(), r.top());
    };
    const auto inside = [&](int p) {
        const QRectF r = w->nodeRect(p);
        return at(image, r.center() + QPointF(r.width() * 0.35, 0));
    };
    QCOMPARE(inside(0), pal.color(QPalette::Highlight));
    QVERIFY(shows(top(0), pal.color(QPalette::Highlight), 2));
    // Known against the pick, shaded; no result yet, on the base colour.
    const QColor base = pal.color(QPalette::Base);
    for (int p : {1, 2, 3}) {
        QCOMPARE(inside(p), inside(1));
        QVERIFY2(contrastRatio(inside(p), base) >= 1.2, qPrintable(letter(p)));
    }
    for (int p : {4, 7})
        QCOMPARE(inside(p), base);
    for (int p : {1, 2, 3})
        QVERIFY2(shows(top(p), dim, 2), qPrintable(letter(p)));

    // Each letter sits inside its node, dimmed on its fill where the node is.
    for (int p : {0, 3, 5}) {
        const QRectF node = w->nodeRect(p);
        const QColor ink = p == 0 ? pal.color(QPalette::HighlightedText)
                                  : dimmedInk(pal.color(QPalette::Text), inside(p));
        QVERIFY2(shows(node.center(), ink, qRound(node.width() * dpr / 6)), qPrintable(letter(p)));
    }

    // Nothing of the picture outside the nodes' rows, at the window's corner.
    QCOMPARE(at(image, QPointF(1, 1)), background);
}

void TestKnownResultsDrawing::nothingElseDrawn_data()
{
    QTest::addColumn<QStringList>("matches");
    QTest::addColumn<bool>("solve");
    QTest::newRow("no match") << QStringList {} << false;
    QTest::newRow("a diamond") << QStringList {"AB", "AC", "BD", "CD"} << false;
    // A over C bends round D, between them.
    QTest::newRow("a line past a node") << QStringList {"AC", "BD", "DC"} << false;
    QTest::newRow("two chains") << QStringList {"AB", "BC", "AD", "DE", "FE", "FG"} << false;
    QTest::newRow("solved") << QStringList {"AB"} << true;
}

// Every pixel of the picture that is not the window's background lies on one
// of the eight nodes, a line between two of them, or the caption.
void TestKnownResultsDrawing::nothingElseDrawn()
{
    QFETCH(QStringList, matches);
    QFETCH(bool, solve);
    KnownResultsWindow *w = openAfter(matches);
    QVERIFY(w);
    if (solve) {
        SolveBtn(*m_form)->click();
        QTRY_VERIFY(w->diagram().complete());
    }
    QCOMPARE(w->diagram().lines().empty(), matches.isEmpty());
    const QImage image = w->grab().toImage();
    const qreal dpr = image.devicePixelRatio();

    // Where the drawing may be, with a margin of two pixels for smoothing.
    QImage allowed(image.size(), QImage::Format_ARGB32);
    allowed.setDevicePixelRatio(dpr);
    allowed.fill(Qt::transparent);
    QPainter painter(&allowed);
    const qreal margin = 2;
    const qreal radius = w->nodeRect(0).width() / 2;
    for (int p = 0; p < ResultsDiagram::Players; ++p) {
        const qreal reach = std::max(1.0, radius * 0.1) / 2 + margin;
        painter.fillRect(w->nodeRect(p).adjusted(-reach, -reach, reach, reach), Qt::black);
    }
    // The width of a column, from two nodes in different columns (one column: no bends).
    qreal colWidth = 0;
    for (int p = 1; p < ResultsDiagram::Players; ++p) {
        const double apart = w->diagram().column(p) - w->diagram().column(0);
        if (apart != 0)
            colWidth = (w->nodeCentre(p).x() - w->nodeCentre(0).x()) / apart;
    }
    for (const ResultsDiagram::Line &line : w->diagram().lines()) {
        const QPointF from = w->nodeCentre(line.stronger);
        const QPointF to = w->nodeCentre(line.weaker);
        QPainterPath path(from);
        path.quadTo((from + to) / 2 + QPointF(line.bend * colWidth, 0), to);
        QPainterPathStroker stroke;
        stroke.setWidth(std::max(1.0, radius * 0.08) + 2 * margin);
        painter.fillPath(stroke.createStroke(path), Qt::black);
    }
    painter.fillRect(w->captionRect(), Qt::black);
    painter.end();

    const QRgb background = w->palette().color(QPalette::Window).rgb();
    int stray = 0;
    QPoint first;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(allowed.pixel(x, y)) == 0 && image.pixel(x, y) != background) {
                if (!stray++)
                    first = QPoint(x, y);
            }
        }
    }
    QVERIFY2(!stray,
        qPrintable(QStringLiteral("%1 pixels drawn elsewhere, the first at %2, %3")
                       .arg(stray)
                       .arg(first.x())
                       .arg(first.y())));
}

void TestKnownResultsDrawing::outlines_data()
{
    // After the diamond A|BC|D, with E to H apart, one player is picked in the
    // first row. Per node, A to H: 's' a solid outline, '-' a dashed one, and
    // its colour: 'T' the text's, 'd' dimmed, 'P' the highlight.
    QTest::addColumn<int>("pick");
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<QString>("colours");
    QTest::newRow("A, on top") << 0 << "ssss----"
                               << "Pddddddd";
    // The pick is drawn as a pick, solid in the highlight, result or none.
    QTest::newRow("H, with no result") << 7 << "ssss---s"
                                       << "TTTTdddP";
}

// The outline round each node as drawn: dashed for a player with no result
// yet, solid for the others, in the colour of the node's kind.
void TestKnownResultsDrawing::outlines()
{
    QFETCH(int, pick);
    QFETCH(QString, kinds);
    QFETCH(QString, colours);
    KnownResultsWindow *w = openAfter({"AB", "AC", "BD", "CD"});
    QVERIFY(w);
    click(row(1), pick);
    QVERIFY(w->picked(pick));
    // Large enough for the outline to be some pixels wide at any ratio.
    w->resize(720, 896);
    QTRY_COMPARE(w->size(), QSize(720, 896));
    const QImage image = w->grab().toImage();
    const qreal dpr = image.devicePixelRatio();
    const QPalette &pal = w->palette();
    const QColor background = pal.color(QPalette::Window);

    QString shownKinds;
    QString shownColours;
    for (int p = 0; p < ResultsDiagram::Players; ++p) {
        const QChar kind = colours[p];
        // A dimmed outline is the window's text, dimmed on the background (Contrast.h).
        const QColor outline = kind == u'P' ? pal.color(QPalette::Highlight)
            : kind == u'd'                  ? dimmedInk(pal.color(QPalette::WindowText), background)
                                            : pal.color(QPalette::Text);
        // Samples round the circle on the outer half of the outline, where it
        // lies over the background: the pixel there nearest its colour.
        const QRectF node = w->nodeRect(p);
        const qreal radius = node.width() / 2;
        // The thinner pen of the two the picture draws outlines with.
        const qreal pen = std::max(1.0, radius * 0.1);
        const int samples = 720;
        QList<bool> on;
        for (int i = 0; i < samples; ++i) {
            const QPointF towards(
                std::cos(2 * M_PI * i / samples), std::sin(2 * M_PI * i / samples));
            int nearest = INT_MAX;
            for (qreal out : {pen / 4, pen / 2}) {
                const QPointF at = node.center() + (radius + out) * towards;
                nearest
                    = std::min(nearest, distance(image.pixelColor((at * dpr).toPoint()), outline));
            }
            on << (nearest * 2 < distance(outline, background));
        }
        // The breaks in the outline at least half its width long.
        const int shortest = qCeil(pen / 2 / (2 * M_PI * radius / samples));
        const int start = int(on.indexOf(true));
        int breaks = 0;
        int run = 0;
        for (int i = 0; start >= 0 && i <= samples; ++i) {
            if (!on[(start + i) % samples]) {
                ++run;
                continue;
            }
            breaks += run >= shortest;
            run = 0;
        }
        shownKinds += start < 0 ? u'?' : breaks == 0 ? u's' : breaks >= 6 ? u'-' : u'?';
        shownColours += on.count(true) > samples / 2 ? kind : u'?';
    }
    QCOMPARE(shownKinds, kinds);
    QCOMPARE(shownColours, colours);
}

QTEST_MAIN(TestKnownResultsDrawing)
#include "tst_knownresults_drawing.moc"
