// The page on narrow screens and with large text, in headless Chromium: at
// 320 and 390 CSS pixels, in English, German and Polish, with the browser's
// default font size at 100 % and at 200 %, after a run of the worst case
// (the table of sign changes and the plots filled), nothing is wider than
// the screen and no text is clipped by its own box, except inside a region
// that scrolls sideways and says so: a region or group that takes the focus
// (so that keys scroll it) and whose name or description says that it
// scrolls. axe-core finds nothing at 200 % text.
//
//   node tests/web/layout_test.cjs SITE_DIR
//
// 200 % text is the reader's own setting, not a zoom: the browser's default
// font sizes set twice as large through the DevTools protocol
// (Page.setFontSizes, what a browser's "font size" setting changes), so that
// the layout width stays the phone's and only the text, and what is sized in
// rem or em, grows. LAYOUT_SCREENSHOTS=DIR keeps pictures of the table and
// of the plots' keys and buttons at 390 px in German and Polish there.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');

const { openThePage, serveTheSite, axeViolations } = require('./browser.cjs');

const [siteArgument] = process.argv.slice(2);
if (!siteArgument) {
  process.stderr.write('usage: node tests/web/layout_test.cjs SITE_DIR\n');
  process.exit(2);
}
const SITE = path.resolve(siteArgument);
const SCREENSHOTS = process.env.LAYOUT_SCREENSHOTS;

const server = serveTheSite(SITE);

const WIDTHS = [320, 390];
// The worst case in each language's own separator, and the word with which
// a region says, in that language, that it scrolls sideways.
const LANGUAGES = [
  { locale: 'en-US', target: '0.5', tolerance: '1e-13', scrolls: /scroll/i },
  { locale: 'de-DE', target: '0,5', tolerance: '1e-13', scrolls: /scroll/i },
  { locale: 'pl-PL', target: '0,5', tolerance: '1e-13', scrolls: /przewij/i },
];
// Chromium's own defaults (16 and 13 px), and twice them.
const TEXT_SIZES = [
  { name: '100 % text', standard: 16, fixed: 13 },
  { name: '200 % text', standard: 32, fixed: 26 },
];

function openPhone(locale, width, size) {
  const setTheFontSizes = async ({ context, page }) => {
    const session = await context.newCDPSession(page);
    await session.send('Page.setFontSizes', { fontSizes: { standard: size.standard, fixed: size.fixed } });
  };
  return openThePage(server.url, locale, {
    viewport: { width, height: 760 },
    hasTouch: true,
    isMobile: true,
    deviceScaleFactor: 2,
    beforeLoad: setTheFontSizes,
  });
}

async function run(page, language) {
  await page.fill('#tr', language.target);
  await page.fill('#tepsilon', language.tolerance);
  await page.click('#calculate');
  await page.waitForSelector('html[data-state="result"]', { timeout: 120000 });
}

const nextFrames = (page) =>
  page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));

// Everything the page lays out that reaches past the screen's edges or is
// clipped by its own box, outside regions that say they scroll; with the
// page's own width and the table's, for the report.
function whatSticksOut(page, width, scrollWord) {
  return page.evaluate(
    ({ width, scrollWord }) => {
      const says = new RegExp(scrollWord, 'i');
      const textOf = (ids) =>
        (ids || '')
          .split(/\s+/)
          .filter(Boolean)
          .map((id) => (document.getElementById(id) || {}).textContent || '')
          .join(' ');
      const saysItScrolls = (element) => {
        const overflow = getComputedStyle(element).overflowX;
        if (overflow !== 'auto' && overflow !== 'scroll') return false;
        if (!element.hasAttribute('tabindex') || element.tabIndex < 0) return false;
        if (!['region', 'group'].includes(element.getAttribute('role'))) return false;
        const words = [
          element.getAttribute('aria-label') || '',
          textOf(element.getAttribute('aria-labelledby')),
          textOf(element.getAttribute('aria-describedby')),
        ].join(' ');
        return says.test(words);
      };
      const insideAScrollingRegion = (element) => {
        for (let up = element.parentElement; up; up = up.parentElement) if (saysItScrolls(up)) return true;
        return false;
      };
      const name = (element) =>
        element.tagName.toLowerCase() +
        (element.id ? '#' + element.id : '') +
        (typeof element.className === 'string' && element.className
          ? '.' + element.className.split(' ').join('.')
          : '');
      const text = (element) => (element.textContent || '').trim().replace(/\s+/g, ' ').slice(0, 40);
      const found = [];
      for (const element of document.body.querySelectorAll('*')) {
        const box = element.getBoundingClientRect();
        if (box.width === 0 || box.height === 0) continue;
        if (insideAScrollingRegion(element) || element.closest('.visually-hidden')) continue;
        if (box.right > width + 0.5 || box.left < -0.5) {
          found.push({
            element: name(element),
            text: text(element),
            left: Math.round(box.left),
            right: Math.round(box.right),
          });
          continue;
        }
        const overflow = getComputedStyle(element).overflowX;
        if (overflow !== 'visible' && !saysItScrolls(element) && element.scrollWidth > element.clientWidth + 1) {
          found.push({
            element: name(element),
            text: text(element),
            clipped: element.scrollWidth - element.clientWidth,
          });
        }
      }
      const table = document.querySelector('#changes-window table');
      return {
        found,
        page: document.documentElement.scrollWidth,
        table: table ? Math.round(table.getBoundingClientRect().width) : null,
      };
    },
    { width, scrollWord: scrollWord.source },
  );
}

// A picture of what lies between the top of one element and the bottom of
// another, the whole width of the screen. The screen is made as tall as the
// picture first (its width, and so the layout, stays), since a picture of
// the whole page at twice the density is taller than Chromium draws.
async function keepAPicture(page, file, fromSelector, toSelector) {
  const { width, height } = page.viewportSize();
  const box = await page.evaluate(
    ({ fromSelector, toSelector }) => {
      const top = document.querySelector(fromSelector).getBoundingClientRect().top + window.scrollY - 6;
      const bottom = document.querySelector(toSelector).getBoundingClientRect().bottom + window.scrollY + 6;
      return { top, height: Math.ceil(bottom - top) };
    },
    { fromSelector, toSelector },
  );
  await page.setViewportSize({ width, height: Math.max(height, box.height) });
  await page.evaluate((top) => window.scrollTo(0, top), box.top);
  await nextFrames(page);
  const top = await page.evaluate((top) => top - window.scrollY, box.top);
  await page.screenshot({ path: file, clip: { x: 0, y: top, width, height: box.height } });
  await page.setViewportSize({ width, height });
}

for (const language of LANGUAGES) {
  for (const size of TEXT_SIZES) {
    test(language.locale + ', ' + size.name + ': nothing wider than the screen at 320 and 390 px', async (t) => {
      for (const width of WIDTHS) {
        await t.test(width + ' px', async () => {
          const browser = await openPhone(language.locale, width, size);
          const { page } = browser;
          try {
            const root = await page.evaluate(() => parseFloat(getComputedStyle(document.documentElement).fontSize));
            assert.equal(root, size.standard, 'the default font size did not take');
            await run(page, language);
            await page.evaluate(() => document.fonts.ready);
            await nextFrames(page);
            const shown = await whatSticksOut(page, width, language.scrolls);
            t.diagnostic(width + ' px: page ' + shown.page + ' px, table ' + shown.table + ' px');
            assert.deepEqual(
              shown.found,
              [],
              'the page is ' + shown.page + ' px wide, the table ' + shown.table + ' px',
            );

            // The last rows of the table, whose terms are the largest.
            const scrolled = await page.$eval(
              '#changes-window',
              (element) =>
                new Promise((resolve) => {
                  element.addEventListener(
                    'scroll',
                    () => requestAnimationFrame(() => requestAnimationFrame(() => resolve(element.scrollTop))),
                    { once: true },
                  );
                  element.scrollTop = element.scrollHeight;
                }),
            );
            assert.ok(scrolled > 0, 'the table did not scroll');
            const atTheEnd = await whatSticksOut(page, width, language.scrolls);
            t.diagnostic(width + ' px, the last rows: table ' + atTheEnd.table + ' px');
            assert.deepEqual(atTheEnd.found, [], 'at the last rows the table is ' + atTheEnd.table + ' px wide');

            // The series, whose lines are laid out once they come into view.
            await page.$eval('#series', (element) => element.scrollIntoView());
            await nextFrames(page);
            const series = await whatSticksOut(page, width, language.scrolls);
            assert.deepEqual(series.found, [], 'with the series in view the page is ' + series.page + ' px wide');

            if (size.standard > 16) assert.deepEqual(await axeViolations(page), []);

            if (SCREENSHOTS && width === 390 && language.locale !== 'en-US') {
              await page.$eval('#changes-window', (element) => (element.scrollTop = 0));
              await nextFrames(page);
              const stem = path.join(SCREENSHOTS, language.locale + '-390-' + size.standard + 'px-');
              await keepAPicture(page, stem + 'table.png', '#changes-heading', '.table-actions');
              await keepAPicture(page, stem + 'plots.png', '.plot-key', '#plot-keys');
              await keepAPicture(page, stem + 'form.png', '.language-switch', '#form');
              assert.ok(fs.statSync(stem + 'table.png').size > 0);
            }
            assert.deepEqual(browser.problems, []);
          } finally {
            await browser.close();
          }
        });
      }
    });
  }
}
