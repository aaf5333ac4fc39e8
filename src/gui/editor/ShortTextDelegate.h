#pragma once

#include <QStyledItemDelegate>

// An item can hold a whole line of a foreign file, megabytes long; laying
// out all of it to show a few words, or to measure the item, would freeze
// the window. Only the start is measured, and only what the item's width
// can show is drawn; the item keeps its whole text. A text the item's
// width cuts shows whole in a tool tip.
class ShortTextDelegate : public QStyledItemDelegate
{
public:
    static constexpr qsizetype kShownCharacters = 300;
    static constexpr qsizetype kTipCharacters = 2000;

    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant &value, const QLocale &locale) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;
};
