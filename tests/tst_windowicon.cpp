/*
 * Tests that a window shows the program's own icon until its first paint, then the icon theme's if
 * the theme has that name. A throwaway theme with one red icon is written to a temporary directory
 * before the tests, so the result does not depend on the desktop's themes. The test compares
 * pixels of the window's icon before showing, before painting and after painting.
 */
#include "WindowIcon.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

// The window's icon: the program's own at once, the icon theme's after the
// first paint when the theme has one.

namespace {

const QString IconName = QStringLiteral("quillory-test");

// Counts the paint events a widget receives.
class PaintCount : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

QImage iconImage(const QWidget &window)
{
    // Images of different formats compare as unequal, so both sides are converted to ARGB32 first.
    return window.windowIcon().pixmap(64, 64).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestWindowIcon : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void themeIconAfterFirstPaint_data();
    void themeIconAfterFirstPaint();

private:
    // The directory is deleted with this object, so the theme's files last as long as the tests.
    QTemporaryDir m_themes;
};

void TestWindowIcon::initTestCase()
{
    // A theme whose only icon is a red square of the test's name.
    QVERIFY(m_themes.isValid());
    const QString theme = m_themes.filePath(QStringLiteral("test"));
    QVERIFY(QDir().mkpath(theme + QStringLiteral("/64x64/apps")));
    QFile index(theme + QStringLiteral("/index.theme"));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=Test\nDirectories=64x64/apps\n\n"
                "[64x64/apps]\nSize=64\nType=Fixed\n");
    index.close();
    QImage red(64, 64, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(theme + QStringLiteral("/64x64/apps/") + IconName + QStringLiteral(".png")));
    QIcon::setThemeSearchPaths({m_themes.path()});
    // A theme is found by its directory, here "test", not by the Name in its index.
    QIcon::setThemeName(QStringLiteral("test"));
}

void TestWindowIcon::themeIconAfterFirstPaint_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("themed");
    QTest::newRow("the theme has the icon") << IconName << true;
    QTest::newRow("the theme has no such icon") << QStringLiteral("quillory-absent") << false;
}

void TestWindowIcon::themeIconAfterFirstPaint()
{
    QFETCH(QString, name);
    QFETCH(bool, themed);
    const QImage own(QStringLiteral(":/icons/quillory-64.png"));
    // Without this check a missing resource would give a null image to compare with.
    QVERIFY(!own.isNull());

    QWidget window;
    window.resize(100, 100);
    new WindowIcon(&window, name);
    PaintCount paints;
    window.installEventFilter(&paints);
    QCOMPARE(iconImage(window), own.convertToFormat(QImage::Format_ARGB32));

    // Shown but not yet painted: still the program's own.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Waiting for exposure runs the event loop, which may already have painted the window; the
    // icon may then have changed.
    if (paints.count == 0)
        QCOMPARE(iconImage(window), own.convertToFormat(QImage::Format_ARGB32));
    QTRY_VERIFY(paints.count > 0);
    // Lets whatever the first paint queued run before the icon is read.
    QCoreApplication::processEvents();
    const QImage shown = iconImage(window);
    if (themed)
        QCOMPARE(QColor(shown.pixel(32, 32)), QColor(Qt::red));
    else
        QCOMPARE(shown, own.convertToFormat(QImage::Format_ARGB32));
}

QTEST_MAIN(TestWindowIcon)
#include "tst_windowicon.moc"
