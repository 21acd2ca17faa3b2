// The start-up's preload, however long the main thread is held up before it
// makes the application object, as on a busy machine: Qt takes the first
// thread that makes one of its objects for its main thread, and a program
// that took the preload's thread for it gets no input from the X server.
// x11_session.sh runs it on a private display with openbox.
#include "FormControls.h"
#include "StartupPreload.h"
#include "StringGrid.h"
#include "U_Quillory.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QEventLoop>
#include <QListWidget>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <QTimer>

namespace {

QStringList &startMessages()
{
    static QStringList messages;
    return messages;
}

void recordMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    startMessages() << text;
}

// xdotool words for a real click on the centre of cell `col` of `grid`.
QStringList xclick(const StringGrid *grid, int col)
{
    const QPoint at = grid->mapTo(grid->window(), grid->CellRect(col, 0).center());
    return {QStringLiteral("mousemove"), QStringLiteral("--window"),
        QString::number(grid->window()->winId()), QString::number(at.x()), QString::number(at.y()),
        QStringLiteral("click"), QStringLiteral("1")};
}

} // namespace

class TestStartupPreload : public QObject
{
    Q_OBJECT

private slots:
    void applicationOnTheMainThread();
    void windowTakesRealClicks();
};

void TestStartupPreload::applicationOnTheMainThread()
{
    const QString said = startMessages().join(u'\n');
    QVERIFY2(!said.contains(QLatin1String("main() thread")), qPrintable(said));
}

void TestStartupPreload::windowTakesRealClicks()
{
    TForm1 form;
    form.flow().setPauseOverride(0);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(PlayerGrid1(form)->Cells(0, 0), QStringLiteral("A"));
    // The window waits in its event loop, as for its user, with nothing else
    // to wake it (QTRY would look again and again): the clicks must.
    QEventLoop loop;
    bool logged = false;
    connect(ListBox1(form)->model(), &QAbstractItemModel::rowsInserted, &loop, [&] {
        logged = true;
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    QVERIFY(QProcess::startDetached(
        QStringLiteral("xdotool"), xclick(PlayerGrid1(form), 0) + xclick(PlayerGrid2(form), 1)));
    loop.exec();
    QVERIFY(logged);
}

int main(int argc, char *argv[])
{
    qInstallMessageHandler(recordMessage);
    StartupPreload preload;
    preload.wait(); // the main thread held up until the preload is done
    QApplication app(argc, argv);
    qInstallMessageHandler(nullptr);
    TestStartupPreload test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startuppreload.moc"
