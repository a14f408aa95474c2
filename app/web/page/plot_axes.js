// What the two plots are made of: their sizes for the reader's font and the
// plots' width, their colours from the stylesheet, their axes (the ticks
// from scales.js, written by the page's number format), and the lines drawn
// over the axes (the target and its band, epsilon's level line). Touches the
// page only when called.
import { termTicks, valueTicks, distanceTicks } from './scales.js';

const SUM_HEIGHT = 15; // rem
const DISTANCE_HEIGHT = 15; // rem
const COMPACT_WIDTH = 36; // rem: narrower plots write compact labels

export function remInPixels() {
  return parseFloat(getComputedStyle(document.documentElement).fontSize) || 16;
}

export function compact(width) {
  return width < COMPACT_WIDTH * remInPixels();
}

function pixelRatio() {
  return window.devicePixelRatio || 1;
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

// Sizes in pixels for the reader's font size and the plots' width. Both
// plots get the same value-axis width, so that their term axes line up.
export function geometryOf(width) {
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
    zeroMarker: Math.max(5, Math.round(0.45 * rem)),
  };
}

// ---------------------------------------------------------------------------
// The axes. uPlot asks for the ticks' positions first (splits), then for
// their labels (values). `texts` are the axes' names (view_texts.js, or a
// run by pattern's for the distance axis), `format` the page's numbers.

function axisBase(geometry) {
  return {
    stroke: geometry.colours.axis,
    font: geometry.font,
    labelFont: geometry.labelFont,
    grid: { stroke: geometry.colours.grid, width: 1 },
    ticks: { stroke: geometry.colours.grid },
  };
}

export function termAxis(geometry, texts, format, withLabel) {
  let labels = [];
  return {
    ...axisBase(geometry),
    scale: 'x',
    label: withLabel ? (geometry.compact ? texts.termAxisShort : texts.termAxis) : '',
    labelSize: withLabel ? geometry.labelSize : 0,
    size: geometry.termAxisSize,
    splits: (u, axis, min, max) => {
      const most = Math.max(2, Math.floor(u.bbox.width / pixelRatio() / geometry.termSpace));
      const ticks = termTicks(min, max, most);
      labels = format.termLabels(ticks, geometry.compact);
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

export function sumAxis(geometry, texts, format, target) {
  let labels = [];
  const axis = {
    ...axisBase(geometry),
    scale: 'y',
    labelSize: geometry.compact ? 0 : geometry.labelSize,
    label: geometry.compact ? '' : texts.sumAxis,
    size: geometry.valueAxisSize,
    splits: (u, index, min, max) => {
      const most = Math.max(2, Math.floor(u.bbox.height / pixelRatio() / geometry.valueSpace));
      const ticks = valueTicks(min, max, most, target);
      labels = format.valueLabels(ticks);
      const written = format.number(target);
      if (geometry.compact) nameTheAxis(u, ticks.offset ? texts.sumOffsetAxisShort(written) : texts.sumAxisShort);
      else axis.label = ticks.offset ? texts.sumOffsetAxis(written) : texts.sumAxis;
      return ticks.values;
    },
    values: () => labels,
  };
  return axis;
}

export function distanceAxis(geometry, texts, format) {
  let labels = [];
  return {
    ...axisBase(geometry),
    scale: 'y',
    labelSize: geometry.compact ? 0 : geometry.labelSize,
    label: geometry.compact ? '' : texts.distanceAxis,
    size: geometry.valueAxisSize,
    splits: (u, index, min, max) => {
      const most = Math.max(2, Math.floor(u.bbox.height / pixelRatio() / geometry.valueSpace));
      const ticks = distanceTicks(min, max, most);
      labels = format.powerLabels(ticks);
      return ticks.values;
    },
    values: () => labels,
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

export function drawTargetAndBand(walk, colours) {
  return (u) =>
    clipped(u, (context) => {
      const ratio = pixelRatio();
      const high = u.valToPos(walk.target + walk.tolerance, 'y', true);
      const low = u.valToPos(walk.target - walk.tolerance, 'y', true);
      context.fillStyle = colours.bandFill;
      context.fillRect(u.bbox.left, Math.min(high, low), u.bbox.width, Math.abs(low - high));
      horizontalLine(u, high, colours.bandEdge, ratio, []);
      horizontalLine(u, low, colours.bandEdge, ratio, []);
      horizontalLine(u, u.valToPos(walk.target, 'y', true), colours.target, 1.5 * ratio, [8 * ratio, 5 * ratio]);
    });
}

export function drawEpsilon(walk, colours) {
  return (u) =>
    clipped(u, () => {
      if (!(walk.tolerance > 0)) return;
      const ratio = pixelRatio();
      horizontalLine(u, u.valToPos(walk.tolerance, 'y', true), colours.epsilon, 1.5 * ratio, [2 * ratio, 3 * ratio]);
    });
}
