/*
 * Packs each game into a small entry plus a run of match bytes, and unpacks it when the view or a
 * review asks. Games::add() fills a Games value in file order, setGames() swaps it in whole, and
 * the newest-first order exists only in at() and its inverse, rowOf(). game() undoes the packing
 * of add(), so the two must change together.
 */
#include "KeptGamesModel.h"

#include "PuzzleTexts.h"
#include "RecordTexts.h"

#include <utility>

void KeptGamesModel::Games::add(const GameRecord &record)
{
    Game game;
    game.time = GameRecord::timeValue(record.time).value_or(0);
    // The matches are added at the end of m_played below, so this game's run starts at the size
    // before them.
    game.first = std::uint32_t(m_played.size());
    game.matches = std::uint16_t(record.matches);
    game.bestCount = std::uint8_t(record.bestCount);
    game.outcome = record.outcome;
    if (record.game) {
        game.kept = true;
        game.gameOutcome = record.game->outcome;
        game.played = std::uint16_t(record.game->matches.size());
        // Three bits a player: strength 5 for player 2 is 5 << 6 = 320, and game() gets it back as
        // (320 >> 6) & 7. A strength above 7 would spill into the next player's bits.
        for (std::size_t i = 0; i < record.game->strength.size(); ++i)
            game.order |= std::uint32_t(record.game->strength[i]) << (3 * i);
        // Winner 3 and loser 5 make 29; game() reads back 29 / 8 = 3 and 29 % 8 = 5, which holds
        // while both are below 8.
        for (const PlayedMatch &match : record.game->matches)
            m_played.push_back(std::uint8_t(match.winner * 8 + match.loser));
    }
    m_games.push_back(game);
}

void KeptGamesModel::setGames(Games games)
{
    beginResetModel();
    m_games = std::move(games);
    endResetModel();
}

const KeptGamesModel::Games::Game *KeptGamesModel::at(int row) const
{
    const std::size_t count = m_games.m_games.size();
    if (row < 0 || std::size_t(row) >= count)
        return nullptr;
    // Row 0 is the last entry: of three games, rows 0, 1 and 2 are entries 2, 1 and 0.
    return &m_games.m_games[count - 1 - std::size_t(row)];
}

bool KeptGamesModel::reviewable(int row) const
{
    const Games::Game *kept = at(row);
    return kept && kept->kept;
}

std::optional<PlayedGame> KeptGamesModel::game(int row) const
{
    const Games::Game *kept = at(row);
    if (!kept || !kept->kept)
        return std::nullopt;
    PlayedGame game;
    for (std::size_t i = 0; i < game.strength.size(); ++i)
        game.strength[i] = int((kept->order >> (3 * i)) & 7);
    for (std::uint32_t i = 0; i < kept->played; ++i) {
        const int match = m_games.m_played[kept->first + i];
        game.matches.push_back({match / 8, match % 8});
    }
    game.outcome = kept->gameOutcome;
    return game;
}

std::optional<std::int64_t> KeptGamesModel::timeOf(int row) const
{
    const Games::Game *kept = at(row);
    return kept ? std::optional(kept->time) : std::nullopt;
}

int KeptGamesModel::rowOf(std::int64_t time) const
{
    const std::size_t count = m_games.m_games.size();
    // The test comes before the decrement, so the unsigned i stops at 0; of games with the same
    // time the newest is found.
    for (std::size_t i = count; i-- > 0;) {
        if (m_games.m_games[i].time == time)
            return int(count - 1 - i);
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
    const Games::Game *kept = at(index.row());
    if (!kept)
        return {};
    if (role == Qt::TextAlignmentRole && (index.column() == Matches || index.column() == Program))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::ToolTipRole && !kept->kept)
        return tr("Kept without its matches: it cannot be reviewed");
    if (role != Qt::DisplayRole)
        return {};
    // The text helpers take a GameRecord, so one is made with just the time and outcome of the
    // row.
    GameRecord record;
    record.time = GameRecord::timeText(kept->time);
    record.outcome = kept->outcome;
    switch (index.column()) {
    case Date:
        return QStringLiteral("%1 %2").arg(
            RecordTexts::keptDate(record), RecordTexts::keptTime(record));
    case Matches:
        return PuzzleTexts::number(kept->matches);
    case Program:
        return PuzzleTexts::number(kept->bestCount);
    case Ended:
        return RecordTexts::outcome(record);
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
