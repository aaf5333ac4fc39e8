/*
 * Gives the shell windows their shared fonts, colours, labels and cursor. The label and line
 * builders return widgets without a parent, so the caller must place them in a layout or give them
 * one. Colours go through the palette, except in the boxed label, whose border and padding need a
 * style sheet.
 */
#include "gui/shell/ShellLook.h"

#include "gui/shell/Picture.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

namespace shell_look {

// The frame is taken off after the conversion to pixels: 4800 by 3600 twips is 320 by 240 pixels,
// which leaves 312 by 210.
QSize clientSize(int widthTwips, int heightTwips)
{
    constexpr int kBorders = 8, kTitleBar = 30; // a usual window frame at 96 dpi
    return {pixels(widthTwips) - kBorders, pixels(heightTwips) - kTitleBar};
}

QFont times(double points, bool bold, bool italic)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void paint(QWidget *widget, const QColor &background, const QColor &text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
    // Without this a plain child widget would not paint its Window colour.
    widget->setAutoFillBackground(true);
}

QLabel *boxedLabel(const QString &text, const QFont &font, const QColor &background, const QColor &textColour)
{
    auto *label = new QLabel(text);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("QLabel { background-color: %1; color: %2; border: 1px solid black; "
                                        "padding: 1px 8px; }")
                             .arg(background.name(), textColour.name()));
    return label;
}

QLabel *plainLabel(const QString &text, const QFont &font, const QColor &textColour)
{
    auto *label = new QLabel(text);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, textColour);
    label->setPalette(palette);
    return label;
}

QWidget *line(const QColor &colour, int thickness)
{
    auto *widget = new QWidget;
    widget->setFixedHeight(thickness);
    paint(widget, colour);
    return widget;
}

QCursor pointingHand()
{
    constexpr int kSize = 32;
    const qreal ratio = qGuiApp->devicePixelRatio();
    // Sized in device pixels, 64 by 64 at a ratio of 2. The ratio is set only after painting, so
    // that the target rectangle covers the whole pixmap; the cursor then still measures 32.
    QPixmap pixmap(QSize(kSize, kSize) * ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paintPicture(painter, QStringLiteral(":/pictures/pointing_hand.svg"), QRectF(pixmap.rect()));
    painter.end();
    pixmap.setDevicePixelRatio(ratio);
    return QCursor(pixmap, 11, 1); // the tip of the index finger
}

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame's rectangle, not the inside, is centred, since move() places a window by its
    // frame.
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace shell_look
