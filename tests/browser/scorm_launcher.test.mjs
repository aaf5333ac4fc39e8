// The package's launcher between the exercise page and the platform, the
// same for every kind, shown on capitales.TLB: the platform's pass mark,
// an earlier visit, no platform at all, a window.API that is no platform,
// the page hidden, and a page that keeps its own score.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { closeBrowser, openUrl } from './support/browser.mjs';
import { openOnPlatform, startPlatform, unpackedPackage } from './support/platform.mjs';
import { assertFinished, fixture } from './support/students.mjs';
import { answerQuestion, answerQuestions } from '../fixtures/multiple_choice/student.mjs';

after(closeBrowser);

const capitalsPackage = () => unpackedPackage(fixture('multiple_choice/capitales.TLB'));

test('the pass mark the platform gives replaces 50', async (t) => {
  const s = await openOnPlatform(t, capitalsPackage(), { mastery: 80 });
  await answerQuestions(s, [1, 2, 3, 4, 5, 6]);
  await assertFinished(s, { raw: '60', status: 'failed' });
});

test('a later visit keeps what was recorded until the student earns a new score', async (t) => {
  const s = await openOnPlatform(t, capitalsPackage(), { earlier: 'passed,80' });
  await s.exercise.locator('input[name="repetud1"]').nth(1).click(); // chosen, not validated
  await assertFinished(s, { raw: '80', status: 'passed' });
});

test('without a platform the package is the loose page, and nothing complains', async (t) => {
  const dir = capitalsPackage();
  const consoleErrors = [];
  const s = await openUrl(pathToFileURL(join(dir, 'index.html')).href, async (page) => {
    page.on('console', (message) => message.type() === 'error' && consoleErrors.push(message.text()));
  });
  t.after(s.close);
  const exercise = s.page.frameLocator('#exercice');
  await exercise.locator('input[name="repetud1"]').nth(1).click();
  await exercise.locator('input[value="Valider"]').first().click();
  assert.equal(await exercise.locator('input[name="app1"]').inputValue(), 'Bravo');
  assert.equal(await exercise.locator('input[name="result"]').inputValue(), '5/5');
  assert.match(await exercise.locator('body').innerText(), /Résultat final/);
  const frame = await s.page.locator('#exercice').boundingBox();
  const viewport = s.page.viewportSize();
  assert.deepEqual([frame.width, frame.height], [viewport.width, viewport.height]);
  await s.page.goto('about:blank');
  assert.deepEqual(s.dialogs, []);
  assert.deepEqual(s.errors, []);
  assert.deepEqual(consoleErrors, []);
});

// Question 1 answered right, whatever becomes of the score.
async function answerFirstQuestion(s) {
  await answerQuestion(s, 1, true);
  assert.equal(await s.exercise.locator('input[name="app1"]').inputValue(), 'Bravo');
  assert.equal(await s.exercise.locator('input[name="result"]').inputValue(), '5/5');
}

// What the package calls of each window.API before it stops calling it.
const unusable = [
  { api: 'without-functions', calls: [] },
  { api: 'throwing', calls: ['LMSInitialize'] },
  { api: 'throwing-at-score', lastCall: 'LMSSetValue' },
];

for (const { api, calls, lastCall } of unusable) {
  test(`a window.API ${api} is no platform: the page works and nothing complains`, async (t) => {
    const s = await openOnPlatform(t, capitalsPackage(), { api });
    await answerFirstQuestion(s);
    await s.leave();
    const made = await s.calls();
    if (calls) assert.deepEqual(made, calls);
    if (lastCall) assert.equal(made.at(-1), lastCall);
    assert.ok(!made.includes('LMSFinish'));
    assert.deepEqual(s.errors, []);
    assert.deepEqual(s.consoleErrors, []);
  });
}

test('a page still loading when the launcher starts is followed from its load on', async (t) => {
  // The launcher's script held back until the page in its frame has begun.
  const platform = await startPlatform(capitalsPackage(), {
    'index.html': '</iframe>',
    'exercice.html': '<title>EXERCICES TAVRONA LEXIMA</title>',
  });
  t.after(platform.stop);
  let opening;
  const pageBegun = new Promise((resolve) => {
    opening = openUrl(platform.url, async (page) => {
      page.on('framenavigated', (frame) => frame.url().endsWith('/package/exercice.html') && resolve(page));
    });
  });
  const page = await pageBegun;
  platform.release('index.html');
  await page.waitForFunction(() => window.calls.includes('LMSCommit'));
  platform.release('exercice.html');
  const s = await opening;
  t.after(s.close);

  const exercise = page.frameLocator('#sco').frameLocator('#exercice');
  await exercise.locator('input[name="repetud1"]').nth(1).click();
  await exercise.locator('input[value="Valider"]').first().click();
  await page.waitForFunction(() => window.commits.at(-1).raw === '10', null, { timeout: 5000 }).catch(() => {});
  assert.deepEqual(await page.evaluate(() => window.commits), [
    { raw: '', status: 'incomplete' },
    { raw: '10', status: 'incomplete' },
  ]);
  assert.deepEqual(s.errors, []);
});

test('the page hidden, the session so far is committed; the session goes on', async (t) => {
  const s = await openOnPlatform(t, capitalsPackage());
  const commitsBefore = (await s.commits()).length;
  await s.page.clock.fastForward('05:00');
  await s.launcherFrame().evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  assert.equal((await s.commits()).length, commitsBefore + 1);
  assert.match((await s.cmi()).core.session_time, /^00:05:0\d$/);
  assert.ok(!(await s.calls()).includes('LMSFinish'));

  await answerFirstQuestion(s);
  await s.expectRecorded({ raw: '10', status: 'incomplete' });
});

// A page that keeps its own score, as the launcher expects one to:
// answer(score, complete) stands for the student's work.
const ownScorePage = `<!DOCTYPE html>
<html lang="fr"><head><meta charset="utf-8"><title>Page adaptative</title></head>
<body><form><button type="button">Répondre</button></form>
<script>
  let state = { score: 0, complete: false };
  window.leximaScore = {
    score: () => { if (state.score === 'panne') throw new Error('panne'); return state.score; },
    complete: () => state.complete,
  };
  window.answer = (score, complete) => {
    state = { score, complete };
    window.dispatchEvent(new Event('leximascore'));
  };
</script></body></html>`;

test('a page that keeps its own score: reported at each change, clamped, against the pass mark', async (t) => {
  const dir = capitalsPackage();
  writeFileSync(join(dir, 'exercice.html'), ownScorePage);
  const s = await openOnPlatform(t, dir, { mastery: 80, earlier: 'failed,30' });
  const answer = (score, complete) =>
    s.exerciseFrame().evaluate(([sc, done]) => window.answer(sc, done), [score, complete]);
  // What the page says before a change is not reported: it may be a
  // later visit that has not begun.
  assert.deepEqual(await s.recorded(), { raw: '30', status: 'failed' });

  const steps = [
    [[20, false], { raw: '20', status: 'incomplete' }],
    [[42.6, false], { raw: '43', status: 'incomplete' }],
    [[130, true], { raw: '100', status: 'passed' }],
    [[NaN, true], null],
    [['panne', true], null],
    [[-5, true], { raw: '0', status: 'failed' }],
    [[80, true], { raw: '80', status: 'passed' }],
    [[80, true], null],
  ];
  for (const [[score, complete], then] of steps) {
    await answer(score, complete);
    if (then) await s.expectRecorded(then);
  }
  await s.leave();
  assert.deepEqual(await s.commits(), [
    { raw: '30', status: 'failed' },
    ...steps.map(([, then]) => then).filter(Boolean),
  ]);
  assert.ok((await s.calls()).includes('LMSFinish'));
  assert.deepEqual(s.errors, []);
  assert.deepEqual(s.consoleErrors, []);
});
