/*
 * Builds the table of kept games and its Review button, and fills the table in two steps: a worker
 * task scans the file into a Games value, then a queued call on the widget's thread hands it to
 * the model. m_reading and m_again are touched on that thread alone and let one scan run at a
 * time. The current row decides both whether Review is enabled and which game review() emits.
 */
#include "KeptGames.h"

#include "KeptGamesModel.h"
#include "RecordList.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMetaObject>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <deque>
#include <memory>
#include <utility>

KeptGames::KeptGames(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_model = new KeptGamesModel(this);
    // A table keeps nothing per row, as a tree view does: a million rows cost nothing.
    m_list = new QTableView(this);
    m_list->setObjectName(QStringLiteral("GamesList"));
    m_list->setAccessibleName(tr("Games kept"));
    m_list->setModel(m_model);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    m_list->setShowGrid(false);
    m_list->setWordWrap(false);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the list; the arrows move through it.
    m_list->setTabKeyNavigation(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_list->horizontalHeader()->setStretchLastSection(true);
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
    connect(m_list, &QTableView::doubleClicked, this, &KeptGames::review);
    connect(m_review, &QPushButton::clicked, this, &KeptGames::review);
}

// While a read runs, a later path overwrites the one waiting in m_again: three calls in a row lead
// to two scans, of the first path and the last.
void KeptGames::reread(const QString &path)
{
    if (std::exchange(m_reading, true)) {
        m_again = path;
        return;
    }
    m_worker.post([this, path] {
        std::deque<GameRecord> newest;
        int damaged = 0;
        // What cannot be read the figures tell, and no game is listed, not even
        // those read before a read failed.
        const QString why = RecordList::scan(
            path,
            [&newest](GameRecord &&game) {
                // Games come in file order, so dropping the front keeps the newest: the 1001st
                // game pushes out the first.
                newest.push_back(std::move(game));
                if (newest.size() > Listed)
                    newest.pop_front();
            },
            damaged);
        if (!why.isEmpty())
            newest.clear();
        auto games = std::make_shared<KeptGamesModel::Games>();
        for (const GameRecord &game : newest)
            games->add(game);
        if (m_worker.stopping())
            return;
        QMetaObject::invokeMethod(
            this,
            [this, games] {
                // Cleared first, or the reread() below would only leave its path waiting again.
                m_reading = false;
                // Rows shift as games are added, so the selection is carried over by time, read
                // before the reset drops it.
                const std::optional<std::int64_t> time = m_model->timeOf(currentRow());
                m_model->setGames(std::move(*games));
                const int row = time ? m_model->rowOf(*time) : -1;
                // A game no longer listed gives -1 and so row 0; in an empty list index() is
                // invalid and nothing is current.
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
    m_review->setEnabled(m_model->reviewable(currentRow()));
}

void KeptGames::review()
{
    // A double click gets here even while the button is disabled; a game without its matches then
    // emits nothing.
    if (const std::optional<PlayedGame> game = m_model->game(currentRow()))
        emit reviewAsked(*game);
}
