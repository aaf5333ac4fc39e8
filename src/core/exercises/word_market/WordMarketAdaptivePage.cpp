#include "core/exercises/word_market/WordMarketAdaptivePage.h"

#include "core/exercises/word_market/MarketWords.h"
#include "core/exercises/word_market/WordMarketPage.h"
#include "core/page/AdaptiveFrame.h"
#include "core/page/Escapes.h"
#include "core/page/RovingFocus.h"

namespace word_market_adaptive_page {
namespace {

const QString kStyle = QStringLiteral(R"css(
.consigne{margin:0 0 .75rem}
.marche{background:#F3F0B9;
  border:2px solid #b8b27a;border-radius:.5rem;padding:.25rem .75rem .75rem;margin:0 0 1rem}
h2{font-size:1.125rem;margin:.25rem 0 .5rem}
.mots{display:flex;flex-wrap:wrap;gap:.5rem}
.mot{padding:.5rem .75rem}
.phrase{border:2px solid #b8b27a;border-radius:.5rem;background:#FFFDEB;margin:0 0 1rem;
  padding:.5rem .75rem .75rem;min-width:0}
.phrase legend{font-weight:bold;padding:0 .25rem}
.texte{margin:.25rem 0 .5rem;line-height:2.75}
.reponse{width:12em}
.reponse.choisie{border-color:#0b47a8;border-width:3px;background:#EEF3FF}
.actions{display:flex;flex-wrap:wrap;align-items:center;gap:.5rem 1rem}
.compte{margin:0}
.totaux{font-weight:bold}
)css");

// One filled text out of the four is enough. write and sentencesScript must both use this test: a
// sentence in the script without its fieldset would make the script's field(n) null and stop it at
// the first use.
bool isShown(const WordMarketSentence &s)
{
    return !s.start.isEmpty() || !s.frenchTerm.isEmpty() || !s.end.isEmpty() || !s.exactAnswer.isEmpty();
}

// The words are in the exercise's language (lang, an attribute or none).
void writeMarket(page::PageSink &sink, const QStringList &words, const QString &lang)
{
    sink << QStringLiteral("<section class=\"marche epingle\" aria-labelledby=\"marche\">"
                           "<h2 id=\"marche\">Marché des mots</h2>\n<div class=\"mots\"")
         << lang << ">";
    for (const QString &word : words) {
        // An empty word would be a button without a name.
        if (!word.isEmpty())
            sink << "<button type=\"button\" class=\"mot\" value=\"" << page::escapeForAttribute(word) << "\">"
                 << word.toHtmlEscaped() << "</button>\n";
    }
    sink << "</div></section>\n";
}

// The field is described by its sentence and its hint, which a screen
// reader reads on the way into it.
void writeSentence(page::PageSink &sink, adaptive_frame::TeacherMarkup &markup, const WordMarketSentence &s, int n)
{
    const QString number = QString::number(n);
    sink << "<fieldset class=\"phrase\" id=\"phrase" << number << "\"><legend>Phrase " << number
         << "</legend>\n<p class=\"texte\">";
    markup.write(sink, QLatin1StringView("span"), s.start, QStringLiteral("id=\"debut%1\"").arg(number));
    sink << " <input type=\"text\"" << markup.langAttribute() << " class=\"reponse\" id=\"reponse" << number
         << QStringLiteral("\" aria-label=\"Réponse ") << number << "\" aria-describedby=\"debut" << number << " fin"
         << number << " indice" << number
         << "\" autocomplete=\"off\" autocapitalize=\"off\" spellcheck=\"false\" value=\""
         << page::escapeForAttribute(s.frenchTerm) << "\"> ";
    markup.write(sink, QLatin1StringView("span"), s.end, QStringLiteral("id=\"fin%1\"").arg(number));
    sink << "<span hidden id=\"indice" << number << "\">Indice : " << s.frenchTerm.toHtmlEscaped() << "</span></p>\n"
         << "<div class=\"actions\"><button type=\"button\" class=\"valider\" data-phrase=\"" << number
         << "\">Valider</button>\n<button type=\"button\" class=\"solution\" data-phrase=\"" << number
         << QStringLiteral("\">Solution</button>\n<p class=\"compte\">La réponse exacte : <span id=\"exacte") << number
         << "\"></span><br>Gains : <span id=\"gains" << number
         << QStringLiteral("\">0</span> – Dépenses : <span id=\"depenses") << number
         << "\">0</span></p></div></fieldset>\n";
}

// The exact answers and French hints, which only the script reads.
QString sentencesScript(const WordMarketExercise &exercise)
{
    QString entries;
    for (int n = 1; n <= WordMarketExercise::kSentenceCount; ++n) {
        const WordMarketSentence &s = exercise.sentences[n - 1];
        if (isShown(s)) {
            // The second arg call takes both texts at once, so a %3 inside the answer stays as it
            // is; two calls in a row would put the hint there.
            entries += QStringLiteral("%1: { answer: '%2', hint: '%3' },\n")
                           .arg(n)
                           .arg(page::escapeForScript(s.exactAnswer), page::escapeForScript(s.frenchTerm));
        }
    }
    // With sentences 1 and 4 filled, the keys are 1 and 4, the score board is made for two, and a
    // market word goes to sentence 1 until another is chosen. With none filled, a click on a word
    // does nothing.
    return QStringLiteral("\nvar sentences = {\n") + entries + QStringLiteral("};\n");
}

// As on the classic page: tapping (or clicking) an answer field chooses it
// and empties it of the hint; a market word goes into the field chosen
// last, the first one before any. "Valider" counts an expense, and a gain
// when the field holds the exact answer; a wrong answer puts the French
// hint back ("Pas tout à fait." in place of the classic page's "---
// Erreur ---"), and from the second wrong one on the exact answer is
// shown.
// The field is compared by the rule of every typed answer (lexima.compare),
// a near miss named.
// Once the student has typed or placed a word, a tap only places the
// caret. "Solution" shows the exact answer on request; a sentence not
// found yet then earns nothing more. Each validation is kept in the browser, to be taken up again.
// For the launcher a sentence earns its share once, at its first
// right validation, divided by the validations it took.
// By keyboard, Tab alone chooses nothing (it crosses every field on its
// way to the market): Enter in a field chooses it and goes to the market,
// Enter on a word places it and comes back to the field.
const QString kScript = QStringLiteral(R"js(
(function () {
  var numbers = Object.keys(sentences);
  var board = lexima.scoreBoard(numbers);
  var chosen = numbers[0];
  var validations = {};
  var wrongs = {};
  var gains = {};
  var expenses = {};
  var showsHint = {};
  var totalGains = 0;
  var totalExpenses = 0;
  numbers.forEach(function (n) { validations[n] = 0; wrongs[n] = 0; gains[n] = 0; expenses[n] = 0; showsHint[n] = true; });

  function field(n) { return document.getElementById('reponse' + n); }
  function show(id, value) { document.getElementById(id).textContent = value; }

  function choose(n) {
    if (chosen !== undefined) field(chosen).classList.remove('choisie');
    chosen = n;
    field(n).classList.add('choisie');
    if (showsHint[n]) {
      field(n).value = '';
      showsHint[n] = false;
    }
  }

  function place(word, byKeyboard) {
    if (chosen === undefined) return;
    field(chosen).value = word;
    showsHint[chosen] = false;
    lexima.announce('« ' + word + ' » dans la réponse ' + chosen + '.');
    if (byKeyboard) field(chosen).focus();
    // A market too tall to stay in sight is left for the sentence: the
    // page goes back to it.
    else if (!market.classList.contains('epingle-active')) field(chosen).scrollIntoView({ block: 'center' });
  }

  function validate(n) {
    lexima.record(['valider', n, field(n).value]);
    validations[n]++;
    expenses[n]++;
    totalExpenses++;
    var exact = document.getElementById('exacte' + n);
    var message;
    var verdict = lexima.compare(sentences[n].answer, field(n).value);
    var right = verdict === 'juste';
    if (right) {
      gains[n]++;
      totalGains++;
      exact.textContent = sentences[n].answer;
      exact.className = 'juste';
      message = 'Phrase ' + n + ' : juste ! « ' + sentences[n].answer + ' ».';
    } else {
      wrongs[n]++;
      field(n).value = sentences[n].hint;
      showsHint[n] = true;
      var shown = (verdict === 'faux' ? '' : ' ' + lexima.nearMiss(verdict)) +
        (wrongs[n] >= 2 ? ' (réponse : ' + sentences[n].answer + ')' : '');
      exact.textContent = 'Pas tout à fait.' + shown;
      exact.className = 'faux';
      message = 'Phrase ' + n + ' : pas tout à fait.' + shown;
    }
    show('gains' + n, gains[n]);
    show('depenses' + n, expenses[n]);
    show('tgains', totalGains);
    show('tdepenses', totalExpenses);
    lexima.announce(message + ' Gains : ' + gains[n] + ', dépenses : ' + expenses[n] + '. Total des gains : ' +
      totalGains + ', total des dépenses : ' + totalExpenses + '.');
    board.attempt(n);
    if (right) board.settle(n, true);
    board.reach(n);
    board.changed();
  }

  // Asked for, the exact answer is shown; a sentence not found yet then
  // earns nothing more.
  function solution(n) {
    lexima.record(['solution', n]);
    var exact = document.getElementById('exacte' + n);
    var found = exact.className === 'juste';
    if (!found) {
      exact.textContent = 'Solution : ' + sentences[n].answer;
      exact.className = '';
    }
    board.settle(n, found);
    board.reach(n);
    board.changed();
    lexima.announce('Phrase ' + n + ' : la réponse exacte est « ' + sentences[n].answer + ' ».' +
      (found ? '' : ' Cette phrase ne rapporte plus de points.'));
  }

  // Shown from the start: the field a word goes to before any is chosen.
  if (chosen !== undefined) field(chosen).classList.add('choisie');
  var firstWord = document.querySelector('.mot');
  var market = document.querySelector('.marche');
  numbers.forEach(function (n) {
    field(n).addEventListener('click', function () { choose(n); });
    field(n).addEventListener('input', function () { showsHint[n] = false; });
    field(n).addEventListener('keydown', function (event) {
      if (event.key !== 'Enter' || !firstWord) return;
      event.preventDefault();
      choose(n);
      firstWord.focus();
      lexima.announce('Réponse ' + n + ' choisie : choisissez un mot du marché.');
    });
  });
  document.querySelectorAll('.mot').forEach(function (button) {
    // A click that a key made has no pointer behind it: detail is 0.
    button.addEventListener('click', function (event) { place(button.value, event.detail === 0); });
  });
  document.querySelectorAll('.valider').forEach(function (button) {
    button.addEventListener('click', function () { validate(button.dataset.phrase); });
  });
  document.querySelectorAll('.solution').forEach(function (button) {
    button.addEventListener('click', function () { solution(button.dataset.phrase); });
  });
  lexima.accentBar(numbers.map(field));
  lexima.resumable(function (action) {
    var n = String(action[1]);
    if (!(n in sentences)) return;
    if (action[0] === 'solution') {
      solution(n);
      return;
    }
    field(n).value = action[2];
    showsHint[n] = false;
    validate(n);
  });
})();
)js");

void write(page::PageSink &sink, const adaptive_frame::Shown<WordMarketExercise> &shown)
{
    const WordMarketExercise &exercise = shown.exercise;
    adaptive_frame::writeStart(sink, QStringLiteral("Exercice : Mercavia, le marché des mots"), kStyle);
    sink << QStringLiteral("<p class=\"consigne\">Touchez la réponse d'une phrase, puis un mot du marché : le mot "
                           "s'y place ; vous pouvez aussi l'écrire. Puis « Valider ». Au clavier, Entrée dans "
                           "une réponse mène au marché, Entrée sur un mot le place dans la réponse. ")
         << adaptive_frame::typingRule(shown.settings) << "</p>\n";
    adaptive_frame::TeacherMarkup markup(shown.settings);
    writeMarket(sink, word_market::marketWords(exercise), markup.langAttribute());
    sink << "<h2>Les phrases</h2>\n";
    for (int n = 1; n <= WordMarketExercise::kSentenceCount; ++n) {
        if (isShown(exercise.sentences[n - 1]))
            writeSentence(sink, markup, exercise.sentences[n - 1], n);
    }
    sink << QStringLiteral("<p class=\"totaux\">Total des gains : <span id=\"tgains\">0</span><br>"
                           "Total des dépenses : <span id=\"tdepenses\">0</span></p>\n");
    adaptive_frame::writeEnd(sink, QStringLiteral("08/05/2002"), markup,
                             QString(adaptive_frame::kRovingFocusScript + sentencesScript(exercise) + kScript));
}

} // namespace

PageText build(WordMarketExercise exercise, const adaptive_frame::Settings &settings)
{
    return adaptive_frame::pageOf(word_market_page::onSingleLines(std::move(exercise)), settings, write);
}

} // namespace word_market_adaptive_page
