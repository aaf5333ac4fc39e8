import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { copyFileSync } from 'node:fs';
import { join } from 'node:path';
import { convert, convertLines, fixturesDir, newWorkDir, openPage, closeBrowser } from './support/browser.mjs';

after(closeBrowser);

const green = 'rgb(0, 255, 0)';
const red = 'rgb(255, 0, 0)';

// A .TLD from up to ten [phrase, answer] items and the source text lines.
function tld(items, textLines) {
  const lines = [];
  for (let i = 0; i < 10; i++) lines.push(...(items[i] ?? ['', '']));
  return [...lines, ...textLines];
}

async function student(pagePath) {
  const opened = await openPage(pagePath);
  const { page } = opened;
  const field = (i) => page.locator(`input[name="b03Target0${i}a"]`);
  const border = (i) => field(i).evaluate((f) => {
    const style = getComputedStyle(f);
    return `${style.borderTopWidth} ${style.borderTopStyle} ${style.borderTopColor}`;
  });
  const model = (i) => page.locator(`#b03Targeta0${i}a`).textContent();
  const correct = () => page.locator('input[value="Correction"]').click();
  return { ...opened, field, border, model, correct };
}

async function fableStudent() {
  const dir = newWorkDir();
  const exercise = join(dir, 'corbeau.TLD');
  copyFileSync(join(fixturesDir, 'puzzle/corbeau.TLD'), exercise);
  return student(convert(exercise));
}

test('Correction marks right fields green, others red, and shows the model answers once', async () => {
  const s = await fableStudent();
  await s.field(1).fill('sur un arbre');
  await s.field(2).fill('Fromage'); // case counts
  await s.field(3).fill("l'odeur");
  await s.field(4).fill('Maître Renard ');  // so does a trailing blank
  await s.correct();

  assert.equal(await s.border(1), `2px solid ${green}`);
  assert.equal(await s.border(2), `2px solid ${red}`);
  assert.equal(await s.border(3), `2px solid ${green}`);
  assert.equal(await s.border(4), `2px solid ${red}`);
  assert.equal(await s.border(5), `2px solid ${red}`); // left empty
  assert.equal(await s.border(10), `2px solid ${green}`); // empty item, empty field
  assert.equal(await s.model(2), 'fromage');
  assert.equal(await s.model(3), "l'odeur");
  assert.equal(await s.model(6), 'du Corbeau');

  // The second Correction does nothing at all.
  await s.field(2).fill('fromage');
  await s.correct();
  assert.equal(await s.border(2), `2px solid ${red}`);
  assert.deepEqual(s.dialogs, []);
  assert.deepEqual(s.errors, []);
  await s.close();
});

test('answers with quotes, backslashes, entities and script markup are matched as typed', async () => {
  const answers = ["aujourd'hui", 'il dit "oui"', 'C:\\dossier\\', '\\"\'', 'fin </script> ici',
    '<!--<script>', '<!-- <SCRIPT>', 'l&#39;eau', '&amp; &quot;'];
  const items = answers.map((answer, n) => [`Phrase ${n + 1}`, answer]);
  const s = await student(convertLines('guillemets.TLD', tld(items, ['Un texte.'])));
  for (let i = 1; i <= answers.length; i++) await s.field(i).fill(answers[i - 1]);
  await s.correct();
  for (let i = 1; i <= answers.length; i++) {
    assert.equal(await s.border(i), `2px solid ${green}`, answers[i - 1]);
  }
  assert.equal(await s.model(2), 'il dit "oui"');
  assert.equal(await s.model(3), 'C:\\dossier\\');
  // The rest of the page is still there after the answers in the script.
  assert.equal(await s.page.locator('input[name="b03Target010a"]').count(), 1);
  assert.deepEqual(s.errors, []);
  await s.close();
});

test('a word selected in the text is dragged into a drop field with the mouse', async () => {
  const s = await fableStudent();
  const { page } = s;
  // Where the word "fromage" stands in the source text.
  const word = await page.evaluate(() => {
    const font = document.querySelector('#o03Source01b font');
    const node = font.firstChild;
    const start = node.data.indexOf('fromage');
    const range = document.createRange();
    range.setStart(node, start);
    range.setEnd(node, start + 'fromage'.length);
    const r = range.getBoundingClientRect();
    return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
  });
  await page.mouse.dblclick(word.x, word.y);
  assert.equal(await page.evaluate(() => String(getSelection())), 'fromage');

  const target = await s.field(2).boundingBox();
  await page.mouse.move(word.x, word.y);
  await page.mouse.down();
  await page.mouse.move(word.x + 10, word.y + 10, { steps: 5 });
  await page.mouse.move(target.x + target.width / 2, target.y + target.height / 2, { steps: 10 });
  await page.mouse.up();
  assert.equal(await s.field(2).inputValue(), 'fromage');

  await s.correct();
  assert.equal(await s.border(2), `2px solid ${green}`);
  assert.deepEqual(s.dialogs, []);
  assert.deepEqual(s.errors, []);
  await s.close();
});

test('the source text is one block and the chronometer starts and stops', async () => {
  const s = await fableStudent();
  const { page } = s;
  const text = await page.locator('#o03Source01b').innerText();
  assert.match(text, /^Maître Corbeau, sur un arbre perché, Tenait en son bec un fromage\./);
  assert.equal(await page.locator('#o03Source01b br').count(), 0);

  const button = page.locator('input[name="chrono"]');
  await button.click();
  assert.equal(await button.inputValue(), 'Arrêt du chronomètre');
  assert.match(await page.locator('input[name="display"]').inputValue(), /^ \d\d:\d\d:\d\d $/);
  await button.click();
  assert.equal(await button.inputValue(), 'Initialisation du chronomètre');
  assert.deepEqual(s.errors, []);
  await s.close();
});
