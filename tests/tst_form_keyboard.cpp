#include "FormProbes.h"
#include "StringGrid.h"
#include "U_Quillory.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <array>
#include <memory>

class TestFormKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void gameByKeys_data();
    void gameByKeys();
    void keyOnFocusedControl_data();
    void keyOnFocusedControl();
    void focusedControlShowsFrame();
    void ringAroundFocusedControl_data();
    void ringAroundFocusedControl();

private:
    // A key to whatever has the focus, as the keyboard sends it.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    QWidget *focus() const { return QApplication::focusWidget(); }
    QList<QWidget *> tabOrder() const;

    std::unique_ptr<TForm1> m_form;
};

void TestFormKeyboard::init()
{
    m_form = std::make_unique<TForm1>();
    showActiveForm(*m_form);
    if (QTest::currentTestFailed())
        return;
    // The window opens with the focus on the first control in tab order.
    QTRY_COMPARE(focus(), m_form->Memo1);
}

void TestFormKeyboard::cleanup()
{
    m_form.reset();
}

void TestFormKeyboard::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget *target = focus();
    QVERIFY(target);
    QTest::keyClick(target, key, modifiers);
}

QList<QWidget *> TestFormKeyboard::tabOrder() const
{
    TForm1 &f = *m_form;
    return {f.Memo1, f.SolveBtn, f.ListBox1, f.PlayerGrid1, f.PlayerGrid2, f.StringGrid3,
        f.StringGrid4, f.StringGrid5, f.StringGrid6, f.StringGrid7, f.StringGrid8, f.StringGrid9,
        f.StringGrid10, f.RestartBtn, f.NewBtn};
}

void TestFormKeyboard::gameByKeys_data()
{
    QTest::addColumn<Qt::Key>("closeKey");
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("keypad Enter") << Qt::Key_Enter;
    QTest::newRow("Escape") << Qt::Key_Escape;
}

void TestFormKeyboard::gameByKeys()
{
    QFETCH(Qt::Key, closeKey);
    TForm1 &f = *m_form;
    // H beats G beats ... beats A: each match is a pair of neighbouring
    // columns, so that every key press in a row picks as the game needs.
    f.puzzle().setStrength({0, 1, 2, 3, 4, 5, 6, 7});

    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Tab);
    QCOMPARE(focus(), f.PlayerGrid1);

    // Match 1: H in row 1 (End); in row 2 End lands on the H already picked,
    // which is ignored, and Left picks G.
    press(Qt::Key_End);
    QCOMPARE(f.puzzle().pick1(), 7);
    press(Qt::Key_Tab);
    QCOMPARE(focus(), f.PlayerGrid2);
    press(Qt::Key_End);
    QCOMPARE(f.ListBox1->count(), 0);
    press(Qt::Key_Left);
    QCOMPARE(f.ListBox1->item(0)->text(), QStringLiteral("Match 1: Player H over Player G"));

    // Matches 2 to 7: one step left in each row; the last one by Home.
    BoxCloser closer;
    closer.key = closeKey;
    for (int match = 2; match <= 7; ++match) {
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focus(), f.PlayerGrid1);
        press(Qt::Key_Left);
        press(Qt::Key_Tab);
        QCOMPARE(focus(), f.PlayerGrid2);
        if (match == 7) {
            closer.arm();
            press(Qt::Key_Home);
        } else {
            press(Qt::Key_Left);
            const QString line = QStringLiteral("Match %1: Player %2 over Player %3")
                                     .arg(match)
                                     .arg(letter(8 - match), letter(7 - match));
            QCOMPARE(f.ListBox1->item(f.ListBox1->count() - 1)->text(), line);
        }
    }

    QVERIFY(closer.seen);
    QVERIFY(closer.closedByKey);
    QCOMPARE(
        closer.text, QStringLiteral("Ranking complete with minimum # of Matches!\nGood job!!"));
    // A fresh puzzle, and the keyboard carries on where it was.
    QCOMPARE(f.ListBox1->count(), 0);
    QCOMPARE(f.MatchLbl->text(), QStringLiteral("0"));
    QCOMPARE(gridRow(f.StringGrid3), QStringList(8, QStringLiteral(" ")));
    QTRY_COMPARE(focus(), f.PlayerGrid2);
}

void TestFormKeyboard::keyOnFocusedControl_data()
{
    QTest::addColumn<int>("tabs"); // from the memo
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("pressed"); // the button clicked, or empty

    const std::array<std::pair<const char *, int>, 3> buttons {
        {{"SolveBtn", 1}, {"RestartBtn", 13}, {"NewBtn", 14}}};
    for (const auto &[name, tabs] : buttons) {
        QTest::addRow("%s Return", name) << tabs << Qt::Key_Return << name;
        QTest::addRow("%s Enter", name) << tabs << Qt::Key_Enter << name;
        QTest::addRow("%s Space", name) << tabs << Qt::Key_Space << name;
    }
    QTest::newRow("memo Return") << 0 << Qt::Key_Return << "";
    QTest::newRow("log Return") << 2 << Qt::Key_Return << "";
    QTest::newRow("player row Return") << 3 << Qt::Key_Return << "";
    QTest::newRow("rank grid Enter") << 5 << Qt::Key_Enter << "";
    QTest::newRow("player row Space") << 4 << Qt::Key_Space << "";
}

void TestFormKeyboard::keyOnFocusedControl()
{
    QFETCH(int, tabs);
    QFETCH(Qt::Key, key);
    QFETCH(QString, pressed);
    TForm1 &f = *m_form;

    for (int i = 0; i < tabs; ++i)
        press(Qt::Key_Tab);
    QCOMPARE(focus(), tabOrder().at(tabs));
    QSignalSpy solve(f.SolveBtn, &QPushButton::clicked);
    QSignalSpy restart(f.RestartBtn, &QPushButton::clicked);
    QSignalSpy renew(f.NewBtn, &QPushButton::clicked);

    press(key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(solve.count(), pressed == "SolveBtn" ? 1 : 0);
    QCOMPARE(restart.count(), pressed == "RestartBtn" ? 1 : 0);
    QCOMPARE(renew.count(), pressed == "NewBtn" ? 1 : 0);
    if (pressed == "SolveBtn")
        QCOMPARE(f.ListBox1->count(), 3 + f.puzzle().bestCount()); // the handler ran
    if (pressed.isEmpty())
        QCOMPARE(f.ListBox1->count(), 0); // and no match was played
}

void TestFormKeyboard::focusedControlShowsFrame()
{
    TForm1 &f = *m_form;
    const QList<QWidget *> order = tabOrder();
    // The first round of Tab turns the focus cues on.
    for (int i = 0; i < order.size(); ++i)
        press(Qt::Key_Tab);
    QCOMPARE(focus(), f.Memo1);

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
    QVERIFY(look(f.Memo1) != focused.at(0));
}

void TestFormKeyboard::ringAroundFocusedControl_data()
{
    QTest::addColumn<int>("tabs"); // from the memo
    QTest::newRow("memo") << 0;
    QTest::newRow("log") << 2;
}

void TestFormKeyboard::ringAroundFocusedControl()
{
    QFETCH(int, tabs);
    TForm1 &f = *m_form;
    // A round of Tab turns the focus cues on.
    for (int i = 0; i < tabOrder().size() + tabs; ++i)
        press(Qt::Key_Tab);
    QWidget *focused = tabOrder().at(tabs);
    QWidget *other = focused == f.Memo1 ? static_cast<QWidget *>(f.ListBox1) : f.Memo1;
    QCOMPARE(focus(), focused);

    const QImage image = f.grab().toImage();
    const qreal dpr = image.devicePixelRatio();
    const QColor highlight = f.palette().color(QPalette::Highlight);
    // The pixels of the Highlight colour on the line just outside each side.
    const auto ring = [&](const QWidget *w) {
        const QRect g = w->geometry();
        const auto count = [&](QPoint from, QPoint step, int n) {
            int hits = 0;
            for (QPoint p = from; n-- > 0; p += step)
                hits += image.pixelColor((QPointF(p) * dpr).toPoint()) == highlight;
            return hits;
        };
        return QList<int> {count(g.topLeft() - QPoint(0, 1), QPoint(1, 0), g.width()),
            count(g.bottomLeft() + QPoint(0, 1), QPoint(1, 0), g.width()),
            count(g.topLeft() - QPoint(1, 0), QPoint(0, 1), g.height()),
            count(g.topRight() + QPoint(1, 0), QPoint(0, 1), g.height())};
    };
    const QRect g = focused->geometry();
    QCOMPARE(ring(focused), QList<int>({g.width(), g.width(), g.height(), g.height()}));
    QCOMPARE(ring(other), QList<int>({0, 0, 0, 0}));
}

QTEST_MAIN(TestFormKeyboard)
#include "tst_form_keyboard.moc"
