// The plot of the partial sums of a run (uPlot, loaded by the page before
// drawThePlot), its zoom and its description.
import { view, page } from './view.js';
import { thinnedSums } from './thinning.js';

const PLOT_HEIGHT = 340;
const SUM_LINE = '#1f5fbf';
const TARGET_LINE = '#1b7a34';
const BAND_EDGE = 'rgba(27, 122, 52, 0.55)';
const BAND_FILL = 'rgba(27, 122, 52, 0.14)';

// Binds the plot's own controls; once, at start-up.
export function startThePlot() {
  view.zoomEnd.addEventListener('click', zoomOnTheEnd);
  view.zoomReset.addEventListener('click', showTheWholeWalk);
  window.addEventListener('resize', fitPlotToWidth);
}

// The plot's text for a run, shown before the plot is drawn.
export function describeThePlot(shown) {
  view.plotText.textContent = page.words.plotDescription(shown.walk);
}

// Nothing of the plot of an earlier run stays.
export function clearThePlot(shown) {
  if (shown && shown.plot) shown.plot.destroy();
  view.plot.replaceChildren();
  markThePlot(null);
  view.plotText.textContent = '';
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

export function drawThePlot(shown) {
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

export function redrawThePlot(shown) {
  const data = plotData(shown);
  shown.plot.batch(() => {
    shown.plot.setData(data, false);
    shown.plot.setScale('x', termAxisOf(shown));
  });
  markThePlot(shown);
}

// How many terms the plot draws now and the terms its axis spans, for
// anyone checking the drawing.
export function markThePlot(shown) {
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

export function showTerms(shown, from, to) {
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
