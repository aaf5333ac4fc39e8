#pragma once

#include <QFrame>
#include <QIcon>

class QPainter;

// One of the program's pictures, named by its SVG resource. Drawn from the SVG
// so it stays sharp at every size and screen scale; where Qt Svg is missing
// (the Windows build), from the PNGs rendered from it at build time at 1x and 2x.
void paintPicture(QPainter &painter, const QString &svgPath, const QRectF &target);
QIcon pictureIcon(const QString &svgPath);

// A picture stretched to the widget.
class Picture : public QFrame
{
    Q_OBJECT
public:
    Picture(const QString &objectName, const QString &svgPath, QSize size, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString svgPath_;
};
