// The questions each kind gives a learning platform's question bank, read
// back by an independent GIFT parser and by xmllint, as a platform would
// read them. Each kind's student (support/kinds.mjs) gives the exercise
// and what both files hold, or the kind's name by which the converter
// refuses it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { copyFileSync, existsSync, readFileSync } from 'node:fs';
import { basename, join } from 'node:path';
import { converter, fixturesDir, newWorkDir, requireModule, writeExercise } from './support/browser.mjs';
import { forEachKind } from './support/kinds.mjs';

const { parse } = requireModule('gift-pegjs');

function exported(fileName, lines, option) {
  const exercise = writeExercise(newWorkDir(), fileName, lines);
  const result = spawnSync(converter, [option, exercise], { encoding: 'utf8' });
  assert.equal(result.status, 0, result.stderr);
  const suffix = option === '--gift' ? '.gift.txt' : '.moodle.xml';
  return exercise.replace(/\.[^.]+$/, suffix);
}

function gift(fileName, lines) {
  const questions = parse(readFileSync(exported(fileName, lines, '--gift'), 'utf8'));
  const [category, ...rest] = questions;
  assert.deepEqual(category, { type: 'Category', title: `$course$/top/${fileName.replace(/\..*/, '')}` });
  return rest.map((q) => ({
    type: q.type,
    title: q.title,
    stem: q.stem.text,
    format: q.stem.format,
    right: q.choices.filter((c) => c.isCorrect).map((c) => c.text.text),
    wrong: q.choices.filter((c) => !c.isCorrect).map((c) => c.text.text),
  }));
}

// The XML, well-formed, and a function giving the string value of an
// XPath expression in it.
function moodleXml(fileName, lines) {
  const file = exported(fileName, lines, '--moodle-xml');
  execFileSync('xmllint', ['--noout', file]);
  assert.match(readFileSync(file, 'utf8'), /^<\?xml version="1.0" encoding="UTF-8"\?>/);
  // xmllint ends what it prints with a line break of its own.
  return (expression) => execFileSync('xmllint', ['--xpath', `string(${expression})`, file], { encoding: 'utf8' })
    .replace(/\n$/, '');
}

const exporting = [];
const refused = [];

// Whether a kind has questions for a bank is said once, in
// tests/fixtures/FOLDER/kind.json, which the C++ tests hold to the kinds'
// list; its student says what the files hold, or the name it is refused by.
function bankProblem(kind, bank) {
  const expectations = join(fixturesDir, kind.folder, 'kind.json');
  if (!existsSync(expectations)) return `tests/fixtures/${kind.folder}/kind.json is missing.`;
  const { questionBank } = JSON.parse(readFileSync(expectations, 'utf8'));
  if (typeof questionBank !== 'boolean') return `tests/fixtures/${kind.folder}/kind.json says nothing of "questionBank".`;
  if (questionBank === false && !bank.refusedAs) {
    return `tests/fixtures/${kind.folder}/student.mjs: questionBank gives no refusedAs, the kind's name in the `
      + 'converter\'s refusal, while kind.json says the kind has no question bank.';
  }
  if (questionBank === true && (bank.refusedAs || !(bank.gift && bank.moodleXml))) {
    return `tests/fixtures/${kind.folder}/student.mjs: questionBank says not what its GIFT and its Moodle XML hold `
      + '(gift, moodleXml), or names a refusal, while kind.json says the kind has a question bank.';
  }
  return null;
}

await forEachKind('questionBank', (kind, bank) => {
  const problem = bankProblem(kind, bank);
  if (problem) {
    test(`${kind.name}: questionBank`, () => { throw new Error(problem); });
  } else if (bank.refusedAs) {
    refused.push({ kind, name: bank.refusedAs });
  } else {
    exporting.push({ kind, bank });
    test(`${kind.name}: ${bank.gift.title}, in GIFT`, () => bank.gift.check(gift(bank.fileName, bank.lines)));
    test(`${kind.name}: ${bank.moodleXml.title}, in Moodle XML`,
      () => bank.moodleXml.check(moodleXml(bank.fileName, bank.lines)));
  }
});

// Teachers' texts that the platform would read as marks of its own (a
// matching arrow, a weight, a wildcard, a format) or as markup, each read
// back by the parser as the short answer or choice meant: trimmed, as the
// platform trims, a wildcard escaped; a blank one makes no question.
test('tricky answers and choices read back as meant, in GIFT', () => {
  const texts = ['x -> y', '%25%', '2*3', 'Tom & "Jerry"', '</script>', '<!-- x', '<b>mot</b>', 'l&#39;eau',
    ' ', '[plain]', '[html] rouge', ' %50%B', '\t%100%B'];
  for (const text of texts) {
    const shown = text.trim();
    const puzzle = ['P', text, ...Array(18).fill(''), 'texte'];
    const choices = ['Q', text, text, 'autre', '', 'R', 'autre', 'autre', text, '', ...Array(40).fill('')];
    if (shown === '') {
      for (const [name, lines] of [['blanc.TLD', puzzle], ['blanc.TLB', choices]]) {
        const run = spawnSync(converter, ['--gift', writeExercise(newWorkDir(), name, lines)], { encoding: 'utf8' });
        assert.equal(run.status, 1, text);
      }
      continue;
    }
    assert.deepEqual(gift('p.TLD', puzzle).map((q) => [q.type, q.right, q.wrong]),
      [['Short', [shown.replace('*', '\\*')], []]], text);
    // A choice is markup: its arrow's ">" is written as an entity.
    const choice = shown.replace('->', '-&gt;');
    assert.deepEqual(gift('c.TLB', choices).map((q) => [q.type, q.right, q.wrong]),
      [['MC', [choice], ['autre']], ['MC', ['autre'], [choice]]], text);
  }
});

test('tricky market words as gapselect options the platform shows as the page does, in Moodle XML', () => {
  const words = ['Tom & "Jerry"', '</script>', '<!-- x', '<b>mot</b>', 'l&#39;eau', 'x -> y', '[plain]'];
  const lines = ['Un', '', 'deux', 'mot', ...Array(36).fill(''), ...words];
  const value = moodleXml('options.TLA', lines);
  const escaped = (word) => word.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;')
    .replace(/"/g, '&quot;');
  const options = ['mot', ...words].map((_, n) => value(`/quiz/question[2]/selectoption[${n + 1}]/text`));
  assert.equal(options[0], 'mot');
  assert.deepEqual(options.slice(1).sort(), words.map(escaped).sort());
});

const literally = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

test('converter: the kinds without questions refused by name, the other files of a folder exported, -f and -o as for pages', () => {
  const dir = newWorkDir();
  const written = exporting.map(({ bank }) => writeExercise(dir, bank.fileName, bank.lines));
  const refusals = refused.map(({ kind, name }) => {
    const path = join(dir, basename(kind.fixture));
    copyFileSync(join(fixturesDir, kind.fixture), path);
    return { path, message: `L'exercice ${path} n'est pas exporté vers une banque de questions : les `
      + `plates-formes d'apprentissage n'ont pas de question du type « ${name} ».\n` };
  });
  const run = (...args) => spawnSync(converter, args, { encoding: 'utf8' });
  const giftOf = (path) => path.replace(/\.[^.]+$/, '.gift.txt');

  const folder = run('--gift', dir);
  assert.equal(folder.status, refusals.length ? 1 : 0);
  assert.deepEqual(folder.stderr.split(/(?<=\n)/).filter(Boolean).sort(), refusals.map((r) => r.message).sort());
  assert.deepEqual(written.map((path) => existsSync(giftOf(path))), written.map(() => true));
  assert.deepEqual(refusals.map(({ path }) => existsSync(giftOf(path))), refusals.map(() => false));

  const [first] = written;
  const again = run('--gift', first);
  assert.equal(again.status, 1);
  assert.match(again.stderr, new RegExp(`Le fichier de questions .*${literally(basename(giftOf(first)))} existe déjà ; `
    + 'utilisez -f pour le remplacer\\.'));
  assert.equal(run('--gift', '-f', first).status, 0);

  for (const path of written) {
    const named = join(dir, `banque-${basename(path)}.xml`);
    assert.equal(run('--moodle-xml', '-o', named, path).status, 0);
    execFileSync('xmllint', ['--noout', named]);
  }
  assert.equal(run('--gift', '--moodle-xml', first).status, 2);

  // Two exercises of one name, one file of questions: named as what it is.
  if (exporting.length > 1) {
    const { kind, bank } = exporting.at(-1);
    const twin = writeExercise(dir, basename(first).replace(/[^.]+$/, kind.extension), bank.lines);
    for (const [option, suffix] of [['--gift', '.gift.txt'], ['--moodle-xml', '.moodle.xml']]) {
      const both = run(option, '-f', first, twin);
      assert.equal(both.status, 1);
      assert.equal(both.stderr, `Le fichier ${twin} n'est pas converti : son fichier de questions `
        + `${first.replace(/\.[^.]+$/, suffix)} est déjà celui de ${first}.\n`);
    }
  }

  for (const { kind } of exporting) {
    const empty = writeExercise(dir, `vide.${kind.extension}`, []);
    const nothing = run('--moodle-xml', empty);
    assert.equal(nothing.status, 1);
    assert.equal(nothing.stderr, `L'exercice ${empty} n'est pas exporté : il n'a aucune question complète, `
      + 'avec sa réponse exacte.\n');
  }
});
