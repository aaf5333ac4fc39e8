#include "core/exercises/word_market/WordMarketPage.h"

#include "core/exercises/word_market/MarketWords.h"
#include "core/exercises/word_market/WordMarketTemplates.h"
#include "core/exercises/word_market/WordOrder.h"
#include "core/page/Escapes.h"
#include "core/page/PageFrame.h"
#include "core/text/SingleLine.h"

using namespace Qt::StringLiterals;

namespace word_market_page {
namespace {

constexpr int kButtonsPerRow = 5;
// Each sentence has five elements in form voca, its answer field first.
constexpr int kElementsPerSentence = 5;

// One button of the market, its word straight into the page. Word: a
// QString or page::Cp1252Bytes.
class MarketButtons
{
public:
    explicit MarketButtons(page::PageSink &sink) : sink_(sink) {}

    template <typename Word>
    void add(const Word &word)
    {
        sink_ << "<td><center><input type=\"button\" name=\"but"_L1 << count_ << "\" value=\""_L1;
        page::writeForAttribute(sink_, word);
        sink_ << "\" onclick=\"test('"_L1;
        page::writeScriptArgumentInAttribute(sink_, word);
        sink_ << "')\"></center> </td>"_L1;
        if (++count_ % kButtonsPerRow == 0)
            sink_ << "</tr><tr>"_L1;
    }

private:
    page::PageSink &sink_;
    int count_ = 0;
};

template <typename Exercise>
void writeHead(page::PageSink &sink, const Exercise &exercise)
{
    sink << word_market_templates::tt01();
    MarketButtons buttons(sink);
    word_market::forEachMarketWord(exercise, [&buttons](const auto &word) { buttons.add(word); });
    sink << "</tr></TABLE></form>" << page::chronometerForm() << page::formStart("FORM", "voca")
         << QStringLiteral("<TABLE border>  <tr><th> Les phrases </th><th> Validation </th>"
                           "<th> La réponse exacte </th><th> Gains </th><th>Dépenses</th></tr>");
}

// The 25 lines of sentence i: the sentence with its answer field and its
// function validerI, then the cells of the button, verdict and counters.
// Text: a QString or a page::LongText.
template <typename Text>
void writeSentence(page::PageSink &sink, const BasicWordMarketSentence<Text> &s, int i)
{
    const int j = kElementsPerSentence * (i - 1);
    sink << "<TR><td><font color=\"black\">\r\n"
         << s.start << "\r\n<input type='text' name='solution" << i << "' size='20' onclick='ouvre(" << j
         << ")' onfocus='ouvre(" << j << ")' value=\"";
    page::writeForAttribute(sink, s.frenchTerm);
    sink << "\">\r\n"
         << s.end << "\r\n<script language=\"Javascript\">\r\n"
         << "function valider" << i << "(reponse){\r\n"
         << "var gains=0; var somme=0;\r\n"
         << "somme=document.voca.depenses" << i << ".value;\r\n"
         << "somme++;\r\n"
         << "if (document.voca.solution" << i << ".value == reponse){\r\n"
         << "document.voca.nom" << i << ".value=reponse;\r\n"
         << "gains=document.voca.gains" << i << ".value; gains++;\r\n"
         << "document.voca.gains" << i << ".value=gains;\r\n"
         << "document.voca.depenses" << i << ".value=somme;\r\n"
         << "somme=document.voca.tgains.value; somme++; document.voca.tgains.value=somme;}\r\n"
         << "else { document.voca.solution" << i << ".value = document.voca.fran" << i << ".value;\r\n"
         << "document.voca.nom" << i << ".value=\"--- Erreur ---\";\r\n"
         << "document.voca.depenses" << i << ".value=somme;}\r\n"
         << "somme=document.voca.tdepenses.value; somme++;\r\n"
         << "document.voca.tdepenses.value=somme;} </script>\r\n"
         << "</font></td>\r\n"
         << "<td><input type =\"button\" value=\"Valider\" OnClick=\"valider" << i << "('";
    page::writeScriptArgumentInAttribute(sink, s.exactAnswer);
    sink << "')\"></td>\r\n"
         << "<td><input type=\"text\" SIZE=20 name=\"nom" << i << "\" value=\"\"></td>\r\n"
         << "<td><input type=\"text\" size=10 name=\"gains" << i << "\" value=\"0\"></td>\r\n"
         << "<td><input type=\"text\" size=10 name=\"depenses" << i << "\" value=\"0\"></td></tr>\r\n";
}

// Text: a QString or a page::LongText, each with its own makeSingleLine.
template <typename Text, typename Bank>
void putSentencesOnSingleLines(BasicWordMarketExercise<Text, Bank> &exercise)
{
    for (BasicWordMarketSentence<Text> &sentence : exercise.sentences) {
        for (Text *field : {&sentence.start, &sentence.frenchTerm, &sentence.end, &sentence.exactAnswer})
            makeSingleLine(*field);
    }
}

template <typename Exercise>
void write(page::PageSink &sink, const Exercise &exercise)
{
    writeHead(sink, exercise);
    sink.endPart();
    for (int n = 1; n <= WordMarketExercise::kSentenceCount; ++n)
        writeSentence(sink, exercise.sentences[n - 1], n);
    sink.endPart();
    sink << word_market_templates::tt02();
    sink.endPart();
}

} // namespace

// A line break the file held inside a field (a lone LF, where the file
// mixes line ends) would make a word no button gives.
WordMarketExercise onSingleLines(WordMarketExercise exercise)
{
    putSentencesOnSingleLines(exercise);
    const QStringList bank = exercise.bank;
    makeSingleLine(exercise.bank);
    // A word whose line break became a space may now stand elsewhere.
    if (!exercise.bank.isSharedWith(bank))
        exercise.bank = word_order::sorted(std::move(exercise.bank));
    return exercise;
}

PageText build(WordMarketExercise exercise)
{
    return PageText::of(onSingleLines(std::move(exercise)), write<WordMarketExercise>);
}

// The bank's lone LFs are spaces already, put there before its sort.
PageText buildCp1252(word_market::Cp1252Exercise exercise)
{
    putSentencesOnSingleLines(exercise);
    return PageText::of(std::move(exercise), write<word_market::Cp1252Exercise>);
}

} // namespace word_market_page
