#include "gui/editor/ItemGrid.h"

#include "gui/editor/EditPanelStyle.h"
#include "gui/editor/ShortTextDelegate.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>

#include <algorithm>

// Cell (0, 0), "Numéro", drawn as one more header section in the corner
// where the two headers meet.
class FixedCaption : public QWidget
{
public:
    FixedCaption(QHeaderView *header, QWidget *parent) : QWidget(parent), header_(header) {}

    void setText(const QString &text)
    {
        text_ = text;
        setAccessibleName(text);
        update();
    }
    QString text() const { return text_; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStyleOptionHeader option;
        option.initFrom(header_);
        option.rect = rect();
        option.text = text_;
        option.textAlignment = Qt::AlignCenter;
        option.position = QStyleOptionHeader::OnlyOneSection;
        option.orientation = Qt::Horizontal;
        option.state |= QStyle::State_Raised;
        option.fontMetrics = header_->fontMetrics();
        QPainter painter(this);
        painter.setFont(header_->font());
        header_->style()->drawControl(QStyle::CE_Header, &option, &painter, header_);
    }

private:
    QHeaderView *header_;
    QString text_;
};

ItemGrid::ItemGrid(int columnCount, QWidget *parent)
    : QTableWidget(kRowCount, columnCount, parent), minimumTwips_(std::size_t(columnCount), 0)
{
    setObjectName(QStringLiteral("grille01"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    setItemDelegate(new ShortTextDelegate(this));
    setCornerButtonEnabled(false);
    // The arrows move between the cells; Tab goes on to the next control.
    setTabKeyNavigation(false);
    // No wider than its columns, no taller than its rows.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);

    for (int row = 0; row < kRowCount; ++row) {
        for (int column = 0; column < columnCount; ++column) {
            auto *item = new QTableWidgetItem;
            item->setFlags(row == 0 || column == 0 ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            setItem(row, column, item);
        }
        setVerticalHeaderItem(row, new QTableWidgetItem);
    }
    for (int column = 0; column < columnCount; ++column)
        setHorizontalHeaderItem(column, new QTableWidgetItem);
    // Their texts live in the headers.
    setRowHidden(0, true);
    setColumnHidden(0, true);

    QHeaderView *captions = horizontalHeader();
    QHeaderView *numbers = verticalHeader();
    corner_ = new FixedCaption(captions, this);
    captions->setSectionResizeMode(QHeaderView::Fixed);
    captions->setSectionsClickable(false);
    numbers->setSectionResizeMode(QHeaderView::Fixed);
    numbers->setSectionsClickable(true);
    numbers->setDefaultAlignment(Qt::AlignCenter);
    // Bold as the fixed cells have always been; a sheet, as the frames
    // around the grid set their fonts with one.
    // The frame shows whether the arrows and Enter go to the grid.
    setStyleSheet(QStringLiteral("QHeaderView { font-weight: bold; }")
                  + edit_panel::focusFrame(QStringLiteral("ItemGrid")));
    for (QHeaderView *header : {captions, numbers})
        header->installEventFilter(this);
    connect(this, &QTableWidget::cellClicked, this, [this](int row) { emit rowChosen(row); });
    connect(numbers, &QHeaderView::sectionClicked, this, [this](int row) {
        setCurrentCell(row, 1);
        emit rowChosen(row);
    });
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { updateGeometry(); });
    fitToFont();
}

QString ItemGrid::cellText(int row, int column) const
{
    if (row == 0 && column == 0)
        return corner_ ? corner_->text() : QString();
    if (row == 0)
        return horizontalHeaderItem(column)->text();
    if (column == 0)
        return verticalHeaderItem(row)->text();
    return item(row, column)->text();
}

void ItemGrid::setCellText(int row, int column, const QString &text)
{
    // The captions and numbers live in the headers alone: the hidden row 0
    // and column 0 stay empty, so a screen reader, which reads them as
    // cells too, does not hear each caption twice.
    if (row == 0 && column == 0) {
        corner_->setText(text);
        fitColumn(0);
    } else if (row == 0) {
        horizontalHeaderItem(column)->setText(text);
        fitColumn(column);
    } else if (column == 0) {
        verticalHeaderItem(row)->setText(text);
    } else {
        item(row, column)->setText(text);
    }
}

void ItemGrid::clearItemCells()
{
    for (int row = 1; row < rowCount(); ++row) {
        for (int column = 1; column < columnCount(); ++column)
            setCellText(row, column, QString());
    }
}

void ItemGrid::setColumnWidthTwips(int column, int twips)
{
    minimumTwips_[std::size_t(column)] = twips;
    fitColumn(column);
}

QSize ItemGrid::sizeHint() const
{
    int width = 2 * frameWidth() + verticalHeader()->width();
    for (int column = 1; column < columnCount(); ++column)
        width += columnWidth(column);
    int height = 2 * frameWidth() + horizontalHeader()->sizeHint().height();
    for (int row = 1; row < rowCount(); ++row)
        height += rowHeight(row);
    if (horizontalScrollBar()->maximum() > 0)
        height += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return {width, height};
}

QSize ItemGrid::minimumSizeHint() const
{
    // Narrower is allowed: the columns then scroll under the numbers.
    return {verticalHeader()->width() + 2 * frameWidth() + columnWidth(1), sizeHint().height()};
}

void ItemGrid::keyPressEvent(QKeyEvent *event)
{
    const bool chooses = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_F2;
    if (chooses && event->modifiers() == Qt::NoModifier && currentRow() >= 1) {
        emit rowChosen(currentRow());
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void ItemGrid::updateGeometries()
{
    QTableWidget::updateGeometries();
    if (!corner_)
        return;
    corner_->setGeometry(verticalHeader()->x(), horizontalHeader()->y(), verticalHeader()->width(),
                         horizontalHeader()->height());
    corner_->raise();
}

void ItemGrid::changeEvent(QEvent *event)
{
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitToFont();
}

bool ItemGrid::eventFilter(QObject *watched, QEvent *event)
{
    // A style sheet sets the headers' font only once the grid is placed in
    // its window; the widths follow.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitToFont();
    return QTableWidget::eventFilter(watched, event);
}

int ItemGrid::captionWidth(const QString &caption) const
{
    QHeaderView *header = horizontalHeader();
    QStyleOptionHeader option;
    option.initFrom(header);
    option.text = caption;
    option.orientation = Qt::Horizontal;
    option.fontMetrics = header->fontMetrics();
    // And a little air on each side, so a caption never touches its
    // neighbours.
    const int air = header->fontMetrics().averageCharWidth();
    return header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).width() + air;
}

void ItemGrid::fitToFont()
{
    // Rows a line high and a little: all ten fit above the edit panel.
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(std::max(fontMetrics().height(), verticalHeader()->fontMetrics().height())
                                            + 8);
    for (int column = 0; column < columnCount(); ++column)
        fitColumn(column);
}

void ItemGrid::fitColumn(int column)
{
    const int twips = minimumTwips_[std::size_t(column)];
    const int width = std::max(twips * logicalDpiX() / 1440, captionWidth(cellText(0, column)));
    if (column == 0)
        verticalHeader()->setFixedWidth(width);
    else
        setColumnWidth(column, width);
    updateGeometry();
}
