// The multiple-choice page for every screen, driven as a screen reader sees
// it: by taps on a phone, by the keyboard alone, and against the classic
// page for the same answers.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { copyFileSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { closeBrowser, convert, decodeCp1252, fixturesDir, newWorkDir, openPage } from './support/browser.mjs';
import {
  adaptiveFromLines, announcement, assertFitForEveryScreen, assertKeyboardRunClean,
  convertAdaptive, desktop, openAdaptive, openAdaptiveInFirefox, phone, platformScore, tabTo,
} from './support/adaptive.mjs';
import { closeFirefox } from './support/firefox.mjs';

after(closeBrowser);
after(closeFirefox);

// The fixture's ten questions as [question, answer, choices].
const fixture = join(fixturesDir, 'multiple_choice', 'capitales.TLB');
const lines = decodeCp1252(readFileSync(fixture)).split('\r\n');
const questions = Array.from({ length: 10 }, (_, q) => ({
  answer: lines[5 * q + 1], choices: lines.slice(5 * q + 2, 5 * q + 5),
}));

// The choice each run takes, question by question: right and wrong mixed.
const picks = [1, 0, 2, 0, 1, 1, 1, 2, 2, 0];

function fixtureCopy() {
  const exercise = join(newWorkDir(), 'capitales.TLB');
  copyFileSync(fixture, exercise);
  return exercise;
}

// The classic page's result and verdicts for the picks.
async function classicRun() {
  const s = await openPage(convert(fixtureCopy()));
  const verdicts = [];
  for (let q = 1; q <= 10; q++) {
    await s.page.locator(`input[name="repetud${q}"]`).nth(picks[q - 1]).click();
    await s.page.locator('input[value="Valider"]').nth(q - 1).click();
    verdicts.push(`${await s.page.inputValue(`input[name="app${q}"]`)} ${await s.page.inputValue(`input[name="point${q}"]`)}`);
  }
  const result = await s.page.inputValue('input[name="result"]');
  await s.close();
  return { result, verdicts };
}

const question = (page, q) => page.getByRole('group', { name: `Question ${q}`, exact: true });

async function verdictOf(page, q) {
  const text = await page.locator(`#verdict${q}`).textContent();
  const [, appreciation, points] = /Appréciation : (\S+) – Evaluation : (\d\/5)/.exec(text);
  return `${appreciation} ${points}`;
}

// Checks after each question what the launcher reads; returns the verdicts.
async function checkedRun(s, answerQuestion) {
  const verdicts = [];
  for (let q = 1; q <= 10; q++) {
    assert.equal((await platformScore(s.page)).complete, false);
    await answerQuestion(q, questions[q - 1].choices[picks[q - 1]]);
    verdicts.push(await verdictOf(s.page, q));
    assert.match(await announcement(s.page), new RegExp(`^Question ${q} : `));
  }
  return verdicts;
}

test('by taps on a phone: the classic page\'s result, reported to the launcher', async () => {
  const classic = await classicRun();
  const s = await openAdaptive(convertAdaptive(fixtureCopy()), phone);
  const verdicts = await checkedRun(s, async (q, choice) => {
    await question(s.page, q).getByRole('radio', { name: choice, exact: true }).tap();
    await question(s.page, q).getByRole('button', { name: 'Valider' }).tap();
  });
  assert.deepEqual(verdicts, classic.verdicts);
  const result = s.page.getByRole('group', { name: 'Résultat' });
  assert.equal(await result.locator('#resultat').textContent(), classic.result);
  const [won] = classic.result.split('/').map(Number);
  assert.deepEqual(await platformScore(s.page), { score: won * 2, complete: true });
  // One event a question, none for what changes no score.
  assert.equal(await s.scoreEvents(), 10);

  await assertFitForEveryScreen(s);
  await s.close();
});

test('by the keyboard alone: Tab, the arrows, Space and Enter', async () => {
  const classic = await classicRun();
  const s = await openAdaptive(convertAdaptive(fixtureCopy()), desktop);
  const verdicts = await checkedRun(s, async (q, choice) => {
    const group = question(s.page, q);
    await tabTo(s.page, group.getByRole('radio').first());
    await s.page.keyboard.press('Space');
    const wanted = group.getByRole('radio', { name: choice, exact: true });
    const choices = await group.getByRole('radio').count();
    for (let presses = 0; !(await wanted.isChecked()); presses++) {
      if (presses === choices) throw new Error(`ArrowDown never reached ${choice}`);
      await s.page.keyboard.press('ArrowDown');
    }
    await tabTo(s.page, group.getByRole('button', { name: 'Valider' }));
    await s.page.keyboard.press('Enter');
  });
  assert.deepEqual(verdicts, classic.verdicts);
  assert.equal(await s.page.locator('#resultat').textContent(), classic.result);
  await assertKeyboardRunClean(s);
  await s.close();
});

test('without a choice it asks for one; a validated question keeps its choice and its score', async () => {
  const s = await openAdaptive(convertAdaptive(fixtureCopy()), phone);
  const first = question(s.page, 1);
  await first.getByRole('button', { name: 'Valider' }).tap();
  assert.equal(await announcement(s.page), 'choisissez une solution.');
  assert.deepEqual(s.dialogs, []);
  assert.deepEqual(await platformScore(s.page), { score: 0, complete: false });

  await first.getByRole('radio', { name: 'Lyon' }).tap();
  await first.getByRole('button', { name: 'Valider' }).tap();
  await first.getByRole('radio', { name: 'Paris' }).tap();
  assert.equal(await first.getByRole('radio', { name: 'Lyon' }).isChecked(), true);
  await first.getByRole('button', { name: 'Valider' }).tap();
  assert.equal(await s.page.locator('#resultat').textContent(), '0/5');
  assert.match(await announcement(s.page), /^Question 1 : !Aie!, 0\/5\. La réponse exacte : Paris\./);
  assert.deepEqual(await platformScore(s.page), { score: 0, complete: false });
  assert.equal(await s.scoreEvents(), 1);
  assert.deepEqual(s.errors, []);
  await s.close();
});

test('the teacher\'s markup is markup, every other text is shown as typed', async () => {
  const rows = [
    ['Le <b>gras</b> ?', 'l\'"été" </script>', '<i>Paris</i>', 'l\'"été" </script>', 'Berne'],
    ['', '', '', '', ''],
    ['Deux choix seulement ?', 'oui', 'oui', 'non', ''],
  ];
  const exercise = Array.from({ length: 10 }, (_, r) => rows[r] ?? ['', '', '', '', '']).flat();
  const s = await openAdaptive(adaptiveFromLines('balises.TLB', exercise), phone);
  const groups = await s.page.getByRole('group', { name: /^Question/ }).evaluateAll((gs) =>
    gs.map((g) => g.querySelector('legend').textContent));
  assert.deepEqual(groups, ['Question 1', 'Question 3']);
  assert.equal(await question(s.page, 1).locator('b').textContent(), 'gras');
  assert.equal(await question(s.page, 3).getByRole('radio').count(), 2);
  await question(s.page, 1).getByRole('radio', { name: 'Paris' }).tap();
  await question(s.page, 1).getByRole('button', { name: 'Valider' }).tap();
  assert.match(await s.page.locator('#verdict1').textContent(), /La réponse exacte : l'"été" <\/script>$/);
  await question(s.page, 1).getByRole('radio', { name: 'Paris' }).tap();
  await question(s.page, 3).getByRole('radio', { name: 'oui' }).tap();
  await question(s.page, 3).getByRole('button', { name: 'Valider' }).tap();
  // Two questions: each worth half.
  assert.deepEqual(await platformScore(s.page), { score: 50, complete: true });
  assert.deepEqual(s.errors, []);
  await s.close();
});

test('Firefox: the keyboard run', async () => {
  const s = await openAdaptiveInFirefox(convertAdaptive(fixtureCopy()));
  for (const q of [1, 2]) {
    const group = await s.byRole('group', `Question ${q}`);
    await s.tabToElement(await group.$('input[type="radio"]'));
    await s.page.keyboard.press(' ');
    await s.tabToElement(await group.$('button'));
    await s.page.keyboard.press('Enter');
  }
  // The first choice: wrong on question 1 (Lyon), right on question 2 (Rome).
  assert.equal(await s.page.$eval('#resultat', (r) => r.textContent), '5/10');
  assert.match(await s.announced(), /^Question 2 : Bravo, 5\/5\./);
  assert.deepEqual(await s.score(), { score: 10, complete: false });

  // Firefox refills a form on a reload unless told not to: the page starts over.
  await s.page.reload();
  assert.equal(await s.page.$$eval('input[type="radio"]', (rs) => rs.filter((r) => r.checked).length), 0);
  assert.deepEqual(await s.score(), { score: 0, complete: false });
  assert.deepEqual(s.dialogs, []);
  assert.deepEqual(s.errors, []);
  await s.close();
});
