// The page in headless Chromium against the native command-line front end:
//
//   node tests/web/page_test.cjs SITE_DIR NATIVE_REARRANGE
//
// SITE_DIR is a built site (scripts/cross-build.sh web DIR makes DIR/site),
// NATIVE_REARRANGE the host's rearrange. The native runs read their separator
// from locales compiled for this run (tests/support/make_test_locales.sh),
// unless LOCPATH already holds them. PAGE_SCREENSHOT=FILE also writes the
// screenshot there (docs/web.png for the README).
'use strict';

const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test, before, after } = require('node:test');

const { openThePage, serveTheSite, downloadBytes, axeViolations, WEB } = require('./browser.cjs');
const { startServer } = require(path.join(WEB, 'static_server.cjs'));

const [siteArgument, nativeArgument] = process.argv.slice(2);
if (!siteArgument || !nativeArgument) {
  process.stderr.write('usage: node tests/web/page_test.cjs SITE_DIR NATIVE_REARRANGE\n');
  process.exit(2);
}
const SITE = path.resolve(siteArgument);
const NATIVE = path.resolve(nativeArgument);
const ROOT = path.resolve(__dirname, '../..');

// The browser languages and the test locale whose separator matches each.
const LANGUAGES = {
  'de-DE': { locale: 'de_DE.UTF-8', separator: ',' },
  'en-US': { locale: 'en_US.UTF-8', separator: '.' },
  'pl-PL': { locale: 'pl_PL.UTF-8', separator: ',' },
};

// Typed texts; "{s}" is the language's decimal separator, "{o}" the other of
// point and comma. A row with no texts keeps the page's default texts. Rows
// with `only` run under those languages alone (the large documents).
const TYPED_TEXTS = [
  { name: 'the default texts' },
  { name: 'a negative target', target: '-1{s}618033989', tolerance: '0{s}001' },
  { name: 'a break right before the end line', target: '1{s}2', tolerance: '0{s}01' },
  { name: 'target zero, the first break negative', target: '0', tolerance: '0{s}001' },
  { name: 'tolerance one, no decimals', target: '1', tolerance: '1' },
  { name: 'a negative zero', target: '-0', tolerance: '0{s}001' },
  { name: 'blanks, sign and exponents', target: '  +5{s}E-1 ', tolerance: '1e-3' },
  { name: 'a lone separator', target: '{s}', tolerance: '1' },
  { name: 'the positive terms used up', target: '1000', tolerance: '0{s}001' },
  { name: 'the other separator', target: '1{o}5', tolerance: '0{s}001' },
  { name: 'not a number', target: 'abc', tolerance: '0{s}001' },
  { name: 'an empty text', target: '', tolerance: '1' },
  { name: 'a text beyond plain ASCII', target: 'zł', tolerance: '1' },
  { name: 'bad texts in both boxes', target: 'x', tolerance: 'y' },
  { name: 'beyond the double range', target: '1e400', tolerance: '0{s}001' },
  { name: 'tolerance zero', target: '1', tolerance: '0' },
  { name: 'a negative tolerance', target: '1', tolerance: '-0{s}001' },
  { name: 'the worst case', target: '0{s}5', tolerance: '1e-13', only: ['en-US'] },
  { name: 'the largest document', target: '0{s}6299397396', tolerance: '8{s}97e-15', only: ['de-DE'] },
];

// Three ways to press "Calculate !", taken in turn by the rows.
const PRESSES = ['a click', 'Enter in the Number box', 'Enter in the epsilon box'];

const server = serveTheSite(SITE);
let localeFolder;
const madeFolders = [];

function temporaryFolder(prefix) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), prefix));
  madeFolders.push(folder);
  return folder;
}

function hasTestLocales(folder) {
  return Object.values(LANGUAGES).every(({ locale }) => fs.existsSync(path.join(folder, locale)));
}

before(() => {
  assert.ok(fs.existsSync(NATIVE), 'no native rearrange at ' + NATIVE);
  if (process.env.LOCPATH && hasTestLocales(process.env.LOCPATH)) {
    localeFolder = process.env.LOCPATH;
  } else {
    localeFolder = temporaryFolder('riemann-locales-');
    const made = spawnSync('bash', [path.join(ROOT, 'tests/support/make_test_locales.sh'), localeFolder], {
      encoding: 'utf8',
    });
    assert.equal(made.status, 0, 'make_test_locales.sh failed:\n' + made.stderr);
  }
});

after(() => {
  for (const folder of madeFolders) fs.rmSync(folder, { recursive: true, force: true });
});

// ---------------------------------------------------------------------------
// Helpers

function textsFor(row, separator) {
  const other = separator === ',' ? '.' : ',';
  const fill = (text) => text.replaceAll('{s}', separator).replaceAll('{o}', other);
  return { target: fill(row.target), tolerance: fill(row.tolerance) };
}

// One native run in a fresh folder: its exit code, message and both files
// (null for a file it did not write).
function runNative(target, tolerance, locale) {
  const folder = temporaryFolder('riemann-native-');
  const run = spawnSync(NATIVE, ['--', target, tolerance], {
    cwd: folder,
    env: { PATH: process.env.PATH, LOCPATH: localeFolder, LC_ALL: locale },
  });
  const file = (name) => (fs.existsSync(path.join(folder, name)) ? fs.readFileSync(path.join(folder, name)) : null);
  return {
    status: run.status,
    message: run.stderr.toString('utf8').replace(/\n$/, ''),
    tex: file('sum_rearranged.tex'),
    txt: file('suma_r.txt'),
  };
}

// The page in a browser of the given language, its form ready; options as
// openThePage's.
function openPage(language, options = {}) {
  return openThePage(server.url, language, options);
}

async function typeInto(page, selector, text) {
  await page.fill(selector, text);
}

async function pressCalculate(page, how) {
  if (how === 'a click') {
    await page.click('#calculate');
  } else {
    await page.focus(how === 'Enter in the Number box' ? '#tr' : '#tepsilon');
    await page.keyboard.press('Enter');
  }
  await page.waitForSelector('html[data-state="result"], html[data-state="failure"]', { timeout: 60000 });
}

// What the page shows after a press: the failure dialog's text, or the
// summary and the two downloaded files.
async function pageOutcome(page) {
  const state = await page.getAttribute('html', 'data-state');
  if (state === 'failure') {
    return {
      failed: true,
      message: await page.textContent('#failure-text'),
      resultHidden: await page.$eval('#result', (element) => element.hidden),
    };
  }
  return {
    failed: false,
    summary: await page.textContent('#summary'),
    tex: await downloadBytes(page, '#download-tex'),
    txt: await downloadBytes(page, '#download-txt'),
  };
}

async function closeFailure(page) {
  await page.click('#failure-ok');
  await page.waitForSelector('html[data-state="ready"]');
}

// ---------------------------------------------------------------------------
// The typed texts under each language, against the native front end

for (const [language, { locale, separator }] of Object.entries(LANGUAGES)) {
  test('the typed texts under ' + language + ' give the native files and messages', async (t) => {
    const browser = await openPage(language);
    try {
      const defaults = {
        target: await browser.page.inputValue('#tr'),
        tolerance: await browser.page.inputValue('#tepsilon'),
      };
      const rows = TYPED_TEXTS.filter((row) => !row.only || row.only.includes(language));
      for (const [number, row] of rows.entries()) {
        const how = PRESSES[number % PRESSES.length];
        await t.test(row.name + ', pressed by ' + how, async () => {
          const texts = row.target === undefined ? defaults : textsFor(row, separator);
          if (row.target !== undefined) {
            await typeInto(browser.page, '#tr', texts.target);
            await typeInto(browser.page, '#tepsilon', texts.tolerance);
          }
          await pressCalculate(browser.page, how);
          const shown = await pageOutcome(browser.page);
          const native = runNative(texts.target, texts.tolerance, locale);
          if (native.status === 0) {
            assert.equal(shown.failed, false, 'the page failed with: ' + shown.message);
            assert.ok(
              shown.tex.equals(native.tex),
              'sum_rearranged.tex differs from the native one (' +
                shown.tex.length +
                ' bytes against ' +
                native.tex.length +
                ')',
            );
            assert.ok(
              shown.txt.equals(native.txt),
              'suma_r.txt differs: ' + JSON.stringify(shown.txt.toString('latin1')),
            );
            assert.equal(shown.summary + '\r\n', native.txt.toString('latin1'));
          } else {
            assert.equal(native.status, 1);
            assert.equal(
              shown.failed,
              true,
              'the page showed a result where the native run failed with: ' + native.message,
            );
            assert.equal(shown.message, native.message);
            assert.equal(shown.resultHidden, true);
            await closeFailure(browser.page);
          }
        });
      }
      assert.deepEqual(browser.problems, []);
    } finally {
      await browser.close();
    }
  });
}

// ---------------------------------------------------------------------------
// The form

test("the defaults are written with the language's separator, and the page says which it reads with", async (t) => {
  const cases = [
    { language: 'de-DE', target: '1,618033989', tolerance: '0,001', said: /Komma „,“.*de-DE/ },
    { language: 'en-US', target: '1.618033989', tolerance: '0.001', said: /point “\.”.*en-US/ },
    { language: 'pl-PL', target: '1,618033989', tolerance: '0,001', said: /przecinkiem „,”.*pl-PL/ },
    // Arabic (Afghanistan) writes U+066B, two bytes in UTF-8: the point.
    { language: 'ps-AF', target: '1.618033989', tolerance: '0.001', said: /point “\.”.*ps-AF/ },
    // So does Egyptian Arabic, in this Chromium too (checked below).
    { language: 'ar-EG', target: '1.618033989', tolerance: '0.001', said: /point “\.”.*ar-EG/, twoBytes: true },
  ];
  for (const expected of cases) {
    await t.test(expected.language, async () => {
      const browser = await openPage(expected.language);
      try {
        assert.equal(await browser.page.inputValue('#tr'), expected.target);
        assert.equal(await browser.page.inputValue('#tepsilon'), expected.tolerance);
        assert.match(await browser.page.textContent('#separator-note'), expected.said);
        assert.equal(await browser.page.textContent('label[for="tr"]'), 'Number');
        assert.equal(await browser.page.textContent('label[for="tepsilon"]'), 'epsilon');
        assert.equal(await browser.page.textContent('#calculate'), 'Calculate !');
        assert.equal(await browser.page.$('text="The end"'), null);
        if (expected.twoBytes) {
          assert.equal(
            await browser.page.evaluate(
              () => new Intl.NumberFormat().formatToParts(1.5).find((part) => part.type === 'decimal').value,
            ),
            '\u066b',
          );
        }
      } finally {
        await browser.close();
      }
    });
  }
});

test('typing with the keyboard and pressing by mouse and by Enter', async () => {
  const browser = await openPage('en-US');
  const { page } = browser;
  try {
    // The labels name the boxes: a click on a label puts the focus in its box.
    await page.click('label[for="tepsilon"]');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'tepsilon');
    await page.keyboard.press('Control+A');
    await page.keyboard.type('0.01');
    await page.click('label[for="tr"]');
    await page.keyboard.press('Control+A');
    await page.keyboard.type('1.2');
    await page.keyboard.press('Enter');
    await page.waitForSelector('html[data-state="result"]');
    assert.equal(await page.textContent('#summary'), '   input= 1.200000000  suma= 1.205133755   liczba wyrazow:10');

    await page.fill('#tr', '1');
    await page.fill('#tepsilon', '1');
    await page.click('#calculate');
    await page.waitForSelector('html[data-state="result"]');
    assert.match(await page.textContent('#summary'), /liczba wyrazow:3$/);
    assert.deepEqual(browser.problems, []);
  } finally {
    await browser.close();
  }
});

test("a change of the browser's language changes the separator the page reads with", async () => {
  const browser = await openPage('de-DE');
  const { page, context } = browser;
  try {
    assert.equal(await page.inputValue('#tr'), '1,618033989');
    // The languages change through the browser's protocol; Chromium does not
    // broadcast that override, so the test sends the event the browser
    // sends when its language settings change.
    const session = await context.newCDPSession(page);
    const userAgent = await page.evaluate(() => navigator.userAgent);
    await session.send('Emulation.setUserAgentOverride', { userAgent, acceptLanguage: 'en-US,de-DE' });
    assert.equal(await page.evaluate(() => navigator.languages[0]), 'en-US');
    await page.fill('#tepsilon', '0,01'); // typed: stays as typed
    await page.evaluate(() => window.dispatchEvent(new Event('languagechange')));
    assert.match(await page.textContent('#separator-note'), /point “\.”.*en-US/);
    assert.equal(await page.inputValue('#tr'), '1.618033989', 'the untouched default follows the language');
    assert.equal(await page.inputValue('#tepsilon'), '0,01', 'a typed text stays as typed');

    // "0,01" is no number with the point.
    await page.click('#calculate');
    await page.waitForSelector('html[data-state="failure"]');
    assert.equal(await page.textContent('#failure-text'), runNative('1.618033989', '0,01', 'en_US.UTF-8').message);
    await closeFailure(page);

    await page.fill('#tepsilon', '0.01');
    await page.click('#calculate');
    await page.waitForSelector('html[data-state="result"]');
    const native = runNative('1.618033989', '0.01', 'en_US.UTF-8');
    assert.ok((await downloadBytes(page, '#download-tex')).equals(native.tex));

    await session.send('Emulation.setUserAgentOverride', { userAgent, acceptLanguage: 'pl-PL' });
    await page.evaluate(() => window.dispatchEvent(new Event('languagechange')));
    assert.match(await page.textContent('#separator-note'), /przecinkiem „,”.*pl-PL/);
    await page.fill('#tr', '1,5');
    await page.fill('#tepsilon', '0,001');
    await page.click('#calculate');
    await page.waitForSelector('html[data-state="result"]');
    assert.ok((await downloadBytes(page, '#download-txt')).equals(runNative('1,5', '0,001', 'pl_PL.UTF-8').txt));
  } finally {
    await browser.close();
  }
});

// ---------------------------------------------------------------------------
// The failure dialog

test('the failure dialog: text, caption, icon, focus, and closing by Enter, Escape and a click', async (t) => {
  const browser = await openPage('en-US');
  const { page } = browser;
  const closings = [
    { name: 'Enter', close: () => page.keyboard.press('Enter') },
    { name: 'Escape', close: () => page.keyboard.press('Escape') },
    { name: 'a click on OK', close: () => page.click('#failure-ok') },
  ];
  try {
    for (const closing of closings) {
      await t.test('closed by ' + closing.name, async () => {
        await page.fill('#tr', 'abc');
        await page.focus('#tepsilon');
        await page.keyboard.press('Enter');
        await page.waitForSelector('html[data-state="failure"]');
        const dialog = await page.evaluate(() => {
          const element = document.getElementById('failure');
          return {
            open: element.open,
            modal: element.matches(':modal'),
            caption: document.getElementById(element.getAttribute('aria-labelledby')).textContent,
            text: document.getElementById(element.getAttribute('aria-describedby')).textContent,
            buttons: [...element.querySelectorAll('button')].map((button) => button.textContent),
            icon: !!element.querySelector('svg.stop-icon'),
            focus: document.activeElement.id,
          };
        });
        assert.deepEqual(dialog, {
          open: true,
          modal: true,
          caption: 'riemann-series',
          text: "'abc' is not a valid floating point value.",
          buttons: ['OK'],
          icon: true,
          focus: 'failure-ok',
        });
        // The focus stays inside the dialog, and the page behind takes no click.
        for (let tab = 0; tab < 4; ++tab) {
          await page.keyboard.press(tab % 2 ? 'Shift+Tab' : 'Tab');
          const inside = await page.evaluate(() => {
            const active = document.activeElement;
            return active === document.body || active === null || document.getElementById('failure').contains(active);
          });
          assert.ok(inside, 'the focus left the dialog after ' + (tab + 1) + ' Tab presses');
        }
        await page.focus('#failure-ok');
        const behind = await page.locator('#calculate').boundingBox();
        await page.mouse.click(behind.x + behind.width / 2, behind.y + behind.height / 2);
        assert.equal(await page.getAttribute('html', 'data-state'), 'failure');
        assert.equal(
          await page.evaluate(() => document.activeElement.id),
          'failure-ok',
          'a click beside it moved the focus',
        );

        await closing.close();
        await page.waitForSelector('html[data-state="ready"]');
        assert.equal(await page.$eval('#failure', (element) => element.open), false);
        // The key or click that closed the dialog presses nothing else.
        await page.waitForTimeout(300);
        assert.equal(await page.getAttribute('html', 'data-state'), 'ready');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'tepsilon', 'the focus goes back');
        assert.equal(await page.inputValue('#tr'), 'abc', 'the texts stay as typed');
      });
    }
  } finally {
    await browser.close();
  }
});

test('a failure leaves nothing of the run before it on screen', async () => {
  const browser = await openPage('en-US');
  const { page } = browser;
  try {
    await page.click('#calculate');
    await page.waitForSelector('html[data-state="result"]');
    assert.equal(await page.isVisible('#result'), true);
    await page.fill('#tepsilon', '0');
    await page.click('#calculate');
    await page.waitForSelector('html[data-state="failure"]');
    assert.equal(await page.textContent('#failure-text'), 'Floating point division by zero.');
    const leftOver = await page.evaluate(() => ({
      resultHidden: document.getElementById('result').hidden,
      summary: document.getElementById('summary').textContent,
      downloads: [...document.querySelectorAll('#result a[download]')].map((link) => link.getAttribute('href')),
      plot: document.querySelectorAll('#plot canvas').length,
      series: document.getElementById('series').childElementCount,
    }));
    assert.deepEqual(leftOver, { resultHidden: true, summary: '', downloads: ['#', '#'], plot: 0, series: 0 });
    await closeFailure(page);
    assert.equal(await page.isVisible('#result'), false);
  } finally {
    await browser.close();
  }
});

// ---------------------------------------------------------------------------
// The views of a run

test('the counters, the typeset series and the play control for the default texts', async () => {
  const browser = await openPage('en-US');
  const { page } = browser;
  try {
    await page.click('#calculate');
    await page.waitForSelector('html[data-state="result"]');
    const counters = await page.$$eval('#counters div', (groups) =>
      Object.fromEntries(
        groups.map((group) => [group.querySelector('dt').textContent, group.querySelector('dd').textContent]),
      ),
    );
    assert.deepEqual(counters, {
      'Terms written': '18 (the summary counts 19)',
      'Positive terms used': '16',
      'Negative terms used': '2',
      // 1 (up) .. 1+1/3+1/5+1/7 = 1.676 > 1.618 (cross), -1/2 (cross), up to 1/15 (cross), ...
      'Crossings of the target': '5',
      'Runs of positive terms': '3 runs: longest 6, shortest 4, last 6',
      'Runs of negative terms': '2 runs: longest 1, shortest 1, last 1',
      'Final sum': '1.6181306988220232',
      'Final distance to the target': '0.0000967098 (below epsilon, 0.001)',
      'Why the walk ended': 'a crossing of the target landed strictly within epsilon of it',
    });
    // The document's two lines of terms, typeset whole: nothing is left out.
    assert.equal(await page.$$eval('#series .display math', (displays) => displays.length), 2);
    assert.equal(await page.isVisible('#series-nav'), false);
    const mathText = await page.$eval('#series', (series) => series.querySelector('annotation').textContent);
    assert.match(mathText, /^1\.618033989 =\s+\{1 \\over 1\}\+\{1 \\over 3\}/);

    // The whole walk is drawn at once; playing draws it again term by term.
    assert.equal(await page.getAttribute('#plot', 'data-drawn-terms'), '18');
    assert.equal(await page.getAttribute('#play', 'aria-pressed'), 'false');
    await page.selectOption('#speed', '3');
    await page.click('#play');
    assert.equal(await page.getAttribute('#play', 'aria-pressed'), 'true');
    assert.ok(Number(await page.getAttribute('#plot', 'data-drawn-terms')) < 18);
    await page.waitForSelector('#play[aria-pressed="false"]', { timeout: 10000 });
    assert.equal(await page.getAttribute('#plot', 'data-drawn-terms'), '18');
    assert.match(await page.textContent('#play-position'), /^term 18 of 18, sum 1\.61813069882$/);
  } finally {
    await browser.close();
  }
});

test('the worst case (0.5, 1e-13): the plot drawn, the series a page of lines at a time', async () => {
  const browser = await openPage('en-US');
  const { page } = browser;
  try {
    await page.fill('#tr', '0.5');
    await page.fill('#tepsilon', '1e-13');
    await page.click('#calculate');
    await page.waitForSelector('html[data-state="result"]', { timeout: 60000 });
    const terms = Number((await page.textContent('#counters dd')).split(' ')[0].replace(/\u202f/g, ''));
    assert.ok(terms > 80000, 'the worst case wrote ' + terms + ' terms');
    assert.equal(await page.getAttribute('#plot', 'data-drawn-terms'), String(terms));
    // The line of the partial sums is on the canvas in its colour.
    const drawn = await page.$eval('#plot canvas', (canvas) => {
      const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      let line = 0;
      for (let at = 0; at < pixels.length; at += 4) {
        if (pixels[at] === 0x1f && pixels[at + 1] === 0x5f && pixels[at + 2] === 0xbf) line += 1;
      }
      return line;
    });
    assert.ok(drawn > 500, 'only ' + drawn + ' pixels of the partial sums drawn');
    assert.match(await page.getAttribute('#plot', 'aria-describedby'), /plot-text/);
    const groupedTerms = String(terms).replace(/\B(?=(\d{3})+(?!\d))/g, '\u202f');
    assert.match(
      await page.textContent('#plot-text'),
      new RegExp('^Terms 1 to ' + groupedTerms + ' of ' + groupedTerms + ' '),
    );

    // The series a page of lines at a time: the terms a page typesets are
    // those its place names, the pages adjoin, and the last one ends at the
    // last term.
    const place = async () => {
      const numbers = (await page.textContent('#series-place'))
        .replace(/\u202f/g, '')
        .match(/\d+/g)
        .map(Number);
      const typeset = await page.$$eval('#series .display math annotation', (list) =>
        list.reduce((sum, annotation) => sum + annotation.textContent.split('\\over').length - 1, 0),
      );
      const displays = await page.$$eval('#series .display math', (list) => list.length);
      const [firstLine, lastLine, lines, firstTerm, lastTerm, all] = numbers;
      return { firstLine, lastLine, lines, firstTerm, lastTerm, all, typeset, displays };
    };
    const first = await place();
    assert.deepEqual(
      [first.firstLine, first.lastLine, first.firstTerm, first.all, first.displays],
      [1, 10, 1, terms, 10],
    );
    assert.equal(first.typeset, first.lastTerm - first.firstTerm + 1);
    await page.click('#series-next');
    const second = await place();
    assert.deepEqual(
      [second.firstLine, second.lastLine, second.firstTerm, second.displays],
      [11, 20, first.lastTerm + 1, 10],
    );
    assert.equal(second.typeset, second.lastTerm - second.firstTerm + 1);
    await page.click('#series-last');
    const last = await place();
    assert.deepEqual([last.lastLine, last.lastTerm, last.displays], [last.lines, terms, 10]);
    assert.equal(last.typeset, last.lastTerm - last.firstTerm + 1);

    // Zoom: a drag across the plot, the button for the last terms, and a
    // double click or the button for the whole walk.
    const window = async () => ({
      from: Number(await page.getAttribute('#plot', 'data-terms-from')),
      to: Number(await page.getAttribute('#plot', 'data-terms-to')),
    });
    assert.deepEqual(await window(), { from: 1, to: terms });
    await page.locator('#plot').scrollIntoViewIfNeeded();
    const over = await page.locator('#plot .u-over').boundingBox();
    await page.mouse.move(over.x + over.width * 0.6, over.y + over.height / 2);
    await page.mouse.down();
    await page.mouse.move(over.x + over.width * 0.8, over.y + over.height / 2, { steps: 5 });
    await page.mouse.up();
    const dragged = await window();
    assert.ok(dragged.from > 1 && dragged.to < terms && dragged.from < dragged.to, JSON.stringify(dragged));
    await page.dblclick('#plot .u-over');
    assert.deepEqual(await window(), { from: 1, to: terms });
    await page.click('#zoom-end');
    assert.deepEqual(await window(), { from: terms - 100, to: terms });
    await page.click('#zoom-reset');
    assert.deepEqual(await window(), { from: 1, to: terms });
    assert.deepEqual(browser.problems, []);
  } finally {
    await browser.close();
  }
});

// ---------------------------------------------------------------------------
// Never frozen: the core in its worker, superseding presses, the downloads

test("the core runs in a worker: the page itself never loads the core's module", async () => {
  const browser = await openPage('en-US');
  const { page } = browser;
  try {
    await page.fill('#tr', '0.5');
    await page.fill('#tepsilon', '1e-13');
    await page.click('#calculate');
    await page.waitForSelector('html[data-state="result"]', { timeout: 60000 });
    const onThePage = await page.evaluate(() => ({
      module: typeof window.RearrangeModule,
      scripts: [...document.scripts]
        .map((script) => script.src.replace(/^.*\//, ''))
        .filter((name) => name.startsWith('rearrange')),
    }));
    assert.deepEqual(onThePage, { module: 'undefined', scripts: [] });
    assert.ok(
      browser.page.workers().some((worker) => worker.url().endsWith('/core_worker.js')),
      'no core worker',
    );
    assert.deepEqual(browser.problems, []);
  } finally {
    await browser.close();
  }
});

test("where the page cannot compile the core's module, its worker does", async () => {
  const browser = await openPage('en-US', {
    beforeLoad: ({ page }) =>
      page.addInitScript(() => {
        delete WebAssembly.compileStreaming;
      }),
  });
  const { page } = browser;
  try {
    assert.equal(await page.evaluate(() => typeof WebAssembly.compileStreaming), 'undefined');
    await page.click('#calculate');
    await page.waitForSelector('html[data-state="result"]');
    assert.match(await page.textContent('#summary'), /liczba wyrazow:19$/);
  } finally {
    await browser.close();
  }
});

// Holds back the core worker's replies to runs while window.holdingReplies
// is set (until window.releaseTheReplies()), and notes each run the page
// gives a worker (window.runsGiven, the ids): the test then chooses where in
// a run the next press comes, instead of racing a timer.
function holdTheWorkersReplies() {
  window.runsGiven = [];
  window.repliesHeld = [];
  window.holdingReplies = true;
  window.releaseTheReplies = () => {
    window.holdingReplies = false;
    for (const deliver of window.repliesHeld.splice(0)) deliver();
  };
  const wrappers = new WeakMap();
  window.Worker = class extends window.Worker {
    postMessage(message, ...rest) {
      if (message && message.id !== undefined) window.runsGiven.push(message.id);
      return super.postMessage(message, ...rest);
    }
    addEventListener(type, listener, ...rest) {
      if (type !== 'message') return super.addEventListener(type, listener, ...rest);
      const wrapper = (event) => {
        if (event.data && event.data.kind === 'result' && window.holdingReplies) {
          window.repliesHeld.push(() => listener.call(this, event));
        } else {
          listener.call(this, event);
        }
      };
      wrappers.set(listener, wrapper);
      return super.addEventListener(type, wrapper, ...rest);
    }
    removeEventListener(type, listener, ...rest) {
      return super.removeEventListener(type, wrappers.get(listener) || listener, ...rest);
    }
  };
}

// The object URLs the page makes (window.urlsMade) and lets go
// (window.revokedUrls).
function watchTheDownloadUrls() {
  window.urlsMade = [];
  window.revokedUrls = [];
  const make = URL.createObjectURL.bind(URL);
  const revoke = URL.revokeObjectURL.bind(URL);
  URL.createObjectURL = (blob) => {
    const url = make(blob);
    window.urlsMade.push(url);
    return url;
  };
  URL.revokeObjectURL = (url) => {
    window.revokedUrls.push(url);
    revoke(url);
  };
}

// The summaries the page shows, as they change (window.summariesShown).
function watchTheSummaries() {
  window.summariesShown = [];
  new MutationObserver(() => {
    const text = document.getElementById('summary').textContent;
    if (text) window.summariesShown.push(text);
  }).observe(document.getElementById('summary'), { childList: true, characterData: true, subtree: true });
}

// Presses "Calculate !" with the two texts, in the page's own task.
function pressWith(page, target, tolerance) {
  return page.evaluate(
    ([target, tolerance]) => {
      document.getElementById('tr').value = target;
      document.getElementById('tepsilon').value = tolerance;
      document.getElementById('form').requestSubmit();
    },
    [target, tolerance],
  );
}

// Where in the worst case's run the press of 1.2 comes, and how the test
// gets the page there (the worker's replies held back all the while).
const SUPERSEDING = [
  {
    name: 'before the worker is given the run',
    // Both presses in one task: the first run never reaches a worker.
    press: (page) =>
      page.evaluate(() => {
        for (const [target, tolerance] of [
          ['0.5', '1e-13'],
          ['1.2', '0.01'],
        ]) {
          document.getElementById('tr').value = target;
          document.getElementById('tepsilon').value = tolerance;
          document.getElementById('form').requestSubmit();
        }
      }),
    runsGiven: 1,
  },
  {
    name: 'while the worker runs it',
    press: async (page) => {
      await pressWith(page, '0.5', '1e-13');
      await page.waitForFunction(() => window.runsGiven.length === 1);
      await pressWith(page, '1.2', '0.01');
    },
    runsGiven: 2,
  },
  {
    name: 'when its reply has come back but is not yet taken',
    press: async (page) => {
      await pressWith(page, '0.5', '1e-13');
      await page.waitForFunction(() => window.repliesHeld.length === 1, null, { timeout: 60000 });
      await pressWith(page, '1.2', '0.01');
    },
    runsGiven: 2,
  },
];

test("a press during a run supersedes it: only the later run's result is ever shown", async (t) => {
  const native = runNative('1.2', '0.01', 'en_US.UTF-8');
  const summary = native.txt.toString('latin1').replace(/\r\n$/, '');
  for (const row of SUPERSEDING) {
    await t.test(row.name, async () => {
      const browser = await openPage('en-US', {
        beforeLoad: ({ page }) => page.addInitScript(holdTheWorkersReplies),
      });
      const { page, problems } = browser;
      try {
        await page.evaluate(watchTheSummaries);
        await row.press(page);
        assert.equal(await page.getAttribute('html', 'data-state'), 'busy');
        assert.deepEqual(await page.evaluate(() => window.summariesShown), []);
        await page.evaluate(() => window.releaseTheReplies());
        await page.waitForSelector('html[data-state="result"]', { timeout: 60000 });
        assert.equal(await page.evaluate(() => window.runsGiven.length), row.runsGiven);
        assert.ok((await downloadBytes(page, '#download-tex')).equals(native.tex));
        assert.deepEqual(await page.evaluate(() => window.summariesShown), [summary]);
        // The next press works as ever.
        await page.fill('#tr', '1');
        await page.fill('#tepsilon', '1');
        await page.click('#calculate');
        await page.waitForSelector('html[data-state="result"]');
        assert.match(await page.textContent('#summary'), /liczba wyrazow:3$/);
        assert.deepEqual(problems, []);
      } finally {
        await browser.close();
      }
    });
  }
  await t.test('after its summary is shown, while the plot library still loads', async () => {
    const held = [];
    let released = false;
    const browser = await openPage('en-US', {
      beforeLoad: async ({ page, context }) => {
        await context.route(/\/vendor\//, (route) => (released ? route.continue() : held.push(route)));
        await page.addInitScript(watchTheDownloadUrls);
      },
    });
    const { page, problems } = browser;
    try {
      await page.evaluate(watchTheSummaries);
      await pressWith(page, '1.5', '1e-5');
      await page.waitForFunction(() => window.summariesShown.length === 1);
      await pressWith(page, '1.2', '0.01');
      await page.waitForFunction(() => window.summariesShown.length === 2);
      released = true;
      for (const route of held.splice(0)) await route.continue();
      await page.waitForSelector('html[data-state="result"]');
      // Long enough for anything of the first run to have come after it.
      await page.waitForTimeout(500);
      const first = runNative('1.5', '1e-5', 'en_US.UTF-8');
      assert.deepEqual(await page.evaluate(() => window.summariesShown), [
        first.txt.toString('latin1').replace(/\r\n$/, ''),
        summary,
      ]);
      assert.ok((await downloadBytes(page, '#download-tex')).equals(native.tex));
      assert.ok((await downloadBytes(page, '#download-txt')).equals(native.txt));
      // Only the later run's files were made into URLs: none of the first
      // run's is left behind, unrevoked, after it was cleared.
      const urls = await page.evaluate(() => ({
        made: window.urlsMade,
        letGo: window.revokedUrls,
        offered: [document.getElementById('download-tex').href, document.getElementById('download-txt').href],
      }));
      assert.deepEqual(
        urls.made.filter((url) => !urls.letGo.includes(url)),
        urls.offered,
      );
      const terms = Number(/liczba wyrazow:(\d+)$/.exec(summary)[1]) - 1;
      assert.equal((await page.getAttribute('#plot', 'data-last-point')).split(' ')[0], String(terms));
      assert.deepEqual(problems, []);
    } finally {
      await browser.close();
    }
  });
});

test('a text of megabytes: progress while the core reads it, then the message shortened in the dialog', async () => {
  // The core's reply is held back until the progress has been seen: the
  // progress then stays for as long as the test needs to see it, however
  // fast or slow the machine reads the text.
  const browser = await openPage('en-US', {
    beforeLoad: ({ page }) => page.addInitScript(holdTheWorkersReplies),
  });
  const { page } = browser;
  // Each step waits for a state that stays until the test moves on, so no
  // step needs a short limit: on a busy machine the click alone (the page
  // takes the text of megabytes into its address) was seen to take longer
  // than Playwright's 30 s.
  page.setDefaultTimeout(5 * 60 * 1000);
  const length = 5 * 1024 * 1024;
  try {
    await page.evaluate((size) => {
      document.getElementById('tr').value = '7'.repeat(size - 1) + 'x';
    }, length);
    await page.click('#calculate');
    await page.waitForSelector('#progress:not([hidden])');
    assert.equal(await page.getAttribute('html', 'data-state'), 'busy');
    // The core has read the whole text and answered; the answer is not yet taken.
    await page.waitForFunction(() => window.repliesHeld.length === 1);
    assert.equal(await page.isVisible('#progress'), true);
    await page.evaluate(() => window.releaseTheReplies());
    await page.waitForSelector('html[data-state="failure"]');
    assert.equal(await page.isHidden('#progress'), true);
    const shown = await page.textContent('#failure-text');
    const [, head, leftOut, tail] = shown.match(/^(.*) \[… ([\d\u202f]+) characters left out …\] (.*)$/s) || [];
    assert.ok(head && tail, 'not shortened: ' + shown.slice(0, 300));
    // The message is the desktop's: the typed text between apostrophes, and the pieces shown add up to it.
    assert.ok(head.startsWith("'7777"), head.slice(0, 20));
    assert.ok(tail.endsWith("7x' is not a valid floating point value."), tail);
    assert.equal(
      head.length + Number(leftOut.replace(/\u202f/g, '')) + tail.length,
      ("'" + "' is not a valid floating point value.").length + length,
    );
    assert.ok(shown.length < 1000, shown.length + ' characters shown');
    await closeFailure(page);
  } finally {
    await browser.close();
  }
});

test("a press made before the core is ready shows progress, then runs once the core is there and gives the run's files", async () => {
  const held = [];
  let released = false;
  // The core's module is held back: the core cannot be ready until it comes.
  const browser = await openPage('de-DE', {
    beforeLoad: ({ context }) =>
      context.route(/\/rearrange\.wasm$/, (route) => (released ? route.continue() : held.push(route))),
  });
  const { page, problems } = browser;
  try {
    assert.equal(await page.getAttribute('html', 'data-core'), null, 'the core was ready before its module came');
    assert.equal(await page.isEnabled('#calculate'), true);
    await page.evaluate(watchTheSummaries);
    await page.fill('#tr', '1,5');
    await page.fill('#tepsilon', '1e-5');
    await page.click('#calculate');
    await page.waitForSelector('#progress:not([hidden])');
    assert.equal(await page.getAttribute('html', 'data-state'), 'busy');
    assert.ok(held.length > 0, "the core's module was not asked for");

    released = true;
    for (const route of held) await route.continue();
    await page.waitForSelector('html[data-state="result"]', { timeout: 60000 });
    assert.equal(await page.getAttribute('html', 'data-core'), 'ready');
    assert.equal(await page.isHidden('#progress'), true);
    const native = runNative('1,5', '1e-5', 'de_DE.UTF-8');
    const early = await pageOutcome(page);
    assert.ok(early.tex.equals(native.tex), 'the document differs from the native one');
    assert.ok(early.txt.equals(native.txt), 'the summary file differs from the native one');

    // A press with the core at hand gives the same files, and each press showed its result once.
    await pressCalculate(page, 'a click');
    const later = await pageOutcome(page);
    assert.ok(later.tex.equals(early.tex) && later.txt.equals(early.txt));
    const summary = native.txt.toString('latin1').replace(/\r\n$/, '');
    assert.deepEqual(await page.evaluate(() => window.summariesShown), [summary, summary]);
    assert.deepEqual(problems, []);
  } finally {
    released = true;
    for (const route of held) await route.continue().catch(() => {});
    await browser.close();
  }
});

// The form takes a press as soon as form.js has run; the rest of the page
// (page.js) may come later, or not at all.
const LATE_PAGE_CASES = [
  { name: 'page.js late: the press is made once it has come', comes: true },
  { name: 'page.js never comes: the page says so and takes no press', comes: false },
];

test('a press made before the rest of the page has come', async (t) => {
  for (const { name, comes } of LATE_PAGE_CASES) {
    await t.test(name, async () => {
      const held = [];
      const browser = await openPage('en-US', {
        until: '#calculate:not([disabled])',
        beforeLoad: ({ context }) => context.route(/\/page\.js$/, (route) => held.push(route)),
      });
      const { page } = browser;
      try {
        await page.fill('#tr', '1.5');
        await page.fill('#tepsilon', '1e-5');
        await page.click('#calculate');
        assert.equal(await page.getAttribute('html', 'data-state'), 'loading', 'page.js ran while held');
        for (const route of held.splice(0)) await (comes ? route.continue() : route.abort());
        if (comes) {
          await page.waitForSelector('html[data-state="result"]');
          const native = runNative('1.5', '1e-5', 'en_US.UTF-8');
          assert.ok((await downloadBytes(page, '#download-txt')).equals(native.txt));
        } else {
          await page.waitForSelector('#calculate[disabled]');
          assert.match(
            await page.textContent('#status'),
            /^The page could not load its own code \(.+\): reload it to try again\.$/,
          );
        }
      } finally {
        await browser.close();
      }
    });
  }
});

test("a download taken before the plot and the typesetter have loaded gives the run's bytes", async () => {
  // The libraries are asked for once the core is ready: held from the start.
  const held = [];
  let released = false;
  const browser = await openPage('de-DE', {
    beforeLoad: ({ context }) =>
      context.route(/\/vendor\//, (route) => (released ? route.continue() : held.push(route))),
  });
  const { page } = browser;
  try {
    await page.fill('#tr', '1,5');
    await page.fill('#tepsilon', '1e-5');
    await page.click('#calculate');
    await page.waitForSelector('#result:not([hidden])');
    assert.equal(await page.getAttribute('html', 'data-state'), 'busy', 'the libraries came through');
    const native = runNative('1,5', '1e-5', 'de_DE.UTF-8');
    assert.ok((await downloadBytes(page, '#download-tex')).equals(native.tex));
    assert.ok((await downloadBytes(page, '#download-txt')).equals(native.txt));
    released = true;
    for (const route of held) await route.continue();
    await page.waitForSelector('html[data-state="result"]');
  } finally {
    await browser.close();
  }
});

test('the downloads of a run are let go when the next press clears it', async () => {
  const browser = await openPage('en-US', { beforeLoad: ({ page }) => page.addInitScript(watchTheDownloadUrls) });
  const { page } = browser;
  try {
    await page.click('#calculate');
    await page.waitForSelector('html[data-state="result"]');
    const first = [await page.getAttribute('#download-tex', 'href'), await page.getAttribute('#download-txt', 'href')];
    assert.ok(
      first.every((url) => url.startsWith('blob:')),
      first.join(' '),
    );
    assert.deepEqual(await page.evaluate(() => window.revokedUrls), []);
    await page.fill('#tr', 'abc');
    await page.click('#calculate');
    await page.waitForSelector('html[data-state="failure"]');
    assert.deepEqual((await page.evaluate(() => window.revokedUrls)).sort(), [...first].sort());
    await closeFailure(page);
  } finally {
    await browser.close();
  }
});

// ---------------------------------------------------------------------------
// In the reader's words

test("the page's own texts in the browser's language, the window's labels and messages as the desktop's", async (t) => {
  const cases = [
    {
      language: 'en-US',
      lang: 'en',
      heading: 'Riemann series theorem',
      counter: 'Final sum',
      finalSum: '1.6181306988220232',
      band: '1.618033989 ± 0.001',
      help: 'Type a number in “Number”',
      play: 'Play the walk',
    },
    {
      language: 'de-DE',
      lang: 'de',
      heading: 'Riemannscher Umordnungssatz',
      counter: 'Endsumme',
      finalSum: '1,6181306988220232',
      band: '1,618033989 ± 0,001',
      help: 'Geben Sie in „Number“ eine Zahl ein',
      play: 'Den Weg abspielen',
    },
    {
      language: 'pl-PL',
      lang: 'pl',
      heading: 'Twierdzenie Riemanna o szeregach',
      counter: 'Suma końcowa',
      finalSum: '1,6181306988220232',
      band: '1,618033989 ± 0,001',
      help: 'Wpisz liczbę w polu „Number”',
      play: 'Odtwórz drogę',
    },
    // A language the page has no texts in: English, with that language's separator.
    {
      language: 'fr-FR',
      lang: 'en',
      heading: 'Riemann series theorem',
      counter: 'Final sum',
      finalSum: '1,6181306988220232',
      band: '1,618033989 ± 0,001',
      help: 'Type a number in “Number”',
      play: 'Play the walk',
    },
  ];
  for (const expected of cases) {
    await t.test(expected.language, async () => {
      const browser = await openPage(expected.language);
      const { page } = browser;
      try {
        assert.equal(await page.getAttribute('html', 'lang'), expected.lang);
        assert.equal(await page.textContent('h1'), expected.heading);
        assert.equal(await page.inputValue('#language'), expected.lang);
        await page.click('#calculate');
        await page.waitForSelector('html[data-state="result"]');
        const counters = await page.$$eval('#counters div', (groups) =>
          Object.fromEntries(
            groups.map((group) => [group.querySelector('dt').textContent, group.querySelector('dd').textContent]),
          ),
        );
        assert.equal(counters[expected.counter], expected.finalSum);
        const caption = await page.textContent('#plot-text');
        assert.ok(caption.includes(expected.band), caption);
        assert.equal(await page.getByRole('button', { name: expected.play, exact: true }).count(), 1);
        // The window's labels, the summary and the desktop's message are never translated.
        assert.deepEqual(
          [
            await page.textContent('label[for="tr"]'),
            await page.textContent('label[for="tepsilon"]'),
            await page.textContent('#calculate'),
          ],
          ['Number', 'epsilon', 'Calculate !'],
        );
        assert.match(
          await page.textContent('#summary'),
          /^ {3}input= 1\.618033989 {2}suma= 1\.618130699 {3}liczba wyrazow:19$/,
        );
        await page.fill('#tr', 'abc');
        await page.click('#calculate');
        await page.waitForSelector('html[data-state="failure"]');
        assert.equal(await page.textContent('#failure-text'), "'abc' is not a valid floating point value.");
        assert.ok(
          (await page.textContent('#failure-help')).startsWith(expected.help),
          await page.textContent('#failure-help'),
        );
        await closeFailure(page);
        assert.deepEqual(browser.problems, []);
      } finally {
        await browser.close();
      }
    });
  }
});

test("the language switch: the texts follow at once, the separator stays the browser's, the choice is kept", async () => {
  const browser = await openPage('de-DE');
  const { page } = browser;
  try {
    // Built from the list of languages, each named in itself.
    assert.deepEqual(
      await page.$$eval('#language option', (options) => options.map((o) => [o.value, o.lang, o.textContent])),
      [
        ['en', 'en', 'English'],
        ['de', 'de', 'Deutsch'],
        ['pl', 'pl', 'Polski'],
      ],
    );
    assert.equal(await page.inputValue('#language'), 'de');
    await page.click('#calculate');
    await page.waitForSelector('html[data-state="result"]');
    await page.selectOption('#language', 'pl');
    assert.equal(await page.textContent('h1'), 'Twierdzenie Riemanna o szeregach');
    assert.equal(await page.getAttribute('html', 'lang'), 'pl');
    assert.equal(await page.textContent('#counters dt'), 'Zapisane wyrazy', 'the result shown follows too');
    assert.match(await page.textContent('#separator-note'), /przecinkiem „,”.*de-DE/);
    await page.selectOption('#language', 'en');
    assert.equal(await page.textContent('#counters dt'), 'Terms written');
    assert.match(await page.textContent('#separator-note'), /comma “,”.*de-DE/);
    // Reloaded, the address brings the run back, in the language chosen.
    await page.reload();
    await page.waitForSelector('html[data-state="result"]');
    assert.equal(await page.textContent('h1'), 'Riemann series theorem');
    assert.equal(await page.textContent('#counters dt'), 'Terms written');
    assert.equal(await page.inputValue('#tr'), '1,618033989');
  } finally {
    await browser.close();
  }
});

test("one line of help under the desktop's message says what was wrong and what to type", async (t) => {
  const cases = [
    {
      language: 'en-US',
      target: '1',
      tolerance: '0',
      message: 'Floating point division by zero.',
      help: 'epsilon must be above zero: type a small positive number such as 0.001.',
    },
    {
      language: 'de-DE',
      target: '1',
      tolerance: '0',
      message: 'Floating point division by zero.',
      help: 'Die Toleranz epsilon muss größer als null sein: Geben Sie eine kleine positive Zahl ein, etwa 0,001.',
    },
    {
      language: 'de-DE',
      target: '0.5',
      tolerance: '0,001',
      message: "'0.5' is not a valid floating point value.",
      help: 'In der Sprache dieses Browsers schreibt man Zahlen mit Komma: Geben Sie 0,5 ein.',
    },
    {
      language: 'en-US',
      target: '1',
      tolerance: '0,01',
      message: "'0,01' is not a valid floating point value.",
      help: 'This browser’s language reads numbers with a point: type 0.01.',
    },
    {
      language: 'pl-PL',
      target: '',
      tolerance: '0,001',
      message: "'' is not a valid floating point value.",
      help: 'Pole „Number” jest puste: wpisz liczbę, na przykład 1,5.',
    },
    {
      language: 'en-US',
      target: '1',
      tolerance: '-0.001',
      message: 'Invalid floating point operation.',
      help: 'epsilon must be above zero, not negative: type for example 0.001.',
    },
    {
      language: 'en-US',
      target: '1e400',
      tolerance: '0.001',
      message: 'Floating point overflow.',
      help: 'This number is beyond the largest a double holds (about 1.8e308): type a smaller one.',
    },
  ];
  const browsers = {};
  try {
    for (const row of cases) {
      await t.test(row.language + ': ' + row.target + ' and ' + row.tolerance, async () => {
        browsers[row.language] = browsers[row.language] || (await openPage(row.language));
        const { page } = browsers[row.language];
        await page.fill('#tr', row.target);
        await page.fill('#tepsilon', row.tolerance);
        await page.click('#calculate');
        await page.waitForSelector('html[data-state="failure"]');
        const locale = LANGUAGES[row.language].locale;
        assert.equal(runNative(row.target, row.tolerance, locale).message, row.message);
        assert.equal(await page.textContent('#failure-text'), row.message);
        assert.equal(await page.textContent('#failure-help'), row.help);
        await closeFailure(page);
      });
    }
  } finally {
    for (const browser of Object.values(browsers)) await browser.close();
  }
});

test('the explanations beside a result, and the reachable targets by the boxes computed by the core', async () => {
  const browser = await openPage('en-US');
  const { page } = browser;
  const explained = () => page.$$eval('#explanations p', (lines) => lines.map((line) => line.dataset.explains));
  try {
    await page.fill('#tr', '10');
    await page.fill('#tepsilon', '0.001');
    await page.click('#calculate');
    await page.waitForSelector('html[data-state="result"]');
    assert.deepEqual(await explained(), ['count', 'labels', 'ran-out']);
    // The walk towards 10 takes every positive term it may: its final sum is the reachable magnitude.
    const finalSum = Number(await page.textContent('#counters div:nth-child(7) dd'));
    const largest = String(Number(finalSum.toPrecision(3)));
    assert.equal(largest, '6.39');
    assert.ok(
      (await page.textContent('#reach')).includes('from about −' + largest + ' to ' + largest + ' '),
      await page.textContent('#reach'),
    );
    assert.ok(
      (await page.textContent('#explanations [data-explains="ran-out"]')).includes('above about ' + largest + '.'),
    );

    await page.fill('#tr', '-1.5');
    await page.click('#calculate');
    await page.waitForSelector('html[data-state="result"]');
    assert.deepEqual(await explained(), ['count', 'labels', 'negative', 'crossings']);
    await page.fill('#tr', '0.5');
    await page.fill('#tepsilon', '1e-13');
    await page.click('#calculate');
    await page.waitForSelector('html[data-state="result"]', { timeout: 60000 });
    // Its last positive run crossed the target before the negative terms ran out.
    assert.deepEqual(await explained(), ['count', 'labels', 'ran-out', 'crossings']);
    assert.match(await page.textContent('#explanations [data-explains="ran-out"]'), /^The negative terms ran out/);
  } finally {
    await browser.close();
  }
});

// ---------------------------------------------------------------------------
// A link that brings the run back

test('an address with the two texts fills the boxes and presses; Copy link gives it back', async () => {
  const browser = await openThePage(server.url + '#target=0.5&epsilon=1e-13&decimal=point', 'de-DE', {
    beforeLoad: ({ context }) =>
      context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: new URL(server.url).origin }),
    until: 'html[data-state="result"]',
    timeout: 60000,
  });
  const { page, context } = browser;
  try {
    assert.deepEqual([await page.inputValue('#tr'), await page.inputValue('#tepsilon')], ['0,5', '1e-13']);
    const native = runNative('0,5', '1e-13', 'de_DE.UTF-8');
    assert.ok((await downloadBytes(page, '#download-txt')).equals(native.txt));

    // A press writes its texts into the address; Copy link copies it.
    await page.fill('#tr', '+1,5');
    await page.fill('#tepsilon', '0,01');
    await page.click('#calculate');
    await page.waitForSelector('html[data-state="result"]');
    assert.equal(new URL(page.url()).hash, '#target=%2B1.5&epsilon=0.01&decimal=point');
    await page.click('#copy-link');
    await page.waitForFunction(() => document.getElementById('link-copied').textContent !== '');
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), page.url());

    // That link, opened again, brings the same run back.
    const again = await context.newPage();
    await again.goto(page.url());
    await again.waitForSelector('html[data-state="result"]');
    assert.equal(await again.textContent('#summary'), await page.textContent('#summary'));
    assert.deepEqual([await again.inputValue('#tr'), await again.inputValue('#tepsilon')], ['+1,5', '0,01']);

    // A changed address presses again.
    await again.evaluate(() => {
      location.hash = '#target=1&epsilon=1&decimal=point';
    });
    await again.waitForFunction(() => /liczba wyrazow:3$/.test(document.getElementById('summary').textContent));
  } finally {
    await browser.close();
  }
});

// A link's texts with the reader's separator in the boxes, pressed at once,
// and its files.
async function openTheLink(link, language) {
  const browser = await openThePage(link, language, {
    until: 'html[data-state="result"], html[data-state="failure"]',
    timeout: 60000,
  });
  const { page } = browser;
  try {
    return {
      texts: { target: await page.inputValue('#tr'), tolerance: await page.inputValue('#tepsilon') },
      ...(await pageOutcome(page)),
    };
  } finally {
    await browser.close();
  }
}

// What the native front end gives for the texts under the language's locale,
// against what the page showed.
function assertTheNativeOutcome(shown, texts, language) {
  const native = runNative(texts.target, texts.tolerance, LANGUAGES[language].locale);
  if (native.status !== 0) {
    assert.equal(shown.failed, true, 'the page showed a result where the native run failed: ' + native.message);
    assert.equal(shown.message, native.message);
    return;
  }
  assert.equal(shown.failed, false, 'the page failed with: ' + shown.message);
  assert.ok(shown.tex.equals(native.tex), 'sum_rearranged.tex differs from the native one');
  assert.ok(shown.txt.equals(native.txt), 'suma_r.txt differs: ' + shown.txt.toString('latin1'));
}

test('a link made in English, German or Polish gives the same files opened in each of them', async (t) => {
  const typed = { target: '-0{s}75', tolerance: '2{s}5e-3' };
  for (const [author, { separator }] of Object.entries(LANGUAGES)) {
    await t.test('made under ' + author, async (t) => {
      const browser = await openPage(author, {
        beforeLoad: ({ context }) =>
          context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: new URL(server.url).origin }),
      });
      let link;
      let made;
      try {
        const { page } = browser;
        const texts = textsFor(typed, separator);
        await typeInto(page, '#tr', texts.target);
        await typeInto(page, '#tepsilon', texts.tolerance);
        await pressCalculate(page, 'a click');
        made = await pageOutcome(page);
        await page.click('#copy-link');
        await page.waitForFunction(() => document.getElementById('link-copied').textContent !== '');
        link = await page.evaluate(() => navigator.clipboard.readText());
        assert.equal(link, page.url());
      } finally {
        await browser.close();
      }
      for (const [reader, { separator: readerSeparator }] of Object.entries(LANGUAGES)) {
        await t.test('opened under ' + reader, async () => {
          const opened = await openTheLink(link, reader);
          assert.deepEqual(opened.texts, textsFor(typed, readerSeparator));
          assertTheNativeOutcome(opened, opened.texts, reader);
          assert.ok(opened.tex.equals(made.tex) && opened.txt.equals(made.txt), "not the author's files");
        });
      }
      // The same link from every author.
      assert.equal(new URL(link).hash, '#target=-0.75&epsilon=2.5e-3&decimal=point');
    });
  }
});

test("today's links still open where their texts can be read; a link's failure stays the author's", async (t) => {
  const cases = [
    {
      name: "a German teacher's link, in English",
      hash: '#target=0,6299397396&epsilon=8,97e-15',
      language: 'en-US',
      texts: { target: '0.6299397396', tolerance: '8.97e-15' },
    },
    {
      name: 'an English link, in German',
      hash: '#target=0.5&epsilon=1e-13',
      language: 'de-DE',
      texts: { target: '0,5', tolerance: '1e-13' },
    },
    {
      name: 'a Polish link, in Polish',
      hash: '#target=1,2&epsilon=0,01',
      language: 'pl-PL',
      texts: { target: '1,2', tolerance: '0,01' },
    },
    {
      name: 'a text that reads with neither separator, as it stands',
      hash: '#target=1,2,3&epsilon=0.01',
      language: 'en-US',
      texts: { target: '1,2,3', tolerance: '0.01' },
    },
    {
      // Typed under a comma as "1.5", which does not read there.
      name: 'a link of a failure, in German',
      hash: '#target=1,5&epsilon=0.01&decimal=point',
      language: 'de-DE',
      texts: { target: '1.5', tolerance: '0,01' },
    },
  ];
  for (const row of cases) {
    await t.test(row.name, async () => {
      const opened = await openTheLink(server.url + row.hash, row.language);
      assert.deepEqual(opened.texts, row.texts);
      assertTheNativeOutcome(opened, row.texts, row.language);
    });
  }
});

test('the boxes take the minus sign "−" (U+2212) as "-", and the note under them says so', async (t) => {
  const cases = [
    { language: 'en-US', target: '\u22121', tolerance: '0.001', read: { target: '-1', tolerance: '0.001' } },
    { language: 'de-DE', target: '\u22120,5', tolerance: '1e\u22123', read: { target: '-0,5', tolerance: '1e-3' } },
    // A failure echoes the text as read.
    { language: 'pl-PL', target: '\u2212x', tolerance: '0,001', read: { target: '-x', tolerance: '0,001' } },
  ];
  const notes = { 'en-US': /“−”.*“-”/, 'de-DE': /„−“.*„-“/, 'pl-PL': /„−”.*„-”/ };
  for (const row of cases) {
    await t.test(row.language + ': ' + row.target + ' with ' + row.tolerance, async () => {
      const browser = await openPage(row.language);
      const { page } = browser;
      try {
        await typeInto(page, '#tr', row.target);
        await typeInto(page, '#tepsilon', row.tolerance);
        await pressCalculate(page, 'a click');
        assertTheNativeOutcome(await pageOutcome(page), row.read, row.language);
        assert.doesNotMatch(decodeURIComponent(new URL(page.url()).hash), /\u2212/);
        assert.match(await page.textContent('#separator-note'), notes[row.language]);
      } finally {
        await browser.close();
      }
    });
  }
});

test("the starting points, in the reader's separator, fill the boxes and press", async (t) => {
  const cases = [
    { language: 'en-US', link: 'the worst case 0.5 with 1e-13', target: '0.5', tolerance: '1e-13' },
    {
      language: 'de-DE',
      link: 'das längste Dokument 0,6299397396 mit 8,97e-15',
      target: '0,6299397396',
      tolerance: '8,97e-15',
    },
    { language: 'pl-PL', link: 'ln 2 (zwykła kolejność)', target: '0,6931471806', tolerance: '0,001' },
    { language: 'en-US', link: '-1', target: '-1', tolerance: '0.001' },
  ];
  for (const row of cases) {
    await t.test(row.language + ': ' + row.link, async () => {
      const browser = await openPage(row.language);
      const { page } = browser;
      try {
        await page.click('#starting-points a:text-is("' + row.link + '")');
        await page.waitForSelector('html[data-state="result"]', { timeout: 60000 });
        assert.deepEqual(
          [await page.inputValue('#tr'), await page.inputValue('#tepsilon')],
          [row.target, row.tolerance],
        );
        const native = runNative(row.target, row.tolerance, LANGUAGES[row.language].locale);
        assert.equal(native.status, 0);
        assert.ok((await downloadBytes(page, '#download-txt')).equals(native.txt));
      } finally {
        await browser.close();
      }
    });
  }
});

// ---------------------------------------------------------------------------
// Offline and installable

// The page with its offline copy made: the service worker active and in
// control of the page.
async function openWithTheOfflineCopy(url, language = 'en-US') {
  const browser = await openThePage(url, language);
  await browser.page.click('#calculate');
  await browser.page.waitForSelector('html[data-state="result"]');
  await browser.page.evaluate(() => navigator.serviceWorker.ready);
  await browser.page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  return browser;
}

test('after one visit the page works offline: reloaded, it presses and offers the native files', async () => {
  const browser = await openWithTheOfflineCopy(server.url, 'de-DE');
  const { page, context } = browser;
  try {
    const manifest = await page.evaluate(async () =>
      (await fetch(document.querySelector('link[rel="manifest"]').href)).json(),
    );
    assert.equal(manifest.start_url, './');
    assert.ok(manifest.icons.length > 0);
    await context.setOffline(true);
    await page.reload();
    await page.waitForSelector('html[data-state="ready"], html[data-state="result"]');
    await page.fill('#tr', '1,2');
    await page.fill('#tepsilon', '0,01');
    await page.click('#calculate');
    await page.waitForSelector('html[data-state="result"]');
    const native = runNative('1,2', '0,01', 'de_DE.UTF-8');
    assert.ok((await downloadBytes(page, '#download-tex')).equals(native.tex));
    assert.equal(
      (await page.$$eval('#series .display math', (displays) => displays.length)) > 0,
      true,
      'not typeset offline',
    );
    assert.equal((await page.$$eval('#plot canvas', (canvases) => canvases.length)) > 0, true, 'no plot offline');
  } finally {
    await browser.close();
  }
});

test('a repeat visit transfers a few kilobytes', async () => {
  const site = temporaryFolder('riemann-site-');
  fs.cpSync(SITE, site, { recursive: true });
  const ownServer = await startServer({ root: site, gzip: true });
  const browser = await openWithTheOfflineCopy(ownServer.url);
  const { page } = browser;
  try {
    const before = ownServer.log.length;
    await page.reload();
    await page.waitForSelector('html[data-state="ready"], html[data-state="result"]');
    await page.waitForLoadState('networkidle');
    const repeat = ownServer.log.slice(before);
    const bytes = repeat.reduce((sum, entry) => sum + entry.bytes, 0);
    assert.ok(bytes <= 5000, 'a repeat visit sent ' + bytes + ' bytes: ' + repeat.map((entry) => entry.path).join(' '));
  } finally {
    await browser.close();
    await ownServer.close();
  }
});

// The served site changed: another mark on its <main>, and the service
// worker with another version (the same files kept). Returns the version.
function changeTheSite(site, mark) {
  const index = path.join(site, 'index.html');
  fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace(/<main[^>]*>/, '<main data-version="' + mark + '">'));
  const worker = path.join(site, 'sw.js');
  const version = 'version-' + mark;
  const stamped = fs
    .readFileSync(worker, 'utf8')
    .replace(/^const VERSION = .*;$/m, 'const VERSION = "' + version + '";');
  assert.match(stamped, new RegExp(version));
  fs.writeFileSync(worker, stamped);
  return version;
}

test("a new version says so, in the page's language, and opens at a click or at the next visit", async (t) => {
  const site = temporaryFolder('riemann-site-');
  fs.cpSync(SITE, site, { recursive: true });
  const ownServer = await startServer({ root: site });
  const browser = await openWithTheOfflineCopy(ownServer.url, 'de-DE');
  const { page } = browser;
  const notice = '#new-version';
  try {
    const address = page.url();
    assert.match(new URL(address).hash, /^#target=/);
    assert.equal(await page.isVisible(notice), false, 'a notice before any new version');

    await t.test('the notice at the return visit, and its button loads the new version', async () => {
      const version = changeTheSite(site, 'two');
      await page.reload();
      await page.waitForSelector(notice, { state: 'visible', timeout: 30000 });
      // The page itself is still the kept one, whole.
      assert.equal(await page.$('main[data-version="two"]'), null);
      assert.equal(
        await page.textContent(notice + ' [data-text="newVersion"]'),
        'Eine neue Version dieser Seite ist da; beim nächsten Besuch erscheint sie von selbst.',
      );
      await page.click('#new-version-reload:text-is("Jetzt laden")');
      await page.waitForSelector('main[data-version="two"]', { timeout: 30000 });
      await page.waitForSelector('html[data-state="result"]', { timeout: 60000 });
      assert.equal(page.url(), address, 'the run is not in the address any more');
      assert.equal(await page.isVisible(notice), false);
      await page.waitForFunction(
        async (expected) => (await caches.keys()).join() === 'riemann-series-' + expected,
        version,
        { timeout: 30000 },
      );
    });

    await t.test('a reader who does nothing gets it at the next visit', async () => {
      const version = changeTheSite(site, 'three');
      await page.reload();
      await page.waitForSelector(notice, { state: 'visible', timeout: 30000 });
      assert.equal(await page.$('main[data-version="three"]'), null);
      await page.reload();
      await page.waitForSelector('main[data-version="three"]', { timeout: 30000 });
      await page.waitForSelector('html[data-state="result"]', { timeout: 60000 });
      assert.equal(page.url(), address);
      assert.equal(await page.isVisible(notice), false);
      await page.waitForFunction(
        async (expected) => (await caches.keys()).join() === 'riemann-series-' + expected,
        version,
        { timeout: 30000 },
      );
    });
    assert.deepEqual(browser.problems, []);
  } finally {
    await browser.close();
    await ownServer.close();
  }
});

// The size of a PNG the page serves, and whether its corner is opaque.
async function pngOf(page, href) {
  return page.evaluate(async (address) => {
    const response = await fetch(address);
    const bitmap = await createImageBitmap(await response.blob());
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    return {
      type: response.headers.get('content-type'),
      width: bitmap.width,
      height: bitmap.height,
      cornerAlpha: context.getImageData(0, 0, 1, 1).data[3],
    };
  }, href);
}

test("installable: PNG icons of 192 and 512 pixels, one maskable, an id, theme colours and an apple-touch-icon; Chromium's check passes", async () => {
  const browser = await openWithTheOfflineCopy(server.url);
  const { page, context } = browser;
  try {
    const devtools = await context.newCDPSession(page);
    const { installabilityErrors } = await devtools.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const { errors } = await devtools.send('Page.getAppManifest');
    assert.deepEqual(errors, []);

    const manifest = await page.evaluate(async () =>
      (await fetch(document.querySelector('link[rel="manifest"]').href)).json(),
    );
    assert.equal(manifest.id, './');
    const pngs = manifest.icons.filter((icon) => icon.type === 'image/png');
    for (const icon of pngs) {
      const png = await pngOf(page, icon.src);
      assert.equal(png.type, 'image/png', icon.src);
      assert.equal(png.width + 'x' + png.height, icon.sizes, icon.src);
      // A maskable icon is drawn to its edges; the others keep their clear corners.
      assert.equal(png.cornerAlpha, icon.purpose === 'maskable' ? 255 : 0, icon.src);
    }
    const sizes = (purpose) => pngs.filter((icon) => (icon.purpose || 'any') === purpose).map((icon) => icon.sizes);
    assert.deepEqual(sizes('any').sort(), ['192x192', '512x512']);
    assert.deepEqual(sizes('maskable'), ['512x512']);

    const themes = await page.$$eval('meta[name="theme-color"]', (metas) =>
      metas.map((meta) => [meta.media, meta.content]),
    );
    assert.deepEqual(themes.map(([media]) => media).sort(), [
      '(prefers-color-scheme: dark)',
      '(prefers-color-scheme: light)',
    ]);
    for (const [, colour] of themes) assert.match(colour, /^#[0-9a-f]{6}$/);

    const touch = await page.getAttribute('link[rel="apple-touch-icon"]', 'href');
    const png = await pngOf(page, touch);
    assert.deepEqual([png.type, png.width, png.height, png.cornerAlpha], ['image/png', 180, 180, 255]);
  } finally {
    await browser.close();
  }
});

test('opened from a file, the page says in one sentence how to serve it', async (t) => {
  const cases = [
    { language: 'en-US', said: /^Opened as a file, this page cannot run: serve its folder over HTTP.*\.$/ },
    { language: 'de-DE', said: /^Als Datei geöffnet kann diese Seite nicht laufen: .*\.$/ },
  ];
  for (const row of cases) {
    await t.test(row.language, async () => {
      const browser = await openThePage('file://' + path.join(SITE, 'index.html'), row.language, {
        until: 'html[data-state="file"]',
      });
      try {
        assert.match(await browser.page.textContent('#status'), row.said);
        assert.equal(await browser.page.isDisabled('#calculate'), true);
      } finally {
        await browser.close();
      }
    });
  }
});

// ---------------------------------------------------------------------------
// Accessibility, requests, screenshot

test('axe-core finds no violation with nothing, a result and a failure shown', async (t) => {
  const browser = await openPage('de-DE');
  const { page } = browser;
  try {
    await t.test('nothing shown', async () => assert.deepEqual(await axeViolations(page), []));
    await page.click('#calculate');
    await page.waitForSelector('html[data-state="result"]');
    await t.test('a result shown', async () => assert.deepEqual(await axeViolations(page), []));
    await page.fill('#tr', 'abc');
    await page.click('#calculate');
    await page.waitForSelector('html[data-state="failure"]');
    await t.test('a failure shown', async () => assert.deepEqual(await axeViolations(page), []));
  } finally {
    await browser.close();
  }
});

test("axe-core finds no violation in the page's languages, with help, explanations and a link copied", async (t) => {
  const browser = await openPage('pl-PL');
  const { page } = browser;
  try {
    await t.test('Polish, nothing shown', async () => assert.deepEqual(await axeViolations(page), []));
    await page.fill('#tr', '-10');
    await page.click('#calculate');
    await page.waitForSelector('html[data-state="result"]');
    await page.click('#copy-link');
    await page.waitForFunction(() => document.getElementById('link-copied').textContent !== '');
    await t.test('a negative target that ran out, explained, and the link', async () =>
      assert.deepEqual(await axeViolations(page), []),
    );
    await page.selectOption('#language', 'de');
    await page.fill('#tr', '0.5');
    await page.click('#calculate');
    await page.waitForSelector('html[data-state="failure"]');
    await t.test('German, a failure with its help line', async () => assert.deepEqual(await axeViolations(page), []));
  } finally {
    await browser.close();
  }
});

// The core's module held back until `release` is called: the page's core is
// not ready until then.
function holdTheCore(context) {
  const held = [];
  let released = false;
  const ready = context.route(/\/rearrange\.wasm$/, (route) => (released ? route.continue() : held.push(route)));
  return {
    ready,
    release: async () => {
      released = true;
      for (const route of held.splice(0)) await route.continue();
    },
  };
}

test("no request leaves the page's origin; the libraries come once the core is ready, or the form is used", async () => {
  let core;
  const browser = await openPage('pl-PL', {
    beforeLoad: ({ context }) => {
      core = holdTheCore(context);
      return core.ready;
    },
  });
  const { page, requests } = browser;
  const libraries = () => requests.filter((url) => url.includes('/vendor/'));
  try {
    const origin = new URL(server.url).origin;
    await page.waitForTimeout(500);
    assert.deepEqual(libraries(), [], 'a library loaded before the core was ready or the form used');
    await core.release();
    await page.waitForSelector('html[data-core="ready"]');
    await page.waitForFunction(() => typeof katex !== 'undefined' && typeof uPlot !== 'undefined');
    assert.equal(await page.getAttribute('html', 'data-state'), 'ready', 'no press was made');
    await page.click('#calculate');
    await page.waitForSelector('html[data-state="result"]');
    await page.waitForLoadState('networkidle');
    assert.ok(requests.some((url) => url.endsWith('/vendor/katex/katex.min.js')));
    assert.ok(requests.some((url) => url.endsWith('/vendor/uplot/uPlot.iife.min.js')));
    const elsewhere = requests.filter(
      (url) => !url.startsWith('blob:') && !url.startsWith('data:') && new URL(url).origin !== origin,
    );
    assert.deepEqual(elsewhere, []);
  } finally {
    await browser.close();
  }
});

// KaTeX's stylesheet makes the browser lay out all the page's text again:
// applied ahead of a result only while the boxes are short, as a text of
// tens of thousands of characters makes that layout slow.
const TYPESETTER_STYLE_CASES = [
  { name: 'texts of a usual length', target: '0,5', appliedAhead: true },
  { name: 'a text of 20000 characters', target: '7'.repeat(20000), appliedAhead: false },
];

test("KaTeX's stylesheet is applied at the form's first use only while the boxes are short", async (t) => {
  for (const { name, target, appliedAhead } of TYPESETTER_STYLE_CASES) {
    await t.test(name, async () => {
      // The core held back, so that the first use of the form, not the
      // core's readiness, starts the libraries.
      let core;
      const browser = await openPage('de-DE', {
        beforeLoad: ({ context }) => {
          core = holdTheCore(context);
          return core.ready;
        },
      });
      const { page } = browser;
      const styleApplied = () =>
        page.evaluate(() => document.querySelector('link[rel="stylesheet"][href$="katex.min.css"]') !== null);
      try {
        await page.evaluate((text) => {
          document.getElementById('tr').value = text;
        }, target);
        await page.focus('#tr'); // the form's first use: the libraries load and warm up
        await page.waitForFunction(() => typeof katex !== 'undefined');
        if (appliedAhead) {
          await page.waitForFunction(
            () => document.querySelector('link[rel="stylesheet"][href$="katex.min.css"]') !== null,
          );
        } else {
          await page.waitForTimeout(500); // the warm-up's steps after KaTeX's script are a few tasks
          assert.equal(await styleApplied(), false, 'applied with a long text in a box');
        }
        assert.equal(await page.getAttribute('html', 'data-state'), 'ready', 'no press was made');
      } finally {
        await browser.close();
      }
    });
  }
});

test('a screenshot of a result', async () => {
  const browser = await openPage('en-US');
  const { page } = browser;
  try {
    await page.fill('#tr', '1.5');
    await page.fill('#tepsilon', '1e-5');
    await page.click('#calculate');
    await page.waitForSelector('html[data-state="result"]');
    await page.waitForLoadState('networkidle');
    await page.evaluate(() => document.fonts.ready);
    const file = path.join(temporaryFolder('riemann-screenshot-'), 'web.png');
    await page.screenshot({ path: file, fullPage: true });
    const png = fs.readFileSync(file);
    assert.equal(png.subarray(1, 4).toString('latin1'), 'PNG');
    if (process.env.PAGE_SCREENSHOT) fs.copyFileSync(file, process.env.PAGE_SCREENSHOT);
  } finally {
    await browser.close();
  }
});
