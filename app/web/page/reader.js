// The reader's language and decimal separator, as the browser names them.
// Needs no page: the browser's list of languages comes in as an argument.

// The first of the browser's languages, or its one language, or '' when it
// names none.
export function readerLanguage(languages, language) {
  if (languages && languages.length > 0) return languages[0];
  return language || '';
}

// The decimal mark Intl writes for the language; a mark that does not fit
// one byte (as the Arabic decimal separator does not) gives the point.
export function decimalSeparatorOf(language) {
  try {
    const parts = new Intl.NumberFormat(language || undefined).formatToParts(1.5);
    const decimal = parts.find((part) => part.type === 'decimal');
    if (decimal && decimal.value.length === 1 && decimal.value.charCodeAt(0) < 0x80) return decimal.value;
  } catch {
    // An unknown or malformed language tag: the point, as for no language.
  }
  return '.';
}

// Counts are written by numbers.js (the name stays here for the modules
// that import it from this one).
export { grouped } from './numbers.js';

// The minus sign U+2212, which the page itself writes ("−6.39") and a reader
// may copy from it, read as the hyphen-minus "-" of the typed syntax: the
// page's boxes take it, the desktop programs do not.
const TYPOGRAPHIC_MINUS = /\u2212/g;

export function withTheTypedMinus(text) {
  return String(text).replace(TYPOGRAPHIC_MINUS, '-');
}

const isDigit = (character) => character >= '0' && character <= '9';

// Whether the core reads the text as a number with the decimal separator
// `mark`, by its syntax alone (values beyond the ranges aside): blanks, one
// sign, digits with at most one separator (a digit or the separator at
// least), an exponent whose digits are taken while below 500, blanks.
export function readsAsANumberWith(text, mark) {
  let at = 0;
  const skip = (test) => {
    while (at < text.length && test(text[at])) ++at;
  };
  skip((character) => character === ' ');
  if (text[at] === '+' || text[at] === '-') ++at;
  const digitsFrom = at;
  skip(isDigit);
  if (text[at] === mark) {
    ++at;
    skip(isDigit);
  }
  if (at === digitsFrom) return false;
  if (text[at] === 'e' || text[at] === 'E') {
    ++at;
    if (text[at] === '+' || text[at] === '-') ++at;
    for (let exponent = 0; exponent < 500 && isDigit(text[at]); ++at) exponent = exponent * 10 + Number(text[at]);
  }
  skip((character) => character === ' ');
  return at === text.length;
}
