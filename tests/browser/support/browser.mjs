// Shared helpers of the browser tests: convert an exercise with the real
// converter, then open the page from the file system in Debian's Chromium,
// as a student would, recording alerts and uncaught script errors.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, writeFileSync, existsSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, dirname, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
export const fixturesDir = resolve(here, '../../fixtures');

// The npm packages live in the build folder (scripts/install-browser-deps.sh),
// not beside these files, so they are loaded from there.
const modulesDir = process.env.LEXIMA_BROWSER_MODULES ?? resolve(here, '../../../build/tests/browser');
export const requireModule = createRequire(join(modulesDir, 'package.json'));
const { chromium } = requireModule('playwright-core');

export const converter = process.env.LEXIMA_CONVERTER
  ?? resolve(here, '../../../build/bin/tavrona-lexima-convert');

function findChromium() {
  if (process.env.CHROMIUM_PATH) return process.env.CHROMIUM_PATH;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch { /* try the next name */ }
  }
  throw new Error('Chromium introuvable : installez le paquet chromium ou donnez CHROMIUM_PATH.');
}

// Windows-1252 bytes 0x80-0x9F; the rest of the code page is Latin-1.
const high = [0x20AC, 0x81, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
  0x2039, 0x0152, 0x8D, 0x017D, 0x8F, 0x90, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D, 0x017E, 0x0178];

export function encodeCp1252(text) {
  return Buffer.from([...text].map((c) => {
    const code = c.codePointAt(0);
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return code;
    const index = high.indexOf(code);
    if (index < 0) throw new Error(`not in Windows-1252: ${c}`);
    return 0x80 + index;
  }));
}

export function decodeCp1252(bytes) {
  return String.fromCodePoint(...[...bytes].map((b) => (b >= 0x80 && b < 0xA0 ? high[b - 0x80] : b)));
}

export function newWorkDir() {
  return mkdtempSync(join(tmpdir(), 'lexima-browser-'));
}

// Writes an exercise file from its lines (each followed by CR LF).
export function writeExercise(dir, fileName, lines) {
  const path = join(dir, fileName);
  writeFileSync(path, encodeCp1252(lines.map((l) => `${l}\r\n`).join('')));
  return path;
}

// Runs the converter on an exercise file; returns the page's path.
export function convert(exercisePath) {
  const pagePath = exercisePath.replace(/\.[^.]+$/, '.HTML');
  execFileSync(converter, ['-f', '-o', pagePath, exercisePath], { stdio: 'pipe' });
  if (!existsSync(pagePath)) throw new Error(`no page written for ${exercisePath}`);
  return pagePath;
}

export function convertLines(fileName, lines) {
  return convert(writeExercise(newWorkDir(), fileName, lines));
}

let browser;

export async function launchBrowser() {
  const isRoot = process.getuid?.() === 0;
  browser = await chromium.launch({
    executablePath: findChromium(),
    headless: true,
    // Chromium's sandbox cannot run as root; everywhere else it stays on.
    chromiumSandbox: !isRoot,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
  return browser;
}

// The one browser of a test file, launched on first use.
export async function sharedBrowser() {
  if (!browser) await launchBrowser();
  return browser;
}

export async function closeBrowser() {
  await browser?.close();
  browser = undefined;
}

// Uncaught script errors and the texts of accepted alerts, as they come;
// playwright and puppeteer pages speak the same events.
export function recordErrorsAndAlerts(page) {
  const errors = [];
  const dialogs = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('dialog', async (dialog) => {
    dialogs.push(dialog.message());
    await dialog.accept();
  });
  return { errors, dialogs };
}

// Opens a page file; alerts are accepted and recorded in `dialogs`,
// uncaught script errors in `errors`.
export async function openPage(pagePath) {
  return openUrl(pathToFileURL(pagePath).href);
}

// The same for any address, before which `prepare(page)` may set up the
// page (a fake clock, say).
export async function openUrl(url, prepare = async () => {}) {
  if (!browser) await launchBrowser();
  const context = await browser.newContext();
  const page = await context.newPage();
  const { errors, dialogs } = recordErrorsAndAlerts(page);
  await prepare(page);
  await page.goto(url);
  return { page, errors, dialogs, close: () => context.close() };
}
