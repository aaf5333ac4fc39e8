#include "gui/editor/ItemGrid.h"

#include "gui/editor/EditPanelStyle.h"
#include "gui/editor/ShortTextDelegate.h"
#include "gui/platform/Settings.h"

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
    : ReadableTable(kRowCount, columnCount, parent),
      minimumTwips_(std::size_t(columnCount), 0),
      wanted_(std::size_t(columnCount), 0),
      stretch_(std::size_t(columnCount), 1)
{
    setObjectName(QStringLiteral("grille01"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows, several with Shift, to copy or empty them together.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Two lines where the rows have the room, with "…" where the text goes on.
    setWordWrap(true);
    setItemDelegate(new ShortTextDelegate(this));
    setCornerButtonEnabled(false);
    // The arrows move between the cells; Tab goes on to the next control.
    setTabKeyNavigation(false);
    // As wide as the window lets it be; as tall as rows of two lines.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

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
    captions->setSectionResizeMode(QHeaderView::Interactive);
    captions->setSectionsClickable(false);
    connect(captions, &QHeaderView::sectionResized, this, [this] {
        if (!settingWidths_)
            columnDragged();
    });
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
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
        fitMaximumHeight();
        updateGeometry();
    });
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
        width += wanted_[std::size_t(column)];
    int height = 2 * frameWidth() + horizontalHeader()->sizeHint().height() + (rowCount() - 1) * lineRowHeight();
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
    const QString text = event->text();
    const bool types = !text.isEmpty() && text.at(0).isPrint()
                       && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (types && currentRow() >= 1) {
        emit typedOnRow(currentRow(), text);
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

void ItemGrid::resizeEvent(QResizeEvent *event)
{
    QTableWidget::resizeEvent(event);
    spreadColumns();
    fitRows();
}

int ItemGrid::lineRowHeight() const
{
    return std::max(fontMetrics().height(), verticalHeader()->fontMetrics().height()) + 8;
}

void ItemGrid::fitRows()
{
    // Rows a line high and a little, up to two lines when the window is
    // tall enough: all ten always fit above the edit panel.
    const int line = lineRowHeight();
    const int twoLines = line + fontMetrics().lineSpacing();
    const int rows = rowCount() - 1;
    const int height = std::clamp(viewport()->height() / rows, line, twoLines);
    if (verticalHeader()->defaultSectionSize() != height)
        verticalHeader()->setDefaultSectionSize(height);
    // What the division leaves goes to the last row, so no strip stays
    // empty under it.
    const int last = std::clamp(viewport()->height() - (rows - 1) * height, height, twoLines);
    if (rowHeight(rows) != last)
        verticalHeader()->resizeSection(rows, last);
}

void ItemGrid::fitMaximumHeight()
{
    // No taller than rows of two lines: the panel stays close under them.
    setMaximumHeight(sizeHint().height() + (rowCount() - 1) * fontMetrics().lineSpacing());
}

void ItemGrid::setColumnStretch(int column, int stretch)
{
    stretch_[std::size_t(column)] = stretch;
    spreadColumns();
}

void ItemGrid::showEvent(QShowEvent *event)
{
    // The window's name is known once the grid stands in it.
    if (!shownBefore_) {
        shownBefore_ = true;
        const QList<QVariant> kept = appSettings()->value(settingsKey()).toList();
        if (kept.size() == columnCount() - 1) {
            teacherWidths_ = true;
            for (int column = 1; column < columnCount(); ++column)
                wanted_[std::size_t(column)] = std::max(kept[column - 1].toInt(), captionWidth(cellText(0, column)));
            updateGeometry();
        }
    }
    QTableWidget::showEvent(event);
    spreadColumns();
}

QString ItemGrid::settingsKey() const
{
    return window()->objectName() + QStringLiteral("/largeurs");
}

void ItemGrid::spreadColumns()
{
    qint64 wanted = 0;
    qint64 shares = 0;
    for (int column = 1; column < columnCount(); ++column) {
        wanted += wanted_[std::size_t(column)];
        shares += qint64(wanted_[std::size_t(column)]) * stretch_[std::size_t(column)];
    }
    const qint64 room = viewport()->width();
    settingWidths_ = true;
    if (room < wanted) {
        // Widths dragged wider than the window: their proportions, each no
        // narrower than its least; past that the columns scroll.
        for (int column = 1; column < columnCount(); ++column)
            setColumnWidth(column, std::max(leastWidth(column), int(wanted_[std::size_t(column)] * room / wanted)));
        settingWidths_ = false;
        return;
    }
    const qint64 spare = room - wanted;
    qint64 given = 0;
    for (int column = 1; column < columnCount(); ++column) {
        const qint64 share = qint64(wanted_[std::size_t(column)]) * stretch_[std::size_t(column)];
        // The last takes what rounding left, so the columns end at the edge.
        const qint64 extra = column == columnCount() - 1 ? spare - given : (shares > 0 ? spare * share / shares : 0);
        setColumnWidth(column, int(wanted_[std::size_t(column)] + extra));
        given += extra;
    }
    settingWidths_ = false;
}

void ItemGrid::columnDragged()
{
    // What the teacher sees becomes the proportions, kept for next time.
    QList<QVariant> kept;
    for (int column = 1; column < columnCount(); ++column) {
        wanted_[std::size_t(column)] = columnWidth(column);
        kept += columnWidth(column);
    }
    teacherWidths_ = true;
    appSettings()->setValue(settingsKey(), kept);
    updateGeometry();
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
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(lineRowHeight());
    fitMaximumHeight();
    fitRows();
    for (int column = 0; column < columnCount(); ++column)
        fitColumn(column);
}

int ItemGrid::leastWidth(int column) const
{
    return std::max(minimumTwips_[std::size_t(column)] * logicalDpiX() / 1440, captionWidth(cellText(0, column)));
}

void ItemGrid::fitColumn(int column)
{
    const int width = leastWidth(column);
    if (column == 0) {
        verticalHeader()->setFixedWidth(width);
    } else {
        int &wanted = wanted_[std::size_t(column)];
        wanted = teacherWidths_ ? std::max(wanted, captionWidth(cellText(0, column))) : width;
        spreadColumns();
    }
    updateGeometry();
}
