// A student works through each kind's package under scorm-again's SCORM
// 1.2 runtime; the platform records each item once, whatever is repeated
// or typed into the page's counters.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { copyFileSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { closeBrowser, fixturesDir, newWorkDir, openUrl, writeExercise } from './support/browser.mjs';
import { openOnPlatform, unpackedPackage } from './support/platform.mjs';

after(closeBrowser);

function fixture(relative) {
  const copy = join(newWorkDir(), relative.split('/').pop());
  copyFileSync(join(fixturesDir, relative), copy);
  return copy;
}

const onPlatform = (t, exercisePath, query) => openOnPlatform(t, unpackedPackage(exercisePath), query);

function seconds(timespan) {
  const [h, m, s] = timespan.split(':').map(Number);
  return 3600 * h + 60 * m + s;
}

// What every finished session leaves, whatever the kind.
async function assertFinished(s, { raw, status }) {
  await s.page.clock.fastForward('10:00');
  await s.leave();
  const { core } = await s.cmi();
  assert.equal(core.score.raw, raw);
  assert.equal(core.score.min, '0');
  assert.equal(core.score.max, '100');
  assert.equal(core.lesson_status, status);
  assert.match(core.session_time, /^\d\d:\d\d:\d\d$/);
  const time = seconds(core.session_time);
  assert.ok(time >= 600 && time < 660, `session time ${core.session_time}`);
  const calls = await s.calls();
  assert.equal(calls[0], 'LMSInitialize');
  assert.equal(calls.at(-1), 'LMSFinish');
  assert.ok(calls.includes('LMSCommit'));
  assert.deepEqual(s.errors, []);
  assert.deepEqual(s.consoleErrors, []);
}

// capitales.TLB: the right choice of each question, and a wrong one.
const capitalsRight = [1, 0, 2, 0, 0, 0, 1, 1, 2, 0];
const wrongOf = (right) => (right + 1) % 3;

async function answerQuestion(s, q, right) {
  const choice = capitalsRight[q - 1];
  await s.exercise.locator(`input[name="repetud${q}"]`).nth(right ? choice : wrongOf(choice)).click();
  await s.exercise.locator('input[value="Valider"]').nth(q - 1).click();
}

async function answerQuestions(s, rightOnes, upTo = 10) {
  for (let q = 1; q <= upTo; q++) await answerQuestion(s, q, rightOnes.includes(q));
}

// espanol.TLA: the answer of each sentence, and a word of the market that
// answers none.
const spanishAnswers = ['manzana', 'perro', 'leche', 'ciudad', 'árbol', 'pan', 'periódico', 'playa', 'estación', 'hambre'];
const spanishWrong = 'agua';

async function validateSentence(s, sentence, word) {
  await s.exercise.locator(`form[name="voca"] input[name="solution${sentence}"]`).click();
  await s.exercise.locator('form[name="rep"]').getByRole('button', { name: word, exact: true }).click();
  await s.exercise.locator('input[value="Valider"]').nth(sentence - 1).click();
}

async function placeLetter(s, square, letter) {
  await s.exercise.locator(`form[name="mcroise"] input[name="${square}"]`).click();
  await s.exercise.locator(`form[name="place"] input[name="${letter}"]`).click();
}

const verify = (s) => s.exercise.locator('input[value="Vérification"]').click();

// A word path grid of these letters from square 0 on, with its clues.
function wordPath(letters) {
  const cells = Array.from({ length: 100 }, (_, k) => letters[k] ?? '');
  return writeExercise(newWorkDir(), 'grille.TLC', [...cells, 'A1 : Il miaule.', 'azertyuiopqsdfghjklmverticalwxcvbn', '']);
}

// maison.TLC's squares as the teacher wrote them, by index.
function maisonSquares() {
  const lines = readFileSync(join(fixturesDir, 'word_path/maison.TLC'), 'latin1').split('\r\n');
  return lines.slice(0, 100).map((text, square) => ({ square, text })).filter(({ text }) => text !== '');
}

// corbeau.TLD's answers; items 8 to 10 are empty.
const ravenAnswers = ['sur un arbre', 'fromage', "l'odeur", 'Maître Renard', 'Hé ! bonjour', 'du Corbeau', 'beau', '', '', ''];
const puzzleField = (s, i) => s.exercise.locator(`input[name="b03Target0${i}a"]`);
const correct = (s) => s.exercise.locator('input[value="Correction"]').click();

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
  // Items 1, 3 and 6, and the three empty items 8 to 10 left empty.
  await s.expectRecorded({ raw: '60', status: 'passed' });
  await puzzleField(s, 2).fill('fromage'); // as the model now shows it
  await correct(s);
  await assertFinished(s, { raw: '60', status: 'passed' });
});

// One right action repeated: the platform keeps that item's share.
const repetitions = [
  {
    kind: 'multiple choice',
    exercise: () => fixture('multiple_choice/capitales.TLB'),
    run: async (s) => {
      await answerQuestion(s, 1, true);
      for (let again = 0; again < 10; again++) await s.exercise.locator('input[value="Valider"]').first().click();
      for (let q = 2; q <= 10; q++) await answerQuestion(s, q, false);
    },
    raw: '10',
  },
  {
    kind: 'word market',
    exercise: () => fixture('word_market/espanol.TLA'),
    run: async (s) => {
      for (let again = 0; again < 10; again++) await validateSentence(s, 1, spanishAnswers[0]);
      for (let n = 2; n <= 10; n++) await validateSentence(s, n, spanishWrong);
      // What the page shows grew with every validation.
      assert.equal(await s.exercise.locator('input[name="tgains"]').inputValue(), '10');
      assert.equal(await s.exercise.locator('input[name="tdepenses"]').inputValue(), '19');
    },
    raw: '10',
  },
  {
    kind: 'word path',
    exercise: () => fixture('word_path/maison.TLC'),
    run: async (s) => {
      for (let again = 0; again < 46; again++) await placeLetter(s, 0, 'M');
      await verify(s);
    },
    raw: String(Math.round(100 / maisonSquares().filter(({ text }) => /^[a-z]$/i.test(text)).length)),
  },
  {
    kind: 'puzzle',
    exercise: () => fixture('puzzle/corbeau.TLD'),
    run: async (s) => {
      await puzzleField(s, 1).fill(ravenAnswers[0]);
      for (let i = 8; i <= 10; i++) await puzzleField(s, i).fill('?');
      for (let again = 0; again < 5; again++) await correct(s);
      for (let i = 1; i <= 10; i++) await puzzleField(s, i).fill(ravenAnswers[i - 1]);
      await correct(s);
    },
    raw: '10',
  },
];

for (const { kind, exercise, run, raw } of repetitions) {
  test(`${kind}: one right action repeated earns that item's share only`, async (t) => {
    const s = await onPlatform(t, exercise());
    await run(s);
    await s.expectRecorded({ raw, status: 'failed' });
    await assertFinished(s, { raw, status: 'failed' });
  });
}

// The page reloaded inside the frame starts over; what was counted stays
// counted, each item still once.
const reloads = [
  {
    kind: 'multiple choice',
    exercise: () => fixture('multiple_choice/capitales.TLB'),
    before: (s) => answerQuestions(s, [1, 2], 2),
    after: async (s) => {
      await answerQuestion(s, 1, false);
      await answerQuestion(s, 3, true);
    },
    then: { raw: '30', status: 'incomplete' },
  },
  {
    kind: 'word market',
    exercise: () => fixture('word_market/espanol.TLA'),
    before: (s) => validateSentence(s, 1, spanishWrong),
    after: (s) => validateSentence(s, 1, spanishAnswers[0]),
    then: { raw: '5', status: 'incomplete' },
  },
  {
    kind: 'word path',
    exercise: () => wordPath(['C', 'H', 'A', 'T']),
    before: async (s) => {
      await placeLetter(s, 0, 'X');
      await placeLetter(s, 0, 'C');
    },
    after: async (s) => {
      await placeLetter(s, 0, 'C');
      await placeLetter(s, 1, 'H');
      await verify(s);
    },
    then: { raw: '38', status: 'failed' },
  },
  {
    kind: 'puzzle',
    exercise: () => fixture('puzzle/corbeau.TLD'),
    before: async (s) => {
      await puzzleField(s, 1).fill(ravenAnswers[0]);
      for (let i = 8; i <= 10; i++) await puzzleField(s, i).fill('?');
      await correct(s);
    },
    after: async (s) => {
      for (let i = 1; i <= 10; i++) await puzzleField(s, i).fill(ravenAnswers[i - 1]);
      await correct(s);
    },
    then: { raw: '10', status: 'failed' },
  },
];

for (const { kind, exercise, before, after: afterReload, then } of reloads) {
  test(`${kind}: a reloaded page starts over, its items still counted once`, async (t) => {
    const s = await onPlatform(t, exercise());
    await before(s);
    await s.reload();
    await afterReload(s);
    await s.expectRecorded(then);
    await assertFinished(s, then);
  });
}

// The counters the page shows are text fields: what the student types
// there never reaches the platform, only what the student does.
const typedCounters = [
  {
    kind: 'multiple choice',
    exercise: () => fixture('multiple_choice/capitales.TLB'),
    type: (s) => s.exercise.locator('input[name="result"]').fill('50/50'),
    act: (s) => answerQuestion(s, 1, true),
    then: { raw: '10', status: 'incomplete' },
  },
  {
    kind: 'word market',
    exercise: () => fixture('word_market/espanol.TLA'),
    type: async (s) => {
      await s.exercise.locator('input[name="tgains"]').fill('10');
      await s.exercise.locator('input[name="tdepenses"]').fill('10');
      for (let n = 1; n <= 10; n++) await s.exercise.locator(`input[name="depenses${n}"]`).fill('1');
    },
    act: (s) => validateSentence(s, 1, spanishAnswers[0]),
    then: { raw: '10', status: 'incomplete' },
  },
  {
    kind: 'word path',
    exercise: () => wordPath(['C', 'H', 'A', 'T']),
    type: async (s) => {
      await s.exercise.locator('input[name="essai"]').fill('4');
      await s.exercise.locator('input[name="erreurs"]').fill('0');
    },
    act: verify,
    then: { raw: '0', status: 'failed' },
  },
];

for (const { kind, exercise, type, act, then } of typedCounters) {
  test(`${kind}: counters typed into the page are not a score`, async (t) => {
    const s = await onPlatform(t, exercise());
    await type(s);
    await act(s);
    await s.expectRecorded(then);
    assert.deepEqual(await s.commits(), [{ raw: '', status: 'incomplete' }, then]);
  });
}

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
