/*
 * Parses GIFT text into questions without ever reporting an error. The decoded text is cut into
 * blocks at blank lines, and each block is taken apart from the front: title, format mark, text
 * before the braces, answers, text after them. Marks are searched for while the backslashes are
 * still there, and unescaped runs only on pieces already cut; the other order would turn an
 * escaped mark into a real one. A block that does not fit a multiple choice stays a question of
 * kind Other.
 */
#include "core/question_bank/GiftReader.h"

#include "core/question_bank/QuestionBank.h"

#include <QRegularExpression>
#include <QStringList>

namespace question_bank {
namespace {

// The first place at or after from where text holds mark, not escaped
// with a backslash; -1 if none.
qsizetype findUnescaped(QStringView text, QStringView mark, qsizetype from = 0)
{
    // A backslash takes the next character out of the search, whatever it is: in "a\:b:" the mark
    // ":" is found at 4, not at 2.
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

// A backslash before a character outside the list, or at the very end, stays in the text as typed.
QString unescaped(QStringView text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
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
    // platformText also turns the line break just made from "\n" into a space, so "a\nb" comes out
    // as "a b".
    return platformText(plain).trimmed();
}

// The questions' blocks: blank lines part them, comment lines are dropped.
QStringList blocksOf(QString text)
{
    // CR LF goes first: replacing the lone CR first would make two line breaks of each pair, and
    // the empty line between them would part the block.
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
            // A comment line does not flush, so a question with a comment in its middle stays one
            // block.
            flush();
        } else if (!line.trimmed().startsWith(u"//")) {
            block += line + u'\n';
        }
    }
    // The last question may end with the text, with no blank line after it.
    flush();
    return blocks;
}

// The body cut before each "=" or "~" that is not escaped, each piece
// starting with its mark.
QList<QStringView> answerPieces(QStringView body)
{
    QList<QStringView> pieces;
    qsizetype start = 0;
    // Starts at 1 because the caller has checked that the body begins with a mark; from 0 the
    // first piece would be empty. "=a ~b" gives "=a " and "~b".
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

// The answers of a multiple choice, "=right ~wrong ~%50%half", each with
// its feedback after "#" left out; empty when the body is anything else.
QList<GiftAnswer> choicesOf(QStringView body)
{
    const QStringView trimmed = body.trimmed();
    // An unescaped "->" belongs to a matching question, whose pairs also start with "=".
    if (trimmed.isEmpty() || (trimmed[0] != u'=' && trimmed[0] != u'~') || findUnescaped(trimmed, u"->") >= 0)
        return {};
    QList<GiftAnswer> answers;
    bool anyWrong = false;
    for (const QStringView piece : answerPieces(trimmed)) {
        QStringView content = piece.mid(1);
        const qsizetype feedback = findUnescaped(content, u"#");
        if (feedback >= 0)
            content = content.left(feedback);
        // A wrong answer starts at 0 and takes a weight only if one leads its text: "~%50%half"
        // gives weight 50 and the text "half", as the match covers "%50%" with both signs.
        GiftAnswer answer{{}, piece[0] == u'=' ? 100.0 : 0.0};
        if (piece[0] == u'~') {
            anyWrong = true;
            static const QRegularExpression weighted(QStringLiteral("^\\s*%(-?[0-9]+(?:\\.[0-9]*)?)%"));
            const QRegularExpressionMatch match = weighted.match(content);
            if (match.hasMatch()) {
                answer.weight = match.captured(1).toDouble();
                content = content.mid(match.capturedLength());
            }
        }
        answer.text = unescaped(content);
        answers += answer;
    }
    // Only right answers make a short-answer question.
    return anyWrong ? answers : QList<GiftAnswer>{};
}

GiftQuestion questionOf(QStringView block)
{
    GiftQuestion question;
    QStringView rest = block.trimmed();
    if (rest.startsWith(u"::")) {
        // The search starts past the opening "::". In "::Q1::Text" the end is 4, so the title is
        // "Q1" and the rest begins at 6. With no closing mark, the "::" stays in the text.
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
    // The closing brace counts only after the opening one; if either is missing, the whole rest is
    // text and the question keeps the kind Other.
    const qsizetype open = findUnescaped(rest, u"{");
    const qsizetype close = open < 0 ? -1 : findUnescaped(rest, u"}", open + 1);
    if (close < 0) {
        question.text = unescaped(rest);
        return question;
    }
    question.text = unescaped(rest.left(open));
    // Both parts come back trimmed, so the gap brings its own spaces: "Il {=a ~b} ici" reads "Il
    // _____ ici". With nothing after the braces, no gap is shown.
    const QString after = unescaped(rest.mid(close + 1));
    if (!after.isEmpty())
        question.text += QStringLiteral(" _____ ") + after;
    question.answers = choicesOf(rest.mid(open + 1, close - open - 1));
    if (!question.answers.isEmpty())
        question.kind = GiftQuestion::Kind::MultipleChoice;
    return question;
}

} // namespace

QList<GiftQuestion> readGift(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    QList<GiftQuestion> questions;
    for (const QString &block : blocksOf(QString::fromUtf8(bytes))) {
        if (!block.trimmed().startsWith(QLatin1String("$CATEGORY:")))
            questions += questionOf(block);
    }
    return questions;
}

} // namespace question_bank
