// The two plots of a run (uPlot, loaded by the page before drawThePlot): the
// partial sums against the number of terms, and their distance from the
// target on a logarithmic axis with epsilon as a level line. Both show the
// same window of terms on a logarithmic term axis and zoom together
// (plot_zoom.js binds the drag, the pinch, the buttons and the keys). The
// caption under them says what the window shows (window_facts.js), and the
// table of sign changes follows them (changes_table.js).
//
// createThePlots(document, state) looks up the plots' elements and returns
// the plots' view; it touches nothing before.
import { nextTask } from './view.js';
import { sumRange, thinnedWalk, distanceRange, clampedWindow, wholeWalkWindow } from './scales.js';
import { viewTexts } from './view_texts.js';
import { captionOf } from './window_facts.js';
import { createTheChangesTable } from './changes_table.js';
import { bindTheZoom } from './plot_zoom.js';
import { remInPixels, compact, geometryOf } from './plot_axes.js';
import { sumPlotOptions, distancePlotOptions } from './plot_options.js';

const PLOT_MARKS = ['drawnTerms', 'termsFrom', 'termsTo', 'firstPoint', 'lastPoint', 'zeros', 'floor'];

export function createThePlots(doc, state) {
  const $ = (id) => doc.getElementById(id);
  const elements = {
    plots: $('plots'),
    sum: $('plot'),
    distance: $('distance-plot'),
    caption: $('plot-text'),
    zoomIn: $('zoom-in'),
    zoomOut: $('zoom-out'),
    zoomEnd: $('zoom-end'),
    zoomReset: $('zoom-reset'),
  };
  const changes = createTheChangesTable(doc, state);
  const texts = () => viewTexts(state.language);
  // The distance axis's names: from the limit for a run by pattern, from the
  // target for a greedy one.
  const distanceTexts = (shown) => (shown.walk.pattern ? state.words.pattern.axes : texts());

  function plotWidth() {
    return Math.max(200, Math.floor(elements.plots.getBoundingClientRect().width) || 600);
  }

  function plotColumns(shown) {
    const u = shown.plot;
    return Math.max(100, Math.round(u ? u.bbox.width / (window.devicePixelRatio || 1) : plotWidth()));
  }

  // The data of both plots for the window and the ranges of their value
  // axes; while the walk is played, the ranges stay those of the whole walk.
  function dataOf(shown) {
    const { from, to } = shown.window;
    const thinned = thinnedWalk(shown.run.steps.sums, shown.walk.target, shown.drawn, from, to, plotColumns(shown));
    const distances = thinned.distances;
    let ranges = shown.play && shown.play.ranges;
    if (!ranges) {
      ranges = {
        sum: sumRange(visibleValues(thinned.sums, from, to), shown.walk.target),
        distance: distanceRange(distances.least, distances.most, shown.walk.tolerance),
      };
    }
    const floor = ranges.distance[0];
    const zeros = distances.zeros.map((zero) => (zero === null ? null : floor));
    return { sums: thinned.sums, distances: [distances.terms, distances.distances, zeros], ranges };
  }

  // What the plots' options (plot_options.js) take of the page.
  function planOf(shown, geometry, width, data, onDrawn) {
    const format = state.format;
    return { shown, geometry, width, data, onDrawn, texts: texts(), distanceTexts: distanceTexts(shown), format };
  }

  const sumOptions = (...plan) => sumPlotOptions(planOf(...plan), zoom);
  const distanceOptions = (...plan) => distancePlotOptions(planOf(...plan), zoom);

  // ---------------------------------------------------------------------------
  // Making and redrawing the plots

  // The plots of a new run, in two tasks: the layout, the colours and the
  // thinned data; then both plots (a task between them would wait for the
  // browser to paint the first). Resolves once both are drawn (at once if a
  // newer press cleared the run meanwhile).
  async function drawThePlot(shown) {
    describeThePlot(shown);
    const width = plotWidth();
    const geometry = geometryOf(width);
    const data = dataOf(shown);
    await nextTask();
    if (state.shown !== shown) return;
    elements.sum.replaceChildren();
    elements.distance.replaceChildren();
    const [sumPlot, distancePlot] = await Promise.all([
      drawnPlot((onDrawn) => new uPlot(sumOptions(shown, geometry, width, data, onDrawn), data.sums, elements.sum)),
      drawnPlot(
        (onDrawn) =>
          new uPlot(distanceOptions(shown, geometry, width, data, onDrawn), data.distances, elements.distance),
      ),
    ]);
    if (state.shown !== shown) {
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

  // The plots made again at once, in the window they show (a change of the
  // language, the colours or the sizes).
  function makeThePlots(shown) {
    const width = plotWidth();
    const geometry = geometryOf(width);
    const data = dataOf(shown);
    elements.sum.replaceChildren();
    elements.distance.replaceChildren();
    const none = () => {};
    takeThePlots(shown, {
      sumPlot: new uPlot(sumOptions(shown, geometry, width, data, none), data.sums, elements.sum),
      distancePlot: new uPlot(distanceOptions(shown, geometry, width, data, none), data.distances, elements.distance),
      data,
      geometry,
    });
    // The caption and the table read every term: they follow in a task of
    // their own, once the plots are on screen.
    setTimeout(() => {
      if (state.shown !== shown || !shown.plot) return;
      describeTheWindow(shown);
      changes.showTheChanges(shown);
    }, 0);
  }

  // The plots drawn again for the window and the terms drawn so far.
  function redrawThePlot(shown) {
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

  // Colours or sizes changed (a dark scheme, forced colours, the font size),
  // or the language: the plots are made again.
  function drawAgain() {
    const shown = state.shown;
    if (!shown || !shown.plot || shown.play) return;
    shown.plot.destroy();
    shown.distancePlot.destroy();
    makeThePlots(shown);
  }

  function fitPlotToWidth() {
    const shown = state.shown;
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

  // What the plots draw now, for anyone checking the drawing: the terms
  // drawn, the window's ends, and the first and last points of each plot.
  function markThePlot(shown) {
    const sumMarks = elements.sum.dataset;
    const distanceMarks = elements.distance.dataset;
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

  // The caption: what the window shows.
  function describeTheWindow(shown) {
    const values = captionOf(shown.walk, shown.window, shown.run.steps.sums, changes.changesOf(shown), state.format);
    if (!values) elements.caption.textContent = texts().noTerms;
    else elements.caption.textContent = (shown.walk.pattern ? state.words.pattern.caption : texts().caption)(values);
  }

  // ---------------------------------------------------------------------------
  // The window of terms

  // The whole walk, with every term drawn (before the plots are first drawn,
  // and when playing starts or ends).
  function describeThePlot(shown) {
    shown.window = wholeWalkWindow(shown.walk.terms);
    shown.drawn = shown.walk.terms;
  }

  function showTerms(shown, from, to) {
    if (!shown.plot || shown.play || shown.walk.terms < 2) return;
    const window = clampedWindow(from, to, shown.walk.terms);
    if (!(window.to > window.from)) return;
    shown.window = window;
    redrawThePlot(shown);
  }

  function showTheWholeWalk() {
    const shown = state.shown;
    if (shown) showTerms(shown, 1, shown.walk.terms);
  }

  // What a drag or a double click on a plot asks for.
  const zoom = { showTerms, showTheWholeWalk };

  const plots = {
    describeThePlot,
    drawThePlot,
    redrawThePlot,
    showTerms,
    showTheWholeWalk,
    // The plot (uPlot) whose drawing area holds the element, or null.
    plotUnder(shown, target) {
      const over = target && target.closest ? target.closest('.u-over') : null;
      if (!over) return null;
      if (shown.plot && over === shown.plot.over) return shown.plot;
      if (shown.distancePlot && over === shown.distancePlot.over) return shown.distancePlot;
      return null;
    },
    // Nothing of the plots of an earlier run stays.
    clearThePlot(shown) {
      if (shown && shown.plot) shown.plot.destroy();
      if (shown && shown.distancePlot) shown.distancePlot.destroy();
      if (shown) {
        shown.plot = null;
        shown.distancePlot = null;
      }
      elements.sum.replaceChildren();
      elements.distance.replaceChildren();
      markThePlot(null);
      elements.caption.textContent = '';
      changes.clearTheChanges(shown);
    },
    // The page's language changed: the plots made again with the new texts,
    // in the window they show, and the table's texts with them.
    showTheTexts() {
      drawAgain();
    },
    // A plot that could not be drawn says why in its place.
    cannotDraw(text) {
      elements.sum.textContent = text;
    },
    // The caption of the plots as first drawn, and the table of sign changes
    // under them; each reads every term, so the page shows them in tasks of
    // their own after the plots.
    describeTheWindowOf(shown) {
      if (shown.plot) describeTheWindow(shown);
    },
    showTheChangesOf(shown) {
      if (shown.plot) changes.showTheChanges(shown);
    },
    // Has the browser lay out the page with the plots as they stand (the
    // page lays the result's section out once out of sight before the first
    // press).
    layOutThePlots() {
      plotWidth();
    },
    // The plot library's first plot costs it several times what the ones
    // after it do (the engine compiles its code as it is first used). A
    // small plot, drawn off the page at the reader's first use of the form
    // and let go at once, takes that cost before any press.
    warmUpThePlots() {
      const options = {
        width: 200,
        height: 100,
        legend: { show: false },
        scales: { x: { time: false, distr: 3, log: 10 }, y: { distr: 3, log: 10 } },
        series: [{}, { stroke: 'black', width: 1 }],
      };
      const data = [new Float64Array([1, 10, 100]), new Float64Array([1, 0.1, 0.01])];
      const plot = new uPlot(options, data, doc.createElement('div'));
      setTimeout(() => plot.destroy(), 0); // after its drawing, which follows in a microtask
    },
    // The plots' data of a whole walk, worked out and let go (page.js warms
    // up the code with the core's warm-up run).
    warmUpTheData(run, walk) {
      dataOf({ run, walk, window: wholeWalkWindow(walk.terms), drawn: walk.terms });
    },
  };

  bindTheZoom(elements, state, plots);
  window.addEventListener('resize', fitPlotToWidth);
  for (const query of ['(prefers-color-scheme: dark)', '(forced-colors: active)']) {
    window.matchMedia(query).addEventListener('change', drawAgain);
  }
  return plots;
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
