// Input that the window system delivers while the program is busy: during a
// match, and in the batch that closes the verdict box.
#include "FormProbes.h"
#include "StringGrid.h"
#include "U_Quillory.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <functional>

namespace {

// Queues a left click at `pos` of `widget` as the window system would: it is
// delivered when the program next processes window-system input.
void queueClick(QWidget *widget, QPoint pos)
{
    using Async = QWindowSystemInterface::AsynchronousDelivery;
    QWindow *window = widget->window()->windowHandle();
    const QPoint local = widget->mapTo(widget->window(), pos);
    // The window system speaks in device pixels.
    const qreal dpr = window->devicePixelRatio();
    const QPointF at = QPointF(local) * dpr;
    const QPointF global = QPointF(window->mapToGlobal(local)) * dpr;
    QWindowSystemInterface::handleMouseEvent<Async>(
        window, at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<Async>(
        window, at, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
}

} // namespace

class TestFormInput : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void inputDuringMatchWaits();
    void inputAfterVerdictWaits();

private:
    void playMatch(int first, int second);

    TForm1 *m_form = nullptr;
};

void TestFormInput::init()
{
    m_form = new TForm1;
    showForm(*m_form);
}

void TestFormInput::cleanup()
{
    delete m_form;
    m_form = nullptr;
}

// A match by mouse: `first` in the first player row, then `second` in the second.
void TestFormInput::playMatch(int first, int second)
{
    for (auto [grid, col] : {std::pair(m_form->PlayerGrid1, first), {m_form->PlayerGrid2, second}})
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->CellRect(col, 0).center());
}

void TestFormInput::inputDuringMatchWaits()
{
    // A click on "New  players" that reaches the window system while a match
    // runs is delivered after the match, so the result stays on its own puzzle.
    bool queued = false;
    bool pressedInside = false;
    std::function<void()> queueNewClick = [&] {
        if (m_form->puzzle().pick2() == -1) { // the match has not started yet
            QTimer::singleShot(0, this, queueNewClick);
            return;
        }
        queueClick(m_form->NewBtn, m_form->NewBtn->rect().center());
        queued = true;
    };
    QTimer::singleShot(0, this, queueNewClick);
    connect(m_form->NewBtn, &QPushButton::pressed, this,
        [&] { pressedInside |= m_form->puzzle().pick2() != -1; });

    const bool aWins = m_form->puzzle().strength()[0] > m_form->puzzle().strength()[1];
    playMatch(0, 1);
    QVERIFY(queued);
    QVERIFY(!pressedInside);
    QCOMPARE(m_form->ListBox1->count(), 1);
    QCOMPARE(m_form->MatchLbl->text(), QStringLiteral("1"));
    QCOMPARE(gridRow(m_form->StringGrid3).mid(0, 2),
        aWins ? QStringList({"A", "B"}) : QStringList({"B", "A"}));

    // Then the new puzzle.
    QTRY_COMPARE(m_form->ListBox1->count(), 0);
    QCOMPARE(gridRow(m_form->StringGrid3), QStringList(8, QStringLiteral(" ")));
    QCOMPARE(m_form->MatchLbl->text(), QStringLiteral("0"));
}

void TestFormInput::inputAfterVerdictWaits()
{
    // A pick that the window system delivers right behind the click on OK, in
    // the same batch, lands on the new puzzle, not on the finished board.
    int boxes = 0;
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box->property("seen").toBool())
            return;
        box->setProperty("seen", true);
        if (++boxes > 1) {
            box->done(QMessageBox::Ok); // a second verdict is the fault; don't hang on it
            return;
        }
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        queueClick(ok, ok->rect().center());
        queueClick(m_form->PlayerGrid1, m_form->PlayerGrid1->CellRect(0, 0).center());
        queueClick(m_form->PlayerGrid2, m_form->PlayerGrid2->CellRect(1, 0).center());
    });
    closer.start(1);

    m_form->puzzle().setStrength({7, 6, 5, 4, 3, 2, 1, 0}); // "A" strongest
    for (int p = 0; p < 7; ++p)
        playMatch(p, p + 1);
    QTRY_COMPARE(m_form->ListBox1->count(), 1);
    QCOMPARE(boxes, 1);
    QCOMPARE(m_form->MatchLbl->text(), QStringLiteral("1"));
    QCOMPARE(m_form->puzzle().matchCount(), 1);
    QCOMPARE(m_form->puzzle().board().cell(0, 2), Board::Blank);
    QVERIFY(!m_form->puzzle().rankingDone());
}

QTEST_MAIN(TestFormInput)
#include "tst_form_input.moc"
