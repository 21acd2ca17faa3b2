#include "ProgramIcon.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

// The window's icon: the icon theme's when it has one, the program's own otherwise.

namespace {

const QString IconName = QStringLiteral("quillory-test");

QImage at64(const QIcon &icon)
{
    return icon.pixmap(64, 64).toImage().convertToFormat(QImage::Format_ARGB32);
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
    QIcon::setThemeName(QStringLiteral("test"));
}

void TestProgramIcon::themeOrOwn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("themed");
    QTest::newRow("the theme has the icon") << IconName << true;
    QTest::newRow("the theme has no such icon") << QStringLiteral("quillory-absent") << false;
}

void TestProgramIcon::themeOrOwn()
{
    QFETCH(QString, name);
    QFETCH(bool, themed);
    const QIcon icon = programIcon(name);
    if (themed) {
        QCOMPARE(QColor(at64(icon).pixel(32, 32)), QColor(Qt::red));
        return;
    }
    const QImage own(QStringLiteral(":/icons/quillory-64.png"));
    QVERIFY(!own.isNull());
    QCOMPARE(at64(icon), own.convertToFormat(QImage::Format_ARGB32));
    // Every size a window manager may take, not one scaled from another.
    for (int size : {16, 32, 48, 64, 128})
        QVERIFY2(
            icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
}

QTEST_MAIN(TestProgramIcon)
#include "tst_programicon.moc"
