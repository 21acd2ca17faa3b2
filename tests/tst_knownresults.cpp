#include "Contrast.h"
#include "DiagramText.h"
#include "FormControls.h"
#include "FormProbes.h"
#include "KnownResultsWindow.h"
#include "StringGrid.h"
#include "U_Quillory.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <QWindow>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <utility>

#ifdef QUILLORY_HAVE_QPA
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#endif

// The "Known results" window on the real form, at the device pixel ratio
// QT_SCALE_FACTOR gives (CTest runs it at 1, 2 and 1.25).

namespace {

int distance(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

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

// The accessibility events sent for an object and its children.
QObject *watched = nullptr;
QList<QAccessible::Event> sentFor;
// The child each of them was for, -1 for the object itself.
QList<int> sentForChild;

void record(QAccessibleEvent *event)
{
    if (watched && event->object() == watched) {
        sentFor << event->type();
        sentForChild << event->child();
    }
}

// Turns accessibility on as a screen reader's arrival does; that takes the
// platform's own switch.
bool listen()
{
    QAccessible::installUpdateHandler(record);
#ifdef QUILLORY_HAVE_QPA
    if (QPlatformAccessibility *platform
        = QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(true);
#endif
    return QAccessible::isActive();
}

} // namespace

class TestKnownResults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void toggles_data();
    void toggles();
    void followsTheAttempt();
    void waitsForTheVerdictBox();
    void dimsAsThePlayerRows_data();
    void dimsAsThePlayerRows();
    void nodesAndLines_data();
    void nodesAndLines();
    void nothingElseDrawn_data();
    void nothingElseDrawn();
    void centredInTheWindow_data();
    void centredInTheWindow();
    void outlines_data();
    void outlines();
    void accessibleNodes();
    void readableCaptions_data();
    void readableCaptions();
    void boardAreaHoldsTheBoardAlone();
    void silentWhileHidden();

private:
    void click(StringGrid *grid, int col)
    {
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->CellRect(col, 0).center());
    }
    StringGrid *row(int r) const { return r == 1 ? PlayerGrid1(*m_form) : PlayerGrid2(*m_form); }
    void match(int first, int second)
    {
        click(row(1), first);
        click(row(2), second);
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *target = QApplication::focusWidget();
        QTest::keyClick(target ? target : m_form.get(), key, modifiers);
    }
    // A over B and C, both over D: B against C is open.
    void playDiamond()
    {
        m_form->puzzle().setStrength({7, 6, 5, 4, 3, 2, 1, 0}); // A strongest
        match(0, 1);
        match(0, 2);
        match(1, 3);
        match(2, 3);
    }
    KnownResultsWindow *picture() const { return m_form->knownResults(); }
    // Plays the matches, "AB" for A (row 1) against B (row 2), A strongest,
    // each once the counter shows the one before, then opens the picture and
    // waits until it is on the screen.
    KnownResultsWindow *openAfter(const QStringList &matches)
    {
        m_form->puzzle().setStrength({7, 6, 5, 4, 3, 2, 1, 0});
        for (qsizetype i = 0; i < matches.size(); ++i) {
            match(matches[i][0].unicode() - 'A', matches[i][1].unicode() - 'A');
            if (!QTest::qWaitFor(
                    [&] { return MatchLbl(*m_form)->text() == QString::number(i + 1); }))
                return nullptr;
        }
        press(Qt::Key_D);
        KnownResultsWindow *w = picture();
        return QTest::qWaitForWindowExposed(w) ? w : nullptr;
    }

    std::unique_ptr<TForm1> m_form;
    bool m_listening = false;
};

void TestKnownResults::initTestCase()
{
    m_listening = listen();
}

void TestKnownResults::init()
{
    m_form = std::make_unique<TForm1>();
    showActiveForm(*m_form);
}

void TestKnownResults::cleanup()
{
    m_form.reset();
}

void TestKnownResults::toggles_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("D") << Qt::KeyboardModifiers(Qt::NoModifier);
    QTest::newRow("Shift+D") << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

void TestKnownResults::toggles()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    KnownResultsWindow *w = picture();
    QVERIFY(w);
    QVERIFY(!w->isVisible());
    match(0, 1);

    press(Qt::Key_D, modifiers);
    QVERIFY(w->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->windowTitle(), QStringLiteral("Known results"));
    QVERIFY(w->isWindow());
    QCOMPARE(w->windowModality(), Qt::NonModal);
    QCOMPARE(w->windowHandle()->transientParent(), m_form->windowHandle());
    QCOMPARE(levelsOf(w->diagram()).size(), 3); // the match played before it opened

    press(Qt::Key_D, modifiers);
    QVERIFY(!w->isVisible());
    // The keys are the game's again, whichever window had them.
    QTRY_COMPARE(QApplication::activeWindow(), m_form.get());
    press(Qt::Key_D, modifiers);
    QVERIFY(w->isVisible());
    // Closing the picture is not closing the game.
    QVERIFY(w->close());
    QVERIFY(!w->isVisible());
    QVERIFY(m_form->isVisible());
    QCOMPARE(m_form->puzzle().matchCount(), 1);
}

void TestKnownResults::followsTheAttempt()
{
    TForm1 &f = *m_form;
    press(Qt::Key_D);
    KnownResultsWindow *w = picture();
    QCOMPARE(letters(w->diagram().apart()), QStringLiteral("ABCDEFGH"));
    QCOMPARE(w->caption(), QStringLiteral("No result yet"));

    f.puzzle().setStrength({7, 6, 5, 4, 3, 2, 1, 0});
    click(row(1), 2);
    QVERIFY(w->picked(2)); // a pick shows before the match
    click(row(2), 1);
    QCOMPARE(levelsOf(w->diagram()), QStringLiteral("B|C"));
    QVERIFY(!w->picked(2));
    match(4, 2);
    QCOMPARE(levelsOf(w->diagram()), QStringLiteral("B|C|E"));
    const QImage before = w->grab().toImage();

    RestartBtn(f)->click();
    QCOMPARE(w->diagram().levels().size(), 0u);
    QVERIFY(w->grab().toImage() != before); // and it painted it
    match(0, 1);
    QCOMPARE(levelsOf(w->diagram()), QStringLiteral("A|B"));
    NewBtn(f)->click();
    QCOMPARE(w->diagram().levels().size(), 0u);

    SolveBtn(f)->click();
    QVERIFY(w->diagram().complete());
    QCOMPARE(w->diagram().width(), 1);
    QCOMPARE(w->caption(), QStringLiteral("Ranking complete"));
    QString order;
    for (const QString &cell : gridRow(StringGrid3(f)))
        order += cell;
    QCOMPARE(levelsOf(w->diagram()).remove(u'|'), order);
}

void TestKnownResults::waitsForTheVerdictBox()
{
    TForm1 &f = *m_form;
    f.puzzle().setStrength({7, 6, 5, 4, 3, 2, 1, 0});
    bool openedInBox = true;
    BoxCloser closer;
    closer.snapshot = [&] {
        QWidget *box = QApplication::activeModalWidget();
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_D);
        openedInBox = picture()->isVisible();
    };
    closer.arm();
    for (int p = 0; p < 7; ++p)
        match(p, p + 1);
    QTRY_VERIFY(closer.seen);
    QVERIFY(!openedInBox);
    QTest::qWait(50);
    QVERIFY(!picture()->isVisible());
}

void TestKnownResults::dimsAsThePlayerRows_data()
{
    // With "A" strongest, the matches are written as their picks ("AB": A in
    // row 1, B in row 2), then `pick` is picked in `row`.
    QTest::addColumn<QStringList>("matches");
    QTest::addColumn<int>("row");
    QTest::addColumn<QChar>("pick");

    const QStringList chain {"AB", "BC"};
    QTest::newRow("the top of a chain in row 1") << chain << 1 << QChar(u'A');
    QTest::newRow("the bottom of a chain in row 2") << chain << 2 << QChar(u'C');
    QTest::newRow("a common loser") << QStringList {"AC", "BC"} << 1 << QChar(u'B');
    QTest::newRow("the middle of a diamond in row 2")
        << QStringList {"AB", "AC", "BD", "CD"} << 2 << QChar(u'B');
    QTest::newRow("a player no match touched") << chain << 2 << QChar(u'H');
}

// A node is dimmed where the other player row dims that player, and the row of
// players with no result is dimmed all along; the pick is highlighted instead.
void TestKnownResults::dimsAsThePlayerRows()
{
    QFETCH(QStringList, matches);
    QFETCH(int, row);
    QFETCH(QChar, pick);
    m_form->puzzle().setStrength({7, 6, 5, 4, 3, 2, 1, 0});
    for (const QString &m : matches)
        match(m[0].unicode() - 'A', m[1].unicode() - 'A');
    QCOMPARE(m_form->puzzle().matchCount(), matches.size());
    press(Qt::Key_D);
    click(this->row(row), pick.unicode() - 'A');

    KnownResultsWindow *w = picture();
    const QString other = rowLook(this->row(3 - row));
    const auto &apart = w->diagram().apart();
    QString expected;
    QString shown;
    for (int p = 0; p < ResultsDiagram::Players; ++p) {
        if (p == pick.unicode() - 'A')
            expected += u'P';
        else if (std::find(apart.begin(), apart.end(), p) != apart.end())
            expected += u'd';
        else
            expected += other[p];
        shown += w->picked(p) ? u'P' : w->dimmed(p) ? u'd' : u'.';
    }
    QCOMPARE(shown, expected);
}

void TestKnownResults::nodesAndLines_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("as it opens") << QSize(360, 448);
    QTest::newRow("larger") << QSize(720, 896);
    QTest::newRow("wide and low") << QSize(640, 292);
}

void TestKnownResults::nodesAndLines()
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

void TestKnownResults::nothingElseDrawn_data()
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
void TestKnownResults::nothingElseDrawn()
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

void TestKnownResults::centredInTheWindow_data()
{
    QTest::addColumn<QStringList>("matches");
    QTest::addColumn<QSize>("size");
    // Rows no taller than the nodes need leave room above and below them.
    QTest::newRow("one match, as it opens") << QStringList {"AB"} << QSize(360, 448);
    QTest::newRow("a diamond, narrow and tall")
        << QStringList {"AB", "AC", "BD", "CD"} << QSize(272, 900);
}

// The drawing, from its highest node to its lowest, lies in the middle of the
// window: as far from the top as from the bottom, and from either side.
void TestKnownResults::centredInTheWindow()
{
    QFETCH(QStringList, matches);
    QFETCH(QSize, size);
    KnownResultsWindow *w = openAfter(matches);
    QVERIFY(w);
    w->resize(size);
    QTRY_COMPARE(w->size(), size);
    const QImage image = w->grab().toImage();
    const QRgb background = w->palette().color(QPalette::Window).rgb();
    int left = image.width();
    int right = -1;
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    QVERIFY(right >= 0);
    // A smoothed edge may fall a pixel either way.
    const int slack = qCeil(2 * image.devicePixelRatio());
    const int below = image.height() - 1 - bottom;
    const int beside = image.width() - 1 - right;
    QVERIFY2(qAbs(top - below) <= slack,
        qPrintable(QStringLiteral("%1 px above, %2 below").arg(top).arg(below)));
    QVERIFY2(qAbs(left - beside) <= slack,
        qPrintable(QStringLiteral("%1 px on the left, %2 on the right").arg(left).arg(beside)));
}

void TestKnownResults::outlines_data()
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
void TestKnownResults::outlines()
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

void TestKnownResults::accessibleNodes()
{
    playDiamond();
    press(Qt::Key_D);
    KnownResultsWindow *w = picture();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(w);
    QVERIFY(frame);
    QCOMPARE(frame->role(), QAccessible::Window);
    QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("Known results"));
    QCOMPARE(frame->childCount(), 8);

    const QStringList descriptions {"beats B, C, D", "beats D; beaten by A", "beats D; beaten by A",
        "beaten by A, B, C", "no result yet", "no result yet", "no result yet", "no result yet"};
    for (int p = 0; p < 8; ++p) {
        QAccessibleInterface *node = frame->child(p);
        QVERIFY(node);
        // Flat review reads a picture by its name: the letter, then what is known.
        QCOMPARE(node->text(QAccessible::Name), letter(p) + QStringLiteral(": ") + descriptions[p]);
        QCOMPARE(node->text(QAccessible::Description), descriptions[p]);
        QCOMPARE(node->parent(), frame);
        QCOMPARE(frame->indexOfChild(node), p);
        QCOMPARE(frame->child(p), node); // the same interface every time
        const QRect rect = node->rect();
        QVERIFY(rect.contains(w->mapToGlobal(w->nodeCentre(p).toPoint())));
        QCOMPARE(frame->childAt(rect.center().x(), rect.center().y()), node);
    }
    QVERIFY(frame->text(QAccessible::Description).isEmpty());

    SolveBtn(*m_form)->click();
    QCOMPARE(frame->text(QAccessible::Description), QStringLiteral("Ranking complete"));
    QCOMPARE(frame->child(7)->text(QAccessible::Description),
        QStringLiteral("beaten by A, B, C, D, E, F, G"));
}

void TestKnownResults::silentWhileHidden()
{
    if (!m_listening)
        QSKIP("accessibility cannot be switched on without Qt's private headers");
    KnownResultsWindow *w = picture();
    watched = w;
    sentFor.clear();
    m_form->puzzle().setStrength({7, 6, 5, 4, 3, 2, 1, 0});
    match(0, 1);
    match(2, 3);
    QCOMPARE(sentFor, QList<QAccessible::Event>());

    // A reader meets the window afresh each time it opens: a new object,
    // which it asks for its state rather than remember it hidden.
    const QAccessible::Id before = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(w));
    press(Qt::Key_D);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(w);
    QVERIFY(QAccessible::uniqueId(frame) != before);
    QVERIFY(!frame->state().invisible);
    QVERIFY(sentFor.contains(QAccessible::ObjectShow));
    QCOMPARE(frame->child(0)->text(QAccessible::Name), QStringLiteral("A: beats B"));

    // Open, it tells of each match: of every node, and of no child it has not.
    sentFor.clear();
    sentForChild.clear();
    match(0, 2);
    QVERIFY(sentFor.contains(QAccessible::DescriptionChanged));
    for (int p = 0; p < ResultsDiagram::Players; ++p) {
        QVERIFY2(sentForChild.contains(p), qPrintable(letter(p)));
        QCOMPARE(sentFor[sentForChild.indexOf(p)], QAccessible::DescriptionChanged);
    }
    for (int child : std::as_const(sentForChild))
        QVERIFY2(child >= -1 && child < frame->childCount(), qPrintable(QString::number(child)));
    QCOMPARE(frame->child(0)->text(QAccessible::Name), QStringLiteral("A: beats B, C, D"));
    press(Qt::Key_D);
    QTRY_VERIFY(!w->isVisible());
    sentFor.clear();
    match(1, 3);
    QCOMPARE(sentFor, QList<QAccessible::Event>());
    watched = nullptr;
}

void TestKnownResults::readableCaptions_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("game");
    QTest::addColumn<QSize>("size");
    for (const char *language : {"en", "de"}) {
        for (const char *game : {"no match", "diamond", "solved"}) {
            const std::pair<const char *, QSize> sizes[] = {{"smallest", QSize(272, 292)},
                {"as it opens", QSize(360, 448)}, {"wide and low", QSize(900, 292)},
                {"narrow and tall", QSize(272, 900)}, {"large", QSize(1200, 1000)}};
            for (const auto &[name, size] : sizes) {
                QTest::addRow("%s, %s, %s", language, game, name)
                    << QString::fromLatin1(language) << QString::fromLatin1(game) << size;
            }
        }
    }
}

void TestKnownResults::readableCaptions()
{
    QFETCH(QString, language);
    QFETCH(QString, game);
    QFETCH(QSize, size);
    QTranslator german;
    if (language == QLatin1String("de")) {
        QVERIFY(german.load(QStringLiteral(":/i18n/quillory_de.qm")));
        QCoreApplication::installTranslator(&german);
    }
    if (game == QLatin1String("diamond"))
        playDiamond();
    else if (game == QLatin1String("solved"))
        SolveBtn(*m_form)->click();
    press(Qt::Key_D);
    KnownResultsWindow *w = picture();
    w->resize(size);
    QTRY_COMPARE(w->size(), size);
    QCOMPARE(w->minimumSize(), QSize(272, 292));

    QVERIFY(!w->caption().isEmpty());
    if (language == QLatin1String("de"))
        QVERIFY(w->caption().startsWith(QLatin1String("Noch")) || w->caption().startsWith("Rang"));
    const int letters = w->letterFont().pixelSize();
    QVERIFY2(
        letters >= KnownResultsWindow::ReadableLetterPixels, qPrintable(QString::number(letters)));
    QVERIFY2(w->captionFont().pixelSize() <= letters,
        qPrintable(QStringLiteral("caption %1 px, letters %2 px")
                       .arg(w->captionFont().pixelSize())
                       .arg(letters)));
    const qreal advance = QFontMetricsF(w->captionFont()).horizontalAdvance(w->caption());
    QVERIFY(advance <= w->captionRect().width());

    // And drawn there: the text's ink across the middle of its box.
    const QImage image = w->grab().toImage();
    const qreal dpr = image.devicePixelRatio();
    const QColor ink = w->palette().color(QPalette::WindowText);
    const QColor paper = w->palette().color(QPalette::Window);
    const QRectF caption = w->captionRect();
    const QRect box = QRectF(caption.topLeft() * dpr, caption.size() * dpr).toAlignedRect();
    int left = INT_MAX;
    int right = -1;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (distance(image.pixelColor(x, y), ink) * 2 < distance(ink, paper)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    QVERIFY2(right - left + 1 >= 0.8 * advance * dpr,
        qPrintable(QStringLiteral("ink from %1 to %2 of a text %3 px wide")
                       .arg(left)
                       .arg(right)
                       .arg(advance * dpr)));
    // Centred, but for the letters' own side bearings.
    QVERIFY(
        qAbs((left + right + 1) / 2.0 - QRectF(box).center().x()) <= (0.05 * advance + 1) * dpr);
    QCoreApplication::removeTranslator(&german);
}

void TestKnownResults::boardAreaHoldsTheBoardAlone()
{
    const QRect board = m_form->boardArea();
    QVERIFY(board.width() >= 272 && board.height() >= 292);
    const QList<QWidget *> boardParts {StringGrid3(*m_form), StringGrid10(*m_form),
        named<QLabel>(*m_form, "Label2"), named<QLabel>(*m_form, "Label3")};
    for (QWidget *control : m_form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!control->isVisible())
            continue;
        const bool part = boardParts.contains(control)
            || m_form->boardGrids().end()
                != std::find(m_form->boardGrids().begin(), m_form->boardGrids().end(), control);
        QVERIFY2(
            part ? board.contains(control->geometry()) : !board.intersects(control->geometry()),
            qPrintable(control->objectName()));
    }
}

QTEST_MAIN(TestKnownResults)
#include "tst_knownresults.moc"
