#include "KeptGamesModel.h"

#include "PuzzleTexts.h"
#include "RecordTexts.h"

#include <utility>

void KeptGamesModel::setGames(std::vector<GameRecord> games)
{
    beginResetModel();
    m_games = std::move(games);
    endResetModel();
}

const GameRecord *KeptGamesModel::game(int row) const
{
    if (row < 0 || std::size_t(row) >= m_games.size())
        return nullptr;
    return &m_games[m_games.size() - 1 - std::size_t(row)];
}

int KeptGamesModel::rowOf(const std::string &time) const
{
    for (std::size_t i = m_games.size(); i-- > 0;) {
        if (m_games[i].time == time)
            return int(m_games.size() - 1 - i);
    }
    return -1;
}

int KeptGamesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_games.size());
}

int KeptGamesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant KeptGamesModel::data(const QModelIndex &index, int role) const
{
    const GameRecord *record = game(index.row());
    if (!record)
        return {};
    if (role == Qt::TextAlignmentRole && (index.column() == Matches || index.column() == Program))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::ToolTipRole && !record->game)
        return tr("Kept without its matches: it cannot be reviewed");
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Date:
        return QStringLiteral("%1 %2").arg(
            RecordTexts::keptDate(*record), RecordTexts::keptTime(*record));
    case Matches:
        return PuzzleTexts::number(record->matches);
    case Program:
        return PuzzleTexts::number(record->bestCount);
    case Ended:
        return RecordTexts::outcome(*record);
    }
    return {};
}

QVariant KeptGamesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Date:
        return tr("Date (UTC)");
    case Matches:
        return tr("Matches");
    case Program:
        return tr("Program's count");
    case Ended:
        return tr("How it ended");
    }
    return {};
}
