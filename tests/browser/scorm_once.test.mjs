// Each item counts once on the platform, whatever the student repeats,
// reloads or types into the page's counters.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { closeBrowser } from './support/browser.mjs';
import {
  answerQuestion, answerQuestions, assertFinished, correct, fixture, maisonSquares, onPlatform,
  placeLetter, puzzleField, ravenAnswers, spanishAnswers, spanishWrong, validateSentence, verify,
  wordPath,
} from './support/students.mjs';

after(closeBrowser);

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
    raw: '14',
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
    then: { raw: '14', status: 'failed' },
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
