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

const { openBrowser, WEB } = require('./browser.cjs');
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

let server;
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

before(async () => {
  assert.ok(fs.existsSync(path.join(SITE, 'index.html')), 'no index.html in ' + SITE);
  assert.ok(fs.existsSync(NATIVE), 'no native rearrange at ' + NATIVE);
  if (process.env.LOCPATH && hasTestLocales(process.env.LOCPATH)) {
    localeFolder = process.env.LOCPATH;
  } else {
    localeFolder = temporaryFolder('riemann-locales-');
    const made = spawnSync('bash', [path.join(ROOT, 'tests/support/make_test_locales.sh'), localeFolder],
      { encoding: 'utf8' });
    assert.equal(made.status, 0, 'make_test_locales.sh failed:\n' + made.stderr);
  }
  server = await startServer({ root: SITE });
});

after(async () => {
  if (server) await server.close();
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

async function openPage(language) {
  const browser = await openBrowser(language);
  const requests = [];
  browser.context.on('request', (request) => requests.push(request.url()));
  const problems = [];
  browser.page.on('pageerror', (error) => problems.push(error.message));
  await browser.page.goto(server.url);
  await browser.page.waitForSelector('html[data-state="ready"]');
  return { ...browser, requests, problems };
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

async function downloadBytes(page, selector) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click(selector)]);
  assert.equal(download.suggestedFilename(), await page.getAttribute(selector, 'download'));
  return fs.readFileSync(await download.path());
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

async function axeViolations(page) {
  const source = fs.readFileSync(path.join(WEB, 'node_modules/axe-core/axe.min.js'), 'utf8');
  await page.evaluate(source + '\n;undefined');
  const violations = await page.evaluate(async () => {
    const results = await window.axe.run(document);
    return results.violations.map((violation) => ({
      id: violation.id,
      help: violation.help,
      nodes: violation.nodes.map((node) => node.target.join(' ')),
    }));
  });
  return violations;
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
            assert.ok(shown.tex.equals(native.tex), 'sum_rearranged.tex differs from the native one (' +
              shown.tex.length + ' bytes against ' + native.tex.length + ')');
            assert.ok(shown.txt.equals(native.txt), 'suma_r.txt differs: ' + JSON.stringify(shown.txt.toString('latin1')));
            assert.equal(shown.summary + '\r\n', native.txt.toString('latin1'));
          } else {
            assert.equal(native.status, 1);
            assert.equal(shown.failed, true, 'the page showed a result where the native run failed with: ' + native.message);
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

test('the defaults are written with the language\'s separator, and the page says which it reads with', async (t) => {
  const cases = [
    { language: 'de-DE', target: '1,618033989', tolerance: '0,001', said: /comma “,”.*de-DE/ },
    { language: 'en-US', target: '1.618033989', tolerance: '0.001', said: /point “\.”.*en-US/ },
    { language: 'pl-PL', target: '1,618033989', tolerance: '0,001', said: /comma “,”.*pl-PL/ },
    // Arabic (Afghanistan) writes U+066B, two bytes in UTF-8: the point.
    { language: 'ps-AF', target: '1.618033989', tolerance: '0.001', said: /point “\.”.*ps-AF/ },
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

test('a change of the browser\'s language changes the separator the page reads with', async () => {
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
    await page.fill('#tepsilon', '0,01');   // typed: stays as typed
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
    assert.match(await page.textContent('#separator-note'), /comma “,”.*pl-PL/);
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
        assert.equal(await page.evaluate(() => document.activeElement.id), 'failure-ok', 'a click beside it moved the focus');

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
      Object.fromEntries(groups.map((group) => [group.querySelector('dt').textContent, group.querySelector('dd').textContent])));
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
    const terms = Number((await page.textContent('#counters dd')).split(' ')[0]);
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
    assert.match(await page.textContent('#plot-text'), new RegExp('^Terms 1 to ' + groupedTerms + ' of ' + groupedTerms + ' '));

    // The series a page of lines at a time: the terms a page typesets are
    // those its place names, the pages adjoin, and the last one ends at the
    // last term.
    const place = async () => {
      const numbers = (await page.textContent('#series-place')).replace(/\u202f/g, '').match(/\d+/g).map(Number);
      const typeset = await page.$$eval('#series .display math annotation',
        (list) => list.reduce((sum, annotation) => sum + annotation.textContent.split('\\over').length - 1, 0));
      const displays = await page.$$eval('#series .display math', (list) => list.length);
      const [firstLine, lastLine, lines, firstTerm, lastTerm, all] = numbers;
      return { firstLine, lastLine, lines, firstTerm, lastTerm, all, typeset, displays };
    };
    const first = await place();
    assert.deepEqual([first.firstLine, first.lastLine, first.firstTerm, first.all, first.displays], [1, 10, 1, terms, 10]);
    assert.equal(first.typeset, first.lastTerm - first.firstTerm + 1);
    await page.click('#series-next');
    const second = await place();
    assert.deepEqual([second.firstLine, second.lastLine, second.firstTerm, second.displays], [11, 20, first.lastTerm + 1, 10]);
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

test('no request leaves the page\'s origin; the libraries come only once the form is used', async () => {
  const browser = await openPage('pl-PL');
  const { page, requests } = browser;
  try {
    const origin = new URL(server.url).origin;
    await page.waitForLoadState('networkidle');
    assert.equal(requests.filter((url) => url.includes('/vendor/')).length, 0, 'a library loaded before the form was used');
    await page.click('#calculate');
    await page.waitForSelector('html[data-state="result"]');
    await page.waitForLoadState('networkidle');
    assert.ok(requests.some((url) => url.endsWith('/vendor/katex/katex.min.js')));
    assert.ok(requests.some((url) => url.endsWith('/vendor/uplot/uPlot.iife.min.js')));
    const elsewhere = requests.filter((url) => !url.startsWith('blob:') && !url.startsWith('data:') && new URL(url).origin !== origin);
    assert.deepEqual(elsewhere, []);
  } finally {
    await browser.close();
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
