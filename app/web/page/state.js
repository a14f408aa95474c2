// The page's state: what the views show and the modules decide with, made
// once by page.js and handed to each of them. The language of the page's
// own texts and the reader's number format are part of it; every view
// takes them from here. Needs no page.
import { wordsFor } from './texts.js';
import { numberFormat } from './numbers.js';

export function createPageState() {
  const state = {
    calculation: null, // the core in its worker, once loaded
    largestReachableMagnitude: NaN,
    presses: 0, // the number of the latest press; an earlier one's result is not shown
    readerLanguage: '', // the browser's first language, which gives the separator
    separator: '.',
    language: 'en', // the language of the page's own texts
    format: null, // numbers.js numberFormat(separator)
    words: null, // the page's texts in its language (texts.js wordsFor)
    languageRead: null, // resolves once the reader's language and separator are read, after start-up
    failure: null, // the failure shown: {text, help}
    offlineCopy: null, // the service worker's registration, once asked for
    librariesAsked: false, // the views and libraries asked for (at the first use of the form)
    resultLaidOut: false, // the result's section laid out once out of sight, before the first result
    shown: null, // what is on screen of the last good run: {run, walk, urls, ...each view's own}
    focusBeforeFailure: null,
  };
  setTheLanguage(state, 'en', '.');
  return state;
}

// The page's texts in `language` and its numbers with `separator`.
export function setTheLanguage(state, language, separator) {
  state.separator = separator;
  state.format = numberFormat(separator);
  state.words = wordsFor(language, separator);
  state.language = state.words.language;
}
