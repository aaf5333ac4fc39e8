// The questions each kind gives a learning platform's question bank, read
// back by an independent GIFT parser and by xmllint, as a platform would
// read them.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { converter, newWorkDir, requireModule, writeExercise } from './support/browser.mjs';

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

const mcRows = [
  ['Capitale de la <b>France</b> ?', 'Paris', 'Rome', 'Paris', 'Berne'],
  ['Réservés ~ = # { } : \\ ?', 'a=b', 'a=b', '{c}', 'd:e~f#'],
  ['', '', '', '', ''],
  ['&eacute;t&eacute; &amp; &lt;', 'l\'été', '&laquo;hiver&raquo;', '5 €', 'l\'été'],
  ['Deux fois la réponse', 'oui', 'oui', 'oui', 'non'],
  ['Réponse absente des choix', 'x', 'a', 'b', 'c'],
];
const mcLines = [...mcRows, ...Array(4).fill(['', '', '', '', ''])].flat();

const mcExpected = [
  { title: 'Question 1', stem: 'Capitale de la <b>France</b> ?', right: ['Paris'], wrong: ['Rome', 'Berne'] },
  { title: 'Question 2', stem: 'Réservés ~ = # { } : \\ ?', right: ['a=b'], wrong: ['{c}', 'd:e~f#'] },
  { title: 'Question 4', stem: '&eacute;t&eacute; &amp; &lt;', right: ['l\'été'], wrong: ['&laquo;hiver&raquo;', '5 €'] },
  { title: 'Question 5', stem: 'Deux fois la réponse', right: ['oui'], wrong: ['non'] },
];

test('multiple choice: one single-answer question a complete row, in GIFT', () => {
  const questions = gift('capitales.TLB', mcLines);
  assert.deepEqual(questions, mcExpected.map((q) => ({ type: 'MC', format: 'html', ...q })));
});

test('multiple choice: multichoice questions with fractions 100 and 0, in Moodle XML', () => {
  const value = moodleXml('capitales.TLB', mcLines);
  assert.equal(value('count(/quiz/question)'), '5');
  assert.equal(value('/quiz/question[1]/@type'), 'category');
  assert.equal(value('/quiz/question[1]/category/text'), '$course$/top/capitales');
  mcExpected.forEach((expected, n) => {
    const q = `/quiz/question[${n + 2}]`;
    assert.equal(value(`${q}/@type`), 'multichoice');
    assert.equal(value(`${q}/name/text`), expected.title);
    assert.equal(value(`${q}/questiontext/@format`), 'html');
    assert.equal(value(`${q}/questiontext/text`), expected.stem);
    assert.equal(value(`${q}/single`), 'true');
    assert.equal(value(`${q}/shuffleanswers`), 'true');
    assert.equal(value(`${q}/answernumbering`), 'abc');
    // In the row's order, each once.
    const choices = mcRows[Number(expected.title.split(' ')[1]) - 1].slice(2)
      .filter((choice, n, all) => all.indexOf(choice) === n);
    assert.equal(value(`count(${q}/answer)`), String(choices.length));
    choices.forEach((choice, c) => {
      assert.equal(value(`${q}/answer[${c + 1}]/@format`), 'html');
      assert.equal(value(`${q}/answer[${c + 1}]/text`), choice);
      assert.equal(value(`${q}/answer[${c + 1}]/@fraction`), expected.right.includes(choice) ? '100' : '0');
    });
  });
});

// Sentence start, French term, end, exact answer; then the bank.
const marketLines = [
  'Je mange une', 'pomme', 'rouge.', 'apple',
  '<i>Il</i> boit du', 'lait', 'froid {#2}', 'milk',
  '', '', '', '',
  'Encore une', 'pomme & co', ': fin', 'apple',
  'Sans réponse', 'rien', '', '',
  ...Array(20).fill(''),
  'apple', 'cheese', 'pear',
];

test('word market: a short-answer question a sentence, the hint beside the gap, in GIFT', () => {
  assert.deepEqual(gift('marche.TLA', marketLines), [
    { type: 'Short', format: 'html', title: 'Phrase 1', stem: 'Je mange une _____ (pomme) rouge.', right: ['apple'], wrong: [] },
    { type: 'Short', format: 'html', title: 'Phrase 2', stem: '<i>Il</i> boit du _____ (lait) froid {#2}', right: ['milk'], wrong: [] },
    { type: 'Short', format: 'html', title: 'Phrase 4', stem: 'Encore une _____ (pomme &amp; co) : fin', right: ['apple'], wrong: [] },
  ]);
});

test('word market: one gapselect question, the market\'s words as its options, in Moodle XML', () => {
  const value = moodleXml('marche.TLA', marketLines);
  assert.equal(value('count(/quiz/question)'), '2');
  const q = '/quiz/question[2]';
  assert.equal(value(`${q}/@type`), 'gapselect');
  assert.equal(value(`${q}/name/text`), 'marche');
  assert.equal(value(`${q}/questiontext/@format`), 'html');
  assert.equal(value(`${q}/questiontext/text`),
    '<p>Je mange une [[1]] (pomme) rouge.</p><p><i>Il</i> boit du [[2]] (lait) froid {#2}</p>'
    + '<p>Encore une [[1]] (pomme &amp; co) : fin</p>');
  const options = ['apple', 'milk', 'cheese', 'pear'];
  assert.equal(value(`count(${q}/selectoption)`), String(options.length));
  options.forEach((word, n) => {
    assert.equal(value(`${q}/selectoption[${n + 1}]/text`), word);
    assert.equal(value(`${q}/selectoption[${n + 1}]/group`), '1');
  });
});

// Phrase and answer of each item, then the source text.
const puzzleLines = [
  'Le <b>corbeau</b>', 'the raven',
  '', '',
  'Le fromage : {x}', 'the cheese = 1',
  'Sans réponse', '',
  ...Array(12).fill(''),
  'The raven holds the cheese.',
];

test('puzzle: a short-answer question an item, in GIFT and in Moodle XML', () => {
  const expected = [
    { title: 'Question 1', stem: 'Le <b>corbeau</b>', answer: 'the raven' },
    { title: 'Question 3', stem: 'Le fromage : {x}', answer: 'the cheese = 1' },
  ];
  assert.deepEqual(gift('corbeau.TLD', puzzleLines), expected.map((q) => (
    { type: 'Short', format: 'html', title: q.title, stem: q.stem, right: [q.answer], wrong: [] })));

  const value = moodleXml('corbeau.TLD', puzzleLines);
  assert.equal(value('count(/quiz/question)'), '3');
  expected.forEach((e, n) => {
    const q = `/quiz/question[${n + 2}]`;
    assert.equal(value(`${q}/@type`), 'shortanswer');
    assert.equal(value(`${q}/name/text`), e.title);
    assert.equal(value(`${q}/questiontext/text`), e.stem);
    assert.equal(value(`${q}/usecase`), '1');
    assert.equal(value(`count(${q}/answer)`), '1');
    assert.equal(value(`${q}/answer/@fraction`), '100');
    assert.equal(value(`${q}/answer/text`), e.answer);
  });
});

test('converter: a word path is refused by name, the other files of a folder exported, -f and -o as for pages', () => {
  const dir = newWorkDir();
  writeExercise(dir, 'capitales.TLB', mcLines);
  writeExercise(dir, 'marche.TLA', marketLines);
  const path = writeExercise(dir, 'maison.TLC', ['x']);
  const run = (...args) => spawnSync(converter, args, { encoding: 'utf8' });

  const folder = run('--gift', dir);
  assert.equal(folder.status, 1);
  assert.equal(folder.stderr, `L'exercice ${path} n'est pas exporté vers une banque de questions : les `
    + 'plates-formes d\'apprentissage n\'ont pas de question du type « Mots sur sentier ».\n');
  assert.deepEqual(['capitales', 'marche'].map((name) => existsSync(join(dir, `${name}.gift.txt`))), [true, true]);
  assert.ok(!existsSync(join(dir, 'maison.gift.txt')));

  const again = run('--gift', join(dir, 'capitales.TLB'));
  assert.equal(again.status, 1);
  assert.match(again.stderr, /Le fichier de questions .*capitales\.gift\.txt existe déjà ; utilisez -f pour le remplacer\./);
  assert.equal(run('--gift', '-f', join(dir, 'capitales.TLB')).status, 0);

  const named = join(dir, 'banque.xml');
  assert.equal(run('--moodle-xml', '-o', named, join(dir, 'marche.TLA')).status, 0);
  execFileSync('xmllint', ['--noout', named]);
  assert.equal(run('--gift', '--moodle-xml', join(dir, 'marche.TLA')).status, 2);

  const empty = writeExercise(dir, 'vide.TLD', []);
  const nothing = run('--moodle-xml', empty);
  assert.equal(nothing.status, 1);
  assert.equal(nothing.stderr, `L'exercice ${empty} n'est pas exporté : il n'a aucune question complète, `
    + 'avec sa réponse exacte.\n');
});
