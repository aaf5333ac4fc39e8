/*
 * Writes a bank as GIFT: a category line, then blocks parted by blank lines. std::visit picks the
 * questionText overload for the type held, so a type added to Question needs an overload here to
 * compile. The texts inside a block go through giftEscaped, which removes line breaks as well as
 * escaping marks, so no text can split its own block.
 */
#include "core/question_bank/GiftWriter.h"

namespace question_bank {
namespace {

// A wrong answer that starts with a percent sign would be read as its
// weight: a weight of its own goes first.
QString giftAnswer(QChar mark, const QString &text)
{
    const QString escaped = giftEscaped(text);
    // The text "%50% of" is written "~%0%%50% of": choicesOf takes "%0%" as the weight and leaves
    // the rest whole.
    const bool looksWeighted = mark == u'~' && escaped.startsWith(u'%');
    return mark + (looksWeighted ? QStringLiteral("%0%") : QString()) + escaped;
}

QString header(const QString &name)
{
    return QStringLiteral("::%1::[html]").arg(giftEscaped(name));
}

QString questionText(const SingleChoiceQuestion &question)
{
    QStringList answers;
    for (const Choice &choice : question.choices)
        answers += giftAnswer(choice.right ? u'=' : u'~', choice.html);
    return header(question.name) + giftEscaped(question.html) + QStringLiteral("{") + answers.join(u' ')
           + QStringLiteral("}");
}

QString questionText(const ShortAnswerQuestion &question)
{
    return header(question.name) + giftEscaped(question.html) + QStringLiteral("{") + giftAnswer(u'=', question.answer)
           + QStringLiteral("}");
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
                     + giftAnswer(u'=', gap.answer) + QStringLiteral("}")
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
