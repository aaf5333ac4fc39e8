/*
 * Sets the shared look of the edit panel through style sheets on individual widgets. fieldLabel()
 * and rowNumberBox() return widgets without a parent, so the caller must put them in a layout or
 * delete them.
 */
#include "gui/editor/EditPanelStyle.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace edit_panel {

void styleFrameCaption(QGroupBox *frame)
{
    // The second rule covers the widgets inside the frame, so the caption's bold blue type does
    // not carry over to them.
    frame->setStyleSheet(QStringLiteral(
        "QGroupBox { font-family: 'Times New Roman'; font-size: 12pt; font-weight: bold; color: rgb(0, 0, 128); }"
        "QGroupBox * { font-family: none; font-size: 9pt; font-weight: normal; color: black; }"));
}

QLabel *fieldLabel(const QString &caption, const QString &background)
{
    auto *label = new QLabel(caption);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("QLabel { font-family: 'Times New Roman'; font-size: 12pt; "
                                        "font-weight: bold; font-style: italic; color: rgb(128, 0, 0); "
                                        "background-color: %1; border: 1px solid black; padding: 2px; }")
                             .arg(background));
    return label;
}

QLineEdit *rowNumberBox()
{
    auto *box = new QLineEdit;
    box->setObjectName(QStringLiteral("Text6"));
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignCenter);
    box->setFocusPolicy(Qt::NoFocus);
    box->setFixedWidth(48);
    box->setStyleSheet(QStringLiteral("QLineEdit { font-size: 14pt; font-weight: bold; background: white; }"));
    return box;
}

QString focusFrame(const QString &type)
{
    // Both states have a 2px border, so gaining focus changes the colour without moving the
    // contents.
    return QStringLiteral(
               "%1 { border: 2px solid palette(midlight); } %1:focus { border: 2px solid palette(highlight); }")
        .arg(type);
}

} // namespace edit_panel
