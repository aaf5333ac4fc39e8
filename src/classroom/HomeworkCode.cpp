/*
 * Writes a result as one line of text and reads it back. homeworkCode() joins the fields with
 * dashes and ends with a checksum of all before it; readHomeworkCode() splits them, rebuilds that
 * same text and compares checksums before it looks at the exercise. Both rest on one alphabet and
 * one way of writing numbers, so a change to one side needs the same on the other.
 */
#include "classroom/HomeworkCode.h"

#include "core/page/PageSink.h"

#include <QRegularExpression>
#include <QStringList>

#include <cstring>

namespace classroom {
namespace {

const char kSymbols[] = "abcdefghijkmnpqrstuvwxyz23456789";

// Base 32, highest digit first, padded with 'a' for 0: letters(75, 2) is "cm", as 75 = 2 * 32 +
// 11.
QString letters(quint32 number, int count)
{
    QString text;
    for (int n = 0; n < count; ++n, number /= 32)
        text.prepend(QLatin1Char(kSymbols[number % 32]));
    return text;
}

// The number the letters write, or -1 for a letter not among the symbols.
qint64 numberOf(const QString &text)
{
    qint64 number = 0;
    for (const QChar c : text) {
        // strchr also finds the string's closing zero, hence the test for character 0 below.
        const char *at = c.unicode() < 128 ? std::strchr(kSymbols, char(c.unicode())) : nullptr;
        if (!at || c.unicode() == 0)
            return -1;
        number = number * 32 + (at - kSymbols);
    }
    return number;
}

QString checksumOf(const QString &text)
{
    // 1048576 is 32 to the 4th, just what four letters can write.
    return letters(page::fnv1a(2166136261u, text.toUtf8()) % 1048576, 4);
}

QString outcomesOf(const QMap<int, bool> &items)
{
    QString outcomes;
    const int last = items.isEmpty() ? 0 : items.lastKey();
    // Item 1 right and item 3 wrong give "jxf"; nothing is written past the last item done.
    for (int k = 1; k <= last; ++k)
        outcomes += !items.contains(k) ? QLatin1Char('x') : items[k] ? QLatin1Char('j') : QLatin1Char('f');
    return outcomes;
}

} // namespace

QString pageIdentity(const QByteArray &page)
{
    static const QRegularExpression identity(QStringLiteral("<script>var leximaIdentity = '([a-z2-9]{6})';"));
    return identity.match(QString::fromUtf8(page)).captured(1);
}

QString homeworkCode(const HomeworkResult &result)
{
    const QString text = result.pseudonym + QLatin1Char('-') + result.identity + QLatin1Char('-')
                         + letters(quint32(result.score), 2) + QLatin1Char('-') + outcomesOf(result.items);
    return text + QLatin1Char('-') + checksumOf(text);
}

CodeCheck readHomeworkCode(const QString &code, const QString &identity, HomeworkResult &result)
{
    QStringList parts = code.trimmed().split(QLatin1Char('-'));
    if (parts.size() < 5)
        return CodeCheck::Mistyped;
    // Taken from the right because a pseudonym may hold dashes itself, as "Anne-Lise" does. It
    // alone keeps its case, which the checksum covers.
    const QString checksum = parts.takeLast().toLower();
    const QString outcomes = parts.takeLast().toLower();
    const QString score = parts.takeLast().toLower();
    const QString named = parts.takeLast().toLower();
    const QString pseudonym = parts.join(QLatin1Char('-'));
    const QString text = pseudonym + QLatin1Char('-') + named + QLatin1Char('-') + score + QLatin1Char('-') + outcomes;
    static const QRegularExpression outcomeLetters(QStringLiteral("^[jfx]{0,100}$"));
    const qint64 points = numberOf(score);
    if (checksumOf(text) != checksum || pseudonym.trimmed().isEmpty() || named.size() != 6 || numberOf(named) < 0
        || score.size() != 2 || points < 0 || points > 100 || !outcomeLetters.match(outcomes).hasMatch())
        return CodeCheck::Mistyped;
    // Reached only by a code whose checksum and fields hold, so OtherExercise does not stand for a
    // typing mistake. result is still untouched.
    if (named != identity)
        return CodeCheck::OtherExercise;
    result = HomeworkResult{pseudonym.trimmed(), named, int(points), {}};
    for (qsizetype k = 0; k < outcomes.size(); ++k) {
        if (outcomes[k] != QLatin1Char('x'))
            result.items.insert(int(k + 1), outcomes[k] == QLatin1Char('j'));
    }
    return CodeCheck::Valid;
}

} // namespace classroom
