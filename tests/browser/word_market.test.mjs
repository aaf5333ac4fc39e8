import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { copyFileSync } from 'node:fs';
import { join } from 'node:path';
import { convert, convertLines, fixturesDir, newWorkDir, openPage, closeBrowser } from './support/browser.mjs';

after(closeBrowser);

// A .TLA from up to ten [start, French term, end, exact answer] rows and
// the bank's words.
function tla(rows, bank = []) {
  const lines = [];
  for (let r = 0; r < 10; r++) lines.push(...(rows[r] ?? ['', '', '', '']));
  return [...lines, ...bank];
}

// The Spanish exercise of the fixtures, converted from a copy.
function espanolPage() {
  const dir = newWorkDir();
  const exercise = join(dir, 'espanol.TLA');
  copyFileSync(join(fixturesDir, 'word_market/espanol.TLA'), exercise);
  return convert(exercise);
}

async function student(pagePath) {
  const opened = await openPage(pagePath);
  const { page } = opened;
  const field = (name) => page.locator(`form[name="voca"] input[name="${name}"]`);
  return {
    ...opened,
    value: (name) => field(name).inputValue(),
    open: (sentence) => field(`solution${sentence}`).click(),
    pick: (word) => page.locator('form[name="rep"]').getByRole('button', { name: word, exact: true }).click(),
    validate: (sentence) => page.locator('input[value="Valider"]').nth(sentence - 1).click(),
    counters: async (sentence) => [await field(`gains${sentence}`).inputValue(),
      await field(`depenses${sentence}`).inputValue()],
    totals: async () => [await field('tgains').inputValue(), await field('tdepenses').inputValue()],
  };
}

test('the market offers bank words and answers, five to a row, in word order', async () => {
  const s = await student(espanolPage());
  const rows = await s.page.locator('form[name="rep"] tr').evaluateAll((trs) =>
    trs.map((tr) => [...tr.querySelectorAll('input')].map((input) => input.value)));
  assert.deepEqual(rows[0], ['agua', 'árbol', 'Ávila', 'casa', 'ciudad']);
  assert.deepEqual(rows[1], ['coche', 'el', 'él', 'escuela', 'estación']);
  assert.equal(rows.flat().length, 23);
  assert.ok(rows.every((row) => row.length <= 5));
  assert.equal(await s.value('solution1'), 'pomme');
  assert.deepEqual(s.errors, []);
  await s.close();
});

test('a word picked for an opened field is validated right, then wrong, then right again', async () => {
  const s = await student(espanolPage());
  await s.open(1);
  assert.equal(await s.value('solution1'), '');
  await s.pick('manzana');
  assert.equal(await s.value('solution1'), 'manzana');
  await s.validate(1);
  assert.equal(await s.value('nom1'), 'manzana');
  assert.deepEqual(await s.counters(1), ['1', '1']);
  assert.deepEqual(await s.totals(), ['1', '1']);

  // The same right answer once more counts again.
  await s.validate(1);
  assert.deepEqual(await s.counters(1), ['2', '2']);
  assert.deepEqual(await s.totals(), ['2', '2']);

  await s.open(3);
  await s.pick('agua');
  await s.validate(3);
  assert.equal(await s.value('nom3'), '--- Erreur ---');
  assert.equal(await s.value('solution3'), 'lait'); // the French hint is back
  assert.deepEqual(await s.counters(3), ['0', '1']);
  assert.deepEqual(await s.totals(), ['2', '3']);

  await s.open(3);
  await s.pick('leche');
  await s.validate(3);
  assert.equal(await s.value('nom3'), 'leche');
  assert.deepEqual(await s.counters(3), ['1', '2']);
  assert.deepEqual(await s.totals(), ['3', '4']);
  assert.deepEqual(s.errors, []);
  await s.close();
});

test('a word picked before any field was opened goes to sentence 1', async () => {
  const s = await student(espanolPage());
  await s.pick('perro');
  assert.equal(await s.value('solution1'), 'perro');
  assert.equal(await s.value('solution2'), 'chien');
  // Tabbing into a field opens it as a click does.
  await s.page.focus('input[name="solution10"]');
  assert.equal(await s.value('solution10'), '');
  await s.pick('hambre');
  assert.equal(await s.value('solution10'), 'hambre');
  assert.equal(await s.value('solution1'), 'perro');
  assert.deepEqual(s.errors, []);
  await s.close();
});

test('answers with apostrophes, quotes, backslashes, entities and script markup are scored right', async () => {
  const awkward = ["l'eau", 'il dit "oui"', 'C:\\dossier\\', "aujourd'hui </script>", 'l&#39;eau', '<!--<script>',
    '&amp;'];
  const rows = awkward.map((answer, n) => [`Phrase ${n + 1} :`, `l'indice "${n + 1}"`, '.', answer]);
  const s = await student(convertLines('exercice.TLA', tla(rows, ['"leurre"', 'caf&eacute;'])));
  assert.equal(await s.value('solution2'), 'l\'indice "2"');
  for (let n = 1; n <= awkward.length; n++) {
    await s.open(n);
    // A word button shows the word as typed, entities included.
    await s.pick(awkward[n - 1]);
    await s.validate(n);
    assert.equal(await s.value(`nom${n}`), awkward[n - 1], `sentence ${n}`);
  }
  assert.deepEqual(await s.totals(), ['7', '7']);
  await s.open(8);
  await s.pick('caf&eacute;');
  assert.equal(await s.value('solution8'), 'caf&eacute;');

  await s.open(2);
  await s.pick('"leurre"');
  await s.validate(2);
  assert.equal(await s.value('nom2'), '--- Erreur ---');
  assert.equal(await s.value('solution2'), 'l\'indice "2"');
  assert.deepEqual(s.errors, []);
  await s.close();
});

test('an empty sentence takes an empty field as right', async () => {
  const s = await student(convertLines('vide.TLA', tla([])));
  assert.equal(await s.page.locator('form[name="rep"] input').count(), 0);
  await s.validate(7);
  assert.deepEqual(await s.counters(7), ['1', '1']);
  assert.deepEqual(s.errors, []);
  await s.close();
});

test('the chronometer starts, counts and stops', async () => {
  const s = await student(espanolPage());
  await s.page.clock.install();
  const chrono = s.page.locator('form[name="h"] input[name="chrono"]');
  const display = () => s.page.locator('form[name="h"] input[name="display"]').inputValue();
  assert.equal(await chrono.inputValue(), 'Initialisation du chronomètre');

  await chrono.click();
  assert.equal(await chrono.inputValue(), 'Arrêt du chronomètre');
  assert.equal(await display(), ' 00:00:00 ');
  await s.page.clock.runFor(61000);
  assert.equal(await display(), ' 00:01:01 ');

  await chrono.click();
  assert.equal(await chrono.inputValue(), 'Initialisation du chronomètre');
  await s.page.clock.runFor(5000);
  assert.equal(await display(), ' 00:01:01 '); // stopped, the last time stays

  await chrono.click();
  assert.equal(await display(), ' 00:00:00 ');
  assert.deepEqual(s.errors, []);
  await s.close();
});
