// The package of the page for every screen reports to the platform what
// the classic page's package reports for the same answers, given on each
// page as each kind's student gives them (support/kinds.mjs).
import { test, after } from 'node:test';
import { closeBrowser } from './support/browser.mjs';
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
