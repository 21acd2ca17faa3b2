#include "StatisticsWindow.h"

#include "GameRecorder.h"
#include "PuzzleTexts.h"
#include "RecordsChart.h"

#include <QDialogButtonBox>
#include <QFileInfo>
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
    layout->addWidget(m_chart, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_reset = buttons->addButton(tr("Reset..."), QDialogButtonBox::ResetRole);
    m_reset->setObjectName(QStringLiteral("ResetBtn"));
    m_reset->setToolTip(tr("Start the records afresh; the old file is kept beside"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    connect(m_reset, &QPushButton::clicked, this, &StatisticsWindow::reset);
    layout->addWidget(buttons);
    refresh();
}

void StatisticsWindow::refresh()
{
    const RecordFigures figures = m_recorder.figures();
    const QStringList lines = PuzzleTexts::figureLines(figures);
    while (m_lines.size() < std::size_t(lines.size())) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("Figure%1").arg(m_lines.size() + 1));
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_figures->addWidget(label);
        m_lines.push_back(label);
    }
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const bool used = i < std::size_t(lines.size());
        m_lines[i]->setText(used ? lines[int(i)] : QString());
        m_lines[i]->setVisible(used);
    }
    m_chart->setCounts(figures.playerGames, figures.programGames);
    m_reset->setEnabled(QFileInfo::exists(m_recorder.file().path()));
}

void StatisticsWindow::reset()
{
    const QString path = m_recorder.file().path();
    const auto answer = QMessageBox::question(this, tr("Reset the statistics"),
        tr("Start the records afresh? The games so far stay in a file beside %1.").arg(path),
        QMessageBox::Reset | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer != QMessageBox::Reset)
        return;
    QString movedTo;
    if (const QString why = m_recorder.file().moveAside(&movedTo); !why.isEmpty())
        QMessageBox::warning(
            this, tr("Reset the statistics"), tr("The records were not reset: %1.").arg(why));
    refresh();
}
