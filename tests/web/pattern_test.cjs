// Runs by pattern on the page in headless Chromium, against the native
// command line's `rearrange --pattern P:Q`:
//
//   node tests/web/pattern_test.cjs SITE_DIR NATIVE_REARRANGE
//
// The downloads byte for byte, the plots drawn against the limit, the rows
// beside the result, the examples, the address, the refused boxes, and
// axe-core at 1280 and 390 CSS pixels.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { test, before, after } = require('node:test');

const { openThePage, serveTheSite, downloadBytes, axeViolations } = require('./browser.cjs');

const [siteArgument, nativeArgument] = process.argv.slice(2);
if (!siteArgument || !nativeArgument) {
  process.stderr.write('usage: node tests/web/pattern_test.cjs SITE_DIR NATIVE_REARRANGE\n');
  process.exit(2);
}
const SITE = path.resolve(siteArgument);
const NATIVE = path.resolve(nativeArgument);

const DESKTOP = { viewport: { width: 1280, height: 900 } };
const PHONE = { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true, deviceScaleFactor: 2 };

const server = serveTheSite(SITE);
const madeFolders = [];
before(() => {
  assert.ok(fs.existsSync(NATIVE), 'no native rearrange at ' + NATIVE);
});
after(() => {
  for (const folder of madeFolders) fs.rmSync(folder, { recursive: true, force: true });
});

// ---------------------------------------------------------------------------
// Helpers

function runNative(pattern) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'riemann-native-'));
  madeFolders.push(folder);
  const run = spawnSync(NATIVE, ['--pattern', pattern], { cwd: folder, env: { PATH: process.env.PATH, LC_ALL: 'C' } });
  const file = (name) => (fs.existsSync(path.join(folder, name)) ? fs.readFileSync(path.join(folder, name)) : null);
  return {
    status: run.status,
    message: run.stderr.toString('utf8').split('\n')[0],
    tex: file('sum_rearranged.tex'),
    txt: file('suma_r.txt'),
  };
}

function openPage(language, options = DESKTOP, hash = '') {
  return openThePage(server.url + hash, language, {
    ...options,
    until: 'html[data-state="ready"], html[data-state="result"]',
  });
}

async function runPattern(page, p, q) {
  await page.check('#run-pattern');
  await page.fill('#pattern-p', p);
  await page.fill('#pattern-q', q);
  await page.click('#calculate');
  await page.waitForSelector('html[data-state="result"], html[data-state="failure"]', { timeout: 60000 });
}

// A number as the page writes it (one minus sign "−", counts grouped by
// narrow no-break spaces), read back.
function pageNumber(text) {
  return Number(text.replaceAll('\u2212', '-').replaceAll('\u202f', ''));
}

// The rows beside the result as {name: value}.
async function patternRows(page) {
  return page.$$eval('#pattern-rows div', (groups) =>
    groups.map((group) => [group.querySelector('dt').textContent, group.querySelector('dd').textContent]),
  );
}

function point(text) {
  const [term, value] = text.split(' ').map(Number);
  return { term, value };
}

// ---------------------------------------------------------------------------
// The downloads and the views against the native run

const PATTERNS = [
  { name: 'two to one', p: '2', q: '1' },
  { name: 'one to four, a limit of zero', p: '1', q: '4' },
  { name: 'long blocks of negative terms', p: '37', q: '1000' },
  { name: 'the largest blocks', p: '1000', q: '1000' },
];

test('a run by pattern gives the native files, and the views are drawn against the limit', async (t) => {
  const browser = await openPage('en-US');
  const { page } = browser;
  try {
    for (const row of PATTERNS) {
      await t.test(row.name, async () => {
        await runPattern(page, row.p, row.q);
        assert.equal(await page.getAttribute('html', 'data-state'), 'result');
        const native = runNative(row.p + ':' + row.q);
        assert.equal(native.status, 0);
        assert.ok((await downloadBytes(page, '#download-tex')).equals(native.tex), 'sum_rearranged.tex differs');
        assert.ok((await downloadBytes(page, '#download-txt')).equals(native.txt), 'suma_r.txt differs');
        assert.equal((await page.textContent('#summary')) + '\r\n', native.txt.toString('latin1'));

        // The limit as the page writes it, read back exactly.
        const rows = await patternRows(page);
        assert.equal(rows.length, 4);
        assert.equal(rows[0][1].split(' ')[0], row.p + ':' + row.q);
        const limit = pageNumber(rows[1][1].split(' = ').pop());
        const theory = Math.LN2 + 0.5 * Math.log(Number(row.p) / Number(row.q));
        assert.ok(Math.abs(limit - theory) < 1e-15, 'limit ' + limit + ' against ' + theory);

        // The distance plot measures from the limit; the final sum stands
        // within the predicted distance's order of the limit.
        const sums = await page.$eval('#plot', (element) => ({ ...element.dataset }));
        const distances = await page.$eval('#distance-plot', (element) => ({ ...element.dataset }));
        const last = point(sums.lastPoint);
        assert.equal(point(distances.lastPoint).value, Math.abs(last.value - limit));
        assert.equal(point(distances.firstPoint).value, Math.abs(1 - limit));
        const distance = pageNumber(rows[2][1]);
        const predicted = pageNumber(rows[3][1]);
        assert.ok(Math.abs(distance - (last.value - limit)) <= 1e-5 * Math.abs(distance), rows[2][1]);
        assert.ok(Math.abs(distance / predicted - 1) < 0.01, 'distance ' + distance + ', predicted ' + predicted);
        assert.match(
          await page.textContent('#pattern-agreement'),
          /^\(final sum − limit\) ÷ \(the value the expansion/,
        );
        assert.equal(await page.textContent('[data-key="keyTarget"]'), 'limit');
        assert.equal(await page.textContent('[data-key="keyEpsilon"]'), 'predicted distance');
        assert.equal(await page.evaluate(() => location.hash), '#pattern=' + row.p + ':' + row.q);
        assert.match(
          await page.textContent('#plot-text'),
          new RegExp(
            'against the limit ' + String(limit).replace('-', '−').replace('.', '\\.') + ' and the band limit ± ',
          ),
        );
        assert.equal(await page.isVisible('#pattern-note'), true);
        assert.equal(await page.isVisible('#separator-note'), false);
      });
    }
    await t.test('back to a run towards a target: no pattern rows, the keys name the target', async () => {
      await page.check('#run-target');
      await page.fill('#tr', '1.2');
      await page.fill('#tepsilon', '0.01');
      await page.click('#calculate');
      await page.waitForSelector('html[data-state="result"]');
      assert.equal(await page.$eval('#pattern-rows', (element) => element.hidden), true);
      assert.equal(await page.$eval('#pattern-why', (element) => element.hidden), true);
      assert.equal(await page.textContent('[data-key="keyTarget"]'), 'target');
      assert.match(await page.evaluate(() => location.hash), /^#target=1\.2&epsilon=0\.01&decimal=point$/);
    });
    assert.deepEqual(browser.problems, []);
  } finally {
    await browser.close();
  }
});

// The texts drawn on each plot's canvas (its axis labels and ticks), as the
// page draws them: uPlot writes its axes on the canvas, not in the document.
function recordTheCanvasTexts() {
  window.canvasTexts = { plot: [], 'distance-plot': [] };
  const fillText = window.CanvasRenderingContext2D.prototype.fillText;
  window.CanvasRenderingContext2D.prototype.fillText = function (text, ...rest) {
    const plot = this.canvas.closest('.plot');
    if (plot && window.canvasTexts[plot.id]) window.canvasTexts[plot.id].push(String(text));
    return fillText.call(this, text, ...rest);
  };
}

const NAMED_LIMIT = [
  {
    name: 'English at 1280 px',
    language: 'en-US',
    options: DESKTOP,
    distancePlot: 'The distance of the partial sums from the limit, on a logarithmic axis',
    axis: '|partial sum − limit|',
    key: '|partial sum − limit|',
    limit: 'limit',
    target: 'target',
  },
  {
    name: 'German on a 390 px phone',
    language: 'de-DE',
    options: PHONE,
    distancePlot: 'Der Abstand der Partialsummen vom Grenzwert, auf logarithmischer Achse',
    axis: '|Summe − Grenzwert|',
    key: '|Partialsumme − Grenzwert|',
    limit: 'Grenzwert',
    target: 'Ziel',
  },
];

test("a run by pattern's views name the limit where a greedy run's name the target", async (t) => {
  for (const row of NAMED_LIMIT) {
    await t.test(row.name, async () => {
      const browser = await openThePage(server.url, row.language, {
        ...row.options,
        beforeLoad: ({ page }) => page.addInitScript(recordTheCanvasTexts),
      });
      const { page } = browser;
      try {
        const intro = await page.textContent('.intro');
        assert.ok(intro.includes('ln 2 + ½ ln(p/q)') && intro.includes('epsilon'), intro);
        await runPattern(page, '2', '1');
        const distancePlot = page.getByRole('img', { name: row.distancePlot, exact: true });
        assert.equal(await distancePlot.count(), 1, 'no plot labelled ' + row.distancePlot);
        // The distance axis's name: drawn beside the axis on a desktop, the
        // plot's title on a phone.
        const drawn = await page.evaluate(() => window.canvasTexts['distance-plot']);
        const title = await page.textContent('#distance-plot .u-title').catch(() => '');
        assert.ok(drawn.includes(row.axis) || title === row.axis, 'the axis is named ' + (title || drawn.join(' | ')));
        assert.equal(await page.getByText(row.key, { exact: true }).count(), 1, 'no key ' + row.key);
        const hint = await page.textContent('#changes .hint');
        const named = [
          ...drawn,
          title,
          hint,
          await page.textContent('.plot-key'),
          await page.textContent('#plot-text'),
        ];
        for (const text of named) assert.ok(!text.includes(row.target), 'the target named in: ' + text);
        assert.ok((await page.textContent('#plot-text')).includes(row.limit));

        // A greedy run after it names the target again.
        await page.check('#run-target');
        await page.click('#calculate');
        await page.waitForSelector('html[data-state="result"]');
        assert.equal(await distancePlot.count(), 0);
        const greedyLabel = await page.getAttribute('#distance-plot', 'aria-label');
        assert.ok(greedyLabel.includes(row.target), greedyLabel);
        assert.ok((await page.textContent('#changes .hint')).includes(row.target));
        // The plots' labels follow a change of language after a run.
        await page.selectOption('#language', 'pl');
        assert.equal(await page.getAttribute('#plot', 'aria-label'), 'Sumy częściowe względem liczby wyrazów');
        assert.equal(
          await page.getAttribute('#distance-plot', 'aria-label'),
          'Odległość sum częściowych od celu, na osi logarytmicznej',
        );
      } finally {
        await browser.close();
      }
    });
  }
});

test('the examples are one press away, each with its exact limit', async (t) => {
  const browser = await openPage('de-DE');
  const { page } = browser;
  try {
    await page.check('#run-pattern');
    const why = await page.textContent('#pattern-why');
    assert.match(why, /Warum der Grenzwert ln 2 \+ ½ ln\(p\/q\) ist/);
    const examples = [
      ['1:1', 'ln 2'],
      ['2:1', '3/2 · ln 2'],
      ['1:2', '½ ln 2'],
      ['1:4', '0'],
      ['4:1', '2 ln 2'],
    ];
    for (const [pattern, exact] of examples) {
      await t.test(pattern, async () => {
        await page.click('#pattern-examples a:text-is("' + pattern + ' → ' + exact + '")');
        await page.waitForSelector('html[data-state="result"]');
        const rows = await patternRows(page);
        assert.equal(rows[1][1].split(' = ')[0], exact);
        const [p, q] = pattern.split(':');
        assert.equal(await page.inputValue('#pattern-p'), p);
        assert.equal(await page.inputValue('#pattern-q'), q);
        assert.ok((await downloadBytes(page, '#download-txt')).equals(runNative(pattern).txt));
      });
    }
    assert.deepEqual(browser.problems, []);
  } finally {
    await browser.close();
  }
});

test('the address brings a run by pattern back, and a box out of range is refused as the command line refuses it', async (t) => {
  await t.test('#pattern=1:2 opens with the run shown', async () => {
    const browser = await openPage('pl-PL', DESKTOP, '#pattern=1:2');
    try {
      await browser.page.waitForSelector('html[data-state="result"]', { timeout: 60000 });
      assert.equal(await browser.page.isChecked('#run-pattern'), true);
      assert.equal(await browser.page.inputValue('#pattern-p'), '1');
      assert.equal(await browser.page.inputValue('#pattern-q'), '2');
      assert.ok((await downloadBytes(browser.page, '#download-tex')).equals(runNative('1:2').tex));
      assert.match((await patternRows(browser.page))[1][1], /^½ ln 2 = 0,34657359027997264$/);
      assert.deepEqual(browser.problems, []);
    } finally {
      await browser.close();
    }
  });
  const browser = await openPage('en-US');
  try {
    for (const [p, q] of [
      ['0', '1'],
      ['1001', '1'],
      ['2', ''],
      ['1.5', '2'],
    ]) {
      await t.test(p + ':' + q, async () => {
        await runPattern(browser.page, p, q);
        assert.equal(await browser.page.getAttribute('html', 'data-state'), 'failure');
        const native = runNative(p + ':' + q);
        assert.equal(native.status, 2);
        assert.equal(await browser.page.textContent('#failure-text'), native.message);
        assert.equal(await browser.page.$eval('#result', (element) => element.hidden), true);
        await browser.page.click('#failure-ok');
        await browser.page.waitForSelector('html[data-state="ready"]');
      });
    }
  } finally {
    await browser.close();
  }
});

test('axe-core finds no violation in a run by pattern at 1280 and 390 pixels', async (t) => {
  for (const [name, options, language] of [
    ['desktop', DESKTOP, 'en-US'],
    ['phone', PHONE, 'pl-PL'],
  ]) {
    await t.test(name, async () => {
      const browser = await openPage(language, options);
      try {
        await runPattern(browser.page, '2', '1');
        assert.deepEqual(await axeViolations(browser.page), []);
        const width = await browser.page.evaluate(() => document.documentElement.scrollWidth);
        assert.ok(width <= options.viewport.width, 'the page is ' + width + ' px wide');
      } finally {
        await browser.close();
      }
    });
  }
});
