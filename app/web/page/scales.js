// The arithmetic of the two plots: which terms a window shows, where its
// ticks stand (numbers.js writes them), the distances to the target thinned
// for drawing, and where a played walk stands. Needs no page.

const NICE_STEPS = [1, 2, 5];

// 10 to a whole power, exactly as the text "1e<power>" reads (10 ** -4 is
// not 0.0001).
function tenTo(power) {
  return Number('1e' + power);
}

// The smallest step of 1, 2 or 5 times a power of ten that puts at most
// `most` steps into `span`, as a mantissa and a power of ten.
function niceStep(span, most) {
  const rough = span / Math.max(1, most);
  if (!(rough > 0) || !Number.isFinite(rough)) return { mantissa: 1, power: 0 };
  let power = Math.floor(Math.log10(rough));
  for (;;) {
    for (const mantissa of NICE_STEPS) {
      if (mantissa * tenTo(power) >= rough * (1 - 1e-12)) return { mantissa, power };
    }
    power += 1;
  }
}

// ---------------------------------------------------------------------------
// The term axis (logarithmic)

// Ticks of the term axis from `from` to `to`, at most `most` of them. Over
// more than a decade or so they stand at 1, 2 and 5 (or only 1) times the
// powers of ten; a window inside one decade gets plain evenly spaced whole
// numbers instead, so that every zoom shows numbers.
export function termTicks(from, to, most) {
  const low = Math.max(1, from);
  const high = Math.max(low, to);
  const logarithmic = logTicks(low, high, most);
  if (logarithmic.length >= 3 || (logarithmic.length >= 2 && high / low >= 10)) return logarithmic;
  const step = niceStep(high - low, Math.max(2, most));
  const size = Math.max(1, step.mantissa * tenTo(step.power));
  const ticks = [];
  for (let at = Math.ceil(low / size) * size; at <= high + 1e-9; at += size) ticks.push(Math.round(at));
  return ticks;
}

function logTicks(low, high, most) {
  for (const mantissas of [[1, 2, 3, 4, 5, 6, 7, 8, 9], [1, 2, 5], [1]]) {
    const ticks = [];
    for (let power = Math.floor(Math.log10(low)); tenTo(power) <= high; ++power) {
      for (const mantissa of mantissas) {
        const value = mantissa * tenTo(power);
        if (value >= low - 1e-9 && value <= high + 1e-9) ticks.push(value);
      }
    }
    if (ticks.length <= most) return ticks;
  }
  // Too many decades for even the powers of ten alone: every second one, ...
  const first = Math.ceil(Math.log10(low));
  const last = Math.floor(Math.log10(high));
  const every = Math.ceil((last - first + 1) / Math.max(1, most));
  const ticks = [];
  for (let power = first; power <= last; power += every) ticks.push(tenTo(power));
  return ticks;
}

// ---------------------------------------------------------------------------
// The value axes

// Evenly spaced ticks from min to max, at most `most`. When the ticks need
// more than `digits` decimals to tell apart (the swings of a long walk are
// 1e-5 and less around the target), they stand as distances from
// `reference` instead, and `offset` is true: the axis then reads "partial
// sum − target". Returns {values, counts, step, offset}: tick k is
// (offset ? reference : 0) + counts[k]·step.mantissa·10^step.power, which
// numbers.js writes.
export function valueTicks(min, max, most, reference, digits = 6) {
  const step = niceStep(Math.max(max - min, Number.MIN_VALUE), Math.max(2, most));
  const size = step.mantissa * tenTo(step.power);
  const offset = step.power < -digits || Math.max(Math.abs(min), Math.abs(max)) / size > 1e7;
  const base = offset ? reference : 0;
  const values = [];
  const counts = [];
  const firstCount = Math.ceil((min - base) / size);
  if (!Number.isSafeInteger(firstCount)) return { values, counts, step, offset };
  for (let count = firstCount; base + count * size <= max + size * 1e-9 && values.length <= 4 * most; ++count) {
    values.push(base + count * size);
    counts.push(count);
  }
  return { values, counts, step, offset };
}

// The range of the partial-sum view: the lowest and highest of the sums it
// draws and the target, with a twentieth of the span added at each end. A
// window whose sums are all one value gets a range around it.
export function sumRange(values, target) {
  let low = target;
  let high = target;
  for (const value of values) {
    if (value == null) continue;
    if (value < low) low = value;
    if (value > high) high = value;
  }
  const span = high - low;
  const margin = span > 0 ? span / 20 : Math.max(Math.abs(high) * 1e-9, 1e-12);
  return [low - margin, high + margin];
}

// ---------------------------------------------------------------------------
// The distances to the target (the logarithmic view)

// What both plots draw for the terms from..to of the window among the first
// `drawn`, in one pass over the sums, at most four points a pixel column of
// the (logarithmic) term axis:
// - sums: [term numbers, sums], the first, the lowest, the highest and the
//   last sum of each column (the same points as thinnedSums picks);
// - distances: |sum − target| of the first, the nearest, the farthest and
//   the last of each column, so that the narrowing (the farthest) and the
//   crossings (the nearest) both stay in the drawing. A distance that is
//   exactly zero cannot stand on a logarithmic axis; it is null in
//   `distances` and stands in `zeros` instead (null elsewhere), to be drawn
//   as a marker at the axis floor. With {terms, least, most}: the least
//   positive and the largest distance among them (null when there is none).
// One term beyond each end of the window keeps the lines running out of
// sight. Term numbers count from 1.
export function thinnedWalk(sums, target, drawn, from, to, columns) {
  const first = Math.max(0, Math.floor(from) - 2);
  const last = Math.min(drawn - 1, Math.ceil(to));
  const sumPicks = [];
  const distancePicks = [];
  if (last >= first && last - first + 1 <= 4 * columns) {
    for (let at = first; at <= last; ++at) sumPicks.push(at);
    distancePicks.push(...sumPicks);
  } else if (last >= first) {
    pickPerColumn(sums, target, first, last, columns, sumPicks, distancePicks);
  }
  const terms = new Float64Array(sumPicks.length);
  const values = new Float64Array(sumPicks.length);
  for (let k = 0; k < sumPicks.length; ++k) {
    terms[k] = sumPicks[k] + 1;
    values[k] = sums[sumPicks[k]];
  }
  return { sums: [terms, values], distances: distancesAt(sums, target, distancePicks) };
}

// The distances view alone (thinnedWalk's `distances`).
export function thinnedDistances(sums, target, drawn, from, to, columns) {
  return thinnedWalk(sums, target, drawn, from, to, columns).distances;
}

function distancesAt(sums, target, picked) {
  const terms = new Float64Array(picked.length);
  const distances = new Array(picked.length);
  const zeros = new Array(picked.length);
  let least = null;
  let most = null;
  for (let k = 0; k < picked.length; ++k) {
    const distance = Math.abs(sums[picked[k]] - target);
    terms[k] = picked[k] + 1;
    distances[k] = distance > 0 ? distance : null;
    zeros[k] = distance > 0 ? null : 0;
    if (distance > 0 && (least === null || distance < least)) least = distance;
    if (most === null || distance > most) most = distance;
  }
  return { terms, distances, zeros, least, most };
}

// Pushes the indices in increasing order, each once.
function pushInOrder(list, first, a, b, end) {
  list.push(first);
  const [early, late] = a < b ? [a, b] : [b, a];
  if (early > first) list.push(early);
  if (late > early) list.push(late);
  if (end > late) list.push(end);
}

function pickPerColumn(sums, target, first, last, columns, sumPicks, distancePicks) {
  const logFirst = Math.log(first + 1);
  const logStep = (Math.log(last + 1) - logFirst) / columns;
  let next = first;
  for (let column = 1; column <= columns && next <= last; ++column) {
    const end = column === columns ? last : Math.min(last, Math.floor(Math.exp(logFirst + logStep * column)) - 1);
    if (end < next) continue;
    let low = next;
    let high = next;
    let near = next;
    let nearest = Math.abs(sums[next] - target);
    for (let at = next + 1; at <= end; ++at) {
      const sum = sums[at];
      if (sum < sums[low]) low = at;
      else if (sum > sums[high]) high = at;
      const distance = Math.abs(sum - target);
      if (distance < nearest) {
        nearest = distance;
        near = at;
      }
    }
    pushInOrder(sumPicks, next, low, high, end);
    const far = Math.abs(sums[low] - target) >= Math.abs(sums[high] - target) ? low : high;
    pushInOrder(distancePicks, next, near, far, end);
    next = end + 1;
  }
}

// The range of the distance view, in powers of ten: from a decade below the
// least positive distance shown (or epsilon, whichever is lower: the level
// line stays in sight) up to the decade above the largest. The floor is
// where exact zeros stand.
export function distanceRange(least, most, tolerance) {
  const lowest = [least, tolerance].filter((value) => value > 0 && Number.isFinite(value));
  const floor = lowest.length ? tenTo(Math.floor(Math.log10(Math.min(...lowest))) - 1) : 1e-17;
  const highest = [most, tolerance].filter((value) => value > 0 && Number.isFinite(value));
  const ceiling = highest.length ? tenTo(Math.ceil(Math.log10(Math.max(...highest)) - 1e-12)) : 1;
  return [floor, Math.max(ceiling, floor * 10)];
}

// Ticks of the distance axis: the powers of ten from floor to ceiling
// (every second, third, ... one when there are more than `most`), as
// {values, powers}.
export function distanceTicks(floor, ceiling, most) {
  const first = Math.round(Math.log10(floor));
  const last = Math.round(Math.log10(ceiling));
  const every = Math.max(1, Math.ceil((last - first + 1) / Math.max(1, most)));
  const values = [];
  const powers = [];
  for (let power = last; power >= first; power -= every) {
    values.unshift(tenTo(power));
    powers.unshift(power);
  }
  return { values, powers };
}

// ---------------------------------------------------------------------------
// The window of terms: panning and zooming on the logarithmic axis

// The window of the whole walk: terms 1 to the last. A logarithmic axis
// needs two different ends, so a walk of no term or of one spans 1 to 2, as
// every window clampedWindow gives does.
export function wholeWalkWindow(terms) {
  return { from: 1, to: Math.max(terms, 2) };
}

// The window {from, to} within 1..terms, at least `narrowest` terms wide
// (or all of them).
export function clampedWindow(from, to, terms, narrowest = 10) {
  const top = Math.max(terms, 2);
  let low = Math.max(1, Math.min(from, to));
  let high = Math.min(top, Math.max(from, to));
  const width = Math.min(top - 1, narrowest);
  if (high - low < width) {
    const middle = (low + high) / 2;
    low = Math.max(1, middle - width / 2);
    high = Math.min(top, low + width);
    low = Math.max(1, high - width);
  }
  return { from: low, to: high };
}

// The window moved by `fraction` of its width on the logarithmic axis
// (negative: towards the first term), stopping at either end.
export function pannedWindow({ from, to }, fraction, terms) {
  const top = Math.max(terms, 2);
  const low = Math.log(from);
  const high = Math.log(to);
  let shift = (high - low) * fraction;
  shift = Math.min(shift, Math.log(top) - high);
  shift = Math.max(shift, -low);
  return clampedWindow(Math.exp(low + shift), Math.exp(high + shift), terms);
}

// The window zoomed by `factor` around the point `at` (0 the left edge, 1 the
// right) on the logarithmic axis: a factor of 2 halves its width, 0.5
// doubles it.
export function zoomedWindow({ from, to }, factor, terms, at = 0.5) {
  const low = Math.log(from);
  const high = Math.log(to);
  const centre = low + (high - low) * at;
  const width = (high - low) / factor;
  return clampedWindow(Math.exp(centre - width * at), Math.exp(centre + width * (1 - at)), terms);
}

// ---------------------------------------------------------------------------
// Playing the walk

// How many terms a walk of `terms` terms played over `duration` ms shows
// `elapsed` ms after it started: a steady pace along the logarithmic term
// axis, from the first term at 0 to the last at `duration`.
export function playedTerms(elapsed, duration, terms) {
  if (terms <= 1 || elapsed >= duration) return terms;
  const share = Math.max(0, elapsed) / duration;
  return Math.min(terms, Math.max(1, Math.floor(Math.exp(Math.log(terms) * share))));
}
