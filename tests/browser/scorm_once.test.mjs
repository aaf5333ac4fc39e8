// Each item counts once on the platform, whatever the student repeats,
// reloads or types into the page's counters. What the student does, and
// what it earns, is each kind's student's (support/kinds.mjs).
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { closeBrowser } from './support/browser.mjs';
import { forEachKind } from './support/kinds.mjs';
import { assertFinished, exerciseOf, onPlatform } from './support/students.mjs';

after(closeBrowser);

// One right action repeated: the platform keeps that item's share.
await forEachKind('repeatedOnce', (kind, { run, raw, ...row }) => {
  test(`${kind.name}: one right action repeated earns that item's share only`, async (t) => {
    const s = await onPlatform(t, exerciseOf(kind, row));
    await run(s);
    await s.expectRecorded({ raw, status: 'failed' });
    await assertFinished(s, { raw, status: 'failed' });
  });
});

// The page reloaded inside the frame starts over; what was counted stays
// counted, each item still once.
await forEachKind('reloaded', (kind, row) => {
  test(`${kind.name}: a reloaded page starts over, its items still counted once`, async (t) => {
    const s = await onPlatform(t, exerciseOf(kind, row));
    await row.before(s);
    await s.reload();
    await row.after(s);
    await s.expectRecorded(row.then);
    await assertFinished(s, row.then);
  });
});

// The counters the page shows are text fields: what the student types
// there never reaches the platform, only what the student does. A kind
// whose page shows none says so (null).
await forEachKind('typedCounters', (kind, row) => {
  if (row === null) return;
  test(`${kind.name}: counters typed into the page are not a score`, async (t) => {
    const s = await onPlatform(t, exerciseOf(kind, row));
    await row.type(s);
    await row.act(s);
    await s.expectRecorded(row.then);
    assert.deepEqual(await s.commits(), [{ raw: '', status: 'incomplete' }, row.then]);
  });
});
