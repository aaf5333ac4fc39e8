// The table of kinds the build writes (cmake/Kinds.cmake), and each kind's
// student: tests/fixtures/FOLDER/student.mjs holds the answers of the
// kind's exercises and how a student gives them on its pages. The tests
// "for each kind" take their rows from here, so a kind of the table is
// never passed over: without its student, or without the part a test asks
// of it, that kind's test fails and names what is missing.
import { test } from 'node:test';
import { existsSync, readFileSync } from 'node:fs';
import { dirname, join, relative, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { fixturesDir } from './browser.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const tablePath = process.env.LEXIMA_KINDS_TABLE ?? resolve(here, '../../../build/kinds/kinds.tsv');

function readTable() {
  if (!existsSync(tablePath)) throw new Error(`The table of kinds ${tablePath} is missing: build the project first.`);
  return readFileSync(tablePath, 'utf8').split('\n').filter(Boolean).map((line) => {
    const [extension, mimeType, fixture, folder] = line.split('\t');
    // word_market: "word market", as the tests' titles say it.
    return { extension, mimeType, fixture, folder, name: folder.replaceAll('_', ' ') };
  });
}

// Each row: extension (TLB), MIME type, fixture (relative to
// tests/fixtures), folder (multiple_choice) and name (multiple choice).
export const kinds = readTable();

const studentPath = (kind) => join(fixturesDir, kind.folder, 'student.mjs');
const shown = (path) => relative(resolve(fixturesDir, '../..'), path);

async function studentOf(kind) {
  const path = studentPath(kind);
  if (!existsSync(path)) {
    throw new Error(`${shown(path)} is missing: the kind .${kind.extension} of the table of kinds has no student `
      + 'for the browser tests.');
  }
  return import(pathToFileURL(path).href);
}

// For each kind of the table, define(kind, value, student) with what its
// student exports as `part` (null where the kind has none, by its own
// word). A student missing, or saying nothing of `part`, is a failing test
// in place of that kind's.
export async function forEachKind(part, define) {
  for (const kind of kinds) {
    let student;
    try {
      student = await studentOf(kind);
    } catch (error) {
      test(`${kind.name}: ${part}`, () => { throw error; });
      continue;
    }
    if (student[part] === undefined) {
      test(`${kind.name}: ${part}`, () => {
        throw new Error(`${shown(studentPath(kind))} exports no "${part}" (kind .${kind.extension}).`);
      });
      continue;
    }
    define(kind, student[part], student);
  }
}
