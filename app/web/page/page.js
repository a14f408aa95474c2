// The browser front end, started by form.js: start() makes the page's state
// (state.js) and its views, each with its own elements, and hands them what
// they need. The calculation itself is the WebAssembly core behind
// RearrangeCore (core.js), run in its worker (calculation.js); this module
// hands it the two texts and the decimal separator and has the views show
// what it returns, in the order press.js gives.
import { createTheForm, createThePageFrame, createTheNewVersionNotice, afterNextPaint, nextTask } from './view.js';
import { Calculation } from './calculation.js';
import { readerLanguage, decimalSeparatorOf, withTheTypedMinus } from './reader.js';
import { pageLanguageOf } from './texts.js';
import { CATALOGUES } from './words/languages.js';
import { switchOptions } from './language_switch.js';
import { createPageState, setTheLanguage } from './state.js';
import { helpFor } from './help.js';
import { addressFor, textsOf, textsForTheReader, startingPoints } from './address.js';
import { offerNewVersions } from './new_version.js';
import { patternWalkInput } from './pattern.js';
import { createThePatternView } from './pattern_page.js';
import { createTheFailureDialog } from './failure_view.js';
import { createTheResult } from './result_view.js';
import { pressSequence, inTasks } from './press.js';
import { createTheWarmUp } from './warm_up.js';

const DEFAULT_TARGET = ['1', '618033989'];
const DEFAULT_TOLERANCE = ['0', '001'];
const CHOSEN_LANGUAGE = 'page-language'; // the switch's choice, kept in the browser's storage
const OFFLINE_COPY_AFTER_MS = 5000; // without a press, the offline copy is made this long after start-up

function writtenWith(parts, separator) {
  return parts[0] + separator + parts[1];
}

function chosenLanguage() {
  try {
    return localStorage.getItem(CHOSEN_LANGUAGE);
  } catch {
    return null; // no storage (a private window, say): the browser's languages decide
  }
}

function browserLanguages() {
  return navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language];
}

// The form is enabled first (form.js); the reader's language and separator
// are read in the task after, since the first use of Intl takes tens of
// milliseconds. A press made before then waits for them (press). With
// pressWaiting, the reader pressed before this module had run: that press
// is made now.
export function start(doc, pressWaiting) {
  const state = createPageState();
  setTheLanguage(state, chosenLanguage() || 'en', state.separator);
  const form = createTheForm(doc);
  form.offerTheLanguages(switchOptions(CATALOGUES), state.language);
  const frame = createThePageFrame(doc);
  const pattern = createThePatternView(doc, state, () => press());
  const result = createTheResult(doc, state, pattern);
  const failure = createTheFailureDialog(doc, state, () => setState('ready'));
  const warmUp = createTheWarmUp(doc, state, form, result);
  const newVersion = createTheNewVersionNotice(doc);

  const setState = (name) => frame.setState(name);

  // ---------------------------------------------------------------------------
  // The reader's language and separator, and the page's texts in them

  // Reads the separator again. A box that still holds its default text as
  // written with the previous separator gets it in the new one, so that the
  // first press works in the new language too; typed texts stay as typed.
  function followReaderLanguage() {
    const previous = state.separator;
    const boxes = form.texts();
    const firstTime = state.readerLanguage === '' && boxes.target === '' && boxes.tolerance === '';
    state.readerLanguage = readerLanguage(navigator.languages, navigator.language);
    const separator = decimalSeparatorOf(state.readerLanguage);
    const followed = (text, parts) =>
      firstTime || text === writtenWith(parts, previous) ? writtenWith(parts, separator) : text;
    form.setTexts(followed(boxes.target, DEFAULT_TARGET), followed(boxes.tolerance, DEFAULT_TOLERANCE));
    showTheTexts(separator);
  }

  function chooseLanguage() {
    try {
      localStorage.setItem(CHOSEN_LANGUAGE, form.chosenLanguage());
    } catch {
      // Not kept, but followed all the same.
    }
    showTheTexts(state.separator);
  }

  // Every view writes its texts again from the state.
  function showTheTexts(separator) {
    setTheLanguage(state, chosenLanguage() || pageLanguageOf(browserLanguages()), separator);
    const words = state.words;
    frame.showTheTexts(state.language, words.static);
    form.showTheLanguage(state.language);
    form.showTheNotes(words.separatorNote(state.readerLanguage), words.reach(state.largestReachableMagnitude));
    // Links that fill the boxes and press, in the reader's separator.
    form.showTheStartingPoints(
      startingPoints(state.separator).map(([key, target, epsilon]) => ({
        href: addressFor(target, epsilon, state.separator),
        text: words.pointLabel(key, target, epsilon),
        press: () => pressWith(target, epsilon),
      })),
    );
    pattern.showThePatternTexts();
    const views = warmUp.views();
    if (views) for (const view of [views.plot, views.play, views.series]) view.showTheTexts();
    if (state.shown) {
      result.showTheWords(state.shown);
      form.showStatus(words.done(state.shown.walk.terms));
    }
    failure.showTheTexts();
  }

  // ---------------------------------------------------------------------------
  // The address: #target=...&epsilon=... fills the boxes and presses

  function pressWith(target, epsilon) {
    pattern.chooseTheTargetRun();
    form.setTexts(target, epsilon);
    press();
  }

  // The texts of a link are written into the boxes with the reader's
  // separator, once it has been read.
  async function pressFromTheAddress() {
    if (!state.calculation) return;
    const chosen = pattern.takeThePatternOf(location.hash);
    if (chosen) {
      if (chosen.changed || !state.shown) press();
      return;
    }
    const linked = textsOf(location.hash);
    if (!linked) return;
    await state.languageRead;
    if (!state.calculation) return;
    const texts = textsForTheReader(linked, state.separator);
    const boxes = form.texts();
    if (texts.target === boxes.target && texts.epsilon === boxes.tolerance && state.shown) return;
    pressWith(texts.target, texts.epsilon);
  }

  async function copyTheLink() {
    const link = location.href;
    try {
      await navigator.clipboard.writeText(link);
      form.showLinkCopied(state.words.static.linkCopied);
    } catch {
      form.showLinkCopied(state.words.static.copyThisLink + ' ' + link);
    }
  }

  // ---------------------------------------------------------------------------
  // The core: start.js began loading it in its worker before the page was
  // laid out. The form takes a press at once, without waiting for the core:
  // a press made before the core is ready shows that it is working and runs
  // when the core is there (Calculation.run waits for it).

  function loadTheCore() {
    if (!window.coreStarting) {
      coreFailedToLoad(new Error('start.js did not start the core'));
      return;
    }
    const calculation = new Calculation(window.coreStarting);
    state.calculation = calculation;
    calculation.warmed = (run) => warmUp.warmUpRunCame({ run });
    calculation.reach.then((largest) => {
      state.largestReachableMagnitude = largest;
      form.showTheReach(state.words.reach(largest));
    });
    calculation.ready.then(() => {
      if (state.calculation !== calculation) return;
      coreIsReady();
    }, coreFailedToLoad);
    setState('ready');
    pressFromTheAddress();
  }

  function coreIsReady() {
    form.clearTheLoadingStatus();
    frame.coreIsReady();
    performance.mark('core-ready');
    setTimeout(warmUp.fetchTheLibraries, 0);
    setTimeout(keepAnOfflineCopy, OFFLINE_COPY_AFTER_MS);
  }

  // Without the core the form takes no press; one waiting for it is dropped.
  function coreFailedToLoad(error) {
    state.calculation = null;
    ++state.presses;
    form.takeNoPress();
    form.showStatus(state.words.coreFailed(error && error.message ? error.message : error));
    setState('core-failed');
  }

  // ---------------------------------------------------------------------------
  // A press of "Calculate !": a press while an earlier one is still running
  // supersedes it, and the earlier run's result is never shown (press.js).

  function press() {
    if (!state.calculation) return null;
    return pressSequence(state, {
      begin() {
        for (const mark of ['press', 'plot-drawn', 'result-shown']) performance.clearMarks(mark);
        performance.mark('press');
        // KaTeX and the plot come over the network while the core runs; they
        // are needed only once a result is shown, never for the form.
        warmUp.startLoadingTheLibraries();
        clearTheResult();
        setState('busy');
        form.showStatus(state.words.calculating);
      },
      languageRead: () => state.languageRead,
      // In the reader's language, now read.
      calculating: () => form.keepTheStatus(state.words.calculating),
      request() {
        // The minus sign U+2212, which the page writes, is read as "-".
        const boxes = form.texts();
        const targetText = withTheTypedMinus(boxes.target);
        const toleranceText = withTheTypedMinus(boxes.tolerance);
        const byPattern = pattern.patternChosen() ? pattern.patternRequest() : null;
        history.replaceState(
          null,
          '',
          byPattern ? byPattern.address : addressFor(targetText, toleranceText, state.separator),
        );
        return { targetText, toleranceText, byPattern, separator: state.separator };
      },
      run: ({ targetText, toleranceText, byPattern, separator }) =>
        byPattern
          ? state.calculation.runPattern(byPattern.pattern)
          : state.calculation.run(targetText, toleranceText, separator),
      loadViews: warmUp.loadTheViews,
      showProgress: () => form.showProgress(true),
      hideProgress: () => form.showProgress(false),
      viewsMissing() {
        // The network failed the page's own modules: nothing to show the run with.
        form.showStatus(state.words.viewsFailed);
        setState('ready');
      },
      showResult: (run, number) => showTheResult(run, number),
      showFailure(run, { targetText, toleranceText, byPattern, separator }) {
        form.showStatus('');
        const help = byPattern ? null : helpFor(run.failureText, targetText, toleranceText, separator);
        setState('failure');
        failure.show(run.failureText, help);
      },
      setTimer: (what, ms) => setTimeout(what, ms),
      clearTimer: (timer) => clearTimeout(timer),
    });
  }

  // Nothing of an earlier run stays on screen during or after a press.
  function clearTheResult() {
    const shown = state.shown;
    state.shown = null;
    result.hide();
    if (!shown) return;
    const views = warmUp.views();
    views.play.clearThePlayControl(shown);
    views.plot.clearThePlot(shown);
    views.series.clearTheSeries();
    result.clear(shown);
  }

  // The result in steps, each a task of its own, so that no task holds the
  // page for long: the summary and the plot first, with the first page of
  // the typeset series in the same task (after a task boundary the browser
  // would first rasterize the plots, some 25 ms, and paint them); then the
  // counters, the rest of the series' lines found, the plot's caption and
  // the table of sign changes (once the series has been painted), and the
  // downloads. When a newer press comes meanwhile, the steps left are
  // dropped.
  async function showTheResult(run, number) {
    const views = warmUp.views();
    // A run by pattern is drawn against its limit, with the predicted distance as its epsilon.
    const shown = { run, walk: views.walk.describeTheWalk(run.pattern ? patternWalkInput(run) : run), urls: [] };
    if (run.pattern) shown.walk.pattern = run.pattern;
    state.shown = shown;
    result.showTheSummary(shown);
    form.showStatus(state.words.done(shown.walk.terms));
    views.plot.describeThePlot(shown);

    const stillShown = () => number === state.presses && state.shown === shown;
    let plotted = true;
    try {
      await warmUp.libraries.plot();
    } catch (error) {
      if (!stillShown()) return;
      views.plot.cannotDraw(state.words.plotFailed(error.message));
      plotted = false;
    }
    if (!stillShown()) return;
    if (plotted) {
      await views.plot.drawThePlot(shown);
      performance.mark('plot-drawn');
    }
    await typesetWhenLoaded(views, shown, stillShown);
    const steps = [
      () => {
        result.showTheWords(shown);
        form.showStatus(state.words.done(shown.walk.terms));
      },
      () => shown.firstPage && views.series.findTheWholeSeries(shown),
      afterNextPaint, // the typeset lines laid out by the browser, not by the table's measuring
      () => plotted && views.plot.describeTheWindowOf(shown),
      () => plotted && views.plot.showTheChangesOf(shown),
      () => result.offerTheDownloads(shown),
    ];
    if (!(await inTasks(steps, stillShown, nextTask))) return;
    setState('result');
    keepAnOfflineCopy();
  }

  async function typesetWhenLoaded(views, shown, stillShown) {
    try {
      await warmUp.libraries.typesetter();
    } catch (error) {
      if (stillShown()) views.series.cannotTypeset(state.words.seriesFailed(error.message));
    }
    if (!stillShown() || typeof katex === 'undefined') return;
    views.series.showTheFirstPage(shown);
    performance.mark('result-shown');
  }

  // ---------------------------------------------------------------------------
  // Offline: the service worker (sw.js) keeps a copy of the whole site. It
  // is registered once the first result is shown, or a while after
  // start-up, so that its download never competes with the form or a first
  // press.

  function keepAnOfflineCopy() {
    if (state.offlineCopy || !('serviceWorker' in navigator)) return;
    state.offlineCopy = navigator.serviceWorker.register('sw.js').then(offerNewVersionsOf, (error) => {
      // The page works as well without; only the offline copy is missing.
      state.offlineCopy = null;
      console.warn('No offline copy: ' + error.message);
    });
  }

  // A new version that the service worker has fetched is offered in a notice.
  function offerNewVersionsOf(registration) {
    offerNewVersions(registration, newVersion, navigator.serviceWorker, () => location.reload());
    return registration;
  }

  function watchForNewVersions() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.getRegistration().then(
      (registration) => registration && offerNewVersionsOf(registration),
      () => {}, // no registration to be had: nothing to offer
    );
  }

  // ---------------------------------------------------------------------------
  // Start-up

  window.addEventListener('languagechange', followReaderLanguage);
  form.bindLanguageChoice(chooseLanguage);
  window.addEventListener('hashchange', pressFromTheAddress);
  form.bindCopyLink(copyTheLink);
  form.bindFirstUse(warmUp.fetchTheLibraries);
  form.bindPress(() => press());
  state.languageRead = new Promise((resolve) => setTimeout(resolve, 0)).then(followReaderLanguage);
  loadTheCore();
  if (pressWaiting && state.calculation) press();
  watchForNewVersions();
  return state;
}
