/*
 * Paints the frame first, then the SVG into the contents rectangle inside it, so the border is not
 * covered.
 */
#include "gui/app/Picture.h"

#include <QPainter>

Picture::Picture(const QString &objectName, const QString &svgPath, QSize size, QWidget *parent)
    : QFrame(parent), renderer_(svgPath)
{
    setObjectName(objectName);
    setFixedSize(size);
}

void Picture::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    renderer_.render(&painter, contentsRect());
}
