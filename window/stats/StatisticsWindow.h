#pragma once

#include <QDialog>

#include <vector>

class GameRecorder;
class QLabel;
class QPushButton;
class QVBoxLayout;
class RecordsChart;

// The records at a glance: the figures, a line each as `--statistics` prints
// them (or why they cannot be read), and a chart of the games by their number
// of matches. Each figure is a label, which a screen reader reads by its
// text. It shows the recorder's figures whenever they change, so it follows
// every game that ends while it is open. Close is the default button; Reset
// asks first, then moves the file aside: the figures start afresh and nothing
// is deleted.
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

private:
    void resetAnswered(int answer);

    GameRecorder &m_recorder;
    QVBoxLayout *m_figures = nullptr;
    std::vector<QLabel *> m_lines;
    RecordsChart *m_chart = nullptr;
    QPushButton *m_reset = nullptr;
};
