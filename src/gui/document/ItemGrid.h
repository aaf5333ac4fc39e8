#pragma once

#include <QTableWidget>

// The item table of the grid editors: 11 rows, row 0 the column captions
// and column 0 the item numbers, both fixed; rows 1 to 10 one item each.
// Cells are plain text that only the program writes; the teacher picks a
// row with a click and edits it in the window's edit panel.
class ItemGrid : public QTableWidget
{
    Q_OBJECT
public:
    static constexpr int kRowCount = 11;

    ItemGrid(int columnCount, QWidget *parent = nullptr);

    QString cellText(int row, int column) const;
    // Keeps the text exactly, line breaks included.
    void setCellText(int row, int column, const QString &text);

    // Every cell empty, captions and numbers too; size and widths stay.
    void clearCells();

    void setColumnWidthTwips(int column, int twips);

    // The row of the last click: a data cell's row, or the row of a number.
    int clickedRow() const { return clickedRow_; }

signals:
    // A click chose a row (1 to 10).
    void rowClicked(int row);

private:
    void onCellClicked(int row, int column);

    int clickedRow_ = 0;
};
