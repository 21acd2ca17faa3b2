#pragma once

#include "GameRecord.h"

#include <QAbstractTableModel>

#include <vector>

// The games kept as rows, newest first: row r is games[size - 1 - r] of the
// file's order. Its texts are made as the view asks for the rows it shows, so
// that a long file costs the window's thread nothing per game.
class KeptGamesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Date, Matches, Program, Ended, Columns };

    using QAbstractTableModel::QAbstractTableModel;

    void setGames(std::vector<GameRecord> games);
    // The game of `row`, or none.
    const GameRecord *game(int row) const;
    // The row of the game kept at `time`, or -1.
    int rowOf(const std::string &time) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<GameRecord> m_games; // oldest first, as in the file
};
