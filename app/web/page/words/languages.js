// The languages the page speaks, in the order the language switch offers
// them: one file of words each. A new language is its file beside these and
// one entry here (its import and its place in the list). English comes
// first: it stands in for a language the page has no words in, and for a
// text a language lacks.
import en from './en.js';
import de from './de.js';
import pl from './pl.js';

export const CATALOGUES = [en, de, pl];

export const ENGLISH = en;

// The catalogue of a primary language subtag ('de'), or null.
export function catalogueOf(code) {
  return CATALOGUES.find((catalogue) => catalogue.language === code) || null;
}
