// The puzzle for every screen, driven as a screen reader sees it: by taps
// on a phone, by the keyboard alone, and against the classic page for the
// same answers.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { copyFileSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { closeBrowser, convert, decodeCp1252, fixturesDir, newWorkDir, openPage } from './support/browser.mjs';
import {
  adaptiveFromLines, announcement, assertAccessible, assertFitForEveryScreen,
  assertKeyboardRunClean, convertAdaptive, desktop, openAdaptive, openAdaptiveInFirefox, phone,
  platformScore, tabTo,
} from './support/adaptive.mjs';
import { closeFirefox } from './support/firefox.mjs';

after(closeBrowser);
after(closeFirefox);

function fableCopy() {
  const exercise = join(newWorkDir(), 'corbeau.TLD');
  copyFileSync(join(fixturesDir, 'puzzle', 'corbeau.TLD'), exercise);
  return exercise;
}

// The classic page's "Correction" of these ten field values: for each
// field, whether it turned green.
async function classicGreens(values) {
  const s = await openPage(convert(fableCopy()));
  for (const [i, value] of values.entries()) await s.page.locator(`input[name="b03Target0${i + 1}a"]`).fill(value);
  await s.page.locator('input[value="Correction"]').click();
  const greens = [];
  for (let i = 1; i <= 10; i++) {
    greens.push(await s.page.locator(`input[name="b03Target0${i}a"]`).evaluate((f) => f.style.borderTopColor)
      === 'rgb(0, 255, 0)');
  }
  await s.close();
  return greens;
}

function student(s) {
  const text = s.page.getByRole('region', { name: 'Texte' });
  const item = (i) => s.page.getByRole('group', { name: `Élément ${i}`, exact: true });
  const field = (i) => item(i).getByRole('textbox', { name: `Réponse ${i}`, exact: true });
  const word = (w, nth = 0) => text.getByRole('button', { name: w, exact: true }).nth(nth);
  const values = () => s.page.locator('.element input').evaluateAll((fields) => fields.map((f) => f.value));
  const verdicts = () => s.page.locator('.verdict').evaluateAll((shown) =>
    shown.map((v) => v.querySelector('span')?.textContent ?? ''));
  const correction = s.page.getByRole('button', { name: 'Correction' });
  return { ...s, text, item, field, word, values, verdicts, correction };
}

// The fable's seven answers, each as the words tapped for it (a number
// after a word: which of its occurrences); empty: left as it is.
const answers = [
  ['sur', 'un', 'arbre'],
  ['fromage'],
  ["l'", 'odeur'],
  [['Maître', 1], 'Renard'],
  ['Hé', '!', 'bonjour'],
  ['du', 'Corbeau', '.'], // wrong: the full stop sticks to its word
  [], // wrong: left empty
];
const expectedValues = ['sur un arbre', 'fromage', "l'odeur", 'Maître Renard', 'Hé ! bonjour', 'du Corbeau.', ''];
// Items 8 to 10 are empty: the page leaves them out.
const expectedVerdicts = ['juste', 'juste', 'juste', 'juste', 'juste', 'faux', 'faux'];
// The classic page's verdicts of its first seven fields.
const classicSeven = async (values) => (await classicGreens([...values, '', '', ''])).slice(0, 7);

test('by taps on a phone: the classic page\'s verdicts, the models, the launcher\'s score', async () => {
  const s = student(await openAdaptive(convertAdaptive(fableCopy()), phone));
  await s.word('Maître').tap();
  assert.equal(await announcement(s.page), 'Choisissez d\'abord une réponse, puis les mots du texte.');

  // A wrong start, taken back with "Effacer".
  await s.field(2).tap();
  await s.word('un').tap();
  await s.item(2).getByRole('button', { name: 'Effacer' }).tap();
  assert.equal(await announcement(s.page), 'Réponse 2 effacée.');
  for (const [n, words] of answers.entries()) {
    await s.field(n + 1).tap();
    for (const w of words) await (Array.isArray(w) ? s.word(...w) : s.word(w)).tap();
    if (words.length > 0) assert.equal(await announcement(s.page), `Réponse ${n + 1} : ${expectedValues[n]}`);
  }
  assert.deepEqual(await s.values(), expectedValues);
  assert.deepEqual(await platformScore(s.page), { score: 0, complete: false });
  await assertAccessible(s.page);

  await s.correction.tap();
  assert.deepEqual(await s.verdicts(), expectedVerdicts);
  assert.deepEqual(await classicSeven(expectedValues), expectedVerdicts.map((v) => v === 'juste'));
  assert.equal(await announcement(s.page), 'Correction : 5 réponse(s) juste(s) sur 7.');
  assert.equal(await s.item(6).locator('.verdict').textContent(), 'fauxRéponse exacte - Traduction modèle : du Corbeau');
  // Five of the seven items that have an answer.
  assert.deepEqual(await platformScore(s.page), { score: 71, complete: true });

  // Put right after the models were shown, it stays wrong for the score,
  // as on the classic page, but the new try is judged.
  await s.item(6).getByRole('button', { name: 'Effacer' }).tap();
  await s.field(6).tap();
  await s.word('du').tap();
  await s.word('Corbeau').tap();
  await s.correction.tap();
  assert.equal((await s.verdicts())[5], 'faux');
  assert.equal(await s.item(6).locator('.nouvel-essai').textContent(), 'Nouvel essai : juste !');
  assert.equal(await s.item(7).locator('.nouvel-essai').textContent(), 'Nouvel essai : pas tout à fait.');
  assert.equal(await announcement(s.page),
    'Correction : 5 réponse(s) juste(s) sur 7. Les points restent ceux de la première correction.');
  assert.deepEqual(await platformScore(s.page), { score: 71, complete: true });
  assert.equal(await s.scoreEvents(), 1);

  await assertFitForEveryScreen(s);
  await s.close();
});

// From the word with the focus to the word w by the arrow keys.
async function arrowsToWord(s, w, nth = 0) {
  const [from, to] = await s.text.evaluate((region, [w, nth]) => {
    const words = [...region.querySelectorAll('button')];
    return [words.indexOf(document.activeElement), words.indexOf(words.filter((b) => b.textContent === w)[nth])];
  }, [w, nth]);
  for (let n = from; n !== to; n += Math.sign(to - from)) await s.page.keyboard.press(to > from ? 'ArrowRight' : 'ArrowLeft');
}

test('by the keyboard alone: Tab to a field, Enter to its words, the arrows, Enter, Escape back', async () => {
  const s = student(await openAdaptive(convertAdaptive(fableCopy()), desktop));
  for (const [n, words] of answers.entries()) {
    await tabTo(s.page, s.field(n + 1));
    if (words.length === 0) continue;
    await s.page.keyboard.press('Enter');
    for (const w of words) {
      await arrowsToWord(s, ...(Array.isArray(w) ? w : [w]));
      await s.page.keyboard.press('Enter');
    }
    await s.page.keyboard.press('Escape');
    assert.equal(await s.field(n + 1).evaluate((f) => f === document.activeElement), true);
  }
  // Shift+Tab from the first field reaches the text as well.
  await tabTo(s.page, s.field(1), { backwards: true });
  await tabTo(s.page, s.text.locator('button[tabindex="0"]'), { backwards: true });
  assert.equal(await s.text.locator('button[tabindex="0"]').textContent(), '.');
  // Typing works too.
  await tabTo(s.page, s.field(7));
  await s.page.keyboard.type('beau');
  await tabTo(s.page, s.correction);
  await s.page.keyboard.press('Enter');
  const values = [...expectedValues.slice(0, 6), 'beau'];
  assert.deepEqual(await s.values(), values);
  assert.deepEqual(await s.verdicts(), await classicSeven(values).then((g) => g.map((v) => (v ? 'juste' : 'faux'))));
  assert.deepEqual(await platformScore(s.page), { score: 86, complete: true });
  await assertKeyboardRunClean(s);
  await s.close();
});

test('the teacher\'s markup is shown as markup, answers are matched as typed or as shown', async () => {
  const answerTexts = ['résumé,', 'il dit "oui"', 'C:\\dossier\\', 'fin </script> ici', '<!--<script>', "l'eau"];
  const items = answerTexts.map((a, n) => [n === 0 ? 'Le <b>gras</b> :' : `Phrase ${n + 1}`, a]);
  const lines = [...Array.from({ length: 10 }, (_, i) => items[i] ?? ['', '']).flat(),
    '<i>Maître</i> r&eacute;sum&eacute;, l\'eau.'];
  const s = student(await openAdaptive(adaptiveFromLines('balises.TLD', lines), phone));
  assert.equal(await s.item(1).locator('b').textContent(), 'gras');
  assert.deepEqual(await s.text.getByRole('button').allTextContents(), ['Maître', 'résumé', ',', "l'", 'eau', '.']);
  assert.equal(await s.text.locator('i').getByRole('button').textContent(), 'Maître');
  await s.field(1).tap();
  await s.word('résumé').tap();
  await s.word(',').tap();
  await s.field(6).tap();
  await s.word("l'").tap();
  await s.word('eau').tap();
  for (let i = 2; i <= 5; i++) await s.field(i).fill(answerTexts[i - 1]);
  await s.correction.tap();
  assert.deepEqual(await s.verdicts(), Array(6).fill('juste'));
  // Shown as the page renders them, or as written where that is nothing.
  assert.match(await s.item(4).locator('.verdict').textContent(), /modèle : fin {2}ici$/);
  assert.match(await s.item(5).locator('.verdict').textContent(), /modèle : <!--<script>$/);
  assert.equal(await s.page.getByRole('group', { name: /^Élément/ }).count(), 6);
  assert.deepEqual(await platformScore(s.page), { score: 100, complete: true });
  assert.deepEqual(s.errors, []);
  await s.close();
});

test('a word dragged onto a field with the mouse is added to it', async () => {
  const s = student(await openAdaptive(convertAdaptive(fableCopy()), desktop));
  // The text stays in sight above the items.
  await s.field(2).scrollIntoViewIfNeeded();
  await s.word('fromage').dragTo(s.field(2));
  await s.word('sur').dragTo(s.field(1));
  await s.word('un').dragTo(s.field(1));
  assert.deepEqual((await s.values()).slice(0, 2), ['sur un', 'fromage']);
  assert.equal(await announcement(s.page), 'Réponse 1 : sur un');
  assert.deepEqual(s.errors, []);
  await s.close();
});

test('Firefox: the keyboard run', async () => {
  const s = await openAdaptiveInFirefox(convertAdaptive(fableCopy()));
  const { keyboard } = s.page;
  await s.tabToElement(await s.byRole('textbox', 'Réponse 1'));
  await keyboard.down('Shift');
  await keyboard.press('Tab');
  await keyboard.up('Shift');
  // Maître Corbeau , sur un arbre
  for (const steps of [3, 1, 1]) {
    for (let n = 0; n < steps; n++) await keyboard.press('ArrowRight');
    await keyboard.press('Enter');
  }
  assert.equal(await s.page.$eval('#reponse1', (f) => f.value), 'sur un arbre');
  await s.tabToElement(await s.byRole('button', 'Correction'));
  await keyboard.press('Enter');
  assert.equal(await s.announced(), 'Correction : 1 réponse(s) juste(s) sur 7.');
  // The first of the seven items that have an answer.
  assert.deepEqual(await s.score(), { score: 14, complete: true });
  assert.deepEqual(s.dialogs, []);
  assert.deepEqual(s.errors, []);
  await s.close();
});

// Whether the text's word buttons can build each answer by taps: from the
// start of the answer, a button's text follows at once when the button is
// glued to what comes before in the text, after one space when it is not.
function unbuildable(region, answers) {
  const buttons = [...region.querySelectorAll('button')].map((b) => ({ text: b.textContent, glued: !!b.dataset.colle }));
  const source = region.textContent;
  return answers.filter((answer) => answer.split(/\s+/).every((word) => source.includes(word))).filter((answer) => {
    const reached = new Set([0]);
    for (let at = 0; at <= answer.length; at++) {
      if (!reached.has(at)) continue;
      for (const { text, glued } of buttons) {
        const from = at === 0 || glued ? at : at + 1;
        if (at > 0 && !glued && answer[at] !== ' ') continue;
        if (answer.startsWith(text, from)) reached.add(from + text.length);
      }
    }
    return !reached.has(answer.length);
  });
}

// The corpus: the fable and a text of symbols, elisions, quotes and marks.
const corpus = [
  { lines: () => decodeCp1252(readFileSync(join(fixturesDir, 'puzzle', 'corbeau.TLD'))).split('\r\n'), more: ['odeur', 'Corbeau,', 'beau !'] },
  {
    lines: () => [...[['Prix', '3 €'], ['Cri', '« Vraiment ? »'], ['Qui', 'dit-il'], ['Quoi', "l'heure"], ['Quand', "Aujourd'hui"],
      ['Combien', '20 %'], ['Et', 'plus...'], ['Où', '(voir p. 12)'], ['Sens', "c'est"], ['Lieu', 'heure']].flat(),
    "Il coûte 3 €. « Vraiment ? » dit-il : c'est l'heure ! Aujourd'hui, 20 % de plus... (voir p. 12)"],
    more: ['3', '€.', '?', '»'],
  },
];

test('every answer whose words are in the text can be built by taps, for every text of the corpus', async () => {
  for (const { lines, more } of corpus) {
    const all = lines();
    const answers = Array.from({ length: 10 }, (_, i) => all[2 * i + 1]).filter(Boolean);
    const s = student(await openAdaptive(adaptiveFromLines('corpus.TLD', all), phone));
    assert.deepEqual(await s.text.evaluate(unbuildable, [...answers, ...more]), []);
    await s.close();
  }
});

test('each item\'s markup stays in it; answers with markup are matched as shown; a line break in an answer is a space', async () => {
  const items = [['<u>Souligné', '<b>bonne route</b>'], ['Après', 'le\nchat'], ['Fin <!-- ouverte', 'vite']];
  const lines = [...Array.from({ length: 10 }, (_, i) => items[i] ?? ['', '']).flat(), 'La bonne route : le chat court vite.'];
  const s = student(await openAdaptive(adaptiveFromLines('ouvertes.TLD', lines), phone));
  assert.equal(await s.page.locator('#phrase2').evaluate((e) => getComputedStyle(e).textDecorationLine), 'none');
  for (const [i, words] of [[1, ['bonne', 'route']], [2, ['le', 'chat']], [3, ['vite']]]) {
    await s.field(i).tap();
    for (const w of words) await s.word(w).tap();
  }
  await s.correction.tap();
  assert.deepEqual(await s.verdicts(), ['juste', 'juste', 'juste']);
  assert.equal(await s.item(1).locator('.verdict b').textContent(), 'bonne route');
  assert.deepEqual(await platformScore(s.page), { score: 100, complete: true });
  await assertAccessible(s.page);
  assert.deepEqual(s.errors, []);
  await s.close();
});
