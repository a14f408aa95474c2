// The page's own texts (the desktop's messages, the window's labels and the
// files are never among them). Needs no page.

export const ENDING_TEXTS = {
  'crossing': 'a crossing of the target landed strictly within epsilon of it',
  'positive-terms-used-up': 'the positive terms ran out before a crossing came within epsilon',
  'negative-terms-used-up': 'the negative terms ran out before a crossing came within epsilon',
};

export function endingText(walk) {
  return ENDING_TEXTS[walk.ending] || 'not told by the core';
}

export function number(value) {
  return Number.isFinite(value) ? String(value) : '—';
}

export function roughly(value) {
  return Number.isFinite(value) ? String(Number(value.toPrecision(6))) : '—';
}

export function separatorName(separator) {
  if (separator === ',') return 'the comma “,”';
  if (separator === '.') return 'the point “.”';
  return '“' + separator + '”';
}

export function separatorNote(separator, language) {
  const from = language ? 'the language of this browser, ' + language : 'this browser, which names no language';
  return 'Numbers are read with ' + separatorName(separator) + ' as the decimal separator (from ' + from + ').';
}

function runLengthsText(lengths) {
  if (lengths.runs === 0) return 'no run';
  return lengths.runs + (lengths.runs === 1 ? ' run' : ' runs') + ': longest ' + lengths.longest +
    ', shortest ' + lengths.shortest + ', last ' + lengths.last;
}

// The counters of a walk as [name, value] rows.
export function counterRows(walk) {
  return [
    ['Terms written', walk.terms + ' (the summary counts ' + (walk.terms + 1) + ')'],
    ['Positive terms used', String(walk.positive)],
    ['Negative terms used', String(walk.negative)],
    ['Crossings of the target', String(walk.crossings)],
    ['Runs of positive terms', runLengthsText(walk.positiveRuns)],
    ['Runs of negative terms', runLengthsText(walk.negativeRuns)],
    ['Final sum', number(walk.finalSum)],
    ['Final distance to the target', roughly(walk.distance) +
      (walk.distance < walk.tolerance ? ' (below epsilon, ' + number(walk.tolerance) + ')' :
        ' (not below epsilon, ' + number(walk.tolerance) + ')')],
    ['Why the walk ended', endingText(walk)],
  ];
}

export function plotDescription(walk) {
  const target = walk.target;
  return 'The partial sums after each of the ' + walk.terms + ' terms, on a logarithmic term axis from 1 to ' +
    walk.terms + ', against the target ' + number(target) + ' and the band from ' + number(target - walk.tolerance) +
    ' to ' + number(target + walk.tolerance) + '. The sums start at ' + number(walk.firstSum) +
    ', cross the target ' + walk.crossings + (walk.crossings === 1 ? ' time' : ' times') + ' and end at ' +
    number(walk.finalSum) + ', ' + roughly(walk.distance) + ' from the target: ' + endingText(walk) + '.';
}
