// Multiple choice, for the platform launcher (launcher.html.in, which
// gives scoreReaders, percentOf and page.follow). The page scores each
// question once, at its first validation: the verdict is taken from the
// page's own script variables as valider<i> runs (k<i> leaves 0 once the
// question is validated, stot grows by 5 when it is right), never from
// the result box, which the student can type into.
scoreReaders.push(function (page, kept) {
  var form = page.doc.forms.voca;
  if (!form || !form.elements.result) return null;
  var win = page.win;
  // Each question validated: whether it was right.
  var verdicts = kept.verdicts || (kept.verdicts = Object.create(null));
  var questions = 0;

  function followQuestion(i) {
    page.follow('valider' + i, function () {
      return { open: win['k' + i] === 0, won: win.stot };
    }, function (before) {
      if (!before.open || win['k' + i] === 0 || i in verdicts) return;
      verdicts[i] = win.stot > before.won;
    });
  }
  for (var i = 1; typeof win['valider' + i] === 'function'; i++) {
    questions++;
    followQuestion(i);
  }

  return function () {
    var validated = 0;
    var right = 0;
    for (var q in verdicts) {
      validated++;
      if (verdicts[q]) right++;
    }
    return { score: validated > 0 ? percentOf(right, questions) : null, done: validated === questions };
  };
});
