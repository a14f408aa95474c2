// The browser front end: the form, the failure dialog and the result of a
// run (summary, downloads, counters; the plot, the play control and the
// typeset series are modules of their own). The calculation itself is the
// WebAssembly core behind RearrangeCore (core.js); this module only hands it
// the two texts and the decimal separator and shows what it returns.
import { view, page, afterNextPaint } from './view.js';
import { readerLanguage, decimalSeparatorOf, grouped } from './reader.js';
import { describeTheWalk } from './walk.js';
import { counterRows, separatorNote } from './texts.js';
import { startThePlot, describeThePlot, drawThePlot, clearThePlot } from './plot.js';
import { startThePlayControl, clearThePlayControl } from './play.js';
import { startTheSeries, showTheSeries, clearTheSeries } from './series.js';

const DEFAULT_TARGET = ['1', '618033989'];
const DEFAULT_TOLERANCE = ['0', '001'];

// ---------------------------------------------------------------------------
// The decimal separator of the reader's language

function writtenWith(parts, separator) {
  return parts[0] + separator + parts[1];
}

// Reads the separator again. A box that still holds its default text as
// written with the previous separator gets it in the new one, so that the
// first press works in the new language too; typed texts stay as typed.
function followReaderLanguage() {
  const previous = page.separator;
  const firstTime = page.language === '' && view.target.value === '' && view.tolerance.value === '';
  page.language = readerLanguage(navigator.languages, navigator.language);
  page.separator = decimalSeparatorOf(page.language);
  for (const [box, parts] of [[view.target, DEFAULT_TARGET], [view.tolerance, DEFAULT_TOLERANCE]]) {
    if (firstTime || box.value === writtenWith(parts, previous)) box.value = writtenWith(parts, page.separator);
  }
  view.separatorNote.textContent = separatorNote(page.separator, page.language);
}

// ---------------------------------------------------------------------------
// Start-up

function setState(name) {
  document.documentElement.dataset.state = name;
}

function start() {
  followReaderLanguage();
  window.addEventListener('languagechange', followReaderLanguage);
  view.form.addEventListener('focusin', fetchTheLibraries);
  view.form.addEventListener('pointerdown', fetchTheLibraries);
  view.form.addEventListener('submit', (event) => {
    event.preventDefault();
    press();
  });
  view.failure.addEventListener('close', failureClosed);
  view.failure.addEventListener('mousedown', keepTheFocusOnOk);
  document.addEventListener('keydown', enterClosesTheFailure);
  startThePlot();
  startThePlayControl();
  startTheSeries();
  for (const link of [view.downloadTex, view.downloadTxt]) {
    link.addEventListener('click', downloadTaken);
    link.addEventListener('auxclick', downloadTaken);
    link.addEventListener('contextmenu', downloadTaken);
  }
  loadTheCore();
}

// start.js began loading the core before the page was laid out.
function loadTheCore() {
  if (typeof RearrangeCore === 'undefined') {
    coreFailedToLoad(new Error('core.js did not load'));
    return;
  }
  const loading = window.coreLoading || RearrangeCore.load({});
  loading.then((core) => {
    page.core = core;
    view.calculate.disabled = false;
    view.status.textContent = '';
    setState('ready');
    performance.mark('form-interactive');
  }, coreFailedToLoad);
}

function coreFailedToLoad(error) {
  view.status.textContent = 'The calculation core could not be loaded: ' + (error && error.message ? error.message : error);
  setState('core-failed');
}

// ---------------------------------------------------------------------------
// A press of "Calculate !"

async function press() {
  if (!page.core || page.busy) return;
  page.busy = true;
  for (const mark of ['press', 'plot-drawn', 'result-shown']) performance.clearMarks(mark);
  performance.mark('press');
  // KaTeX and the plot come over the network while the core runs; they
  // are needed only once a result is shown, never for the form.
  startLoadingTheLibraries();
  clearTheResult();
  setState('busy');
  view.status.textContent = 'Calculating…';
  await afterNextPaint();
  const run = runTheCore(view.target.value, view.tolerance.value);
  try {
    if (run.ok) {
      await showTheResult(run);
    } else {
      view.status.textContent = '';
      showTheFailure(run.failureText);
    }
  } finally {
    page.busy = false;
  }
}

function runTheCore(targetText, toleranceText) {
  try {
    return page.core.run(targetText, toleranceText, page.separator);
  } catch (error) {
    // The core turns every failure of a run into failureText; an exception
    // here is a fault of the page or the core itself, shown all the same.
    return { ok: false, failureText: String(error && error.message ? error.message : error) };
  }
}

// ---------------------------------------------------------------------------
// The failure dialog

function showTheFailure(text) {
  page.focusBeforeFailure = document.activeElement;
  view.failureText.textContent = text;
  setState('failure');
  view.failure.showModal();
  view.failureOk.focus();
}

// A click on the backdrop or the dialog's frame leaves the focus on OK, as
// a click beside a message box does.
function keepTheFocusOnOk(event) {
  if (event.target === view.failure) {
    event.preventDefault();
    view.failureOk.focus();
  }
}

// Enter closes the dialog wherever in it the focus is (a click on its text
// may have taken the focus off OK); on OK the button itself takes the key.
function enterClosesTheFailure(event) {
  if (event.key !== 'Enter' || !view.failure.open || event.target === view.failureOk) return;
  event.preventDefault();
  view.failure.close('ok');
}

function failureClosed() {
  setState('ready');
  const back = page.focusBeforeFailure;
  page.focusBeforeFailure = null;
  if (back && back !== document.body && document.contains(back)) back.focus();
}

// ---------------------------------------------------------------------------
// Clearing: nothing of an earlier run stays on screen during or after a press

function clearTheResult() {
  const shown = page.shown;
  page.shown = null;
  view.result.hidden = true;
  if (!shown) return;
  clearThePlayControl(shown);
  clearThePlot(shown);
  clearTheSeries();
  for (const url of shown.urls) URL.revokeObjectURL(url);
  view.downloadTex.href = '#';
  view.downloadTxt.href = '#';
  view.summary.textContent = '';
  view.counters.replaceChildren();
}

// ---------------------------------------------------------------------------
// A good run

// The two files as Blobs of their bytes. Copying two megabytes into a Blob
// takes a while, so it waits until the plot is drawn, unless a link is
// taken before that (its click then makes the Blob in time).
function offerTheDownloads(shown) {
  if (shown.urls.length > 0) return;
  const files = [
    [view.downloadTex, shown.run.files[RearrangeCore.DOCUMENT], 'application/x-tex'],
    [view.downloadTxt, shown.run.files[RearrangeCore.SUMMARY], 'text/plain'],
  ];
  for (const [link, bytes, type] of files) {
    const url = URL.createObjectURL(new Blob([bytes], { type }));
    shown.urls.push(url);
    link.href = url;
  }
}

function downloadTaken() {
  if (page.shown) offerTheDownloads(page.shown);
}

async function showTheResult(run) {
  const shown = { run, walk: describeTheWalk(run), urls: [] };
  page.shown = shown;
  const tex = run.files[RearrangeCore.DOCUMENT];
  const txt = run.files[RearrangeCore.SUMMARY];
  view.summary.textContent = run.summary;
  view.sizeTex.textContent = '(' + grouped(tex.length) + ' bytes)';
  view.sizeTxt.textContent = '(' + grouped(txt.length) + ' bytes)';
  showTheCounters(shown.walk);
  describeThePlot(shown);
  view.result.hidden = false;
  view.status.textContent = 'Done: ' + shown.walk.terms + ' terms written. The result is below.';

  try {
    await loadThePlotLibrary();
  } catch (error) {
    if (page.shown !== shown) return;
    view.plot.textContent = 'The plot could not be shown: ' + error.message;
    offerTheDownloads(shown);
    return typesetWhenLoaded(shown);
  }
  if (page.shown !== shown) return;   // a newer press cleared this run meanwhile
  await drawThePlot(shown);
  performance.mark('plot-drawn');
  offerTheDownloads(shown);
  await afterNextPaint();
  return typesetWhenLoaded(shown);
}

async function typesetWhenLoaded(shown) {
  try {
    await loadTheTypesetter();
  } catch (error) {
    if (page.shown === shown) view.series.textContent = 'The series could not be typeset: ' + error.message;
  }
  if (page.shown !== shown) return;
  if (typeof katex !== 'undefined') showTheSeries(shown);
  performance.mark('result-shown');
  setState('result');
}

// ---------------------------------------------------------------------------
// Counters

function showTheCounters(walk) {
  const items = counterRows(walk).map(([name, value]) => {
    const group = document.createElement('div');
    const term = document.createElement('dt');
    const detail = document.createElement('dd');
    term.textContent = name;
    detail.textContent = value;
    group.append(term, detail);
    return group;
  });
  view.counters.replaceChildren(...items);
}

// ---------------------------------------------------------------------------
// KaTeX and the plot, loaded at the first result

function loadScript(src) {
  return new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = src;
    script.onload = resolve;
    script.onerror = () => reject(new Error('could not load ' + src));
    document.head.appendChild(script);
  });
}

function loadStyle(href) {
  return new Promise((resolve, reject) => {
    const link = document.createElement('link');
    link.rel = 'stylesheet';
    link.href = href;
    link.onload = resolve;
    link.onerror = () => reject(new Error('could not load ' + href));
    document.head.appendChild(link);
  });
}

// Fetches a script without running it, so that running it later costs no
// wait for the network.
function prefetch(href, kind) {
  const link = document.createElement('link');
  link.rel = 'preload';
  link.as = kind;
  link.href = href;
  document.head.appendChild(link);
}

// Each library is loaded once; a failed load is tried again next time.
function loadOnce(key, load) {
  if (!page.libraries[key]) {
    page.libraries[key] = load().catch((error) => {
      page.libraries[key] = null;
      throw error;
    });
  }
  return page.libraries[key];
}

function loadThePlotLibrary() {
  return loadOnce('plot', () => Promise.all([
    loadScript('vendor/uplot/uPlot.iife.min.js'),
    loadStyle('vendor/uplot/uPlot.min.css'),
  ]));
}

function loadTheTypesetter() {
  return loadOnce('typesetter', () => Promise.all([
    loadScript('vendor/katex/katex.min.js'),
    loadStyle('vendor/katex/katex.min.css'),
  ]));
}

// When the reader first takes to the form (a box or the button gets the
// focus or the pointer), the libraries are fetched, not run: a press then
// finds them at hand. Nothing of them comes before, so the form is
// interactive as soon as the core is.
function fetchTheLibraries() {
  if (page.libraries.prefetched) return;
  page.libraries.prefetched = true;
  prefetch('vendor/uplot/uPlot.iife.min.js', 'script');
  prefetch('vendor/uplot/uPlot.min.css', 'style');
  prefetch('vendor/katex/katex.min.js', 'script');
  prefetch('vendor/katex/katex.min.css', 'style');
}

// At a press the plot library is run, while the page paints before the
// core runs; KaTeX, which the plot does not need, after the plot is drawn.
function startLoadingTheLibraries() {
  fetchTheLibraries();
  loadThePlotLibrary().catch(() => {});
}

start();
