// A student's hands on each kind's page, inside its package on the
// platform of platform.mjs: the fixtures' answers, the pages' controls,
// and what every finished session leaves.
import assert from 'node:assert/strict';
import { copyFileSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { fixturesDir, newWorkDir, writeExercise } from './browser.mjs';
import { openOnPlatform, unpackedPackage } from './platform.mjs';

export function fixture(relative) {
  const copy = join(newWorkDir(), relative.split('/').pop());
  copyFileSync(join(fixturesDir, relative), copy);
  return copy;
}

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

// capitales.TLB: the right choice of each question, and a wrong one.
export const capitalsRight = [1, 0, 2, 0, 0, 0, 1, 1, 2, 0];
export const wrongOf = (right) => (right + 1) % 3;

export async function answerQuestion(s, q, right) {
  const choice = capitalsRight[q - 1];
  await s.exercise.locator(`input[name="repetud${q}"]`).nth(right ? choice : wrongOf(choice)).click();
  await s.exercise.locator('input[value="Valider"]').nth(q - 1).click();
}

export async function answerQuestions(s, rightOnes, upTo = 10) {
  for (let q = 1; q <= upTo; q++) await answerQuestion(s, q, rightOnes.includes(q));
}

// espanol.TLA: the answer of each sentence, and a word of the market that
// answers none.
export const spanishAnswers = ['manzana', 'perro', 'leche', 'ciudad', 'árbol', 'pan', 'periódico', 'playa', 'estación', 'hambre'];
export const spanishWrong = 'agua';

export async function validateSentence(s, sentence, word) {
  await s.exercise.locator(`form[name="voca"] input[name="solution${sentence}"]`).click();
  await s.exercise.locator('form[name="rep"]').getByRole('button', { name: word, exact: true }).click();
  await s.exercise.locator('input[value="Valider"]').nth(sentence - 1).click();
}

export async function placeLetter(s, square, letter) {
  await s.exercise.locator(`form[name="mcroise"] input[name="${square}"]`).click();
  await s.exercise.locator(`form[name="place"] input[name="${letter}"]`).click();
}

export const verify = (s) => s.exercise.locator('input[value="Vérification"]').click();

// A word path grid of these letters from square 0 on, with its clues.
export function wordPath(letters) {
  const cells = Array.from({ length: 100 }, (_, k) => letters[k] ?? '');
  return writeExercise(newWorkDir(), 'grille.TLC', [...cells, 'A1 : Il miaule.', 'azertyuiopqsdfghjklmverticalwxcvbn', '']);
}

// maison.TLC's squares as the teacher wrote them, by index.
export function maisonSquares() {
  const lines = readFileSync(join(fixturesDir, 'word_path/maison.TLC'), 'latin1').split('\r\n');
  return lines.slice(0, 100).map((text, square) => ({ square, text })).filter(({ text }) => text !== '');
}

// corbeau.TLD's answers; items 8 to 10 are empty.
export const ravenAnswers = ['sur un arbre', 'fromage', "l'odeur", 'Maître Renard', 'Hé ! bonjour', 'du Corbeau', 'beau', '', '', ''];
export const puzzleField = (s, i) => s.exercise.locator(`input[name="b03Target0${i}a"]`);
export const correct = (s) => s.exercise.locator('input[value="Correction"]').click();
