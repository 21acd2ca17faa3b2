#pragma once

#include "PlayedGame.h"

#include <QDialog>

#include <vector>

class GameRecorder;
class KeptGames;
class QLabel;
class QPushButton;
class QVBoxLayout;
class RecordsChart;

// The records at a glance: the figures, a line each as `--statistics` prints
// them (or why they cannot be read), a chart of the games by their number of
// matches, and the list of the games kept, to review one of them. Each figure
// is a label, which a screen reader reads by its text. It shows the recorder's
// figures whenever they change, and the list with them, so it follows every
// game that ends while it is open. Close is the default button; Reset asks
// first, then moves the file aside: the figures start afresh and nothing is
// deleted.
class StatisticsWindow : public QDialog
{
    Q_OBJECT

public:
    StatisticsWindow(GameRecorder &recorder, QWidget *parent);

    // Shows the recorder's figures of now.
    void showFigures();
    // Asks whether to reset, in a box opened over this window.
    void reset();

    RecordsChart *chart() const { return m_chart; }
    KeptGames *games() const { return m_games; }

signals:
    void reviewAsked(const PlayedGame &game);

protected:
    // The list is read while the window is up: a closed one reads no file.
    void showEvent(QShowEvent *event) override;

private:
    void resetAnswered(int answer);

    GameRecorder &m_recorder;
    QVBoxLayout *m_figures = nullptr;
    std::vector<QLabel *> m_lines;
    RecordsChart *m_chart = nullptr;
    KeptGames *m_games = nullptr;
    QPushButton *m_reset = nullptr;
};
