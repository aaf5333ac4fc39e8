/*
 * Watches a widget's events through a filter object that the widget owns, so any widget can take
 * clicks without a subclass and the filter goes when the widget does.
 */
#include "gui/shell/Clicks.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace {

class ClickFilter : public QObject
{
public:
    ClickFilter(QWidget *widget, std::function<void()> action)
        : QObject(widget), widget_(widget), action_(std::move(action))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != widget_ || event->type() != QEvent::MouseButtonRelease)
            return false;
        auto *mouse = static_cast<QMouseEvent *>(event);
        // A widget pressed and then left still receives the release, with a position outside its
        // rectangle; such a click does not count.
        if (mouse->button() != Qt::LeftButton || !widget_->rect().contains(mouse->position().toPoint()))
            return false;
        action_();
        return true;
    }

private:
    QWidget *widget_;
    std::function<void()> action_;
};

} // namespace

void onClick(QWidget *widget, std::function<void()> action)
{
    new ClickFilter(widget, std::move(action));
}
