// What the plots' window of terms shows, as the caption under the plots
// says it: the terms from..to, the lowest and highest partial sums there,
// the nearest and farthest distance from the target (or the limit), the
// exact zeros and the sign changes. Needs no page.
import { changesBetween } from './crossings.js';

// Of the sums of terms from..to (from 1, both included): the lowest and
// highest sum, the least positive and the largest distance from the target,
// and how many sums are exactly on it.
export function windowStatistics(sums, target, from, to) {
  let low = Infinity;
  let high = -Infinity;
  let near = Infinity;
  let far = 0;
  let zeros = 0;
  for (let at = from - 1; at < to; ++at) {
    low = Math.min(low, sums[at]);
    high = Math.max(high, sums[at]);
    const distance = Math.abs(sums[at] - target);
    if (distance === 0) zeros += 1;
    else near = Math.min(near, distance);
    far = Math.max(far, distance);
  }
  return { low, high, near, far, zeros };
}

// Significant digits enough to tell two close numbers apart, and three more.
export function digitsToTellApart(low, high) {
  const scale = Math.max(Math.abs(low), Math.abs(high));
  const span = high - low;
  if (!(span > 0) || !(scale > 0)) return 6;
  return Math.min(17, Math.max(3, Math.ceil(Math.log10(scale / span)) + 3));
}

// The whole terms a window {from, to} covers of a walk of `terms` terms.
export function termsInTheWindow(window, terms) {
  return { from: Math.max(1, Math.round(window.from)), to: Math.min(terms, Math.round(window.to)) };
}

// The caption's values for the walk (walk.js) in the window, its sums and
// its sign changes (crossings.js), written by the page's number format
// (numbers.js); null for a walk of no term, which has nothing to show.
export function captionOf(walk, window, sums, changes, format) {
  if (walk.terms === 0) return null;
  const { from, to } = termsInTheWindow(window, walk.terms);
  const { low, high, near, far, zeros } = windowStatistics(sums, walk.target, from, to);
  const digits = digitsToTellApart(low, high);
  return {
    from: format.count(from),
    to: format.count(to),
    terms: format.count(walk.terms),
    whole: from === 1 && to === walk.terms,
    low: format.roughly(low, digits),
    high: format.roughly(high, digits),
    target: format.number(walk.target),
    tolerance: format.number(walk.tolerance),
    near: Number.isFinite(near) ? format.roughly(near, 3) : '0',
    far: format.roughly(far, 3),
    zeros,
    changes: format.count(changesBetween(changes, from, to)),
  };
}
