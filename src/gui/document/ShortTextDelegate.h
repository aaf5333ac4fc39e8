#pragma once

#include <QStyledItemDelegate>

// An item can hold a whole line of a foreign file, megabytes long; laying
// out all of it to show a few words, or to measure the item, would freeze
// the window. Only the start is drawn and measured; the item keeps its
// whole text.
class ShortTextDelegate : public QStyledItemDelegate
{
public:
    static constexpr qsizetype kShownCharacters = 300;

    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};
