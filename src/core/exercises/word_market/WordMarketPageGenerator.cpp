/*
 * Builds the student page as three texts: a head with one button per market word, the sentence
 * rows, and a fixed tail. The form voca opens at the end of the head and closes in the tail, so
 * the inputs of the rows between belong to it and their order matters. A market button calls test,
 * which fills the answer field last opened by ouvre; the row's own button then calls its validerI,
 * which compares that field with the exact answer and updates the counters.
 */
#include "exercises/word_market/WordMarketPageGenerator.h"

#include "exercises/word_market/WordMarketTemplates.h"
#include "exercises/word_market/WordOrder.h"
#include "page/PageFrame.h"
#include "page/ScriptString.h"

namespace {

constexpr int kButtonsPerRow = 5;
// Each sentence has five elements in form voca, its answer field first.
constexpr int kElementsPerSentence = 5;

// The template leaves a form and its first table row open, so the buttons start straight with a
// cell and the closing tags follow even when there are no words.
QString head(const QStringList &words)
{
    QString text = word_market_templates::tt01();
    int inRow = 0;
    for (int k = 0; k < words.size(); ++k) {
        // The word goes in twice, each time escaped differently: as the label in an attribute, and
        // as a script string inside an attribute.
        text += QStringLiteral("<td><center><input type=\"button\" name=\"but") + QString::number(k)
                + QStringLiteral("\" value=\"") + page::quoteAttribute(words[k])
                + QStringLiteral("\" onclick=\"test('") + page::scriptArgumentInAttribute(words[k])
                + QStringLiteral("')\"></center> </td>");
        // Seven words give a row of five and a row of two.
        if (++inRow >= kButtonsPerRow) {
            inRow = 0;
            text += QStringLiteral("</tr><tr>");
        }
    }
    text += QStringLiteral("</tr></TABLE></form>") + page::chronometerForm();
    text += QStringLiteral("<FORM name=\"voca\"><TABLE border>  <tr><th> Les phrases </th><th> Validation </th>"
                           "<th> La réponse exacte </th><th> Gains </th><th>Dépenses</th></tr>");
    return text;
}

// The 25 lines of sentence i: the sentence with its answer field and its
// function validerI, then the cells of the button, verdict and counters.
QStringList sentenceLines(const WordMarketSentence &s, int sentence)
{
    const QString i = QString::number(sentence);
    // Index of the answer field in voca, from 0: sentence 1 gives 0, sentence 3 gives 10. An input
    // added to a row, or placed before the rows, would send ouvre and test to the wrong field.
    const QString j = QString::number(kElementsPerSentence * (sentence - 1));
    // In validerI the expenses go up by one at each try, right or wrong, the gains only on a
    // match. A wrong try copies franI, filled by the tail's script, back into the answer field.
    return {
        QStringLiteral("<TR><td><font color=\"black\">"),
        s.start,
        QStringLiteral("<input type='text' name='solution") + i + QStringLiteral("' size='20' onclick='ouvre(") + j
            + QStringLiteral(")' onfocus='ouvre(") + j + QStringLiteral(")' value=\"")
            + page::quoteAttribute(s.frenchTerm) + QStringLiteral("\">"),
        s.end,
        QStringLiteral("<script language=\"Javascript\">"),
        QStringLiteral("function valider") + i + QStringLiteral("(reponse){"),
        QStringLiteral("var gains=0; var somme=0;"),
        QStringLiteral("somme=document.voca.depenses") + i + QStringLiteral(".value;"),
        QStringLiteral("somme++;"),
        QStringLiteral("if (document.voca.solution") + i + QStringLiteral(".value == reponse){"),
        QStringLiteral("document.voca.nom") + i + QStringLiteral(".value=reponse;"),
        QStringLiteral("gains=document.voca.gains") + i + QStringLiteral(".value; gains++;"),
        QStringLiteral("document.voca.gains") + i + QStringLiteral(".value=gains;"),
        QStringLiteral("document.voca.depenses") + i + QStringLiteral(".value=somme;"),
        QStringLiteral("somme=document.voca.tgains.value; somme++; document.voca.tgains.value=somme;}"),
        QStringLiteral("else { document.voca.solution") + i + QStringLiteral(".value = document.voca.fran") + i
            + QStringLiteral(".value;"),
        QStringLiteral("document.voca.nom") + i + QStringLiteral(".value=\"--- Erreur ---\";"),
        QStringLiteral("document.voca.depenses") + i + QStringLiteral(".value=somme;}"),
        QStringLiteral("somme=document.voca.tdepenses.value; somme++;"),
        QStringLiteral("document.voca.tdepenses.value=somme;} </script>"),
        QStringLiteral("</font></td>"),
        QStringLiteral("<td><input type =\"button\" value=\"Valider\" OnClick=\"valider") + i + QStringLiteral("('")
            + page::scriptArgumentInAttribute(s.exactAnswer) + QStringLiteral("')\"></td>"),
        QStringLiteral("<td><input type=\"text\" SIZE=20 name=\"nom") + i + QStringLiteral("\" value=\"\"></td>"),
        QStringLiteral("<td><input type=\"text\" size=10 name=\"gains") + i + QStringLiteral("\" value=\"0\"></td>"),
        QStringLiteral("<td><input type=\"text\" size=10 name=\"depenses") + i
            + QStringLiteral("\" value=\"0\"></td></tr>"),
    };
}

QString body(const WordMarketExercise &exercise)
{
    QString text;
    // An empty sentence gets its row too, which keeps the indexes in steps of five.
    for (int n = 1; n <= WordMarketExercise::kSentenceCount; ++n) {
        for (const QString &line : sentenceLines(exercise.sentences[n - 1], n))
            text += line + QStringLiteral("\r\n");
    }
    return text;
}

} // namespace

QStringList WordMarketPageGenerator::wordList(const WordMarketExercise &exercise)
{
    QStringList words = exercise.bank;
    for (const WordMarketSentence &s : exercise.sentences) {
        if (!s.exactAnswer.isEmpty())
            words += s.exactAnswer;
    }
    // Sorted only once the answers are in: left at the end, in sentence order, they would give the
    // solutions away.
    return word_order::sorted(words);
}

PageText WordMarketPageGenerator::build(const WordMarketExercise &exercise)
{
    return {head(wordList(exercise)), body(exercise), word_market_templates::tt02()};
}
