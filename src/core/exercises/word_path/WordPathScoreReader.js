// Word path, for the platform launcher (launcher.html.in, which gives
// scoreReaders, percentOf and page.follow). Each letter a letter button
// lands (tt) is followed on its square: the page's own counters say
// whether it was placed (essai grows) and right (erreur does not); a
// square first right at its n-th letter earns 1/n, and later letters on
// it change nothing. Letters typed into the squares are not counted, as
// on the page. The score is taken at the first check (verif),
// which shows the solution, over the squares a letter button can fill:
// a square whose letter has no button (an accented letter, an
// apostrophe) cannot be earned and is left out.
scoreReaders.push(function (page, kept) {
  var forms = page.doc.forms;
  if (!forms.mcroise || !forms.resultat || !forms.place) return null;
  var win = page.win;
  // Each square a letter button reached, by its index.
  var squares = kept.squares || (kept.squares = Object.create(null));

  // The page's test of a letter placed on a square.
  function fits(letter, expected) {
    return letter === expected.toLowerCase() || letter === expected.toUpperCase() || letter === expected;
  }

  function buttonLetters() {
    var letters = [];
    for (var e = 0; e < forms.place.elements.length; e++) {
      if (forms.place.elements[e].type === 'button') letters.push(forms.place.elements[e].value);
    }
    return letters;
  }

  function canBeFilled(expected, letters) {
    for (var l = 0; l < letters.length; l++) {
      if (fits(letters[l], expected)) return true;
    }
    return false;
  }

  page.follow('tt', function () {
    return { square: String(forms.place.elements.jeu.value), tries: win.essai, errors: win.erreur };
  }, function (before) {
    if (kept.verified || win.essai === before.tries) return;
    var square = squares[before.square] || (squares[before.square] = { letters: 0, earned: 0 });
    if (square.earned > 0) return;
    square.letters++;
    if (win.erreur === before.errors) square.earned = 1 / square.letters;
  });

  page.follow('verif', function () {
    return !kept.verified;
  }, function (first) {
    if (!first) return;
    // The letter table the page has just rebuilt.
    var expected = win.lettres;
    var letters = buttonLetters();
    var items = 0;
    var earned = 0;
    for (var x = 0; x < expected.length; x++) {
      if (!canBeFilled(String(expected[x]), letters)) continue;
      items++;
      if (squares[String(x)]) earned += squares[String(x)].earned;
    }
    kept.verified = { score: percentOf(earned, items), done: true };
  });

  return function () {
    return kept.verified || { score: null, done: false };
  };
});
