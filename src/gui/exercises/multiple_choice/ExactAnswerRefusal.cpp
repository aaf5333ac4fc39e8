/*
 * Finds why an exact answer matches none of the choices and words it for the teacher. An exact
 * match, capitals and spaces included, ends the work at once. Otherwise the choices are compared
 * loosely in their order, and the first whose words agree supplies the detail of the message. The
 * space counters serve both that comparison and the marks that make end spaces visible.
 */
#include "gui/exercises/multiple_choice/ExactAnswerRefusal.h"

#include <algorithm>

namespace {

qsizetype leadingSpaces(const QString &text)
{
    return std::find_if_not(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); }) - text.cbegin();
}

qsizetype trailingSpaces(const QString &text)
{
    return std::find_if_not(text.crbegin(), text.crend(), [](QChar c) { return c.isSpace(); }) - text.crbegin();
}

// The spaces at either end drawn as "␠", so the teacher sees them.
QString withEndsShown(const QString &text)
{
    const qsizetype leading = leadingSpaces(text);
    // A text of spaces alone is counted whole from both ends: two spaces give 2 leading and 2
    // trailing, which would draw four marks.
    if (leading == text.size())
        return QString(text.size(), QChar(0x2420));
    const qsizetype trailing = trailingSpaces(text);
    return QString(leading, QChar(0x2420)) + text.mid(leading, text.size() - leading - trailing)
           + QString(trailing, QChar(0x2420));
}

QString spacesAt(qsizetype answerSpaces, qsizetype choiceSpaces, const QString &one, const QString &several)
{
    return std::max(answerSpaces, choiceSpaces) - std::min(answerSpaces, choiceSpaces) == 1 ? one : several;
}

// How the answer differs from the choice when only spaces or capitals
// tell them apart; empty when the words themselves differ.
QString difference(const QString &answer, const QString &choice)
{
    if (answer.simplified().compare(choice.simplified(), Qt::CaseInsensitive) != 0)
        return {};
    QStringList parts;
    const qsizetype answerLeading = leadingSpaces(answer), choiceLeading = leadingSpaces(choice);
    const qsizetype answerTrailing = trailingSpaces(answer), choiceTrailing = trailingSpaces(choice);
    if (answerLeading != choiceLeading)
        parts += spacesAt(answerLeading, choiceLeading, QStringLiteral("une espace au début"),
                          QStringLiteral("des espaces au début"));
    if (answerTrailing != choiceTrailing)
        parts += spacesAt(answerTrailing, choiceTrailing, QStringLiteral("une espace finale"),
                          QStringLiteral("des espaces finales"));
    if (answer.trimmed().compare(choice.trimmed(), Qt::CaseInsensitive) != 0)
        parts += QStringLiteral("des espaces entre les mots");
    if (answer.simplified() != choice.simplified())
        parts += QStringLiteral("les majuscules");
    // The ends can hold different kinds of space in equal number, a no-break space against a plain
    // one: nothing is listed then, and takeLast needs a part to take.
    if (parts.isEmpty())
        return {};
    // "paris " against "Paris" lists "une espace finale" and "les majuscules", which become "une
    // espace finale et les majuscules".
    const QString last = parts.takeLast();
    return parts.isEmpty() ? last : parts.join(QStringLiteral(", ")) + QStringLiteral(" et ") + last;
}

} // namespace

QString exactAnswerRefusal(const QString &answer, const QStringList &choices)
{
    if (choices.contains(answer))
        return {};
    QString refusal = QStringLiteral("La réponse exacte ne se trouve pas dans la liste des choix!");
    for (const QString &choice : choices) {
        const QString how = difference(answer, choice);
        // The three texts go in by a single arg call, so a "%2" typed in the answer is not filled
        // in as a place marker.
        if (!how.isEmpty())
            return refusal
                   + QStringLiteral("\nLa réponse exacte « %1 » diffère du choix « %2 » par %3.")
                         .arg(withEndsShown(answer), withEndsShown(choice), how);
    }
    return refusal;
}
