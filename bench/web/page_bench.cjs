// The page's speed and size in headless Chromium, each figure against a floor
// measured in the same run:
//
//   node bench/web/page_bench.cjs SITE_DIR [ROUNDS]
//
// 1. Form interactive: from the start of the navigation to the moment the
//    reader can type in the boxes and press "Calculate !" (the page's mark
//    "form-interactive"; a press made before the core is ready waits for it),
//    against a page that loads only the core (core.js, then
//    RearrangeCore.load) and marks the moment it has its core. Bound: 1.2
//    times. Also, against the same floor, the moment the page's core is
//    ready (its mark "core-ready"), and a press made as soon as the form is
//    interactive: until its plot is drawn, against the floor's core ready
//    plus its first core.run.
// 2. Worst case (0.5, 1e-13): from the press to the plot drawn (the page's
//    marks "press" and "plot-drawn"; "result-shown" when the series is
//    typeset too), the first press of a fresh page (it loads KaTeX and the
//    plot) and a later one, against the first core.run on the same texts in
//    a fresh core-only page. Bounds: 2 times to the plot, 3 times to the
//    series typeset.
//    Then the series' pages: the first, the last and the one of a term in
//    the middle, each typeset at a press, and the longest task of those
//    presses (bound: 100 ms); on a page whose series has no pages (an
//    earlier version) this figure is left out.
//    Also the longest task on the page's main thread during a press (the
//    time the page did not respond), from the browser's long-task entries.
// 3. Bytes on the wire before the first result is shown, gzip-compressed as
//    a server would send them (response bodies; the headers not counted).
//    Bound: 250 KB. The offline copy the service worker makes after the
//    first result (its requests carry ?precache=) is counted apart, and so
//    is a repeat visit, a reload once that copy is made. Bound: 5 KB.
// Medians over ROUNDS (default 7) fresh pages. Prints the figures; it
// asserts nothing.
'use strict';

const path = require('node:path');
const { openBrowser, WEB } = require('../../tests/web/browser.cjs');
const { startServer } = require(path.join(WEB, 'static_server.cjs'));

const [siteArgument, roundsArgument] = process.argv.slice(2);
if (!siteArgument) {
  process.stderr.write('usage: node bench/web/page_bench.cjs SITE_DIR [ROUNDS]\n');
  process.exit(2);
}
const ROUNDS = Number(roundsArgument || 7);
const WORST = { target: '0.5', tolerance: '1e-13' };

// The floor page: the core and nothing else, marked as the page marks itself.
const CORE_ONLY = {
  '/bench-core-only.html': {
    type: 'text/html; charset=utf-8',
    body:
      '<!doctype html><html lang="en"><head><meta charset="utf-8"><title>core only</title>' +
      '<script src="core.js" defer></script><script src="bench-core-only.js" defer></script></head><body></body></html>',
  },
  '/bench-core-only.js': {
    type: 'text/javascript; charset=utf-8',
    body:
      'RearrangeCore.load({}).then(function (core) { window.benchCore = core; ' +
      'performance.mark("form-interactive"); performance.mark("core-ready"); ' +
      'document.documentElement.dataset.state = "ready"; document.documentElement.dataset.core = "ready"; });',
  },
};

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

const markTime = (page, name) => page.evaluate((mark) => performance.getEntriesByName(mark)[0].startTime, name);

// A fresh page once its form is interactive; with core, once its core is
// ready too.
async function freshPage(context, url, { core = true } = {}) {
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForSelector('html[data-state="ready"]');
  if (core) await page.waitForSelector('html[data-core="ready"]');
  return page;
}

// The worst case pressed the moment the form takes a press (by a script in
// the page, which sees the form enabled in the same task): from the start of
// the navigation to the plot drawn.
async function pressAtOnce(context, url) {
  const page = await context.newPage();
  await page.addInitScript(({ target, tolerance }) => {
    // Watched from before the document element exists.
    const watch = new MutationObserver(() => {
      if (!document.documentElement || document.documentElement.dataset.state !== 'ready') return;
      watch.disconnect();
      document.getElementById('tr').value = target;
      document.getElementById('tepsilon').value = tolerance;
      document.getElementById('form').requestSubmit();
    });
    watch.observe(document, { attributes: true, attributeFilter: ['data-state'], subtree: true, childList: true });
  }, WORST);
  await page.goto(url);
  await page.waitForSelector('html[data-state="result"]', { timeout: 120000 });
  const plotAt = await markTime(page, 'plot-drawn');
  await page.close();
  return plotAt;
}

async function pressWorstCase(page) {
  // The main thread's long tasks during the press: how long the page froze.
  await page.evaluate(() => {
    window.benchLongTasks = [];
    window.benchObserver = new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) window.benchLongTasks.push(entry.duration);
    });
    window.benchObserver.observe({ type: 'longtask' });
  });
  await page.fill('#tr', WORST.target);
  await page.fill('#tepsilon', WORST.tolerance);
  await page.click('#calculate');
  await page.waitForSelector('html[data-state="result"]', { timeout: 120000 });
  return page.evaluate(() => {
    const at = (mark) => performance.getEntriesByName(mark)[0].startTime;
    window.benchObserver.takeRecords().forEach((entry) => window.benchLongTasks.push(entry.duration));
    window.benchObserver.disconnect();
    return {
      plot: at('plot-drawn') - at('press'),
      all: at('result-shown') - at('press'),
      frozen: Math.max(0, ...window.benchLongTasks),
    };
  });
}

// The longest main-thread task while the series turns to its last page, to
// the page of a middle term and back to the first; null when the page has
// no such controls.
async function turnTheSeries(page) {
  if (!(await page.$('#series-last'))) return null;
  return page.evaluate(async () => {
    const tasks = [];
    const observer = new PerformanceObserver((list) =>
      list.getEntries().forEach((entry) => tasks.push(entry.duration)),
    );
    observer.observe({ type: 'longtask' });
    const settle = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
    document.getElementById('series-last').click();
    await settle();
    const term = document.getElementById('series-term');
    term.value = '40000';
    document.getElementById('series-go').click();
    await settle();
    document.getElementById('series-first').click();
    await settle();
    observer.takeRecords().forEach((entry) => tasks.push(entry.duration));
    observer.disconnect();
    return Math.max(0, ...tasks);
  });
}

function bytesOf(entries) {
  return entries.reduce((sum, entry) => sum + entry.bytes, 0);
}

const isOfflineCopy = (entry) => (entry.query || '').startsWith('?precache=');

// A reload of a page whose service worker keeps the site: the bytes it sent.
async function repeatVisitBytes(context, server) {
  const visitStart = server.log.length;
  const page = await freshPage(context, server.url);
  await page.click('#calculate');
  await page.waitForSelector('html[data-state="result"]', { timeout: 120000 });
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await page.waitForLoadState('networkidle');
  const offline = bytesOf(server.log.slice(visitStart).filter(isOfflineCopy));
  const logStart = server.log.length;
  await page.reload();
  await page.waitForSelector('html[data-state="ready"], html[data-state="result"]');
  await page.waitForLoadState('networkidle');
  const entries = server.log.slice(logStart);
  await page.close();
  return { bytes: bytesOf(entries), files: entries.map((entry) => entry.path), offline };
}

async function main() {
  const server = await startServer({ root: siteArgument, gzip: true, routes: CORE_ONLY });
  // The rounds without the service worker, so that every fresh page loads
  // from the server, as a first visit does.
  const browser = await openBrowser('en-US', { serviceWorkers: 'block' });
  const figures = {
    pageInteractive: [],
    coreInteractive: [],
    pageCoreReady: [],
    atOncePlot: [],
    floorAtOnce: [],
    firstPlot: [],
    firstAll: [],
    laterPlot: [],
    laterAll: [],
    coreRun: [],
    frozen: [],
    seriesTurn: [],
  };
  let bytes = null;
  try {
    for (let round = 0; round < ROUNDS; ++round) {
      // The floor and the page take turns, so that both see the same machine.
      const floorPage = await freshPage(browser.context, server.url + 'bench-core-only.html');
      const floorReady = await markTime(floorPage, 'core-ready');
      figures.coreInteractive.push(floorReady);
      const floorRun = await floorPage.evaluate(({ target, tolerance }) => {
        const before = performance.now();
        window.benchCore.run(target, tolerance, '.');
        return performance.now() - before;
      }, WORST);
      figures.coreRun.push(floorRun);
      figures.floorAtOnce.push(floorReady + floorRun);
      await floorPage.close();

      const atOnce = await pressAtOnce(browser.context, server.url);
      figures.atOncePlot.push(atOnce);

      const logStart = server.log.length;
      const page = await freshPage(browser.context, server.url);
      figures.pageInteractive.push(await markTime(page, 'form-interactive'));
      figures.pageCoreReady.push(await markTime(page, 'core-ready'));
      const formBytes = bytesOf(server.log.slice(logStart));
      const first = await pressWorstCase(page);
      figures.firstPlot.push(first.plot);
      figures.firstAll.push(first.all);
      figures.frozen.push(first.frozen);
      const resultBytes = bytesOf(server.log.slice(logStart));
      await page.waitForLoadState('networkidle');
      const afterResult = server.log.slice(logStart);
      const settledBytes = bytesOf(afterResult.filter((entry) => !isOfflineCopy(entry)));
      if (!bytes) {
        bytes = { form: formBytes, result: resultBytes, settled: settledBytes, files: server.log.slice(logStart) };
      }
      const later = await pressWorstCase(page);
      figures.laterPlot.push(later.plot);
      figures.laterAll.push(later.all);
      figures.frozen.push(later.frozen);
      const turn = await turnTheSeries(page);
      if (turn !== null) figures.seriesTurn.push(turn);
      await page.close();
    }
    // The service worker made its copy in the rounds' browser: a fresh one.
    const visitBrowser = await openBrowser('en-US');
    try {
      bytes.repeat = await repeatVisitBytes(visitBrowser.context, server);
    } finally {
      await visitBrowser.close();
    }
  } finally {
    await browser.close();
    await server.close();
  }

  const ms = (value) => value.toFixed(1) + ' ms';
  const kb = (value) => (value / 1000).toFixed(1) + ' KB';
  const verdict = (ratio, bound) => (ratio <= bound ? 'within ' : 'OVER ') + bound + 'x';
  const interactive = {
    page: median(figures.pageInteractive),
    core: median(figures.coreInteractive),
    pageCore: median(figures.pageCoreReady),
    atOnce: median(figures.atOncePlot),
    floorAtOnce: median(figures.floorAtOnce),
  };
  const press = {
    core: median(figures.coreRun),
    firstPlot: median(figures.firstPlot),
    firstAll: median(figures.firstAll),
    laterPlot: median(figures.laterPlot),
    laterAll: median(figures.laterAll),
  };
  const pressLine = (name, plot, all) =>
    name +
    ms(plot) +
    ', ratio ' +
    (plot / press.core).toFixed(2) +
    ' (' +
    verdict(plot / press.core, 2) +
    '); with the series typeset ' +
    ms(all) +
    ', ratio ' +
    (all / press.core).toFixed(2) +
    ' (' +
    verdict(all / press.core, 3) +
    ')';
  const lines = [
    'page bench, ' + ROUNDS + ' rounds, medians',
    'form interactive:      page ' +
      ms(interactive.page) +
      ', core-only page ' +
      ms(interactive.core) +
      ', ratio ' +
      (interactive.page / interactive.core).toFixed(2) +
      ' (' +
      verdict(interactive.page / interactive.core, 1.2) +
      ')',
    'core ready:            page ' +
      ms(interactive.pageCore) +
      ', core-only page ' +
      ms(interactive.core) +
      ', ratio ' +
      (interactive.pageCore / interactive.core).toFixed(2),
    'worst case pressed at once, navigation to plot: page ' +
      ms(interactive.atOnce) +
      ', core-only page core ready + core.run ' +
      ms(interactive.floorAtOnce) +
      ', ratio ' +
      (interactive.atOnce / interactive.floorAtOnce).toFixed(2),
    'worst case core.run:   ' + ms(press.core),
    pressLine('press to plot, first:  ', press.firstPlot, press.firstAll),
    pressLine('press to plot, later:  ', press.laterPlot, press.laterAll),
    'longest task in a press: ' +
      ms(median(figures.frozen)) +
      ' (median), ' +
      ms(Math.max(...figures.frozen)) +
      ' (the longest of all presses)',
    ...(figures.seriesTurn.length
      ? [
          "longest task turning the series' pages: " +
            (Math.max(...figures.seriesTurn) === 0
              ? 'none of 50 ms or more (within 100 ms)'
              : ms(median(figures.seriesTurn)) +
                ' (median), ' +
                ms(Math.max(...figures.seriesTurn)) +
                ' (the longest; ' +
                (Math.max(...figures.seriesTurn) <= 100 ? 'within' : 'OVER') +
                ' 100 ms)'),
        ]
      : []),
    'gzipped bytes:         form ' +
      kb(bytes.form) +
      ', up to the first result shown ' +
      kb(bytes.result) +
      ', with everything it loaded after (fonts) ' +
      kb(bytes.settled) +
      ' (' +
      (bytes.settled <= 250000 ? 'within' : 'OVER') +
      ' 250 KB)',
    'offline copy (after the first result): ' + kb(bytes.repeat.offline),
    'repeat visit:          ' +
      kb(bytes.repeat.bytes) +
      ' (' +
      (bytes.repeat.bytes <= 5000 ? 'within' : 'OVER') +
      ' 5 KB): ' +
      bytes.repeat.files.join(' '),
    'files sent for the first result:',
    ...bytes.files.filter((entry) => !isOfflineCopy(entry)).map((entry) => '  ' + entry.path + '  ' + kb(entry.bytes)),
  ];
  process.stdout.write(lines.join('\n') + '\n');
}

main().catch((error) => {
  process.stderr.write('page_bench.cjs: ' + (error && error.stack ? error.stack : error) + '\n');
  process.exit(1);
});
