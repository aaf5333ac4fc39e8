// The package of the page for every screen reports to the platform what
// the classic page's package reports for the same answers.
import { test, after } from 'node:test';
import { closeBrowser } from './support/browser.mjs';
import { openOnPlatform, unpackedPackage } from './support/platform.mjs';
import {
  answerQuestion, assertFinished, capitalsRight, correct, fixture, placeLetter, puzzleField, spanishAnswers, spanishWrong,
  validateSentence, verify, wordPath, wrongOf,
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
