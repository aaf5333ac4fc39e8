// A class session as a class lives it, on 127.0.0.1: the converter serves
// two exercises, 35 students join on phones and answer, one reloads its
// page half-way and takes its work up again, one reloads and starts over,
// one loses the network for a while; the results file says what each did,
// item by item. Then each kind of the table of kinds, answered in a
// session by its student (support/kinds.mjs), taken up or started over.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { closeBrowser, converter, newWorkDir, sharedBrowser } from './support/browser.mjs';
import { phone } from './support/adaptive.mjs';
import { forEachKind, kinds } from './support/kinds.mjs';
import { exerciseOf, fixture } from './support/students.mjs';
import { rightChoices as capitalsRight, wrongOf } from '../fixtures/multiple_choice/student.mjs';
import { answers as spanishAnswers, wrongWord as spanishWrong } from '../fixtures/word_market/student.mjs';
import { letterAdaptive, wordPath } from '../fixtures/word_path/student.mjs';

after(closeBrowser);

const studentCount = 35;
const reloading = 5;
const offline = 6;
const restarting = 7;

// Right or wrong, question by question, different for each student.
const rightAt = (student, q) => (student + q) % 3 !== 0;
// The first four sentences: right at once, or after a wrong word.
const sentencesDone = 4;
const sentenceAtOnce = (student, n) => (student + n) % 2 === 0;

function startSession(exercises = ['multiple_choice/capitales.TLB', 'word_market/espanol.TLA'].map(fixture), port = 0) {
  const results = join(newWorkDir(), 'résultats.csv');
  const server = spawn(converter, ['--classroom', '--listen', '127.0.0.1', '--port', String(port), '--results', results,
    ...exercises], { stdio: ['ignore', 'pipe', 'pipe'] });
  const address = new Promise((resolve, reject) => {
    let out = '';
    const limit = setTimeout(() => reject(new Error(`no address within 20 s: ${out}`)), 20000);
    server.stdout.on('data', (data) => {
      out += data;
      const found = /http:\/\/127\.0\.0\.1:\d+\/[a-z0-9]+/.exec(out);
      if (found) { clearTimeout(limit); resolve(found[0]); }
    });
    server.on('exit', () => reject(new Error(`the converter ended: ${out}`)));
  });
  const ended = new Promise((resolve) => server.on('exit', (code) => resolve(code)));
  return { server, address, results, ended };
}

function readResults(path) {
  if (!existsSync(path)) return null;
  const bytes = readFileSync(path);
  assert.deepEqual([...bytes.subarray(0, 3)], [0xEF, 0xBB, 0xBF]);
  const lines = bytes.subarray(3).toString('utf8').split('\r\n');
  assert.equal(lines.pop(), '');
  return { header: lines[0].split(';'), rows: new Map(lines.slice(1).map((l) => [l.split(';')[0], l.split(';')])) };
}

const question = (page, q) => page.getByRole('group', { name: `Question ${q}`, exact: true });
async function answerQuestion(page, q, right) {
  const choice = right ? capitalsRight[q - 1] : wrongOf(capitalsRight[q - 1]);
  await question(page, q).getByRole('radio').nth(choice).tap();
  await question(page, q).getByRole('button', { name: 'Valider' }).tap();
}

const sentence = (page, n) => page.getByRole('group', { name: `Phrase ${n}`, exact: true });
async function validateSentence(page, n, word) {
  await sentence(page, n).getByRole('textbox', { name: `Réponse ${n}` }).tap();
  await page.getByRole('region', { name: 'Marché des mots' }).getByRole('button', { name: word, exact: true })
    .first().tap();
  await sentence(page, n).getByRole('button', { name: 'Valider' }).tap();
}

// The page reloaded: the work kept in the browser is offered again.
async function takeUp(page, choice) {
  await page.reload();
  const offer = page.getByRole('group', { name: 'Reprise' });
  await offer.getByRole('button', { name: choice }).tap();
  assert.equal(await offer.count(), 0);
}

const shownQuestions = (page) => page.locator('[id^="verdict"], #resultat').allTextContents();
const verdictOf = (page, q) => page.locator(`#verdict${q} > span`).first().getAttribute('class');

async function student(address, n) {
  const context = await (await sharedBrowser()).newContext(phone);
  const outside = [];
  context.on('request', (request) => {
    if (!request.url().startsWith(new URL(address).origin + '/')) outside.push(request.url());
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(address);
  await page.getByRole('textbox', { name: 'Votre prénom ou un pseudonyme' }).fill(`Élève ${n}`);
  await page.getByRole('button', { name: 'Commencer' }).tap();
  await page.getByRole('link', { name: 'capitales' }).tap();
  await question(page, 1).waitFor();
  if (n === offline) await context.setOffline(true);
  for (let q = 1; q <= 10; q++) {
    if (n === reloading && q === 6) {
      const before = await shownQuestions(page);
      await takeUp(page, 'Reprendre');
      // The verdicts and the result as they were, each verdict the one
      // first given; trying a wrong one again counts for nothing.
      assert.deepEqual(await shownQuestions(page), before);
      for (let again = 1; again < 6; again++) {
        assert.equal(await verdictOf(page, again), rightAt(n, again) ? 'juste' : 'faux');
        if (rightAt(n, again)) continue;
        await question(page, again).getByRole('button', { name: 'Réessayer' }).tap();
        await answerQuestion(page, again, true);
      }
    }
    if (n === restarting && q === 6) {
      await takeUp(page, 'Recommencer');
      // The questions already answered count as first answered; the page
      // started over, its new answers to them count for nothing.
      for (let again = 1; again < 6; again++) await answerQuestion(page, again, true);
    }
    await answerQuestion(page, q, rightAt(n, q));
  }
  if (n === offline) {
    // The page went on without the network; what it could not send goes now.
    assert.match(await page.locator('#verdict10').textContent(), /\S/);
    await context.setOffline(false);
  }
  await page.getByRole('link', { name: 'Autres exercices' }).tap();
  await page.getByRole('link', { name: 'espanol' }).tap();
  let reloaded = false;
  for (let s = 1; s <= sentencesDone; s++) {
    if (!sentenceAtOnce(n, s)) await validateSentence(page, s, spanishWrong);
    // Taken up after a wrong word, the right one still earns its half.
    if (n === reloading && !sentenceAtOnce(n, s) && !reloaded) {
      reloaded = true;
      await takeUp(page, 'Reprendre');
    }
    await validateSentence(page, s, spanishAnswers[s - 1]);
  }
  assert.ok(n !== reloading || reloaded);
  return { context, errors, outside };
}

function expectedRow(n) {
  const questions = Array.from({ length: 10 }, (_, q) => (rightAt(n, q + 1) ? 'juste' : 'faux'));
  const sentences = Array.from({ length: sentencesDone }, (_, s) => (sentenceAtOnce(n, s + 1) ? 'juste' : 'faux'));
  const shares = sentences.reduce((sum, outcome) => sum + (outcome === 'juste' ? 1 : 0.5), 0);
  return [`Élève ${n}`, ...questions, String(Math.round(10 * questions.filter((o) => o === 'juste').length)),
    ...sentences, String(Math.round(100 * shares / 10))];
}

// The time columns left out: they are the students' own.
const withoutTimes = (row) => row.filter((_, k) => k !== 12 && k !== 18);

test('35 students on phones: the results file says what each did, item by item', { timeout: 280000 }, async () => {
  const session = startSession();
  try {
    const address = await session.address;
    await sharedBrowser(); // one browser for all, launched before they come at once
    const students = [];
    for (let first = 1; first <= studentCount; first += 7) {
      const batch = Array.from({ length: Math.min(7, studentCount - first + 1) }, (_, k) => student(address, first + k));
      students.push(...(await Promise.all(batch)));
    }
    const expected = Array.from({ length: studentCount }, (_, k) => expectedRow(k + 1));
    const matches = (results) => results && results.rows.size === studentCount
      && expected.every((row) => JSON.stringify(withoutTimes(results.rows.get(row[0]) ?? [])) === JSON.stringify(row));
    let results = null;
    for (let tries = 0; tries < 200 && !matches(results); tries++) {
      await new Promise((resolve) => setTimeout(resolve, 250));
      results = readResults(session.results);
    }
    assert.deepEqual(results.header, ['Élève',
      ...Array.from({ length: 10 }, (_, q) => `capitales - Élément ${q + 1}`), 'capitales - Note', 'capitales - Temps',
      ...Array.from({ length: sentencesDone }, (_, s) => `espanol - Élément ${s + 1}`), 'espanol - Note',
      'espanol - Temps']);
    for (const row of expected) assert.deepEqual(withoutTimes(results.rows.get(row[0])), row);
    for (const row of results.rows.values()) assert.match(row[12], /^\d+:\d\d$/);
    for (const s of students) {
      assert.deepEqual(s.errors, []);
      assert.deepEqual(s.outside, []);
      await s.context.close();
    }
    session.server.kill('SIGTERM');
    assert.equal(await session.ended, 0);
    assert.deepEqual(readResults(session.results), results);
  } finally {
    session.server.kill('SIGKILL');
  }
});

test('a pseudonym holding markup is shown as typed, never run', { timeout: 60000 }, async () => {
  const session = startSession();
  try {
    const address = await session.address;
    const context = await (await sharedBrowser()).newContext(phone);
    const page = await context.newPage();
    const typed = '<img src=x onerror="window.pwned=1">';
    await page.goto(address);
    await page.getByRole('textbox', { name: 'Votre prénom ou un pseudonyme' }).fill(typed);
    await page.getByRole('button', { name: 'Commencer' }).tap();
    await page.getByRole('link', { name: 'capitales' }).waitFor();
    assert.equal(await page.locator('#bonjour').textContent(), `Bonjour ${typed}, choisissez un exercice :`);
    await page.getByRole('link', { name: 'capitales' }).tap();
    await page.locator('.seance').waitFor();
    assert.equal(await page.locator('.seance').textContent(), `Élève : ${typed} – Autres exercices`);
    assert.equal(await page.evaluate(() => window.pwned), undefined);
    assert.equal(await page.locator('img[src="x"]').count(), 0);
    await context.close();
  } finally {
    session.server.kill('SIGKILL');
  }
});

test('the work of an earlier session at the same address is not offered again', { timeout: 60000 }, async () => {
  const context = await (await sharedBrowser()).newContext(phone);
  const page = await context.newPage();
  const open = async (address) => {
    await page.goto(address);
    await page.getByRole('textbox', { name: 'Votre prénom ou un pseudonyme' }).fill('Léa');
    await page.getByRole('button', { name: 'Commencer' }).tap();
    await question(page, 1).waitFor();
  };
  const first = startSession([fixture('multiple_choice/capitales.TLB')]);
  let address;
  try {
    address = await first.address;
    await open(address);
    await answerQuestion(page, 1, true);
  } finally {
    first.server.kill('SIGKILL');
  }
  await first.ended;
  // Next week's session, on the same port: the same origin, a new code.
  const next = startSession([fixture('multiple_choice/capitales.TLB')], new URL(address).port);
  try {
    const again = await next.address;
    assert.equal(new URL(again).origin, new URL(address).origin);
    await open(again);
    assert.equal(await page.getByRole('group', { name: 'Reprise' }).count(), 0);
    await page.reload();
    assert.equal(await page.getByRole('group', { name: 'Reprise' }).count(), 0);
    await answerQuestion(page, 1, false);
    await page.reload();
    assert.equal(await page.getByRole('group', { name: 'Reprise' }).count(), 1);
  } finally {
    next.server.kill('SIGKILL');
    await context.close();
  }
});

test('every kind\'s page works in a session under its Content-Security-Policy', { timeout: 120000 }, async () => {
  const session = startSession(kinds.map((kind) => fixture(kind.fixture)));
  try {
    const address = await session.address;
    const context = await (await sharedBrowser()).newContext(phone);
    const page = await context.newPage();
    const refused = [];
    page.on('console', (message) => { if (/Content Security Policy/.test(message.text())) refused.push(message.text()); });
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(address);
    await page.getByRole('textbox', { name: 'Votre prénom ou un pseudonyme' }).fill('Léa');
    await page.getByRole('button', { name: 'Commencer' }).tap();
    await page.locator('#exercices').waitFor();
    for (let n = 1; n <= kinds.length; n++) {
      await page.goto(`${address}/${n}`);
      await page.locator('.seance').waitFor();
      assert.equal(await page.evaluate(() => typeof window.leximaScore.score()), 'number', kinds[n - 1].folder);
    }
    // Each page told the session it was opened: its score is in the table.
    const opened = (results) => results?.rows.get('Léa')
      && results.header.every((name, k) => !name.endsWith(' - Note') || results.rows.get('Léa')[k] === '0');
    let results = null;
    for (let tries = 0; tries < 100 && !opened(results); tries++) {
      await new Promise((resolve) => setTimeout(resolve, 200));
      results = readResults(session.results);
    }
    assert.ok(opened(results), JSON.stringify(results?.rows.get('Léa')));
    assert.deepEqual(refused, []);
    assert.deepEqual(errors, []);
    await context.close();
  } finally {
    session.server.kill('SIGKILL');
  }
});

// A word path's square tried with a wrong letter is not settled yet: the
// try still counts first, whether the page takes the work up or starts
// over before the right letter.
test('a wrong letter before a reload counts, taken up or started over', { timeout: 60000 }, async () => {
  const session = startSession([wordPath('CHAT')]);
  try {
    const address = await session.address;
    const students = [];
    for (const [pseudonym, choice] of [['Reprend', 'Reprendre'], ['Recommence', 'Recommencer']]) {
      const context = await (await sharedBrowser()).newContext(phone);
      const page = await context.newPage();
      await page.goto(address);
      await page.getByRole('textbox', { name: 'Votre prénom ou un pseudonyme' }).fill(pseudonym);
      await page.getByRole('button', { name: 'Commencer' }).tap();
      await page.locator('.seance').waitFor();
      await letterAdaptive(page, 0, 'X');
      await takeUp(page, choice);
      await letterAdaptive(page, 0, 'C');
      students.push(context);
    }
    // Taken up: C at its second letter, half of a fourth; started over:
    // the square's first try was wrong, and the new page earns nothing.
    const expected = { Reprend: ['faux', '13'], Recommence: ['faux', '0'] };
    const cells = (results, name) => results?.rows.get(name)?.slice(1, 3);
    const matches = (results) => Object.entries(expected)
      .every(([name, row]) => JSON.stringify(cells(results, name)) === JSON.stringify(row));
    let results = null;
    for (let tries = 0; tries < 100 && !matches(results); tries++) {
      await new Promise((resolve) => setTimeout(resolve, 200));
      results = readResults(session.results);
    }
    assert.deepEqual(results.header, ['Élève', 'Élément 1', 'Note', 'Temps']);
    for (const [name, row] of Object.entries(expected)) assert.deepEqual(cells(results, name), row);
    for (const context of students) await context.close();
  } finally {
    session.server.kill('SIGKILL');
  }
});

// Each kind's student (its `resumed`) in a session: one takes the work up
// after a reload and goes on, one starts over and does it again; the
// results file holds each item's first outcome, and what the first goes
// on to earn.
await forEachKind('resumed', (kind, row) => {
  const { act, shown, then, raw, thenRaw, sessionItems } = row;
  test(`${kind.name}: answered in a session, taken up or started over after a reload, item by item`,
    { timeout: 120000 }, async () => {
      assert.ok(Array.isArray(sessionItems), `${kind.folder}/student.mjs: resumed.sessionItems`);
      const session = startSession([exerciseOf(kind, row)]);
      try {
        const address = await session.address;
        const join = async (pseudonym) => {
          const context = await (await sharedBrowser()).newContext(phone);
          const page = await context.newPage();
          const errors = [];
          page.on('pageerror', (error) => errors.push(error.message));
          await page.goto(address);
          await page.getByRole('textbox', { name: 'Votre prénom ou un pseudonyme' }).fill(pseudonym);
          await page.getByRole('button', { name: 'Commencer' }).tap();
          await page.locator('.seance').waitFor();
          return { context, page, errors };
        };
        const going = await join('Reprend');
        await act(going.page);
        const before = await shown(going.page);
        await takeUp(going.page, 'Reprendre');
        assert.deepEqual(await shown(going.page), before);
        if (then) await then(going.page);

        const anew = await join('Recommence');
        await act(anew.page);
        await takeUp(anew.page, 'Recommencer');
        await act(anew.page);
        if (then) await then(anew.page);

        const header = ['Élève', ...sessionItems.map((_, k) => `Élément ${k + 1}`), 'Note', 'Temps'];
        const expected = [['Reprend', ...sessionItems, thenRaw ?? raw], ['Recommence', ...sessionItems, raw]];
        const cells = (results, name) => results.rows.get(name)?.slice(0, -1);
        const matches = (results) => results && JSON.stringify(results.header) === JSON.stringify(header)
          && expected.every((r) => JSON.stringify(cells(results, r[0])) === JSON.stringify(r));
        let results = null;
        for (let tries = 0; tries < 100 && !matches(results); tries++) {
          await new Promise((resolve) => setTimeout(resolve, 200));
          results = readResults(session.results);
        }
        assert.deepEqual(results.header, header);
        for (const r of expected) assert.deepEqual(cells(results, r[0]), r);
        for (const s of [going, anew]) {
          assert.deepEqual(s.errors, []);
          await s.context.close();
        }
      } finally {
        session.server.kill('SIGKILL');
      }
    });
});
