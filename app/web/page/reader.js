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
