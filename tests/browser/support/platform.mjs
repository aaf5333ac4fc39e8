// A learning platform in miniature for the SCORM packages: the package is
// converted with the real converter and unpacked, then served over HTTP
// from 127.0.0.1 beside a host page that puts scorm-again's SCORM 1.2
// runtime at window.API, behind a wrapper that records every call, and
// opens the package's launcher in a frame.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { mkdirSync } from 'node:fs';
import { extname, join, normalize, sep } from 'node:path';
import { converter, newWorkDir, openUrl, requireModule } from './browser.mjs';

// The runtime as a plain script: it defines window.Scorm12API.
const runtimeScript = requireModule.resolve('scorm-again/scorm12');

// Converts an exercise file into its package and unpacks it; returns the
// folder holding the package's files.
export function unpackedPackage(exercisePath, extraArguments = []) {
  const dir = newWorkDir();
  const zip = join(dir, 'paquet.zip');
  execFileSync(converter, ['--scorm', ...extraArguments, '-f', '-o', zip, exercisePath], { stdio: 'pipe' });
  const unpacked = join(dir, 'paquet');
  mkdirSync(unpacked);
  execFileSync('unzip', ['-q', zip, '-d', unpacked], { stdio: 'pipe' });
  return unpacked;
}

// Records the calls the package makes; the pass mark the platform gives
// (?mastery=80), what an earlier visit recorded (?earlier=passed,80, and
// ?suspended=its suspend_data) and the visit's mode and credit come from
// the address, none by default. ?api= puts something else than
// a working platform at window.API: an object without its functions
// (without-functions), one whose every function throws (throwing), or the
// platform throwing at the first score it is given (throwing-at-score).
const hostPage = `<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Plate-forme</title>
<script src="/runtime/scorm12.js"></script>
<script>
  const runtime = new Scorm12API({ logLevel: 5, autocommit: false });
  window.calls = [];
  window.commits = []; // what each LMSCommit made known
  runtime.on('LMSCommit', () => {
    const { score, lesson_status } = runtime.cmi.core;
    window.commits.push({ raw: score.raw, status: lesson_status });
  });
  const query = new URLSearchParams(location.search);
  if (query.has('mastery')) runtime.cmi.student_data.mastery_score = query.get('mastery');
  // How the platform lets the student in: ?mode=review, ?credit=no-credit.
  if (query.has('mode')) runtime.cmi.core.lesson_mode = query.get('mode');
  if (query.has('credit')) runtime.cmi.core.credit = query.get('credit');
  if (query.has('earlier')) {
    const [status, raw] = query.get('earlier').split(',');
    runtime.loadFromJSON({ core: { lesson_status: status, score: { raw } } });
  }
  // What the package kept of the student's work at an earlier visit.
  if (query.has('suspended')) runtime.cmi.suspend_data = query.get('suspended');
  const names = ['LMSInitialize', 'LMSFinish', 'LMSGetValue', 'LMSSetValue', 'LMSCommit',
    'LMSGetLastError', 'LMSGetErrorString', 'LMSGetDiagnostic'];
  const fails = {
    none: () => false,
    throwing: () => true,
    'throwing-at-score': (name, [element]) => name === 'LMSSetValue' && element === 'cmi.core.score.raw',
  }[query.get('api') ?? 'none'];
  window.API = query.get('api') === 'without-functions'
    ? { LMSInitialize: 'true', LMSGetValue: null }
    : Object.fromEntries(names.map((name) => [name, (...args) => {
      window.calls.push(name);
      if (fails(name, args)) throw new TypeError('plate-forme en panne');
      return runtime[name](...args);
    }]));
  window.cmi = () => JSON.parse(JSON.stringify(runtime.cmi));
  window.leave = () => { document.getElementById('sco').src = 'about:blank'; };
</script></head>
<body><iframe id="sco" src="/package/index.html" style="width:100%;height:95vh;border:0"></iframe></body></html>`;

// Platforms serve the pages as they are, without naming a character set.
const types = { '.html': 'text/html', '.xml': 'application/xml', '.js': 'text/javascript' };

// Starts the platform on a free port; resolves to its address and a stop.
// A package file named in `held` is sent up to the end of the text given
// for it, the rest only once release(name) is called.
export async function startPlatform(packageDir, held = {}) {
  const releases = {};
  const released = Object.fromEntries(Object.keys(held).map((name) =>
    [name, new Promise((resolve) => { releases[name] = resolve; })]));
  const server = createServer(async (request, response) => {
    const path = new URL(request.url, 'http://127.0.0.1').pathname;
    try {
      if (path === '/favicon.ico') {
        response.writeHead(204);
        response.end();
      } else if (path === '/') {
        response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
        response.end(hostPage);
      } else if (path === '/runtime/scorm12.js') {
        response.writeHead(200, { 'Content-Type': types['.js'] });
        response.end(await readFile(runtimeScript));
      } else if (path.startsWith('/package/')) {
        const file = normalize(join(packageDir, decodeURIComponent(path.slice('/package/'.length))));
        if (!file.startsWith(packageDir + sep)) throw new Error('outside the package');
        const body = await readFile(file);
        response.writeHead(200, { 'Content-Type': types[extname(file)] ?? 'application/octet-stream' });
        const name = file.slice(packageDir.length + 1);
        if (name in held) {
          const end = body.indexOf(held[name]) + held[name].length;
          response.write(body.subarray(0, end));
          await released[name];
          response.end(body.subarray(end));
        } else {
          response.end(body);
        }
      } else {
        throw new Error('not found');
      }
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  return {
    url: `http://127.0.0.1:${port}/`,
    release: (name) => releases[name](),
    stop: () => new Promise((resolve) => {
      server.close(resolve);
      server.closeAllConnections();
    }),
  };
}

// The package of `packageDir` on the platform, in a test `t` whose
// cleanup stops the platform and closes the page whatever the outcome.
// `exercise` drives the exercise page inside the launcher's frame.
export async function openOnPlatform(t, packageDir, query = {}) {
  const platform = await startPlatform(packageDir);
  t.after(platform.stop);
  const consoleErrors = [];
  const opened = await openUrl(`${platform.url}?${new URLSearchParams(query)}`, async (page) => {
    await page.clock.install();
    page.on('console', (message) => message.type() === 'error' && consoleErrors.push(message.text()));
  });
  t.after(opened.close);
  const { page } = opened;
  const exercise = page.frameLocator('#sco').frameLocator('#exercice');
  const exerciseFrame = () => page.frames().find((frame) => frame.url().endsWith('/package/exercice.html'));
  // The launcher follows the page from the end of its load on: the task
  // that completes the document fires the load events too.
  const loaded = () => exerciseFrame().waitForFunction(() => document.readyState === 'complete');
  // A classic page is forms; a page for every screen, its main part.
  await exercise.locator('form, main').first().waitFor();
  await loaded();

  const recorded = () => page.evaluate(() => {
    const { core } = window.cmi();
    return { raw: core.score.raw, status: core.lesson_status };
  });
  return {
    ...opened,
    exercise,
    consoleErrors,
    recorded,
    // The launcher reports as the page's own functions run, and commits
    // what it reported.
    expectRecorded: async (expected) => {
      await page.waitForFunction((want) => {
        const last = window.commits.at(-1);
        return last && last.raw === want.raw && last.status === want.status;
      }, expected, { timeout: 5000 }).catch(() => {});
      assert.deepEqual(await recorded(), expected);
      assert.deepEqual(await page.evaluate(() => window.commits.at(-1)), expected);
    },
    // The launcher's page is gone once its frame shows the blank page.
    leave: async () => {
      await page.evaluate(() => window.leave());
      await page.waitForFunction(() => document.getElementById('sco').contentDocument?.URL === 'about:blank');
    },
    // The frames of the launcher and of the exercise page.
    launcherFrame: () => page.frames().find((frame) => frame.url().endsWith('/package/index.html')),
    exerciseFrame,
    reload: async () => {
      await exerciseFrame().goto(exerciseFrame().url());
      await loaded();
    },
    cmi: () => page.evaluate(() => window.cmi()),
    calls: () => page.evaluate(() => window.calls),
    commits: () => page.evaluate(() => window.commits),
  };
}
