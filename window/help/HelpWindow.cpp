/*
 * Builds the help text once, in the constructor, and shows the same window again at each open().
 * The text goes from translated strings through escaping helpers into one HTML string, with the
 * key table taken from keyRows(). open() places the window while it is hidden and then brings it
 * to the front; closing hides it and hands activation back to the main window.
 */
#include "HelpWindow.h"

#include "AboutBox.h"
#include "Beside.h"
#include "KeysTable.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextBrowser>

namespace {

QString paragraph(const QString &text)
{
    // Escaping comes before the tags are added, so a translation containing < or & shows as
    // written and cannot break the markup.
    return QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped());
}

QString heading(const QString &text)
{
    return QStringLiteral("<h3>%1</h3>").arg(text.toHtmlEscaped());
}

} // namespace

HelpWindow::HelpWindow(QWidget *mainWindow) : QWidget(mainWindow, Qt::Window)
{
    setObjectName(QStringLiteral("Help"));
    setWindowTitle(tr("How to play"));
    setMinimumSize(280, 240);

    m_text = new QTextBrowser(this);
    m_text->setObjectName(QStringLiteral("HelpText"));
    // Reads the title back, so setWindowTitle() has to come first.
    m_text->setAccessibleName(windowTitle());
    m_text->setOpenLinks(false);
    // The text is set just this once: a translator installed later does not change a window
    // already built.
    m_text->setHtml(html());

    m_about = new QPushButton(tr("About The Quillory..."), this);
    m_about->setObjectName(QStringLiteral("AboutBtn"));
    m_about->setAutoDefault(false);
    m_close = new QPushButton(tr("Close"), this);
    m_close->setObjectName(QStringLiteral("HelpCloseBtn"));
    m_close->setAutoDefault(false);
    connect(m_about, &QPushButton::clicked, this, [this] { openAboutBox(this); });
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_about);
    buttons->addStretch();
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addLayout(buttons);
    setTabOrder(m_text, m_about);
    setTabOrder(m_about, m_close);
}

QSize HelpWindow::sizeHint() const
{
    // placeBeside() asks for this size plus the frame, but accepts less, down to the minimum set
    // in the constructor. With no frame margins, 400 free columns on the right and fewer on the
    // left, the window becomes 400 wide instead of 480.
    return {480, 520};
}

QString HelpWindow::html()
{
    QString text = heading(tr("The game"));
    text += paragraph(tr("Eight players, A to H, have a hidden order of strength: the stronger "
                         "player always wins. Pick a player in each of the two player rows, and "
                         "the two play a match; the log says who won. Find the whole order in "
                         "fewer than 20 matches."));
    text += paragraph(tr("You need not play every pair: if A beats B and B beats C, then A "
                         "beats C as well, and the program works that out for you. Once all "
                         "eight are ranked, it says how you did against its own way of "
                         "sorting them."));
    text += paragraph(tr("Solve lets the program rank the players itself. Start over clears "
                         "your matches and keeps the players; New players draws a new order."));

    text += heading(tr("What you see"));
    text += paragraph(tr("The board, \"Known Ranks\", holds the chains of players whose order "
                         "your matches have shown, the stronger first. Its top row holds the "
                         "whole ranking once it is known."));
    text += paragraph(tr("Once you have picked a player, the players in the other row whose "
                         "result against it already follows from your matches are dimmed: a "
                         "match against them would tell you nothing new, though it would "
                         "still count."));
    text += paragraph(tr("The hint (H) says in the status bar how many rankings are still "
                         "possible and which match to try next. It counts no match."));
    text += paragraph(tr("The diagram (D), in the \"Known results\" window, draws what your "
                         "matches show: each player a node, the stronger above, a line for "
                         "each result that does not follow from the others, and the players "
                         "with no result yet in a row of their own at the bottom."));
    text += paragraph(tr("The review (R) goes through your last game again, match by match, in "
                         "a window of its own."));

    text += heading(tr("Keys"));
    // The two-argument arg() fills both places in one pass. Chained calls would search the
    // inserted text again, so a "%2" inside a translation would be taken for a marker. The rows
    // below rely on the same form.
    text += QStringLiteral("<table cellpadding=\"3\"><tr><th align=\"left\">%1</th>"
                           "<th align=\"left\">%2</th></tr>")
                .arg(tr("Key").toHtmlEscaped(), tr("What it does").toHtmlEscaped());
    for (const KeyRow &row : keyRows()) {
        text += QStringLiteral("<tr><td valign=\"top\"><b>%1</b></td><td>%2</td></tr>")
                    .arg(row.keys.toHtmlEscaped(), row.action.toHtmlEscaped());
    }
    text += QStringLiteral("</table>");
    return text;
}

void HelpWindow::open(const QRect &board)
{
    // A window already on show keeps its place and focus, so pressing the key again does not undo
    // where the player moved it. Placing comes before show(), so that the first move and resize
    // events reach the filter placeBeside() may install to measure the real frame.
    if (!isVisible()) {
        if (const QWidget *main = parentWidget())
            placeBeside(this, main, board);
        // Otherwise a reopened window could keep the focus on the button last used, and the arrow
        // keys would not scroll the text.
        m_text->setFocus();
    }
    show();
    raise();
    activateWindow();
}

void HelpWindow::keyPressEvent(QKeyEvent *event)
{
    // A key pressed in a child widget arrives here just when that child ignores it. Escape with a
    // modifier goes on to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The window does not set WA_DeleteOnClose, so closing merely hides it and open() can show it
// again.
void HelpWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // The keys go back to the game, even where no window manager hands them back.
    if (parentWidget() && parentWidget()->isVisible())
        parentWidget()->activateWindow();
}
