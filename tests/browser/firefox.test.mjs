// Each kind's page in Firefox ESR: one student's run, then a reload. Firefox
// restores form fields on a reload (F5) while the page's script starts
// over; the pages' forms turn that off, so a reloaded page is a new page.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { copyFileSync } from 'node:fs';
import { join } from 'node:path';
import { convert, fixturesDir, newWorkDir } from './support/browser.mjs';
import { openInFirefox, closeFirefox } from './support/firefox.mjs';

after(closeFirefox);

function fixturePage(kind, name) {
  const exercise = join(newWorkDir(), name);
  copyFileSync(join(fixturesDir, kind, name), exercise);
  return convert(exercise);
}

test('multiple choice: a run, then a reload starts the score over', async () => {
  const s = await openInFirefox(fixturePage('multiple_choice', 'capitales.TLB'));
  const { page } = s;
  const answers = await page.$$eval('input[value="Valider"]', (buttons) =>
    buttons.map((b) => /valider\d+\('(.*)'\)/.exec(b.getAttribute('onclick'))[1]));
  const radios = (q) => page.$$(`input[name="repetud${q}"]`);
  // Right on question 1, wrong on question 2.
  for (const [q, right] of [[1, true], [2, false]]) {
    const values = await page.$$eval(`input[name="repetud${q}"]`, (rs) => rs.map((r) => r.value));
    const index = values.findIndex((v) => (v === answers[q - 1]) === right);
    await (await radios(q))[index].click();
    await page.click(`xpath/(//input[@value="Valider"])[${q}]`);
  }
  assert.equal(await s.value('input[name="app1"]'), 'Bravo');
  assert.equal(await s.value('input[name="app2"]'), '!Aie!');
  assert.equal(await s.value('input[name="result"]'), '5/10');

  await page.reload();
  for (const name of ['app1', 'point1', 'nom1', 'result']) assert.equal(await s.value(`input[name="${name}"]`), '');
  const checked = await page.$$eval('input[type="radio"]', (rs) => rs.filter((r) => r.checked).length);
  assert.equal(checked, 0);
  // Question 1 is open again and scored once.
  await page.click('input[value="Valider"]');
  assert.deepEqual(s.dialogs, ['choisissez une solution.']);
  assert.deepEqual(s.errors, []);
  await s.close();
});

test('word market: a run, then a reload puts the French hints back', async () => {
  const s = await openInFirefox(fixturePage('word_market', 'espanol.TLA'));
  const { page } = s;
  const pick = (word) => page.click(`form[name="rep"] input[value="${word}"]`);
  await page.click('input[name="solution1"]');
  await pick('manzana');
  await page.click('input[value="Valider"]');
  assert.equal(await s.value('input[name="nom1"]'), 'manzana');
  await page.click('input[name="solution3"]');
  await pick('agua');
  assert.equal(await s.value('input[name="solution3"]'), 'agua');

  await page.reload();
  assert.equal(await s.value('input[name="solution1"]'), 'pomme');
  assert.equal(await s.value('input[name="solution3"]'), 'lait');
  assert.equal(await s.value('input[name="gains1"]'), '0');
  assert.equal(await s.value('input[name="tdepenses"]'), '0');
  // A wrong word now brings back the hint, not the word picked before.
  await page.click('input[name="solution3"]');
  await pick('agua');
  await page.click('xpath/(//input[@value="Valider"])[3]');
  assert.equal(await s.value('input[name="nom3"]'), '--- Erreur ---');
  assert.equal(await s.value('input[name="solution3"]'), 'lait');
  assert.deepEqual([await s.value('input[name="tgains"]'), await s.value('input[name="tdepenses"]')], ['0', '1']);
  assert.deepEqual(s.errors, []);
  await s.close();
});

test('word path: a run, then a reload empties the grid and the counters', async () => {
  const s = await openInFirefox(fixturePage('word_path', 'maison.TLC'));
  const { page } = s;
  const square = (k) => `form[name="mcroise"] input[name="${k}"]`;
  const press = (letter) => page.click(`form[name="place"] input[name="${letter}"]`);
  await page.click(square(0));
  await press('M');
  await page.click(square(1));
  await press('Z');
  assert.equal(s.dialogs.length, 1);
  assert.equal(await s.value(square(0)), 'M');
  assert.deepEqual([await s.value('input[name="essai"]'), await s.value('input[name="erreurs"]')], ['2', '1']);

  await page.reload();
  assert.equal(await s.value(square(0)), '');
  assert.deepEqual([await s.value('input[name="essai"]'), await s.value('input[name="erreurs"]')], ['', '']);
  await page.click(square(0));
  await press('M');
  assert.deepEqual([await s.value('input[name="essai"]'), await s.value('input[name="erreurs"]')], ['1', '0']);
  await page.click('input[value="Vérification"]');
  assert.equal(await s.value(square(1)), 'A');
  assert.deepEqual(s.errors, []);
  await s.close();
});

test('puzzle: a run, then a reload empties the fields for a new correction', async () => {
  const s = await openInFirefox(fixturePage('puzzle', 'corbeau.TLD'));
  const { page } = s;
  const field = (i) => `input[name="b03Target0${i}a"]`;
  const border = (i) => page.$eval(field(i), (f) => getComputedStyle(f).borderTopColor);
  await page.type(field(1), 'sur un arbre');
  await page.type(field(2), 'Fromage');
  await page.click('input[value="Correction"]');
  assert.equal(await border(1), 'rgb(0, 255, 0)');
  assert.equal(await border(2), 'rgb(255, 0, 0)');
  assert.equal(await page.$eval('#b03Targeta02a', (cell) => cell.textContent), 'fromage');

  await page.reload();
  assert.equal(await s.value(field(1)), '');
  await page.type(field(2), 'fromage');
  await page.click('input[value="Correction"]');
  assert.equal(await border(1), 'rgb(255, 0, 0)');
  assert.equal(await border(2), 'rgb(0, 255, 0)');
  assert.deepEqual(s.errors, []);
  await s.close();
});
