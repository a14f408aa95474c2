// The page's own texts in the reader's language, from that language's file
// of words (words/), and the numbers in them written with the reader's
// decimal separator. The numbers reach the words already written by
// numbers.js (counts grouped, one minus sign); a text with a count takes its
// plural form from the count's value. The desktop's messages, the window's
// labels ("Number", "epsilon", "Calculate !") and the files are never among
// them. Needs no page.
import { grouped, numberText, roughlyText } from './numbers.js';
import { viewTexts } from './view_texts.js';
import { patternTexts } from './pattern_texts.js';
import { CATALOGUES, ENGLISH, catalogueOf } from './words/languages.js';
import { messagesFor } from './words/messages.js';

export const LANGUAGES = CATALOGUES.map((catalogue) => catalogue.language);

// The number of terms a run takes, as the texts write it.
const TERMS_TAKEN = '100000';

// The page's language for the browser's list: the first whose primary
// subtag the page has texts in, else English.
export function pageLanguageOf(languages) {
  for (const tag of languages || []) {
    const primary = String(tag).split('-')[0].toLowerCase();
    if (LANGUAGES.includes(primary)) return primary;
  }
  return 'en';
}

// The numbers in the texts are written by numbers.js (these two names stay
// here for the modules that import them from this one).
export { numberText, roughlyText };

// The texts the page writes into its elements once (by data-text), as
// `static`, besides those of the views and of a run by pattern.
const STATIC_KEYS = [
  'title',
  'intro1',
  'intro2',
  'languageLabel',
  'startingPoints',
  'copyLink',
  'result',
  'summaryLabel1',
  'summaryLabel2',
  'downloads',
  'walkDid',
  'keySums',
  'keyTarget',
  'keyBand',
  'series',
  'linkCopied',
  'copyThisLink',
  'loading',
  'newVersion',
  'newVersionReload',
];

// The key of each ending the core names, for a greedy run and for one by
// pattern.
const ENDING_KEYS = {
  crossing: 'endingCrossing',
  'positive-terms-used-up': 'endingPositiveTermsUsedUp',
  'negative-terms-used-up': 'endingNegativeTermsUsedUp',
};

const HELP_KEYS = {
  'zero-epsilon': () => 'helpZeroEpsilon',
  'negative-epsilon': () => 'helpNegativeEpsilon',
  overflow: () => 'helpOverflow',
  'other-separator': (h) => (h.separator === ',' ? 'helpOtherSeparatorComma' : 'helpOtherSeparatorPoint'),
  empty: () => 'helpEmpty',
  digits: () => 'helpDigits',
  'not-a-number': (h) => (h.separator === ',' ? 'helpNotANumberComma' : 'helpNotANumberPoint'),
};

const englishSay = messagesFor(ENGLISH).say;

export const ENDING_TEXTS = Object.fromEntries(
  Object.entries(ENDING_KEYS).map(([ending, key]) => [ending, englishSay(key)]),
);

function separatorName(say, separator) {
  if (separator === ',') return say('separatorComma');
  if (separator === '.') return say('separatorPoint');
  return say('separatorOther', { separator });
}

// The texts of one language with the reader's separator: the static texts
// of the page by key, and what the page writes of a run or a failure.
export function wordsFor(language, separator) {
  const catalogue = catalogueOf(language) || ENGLISH;
  const { say } = messagesFor(catalogue, ENGLISH);
  const number = (value) => numberText(value, separator);
  const roughly = (value) => roughlyText(value, separator);
  const pattern = patternTexts(catalogue.language, number, roughly);
  const endingText = (walk) => {
    if (walk.pattern) return pattern.endings[walk.ending] || say('noEnding');
    return ENDING_KEYS[walk.ending] ? say(ENDING_KEYS[walk.ending]) : say('noEnding');
  };
  const runLengths = ({ runs, longest, shortest, last }) =>
    runs === 0
      ? say('noRun')
      : say('runLengths', {
          runs: grouped(runs),
          longest: grouped(longest),
          shortest: grouped(shortest),
          last: grouped(last),
        });
  const ownStatic = Object.fromEntries(STATIC_KEYS.map((key) => [key, say(key, { terms: TERMS_TAKEN })]));
  return {
    language: catalogue.language,
    say,
    static: { ...ownStatic, ...viewTexts(catalogue.language).static, ...pattern.static },
    pattern,
    // A starting point's link text: its name, or its numbers, or both.
    pointLabel(key, target, epsilon) {
      if (key === 'ln2') return say('pointLn2');
      if (key === 'worst') return say('pointWithNumbers', { name: say('pointWorst'), target, epsilon });
      if (key === 'largest') return say('pointWithNumbers', { name: say('pointLargest'), target, epsilon });
      return target;
    },
    separatorNote: (language) =>
      say('separatorNote', {
        separator: separatorName(say, separator),
        from: language ? say('separatorFromLanguage', { language }) : say('separatorFromNoLanguage'),
      }) +
      ' ' +
      say('minusNote'),
    calculating: say('calculating'),
    done: (terms) => say('done', { terms: grouped(terms) }),
    coreFailed: (message) => say('coreFailed', { message }),
    viewsFailed: say('viewsFailed'),
    plotFailed: (message) => say('plotFailed', { message }),
    seriesFailed: (message) => say('seriesFailed', { message }),
    bytes: (count) => say('bytes', { count: grouped(count) }),
    leftOut: (count) => say('leftOut', { count: grouped(count) }),
    number,
    endingText,
    counterRows(walk) {
      const rows = [
        [
          say('countersTerms'),
          say('countersTermsValue', { terms: grouped(walk.terms), summaryTerms: grouped(walk.terms + 1) }),
        ],
        [say('countersPositive'), grouped(walk.positive)],
        [say('countersNegative'), grouped(walk.negative)],
        [walk.pattern ? pattern.crossings : say('countersCrossings'), grouped(walk.crossings)],
        [say('countersPositiveRuns'), runLengths(walk.positiveRuns)],
        [say('countersNegativeRuns'), runLengths(walk.negativeRuns)],
        [say('countersFinalSum'), number(walk.finalSum)],
      ];
      // A run by pattern has no epsilon: its distance stands beside the predicted one.
      if (!walk.pattern) {
        const values = { distance: roughly(walk.distance), tolerance: number(walk.tolerance) };
        const key = walk.distance < walk.tolerance ? 'countersBelow' : 'countersNotBelow';
        rows.push([say('countersDistance'), say(key, values)]);
      }
      rows.push([say('countersEnding'), endingText(walk)]);
      return rows;
    },
    // The largest reachable magnitude, to three significant digits.
    reach: (largest) =>
      Number.isFinite(largest)
        ? say('reach', { terms: TERMS_TAKEN, largest: number(Number(largest.toPrecision(3))) })
        : '',
    // What to explain beside a run's result: [key, text] pairs.
    explanations(walk, largest) {
      // A run by pattern has no target: nothing negative typed, nothing out of reach.
      if (walk.pattern)
        return [
          ['count', say('explainCount')],
          ['labels', pattern.labels],
        ];
      const lines = [
        ['count', say('explainCount')],
        ['labels', say('explainLabels')],
      ];
      if (walk.target < 0) lines.push(['negative', say('explainNegative')]);
      if (walk.ending === 'positive-terms-used-up') {
        const values = { terms: TERMS_TAKEN, largest: number(Number(largest.toPrecision(3))) };
        lines.push(['ran-out', say('explainPositiveRanOut', values)]);
      }
      if (walk.ending === 'negative-terms-used-up') lines.push(['ran-out', say('explainNegativeRanOut')]);
      // Each run that turns ends at a crossing, and the sign changes after
      // it; a walk whose last run ends at a crossing too (within epsilon, or
      // with the other side's terms used up) has one crossing more.
      const runs = walk.positiveRuns.runs + walk.negativeRuns.runs;
      if (walk.crossings > 0 && walk.crossings === runs) lines.push(['crossings', say('explainCrossingsAndChanges')]);
      return lines;
    },
    // One line of help for a failure (see help.js), or '' for none.
    help: (help) =>
      help && HELP_KEYS[help.kind]
        ? say(HELP_KEYS[help.kind](help), {
            s: separator,
            box: help.box,
            suggestion: help.suggestion === undefined ? '' : help.suggestion,
          })
        : '',
  };
}

const DIALOG_LIMIT = 400; // characters of a failure text the dialog shows whole
const DIALOG_HEAD = 240; // of a longer one, its start
const DIALOG_TAIL = 100; // and its end

// Cuts a string before `at`, not between the two halves of a surrogate pair.
function cutAt(text, at) {
  const code = text.charCodeAt(at);
  return code >= 0xdc00 && code <= 0xdfff ? at - 1 : at;
}

const englishLeftOut = (count) => englishSay('leftOut', { count: grouped(count) });

// A failure text as the dialog shows it: whole up to DIALOG_LIMIT
// characters; a longer one (the message echoes a typed text of any length)
// keeps its start and its end, with the number of characters left out
// between them, as leftOutText(count) says it.
export function shortenedForTheDialog(text, leftOutText = englishLeftOut) {
  if (text.length <= DIALOG_LIMIT) return text;
  const headEnd = cutAt(text, DIALOG_HEAD);
  const tailStart = cutAt(text, text.length - DIALOG_TAIL);
  const leftOut = tailStart - headEnd;
  return text.slice(0, headEnd) + leftOutText(leftOut) + text.slice(tailStart);
}
