// The package of the page for every screen reports to the platform what
// the classic page's package reports for the same answers; what a session
// counted survives a reload of the page in the frame, and a visit that a
// platform makes in review mode or without credit records nothing.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { closeBrowser, writeExercise, newWorkDir } from './support/browser.mjs';
import { openOnPlatform, unpackedPackage } from './support/platform.mjs';
import {
  answerQuestion, assertFinished, capitalsRight, correct, fixture, onPlatform, placeLetter, puzzleField, ravenAnswers,
  spanishAnswers, spanishWrong, validateSentence, verify, wordPath, wrongOf,
} from './support/students.mjs';

after(closeBrowser);

const onAdaptivePlatform = (t, exercisePath) => openOnPlatform(t, unpackedPackage(exercisePath, ['--adaptive']));

const rightQuestions = [1, 3, 4, 7];
// Sentence 1 at once, sentence 2 at the second try, the others wrong.
const sentenceTries = (n) => (n === 1 ? [spanishAnswers[0]] : n === 2 ? [spanishWrong, spanishAnswers[1]] : [spanishWrong]);

const chatPresses = [[0, 'C'], [1, 'X'], [1, 'H'], [2, 'A']];

const runs = [
  {
    kind: 'multiple choice',
    exercise: 'multiple_choice/capitales.TLB',
    classic: async (s) => {
      for (let q = 1; q <= 10; q++) await answerQuestion(s, q, rightQuestions.includes(q));
    },
    adaptive: async (s) => {
      for (let q = 1; q <= 10; q++) {
        const group = s.exercise.getByRole('group', { name: `Question ${q}`, exact: true });
        const right = capitalsRight[q - 1];
        await group.getByRole('radio').nth(rightQuestions.includes(q) ? right : wrongOf(right)).click();
        await group.getByRole('button', { name: 'Valider' }).click();
      }
    },
    finished: { raw: '40', status: 'failed' },
  },
  {
    kind: 'word market',
    exercise: 'word_market/espanol.TLA',
    classic: async (s) => {
      for (let n = 1; n <= 10; n++) {
        for (const word of sentenceTries(n)) await validateSentence(s, n, word);
      }
    },
    adaptive: async (s) => {
      for (let n = 1; n <= 10; n++) {
        const sentence = s.exercise.getByRole('group', { name: `Phrase ${n}`, exact: true });
        for (const word of sentenceTries(n)) {
          await sentence.getByRole('textbox', { name: `Réponse ${n}` }).click();
          await s.exercise.getByRole('region', { name: 'Marché des mots' })
            .getByRole('button', { name: word, exact: true }).first().click();
          await sentence.getByRole('button', { name: 'Valider' }).click();
        }
      }
    },
    finished: { raw: '15', status: 'failed' },
  },
  {
    kind: 'word path',
    // Four letters, all with a button on either page.
    exercise: () => wordPath('CHAT'),
    classic: async (s) => {
      for (const [square, letter] of chatPresses) await placeLetter(s, square, letter);
      await verify(s);
    },
    adaptive: async (s) => {
      const grid = s.exercise.getByRole('grid', { name: 'Grille' });
      const letters = s.exercise.getByRole('toolbar', { name: 'Lettres' });
      for (const [square, letter] of chatPresses) {
        await grid.getByRole('textbox', { name: `A${square + 1}`, exact: true }).click();
        await letters.getByRole('button', { name: letter, exact: true }).click();
      }
      await s.exercise.getByRole('button', { name: 'Vérification' }).click();
    },
    // C at once, H at the second try, A at once, T never: 2.5 of 4.
    finished: { raw: '63', status: 'passed' },
  },
  {
    kind: 'puzzle',
    exercise: 'puzzle/corbeau.TLD',
    classic: async (s) => {
      await puzzleField(s, 1).fill('sur un arbre');
      await puzzleField(s, 2).fill('fromage');
      await puzzleField(s, 3).fill('odeur');
      await correct(s);
    },
    adaptive: async (s) => {
      const field = (i) => s.exercise.getByRole('textbox', { name: `Réponse ${i}`, exact: true });
      const text = s.exercise.getByRole('region', { name: 'Texte' });
      await field(1).click();
      for (const word of ['sur', 'un', 'arbre']) await text.getByRole('button', { name: word, exact: true }).first().click();
      await field(2).click();
      await text.getByRole('button', { name: 'fromage', exact: true }).click();
      await field(3).fill('odeur');
      await s.exercise.getByRole('button', { name: 'Correction' }).click();
    },
    // Items 1 and 2 of the seven that have an answer.
    finished: { raw: '29', status: 'failed' },
  },
];

for (const { kind, exercise, classic, adaptive, finished } of runs) {
  test(`${kind}: the same score and status from either page's package`, async (t) => {
    const exercisePath = () => (typeof exercise === 'string' ? fixture(exercise) : exercise());
    const classicRun = await openOnPlatform(t, unpackedPackage(exercisePath()));
    await classic(classicRun);
    await assertFinished(classicRun, finished);
    const adaptiveRun = await onAdaptivePlatform(t, exercisePath());
    await adaptive(adaptiveRun);
    await assertFinished(adaptiveRun, finished);
  });
}

// The student's hands on each kind's page for every screen, in the frame.
const hands = {
  question: async (s, q, right) => {
    const group = s.exercise.getByRole('group', { name: `Question ${q}`, exact: true });
    const choice = capitalsRight[q - 1];
    await group.getByRole('radio').nth(right ? choice : wrongOf(choice)).click();
    await group.getByRole('button', { name: 'Valider' }).click();
  },
  sentence: async (s, n, word) => {
    const sentence = s.exercise.getByRole('group', { name: `Phrase ${n}`, exact: true });
    await sentence.getByRole('textbox', { name: `Réponse ${n}` }).click();
    await s.exercise.getByRole('region', { name: 'Marché des mots' })
      .getByRole('button', { name: word, exact: true }).first().click();
    await sentence.getByRole('button', { name: 'Valider' }).click();
  },
  letter: async (s, square, letter) => {
    await s.exercise.getByRole('grid', { name: 'Grille' }).getByRole('textbox', { name: `A${square + 1}`, exact: true }).click();
    await s.exercise.getByRole('toolbar', { name: 'Lettres' }).getByRole('button', { name: letter, exact: true }).click();
  },
  verify: (s) => s.exercise.getByRole('button', { name: 'Vérification' }).click(),
  items: async (s, answers) => {
    for (const [i, answer] of answers.entries()) {
      if (answer !== undefined) await s.exercise.getByRole('textbox', { name: `Réponse ${i + 1}`, exact: true }).fill(answer);
    }
    await s.exercise.getByRole('button', { name: 'Correction' }).click();
  },
};

// Before the reload, what was counted; after it, actions that would
// lower the score and actions that would raise it if the page's fresh
// count were taken.
const reloads = [
  {
    kind: 'multiple choice',
    exercise: () => fixture('multiple_choice/capitales.TLB'),
    before: async (s) => {
      await hands.question(s, 1, true);
      await hands.question(s, 2, false);
    },
    counted: { raw: '10', status: 'incomplete' },
    after: async (s) => {
      await hands.question(s, 1, false);
      await hands.question(s, 2, true);
    },
  },
  {
    kind: 'word market',
    exercise: () => fixture('word_market/espanol.TLA'),
    before: async (s) => {
      await hands.sentence(s, 1, spanishAnswers[0]);
      await hands.sentence(s, 2, spanishWrong);
    },
    counted: { raw: '10', status: 'incomplete' },
    // Sentence 2 found at its second validation in all: half its share.
    after: async (s) => {
      await hands.sentence(s, 1, spanishWrong);
      await hands.sentence(s, 2, spanishAnswers[1]);
    },
    then: { raw: '15', status: 'incomplete' },
  },
  {
    kind: 'word path',
    exercise: () => wordPath('CHAT'),
    before: async (s) => {
      await hands.letter(s, 0, 'X');
      await hands.letter(s, 0, 'C');
      await hands.letter(s, 1, 'H');
      await hands.verify(s);
    },
    counted: { raw: '38', status: 'failed' },
    after: async (s) => {
      for (const [k, letter] of [[0, 'C'], [1, 'H'], [2, 'A'], [3, 'T']]) await hands.letter(s, k, letter);
      await hands.verify(s);
    },
  },
  {
    kind: 'puzzle',
    exercise: () => fixture('puzzle/corbeau.TLD'),
    before: (s) => hands.items(s, [ravenAnswers[0], 'faux']),
    counted: { raw: '14', status: 'failed' },
    after: (s) => hands.items(s, ravenAnswers.slice(0, 7)),
  },
];

for (const { kind, exercise, before, counted, after: afterReload, then = counted } of reloads) {
  test(`${kind}: after a reload in the frame, what the session counted stays counted`, async (t) => {
    const s = await onAdaptivePlatform(t, exercise());
    await before(s);
    await s.expectRecorded(counted);
    await s.reload();
    await afterReload(s);
    await s.expectRecorded(then);
    // Never lower than what was counted before, in any commit.
    for (const commit of (await s.commits()).slice(1)) assert.ok(Number(commit.raw) >= Number(counted.raw) || commit.raw === '', `${commit.raw}`);
    await assertFinished(s, then);
  });
}

// A wrong action on each kind, on a visit to an activity passed earlier.
const wrongActions = [
  ['multiple choice', () => fixture('multiple_choice/capitales.TLB'), (s) => hands.question(s, 1, false)],
  ['word market', () => fixture('word_market/espanol.TLA'), (s) => hands.sentence(s, 1, spanishWrong)],
  ['word path', () => wordPath('CHAT'), async (s) => {
    await hands.letter(s, 0, 'X');
    await hands.verify(s);
  }],
  ['puzzle', () => fixture('puzzle/corbeau.TLD'), (s) => hands.items(s, ['faux'])],
];
const visits = [
  { mode: 'review', credit: 'credit' },
  { mode: 'browse', credit: 'credit' },
  { mode: 'normal', credit: 'no-credit' },
  { mode: 'review', credit: 'no-credit' },
];

for (const [kind, exercise, wrong] of wrongActions) {
  test(`${kind}: a visit in review or browse mode, or without credit, changes neither score nor status`, async (t) => {
    const earlier = { raw: '70', status: 'passed' };
    for (const visit of visits) {
      const s = await openOnPlatform(t, unpackedPackage(exercise(), ['--adaptive']), { ...visit, earlier: 'passed,70' });
      await wrong(s);
      await s.leave();
      assert.deepEqual(await s.recorded(), earlier, JSON.stringify(visit));
      assert.ok((await s.calls()).includes('LMSFinish'));
      assert.match((await s.cmi()).core.session_time, /^\d\d:\d\d:\d\d$/);
      await s.close();
    }
    // The same wrong action in a normal visit is recorded.
    const s = await openOnPlatform(t, unpackedPackage(exercise(), ['--adaptive']), { earlier: 'passed,70' });
    await wrong(s);
    await s.leave();
    assert.notDeepEqual(await s.recorded(), earlier);
  });
}

// Three items, nothing answered: an empty puzzle item is no item to earn,
// in either package.
test('puzzle: the items without an answer earn nothing, in either package', async (t) => {
  const items = [['Où ?', 'ici'], ['Qui ?', 'moi'], ['Quand ?', 'demain']];
  const lines = [...Array.from({ length: 10 }, (_, i) => items[i] ?? ['', '']).flat(), 'ici moi demain'];
  const exercisePath = () => writeExercise(newWorkDir(), 'trois.TLD', lines);
  const classicRun = await onPlatform(t, exercisePath());
  await correct(classicRun);
  await assertFinished(classicRun, { raw: '0', status: 'failed' });
  const adaptiveRun = await onAdaptivePlatform(t, exercisePath());
  assert.equal(await adaptiveRun.exercise.getByRole('textbox').count(), 3);
  await hands.items(adaptiveRun, []);
  await assertFinished(adaptiveRun, { raw: '0', status: 'failed' });
});
