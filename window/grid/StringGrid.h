#pragma once

#include <QAccessible>
#include <QColor>
#include <QFrame>
#include <QPoint>
#include <QString>
#include <QVector>

class QPainter;

// A one-row string grid that paints itself: a 2 px sunken frame, the
// background, 1 px grid lines (one device pixel at any scale), cells painted
// by whoever handles DrawCell, and a focus cue on the current cell.
// Cells, and what a screen reader says of each besides its string, are stored
// column-major: Cells(col, row). There are no fixed columns or rows, no
// editing, no selection highlight and no scroll bars. To a screen reader it is
// a table (StringGridAccessible), told of changes by the standard
// accessibility events.
class StringGrid : public QFrame
{
    Q_OBJECT

public:
    explicit StringGrid(QWidget *parent = nullptr);

    QString Cells(int col, int row) const;
    // A changed cell is scheduled for repainting and announced; an equal text does nothing.
    void setCells(int col, int row, const QString &text);

    // What a screen reader says of a cell besides its string; empty by default.
    QString cellDescription(int col, int row) const;
    // A changed description is announced; an equal one does nothing.
    void setCellDescription(int col, int row, const QString &text);

    int Col() const { return m_col; }
    void setCol(int col); // moves the current cell; raises no Click
    int Row() const { return m_row; }
    // What a click on a cell does: makes it current and raises Click.
    void clickCell(int col, int row);
    // Whether a click acts: something listens to Click.
    bool clicksAct() const;

    // The column that reads as selected to a screen reader, -1 for none. The
    // grid only reports it; whoever owns the grid keeps it up to date.
    int selectedCol() const { return m_selectedCol; }
    void setSelectedCol(int col);

    int ColCount() const { return m_colWidths.size(); }
    int RowCount() const { return m_rowHeights.size(); }
    int FixedCols() const { return 0; }
    int FixedRows() const { return 0; }
    int ColWidths(int col) const { return m_colWidths.at(col); }
    int RowHeights(int row) const { return m_rowHeights.at(row); }
    int GridLineWidth() const { return 1; }
    // Resizing keeps the cells that remain and the default size for new ones.
    void setColCount(int count);
    void setRowCount(int count);
    void setColWidths(int col, int width);
    void setRowHeights(int row, int height);
    QColor GridLineColor() const { return m_lineColor; }
    // Columns (rows) whose widths (heights) and lines up to and including them
    // fit into the client area plus one line.
    int VisibleColCount() const;
    int VisibleRowCount() const;

    // The cell's rectangle in widget coordinates, without its grid lines.
    QRect CellRect(int col, int row) const;
    // Fills every device pixel of a cell up to its grid lines and none of
    // theirs, at any device pixel ratio, as its DrawCell handler may.
    void fillCell(QPainter *painter, int col, int row, const QColor &colour) const;
    // The column under a point in widget coordinates, or -1 outside the cells.
    int colAt(const QPoint &pos) const;
    // The row under a point in widget coordinates, or -1 outside the cells.
    int rowAt(const QPoint &pos) const;

    // The size at which every cell is fully visible.
    QSize sizeHint() const override;

signals:
    // A press on a cell, then release; a keyboard move of the current cell
    // (an arrow, Home or End; with Ctrl it moves without a click); or Space or
    // Enter on the current cell. Col() already holds the new column. A double
    // click on one cell is one click: its second press raises nothing.
    void Click();
    // Paint one cell. The painter has the grid's font, its text colour as pen
    // and its background colour as brush, and is clipped to the cell's device
    // pixels (see fillCell).
    void DrawCell(QPainter *painter, int col, int row, const QRect &rect);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    bool isCell(int col, int row) const
    {
        return col >= 0 && col < ColCount() && row >= 0 && row < RowCount();
    }
    // Moves the current cell; returns whether it changed.
    bool moveCurrent(int col, int row);
    // Makes the cell under pos current; returns whether pos lies on a cell.
    bool moveToCellAt(const QPoint &pos);
    // One column width or row height, clamped at 0; an index out of range is ignored.
    void setSize(QVector<int> &sizes, int index, int size);
    // The extent of all cells with the lines between them.
    static int totalExtent(const QVector<int> &sizes, int lineWidth);
    // The current cell shows a dotted ring while the grid has the focus and
    // the window shows focus cues (once the keyboard has been used).
    bool showsFocusCue() const;
    // Turns the window's focus cues on, as the keyboard is in use.
    void showFocusCues();
    void drawFocusCue(QPainter &painter);

    // What the grid tells accessibility clients (its interface is
    // StringGridAccessible): a cell's event, when anyone listens; the current
    // cell, when the grid has the focus; the selected column moving from
    // `from` to `to` (-1 for none); columns or rows added or removed.
    void notifyCell(QAccessible::Event type, int col, int row);
    void notifyCurrentMoved();
    void notifySelectionMoved(int from, int to);
    void notifySelected(int col, int row);
    void notifyCellsReset();

    QVector<QVector<QString>> m_cells; // [col][row]
    QVector<QVector<QString>> m_descriptions; // [col][row], as m_cells
    QVector<int> m_colWidths;
    QVector<int> m_rowHeights;
    int m_col = 0;
    int m_row = 0;
    int m_selectedCol = -1;
    bool m_selecting = false; // a left press on a cell, not yet released
    QPoint m_clicked {-1, -1}; // the cell the last press and release clicked, if no press since
    QColor m_lineColor;
};
