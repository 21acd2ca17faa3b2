// What shows which control has the keyboard's focus: the frame a control
// draws, and the ring the form draws around the memo and the log, which the
// style leaves without one.
#include "FormControls.h"
#include "FormProbes.h"
#include "U_Quillory.h"

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>
#include <memory>

class TestFormFocusCues : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void focusedControlShowsFrame();
    void ringAroundFocusedControl_data();
    void ringAroundFocusedControl();
    void noRingAfterAClick();

private:
    // A key to whatever has the focus, as the keyboard sends it.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    QWidget *focus() const { return QApplication::focusWidget(); }
    QList<QWidget *> tabOrder() const;
    // The pixels of the Highlight colour on the line just outside each side of
    // a control, top, bottom, left and right, as the window paints now.
    QList<int> ring(const QWidget *control) const;

    std::unique_ptr<TForm1> m_form;
};

void TestFormFocusCues::init()
{
    m_form = std::make_unique<TForm1>();
    showActiveForm(*m_form);
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE(focus(), Memo1(*m_form));
}

void TestFormFocusCues::cleanup()
{
    m_form.reset();
}

void TestFormFocusCues::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget *target = focus();
    QVERIFY(target);
    QTest::keyClick(target, key, modifiers);
}

QList<QWidget *> TestFormFocusCues::tabOrder() const
{
    TForm1 &f = *m_form;
    return {Memo1(f), SolveBtn(f), ListBox1(f), PlayerGrid1(f), PlayerGrid2(f), StringGrid3(f),
        StringGrid4(f), StringGrid5(f), StringGrid6(f), StringGrid7(f), StringGrid8(f),
        StringGrid9(f), StringGrid10(f), RestartBtn(f), NewBtn(f)};
}

void TestFormFocusCues::focusedControlShowsFrame()
{
    TForm1 &f = *m_form;
    const QList<QWidget *> order = tabOrder();
    // The first round of Tab turns the focus cues on.
    for (int i = 0; i < order.size(); ++i)
        press(Qt::Key_Tab);
    QCOMPARE(focus(), Memo1(f));

    // Each control with a margin around it, with and without the focus.
    const auto look = [&](QWidget *w) {
        const QImage image = f.grab().toImage();
        const qreal dpr = image.devicePixelRatio();
        const QRect area = w->geometry().adjusted(-3, -3, 3, 3);
        return image.copy(QRect((area.topLeft() * dpr), area.size() * dpr));
    };
    QList<QImage> focused;
    for (QWidget *w : order) {
        QCOMPARE(focus(), w);
        focused << look(w);
        press(Qt::Key_Tab);
    }
    // Now on the memo again: the others show no frame.
    for (int i = 1; i < order.size(); ++i)
        QVERIFY2(look(order.at(i)) != focused.at(i), qPrintable(order.at(i)->objectName()));
    press(Qt::Key_Tab);
    QVERIFY(look(Memo1(f)) != focused.at(0));
}

void TestFormFocusCues::ringAroundFocusedControl_data()
{
    QTest::addColumn<int>("tabs"); // from the memo, after a round of Tab; -1: no key yet
    QTest::newRow("memo at start-up") << -1;
    QTest::newRow("memo") << 0;
    QTest::newRow("log") << 2;
}

void TestFormFocusCues::ringAroundFocusedControl()
{
    QFETCH(int, tabs);
    TForm1 &f = *m_form;
    // A round of Tab turns the focus cues on; before any key, the memo shows
    // that it has the focus.
    for (int i = 0; tabs >= 0 && i < tabOrder().size() + tabs; ++i)
        press(Qt::Key_Tab);
    QWidget *focused = tabOrder().at(std::max(tabs, 0));
    QWidget *other = focused == Memo1(f) ? static_cast<QWidget *>(ListBox1(f)) : Memo1(f);
    QCOMPARE(focus(), focused);

    const QRect g = focused->geometry();
    QCOMPARE(ring(focused), QList<int>({g.width(), g.width(), g.height(), g.height()}));
    QCOMPARE(ring(other), QList<int>({0, 0, 0, 0}));
}

void TestFormFocusCues::noRingAfterAClick()
{
    // The mouse moves the focus from the memo to the log, and back: with no
    // key pressed yet, neither shows a ring, the memo's at start-up gone too.
    TForm1 &f = *m_form;
    QTest::mouseClick(ListBox1(f)->viewport(), Qt::LeftButton);
    QCOMPARE(focus(), ListBox1(f));
    QCOMPARE(ring(ListBox1(f)), QList<int>({0, 0, 0, 0}));
    QCOMPARE(ring(Memo1(f)), QList<int>({0, 0, 0, 0}));
    QTest::mouseClick(Memo1(f)->viewport(), Qt::LeftButton);
    QCOMPARE(focus(), Memo1(f));
    QCOMPARE(ring(Memo1(f)), QList<int>({0, 0, 0, 0}));
}

QList<int> TestFormFocusCues::ring(const QWidget *control) const
{
    const QImage image = m_form->grab().toImage();
    const qreal dpr = image.devicePixelRatio();
    const QColor highlight = m_form->palette().color(QPalette::Highlight);
    const QRect g = control->geometry();
    const auto count = [&](QPoint from, QPoint step, int n) {
        int hits = 0;
        for (QPoint p = from; n-- > 0; p += step)
            hits += image.pixelColor((QPointF(p) * dpr).toPoint()) == highlight;
        return hits;
    };
    return {count(g.topLeft() - QPoint(0, 1), QPoint(1, 0), g.width()),
        count(g.bottomLeft() + QPoint(0, 1), QPoint(1, 0), g.width()),
        count(g.topLeft() - QPoint(1, 0), QPoint(0, 1), g.height()),
        count(g.topRight() + QPoint(1, 0), QPoint(0, 1), g.height())};
}

QTEST_MAIN(TestFormFocusCues)
#include "tst_form_focuscues.moc"
