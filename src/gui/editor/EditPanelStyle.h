#pragma once

#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;

// The look the grid editors share: dark blue frame captions, boxed field
// labels, the row number box of the edit panel.
namespace edit_panel {

void styleFrameCaption(QGroupBox *frame);
QLabel *fieldLabel(const QString &caption, const QString &background);
// Text6: the read-only, centred, bold box showing the edit row's number.
QLineEdit *rowNumberBox();
// A style sheet that frames a list or a grid of that type in the
// highlight colour while it has the keys: its highlighted entry looks the
// same either way.
QString focusFrame(const QString &type);

} // namespace edit_panel
