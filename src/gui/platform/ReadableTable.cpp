#include "gui/platform/ReadableTable.h"

#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QWindow>

// The table's row r is the r-th row the table shows, its column c the c-th
// column shown; a cell or a header made for a place stands for that place,
// whatever the table shows there at the time it is read.

namespace {

// The logical sections a header shows, in the order it shows them.
QList<int> shownSections(const QHeaderView *header)
{
    QList<int> shown;
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical))
            shown += logical;
    }
    return shown;
}

QHeaderView *headerOf(const ReadableTable *view, Qt::Orientation orientation)
{
    return orientation == Qt::Horizontal ? view->horizontalHeader() : view->verticalHeader();
}

// A cell or a header stands as long as its table does, and not while the
// table is being destroyed.
bool standing(ReadableTable *view)
{
    QAccessibleInterface *table = view ? QAccessible::queryAccessibleInterface(view) : nullptr;
    return table && table->isValid();
}

QWindow *windowOf(const QWidget *widget)
{
    return widget ? widget->window()->windowHandle() : nullptr;
}

// What a header and a cell share: a leaf of the table, with no object of
// its own, that only the program writes.
class TableLeaf : public QAccessibleInterface
{
public:
    explicit TableLeaf(ReadableTable *view) : view_(view) {}

    bool isValid() const override { return standing(view_); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return windowOf(view_); }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(view_); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}

protected:
    QPointer<ReadableTable> view_;
};

// A column's caption or a row's header, by its place among those shown;
// one no longer shown reads as empty, hidden.
class TableHeader : public TableLeaf
{
public:
    TableHeader(ReadableTable *view, Qt::Orientation orientation, int place)
        : TableLeaf(view), orientation_(orientation), place_(place)
    {}

    QAccessible::Role role() const override
    {
        return orientation_ == Qt::Horizontal ? QAccessible::ColumnHeader : QAccessible::RowHeader;
    }
    QString text(QAccessible::Text kind) const override
    {
        if (!shown() || kind != QAccessible::Name)
            return {};
        return view_->model()->headerData(section(), orientation_).toString();
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!shown() || !header()->isVisible())
            state.invisible = true;
        return state;
    }
    QRect rect() const override
    {
        if (!shown() || !header()->isVisible())
            return {};
        const QHeaderView *header = this->header();
        const QPoint origin = header->viewport()->mapToGlobal(QPoint(0, 0));
        const int position = header->sectionViewportPosition(section());
        const int size = header->sectionSize(section());
        if (orientation_ == Qt::Horizontal)
            return {origin.x() + position, origin.y(), size, header->viewport()->height()};
        return {origin.x(), origin.y() + position, header->viewport()->width(), size};
    }

private:
    bool shown() const { return isValid() && !header()->isHidden() && section() >= 0; }
    QHeaderView *header() const { return headerOf(view_, orientation_); }
    int section() const { return shownSections(header()).value(place_, -1); }

    Qt::Orientation orientation_;
    int place_;
};

// One cell, by its row and column among those shown. A place the table
// does not show (any longer) reads as an empty cell, hidden.
class TableCell : public TableLeaf, public QAccessibleTableCellInterface
{
public:
    TableCell(ReadableTable *view, int row, int column) : TableLeaf(view), row_(row), column_(column) {}

    const ReadableTable *view() const { return view_; }
    int row() const { return row_; }
    int column() const { return column_; }

    bool shown() const { return index().isValid(); }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QString text(QAccessible::Text kind) const override
    {
        if (!isValid() || kind != QAccessible::Name)
            return {};
        return index().data(Qt::DisplayRole).toString(); // nothing where not shown
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        const QModelIndex index = this->index();
        if (!index.isValid()) {
            state.invisible = true;
            return state;
        }
        state.focusable = true;
        state.selectable = view_->selectionMode() != QAbstractItemView::NoSelection;
        state.selected = isSelected();
        state.focused = view_->currentIndex() == index && view_->hasFocus();
        if (!view_->isVisible() || !view_->viewport()->rect().intersects(view_->visualRect(index)))
            state.invisible = true;
        return state;
    }
    QRect rect() const override
    {
        if (!isValid() || !shown() || !view_->isVisible())
            return {};
        return view_->visualRect(index()).translated(view_->viewport()->mapToGlobal(QPoint(0, 0)));
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this) : nullptr;
    }

    bool isSelected() const override { return isValid() && shown() && view_->selectionModel()->isSelected(index()); }
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override;
    int columnIndex() const override { return isValid() && shown() ? column_ : -1; }
    int rowIndex() const override { return isValid() && shown() ? row_ : -1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    QModelIndex index() const
    {
        if (!view_)
            return {};
        const int row = shownSections(view_->verticalHeader()).value(row_, -1);
        const int column = shownSections(view_->horizontalHeader()).value(column_, -1);
        return row < 0 || column < 0 ? QModelIndex() : view_->model()->index(row, column);
    }

    int row_;
    int column_;
};

class Table : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit Table(ReadableTable *view) : QAccessibleWidget(view, QAccessible::Table) {}

    ~Table() override
    {
        for (const QHash<qint64, QAccessible::Id> *made : {&cells_, &headers_}) {
            for (const QAccessible::Id id : *made)
                QAccessible::deleteAccessibleInterface(id);
        }
    }

    ReadableTable *view() const { return static_cast<ReadableTable *>(widget()); }

    // The child that stands for the view's cell at index, or -1 for a
    // cell not shown.
    int childIndex(const QModelIndex &index) const
    {
        if (!isValid() || !index.isValid())
            return -1;
        const int row = int(shownSections(view()->verticalHeader()).indexOf(index.row()));
        const int column = int(shownSections(view()->horizontalHeader()).indexOf(index.column()));
        return row < 0 || column < 0 ? -1 : row * columnCount() + column;
    }

    // None when that header is hidden.
    QAccessibleInterface *header(Qt::Orientation orientation, int place) const
    {
        const int count = orientation == Qt::Horizontal ? columnCount() : rowCount();
        if (place < 0 || place >= count || headerOf(view(), orientation)->isHidden())
            return nullptr;
        return madeOnce(headers_, place * 2 + (orientation == Qt::Horizontal),
                        [&] { return new TableHeader(view(), orientation, place); });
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
        if (index < 0 || index >= childCount())
            return nullptr;
        return cellAt(index / columnCount(), index % columnCount());
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto *cell = dynamic_cast<const TableCell *>(child);
        if (!cell || cell->view() != view() || !cell->isValid() || !cell->shown())
            return -1;
        return cell->row() * columnCount() + cell->column();
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        if (!isValid())
            return nullptr;
        const QPoint at = view()->viewport()->mapFromGlobal(QPoint(x, y));
        if (!view()->viewport()->rect().contains(at))
            return nullptr;
        return child(childIndex(view()->indexAt(at)));
    }
    QAccessibleInterface *focusChild() const override
    {
        if (!isValid() || !view()->hasFocus())
            return nullptr;
        return child(childIndex(view()->currentIndex()));
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    // Outside the table, a cell of no place: Qt 6.4's adaptor of the bus
    // reads the cell it gets for a place a screen reader asks about (the
    // extents at an index, a row's extent, whether it is selected) without
    // checking that there is one, and would end the program.
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return madeOnce(cells_, -1, [&] { return new TableCell(view(), -1, -1); });
        return madeOnce(cells_, qint64(row) << 32 | column, [&] { return new TableCell(view(), row, column); });
    }
    int selectedCellCount() const override { return int(selectedCells().size()); }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        QList<QAccessibleInterface *> cells;
        if (!isValid())
            return cells;
        for (const QModelIndex &index : view()->selectionModel()->selectedIndexes()) {
            if (QAccessibleInterface *cell = child(childIndex(index)))
                cells += cell;
        }
        return cells;
    }
    QString columnDescription(int column) const override
    {
        QAccessibleInterface *caption = header(Qt::Horizontal, column);
        return caption ? caption->text(QAccessible::Name) : QString();
    }
    QString rowDescription(int row) const override
    {
        QAccessibleInterface *number = header(Qt::Vertical, row);
        return number ? number->text(QAccessible::Name) : QString();
    }
    int selectedColumnCount() const override { return int(selectedColumns().size()); }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    int columnCount() const override { return isValid() ? int(shownSections(view()->horizontalHeader()).size()) : 0; }
    int rowCount() const override { return isValid() ? int(shownSections(view()->verticalHeader()).size()) : 0; }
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
        const int section = shownSections(view()->horizontalHeader()).value(column, -1);
        return section >= 0 && view()->selectionModel()->isColumnSelected(section, view()->rootIndex());
    }
    bool isRowSelected(int row) const override
    {
        const int section = shownSections(view()->verticalHeader()).value(row, -1);
        return section >= 0 && view()->selectionModel()->isRowSelected(section, view()->rootIndex());
    }
    // Whole rows, as the view's selection mode allows: one row alone, or
    // one more; in one block of rows, a row next to the block joins it,
    // another row starts a new block, and only a row at an end of the
    // block can leave it.
    bool selectRow(int row) override
    {
        const QAbstractItemView::SelectionMode mode = view()->selectionMode();
        const QModelIndex first = firstCellOf(row);
        if (!first.isValid() || mode == QAbstractItemView::NoSelection)
            return false;
        const bool alone =
            mode == QAbstractItemView::SingleSelection
            || (mode == QAbstractItemView::ContiguousSelection && !isRowSelected(row - 1) && !isRowSelected(row + 1));
        view()->selectionModel()->select(first,
                                         (alone ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Select)
                                             | QItemSelectionModel::Rows);
        return true;
    }
    bool unselectRow(int row) override
    {
        if (!isRowSelected(row)
            || (view()->selectionMode() == QAbstractItemView::ContiguousSelection && isRowSelected(row - 1)
                && isRowSelected(row + 1)))
            return false;
        view()->selectionModel()->select(firstCellOf(row), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        return true;
    }
    // The tables select rows, never a column alone.
    bool selectColumn(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Each cell and header stands for its place and reads it anew.
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    QModelIndex firstCellOf(int row) const
    {
        const int section = shownSections(view()->verticalHeader()).value(row, -1);
        const int column = shownSections(view()->horizontalHeader()).value(0, -1);
        return section < 0 || column < 0 ? QModelIndex() : view()->model()->index(section, column);
    }

    template <typename Make>
    static QAccessibleInterface *madeOnce(QHash<qint64, QAccessible::Id> &made, qint64 key, Make make)
    {
        QAccessible::Id &id = made[key];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(make());
        return QAccessible::accessibleInterface(id);
    }

    mutable QHash<qint64, QAccessible::Id> cells_;
    mutable QHash<qint64, QAccessible::Id> headers_;
};

Table *tableOf(const ReadableTable *view)
{
    return dynamic_cast<Table *>(QAccessible::queryAccessibleInterface(const_cast<ReadableTable *>(view)));
}

QList<QAccessibleInterface *> TableCell::columnHeaderCells() const
{
    Table *table = isValid() && shown() ? tableOf(view_) : nullptr;
    QAccessibleInterface *caption = table ? table->header(Qt::Horizontal, column_) : nullptr;
    return caption ? QList<QAccessibleInterface *>{caption} : QList<QAccessibleInterface *>{};
}

QList<QAccessibleInterface *> TableCell::rowHeaderCells() const
{
    Table *table = isValid() && shown() ? tableOf(view_) : nullptr;
    QAccessibleInterface *number = table ? table->header(Qt::Vertical, row_) : nullptr;
    return number ? QList<QAccessibleInterface *>{number} : QList<QAccessibleInterface *>{};
}

// Every ReadableTable, whatever class it is made of.
QAccessibleInterface *tableFor(const QString &className, QObject *object)
{
    if (className != QLatin1String("ReadableTable"))
        return nullptr;
    auto *view = qobject_cast<ReadableTable *>(object);
    return view ? new Table(view) : nullptr;
}

void tell(ReadableTable *view, QAccessible::Event kind, const QModelIndex &index)
{
    if (!QAccessible::isActive())
        return;
    Table *table = tableOf(view);
    const int child = table ? table->childIndex(index) : -1;
    if (child < 0)
        return;
    QAccessibleEvent event(view, kind);
    event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

} // namespace

ReadableTable::ReadableTable(QWidget *parent) : ReadableTable(0, 0, parent) {}

ReadableTable::ReadableTable(int rows, int columns, QWidget *parent) : QTableWidget(rows, columns, parent)
{
    // Installing it again does nothing.
    QAccessible::installFactory(tableFor);
}

// The base called is QAbstractItemView's, past QTableView's telling in its
// own numbering.
void ReadableTable::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (hasFocus())
        tell(this, QAccessible::Focus, current);
    QAbstractItemView::currentChanged(current, previous);
}

void ReadableTable::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    if (!QAccessible::isActive()) {
        QAbstractItemView::selectionChanged(selected, deselected);
        return;
    }
    const QModelIndexList added = selected.indexes();
    const QModelIndexList removed = deselected.indexes();
    if (!added.isEmpty())
        tell(this, QAccessible::SelectionAdd, added.first());
    if (!removed.isEmpty())
        tell(this, QAccessible::SelectionRemove, removed.first());
    QAbstractItemView::selectionChanged(selected, deselected);
}

void ReadableTable::focusInEvent(QFocusEvent *event)
{
    QTableWidget::focusInEvent(event);
    // Coming to the table, a screen reader reads the cell the keys are on;
    // told once the table itself was told of, which comes after this event.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus())
                tell(this, QAccessible::Focus, currentIndex());
        },
        Qt::QueuedConnection);
}
