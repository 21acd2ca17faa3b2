#pragma once

#include "GameFlow.h"
#include "ModelView.h"
#include "Puzzle.h"
#include "QtPlatform.h"

#include <QMetaObject>
#include <QWidget>

#include <array>
#include <memory>

class FormAccessibility;
class FormRecords;
class HelpWindow;
class HintPanel;
class KnownResultsWindow;
class QCloseEvent;
class QEvent;
class QLabel;
class QListWidget;
class QPaintEvent;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QRect;
class QShowEvent;
class QStatusBar;
class ReviewWindow;
class StringGrid;

// The main window. It owns the puzzle and forwards every event to it, as a
// request of the game's flow, which runs it now or once the match being
// played is over; the controls only mirror the puzzle's state (board, player
// rows, counter, log), refreshed by mirror() after each handler and whenever
// the puzzle has the window paint in the middle of one.
class TForm1 : public QWidget, private ModelView
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    void FormActivate();
    void PlayerGridClick(QObject *Sender);
    void PlayerGridDrawCell(
        QObject *Sender, QPainter *Canvas, int ACol, int ARow, const QRect &Rect);
    void NewBtnClick();
    void RestartBtnClick();
    void SolveBtnClick();
    void RankGridDrawCell(QObject *Sender, QPainter *Canvas, int ACol, int ARow, const QRect &Rect);
    // Shows in the status bar what the results leave open and a match to try.
    void showHint();

    // StringGrid3 to StringGrid10: board rows 0 to 7.
    const std::array<StringGrid *, Board::Rows> &boardGrids() const { return RankGrids; }

    Puzzle &puzzle() { return m_puzzle; }
    QtPlatform &platform() { return m_platform; }
    GameFlow &flow() { return m_flow; }
    // The "Known results" window, which D opens and closes.
    KnownResultsWindow *knownResults() const { return m_knownResults; }
    // The part of the window that the program's other windows may cover where
    // the screen has no room beside it: the board, right of the other controls
    // and above the status bar.
    QRect boardArea() const;
    // The "Review" window of the game that ended last, which R opens; none
    // before R first finds a game to review.
    ReviewWindow *review() const { return m_review; }
    void showReview();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The controls; tests and users' tools find them by object name.
    QPlainTextEdit *Memo1;
    QPushButton *SolveBtn;
    QListWidget *ListBox1;
    StringGrid *PlayerGrid1;
    StringGrid *PlayerGrid2;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    StringGrid *StringGrid3;
    StringGrid *StringGrid4;
    StringGrid *StringGrid5;
    StringGrid *StringGrid6;
    StringGrid *StringGrid7;
    StringGrid *StringGrid8;
    StringGrid *StringGrid9;
    StringGrid *StringGrid10;
    QPushButton *RestartBtn;
    QPushButton *NewBtn;
    QStatusBar *StatusBar1;
    QLabel *Label4;
    QLabel *Label5;
    QLabel *MatchLbl;
    QLabel *Label7;

    void showModel() override { mirror(); }
    QWidget *playerRow(int row) const override;

    void createControls();
    void wireControls();
    // What each request does, when the game's flow runs it.
    void run(const Request &request);
    // The one place where a closed verdict box leads on: a new puzzle.
    void verdictClosed();
    // After each handler, its pause included: tells of a game that ended.
    void handled();
    void quit();
    void mirror();
    void mirrorLog();
    ReviewWindow *reviewWindow();
    // Shows `note` in the status bar for as long as a hint lasts.
    void showNote(const QString &note);
    // The memo or the log when it has the focus and the window shows focus
    // cues (or, at start-up, the memo): the form rings it, as the style draws
    // no focus frame for them.
    QWidget *ringedFocus() const;
    QRect focusRing(const QWidget *control) const;

    QtPlatform m_platform;
    Puzzle m_puzzle;
    GameFlow m_flow;
    std::array<StringGrid *, Board::Rows> RankGrids {};
    std::unique_ptr<FormAccessibility> m_accessibility;
    HintPanel *m_hintPanel = nullptr;
    KnownResultsWindow *m_knownResults = nullptr;
    HelpWindow *m_help = nullptr;
    ReviewWindow *m_review = nullptr;
    int m_hintMatches = 0; // the match count the hint was made for
    std::unique_ptr<FormRecords> m_records;
    bool m_shown = false;
    bool m_quitting = false;
    // Until the focus first moves within the window, the memo shows that it
    // has it, so that a keyboard player sees where Tab starts.
    bool m_focusAtStart = true;
    QMetaObject::Connection m_focusWatch;
};
