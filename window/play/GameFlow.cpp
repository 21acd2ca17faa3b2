#include "GameFlow.h"

#include "DestroyWatch.h"
#include "FixedSize.h"
#include "GameShortcuts.h"
#include "HeldKeyDrop.h"
#include "Puzzle.h"
#include "PuzzleTexts.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QShortcut>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {

// How long the cleared picks show before what waited for the match acts.
constexpr int ClearedPicksShown = 150;

bool isClose(const Request &request)
{
    return request.kind == Request::Kind::Close;
}

} // namespace

GameFlow::GameFlow(QWidget &window, Puzzle &puzzle, Hooks hooks)
    : m_window(window), m_puzzle(puzzle), m_hooks(std::move(hooks))
{
    m_pause.setSingleShot(true);
    // A coarse timer may end the half-second up to 5% early.
    m_pause.setTimerType(Qt::PreciseTimer);
    connect(&m_pause, &QTimer::timeout, this, &GameFlow::pauseEnded);
    m_next.setSingleShot(true);
    connect(&m_next, &QTimer::timeout, this, &GameFlow::handOnNext);
}

GameFlow::~GameFlow() = default;

bool GameFlow::idle() const
{
    return m_state == State::Idle && m_waiting.empty();
}

void GameFlow::ask(const Request &request)
{
    if (m_state == State::Verdict) {
        if (isClose(request)) {
            m_closeAsked = true;
            m_box->close();
        }
        return;
    }
    if (!idle()) {
        m_waiting.push_back(request);
        return;
    }
    runNow(request);
}

void GameFlow::runNow(const Request &request)
{
    m_hooks.run(request);
    if (const auto pause = m_puzzle.pendingPause()) {
        m_state = State::Paused;
        // The board after the match, and the line it selected, show during the pause.
        m_hooks.mirror();
        const int ms = m_pauseOverride.value_or(*pause);
        // No pause is no pause: the rest is played at once.
        if (ms == 0)
            pauseEnded();
        else
            m_pause.start(ms);
        return;
    }
    m_hooks.handled();
    if (!m_waiting.empty())
        m_next.start(0);
}

void GameFlow::pauseEnded()
{
    const std::optional<Verdict> verdict = m_puzzle.resume();
    m_hooks.mirror();
    if (verdict) {
        // What waited was aimed at a game that is over now.
        m_closeAsked = std::any_of(m_waiting.begin(), m_waiting.end(), isClose);
        m_waiting.clear();
        openVerdict(*verdict);
        return;
    }
    m_state = State::Idle;
    m_hooks.handled();
    if (std::any_of(m_waiting.begin(), m_waiting.end(), isClose)) {
        m_waiting.clear();
        m_hooks.quit();
    } else if (!m_waiting.empty()) {
        // The cleared picks show, and a screen reader tells of them, before
        // what waited acts: a pick of the player just cleared would otherwise
        // come before the reader has seen it cleared, and go unspoken.
        m_next.start(ClearedPicksShown);
    }
}

void GameFlow::handOnNext()
{
    if (m_state != State::Idle || m_waiting.empty())
        return;
    const Request request = m_waiting.front();
    m_waiting.pop_front();
    runNow(request);
}

void GameFlow::openVerdict(const Verdict &verdict)
{
    m_state = State::Verdict;
    auto *box = new QMessageBox(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
        PuzzleTexts::verdict(verdict), QMessageBox::Ok, &m_window);
    m_box = box;
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    // Enter and Escape both close it.
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Ok);
    // Minimized, it would take the blocked window along; it has a fixed size.
    box->setWindowFlags(
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The window's own keys are blocked behind the box, but for the one that quits.
    auto *quit = new QShortcut(quitKey(), box);
    connect(quit, &QShortcut::activated, this, [this] { ask({Request::Kind::Close}); });
    connect(box, &QDialog::finished, this, &GameFlow::verdictClosed);
    closeWhenDestroyed(box);
    keepFixedSize(box);
    // The repeats of a key held down on the box act on nothing once it has gone.
    m_heldKey = std::make_unique<HeldKeyDrop>(box->windowHandle());
    box->open();
}

void GameFlow::verdictClosed()
{
    m_heldKey->drop();
    m_state = State::Idle;
    m_puzzle.verdictClosed();
    if (std::exchange(m_closeAsked, false)) {
        m_hooks.quit();
        return;
    }
    m_hooks.boxClosed();
    m_hooks.handled();
}
