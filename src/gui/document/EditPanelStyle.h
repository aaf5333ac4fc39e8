#pragma once

#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;

// The look the grid editors share: pale yellow windows, dark blue frame
// captions, boxed field labels, the row number box of the edit panel.
namespace editpanel {

inline const QString kWindowStyle = QStringLiteral("background-color: rgb(255, 255, 192);");

void styleFrameCaption(QGroupBox *frame);
QLabel *fieldLabel(const QString &caption, const QString &background);
// Text6: the read-only, centred, bold box showing the edit row's number.
QLineEdit *rowNumberBox();

} // namespace editpanel
