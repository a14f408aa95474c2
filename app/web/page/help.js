// What went wrong in a failed press, from the desktop's message and the two
// typed texts, for the one line of help under the message. Needs no page.

const CONVERSION = /^'([\s\S]*)' is not a valid floating point value\.$/;

// A number as the core reads it with the separator `mark` (blanks around,
// one sign, digits with at most one separator, an exponent).
function readsAsANumber(text, mark) {
  const m = mark === '.' ? '\\.' : mark;
  return new RegExp('^ *[+-]?(\\d+' + m + '?\\d*|' + m + '\\d+)([eE][+-]?\\d+)? *$').test(text);
}

// Digits that are not 0-9 (Arabic-Indic, fullwidth, ...).
const OTHER_DIGITS = /[\p{Nd}--[0-9]]/v;

// {kind, box, separator, suggestion?} or null when the page has nothing to
// add. The Number box is read first, so a conversion message with its text
// is about it; otherwise it is about epsilon.
export function helpFor(failureText, targetText, toleranceText, separator) {
  const box = (text) => (text === targetText ? 'Number' : 'epsilon');
  if (failureText === 'Floating point division by zero.') return { kind: 'zero-epsilon', box: 'epsilon', separator };
  if (failureText === 'Invalid floating point operation.')
    return { kind: 'negative-epsilon', box: 'epsilon', separator };
  if (failureText === 'Floating point overflow.') return { kind: 'overflow', box: '', separator };
  const conversion = CONVERSION.exec(failureText);
  if (!conversion) return null;
  const typed = conversion[1];
  const where = box(typed);
  if (typed.trim() === '') return { kind: 'empty', box: where, separator };
  const other = separator === ',' ? '.' : ',';
  if (typed.includes(other) && readsAsANumber(typed.replace(other, separator), separator)) {
    return { kind: 'other-separator', box: where, separator, suggestion: typed.trim().replace(other, separator) };
  }
  if (OTHER_DIGITS.test(typed)) return { kind: 'digits', box: where, separator };
  return { kind: 'not-a-number', box: where, separator };
}
