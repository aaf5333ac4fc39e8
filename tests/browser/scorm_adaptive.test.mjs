// The package of the page for every screen reports to the platform what
// the classic page's package reports for the same answers.
import { test, after } from 'node:test';
import { closeBrowser } from './support/browser.mjs';
import { openOnPlatform, unpackedPackage } from './support/platform.mjs';
import {
  answerQuestion, assertFinished, capitalsRight, fixture, spanishAnswers, spanishWrong, validateSentence, wrongOf,
} from './support/students.mjs';

after(closeBrowser);

const onAdaptivePlatform = (t, exercisePath) => openOnPlatform(t, unpackedPackage(exercisePath, ['--adaptive']));

const rightQuestions = [1, 3, 4, 7];
// Sentence 1 at once, sentence 2 at the second try, the others wrong.
const sentenceTries = (n) => (n === 1 ? [spanishAnswers[0]] : n === 2 ? [spanishWrong, spanishAnswers[1]] : [spanishWrong]);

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
];

for (const { kind, exercise, classic, adaptive, finished } of runs) {
  test(`${kind}: the same score and status from either page's package`, async (t) => {
    const classicRun = await openOnPlatform(t, unpackedPackage(fixture(exercise)));
    await classic(classicRun);
    await assertFinished(classicRun, finished);
    const adaptiveRun = await onAdaptivePlatform(t, fixture(exercise));
    await adaptive(adaptiveRun);
    await assertFinished(adaptiveRun, finished);
  });
}
