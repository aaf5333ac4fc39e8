/*
 * Keeps what is typed or pasted into text boxes within the characters an exercise can hold, and
 * converts line breaks on the way in and out. Each keepToCp1252() overload listens for changes,
 * filters the text through withoutUnrepresentable(), writes back a result that differs and shows a
 * notice for the first refused character. Writing back triggers the same handler again, which
 * stops once filtering changes nothing.
 */
#include "document/TextBoxes.h"

#include "text/Cp1252.h"
#include "text/SingleLine.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolTip>

namespace textboxes {
namespace {

// The text without the characters the code page cannot hold; refused
// receives the first one dropped.
QString withoutUnrepresentable(const QString &text, QChar *refused)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        // A paragraph break is how a text editor holds a line break.
        if (cp1252::isRepresentable(c) || c == QChar::ParagraphSeparator) {
            kept += c;
        } else if (refused->isNull()) {
            *refused = c;
        }
    }
    return kept;
}

void showNotice(QWidget *box, QChar refused)
{
    QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), refusalNotice(refused), box);
    box->setProperty("refusedCharacter", QString(refused));
}

} // namespace

QString refusalNotice(QChar refused)
{
    return QStringLiteral("Caractère refusé : « %1 ». Les exercices ne peuvent contenir que les "
                          "caractères du jeu Windows-1252 (les lettres du français et des langues "
                          "d'Europe occidentale).")
        .arg(refused);
}

void keepToCp1252(QLineEdit *box)
{
    QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString &text) {
        // Starts as the null character and stays so if only line breaks were altered; then no
        // notice is shown.
        QChar refused;
        const QString kept = toSingleLine(withoutUnrepresentable(text, &refused));
        if (kept == text)
            return;
        // A refused character typed at position 3 leaves the cursor at 4 and the filtered text one
        // shorter, so the cursor goes back to 3. setText() alone would leave it at the end.
        const int cursor = box->cursorPosition() - int(text.size() - kept.size());
        box->setText(kept);
        box->setCursorPosition(std::max(0, cursor));
        if (!refused.isNull())
            showNotice(box, refused);
    });
}

QLineEdit *lineBox(const QString &objectName)
{
    auto *box = new QLineEdit;
    box->setObjectName(objectName);
    keepToCp1252(box);
    return box;
}

void keepToCp1252(QPlainTextEdit *box, LineBreaks lineBreaks)
{
    // Only the inserted range is looked at, so typing stays fast in a long
    // text.
    QObject::connect(box->document(), &QTextDocument::contentsChange, box,
                     [box, lineBreaks](int position, int, int charsAdded) {
                         // A pure deletion cannot bring in a refused character.
                         if (charsAdded <= 0)
                             return;
                         QTextCursor cursor(box->document());
                         // characterCount() includes the document's final paragraph separator, so
                         // the last valid position is one less, and the end of the range is held
                         // to it.
                         cursor.setPosition(position);
                         cursor.setPosition(std::min(position + charsAdded,
                                                     box->document()->characterCount() - 1),
                                            QTextCursor::KeepAnchor);
                         const QString added = cursor.selectedText();
                         QChar refused;
                         QString kept = withoutUnrepresentable(added, &refused);
                         if (lineBreaks == LineBreaks::ToSpace)
                             kept = toSingleLine(kept);
                         if (kept == added)
                             return;
                         // Replaces just the selected range, leaving the text around it alone.
                         cursor.insertText(kept);
                         if (!refused.isNull())
                             showNotice(box, refused);
                     });
}

QString textWithCrLf(const QPlainTextEdit *box)
{
    // The raw text, as toPlainText() would turn each no-break space into a
    // plain one, and French puts them before "!", "?", ":" and "»".
    QString text = box->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    text.replace(QChar::LineSeparator, QLatin1String("\r\n"));
    return text;
}

void setTextWithCrLf(QPlainTextEdit *box, const QString &text)
{
    QString plain = text;
    // Pairs go first: replacing lone returns first would turn "a\r\nb" into "a\n\nb", with an
    // extra blank line.
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box->setPlainText(plain);
}

} // namespace textboxes
