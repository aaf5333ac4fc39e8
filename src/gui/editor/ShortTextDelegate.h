#pragma once

#include <QStyledItemDelegate>

// An item can hold a whole line of a foreign file, megabytes long; laying
// out all of it to show a few words, or to measure the item, would freeze
// the window. Only the start is drawn and measured; the item keeps its
// whole text. A text the item's width cuts shows whole in a tool tip.
class ShortTextDelegate : public QStyledItemDelegate
{
public:
    static constexpr qsizetype kShownCharacters = 300;
    static constexpr qsizetype kTipCharacters = 2000;

    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};
