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

} // namespace edit_panel
