#include "gui/shell/PictureButton.h"

#include "gui/shell/Picture.h"

#include <QKeyEvent>
#include <QPainter>

PictureButton::PictureButton(const QString &objectName, const QString &svgPath, QSize size, QWidget *parent)
    : QAbstractButton(parent), svgPath_(svgPath)
{
    setObjectName(objectName);
    setFixedSize(size);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int border = hasFocus() ? 4 : 1;
    paintPicture(painter, svgPath_, QRectF(rect()).adjusted(border, border, -border, -border));
    const QColor frame = hasFocus() ? palette().color(QPalette::Highlight) : QColor(Qt::black);
    painter.setPen(QPen(frame, border, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(border / 2.0, border / 2.0, -border / 2.0, -border / 2.0));
}

void PictureButton::keyPressEvent(QKeyEvent *event)
{
    // Space presses every button already; Enter presses this one too,
    // since it stands alone rather than in a dialog with a default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
