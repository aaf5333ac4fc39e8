#pragma once

#include <QTableWidget>

// A table widget that a screen reader reads as the table it shows: its
// rows and columns not hidden, the header sections shown as the table's
// headers (a header hidden gives none), each cell read anew from the
// model. The cells are the table's children alone, cell (row, column)
// the child row * columns + column, which is the numbering the desktop's
// accessibility bus assumes for a table.
//
// Qt's own table for item views counts hidden rows, columns and headers,
// and puts the headers among the cells' children, so the bus' numbering
// finds the wrong cell, and for the last rows none at all, where the bus'
// adaptor then ended the program. Qt also tells a screen reader of the
// current cell and the selection in that numbering: here they are told in
// the table's, the current cell only while the table has the keys.
class ReadableTable : public QTableWidget
{
    Q_OBJECT

public:
    explicit ReadableTable(QWidget *parent = nullptr);
    ReadableTable(int rows, int columns, QWidget *parent = nullptr);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;
    void focusInEvent(QFocusEvent *event) override;
};
