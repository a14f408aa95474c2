// The zoom of the plots: the buttons, the keys while the plots have the
// focus (arrows pan, + and − zoom, Home shows all, End the last terms), and
// touch: a one-finger drag across a plot zooms on the terms under it, two
// fingers pinch, a double tap shows the whole walk (gestures.js decides
// which). Vertical moves scroll the page (touch-action: pan-y in the
// stylesheet). A mouse drag and a double click are uPlot's own (plot.js).
import { pannedWindow, zoomedWindow } from './scales.js';
import { createGestures } from './gestures.js';

const LAST_TERMS = 100; // "Zoom on the last 100 terms"

// elements: the plots' own (plot.js); plots: the plots' view, whose
// showTerms draws a window.
export function bindTheZoom(elements, state, plots) {
  const plotted = () => (state.shown && state.shown.plot ? state.shown : null);

  function zoomBy(factor, at = 0.5) {
    const shown = plotted();
    if (!shown) return;
    const window = zoomedWindow(shown.window, factor, shown.walk.terms, at);
    plots.showTerms(shown, window.from, window.to);
  }

  function panBy(fraction) {
    const shown = plotted();
    if (!shown) return;
    const window = pannedWindow(shown.window, fraction, shown.walk.terms);
    plots.showTerms(shown, window.from, window.to);
  }

  function zoomOnTheEnd() {
    const shown = state.shown;
    if (shown) plots.showTerms(shown, Math.max(1, shown.walk.terms - LAST_TERMS), shown.walk.terms);
  }

  const KEYS = {
    ArrowLeft: () => panBy(-0.25),
    ArrowRight: () => panBy(0.25),
    ArrowUp: () => zoomBy(2),
    ArrowDown: () => zoomBy(0.5),
    '+': () => zoomBy(2),
    '=': () => zoomBy(2),
    '-': () => zoomBy(0.5),
    '−': () => zoomBy(0.5),
    Home: () => plots.showTheWholeWalk(),
    End: zoomOnTheEnd,
  };

  elements.zoomEnd.addEventListener('click', zoomOnTheEnd);
  elements.zoomReset.addEventListener('click', () => plots.showTheWholeWalk());
  elements.zoomIn.addEventListener('click', () => zoomBy(2));
  elements.zoomOut.addEventListener('click', () => zoomBy(0.5));
  elements.plots.addEventListener('keydown', (event) => {
    if (event.altKey || event.ctrlKey || event.metaKey) return;
    const action = KEYS[event.key];
    if (!action) return;
    event.preventDefault();
    action();
  });
  bindTouch(elements.plots, state, plots);
}

// Pointer events of fingers and pens on the plots, turned into the gesture
// machine's plain events: x from the left edge of the drawing area of the
// plot the gesture started on.
function bindTouch(element, state, plots) {
  const gestures = createGestures();
  let u = null; // the plot the gesture started on

  const eventOf = (event) => ({
    pointer: event.pointerId,
    x: event.clientX - u.over.getBoundingClientRect().left,
    time: performance.now(),
  });

  function act(action) {
    const shown = state.shown;
    if (!action || !u || !shown || !shown.plot) return;
    if (action.kind === 'select') {
      u.setSelect({ left: action.left, top: 0, width: action.right - action.left, height: u.over.clientHeight }, false);
      return;
    }
    u.setSelect({ left: 0, top: 0, width: 0, height: 0 }, false);
    if (action.kind === 'zoom' || action.kind === 'whole') {
      plots.showTerms(shown, action.window.from, action.window.to);
    }
  }

  element.addEventListener('pointerdown', (event) => {
    if (event.pointerType === 'mouse') return;
    const shown = state.shown;
    const under = shown && plots.plotUnder(shown, event.target);
    if (!under || shown.play) return;
    if (!gestures.active()) u = under;
    element.setPointerCapture(event.pointerId);
    const width = u.over.getBoundingClientRect().width;
    act(gestures.down({ ...eventOf(event), width, window: shown.window, terms: shown.walk.terms }));
  });
  element.addEventListener('pointermove', (event) => {
    if (u && gestures.active()) act(gestures.move(eventOf(event)));
  });
  element.addEventListener('pointerup', (event) => {
    if (u) act(gestures.up(eventOf(event)));
  });
  element.addEventListener('pointercancel', (event) => {
    if (u) act(gestures.cancel(eventOf(event)));
  });
}
