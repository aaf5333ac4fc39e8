// The launcher follows the page in Firefox ESR as in Chromium: a word
// market on the platform, one sentence validated again and again.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { openUrlInFirefox, closeFirefox } from './support/firefox.mjs';
import { startPlatform, unpackedPackage } from './support/platform.mjs';
import { fixture } from './support/students.mjs';
import { answers, wrongWord } from '../fixtures/word_market/student.mjs';

after(closeFirefox);

test('word market: each sentence counts once, whatever is validated again', async (t) => {
  const platform = await startPlatform(unpackedPackage(fixture('word_market/espanol.TLA')));
  t.after(platform.stop);
  const s = await openUrlInFirefox(platform.url);
  t.after(s.close);
  const { page } = s;
  const frame = await page.waitForFrame((f) => f.url().endsWith('/package/exercice.html'));
  await frame.waitForFunction(() => document.readyState === 'complete');
  const validate = async (sentence, word) => {
    await frame.click(`input[name="solution${sentence}"]`);
    await frame.click(`form[name="rep"] input[value="${word}"]`);
    await frame.click(`xpath/(//input[@value="Valider"])[${sentence}]`);
  };
  for (let again = 0; again < 3; again++) await validate(1, answers[0]);
  await validate(2, wrongWord);
  await validate(2, answers[1]);
  await page.waitForFunction(() => window.commits.at(-1).raw === '15', { timeout: 5000 }).catch(() => {});
  assert.deepEqual(await page.evaluate(() => window.commits), [
    { raw: '', status: 'incomplete' },
    { raw: '10', status: 'incomplete' },
    { raw: '15', status: 'incomplete' },
  ]);
  assert.deepEqual(s.errors, []);
});
