/*
 * Draws pictures named by an SVG path, with the SVG renderer or, in a build without it, from PNG
 * files of the same name in two sizes. Callers pass the ".svg" path in both cases.
 */
#include "gui/shell/Picture.h"

#include <QPainter>
#include <QPixmap>
#if LEXIMA_HAS_SVG
#include <QSvgRenderer>
#endif

#if !LEXIMA_HAS_SVG
namespace {

// ":/pictures/save.svg" -> ":/pictures/save.png", or ":/pictures/save@2x.png"
QString pngPath(const QString &svgPath, bool twice)
{
    QString path = svgPath;
    // sizeof counts the closing zero, so 5 - 1 = 4 characters go; the path must end in ".svg".
    path.chop(int(sizeof(".svg")) - 1);
    return path + (twice ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
}

} // namespace
#endif

void paintPicture(QPainter &painter, const QString &svgPath, const QRectF &target)
{
#if LEXIMA_HAS_SVG
    QSvgRenderer(svgPath).render(&painter, target);
#else
    QPixmap pixmap(pngPath(svgPath, false));
    // Compared in device pixels: a target 96 wide on a screen of ratio 2 needs 192, so a 96 pixel
    // picture gives way to the larger one.
    if (target.width() * painter.device()->devicePixelRatioF() > pixmap.width())
        pixmap.load(pngPath(svgPath, true));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, pixmap, pixmap.rect());
#endif
}

QIcon pictureIcon(const QString &svgPath)
{
#if LEXIMA_HAS_SVG
    return QIcon(svgPath);
#else
    QIcon icon(pngPath(svgPath, false));
    icon.addFile(pngPath(svgPath, true));
    return icon;
#endif
}

Picture::Picture(const QString &objectName, const QString &svgPath, QSize size, QWidget *parent)
    : QFrame(parent), svgPath_(svgPath)
{
    setObjectName(objectName);
    setFixedSize(size);
}

void Picture::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    paintPicture(painter, svgPath_, contentsRect());
}
