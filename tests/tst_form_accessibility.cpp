#include "FormControls.h"
#include "FormProbes.h"
#include "StringGrid.h"
#include "U_Quillory.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <array>
#include <memory>
#include <utility>

#ifdef QUILLORY_HAVE_QPA
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#endif

namespace {

// What the announcer told a screen reader: its name each time it showed.
QStringList announced;
// The log's lines a screen reader heard the focus move to.
QList<int> logFocus;

void record(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::Focus && event->object()
        && event->object()->objectName() == QLatin1String("ListBox1"))
        logFocus << event->child();
    if (event->type() != QAccessible::ObjectShow || !event->object()
        || event->object()->objectName() != QLatin1String("Announcer"))
        return;
    QAccessibleInterface *iface = event->accessibleInterface();
    announced << (iface && iface->role() == QAccessible::Notification
            ? iface->text(QAccessible::Name)
            : QStringLiteral("<not a notification>"));
}

// Turns accessibility on as a screen reader's arrival does, so that events are
// sent; that takes the platform's own switch.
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

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString accessibleText(QObject *object, QAccessible::Text which)
{
    QAccessibleInterface *iface = accessible(object);
    return iface ? iface->text(which) : QStringLiteral("<no interface>");
}

} // namespace

class TestFormAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void names_data();
    void names();
    void windowIsAFrame();
    void rowsAreTablesOfCells();
    void gameByCellActions();
    void playerRowsAreLabelled();
    void descriptionsFollowTheGame();
    void announcedWhereverTheFocusIs();
    void knownOpponentsAreDescribed_data();
    void knownOpponentsAreDescribed();
    void logItemsAreReadable();
    void logFocusFollowsItsLastLine();
    void memoTextIsReadable();

private:
    void click(StringGrid *grid, int col)
    {
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->CellRect(col, 0).center());
    }
    QString description(QObject *object) const
    {
        return accessibleText(object, QAccessible::Description);
    }
    static QAccessibleInterface *cell(StringGrid *grid, int col)
    {
        return accessible(grid)->tableInterface()->cellAt(0, col);
    }
    // What a reader gets from a row: its cells' names, and the selected ones.
    static QStringList cellNames(StringGrid *grid)
    {
        QStringList names;
        for (int c = 0; c < 8; ++c)
            names << cell(grid, c)->text(QAccessible::Name);
        return names;
    }
    static QStringList selectedNames(StringGrid *grid)
    {
        QStringList names;
        for (QAccessibleInterface *c : accessible(grid)->tableInterface()->selectedCells())
            names << c->text(QAccessible::Name);
        return names;
    }
    static void press(StringGrid *grid, int col)
    {
        cell(grid, col)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }

    std::unique_ptr<TForm1> m_form;
    bool m_listening = false;
};

void TestFormAccessibility::initTestCase()
{
    m_listening = listen();
}

void TestFormAccessibility::init()
{
    announced.clear();
    logFocus.clear();
    m_form = std::make_unique<TForm1>();
    showForm(*m_form);
}

void TestFormAccessibility::cleanup()
{
    m_form.reset();
}

void TestFormAccessibility::names_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expectedDescription"); // before any match; "*" for any

    const auto row = [](const char *control, const QString &name,
                         const QString &description = QStringLiteral("*")) {
        QTest::newRow(control) << QString::fromLatin1(control) << name << description;
    };
    row("Form1", "The Quillory");
    row("Memo1", "Instructions");
    row("SolveBtn", "Solve");
    row("ListBox1", "Match log");
    row("PlayerGrid1", "Player #1", "Current: A. Picked: none");
    row("PlayerGrid2", "Player #2", "Current: A. Picked: none");
    row("Label1", "VS.");
    row("Label2", "Known Ranks ");
    row("Label3", "High to low");
    for (int r = 1; r <= 8; ++r) {
        const QByteArray grid = "StringGrid" + QByteArray::number(r + 2);
        row(grid.constData(), QStringLiteral("Known ranks row %1").arg(r),
            QStringLiteral("Row %1: empty").arg(r));
    }
    row("RestartBtn", "Start over");
    row("NewBtn", "New  players");
    row("StatusBar1", "Hints and results");
    row("CreditPanel",
        "The Quillory  \u00b7  rank eight players in under 20 matches  \u00b7  H for a hint");
    row("Label4", "Player #1");
    row("Label5", "Player #2");
    // Named by its number, as flat review reads the screen: "0 Matches".
    row("MatchLbl", "0", "Matches played");
    row("Label7", "Matches");
}

void TestFormAccessibility::names()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, expectedDescription);

    QObject *object
        = control == m_form->objectName() ? m_form.get() : m_form->findChild<QWidget *>(control);
    QVERIFY(object);
    QVERIFY(accessible(object));
    QCOMPARE(accessibleText(object, QAccessible::Name), name);
    if (expectedDescription != QLatin1String("*"))
        QCOMPARE(description(object), expectedDescription);
    if (qobject_cast<QPushButton *>(object))
        QVERIFY(!description(object).isEmpty());
}

void TestFormAccessibility::windowIsAFrame()
{
    QAccessibleInterface *window = accessible(m_form.get());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("The Quillory"));
    QCOMPARE(accessible(PlayerGrid1(*m_form))->parent(), window);
}

void TestFormAccessibility::rowsAreTablesOfCells()
{
    TForm1 &f = *m_form;
    const QStringList letters {"A", "B", "C", "D", "E", "F", "G", "H"};
    for (StringGrid *grid : {PlayerGrid1(f), PlayerGrid2(f)}) {
        QCOMPARE(accessible(grid)->role(), QAccessible::Table);
        QCOMPARE(cellNames(grid), letters);
        QCOMPARE(selectedNames(grid), QStringList());
        QVERIFY(cell(grid, 7)->actionInterface()); // a press picks
    }
    const QStringList empty(8, QString());
    for (StringGrid *grid : f.boardGrids()) {
        QCOMPARE(accessible(grid)->role(), QAccessible::Table);
        QCOMPARE(cellNames(grid), empty); // blanks read as empty
        // A click on the board does nothing: nothing to press.
        for (int c = 0; c < 8; ++c)
            QVERIFY(!cell(grid, c)->actionInterface());
    }
}

void TestFormAccessibility::gameByCellActions()
{
    TForm1 &f = *m_form;
    // D beats C beats B beats A beats E beats F beats G beats H.
    f.puzzle().setStrength({4, 5, 6, 7, 3, 2, 1, 0});

    press(PlayerGrid1(f), 2);
    QTRY_COMPARE(f.puzzle().pick1(), 2);
    QCOMPARE(selectedNames(PlayerGrid1(f)), QStringList {"C"});
    QCOMPARE(description(PlayerGrid1(f)), QStringLiteral("Current: C. Picked: C"));
    // C is taken, for a reader as for the mouse.
    press(PlayerGrid2(f), 2);
    QTRY_COMPARE(PlayerGrid2(f)->Col(), 2);
    QCOMPARE(selectedNames(PlayerGrid2(f)), QStringList());
    press(PlayerGrid2(f), 3);
    QTRY_COMPARE(f.puzzle().matchCount(), 1);
    QCOMPARE(selectedNames(PlayerGrid1(f)), QStringList());
    QCOMPARE(selectedNames(PlayerGrid2(f)), QStringList());
    QCOMPARE(cellNames(StringGrid3(f)), QStringList({"D", "C", "", "", "", "", "", ""}));

    // The rest of the chain, one neighbour after the other, fills board row 1.
    BoxCloser closer;
    const std::array<std::pair<int, int>, 6> rest {
        {{2, 1}, {1, 0}, {0, 4}, {4, 5}, {5, 6}, {6, 7}}};
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const int played = f.puzzle().matchCount();
        press(PlayerGrid1(f), rest[i].first);
        QTRY_COMPARE(f.puzzle().pick1(), rest[i].first);
        if (i + 1 == rest.size()) {
            closer.snapshot = [&] {
                QCOMPARE(cellNames(StringGrid3(f)),
                    QStringList({"D", "C", "B", "A", "E", "F", "G", "H"}));
                // The box is an alert whose label says its text, once: the
                // alert itself does not repeat it.
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                QVERIFY(box);
                QCOMPARE(accessible(box)->role(), QAccessible::AlertMessage);
                QCOMPARE(accessibleText(box, QAccessible::Description), QString());
                const auto labels = box->findChildren<QLabel *>();
                QCOMPARE(std::count_if(labels.begin(), labels.end(),
                             [&](QLabel *l) {
                                 return accessibleText(l, QAccessible::Name) == box->text();
                             }),
                    1);
            };
            closer.arm();
        }
        press(PlayerGrid2(f), rest[i].second);
        QTRY_VERIFY(f.puzzle().matchCount() == played + 1 || closer.seen);
    }
    QTRY_VERIFY(closer.seen);
    QVERIFY(closer.text.startsWith(QStringLiteral("Ranking complete")));
    // The verdict box closed: a new puzzle.
    QTRY_COMPARE(f.puzzle().matchCount(), 0);
    QCOMPARE(cellNames(StringGrid3(f)), QStringList(8, QString()));
}

void TestFormAccessibility::playerRowsAreLabelled()
{
    for (auto [grid, label] : {std::pair {PlayerGrid1(*m_form), Label4(*m_form)},
             std::pair {PlayerGrid2(*m_form), Label5(*m_form)}}) {
        const auto relations = accessible(grid)->relations(QAccessible::Label);
        QCOMPARE(relations.size(), 1);
        QCOMPARE(relations.first().first->object(), label);
    }
}

void TestFormAccessibility::descriptionsFollowTheGame()
{
    TForm1 &f = *m_form;
    // D beats C beats B beats A beats E beats F beats G beats H.
    f.puzzle().setStrength({4, 5, 6, 7, 3, 2, 1, 0});

    click(PlayerGrid1(f), 2);
    QCOMPARE(description(PlayerGrid1(f)), QStringLiteral("Current: C. Picked: C"));
    QCOMPARE(description(PlayerGrid2(f)), QStringLiteral("Current: A. Picked: none"));
    // C is taken: the row moves to it but picks nothing.
    click(PlayerGrid2(f), 2);
    QCOMPARE(description(PlayerGrid2(f)), QStringLiteral("Current: C. Picked: none"));

    click(PlayerGrid2(f), 3);
    QCOMPARE(description(PlayerGrid1(f)), QStringLiteral("Current: C. Picked: none"));
    QCOMPARE(description(PlayerGrid2(f)), QStringLiteral("Current: D. Picked: none"));
    QCOMPARE(description(StringGrid3(f)), QStringLiteral("Row 1: D, C"));
    QCOMPARE(description(StringGrid4(f)), QStringLiteral("Row 2: empty"));
    QCOMPARE(accessibleText(MatchLbl(f), QAccessible::Name), QStringLiteral("1"));

    // More matches: every board row reads out what it shows.
    for (auto [first, second] : {std::pair {1, 4}, std::pair {5, 0}, std::pair {6, 7}}) {
        click(PlayerGrid1(f), first);
        click(PlayerGrid2(f), second);
    }
    QCOMPARE(accessibleText(MatchLbl(f), QAccessible::Name), QStringLiteral("4"));
    const auto board = f.boardGrids();
    int chains = 0;
    for (int r = 0; r < 8; ++r) {
        QStringList chain = gridRow(board[r]);
        chain.removeAll(QStringLiteral(" "));
        chains += !chain.isEmpty();
        QCOMPARE(description(board[r]),
            QStringLiteral("Row %1: %2")
                .arg(r + 1)
                .arg(chain.isEmpty() ? QStringLiteral("empty") : chain.join(QStringLiteral(", "))));
    }
    QVERIFY(chains >= 2);

    QTest::mouseClick(RestartBtn(f), Qt::LeftButton);
    QCOMPARE(description(StringGrid3(f)), QStringLiteral("Row 1: empty"));
    QCOMPARE(accessibleText(MatchLbl(f), QAccessible::Name), QStringLiteral("0"));
}

void TestFormAccessibility::announcedWhereverTheFocusIs()
{
    if (!m_listening)
        QSKIP("accessibility cannot be switched on without Qt's private headers");
    TForm1 &f = *m_form;
    // D beats C beats B beats A beats E beats F beats G beats H.
    f.puzzle().setStrength({4, 5, 6, 7, 3, 2, 1, 0});

    // A pick alone says nothing; a match says its log line and the count, once.
    click(PlayerGrid1(f), 2);
    QCOMPARE(announced, QStringList());
    click(PlayerGrid2(f), 3);
    QCOMPARE(announced,
        QStringList {QStringLiteral("Match 1: Player D over Player C. Matches played: 1")});
    // The focus stays on the row clicked, not on the log's new line.
    QCOMPARE(QApplication::focusWidget(), PlayerGrid2(f));

    announced.clear();
    QTest::keyClick(PlayerGrid2(f), Qt::Key_H);
    QCOMPARE(announced, QStringList {f.findChild<QLabel *>(QStringLiteral("CreditPanel"))->text()});
    QVERIFY(announced.first().contains(QStringLiteral("rankings are still possible")));

    // Starting over plays nothing: nothing to announce.
    announced.clear();
    QTest::mouseClick(RestartBtn(f), Qt::LeftButton);
    QCOMPARE(announced, QStringList());

    // Once the verdict box has closed, the status line on how the game went.
    BoxCloser closer;
    closer.arm();
    for (auto [first, second] : {std::pair {3, 2}, std::pair {2, 1}, std::pair {1, 0},
             std::pair {0, 4}, std::pair {4, 5}, std::pair {5, 6}, std::pair {6, 7}}) {
        click(PlayerGrid1(f), first);
        click(PlayerGrid2(f), second);
    }
    QTRY_VERIFY(closer.seen);
    // The status line comes once the records have kept the game.
    QTRY_COMPARE(announced.size(), 8);
    QCOMPARE(announced[6], QStringLiteral("Match 7: Player G over Player H. Matches played: 7"));
    QCOMPARE(announced.last(), f.findChild<QLabel *>(QStringLiteral("CreditPanel"))->text());
    // Started over after a match: a practice game, which the line says.
    QVERIFY2(QRegularExpression(QStringLiteral("^Game \\d+: 7 matches on players already seen"))
                 .match(announced.last())
                 .hasMatch(),
        qPrintable(announced.last()));
}

void TestFormAccessibility::knownOpponentsAreDescribed_data()
{
    // With "A" strongest, the matches are written as their picks ("BC": B in
    // row 1, C in row 2); then one more player is picked in a row. The other
    // row's cells with a description are listed.
    QTest::addColumn<QStringList>("matches");
    QTest::addColumn<int>("row");
    QTest::addColumn<QChar>("pick");
    QTest::addColumn<QStringList>("described");

    const QStringList chain {"AB", "BC"};
    QTest::newRow("the top of a chain")
        << chain << 1 << QChar(u'A')
        << QStringList {"A: already picked", "B: result known", "C: result known"};
    QTest::newRow("the middle of a chain, in row 2")
        << chain << 2 << QChar(u'B')
        << QStringList {"A: result known", "B: already picked", "C: result known"};
    QTest::newRow("a common loser") << QStringList {"AC", "BC"} << 1 << QChar(u'A')
                                    << QStringList {"A: already picked", "C: result known"};
    QTest::newRow("no matches") << QStringList {} << 2 << QChar(u'E')
                                << QStringList {"E: already picked"};
}

void TestFormAccessibility::knownOpponentsAreDescribed()
{
    QFETCH(QStringList, matches);
    QFETCH(int, row);
    QFETCH(QChar, pick);
    QFETCH(QStringList, described);
    TForm1 &f = *m_form;
    f.puzzle().setStrength({7, 6, 5, 4, 3, 2, 1, 0});
    for (const QString &match : matches) {
        click(PlayerGrid1(f), match[0].unicode() - 'A');
        click(PlayerGrid2(f), match[1].unicode() - 'A');
    }
    StringGrid *picking = row == 1 ? PlayerGrid1(f) : PlayerGrid2(f);
    StringGrid *other = row == 1 ? PlayerGrid2(f) : PlayerGrid1(f);
    const auto descriptions = [](StringGrid *grid) {
        QStringList found;
        for (int c = 0; c < 8; ++c) {
            const QString text = cell(grid, c)->text(QAccessible::Description);
            if (!text.isEmpty())
                found << cell(grid, c)->text(QAccessible::Name) + QStringLiteral(": ") + text;
        }
        return found;
    };
    QCOMPARE(descriptions(other), QStringList());

    click(picking, pick.unicode() - 'A');
    QCOMPARE(description(picking), QStringLiteral("Current: %1. Picked: %1").arg(pick));
    QCOMPARE(descriptions(other), described);
    QCOMPARE(descriptions(picking), QStringList()); // its pick reads as selected instead
    // Once the match is played nothing waits for an opponent.
    for (int c = 0; c < 8; ++c) {
        if (!cell(other, c)->text(QAccessible::Description).isEmpty())
            continue;
        click(other, c);
        break;
    }
    QCOMPARE(f.puzzle().matchCount(), matches.size() + 1);
    QCOMPARE(descriptions(other), QStringList());
    QCOMPARE(descriptions(picking), QStringList());
}

void TestFormAccessibility::logItemsAreReadable()
{
    TForm1 &f = *m_form;
    QAccessibleInterface *log = accessible(ListBox1(f));
    QCOMPARE(log->childCount(), 0);

    QTest::mouseClick(SolveBtn(f), Qt::LeftButton);
    const int lines = ListBox1(f)->count();
    QCOMPARE(lines, 3 + f.puzzle().bestCount());
    QCOMPARE(log->childCount(), lines);
    for (int i = 0; i < lines; ++i) {
        QAccessibleInterface *item = log->child(i);
        QVERIFY(item);
        QCOMPARE(item->role(), QAccessible::ListItem);
        QCOMPARE(item->text(QAccessible::Name), ListBox1(f)->item(i)->text());
    }
    // The last line is the selected one.
    QVERIFY(log->child(lines - 1)->state().selected);
}

void TestFormAccessibility::logFocusFollowsItsLastLine()
{
    // A reader's presses leave the focus on the log: each new line becomes the
    // current one there, selected, in view and heard.
    TForm1 &f = *m_form;
    showActiveForm(f);
    QListWidget *log = ListBox1(f);
    log->setFocus();
    QVERIFY(log->hasFocus());

    press(PlayerGrid1(f), 0);
    press(PlayerGrid2(f), 1);
    QTRY_COMPARE(f.puzzle().matchCount(), 1);
    QVERIFY(log->hasFocus());
    QCOMPARE(log->currentRow(), 0);
    QVERIFY(log->item(0)->isSelected());

    auto *solve = accessible(SolveBtn(f))->actionInterface();
    QVERIFY(solve);
    solve->doAction(QAccessibleActionInterface::pressAction());
    const int last = 3 + f.puzzle().bestCount() - 1;
    QTRY_COMPARE(log->count(), last + 1);
    QVERIFY(log->hasFocus());
    QCOMPARE(log->currentRow(), last);
    QCOMPARE(log->selectedItems(), QList<QListWidgetItem *>({log->item(last)}));
    QVERIFY(log->viewport()->rect().contains(log->visualItemRect(log->item(last))));
    if (m_listening)
        QCOMPARE(logFocus.last(), last);
}

void TestFormAccessibility::memoTextIsReadable()
{
    QAccessibleInterface *memo = accessible(Memo1(*m_form));
    QVERIFY(memo->state().readOnly);
    QCOMPARE(memo->text(QAccessible::Value), Memo1(*m_form)->toPlainText());
    QVERIFY(memo->text(QAccessible::Value)
                .startsWith(QStringLiteral("8 tennis players must be ranked playing less than ")));
}

QTEST_MAIN(TestFormAccessibility)
#include "tst_form_accessibility.moc"
