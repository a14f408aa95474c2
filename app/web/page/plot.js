// The two plots of a run (uPlot, loaded by the page before drawThePlot): the
// partial sums against the number of terms, and their distance from the
// target on a logarithmic axis with epsilon as a level line. Both show the
// same window of terms on a logarithmic term axis and zoom together: a drag
// across either (mouse, or one finger), a pinch, the buttons, or the keys
// while the plots have the focus (arrows pan, + and − zoom, Home shows all).
import { view, page, nextTask } from './view.js';
import {
  termTicks,
  termLabel,
  valueTicks,
  sumRange,
  thinnedWalk,
  distanceRange,
  distanceTicks,
  clampedWindow,
  pannedWindow,
  zoomedWindow,
} from './scales.js';
import { viewTexts, readerNumber, roughNumber, groupedCount } from './view_texts.js';
import { showTheChanges, clearTheChanges, changesBetween } from './changes_table.js';

const $ = (id) => document.getElementById(id);
const parts = {
  plots: $('plots'),
  distance: $('distance-plot'),
  zoomIn: $('zoom-in'),
  zoomOut: $('zoom-out'),
};

const SUM_HEIGHT = 15; // rem
const DISTANCE_HEIGHT = 15; // rem
const COMPACT_WIDTH = 36; // rem: narrower plots write compact labels
const LAST_TERMS = 100; // "Zoom on the last 100 terms"
const DOUBLE_TAP_MS = 350;

function texts() {
  return viewTexts(document.documentElement.lang);
}

// The distance axis's names: from the limit for a run by pattern, from the
// target for a greedy one.
function distanceAxisTexts(shown) {
  return shown.walk.pattern ? page.words.pattern.axes : texts();
}

function remInPixels() {
  return parseFloat(getComputedStyle(document.documentElement).fontSize) || 16;
}

// The plots' colours, from the page's stylesheet (light, dark or the
// system's forced colours), as the canvas takes them.
function plotColours() {
  const probe = document.createElement('span');
  probe.hidden = true;
  document.body.append(probe);
  const colour = (name) => {
    probe.style.color = 'var(' + name + ')';
    return getComputedStyle(probe).color;
  };
  const colours = {
    sum: colour('--plot-sum'),
    target: colour('--plot-target'),
    bandEdge: colour('--plot-band-edge'),
    bandFill: colour('--plot-band-fill'),
    distance: colour('--plot-distance'),
    epsilon: colour('--plot-epsilon'),
    zero: colour('--plot-zero'),
    axis: colour('--plot-axis'),
    grid: colour('--plot-grid'),
  };
  probe.remove();
  return colours;
}

// Binds the plots' own controls; once, at start-up.
export function startThePlot() {
  view.zoomEnd.addEventListener('click', zoomOnTheEnd);
  view.zoomReset.addEventListener('click', showTheWholeWalk);
  parts.zoomIn.addEventListener('click', () => zoomBy(2));
  parts.zoomOut.addEventListener('click', () => zoomBy(0.5));
  parts.plots.addEventListener('keydown', keyOnThePlots);
  bindTouch(parts.plots);
  window.addEventListener('resize', fitPlotToWidth);
  for (const query of ['(prefers-color-scheme: dark)', '(forced-colors: active)']) {
    window.matchMedia(query).addEventListener('change', drawAgain);
  }
}

// Before the plots are drawn: their window for a run (the caption comes
// with them). Once they are drawn (the page's language changed): the plots
// made again with the new texts, in the window they show.
export function describeThePlot(shown) {
  if (shown.plot) {
    drawAgain();
    return;
  }
  shown.window = { from: 1, to: Math.max(shown.walk.terms, 1) };
  shown.drawn = shown.walk.terms;
}

// Nothing of the plots of an earlier run stays.
export function clearThePlot(shown) {
  if (shown && shown.plot) shown.plot.destroy();
  if (shown && shown.distancePlot) shown.distancePlot.destroy();
  if (shown) {
    shown.plot = null;
    shown.distancePlot = null;
  }
  view.plot.replaceChildren();
  parts.distance.replaceChildren();
  markThePlot(null);
  view.plotText.textContent = '';
  clearTheChanges(shown);
}

// ---------------------------------------------------------------------------
// What the plots draw

function plotWidth() {
  return Math.max(200, Math.floor(parts.plots.getBoundingClientRect().width) || 600);
}

// Has the browser lay out the page with the plots as they stand (the page
// lays the result's section out once out of sight before the first press).
export function layOutThePlots() {
  plotWidth();
}

// The plot library's first plot costs it several times what the ones after
// it do (the engine compiles its code as it is first used). A small plot,
// drawn off the page at the reader's first use of the form and let go at
// once, takes that cost before any press.
export function warmUpThePlots() {
  const options = {
    width: 200,
    height: 100,
    legend: { show: false },
    scales: { x: { time: false, distr: 3, log: 10 }, y: { distr: 3, log: 10 } },
    series: [{}, { stroke: 'black', width: 1 }],
  };
  const plot = new uPlot(
    options,
    [new Float64Array([1, 10, 100]), new Float64Array([1, 0.1, 0.01])],
    document.createElement('div'),
  );
  setTimeout(() => plot.destroy(), 0); // after its drawing, which follows in a microtask
}

// The plots' data of a whole walk, worked out and let go (page.js warms
// up the code with the core's warm-up run).
export function warmUpTheData(run, walk) {
  dataOf({ run, walk, window: { from: 1, to: Math.max(walk.terms, 1) }, drawn: walk.terms });
}

function compact(width) {
  return width < COMPACT_WIDTH * remInPixels();
}

function plotColumns(shown) {
  const u = shown.plot;
  return Math.max(100, Math.round(u ? u.bbox.width / (window.devicePixelRatio || 1) : plotWidth()));
}

// The data of both plots for the window and the ranges of their value axes;
// while the walk is played, the ranges stay those of the whole walk.
function dataOf(shown) {
  const { from, to } = shown.window;
  const { sums } = shown.run.steps;
  const columns = plotColumns(shown);
  const thinned = thinnedWalk(sums, shown.walk.target, shown.drawn, from, to, columns);
  const sumData = thinned.sums;
  const distances = thinned.distances;
  let ranges = shown.play && shown.play.ranges;
  if (!ranges) {
    const inside = visibleValues(sumData, from, to);
    ranges = {
      sum: sumRange(inside, shown.walk.target),
      distance: distanceRange(distances.least, distances.most, shown.walk.tolerance),
    };
  }
  const floor = ranges.distance[0];
  const zeros = distances.zeros.map((zero) => (zero === null ? null : floor));
  return { sums: sumData, distances: [distances.terms, distances.distances, zeros], ranges, distanceFacts: distances };
}

// The sums of the terms inside the window (the thinning keeps one term
// beyond each end, which must not stretch the range).
function visibleValues([terms, values], from, to) {
  const inside = [];
  for (let k = 0; k < terms.length; ++k) {
    if (terms[k] >= Math.floor(from) && terms[k] <= Math.ceil(to)) inside.push(values[k]);
  }
  return inside;
}

// ---------------------------------------------------------------------------
// The axes

// Ticks are worked out by scales.js; uPlot asks for the positions first
// (splits), then for their labels (values).
function termAxis(shown, geometry, withLabel) {
  let labels = [];
  const t = texts();
  return {
    scale: 'x',
    stroke: geometry.colours.axis,
    font: geometry.font,
    labelFont: geometry.labelFont,
    label: withLabel ? (geometry.compact ? t.termAxisShort : t.termAxis) : '',
    labelSize: withLabel ? geometry.labelSize : 0,
    size: geometry.termAxisSize,
    grid: { stroke: geometry.colours.grid, width: 1 },
    ticks: { stroke: geometry.colours.grid },
    splits: (u, axis, min, max) => {
      const most = Math.max(2, Math.floor(u.bbox.width / (window.devicePixelRatio || 1) / geometry.termSpace));
      const ticks = termTicks(min, max, most);
      labels = ticks.map((tick) => termLabel(tick, geometry.compact));
      return ticks;
    },
    values: () => labels,
  };
}

// On narrow plots the value axis is named above the plot, not beside it,
// which leaves the room to the drawing.
function nameTheAxis(u, text) {
  const title = u.root.querySelector('.u-title');
  if (title && title.textContent !== text) title.textContent = text;
}

function sumAxis(shown, geometry) {
  let ticks = { labels: [], offset: false };
  const t = texts();
  const axis = {
    scale: 'y',
    stroke: geometry.colours.axis,
    font: geometry.font,
    labelFont: geometry.labelFont,
    labelSize: geometry.compact ? 0 : geometry.labelSize,
    label: geometry.compact ? '' : t.sumAxis,
    size: geometry.valueAxisSize,
    grid: { stroke: geometry.colours.grid, width: 1 },
    ticks: { stroke: geometry.colours.grid },
    splits: (u, index, min, max) => {
      const most = Math.max(2, Math.floor(u.bbox.height / (window.devicePixelRatio || 1) / geometry.valueSpace));
      ticks = valueTicks(min, max, most, shown.walk.target);
      const target = readerNumber(shown.walk.target, page.separator);
      if (geometry.compact) nameTheAxis(u, ticks.offset ? t.sumOffsetAxisShort(target) : t.sumAxisShort);
      else axis.label = ticks.offset ? t.sumOffsetAxis(target) : t.sumAxis;
      return ticks.values;
    },
    values: () => ticks.labels.map((label) => label.replace('.', page.separator)),
  };
  return axis;
}

function distanceAxis(shown, geometry) {
  let ticks = { labels: [] };
  return {
    scale: 'y',
    stroke: geometry.colours.axis,
    font: geometry.font,
    labelFont: geometry.labelFont,
    labelSize: geometry.compact ? 0 : geometry.labelSize,
    label: geometry.compact ? '' : distanceAxisTexts(shown).distanceAxis,
    size: geometry.valueAxisSize,
    grid: { stroke: geometry.colours.grid, width: 1 },
    ticks: { stroke: geometry.colours.grid },
    splits: (u, index, min, max) => {
      const most = Math.max(2, Math.floor(u.bbox.height / (window.devicePixelRatio || 1) / geometry.valueSpace));
      ticks = distanceTicks(min, max, most);
      return ticks.values;
    },
    values: () => ticks.labels,
  };
}

// Sizes in pixels for the reader's font size and the plots' width. Both
// plots get the same value-axis width, so that their term axes line up.
function geometryOf(width) {
  const rem = remInPixels();
  const small = compact(width);
  return {
    compact: small,
    colours: plotColours(),
    font: Math.round((small ? 0.7 : 0.75) * rem) + 'px system-ui, "DejaVu Sans", sans-serif',
    labelFont: Math.round(0.8 * rem) + 'px system-ui, "DejaVu Sans", sans-serif',
    labelSize: Math.round((small ? 1.1 : 1.3) * rem),
    valueAxisSize: Math.round((small ? 4.2 : 5.4) * rem),
    termAxisSize: Math.round(2 * rem),
    termSpace: (small ? 3.6 : 5) * rem,
    valueSpace: 2 * rem,
    sumHeight: Math.round(SUM_HEIGHT * rem),
    distanceHeight: Math.round(DISTANCE_HEIGHT * rem),
  };
}

// ---------------------------------------------------------------------------
// Drawn over the axes: the band and the target, epsilon's level line

function horizontalLine(u, y, colour, width, dash) {
  const context = u.ctx;
  const { left, width: across } = u.bbox;
  context.strokeStyle = colour;
  context.lineWidth = width;
  context.setLineDash(dash);
  context.beginPath();
  context.moveTo(left, y);
  context.lineTo(left + across, y);
  context.stroke();
}

function clipped(u, draw) {
  const context = u.ctx;
  const { left, top, width, height } = u.bbox;
  context.save();
  context.beginPath();
  context.rect(left, top, width, height);
  context.clip();
  draw(context);
  context.restore();
}

function drawTargetAndBand(walk, colours) {
  return (u) =>
    clipped(u, (context) => {
      const ratio = window.devicePixelRatio || 1;
      const high = u.valToPos(walk.target + walk.tolerance, 'y', true);
      const low = u.valToPos(walk.target - walk.tolerance, 'y', true);
      context.fillStyle = colours.bandFill;
      context.fillRect(u.bbox.left, Math.min(high, low), u.bbox.width, Math.abs(low - high));
      horizontalLine(u, high, colours.bandEdge, ratio, []);
      horizontalLine(u, low, colours.bandEdge, ratio, []);
      horizontalLine(u, u.valToPos(walk.target, 'y', true), colours.target, 1.5 * ratio, [8 * ratio, 5 * ratio]);
    });
}

function drawEpsilon(walk, colours) {
  return (u) =>
    clipped(u, () => {
      if (!(walk.tolerance > 0)) return;
      const ratio = window.devicePixelRatio || 1;
      horizontalLine(u, u.valToPos(walk.tolerance, 'y', true), colours.epsilon, 1.5 * ratio, [2 * ratio, 3 * ratio]);
    });
}

// ---------------------------------------------------------------------------
// Making and redrawing the plots

function cursorOptions(shown) {
  return {
    sync: { key: 'walk' },
    points: { show: false },
    drag: { x: true, y: false, setScale: false },
    bind: {
      // A double click shows the whole walk again.
      dblclick: () => (event) => {
        if (event.button === 0) showTheWholeWalk();
        return null;
      },
    },
  };
}

// A drag across a plot zooms both on the terms under it; the plot's own
// zoom would keep the columns thinned for the whole walk.
function zoomOnTheSelection(shown) {
  return (u) => {
    const { left, width } = u.select;
    if (width < 2) return;
    u.setSelect({ left: 0, top: 0, width: 0, height: 0 }, false);
    showTerms(shown, u.posToVal(left, 'x'), u.posToVal(left + width, 'x'));
  };
}

function sumOptions(shown, geometry, width, data, onDrawn) {
  return {
    ...(geometry.compact ? { title: texts().sumAxisShort } : {}),
    width,
    height: geometry.sumHeight,
    legend: { show: false },
    scales: {
      x: { time: false, distr: 3, log: 10, range: () => [shown.window.from, shown.window.to] },
      y: { auto: false, range: () => data.ranges.sum },
    },
    axes: [termAxis(shown, geometry, false), sumAxis(shown, geometry)],
    series: [{}, { stroke: geometry.colours.sum, width: 1.5 }],
    cursor: cursorOptions(shown),
    hooks: {
      drawAxes: [drawTargetAndBand(shown.walk, geometry.colours)],
      draw: [onDrawn],
      setSelect: [zoomOnTheSelection(shown)],
    },
  };
}

function distanceOptions(shown, geometry, width, data, onDrawn) {
  return {
    ...(geometry.compact ? { title: distanceAxisTexts(shown).distanceAxisShort } : {}),
    width,
    height: geometry.distanceHeight,
    legend: { show: false },
    scales: {
      x: { time: false, distr: 3, log: 10, range: () => [shown.window.from, shown.window.to] },
      y: { auto: false, distr: 3, log: 10, range: () => data.ranges.distance },
    },
    axes: [termAxis(shown, geometry, true), distanceAxis(shown, geometry)],
    series: [
      {},
      { stroke: geometry.colours.distance, width: 1.25, spanGaps: true },
      // The exact zeros: markers at the axis floor, no line.
      {
        stroke: geometry.colours.zero,
        fill: geometry.colours.zero,
        paths: () => null,
        points: { show: true, size: Math.max(5, Math.round(0.45 * remInPixels())), fill: geometry.colours.zero },
      },
    ],
    cursor: cursorOptions(shown),
    hooks: {
      drawAxes: [drawEpsilon(shown.walk, geometry.colours)],
      draw: [onDrawn],
      setSelect: [zoomOnTheSelection(shown)],
    },
  };
}

// The plots of a new run, in two tasks: the layout, the colours and the
// thinned data; then both plots (a task between them would wait for the
// browser to paint the first). Resolves once both are drawn (at once if a
// newer press cleared the run meanwhile).
export async function drawThePlot(shown) {
  shown.window = { from: 1, to: Math.max(shown.walk.terms, 1) };
  shown.drawn = shown.walk.terms;
  const width = plotWidth();
  const geometry = geometryOf(width);
  const data = dataOf(shown);
  await nextTask();
  if (page.shown !== shown) return;
  view.plot.replaceChildren();
  parts.distance.replaceChildren();
  const [sumPlot, distancePlot] = await Promise.all([
    drawnPlot((onDrawn) => new uPlot(sumOptions(shown, geometry, width, data, onDrawn), data.sums, view.plot)),
    drawnPlot(
      (onDrawn) => new uPlot(distanceOptions(shown, geometry, width, data, onDrawn), data.distances, parts.distance),
    ),
  ]);
  if (page.shown !== shown) {
    sumPlot.destroy();
    distancePlot.destroy();
    return;
  }
  takeThePlots(shown, { sumPlot, distancePlot, data, geometry });
}

// A plot made by make(onDrawn), once it has drawn itself.
function drawnPlot(make) {
  return new Promise((resolve) => {
    let drawn = false;
    const plot = make(() => {
      if (drawn) return;
      drawn = true;
      queueMicrotask(() => resolve(plot)); // after make has returned the plot
    });
  });
}

// The run's plots, now on screen, as the zoom, the play control and a
// redraw find them.
function takeThePlots(shown, { sumPlot, distancePlot, data, geometry }) {
  shown.plot = sumPlot;
  shown.distancePlot = distancePlot;
  shown.plotData = data;
  shown.plotGeometry = geometry;
  shown.plotRem = remInPixels();
  markThePlot(shown);
}

// The caption of the plots as first drawn, and the table of sign changes
// under them; each reads every term, so the page shows them in tasks of
// their own after the plots.
export function describeTheWindowOf(shown) {
  if (shown.plot) describeTheWindow(shown);
}

export function showTheChangesOf(shown) {
  if (shown.plot) showTheChanges(shown);
}

// The plots made again at once, in the window they show (a change of the
// language, the colours or the sizes).
function makeThePlots(shown) {
  const width = plotWidth();
  const geometry = geometryOf(width);
  const data = dataOf(shown);
  view.plot.replaceChildren();
  parts.distance.replaceChildren();
  const none = () => {};
  takeThePlots(shown, {
    sumPlot: new uPlot(sumOptions(shown, geometry, width, data, none), data.sums, view.plot),
    distancePlot: new uPlot(distanceOptions(shown, geometry, width, data, none), data.distances, parts.distance),
    data,
    geometry,
  });
  // The caption and the table read every term: they follow in a task of
  // their own, once the plots are on screen.
  setTimeout(() => {
    if (page.shown !== shown || !shown.plot) return;
    describeTheWindow(shown);
    showTheChanges(shown);
  }, 0);
}

// The plots drawn again for the window and the terms drawn so far.
export function redrawThePlot(shown) {
  if (!shown.plot) return;
  const data = dataOf(shown);
  shown.plotData = data;
  const x = { min: shown.window.from, max: shown.window.to };
  for (const [u, values, range] of [
    [shown.plot, data.sums, data.ranges.sum],
    [shown.distancePlot, data.distances, data.ranges.distance],
  ]) {
    u.batch(() => {
      u.setData(values, false);
      u.setScale('x', { ...x });
      u.setScale('y', { min: range[0], max: range[1] });
    });
  }
  markThePlot(shown);
  if (!shown.play) describeTheWindow(shown);
}

// Colours or sizes changed (a dark scheme, forced colours, the font size):
// the plots are made again.
function drawAgain() {
  const shown = page.shown;
  if (!shown || !shown.plot || shown.play) return;
  shown.plot.destroy();
  shown.distancePlot.destroy();
  makeThePlots(shown);
}

function fitPlotToWidth() {
  const shown = page.shown;
  if (!shown || !shown.plot) return;
  const width = plotWidth();
  if (compact(width) !== shown.plotGeometry.compact || remInPixels() !== shown.plotRem) {
    shown.plotRem = remInPixels();
    drawAgain();
    return;
  }
  shown.plot.setSize({ width, height: shown.plotGeometry.sumHeight });
  shown.distancePlot.setSize({ width, height: shown.plotGeometry.distanceHeight });
  redrawThePlot(shown);
}

const PLOT_MARKS = ['drawnTerms', 'termsFrom', 'termsTo', 'firstPoint', 'lastPoint', 'zeros', 'floor'];

// What the plots draw now, for anyone checking the drawing: the terms
// drawn, the window's ends, and the first and last points of each plot.

export function markThePlot(shown) {
  const sumMarks = view.plot.dataset;
  const distanceMarks = parts.distance.dataset;
  // Only the marks written here go: the elements' other data attributes
  // name the texts of their labels.
  for (const key of PLOT_MARKS) {
    delete sumMarks[key];
    delete distanceMarks[key];
  }
  if (shown === null || !shown.plotData) return;
  sumMarks.drawnTerms = String(shown.drawn);
  sumMarks.termsFrom = String(Math.round(shown.window.from));
  sumMarks.termsTo = String(Math.round(shown.window.to));
  const [terms, sums] = shown.plot.data;
  if (terms.length > 0) {
    sumMarks.firstPoint = terms[0] + ' ' + sums[0];
    sumMarks.lastPoint = terms[terms.length - 1] + ' ' + sums[terms.length - 1];
  }
  const [distanceTerms, distances, zeros] = shown.distancePlot.data;
  if (distanceTerms.length > 0) {
    const last = distanceTerms.length - 1;
    distanceMarks.firstPoint = distanceTerms[0] + ' ' + (distances[0] === null ? 0 : distances[0]);
    distanceMarks.lastPoint = distanceTerms[last] + ' ' + (distances[last] === null ? 0 : distances[last]);
    distanceMarks.zeros = String(zeros.filter((zero) => zero !== null).length);
  }
  distanceMarks.floor = String(shown.plotData.ranges.distance[0]);
}

// Significant digits enough to tell two close numbers apart, and three more.
function digitsToTellApart(low, high) {
  const scale = Math.max(Math.abs(low), Math.abs(high));
  const span = high - low;
  if (!(span > 0) || !(scale > 0)) return 6;
  return Math.min(17, Math.max(3, Math.ceil(Math.log10(scale / span)) + 3));
}

// The caption: what the window shows.
function describeTheWindow(shown) {
  const t = texts();
  const walk = shown.walk;
  if (walk.terms === 0) {
    view.plotText.textContent = t.noTerms;
    return;
  }
  const separator = page.separator;
  const from = Math.max(1, Math.round(shown.window.from));
  const to = Math.min(walk.terms, Math.round(shown.window.to));
  const { sums } = shown.run.steps;
  let low = Infinity;
  let high = -Infinity;
  let near = Infinity;
  let far = 0;
  let zeros = 0;
  for (let at = from - 1; at < to; ++at) {
    low = Math.min(low, sums[at]);
    high = Math.max(high, sums[at]);
    const distance = Math.abs(sums[at] - walk.target);
    if (distance === 0) zeros += 1;
    else near = Math.min(near, distance);
    far = Math.max(far, distance);
  }
  view.plotText.textContent = (walk.pattern ? page.words.pattern.caption : t.caption)({
    from: groupedCount(from),
    to: groupedCount(to),
    terms: groupedCount(walk.terms),
    whole: from === 1 && to === walk.terms,
    low: roughNumber(low, separator, digitsToTellApart(low, high)),
    high: roughNumber(high, separator, digitsToTellApart(low, high)),
    target: readerNumber(walk.target, separator),
    tolerance: readerNumber(walk.tolerance, separator),
    near: Number.isFinite(near) ? roughNumber(near, separator) : '0',
    far: roughNumber(far, separator),
    zeros,
    changes: groupedCount(changesBetween(shown, from, to)),
  });
}

// ---------------------------------------------------------------------------
// Zooming: the window of terms

export function showTerms(shown, from, to) {
  if (!shown.plot || shown.play || shown.walk.terms < 2) return;
  const window = clampedWindow(from, to, shown.walk.terms);
  if (!(window.to > window.from)) return;
  shown.window = window;
  redrawThePlot(shown);
}

function zoomBy(factor, at = 0.5) {
  const shown = page.shown;
  if (shown && shown.plot) {
    const window = zoomedWindow(shown.window, factor, shown.walk.terms, at);
    showTerms(shown, window.from, window.to);
  }
}

function panBy(fraction) {
  const shown = page.shown;
  if (shown && shown.plot) {
    const window = pannedWindow(shown.window, fraction, shown.walk.terms);
    showTerms(shown, window.from, window.to);
  }
}

function zoomOnTheEnd() {
  const shown = page.shown;
  if (shown) showTerms(shown, Math.max(1, shown.walk.terms - LAST_TERMS), shown.walk.terms);
}

function showTheWholeWalk() {
  const shown = page.shown;
  if (shown) showTerms(shown, 1, shown.walk.terms);
}

// The keys while the plots have the focus.
function keyOnThePlots(event) {
  if (event.altKey || event.ctrlKey || event.metaKey) return;
  const actions = {
    ArrowLeft: () => panBy(-0.25),
    ArrowRight: () => panBy(0.25),
    ArrowUp: () => zoomBy(2),
    ArrowDown: () => zoomBy(0.5),
    '+': () => zoomBy(2),
    '=': () => zoomBy(2),
    '-': () => zoomBy(0.5),
    '−': () => zoomBy(0.5),
    Home: showTheWholeWalk,
    End: zoomOnTheEnd,
  };
  const action = actions[event.key];
  if (!action) return;
  event.preventDefault();
  action();
}

// ---------------------------------------------------------------------------
// Touch: a one-finger drag across a plot zooms on the terms under it, two
// fingers pinch, a double tap shows the whole walk. Vertical moves scroll
// the page (touch-action: pan-y in the stylesheet).

function plotUnder(shown, target) {
  const over = target && target.closest ? target.closest('.u-over') : null;
  if (!over) return null;
  if (shown.plot && over === shown.plot.over) return shown.plot;
  if (shown.distancePlot && over === shown.distancePlot.over) return shown.distancePlot;
  return null;
}

function bindTouch(element) {
  const touches = new Map();
  let gesture = null;
  let lastTap = null;

  const xIn = (u, event) => event.clientX - u.over.getBoundingClientRect().left;

  element.addEventListener('pointerdown', (event) => {
    if (event.pointerType === 'mouse') return;
    const shown = page.shown;
    const u = shown && plotUnder(shown, event.target);
    if (!u || shown.play) return;
    touches.set(event.pointerId, { x: event.clientX, y: event.clientY });
    element.setPointerCapture(event.pointerId);
    if (touches.size === 1) {
      gesture = { kind: 'press', u, startX: xIn(u, event), startY: event.clientY, start: performance.now() };
    } else if (touches.size === 2) {
      const [a, b] = [...touches.values()];
      const rect = u.over.getBoundingClientRect();
      gesture = {
        kind: 'pinch',
        u,
        window: { ...shown.window },
        spread: Math.abs(a.x - b.x) || 1,
        at: Math.min(1, Math.max(0, ((a.x + b.x) / 2 - rect.left) / rect.width)),
      };
      u.setSelect({ left: 0, top: 0, width: 0, height: 0 }, false);
    }
  });

  element.addEventListener('pointermove', (event) => {
    if (!touches.has(event.pointerId) || !gesture) return;
    touches.set(event.pointerId, { x: event.clientX, y: event.clientY });
    const shown = page.shown;
    if (!shown || !shown.plot) return;
    if (gesture.kind === 'press' || gesture.kind === 'drag') {
      const x = xIn(gesture.u, event);
      if (gesture.kind === 'press' && Math.abs(x - gesture.startX) > 8) gesture.kind = 'drag';
      if (gesture.kind === 'drag') {
        const width = gesture.u.over.getBoundingClientRect().width;
        const left = Math.max(0, Math.min(gesture.startX, x));
        const right = Math.min(width, Math.max(gesture.startX, x));
        gesture.u.setSelect({ left, top: 0, width: right - left, height: gesture.u.over.clientHeight }, false);
        gesture.left = left;
        gesture.right = right;
      }
    } else if (gesture.kind === 'pinch' && touches.size === 2) {
      const [a, b] = [...touches.values()];
      const factor = (Math.abs(a.x - b.x) || 1) / gesture.spread;
      const window = zoomedWindow(gesture.window, factor, shown.walk.terms, gesture.at);
      showTerms(shown, window.from, window.to);
    }
  });

  const release = (event) => {
    if (!touches.has(event.pointerId)) return;
    touches.delete(event.pointerId);
    const shown = page.shown;
    const ended = gesture;
    if (touches.size > 0) return;
    gesture = null;
    if (!ended || !shown || !shown.plot || event.type === 'pointercancel') return;
    if (ended.kind === 'drag') {
      ended.u.setSelect({ left: 0, top: 0, width: 0, height: 0 }, false);
      if (ended.right - ended.left >= 2) {
        showTerms(shown, ended.u.posToVal(ended.left, 'x'), ended.u.posToVal(ended.right, 'x'));
      }
    } else if (ended.kind === 'press') {
      const now = performance.now();
      if (lastTap && now - lastTap.at < DOUBLE_TAP_MS && Math.abs(event.clientX - lastTap.x) < 30) {
        lastTap = null;
        showTheWholeWalk();
      } else {
        lastTap = { at: now, x: event.clientX };
      }
    }
  };
  element.addEventListener('pointerup', release);
  element.addEventListener('pointercancel', release);
}
