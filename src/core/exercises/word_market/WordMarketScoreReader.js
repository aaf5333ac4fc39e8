// Word market, for the platform launcher (launcher.html.in, which gives
// scoreReaders, percentOf and page.follow). The page counts every
// validation again, in text fields the student can type into; here each
// sentence counts once: found at its n-th validation, it earns 1/n, and
// its later validations change nothing. Right or wrong is the page's own
// test, made on the answer field just before valider<i> runs.
scoreReaders.push(function (page, kept) {
  var form = page.doc.forms.voca;
  if (!form || !form.elements.tgains) return null;
  var sentences = kept.sentences || (kept.sentences = []);

  function followSentence(i) {
    var sentence = sentences[i - 1] || (sentences[i - 1] = { validations: 0, earned: 0 });
    page.follow('valider' + i, function (answer) {
      return form.elements['solution' + i].value === String(answer);
    }, function (right) {
      if (sentence.earned > 0) return;
      sentence.validations++;
      if (right) sentence.earned = 1 / sentence.validations;
    });
  }
  for (var i = 1; typeof page.win['valider' + i] === 'function'; i++) followSentence(i);

  return function () {
    var earned = 0;
    var tried = 0;
    for (var s = 0; s < sentences.length; s++) {
      earned += sentences[s].earned;
      if (sentences[s].validations > 0) tried++;
    }
    return { score: tried > 0 ? percentOf(earned, sentences.length) : null, done: tried === sentences.length };
  };
});
