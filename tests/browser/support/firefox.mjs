// Debian's Firefox ESR driven over WebDriver BiDi by puppeteer-core: no
// browser is downloaded, the one of the system is started.
import { existsSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
import { recordErrorsAndAlerts, requireModule } from './browser.mjs';

const puppeteer = requireModule('puppeteer-core');

function findFirefox() {
  const path = process.env.FIREFOX_PATH ?? '/usr/bin/firefox-esr';
  if (!existsSync(path)) throw new Error(`Firefox introuvable : installez le paquet firefox-esr ou donnez FIREFOX_PATH.`);
  return path;
}

let browser;

export async function closeFirefox() {
  await browser?.close();
  browser = undefined;
}

// Opens a page file as a student would; alerts are accepted and recorded
// in `dialogs`, uncaught script errors in `errors`.
export function openInFirefox(pagePath) {
  return openUrlInFirefox(pathToFileURL(pagePath).href);
}

// The same for any address.
export async function openUrlInFirefox(url) {
  browser ??= await puppeteer.launch({
    browser: 'firefox',
    protocol: 'webDriverBiDi',
    executablePath: findFirefox(),
    headless: true,
  });
  const page = await browser.newPage();
  const { errors, dialogs } = recordErrorsAndAlerts(page);
  await page.goto(url);
  const value = (selector) => page.$eval(selector, (input) => input.value);
  return { page, errors, dialogs, value, close: () => page.close() };
}
