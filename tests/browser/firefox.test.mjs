// Each kind's page in Firefox ESR: one student's run, then a reload. Firefox
// restores form fields on a reload (F5) while the page's script starts
// over; the pages' forms turn that off, so a reloaded page is a new page.
// The run is each kind's student's (support/kinds.mjs), on its fixture.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { convert } from './support/browser.mjs';
import { openInFirefox, closeFirefox } from './support/firefox.mjs';
import { forEachKind } from './support/kinds.mjs';
import { fixture } from './support/students.mjs';

after(closeFirefox);

await forEachKind('firefoxRun', (kind, { title, run }) => {
  test(`${kind.name}: ${title}`, async () => {
    const s = await openInFirefox(convert(fixture(kind.fixture)));
    await run(s);
    assert.deepEqual(s.errors, []);
    await s.close();
  });
});
