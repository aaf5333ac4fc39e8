// A student works through each kind's package under scorm-again's SCORM
// 1.2 runtime, and the platform records what the README's table says. The
// runs and their scores are each kind's student's (support/kinds.mjs).
import { test, after } from 'node:test';
import { closeBrowser } from './support/browser.mjs';
import { forEachKind } from './support/kinds.mjs';
import { assertFinished, exerciseOf, onPlatform } from './support/students.mjs';

after(closeBrowser);

await forEachKind('scormRuns', (kind, runs) => {
  if (runs.length === 0) {
    test(`${kind.name}: scormRuns`, () => {
      throw new Error(`tests/fixtures/${kind.folder}/student.mjs lists no run in "scormRuns" (kind .${kind.extension}).`);
    });
  }
  for (const row of runs) {
    test(`${kind.name}: ${row.title}`, async (t) => {
      const s = await onPlatform(t, exerciseOf(kind, row));
      await row.run(s);
      await assertFinished(s, row.finished);
    });
  }
});
