#include "core/exercises/puzzle/PuzzleAdaptivePage.h"

#include "core/page/AdaptiveFrame.h"
#include "core/page/Escapes.h"
#include "core/page/RovingFocus.h"
#include "core/text/SingleLine.h"

#include <QStringList>

namespace puzzle_adaptive_page {
namespace {

// The text stays in view above the items while the student scrolls to
// them, in a pane of its own of 40 % of a window tall enough, its scroll
// bar shown; a control reached by Tab scrolls clear of it and of the live
// region (the frame's script).
const QString kStyle = QStringLiteral(R"css(
.texte{margin:0 0 1rem;padding:.25rem .75rem .5rem;background:#FFFDEB;border:2px solid #b8b27a;border-radius:.5rem}
.texte.epingle-active{max-height:40vh;overflow-y:scroll}
.puzzle h2{font-size:1.125rem;margin:.25rem 0}
.mots button{min-width:44px;padding:.25rem .4rem;margin:.125rem 0;border-width:1px;border-radius:.3rem;vertical-align:middle}
.consigne{margin:0 0 .75rem}
.element{border:2px solid #b8b27a;border-radius:.5rem;background:#FFFDEB;margin:0 0 1rem;padding:.5rem .75rem .75rem;min-width:0}
.element legend{font-weight:bold;padding:0 .25rem}
.element.choisi{border-color:#0b47a8;box-shadow:0 0 0 2px #0b47a8}
.phrase{margin:0 0 .5rem}
.saisie{display:flex;gap:.5rem;align-items:center}
.saisie input[type=text]{flex:1;min-width:0}
.element input[data-verdict=juste]{border:3px solid #0a5c1b}
.element input[data-verdict=faux]{border:3px dashed #9b0000}
.verdict{margin:.5rem 0 0}
.verdict:empty{display:none}
)css");

// Words are taken from the text as the browser shows it, the teacher's
// markup rendered: a word with its inner apostrophes and hyphens, an
// elided article or pronoun (the "l'" of "l'odeur") on its own, or one
// punctuation mark or symbol, so that every answer whose words are in the
// text can be built of them. A tapped word follows the field's text after
// a space, unless the text holds it glued to what comes before (the comma
// of "perché,"), so that what a student taps reads as the text does.
// "Correction" is the classic page's: the first compares every field with
// its answer (by the rule of every typed answer, a near miss named), as
// the text is typed or as it shows on the page, and shows
// the models; a later one gives the wrong fields a new verdict, the
// points staying those of the first. The fields and "Correction"
// are kept in the browser, to be taken up again. The platform's score counts
// the items that have an answer, made known once they are all marked.
const QString kScript = QStringLiteral(R"js(
(function () {
  var text = document.getElementById('mots');
  var fields = Array.prototype.slice.call(document.querySelectorAll('.element input'));
  var groups = fields.map(function (field) { return field.closest('.element'); });
  var answered = [];
  fields.forEach(function (field, i) { if (modelAnswers[i] !== '') answered.push(String(i)); });
  var board = lexima.scoreBoard(answered);
  var chosen = null;
  var rightCount = null;

  function makeWordButtons() {
    var token = new RegExp('(?:jusqu|lorsqu|puisqu|quoiqu|qu|[cdjlmnst])[\'\u2019](?=\\p{L})|' +
      '[\\p{L}\\p{M}\\p{N}]+(?:[\'\u2019-][\\p{L}\\p{M}\\p{N}]+)*|[^\\s\\p{L}\\p{M}\\p{N}]|\\s+', 'giu');
    var walker = document.createTreeWalker(text, NodeFilter.SHOW_TEXT);
    var nodes = [];
    while (walker.nextNode()) {
      if (!walker.currentNode.parentNode.closest('script,style')) nodes.push(walker.currentNode);
    }
    var afterBlank = true;
    nodes.forEach(function (node) {
      var pieces = document.createDocumentFragment();
      (node.data.match(token) || []).forEach(function (piece) {
        if (/^\s/.test(piece)) {
          pieces.append(piece);
          afterBlank = true;
          return;
        }
        var button = document.createElement('button');
        button.type = 'button';
        button.draggable = true;
        button.textContent = piece;
        if (!afterBlank) button.dataset.colle = '1';
        pieces.append(button);
        afterBlank = false;
      });
      node.replaceWith(pieces);
    });
  }

  function choose(i) {
    if (chosen !== null) groups[chosen].classList.remove('choisi');
    chosen = i;
    groups[i].classList.add('choisi');
  }

  function addWord(button) {
    if (chosen === null) {
      lexima.announce('Choisissez d\'abord une réponse, puis les mots du texte.');
      return;
    }
    var field = fields[chosen];
    var glued = field.value === '' || /\s$/.test(field.value) || button.dataset.colle;
    field.value += (glued ? '' : ' ') + button.textContent;
    lexima.record(['valeur', chosen, field.value]);
    lexima.announce('Réponse ' + field.id.replace('reponse', '') + ' : ' + field.value);
  }

  function summary() {
    return 'Correction : ' + rightCount + ' réponse(s) juste(s) sur ' + fields.length + '.';
  }

  // As typed or as shown, by the rule of every typed answer.
  function verdictOf(typed, model) {
    var asTyped = lexima.compare(model, typed);
    return asTyped === 'juste' ? asTyped : lexima.compare(lexima.seen(model), typed);
  }

  // A later "Correction" gives each field marked wrong a new verdict; the
  // points stay those of the first, as on a platform.
  function correctAgain() {
    fields.forEach(function (field, i) {
      if (field.dataset.verdict !== 'faux') return;
      var verdict = document.getElementById('verdict' + field.id.replace('reponse', ''));
      var again = verdict.querySelector('.nouvel-essai');
      if (!again) {
        again = document.createElement('span');
        again.className = 'nouvel-essai';
        verdict.append(document.createElement('br'), again);
      }
      var found = verdictOf(field.value, modelAnswers[i]);
      var near = lexima.nearMiss(found);
      again.textContent = found === 'juste' ? 'Nouvel essai : juste !'
        : 'Nouvel essai : pas tout à fait.' + (near ? ' ' + near : '');
    });
    lexima.announce(summary() + ' Les points restent ceux de la première correction.');
  }

  function correct() {
    lexima.record(['correction']);
    if (rightCount !== null) {
      correctAgain();
      return;
    }
    rightCount = 0;
    fields.forEach(function (field, i) {
      var found = verdictOf(field.value, modelAnswers[i]);
      var right = found === 'juste';
      var verdict = document.getElementById('verdict' + field.id.replace('reponse', ''));
      var word = document.createElement('span');
      word.className = right ? 'juste' : 'faux';
      word.textContent = right ? 'juste' : 'faux';
      var model = document.createElement('i');
      model.textContent = 'modèle';
      var exact = document.createElement('span');
      lexima.render(exact, modelAnswers[i]);
      var near = lexima.nearMiss(found);
      verdict.append(word, near ? ' ' + near : '', document.createElement('br'),
        'Réponse exacte - Traduction ', model, ' : ', exact);
      field.dataset.verdict = word.textContent;
      if (right) rightCount++;
      if (modelAnswers[i] !== '') {
        board.attempt(String(i));
        board.settle(String(i), right);
        board.reach(String(i));
      }
    });
    lexima.announce(summary());
    board.changed();
  }

  makeWordButtons();
  rovingFocus(text, 'button');
  text.addEventListener('click', function (event) {
    var button = event.target.closest('button');
    if (button) addWord(button);
  });
  // A word dragged with the mouse onto a field is added to it as a tap
  // adds it, rather than dropped where the pointer is.
  var dragged = null;
  text.addEventListener('dragstart', function (event) {
    dragged = event.target.closest('button');
    if (dragged) event.dataTransfer.setData('text/plain', dragged.textContent);
  });
  text.addEventListener('dragend', function () { dragged = null; });
  // Tab on its way to a field passes others, each chosen in turn: Enter
  // leads from the field to the words, Escape back.
  fields.forEach(function (field, i) {
    field.addEventListener('focus', function () { choose(i); });
    field.addEventListener('input', function () { lexima.record(['valeur', i, field.value]); });
    field.addEventListener('keydown', function (event) {
      var word = text.querySelector('button[tabindex="0"]');
      if (event.key !== 'Enter' || !word) return;
      event.preventDefault();
      word.focus();
    });
    field.addEventListener('drop', function (event) {
      if (!dragged) return;
      event.preventDefault();
      choose(i);
      addWord(dragged);
    });
  });
  text.addEventListener('keydown', function (event) {
    if (event.key !== 'Escape' || chosen === null) return;
    event.preventDefault();
    fields[chosen].focus();
  });
  document.querySelectorAll('.effacer').forEach(function (button, i) {
    button.addEventListener('click', function () {
      fields[i].value = '';
      lexima.record(['valeur', i, '']);
      choose(i);
      lexima.announce('Réponse ' + fields[i].id.replace('reponse', '') + ' effacée.');
    });
  });
  document.getElementById('correction').addEventListener('click', correct);
  lexima.accentBar(fields);
  lexima.resumable(function (action) {
    if (action[0] === 'correction') correct();
    else if (fields[action[1]]) fields[action[1]].value = action[2];
  });
})();
)js");

// An item the teacher left wholly empty is no item for the student.
bool isShown(const PuzzleItem &item)
{
    return !item.phrase.isEmpty() || !item.answer.isEmpty();
}

QString modelAnswersScript(const PuzzleExercise &exercise)
{
    QStringList answers;
    for (const PuzzleItem &item : exercise.items) {
        if (isShown(item))
            answers += QLatin1Char('\'') + page::escapeForScript(item.answer) + QLatin1Char('\'');
    }
    return QStringLiteral("\nvar modelAnswers = [") + answers.join(u',') + QStringLiteral("];\n");
}

// The phrase is the teacher's markup, as on the classic page; the field
// hears it as its description, and the verdict once there is one.
void writeItem(page::PageSink &sink, adaptive_frame::TeacherMarkup &markup, const PuzzleItem &item, int n)
{
    sink << QStringLiteral("<fieldset class=\"element\"><legend>Élément ") << n << "</legend>\n";
    markup.write(sink, QLatin1StringView("div"), item.phrase,
                 QStringLiteral("class=\"phrase\" id=\"phrase%1\"").arg(n));
    sink << "\n<label for=\"reponse" << n << "\">" << QStringLiteral("Réponse ") << n << "</label>\n"
         << "<div class=\"saisie\"><input type=\"text\"" << markup.langAttribute() << " id=\"reponse" << n
         << "\" aria-describedby=\"phrase" << n << " verdict" << n
         << "\" autocomplete=\"off\" autocapitalize=\"off\" spellcheck=\"false\">"
         << "<button type=\"button\" class=\"effacer\">Effacer</button></div>\n"
         << "<p class=\"verdict\" id=\"verdict" << n << "\"></p></fieldset>\n";
}

// The source text, possibly megabytes long, is parsed by the browser like
// every other teacher text, from the page's script.
void write(page::PageSink &sink, const adaptive_frame::Shown<PuzzleExercise> &shown)
{
    const PuzzleExercise &exercise = shown.exercise;
    adaptive_frame::writeStart(sink, QStringLiteral("Exercice : Le Puzzle"), kStyle);
    adaptive_frame::TeacherMarkup markup(shown.settings);
    sink << QStringLiteral("<div class=\"puzzle\">\n<p class=\"consigne\">Choisissez une réponse, puis les mots du "
                           "texte, dans l'ordre. Au clavier : Entrée mène de la réponse aux mots, Échap y ramène. ")
         << adaptive_frame::typingRule(shown.settings) << "</p>\n"
         << "<section class=\"texte epingle\" data-defile aria-labelledby=\"titre-texte\">"
         << "<h2 id=\"titre-texte\">Texte</h2>\n";
    markup.write(sink, QLatin1StringView("div"), exercise.sourceText, QStringLiteral("class=\"mots\" id=\"mots\""));
    sink << "</section>\n<h2>Les (segments de) phrases</h2>\n";
    for (int n = 1; n <= PuzzleExercise::kItemCount; ++n) {
        if (isShown(exercise.items[n - 1]))
            writeItem(sink, markup, exercise.items[n - 1], n);
    }
    sink << "<button type=\"button\" id=\"correction\">Correction</button>\n</div>\n";
    adaptive_frame::writeEnd(sink, QStringLiteral("28/10/2004"), markup,
                             QString(adaptive_frame::kRovingFocusScript + modelAnswersScript(exercise) + kScript));
}

} // namespace

// A line break the file held inside a one-line field (a lone LF) could
// never be given back by the student, as on the classic page.
PageText build(PuzzleExercise exercise, const adaptive_frame::Settings &settings)
{
    for (PuzzleItem &item : exercise.items) {
        makeSingleLine(item.phrase);
        makeSingleLine(item.answer);
    }
    return adaptive_frame::pageOf(std::move(exercise), settings, write);
}

} // namespace puzzle_adaptive_page
