// Debian's Chromium, headless, driven by playwright-core from app/web's npm
// packages, for the page tests and the page bench. Each browser gets a fresh
// profile folder of its own, removed when it closes.
'use strict';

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

module.exports = { openBrowser, WEB, CHROMIUM };
