import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { copyFileSync } from 'node:fs';
import { join } from 'node:path';
import { convert, convertLines, fixturesDir, newWorkDir, openPage, closeBrowser } from './support/browser.mjs';

after(closeBrowser);

const separator = 'azertyuiopqsdfghjklmverticalwxcvbn';

// A .TLC from { k: character } cells and the two clue texts' lines.
function tlc(cells, horizontal = [''], vertical = ['']) {
  const lines = Array.from({ length: 100 }, (_, k) => cells[k] ?? '');
  return [...lines, ...horizontal, separator, ...vertical];
}

// MAISON across A1, MER and NEZ down from A1 and A6.
const maison = { 0: 'M', 1: 'A', 2: 'I', 3: 'S', 4: 'O', 5: 'N', 10: 'E', 15: 'E', 20: 'R', 25: 'Z' };

const wrongLetter = (tries, errors) =>
  `Ceci n'est pas la bonne lettre !! \n${tries} essai(s) / 100\n${errors} erreur(s)\n`;

async function student(lines, opened) {
  opened ??= await openPage(convertLines('sentier.TLC', lines));
  const { page } = opened;
  const square = (k) => page.locator(`form[name="mcroise"] input[name="${k}"]`);
  return {
    ...opened,
    square,
    select: (k) => square(k).click(),
    press: (letter) => page.locator(`form[name="place"] input[name="${letter}"]`).click(),
    typeInto: (k, text) => square(k).fill(text),
    value: (k) => square(k).inputValue(),
    // The 100 squares in cell order, empty ones left out.
    filled: () => page.locator('form[name="mcroise"] input').evaluateAll((inputs) =>
      Object.fromEntries(inputs.map((input, k) => [k, input.value]).filter(([, v]) => v !== ''))),
    counters: async () => [await page.locator('input[name="essai"]').inputValue(),
      await page.locator('input[name="erreurs"]').inputValue()],
    verify: () => page.locator('input[value="Vérification"]').click(),
  };
}

test('a right letter stays in its square and counts a try, in either case', async () => {
  const s = await student(tlc({ ...maison, 60: 'p' }));
  await s.select(0);
  await s.press('M');
  assert.equal(await s.value(0), 'M');
  assert.deepEqual(await s.counters(), ['1', '0']);
  // A lower-case cell takes the capital of its button, as pressed.
  await s.select(60);
  await s.press('P');
  assert.equal(await s.value(60), 'P');
  assert.deepEqual(await s.counters(), ['2', '0']);
  assert.deepEqual(s.dialogs, []);
  assert.deepEqual(s.errors, []);
  await s.close();
});

test('a wrong letter counts an error, is taken out again and is reported', async () => {
  const s = await student(tlc(maison));
  await s.select(1);
  await s.press('Z');
  assert.equal(await s.value(1), '');
  assert.deepEqual(await s.counters(), ['1', '1']);
  assert.deepEqual(s.dialogs, [wrongLetter(1, 1)]);

  await s.press('A');
  assert.equal(await s.value(1), 'A');
  // Every letter is wrong in the square of an empty cell.
  await s.select(99);
  await s.press('E');
  assert.equal(await s.value(99), '');
  assert.deepEqual(await s.counters(), ['3', '2']);
  assert.deepEqual(s.dialogs, [wrongLetter(1, 1), wrongLetter(3, 2)]);
  assert.deepEqual(s.errors, []);
  await s.close();
});

test('the letter lands in the square last selected, by click or by focus', async () => {
  const s = await student(tlc({ 57: 'X', 58: 'Y' }));
  // No square selected yet: the script stops short on the missing square,
  // before anything is placed or counted.
  await s.press('X');
  assert.deepEqual(await s.counters(), ['', '']);
  assert.equal(s.errors.length, 1);
  await s.square(57).focus();
  await s.press('X');
  await s.select(58);
  await s.press('Y');
  assert.deepEqual(await s.filled(), { 57: 'X', 58: 'Y' });
  assert.deepEqual(await s.counters(), ['2', '0']);
  assert.deepEqual(s.dialogs, []);
  await s.close();
});

test('letters typed straight into the squares change no counter', async () => {
  const s = await student(tlc(maison));
  await s.typeInto(0, 'm');
  await s.typeInto(1, 'Q');
  assert.deepEqual(await s.counters(), ['', '']);
  assert.deepEqual(s.dialogs, []);
  assert.deepEqual(s.errors, []);
  await s.close();
});

test('Vérification keeps right entries as typed and puts the expected text elsewhere', async () => {
  const s = await student(tlc({ ...maison, 40: 'É', 41: 'l' }));
  await s.typeInto(0, 'm'); // right, in lower case
  await s.typeInto(1, 'x'); // wrong
  await s.typeInto(40, 'é'); // right, a letter no button offers
  await s.typeInto(41, 'L'); // right, in upper case
  await s.typeInto(99, 'q'); // in the square of an empty cell
  await s.select(2);
  await s.press('I');
  await s.verify();
  assert.deepEqual(await s.filled(), { ...maison, 0: 'm', 40: 'é', 41: 'L' });
  assert.deepEqual(await s.counters(), ['1', '0']);
  assert.deepEqual(s.errors, []);
  await s.close();
});

test('an empty exercise finds every letter wrong and Vérification empties every square', async () => {
  const s = await student(tlc({}));
  await s.select(0);
  await s.press('A');
  assert.deepEqual(s.dialogs, [wrongLetter(1, 1)]);
  await s.typeInto(5, 'b');
  await s.typeInto(95, 'c');
  await s.verify();
  assert.deepEqual(await s.filled(), {});
  assert.deepEqual(s.errors, []);
  await s.close();
});

test('squares holding a double quote or a backslash keep the script working', async () => {
  const s = await student(tlc({ 0: 'M', 10: '"', 11: '\\', 12: "'" }));
  await s.select(0);
  await s.press('M');
  await s.select(10);
  await s.press('A');
  assert.deepEqual(await s.counters(), ['2', '1']);
  await s.typeInto(11, '\\');
  await s.verify();
  assert.equal(await s.value(10), '"');
  assert.equal(await s.value(11), '\\');
  assert.equal(await s.value(12), "'");
  assert.deepEqual(s.errors, []);
  await s.close();
});

test('a teacher\'s exercise shows its clues line by line, markup included', async () => {
  const dir = newWorkDir();
  const exercise = join(dir, 'maison.TLC');
  copyFileSync(join(fixturesDir, 'word_path', 'maison.TLC'), exercise);
  const s = await student(null, await openPage(convert(exercise)));
  const column = (n) => s.page.locator('form[name="mcroise"] > table > tbody > tr > td').nth(n);
  assert.equal(await column(2).innerText(),
    'Horizontalement\nA1 : On y habite.\nE1 : La saison chaude, avec l\'article.\n' +
    'G1 : On le mange au petit déjeuner.');
  assert.match(await column(4).innerText(), /^Verticalement\n1 : Grande étendue d'eau salée\.\n/);
  assert.equal(await column(4).locator('i').innerText(), 'sentir');
  assert.equal(await s.page.locator('form[name="place"] input[type="button"]').count(), 26);
  assert.equal(await s.page.locator('form[name="mcroise"] input').count(), 100);

  await s.select(43);
  await s.press('T');
  await s.verify();
  const filled = await s.filled();
  assert.equal(Object.keys(filled).length, 21);
  assert.deepEqual([filled[40], filled[41], filled[42], filled[43], filled[44]], ['L', "'", 'É', 'T', 'É']);
  assert.equal(filled[62], 'i');
  assert.deepEqual(await s.counters(), ['1', '0']);
  assert.deepEqual(s.errors, []);
  await s.close();
});
