/*
 * Gives screen readers a table for the item grid, with cells and headers made on first request. Qt
 * calls the installed factory when it first needs a grid's interface; the table then hands out its
 * children and keeps their ids, so the same object comes back each time. Cells and headers hold no
 * texts: they read the live grid on each call and find their table again through Qt's lookup. In
 * the other direction, model indexes become child numbers for the events sent to Qt. install() has
 * to run before a grid's interface is first asked for, since Qt keeps the one it made.
 */
#include "gui/editor/ItemGridAccessible.h"

#include "gui/editor/ItemGrid.h"

#include <QAccessibleWidget>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <vector>

// The table's row r and column c are the grid's row r + 1 and column c + 1.
// Qt's own table for item views counts the grid's hidden row and column
// and puts the headers among the cells' children, so the bus' numbering of
// the cells (row * columns + column) finds the wrong cell there, and for
// the last rows none at all, where the bus' adaptor then ended the
// program. Here the children are the item cells alone, in that numbering;
// the headers are reached from the cells and the table, as a screen reader
// asks for them.

namespace {

// Grid row 0 holds the captions, so the grid's 11 rows count as 10 here.
int itemRows(const ItemGrid *grid)
{
    return grid->rowCount() - 1;
}

int itemColumns(const ItemGrid *grid)
{
    return grid->columnCount() - 1;
}

// A cell or a header stands as long as its grid does, and not while the
// grid is being destroyed.
bool standing(ItemGrid *grid)
{
    // A null grid is one the caller's QPointer has seen go. During destruction the pointer can
    // still be set, and then the table's isValid() is what answers false.
    QAccessibleInterface *table = grid ? QAccessible::queryAccessibleInterface(grid) : nullptr;
    return table && table->isValid();
}

QWindow *windowOf(const QWidget *widget)
{
    // Null also while the top-level window has no native window yet, so callers cannot count on a
    // result.
    return widget ? widget->window()->windowHandle() : nullptr;
}

// A caption (over a column) or a number (before a row), by its section of
// the grid's header.
class GridHeader : public QAccessibleInterface
{
public:
    // The section is the grid's own number, counted from 1 for items, unlike the row and column of
    // a GridCell.
    GridHeader(ItemGrid *grid, Qt::Orientation orientation, int section)
        : grid_(grid), orientation_(orientation), section_(section)
    {}

    bool isValid() const override { return standing(grid_); }
    // No QObject stands behind a header, so Qt knows it only by the id it was registered under.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return windowOf(grid_); }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(grid_); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override
    {
        return orientation_ == Qt::Horizontal ? QAccessible::ColumnHeader : QAccessible::RowHeader;
    }
    QString text(QAccessible::Text kind) const override
    {
        // Validity comes first because the next step dereferences grid_. Kinds other than the name
        // get an empty text.
        if (!isValid() || kind != QAccessible::Name)
            return {};
        return orientation_ == Qt::Horizontal ? grid_->cellText(0, section_) : grid_->cellText(section_, 0);
    }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessible::State state() const override
    {
        QAccessible::State state;
        // The order matters: header() goes through grid_, which may be null once isValid() is
        // false.
        if (!isValid() || !header()->isVisible())
            state.invisible = true;
        return state;
    }
    QRect rect() const override
    {
        if (!isValid() || !header()->isVisible())
            return {};
        const QHeaderView *header = this->header();
        const QPoint origin = header->viewport()->mapToGlobal(QPoint(0, 0));
        // The position already takes scrolling into account. With the header's viewport at screen
        // (200, 100), a caption starting at 80 and 120 wide gives a rectangle from (280, 100), 120
        // wide and as high as the header.
        const int position = header->sectionViewportPosition(section_);
        const int size = header->sectionSize(section_);
        if (orientation_ == Qt::Horizontal)
            return {origin.x() + position, origin.y(), size, header->viewport()->height()};
        return {origin.x(), origin.y() + position, header->viewport()->width(), size};
    }

private:
    QHeaderView *header() const
    {
        return orientation_ == Qt::Horizontal ? grid_->horizontalHeader() : grid_->verticalHeader();
    }

    QPointer<ItemGrid> grid_;
    Qt::Orientation orientation_;
    int section_;
};

// One item cell: a row of the exercise under one caption.
class GridCell : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    // Row and column count from 0 over the items alone; index() and text() add the 1 that leads to
    // the grid's cell.
    GridCell(ItemGrid *grid, int row, int column) : grid_(grid), row_(row), column_(column) {}

    const ItemGrid *grid() const { return grid_; }
    int row() const { return row_; }
    int column() const { return column_; }

    bool isValid() const override { return standing(grid_); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return windowOf(grid_); }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(grid_); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QString text(QAccessible::Text kind) const override
    {
        if (!isValid() || kind != QAccessible::Name)
            return {};
        return grid_->cellText(row_ + 1, column_ + 1);
    }
    // Only the program writes the cells, from the edit panel.
    void setText(QAccessible::Text, const QString &) override {}
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        state.focusable = true;
        state.selectable = true;
        state.selected = isSelected();
        // Being the current cell is not enough: while the keyboard is in the edit panel, the grid
        // keeps its current cell but none of its cells has the focus.
        state.focused = grid_->currentIndex() == index() && grid_->hasFocus();
        // A cell scrolled out of the viewport counts as invisible, though rect() still tells where
        // it would lie.
        if (!grid_->isVisible() || !grid_->viewport()->rect().intersects(grid_->visualRect(index())))
            state.invisible = true;
        return state;
    }
    QRect rect() const override
    {
        if (!isValid() || !grid_->isVisible())
            return {};
        // visualRect() answers in viewport coordinates; adding the viewport's screen origin gives
        // the screen coordinates accessibility works in.
        return grid_->visualRect(index()).translated(grid_->viewport()->mapToGlobal(QPoint(0, 0)));
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast is needed because the class has two bases: through a void pointer, the caller
        // must get the address of the table-cell part, not that of the whole object.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this) : nullptr;
    }

    bool isSelected() const override { return isValid() && grid_->selectionModel()->isSelected(index()); }
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override;
    int columnIndex() const override { return isValid() ? column_ : -1; }
    int rowIndex() const override { return isValid() ? row_ : -1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    QModelIndex index() const { return grid_->model()->index(row_ + 1, column_ + 1); }

    QPointer<ItemGrid> grid_;
    int row_;
    int column_;
};

// The accessible table itself. It owns its cells and headers through their ids, and answers with
// zero rows and columns once the grid is no longer valid, which makes the range checks below
// refuse every index.
class GridTable : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    // Id 0 marks a child not made yet. The lists are sized once from the grid's counts, so the
    // grid must keep its number of rows and columns while this object lives.
    explicit GridTable(ItemGrid *grid)
        : QAccessibleWidget(grid, QAccessible::Table),
          cells_(std::size_t(itemRows(grid) * itemColumns(grid)), 0),
          captions_(std::size_t(itemColumns(grid)), 0),
          numbers_(std::size_t(itemRows(grid)), 0)
    {}

    // Cells and headers have no QObject whose end would remove them from Qt's cache, so they are
    // deleted here by id. Children never asked for have id 0 and are skipped.
    ~GridTable() override
    {
        for (const std::vector<QAccessible::Id> *made : {&cells_, &captions_, &numbers_}) {
            for (const QAccessible::Id id : *made) {
                if (id != 0)
                    QAccessible::deleteAccessibleInterface(id);
            }
        }
    }

    ItemGrid *grid() const { return static_cast<ItemGrid *>(widget()); }

    // The child that stands for the grid's cell at index, or -1 for the
    // hidden row and column.
    int childIndex(const QModelIndex &index) const
    {
        if (!index.isValid() || index.row() < 1 || index.column() < 1)
            return -1;
        // With 3 item columns, grid cell (3, 2) gives (3 - 1) * 3 + 2 - 1 = 7; child(7) splits it
        // again into row 2, column 1, counted from 0.
        return (index.row() - 1) * columnCount() + index.column() - 1;
    }

    // Counts from 0 as the cells do, and adds 1 for the grid's section. The headers are registered
    // like cells but are not among the children, so child() never returns one.
    QAccessibleInterface *header(Qt::Orientation orientation, int at) const
    {
        std::vector<QAccessible::Id> &made = orientation == Qt::Horizontal ? captions_ : numbers_;
        if (at < 0 || std::size_t(at) >= made.size())
            return nullptr;
        return madeOnce(made[std::size_t(at)], [&] { return new GridHeader(grid(), orientation, at + 1); });
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface *child(int index) const override
    {
        // This check also guards the division below: an invalid grid has a child count of 0, so no
        // index gets as far as dividing by a column count of 0.
        if (index < 0 || index >= childCount())
            return nullptr;
        return cellAt(index / columnCount(), index % columnCount());
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // The cast gives null for a header or a null child, and a cell of another grid is turned
        // away too; all of them answer -1.
        const auto *cell = dynamic_cast<const GridCell *>(child);
        if (!cell || cell->grid() != grid())
            return -1;
        return cell->row() * columnCount() + cell->column();
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        if (!isValid())
            return nullptr;
        // The viewport leaves out the headers, so a point over a caption or a number finds no
        // child.
        const QPoint at = grid()->viewport()->mapFromGlobal(QPoint(x, y));
        if (!grid()->viewport()->rect().contains(at))
            return nullptr;
        // A point where no cell lies gives an invalid index, then -1, then null from child();
        // focusChild() relies on the same chain when there is no current cell.
        return child(childIndex(grid()->indexAt(at)));
    }
    QAccessibleInterface *focusChild() const override
    {
        if (!isValid() || !grid()->hasFocus())
            return nullptr;
        return child(childIndex(grid()->currentIndex()));
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return nullptr;
        return madeOnce(cells_[std::size_t(row * columnCount() + column)],
                        [&] { return new GridCell(grid(), row, column); });
    }
    int selectedCellCount() const override { return int(selectedCells().size()); }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        QList<QAccessibleInterface *> cells;
        if (!isValid())
            return cells;
        for (const QModelIndex &index : grid()->selectionModel()->selectedIndexes()) {
            // An index in the hidden row or column has no child and is left out.
            if (QAccessibleInterface *cell = child(childIndex(index)))
                cells += cell;
        }
        return cells;
    }
    QString columnDescription(int column) const override
    {
        return column >= 0 && column < columnCount() ? grid()->cellText(0, column + 1) : QString();
    }
    QString rowDescription(int row) const override
    {
        return row >= 0 && row < rowCount() ? grid()->cellText(row + 1, 0) : QString();
    }
    int selectedColumnCount() const override { return int(selectedColumns().size()); }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    // The test for validity is made here and in rowCount(), so the methods that check their range
    // against these counts reach the grid only while it stands.
    int columnCount() const override { return isValid() ? itemColumns(grid()) : 0; }
    int rowCount() const override { return isValid() ? itemRows(grid()) : 0; }
    QList<int> selectedColumns() const override
    {
        QList<int> columns;
        for (int column = 0; column < columnCount(); ++column) {
            if (isColumnSelected(column))
                columns += column;
        }
        return columns;
    }
    QList<int> selectedRows() const override
    {
        QList<int> rows;
        for (int row = 0; row < rowCount(); ++row) {
            if (isRowSelected(row))
                rows += row;
        }
        return rows;
    }
    bool isColumnSelected(int column) const override
    {
        return column >= 0 && column < columnCount()
               && grid()->selectionModel()->isColumnSelected(column + 1, grid()->rootIndex());
    }
    bool isRowSelected(int row) const override
    {
        // The range check lets selectRow() and unselectRow() ask about the neighbours of the first
        // and last row: -1 and rowCount() simply count as not selected.
        return row >= 0 && row < rowCount() && grid()->selectionModel()->isRowSelected(row + 1, grid()->rootIndex());
    }
    // The grid selects whole rows, in one block: a row next to the block
    // joins it, another row starts a new block, and only a row at an end
    // of the block can leave it.
    bool selectRow(int row) override
    {
        if (row < 0 || row >= rowCount())
            return false;
        // With rows 2 to 4 selected, row 5 has a selected neighbour and is added, while row 7 has
        // none and replaces the block. Row 3 joins too, which changes nothing.
        const bool joins = isRowSelected(row - 1) || isRowSelected(row + 1);
        // One cell is enough to name the row: the Rows flag widens the change to all of it.
        grid()->selectionModel()->select(grid()->model()->index(row + 1, 1),
                                         (joins ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect)
                                             | QItemSelectionModel::Rows);
        return true;
    }
    bool unselectRow(int row) override
    {
        // With rows 2 to 4 selected, 2 and 4 may leave; 3 is refused because the block would split
        // in two. A single selected row has no selected neighbour and may leave.
        if (!isRowSelected(row) || (isRowSelected(row - 1) && isRowSelected(row + 1)))
            return false;
        grid()->selectionModel()->select(grid()->model()->index(row + 1, 1),
                                         QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        return true;
    }
    // Columns cannot be chosen, as the grid selects by rows; false tells the caller that nothing
    // was done.
    bool selectColumn(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The grid keeps its rows and columns; each cell reads its text anew.
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    // Makes the object on the first call only. Registering hands it to Qt's cache and fills in the
    // id, which later calls use to look up the same object; the reference must therefore be to the
    // list's own entry, not to a copy.
    template <typename Make>
    static QAccessibleInterface *madeOnce(QAccessible::Id &id, Make make)
    {
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(make());
        return QAccessible::accessibleInterface(id);
    }

    // Mutable because the const lookups fill in ids as children are first asked for. Cells lie row
    // after row, in the numbering of child().
    mutable std::vector<QAccessible::Id> cells_;
    mutable std::vector<QAccessible::Id> captions_;
    mutable std::vector<QAccessible::Id> numbers_;
};

// Null when Qt has no interface for the grid or serves one of another class, so callers must check
// the result.
GridTable *tableOf(const ItemGrid *grid)
{
    return dynamic_cast<GridTable *>(QAccessible::queryAccessibleInterface(const_cast<ItemGrid *>(grid)));
}

// Defined after GridTable because it needs the complete class. The header comes from the table
// rather than being made here, so all cells of a column share one object.
QList<QAccessibleInterface *> GridCell::columnHeaderCells() const
{
    GridTable *table = isValid() ? tableOf(grid_) : nullptr;
    if (!table)
        return {};
    return {table->header(Qt::Horizontal, column_)};
}

QList<QAccessibleInterface *> GridCell::rowHeaderCells() const
{
    GridTable *table = isValid() ? tableOf(grid_) : nullptr;
    if (!table)
        return {};
    return {table->header(Qt::Vertical, row_)};
}

// Qt tries its factories with the class names of an object, so null for any other name leaves that
// object to the others. The new table passes to Qt, which keeps and deletes it.
QAccessibleInterface *tableForItemGrid(const QString &className, QObject *object)
{
    if (className != QLatin1String("ItemGrid"))
        return nullptr;
    auto *grid = qobject_cast<ItemGrid *>(object);
    return grid ? new GridTable(grid) : nullptr;
}

// Sends one event about one cell. The event names the grid as its object and the cell by child
// number, which the receiver resolves through GridTable::child().
void tell(ItemGrid *grid, QAccessible::Event kind, const QModelIndex &index)
{
    GridTable *table = tableOf(grid);
    const int child = table ? table->childIndex(index) : -1;
    // No table, no current cell, or an index in the hidden row or column: there is no child to
    // speak of, so nothing is sent.
    if (child < 0)
        return;
    QAccessibleEvent event(grid, kind);
    event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

} // namespace

namespace item_grid_accessible {

void install()
{
    QAccessible::installFactory(tableForItemGrid);
}

void tellFocus(ItemGrid *grid, const QModelIndex &current)
{
    // Without this test, each move in the grid would build the table and a cell even when no
    // assistive tool is listening.
    if (QAccessible::isActive())
        tell(grid, QAccessible::Focus, current);
}

void tellSelection(ItemGrid *grid, const QItemSelection &selected, const QItemSelection &deselected)
{
    if (!QAccessible::isActive())
        return;
    const QModelIndexList added = selected.indexes();
    const QModelIndexList removed = deselected.indexes();
    // One event for each direction, however many cells changed. When the selection goes from row 2
    // to row 5, the first cell gained in row 5 is told as added and the first one lost in row 2 as
    // removed.
    if (!added.isEmpty())
        tell(grid, QAccessible::SelectionAdd, added.first());
    if (!removed.isEmpty())
        tell(grid, QAccessible::SelectionRemove, removed.first());
}

} // namespace item_grid_accessible
