// The options of the two plots for uPlot: their scales (the window of terms
// on a logarithmic axis), axes (plot_axes.js), lines, the exact zeros'
// markers, the lines drawn over the axes, and the cursor, whose drag and
// double click zoom both plots. A plan holds what a plot is made of: the run
// shown, its geometry and width, its data, the axes' texts and the page's
// number format, and onDrawn; zoom: {showTerms, showTheWholeWalk}.
import { termAxis, sumAxis, distanceAxis, drawTargetAndBand, drawEpsilon } from './plot_axes.js';

function cursorOptions(zoom) {
  return {
    sync: { key: 'walk' },
    points: { show: false },
    drag: { x: true, y: false, setScale: false },
    bind: {
      // A double click shows the whole walk again.
      dblclick: () => (event) => {
        if (event.button === 0) zoom.showTheWholeWalk();
        return null;
      },
    },
  };
}

// A drag across a plot zooms both on the terms under it; the plot's own
// zoom would keep the columns thinned for the whole walk.
function zoomOnTheSelection(shown, zoom) {
  return (u) => {
    const { left, width } = u.select;
    if (width < 2) return;
    u.setSelect({ left: 0, top: 0, width: 0, height: 0 }, false);
    zoom.showTerms(shown, u.posToVal(left, 'x'), u.posToVal(left + width, 'x'));
  };
}

function termScale(shown) {
  return { time: false, distr: 3, log: 10, range: () => [shown.window.from, shown.window.to] };
}

export function sumPlotOptions({ shown, geometry, width, data, onDrawn, texts, format }, zoom) {
  const t = texts;
  return {
    ...(geometry.compact ? { title: t.sumAxisShort } : {}),
    width,
    height: geometry.sumHeight,
    legend: { show: false },
    scales: { x: termScale(shown), y: { auto: false, range: () => data.ranges.sum } },
    axes: [termAxis(geometry, t, format, false), sumAxis(geometry, t, format, shown.walk.target)],
    series: [{}, { stroke: geometry.colours.sum, width: 1.5 }],
    cursor: cursorOptions(zoom),
    hooks: {
      drawAxes: [drawTargetAndBand(shown.walk, geometry.colours)],
      draw: [onDrawn],
      setSelect: [zoomOnTheSelection(shown, zoom)],
    },
  };
}

export function distancePlotOptions({ shown, geometry, width, data, onDrawn, texts, distanceTexts, format }, zoom) {
  const named = distanceTexts;
  return {
    ...(geometry.compact ? { title: named.distanceAxisShort } : {}),
    width,
    height: geometry.distanceHeight,
    legend: { show: false },
    scales: { x: termScale(shown), y: { auto: false, distr: 3, log: 10, range: () => data.ranges.distance } },
    axes: [termAxis(geometry, texts, format, true), distanceAxis(geometry, named, format)],
    series: [
      {},
      { stroke: geometry.colours.distance, width: 1.25, spanGaps: true },
      // The exact zeros: markers at the axis floor, no line.
      {
        stroke: geometry.colours.zero,
        fill: geometry.colours.zero,
        paths: () => null,
        points: { show: true, size: geometry.zeroMarker, fill: geometry.colours.zero },
      },
    ],
    cursor: cursorOptions(zoom),
    hooks: {
      drawAxes: [drawEpsilon(shown.walk, geometry.colours)],
      draw: [onDrawn],
      setSelect: [zoomOnTheSelection(shown, zoom)],
    },
  };
}
