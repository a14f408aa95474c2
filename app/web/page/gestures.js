// The touch gestures on the plots, as plain values: pointers go down, move
// and come up; what the plots are to do comes out. A one-finger drag across
// a plot selects the terms under it and zooms on them when the finger comes
// up, two fingers pinch the window around their middle, and a second tap
// soon after a first one, near it, shows the whole walk. Positions are in
// CSS pixels from the left edge of the plot's drawing area; times in
// milliseconds. Needs no page.
import { zoomedWindow, clampedWindow, wholeWalkWindow } from './scales.js';

export const DOUBLE_TAP_MS = 350;
const DRAG_FROM = 8; // a finger that moves further than this is dragging, not tapping
const TAP_NEAR = 30; // a second tap this close to the first is a double tap
const NARROWEST_SELECTION = 2;

// The term under position x of a drawing area `width` wide that shows the
// window on a logarithmic axis.
export function termAt(x, width, { from, to }) {
  const share = Math.min(1, Math.max(0, x / width));
  return Math.exp(Math.log(from) + (Math.log(to) - Math.log(from)) * share);
}

// A gesture machine for one pair of plots. Each method takes one pointer
// event as {pointer, x, time} (down also takes the plot's {width} and the
// run's {window, terms} as they stand) and returns what to do, or null:
//   {kind: 'select', left, right}  mark the terms dragged across;
//   {kind: 'clear'}                take the mark away;
//   {kind: 'zoom', window}         show the window (a pinch, a drag's end);
//   {kind: 'whole', window}        show the whole walk (a double tap).
export function createGestures() {
  const pointers = new Map(); // pointer -> its last x
  let gesture = null;
  let lastTap = null; // {time, x} of a tap that may be the first of two

  function down({ pointer, x, time, width, window, terms }) {
    pointers.set(pointer, x);
    if (pointers.size === 1) {
      gesture = { kind: 'press', startX: x, start: time, width, window: { ...window }, terms };
      return null;
    }
    if (pointers.size === 2) {
      const [a, b] = [...pointers.values()];
      gesture = {
        kind: 'pinch',
        width,
        window: { ...window },
        terms,
        spread: Math.abs(a - b) || 1,
        at: Math.min(1, Math.max(0, (a + b) / 2 / width)),
      };
      return { kind: 'clear' };
    }
    return null;
  }

  function move({ pointer, x }) {
    if (!pointers.has(pointer) || !gesture) return null;
    pointers.set(pointer, x);
    if (gesture.kind === 'press' && Math.abs(x - gesture.startX) > DRAG_FROM) gesture.kind = 'drag';
    if (gesture.kind === 'drag') {
      gesture.left = Math.max(0, Math.min(gesture.startX, x));
      gesture.right = Math.min(gesture.width, Math.max(gesture.startX, x));
      return { kind: 'select', left: gesture.left, right: gesture.right };
    }
    if (gesture.kind === 'pinch' && pointers.size === 2) {
      const [a, b] = [...pointers.values()];
      const factor = (Math.abs(a - b) || 1) / gesture.spread;
      return { kind: 'zoom', window: zoomedWindow(gesture.window, factor, gesture.terms, gesture.at) };
    }
    return null;
  }

  // A pointer up (cancelled: the browser took the touch, for a scroll).
  function up({ pointer, x, time }, cancelled = false) {
    if (!pointers.has(pointer)) return null;
    pointers.delete(pointer);
    if (pointers.size > 0) return null;
    const ended = gesture;
    gesture = null;
    if (!ended) return null;
    if (cancelled) return ended.kind === 'drag' ? { kind: 'clear' } : null;
    if (ended.kind === 'drag') {
      if (!(ended.right - ended.left >= NARROWEST_SELECTION)) return { kind: 'clear' };
      const from = termAt(ended.left, ended.width, ended.window);
      const to = termAt(ended.right, ended.width, ended.window);
      return { kind: 'zoom', window: clampedWindow(from, to, ended.terms), cleared: true };
    }
    if (ended.kind === 'press') {
      if (lastTap && time - lastTap.time < DOUBLE_TAP_MS && Math.abs(x - lastTap.x) < TAP_NEAR) {
        lastTap = null;
        return { kind: 'whole', window: wholeWalkWindow(ended.terms) };
      }
      lastTap = { time, x };
    }
    return null;
  }

  return {
    down,
    move,
    up,
    cancel: (event) => up(event, true),
    // Whether a finger is on a plot (the page then keeps it from scrolling).
    active: () => pointers.size > 0,
  };
}
