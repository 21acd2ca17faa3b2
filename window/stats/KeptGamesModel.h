#pragma once

#include "GameRecord.h"
#include "PlayedGame.h"

#include <QAbstractTableModel>

#include <cstdint>
#include <optional>
#include <vector>

// The games kept as rows, newest first. Each game is kept small, for a file
// of a million games: its time, counts and outcome, its hidden order in one
// word and its matches a byte each in one shared store. Its texts are made as
// the view asks for the rows it shows, so that a long file costs the window's
// thread nothing per game.
class KeptGamesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Date, Matches, Program, Ended, Columns };

    // The games, oldest first as in the file; made on any thread.
    class Games
    {
    public:
        void add(const GameRecord &record);
        std::size_t size() const { return m_games.size(); }

    private:
        friend class KeptGamesModel;
        struct Game
        {
            std::int64_t time = 0; // microseconds since 1970
            std::uint32_t first = 0; // of its matches in m_played
            std::uint16_t matches = 0;
            std::uint16_t played = 0; // matches kept, 0 without the game
            std::uint32_t order = 0; // strength of player i in bits 3i..3i+2
            std::uint8_t bestCount = 0;
            Outcome outcome = Outcome::GivenUp;
            bool kept = false; // kept with its matches
            Outcome gameOutcome = Outcome::GivenUp;
        };
        std::vector<Game> m_games;
        std::vector<std::uint8_t> m_played; // winner * 8 + loser
    };

    using QAbstractTableModel::QAbstractTableModel;

    void setGames(Games games);
    // Whether `row` is a game kept with its matches, and that game.
    bool reviewable(int row) const;
    std::optional<PlayedGame> game(int row) const;
    // When the game of `row` was kept; the row of the game kept at `time`, or -1.
    std::optional<std::int64_t> timeOf(int row) const;
    int rowOf(std::int64_t time) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const Games::Game *at(int row) const;

    Games m_games;
};
