// The browser front end: the form, the failure dialog and the views of a run
// (summary, downloads, counters, plot, typeset series). The calculation itself
// is the WebAssembly core behind RearrangeCore (core.js); this script only
// hands it the two texts and the decimal separator and shows what it returns.
'use strict';

(function () {
  const DEFAULT_TARGET = ['1', '618033989'];
  const DEFAULT_TOLERANCE = ['0', '001'];
  const FIRST_DISPLAYS = 3;   // document lines typeset at the start before "show more"
  const LAST_DISPLAYS = 2;    // and at the end
  const DISPLAYS_PER_BATCH = 60;  // typeset between two yields to the browser
  const PLOT_HEIGHT = 340;

  const $ = (id) => document.getElementById(id);
  const view = {
    form: $('form'),
    target: $('tr'),
    tolerance: $('tepsilon'),
    calculate: $('calculate'),
    status: $('status'),
    separatorNote: $('separator-note'),
    result: $('result'),
    summary: $('summary'),
    downloadTex: $('download-tex'),
    downloadTxt: $('download-txt'),
    sizeTex: $('size-tex'),
    sizeTxt: $('size-txt'),
    counters: $('counters'),
    plot: $('plot'),
    plotText: $('plot-text'),
    play: $('play'),
    speed: $('speed'),
    playPosition: $('play-position'),
    zoomEnd: $('zoom-end'),
    zoomReset: $('zoom-reset'),
    series: $('series'),
    more: $('more'),
    failure: $('failure'),
    failureText: $('failure-text'),
    failureOk: $('failure-ok'),
  };

  const page = {
    core: null,
    separator: '.',
    language: '',
    busy: false,
    libraries: null,   // the promise of KaTeX and the plot, made at the first result
    shown: null,       // what is on screen of the last good run
    focusBeforeFailure: null,
  };

  // ---------------------------------------------------------------------------
  // The decimal separator of the reader's language

  function readerLanguage() {
    const languages = navigator.languages;
    if (languages && languages.length > 0) return languages[0];
    return navigator.language || '';
  }

  // The decimal mark Intl writes for the language; a mark that does not fit
  // one byte (as the Arabic decimal separator does not) gives the point.
  function decimalSeparatorOf(language) {
    try {
      const parts = new Intl.NumberFormat(language || undefined).formatToParts(1.5);
      const decimal = parts.find((part) => part.type === 'decimal');
      if (decimal && decimal.value.length === 1 && decimal.value.charCodeAt(0) < 0x80) return decimal.value;
    } catch (error) {
      // An unknown or malformed language tag: the point, as for no language.
    }
    return '.';
  }

  function separatorName(separator) {
    if (separator === ',') return 'the comma “,”';
    if (separator === '.') return 'the point “.”';
    return '“' + separator + '”';
  }

  function writtenWith(parts, separator) {
    return parts[0] + separator + parts[1];
  }

  // Reads the separator again. A box that still holds its default text as
  // written with the previous separator gets it in the new one, so that the
  // first press works in the new language too; typed texts stay as typed.
  function followReaderLanguage() {
    const previous = page.separator;
    const firstTime = page.language === '' && view.target.value === '' && view.tolerance.value === '';
    page.language = readerLanguage();
    page.separator = decimalSeparatorOf(page.language);
    for (const [box, parts] of [[view.target, DEFAULT_TARGET], [view.tolerance, DEFAULT_TOLERANCE]]) {
      if (firstTime || box.value === writtenWith(parts, previous)) box.value = writtenWith(parts, page.separator);
    }
    const from = page.language ? 'the language of this browser, ' + page.language : 'this browser, which names no language';
    view.separatorNote.textContent =
      'Numbers are read with ' + separatorName(page.separator) + ' as the decimal separator (from ' + from + ').';
  }

  // ---------------------------------------------------------------------------
  // Start-up

  function setState(name) {
    document.documentElement.dataset.state = name;
  }

  function start() {
    followReaderLanguage();
    window.addEventListener('languagechange', followReaderLanguage);
    view.form.addEventListener('submit', (event) => {
      event.preventDefault();
      press();
    });
    view.failure.addEventListener('close', failureClosed);
    view.play.addEventListener('click', togglePlay);
    view.zoomEnd.addEventListener('click', zoomOnTheEnd);
    view.zoomReset.addEventListener('click', showTheWholeWalk);
    view.more.addEventListener('click', showMoreOfTheSeries);
    window.addEventListener('resize', fitPlotToWidth);
    loadTheCore();
  }

  function loadTheCore() {
    if (typeof RearrangeCore === 'undefined') {
      coreFailedToLoad(new Error('core.js did not load'));
      return;
    }
    RearrangeCore.load({}).then((core) => {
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

  // Lets the browser paint once (the cleared result, the status) before the
  // run holds the thread; the timeout covers a page whose frames are paused.
  function afterNextPaint() {
    return new Promise((resolve) => {
      requestAnimationFrame(() => setTimeout(resolve, 0));
      setTimeout(resolve, 100);
    });
  }

  async function press() {
    if (!page.core || page.busy) return;
    page.busy = true;
    performance.clearMarks('press');
    performance.clearMarks('result-shown');
    performance.mark('press');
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
    stopPlaying(shown);
    if (shown.plot) shown.plot.destroy();
    for (const url of shown.urls) URL.revokeObjectURL(url);
    view.downloadTex.href = '#';
    view.downloadTxt.href = '#';
    view.summary.textContent = '';
    view.counters.replaceChildren();
    view.plot.replaceChildren();
    markDrawnTerms(null);
    view.plotText.textContent = '';
    view.series.replaceChildren();
    view.playPosition.textContent = '';
    view.more.disabled = false;
  }

  // ---------------------------------------------------------------------------
  // A good run

  // ASCII bytes as a string, for reading the documents on screen; the
  // downloads are Blobs of the bytes themselves.
  function asciiText(bytes) {
    let text = '';
    for (let at = 0; at < bytes.length; at += 8192) {
      text += String.fromCharCode.apply(null, bytes.subarray(at, Math.min(bytes.length, at + 8192)));
    }
    return text;
  }

  function offerDownload(link, sizeLabel, bytes, type, shown) {
    const url = URL.createObjectURL(new Blob([bytes], { type }));
    shown.urls.push(url);
    link.href = url;
    sizeLabel.textContent = '(' + grouped(bytes.length) + ' bytes)';
  }

  async function showTheResult(run) {
    const shown = {
      run,
      walk: describeTheWalk(run),
      urls: [],
      plot: null,
      plotData: null,
      displays: null,
      head: 0,
      tail: 0,
      play: null,
    };
    page.shown = shown;
    const tex = run.files['sum_rearranged.tex'];
    const txt = run.files['suma_r.txt'];
    view.summary.textContent = asciiText(txt).replace(/\r\n$/, '');
    offerDownload(view.downloadTex, view.sizeTex, tex, 'application/x-tex', shown);
    offerDownload(view.downloadTxt, view.sizeTxt, txt, 'text/plain', shown);
    showTheCounters(shown.walk);
    view.plotText.textContent = describeThePlot(shown.walk);
    view.result.hidden = false;
    view.status.textContent = 'Done: ' + shown.walk.terms + ' terms written. The result is below.';

    try {
      await loadTheLibraries();
    } catch (error) {
      if (page.shown !== shown) return;
      view.plot.textContent = 'The plot and the typeset series could not be shown: ' + error.message;
      setState('result');
      return;
    }
    if (page.shown !== shown) return;   // a newer press cleared this run meanwhile
    await drawThePlot(shown);
    shown.displays = displaysOf(asciiText(tex));
    shown.head = Math.min(FIRST_DISPLAYS, shown.displays.length);
    shown.tail = Math.min(LAST_DISPLAYS, shown.displays.length - shown.head);
    typesetTheSeries(shown);
    performance.mark('result-shown');
    setState('result');
  }

  // ---------------------------------------------------------------------------
  // Counters

  function newRunLengths() {
    return { runs: 0, longest: 0, shortest: 0, last: 0 };
  }

  function addRun(lengths, length) {
    lengths.runs += 1;
    lengths.longest = Math.max(lengths.longest, length);
    lengths.shortest = lengths.runs === 1 ? length : Math.min(lengths.shortest, length);
    lengths.last = length;
  }

  // Everything the counters and the plot's description say, in one pass over
  // the steps. The core hands the sums with the sign the document shows them
  // (negated for a negative typed target), on the same side as the target.
  function describeTheWalk(run) {
    const indices = run.steps.indices;
    const sums = run.steps.sums;
    const terms = indices.length;
    const target = run.target;
    const walk = {
      terms,
      target,
      tolerance: run.tolerance,
      positive: 0,
      negative: 0,
      crossings: 0,
      positiveRuns: newRunLengths(),
      negativeRuns: newRunLengths(),
      firstSum: terms > 0 ? sums[0] : 0,
      finalSum: terms > 0 ? sums[terms - 1] : 0,
      ending: run.ending,
    };
    let previousSum = 0;
    let runIsPositive = null;
    let runLength = 0;
    for (let step = 0; step < terms; ++step) {
      const positive = (indices[step] & 1) === 1;
      if (positive) walk.positive += 1; else walk.negative += 1;
      if (positive === runIsPositive) {
        runLength += 1;
      } else {
        if (runIsPositive !== null) addRun(runIsPositive ? walk.positiveRuns : walk.negativeRuns, runLength);
        runIsPositive = positive;
        runLength = 1;
      }
      const sum = sums[step];
      if ((previousSum <= target && sum > target) || (previousSum >= target && sum < target)) walk.crossings += 1;
      previousSum = sum;
    }
    if (runIsPositive !== null) addRun(runIsPositive ? walk.positiveRuns : walk.negativeRuns, runLength);
    walk.distance = Math.abs(walk.finalSum - target);
    return walk;
  }

  function endingText(walk) {
    switch (walk.ending) {
      case 'crossing': return 'a crossing of the target landed strictly within epsilon of it';
      case 'positive-terms-used-up': return 'the positive terms ran out before a crossing came within epsilon';
      case 'negative-terms-used-up': return 'the negative terms ran out before a crossing came within epsilon';
      default: return 'not told by the core';
    }
  }

  function number(value) {
    return Number.isFinite(value) ? String(value) : '—';
  }

  // A count with its digits grouped by threes with narrow spaces, which reads
  // the same whatever the reader's decimal separator.
  function grouped(value) {
    return String(value).replace(/\B(?=(\d{3})+(?!\d))/g, '\u202f');
  }

  function roughly(value) {
    return Number.isFinite(value) ? String(Number(value.toPrecision(6))) : '—';
  }

  function runLengthsText(lengths) {
    if (lengths.runs === 0) return 'no run';
    return lengths.runs + (lengths.runs === 1 ? ' run' : ' runs') + ': longest ' + lengths.longest +
      ', shortest ' + lengths.shortest + ', last ' + lengths.last;
  }

  function showTheCounters(walk) {
    const rows = [
      ['Terms written', walk.terms + ' (the summary counts ' + (walk.terms + 1) + ')'],
      ['Positive terms used', String(walk.positive)],
      ['Negative terms used', String(walk.negative)],
      ['Crossings of the target', String(walk.crossings)],
      ['Runs of positive terms', runLengthsText(walk.positiveRuns)],
      ['Runs of negative terms', runLengthsText(walk.negativeRuns)],
      ['Final sum', number(walk.finalSum)],
      ['Final distance to the target', roughly(walk.distance) +
        (walk.distance < walk.tolerance ? ' (below epsilon, ' + number(walk.tolerance) + ')' :
          ' (not below epsilon, ' + number(walk.tolerance) + ')')],
      ['Why the walk ended', endingText(walk)],
    ];
    const items = rows.map(([name, value]) => {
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

  function describeThePlot(walk) {
    const target = walk.target;
    return 'The partial sums after each of the ' + walk.terms + ' terms, on a logarithmic term axis from 1 to ' +
      walk.terms + ', against the target ' + number(target) + ' and the band from ' + number(target - walk.tolerance) +
      ' to ' + number(target + walk.tolerance) + '. The sums start at ' + number(walk.firstSum) +
      ', cross the target ' + walk.crossings + (walk.crossings === 1 ? ' time' : ' times') + ' and end at ' +
      number(walk.finalSum) + ', ' + roughly(walk.distance) + ' from the target: ' + endingText(walk) + '.';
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

  function loadTheLibraries() {
    if (!page.libraries) {
      page.libraries = Promise.all([
        loadScript('vendor/uplot/uPlot.iife.min.js'),
        loadStyle('vendor/uplot/uPlot.min.css'),
        loadScript('vendor/katex/katex.min.js'),
        loadStyle('vendor/katex/katex.min.css'),
      ]).catch((error) => {
        page.libraries = null;   // the next result tries again
        throw error;
      });
    }
    return page.libraries;
  }

  // ---------------------------------------------------------------------------
  // The plot

  function plotDataOf(walk, sums) {
    const terms = walk.terms;
    const count = new Float64Array(terms);
    const sum = new Float64Array(terms);
    const target = walk.target;
    for (let step = 0; step < terms; ++step) count[step] = step + 1;
    sum.set(sums);
    return [
      count,
      sum,
      new Float64Array(terms).fill(target),
      new Float64Array(terms).fill(target + walk.tolerance),
      new Float64Array(terms).fill(target - walk.tolerance),
    ];
  }

  function prefixOf(data, length) {
    return data.map((column) => column.subarray(0, length));
  }

  function sumLabel(u, value) {
    return value == null ? '—' : value.toPrecision(12);
  }

  // Tick labels written as the documents write numbers (a point, no
  // grouping), not in the reader's number format, which may use a comma.
  function sumTicks(u, splits, axis, space, increment) {
    const decimals = Math.min(20, Math.max(0, -Math.floor(Math.log10(increment) + 1e-9)));
    return splits.map((value) => (value == null ? null : value.toFixed(decimals)));
  }

  // On the logarithmic term axis, labels at the powers of ten, and at every
  // tick when there are few of them (a zoom between two powers of ten).
  function termTicks(u, splits) {
    const few = splits.length <= 10;
    return splits.map((value) => {
      if (value == null) return null;
      const power = Math.log10(value);
      return few || Math.abs(power - Math.round(power)) < 1e-9 ? String(Math.round(value)) : null;
    });
  }

  // The term axis from the first term to the last, not widened to whole
  // powers of ten.
  function termRange(u, min, max) {
    const low = Math.max(1, min);
    return [low, Math.max(max, low + 1)];
  }

  function plotOptions(width, onDrawn) {
    return {
      width,
      height: PLOT_HEIGHT,
      scales: {
        x: { time: false, distr: 3, log: 10, range: termRange },
        y: { auto: true },
      },
      axes: [
        { label: 'number of terms', stroke: '#222', grid: { stroke: '#e3e3e3' }, values: termTicks },
        { label: 'partial sum', stroke: '#222', size: 110, grid: { stroke: '#e3e3e3' }, values: sumTicks },
      ],
      series: [
        { label: 'terms', value: (u, value) => (value == null ? '—' : String(value)) },
        { label: 'partial sum', stroke: '#1f5fbf', width: 1.5, value: sumLabel },
        { label: 'target', stroke: '#1b7a34', width: 1.5, dash: [8, 5], value: sumLabel, points: { show: false } },
        { label: 'target + epsilon', stroke: 'rgba(27, 122, 52, 0.55)', width: 1, value: sumLabel, points: { show: false } },
        { label: 'target − epsilon', stroke: 'rgba(27, 122, 52, 0.55)', width: 1, value: sumLabel, points: { show: false } },
      ],
      bands: [{ series: [3, 4], fill: 'rgba(27, 122, 52, 0.14)' }],
      cursor: { drag: { x: true, y: false } },
      hooks: { draw: [onDrawn] },
    };
  }

  function plotWidth() {
    return Math.max(280, Math.floor(view.plot.getBoundingClientRect().width) || 600);
  }

  function drawThePlot(shown) {
    shown.plotData = plotDataOf(shown.walk, shown.run.steps.sums);
    return new Promise((resolve) => {
      let first = true;
      const onDrawn = () => {
        if (first) {
          first = false;
          resolve();
        }
      };
      view.plot.replaceChildren();
      shown.plot = new uPlot(plotOptions(plotWidth(), onDrawn), shown.plotData, view.plot);
      markDrawnTerms(shown.walk.terms);
    });
  }

  // How many terms the plot shows now, for anyone checking the drawing.
  function markDrawnTerms(terms) {
    if (terms === null) delete view.plot.dataset.drawnTerms; else view.plot.dataset.drawnTerms = String(terms);
  }

  function fitPlotToWidth() {
    const shown = page.shown;
    if (shown && shown.plot) shown.plot.setSize({ width: plotWidth(), height: PLOT_HEIGHT });
  }

  function zoomOnTheEnd() {
    const shown = page.shown;
    if (!shown || !shown.plot) return;
    const terms = shown.walk.terms;
    shown.plot.setScale('x', { min: Math.max(1, terms - 100), max: Math.max(terms, 2) });
  }

  function showTheWholeWalk() {
    const shown = page.shown;
    if (!shown || !shown.plot) return;
    shown.plot.setScale('x', { min: 1, max: Math.max(shown.walk.terms, 2) });
  }

  // ---------------------------------------------------------------------------
  // Playing the walk term by term

  function togglePlay() {
    const shown = page.shown;
    if (!shown || !shown.plot) return;
    if (shown.play) stopPlaying(shown); else startPlaying(shown);
  }

  function startPlaying(shown) {
    showTheWholeWalk();
    shown.play = { drawn: 1, before: performance.now(), frame: 0 };
    view.play.setAttribute('aria-pressed', 'true');
    view.play.textContent = 'Stop';
    shown.plot.setData(prefixOf(shown.plotData, 1), false);
    markDrawnTerms(1);
    shown.play.frame = requestAnimationFrame((now) => playFrame(shown, now));
  }

  function playFrame(shown, now) {
    const play = shown.play;
    if (!play || page.shown !== shown) return;
    const termsPerSecond = Number(view.speed.value);
    const advance = Math.floor(((now - play.before) / 1000) * termsPerSecond);
    if (advance > 0) {
      play.drawn = Math.min(shown.walk.terms, play.drawn + advance);
      play.before = now;
      shown.plot.setData(prefixOf(shown.plotData, play.drawn), false);
      markDrawnTerms(play.drawn);
      view.playPosition.textContent = 'term ' + play.drawn + ' of ' + shown.walk.terms + ', sum ' +
        shown.plotData[1][play.drawn - 1].toPrecision(12);
    }
    if (play.drawn >= shown.walk.terms) {
      stopPlaying(shown);
      return;
    }
    play.frame = requestAnimationFrame((later) => playFrame(shown, later));
  }

  function stopPlaying(shown) {
    if (!shown.play) return;
    cancelAnimationFrame(shown.play.frame);
    shown.play = null;
    view.play.setAttribute('aria-pressed', 'false');
    view.play.textContent = 'Play the walk';
    if (shown.plot) {
      shown.plot.setData(shown.plotData, false);
      markDrawnTerms(shown.walk.terms);
    }
  }

  // ---------------------------------------------------------------------------
  // The series, typeset from the document's own displays

  // The displays of the document: the text between its "$$" marks from the
  // display opener to the end line, one display per line of terms (the first
  // one starts with the target line).
  function displaysOf(documentText) {
    const opener = documentText.indexOf('\r\n$$\r\n');
    const end = documentText.indexOf('\\ldots');
    if (opener < 0 || end < 0) return [];
    const close = documentText.indexOf('$$', end);
    const body = documentText.slice(opener + 6, close < 0 ? documentText.length : close);
    return body.split('$$').map((piece) => piece.trim()).filter((piece) => piece !== '').map((latex) => ({
      latex,
      terms: latex.split('\\over').length - 1,
    }));
  }

  function termsIn(displays, from, to) {
    let terms = 0;
    for (let at = from; at < to; ++at) terms += displays[at].terms;
    return terms;
  }

  function typesetDisplay(display) {
    const element = document.createElement('div');
    element.className = 'display';
    katex.render(display.latex, element, { displayMode: true, throwOnError: false, output: 'htmlAndMathml' });
    return element;
  }

  function typesetTheSeries(shown) {
    const displays = shown.displays;
    const head = document.createElement('div');
    const gap = document.createElement('p');
    const tail = document.createElement('div');
    gap.className = 'gap';
    head.append(...displays.slice(0, shown.head).map(typesetDisplay));
    tail.append(...displays.slice(displays.length - shown.tail).map(typesetDisplay));
    view.series.replaceChildren(head, gap, tail);
    shown.seriesParts = { head, gap, tail };
    describeTheGap(shown);
  }

  function describeTheGap(shown) {
    const hiddenFrom = shown.head;
    const hiddenTo = shown.displays.length - shown.tail;
    const leftOut = termsIn(shown.displays, hiddenFrom, hiddenTo);
    const { gap } = shown.seriesParts;
    gap.hidden = leftOut === 0;
    gap.textContent = '⋯ ' + grouped(leftOut) + (leftOut === 1 ? ' term' : ' terms') +
      ' left out here ⋯';
    view.more.hidden = leftOut === 0;
  }

  // Doubles what is shown at each end, typesetting in batches so that the
  // page stays responsive for the longest documents.
  async function showMoreOfTheSeries() {
    const shown = page.shown;
    if (!shown || !shown.displays || shown.typesetting) return;
    shown.typesetting = true;
    view.more.disabled = true;
    const hiddenFrom = shown.head;
    const hiddenTo = shown.displays.length - shown.tail;
    const hidden = hiddenTo - hiddenFrom;
    const addToHead = Math.min(hidden, Math.max(shown.head, 1));
    const addToTail = Math.min(hidden - addToHead, Math.max(shown.tail, 1));
    const { head, tail } = shown.seriesParts;
    const tailBefore = tail.firstChild;
    for (let at = 0; at < addToHead || at < addToTail; at += DISPLAYS_PER_BATCH) {
      if (page.shown !== shown) return;
      const headTo = Math.min(addToHead, at + DISPLAYS_PER_BATCH);
      for (let k = at; k < headTo; ++k) head.append(typesetDisplay(shown.displays[hiddenFrom + k]));
      const tailTo = Math.min(addToTail, at + DISPLAYS_PER_BATCH);
      for (let k = at; k < tailTo; ++k) {
        tail.insertBefore(typesetDisplay(shown.displays[hiddenTo - addToTail + k]), tailBefore);
      }
      await new Promise((resolve) => setTimeout(resolve, 0));
    }
    shown.head += addToHead;
    shown.tail += addToTail;
    describeTheGap(shown);
    view.more.disabled = false;
    shown.typesetting = false;
  }

  start();
})();
