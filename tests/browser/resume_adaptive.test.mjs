// The page for every screen keeps the student's actions in the browser:
// opened again, it offers "Reprendre" (the page as it was left, score
// included) or "Recommencer"; inside a platform's frame the session's
// count stays what it was.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { closeBrowser } from './support/browser.mjs';
import { announcement, assertAccessible, convertAdaptive, openAdaptive, phone, platformScore } from './support/adaptive.mjs';
import { openOnPlatform, unpackedPackage } from './support/platform.mjs';
import { assertFinished, capitalsRight, fixture, spanishAnswers, spanishWrong, wordPath, wrongOf } from './support/students.mjs';

after(closeBrowser);

// Each kind's actions, on a page or a frame (`on`), and what shows them.
const kinds = [
  {
    kind: 'multiple choice',
    exercise: () => fixture('multiple_choice/capitales.TLB'),
    act: async (on) => {
      for (const [q, right] of [[1, true], [2, false]]) {
        const group = on.getByRole('group', { name: `Question ${q}`, exact: true });
        await group.getByRole('radio').nth(right ? capitalsRight[q - 1] : wrongOf(capitalsRight[q - 1])).click();
        await group.getByRole('button', { name: 'Valider' }).click();
      }
    },
    shown: (on) => on.locator('#resultat').textContent(),
    score: { score: 10, complete: false },
    raw: '10',
  },
  {
    kind: 'word market',
    exercise: () => fixture('word_market/espanol.TLA'),
    act: async (on) => {
      for (const [n, word] of [[1, spanishWrong], [1, spanishAnswers[0]], [2, spanishWrong]]) {
        await on.getByRole('textbox', { name: `Réponse ${n}`, exact: true }).fill(word);
        await on.getByRole('group', { name: `Phrase ${n}`, exact: true }).getByRole('button', { name: 'Valider' }).click();
      }
    },
    shown: (on) => on.locator('#tgains, #tdepenses, #exacte1').allTextContents(),
    score: { score: 5, complete: false },
    raw: '5',
    // Sentence 2 found at its second validation, the first one replayed.
    then: async (on) => {
      await on.getByRole('textbox', { name: 'Réponse 2', exact: true }).fill(spanishAnswers[1]);
      await on.getByRole('group', { name: 'Phrase 2', exact: true }).getByRole('button', { name: 'Valider' }).click();
    },
    thenRaw: '10',
  },
  {
    kind: 'word path',
    exercise: () => wordPath('CHAT'),
    act: async (on) => {
      for (const [k, letter] of [[0, 'X'], [0, 'C'], [1, 'H']]) {
        await on.getByRole('textbox', { name: `A${k + 1}`, exact: true }).click();
        await on.getByRole('toolbar', { name: 'Lettres' }).getByRole('button', { name: letter, exact: true }).click();
      }
      await on.getByRole('button', { name: 'Vérification' }).click();
    },
    shown: (on) => on.locator('#essais, #erreurs').allTextContents(),
    score: { score: 38, complete: true },
    raw: '38',
  },
  {
    kind: 'puzzle',
    exercise: () => fixture('puzzle/corbeau.TLD'),
    act: async (on) => {
      await on.getByRole('textbox', { name: 'Réponse 1', exact: true }).fill('sur un arbre');
      await on.getByRole('textbox', { name: 'Réponse 2', exact: true }).fill('fromages');
      await on.getByRole('button', { name: 'Correction' }).click();
    },
    shown: (on) => on.locator('.verdict span.juste, .verdict span.faux').allTextContents(),
    score: { score: 14, complete: true },
    raw: '14',
  },
];

for (const { kind, exercise, act, shown, score, raw, then, thenRaw } of kinds) {
  test(`${kind}: reloaded, the page offers to take up the student's work, or to start over`, async () => {
    const s = await openAdaptive(convertAdaptive(exercise()), phone);
    assert.equal(await s.page.getByRole('group', { name: 'Reprise' }).count(), 0);
    await act(s.page);
    const before = await shown(s.page);
    assert.deepEqual(await platformScore(s.page), score);

    await s.page.reload();
    const offer = s.page.getByRole('group', { name: 'Reprise' });
    await assertAccessible(s.page);
    await offer.getByRole('button', { name: 'Reprendre' }).tap();
    assert.equal(await offer.count(), 0);
    assert.deepEqual(await shown(s.page), before);
    assert.deepEqual(await platformScore(s.page), score);
    assert.equal(await announcement(s.page), 'Exercice repris là où vous l\'aviez laissé.');

    await s.page.reload();
    await offer.getByRole('button', { name: 'Recommencer' }).tap();
    assert.deepEqual(await platformScore(s.page), { score: 0, complete: false });
    await s.page.reload();
    assert.equal(await offer.count(), 0);
    assert.deepEqual(s.errors, []);
    await s.close();
  });

  test(`${kind}: taken up after a reload in a platform's frame, counted once`, async (t) => {
    const s = await openOnPlatform(t, unpackedPackage(exercise(), ['--adaptive']));
    await act(s.exercise);
    await s.reload();
    await s.exercise.getByRole('group', { name: 'Reprise' }).getByRole('button', { name: 'Reprendre' }).click();
    assert.deepEqual(await s.exerciseFrame().evaluate(() => window.leximaScore.score()), score.score);
    const status = score.complete ? 'failed' : 'incomplete';
    if (then) await then(s.exercise);
    await assertFinished(s, { raw: thenRaw ?? raw, status });
  });
}
