#pragma once

#include "gui/platform/ReadableTable.h"

#include <vector>

class FixedCaption;

// The item table of the grid editors: 11 rows, row 0 the column captions
// and column 0 the item numbers; rows 1 to 10 one item each. Cells are
// plain text that only the program writes, addressed by (row, column) as
// one table. Row 0 and column 0 are shown as the table's headers, so the
// captions stay when the rows scroll and the numbers stay when the
// columns do; neither can be selected. The item columns share the width
// the window gives the grid in the proportions of their widths; the
// teacher can drag their borders, and the widths dragged are kept for the
// next session. A screen reader reads it as a table of the items alone,
// the captions and numbers its headers (ReadableTable.h).
class ItemGrid : public ReadableTable
{
    Q_OBJECT
public:
    static constexpr int kRowCount = 11;

    explicit ItemGrid(int columnCount, QWidget *parent = nullptr);

    QString cellText(int row, int column) const;
    // Keeps the text exactly, line breaks included.
    void setCellText(int row, int column, const QString &text);

    // Every item cell empty; the captions and numbers stay, and with them
    // the widths, so that the grid is neither laid out nor painted again
    // for them.
    void clearItemCells();

    // At least that wide, and always as wide as the column's caption needs.
    void setColumnWidthTwips(int column, int twips);
    // How much more of the spare width the column takes than a column of
    // its width at 1 (a column of long texts: 2).
    void setColumnStretch(int column, int stretch);

    // Tall enough for the captions and all ten rows: the grid never
    // scrolls up and down.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The teacher chose a row to edit (1 to 10): a click on one of its
    // cells or on its number, or Enter or F2 on the current row.
    void rowChosen(int row);
    // A printable character typed on the current row (1 to 10).
    void typedOnRow(int row, const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void updateGeometries() override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int captionWidth(const QString &caption) const;
    void fitToFont();
    void fitColumn(int column);
    // The designed width, or the caption's where it needs more.
    int leastWidth(int column) const;
    void fitRows();
    void fitMaximumHeight();
    int lineRowHeight() const;
    // The item columns widened to the grid's width, in the proportions of
    // their widths wanted.
    void spreadColumns();
    void columnDragged();
    QString settingsKey() const;

    FixedCaption *corner_ = nullptr;
    std::vector<int> minimumTwips_;
    // Each column's width before it is spread: its least, or the one the
    // teacher dragged it to; 0 for the numbers.
    std::vector<int> wanted_;
    std::vector<int> stretch_;
    bool teacherWidths_ = false;
    bool settingWidths_ = false;
    bool shownBefore_ = false;
};
