/*
 * Supplies the key descriptions as data, built afresh at each call. HelpWindow::html() turns each
 * entry into one table row, in the order given here. Nothing in this code binds a key, so changing
 * a shortcut means changing its handler as well as its row.
 */
#include "KeysTable.h"

#include <QCoreApplication>

// The texts' context for translation.
class KeysTable
{
    // Gives the class a static tr() without making it a QObject.
    Q_DECLARE_TR_FUNCTIONS(KeysTable)
};

QList<KeyRow> keyRows()
{
    // The strings are translated as the list is built: a static table could be filled before the
    // translator is installed and would then stay untranslated. They are plain text, since html()
    // escapes them, and a "<b>" in one would show as those characters. The 1680 in the hint's
    // sample fits eight players of whom four already form a chain: 8! / 4! = 40320 / 24 = 1680.
    return {
        {KeysTable::tr("Tab, Shift+Tab"), KeysTable::tr("Move the focus from control to control")},
        {KeysTable::tr("Left, Right, Home, End"),
            KeysTable::tr(
                "In a player row: move the current cell and pick the player there, as a click "
                "does")},
        {KeysTable::tr("Ctrl+Left, Ctrl+Right, Ctrl+Home, Ctrl+End"),
            KeysTable::tr(
                "In a player row: move the current cell without picking, to pass over players")},
        {KeysTable::tr("Space, Enter"),
            KeysTable::tr(
                "In a player row: pick the player in the current cell; on a button: press it; in "
                "the verdict box: close it")},
        {KeysTable::tr("Escape"),
            KeysTable::tr("Take back the current picks: nothing is played or counted")},
        {KeysTable::tr("Ctrl+N"), KeysTable::tr("New players, as the \"New  players\" button")},
        {KeysTable::tr("F5"), KeysTable::tr("Start over, as the \"Start over\" button")},
        {KeysTable::tr("Ctrl+Q"), KeysTable::tr("Close the window and quit")},
        {KeysTable::tr("H, Shift+H"),
            KeysTable::tr(
                "A hint in the status bar for ten seconds or until the next match: how many "
                "rankings of the players are still possible, how many more matches best play "
                "needs at most to complete the ranking whatever the hidden order (a lucky game can "
                "take fewer), and a match that keeps that, the one of them that splits the "
                "rankings most evenly (the first in the letters' order where several do), such as "
                "\"1680 rankings are still possible: best play needs at most 12 more matches. Try "
                "C against F.\" A match whose result is known never keeps it. It counts no match; "
                "the status bar's credit names the key")},
        {KeysTable::tr("Ctrl+H"),
            KeysTable::tr(
                "The Statistics window: the figures of the games kept so far and a chart of them")},
        {KeysTable::tr("D, Shift+D"),
            KeysTable::tr(
                "Open or close the \"Known results\" window, beside the main window where the "
                "screen has room")},
        {KeysTable::tr("F1"), KeysTable::tr("This help, \"How to play\", with the About box")},
        {KeysTable::tr("R, Shift+R"),
            KeysTable::tr(
                "Open the \"Review\" window of the last game that ended, finished or given up "
                "with Solve after a match or more")},
    };
}
