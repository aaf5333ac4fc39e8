#include "core/exercises/multiple_choice/MultipleChoiceAdaptivePage.h"

#include "core/exercises/multiple_choice/MultipleChoicePage.h"
#include "core/page/AdaptiveFrame.h"
#include "core/page/Escapes.h"

#include <algorithm>

namespace multiple_choice_adaptive_page {
namespace {

const QString kStyle = QStringLiteral(R"css(
.question{border:2px solid #b8b27a;border-radius:.5rem;background:#FFFDEB;margin:0 0 1rem;
  padding:.5rem .75rem 1rem;min-width:0}
.question legend{font-weight:bold;padding:0 .25rem}
.enonce{color:#0b3f8a;margin:.25rem 0 .5rem}
.choix{display:flex;align-items:center;gap:.75rem;min-height:44px;padding:.25rem .5rem;
  margin:.25rem 0;border-radius:.4rem;cursor:pointer}
@media (hover:hover){.choix:hover{background:#F3F0B9}}
.choix input{width:1.5rem;height:1.5rem;margin:0;flex:none}
.verdict{margin:.75rem 0 0}
.verdict:empty{display:none}
.resultat{font-size:1.125rem;font-weight:bold}
.reessayer{margin-top:.5rem}
)css");

// A question the teacher left wholly empty is no question for the student.
bool isShown(const MultipleChoiceQuestion &q)
{
    // Both write and answersScript ask this, and they must agree: a key without its fieldset would
    // count in the score board as a question nobody can validate. One filled text is enough, so a
    // question with only an exact answer is shown, without radio buttons.
    return !q.question.isEmpty() || !q.exactAnswer.isEmpty()
           || std::any_of(q.choices.cbegin(), q.choices.cend(), [](const QString &c) { return !c.isEmpty(); });
}

// The group is described by its question, which a screen reader then
// reads on the way into its choices.
void writeQuestion(page::PageSink &sink, adaptive_frame::TeacherMarkup &markup, const MultipleChoiceQuestion &q, int n)
{
    sink << "<fieldset class=\"question\" id=\"question" << n << "\" aria-describedby=\"enonce" << n
         << "\"><legend>Question " << n << "</legend>\n";
    markup.write(sink, QLatin1StringView("div"), q.question, QStringLiteral("class=\"enonce\" id=\"enonce%1\"").arg(n));
    sink << "\n";
    for (const QString &choice : q.choices) {
        // An empty choice would be a radio button without a name.
        if (choice.isEmpty())
            continue;
        // Firefox would check again on a reload what the script starts over without.
        sink << "<label class=\"choix\"><input type=\"radio\" name=\"choix" << n << "\" autocomplete=\"off\" value=\""
             << page::escapeForAttribute(choice) << "\">";
        markup.write(sink, QLatin1StringView("span"), choice);
        sink << "</label>\n";
    }
    sink << "<button type=\"button\" class=\"valider\" data-question=\"" << n
         << "\">Valider</button>\n<p class=\"verdict\" id=\"verdict" << n << "\"></p></fieldset>\n";
}

// The exact answers, which only the script reads, by question number.
QString answersScript(const MultipleChoiceExercise &exercise)
{
    QString entries;
    // Questions keep their row number when others are left out. With only rows 1 and 3 filled, the
    // keys are 1 and 3, the student sees "Question 1" and "Question 3", and the score board is
    // made for 2 questions.
    for (int n = 1; n <= MultipleChoiceExercise::kQuestionCount; ++n) {
        const MultipleChoiceQuestion &q = exercise.questions[n - 1];
        // The number is put in before the answer, so a "%1" within the answer's text is not taken
        // for a placeholder.
        if (isShown(q))
            entries += QStringLiteral("%1: '%2',\n").arg(n).arg(page::escapeForScript(q.exactAnswer));
    }
    return QStringLiteral("\nvar exactAnswers = {\n") + entries + QStringLiteral("};\n");
}

// As on the classic page: each question scored once, at its first
// validation, 5 points when right (in plain words: "Juste !", "Pas tout à
// fait."); the running result is points won over
// points possible. Once validated, a question keeps the choice it had.
// The exact answer is shown and said as the choices show it. A wrong
// question may be tried again ("Réessayer"), its points those of the
// first validation. Each validation is kept in the browser, to be taken
// up again.
const QString kScript = QStringLiteral(R"js(
(function () {
  var numbers = Object.keys(exactAnswers);
  var board = lexima.scoreBoard(numbers);
  var won = 0;
  var possible = 0;
  var validated = {};
  var result = document.getElementById('resultat');

  function verdictText(n) {
    var v = validated[n];
    return 'Question ' + n + ' : ' + v.appreciation + ' ' + v.points + '. La réponse exacte : ' +
      lexima.seen(exactAnswers[n]) + '.';
  }

  function showVerdict(n) {
    var v = validated[n];
    var shown = document.getElementById('verdict' + n);
    shown.textContent = '';
    var word = document.createElement('span');
    word.className = v.right ? 'juste' : 'faux';
    word.textContent = v.appreciation;
    var exact = document.createElement('span');
    lexima.render(exact, exactAnswers[n]);
    shown.append(word, ' ' + v.points, document.createElement('br'),
      'La réponse exacte : ', exact);
    if (v.again) shown.append(document.createElement('br'), v.again);
    var retry = shown.nextElementSibling;
    if (!retry) {
      retry = document.createElement('button');
      retry.type = 'button';
      retry.className = 'reessayer';
      retry.textContent = 'Réessayer';
      retry.addEventListener('click', function () {
        tryAgain(n);
        document.querySelector('input[name="choix' + n + '"]').focus();
      });
      shown.after(retry);
    }
    retry.hidden = v.lastRight;
  }

  // A wrong question may be tried again; its points stay those of its
  // first validation, as on a platform.
  function tryAgain(n) {
    lexima.record(['reessayer', n]);
    validated[n].retrying = true;
    validated[n].choice.checked = false;
    lexima.announce('Question ' + n + ' : choisissez à nouveau, puis « Valider ». Les points restent ceux du premier essai.');
  }

  function validateAgain(n, checked) {
    var v = validated[n];
    v.retrying = false;
    v.choice = checked;
    var right = checked.value === exactAnswers[n];
    v.again = right ? 'Nouvel essai : juste !' : 'Nouvel essai : pas tout à fait.';
    v.lastRight = right;
    showVerdict(n);
    lexima.announce('Question ' + n + ' : ' + v.again + ' Les points restent ceux du premier essai : ' + v.points + '.');
  }

  function validate(n) {
    if (validated[n] && !validated[n].retrying) {
      lexima.announce(verdictText(n));
      return;
    }
    var checked = document.querySelector('input[name="choix' + n + '"]:checked');
    if (!checked) {
      lexima.announce('choisissez une solution.');
      return;
    }
    var radios = Array.prototype.slice.call(document.querySelectorAll('input[name="choix' + n + '"]'));
    lexima.record(['valider', n, radios.indexOf(checked)]);
    if (validated[n]) {
      validateAgain(n, checked);
      return;
    }
    var right = checked.value === exactAnswers[n];
    validated[n] = { choice: checked, right: right, lastRight: right, appreciation: right ? 'Juste !' : 'Pas tout à fait.',
      points: right ? '5 points sur 5' : '0 point sur 5' };
    possible += 5;
    if (right) won += 5;
    result.textContent = won + '/' + possible;
    showVerdict(n);
    lexima.announce(verdictText(n) + ' Résultat : ' + won + '/' + possible + '.');
    board.attempt(n);
    board.settle(n, right);
    board.reach(n);
    board.changed();
  }

  document.querySelectorAll('.valider').forEach(function (button) {
    button.addEventListener('click', function () { validate(button.dataset.question); });
  });
  document.addEventListener('change', function (event) {
    var n = event.target.name.replace('choix', '');
    if (validated[n] && !validated[n].retrying) validated[n].choice.checked = true;
  });
  lexima.resumable(function (action) {
    if (action[0] === 'reessayer') {
      if (validated[action[1]]) tryAgain(String(action[1]));
      return;
    }
    var radio = document.querySelectorAll('input[name="choix' + action[1] + '"]')[action[2]];
    if (!radio) return;
    radio.checked = true;
    validate(String(action[1]));
  });
})();
)js");

void write(page::PageSink &sink, const adaptive_frame::Shown<MultipleChoiceExercise> &shown)
{
    const MultipleChoiceExercise &exercise = shown.exercise;
    adaptive_frame::writeStart(sink, QStringLiteral("Exercices : Choix multiple"), kStyle);
    adaptive_frame::TeacherMarkup markup(shown.settings);
    for (int n = 1; n <= MultipleChoiceExercise::kQuestionCount; ++n) {
        if (isShown(exercise.questions[n - 1]))
            writeQuestion(sink, markup, exercise.questions[n - 1], n);
    }
    sink << QStringLiteral("<p class=\"resultat\" role=\"group\" aria-label=\"Résultat\">Résultat final : "
                           "<span id=\"resultat\"></span></p>\n");
    adaptive_frame::writeEnd(sink, QStringLiteral("22/05/2002"), markup, QString(answersScript(exercise) + kScript));
}

} // namespace

PageText build(MultipleChoiceExercise exercise, const adaptive_frame::Settings &settings)
{
    return adaptive_frame::pageOf(multiple_choice_page::onSingleLines(std::move(exercise)), settings, write);
}

} // namespace multiple_choice_adaptive_page
