/*
 * Shortens only the text prepared for display: 301 characters become the first 300 and an
 * ellipsis.
 */
#include "gui/document/ShortTextDelegate.h"

void ShortTextDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (option->text.size() > kShownCharacters)
        option->text = option->text.left(kShownCharacters) + QChar(0x2026);
}
