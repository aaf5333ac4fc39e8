#include "core/exercises/word_market/WordMarketPage.h"

#include "core/exercises/word_market/MarketWords.h"
#include "core/exercises/word_market/WordMarketTemplates.h"
#include "core/exercises/word_market/WordOrder.h"
#include "core/page/Escapes.h"
#include "core/page/PageFrame.h"
#include "core/text/SingleLine.h"

namespace word_market_page {
namespace {

constexpr int kButtonsPerRow = 5;
// Each sentence has five elements in form voca, its answer field first.
constexpr int kElementsPerSentence = 5;

// One button of the market, its word straight into the page.
class MarketButtons
{
public:
    explicit MarketButtons(page::PageSink &sink) : sink_(sink) {}

    void add(const QString &word)
    {
        sink_ << "<td><center><input type=\"button\" name=\"but" << count_ << "\" value=\"";
        page::writeForAttribute(sink_, word);
        sink_ << "\" onclick=\"test('";
        page::writeScriptArgumentInAttribute(sink_, word);
        sink_ << "')\"></center> </td>";
        if (++count_ % kButtonsPerRow == 0)
            sink_ << "</tr><tr>";
    }

private:
    page::PageSink &sink_;
    int count_ = 0;
};

void writeHead(page::PageSink &sink, const WordMarketExercise &exercise)
{
    sink << word_market_templates::tt01();
    MarketButtons buttons(sink);
    word_market::forEachMarketWord(exercise, [&buttons](const QString &word) { buttons.add(word); });
    sink << "</tr></TABLE></form>" << page::chronometerForm() << page::formStart("FORM", "voca")
         << QStringLiteral("<TABLE border>  <tr><th> Les phrases </th><th> Validation </th>"
                           "<th> La réponse exacte </th><th> Gains </th><th>Dépenses</th></tr>");
}

// The 25 lines of sentence i: the sentence with its answer field and its
// function validerI, then the cells of the button, verdict and counters.
QStringList sentenceLines(const WordMarketSentence &s, int sentence)
{
    const QString i = QString::number(sentence);
    const QString j = QString::number(kElementsPerSentence * (sentence - 1));
    return {
        QStringLiteral("<TR><td><font color=\"black\">"),
        s.start,
        QStringLiteral("<input type='text' name='solution") + i + QStringLiteral("' size='20' onclick='ouvre(") + j
            + QStringLiteral(")' onfocus='ouvre(") + j + QStringLiteral(")' value=\"")
            + page::escapeForAttribute(s.frenchTerm) + QStringLiteral("\">"),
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

void write(page::PageSink &sink, const WordMarketExercise &exercise)
{
    writeHead(sink, exercise);
    sink.endPart();
    for (int n = 1; n <= WordMarketExercise::kSentenceCount; ++n) {
        for (const QString &line : sentenceLines(exercise.sentences[n - 1], n))
            sink << line << page::kCrLf;
    }
    sink.endPart();
    sink << word_market_templates::tt02();
    sink.endPart();
}

} // namespace

// A line break the file held inside a field (a lone LF, where the file
// mixes line ends) would make a word no button gives.
WordMarketExercise onSingleLines(WordMarketExercise exercise)
{
    for (WordMarketSentence &sentence : exercise.sentences) {
        for (QString *field : {&sentence.start, &sentence.frenchTerm, &sentence.end, &sentence.exactAnswer})
            makeSingleLine(*field);
    }
    const QStringList bank = exercise.bank;
    makeSingleLine(exercise.bank);
    // A word whose line break became a space may now stand elsewhere.
    if (!exercise.bank.isSharedWith(bank))
        exercise.bank = word_order::sorted(std::move(exercise.bank));
    return exercise;
}

PageText build(WordMarketExercise exercise)
{
    return PageText::of(onSingleLines(std::move(exercise)), write);
}

} // namespace word_market_page
