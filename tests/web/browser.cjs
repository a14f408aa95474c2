// Debian's Chromium, headless, driven by playwright-core from app/web's npm
// packages, for the page tests and the page bench. Each browser gets a fresh
// profile folder of its own, removed when it closes. For the tests, the
// set-up they share: the site served for a test file, a page opened in a
// browser of one language, a download's bytes, and axe-core's findings.
'use strict';

const assert = require('assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');

const WEB = path.resolve(__dirname, '../../app/web');
const { chromium } = require(path.join(WEB, 'node_modules/playwright-core'));

const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';

// Quiet and offline apart from the page: no GPU, no QUIC, no first-run
// pages, no background requests, no component or sync downloads.
const CHROMIUM_FLAGS = [
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

// A browser whose one context reads the given language (navigator.languages,
// Accept-Language, Intl's default). Resolves to {context, page, close()}.
// serviceWorkers: 'allow' (the default) or 'block'. Other options go to the
// context as they are (hasTouch, isMobile, deviceScaleFactor, colorScheme,
// reducedMotion, ...).
async function openBrowser(
  language,
  { viewport = { width: 1100, height: 900 }, serviceWorkers = 'allow', ...more } = {},
) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'riemann-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: CHROMIUM,
    headless: true,
    args: CHROMIUM_FLAGS,
    locale: language,
    viewport,
    acceptDownloads: true,
    serviceWorkers,
    ...more,
  });
  const page = context.pages()[0] || (await context.newPage());
  return {
    context,
    page,
    close: async () => {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

const READY = 'html[data-state="ready"]';

// The page at `address` (the site's URL, with its #part if any) in a fresh
// browser of the given language, once the page matches `until` (the form
// ready, unless told otherwise; within `timeout` ms if given). Resolves to
// openBrowser's {context, page, close()} with `problems`, the errors the
// page threw, and `requests`, every URL it asked for. beforeLoad(browser)
// runs before the page is opened (init scripts, routes, permissions, font
// sizes); the other options go to openBrowser.
async function openThePage(address, language, { until = READY, timeout, beforeLoad, ...options } = {}) {
  const browser = await openBrowser(language, options);
  const requests = [];
  const problems = [];
  browser.context.on('request', (request) => requests.push(request.url()));
  browser.page.on('pageerror', (error) => problems.push(error.message));
  try {
    if (beforeLoad) await beforeLoad(browser);
    await browser.page.goto(address);
    await browser.page.waitForSelector(until, timeout === undefined ? {} : { timeout });
  } catch (error) {
    await browser.close();
    throw error;
  }
  return { ...browser, requests, problems };
}

// The built site served on 127.0.0.1 while the tests of one file run: its
// `url` is there from the first test on.
function serveTheSite(site) {
  const { before, after } = require('node:test');
  const { startServer } = require(path.join(WEB, 'static_server.cjs'));
  const served = {
    server: null,
    get url() {
      return this.server.url;
    },
  };
  before(async () => {
    assert.ok(fs.existsSync(path.join(site, 'index.html')), 'no index.html in ' + site);
    served.server = await startServer({ root: site });
  });
  after(async () => {
    if (served.server) await served.server.close();
  });
  return served;
}

// The bytes of the download a click on `selector` gives, under the name
// the link's download attribute asks for.
async function downloadBytes(page, selector) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click(selector)]);
  assert.equal(download.suggestedFilename(), await page.getAttribute(selector, 'download'));
  return fs.readFileSync(await download.path());
}

// What axe-core finds in the page as it is: one {id, help, nodes} a rule
// broken.
async function axeViolations(page) {
  const source = fs.readFileSync(path.join(WEB, 'node_modules/axe-core/axe.min.js'), 'utf8');
  await page.evaluate(source + '\n;undefined');
  return page.evaluate(async () => {
    const results = await window.axe.run(document);
    return results.violations.map((violation) => ({
      id: violation.id,
      help: violation.help,
      nodes: violation.nodes.map((node) => node.target.join(' ')),
    }));
  });
}

module.exports = { openBrowser, openThePage, serveTheSite, downloadBytes, axeViolations, WEB, CHROMIUM };
