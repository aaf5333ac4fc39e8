// The word path for every screen, driven as a screen reader sees it: by
// taps on a phone, by the keyboard alone, and against the classic page for
// the same letters.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { closeBrowser, convertLines, openPage } from './support/browser.mjs';
import {
  adaptiveFromLines, announcement, assertAccessible, assertFitForEveryScreen, assertKeyboardRunClean, desktop,
  openAdaptive, openAdaptiveInFirefox, phone, platformScore, tabTo,
} from './support/adaptive.mjs';
import { closeFirefox } from './support/firefox.mjs';

after(closeBrowser);
after(closeFirefox);

const separator = 'azertyuiopqsdfghjklmverticalwxcvbn';

function tlc(cells, horizontal = [''], vertical = ['']) {
  const lines = Array.from({ length: 100 }, (_, k) => cells[k] ?? '');
  return [...lines, ...horizontal, separator, ...vertical];
}

const name = (k) => `${'ABCDEFGHIJ'[Math.floor(k / 10)]}${(k % 10) + 1}`;

// MAISON across A1, MER and NEZ down from A1 and A6: ten letters to find.
const maison = tlc({ 0: 'M', 1: 'A', 2: 'I', 3: 'S', 4: 'O', 5: 'N', 10: 'E', 15: 'E', 20: 'R', 25: 'Z' },
  ['A1 : On y habite.'], ['1 : Grande <i>étendue</i> d\'eau salée.']);

// [square, letter] pressed in turn: right at once, right at the second and
// the third try, a wrong letter on a square already right, a letter on a
// square of an empty cell.
const presses = [[0, 'M'], [1, 'B'], [1, 'A'], [2, 'I'], [2, 'X'], [3, 'T'], [3, 'U'], [3, 'S'], [99, 'E'], [10, 'E']];
// Found by button: A1 (1), A2 (1/2), A3 (1, kept when it is emptied
// again), A4 (1/3), B1 (1): 3.83 of 10 letters.
const score = 38;
// After "Vérification", still counted on screen, no longer in the score.
const late = [4, 'O'];

const wrongLetter = (tries, errors) => `Pas tout à fait.\nEssais : ${tries}\nErreurs : ${errors}`;
// The classic page's alert for a wrong letter, in the words of the page
// for every screen.
const inPlainWords = (alert) => {
  const [, tries, errors] = /(\d+) essai\(s\) \/ 100\n(\d+) erreur/.exec(alert);
  return wrongLetter(tries, errors);
};

// What the classic page shows after each press, then the squares after
// "Vérification" and the counters after the late press.
async function classicRun() {
  const s = await openPage(convertLines('sentier.TLC', maison));
  const square = (k) => s.page.locator(`form[name="mcroise"] input[name="${k}"]`);
  const counters = async () => [await s.page.inputValue('input[name="essai"]'),
    await s.page.inputValue('input[name="erreurs"]')];
  const steps = [];
  for (const [k, letter] of [...presses, late]) {
    if (steps.length === presses.length) await s.page.locator('input[value="Vérification"]').click();
    await square(k).click();
    await s.page.locator(`form[name="place"] input[name="${letter}"]`).click();
    steps.push({ value: await square(k).inputValue(), counters: await counters() });
  }
  const squares = await s.page.locator('form[name="mcroise"] input').evaluateAll((inputs) =>
    inputs.map((input) => input.value));
  const { dialogs } = s;
  await s.close();
  return { steps, squares, dialogs };
}

function adaptiveStudent(s) {
  const grid = s.page.getByRole('grid', { name: 'Grille' });
  const square = (k) => grid.getByRole('textbox', { name: name(k), exact: true });
  const letter = (l) => s.page.getByRole('toolbar', { name: 'Lettres' }).getByRole('button', { name: l, exact: true });
  const counters = async () => [await s.page.locator('#essais').textContent(),
    await s.page.locator('#erreurs').textContent()];
  const squares = () => grid.getByRole('textbox').evaluateAll((inputs) => inputs.map((input) => input.value));
  const verify = s.page.getByRole('button', { name: 'Vérification' });
  return { ...s, grid, square, letter, counters, squares, verify };
}

// Presses each letter as `press` does it; checks each step against the
// classic page's, what is announced, and what the launcher reads.
async function checkedRun(s, press, verifyNow) {
  const classic = await classicRun();
  const alerts = [];
  for (const [n, [k, letter]] of [...presses, late].entries()) {
    if (n === presses.length) {
      assert.deepEqual(await platformScore(s.page), { score, complete: false });
      // No square is done before "Vérification": a launcher reports nothing.
      assert.deepEqual(await s.page.evaluate(() => window.leximaScore.items().filter((i) => i.done)), []);
      await verifyNow();
      assert.equal(await announcement(s.page),
        'Vérification : la solution est affichée. Score : 38 sur 100 ; 6 case(s) à revoir, encadrée(s) en rouge.');
      assert.equal(await s.page.locator('#final').textContent(), 'Score : 38 sur 100 6 case(s) à revoir, encadrée(s) en rouge.');
      assert.equal(await s.grid.locator('[aria-invalid=true]').count(), 6);
      assert.deepEqual(await s.squares(), classic.squares);
    }
    await press(k, letter);
    assert.equal(await s.square(k).inputValue(), classic.steps[n].value, `${name(k)} ${letter}`);
    assert.deepEqual(await s.counters(), classic.steps[n].counters);
    const said = await announcement(s.page);
    if (classic.steps[n].value === '') alerts.push(said);
    else assert.equal(said, `${name(k)} : ${letter}`);
  }
  assert.deepEqual(alerts, classic.dialogs.map(inPlainWords));
  assert.deepEqual(await platformScore(s.page), { score, complete: true });
}

test('by taps on a phone: the classic page\'s counters and solution, the launcher\'s score', async () => {
  const s = adaptiveStudent(await openAdaptive(adaptiveFromLines('sentier.TLC', maison), phone));
  // Before answering too.
  await assertAccessible(s.page);
  await s.letter('M').tap();
  assert.equal(await announcement(s.page), 'Choisissez d\'abord une case de la grille.');
  assert.deepEqual(await s.counters(), ['', '']);

  await checkedRun(s, async (k, letter) => {
    await s.square(k).tap();
    await s.letter(letter).tap();
  }, () => s.verify.tap());
  assert.equal(await s.page.getByRole('region', { name: 'Verticalement' }).locator('i').textContent(), 'étendue');

  // Ten squares across a 360 px phone, each still 24 px at least.
  await s.page.setViewportSize({ width: 360, height: 740 });
  await assertFitForEveryScreen(s, { '[role="grid"] input': 24 });
  await s.close();
});

// From the square with the focus to square k by the arrow keys.
async function arrowsTo(keyboard, from, k) {
  const steps = [[Math.floor(k / 10) - Math.floor(from / 10), 'ArrowDown', 'ArrowUp'],
    [(k % 10) - (from % 10), 'ArrowRight', 'ArrowLeft']];
  for (const [count, forwards, backwards] of steps) {
    for (let n = 0; n < Math.abs(count); n++) await keyboard.press(count > 0 ? forwards : backwards);
  }
}

// The letter with the focus and letter l, as their places in the row.
const lettersFromTo = (letters, l) =>
  [letters.indexOf(document.activeElement), letters.findIndex((b) => b.textContent === l)];

// Along a row of buttons by the arrow keys, from one place to another.
async function arrowsAlong(keyboard, [from, to]) {
  for (let n = from; n !== to; n += Math.sign(to - from)) await keyboard.press(to > from ? 'ArrowRight' : 'ArrowLeft');
}

test('by the keyboard alone: Tab into the grid, the arrows, Shift+Tab to the letters, the arrows, Enter', async () => {
  const s = adaptiveStudent(await openAdaptive(adaptiveFromLines('sentier.TLC', maison), desktop));
  let at = 0;
  await checkedRun(s, async (k, letter) => {
    await tabTo(s.page, s.square(at));
    await arrowsTo(s.page.keyboard, at, k);
    at = k;
    // The letters are one Tab stop, the grid another.
    await s.page.keyboard.press('Shift+Tab');
    await arrowsAlong(s.page.keyboard, await s.page.locator('.lettres button').evaluateAll(lettersFromTo, letter));
    await s.page.keyboard.press('Enter');
  }, async () => {
    await tabTo(s.page, s.verify);
    await s.page.keyboard.press('Space');
  });
  // A letter typed into a square is tested and counted as its button.
  await tabTo(s.page, s.square(at), { backwards: true });
  await arrowsTo(s.page.keyboard, at, 5);
  await s.page.keyboard.type('q');
  assert.equal(await s.square(5).inputValue(), '');
  assert.deepEqual(await s.counters(), ['12', '6']);
  await assertKeyboardRunClean(s);
  await s.close();
});

// MAISON typed across from A1 with a wrong X on A5, then MER down from
// A1 after a Down arrow, and Backspace; the same letters by their buttons.
test('typed letters count as their buttons: across, down after a Down arrow, Backspace back', async () => {
  const typed = adaptiveStudent(await openAdaptive(adaptiveFromLines('sentier.TLC', maison), desktop));
  await typed.square(0).click();
  await typed.page.keyboard.type('maisxon');
  assert.deepEqual(await typed.squares().then((v) => v.slice(0, 6)), ['M', 'A', 'I', 'S', 'O', 'N']);
  await typed.square(0).click();
  await typed.page.keyboard.press('ArrowDown');
  await typed.page.keyboard.type('er');
  assert.equal(await typed.square(30).evaluate((f) => f === document.activeElement), true);
  await typed.page.keyboard.press('Backspace');
  assert.equal(await typed.square(20).inputValue(), '');
  assert.equal(await typed.square(20).evaluate((f) => f === document.activeElement), true);
  assert.deepEqual(await typed.counters(), ['9', '1']);
  await typed.verify.click();

  const tapped = adaptiveStudent(await openAdaptive(adaptiveFromLines('sentier.TLC', maison), phone));
  for (const [k, letter] of [[0, 'M'], [1, 'A'], [2, 'I'], [3, 'S'], [4, 'X'], [4, 'O'], [5, 'N'], [10, 'E'], [20, 'R']]) {
    await tapped.square(k).tap();
    await tapped.letter(letter).tap();
  }
  await tapped.verify.tap();
  // Seven letters at once, O at the second try, of ten.
  assert.deepEqual(await platformScore(typed.page), { score: 75, complete: true });
  assert.deepEqual(await platformScore(typed.page), await platformScore(tapped.page));
  assert.deepEqual(await typed.counters(), await tapped.counters());
  assert.deepEqual(typed.errors, []);
  await typed.close();
  await tapped.close();
});

test('every character of the grid has its button, and every square can be filled by taps', async () => {
  const cells = { 0: 'É', 1: 'ç', 2: 'ß', 3: "'", 4: '7', 5: '<', 6: 'é', 7: ' ', 8: 'a', 9: '"' };
  const s = adaptiveStudent(await openAdaptive(adaptiveFromLines('accents.TLC', tlc(cells)), phone));
  const buttons = await s.page.getByRole('toolbar', { name: 'Lettres' }).getByRole('button').allTextContents();
  const alphabet = [...'ABCDEFGHIJKLMNOPQRSTUVWXYZ'];
  assert.deepEqual(buttons, [...alphabet, '"', "'", '7', '<', 'Ç', 'É', 'ß']);
  for (const [k, letter] of [[0, 'É'], [1, 'Ç'], [2, 'ß'], [3, "'"], [4, '7'], [5, '<'], [6, 'É'], [8, 'A'], [9, '"']]) {
    await s.square(k).tap();
    await s.letter(letter).tap();
    assert.equal(await s.square(k).inputValue(), letter);
  }
  assert.deepEqual(await s.counters(), ['9', '0']);
  // The blank square has no button and is no letter to find.
  await s.verify.tap();
  assert.deepEqual(await platformScore(s.page), { score: 100, complete: true });
  assert.equal(await s.square(7).inputValue(), ' ');
  assert.deepEqual(s.errors, []);
  await s.close();
});

test('an empty grid: every letter is wrong, the score is 0 once verified', async () => {
  const s = adaptiveStudent(await openAdaptive(adaptiveFromLines('vide.TLC', tlc({})), phone));
  await s.square(55).tap();
  await s.letter('A').tap();
  assert.equal(await announcement(s.page), wrongLetter(1, 1));
  await s.verify.tap();
  assert.deepEqual(await platformScore(s.page), { score: 0, complete: true });
  assert.deepEqual(s.errors, []);
  await s.close();
});

test('Firefox: the keyboard run', async () => {
  const s = await openAdaptiveInFirefox(adaptiveFromLines('sentier.TLC', maison));
  const { keyboard } = s.page;
  let at = 0;
  for (const [k, letter] of [[0, 'M'], [1, 'B'], [1, 'A'], [13, 'Q']]) {
    await s.tabToElement(await s.byRole('textbox', name(at)));
    await arrowsTo(keyboard, at, k);
    at = k;
    await keyboard.down('Shift');
    await keyboard.press('Tab');
    await keyboard.up('Shift');
    await arrowsAlong(keyboard, await s.page.$$eval('.lettres button', lettersFromTo, letter));
    await keyboard.press('Enter');
  }
  assert.deepEqual(await s.page.$$eval('#essais, #erreurs', (shown) => shown.map((e) => e.textContent)), ['4', '2']);
  assert.equal(await s.announced(), wrongLetter(4, 2));
  // Typed letters count as their buttons: I on A3, across to A4.
  await s.tabToElement(await s.byRole('textbox', name(13)));
  await arrowsTo(keyboard, 13, 2);
  await keyboard.type('is');
  assert.deepEqual(await s.page.$$eval('#grille input', (squares) => squares.slice(2, 4).map((q) => q.value)), ['I', 'S']);
  assert.deepEqual(await s.page.$$eval('#essais, #erreurs', (shown) => shown.map((e) => e.textContent)), ['6', '2']);
  await s.tabToElement(await s.byRole('button', 'Vérification'));
  await keyboard.press('Enter');
  // A1, A3 and A4 at once, A2 at the second try, of ten letters.
  assert.deepEqual(await s.score(), { score: 35, complete: true });
  assert.deepEqual(s.dialogs, []);
  assert.deepEqual(s.errors, []);
  await s.close();
});

test('a clue\'s markup stays in its list, and no clue stops the page', async () => {
  const s = adaptiveStudent(await openAdaptive(adaptiveFromLines('ouvertes.TLC',
    tlc({ 0: 'O', 1: 'U' }, ['A1 : <b>Oui', 'A2 : <!-- sans fin'], ['1 : Non'])), phone));
  assert.equal(await s.page.getByRole('region', { name: 'Verticalement' }).locator('div')
    .evaluate((e) => getComputedStyle(e).fontWeight), '400');
  await s.square(0).tap();
  await s.letter('O').tap();
  assert.equal(await announcement(s.page), 'A1 : O');
  assert.deepEqual(s.errors, []);
  await s.close();
});
