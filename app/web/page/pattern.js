// A run by pattern on the page: the two boxes p and q, the address
// #pattern=P:Q, the examples, the limit written exactly, and the run as the
// views take a walk (the limit in the target's place). Needs no page.

export const LARGEST_BLOCK = 1000;

// The examples one press away: p, q and the limit's exact form.
export const PATTERN_EXAMPLES = [
  [1, 1, 'ln 2'],
  [2, 1, '3/2 · ln 2'],
  [1, 2, '½ ln 2'],
  [1, 4, '0'],
  [4, 1, '2 ln 2'],
];

// A box's text as a block length: a whole number from 1 to 1000 in digits
// alone , else null.
export function blockLengthOf(text) {
  if (!/^[0-9]+$/.test(String(text))) return null;
  const value = Number(text);
  return value >= 1 && value <= LARGEST_BLOCK ? value : null;
}

// The text the core reads, "P:Q", from the two boxes as typed.
export function patternText(p, q) {
  return String(p) + ':' + String(q);
}

export function patternAddressFor(p, q) {
  return '#pattern=' + encodeURIComponent(String(p)) + ':' + encodeURIComponent(String(q));
}

// The pattern an address holds, {p, q} as the two texts, or null when it
// holds none (a field pattern= with one colon).
export function patternOfAddress(hash) {
  for (const field of String(hash).replace(/^#/, '').split('&')) {
    if (!field.startsWith('pattern=')) continue;
    let value;
    try {
      value = decodeURIComponent(field.slice('pattern='.length));
    } catch {
      return null;
    }
    const parts = value.split(':');
    return parts.length === 2 ? { p: parts[0], q: parts[1] } : null;
  }
  return null;
}

// Whether an address's pattern {p, q} changes what the form shows: the
// pattern mode chosen or not, and the two boxes' texts. A change of p alone,
// or of q alone, is a change.
export function patternChangesTheForm(form, pattern) {
  return !form.chosen || form.p !== pattern.p || form.q !== pattern.q;
}

function greatestCommonDivisor(a, b) {
  while (b !== 0) [a, b] = [b, a % b];
  return a;
}

// c · ln 2 for a rational c = top/bottom with bottom 1 or 2, written as the
// examples write it.
function multipleOfLn2(top, bottom) {
  if (top === 0) return '0';
  const sign = top < 0 ? '−' : '';
  const size = Math.abs(top);
  if (bottom === 1) return sign + (size === 1 ? '' : size + ' ') + 'ln 2';
  if (size === 1) return sign + '½ ln 2';
  return sign + size + '/2 · ln 2';
}

// The limit ln 2 + ½ ln(p/q) in its simplest exact form: a multiple of
// ln 2 when p/q is a power of 2 (or its reciprocal), else with the ratio in
// lowest terms (6:4 is 3/2), a whole ratio without its denominator
// (ln 2 + ½ ln 3) and a unit fraction's logarithm negated (ln 2 − ½ ln 3).
export function exactLimitText(p, q) {
  const divisor = greatestCommonDivisor(p, q);
  const top = p / divisor;
  const bottom = q / divisor;
  // ½ ln(2^j) = j/2 · ln 2, so the limit is (2 + j)/2 · ln 2.
  const powerOfTwo = (n) => ((n & (n - 1)) === 0 ? Math.log2(n) : null);
  const up = bottom === 1 ? powerOfTwo(top) : null;
  const down = top === 1 ? powerOfTwo(bottom) : null;
  const j = up !== null ? up : down !== null ? -down : null;
  if (j !== null) {
    const halves = 2 + j;
    return halves % 2 === 0 ? multipleOfLn2(halves / 2, 1) : multipleOfLn2(halves, 2);
  }
  if (bottom === 1) return 'ln 2 + ½ ln ' + top;
  if (top === 1) return 'ln 2 − ½ ln ' + bottom;
  return 'ln 2 + ½ ln(' + top + '/' + bottom + ')';
}

// The run as the views take a walk: the limit stands where the target
// stands, and the distance the theory gives for the last term where epsilon
// stands (the band and the level line on the logarithmic view).
export function patternWalkInput(run) {
  return { ...run, target: run.limit, tolerance: Math.abs(run.predictedDistance) };
}

// How the run's last distance compares with the predicted one: their ratio
// (1 when they agree), and whether they lie on the same side of the limit.
export function agreementOf(distance, predicted) {
  if (!Number.isFinite(distance) || !Number.isFinite(predicted) || predicted === 0) {
    return { ratio: NaN, sameSide: false };
  }
  return { ratio: distance / predicted, sameSide: Math.sign(distance) === Math.sign(predicted) };
}
