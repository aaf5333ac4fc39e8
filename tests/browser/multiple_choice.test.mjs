import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { convertLines, openPage, closeBrowser } from './support/browser.mjs';

after(closeBrowser);

// A .TLB from up to ten [question, answer, choice1, choice2, choice3] rows.
function tlb(rows) {
  const lines = [];
  for (let r = 0; r < 10; r++) lines.push(...(rows[r] ?? ['', '', '', '', '']));
  return lines;
}

const geography = tlb([
  ['Capitale de la France ?', 'Paris', 'Rome', 'Paris', 'Berne'],
  ['Capitale de l\'Italie ?', 'Rome', 'Rome', 'Madrid', 'Lisbonne'],
  ['Capitale de la Suisse ?', 'Berne', 'Genève', 'Zurich', 'Berne'],
]);

async function student(lines) {
  const opened = await openPage(convertLines('exercice.TLB', lines));
  const { page } = opened;
  const choose = (question, choice) =>
    page.locator(`input[name="repetud${question}"]`).nth(choice).click();
  const validate = (question) => page.locator('input[value="Valider"]').nth(question - 1).click();
  const field = (name) => page.locator(`input[name="${name}"]`).inputValue();
  return { ...opened, choose, validate, field };
}

test('each validation scores once and keeps a running result', async () => {
  const s = await student(geography);
  await s.choose(1, 1);
  await s.validate(1);
  assert.equal(await s.field('app1'), 'Bravo');
  assert.equal(await s.field('point1'), '5/5');
  assert.equal(await s.field('nom1'), 'Paris');
  assert.equal(await s.field('result'), '5/5');

  await s.choose(2, 1);
  await s.validate(2);
  assert.equal(await s.field('app2'), '!Aie!');
  assert.equal(await s.field('point2'), '0/5');
  assert.equal(await s.field('nom2'), 'Rome');
  assert.equal(await s.field('result'), '5/10');

  await s.choose(3, 2);
  await s.validate(3);
  assert.equal(await s.field('result'), '10/15');

  // A second validation of a scored question changes nothing.
  await s.validate(1);
  await s.validate(2);
  assert.equal(await s.field('result'), '10/15');
  assert.deepEqual(s.errors, []);
  await s.close();
});

test('validating without a choice asks for one and leaves the question open', async () => {
  const s = await student(geography);
  await s.validate(1);
  assert.deepEqual(s.dialogs, ['choisissez une solution.']);
  assert.equal(await s.field('result'), '');
  await s.choose(1, 1);
  await s.validate(1);
  assert.equal(await s.field('app1'), 'Bravo');
  assert.equal(await s.field('result'), '5/5');
  assert.deepEqual(s.errors, []);
  await s.close();
});

test('after validation the check goes back to the validated choice', async () => {
  const s = await student(geography);
  await s.choose(1, 0);
  await s.validate(1);
  await s.choose(1, 2);
  const checked = await s.page.locator('input[name="repetud1"]').evaluateAll((radios) =>
    radios.map((r) => r.checked));
  assert.deepEqual(checked, [true, false, false]);
  assert.equal(await s.field('app1'), '!Aie!');
  assert.deepEqual(s.errors, []);
  await s.close();
});

test('an empty exercise scores any choice as right', async () => {
  const s = await student(tlb([]));
  await s.choose(10, 2);
  await s.validate(10);
  assert.equal(await s.field('app10'), 'Bravo');
  assert.equal(await s.field('result'), '5/5');
  assert.deepEqual(s.errors, []);
  await s.close();
});

test('leaving a radio button before any choice raises no script error', async () => {
  const s = await student(geography);
  await s.page.focus('input[name="repetud1"]');
  await s.page.focus('input[name="nom1"]');
  assert.deepEqual(s.errors, []);
  await s.close();
});

test('answers with quotes, backslashes, entities, markup and accents are scored right', async () => {
  const awkward = [
    "l'eau",
    'il dit "oui"',
    'C:\\dossier\\',
    'caf&eacute;',
    '<b>gras</b>',
    'œuvre à 5 €',
    "aujourd'hui </script>",
    'l&#39;eau',
    '&amp; &quot;',
  ];
  const rows = awkward.map((answer, n) => [`Question ${n + 1}`, answer, 'faux', answer, 'autre']);
  const s = await student(tlb(rows));
  for (let q = 1; q <= awkward.length; q++) {
    await s.choose(q, 1);
    await s.validate(q);
    assert.equal(await s.field(`app${q}`), 'Bravo', `question ${q}: ${awkward[q - 1]}`);
  }
  assert.equal(await s.field('nom1'), "l'eau");
  assert.equal(await s.field('nom2'), 'il dit "oui"');
  assert.equal(await s.field('nom3'), 'C:\\dossier\\');
  assert.equal(await s.field('nom6'), 'œuvre à 5 €');
  assert.equal(await s.field('nom8'), 'l&#39;eau');
  assert.equal(await s.field('result'), `${5 * awkward.length}/${5 * awkward.length}`);
  // Markup typed by the teacher is shown as markup.
  assert.equal(await s.page.locator('b', { hasText: 'gras' }).count(), 1);
  assert.deepEqual(s.errors, []);
  await s.close();
});
