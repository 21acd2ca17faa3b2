#include "Contrast.h"
#include "FormControls.h"
#include "FormProbes.h"
#include "KnownResultsWindow.h"
#include "StringGrid.h"
#include "U_Quillory.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

// Dimmed, as the pixels show it, in a light, a dark and a high-contrast
// palette: the player rows' dimmed opponents and the Known results window's
// dimmed nodes keep a contrast of 3:1 with what they are drawn on, and stay
// plainly apart from an open opponent and from the pick; in the picture, the
// nodes known against the pick look unlike those with no result yet.

namespace {

QPalette lightPalette()
{
    // Qt's own light palette, whose disabled text has 1.84:1 on the base.
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

QPalette darkPalette()
{
    // The main colours of Breeze Dark (scripts/dark.kdeglobals), and a
    // disabled text as dark schemes have it.
    QPalette p(QColor(49, 54, 59), QColor(42, 46, 50));
    const QColor light(252, 252, 252);
    for (QPalette::ColorRole role :
        {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        p.setColor(role, light);
    p.setColor(QPalette::Base, QColor(27, 30, 32));
    p.setColor(QPalette::Highlight, QColor(61, 174, 233));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(70, 74, 78));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(70, 74, 78));
    return p;
}

QPalette highContrastPalette()
{
    // Black on yellow, whose disabled text is lost on its background.
    const QColor yellow(255, 255, 0);
    QPalette p(Qt::black, yellow, yellow, yellow, yellow, Qt::black, yellow);
    p.setColor(QPalette::Base, yellow);
    p.setColor(QPalette::Window, yellow);
    p.setColor(QPalette::Highlight, Qt::black);
    p.setColor(QPalette::HighlightedText, yellow);
    p.setColor(QPalette::Disabled, QPalette::Text, yellow);
    p.setColor(QPalette::Disabled, QPalette::WindowText, yellow);
    return p;
}

// The pixel of an area that stands out most from `paper`: a letter's core.
QColor strongestAgainst(const QImage &image, const QRect &px, const QColor &paper)
{
    QColor best = paper;
    for (int y = px.top(); y <= px.bottom(); ++y) {
        for (int x = px.left(); x <= px.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (contrastRatio(pixel, paper) > contrastRatio(best, paper))
                best = pixel;
        }
    }
    return best;
}

QString ratio(double r)
{
    return QString::number(r, 'f', 2) + QStringLiteral(":1");
}

// A node of the picture in a grab, in device pixels.
struct Node
{
    const QImage &image;
    QPointF centre;
    qreal radius;

    QColor fill() const { return image.pixelColor((centre + QPointF(radius * 0.7, 0)).toPoint()); }
    QColor letter() const
    {
        const int r = qRound(radius * 0.6);
        return strongestAgainst(
            image, QRect(centre.toPoint() - QPoint(r, r), QSize(2 * r + 1, 2 * r + 1)), fill());
    }
    // Round the outline, the strongest contrast with the background found
    // within a pixel of the circle, at each of 72 angles.
    QList<double> outline(const QColor &background) const
    {
        QList<double> found;
        for (int i = 0; i < 72; ++i) {
            const double angle = i * 2 * M_PI / 72;
            double best = 1;
            for (qreal r = radius - 1.5; r <= radius + 1.5; r += 0.5) {
                const QPoint p = (centre + r * QPointF(std::cos(angle), std::sin(angle))).toPoint();
                best = std::max(best, contrastRatio(image.pixelColor(p), background));
            }
            found << best;
        }
        return found;
    }
};

} // namespace

class TestContrast : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void playerRows_data();
    void playerRows();
    void nodes_data();
    void nodes();

private:
    void palettes();
    void click(StringGrid *grid, int col)
    {
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->CellRect(col, 0).center());
    }
    void match(int first, int second)
    {
        click(PlayerGrid1(*m_form), first);
        click(PlayerGrid2(*m_form), second);
    }
    void showWith(const QPalette &palette)
    {
        QApplication::setPalette(palette);
        m_form = std::make_unique<TForm1>();
        showForm(*m_form);
        m_form->puzzle().setStrength({7, 6, 5, 4, 3, 2, 1, 0}); // A strongest
    }

    std::unique_ptr<TForm1> m_form;
    QPalette m_original;
};

void TestContrast::init()
{
    m_original = QApplication::palette();
}

void TestContrast::cleanup()
{
    m_form.reset();
    QApplication::setPalette(m_original);
}

void TestContrast::palettes()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << lightPalette();
    QTest::newRow("dark") << darkPalette();
    QTest::newRow("black on yellow") << highContrastPalette();
}

void TestContrast::playerRows_data()
{
    palettes();
}

void TestContrast::playerRows()
{
    QFETCH(QPalette, palette);
    showWith(palette);
    match(0, 1);
    click(PlayerGrid1(*m_form), 0); // A picked: in row 2, A is taken and B known
    StringGrid *picking = PlayerGrid1(*m_form);
    StringGrid *other = PlayerGrid2(*m_form);
    QCOMPARE(rowLook(other), QStringLiteral("dd......"));

    const QImage image = other->grab().toImage();
    const CellColours open = cellColours(image, other, 2);
    for (int col : {0, 1}) {
        const CellColours dim = cellColours(image, other, col);
        QCOMPARE(dim.paper, open.paper);
        const double onPaper = contrastRatio(dim.letter, dim.paper);
        QVERIFY2(onPaper >= 3,
            qPrintable(QStringLiteral("column %1: %2 on its cell").arg(col).arg(ratio(onPaper))));
        // Plainly lighter (or darker) than an open opponent's letter.
        const double apart = contrastRatio(dim.letter, open.letter);
        QVERIFY2(apart >= 2,
            qPrintable(
                QStringLiteral("column %1: %2 from an open opponent").arg(col).arg(ratio(apart))));
    }
    // The pick stands on a fill of its own.
    const CellColours pick = cellColours(picking->grab().toImage(), picking, 0);
    const double fill = contrastRatio(pick.paper, open.paper);
    QVERIFY2(fill >= 2, qPrintable(QStringLiteral("the pick's fill: %1").arg(ratio(fill))));
}

void TestContrast::nodes_data()
{
    palettes();
}

void TestContrast::nodes()
{
    QFETCH(QPalette, palette);
    showWith(palette);
    // A over B and C, both over D; B picked: A and D are known against it,
    // C is open, and E to H have no result yet.
    match(0, 1);
    match(0, 2);
    match(1, 3);
    match(2, 3);
    click(PlayerGrid1(*m_form), 1);
    KnownResultsWindow *w = m_form->knownResults();
    w->toggle(m_form->boardArea());
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY(w->picked(1) && w->dimmed(0) && w->dimmed(3) && !w->dimmed(2) && w->dimmed(4));

    const QImage image = w->grab().toImage();
    const qreal dpr = image.devicePixelRatio();
    const QColor background = w->palette().color(QPalette::Window);
    const auto node = [&](int p) {
        return Node {image, w->nodeCentre(p) * dpr, w->nodeRect(p).width() / 2 * dpr};
    };
    const Node open = node(2);
    const Node pick = node(1);
    QList<Node> dimmed {node(0), node(3), node(4), node(7)};
    for (int i = 0; i < dimmed.size(); ++i) {
        const Node &n = dimmed[i];
        const QString which = QStringLiteral("ADEH").mid(i, 1);
        const double letter = contrastRatio(n.letter(), n.fill());
        QVERIFY2(
            letter >= 3, qPrintable(which + QStringLiteral(": its letter %1").arg(ratio(letter))));
        const double apart = contrastRatio(n.letter(), open.letter());
        QVERIFY2(apart >= 2,
            qPrintable(which + QStringLiteral(": %1 from an open node's").arg(ratio(apart))));
        const double fromPick = contrastRatio(n.fill(), pick.fill());
        QVERIFY2(fromPick >= 2,
            qPrintable(which + QStringLiteral(": %1 from the pick's fill").arg(ratio(fromPick))));
        // Lines end in a node that shows: its outline stands out from the background.
        const QList<double> ring = n.outline(background);
        const double strongest = *std::max_element(ring.begin(), ring.end());
        QVERIFY2(strongest >= 3,
            qPrintable(which + QStringLiteral(": its outline %1").arg(ratio(strongest))));
    }
    // Known against the pick: a whole outline round a shaded disc. No result
    // yet: dashes round the base colour.
    const auto gaps = [&](const Node &n) {
        const QList<double> ring = n.outline(background);
        return std::count_if(ring.begin(), ring.end(), [](double r) { return r < 1.5; });
    };
    for (const Node &known : {dimmed[0], dimmed[1]}) {
        QCOMPARE(gaps(known), 0);
        for (const Node &none : {dimmed[2], dimmed[3]}) {
            QVERIFY2(gaps(none) >= 72 / 5, qPrintable(QString::number(gaps(none))));
            QVERIFY2(contrastRatio(known.fill(), none.fill()) >= 1.2,
                qPrintable(ratio(contrastRatio(known.fill(), none.fill()))));
        }
    }
}

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
