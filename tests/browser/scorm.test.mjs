import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { copyFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { closeBrowser, fixturesDir, newWorkDir, openUrl, writeExercise } from './support/browser.mjs';
import { startPlatform, unpackedPackage } from './support/platform.mjs';

after(closeBrowser);

function fixture(relative) {
  const copy = join(newWorkDir(), relative.split('/').pop());
  copyFileSync(join(fixturesDir, relative), copy);
  return copy;
}

// The exercise's package on a platform that gives the pass mark when one
// is set; `exercise` drives the exercise page inside the launcher's frame.
async function onPlatform(exercisePath, query = {}) {
  const platform = await startPlatform(unpackedPackage(exercisePath));
  const consoleErrors = [];
  const opened = await openUrl(`${platform.url}?${new URLSearchParams(query)}`, async (page) => {
    await page.clock.install();
    page.on('console', (message) => message.type() === 'error' && consoleErrors.push(message.text()));
  });
  const { page } = opened;
  const exercise = page.frameLocator('#sco').frameLocator('#exercice');
  await exercise.locator('form').first().waitFor();

  const recorded = () => page.evaluate(() => {
    const { core } = window.cmi();
    return { raw: core.score.raw, status: core.lesson_status };
  });
  return {
    ...opened,
    exercise,
    consoleErrors,
    recorded,
    // The launcher reports once the page's own handlers have run, and
    // commits what it reported.
    expectRecorded: async (expected) => {
      await page.waitForFunction((want) => {
        const last = window.commits.at(-1);
        return last && last.raw === want.raw && last.status === want.status;
      }, expected, { timeout: 5000 }).catch(() => {});
      assert.deepEqual(await recorded(), expected);
      assert.deepEqual(await page.evaluate(() => window.commits.at(-1)), expected);
    },
    leave: async () => {
      await page.evaluate(() => window.leave());
      await page.waitForFunction(() => window.calls.includes('LMSFinish'), null, { timeout: 5000 }).catch(() => {});
    },
    cmi: () => page.evaluate(() => window.cmi()),
    calls: () => page.evaluate(() => window.calls),
    close: async () => {
      await opened.close();
      await platform.stop();
    },
  };
}

function seconds(timespan) {
  const [h, m, s] = timespan.split(':').map(Number);
  return 3600 * h + 60 * m + s;
}

// What every finished session leaves, whatever the kind.
async function assertFinished(s, { raw, status }) {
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

// capitales.TLB: the right choice of each question, and a wrong one.
const capitalsRight = [1, 0, 2, 0, 0, 0, 1, 1, 2, 0];
const wrongOf = (right) => (right + 1) % 3;

async function answerQuestions(s, rightOnes, upTo = 10) {
  for (let q = 1; q <= upTo; q++) {
    const right = capitalsRight[q - 1];
    await s.exercise.locator(`input[name="repetud${q}"]`).nth(rightOnes.includes(q) ? right : wrongOf(right)).click();
    await s.exercise.locator('input[value="Valider"]').nth(q - 1).click();
  }
}

test('multiple choice: points over the 50 of ten questions, passed once all are validated', async () => {
  const s = await onPlatform(fixture('multiple_choice/capitales.TLB'));
  assert.deepEqual(await s.recorded(), { raw: '', status: 'incomplete' });
  // Accents are shown as the loose page shows them.
  assert.match(await s.exercise.locator('body').innerText(), /Résultat final/);

  await answerQuestions(s, [1, 2, 3], 3);
  assert.equal(await s.exercise.locator('input[name="result"]').inputValue(), '15/15');
  await s.expectRecorded({ raw: '30', status: 'incomplete' });

  await s.exercise.locator('input[value="Valider"]').nth(3).click(); // no choice: the page asks for one
  assert.deepEqual(s.dialogs, ['choisissez une solution.']);
  await s.expectRecorded({ raw: '30', status: 'incomplete' });

  for (let q = 4; q <= 10; q++) {
    const right = capitalsRight[q - 1];
    await s.exercise.locator(`input[name="repetud${q}"]`).nth(q <= 6 ? right : wrongOf(right)).click();
    await s.exercise.locator('input[value="Valider"]').nth(q - 1).click();
  }
  assert.equal(await s.exercise.locator('input[name="result"]').inputValue(), '30/50');
  await assertFinished(s, { raw: '60', status: 'passed' });
  await s.close();
});

test('the pass mark the platform gives replaces 50', async () => {
  const s = await onPlatform(fixture('multiple_choice/capitales.TLB'), { mastery: 80 });
  await answerQuestions(s, [1, 2, 3, 4, 5, 6]);
  await assertFinished(s, { raw: '60', status: 'failed' });
  await s.close();
});

test('a later visit keeps what was recorded until the page shows a new score', async () => {
  const s = await onPlatform(fixture('multiple_choice/capitales.TLB'), { earlier: 'passed,80' });
  await s.exercise.locator('input[name="repetud1"]').nth(1).click(); // chosen, not validated
  await assertFinished(s, { raw: '80', status: 'passed' });
  await s.close();
});

test('word market: gains over expenses, one expense at least per sentence', async () => {
  const s = await onPlatform(fixture('word_market/espanol.TLA'));
  const answers = ['manzana', 'perro', 'leche', 'ciudad', 'árbol', 'pan', 'periódico', 'playa', 'estación', 'hambre'];
  const validate = async (sentence, word) => {
    await s.exercise.locator(`form[name="voca"] input[name="solution${sentence}"]`).click();
    await s.exercise.locator('form[name="rep"]').getByRole('button', { name: word, exact: true }).click();
    await s.exercise.locator('input[value="Valider"]').nth(sentence - 1).click();
  };
  for (let n = 1; n <= 3; n++) await validate(n, answers[n - 1]);
  await s.expectRecorded({ raw: '30', status: 'incomplete' });

  await validate(4, 'agua'); // wrong, then right
  for (let n = 4; n <= 10; n++) await validate(n, answers[n - 1]);
  const totals = [await s.exercise.locator('input[name="tgains"]').inputValue(),
    await s.exercise.locator('input[name="tdepenses"]').inputValue()];
  assert.deepEqual(totals, ['10', '11']);
  await assertFinished(s, { raw: '91', status: 'passed' });
  await s.close();
});

test('word path: right letters over tries, taken at Vérification', async () => {
  const cells = Array.from({ length: 100 }, () => '');
  ['C', 'H', 'A', 'T'].forEach((letter, k) => { cells[k] = letter; });
  const exercise = writeExercise(newWorkDir(), 'chat.TLC',
    [...cells, 'A1 : Il miaule.', 'azertyuiopqsdfghjklmverticalwxcvbn', '']);
  const s = await onPlatform(exercise);
  const place = async (k, letter) => {
    await s.exercise.locator(`form[name="mcroise"] input[name="${k}"]`).click();
    await s.exercise.locator(`form[name="place"] input[name="${letter}"]`).click();
  };
  await place(0, 'C');
  await place(1, 'H');
  await place(2, 'X'); // wrong: the page says so and counts it
  await place(2, 'A');
  assert.equal(s.dialogs.length, 1);
  await s.expectRecorded({ raw: '', status: 'incomplete' });

  await s.exercise.locator('input[value="Vérification"]').click();
  await s.expectRecorded({ raw: '75', status: 'passed' });
  // Letters placed once the solution shows count no more.
  await place(3, 'T');
  await assertFinished(s, { raw: '75', status: 'passed' });
  await s.close();
});

test('puzzle: the fields found at Correction', async () => {
  const s = await onPlatform(fixture('puzzle/corbeau.TLD'));
  const field = (i) => s.exercise.locator(`input[name="b03Target0${i}a"]`);
  await field(1).fill('sur un arbre');
  await field(2).fill('Fromage'); // case counts
  await field(3).fill("l'odeur");
  await field(6).fill('du Corbeau');
  await s.expectRecorded({ raw: '', status: 'incomplete' });

  await s.exercise.locator('input[value="Correction"]').click();
  // Items 1, 3 and 6, and the three empty items 8 to 10 left empty.
  await s.expectRecorded({ raw: '60', status: 'passed' });
  await assertFinished(s, { raw: '60', status: 'passed' });
  await s.close();
});

test('without a platform the package is the loose page, and nothing complains', async () => {
  const dir = unpackedPackage(fixture('multiple_choice/capitales.TLB'));
  const consoleErrors = [];
  const s = await openUrl(pathToFileURL(join(dir, 'index.html')).href, async (page) => {
    page.on('console', (message) => message.type() === 'error' && consoleErrors.push(message.text()));
  });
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
  await s.close();
});
