#include "GameShortcuts.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QString>
#include <QWidget>

namespace {

// A shortcut acts once per press, as a button pressed by Space does. It works
// whichever of the program's windows the system counts as active, and a modal
// box holds it back as it does clicks.
QShortcut *gameShortcut(QWidget *window, const QKeySequence &keys)
{
    auto *s = new QShortcut(keys, window);
    s->setContext(Qt::ApplicationShortcut);
    s->setAutoRepeat(false);
    return s;
}

} // namespace

void addGameShortcuts(QWidget *window, QAbstractButton *newPlayers, QAbstractButton *startOver,
    const std::function<void()> &hint, const std::function<void()> &scores)
{
    const auto shortcut = [window](const QKeySequence &keys) { return gameShortcut(window, keys); };
    const QKeySequence newKey(Qt::CTRL | Qt::Key_N);
    const QKeySequence startOverKey(Qt::Key_F5);
    QObject::connect(shortcut(newKey), &QShortcut::activated, newPlayers, &QAbstractButton::click);
    QObject::connect(
        shortcut(startOverKey), &QShortcut::activated, startOver, &QAbstractButton::click);
    QObject::connect(shortcut(quitKey()), &QShortcut::activated, window, &QWidget::close);
    // A capital H is the same letter.
    for (const QKeySequence &hintKey :
        {QKeySequence(Qt::Key_H), QKeySequence(Qt::SHIFT | Qt::Key_H)})
        QObject::connect(shortcut(hintKey), &QShortcut::activated, window, hint);
    QObject::connect(
        shortcut(QKeySequence(Qt::CTRL | Qt::Key_H)), &QShortcut::activated, window, scores);

    //: %1 is the shortcut, as in "Ctrl+N".
    newPlayers->setToolTip(QCoreApplication::translate("GameShortcuts", "Draw new players (%1)")
                               .arg(newKey.toString(QKeySequence::NativeText)));
    //: %1 is the shortcut, as in "F5".
    startOver->setToolTip(
        QCoreApplication::translate("GameShortcuts", "Start over with the same players (%1)")
            .arg(startOverKey.toString(QKeySequence::NativeText)));
}

void addKnownResultsShortcut(QWidget *window, const std::function<void()> &toggle)
{
    for (const QKeySequence &keys : {QKeySequence(Qt::Key_D), QKeySequence(Qt::SHIFT | Qt::Key_D)})
        QObject::connect(gameShortcut(window, keys), &QShortcut::activated, window, toggle);
}

void addHelpShortcut(QWidget *window, const std::function<void()> &help)
{
    QObject::connect(
        gameShortcut(window, QKeySequence(Qt::Key_F1)), &QShortcut::activated, window, help);
}

void addClearPicksShortcut(QWidget *window, const std::function<void()> &clear)
{
    QShortcut *s = gameShortcut(window, QKeySequence(Qt::Key_Escape));
    s->setContext(Qt::WindowShortcut);
    QObject::connect(s, &QShortcut::activated, window, clear);
}

void addReviewShortcut(QWidget *window, const std::function<void()> &review)
{
    for (const QKeySequence &keys : {QKeySequence(Qt::Key_R), QKeySequence(Qt::SHIFT | Qt::Key_R)})
        QObject::connect(gameShortcut(window, keys), &QShortcut::activated, window, review);
}
