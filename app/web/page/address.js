// The page's address of a run towards a target: its two texts written with
// the point as the decimal separator, whatever separator they were typed
// with, and saying so, so that every reader's page reads a link alike:
//   #target=0.6299397396&epsilon=8.97e-15&decimal=point
// Opened, the texts are written with the reader's separator. Needs no page.
import { readsAsANumberWith } from './reader.js';

// The separators a link may name; links are written with the point.
const NAMED_SEPARATORS = { point: '.', comma: ',' };
const LINK_SEPARATOR = 'point';

// Percent-encoded, but for the separators, which read better as they are.
function encoded(text) {
  return encodeURIComponent(text).replace(/%2C/g, ',');
}

// The text with the separator `to` where it had `from`, and `from` where it
// had `to`: it reads with `to` as it read with `from`, to the same value, and
// a text that did not read still does not, with the same marks.
export function withTheSeparator(text, from, to) {
  if (from === to) return text;
  // One pass of the engine's own, for a text of megabytes too.
  const either = new RegExp('[' + escapedForAClass(from) + escapedForAClass(to) + ']', 'g');
  return text.replace(either, (character) => (character === from ? to : from));
}

function escapedForAClass(character) {
  return character.replace(/[\\\]^-]/g, '\\$&');
}

// The address for the two texts as typed with the reader's `separator`.
export function addressFor(target, epsilon, separator) {
  const inTheLink = (text) => encoded(withTheSeparator(text, separator, NAMED_SEPARATORS[LINK_SEPARATOR]));
  return '#target=' + inTheLink(target) + '&epsilon=' + inTheLink(epsilon) + '&decimal=' + LINK_SEPARATOR;
}

// The two texts an address holds, as they stand in it, with the separator it
// names (null for a link that names none, as the page's earlier links did),
// or null when it holds no pair of them (or a broken escape). '+' is a plus
// sign here, not a blank.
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
  const separator = Object.prototype.hasOwnProperty.call(NAMED_SEPARATORS, fields.decimal)
    ? NAMED_SEPARATORS[fields.decimal]
    : null;
  return { target: fields.target, epsilon: fields.epsilon, separator };
}

// A text of a link that names no separator, written for the reader: as it
// stands where it reads with the reader's separator, else with the reader's
// separator in place of the point or the comma it reads with; a text that
// reads with neither stays as it stands.
function guessedForTheReader(text, separator) {
  if (readsAsANumberWith(text, separator)) return text;
  const other = ['.', ','].find((mark) => mark !== separator && readsAsANumberWith(text, mark));
  return other ? withTheSeparator(text, other, separator) : text;
}

// The texts of textsOf written with the reader's separator, for the boxes.
export function textsForTheReader(texts, separator) {
  const written = (text) =>
    texts.separator ? withTheSeparator(text, texts.separator, separator) : guessedForTheReader(text, separator);
  return { target: written(texts.target), epsilon: written(texts.epsilon) };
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
