/*
 * Drives a real TForm1 with simulated keys and clicks, then checks which help appears, where it
 * lies and what it says. Each test gets a fresh form from init(), sends F1 through press() and
 * finds the window through help(), which searches the form's children, so F1 has to come before
 * any use of the window. The table of keys is compared with README, read from the source tree at
 * run time, so the two have to change together. The German test replaces the form once its
 * translator is installed.
 */
#include "FormControls.h"
#include "FormProbes.h"
#include "HelpWindow.h"
#include "KeysTable.h"
#include "RecordFile.h"
#include "U_Quillory.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTranslator>

#include <memory>

// The "How to play" window that F1 opens on the real form, and its About box.

namespace {

// The rows of README's table of keys, as "keys|action".
QStringList readmeKeys()
{
    QFile file(QStringLiteral(QUILLORY_SOURCE_DIR "/README.md"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList rows;
    bool inKeys = false;
    while (!file.atEnd()) {
        // Trimming drops the line end, which the cut of the closing " |" below relies on: "| F1 |
        // Help |" has 13 characters, mid(2, 9) leaves "F1 | Help", and the row becomes "F1|Help".
        // A separator line that starts with "|-" does not match "| " and is passed over.
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1String("## ")))
            inKeys = line == QLatin1String("## Keys");
        else if (inKeys && line.startsWith(QLatin1String("| ")))
            rows << line.mid(2, line.size() - 4).split(QStringLiteral(" | ")).join(u'|');
    }
    return rows.mid(1); // the header
}

} // namespace

// QtTest runs the private slots in the order declared, with init() and cleanup() round each test;
// the helpers below are not slots, so they are not run as tests.
class TestHelp : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void f1OpensHelp();
    void helpKeepsClearOfTheGame();
    void buttonsUnderTheText();
    void keysAsInReadme();
    void aboutBox();
    void inGerman();

private:
    void press(Qt::Key key)
    {
        // Keys go where a user's would: to the game at first, to the help's text once that has the
        // focus. With no focus widget the form takes them.
        QWidget *target = QApplication::focusWidget();
        QTest::keyClick(target ? target : m_form.get(), key);
    }
    // Null until the first F1 has made the window.
    HelpWindow *help() const { return m_form->findChild<HelpWindow *>(QStringLiteral("Help")); }

    std::unique_ptr<TForm1> m_form;
};

void TestHelp::init()
{
    m_form = std::make_unique<TForm1>();
    showActiveForm(*m_form);
}

void TestHelp::cleanup()
{
    m_form.reset();
}

void TestHelp::f1OpensHelp()
{
    // Made when first asked for, so that the start-up does not pay for it.
    QVERIFY(!help());
    // Makes a pick first, so that the checks of pick1() below can tell whether opening or closing
    // the help disturbs it.
    QTest::mouseClick(
        PlayerGrid1(*m_form), Qt::LeftButton, {}, PlayerGrid1(*m_form)->CellRect(0, 0).center());

    press(Qt::Key_F1);
    // Shown, not exec'd: the key returned with the window open.
    HelpWindow *w = help();
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->windowTitle(), QStringLiteral("How to play"));
    QCOMPARE(w->windowModality(), Qt::NonModal);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(m_form->puzzle().pick1(), 0); // the game as it was

    // A read-only text that a screen reader reads, with the focus on it.
    auto *text = w->findChild<QTextBrowser *>(QStringLiteral("HelpText"));
    QVERIFY(text);
    QVERIFY(text->isReadOnly());
    // The focus may arrive only with later events, hence the retry.
    QTRY_COMPARE(QApplication::focusWidget(), text);
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(text);
    QVERIFY(reader);
    QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("How to play"));
    QVERIFY(reader->state().readOnly);
    QAccessibleTextInterface *said = reader->textInterface();
    QVERIFY(said);
    const QString all = said->text(0, said->characterCount());
    for (const char *part : {"Eight players, A to H", "\"Known Ranks\"", "dimmed", "hint (H)",
             "diagram (D)", "review (R)", "Ctrl+Q"})
        QVERIFY2(all.contains(QLatin1String(part)), part);

    // F1 again brings the same window forward.
    press(Qt::Key_F1);
    QCOMPARE(m_form->findChildren<HelpWindow *>().size(), 1);
    QVERIFY(w->isVisible());

    // Escape closes it; the game goes on where it was.
    QTest::keyClick(text, Qt::Key_Escape);
    // The pointer is used after the close, so closing has to hide the window, not delete it.
    QVERIFY(!w->isVisible());
    QVERIFY(m_form->isVisible());
    QCOMPARE(m_form->puzzle().pick1(), 0);
    QCOMPARE(m_form->puzzle().matchCount(), 0);
}

void TestHelp::helpKeepsClearOfTheGame()
{
    press(Qt::Key_F1);
    HelpWindow *w = help();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QRect board(
        m_form->mapToGlobal(m_form->boardArea().topLeft()), m_form->boardArea().size());
    // Both rectangles are in screen coordinates. The help may lie beside the form or over its
    // board, but no other part: with a board from x = 300 to 599, help from 320 on passes, while
    // help from 250 on would cover 250 to 299 and fail.
    const QRect covered = w->frameGeometry() & m_form->geometry();
    QVERIFY(covered.isEmpty() || board.contains(covered));
    QVERIFY(w->width() >= w->minimumWidth() && w->height() >= w->minimumHeight());
}

void TestHelp::buttonsUnderTheText()
{
    press(Qt::Key_F1);
    HelpWindow *w = help();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const auto *text = w->findChild<QTextBrowser *>(QStringLiteral("HelpText"));
    auto *about = w->findChild<QPushButton *>(QStringLiteral("AboutBtn"));
    auto *close = w->findChild<QPushButton *>(QStringLiteral("HelpCloseBtn"));
    QVERIFY(text && about && close);
    // A row under the text, About at the left, Close at the right, whole in the window.
    for (const QPushButton *button : {about, close}) {
        QVERIFY2(w->rect().contains(button->geometry()), qPrintable(button->text()));
        QVERIFY2(button->geometry().top() > text->geometry().bottom(), qPrintable(button->text()));
    }
    QVERIFY(about->geometry().right() < close->geometry().left());
    QCOMPARE(about->geometry().center().y(), close->geometry().center().y());
    // A click where Close shows reaches it.
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, close->geometry().center());
    // The click went to the native window, not to the button, so a widget lying over Close would
    // have taken it and left the help open.
    QTRY_VERIFY(!w->isVisible());
}

void TestHelp::keysAsInReadme()
{
    QStringList rows;
    for (const KeyRow &row : keyRows())
        rows << row.keys + u'|' + row.action;
    // Compares order and length too, so a row moved or added on one side alone fails.
    QCOMPARE(rows, readmeKeys());
    // Two empty lists would compare equal; these named rows rule that out.
    QVERIFY(rows.contains(QLatin1String("F1|This help, \"How to play\", with the About box")));
    QVERIFY(rows.contains(
        QLatin1String("Escape|Take back the current picks: nothing is played or counted")));
}

void TestHelp::aboutBox()
{
    press(Qt::Key_F1);
    HelpWindow *w = help();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto *about = w->findChild<QPushButton *>(QStringLiteral("AboutBtn"));
    QVERIFY(about);
    about->click();
    // Opened, not exec'd: the click returned with the box up.
    auto *box = w->findChild<QMessageBox *>(QStringLiteral("AboutBox"));
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QCOMPARE(box->windowModality(), Qt::WindowModal);
    QCOMPARE(box->windowTitle(), QStringLiteral("About The Quillory"));
    QCOMPARE(box->text(), QStringLiteral("The Quillory " QUILLORY_VERSION));
    QVERIFY(box->informativeText().contains(QLatin1String("MIT License")));
    QVERIFY(box->informativeText().contains(RecordFile::defaultFolder()));
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(box);
    QVERIFY(reader);
    QCOMPARE(reader->text(QAccessible::Name), box->windowTitle());
    // The box's text may reach a screen reader through any of these three properties, so they are
    // searched together.
    QString heard;
    for (QAccessible::Text type : {QAccessible::Value, QAccessible::Description, QAccessible::Help})
        heard += reader->text(type) + u'\n';
    QVERIFY2(heard.contains(QLatin1String(QUILLORY_VERSION)) && heard.contains("MIT License"),
        qPrintable(heard));

    // Turns null when the box is deleted, which may happen only after the click has returned; a
    // plain pointer could not show that.
    QPointer<QMessageBox> gone(box);
    box->button(QMessageBox::Close)->click();
    QTRY_VERIFY(!gone);
    QVERIFY(w->isVisible());
}

void TestHelp::inGerman()
{
    // The form from init() was built before the translator was there; the new one is built with it
    // installed.
    m_form.reset();
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/i18n/quillory_de.qm")));
    QCoreApplication::installTranslator(&german);
    m_form = std::make_unique<TForm1>();
    showActiveForm(*m_form);
    press(Qt::Key_F1);
    HelpWindow *w = help();
    QVERIFY(w->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("So wird gespielt"));
    const QString html = HelpWindow::html();
    QVERIFY(html.contains(QStringLiteral("Acht Spieler")));
    // Row i here pairs with row i of keyRows(), the order keysAsInReadme() checks. section(u'|',
    // 1) is all that follows the first bar, "Help" for "F1|Help", so an action left in English
    // fails.
    const QStringList english = readmeKeys();
    for (int i = 0; i < keyRows().size(); ++i)
        QVERIFY2(keyRows()[i].action != english[i].section(u'|', 1), qPrintable(english[i]));

    w->findChild<QPushButton *>(QStringLiteral("AboutBtn"))->click();
    auto *box = w->findChild<QMessageBox *>(QStringLiteral("AboutBox"));
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QStringLiteral("Über The Quillory"));
    QVERIFY(box->informativeText().contains(QStringLiteral("MIT-Lizenz")));
    box->close();
    // The form goes before the translator, so it never sees the change back to English.
    m_form.reset();
    QCoreApplication::removeTranslator(&german);
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
