/*
 * Writes a crossword-like page that the browser runs by itself: letter buttons, a ten by ten grid,
 * two lists of clues, counters and a script. build hands write to the frame, and write sends the
 * parts to the sink in page order, the script last. The C++ code and the script meet in the ids
 * and classes of the markup, in the text of the letter buttons, and in the expectedLetters array,
 * whose entry k belongs to the k-th input of the grid. A change to one of these needs the same
 * change on the other side.
 */
#include "core/exercises/word_path/WordPathAdaptivePage.h"

#include "core/page/AdaptiveFrame.h"
#include "core/page/Escapes.h"
#include "core/page/RovingFocus.h"

#include <algorithm>

namespace word_path_adaptive_page {
namespace {

// Ten squares and the row letters fit a 360 px phone: a square takes a
// tenth of the grid's width, at least 24 px and at most 44 px, so only the
// squares fall below the 44 px of every other control. Browsers without
// container units size them by the window instead. The classic page's
// alert, in the live region, keeps its lines.
const QString kStyle = QStringLiteral(R"css(
.lettres{display:flex;flex-wrap:wrap;justify-content:center;gap:.25rem;margin:0 0 1rem}
.lettres button{padding:.25rem;font-weight:bold}
.plateau{container-type:inline-size;margin:0 0 1rem}
.grille{display:table;border-collapse:collapse;margin:0 auto}
.grille th{width:1.5rem;padding:0;font-weight:bold;text-align:center}
.grille thead th{height:1.75rem}
.grille td{padding:0}
.grille input[type=text]{display:block;min-height:0;min-width:0;padding:0;border:1px solid #595959;border-radius:0;text-align:center;font-weight:bold;caret-color:transparent}
.grille input[type=text]{width:min(2.75rem,calc((100vw - 5.5rem) / 10));height:min(2.75rem,calc((100vw - 5.5rem) / 10))}
.grille input[type=text]{width:max(24px,min(2.75rem,calc((100cqi - 1.5rem) / 10 - 1px)));height:max(24px,min(2.75rem,calc((100cqi - 1.5rem) / 10 - 1px)))}
.grille input[aria-invalid=true]{border:3px dashed #9b0000;color:#9b0000}
.grille td[aria-selected=true] input[type=text]{outline:3px solid #0b47a8;outline-offset:-4px;background:#e3ecfb}
.indices{display:grid;gap:0 1.5rem}
.indices h2{color:#0b3f8a;font-size:1.125rem;text-decoration:underline;margin:.5rem 0 .25rem}
.compteurs{margin:1rem 0}
.compteurs p{margin:0 0 .25rem}
.compteurs button{margin-top:.5rem}
.compteurs b{display:inline-block;min-width:3.5rem;padding:0 .4rem;border:1px solid #595959;background:#fff;text-align:center}
.annonce{white-space:pre-line}
@media (min-width:40rem){.indices{grid-template-columns:1fr 1fr}}
)css");

// As on the classic page: a letter puts itself into the square last
// chosen and is tested, case aside; a wrong letter is counted and taken
// out again. A letter typed into a square counts as the same letter from
// its button, and the typing goes on along the word, across, or down
// after a Down arrow; Backspace goes back. "Vérification" puts the
// expected text where the square's is wrong. Each letter and
// "Vérification" are kept in the browser, to be taken up again.
// The platform's score: each square whose letter has a button earns, when
// a right letter first lands on it, one over the letters placed on it
// until then; taken at the first "Vérification", before which no square
// is done, so that leaving before it keeps what a platform recorded at an
// earlier visit, as with the classic page.
const QString kScript = QStringLiteral(R"js(
(function () {
  var grid = document.getElementById('grille');
  var squares = Array.prototype.slice.call(grid.querySelectorAll('input'));
  var letters = Array.prototype.map.call(document.querySelectorAll('.lettres button'),
    function (button) { return button.textContent; });
  var triesShown = document.getElementById('essais');
  var errorsShown = document.getElementById('erreurs');
  var scoreShown = document.getElementById('score');
  var missedShown = document.getElementById('arevoir');
  var tries = 0;
  var errors = 0;
  var chosen = null;
  var verified = false;
  var downwards = false;

  // Case aside, by the rule of every typed answer.
  function verdictOf(text, expected) {
    if (expected.trim() === '') return text === expected ? 'juste' : 'faux';
    return lexima.compare(expected, text);
  }
  function passes(text, expected) {
    var verdict = verdictOf(text, expected);
    return verdict === 'juste' || verdict === 'majuscules';
  }

  var isItem = expectedLetters.map(function (expected) {
    return expected !== '' && letters.some(function (letter) { return passes(letter, expected); });
  });
  var items = [];
  isItem.forEach(function (item, k) { if (item) items.push(String(k)); });
  var board = lexima.scoreBoard(items);

  function choose(k) {
    if (chosen !== null) {
      squares[chosen].tabIndex = -1;
      squares[chosen].parentNode.removeAttribute('aria-selected');
    }
    chosen = k;
    squares[k].tabIndex = 0;
    squares[k].parentNode.setAttribute('aria-selected', 'true');
  }

  function press(letter) {
    if (chosen === null) {
      lexima.announce('Choisissez d\'abord une case de la grille.');
      return false;
    }
    var k = chosen;
    lexima.record(['lettre', k, letter]);
    var square = squares[k];
    var right = passes(letter, expectedLetters[k]);
    square.value = right ? letter : '';
    if (!right) errors++;
    tries++;
    triesShown.textContent = tries;
    errorsShown.textContent = errors;
    if (right) {
      lexima.announce(square.getAttribute('aria-label') + ' : ' + letter);
    } else {
      var near = lexima.nearMiss(verdictOf(letter, expectedLetters[k]));
      lexima.announce('Pas tout à fait.\n' + (near ? near + '\n' : '') + 'Essais : ' + tries + '\nErreurs : ' +
        errors);
    }
    if (!verified && isItem[k] && !board.settled(String(k))) {
      board.attempt(String(k));
      if (right) board.settle(String(k), true);
      board.changed();
    }
    return right;
  }

  // A typed character as its button shows it, when one does.
  function asOnButton(typed) {
    var capital = typed.toUpperCase();
    if (capital.length === 1 && letters.indexOf(capital) >= 0) return capital;
    return typed;
  }

  // The squares the student had not found are marked, once, and the
  // score of the exercise is said.
  function verify() {
    lexima.record(['verification']);
    squares.forEach(function (square, k) {
      if (passes(square.value, expectedLetters[k])) return;
      square.value = expectedLetters[k];
      if (!verified && expectedLetters[k].trim() !== '') square.setAttribute('aria-invalid', 'true');
    });
    if (!verified) {
      verified = true;
      items.forEach(function (item) {
        board.settle(item, false);
        board.reach(item);
      });
      board.changed();
      var missed = grid.querySelectorAll('[aria-invalid=true]').length;
      scoreShown.textContent = window.leximaScore.score() + ' sur 100';
      document.getElementById('final').hidden = false;
      missedShown.textContent = missed === 0 ? 'aucune case à revoir.' : missed + ' case(s) à revoir, encadrée(s) en rouge.';
    }
    lexima.announce('Vérification : la solution est affichée. Score : ' + scoreShown.textContent + ' ; ' +
      missedShown.textContent);
  }

  // Arrow keys from square to square, Home and End to the row's ends.
  function neighbour(k, key) {
    var column = k % 10;
    switch (key) {
      case 'ArrowLeft': return column > 0 ? k - 1 : k;
      case 'ArrowRight': return column < 9 ? k + 1 : k;
      case 'ArrowUp': return k >= 10 ? k - 10 : k;
      case 'ArrowDown': return k < 90 ? k + 10 : k;
      case 'Home': return k - column;
      case 'End': return k - column + 9;
      default: return null;
    }
  }
  function next(k) { return downwards ? (k < 90 ? k + 10 : k) : (k % 10 < 9 ? k + 1 : k); }
  function previous(k) { return downwards ? (k >= 10 ? k - 10 : k) : (k % 10 > 0 ? k - 1 : k); }

  function typeIn(text) {
    Array.from(text).forEach(function (typed) {
      if (typed.trim() === '' || chosen === null) return;
      var at = chosen;
      // A wrong letter is taken out again: the student tries there anew.
      if (press(asOnButton(typed)) && next(at) !== at) squares[next(at)].focus();
    });
  }

  grid.addEventListener('keydown', function (event) {
    var k = squares.indexOf(event.target);
    if (k < 0) return;
    if (event.key === 'Backspace') {
      event.preventDefault();
      var back = squares[k].value === '' ? previous(k) : k;
      squares[back].value = '';
      squares[back].focus();
      return;
    }
    var to = neighbour(k, event.key);
    if (to === null) return;
    if (event.key === 'ArrowDown' || event.key === 'ArrowUp') downwards = true;
    if (event.key === 'ArrowLeft' || event.key === 'ArrowRight') downwards = false;
    event.preventDefault();
    squares[to].focus();
  });
  grid.addEventListener('beforeinput', function (event) {
    if (squares.indexOf(event.target) < 0 || !event.cancelable) return;
    event.preventDefault();
    if (event.data) typeIn(event.data);
  });
  // What a phone's keyboard writes without asking first (a composition).
  grid.addEventListener('input', function (event) {
    var k = squares.indexOf(event.target);
    if (k < 0) return;
    var text = event.target.value;
    event.target.value = '';
    typeIn(text);
  });
  grid.addEventListener('focusin', function (event) {
    var k = squares.indexOf(event.target);
    if (k < 0) return;
    choose(k);
  });
  var letterRow = document.querySelector('.lettres');
  rovingFocus(letterRow, 'button');
  letterRow.addEventListener('click', function (event) {
    var button = event.target.closest('button');
    if (button) press(button.textContent);
  });
  document.getElementById('verification').addEventListener('click', verify);
  squares[0].tabIndex = 0;
  lexima.resumable(function (action) {
    if (action[0] === 'verification') {
      verify();
    } else if (squares[action[1]]) {
      choose(action[1]);
      press(String(action[2]));
    }
  });
})();
)js");

// Gives the script its answers as a global array with one quoted string per square, in the order
// of cell(k). That must be the order in which writeGrid writes the inputs, row by row, because the
// script pairs the two by index alone: entry 24 goes with the square labelled C5 (row 2, column 4,
// both from 0).
QString expectedLettersScript(const WordPathExercise &exercise)
{
    QStringList cells;
    // An empty square still gets its '' entry, since leaving one out would shift each later answer
    // by a square. The script keeps such a square out of the score, and counts a letter put there
    // as an error.
    for (int k = 0; k < WordPathExercise::kCellCount; ++k)
        cells += QLatin1Char('\'') + page::escapeForScript(exercise.cell(k)) + QLatin1Char('\'');
    // The closing semicolon is needed: kScript follows and begins with an opening parenthesis, so
    // without it JavaScript would read the array as a function being called.
    return QStringLiteral("\nvar expectedLetters = [") + cells.join(u',') + QStringLiteral("];\n");
}

// Writes the row of letters, which the script finds by the class lettres, both to listen for
// clicks and to learn which letters exist. A square whose letter matches none of these buttons
// earns no points.
void writeLetters(page::PageSink &sink, const WordPathExercise &exercise)
{
    sink << "<div class=\"lettres\" role=\"toolbar\" aria-label=\"Lettres\">\n";
    // The script takes a button's whole text as its letter, so no blank or line break may stand
    // inside the tags. Escaping does not disturb this: a button for & is written as &amp; and read
    // back as &.
    for (const QString &letter : letterButtons(exercise))
        sink << "<button type=\"button\">" << letter.toHtmlEscaped() << "</button>";
    sink << "\n</div>\n";
}

// Squares are named by row letter and column number, as the classic page
// labels them; only the square chosen last is in the Tab order.
void writeGrid(page::PageSink &sink)
{
    // The outer div is the container whose width the style measures to size the squares, so it has
    // to stay around the table. The empty first cell of the head stands over the row letters and
    // keeps the column numbers above their columns.
    sink << "<div class=\"plateau\"><table class=\"grille\" id=\"grille\" role=\"grid\" aria-label=\"Grille\">\n"
         << "<thead><tr><td></td>";
    // Columns are numbered from 1 for the reader, while the script counts them from 0 (k % 10).
    for (int column = 1; column <= WordPathExercise::kSide; ++column)
        sink << "<th scope=\"col\">" << column << "</th>";
    sink << "</tr></thead>\n<tbody>\n";
    // The script's arrow keys are written for rows of ten, with 10 and 90 as plain numbers, so the
    // grid's side cannot change here alone.
    for (int row = 0; row < WordPathExercise::kSide; ++row) {
        // Row 0 is A and row 9 is J.
        const QChar rowLetter(u'A' + row);
        sink << "<tr><th scope=\"row\">" << rowLetter << "</th>";
        for (int column = 1; column <= WordPathExercise::kSide; ++column) {
            // The input must be the direct child of its cell, because the script sets
            // aria-selected on the input's parent and the style looks for it there. Every square
            // starts out of the Tab order; the script then lets the first one in and moves that
            // place to each square chosen. The label is also spoken: after a right letter the
            // script announces it with the letter, as in "C5 : E". inputmode none keeps a phone's
            // own keyboard closed, the letters being at hand as buttons.
            sink << "<td><input type=\"text\" maxlength=\"1\" tabindex=\"-1\" aria-label=\"" << rowLetter << column
                 << "\" inputmode=\"none\" autocomplete=\"off\" autocapitalize=\"characters\" "
                    "spellcheck=\"false\"></td>";
        }
        sink << "</tr>\n";
    }
    sink << "</tbody></table></div>\n";
}

// The clues are the teacher's markup, a line break before each line.
void writeClues(page::PageSink &sink, adaptive_frame::TeacherMarkup &markup, const WordPathExercise &exercise)
{
    // Takes its own copy of the text, so the exercise is left as it was. The newline stays after
    // the tag: "1. a\n2. b" becomes "1. a<br>\n2. b".
    const auto withBreaks = [](QString clues) { return clues.replace(u'\n', QStringLiteral("<br>\n")); };
    sink << "<div class=\"indices\">\n<section aria-labelledby=\"horizontalement\">"
         << "<h2 id=\"horizontalement\">Horizontalement</h2>";
    // Both lists go through the same markup object, which write later passes to the end of the
    // page.
    markup.write(sink, QLatin1StringView("div"), withBreaks(exercise.horizontalClues()));
    sink << "</section>\n<section aria-labelledby=\"verticalement\">"
         << "<h2 id=\"verticalement\">Verticalement</h2>";
    markup.write(sink, QLatin1StringView("div"), withBreaks(exercise.verticalClues()));
    sink << "</section>\n</div>\n";
}

// Writes the places the script fills, each looked up by its id as the script starts. The two
// counters stay blank until the first letter is tested.
void writeCounters(page::PageSink &sink)
{
    // The line with the id final stays hidden until the first "Vérification", when the script
    // writes the score and the number of squares to see again, then shows it. The score's own text
    // brings its "sur 100", which is why none follows it here.
    sink << "<div class=\"compteurs\">\n"
         << "<p>Essais : <b id=\"essais\"></b> sur 100</p>\n"
         << "<p>Erreurs : <b id=\"erreurs\"></b></p>\n"
         << "<p id=\"final\" hidden>Score : <b id=\"score\"></b> <span id=\"arevoir\"></span></p>\n"
         << QStringLiteral("<button type=\"button\" id=\"verification\">Vérification</button>\n</div>\n");
}

// Sends the whole page to the sink. The exercise and the settings both come from shown, so that
// the squares, the buttons and the answers in the script are drawn from the same exercise.
void write(page::PageSink &sink, const adaptive_frame::Shown<WordPathExercise> &shown)
{
    const WordPathExercise &exercise = shown.exercise;
    adaptive_frame::writeStart(sink, QStringLiteral("Exercices : Mots sur sentier"), kStyle);
    // Capitals never count on a square.
    if (shown.settings.acceptAccents)
        sink << QStringLiteral("<p class=\"consigne\">Les accents ne comptent pas.</p>\n");
    // Letters and grid have to be on the page before the script, which reads the buttons and the
    // inputs as soon as it runs.
    writeLetters(sink, exercise);
    writeGrid(sink);
    // Made before the clues and kept to the end, since writeClues writes through it and writeEnd
    // needs it afterwards.
    adaptive_frame::TeacherMarkup markup(shown.settings);
    writeClues(sink, markup, exercise);
    writeCounters(sink);
    // The order of the three pieces matters: kScript runs at once and uses both rovingFocus and
    // expectedLetters, so it comes last.
    adaptive_frame::writeEnd(sink, QStringLiteral("29/05/2002"), markup,
                             QString(adaptive_frame::kRovingFocusScript + expectedLettersScript(exercise) + kScript));
}

} // namespace

// Lists the letters to offer as buttons: A to Z whatever the grid holds, then each other character
// the grid needs, once. A grid with é, 7 and É gives the alphabet followed by 7 and É.
QStringList letterButtons(const WordPathExercise &exercise)
{
    QStringList letters;
    // The alphabet comes first and is complete, so unaccented letters in the grid add nothing
    // further down.
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter)
        letters += QString(QChar(letter));
    QStringList others;
    for (int k = 0; k < WordPathExercise::kCellCount; ++k) {
        const QString cell = exercise.cell(k);
        // The test for an empty cell must come first, as the others read its first character.
        // Blanks and control characters get no button.
        if (cell.isEmpty() || !cell[0].isPrint() || cell[0].isSpace())
            continue;
        // Capitals are used only where they are still one character: é becomes É, but ß would
        // become SS and so stays ß. The script's asOnButton follows the same rule, so a typed é is
        // matched to the É button.
        const QString capital = cell.toUpper();
        const QString letter = capital.size() == 1 ? capital : cell;
        if (!letters.contains(letter) && !others.contains(letter))
            others += letter;
    }
    // Sorted by character code and not by a language's rules, so the order is the same on every
    // system: 7, then É, then Œ.
    std::sort(others.begin(), others.end());
    return letters + others;
}

// Leaves the making of the page to the frame, which gets write as the function that fills it;
// nothing is kept here between two calls.
PageText build(const WordPathExercise &exercise, const adaptive_frame::Settings &settings)
{
    return adaptive_frame::pageOf(exercise, settings, write);
}

} // namespace word_path_adaptive_page
