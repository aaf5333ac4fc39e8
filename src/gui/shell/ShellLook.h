#pragma once

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>

class QCursor;
class QLabel;
class QWidget;

// The look the splash, the chooser and the About window share.
namespace shell_look {

inline const QColor kPaleYellow{255, 255, 192};
inline const QColor kLightBlue{128, 128, 255};
inline const QColor kBlue{0, 0, 255};
inline const QColor kDarkBlue{0, 0, 128};
inline const QColor kRed{255, 0, 0};
inline const QColor kPeach{255, 224, 192};

// Window sizes are kept in twips, 15 to a pixel at 96 dots per inch.
constexpr int pixels(int twips)
{
    return twips / 15;
}

// The inside of a window whose outer size, title bar and border included,
// is given in twips.
QSize clientSize(int widthTwips, int heightTwips);

QFont times(double points, bool bold, bool italic = false);

// Plain background and text colours.
void paint(QWidget *widget, const QColor &background, const QColor &text = Qt::black);

// A label on a coloured box with a single-line black border.
QLabel *boxedLabel(const QString &text, const QFont &font, const QColor &background,
                   const QColor &textColour = Qt::black);

// A label on the window's own background.
QLabel *plainLabel(const QString &text, const QFont &font, const QColor &textColour);

// A horizontal line of the given colour and thickness.
QWidget *line(const QColor &colour, int thickness);

// The chooser's pointing hand, crisp at the screen's scale.
QCursor pointingHand();

void centreOnScreen(QWidget *window);

} // namespace shell_look
