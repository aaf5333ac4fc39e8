/*
 * Decodes a GIFT file, cuts it into blocks and turns each block into a question. A block loses its
 * title first, then its format, and what stands between its braces is cut into answers. All
 * searching and cutting works on text that still has its backslashes; unescaping comes last, on
 * each finished piece, because afterwards an escaped mark looks like a real one. The pieces passed
 * between the functions are views into the block, which must outlive them, while the results hold
 * strings of their own.
 */
#include "core/question_bank/GiftReader.h"

#include "core/question_bank/QuestionBank.h"
#include "core/text/Cp1252.h"

#include <QRegularExpression>
#include <QStringConverter>
#include <QStringList>

namespace question_bank {
namespace {

// The first place at or after from where text holds mark, not escaped
// with a backslash; -1 if none.
qsizetype findUnescaped(QStringView text, QStringView mark, qsizetype from = 0)
{
    // A backslash takes the next character with it, whatever that is: in "a\}b}" the brace at 2 is
    // passed over and the one at 4 is found.
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i] == u'\\') {
            ++i;
            continue;
        }
        if (text.mid(i).startsWith(mark))
            return i;
    }
    return -1;
}

QString unescaped(QStringView text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A backslash before a character GIFT does not reserve stays in the text, as does one at
        // the very end.
        if (c == u'\\' && i + 1 < text.size()) {
            const QChar next = text[i + 1];
            if (next == u'n') {
                plain += u'\n';
                ++i;
                continue;
            }
            if (QStringView(u"\\~=#{}:").contains(next)) {
                plain += next;
                ++i;
                continue;
            }
        }
        plain += c;
    }
    return platformText(plain).trimmed();
}

// The questions' blocks: blank lines part them, comment lines are dropped.
QStringList blocksOf(QString text)
{
    // CR LF goes first: replacing CR alone would make two line feeds of each pair, and the blank
    // line between them would part every line from the next.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    QStringList blocks;
    QString block;
    const auto flush = [&] {
        if (!block.trimmed().isEmpty())
            blocks += block;
        block.clear();
    };
    for (const QStringView line : QStringView(text).split(u'\n')) {
        if (line.trimmed().isEmpty()) {
            flush();
        } else if (!line.trimmed().startsWith(u"//")) {
            // A comment line is dropped without a flush, so a question goes on after a comment in
            // its middle.
            block += line + u'\n';
        }
    }
    // The last block may have no blank line after it.
    flush();
    return blocks;
}

// The body cut before each "=" or "~" that is not escaped, each piece
// starting with its mark.
QList<QStringView> answerPieces(QStringView body)
{
    QList<QStringView> pieces;
    qsizetype start = 0;
    // Starts at 1, since a mark at 0 opens the first piece and a cut there would add an empty one.
    // "=a ~b" gives "=a " and "~b".
    for (qsizetype i = 1; i < body.size(); ++i) {
        if (body[i] == u'\\') {
            ++i;
        } else if (body[i] == u'=' || body[i] == u'~') {
            pieces += body.mid(start, i - start);
            start = i;
        }
    }
    pieces += body.mid(start);
    return pieces;
}

// An answer's text after its weight: the feedback after "#" left out, and
// a format of its own before it.
GiftAnswer answerOf(QStringView content, double weight, bool &hasFeedback)
{
    // hasFeedback is only ever set, not cleared, so one answer with feedback marks the whole
    // question.
    const qsizetype feedback = findUnescaped(content, u"#");
    if (feedback >= 0) {
        content = content.left(feedback);
        hasFeedback = true;
    }
    content = content.trimmed();
    GiftAnswer answer{{}, {}, weight};
    static const QRegularExpression format(QStringLiteral("^\\[(html|moodle|plain|markdown)\\]"));
    const QRegularExpressionMatch match = format.match(content);
    if (match.hasMatch()) {
        answer.format = match.captured(1);
        content = content.mid(match.capturedLength());
    }
    answer.text = unescaped(content);
    return answer;
}

// The answers of a multiple choice, "=right ~wrong ~%50%half", as the
// platform reads them: any answer holding "~" is one, a text before the
// first mark a wrong choice. Empty when the body is anything else.
QList<GiftAnswer> choicesOf(QStringView body, bool &hasFeedback)
{
    const QStringView trimmed = body.trimmed();
    // A leading "#" opens a numerical question, and a body without "~" is a short answer, a true
    // or false or a matching; the empty list leaves the question's kind at Other.
    if (trimmed.isEmpty() || trimmed[0] == u'#' || findUnescaped(trimmed, u"~") < 0)
        return {};
    QList<GiftAnswer> answers;
    for (QStringView piece : answerPieces(trimmed)) {
        piece = piece.trimmed();
        if (piece.isEmpty())
            continue;
        if (piece[0] == u'=') {
            answers += answerOf(piece.mid(1), 100, hasFeedback);
            continue;
        }
        if (piece[0] == u'~')
            piece = piece.mid(1).trimmed();
        static const QRegularExpression weighted(QStringLiteral("^%(-?[0-9]+(?:\\.[0-9]*)?)%"));
        const QRegularExpressionMatch match = weighted.match(piece);
        // For "~%50%half" the mark is already gone, so "%50%" matches, the weight is 50 and the
        // text is "half". A weight may be negative, as in "%-25%".
        const double weight = match.hasMatch() ? match.captured(1).toDouble() : 0.0;
        answers += answerOf(piece.mid(match.hasMatch() ? match.capturedLength() : 0), weight, hasFeedback);
    }
    return answers;
}

GiftQuestion questionOf(QStringView block)
{
    GiftQuestion question;
    QStringView rest = block.trimmed();
    if (rest.startsWith(u"::")) {
        // Searches from 2, past the opening "::". If no second one follows, the title stays empty
        // and the marks remain in the text.
        const qsizetype end = findUnescaped(rest, u"::", 2);
        if (end >= 0) {
            question.title = unescaped(rest.mid(2, end - 2));
            rest = rest.mid(end + 2).trimmed();
        }
    }
    static const QRegularExpression format(QStringLiteral("^\\[(html|moodle|plain|markdown)\\]"));
    const QRegularExpressionMatch formatMatch = format.match(rest);
    if (formatMatch.hasMatch()) {
        question.format = formatMatch.captured(1);
        rest = rest.mid(formatMatch.capturedLength());
    }
    const qsizetype open = findUnescaped(rest, u"{");
    const qsizetype close = open < 0 ? -1 : findUnescaped(rest, u"}", open + 1);
    // Without a closed pair of braces, everything left is the text, and the question stays of kind
    // Other.
    if (close < 0) {
        question.text = unescaped(rest);
        return question;
    }
    question.text = unescaped(rest.left(open));
    // "Le {=chat ~chien} dort." becomes "Le _____ dort."; with nothing after the braces no blank
    // is added.
    const QString after = unescaped(rest.mid(close + 1));
    if (!after.isEmpty())
        question.text += QStringLiteral(" _____ ") + after;
    question.answers = choicesOf(rest.mid(open + 1, close - open - 1), question.hasFeedback);
    if (!question.answers.isEmpty())
        question.kind = GiftQuestion::Kind::MultipleChoice;
    return question;
}

} // namespace

GiftFile readGift(QByteArrayView bytes)
{
    GiftFile file;
    QString text;
    // The byte order mark decides first. The NUL test below looks at the decoded text, since plain
    // letters in UTF-16 have zero bytes of their own.
    if (const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(bytes)) {
        text = QStringDecoder(*marked)(bytes);
    } else {
        QStringDecoder utf8(QStringConverter::Utf8);
        text = utf8(bytes);
        // The error is known only once the decoder has run. An "é" in Windows-1252 is the single
        // byte E9, which is not valid UTF-8 before a plain letter.
        if (utf8.hasError()) {
            text = cp1252::decode(bytes);
            file.readAsWindows1252 = true;
        }
    }
    // No text file holds a NUL; a picture, a document or an archive does.
    if (text.contains(QChar(0))) {
        file.isText = false;
        return file;
    }
    for (const QString &block : blocksOf(text)) {
        if (block.trimmed().startsWith(QLatin1String("$CATEGORY:"))) {
            file.hasCategory = true;
            continue;
        }
        file.questions += questionOf(block);
        // Set after the append, so the size is the question's place from 1; category blocks take
        // no number.
        file.questions.last().number = int(file.questions.size());
    }
    return file;
}

} // namespace question_bank
