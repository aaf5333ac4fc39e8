#pragma once

#include <QString>

class QLineEdit;
class QPlainTextEdit;

// Exercise texts are Windows-1252: a character the code page cannot hold
// is refused where it is typed or pasted, with a short notice beside the
// box, so a save never loses a character.
namespace text_boxes {

enum class LineBreaks { Keep, ToSpace };

void keepToCp1252(QLineEdit *box);

// A one-line box with that guard, named for the window's tests and readers.
QLineEdit *lineBox(const QString &objectName);
void keepToCp1252(QPlainTextEdit *box, LineBreaks lineBreaks);

// A multi-line box Tab leaves, as it leaves every other control; Ctrl+Tab
// types a tab for a teacher who wants one.
void tabLeaves(QPlainTextEdit *box);

// The box's text with CR LF between its lines, and the way back.
QString textWithCrLf(const QPlainTextEdit *box);
void setTextWithCrLf(QPlainTextEdit *box, const QString &text);

// What the notice says for a refused character.
QString refusalNotice(QChar refused);

} // namespace text_boxes
