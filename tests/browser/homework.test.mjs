// Homework: a page for every screen done alone gives, once done, a code
// of the student's result to copy into a message to the teacher.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { copyFileSync } from 'node:fs';
import { join } from 'node:path';
import { closeBrowser, fixturesDir, newWorkDir } from './support/browser.mjs';
import { announcement, convertAdaptive, openAdaptive, phone } from './support/adaptive.mjs';
import { rightChoices as capitalsRight, wrongOf } from '../fixtures/multiple_choice/student.mjs';

after(closeBrowser);

const question = (page, q) => page.getByRole('group', { name: `Question ${q}`, exact: true });

test('a multiple choice done alone gives the code the session window reads', async () => {
  const exercise = join(newWorkDir(), 'capitales.TLB');
  copyFileSync(join(fixturesDir, 'multiple_choice', 'capitales.TLB'), exercise);
  const s = await openAdaptive(convertAdaptive(exercise), phone);
  const box = s.page.getByRole('region', { name: 'Code de résultat' });
  for (let q = 1; q <= 10; q++) {
    assert.equal(await box.count(), 0);
    const right = q !== 3 && q !== 7;
    await question(s.page, q).getByRole('radio').nth(right ? capitalsRight[q - 1] : wrongOf(capitalsRight[q - 1])).tap();
    await question(s.page, q).getByRole('button', { name: 'Valider' }).tap();
  }
  const field = box.getByRole('textbox', { name: 'Votre prénom ou un pseudonyme' });
  const show = box.getByRole('button', { name: 'Afficher le code' });
  await show.tap();
  assert.equal(await announcement(s.page), 'Écrivez votre prénom ou un pseudonyme, de 40 caractères au plus.');
  const identity = await s.page.evaluate(() => leximaIdentity);
  assert.match(identity, /^[a-z2-9]{6}$/);
  await field.fill('Léa Dupont-Martin');
  await show.tap();
  const code = await s.page.locator('#devoir-code').textContent();
  assert.match(code, new RegExp(`^Léa Dupont-Martin-${identity}-cs-jjfjjjfjjj-[a-z2-9]{4}$`));
  assert.equal(await announcement(s.page), `Code de résultat : ${code}`);
  // The same result under a fixed identity: the code that the session's
  // own test reads back (tests/classroom/homework_code_test.cpp).
  await s.page.evaluate(() => { leximaIdentity = 'abcdef'; });
  await show.tap();
  assert.equal(await s.page.locator('#devoir-code').textContent(), 'Léa Dupont-Martin-abcdef-cs-jjfjjjfjjj-janc');
  assert.deepEqual(s.errors, []);
  await s.close();
});
