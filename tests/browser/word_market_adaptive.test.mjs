// The word-market page for every screen, driven as a screen reader sees
// it: by taps on a phone, by the keyboard alone, and against the classic
// page for the same answers.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { copyFileSync } from 'node:fs';
import { join } from 'node:path';
import { closeBrowser, convert, fixturesDir, newWorkDir, openPage } from './support/browser.mjs';
import {
  adaptiveFromLines, announcement, assertAccessible, assertFitForEveryScreen, convertAdaptive,
  desktop, openAdaptive, openAdaptiveInFirefox, phone, platformScore, tabTo,
} from './support/adaptive.mjs';
import { closeFirefox } from './support/firefox.mjs';

after(closeBrowser);
after(closeFirefox);

function espanol() {
  const exercise = join(newWorkDir(), 'espanol.TLA');
  copyFileSync(join(fixturesDir, 'word_market', 'espanol.TLA'), exercise);
  return exercise;
}

// The words validated, sentence by sentence: right at once, right after
// wrong ones, right twice (the platform counts it once), never right.
const tries = [
  ['manzana'], ['gato', 'perro'], ['leche', 'leche'], ['casa', 'coche', 'ciudad'], ['árbol'],
  ['queso'], ['periódico'], ['playa'], ['estación'], ['hambre'],
];
// Each sentence's share: 1 over the validations its first right one took.
const expectedScore = Math.round(10 * (1 + 1 / 2 + 1 + 1 / 3 + 1 + 0 + 4));

// What the classic page shows after each validation, for the tries.
async function classicRun() {
  const s = await openPage(convert(espanol()));
  const field = (name) => s.page.locator(`form[name="voca"] input[name="${name}"]`);
  const shown = [];
  for (let n = 1; n <= 10; n++) {
    for (const word of tries[n - 1]) {
      await field(`solution${n}`).click();
      await s.page.locator('form[name="rep"]').getByRole('button', { name: word, exact: true }).click();
      await s.page.locator('input[value="Valider"]').nth(n - 1).click();
      shown.push([await field(`solution${n}`).inputValue(), await field(`nom${n}`).inputValue(),
        await field(`gains${n}`).inputValue(), await field(`depenses${n}`).inputValue(),
        await field('tgains').inputValue(), await field('tdepenses').inputValue()]);
    }
  }
  await s.close();
  return shown;
}

const sentence = (page, n) => page.getByRole('group', { name: `Phrase ${n}`, exact: true });
const answerField = (page, n) => sentence(page, n).getByRole('textbox', { name: `Réponse ${n}` });
const marketWord = (page, word) =>
  page.getByRole('region', { name: 'Marché des mots' }).getByRole('button', { name: word, exact: true }).first();

// The hint a field shows until the student types or places a word.
const hintOf = async (page, n) => (await page.locator(`#indice${n}`).textContent()).replace('Indice : ', '');

// What the classic page shows, in its words ("--- Erreur ---" for "Pas
// tout à fait."), without the exact answer that the page for every screen
// adds from the second wrong try on.
const asOnClassicPage = (shown) => shown.map(([value, exact, ...rest]) =>
  [value, exact.replace(/^Pas tout à fait\..*$/, '--- Erreur ---'), ...rest]);

async function shownOf(page, n) {
  const text = (id) => page.locator(`#${id}`).textContent();
  return [await answerField(page, n).inputValue(), await text(`exacte${n}`), await text(`gains${n}`),
    await text(`depenses${n}`), await text('tgains'), await text('tdepenses')];
}

// Runs the tries with `validate(n, word)`, checking what the launcher reads.
async function checkedRun(s, validate) {
  const shown = [];
  for (let n = 1; n <= 10; n++) {
    assert.equal((await platformScore(s.page)).complete, false);
    for (const word of tries[n - 1]) {
      await validate(n, word);
      shown.push(await shownOf(s.page, n));
      assert.match(await announcement(s.page), new RegExp(`^Phrase ${n} : `));
    }
  }
  assert.deepEqual(await platformScore(s.page), { score: expectedScore, complete: true });
  return shown;
}

test('by taps on a phone: the classic page\'s counters, reported to the launcher', async () => {
  const classic = await classicRun();
  const s = await openAdaptive(convertAdaptive(espanol()), phone);
  assert.equal(await answerField(s.page, 1).inputValue(), 'pomme');
  // Before answering too.
  await assertAccessible(s.page);
  const shown = await checkedRun(s, async (n, word) => {
    const before = await answerField(s.page, n).inputValue();
    await answerField(s.page, n).tap();
    // The hint goes; a word found stays, the tap only places the caret.
    assert.equal(await answerField(s.page, n).inputValue(), before === await hintOf(s.page, n) ? '' : before);
    await marketWord(s.page, word).tap();
    assert.equal(await answerField(s.page, n).inputValue(), word);
    await sentence(s.page, n).getByRole('button', { name: 'Valider' }).tap();
  });
  assert.deepEqual(asOnClassicPage(shown), classic);
  // One event a validation that changes what the launcher counts: each
  // try until a sentence is found, none once it is.
  assert.equal(await s.scoreEvents(), tries.flat().length - 1);

  await assertFitForEveryScreen(s);
  await s.close();
});

test('by the keyboard alone: Enter goes to the market and back, or the answer is typed', async () => {
  const classic = await classicRun();
  const s = await openAdaptive(convertAdaptive(espanol()), desktop);
  const shown = await checkedRun(s, async (n, word) => {
    const field = answerField(s.page, n);
    await tabTo(s.page, field);
    if (n % 2) {
      const before = await field.inputValue();
      await s.page.keyboard.press('Enter');
      assert.equal(await field.inputValue(), before === await hintOf(s.page, n) ? '' : before);
      await tabTo(s.page, marketWord(s.page, word));
      await s.page.keyboard.press('Enter');
      assert.equal(await field.evaluate((f) => f === document.activeElement), true);
    } else {
      await s.page.keyboard.press('Control+A');
      await s.page.keyboard.type(word);
    }
    await tabTo(s.page, sentence(s.page, n).getByRole('button', { name: 'Valider' }));
    await s.page.keyboard.press('Enter');
  });
  assert.deepEqual(asOnClassicPage(shown), classic);
  await assertAccessible(s.page);
  assert.deepEqual(s.requests, []);
  assert.deepEqual(s.errors, []);
  await s.close();
});

test('the teacher\'s markup is markup; words, hints and answers are shown and compared as typed', async () => {
  const tricky = '<b>"l\'eau"</b> </script>';
  const rows = [
    ['Je bois <i>de</i>', 'l\'"eau"', '.', tricky],
    ['', '', '', ''],
    ['Il', 'mange', '.', 'come'],
  ];
  const lines = [...Array.from({ length: 10 }, (_, r) => rows[r] ?? ['', '', '', '']).flat(), 'bebe', ''];
  const s = await openAdaptive(adaptiveFromLines('balises.TLA', lines), phone);
  const sentences = await s.page.getByRole('group', { name: /^Phrase/ }).evaluateAll((gs) =>
    gs.map((g) => g.querySelector('legend').textContent));
  assert.deepEqual(sentences, ['Phrase 1', 'Phrase 3']);
  const words = await s.page.getByRole('region', { name: 'Marché des mots' }).getByRole('button').allTextContents();
  assert.deepEqual(words.sort(), [tricky, 'bebe', 'come'].sort());
  assert.equal(await sentence(s.page, 1).locator('i').textContent(), 'de');
  assert.equal(await answerField(s.page, 1).inputValue(), 'l\'"eau"');

  await answerField(s.page, 1).tap();
  await marketWord(s.page, 'bebe').tap();
  await sentence(s.page, 1).getByRole('button', { name: 'Valider' }).tap();
  assert.equal(await answerField(s.page, 1).inputValue(), 'l\'"eau"');
  await answerField(s.page, 1).tap();
  await marketWord(s.page, tricky).tap();
  await sentence(s.page, 1).getByRole('button', { name: 'Valider' }).tap();
  assert.equal(await s.page.locator('#exacte1').textContent(), tricky);
  // Two sentences, the first found at its second validation.
  assert.deepEqual(await platformScore(s.page), { score: 25, complete: false });
  assert.deepEqual(s.errors, []);
  await s.close();
});

test('Firefox: the keyboard run', async () => {
  const s = await openAdaptiveInFirefox(convertAdaptive(espanol()));
  const field = async (n) => (await s.byRole('group', `Phrase ${n}`)).$('input');
  const validate = async (n) => {
    await s.tabToElement(await (await s.byRole('group', `Phrase ${n}`)).$('.valider'));
    await s.page.keyboard.press('Enter');
  };
  await s.tabToElement(await field(1));
  await s.page.keyboard.press('Enter');
  await s.tabToElement(await s.page.$('.mot[value="manzana"]'));
  await s.page.keyboard.press('Enter');
  await validate(1);
  await s.tabToElement(await field(2));
  await s.page.keyboard.down('Control');
  await s.page.keyboard.press('a');
  await s.page.keyboard.up('Control');
  await s.page.keyboard.type('gato');
  await validate(2);
  const text = (id) => s.page.$eval(`#${id}`, (e) => e.textContent);
  assert.deepEqual([await text('exacte1'), await text('exacte2')], ['manzana', 'Pas tout à fait.']);
  assert.equal(await s.page.$eval('#reponse2', (f) => f.value), 'chien');
  assert.deepEqual([await text('tgains'), await text('tdepenses')], ['1', '2']);
  assert.match(await s.announced(), /^Phrase 2 : pas tout à fait\./);
  assert.deepEqual(await s.score(), { score: 10, complete: false });

  await s.page.reload();
  assert.equal(await s.page.$eval('#reponse1', (f) => f.value), 'pomme');
  assert.deepEqual(await s.score(), { score: 0, complete: false });
  assert.deepEqual(s.dialogs, []);
  assert.deepEqual(s.errors, []);
  await s.close();
});

test('each sentence\'s markup stays in it; the field is described; the answer after two wrong tries; a tap keeps what was typed', async () => {
  const rows = [
    ['Je <i>bois', 'eau', '.', 'agua'],
    ['El', 'chien', 'ladra <!-- sans fin', 'perro'],
    ['Tengo', 'faim', '.', 'hambre'],
  ];
  const lines = [...Array.from({ length: 10 }, (_, r) => rows[r] ?? ['', '', '', '']).flat(), 'gato', ''];
  const s = await openAdaptive(adaptiveFromLines('ouvertes.TLA', lines), phone);
  assert.equal(await s.page.locator('#debut2').evaluate((e) => getComputedStyle(e).fontStyle), 'normal');
  const description = await answerField(s.page, 2).evaluate((f) =>
    f.getAttribute('aria-describedby').split(' ').map((id) => document.getElementById(id).textContent).join(' '));
  assert.equal(description, 'El ladra  Indice : chien');

  // Wrong twice: the hint comes back, then the exact answer is shown too.
  for (const word of ['gato', 'agua']) {
    await answerField(s.page, 2).tap();
    await marketWord(s.page, word).tap();
    await sentence(s.page, 2).getByRole('button', { name: 'Valider' }).tap();
  }
  assert.equal(await s.page.locator('#exacte2').textContent(), 'Pas tout à fait. (réponse : perro)');
  assert.match(await announcement(s.page), /^Phrase 2 : pas tout à fait\. \(réponse : perro\)/);
  // A typo mended: the tap only places the caret.
  await answerField(s.page, 3).tap();
  await s.page.keyboard.type('hambe');
  await answerField(s.page, 3).tap();
  assert.equal(await answerField(s.page, 3).inputValue(), 'hambe');
  await s.page.keyboard.press('End');
  await s.page.keyboard.press('Backspace');
  await s.page.keyboard.type('re');
  await sentence(s.page, 3).getByRole('button', { name: 'Valider' }).tap();
  assert.equal(await s.page.locator('#exacte3').textContent(), 'hambre');
  // Sentence 3 right at once; 2 tried twice; 1 not yet.
  assert.deepEqual(await platformScore(s.page), { score: 33, complete: false });
  await assertAccessible(s.page);
  assert.deepEqual(s.errors, []);
  await s.close();
});

test('the solution on request: shown and said; a sentence not found then earns nothing more', async () => {
  const s = await openAdaptive(convertAdaptive(espanol()), phone);
  await sentence(s.page, 1).getByRole('button', { name: 'Solution' }).tap();
  assert.equal(await s.page.locator('#exacte1').textContent(), 'Solution : manzana');
  assert.equal(await announcement(s.page),
    'Phrase 1 : la réponse exacte est « manzana ». Cette phrase ne rapporte plus de points.');
  await answerField(s.page, 1).tap();
  await marketWord(s.page, 'manzana').tap();
  await sentence(s.page, 1).getByRole('button', { name: 'Valider' }).tap();
  assert.equal(await s.page.locator('#exacte1').textContent(), 'manzana');
  // Found first, then asked for: it keeps its share.
  await answerField(s.page, 2).tap();
  await marketWord(s.page, 'perro').tap();
  await sentence(s.page, 2).getByRole('button', { name: 'Valider' }).tap();
  await sentence(s.page, 2).getByRole('button', { name: 'Solution' }).tap();
  assert.deepEqual(await platformScore(s.page), { score: 10, complete: false });
  assert.deepEqual(s.errors, []);
  await s.close();
});
