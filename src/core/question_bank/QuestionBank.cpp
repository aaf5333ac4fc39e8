/*
 * Cleans question text and escapes typed answers: control characters below 0x20, tab excepted,
 * become spaces one for one, so the length never changes.
 */
#include "core/question_bank/QuestionBank.h"

namespace question_bank {

QString platformText(QString text)
{
    for (QChar &c : text) {
        if (c.unicode() < 0x20 && c != u'\t')
            c = u' ';
    }
    return text;
}

bool isBlank(const QString &text)
{
    return platformText(text).trimmed().isEmpty();
}

QString literalAnswer(const QString &answer)
{
    return QString(answer).replace(u'*', QLatin1String("\\*"));
}

} // namespace question_bank
