#include "ProgramIcon.h"
#include "StartupPreload.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>

// The window's icon: the icon theme's when it has one, the program's own otherwise.

namespace {

QImage at(const QIcon &icon, int size)
{
    return icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
}

bool writePicture(const QString &fileName, int size, const QColor &colour)
{
    QImage picture(size, size, QImage::Format_ARGB32);
    picture.fill(colour);
    return QDir().mkpath(QFileInfo(fileName).path()) && picture.save(fileName);
}

bool writeFile(const QString &fileName, const QByteArray &text)
{
    QFile file(fileName);
    return QDir().mkpath(QFileInfo(fileName).path()) && file.open(QIODevice::WriteOnly)
        && file.write(text) == text.size();
}

} // namespace

class TestProgramIcon : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void themeOrOwn_data();
    void themeOrOwn();

private:
    QTemporaryDir m_themes;
};

void TestProgramIcon::initTestCase()
{
    // Three search paths. The first holds a theme with an index, "test", whose
    // only icon is red; the other two hold the fallback theme, without an
    // index, as the program looks there by its fixed layout: pictures of an
    // icon in two sizes (blue in the first path, green in the second, which
    // comes later) and the drawing of another.
    QVERIFY(m_themes.isValid());
    const QString root = m_themes.path();
    QVERIFY(writeFile(root + QStringLiteral("/test/index.theme"),
        "[Icon Theme]\nName=Test\nDirectories=64x64/apps\n\n"
        "[64x64/apps]\nSize=64\nType=Fixed\n"));
    QVERIFY(writePicture(root + QStringLiteral("/test/64x64/apps/quillory-test.png"), 64, Qt::red));
    const QString first = root + QStringLiteral("/first/hicolor/");
    const QString second = root + QStringLiteral("/second/hicolor/");
    QVERIFY(writePicture(first + QStringLiteral("32x32/apps/quillory-pictures.png"), 32, Qt::blue));
    QVERIFY(writePicture(first + QStringLiteral("48x48/apps/quillory-pictures.png"), 48, Qt::blue));
    QVERIFY(
        writePicture(second + QStringLiteral("48x48/apps/quillory-pictures.png"), 48, Qt::green));
    // For screens of twice the density: not looked in.
    QVERIFY(
        writePicture(first + QStringLiteral("32x32@2/apps/quillory-pictures.png"), 64, Qt::red));
    QVERIFY(writeFile(second + QStringLiteral("scalable/apps/quillory-drawing.svg"),
        "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'>"
        "<rect width='16' height='16' fill='#ff00ff'/></svg>"));
    QIcon::setThemeSearchPaths(
        {root, root + QStringLiteral("/first"), root + QStringLiteral("/second")});
}

void TestProgramIcon::themeOrOwn_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QString>("name");
    // Invalid for the program's own icon.
    QTest::addColumn<QColor>("colour");
    // Empty where the sizes are not the point.
    QTest::addColumn<QList<QSize>>("sizes");
    QTest::addColumn<bool>("preloaded");

    const QList<QSize> own {{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}};
    QTest::newRow("a theme with the icon")
        << "test"
        << "quillory-test" << QColor(Qt::red) << QList<QSize> {} << false;
    QTest::newRow("a theme without it") << "test"
                                        << "quillory-absent" << QColor() << own << false;
    QTest::newRow("the fallback theme's pictures, the earlier path's first")
        << "hicolor"
        << "quillory-pictures" << QColor(Qt::blue) << QList<QSize> {{32, 32}, {48, 48}} << false;
    QTest::newRow("the fallback theme's drawing")
        << "hicolor"
        << "quillory-drawing" << QColor(Qt::magenta) << QList<QSize> {} << false;
    QTest::newRow("the fallback theme without it") << "hicolor"
                                                   << "quillory-absent" << QColor() << own << false;
    QTest::newRow("own icon, decoded ahead") << "hicolor"
                                             << "quillory-absent" << QColor() << own << true;
    QTest::newRow("decoded ahead, but the theme has it")
        << "hicolor"
        << "quillory-pictures" << QColor(Qt::blue) << QList<QSize> {{32, 32}, {48, 48}} << true;
}

void TestProgramIcon::themeOrOwn()
{
    QFETCH(QString, theme);
    QFETCH(QString, name);
    QFETCH(QColor, colour);
    QFETCH(QList<QSize>, sizes);
    QFETCH(bool, preloaded);
    QIcon::setThemeName(theme);
    if (preloaded) {
        StartupPreload preload;
        preload.wait();
    }
    const QIcon icon = programIcon(name);
    QVERIFY(!icon.isNull());
    if (!sizes.isEmpty())
        QCOMPARE(icon.availableSizes(), sizes);
    if (colour.isValid()) {
        QCOMPARE(QColor(at(icon, 48).pixel(24, 24)), colour);
        return;
    }
    // Every size a window manager may take, each drawn for its size.
    for (int size : {16, 32, 48, 64, 128}) {
        const QImage own(QStringLiteral(":/icons/quillory-%1.png").arg(size));
        QVERIFY(!own.isNull());
        QCOMPARE(at(icon, size), own.convertToFormat(QImage::Format_ARGB32));
    }
}

QTEST_MAIN(TestProgramIcon)
#include "tst_programicon.moc"
