#include "gui/editor/TextBoxes.h"

#include "core/text/Cp1252.h"
#include "core/text/SingleLine.h"
#include "gui/editor/UndoSteps.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>

namespace text_boxes {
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

bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// Whether the box has to change text it was given. Nearly always it need
// not, and a long text is then only looked over, not copied.
bool needsChange(QStringView text, LineBreaks lineBreaks)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80 && c != u'\r' && c != u'\n')
            continue;
        if (lineBreaks == LineBreaks::ToSpace && isLineBreak(c))
            return true;
        if (!cp1252::isRepresentable(c) && c != QChar::ParagraphSeparator)
            return true;
    }
    return false;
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
        if (!needsChange(text, LineBreaks::ToSpace))
            return;
        QChar refused;
        const QString kept = toSingleLine(withoutUnrepresentable(text, &refused));
        if (kept == text)
            return;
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
                         if (charsAdded <= 0 || undo_steps::isUndoing(box->document()))
                             return;
                         QTextDocument *document = box->document();
                         const int end = std::min(position + charsAdded, document->characterCount() - 1);
                         QTextCursor cursor(document);
                         cursor.setPosition(position);
                         cursor.setPosition(end, QTextCursor::KeepAnchor);
                         // A whole text placed at once, as a file opens, is
                         // read from the document in one piece: the cursor
                         // gathers it piece by piece, several times slower.
                         const bool whole = position == 0 && end == document->characterCount() - 1;
                         const QString added = whole ? document->toRawText() : cursor.selectedText();
                         if (!needsChange(added, lineBreaks))
                             return;
                         QChar refused;
                         QString kept = withoutUnrepresentable(added, &refused);
                         if (lineBreaks == LineBreaks::ToSpace)
                             kept = toSingleLine(kept);
                         if (kept == added)
                             return;
                         // One step with the typing it corrects, so that
                         // undoing never brings a refused character back.
                         const undo_steps::Correction correction(document);
                         cursor.insertText(kept);
                         if (!refused.isNull())
                             showNotice(box, refused);
                     });
}

namespace {

class CtrlTabTypesATab : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Tab || key->modifiers() != Qt::ControlModifier)
            return false;
        static_cast<QPlainTextEdit *>(watched)->insertPlainText(QStringLiteral("\t"));
        return true;
    }
};

} // namespace

void tabLeaves(QPlainTextEdit *box)
{
    box->setTabChangesFocus(true);
    box->installEventFilter(new CtrlTabTypesATab(box));
}

QString textWithCrLf(const QPlainTextEdit *box)
{
    // The raw text, as toPlainText() would turn each no-break space into a
    // plain one, and French puts them before "!", "?", ":" and "»".
    const QString raw = box->document()->toRawText();
    // In one pass: replacing in place would move the rest of a long text
    // again for every thousand line breaks.
    qsizetype breaks = 0;
    for (const QChar c : raw)
        breaks += c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
    QString text(raw.size() + breaks, Qt::Uninitialized);
    QChar *out = text.data();
    for (const QChar c : raw) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            *out++ = u'\r';
            *out++ = u'\n';
        } else {
            *out++ = c;
        }
    }
    return text;
}

void setTextWithCrLf(QPlainTextEdit *box, const QString &text)
{
    // CR LF and a lone CR each become one line feed, in one pass.
    QString plain(text.size(), Qt::Uninitialized);
    QChar *out = plain.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r') {
            *out++ = text[i];
            continue;
        }
        *out++ = u'\n';
        if (i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
    }
    plain.truncate(out - plain.constData());
    box->setPlainText(plain);
}

} // namespace text_boxes
