#pragma once

class ItemGrid;
class QItemSelection;
class QModelIndex;

// What a screen reader reads of an item grid: a table of its ten items
// and its item columns, whose column headers are the captions and whose
// row headers are the numbers. The hidden row 0 and column 0 of the grid
// are not in it, so no caption or number is read as a cell too, and a
// cell's index among the table's children is row * columns + column, the
// numbering the desktop's accessibility bus assumes for a table.
namespace item_grid_accessible {

// Every item grid is read so from then on; calling it again does nothing.
void install();

// The grid's current cell, told to a screen reader as the one that has
// the keys.
void tellFocus(ItemGrid *grid, const QModelIndex &current);
// The first item cell selected and the first no longer selected.
void tellSelection(ItemGrid *grid, const QItemSelection &selected, const QItemSelection &deselected);

} // namespace item_grid_accessible
