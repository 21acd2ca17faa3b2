#pragma once

#include "PlayedGame.h"
#include "RecordWorker.h"

#include <QString>
#include <QWidget>

class KeptGamesModel;
class QPushButton;
class QTableView;

// The list of the games kept, newest first, a row each (the date and time it
// was kept, its matches, the program's count, how it ended), with a Review
// button for the one selected; games kept without their matches cannot be
// reviewed. The file is read whole on a thread of its own, never the window's;
// a read asked for while one runs is done once that one is over. A new list
// keeps the same game selected, if it is still there, else the newest. It
// lists the newest Listed games, so that a file of a million costs the window
// no memory to speak of; `quillory --review N` reaches every one.
class KeptGames : public QWidget
{
    Q_OBJECT

public:
    static constexpr std::size_t Listed = 1000;

    explicit KeptGames(QWidget *parent);

    // Reads the list again from the file at `path`.
    void reread(const QString &path);

    QTableView *list() const { return m_list; }
    KeptGamesModel *model() const { return m_model; }
    QPushButton *reviewButton() const { return m_review; }
    // Whether a read is asked for or running.
    bool reading() const { return m_reading; }

signals:
    void reviewAsked(const PlayedGame &game);

private:
    void selectionChanged();
    void review();
    int currentRow() const;

    QTableView *m_list = nullptr;
    KeptGamesModel *m_model = nullptr;
    QPushButton *m_review = nullptr;
    bool m_reading = false;
    QString m_again; // the path to read once the read running is over
    // Last, so that it ends first, while what its tasks use still exists.
    RecordWorker m_worker;
};
