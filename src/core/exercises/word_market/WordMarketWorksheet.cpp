/*
 * Turns a word-market exercise into a printable sheet: a bordered table of the market's words,
 * then one numbered gap sentence for each sentence that is filled in, and its answer in the key.
 * The item and its key entry come from the same helper with the same number, so the two lists stay
 * in step; only the word table, when there is one, has no key entry.
 */
#include "core/exercises/word_market/WordMarketWorksheet.h"

#include "core/exercises/word_market/MarketWords.h"
#include "core/worksheet/RichText.h"

namespace word_market_worksheet {
namespace {

constexpr int kWordsPerRow = 5;

QString market(const QStringList &words)
{
    QString rows;
    // Rows are always filled up to five cells: 7 words give rows starting at 0 and 5, the second
    // with three empty cells, so the columns stay aligned.
    for (qsizetype n = 0; n < words.size(); n += kWordsPerRow) {
        rows += QStringLiteral("<tr>");
        for (qsizetype k = n; k < n + kWordsPerRow; ++k) {
            const QString word = k < words.size() ? worksheet::plain(words[k]) : QString();
            rows += QStringLiteral("<td width=\"20%\" align=\"center\">%1</td>").arg(word);
        }
        rows += QStringLiteral("</tr>");
    }
    return QStringLiteral("<p><b>Les mots du marché</b></p>"
                          "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"5\" "
                          "style=\"border-color: #777777; border-style: solid;\">%1</table>")
        .arg(rows);
}

// gap goes in as it stands, so the caller passes finished markup.
QString sentence(int number, const WordMarketSentence &s, const QString &gap)
{
    const QString text = worksheet::fromTeacherHtml(s.start) + QLatin1Char(' ') + gap + QLatin1Char(' ')
                         + worksheet::fromTeacherHtml(s.end);
    return worksheet::numbered(number, text);
}

} // namespace

Worksheet build(const WordMarketExercise &exercise)
{
    Worksheet sheet;
    sheet.kind = worksheet::kindLine(QStringLiteral("Mercavia, le marché des mots"));
    sheet.instruction = QStringLiteral("Complétez chaque phrase avec un mot du marché ; le terme français entre "
                                       "parenthèses vous aide.");
    const QStringList words = word_market::marketWords(exercise);
    if (!words.isEmpty())
        sheet.items.append({market(words)});
    int number = 0;
    for (const WordMarketSentence &s : exercise.sentences) {
        // Skipped before number grows, so the printed numbers have no holes.
        if (s == WordMarketSentence())
            continue;
        ++number;
        QString gap = worksheet::blank(16);
        if (!s.frenchTerm.isEmpty())
            gap += QStringLiteral(" (%1)").arg(worksheet::plain(s.frenchTerm));
        sheet.items.append({sentence(number, s, gap)});
        sheet.keyItems.append(
            {sentence(number, s, QStringLiteral("<b><u>%1</u></b>").arg(worksheet::plain(s.exactAnswer)))});
    }
    // number has ended as the count of printed sentences, one point each.
    sheet.points = number;
    return sheet;
}

} // namespace word_market_worksheet
