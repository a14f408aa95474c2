// What the counters and the plot's description say about a walk, in one pass
// over its steps. Needs no page.

function newRunLengths() {
  return { runs: 0, longest: 0, shortest: 0, last: 0 };
}

function addRun(lengths, length) {
  lengths.runs += 1;
  lengths.longest = Math.max(lengths.longest, length);
  lengths.shortest = lengths.runs === 1 ? length : Math.min(lengths.shortest, length);
  lengths.last = length;
}

// The run as the core returns it: steps {indices, sums}, target, tolerance
// and ending. The core hands the sums with the sign the document shows them
// (negated for a negative typed target), on the same side as the target; an
// odd index is a positive term.
export function describeTheWalk(run) {
  const indices = run.steps.indices;
  const sums = run.steps.sums;
  const terms = indices.length;
  const target = run.target;
  const walk = {
    terms,
    target,
    tolerance: run.tolerance,
    positive: 0,
    negative: 0,
    crossings: 0,
    positiveRuns: newRunLengths(),
    negativeRuns: newRunLengths(),
    firstSum: terms > 0 ? sums[0] : 0,
    finalSum: terms > 0 ? sums[terms - 1] : 0,
    ending: run.ending,
  };
  let previousSum = 0;
  let runIsPositive = null;
  let runLength = 0;
  for (let step = 0; step < terms; ++step) {
    const positive = (indices[step] & 1) === 1;
    if (positive) walk.positive += 1;
    else walk.negative += 1;
    if (positive === runIsPositive) {
      runLength += 1;
    } else {
      if (runIsPositive !== null) addRun(runIsPositive ? walk.positiveRuns : walk.negativeRuns, runLength);
      runIsPositive = positive;
      runLength = 1;
    }
    const sum = sums[step];
    if ((previousSum <= target && sum > target) || (previousSum >= target && sum < target)) walk.crossings += 1;
    previousSum = sum;
  }
  if (runIsPositive !== null) addRun(runIsPositive ? walk.positiveRuns : walk.negativeRuns, runLength);
  walk.distance = Math.abs(walk.finalSum - target);
  return walk;
}
