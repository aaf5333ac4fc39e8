// What the tests of the adaptive pages share: convert with --adaptive, open
// the page as a phone (390 x 844, touch) or a desktop, drive it by role and
// accessible name, and check what every adaptive page promises: axe-core
// finds nothing critical or serious, nothing scrolls sideways at 360 and
// 390 px, no request leaves the page, and window.leximaScore.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
import {
  converter, newWorkDir, recordErrorsAndAlerts, requireModule, sharedBrowser, writeExercise,
} from './browser.mjs';
import { openInFirefox } from './firefox.mjs';

export const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
export const desktop = { viewport: { width: 1280, height: 800 } };

// The converter's adaptive page of an exercise file, beside it.
export function convertAdaptive(exercisePath, extraArguments = []) {
  const pagePath = exercisePath.replace(/\.[^.]+$/, '.HTML');
  execFileSync(converter, ['--adaptive', '-f', '-o', pagePath, ...extraArguments, exercisePath], { stdio: 'pipe' });
  if (!existsSync(pagePath)) throw new Error(`no adaptive page written for ${exercisePath}`);
  return pagePath;
}

export function adaptiveFromLines(fileName, lines) {
  return convertAdaptive(writeExercise(newWorkDir(), fileName, lines));
}

// Opens the page in Chromium as `device` (phone or desktop). Every request
// but the page's own file is recorded in `requests` (and refused), script
// errors in `errors`, alerts (which an adaptive page never shows) in
// `dialogs`; `scoreEvents()` counts the "leximascore" events so far.
export async function openAdaptive(pagePath, device = phone) {
  const context = await (await sharedBrowser()).newContext(device);
  const url = pathToFileURL(pagePath).href;
  const requests = [];
  await context.route('**/*', (route) => {
    if (route.request().url() === url) return route.continue();
    requests.push(route.request().url());
    return route.abort();
  });
  await context.addInitScript(() => {
    window.leximaScoreEvents = 0;
    window.addEventListener('leximascore', () => { window.leximaScoreEvents += 1; });
  });
  const page = await context.newPage();
  page.on('request', (request) => {
    if (request.url() !== url && !requests.includes(request.url())) requests.push(request.url());
  });
  const { errors, dialogs } = recordErrorsAndAlerts(page);
  await page.goto(url);
  const scoreEvents = () => page.evaluate(() => window.leximaScoreEvents);
  return { page, errors, dialogs, requests, scoreEvents, close: () => context.close() };
}

// What the page tells the launcher: { score, complete }.
export function platformScore(page) {
  return page.evaluate(() => ({ score: window.leximaScore.score(), complete: window.leximaScore.complete() }));
}

// The text of the one live region, no-break spaces (added to repeat a
// message) left out.
export async function announcement(page) {
  const text = await page.getByRole('status').textContent();
  return text.replace(/\u00a0+$/, '');
}

const axeSource = readFileSync(requireModule.resolve('axe-core/axe.min.js'), 'utf8');

// axe-core, injected inline (no request), on the page as it stands.
export async function assertAccessible(page) {
  await page.addScriptTag({ content: axeSource });
  const violations = await page.evaluate(async () => {
    // eslint-disable-next-line no-undef
    const results = await axe.run(document, { resultTypes: ['violations'] });
    return results.violations.filter((v) => v.impact === 'critical' || v.impact === 'serious')
      .map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
  assert.deepEqual(violations, []);
}

// Laid out at the window's width (not shrunk from a desktop's), and nothing
// wider than the window, at 360 and at 390 CSS px, and at 640 (a desktop
// window of 1280 at 200 %).
export async function assertNoSidewaysScroll(page) {
  const before = page.viewportSize();
  for (const width of [360, 390, 640]) {
    await page.setViewportSize({ width, height: 844 });
    const sizes = await page.evaluate(() => ({
      scroll: document.documentElement.scrollWidth, inner: window.innerWidth,
    }));
    assert.equal(sizes.inner, width);
    assert.ok(sizes.scroll <= sizes.inner, `${width} px: ${sizes.scroll} px wide for ${sizes.inner}`);
  }
  await page.setViewportSize(before);
}

// Every control the student can use is at least 44 x 44 CSS px (its label
// counting for a radio button, as a tap on it chooses it), but those that
// `smaller` names by a selector, which want at least the size it gives.
export async function assertTargetsLargeEnough(page, smaller = {}) {
  const small = await page.evaluate((smaller) => {
    const targets = [...document.querySelectorAll('button, input, a, select, textarea')];
    // A control hidden until it is wanted (the accent bar) is no target yet.
    return targets.filter((target) => target.checkVisibility()).flatMap((target) => {
      const box = (target.closest('label') ?? target).getBoundingClientRect();
      const exception = Object.keys(smaller).find((selector) => target.matches(selector));
      const least = exception ? smaller[exception] : 44;
      return box.width >= least && box.height >= least ? [] : [`${target.outerHTML.slice(0, 80)}: ${box.width}x${box.height}`];
    });
  }, smaller);
  assert.deepEqual(small, []);
}

// Every text the student reads, and every field's, in 16 CSS px or more.
export async function assertTextAtLeast16px(page) {
  const small = await page.evaluate(() => {
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    const holders = [...document.querySelectorAll('input, button')];
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      if (node.textContent.trim() && node.parentElement.tagName !== 'SCRIPT') holders.push(node.parentElement);
    }
    return holders.flatMap((element) => {
      const size = parseFloat(getComputedStyle(element).fontSize);
      return size >= 16 ? [] : [`${element.outerHTML.slice(0, 60)}: ${size}px`];
    });
  });
  assert.deepEqual(small, []);
}

// Every Tab stop of the page, on a desktop (1280 x 900), a small phone
// (360 x 640) and a desktop at 400 % (320 x 256): the control with the
// focus lies wholly in the window, and nothing that stays in place while
// the page scrolls (sticky or fixed) lies over it, but what holds it.
export async function assertFocusNeverHidden(page) {
  const before = page.viewportSize();
  for (const [width, height] of [[1280, 900], [360, 640], [320, 256]]) {
    await page.setViewportSize({ width, height });
    await page.evaluate(() => {
      document.activeElement?.blur();
      window.scrollTo(0, 0);
    });
    const hidden = [];
    let first;
    for (let n = 0; n < 400; n++) {
      await page.keyboard.press('Tab');
      const stop = await page.evaluate(() => {
        const target = document.activeElement;
        if (!target || target === document.body) return null;
        const box = target.getBoundingClientRect();
        const inWindow = box.top >= 0 && box.bottom <= window.innerHeight && box.left >= 0 && box.right <= window.innerWidth;
        const over = [...document.querySelectorAll('body *')].filter((e) => {
          const { position } = getComputedStyle(e);
          if ((position !== 'sticky' && position !== 'fixed') || e.contains(target)) return false;
          const r = e.getBoundingClientRect();
          return r.bottom > box.top && r.top < box.bottom && r.right > box.left && r.left < box.right && r.height > 0;
        });
        const name = `${target.tagName} ${target.getAttribute('aria-label') ?? target.textContent.slice(0, 20)}`;
        return { name, hidden: !inWindow || over.length > 0, at: Math.round(box.top) };
      });
      if (!stop) break;
      if (first === undefined) first = stop.name;
      else if (stop.name === first) break;
      if (stop.hidden) hidden.push(`${width}x${height}: ${stop.name} at ${stop.at}`);
    }
    assert.deepEqual(hidden, []);
  }
  await page.setViewportSize(before);
}

// What a page for every screen owes the student at the end of a run, at
// the window's size: nothing serious for axe, no sideways scroll, text and
// targets large enough (`smaller` as for assertTargetsLargeEnough), no
// control hidden when it has the focus, no request, no dialog, no script
// error.
export async function assertFitForEveryScreen(s, smaller = {}) {
  await assertAccessible(s.page);
  await assertNoSidewaysScroll(s.page);
  await assertFocusNeverHidden(s.page);
  await assertTextAtLeast16px(s.page);
  await assertTargetsLargeEnough(s.page, smaller);
  assert.deepEqual(s.requests, []);
  assert.deepEqual(s.dialogs, []);
  assert.deepEqual(s.errors, []);
}

// What a keyboard run leaves: the focus visible where it stands, nothing
// serious for axe, no request, no script error.
export async function assertKeyboardRunClean(s) {
  const focusRing = await s.page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle);
  assert.equal(focusRing, 'solid');
  await assertAccessible(s.page);
  assert.deepEqual(s.requests, []);
  assert.deepEqual(s.errors, []);
}

// Presses Tab (Shift+Tab when backwards) until the locator has the focus.
export async function tabTo(page, locator, { backwards = false, limit = 400 } = {}) {
  for (let n = 0; n < limit; n++) {
    if (await locator.evaluate((element) => element === document.activeElement)) return;
    await page.keyboard.press(backwards ? 'Shift+Tab' : 'Tab');
  }
  throw new Error(`Tab never reached ${locator}`);
}

// Firefox ESR over WebDriver BiDi: the same page, to be run by keyboard.
export async function openAdaptiveInFirefox(pagePath) {
  const opened = await openInFirefox(pagePath);
  const { page } = opened;
  // The element that puppeteer's ARIA query finds for this role and name.
  const byRole = async (role, name) => {
    const found = await page.$(`::-p-aria([name="${name}"][role="${role}"])`);
    if (!found) throw new Error(`no ${role} named ${name}`);
    return found;
  };
  const tabToElement = async (element, limit = 400) => {
    for (let n = 0; n < limit; n++) {
      if (await page.evaluate((e) => e === document.activeElement, element)) return;
      await page.keyboard.press('Tab');
    }
    throw new Error('Tab never reached the element');
  };
  const score = () => page.evaluate(() => ({ score: window.leximaScore.score(), complete: window.leximaScore.complete() }));
  const announced = () => page.$eval('[role="status"]', (region) => region.textContent.replace(/\u00a0+$/, ''));
  return { ...opened, byRole, tabToElement, score, announced };
}
