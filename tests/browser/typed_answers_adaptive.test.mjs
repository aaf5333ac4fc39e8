// The one rule of every answer typed on a page for every screen (word
// market, puzzle, word path letters): what is no fault of French compares
// equal; capitals and accents are named, and stay wrong unless the teacher
// accepts them (--accept-accents, --accept-case).
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { copyFileSync } from 'node:fs';
import { join } from 'node:path';
import { closeBrowser, fixturesDir, newWorkDir, writeExercise } from './support/browser.mjs';
import { adaptiveFromLines, announcement, convertAdaptive, openAdaptive, phone, platformScore } from './support/adaptive.mjs';

after(closeBrowser);

const cases = [
  // [expected, typed, verdict]
  ["l'eau", 'l\u2019eau', 'juste'],
  ["l'eau", 'l\u02bceau', 'juste'],
  ['l\u2019eau', "l'eau", 'juste'],
  ['l\u2018eau', "l'eau", 'juste'],
  ['Hé ! bonjour', 'Hé! bonjour', 'juste'],
  ['Hé! bonjour', 'Hé ! bonjour', 'juste'],
  ['Hé\u00a0! bonjour', 'Hé ! bonjour', 'juste'],
  ['Hé\u202f! bonjour', 'Hé! bonjour', 'juste'],
  ['Quoi ? Non ; oui : si', 'Quoi? Non; oui: si', 'juste'],
  ['« Vraiment »', '«Vraiment»', 'juste'],
  ['«\u00a0Vraiment\u00a0»', '« Vraiment »', 'juste'],
  ['été', 'e\u0301te\u0301', 'juste'],
  ['e\u0301te\u0301', 'été', 'juste'],
  ['œuvre', 'oeuvre', 'juste'],
  ['Œuvre', 'OEuvre', 'juste'],
  ['cæcum', 'caecum', 'juste'],
  ['sur un  arbre', 'sur   un arbre', 'juste'],
  ['sur un arbre', '  sur un arbre\t', 'juste'],
  ['Paris', 'paris', 'majuscules'],
  ['été', 'ete', 'accents'],
  ['Été', 'ete', 'accents'],
  ['ça', 'ca', 'accents'],
  ['surun arbre', 'sur un arbre', 'faux'],
  ['fromage', 'fromages', 'faux'],
  ['3 €', '3€', 'faux'],
  ['oui', '', 'faux'],
  ['', '', 'juste'],
];

test('the table of typed answers', async () => {
  const s = await openAdaptive(adaptiveFromLines('regle.TLA', ['Je', 'eau', '.', 'agua', ...Array(36).fill(''), 'gato', '']), phone);
  const verdicts = await s.page.evaluate((rows) => rows.map(([expected, typed]) => lexima.compare(expected, typed)), cases);
  assert.deepEqual(cases.map(([expected, typed], i) => [expected, typed, verdicts[i]]), cases);
  await s.close();
});

test('each kind takes the rule: the market, the puzzle, the word path', async () => {
  const market = await openAdaptive(adaptiveFromLines('marche.TLA',
    ['Je bois', 'eau', '.', "l'eau", 'El', 'chien', '.', 'Perro', ...Array(32).fill(''), 'gato', '']), phone);
  const field = (n) => market.page.getByRole('textbox', { name: `Réponse ${n}` });
  const validate = (n) => market.page.getByRole('group', { name: `Phrase ${n}`, exact: true }).getByRole('button', { name: 'Valider' }).tap();
  await field(1).tap();
  await market.page.keyboard.type('l\u2019eau ');
  await validate(1);
  assert.equal(await market.page.locator('#exacte1').textContent(), "l'eau");
  await field(2).tap();
  await market.page.keyboard.type('perro');
  await validate(2);
  assert.equal(await market.page.locator('#exacte2').textContent(), 'Pas tout à fait. Presque : attention aux majuscules.');
  assert.deepEqual(await platformScore(market.page), { score: 50, complete: true });
  await market.close();

  const puzzle = await openAdaptive(adaptiveFromLines('puzzle.TLD',
    ['Salut ?', 'Hé ! bonjour', 'Quoi ?', 'été', ...Array(16).fill(''), 'Hé! bonjour, été.']), phone);
  await puzzle.page.getByRole('textbox', { name: 'Réponse 1' }).fill('Hé! bonjour');
  await puzzle.page.getByRole('textbox', { name: 'Réponse 2' }).fill('ete');
  await puzzle.page.getByRole('button', { name: 'Correction' }).tap();
  assert.match(await puzzle.page.locator('#verdict1').textContent(), /^juste/);
  assert.match(await puzzle.page.locator('#verdict2').textContent(), /^faux Presque : attention aux accents\./);
  assert.deepEqual(await platformScore(puzzle.page), { score: 50, complete: true });
  await puzzle.close();

  const cells = Array.from({ length: 100 }, (_, k) => (k === 0 ? 'É' : k === 1 ? "'" : ''));
  const path = await openAdaptive(adaptiveFromLines('sentier.TLC', [...cells, '', 'azertyuiopqsdfghjklmverticalwxcvbn', '']), phone);
  const square = (name) => path.page.getByRole('grid', { name: 'Grille' }).getByRole('textbox', { name, exact: true });
  await square('A1').tap();
  await path.page.keyboard.type('e');
  assert.match(await announcement(path.page), /^Pas tout à fait\.\nPresque : attention aux accents\.\nEssais : 1\nErreurs : 1$/);
  await path.page.keyboard.type('é\u2019');
  assert.deepEqual(await path.page.locator('#essais, #erreurs').allTextContents(), ['3', '1']);
  await path.page.getByRole('button', { name: 'Vérification' }).tap();
  // É at the second letter, the apostrophe at once.
  assert.deepEqual(await platformScore(path.page), { score: 75, complete: true });
  await path.close();
});

test('the accent bar under the typed field: by tap, with capitals, and by keyboard', async () => {
  const s = await openAdaptive(adaptiveFromLines('accents.TLA',
    ['Il a', 'été', '.', 'Été', 'Un', 'heart', '.', 'cœur', ...Array(32).fill(''), 'gato', '']), phone);
  const bar = s.page.getByRole('toolbar', { name: 'Accents' });
  const field = (n) => s.page.getByRole('textbox', { name: `Réponse ${n}`, exact: true });
  assert.equal(await bar.isVisible(), false);
  await field(1).tap();
  assert.equal(await bar.isVisible(), true);
  await bar.getByRole('button', { name: 'Majuscules' }).tap();
  await bar.getByRole('button', { name: 'É' }).tap();
  await s.page.keyboard.type('t');
  await bar.getByRole('button', { name: 'é' }).tap();
  assert.equal(await field(1).inputValue(), 'Été');
  assert.equal(await field(1).evaluate((f) => f === document.activeElement), true);
  const validate1 = s.page.getByRole('group', { name: 'Phrase 1', exact: true }).getByRole('button', { name: 'Valider' });
  await validate1.tap();
  // Away from the fields, the bar is hidden.
  await validate1.focus();
  assert.equal(await bar.isVisible(), false);

  // By keyboard: Tab from the field to the bar, the arrows, Enter.
  await field(2).tap();
  await s.page.keyboard.type('c');
  await s.page.keyboard.press('Tab');
  assert.equal(await bar.getByRole('button', { name: 'à' }).evaluate((b) => b === document.activeElement), true);
  for (const _ of 'àâäçéèêëîïôöùûüÿ') await s.page.keyboard.press('ArrowRight');
  await s.page.keyboard.press('Enter');
  await s.page.keyboard.type('ur');
  assert.equal(await field(2).inputValue(), 'cœur');
  await s.page.getByRole('group', { name: 'Phrase 2', exact: true }).getByRole('button', { name: 'Valider' }).tap();
  assert.deepEqual(await platformScore(s.page), { score: 100, complete: true });
  assert.deepEqual(s.errors, []);
  await s.close();
});

test('what the teacher accepts counts right, and the page says so', async () => {
  const lines = ['Il a', 'été', '.', 'été', 'El', 'perro', '.', 'Perro', ...Array(32).fill(''), 'gato', ''];
  const rows = [
    // [options, verdict of "ete" for "été", of "perro" for "Perro", score, rule said]
    [[], 'Presque : attention aux accents.', 'Presque : attention aux majuscules.', 0,
      'Les accents et les majuscules comptent ;'],
    [['--accept-accents'], '', 'Presque : attention aux majuscules.', 50,
      'Les accents ne comptent pas. Les majuscules comptent ;'],
    [['--accept-case'], 'Presque : attention aux accents.', '', 50,
      'Les majuscules ne comptent pas. Les accents comptent ;'],
    [['--accept-accents', '--accept-case'], '', '', 100,
      'Les accents ne comptent pas. Les majuscules ne comptent pas. L\'apostrophe'],
  ];
  for (const [options, first, second, score, rule] of rows) {
    const s = await openAdaptive(convertAdaptive(writeExercise(newWorkDir(), 'accepte.TLA', lines), options), phone);
    assert.ok((await s.page.locator('.consigne').textContent()).includes(rule), `${options}`);
    for (const [n, typed, named] of [[1, 'ete', first], [2, 'perro', second]]) {
      await s.page.getByRole('textbox', { name: `Réponse ${n}`, exact: true }).fill(typed);
      await s.page.getByRole('group', { name: `Phrase ${n}`, exact: true }).getByRole('button', { name: 'Valider' }).tap();
      const said = await s.page.locator(`#exacte${n}`).textContent();
      if (named) assert.equal(said, `Pas tout à fait. ${named}`, `${options} ${typed}`);
      else assert.doesNotMatch(said, /Pas tout à fait|Presque/, `${options} ${typed}`);
    }
    assert.equal((await platformScore(s.page)).score, score, `${options}`);
    assert.deepEqual(s.errors, []);
    await s.close();
  }

  // The puzzle and the word path take the same acceptance.
  const puzzleLines = ['Salut ?', 'été', ...Array(18).fill(''), 'Il a été.'];
  for (const [options, verdict] of [[[], /^faux Presque : attention aux accents\./], [['--accept-accents'], /^juste/]]) {
    const puzzle = await openAdaptive(convertAdaptive(writeExercise(newWorkDir(), 'puzzle.TLD', puzzleLines), options), phone);
    await puzzle.page.getByRole('textbox', { name: 'Réponse 1' }).fill('ete');
    await puzzle.page.getByRole('button', { name: 'Correction' }).tap();
    assert.match(await puzzle.page.locator('#verdict1').textContent(), verdict);
    await puzzle.close();
  }
  const cells = Array.from({ length: 100 }, (_, k) => (k === 0 ? 'É' : ''));
  const pathLines = [...cells, '', 'azertyuiopqsdfghjklmverticalwxcvbn', ''];
  for (const [options, said, errors] of [[[], /^Pas tout à fait\.\nPresque : attention aux accents\./, '1'],
    [['--accept-accents'], /^A1 : E$/, '0']]) {
    const path = await openAdaptive(convertAdaptive(writeExercise(newWorkDir(), 'sentier.TLC', pathLines), options), phone);
    assert.equal(await path.page.getByText('Les accents ne comptent pas.').count(), options.length);
    await path.page.getByRole('grid', { name: 'Grille' }).getByRole('textbox', { name: 'A1', exact: true }).tap();
    await path.page.keyboard.type('e');
    assert.match(await announcement(path.page), said);
    assert.deepEqual(await path.page.locator('#essais, #erreurs').allTextContents(), ['1', errors]);
    await path.close();
  }
});

test("the exercise's language is on the teacher's texts, and only with --lang", async () => {
  const market = ['Je bois', 'eau', '.', 'agua', ...Array(36).fill(''), 'gato', ''];
  for (const options of [[], ['--lang', 'es']]) {
    const dir = newWorkDir();
    const pages = [
      convertAdaptive(writeExercise(dir, 'marche.TLA', market), options),
      convertAdaptive(writeExercise(dir, 'puzzle.TLD', ['Salut ?', 'Hola', ...Array(18).fill(''), 'Hola amigo.']), options),
    ];
    copyFileSync(join(fixturesDir, 'multiple_choice', 'capitales.TLB'), join(dir, 'capitales.TLB'));
    pages.push(convertAdaptive(join(dir, 'capitales.TLB'), options));
    for (const pagePath of pages) {
      const s = await openAdaptive(pagePath, phone);
      assert.equal(await s.page.locator('html').getAttribute('lang'), 'fr');
      const tagged = await s.page.evaluate(() => [...document.querySelectorAll('main [lang]')].map((e) => e.lang));
      const teacherTexts = await s.page.locator('main [data-balisage]').count();
      if (options.length === 0) assert.deepEqual(tagged, [], pagePath);
      else {
        assert.ok(tagged.length >= teacherTexts && teacherTexts > 0, pagePath);
        assert.ok(tagged.every((lang) => lang === 'es'), pagePath);
        assert.equal(await s.page.locator('main [data-balisage]:not([lang="es"])').count(), 0, pagePath);
        // The typed answers too, for a screen reader reading them back.
        assert.equal(await s.page.locator('main input[type=text]:not([lang="es"])').count(), 0, pagePath);
      }
      assert.deepEqual(s.errors, []);
      await s.close();
    }
  }
  const s = await openAdaptive(convertAdaptive(writeExercise(newWorkDir(), 'marche.TLA', market), ['--lang', 'es']), phone);
  assert.equal(await s.page.getByRole('button', { name: 'agua' }).evaluate((b) => b.closest('[lang]')?.lang), 'es');
  await s.close();
});
