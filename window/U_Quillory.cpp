#include "U_Quillory.h"

#include "AccessibleFactory.h"
#include "BlockedClose.h"
#include "DestroyWatch.h"
#include "FixedSize.h"
#include "FormAccessibility.h"
#include "FormRecords.h"
#include "GameShortcuts.h"
#include "HelpWindow.h"
#include "HintPanel.h"
#include "KnownResultsWindow.h"
#include "ProgramIcon.h"
#include "PuzzleTexts.h"
#include "ReviewWindow.h"
#include "StringGrid.h"
#include "Translations.h"
#include "VorkelUtils.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMetaObject>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QStatusBar>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

constexpr int ClientWidth = 632;
constexpr int ClientHeight = 448;
constexpr int FocusRingWidth = 2;

QFont arial(int pixelSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
    , m_platform(*this, *this)
    , m_puzzle(m_platform)
    , m_flow(*this, m_puzzle,
          {[this](const Request &request) { run(request); }, [this] { mirror(); },
              [this] { verdictClosed(); }, [this] { handled(); }, [this] { quit(); }})
    , m_records(std::make_unique<FormRecords>(
          *this, m_puzzle, [this](const QString &note) { showNote(note); }))
{
    // Before the first accessible event, which fixes the window's interface.
    installAccessibleFactory();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("The Quillory"));
    // The icon theme's icon for the application id, as installed; from the build
    // tree, the program's own copy. The verdict box, a child, shows it too.
    setWindowIcon(programIcon(QStringLiteral(QUILLORY_APP_ID)));
    // A fixed size: nothing to maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(arial(11));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    setAutoFillBackground(true);
    setFixedSize(ClientWidth, ClientHeight);
    keepFixedSize(this);

    createControls();

    wireControls();
    connect(m_records.get(), &FormRecords::reviewAsked, this, [this](const PlayedGame &game) {
        installEnglishForms();
        reviewWindow()->showGame(game, boardArea());
    });

    // Centred on the screen; on one too small for it, the top-left corner
    // (and so the title bar) stays on the screen, for the window to be moved.
    if (QScreen *s = screen()) {
        const QRect area = s->availableGeometry();
        const QPoint centred = area.center() - rect().center();
        move(std::max(centred.x(), area.left()), std::max(centred.y(), area.top()));
    }
}

TForm1::~TForm1()
{
    // Hiding the window as QWidget's destructor does moves the focus.
    disconnect(m_focusWatch);
}

void TForm1::createControls()
{
    // Created bottom to top: a later control lies above the earlier ones.
    auto label = [this](const char *name, const QString &caption, int x, int y, int pixelSize) {
        auto *l = new QLabel(caption, this);
        l->setObjectName(QLatin1String(name));
        if (pixelSize)
            l->setFont(arial(pixelSize));
        l->move(x, y);
        l->adjustSize();
        return l;
    };
    auto button = [this](const char *name, const QString &caption, int x, int y) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(x, y, 89, 25);
        return b;
    };
    auto grid = [this](const char *name, int x, int y) {
        auto *g = new StringGrid(this);
        g->setObjectName(QLatin1String(name));
        g->setColCount(Puzzle::Players);
        g->setGeometry(x, y, 209, 33);
        return g;
    };

    Label1 = label("Label1", tr("VS."), 184, 200, 19);
    //: Over the board of partial rankings, followed by "High to low".
    Label2 = label("Label2", tr("Known Ranks "), 352, 24, 0);
    Label3 = label("Label3", tr("High to low"), 496, 24, 0);
    Label4 = label("Label4", tr("Player #1"), 16, 176, 13);
    Label5 = label("Label5", tr("Player #2"), 16, 232, 13);
    MatchLbl = label("MatchLbl", PuzzleTexts::number(0), 248, 278, 19);
    //: After the count of matches played.
    Label7 = label("Label7", tr("Matches"), 278, 280, 16);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(16, 16, 289, 137);
    //: The instructions: nine lines in a box 289 pixels wide. Keep the lines short.
    Memo1->setPlainText(tr("8 tennis players must be ranked playing less than \n"
                           "20 matches.  You may assume that  if player A \n"
                           "defeats player B and player B defeats player C, \n"
                           "then player A would defeat player C even though \n"
                           "they do not actually play the match. \n"
                           "\n"
                           "Select a player from each row below to define \n"
                           "each match.   The grids at right will display partial \n"
                           "rankings based on matches played"));
    Memo1->setReadOnly(true);
    Memo1->setTabChangesFocus(true);
    QPalette memo = Memo1->palette();
    memo.setColor(QPalette::Base, Qt::yellow);
    memo.setColor(QPalette::Text, Qt::black);
    Memo1->setPalette(memo);

    //: The buttons are 89 pixels wide.
    SolveBtn = button("SolveBtn", tr("Solve"), 248, 320);
    // No key: it would give the attempt away.
    SolveBtn->setToolTip(tr("Let the program rank the players by merge sort"));

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(16, 272, 209, 137);
    ListBox1->setUniformItemSizes(true);

    PlayerGrid1 = grid("PlayerGrid1", 96, 167);
    PlayerGrid2 = grid("PlayerGrid2", 96, 223);
    StringGrid3 = grid("StringGrid3", 360, 48);
    StringGrid4 = grid("StringGrid4", 360, 95);
    StringGrid5 = grid("StringGrid5", 360, 142);
    StringGrid6 = grid("StringGrid6", 359, 189);
    StringGrid7 = grid("StringGrid7", 359, 235);
    StringGrid8 = grid("StringGrid8", 359, 282);
    StringGrid9 = grid("StringGrid9", 359, 329);
    StringGrid10 = grid("StringGrid10", 359, 376);

    RestartBtn = button("RestartBtn", tr("Start over"), 248, 352);
    NewBtn = button("NewBtn", tr("New  players"), 248, 384);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setGeometry(0, 429, ClientWidth, 19);
    m_hintPanel = new HintPanel(
        tr("The Quillory  \u00b7  rank eight players in under 20 matches  \u00b7  H for a hint"),
        StatusBar1);
    StatusBar1->addWidget(m_hintPanel, 1);

    QWidget *tabOrder[] = {Memo1, SolveBtn, ListBox1, PlayerGrid1, PlayerGrid2, StringGrid3,
        StringGrid4, StringGrid5, StringGrid6, StringGrid7, StringGrid8, StringGrid9, StringGrid10,
        RestartBtn, NewBtn};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

    RankGrids = {StringGrid3, StringGrid4, StringGrid5, StringGrid6, StringGrid7, StringGrid8,
        StringGrid9, StringGrid10};
    m_accessibility = std::make_unique<FormAccessibility>(
        FormAccessibility::Controls {Memo1, SolveBtn, RestartBtn, NewBtn, ListBox1,
            {PlayerGrid1, PlayerGrid2}, {Label4, Label5}, RankGrids, MatchLbl, StatusBar1, this});
    m_accessibility->describeState(m_puzzle);
}

void TForm1::wireControls()
{
    using Kind = Request::Kind;
    const std::pair<QPushButton *, Kind> buttons[]
        = {{SolveBtn, Kind::Solve}, {RestartBtn, Kind::StartOver}, {NewBtn, Kind::NewPlayers}};
    for (const auto &[button, kind] : buttons) {
        connect(button, &QPushButton::clicked, this, [this, kind = kind] { m_flow.ask({kind}); });
        button->installEventFilter(this);
    }
    addGameShortcuts(
        this, NewBtn, RestartBtn, [this] { m_flow.ask({Kind::Hint}); },
        [this] { m_flow.ask({Kind::Statistics}); });
    m_knownResults = new KnownResultsWindow(this);
    addKnownResultsShortcut(this, [this] { m_flow.ask({Kind::KnownResults}); });
    addReviewShortcut(this, [this] { m_flow.ask({Kind::Review}); });
    // Help changes nothing in the game: it opens at once, even during a match.
    // It is made when first asked for, so that it costs the start-up nothing.
    addHelpShortcut(this, [this] {
        if (!m_help)
            m_help = new HelpWindow(this);
        m_help->open(boardArea());
    });
    addClearPicksShortcut(this, [this] { m_flow.ask({Kind::ClearPicks}); });
    m_focusWatch
        = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
              if (old == Memo1 && now && now->window() == this)
                  m_focusAtStart = false;
              for (QWidget *w : {old, now}) {
                  if (w == Memo1 || w == ListBox1)
                      update(focusRing(w));
              }
          });
    for (StringGrid *grid : {PlayerGrid1, PlayerGrid2}) {
        connect(grid, &StringGrid::Click, this, [this, grid] { PlayerGridClick(grid); });
        connect(grid, &StringGrid::DrawCell, this,
            [this, grid](QPainter *canvas, int col, int row, const QRect &rect) {
                PlayerGridDrawCell(grid, canvas, col, row, rect);
            });
    }
    for (StringGrid *grid : RankGrids) {
        connect(grid, &StringGrid::DrawCell, this,
            [this, grid](QPainter *canvas, int col, int row, const QRect &rect) {
                RankGridDrawCell(grid, canvas, col, row, rect);
            });
    }
}

QRect TForm1::boardArea() const
{
    int left = 0;
    for (const QWidget *control :
        std::initializer_list<const QWidget *> {Memo1, SolveBtn, ListBox1, PlayerGrid1, PlayerGrid2,
            Label1, RestartBtn, NewBtn, Label4, Label5, MatchLbl, Label7})
        left = std::max(left, control->geometry().right() + 1);
    return QRect(QPoint(left, 0), QPoint(width() - 1, StatusBar1->y() - 1));
}

QWidget *TForm1::playerRow(int row) const
{
    return row == 1 ? PlayerGrid1 : PlayerGrid2;
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The window counts as activated once it is first shown, whether or not
    // the window system reports it.
    if (!m_shown) {
        m_shown = true;
        closeWhenDestroyed(this);
        // Qt drops a close of the window while the verdict box blocks it.
        watchBlockedClose(this, [this] { m_flow.ask({Request::Kind::Close}); });
        QMetaObject::invokeMethod(this, &TForm1::FormActivate, Qt::QueuedConnection);
    }
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // A close waits for the match being played, as any request does.
    if (m_quitting || m_flow.idle()) {
        QWidget::closeEvent(event);
        return;
    }
    event->ignore();
    m_flow.ask({Request::Kind::Close});
}

void TForm1::quit()
{
    m_quitting = true;
    close();
}

void TForm1::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QWidget *control = ringedFocus();
    if (!control)
        return;
    QPainter painter(this);
    const QRegion ring = QRegion(focusRing(control)) - QRegion(control->geometry());
    for (const QRect &part : ring)
        painter.fillRect(part, palette().color(QPalette::Highlight));
}

QWidget *TForm1::ringedFocus() const
{
    for (QWidget *control : {static_cast<QWidget *>(Memo1), static_cast<QWidget *>(ListBox1)}) {
        const bool cues
            = testAttribute(Qt::WA_KeyboardFocusChange) || (control == Memo1 && m_focusAtStart);
        if (control->hasFocus() && cues)
            return control;
    }
    return nullptr;
}

QRect TForm1::focusRing(const QWidget *control) const
{
    return control->geometry().adjusted(
        -FocusRingWidth, -FocusRingWidth, FocusRingWidth, FocusRingWidth);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    // Enter or Return presses the focused button, as Space does; a button
    // outside a dialog would ignore it.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        auto *button = qobject_cast<QPushButton *>(watched);
        if (button && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (!key->isAutoRepeat())
                button->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::FormActivate()
{
    m_puzzle.FormActivate();
    for (StringGrid *grid : RankGrids)
        SizeGridToCells(grid);
    SizeGridToCells(PlayerGrid1);
    SizeGridToCells(PlayerGrid2);
    mirror();
}

void TForm1::PlayerGridClick(QObject *Sender)
{
    auto *grid = static_cast<StringGrid *>(Sender);
    m_flow.ask({Request::Kind::Pick, grid == PlayerGrid1 ? 1 : 2, grid->Col()});
}

void TForm1::NewBtnClick()
{
    m_flow.ask({Request::Kind::NewPlayers});
}

void TForm1::RestartBtnClick()
{
    m_flow.ask({Request::Kind::StartOver});
}

void TForm1::SolveBtnClick()
{
    m_flow.ask({Request::Kind::Solve});
}

void TForm1::run(const Request &request)
{
    switch (request.kind) {
    case Request::Kind::Pick:
        m_puzzle.PlayerGridClick(request.row, request.col);
        break;
    case Request::Kind::Solve:
        m_puzzle.SolveBtnClick();
        break;
    case Request::Kind::StartOver:
        m_puzzle.RestartBtnClick();
        break;
    case Request::Kind::NewPlayers:
        m_puzzle.NewBtnClick();
        break;
    case Request::Kind::ClearPicks:
        m_puzzle.clearPicks();
        break;
    case Request::Kind::Hint:
        showHint();
        return;
    case Request::Kind::KnownResults:
        m_knownResults->toggle(boardArea());
        m_accessibility->knownResultsShown(m_knownResults->isVisible());
        return;
    case Request::Kind::Statistics:
        m_records->showStatistics();
        return;
    case Request::Kind::Review:
        showReview();
        return;
    case Request::Kind::Close:
        quit();
        return;
    }
    mirror();
}

void TForm1::verdictClosed()
{
    // Closing the verdict box hands the focus back to this window, which is an
    // activation: a new puzzle. The focus goes back to where it was, for the
    // keyboard to carry on, even where no window manager hands it back.
    FormActivate();
    activateWindow();
}

void TForm1::handled()
{
    // The game that ended is told of before the requests that waited go on.
    m_records->handlerDone();
    if (m_review)
        m_review->follow(m_puzzle);
}

void TForm1::showHint()
{
    installEnglishForms(); // should a hint come before the window has installed them
    showNote(PuzzleTexts::hint(m_puzzle.showHint()));
}

void TForm1::showReview()
{
    installEnglishForms();
    if (!m_puzzle.lastGame()) {
        showNote(tr("No game to review yet: finish one, or give one up with Solve."));
        return;
    }
    reviewWindow()->showLastGame(m_puzzle, boardArea());
}

ReviewWindow *TForm1::reviewWindow()
{
    // Made when first asked for: its table's code stays out of the start-up.
    if (!m_review) {
        m_review = new ReviewWindow(this);
        m_review->follow(m_puzzle);
    }
    return m_review;
}

void TForm1::showNote(const QString &note)
{
    m_hintMatches = m_puzzle.matchCount();
    m_hintPanel->showHint(note);
    m_accessibility->announce(note);
}
