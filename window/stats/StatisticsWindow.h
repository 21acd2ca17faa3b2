#pragma once

#include <QDialog>

#include <vector>

class GameRecorder;
class QLabel;
class QPushButton;
class QVBoxLayout;
class RecordsChart;

// The records at a glance: the figures, a line each as `--statistics` prints
// them, and a chart of the games by their number of matches. Each figure is a
// label, which a screen reader reads by its text. Reset asks first, then moves
// the file aside: the figures start afresh and nothing is deleted.
class StatisticsWindow : public QDialog
{
    Q_OBJECT

public:
    StatisticsWindow(GameRecorder &recorder, QWidget *parent);

    // Reads the records again and shows them.
    void refresh();
    void reset();

    RecordsChart *chart() const { return m_chart; }

private:
    GameRecorder &m_recorder;
    QVBoxLayout *m_figures = nullptr;
    std::vector<QLabel *> m_lines;
    RecordsChart *m_chart = nullptr;
    QPushButton *m_reset = nullptr;
};
