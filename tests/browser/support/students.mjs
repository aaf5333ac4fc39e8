// What the students of every kind share, inside a package on the platform
// of platform.mjs: copies of the fixtures, and what every finished session
// leaves. Each kind's own hands are its student, in
// tests/fixtures/FOLDER/student.mjs (kinds.mjs).
import assert from 'node:assert/strict';
import { copyFileSync } from 'node:fs';
import { join } from 'node:path';
import { fixturesDir, newWorkDir } from './browser.mjs';
import { openOnPlatform, unpackedPackage } from './platform.mjs';

export function fixture(relative) {
  const copy = join(newWorkDir(), relative.split('/').pop());
  copyFileSync(join(fixturesDir, relative), copy);
  return copy;
}

// The exercise a row of a kind's student names, or else a copy of the
// kind's fixture.
export const exerciseOf = (kind, row) => (row.exercise ? row.exercise() : fixture(kind.fixture));

export const onPlatform = (t, exercisePath, query) => openOnPlatform(t, unpackedPackage(exercisePath), query);

function seconds(timespan) {
  const [h, m, s] = timespan.split(':').map(Number);
  return 3600 * h + 60 * m + s;
}

// What every finished session leaves, whatever the kind.
export async function assertFinished(s, { raw, status }) {
  await s.page.clock.fastForward('10:00');
  await s.leave();
  const { core } = await s.cmi();
  assert.equal(core.score.raw, raw);
  assert.equal(core.score.min, '0');
  assert.equal(core.score.max, '100');
  assert.equal(core.lesson_status, status);
  assert.match(core.session_time, /^\d\d:\d\d:\d\d$/);
  const time = seconds(core.session_time);
  assert.ok(time >= 600 && time < 660, `session time ${core.session_time}`);
  const calls = await s.calls();
  assert.equal(calls[0], 'LMSInitialize');
  assert.equal(calls.at(-1), 'LMSFinish');
  assert.ok(calls.includes('LMSCommit'));
  assert.deepEqual(s.errors, []);
  assert.deepEqual(s.consoleErrors, []);
}
