// A student works through each kind's package under scorm-again's SCORM
// 1.2 runtime, and the platform records what the README's table says.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { closeBrowser, openUrl } from './support/browser.mjs';
import { unpackedPackage } from './support/platform.mjs';
import {
  answerQuestion, answerQuestions, assertFinished, correct, fixture, maisonSquares, onPlatform,
  placeLetter, puzzleField, spanishAnswers, spanishWrong, validateSentence, verify, wordPath,
} from './support/students.mjs';

after(closeBrowser);

test('multiple choice: ten points a question right, passed once all are validated', async (t) => {
  const s = await onPlatform(t, fixture('multiple_choice/capitales.TLB'));
  assert.deepEqual(await s.recorded(), { raw: '', status: 'incomplete' });
  // Accents are shown as the loose page shows them.
  assert.match(await s.exercise.locator('body').innerText(), /Résultat final/);

  await answerQuestions(s, [1, 2, 3], 3);
  assert.equal(await s.exercise.locator('input[name="result"]').inputValue(), '15/15');
  await s.expectRecorded({ raw: '30', status: 'incomplete' });

  await s.exercise.locator('input[value="Valider"]').nth(3).click(); // no choice: the page asks for one
  assert.deepEqual(s.dialogs, ['choisissez une solution.']);
  await s.expectRecorded({ raw: '30', status: 'incomplete' });

  for (let q = 4; q <= 10; q++) await answerQuestion(s, q, q <= 6);
  assert.equal(await s.exercise.locator('input[name="result"]').inputValue(), '30/50');
  await assertFinished(s, { raw: '60', status: 'passed' });
});

test('the pass mark the platform gives replaces 50', async (t) => {
  const s = await onPlatform(t, fixture('multiple_choice/capitales.TLB'), { mastery: 80 });
  await answerQuestions(s, [1, 2, 3, 4, 5, 6]);
  await assertFinished(s, { raw: '60', status: 'failed' });
});

test('a later visit keeps what was recorded until the student earns a new score', async (t) => {
  const s = await onPlatform(t, fixture('multiple_choice/capitales.TLB'), { earlier: 'passed,80' });
  await s.exercise.locator('input[name="repetud1"]').nth(1).click(); // chosen, not validated
  await assertFinished(s, { raw: '80', status: 'passed' });
});

test('word market: a sentence found at the n-th validation earns a n-th of its share, once', async (t) => {
  const s = await onPlatform(t, fixture('word_market/espanol.TLA'));
  for (let n = 1; n <= 3; n++) await validateSentence(s, n, spanishAnswers[n - 1]);
  await s.expectRecorded({ raw: '30', status: 'incomplete' });

  await validateSentence(s, 4, spanishWrong); // a half
  await validateSentence(s, 4, spanishAnswers[3]);
  await validateSentence(s, 5, spanishWrong); // a third
  await validateSentence(s, 5, spanishWrong);
  await validateSentence(s, 5, spanishAnswers[4]);
  for (let again = 0; again < 4; again++) await validateSentence(s, 6, spanishAnswers[5]);
  for (let n = 7; n <= 9; n++) await validateSentence(s, n, spanishWrong);
  // Shares are summed before rounding: 3 + 1/2 + 1/3 + 1 of ten.
  await s.expectRecorded({ raw: '48', status: 'incomplete' });

  await validateSentence(s, 10, spanishWrong);
  const totals = [await s.exercise.locator('input[name="tgains"]').inputValue(),
    await s.exercise.locator('input[name="tdepenses"]').inputValue()];
  assert.deepEqual(totals, ['9', '16']);
  await assertFinished(s, { raw: '48', status: 'failed' });
});

test('word path: a square right at its n-th letter earns a n-th of its share, taken at Vérification', async (t) => {
  // The É has no letter button: it is left out of the four squares.
  const s = await onPlatform(t, wordPath(['C', 'H', 'A', 'T', 'É']));
  await placeLetter(s, 0, 'C');
  await placeLetter(s, 1, 'X'); // wrong: the page says so; a half
  await placeLetter(s, 1, 'H');
  await placeLetter(s, 0, 'C'); // already right: nothing
  await placeLetter(s, 2, 'A');
  await placeLetter(s, 9, 'Q'); // a square of no letter: nothing
  await s.exercise.locator('form[name="mcroise"] input[name="3"]').fill('T'); // typed: not counted
  assert.equal(s.dialogs.length, 2);
  await s.expectRecorded({ raw: '', status: 'incomplete' });

  await verify(s);
  await s.expectRecorded({ raw: '63', status: 'passed' });
  // Letters placed once the solution shows count no more.
  await placeLetter(s, 3, 'T');
  await assertFinished(s, { raw: '63', status: 'passed' });
});

test('word path: every square a letter button can fill, found at once, gives 100', async (t) => {
  const s = await onPlatform(t, fixture('word_path/maison.TLC'));
  for (const { square, text } of maisonSquares()) {
    if (/^[a-z]$/i.test(text)) await placeLetter(s, square, text.toUpperCase());
  }
  assert.deepEqual(s.dialogs, []);
  await verify(s);
  await assertFinished(s, { raw: '100', status: 'passed' });
});

test('puzzle: the fields green at the first Correction, which no later one changes', async (t) => {
  const s = await onPlatform(t, fixture('puzzle/corbeau.TLD'));
  await puzzleField(s, 1).fill('sur un arbre');
  await puzzleField(s, 2).fill('Fromage'); // case counts
  await puzzleField(s, 3).fill("l'odeur");
  await puzzleField(s, 6).fill('du Corbeau');
  await s.expectRecorded({ raw: '', status: 'incomplete' });

  await correct(s);
  // Items 1, 3 and 6 of the seven that have an answer: the empty items 8
  // to 10 turn green with nothing in them, but earn nothing.
  await s.expectRecorded({ raw: '43', status: 'failed' });
  await puzzleField(s, 2).fill('fromage'); // as the model now shows it
  await correct(s);
  await assertFinished(s, { raw: '43', status: 'failed' });
});

test('without a platform the package is the loose page, and nothing complains', async (t) => {
  const dir = unpackedPackage(fixture('multiple_choice/capitales.TLB'));
  const consoleErrors = [];
  const s = await openUrl(pathToFileURL(join(dir, 'index.html')).href, async (page) => {
    page.on('console', (message) => message.type() === 'error' && consoleErrors.push(message.text()));
  });
  t.after(s.close);
  const exercise = s.page.frameLocator('#exercice');
  await exercise.locator('input[name="repetud1"]').nth(1).click();
  await exercise.locator('input[value="Valider"]').first().click();
  assert.equal(await exercise.locator('input[name="app1"]').inputValue(), 'Bravo');
  assert.equal(await exercise.locator('input[name="result"]').inputValue(), '5/5');
  assert.match(await exercise.locator('body').innerText(), /Résultat final/);
  const frame = await s.page.locator('#exercice').boundingBox();
  const viewport = s.page.viewportSize();
  assert.deepEqual([frame.width, frame.height], [viewport.width, viewport.height]);
  await s.page.goto('about:blank');
  assert.deepEqual(s.dialogs, []);
  assert.deepEqual(s.errors, []);
  assert.deepEqual(consoleErrors, []);
});
