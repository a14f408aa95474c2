// The views of a run in headless Chromium: the two plots against the
// document, their zoom by mouse, touch and keyboard, the table of sign
// changes and its CSV, the played walk, the series a page of lines at a
// time, and the page on a phone, in the dark, with reduced motion, a large
// font and 200% zoom, with axe-core in each of them:
//
//   node tests/web/views_test.cjs SITE_DIR
//
// Everything the page shows is compared with what the test reads itself
// from the document the page offers for download.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');

const { openThePage, serveTheSite, downloadBytes, axeViolations } = require('./browser.cjs');

const [siteArgument] = process.argv.slice(2);
if (!siteArgument) {
  process.stderr.write('usage: node tests/web/views_test.cjs SITE_DIR\n');
  process.exit(2);
}
const SITE = path.resolve(siteArgument);

const PHONE = { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true, deviceScaleFactor: 2 };
const DESKTOP = { viewport: { width: 1280, height: 900 } };
// 1280 CSS pixels at 200% zoom: 640 CSS pixels of twice the density.
const ZOOMED = { viewport: { width: 640, height: 450 }, deviceScaleFactor: 2 };

const server = serveTheSite(SITE);

// ---------------------------------------------------------------------------
// Helpers

function openPage(language, options = DESKTOP, { fontSize } = {}) {
  const setTheFontSize = async ({ context, page }) => {
    const session = await context.newCDPSession(page);
    await session.send('Page.setFontSizes', { fontSizes: { standard: fontSize, fixed: fontSize } });
  };
  return openThePage(server.url, language, { ...options, beforeLoad: fontSize ? setTheFontSize : undefined });
}

async function run(page, target, tolerance) {
  await page.fill('#tr', target);
  await page.fill('#tepsilon', tolerance);
  await page.click('#calculate');
  await page.waitForSelector('html[data-state="result"]', { timeout: 60000 });
}

async function documentOf(page) {
  return readTheDocument((await downloadBytes(page, '#download-tex')).toString('latin1'));
}

// The document as the test reads it: its displays (the LaTeX between "$$"
// marks that is not blank), every term in order with its sign and index,
// whether the target line has its signed form, and the end line's sum.
function readTheDocument(text) {
  const pieces = text.split('$$');
  const displays = pieces
    .slice(1, -1)
    .filter((piece, k) => k % 2 === 0)
    .map((piece) => piece.trim())
    .filter((piece) => piece !== '');
  const terms = [];
  for (const match of text.matchAll(/(\\left\(- )?\{1 \\over (\d+)\}/g)) {
    terms.push({ negative: match[1] !== undefined, index: Number(match[2]) });
  }
  const signed = /= -\(\r\n/.test(text);
  const end = /\\ldots (?:\))?= +(-?[0-9.]+)\$\$/.exec(text);
  assert.ok(end, 'no end line in the document');
  return { displays, terms, signed, endSum: end ? end[1] : null };
}

// A count as the page writes it: grouped by threes with narrow no-break spaces.
const grouped = (count) => String(count).replace(/\B(?=(\d{3})+(?!\d))/g, '\u202f');
const dataset = (page, selector) => page.$eval(selector, (element) => ({ ...element.dataset }));

function point(text) {
  const [term, value] = text.split(' ').map(Number);
  return { term, value };
}

async function plotWindow(page) {
  const marks = await dataset(page, '#plot');
  return { from: Number(marks.termsFrom), to: Number(marks.termsTo) };
}

// One finger or two on the screen, through the browser's protocol:
// points is a list of frames, each a list of [x, y] (one per finger).
async function touch(page, frames) {
  const session = await page.context().newCDPSession(page);
  const points = (frame) => frame.map(([x, y], id) => ({ x, y, id }));
  await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: points(frames[0]) });
  for (const frame of frames.slice(1)) {
    await session.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: points(frame) });
  }
  await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await session.detach();
}

async function overBox(page, selector = '#plot .u-over') {
  await page.locator(selector).scrollIntoViewIfNeeded();
  return page.locator(selector).boundingBox();
}

// ---------------------------------------------------------------------------
// The plots against the document

const PLOTTED = [
  { name: 'the default texts', target: '1.618033989', tolerance: '0.001' },
  { name: 'a negative target', target: '-1.618033989', tolerance: '0.001' },
  { name: 'the positive terms used up', target: '1000', tolerance: '0.001' },
  { name: 'the worst case', target: '0.5', tolerance: '1e-13' },
];

test('both plots start at the first term and end at the final sum the document writes', async (t) => {
  const browser = await openPage('en-US');
  const { page } = browser;
  try {
    for (const row of PLOTTED) {
      await t.test(row.name, async () => {
        await run(page, row.target, row.tolerance);
        const document = await documentOf(page);
        const target = Number(row.target);
        const first = document.terms[0];
        const firstSum = ((first.negative ? -1 : 1) / first.index) * (document.signed ? -1 : 1);
        const terms = document.terms.length;
        for (const check of ['whole walk', 'last terms']) {
          const sums = await dataset(page, '#plot');
          const distances = await dataset(page, '#distance-plot');
          const last = point(sums.lastPoint);
          assert.equal(last.term, terms, check + ': the last point is not the last term');
          assert.equal(last.value.toFixed(9), Number(document.endSum).toFixed(9), check + ': not the final sum');
          assert.equal(point(distances.lastPoint).term, terms);
          assert.equal(point(distances.lastPoint).value, Math.abs(last.value - target));
          if (check === 'whole walk') {
            assert.deepEqual(point(sums.firstPoint), { term: 1, value: firstSum });
            assert.deepEqual(point(distances.firstPoint), { term: 1, value: Math.abs(firstSum - target) });
            assert.equal(sums.drawnTerms, String(terms));
            await page.click('#zoom-end');
          } else {
            assert.ok(point(sums.firstPoint).term >= terms - 102, 'the zoom kept the early terms: ' + sums.firstPoint);
            await page.click('#zoom-reset');
          }
        }
      });
    }
    assert.deepEqual(browser.problems, []);
  } finally {
    await browser.close();
  }
});

test('a zoom shows the swings, numbers on both axes and a caption of what is visible', async () => {
  const browser = await openPage('en-US');
  const { page } = browser;
  try {
    await run(page, '0.5', '1e-13');
    const terms = (await documentOf(page)).terms.length;
    const whole = await page.textContent('#plot-text');
    assert.match(whole, new RegExp('Terms 1 to ' + terms.toLocaleString('en-US').replace(/,/g, '\u202f') + ' of '));
    await page.click('#zoom-end');
    const caption = await page.textContent('#plot-text');
    assert.notEqual(caption, whole);
    const from = (terms - 100).toLocaleString('en-US').replace(/,/g, '\u202f');
    assert.match(caption, new RegExp('^Terms ' + from + ' to '));
    // The range follows the last hundred sums, which swing by less than 1e-5
    // around 0.5: the axis is then written as the distance from the target.
    const shown = await page.evaluate(() => {
      const canvasInk = (selector) => {
        const canvas = document.querySelector(selector + ' canvas');
        const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        let ink = 0;
        for (let at = 3; at < pixels.length; at += 4) if (pixels[at] > 0) ink += 1;
        return ink;
      };
      return { sums: canvasInk('#plot'), distances: canvasInk('#distance-plot') };
    });
    assert.ok(shown.sums > 2000 && shown.distances > 2000, JSON.stringify(shown));
    assert.match(caption, /from 0\.4999\d+ to 0\.500\d+, against the target 0\.5 /);
  } finally {
    await browser.close();
  }
});

// ---------------------------------------------------------------------------
// Zoom by touch and by keyboard

test('on a phone: full-width plots, a one-finger drag zooms, a pinch zooms, a double tap shows all', async () => {
  const browser = await openPage('en-US', PHONE);
  const { page } = browser;
  try {
    await run(page, '0.5', '1e-13');
    const terms = (await documentOf(page)).terms.length;
    const layout = await page.evaluate(() => ({
      page: document.documentElement.scrollWidth,
      plot: document.querySelector('#plot canvas').getBoundingClientRect().width,
      drawing: document.querySelector('#plot .u-over').getBoundingClientRect().width,
      summary: document.getElementById('summary').scrollWidth <= document.getElementById('summary').clientWidth,
    }));
    assert.ok(layout.page <= 390, 'the page is ' + layout.page + ' px wide');
    assert.ok(layout.plot >= 360, 'the plot is ' + layout.plot + ' px wide');
    assert.ok(
      layout.drawing >= 0.7 * layout.plot,
      'the drawing area is ' + layout.drawing + ' of ' + layout.plot + ' px',
    );
    assert.equal(layout.summary, true, 'the summary line is cut off');

    const over = await overBox(page);
    const y = over.y + over.height / 2;
    await touch(page, [
      [[over.x + over.width * 0.5, y]],
      [[over.x + over.width * 0.6, y]],
      [[over.x + over.width * 0.7, y]],
      [[over.x + over.width * 0.8, y]],
    ]);
    const dragged = await plotWindow(page);
    assert.ok(dragged.from > 10 && dragged.to < terms && dragged.from < dragged.to, JSON.stringify(dragged));

    for (let tap = 0; tap < 2; ++tap) await touch(page, [[[over.x + 50, y]]]);
    assert.deepEqual(await plotWindow(page), { from: 1, to: terms });

    const middle = over.x + over.width / 2;
    await touch(page, [
      [
        [middle - 30, y],
        [middle + 30, y],
      ],
      [
        [middle - 60, y],
        [middle + 60, y],
      ],
      [
        [middle - 120, y],
        [middle + 120, y],
      ],
    ]);
    const pinched = await plotWindow(page);
    assert.ok(pinched.from > 1 && pinched.to < terms, JSON.stringify(pinched));
    assert.deepEqual(browser.problems, []);
  } finally {
    await browser.close();
  }
});

test('on a phone: the button on one line, boxes that offer a full keyboard, lines scrolling in a focusable region', async () => {
  const browser = await openPage('pl-PL', { ...PHONE, viewport: { width: 320, height: 640 } });
  const { page } = browser;
  try {
    const button = await page.$eval('#calculate', (element) => {
      const style = getComputedStyle(element);
      return {
        height: element.getBoundingClientRect().height,
        line: parseFloat(style.lineHeight),
        padding: parseFloat(style.paddingTop) + parseFloat(style.paddingBottom) + parseFloat(style.borderTopWidth) * 2,
      };
    });
    assert.ok(button.height < button.padding + 1.5 * button.line, JSON.stringify(button));
    for (const box of ['#tr', '#tepsilon']) {
      const mode = await page.getAttribute(box, 'inputmode');
      assert.ok(mode === null || mode === 'text', box + ' asks for inputmode ' + mode);
      assert.equal(await page.getAttribute(box, 'type'), 'text');
    }
    await run(page, '0,5', '1e-13');
    // Lines out of sight are laid out only once they come into view, as the
    // reader scrolls to them.
    await page.$eval('#series', (element) => element.scrollIntoView());
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    const region = await page.$eval('#series', (element) => ({
      focusable: element.tabIndex === 0,
      label: document.getElementById(element.getAttribute('aria-labelledby')).textContent,
      scrolls: element.scrollWidth > element.clientWidth,
      overflow: getComputedStyle(element).overflowX,
    }));
    assert.deepEqual(region, { focusable: true, label: 'Przestawiony szereg', scrolls: true, overflow: 'auto' });
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= 320));
  } finally {
    await browser.close();
  }
});

test('by keyboard alone: the plots take the focus, arrows pan, + and − zoom, Home shows all', async () => {
  const browser = await openPage('en-US');
  const { page } = browser;
  try {
    await page.focus('#tr');
    await page.keyboard.press('Control+A');
    await page.keyboard.type('0.5');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Control+A');
    await page.keyboard.type('1e-13');
    await page.keyboard.press('Enter');
    await page.waitForSelector('html[data-state="result"]', { timeout: 60000 });
    const terms = Number((await dataset(page, '#plot')).drawnTerms);
    let tabs = 0;
    while ((await page.evaluate(() => document.activeElement.id)) !== 'plots') {
      await page.keyboard.press('Tab');
      tabs += 1;
      assert.ok(tabs < 30, 'the plots never took the focus');
    }
    await page.keyboard.press('+');
    const zoomed = await plotWindow(page);
    assert.ok(zoomed.from > 1 && zoomed.to < terms, JSON.stringify(zoomed));
    await page.keyboard.press('ArrowLeft');
    const left = await plotWindow(page);
    assert.ok(left.from < zoomed.from && left.to < zoomed.to, JSON.stringify([zoomed, left]));
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowRight');
    const right = await plotWindow(page);
    assert.ok(right.from > zoomed.from, JSON.stringify([zoomed, right]));
    await page.keyboard.press('-');
    await page.keyboard.press('-');
    const wider = await plotWindow(page);
    assert.ok(wider.to / wider.from > right.to / right.from, JSON.stringify([right, wider]));
    await page.keyboard.press('End');
    assert.deepEqual(await plotWindow(page), { from: terms - 100, to: terms });
    await page.keyboard.press('Home');
    assert.deepEqual(await plotWindow(page), { from: 1, to: terms });
    assert.deepEqual(browser.problems, []);
  } finally {
    await browser.close();
  }
});

// ---------------------------------------------------------------------------
// The table of sign changes

// The sign changes as the test reads them from the document's terms.
function changesOfTheDocument(document) {
  const changes = [];
  let runStart = 0;
  for (let k = 1; k < document.terms.length; ++k) {
    if (document.terms[k].negative === document.terms[k - 1].negative) continue;
    changes.push({ term: k + 1, length: k - runStart });
    runStart = k;
  }
  return changes;
}

// A CSV file's text as rows of fields (no field of these files is quoted).
function csvRows(text, field) {
  const lines = text.split('\r\n');
  assert.equal(lines.pop(), '', 'the last line ends in CR LF');
  return lines.map((line) => line.split(field));
}

test('the table of sign changes: the rows in sight of all of them, and the CSV of all', async () => {
  const browser = await openPage('de-DE');
  const { page } = browser;
  try {
    await run(page, '0,6299397396', '8,97e-15');
    const document = await documentOf(page);
    const expected = changesOfTheDocument(document);
    assert.ok(expected.length > 80000, String(expected.length));
    // The walk ends at a crossing that no sign change follows: one crossing
    // more than the table has rows, and the line beside the counters says why.
    const crossings = await page.textContent('#counters div:nth-child(4) dd');
    assert.equal(crossings.replace(/\u202f/g, ''), String(expected.length + 1));
    assert.match(
      await page.textContent('#explanations [data-explains="crossings"]'),
      /^Es gibt eine Überquerung des Ziels mehr als Vorzeichenwechsel/,
    );
    // Each row with the row number a screen reader announces: the header
    // row is the first of all, the change k (from 0) the row k + 2.
    const rowsInTheTable = () =>
      page.$$eval('#changes-rows tr:not(.spacer)', (rows) =>
        rows.map((row) => ({
          index: Number(row.dataset.row),
          rowIndex: row.getAttribute('aria-rowindex'),
          cells: [...row.cells].map((cell) => cell.textContent.replace(/\u202f/g, '')),
        })),
      );
    const check = (rows) => {
      assert.ok(rows.length > 5 && rows.length < 100, rows.length + ' rows made');
      rows.forEach((row, k) => {
        if (k > 0) assert.equal(row.index, rows[k - 1].index + 1, 'a row skipped');
        assert.equal(row.rowIndex, String(row.index + 2), 'the row number of change ' + row.index);
        const change = expected[row.index];
        assert.equal(row.cells[0], String(change.term));
        assert.equal(row.cells[2], String(change.length));
      });
    };
    const table = await page.$eval('#changes-window table', (element) => ({
      rowCount: element.getAttribute('aria-rowcount'),
      headRow: element.tHead.rows[0].getAttribute('aria-rowindex'),
      headers: [...element.tHead.rows[0].cells].map((cell) => cell.textContent),
    }));
    assert.deepEqual(table, {
      rowCount: String(expected.length + 1),
      headRow: '1',
      headers: ['Erstes Glied nach dem Wechsel', 'Summe unmittelbar davor', 'Länge des beendeten Abschnitts'],
    });
    const top = await rowsInTheTable();
    assert.equal(top[0].index, 0);
    check(top);
    await page.$eval('#changes-window', (element) => {
      element.scrollTop = element.scrollHeight;
    });
    await page.waitForFunction((count) => {
      const rows = document.querySelectorAll('#changes-rows tr:not(.spacer)');
      return rows.length > 0 && rows[rows.length - 1].dataset.row === String(count - 1);
    }, expected.length);
    const bottom = await rowsInTheTable();
    check(bottom);
    assert.equal(bottom[bottom.length - 1].rowIndex, String(expected.length + 1));
    // The sum just before a change is the sum after the term before it: the
    // running sum of the document's terms, in the reader's separator.
    const last = bottom[bottom.length - 1];
    assert.match(last.cells[1], /^0,6299\d+$/);

    // The object URLs the page makes and lets go of from here on (the page's
    // own policy keeps fetch away from blob: URLs, so the test watches the
    // calls).
    await page.evaluate(() => {
      const make = URL.createObjectURL.bind(URL);
      const revoke = URL.revokeObjectURL.bind(URL);
      window.urlsMade = [];
      window.urlsRevoked = [];
      URL.createObjectURL = (blob) => {
        const url = make(blob);
        window.urlsMade.push(url);
        return url;
      };
      URL.revokeObjectURL = (url) => {
        window.urlsRevoked.push(url);
        revoke(url);
      };
    });
    // Both files: the table's headers, and every row in sight the table's
    // own, without the grouping; the universal file with a point.
    const files = [
      ['#changes-csv', 'sign_changes.csv', ',', (text) => text.replace(',', '.')],
      ['#changes-csv-spreadsheet', 'sign_changes_spreadsheet.csv', ';', (text) => text],
    ];
    for (const [button, name, field, decimal] of files) {
      const [download] = await Promise.all([page.waitForEvent('download'), page.click(button)]);
      assert.equal(download.suggestedFilename(), name);
      let text = fs.readFileSync(await download.path(), 'utf8');
      if (field === ';') {
        assert.ok(text.startsWith('\ufeff'), 'the spreadsheet form starts with a byte order mark');
        text = text.slice(1);
      }
      const rows = csvRows(text, field);
      assert.equal(rows.length, expected.length + 1, name);
      assert.deepEqual(rows[0], table.headers, name);
      for (const row of [...top, ...bottom]) {
        assert.deepEqual(rows[row.index + 1], [row.cells[0], decimal(row.cells[1]), row.cells[2]], name);
      }
      for (const k of [0, 1, expected.length - 1]) {
        assert.deepEqual(
          [Number(rows[k + 1][0]), Number(rows[k + 1][2])],
          [expected[k].term, expected[k].length],
          name + ' row ' + k,
        );
      }
    }
    const urls = await page.evaluate(() => [
      ...window.urlsMade,
      document.getElementById('download-tex').href,
      document.getElementById('download-txt').href,
    ]);
    assert.equal(urls.length, 4);
    const revoked = (list) => page.evaluate((list) => list.map((url) => window.urlsRevoked.includes(url)), list);
    assert.deepEqual(await revoked(urls), [false, false, false, false]);

    // A new run with a table of its own that scrolls: the table from the
    // top, and nothing of the old run's files kept.
    assert.ok((await page.$eval('#changes-window', (element) => element.scrollTop)) > 0);
    const summary = await page.textContent('#summary');
    await page.fill('#tr', '1,2');
    await page.fill('#tepsilon', '1e-9');
    await page.click('#calculate');
    await page.waitForFunction(
      (old) =>
        document.documentElement.dataset.state === 'result' && document.getElementById('summary').textContent !== old,
      summary,
      { timeout: 60000 },
    );
    await page.waitForSelector('#changes-rows tr:not(.spacer)');
    assert.equal(await page.$eval('#changes-window', (element) => element.scrollTop), 0);
    assert.ok(
      await page.$eval('#changes-window', (element) => element.scrollHeight > 4 * element.clientHeight),
      'the new table scrolls',
    );
    const newTop = await rowsInTheTable();
    assert.equal(newTop[0].index, 0);
    assert.equal(newTop[0].rowIndex, '2');
    assert.deepEqual(await revoked(urls), [true, true, true, true]);
    assert.deepEqual(browser.problems, []);
  } finally {
    await browser.close();
  }
});

// ---------------------------------------------------------------------------
// The series, a page of the document's lines at a time

test("the series shows the document's lines in order, none skipped, any page reachable", async () => {
  const browser = await openPage('en-US');
  const { page } = browser;
  try {
    await run(page, '0.6299397396', '8.97e-15');
    const document = await documentOf(page);
    const lines = document.displays;
    assert.ok(lines.length > 9000, String(lines.length));
    const shownLines = () =>
      page.$$eval('#series .display', (displays) =>
        displays.map((display) => ({
          line: Number(display.dataset.line),
          latex: display.querySelector('math annotation').textContent.trim(),
        })),
      );
    const expectPage = async (first, why) => {
      const shown = await shownLines();
      assert.ok(shown.length >= 5, why + ': ' + shown.length + ' lines shown');
      shown.forEach((display, k) => {
        assert.equal(display.line, first + k, why + ': line ' + (first + k) + ' is not where it belongs');
        assert.equal(display.latex, lines[first + k - 1], why + ': line ' + display.line + " is not the document's");
      });
      return shown;
    };
    const firstPage = await expectPage(1, 'the first page');
    await page.click('#series-next');
    await expectPage(firstPage.length + 1, 'the next page');
    await page.click('#series-previous');
    await expectPage(1, 'back');
    await page.click('#series-last');
    const lastPage = await shownLines();
    await expectPage(lines.length - lastPage.length + 1, 'the last page');
    assert.match(lastPage[lastPage.length - 1].latex, /\\ldots =/);
    // Term 50000: the lines before it hold 9 terms, then 10 each.
    await page.fill('#series-term', '50000');
    await page.press('#series-term', 'Enter');
    const line = Math.floor((50000 - 10) / 10) + 2;
    await expectPage(line, 'term 50000');
    const firstTerm = document.displays
      .slice(0, line - 1)
      .join('')
      .split('\\over').length;
    assert.ok(firstTerm <= 50000 && firstTerm + 10 > 50000, String(firstTerm));
    await page.focus('#series');
    await page.keyboard.press('PageDown');
    await expectPage(line + firstPage.length, 'PageDown');
    assert.match(
      await page.textContent('#series-place'),
      new RegExp('of ' + lines.length.toLocaleString('en-US').replace(/,/g, '\u202f')),
    );
    assert.deepEqual(browser.problems, []);
  } finally {
    await browser.close();
  }
});

// ---------------------------------------------------------------------------
// Playing the walk

test('playing: the position announced when it ends or stops, never during; reduced motion shows all at once', async (t) => {
  await t.test('played', async () => {
    const browser = await openPage('en-US');
    const { page } = browser;
    try {
      await run(page, '0.5', '1e-13');
      const terms = (await documentOf(page)).terms.length;
      await page.selectOption('#speed', '3');
      await page.click('#play');
      assert.equal(await page.getAttribute('#play', 'aria-pressed'), 'true');
      assert.equal(await page.textContent('#play-announcement'), '');
      assert.equal(
        await page.$eval('#play-position', (element) => element.closest('[aria-live], [role="status"], output')),
        null,
      );
      await page.waitForFunction(() => Number(document.getElementById('plot').dataset.drawnTerms) > 20);
      assert.equal(await page.textContent('#play-announcement'), '', 'announced while playing');
      await page.click('#play');
      assert.match(await page.textContent('#play-announcement'), /^Stopped at term [\d\u202f]+ of [\d\u202f]+, sum /);
      await page.click('#play');
      await page.waitForSelector('#play[aria-pressed="false"]', { timeout: 10000 });
      const finalSum = point((await dataset(page, '#plot')).lastPoint).value.toPrecision(12);
      assert.equal(
        await page.textContent('#play-announcement'),
        'The walk has been played to the end: term ' +
          grouped(terms) +
          ' of ' +
          grouped(terms) +
          ', sum ' +
          finalSum +
          '.',
      );
    } finally {
      await browser.close();
    }
  });
  await t.test('with reduced motion', async () => {
    const browser = await openPage('en-US', { ...DESKTOP, reducedMotion: 'reduce' });
    const { page } = browser;
    try {
      await run(page, '0.5', '1e-13');
      const terms = (await documentOf(page)).terms.length;
      await page.click('#zoom-end');
      await page.click('#play');
      assert.equal(await page.getAttribute('#play', 'aria-pressed'), 'false');
      assert.equal((await dataset(page, '#plot')).drawnTerms, String(terms));
      assert.deepEqual(await plotWindow(page), { from: 1, to: terms });
      assert.match(await page.textContent('#play-announcement'), /without animation/);
    } finally {
      await browser.close();
    }
  });
});

// ---------------------------------------------------------------------------
// The reader's settings, and axe-core in each state

test('dark: the page and the plots in dark colours', async () => {
  const browser = await openPage('en-US', { ...DESKTOP, colorScheme: 'dark' });
  const { page } = browser;
  try {
    await run(page, '1.618033989', '0.001');
    const colours = await page.evaluate(() => {
      const canvas = document.querySelector('#plot canvas');
      const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      let light = 0;
      for (let at = 0; at < pixels.length; at += 4) {
        if (pixels[at] === 0x7f && pixels[at + 1] === 0xb0 && pixels[at + 2] === 0xff) light += 1;
      }
      return { background: getComputedStyle(document.querySelector('.result')).backgroundColor, light };
    });
    assert.equal(colours.background, 'rgb(34, 34, 38)');
    assert.ok(colours.light > 100, "the sums are not drawn in the dark scheme's colour: " + colours.light);
  } finally {
    await browser.close();
  }
});

test("forced colours: the plots drawn in the system's text colour", async () => {
  const browser = await openPage('en-US', { ...DESKTOP, forcedColors: 'active' });
  const { page } = browser;
  try {
    await run(page, '1.618033989', '0.001');
    const drawn = await page.evaluate(() => {
      const probe = document.createElement('span');
      probe.style.color = 'CanvasText';
      document.body.append(probe);
      const [r, g, b] = getComputedStyle(probe).color.match(/\d+/g).map(Number);
      probe.remove();
      const canvas = document.querySelector('#plot canvas');
      const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      let text = 0;
      let old = 0;
      for (let at = 0; at < pixels.length; at += 4) {
        if (pixels[at] === r && pixels[at + 1] === g && pixels[at + 2] === b && pixels[at + 3] === 255) text += 1;
        if (pixels[at] === 0x1f && pixels[at + 1] === 0x5f && pixels[at + 2] === 0xbf) old += 1;
      }
      return { text, old };
    });
    assert.ok(drawn.text > 100 && drawn.old === 0, JSON.stringify(drawn));
  } finally {
    await browser.close();
  }
});

test('a 32 px default font size makes the page and the plots larger', async () => {
  const browser = await openPage('en-US', DESKTOP, { fontSize: 32 });
  const { page } = browser;
  try {
    await run(page, '1.618033989', '0.001');
    const sizes = await page.evaluate(() => ({
      root: parseFloat(getComputedStyle(document.documentElement).fontSize),
      text: parseFloat(getComputedStyle(document.querySelector('.counters dd')).fontSize),
      caption: parseFloat(getComputedStyle(document.getElementById('plot-text')).fontSize),
      box: parseFloat(getComputedStyle(document.getElementById('tr')).fontSize),
      plot: document.querySelector('#plot canvas').getBoundingClientRect().height,
    }));
    assert.equal(sizes.root, 32);
    assert.equal(sizes.text, 32);
    assert.ok(sizes.caption > 28, JSON.stringify(sizes));
    assert.equal(sizes.box, 38);
    assert.ok(sizes.plot >= 15 * 32 - 1, JSON.stringify(sizes));
  } finally {
    await browser.close();
  }
});

const SETTINGS = [
  { name: '1280 px', options: DESKTOP },
  { name: '390 px with touch', options: PHONE },
  { name: '200% zoom', options: ZOOMED },
  { name: 'dark at 390 px', options: { ...PHONE, colorScheme: 'dark' } },
];

for (const setting of SETTINGS) {
  test('axe-core finds nothing at ' + setting.name + ': nothing shown, a result, a zoom, a failure', async (t) => {
    const browser = await openPage('de-DE', setting.options);
    const { page } = browser;
    try {
      await t.test('nothing shown', async () => assert.deepEqual(await axeViolations(page), []));
      await run(page, '0,5', '1e-13');
      await t.test('the worst case shown', async () => assert.deepEqual(await axeViolations(page), []));
      await page.click('#zoom-end');
      await page.click('#series-last');
      await t.test('zoomed, the last lines', async () => assert.deepEqual(await axeViolations(page), []));
      await page.fill('#tr', 'abc');
      await page.click('#calculate');
      await page.waitForSelector('html[data-state="failure"]');
      await t.test('a failure shown', async () => assert.deepEqual(await axeViolations(page), []));
    } finally {
      await browser.close();
    }
  });
}

// ---------------------------------------------------------------------------
// Screenshots of the largest document's views, for the README:
// VIEWS_SCREENSHOTS=docs writes docs/web.png (1280 px, the whole page) and
// docs/web-phone.png (390 px, the plots and their controls).

test('screenshots of the largest document on a desktop and a phone', async (t) => {
  const shots = [
    { name: 'web.png', options: DESKTOP, whole: true },
    { name: 'web-phone.png', options: PHONE, whole: false },
  ];
  for (const shot of shots) {
    await t.test(shot.name, async () => {
      const browser = await openPage('en-US', shot.options);
      const { page } = browser;
      try {
        await run(page, '0.6299397396', '8.97e-15');
        await page.waitForLoadState('networkidle');
        await page.evaluate(() => document.fonts.ready);
        const file = path.join(fs.mkdtempSync(path.join(require('node:os').tmpdir(), 'riemann-shot-')), shot.name);
        if (shot.whole) {
          await page.screenshot({ path: file, fullPage: true });
        } else {
          const clip = await page.evaluate(() => {
            const top = document.getElementById('plot-heading').getBoundingClientRect().top + window.scrollY - 8;
            const controls = document.querySelectorAll('.plot-controls');
            const bottom = controls[controls.length - 1].getBoundingClientRect().bottom + window.scrollY + 8;
            return { x: 0, y: top, width: 390, height: bottom - top };
          });
          await page.screenshot({ path: file, fullPage: true, clip });
        }
        const png = fs.readFileSync(file);
        assert.equal(png.subarray(1, 4).toString('latin1'), 'PNG');
        // The width the picture was taken at, from the PNG's header.
        assert.equal(png.readUInt32BE(16), shot.options.viewport.width * (shot.options.deviceScaleFactor || 1));
        if (process.env.VIEWS_SCREENSHOTS) fs.copyFileSync(file, path.join(process.env.VIEWS_SCREENSHOTS, shot.name));
        fs.rmSync(path.dirname(file), { recursive: true, force: true });
      } finally {
        await browser.close();
      }
    });
  }
});
