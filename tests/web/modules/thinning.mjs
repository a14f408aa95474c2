// The partial sums a plot of a window of terms needs, picked the simple way:
// the reference the thinning of scales.js (thinnedWalk) is checked against.

// Of the terms from..to of the window among the first `drawn` ones, at most
// four sums a pixel column of the (logarithmic) term axis: the first, the
// lowest, the highest and the last in the column. They draw the same line as
// all of them at a fraction of the cost (the worst case has 84,000 terms on
// some 900 columns). One term beyond each end of the window keeps the line
// running out of sight. Returns [term numbers, sums], term numbers from 1.
export function thinnedSums(sums, drawn, from, to, columns) {
  const first = Math.max(0, Math.floor(from) - 2);
  const last = Math.min(drawn - 1, Math.ceil(to));
  if (last < first) return [new Float64Array(0), new Float64Array(0)];
  if (last - first + 1 <= 4 * columns) {
    const terms = new Float64Array(last - first + 1);
    for (let at = 0; at < terms.length; ++at) terms[at] = first + at + 1;
    return [terms, sums.slice(first, last + 1)];
  }
  const picked = [];
  const logFirst = Math.log(first + 1);
  const logStep = (Math.log(last + 1) - logFirst) / columns;
  let next = first;
  for (let column = 1; column <= columns && next <= last; ++column) {
    const end = column === columns ? last : Math.min(last, Math.floor(Math.exp(logFirst + logStep * column)) - 1);
    if (end < next) continue;
    let low = next;
    let high = next;
    for (let at = next + 1; at <= end; ++at) {
      if (sums[at] < sums[low]) low = at;
      else if (sums[at] > sums[high]) high = at;
    }
    picked.push(next);
    const [early, late] = low < high ? [low, high] : [high, low];
    if (early > next) picked.push(early);
    if (late > early) picked.push(late);
    if (end > late) picked.push(end);
    next = end + 1;
  }
  const terms = new Float64Array(picked.length);
  const values = new Float64Array(picked.length);
  picked.forEach((at, k) => {
    terms[k] = at + 1;
    values[k] = sums[at];
  });
  return [terms, values];
}
