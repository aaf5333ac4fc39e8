// The page for every screen keeps the student's actions in the browser:
// opened again, it offers "Reprendre" (the page as it was left, score
// included) or "Recommencer"; inside a platform's frame the session's
// count stays what it was, and the platform keeps the work for the next
// visit (cmi.suspend_data), each item counted once. Each kind's actions are its student's
// (support/kinds.mjs).
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { closeBrowser } from './support/browser.mjs';
import { announcement, assertAccessible, convertAdaptive, openAdaptive, phone, platformScore } from './support/adaptive.mjs';
import { openOnPlatform, unpackedPackage } from './support/platform.mjs';
import { forEachKind } from './support/kinds.mjs';
import { assertFinished, exerciseOf } from './support/students.mjs';

after(closeBrowser);

await forEachKind('resumed', (kind, row) => {
  const { act, shown, score, raw, then, thenRaw } = row;
  const exercise = () => exerciseOf(kind, row);
  test(`${kind.name}: reloaded, the page offers to take up the student's work, or to start over`, async () => {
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

  test(`${kind.name}: taken up after a reload in a platform's frame, counted once`, async (t) => {
    const s = await openOnPlatform(t, unpackedPackage(exercise(), ['--adaptive']));
    await act(s.exercise);
    await s.reload();
    await s.exercise.getByRole('group', { name: 'Reprise' }).getByRole('button', { name: 'Reprendre' }).click();
    assert.deepEqual(await s.exerciseFrame().evaluate(() => window.leximaScore.score()), score.score);
    const status = score.complete ? 'failed' : 'incomplete';
    if (then) await then(s.exercise);
    await assertFinished(s, { raw: thenRaw ?? raw, status });
  });

  test(`${kind.name}: on the platform, taken up at the next visit, from any device`, async (t) => {
    const first = await openOnPlatform(t, unpackedPackage(exercise(), ['--adaptive']));
    await act(first.exercise);
    const status = score.complete ? 'failed' : 'incomplete';
    await assertFinished(first, { raw, status });
    const suspended = (await first.cmi()).suspend_data;
    assert.ok(suspended.length > 2 && suspended.length <= 4096, suspended);

    // Another browser: nothing of the first in its storage.
    const next = await openOnPlatform(t, unpackedPackage(exercise(), ['--adaptive']),
      { earlier: `${status},${raw}`, suspended });
    await next.exercise.getByRole('group', { name: 'Reprise' }).getByRole('button', { name: 'Reprendre' }).click();
    assert.deepEqual(await next.exerciseFrame().evaluate(() => window.leximaScore.score()), score.score);
    if (then) await then(next.exercise);
    await assertFinished(next, { raw: thenRaw ?? raw, status });
  });
});
