#include "gui/editor/ShortTextDelegate.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QStyle>
#include <QTextDocument>
#include <QToolTip>

namespace {

QString shortened(const QString &text, qsizetype length)
{
    return text.size() > length ? text.left(length) + QChar(0x2026) : text;
}

} // namespace

void ShortTextDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = shortened(option->text, kShownCharacters);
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
    const bool cut = shown.fontMetrics.horizontalAdvance(shown.text) + 2 * margin > room.width();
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
