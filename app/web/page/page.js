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
  const SUM_LINE = '#1f5fbf';
  const TARGET_LINE = '#1b7a34';
  const BAND_EDGE = 'rgba(27, 122, 52, 0.55)';
  const BAND_FILL = 'rgba(27, 122, 52, 0.14)';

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
    libraries: { plot: null, typesetter: null, prefetched: false },   // fetched when the form is first used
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
    } catch {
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
    view.form.addEventListener('focusin', fetchTheLibraries);
    view.form.addEventListener('pointerdown', fetchTheLibraries);
    view.form.addEventListener('submit', (event) => {
      event.preventDefault();
      press();
    });
    view.failure.addEventListener('close', failureClosed);
    view.failure.addEventListener('mousedown', keepTheFocusOnOk);
    document.addEventListener('keydown', enterClosesTheFailure);
    view.play.addEventListener('click', togglePlay);
    view.zoomEnd.addEventListener('click', zoomOnTheEnd);
    view.zoomReset.addEventListener('click', showTheWholeWalk);
    view.more.addEventListener('click', showMoreOfTheSeries);
    for (const link of [view.downloadTex, view.downloadTxt]) {
      link.addEventListener('click', downloadTaken);
      link.addEventListener('auxclick', downloadTaken);
      link.addEventListener('contextmenu', downloadTaken);
    }
    window.addEventListener('resize', fitPlotToWidth);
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
    stopPlaying(shown);
    if (shown.plot) shown.plot.destroy();
    for (const url of shown.urls) URL.revokeObjectURL(url);
    view.downloadTex.href = '#';
    view.downloadTxt.href = '#';
    view.summary.textContent = '';
    view.counters.replaceChildren();
    view.plot.replaceChildren();
    markThePlot(null);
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

  // The two files as Blobs of their bytes. Copying two megabytes into a Blob
  // takes a while, so it waits until the plot is drawn, unless a link is
  // taken before that (its click then makes the Blob in time).
  function offerTheDownloads(shown) {
    if (shown.urls.length > 0) return;
    const files = [
      [view.downloadTex, shown.run.files['sum_rearranged.tex'], 'application/x-tex'],
      [view.downloadTxt, shown.run.files['suma_r.txt'], 'text/plain'],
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
    const shown = {
      run,
      walk: describeTheWalk(run),
      urls: [],
      plot: null,
      window: null,
      drawn: 0,
      displays: null,
      termsShown: 0,
      head: 0,
      tail: 0,
      play: null,
    };
    page.shown = shown;
    const tex = run.files['sum_rearranged.tex'];
    const txt = run.files['suma_r.txt'];
    view.summary.textContent = asciiText(txt).replace(/\r\n$/, '');
    view.sizeTex.textContent = '(' + grouped(tex.length) + ' bytes)';
    view.sizeTxt.textContent = '(' + grouped(txt.length) + ' bytes)';
    showTheCounters(shown.walk);
    view.plotText.textContent = describeThePlot(shown.walk);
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
    if (typeof katex !== 'undefined') {
      shown.displays = displaysOf(shown.run.files['sum_rearranged.tex']);
      shown.head = Math.min(FIRST_DISPLAYS, shown.displays.length);
      shown.tail = Math.min(LAST_DISPLAYS, shown.displays.length - shown.head);
      typesetTheSeries(shown);
    }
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

  // ---------------------------------------------------------------------------
  // The plot

  // The plot draws, of the terms from..to of its window among the first
  // `drawn` ones, at most four sums a pixel column of the term axis: the
  // first, the lowest, the highest and the last in the column. They draw the
  // same line as all of them at a fraction of the cost (the worst case has
  // 84,000 terms on some 900 columns). One term beyond each end of the window
  // keeps the line running out of sight.
  function thinnedSums(sums, drawn, from, to, columns) {
    const first = Math.max(0, Math.floor(from) - 2);
    const last = Math.min(drawn - 1, Math.ceil(to));
    if (last < first) return [new Float64Array(0), new Float64Array(0)];
    if (last - first + 1 <= 4 * columns) {
      const terms = new Float64Array(last - first + 1);
      for (let at = 0; at < terms.length; ++at) terms[at] = first + at + 1;
      return [terms, sums.slice(first, last + 1)];
    }
    const picked = [];
    const logFirst = Math.log(first + 1);
    const logStep = (Math.log(last + 1) - logFirst) / columns;
    let next = first;
    for (let column = 1; column <= columns && next <= last; ++column) {
      const end = column === columns ? last : Math.min(last, Math.floor(Math.exp(logFirst + logStep * column)) - 1);
      if (end < next) continue;
      let low = next;
      let high = next;
      for (let at = next + 1; at <= end; ++at) {
        if (sums[at] < sums[low]) low = at;
        else if (sums[at] > sums[high]) high = at;
      }
      picked.push(next);
      const [early, late] = low < high ? [low, high] : [high, low];
      if (early > next) picked.push(early);
      if (late > early) picked.push(late);
      if (end > late) picked.push(end);
      next = end + 1;
    }
    const terms = new Float64Array(picked.length);
    const values = new Float64Array(picked.length);
    picked.forEach((at, k) => {
      terms[k] = at + 1;
      values[k] = sums[at];
    });
    return [terms, values];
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

  // The y range takes in the band as well as the sums, so that the target
  // stays in sight when the sums never reach it; while the walk is played it
  // stays that of the whole walk.
  function sumRange(shown) {
    const low = shown.walk.target - shown.walk.tolerance;
    const high = shown.walk.target + shown.walk.tolerance;
    return (u, min, max) => {
      if (shown.play && shown.play.range) return shown.play.range;
      return uPlot.rangeNum(Math.min(min == null ? low : min, low), Math.max(max == null ? high : max, high), 0.1, true);
    };
  }

  // The band target ± epsilon and the target's dashed line, drawn under the
  // sums, across the whole width whatever the window.
  function drawTargetAndBand(walk) {
    return (u) => {
      const context = u.ctx;
      const { left, top, width, height } = u.bbox;
      const yOf = (value) => u.valToPos(value, 'y', true);
      const high = yOf(walk.target + walk.tolerance);
      const low = yOf(walk.target - walk.tolerance);
      const ratio = window.devicePixelRatio || 1;
      context.save();
      context.beginPath();
      context.rect(left, top, width, height);
      context.clip();
      context.fillStyle = BAND_FILL;
      context.fillRect(left, Math.min(high, low), width, Math.abs(low - high));
      context.strokeStyle = BAND_EDGE;
      context.lineWidth = ratio;
      context.beginPath();
      context.moveTo(left, high);
      context.lineTo(left + width, high);
      context.moveTo(left, low);
      context.lineTo(left + width, low);
      context.stroke();
      context.strokeStyle = TARGET_LINE;
      context.lineWidth = 1.5 * ratio;
      context.setLineDash([8 * ratio, 5 * ratio]);
      context.beginPath();
      context.moveTo(left, yOf(walk.target));
      context.lineTo(left + width, yOf(walk.target));
      context.stroke();
      context.restore();
    };
  }

  // A drag across the plot zooms in on the terms under it; the plot's own
  // zoom would keep the columns thinned for the whole walk.
  function zoomOnTheSelection(shown) {
    return (u) => {
      const { left, width } = u.select;
      if (width < 2) return;
      u.setSelect({ left: 0, top: 0, width: 0, height: 0 }, false);
      showTerms(shown, u.posToVal(left, 'x'), u.posToVal(left + width, 'x'));
    };
  }

  function plotOptions(shown, width, onDrawn) {
    return {
      width,
      height: PLOT_HEIGHT,
      scales: {
        x: { time: false, distr: 3, log: 10, range: () => [shown.window.from, Math.max(shown.window.to, shown.window.from + 1)] },
        y: { auto: true, range: sumRange(shown) },
      },
      axes: [
        { label: 'number of terms', stroke: '#222', grid: { stroke: '#e3e3e3' }, values: termTicks },
        { label: 'partial sum', stroke: '#222', size: 110, grid: { stroke: '#e3e3e3' }, values: sumTicks },
      ],
      series: [
        { label: 'terms', value: (u, value) => (value == null ? '—' : String(value)) },
        { label: 'partial sum', stroke: SUM_LINE, width: 1.5, value: sumLabel },
      ],
      cursor: {
        drag: { x: true, y: false, setScale: false },
        bind: {
          // A double click shows the whole walk again.
          dblclick: () => (event) => {
            if (event.button === 0) showTheWholeWalk();
            return null;
          },
        },
      },
      hooks: {
        drawAxes: [drawTargetAndBand(shown.walk)],
        draw: [onDrawn],
        setSelect: [zoomOnTheSelection(shown)],
      },
    };
  }

  function plotWidth() {
    return Math.max(280, Math.floor(view.plot.getBoundingClientRect().width) || 600);
  }

  function plotColumns(shown) {
    return Math.max(100, Math.round(shown.plot ? shown.plot.bbox.width / (window.devicePixelRatio || 1) : plotWidth()));
  }

  function plotData(shown) {
    const { from, to } = shown.window;
    return thinnedSums(shown.run.steps.sums, shown.drawn, from, to, plotColumns(shown));
  }

  // The term axis ends at the window's ends, not at whole powers of ten.
  function termAxisOf(shown) {
    return { min: shown.window.from, max: Math.max(shown.window.to, shown.window.from + 1) };
  }

  function drawThePlot(shown) {
    shown.window = { from: 1, to: shown.walk.terms };
    shown.drawn = shown.walk.terms;
    return new Promise((resolve) => {
      let first = true;
      const onDrawn = () => {
        if (first) {
          first = false;
          resolve();
        }
      };
      view.plot.replaceChildren();
      shown.plot = new uPlot(plotOptions(shown, plotWidth(), onDrawn), plotData(shown), view.plot);
      markThePlot(shown);
    });
  }

  function redrawThePlot(shown) {
    const data = plotData(shown);
    shown.plot.batch(() => {
      shown.plot.setData(data, false);
      shown.plot.setScale('x', termAxisOf(shown));
    });
    markThePlot(shown);
  }

  // How many terms the plot draws now and the terms its axis spans, for
  // anyone checking the drawing.
  function markThePlot(shown) {
    const data = view.plot.dataset;
    if (shown === null) {
      delete data.drawnTerms;
      delete data.termsFrom;
      delete data.termsTo;
      return;
    }
    data.drawnTerms = String(shown.drawn);
    data.termsFrom = String(Math.round(shown.window.from));
    data.termsTo = String(Math.round(shown.window.to));
  }

  function fitPlotToWidth() {
    const shown = page.shown;
    if (!shown || !shown.plot) return;
    shown.plot.setSize({ width: plotWidth(), height: PLOT_HEIGHT });
    redrawThePlot(shown);
  }

  function showTerms(shown, from, to) {
    if (!shown.plot || shown.play) return;
    const terms = shown.walk.terms;
    const low = Math.max(1, Math.min(from, to));
    const high = Math.min(Math.max(terms, 2), Math.max(from, to));
    if (!(high > low)) return;
    shown.window = { from: low, to: high };
    redrawThePlot(shown);
  }

  function zoomOnTheEnd() {
    const shown = page.shown;
    if (shown) showTerms(shown, Math.max(1, shown.walk.terms - 100), shown.walk.terms);
  }

  function showTheWholeWalk() {
    const shown = page.shown;
    if (shown) showTerms(shown, 1, shown.walk.terms);
  }

  // ---------------------------------------------------------------------------
  // Playing the walk term by term

  function togglePlay() {
    const shown = page.shown;
    if (!shown || !shown.plot) return;
    if (shown.play) stopPlaying(shown); else startPlaying(shown);
  }

  function startPlaying(shown) {
    shown.window = { from: 1, to: shown.walk.terms };
    shown.drawn = shown.walk.terms;
    redrawThePlot(shown);   // the whole walk, whose y range stays while playing
    shown.play = { before: performance.now(), frame: 0, range: [shown.plot.scales.y.min, shown.plot.scales.y.max] };
    shown.drawn = 1;
    redrawThePlot(shown);
    view.play.setAttribute('aria-pressed', 'true');
    view.play.textContent = 'Stop';
    shown.play.frame = requestAnimationFrame((now) => playFrame(shown, now));
  }

  function playFrame(shown, now) {
    const play = shown.play;
    if (!play || page.shown !== shown) return;
    const termsPerSecond = Number(view.speed.value);
    const advance = Math.floor(((now - play.before) / 1000) * termsPerSecond);
    if (advance > 0) {
      shown.drawn = Math.min(shown.walk.terms, shown.drawn + advance);
      play.before = now;
      redrawThePlot(shown);
      view.playPosition.textContent = 'term ' + shown.drawn + ' of ' + shown.walk.terms + ', sum ' +
        shown.run.steps.sums[shown.drawn - 1].toPrecision(12);
    }
    if (shown.drawn >= shown.walk.terms) {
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
      shown.drawn = shown.walk.terms;
      redrawThePlot(shown);
    }
  }

  // ---------------------------------------------------------------------------
  // The series, typeset from the document's own displays

  // The displays of the document as byte ranges: the text between its "$$"
  // marks from the display opener on, one display per line of terms (the
  // first one starts with the target line). The blanks and line end between
  // the two lines of a break are no display. Found by a byte search: the
  // largest documents are more than two million bytes, and only the displays
  // on screen are turned into text.
  function displaysOf(bytes) {
    const marks = [];
    for (let at = bytes.indexOf(0x24); at >= 0 && at + 1 < bytes.length; at = bytes.indexOf(0x24, at + 1)) {
      if (bytes[at + 1] === 0x24) {
        marks.push(at);
        at += 1;
      }
    }
    const displays = [];
    for (let mark = 0; mark + 1 < marks.length; ++mark) {
      const start = marks[mark] + 2;
      const end = marks[mark + 1];
      if (!blanksOnly(bytes, start, end)) displays.push({ bytes, start, end, latex: null, terms: 0 });
    }
    return displays;
  }

  function blanksOnly(bytes, start, end) {
    for (let at = start; at < end; ++at) {
      if (bytes[at] !== 0x20 && bytes[at] !== 0x0d && bytes[at] !== 0x0a) return false;
    }
    return true;
  }

  function readDisplay(display) {
    if (display.latex === null) {
      display.latex = asciiText(display.bytes.subarray(display.start, display.end)).trim();
      display.terms = display.latex.split('\\over').length - 1;
    }
    return display;
  }

  function typesetDisplay(shown, display) {
    readDisplay(display);
    shown.termsShown += display.terms;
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
    shown.termsShown = 0;
    head.append(...displays.slice(0, shown.head).map((display) => typesetDisplay(shown, display)));
    tail.append(...displays.slice(displays.length - shown.tail).map((display) => typesetDisplay(shown, display)));
    view.series.replaceChildren(head, gap, tail);
    shown.seriesParts = { head, gap, tail };
    describeTheGap(shown);
  }

  // Every term has one fraction, so the terms left out are those written
  // less those typeset.
  function describeTheGap(shown) {
    const leftOut = shown.walk.terms - shown.termsShown;
    const { gap } = shown.seriesParts;
    gap.hidden = leftOut === 0;
    gap.textContent = '⋯ ' + grouped(leftOut) + (leftOut === 1 ? ' term' : ' terms') + ' left out here ⋯';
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
      for (let k = at; k < headTo; ++k) head.append(typesetDisplay(shown, shown.displays[hiddenFrom + k]));
      const tailTo = Math.min(addToTail, at + DISPLAYS_PER_BATCH);
      for (let k = at; k < tailTo; ++k) {
        tail.insertBefore(typesetDisplay(shown, shown.displays[hiddenTo - addToTail + k]), tailBefore);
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
