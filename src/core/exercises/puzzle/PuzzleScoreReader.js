// Puzzle, for the platform launcher (launcher.html.in, which gives
// scoreReaders, percentOf and page.follow). The page marks each field
// green or red at its first "Correction" (valider, while vali is 0) and
// does nothing at the later ones; the score is the green fields of that
// first one among the items that have an answer (an empty item turns
// green with nothing in it: it is no item to earn), and no later
// Correction changes it.
scoreReaders.push(function (page, kept) {
  var form = page.doc.forms.test;
  if (!form || !form.elements.b03Target01a) return null;

  function field(i) {
    return form.elements['b03Target0' + i + 'a'];
  }

  page.follow('valider', function () {
    return !kept.corrected && page.win.vali === 0;
  }, function (first) {
    if (!first) return;
    var items = 0;
    var green = 0;
    for (var i = 1; field(i); i++) {
      // The model answers valider() has just set.
      if (String(page.win['rep' + i]) === '') continue;
      items++;
      if (field(i).style.borderTopColor === 'rgb(0, 255, 0)') green++;
    }
    kept.corrected = { score: percentOf(green, items), done: true };
  });

  return function () {
    return kept.corrected || { score: null, done: false };
  };
});
