/*
 * Grabs the "Known results" window as an image and checks from its pixels that the drawing is
 * centred and the caption is legible, inside its box and really painted. Each data row gets a
 * fresh form, plays its matches or solves the puzzle, opens the window, resizes it and waits for
 * the new size before measuring. Widget geometry and font metrics are in logical pixels and the
 * grabbed image in device pixels, so every comparison between the two goes through the image's
 * device pixel ratio.
 */
#include "FormControls.h"
#include "FormProbes.h"
#include "KnownResultsFixture.h"
#include "KnownResultsWindow.h"
#include "U_Quillory.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

// Where the "Known results" window puts its drawing and its caption, and how
// large, at the device pixel ratio QT_SCALE_FACTOR gives (CTest runs it at 1, 2
// and 1.25), in English and German: read from the pixels.

class TestKnownResultsLayout : public QObject, private KnownResultsFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void centredInTheWindow_data();
    void centredInTheWindow();
    void readableCaptions_data();
    void readableCaptions();
};

// Qt Test calls this before each data row, not once per test function, so no row sees another's
// matches or window size.
void TestKnownResultsLayout::init()
{
    m_form = std::make_unique<TForm1>();
    showActiveForm(*m_form);
}

void TestKnownResultsLayout::cleanup()
{
    m_form.reset();
}

void TestKnownResultsLayout::centredInTheWindow_data()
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
void TestKnownResultsLayout::centredInTheWindow()
{
    QFETCH(QStringList, matches);
    QFETCH(QSize, size);
    KnownResultsWindow *w = openAfter(matches);
    QVERIFY(w);
    w->resize(size);
    // A window system may apply a resize later, so the size is polled; grabbing at once could
    // measure the old layout.
    QTRY_COMPARE(w->size(), size);
    const QImage image = w->grab().toImage();
    const QRgb background = w->palette().color(QPalette::Window).rgb();
    // The bounds start inside out, so the first differing pixel sets all four. An image of
    // background alone leaves right at -1 and fails below.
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
    // Counts the background rows under the drawing, as top counts those over it: in an image 448
    // high with ink from row 200 to 247, both are 200.
    const int below = image.height() - 1 - bottom;
    const int beside = image.width() - 1 - right;
    // Moving the drawing by one pixel changes this difference by two. At ratio 1.25 the slack is
    // 2.5 rounded up, 3 device pixels.
    QVERIFY2(qAbs(top - below) <= slack,
        qPrintable(QStringLiteral("%1 px above, %2 below").arg(top).arg(below)));
    QVERIFY2(qAbs(left - beside) <= slack,
        qPrintable(QStringLiteral("%1 px on the left, %2 on the right").arg(left).arg(beside)));
}

void TestKnownResultsLayout::readableCaptions_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("game");
    QTest::addColumn<QSize>("size");
    // Two languages, three games and five sizes make 30 rows, named like "en, diamond, large".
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

void TestKnownResultsLayout::readableCaptions()
{
    QFETCH(QString, language);
    QFETCH(QString, game);
    QFETCH(QSize, size);
    // If a check fails and returns early, the translator's destructor still uninstalls it, so
    // later English rows stay English.
    QTranslator german;
    if (language == QLatin1String("de")) {
        QVERIFY(german.load(QStringLiteral(":/i18n/quillory_de.qm")));
        QCoreApplication::installTranslator(&german);
    }
    // "no match" takes neither branch: the window opens on an unplayed puzzle.
    if (game == QLatin1String("diamond"))
        playDiamond();
    else if (game == QLatin1String("solved"))
        SolveBtn(*m_form)->click();
    press(Qt::Key_D);
    KnownResultsWindow *w = picture();
    w->resize(size);
    QTRY_COMPARE(w->size(), size);
    // Ties the "smallest" rows to the real lower limit; if the minimum changes, those sizes must
    // change with it.
    QCOMPARE(w->minimumSize(), QSize(272, 292));

    QVERIFY(!w->caption().isEmpty());
    if (language == QLatin1String("de"))
        QVERIFY(w->caption().startsWith(QLatin1String("Noch")) || w->caption().startsWith("Rang"));
    // QFont gives -1 here for a font sized in points, so this also requires a size set in pixels.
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
    // Rounds outwards to whole device pixels: at 1.25, a box from x 10 with width 101 covers 12.5
    // to 138.75 and becomes columns 12 to 138.
    const QRect box = QRectF(caption.topLeft() * dpr, caption.size() * dpr).toAlignedRect();
    int left = INT_MAX;
    int right = -1;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            // Only pixels less than half as far from the text colour as the background is count as
            // ink, which leaves out faint smoothed edges.
            if (distance(image.pixelColor(x, y), ink) * 2 < distance(ink, paper)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    // Ink is narrower than the advance, which includes side bearings, hence 80 percent: an advance
    // of 200 at 1.25 needs 200 of 250 device pixels. With no ink the width is negative and fails.
    QVERIFY2(right - left + 1 >= 0.8 * advance * dpr,
        qPrintable(QStringLiteral("ink from %1 to %2 of a text %3 px wide")
                       .arg(left)
                       .arg(right)
                       .arg(advance * dpr)));
    // Centred, but for the letters' own side bearings.
    QVERIFY(
        qAbs((left + right + 1) / 2.0 - QRectF(box).center().x()) <= (0.05 * advance + 1) * dpr);
    // In English rows nothing was installed, and the call does nothing.
    QCoreApplication::removeTranslator(&german);
}

QTEST_MAIN(TestKnownResultsLayout)
#include "tst_knownresults_layout.moc"
