#include "KeptGames.h"

#include "KeptGamesModel.h"
#include "RecordList.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMetaObject>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <utility>

KeptGames::KeptGames(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_model = new KeptGamesModel(this);
    m_list = new QTreeView(this);
    m_list->setObjectName(QStringLiteral("GamesList"));
    m_list->setAccessibleName(tr("Games kept"));
    m_list->setModel(m_model);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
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

    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
        &KeptGames::selectionChanged);
    connect(m_list, &QTreeView::doubleClicked, this, &KeptGames::review);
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
            this,
            [this, list] {
                m_reading = false;
                const GameRecord *before = m_model->game(currentRow());
                const std::string time = before ? before->time : std::string();
                m_model->setGames(std::move(list->games));
                const int row = time.empty() ? -1 : m_model->rowOf(time);
                m_list->setCurrentIndex(m_model->index(std::max(row, 0), 0));
                selectionChanged();
                if (!m_again.isEmpty())
                    reread(std::exchange(m_again, QString()));
            },
            Qt::QueuedConnection);
    });
}

int KeptGames::currentRow() const
{
    const QModelIndex current = m_list->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void KeptGames::selectionChanged()
{
    const GameRecord *game = m_model->game(currentRow());
    m_review->setEnabled(game && game->game);
}

void KeptGames::review()
{
    if (const GameRecord *game = m_model->game(currentRow()); game && game->game)
        emit reviewAsked(*game->game);
}
