#pragma once

#include <QRect>
#include <QWidget>

class QCloseEvent;
class QKeyEvent;
class QPushButton;
class QTextBrowser;

// The "How to play" window that F1 opens: the rules in the player's words,
// what the window shows, and the keys as README lists them (keyRows()), in a
// read-only text that a screen reader reads. Its About button opens the About
// box. Neither holds up the game: both are shown, not exec'd. Escape closes it.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *mainWindow);

    // Shows the window beside the main window (see placeBeside), over `board`
    // (in the main window's coordinates) only where the screen has no room
    // beside it; brings it to the front if it is open.
    void open(const QRect &board);
    // The text as HTML, in the user's language.
    static QString html();

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QTextBrowser *m_text;
    QPushButton *m_about;
    QPushButton *m_close;
};
