/*
 * Builds the dialog once, then refills the same widgets from the recorder through showFigures(),
 * first at the end of the constructor and then at each figuresChanged. The list of kept games is
 * reread only while the window is visible, and showEvent() makes up for changes missed while it
 * was hidden. A reset runs without blocking: reset() opens a question, resetAnswered() passes a
 * yes to the recorder, and a failure comes back through movedAside with its reason.
 */
#include "StatisticsWindow.h"

#include "GameRecorder.h"
#include "KeptGames.h"
#include "RecordTexts.h"
#include "RecordsChart.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

StatisticsWindow::StatisticsWindow(GameRecorder &recorder, QWidget *parent)
    : QDialog(parent), m_recorder(recorder)
{
    setObjectName(QStringLiteral("StatisticsWindow"));
    setWindowTitle(tr("Statistics"));
    auto *layout = new QVBoxLayout(this);
    m_figures = new QVBoxLayout;
    layout->addLayout(m_figures);
    m_chart = new RecordsChart(this);
    // The chart and the list have the same stretch, so they share spare height while the figures
    // and buttons keep theirs.
    layout->addWidget(m_chart, 1);
    m_games = new KeptGames(this);
    connect(m_games, &KeptGames::reviewAsked, this, &StatisticsWindow::reviewAsked);
    layout->addWidget(m_games, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton *close = buttons->button(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("CloseBtn"));
    close->setDefault(true);
    m_reset = buttons->addButton(tr("Reset..."), QDialogButtonBox::ResetRole);
    m_reset->setObjectName(QStringLiteral("ResetBtn"));
    m_reset->setToolTip(tr("Start the records afresh; the old file is kept beside"));
    // Return never resets, even with the focus on Reset: only a click or Space does.
    m_reset->setAutoDefault(false);
    // Close has the reject role, so the box reports it as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    connect(m_reset, &QPushButton::clicked, this, &StatisticsWindow::reset);
    layout->addWidget(buttons);
    connect(&m_recorder, &GameRecorder::figuresChanged, this, &StatisticsWindow::showFigures);
    connect(&m_recorder, &GameRecorder::movedAside, this, [this](const QString &why) {
        // An empty reason means the move succeeded, which needs no message.
        if (why.isEmpty())
            return;
        auto *box = new QMessageBox(QMessageBox::Warning, tr("Reset the statistics"),
            tr("The records were not reset: %1.").arg(why), QMessageBox::Ok, this);
        // open() returns at once, so the box has to free itself when it is closed.
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });
    // Comes last, since it uses the chart and the Reset button made above.
    showFigures();
}

void StatisticsWindow::showFigures()
{
    const QString error = m_recorder.readError();
    // An error takes the place of all the figures with a single line.
    const QStringList lines = error.isEmpty() ? RecordTexts::figureLines(m_recorder.figures())
                                              : QStringList {RecordTexts::cannotRead(error)};
    // Labels are added but never removed. If 6 lines give way to one error line, the loop below
    // empties and hides the other 5, and a later good read shows them again.
    while (m_lines.size() < std::size_t(lines.size())) {
        auto *label = new QLabel(this);
        // The size is taken before the label is added, so names count from Figure1.
        label->setObjectName(QStringLiteral("Figure%1").arg(m_lines.size() + 1));
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setWordWrap(true);
        m_figures->addWidget(label);
        m_lines.push_back(label);
    }
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const bool used = i < std::size_t(lines.size());
        m_lines[i]->setText(used ? lines[int(i)] : QString());
        m_lines[i]->setVisible(used);
    }
    const RecordFigures &figures = m_recorder.figures();
    m_chart->setCounts(figures.playerGames(), figures.programGames());
    // False during the constructor's call, so building the window does not read the list.
    if (isVisible())
        m_games->reread(m_recorder.file().path());
    // Nothing to reset without a game; the window's thread never touches the file.
    m_reset->setEnabled(error.isEmpty() && figures.finished + figures.givenUp > 0);
}

void StatisticsWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_games->reread(m_recorder.file().path());
}

void StatisticsWindow::reset()
{
    const QString path = m_recorder.file().path();
    auto *box = new QMessageBox(QMessageBox::Question, tr("Reset the statistics"),
        tr("Start the records afresh? The games so far stay in a file beside %1.").arg(path),
        QMessageBox::Reset | QMessageBox::Cancel, this);
    // Return on the open question keeps the records.
    box->setDefaultButton(QMessageBox::Cancel);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::finished, this, &StatisticsWindow::resetAnswered);
    box->open();
}

void StatisticsWindow::resetAnswered(int answer)
{
    // Cancel, Escape and closing the box all end here too, and change nothing.
    if (answer == QMessageBox::Reset)
        m_recorder.moveAside();
}
