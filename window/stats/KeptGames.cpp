#include "KeptGames.h"

#include "PuzzleTexts.h"
#include "RecordList.h"
#include "RecordTexts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMetaObject>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>
#include <utility>

KeptGames::KeptGames(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("GamesList"));
    m_list->setAccessibleName(tr("Games kept"));
    m_list->setColumnCount(Columns);
    m_list->setHeaderLabels(
        {tr("Date (UTC)"), tr("Matches"), tr("Program's count"), tr("How it ended")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_list->header()->setStretchLastSection(true);
    layout->addWidget(m_list, 1);

    auto *row = new QHBoxLayout;
    row->addStretch(1);
    m_review = new QPushButton(tr("Review"), this);
    m_review->setObjectName(QStringLiteral("ReviewBtn"));
    m_review->setToolTip(tr("Review the selected game match by match"));
    // Return stays with the window's default button.
    m_review->setAutoDefault(false);
    m_review->setEnabled(false);
    row->addWidget(m_review);
    layout->addLayout(row);

    connect(m_list, &QTreeWidget::currentItemChanged, this, &KeptGames::selectionChanged);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &KeptGames::review);
    connect(m_review, &QPushButton::clicked, this, &KeptGames::review);
}

void KeptGames::reread(const QString &path)
{
    if (std::exchange(m_reading, true)) {
        m_again = path;
        return;
    }
    m_worker.post([this, path] {
        auto list = std::make_shared<RecordList>();
        list->read(path); // what cannot be read the figures tell, and no game is listed
        if (m_worker.stopping())
            return;
        QMetaObject::invokeMethod(
            this, [this, list] { listRead(list->games); }, Qt::QueuedConnection);
    });
}

void KeptGames::listRead(const std::vector<GameRecord> &games)
{
    m_reading = false;
    const GameRecord *before = selected();
    const std::string time = before ? before->time : std::string();
    m_games = games;
    m_list->clear();
    QTreeWidgetItem *current = nullptr;
    QList<QTreeWidgetItem *> items;
    for (std::size_t i = m_games.size(); i-- > 0;) {
        const GameRecord &game = m_games[i];
        auto *item = new QTreeWidgetItem(QStringList {
            QStringLiteral("%1 %2").arg(RecordTexts::keptDate(game), RecordTexts::keptTime(game)),
            PuzzleTexts::number(game.matches), PuzzleTexts::number(game.bestCount),
            RecordTexts::outcome(game)});
        item->setData(Date, Qt::UserRole, qulonglong(i));
        for (int c : {Matches, Program})
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        if (!game.game)
            item->setToolTip(Ended, tr("Kept without its matches: it cannot be reviewed"));
        if (!current && !time.empty() && game.time == time)
            current = item;
        items << item;
    }
    m_list->addTopLevelItems(items);
    if (!current && !items.isEmpty())
        current = items.first();
    m_list->setCurrentItem(current);
    selectionChanged();
    if (!m_again.isEmpty())
        reread(std::exchange(m_again, QString()));
    emit listed();
}

const GameRecord *KeptGames::selected() const
{
    const QTreeWidgetItem *item = m_list->currentItem();
    if (!item)
        return nullptr;
    const auto index = std::size_t(item->data(Date, Qt::UserRole).toULongLong());
    return index < m_games.size() ? &m_games[index] : nullptr;
}

void KeptGames::selectionChanged()
{
    const GameRecord *game = selected();
    m_review->setEnabled(game && game->game);
}

void KeptGames::review()
{
    if (const GameRecord *game = selected(); game && game->game)
        emit reviewAsked(*game->game);
}
