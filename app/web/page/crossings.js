// The sign changes of a walk: where a run of terms of one sign gives way to
// the other, the partial sum just before (the one that crossed the target)
// and how many terms the run that ended had. Needs no page.

// steps: the core's {indices, sums}; an odd index is a positive term.
// Returns {count, terms, sums, lengths}: term numbers from 1 of the first
// term of each new run, the sum after the term before it, and the length of
// the run it ends.
export function signChanges({ indices, sums }) {
  let count = 0;
  for (let step = 1; step < indices.length; ++step) {
    if (((indices[step] ^ indices[step - 1]) & 1) === 1) count += 1;
  }
  const terms = new Int32Array(count);
  const before = new Float64Array(count);
  const lengths = new Int32Array(count);
  let row = 0;
  let runStart = 0;
  for (let step = 1; step < indices.length; ++step) {
    if (((indices[step] ^ indices[step - 1]) & 1) === 0) continue;
    terms[row] = step + 1;
    before[row] = sums[step - 1];
    lengths[row] = step - runStart;
    runStart = step;
    row += 1;
  }
  return { count, terms, sums: before, lengths };
}

// The table as comma-separated values, one row a line (CR LF, as the
// format's own description has it), the sums as the shortest text that
// reads back as the same double, with a point.
export function changesAsCsv(changes, header) {
  const lines = [header.join(',')];
  for (let row = 0; row < changes.count; ++row) {
    lines.push(changes.terms[row] + ',' + changes.sums[row] + ',' + changes.lengths[row]);
  }
  return lines.join('\r\n') + '\r\n';
}

// The rows a scrolled list of `count` rows of `rowHeight` shows at
// `scrollTop` in a view `viewHeight` high, with `spare` rows more at each
// end: {first, last} (last excluded).
export function visibleRows(scrollTop, viewHeight, rowHeight, count, spare = 8) {
  if (count === 0 || !(rowHeight > 0)) return { first: 0, last: 0 };
  const first = Math.max(0, Math.floor(scrollTop / rowHeight) - spare);
  const last = Math.min(count, Math.ceil((scrollTop + viewHeight) / rowHeight) + spare);
  return { first: Math.min(first, last), last };
}

// How many of the sign changes lie between the terms from and to (from 1,
// both included): those whose new run starts after `from`, up to `to`.
export function changesBetween(changes, from, to) {
  return lowerBound(changes.terms, to + 1) - lowerBound(changes.terms, from + 1);
}

// The first index whose value is not below `value` in a sorted list.
function lowerBound(values, value) {
  let low = 0;
  let high = values.length;
  while (low < high) {
    const middle = (low + high) >> 1;
    if (values[middle] < value) low = middle + 1;
    else high = middle;
  }
  return low;
}
