#include "gui/editor/ShortTextDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QStyle>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>

namespace {

QString shortened(const QString &text, qsizetype length)
{
    return text.size() > length ? text.left(length) + QChar(0x2026) : text;
}

// Where a character measured alone may take another width than in its
// line: a line break, a tab or another control, an invisible mark (a soft
// hyphen), half of a pair.
bool laidOutOnItsOwn(QChar c)
{
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return true;
    default: return false;
    }
}

// The start of a text that is already twice as wide as the item's lines
// put end to end: whatever follows it lies past the ellipsis the style
// draws, so the item looks the same without it. Measured a character at a
// time, which needs no layout; twice, so that neither the pairs of letters
// the font draws closer, nor a difference of font, nor the words a line
// wraps early can reach the part shown. A text holding such a character,
// or cut elsewhere than at its end, is drawn as it is.
QString drawnPart(const QStyleOptionViewItem &option)
{
    const QString &text = option.text;
    if (option.textElideMode != Qt::ElideRight || std::any_of(text.cbegin(), text.cend(), laidOutOnItsOwn))
        return text;
    const int lines = option.features.testFlag(QStyleOptionViewItem::WrapText)
                          ? std::max(1, option.rect.height() / std::max(1, option.fontMetrics.lineSpacing()))
                          : 1;
    const int enough = 2 * lines * option.rect.width();
    int width = 0;
    for (qsizetype length = 0; length < text.size(); ++length) {
        width += option.fontMetrics.horizontalAdvance(text[length]);
        if (width > enough)
            return text.left(length + 1) + QChar(0x2026);
    }
    return text;
}

} // namespace

// Before the base replaces the line breaks, which would go through all of
// a long text.
QString ShortTextDelegate::displayText(const QVariant &value, const QLocale &locale) const
{
    if (value.typeId() != QMetaType::QString)
        return QStyledItemDelegate::displayText(value, locale);
    return QStyledItemDelegate::displayText(shortened(value.toString(), kShownCharacters), locale);
}

void ShortTextDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem shown = option;
    initStyleOption(&shown, index);
    shown.text = drawnPart(shown);
    const QWidget *widget = shown.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &shown, painter, widget);
}

bool ShortTextDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                  const QModelIndex &index)
{
    if (event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QStyleOptionViewItem shown = option;
    initStyleOption(&shown, index);
    const QWidget *widget = shown.widget ? shown.widget : view;
    const QRect room = widget->style()->subElementRect(QStyle::SE_ItemViewItemText, &shown, widget);
    const int margin = widget->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    // A cell that wraps shows as many lines as its height holds.
    const QRect inside = room.adjusted(margin, 0, -margin, 0);
    const QRect needed = shown.features.testFlag(QStyleOptionViewItem::WrapText)
                             ? shown.fontMetrics.boundingRect(inside, Qt::TextWordWrap, shown.text)
                             : QRect(0, 0, shown.fontMetrics.horizontalAdvance(shown.text), 0);
    const bool cut = needed.width() > inside.width() || needed.height() > inside.height();
    if (!cut) {
        QToolTip::hideText();
        return false;
    }
    // On one line, as in the cell, unless wider than the screen. A text
    // that would pass for markup is escaped, as a cell holds no markup.
    QString tip = shortened(index.data(Qt::DisplayRole).toString(), kTipCharacters);
    if (Qt::mightBeRichText(tip))
        tip = QStringLiteral("<p style='white-space:pre'>%1</p>").arg(tip.toHtmlEscaped());
    QToolTip::showText(event->globalPos(), tip, view->viewport(), option.rect);
    return true;
}
