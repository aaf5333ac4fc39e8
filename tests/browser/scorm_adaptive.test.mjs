// The package of the page for every screen reports to the platform what
// the classic page's package reports for the same answers, given on each
// page as each kind's student gives them (support/kinds.mjs); what a
// session counted survives a reload of the page in the frame, and a visit
// that a platform makes in review mode or without credit records nothing.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { closeBrowser, newWorkDir, writeExercise } from './support/browser.mjs';
import { forEachKind } from './support/kinds.mjs';
import { openOnPlatform, unpackedPackage } from './support/platform.mjs';
import { assertFinished, exerciseOf } from './support/students.mjs';

after(closeBrowser);

await forEachKind('adaptiveRun', (kind, row) => {
  test(`${kind.name}: the same score and status from either page's package`, async (t) => {
    const classicRun = await openOnPlatform(t, unpackedPackage(exerciseOf(kind, row)));
    await row.classic(classicRun);
    await assertFinished(classicRun, row.finished);
    const adaptiveRun = await openOnPlatform(t, unpackedPackage(exerciseOf(kind, row), ['--adaptive']));
    await row.adaptive(adaptiveRun);
    await assertFinished(adaptiveRun, row.finished);
  });
});

// After a reload in the frame, what the session counted stays counted: an
// action after it can neither lower nor raise the score.
await forEachKind('adaptiveReload', (kind, row) => {
  test(`${kind.name}: after a reload in the frame, what the session counted stays counted`, async (t) => {
    const s = await openOnPlatform(t, unpackedPackage(exerciseOf(kind, row), ['--adaptive']));
    const then = row.then ?? row.counted;
    await row.before(s);
    await s.expectRecorded(row.counted);
    await s.reload();
    await row.after(s);
    await s.expectRecorded(then);
    for (const { raw } of (await s.commits()).slice(1)) assert.ok(Number(raw) >= Number(row.counted.raw), raw);
    await assertFinished(s, then);
  });
});

// A visit in review or browse mode, or without credit (a platform's way
// back into an activity passed earlier), changes neither score nor status.
const visits = [
  { mode: 'review', credit: 'credit' },
  { mode: 'browse', credit: 'credit' },
  { mode: 'normal', credit: 'no-credit' },
  { mode: 'review', credit: 'no-credit' },
];

await forEachKind('reviewVisit', (kind, row) => {
  test(`${kind.name}: a visit in review or browse mode, or without credit, changes neither score nor status`, async (t) => {
    const earlier = { raw: '70', status: 'passed' };
    for (const visit of visits) {
      const s = await openOnPlatform(t, unpackedPackage(exerciseOf(kind, row), ['--adaptive']),
        { ...visit, earlier: 'passed,70' });
      await row.wrong(s);
      await s.leave();
      assert.deepEqual(await s.recorded(), earlier, JSON.stringify(visit));
      assert.ok((await s.calls()).includes('LMSFinish'));
      assert.match((await s.cmi()).core.session_time, /^\d\d:\d\d:\d\d$/);
      await s.close();
    }
    // The same wrong action in a normal visit is recorded.
    const s = await openOnPlatform(t, unpackedPackage(exerciseOf(kind, row), ['--adaptive']), { earlier: 'passed,70' });
    await row.wrong(s);
    await s.leave();
    assert.notDeepEqual(await s.recorded(), earlier);
  });
});

// Three items, nothing answered: a puzzle item without an answer is no
// item to earn, in either package.
test('puzzle: the items without an answer earn nothing, in either package', async (t) => {
  const items = [['Où ?', 'ici'], ['Qui ?', 'moi'], ['Quand ?', 'demain']];
  const lines = [...Array.from({ length: 10 }, (_, i) => items[i] ?? ['', '']).flat(), 'ici moi demain'];
  const exercisePath = () => writeExercise(newWorkDir(), 'trois.TLD', lines);
  const classicRun = await openOnPlatform(t, unpackedPackage(exercisePath()));
  await classicRun.exercise.locator('input[value="Correction"]').click();
  await assertFinished(classicRun, { raw: '0', status: 'failed' });
  const adaptiveRun = await openOnPlatform(t, unpackedPackage(exercisePath(), ['--adaptive']));
  assert.equal(await adaptiveRun.exercise.getByRole('textbox').count(), 3);
  await adaptiveRun.exercise.getByRole('button', { name: 'Correction' }).click();
  await assertFinished(adaptiveRun, { raw: '0', status: 'failed' });
});
