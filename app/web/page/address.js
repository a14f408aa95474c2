// The page's address as the two typed texts: #target=0,5&epsilon=1e-13.
// Needs no page.

// Percent-encoded, but for the separators, which read better as they are.
function encoded(text) {
  return encodeURIComponent(text).replace(/%2C/g, ',');
}

export function addressFor(target, epsilon) {
  return '#target=' + encoded(target) + '&epsilon=' + encoded(epsilon);
}

// The two texts an address holds, or null when it holds no pair of them
// (or a broken escape). '+' is a plus sign here, not a blank.
export function textsOf(hash) {
  const fields = {};
  for (const field of String(hash).replace(/^#/, '').split('&')) {
    const equals = field.indexOf('=');
    if (equals < 0) continue;
    try {
      fields[decodeURIComponent(field.slice(0, equals))] = decodeURIComponent(field.slice(equals + 1));
    } catch {
      return null;
    }
  }
  if (!('target' in fields) || !('epsilon' in fields)) return null;
  return { target: fields.target, epsilon: fields.epsilon };
}

// The starting points the page offers, written with the reader's separator:
// [name key, target, epsilon]. ln 2 is where the plain order goes.
export function startingPoints(separator) {
  const s = (text) => text.replace('.', separator);
  return [
    ['ln2', s('0.6931471806'), s('0.001')],
    ['zero', '0', s('0.001')],
    ['one', '1', s('0.001')],
    ['minusOne', '-1', s('0.001')],
    ['worst', s('0.5'), '1e-13'],
    ['largest', s('0.6299397396'), s('8.97e-15')],
  ];
}
