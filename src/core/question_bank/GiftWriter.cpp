#include "core/question_bank/GiftWriter.h"

namespace question_bank {
namespace {

// The platform trims each answer, then reads a weight from a leading
// "%N%" and a format from a leading "[html]"; an answer without "="
// holding "->" would be a matching question. So every weight is written,
// and a format before a text that starts with either mark, leaving the
// teacher's text nothing to change.
enum class Mark { RightChoice, WrongChoice, TypedAnswer };

QString giftAnswer(Mark mark, const QString &text)
{
    QString trimmed = platformText(text).trimmed();
    // A right choice with "->" that comes first reads as a matching to
    // other parsers; in markup the arrow's ">" may as well be an entity.
    if (mark != Mark::TypedAnswer)
        trimmed.replace(QLatin1String("->"), QLatin1String("-&gt;"));
    const QString escaped = giftEscaped(mark == Mark::TypedAnswer ? literalAnswer(trimmed) : trimmed);
    QString prefix;
    switch (mark) {
    case Mark::RightChoice: prefix = QStringLiteral("="); break;
    case Mark::WrongChoice: prefix = QStringLiteral("~%0%"); break;
    case Mark::TypedAnswer:
        // The only answer of a short-answer question needs no "=", and
        // has full credit without a weight.
        prefix = escaped.contains(QLatin1String("->")) ? QString() : QStringLiteral("=%100%");
        break;
    }
    if (escaped.startsWith(u'[') || escaped.startsWith(u'%'))
        prefix += mark == Mark::TypedAnswer ? QStringLiteral("[plain]") : QStringLiteral("[html]");
    return prefix + escaped;
}

QString header(const QString &name)
{
    return QStringLiteral("::%1::[html]").arg(giftEscaped(name));
}

QString questionText(const SingleChoiceQuestion &question)
{
    QStringList answers;
    for (const Choice &choice : question.choices)
        answers += giftAnswer(choice.right ? Mark::RightChoice : Mark::WrongChoice, choice.html);
    return header(question.name) + giftEscaped(question.html) + QStringLiteral("{") + answers.join(u' ')
           + QStringLiteral("}");
}

QString questionText(const ShortAnswerQuestion &question)
{
    return header(question.name) + giftEscaped(question.html) + QStringLiteral("{")
           + giftAnswer(Mark::TypedAnswer, question.answer) + QStringLiteral("}");
}

QString gapHint(const Gap &gap)
{
    // The hint is plain text landing in a block marked [html], hence the HTML escaping; the caller
    // adds the GIFT escaping.
    return gap.hint.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(gap.hint.toHtmlEscaped());
}

QString questionText(const MissingWordsQuestion &question)
{
    QStringList sentences;
    for (const Gap &gap : question.gaps) {
        sentences += header(gap.name) + giftEscaped(gap.beforeHtml) + QStringLiteral(" {")
                     + giftAnswer(Mark::TypedAnswer, gap.answer) + QStringLiteral("}")
                     + giftEscaped(gapHint(gap) + u' ' + gap.afterHtml);
    }
    return sentences.join(QStringLiteral("\n\n"));
}

} // namespace

QString giftEscaped(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : platformText(text)) {
        // These seven characters are the ones unescaped takes back in the reader: a change to one
        // list needs the same change in the other.
        switch (c.unicode()) {
        case u'\\':
        case u'~':
        case u'=':
        case u'#':
        case u'{':
        case u'}':
        case u':': escaped += u'\\'; break;
        default: break;
        }
        escaped += c;
    }
    return escaped;
}

QByteArray toGift(const Bank &bank)
{
    // The blank line after the category is needed: readGift drops the whole block that starts with
    // it.
    QString text = QStringLiteral("$CATEGORY: $course$/top/%1\n\n").arg(platformText(bank.category));
    for (const Question &question : bank.questions)
        text += std::visit([](const auto &q) { return questionText(q); }, question) + QStringLiteral("\n\n");
    return text.toUtf8();
}

} // namespace question_bank
