/*
 * Fills a fixed table with one item per cell at construction, so the text methods can use item()
 * without a null check as long as row and column are in range. A click on a data row is stored in
 * clickedRow_ and then announced by rowClicked().
 */
#include "gui/document/ItemGrid.h"

#include "gui/document/ShortTextDelegate.h"

#include <QHeaderView>

ItemGrid::ItemGrid(int columnCount, QWidget *parent) : QTableWidget(kRowCount, columnCount, parent)
{
    setObjectName(QStringLiteral("grille01"));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    setItemDelegate(new ShortTextDelegate(this));
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (int row = 0; row < kRowCount; ++row) {
        for (int column = 0; column < columnCount; ++column) {
            auto *item = new QTableWidgetItem;
            const bool fixed = row == 0 || column == 0;
            if (fixed) {
                item->setFlags(Qt::ItemIsEnabled);
                item->setBackground(palette().button());
                item->setTextAlignment(Qt::AlignCenter);
                QFont bold = font();
                bold.setBold(true);
                item->setFont(bold);
            } else {
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            }
            setItem(row, column, item);
        }
    }
    connect(this, &QTableWidget::cellClicked, this, &ItemGrid::onCellClicked);
}

QString ItemGrid::cellText(int row, int column) const
{
    return item(row, column)->text();
}

void ItemGrid::setCellText(int row, int column, const QString &text)
{
    item(row, column)->setText(text);
}

void ItemGrid::clearCells()
{
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column)
            item(row, column)->setText(QString());
    }
}

void ItemGrid::setColumnWidthTwips(int column, int twips)
{
    // At 96 dpi, 720 twips give 720 * 96 / 1440 = 48 pixels; the division drops fractions, so 100
    // twips give 6.
    setColumnWidth(column, twips * logicalDpiX() / 1440);
}

void ItemGrid::onCellClicked(int row, int column)
{
    if (row < 1)
        return;
    // Number cells cannot be selected, so the selection moves to the row's first data cell.
    if (column == 0)
        setCurrentCell(row, 1);
    // Set before the signal, so a slot that calls clickedRow() gets the new row.
    clickedRow_ = row;
    emit rowClicked(row);
}
