// The browser front end: the form, the failure dialog and the result of a
// run (summary, downloads, counters; the plot, the play control and the
// typeset series are modules of their own). The calculation itself is the
// WebAssembly core behind RearrangeCore (core.js); this module only hands it
// the two texts and the decimal separator and shows what it returns.
import { view, page, afterNextPaint, nextTask } from './view.js';
import { Calculation } from './calculation.js';
import { readerLanguage, decimalSeparatorOf } from './reader.js';
import { pageLanguageOf, wordsFor, shortenedForTheDialog } from './texts.js';
import { CATALOGUES } from './words/languages.js';
import { switchOptions, fillTheLanguageSwitch } from './language_switch.js';
import { helpFor } from './help.js';
import { addressFor, textsOf, startingPoints } from './address.js';
import { patternWalkInput } from './pattern.js';
import {
  startThePatternRun,
  patternChosen,
  chooseTheTargetRun,
  patternRequest,
  takeThePatternOf,
  showThePatternTexts,
  showThePatternResult,
  descriptionGroups,
} from './pattern_page.js';

// The views of a result (the walk's summary, the plot, the play control, the
// series) are modules loaded when the form is first used, not before: the
// form needs none of them. `views` holds them once loaded.
let views = null;
let viewsLoading = null;

function loadTheViews() {
  if (!viewsLoading) {
    viewsLoading = Promise.all([
      import('./walk.js'),
      import('./plot.js'),
      import('./play.js'),
      import('./series.js'),
      theCoreNames(),
    ]).then(
      ([walk, plot, play, series]) => {
        plot.startThePlot();
        play.startThePlayControl();
        series.startTheSeries();
        views = { walk, plot, play, series };
        return views;
      },
      (error) => {
        viewsLoading = null; // tried again at the next press
        throw error;
      },
    );
  }
  return viewsLoading;
}

// core.js, loaded async by the page's head: the names of the core's files
// and its asciiText, which the views of a result use. Settled by the
// script's own load or error, or else by the page's load, which waits for
// every async script.
function theCoreNames() {
  return new Promise((resolve, reject) => {
    const settle = () =>
      typeof RearrangeCore !== 'undefined' ? resolve() : reject(new Error('could not load core.js'));
    if (typeof RearrangeCore !== 'undefined' || document.readyState === 'complete') {
      settle();
      return;
    }
    const script = document.getElementById('core-names');
    script.addEventListener('load', settle, { once: true });
    script.addEventListener('error', settle, { once: true });
    window.addEventListener('load', settle, { once: true });
  });
}

const DEFAULT_TARGET = ['1', '618033989'];
const DEFAULT_TOLERANCE = ['0', '001'];
const PROGRESS_AFTER_MS = 200; // a press that takes longer shows that it is still working
const CHOSEN_LANGUAGE = 'page-language'; // the switch's choice, kept in the browser's storage
const OFFLINE_COPY_AFTER_MS = 5000; // without a press, the offline copy is made this long after start-up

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
  for (const [box, parts] of [
    [view.target, DEFAULT_TARGET],
    [view.tolerance, DEFAULT_TOLERANCE],
  ]) {
    if (firstTime || box.value === writtenWith(parts, previous)) box.value = writtenWith(parts, page.separator);
  }
  showTheTexts();
}

// ---------------------------------------------------------------------------
// The page's own texts in the reader's language (or the one the switch chose)

function chosenLanguage() {
  try {
    return localStorage.getItem(CHOSEN_LANGUAGE);
  } catch {
    return null; // no storage (a private window, say): the browser's languages decide
  }
}

function chooseLanguage() {
  try {
    localStorage.setItem(CHOSEN_LANGUAGE, view.language.value);
  } catch {
    // Not kept, but followed all the same.
  }
  showTheTexts();
}

function showTheTexts() {
  const languages = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language];
  const words = wordsFor(chosenLanguage() || pageLanguageOf(languages), page.separator);
  page.words = words;
  document.documentElement.lang = words.language;
  view.language.value = words.language;
  for (const element of document.querySelectorAll('[data-text]')) {
    const text = words.static[element.dataset.text];
    if (typeof text === 'string') element.textContent = text;
  }
  for (const element of document.querySelectorAll('[data-text-aria-label]')) {
    element.setAttribute('aria-label', words.static[element.dataset.textAriaLabel]);
  }
  view.separatorNote.textContent = words.separatorNote(page.language);
  view.reach.textContent = words.reach(page.largestReachableMagnitude);
  showTheStartingPoints();
  showThePatternTexts(words);
  if (page.shown) {
    showTheWordsOfTheResult(page.shown);
    views.plot.describeThePlot(page.shown);
  }
  if (page.failure) showTheFailureWords();
}

// Links that fill the boxes and press, in the reader's separator.
function showTheStartingPoints() {
  const links = startingPoints(page.separator).map(([key, target, epsilon]) => {
    const link = document.createElement('a');
    link.href = addressFor(target, epsilon);
    link.textContent = page.words.pointLabel(key, target, epsilon);
    link.addEventListener('click', (event) => {
      event.preventDefault();
      pressWith(target, epsilon);
    });
    return link;
  });
  const parts = [];
  links.forEach((link, at) => parts.push(...(at > 0 ? [' · ', link] : [link])));
  view.startingPoints.replaceChildren(...parts);
}

// ---------------------------------------------------------------------------
// The address: #target=...&epsilon=... fills the boxes and presses

function pressWith(target, epsilon) {
  chooseTheTargetRun();
  view.target.value = target;
  view.tolerance.value = epsilon;
  press();
}

function pressFromTheAddress() {
  if (!page.calculation) return;
  const pattern = takeThePatternOf(location.hash);
  if (pattern) {
    if (pattern.changed || !page.shown) press();
    return;
  }
  const texts = textsOf(location.hash);
  if (!texts) return;
  if (texts.target === view.target.value && texts.epsilon === view.tolerance.value && page.shown) return;
  pressWith(texts.target, texts.epsilon);
}

async function copyTheLink() {
  const link = location.href;
  try {
    await navigator.clipboard.writeText(link);
    view.linkCopied.textContent = page.words.static.linkCopied;
  } catch {
    view.linkCopied.textContent = page.words.static.copyThisLink + ' ' + link;
  }
}

// ---------------------------------------------------------------------------
// Start-up

function setState(name) {
  document.documentElement.dataset.state = name;
}

// The form is enabled first (form.js); the reader's language and separator
// are read in the task after, since the first use of Intl takes tens of
// milliseconds. A press made before then waits for them (press). With
// pressWaiting, the reader pressed before this module had run: that press
// is made now.
export function start(pressWaiting) {
  page.words = wordsFor(chosenLanguage() || 'en', page.separator);
  fillTheLanguageSwitch(view.language, switchOptions(CATALOGUES), page.words.language);
  window.addEventListener('languagechange', followReaderLanguage);
  view.language.addEventListener('change', chooseLanguage);
  window.addEventListener('hashchange', pressFromTheAddress);
  view.copyLink.addEventListener('click', copyTheLink);
  view.form.addEventListener('focusin', fetchTheLibraries);
  view.form.addEventListener('pointerdown', fetchTheLibraries);
  view.form.addEventListener('submit', (event) => {
    event.preventDefault();
    press();
  });
  view.failure.addEventListener('close', failureClosed);
  view.failure.addEventListener('mousedown', keepTheFocusOnOk);
  document.addEventListener('keydown', enterClosesTheFailure);
  startThePatternRun(press);
  for (const link of [view.downloadTex, view.downloadTxt]) {
    link.addEventListener('click', downloadTaken);
    link.addEventListener('auxclick', downloadTaken);
    link.addEventListener('contextmenu', downloadTaken);
  }
  page.languageRead = new Promise((resolve) => setTimeout(resolve, 0)).then(followReaderLanguage);
  loadTheCore();
  if (pressWaiting && page.calculation) press();
}

// start.js began loading the core in its worker before the page was laid out.
// The form takes a press at once, without waiting for the core: a press made
// before the core is ready shows that it is working and runs when the core
// is there (Calculation.run waits for it).
function loadTheCore() {
  if (!window.coreStarting) {
    coreFailedToLoad(new Error('start.js did not start the core'));
    return;
  }
  const calculation = new Calculation(window.coreStarting);
  page.calculation = calculation;
  calculation.warmed = (run) => warmUpRunCame({ run });
  calculation.reach.then((largest) => {
    page.largestReachableMagnitude = largest;
    view.reach.textContent = page.words.reach(largest);
  });
  calculation.ready.then(() => {
    if (page.calculation !== calculation) return;
    coreIsReady();
  }, coreFailedToLoad);
  setState('ready');
  pressFromTheAddress();
}

function coreIsReady() {
  // The loading text goes, unless a press has put its own there meanwhile.
  if (view.status.dataset.text === 'loading') {
    delete view.status.dataset.text;
    view.status.textContent = '';
  }
  document.documentElement.dataset.core = 'ready';
  performance.mark('core-ready');
  setTimeout(fetchTheLibraries, 0);
  setTimeout(keepAnOfflineCopy, OFFLINE_COPY_AFTER_MS);
}

// Without the core the form takes no press; one waiting for it is dropped.
function coreFailedToLoad(error) {
  page.calculation = null;
  ++page.presses;
  view.calculate.disabled = true;
  view.progress.hidden = true;
  delete view.status.dataset.text;
  view.status.textContent = page.words.coreFailed(error && error.message ? error.message : error);
  setState('core-failed');
}

// ---------------------------------------------------------------------------
// A press of "Calculate !"

// Whether press `number` is still the latest one. A later press supersedes
// it: from then on nothing of its run may appear, so every step of a press
// after an await asks this first.
function stillTheLatest(number) {
  return number === page.presses;
}

// A press while an earlier one is still running supersedes it: the earlier
// run's result is never shown.
async function press() {
  if (!page.calculation) return;
  const number = ++page.presses;
  for (const mark of ['press', 'plot-drawn', 'result-shown']) performance.clearMarks(mark);
  performance.mark('press');
  // KaTeX and the plot come over the network while the core runs; they
  // are needed only once a result is shown, never for the form.
  startLoadingTheLibraries();
  clearTheResult();
  setState('busy');
  delete view.status.dataset.text;
  view.status.textContent = page.words.calculating;
  const progress = setTimeout(() => {
    view.progress.hidden = false;
  }, PROGRESS_AFTER_MS);
  await page.languageRead; // the separator the texts are read with
  if (!stillTheLatest(number)) {
    clearTimeout(progress);
    return;
  }
  // In the reader's language, now read (set only when it differs, so that
  // the live region does not say it twice).
  if (view.status.textContent !== page.words.calculating) view.status.textContent = page.words.calculating;
  const targetText = view.target.value;
  const toleranceText = view.tolerance.value;
  const byPattern = patternChosen() ? patternRequest() : null;
  history.replaceState(null, '', byPattern ? byPattern.address : addressFor(targetText, toleranceText));
  const [run] = await Promise.all([
    runTheCore(() =>
      byPattern
        ? page.calculation.runPattern(byPattern.pattern)
        : page.calculation.run(targetText, toleranceText, page.separator),
    ),
    loadTheViews().catch(() => null),
  ]);
  clearTimeout(progress); // a superseded press's timer must not show progress for the press after it
  if (!stillTheLatest(number)) return;
  view.progress.hidden = true;
  if (run.ok && !views) {
    // The network failed the page's own modules: nothing to show the run with.
    view.status.textContent = page.words.viewsFailed;
    setState('ready');
  } else if (run.ok) {
    await showTheResult(run, number);
  } else {
    view.status.textContent = '';
    showTheFailure(
      run.failureText,
      byPattern ? null : helpFor(run.failureText, targetText, toleranceText, page.separator),
    );
  }
}

async function runTheCore(running) {
  try {
    return await running();
  } catch (error) {
    // The worker turns every failure of a run into failureText; an exception
    // here is a fault of the page or the core itself, shown all the same.
    return { ok: false, failureText: String(error && error.message ? error.message : error) };
  }
}

// ---------------------------------------------------------------------------
// The failure dialog

// A text too long to show (a paste of megabytes, echoed in the message) is
// shown shortened in its middle.
function showTheFailure(text, help) {
  page.focusBeforeFailure = document.activeElement;
  page.failure = { text, help };
  showTheFailureWords();
  setState('failure');
  view.failure.showModal();
  view.failureOk.focus();
}

// The message as the desktop shows it (shortened when too long to show),
// and under it one line of help in the reader's language.
function showTheFailureWords() {
  const { text, help } = page.failure;
  view.failureText.textContent = shortenedForTheDialog(text, page.words.leftOut);
  view.failureHelp.textContent = page.words.help(help);
  view.failureHelp.hidden = view.failureHelp.textContent === '';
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
  page.failure = null;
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
  views.play.clearThePlayControl(shown);
  views.plot.clearThePlot(shown);
  views.series.clearTheSeries();
  for (const url of shown.urls) URL.revokeObjectURL(url);
  view.downloadTex.href = '#';
  view.downloadTxt.href = '#';
  view.summary.textContent = '';
  view.counters.replaceChildren();
  view.explanations.replaceChildren();
  view.linkCopied.textContent = '';
  showThePatternResult(null, page.words);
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

// The result in steps, each a task of its own, so that no task holds the
// page for long: the summary and the plot first, with the first page of the
// typeset series in the same task (after a task boundary the browser would
// first rasterize the plots, some 25 ms, and paint them); then the
// counters, the rest of the series' lines found, the plot's caption and the
// table of sign changes (once the series has been painted), and the
// downloads. When a newer press comes meanwhile, the steps left are dropped.
async function showTheResult(run, number) {
  // A run by pattern is drawn against its limit, with the predicted distance as its epsilon.
  const shown = {
    run,
    walk: views.walk.describeTheWalk(run.pattern ? patternWalkInput(run) : run),
    urls: [],
  };
  if (run.pattern) shown.walk.pattern = run.pattern;
  page.shown = shown;
  view.summary.textContent = run.summary;
  view.status.textContent = page.words.done(shown.walk.terms);
  views.plot.describeThePlot(shown);
  view.result.hidden = false;

  const stillShown = () => stillTheLatest(number) && page.shown === shown;
  let plotted = true;
  try {
    await loadThePlotLibrary();
  } catch (error) {
    if (!stillShown()) return;
    view.plot.textContent = page.words.plotFailed(error.message);
    plotted = false;
  }
  if (!stillShown()) return;
  if (plotted) {
    await views.plot.drawThePlot(shown);
    performance.mark('plot-drawn');
  }
  await typesetWhenLoaded(shown, number);
  const steps = [
    () => showTheWordsOfTheResult(shown),
    () => shown.firstPage && views.series.findTheWholeSeries(shown),
    afterNextPaint, // the typeset lines laid out by the browser, not by the table's measuring
    () => plotted && views.plot.describeTheWindowOf(shown),
    () => plotted && views.plot.showTheChangesOf(shown),
    () => offerTheDownloads(shown),
  ];
  for (const step of steps) {
    await nextTask();
    if (!stillShown()) return;
    await step();
    if (!stillShown()) return;
  }
  setState('result');
  keepAnOfflineCopy();
}

async function typesetWhenLoaded(shown, number) {
  try {
    await loadTheTypesetter();
  } catch (error) {
    if (stillTheLatest(number)) view.series.textContent = page.words.seriesFailed(error.message);
  }
  if (!stillTheLatest(number) || page.shown !== shown) return;
  if (typeof katex === 'undefined') return;
  views.series.showTheFirstPage(shown);
  performance.mark('result-shown');
}

// ---------------------------------------------------------------------------
// Counters

// What the page writes itself of a run, in the page's language: again when
// the language changes.
function showTheWordsOfTheResult(shown) {
  const words = page.words;
  view.sizeTex.textContent = words.bytes(shown.run.files[RearrangeCore.DOCUMENT].length);
  view.sizeTxt.textContent = words.bytes(shown.run.files[RearrangeCore.SUMMARY].length);
  view.status.textContent = words.done(shown.walk.terms);
  showTheCounters(shown.walk);
  showThePatternResult(shown, words);
  const lines = words.explanations(shown.walk, page.largestReachableMagnitude).map(([key, text]) => {
    const line = document.createElement('p');
    line.dataset.explains = key;
    line.textContent = text;
    return line;
  });
  view.explanations.replaceChildren(...lines);
}

function showTheCounters(walk) {
  view.counters.replaceChildren(...descriptionGroups(page.words.counterRows(walk)));
}

// ---------------------------------------------------------------------------
// Offline: the service worker (sw.js) keeps a copy of the whole site. It is
// registered once the first result is shown, or a while after start-up, so
// that its download never competes with the form or a first press.

function keepAnOfflineCopy() {
  if (page.offlineCopy || !('serviceWorker' in navigator)) return;
  page.offlineCopy = navigator.serviceWorker.register('sw.js').catch((error) => {
    // The page works as well without; only the offline copy is missing.
    page.offlineCopy = null;
    console.warn('No offline copy: ' + error.message);
  });
}

// ---------------------------------------------------------------------------
// KaTeX and the plot, loaded at the first press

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
  return loadOnce('plot', () =>
    Promise.all([loadScript('vendor/uplot/uPlot.iife.min.js'), loadStyle('vendor/uplot/uPlot.min.css')]),
  );
}

// KaTeX's script is run before a result needs it. Its stylesheet's fonts
// make the browser lay out all the page's text again once it is applied: a
// few milliseconds while the boxes hold texts of a usual length, seconds
// with megabytes typed in one. It is applied ahead of any result while the
// boxes are short (applyTheTypesetterStyleAhead), else with the first series
// typeset.
function loadTheTypesetterScript() {
  return loadOnce('typesetterScript', () => loadScript('vendor/katex/katex.min.js'));
}

function loadTheTypesetter() {
  return loadOnce('typesetter', () =>
    Promise.all([loadTheTypesetterScript(), loadStyle('vendor/katex/katex.min.css')]),
  );
}

// Once the core is ready, or when the reader first takes to the form (a box
// or the button gets the focus or the pointer) if that comes first, the
// views of a result and both libraries are loaded and warmed up: a press
// then finds them at hand. Nothing of them comes before, so the form is
// interactive as soon as the page has run.
function fetchTheLibraries() {
  if (page.libraries.asked) return;
  page.libraries.asked = true;
  loadTheViews().then(layOutTheResultOnce, () => {});
  Promise.all([loadTheViews(), warmUpRun, warmUpTheLibraries()]).then(
    ([loaded, held]) => warmUpTheViews(loaded, held),
    () => {},
  );
  fetchAhead('vendor/katex/katex.min.css', 'style');
  fetchAhead('vendor/katex/fonts/KaTeX_Main-Regular.woff2', 'font');
}

// Fetches a file the page applies later (KaTeX's stylesheet and the one
// font its lines use), without applying it, so that applying it costs no
// wait for the network.
function fetchAhead(href, kind) {
  const link = document.createElement('link');
  link.rel = 'preload';
  link.as = kind;
  link.href = href;
  if (kind === 'font') {
    link.type = 'font/woff2';
    link.crossOrigin = 'anonymous'; // fonts are fetched in CORS mode, so the preload must be too
  }
  document.head.appendChild(link);
}

// Both libraries run, and each does its first, costliest work once, each
// step a task of its own, while the reader is still typing; the plot
// library first, which a result needs first. Resolves once both have (or
// failed to load).
function warmUpTheLibraries() {
  const warm = (load, warmUp) => () =>
    Promise.all([load(), loadTheViews()])
      .then(nextTask)
      .then(() => warmUp(views))
      .catch(() => {}); // a press loads again what failed
  const warmed = Promise.resolve()
    .then(warm(loadThePlotLibrary, (loaded) => loaded.plot.warmUpThePlots()))
    .then(warm(loadTheTypesetterScript, (loaded) => loaded.series.warmUpTheTypesetter()));
  warmed.then(nextTask).then(applyTheTypesetterStyleAhead);
  return warmed;
}

// The longest texts, both boxes together, for which the page lays itself out
// again at once (a few milliseconds) when KaTeX's stylesheet is applied.
const LONGEST_TEXTS_TO_LAY_OUT_AGAIN = 10000;

// KaTeX's stylesheet applied in a task of its own before a result needs it,
// so that the first series typeset does not pay for the page's new layout;
// not while a box holds a text long enough to make that layout take long.
// Then its one font is loaded and a typeset line laid out once out of sight
// (the first costs the browser several times what the ones after it do),
// unless a result is being shown by then.
function applyTheTypesetterStyleAhead() {
  if (view.target.value.length + view.tolerance.value.length > LONGEST_TEXTS_TO_LAY_OUT_AGAIN) return;
  loadTheTypesetter()
    .then(() => document.fonts.load('1em KaTeX_Main'))
    .then(nextTask)
    .then(() => {
      if (!page.shown) views.series.layOutATypesetLine();
    })
    .catch(() => {}); // a press loads again what failed
}

// The core's worker hands over the result of its warm-up run: the page's
// own code that reads every term of a walk warms up with the first one that
// comes, {run}, which is let go once used (it holds some megabytes).
let warmUpRunCame;
const warmUpRun = new Promise((resolve) => {
  warmUpRunCame = resolve;
});

// The page's code that reads every term (the counters, the plots' data,
// the search for the document's lines) and KaTeX's typesetting of a page of
// lines cost several times as much on their first two runs as on later ones
// (the engine compiles them better once they have run): they run twice on
// the warm-up run, each a task of its own, and the results are let go. A
// press already made does the same work itself, so the rest is skipped then.
async function warmUpTheViews(loaded, held) {
  const run = held.run;
  held.run = null;
  let walk = null;
  const steps = [
    () => (walk = loaded.walk.describeTheWalk(run)),
    () => loaded.plot.warmUpTheData(run, walk),
    () => loaded.series.warmUpTheSearch(run),
    () => typeof katex !== 'undefined' && loaded.series.warmUpTheTypesetterWith(run),
  ];
  for (const step of [...steps, ...steps]) {
    await nextTask();
    if (page.presses > 0) return;
    step();
  }
}

// The first layout of the result's section costs the browser several times
// what the ones after it do (the first text in each of its styles). Before
// any result is shown, the section is laid out once out of sight, in one
// task, so nothing of it is painted.
function layOutTheResultOnce(views) {
  if (page.resultLaidOut || page.shown || !view.result.hidden) return;
  page.resultLaidOut = true;
  view.result.style.visibility = 'hidden';
  view.result.hidden = false;
  views.plot.layOutThePlots();
  view.result.hidden = true;
  view.result.style.visibility = '';
}

// At a press both libraries are loaded (again, where a load failed) while
// the core runs in its worker and the page's own thread has nothing else to
// do: the plot library first, then KaTeX, so that neither is left to run
// once the result is there.
function startLoadingTheLibraries() {
  fetchTheLibraries();
  loadThePlotLibrary()
    .catch(() => {})
    .then(loadTheTypesetterScript)
    .catch(() => {});
}
