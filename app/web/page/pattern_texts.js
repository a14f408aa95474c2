// The texts of a run by pattern in the page's language, from the language's
// file of words (words/): the choice of run, the two boxes, why the limit is
// ln 2 + ½ ln(p/q), the examples, the plots' keys, labels and axes and the
// hint of the table of sign changes, which name the limit in place of a
// target, and what the page writes beside the result. Numbers in them are
// written with the reader's separator (number). Needs no page.
import { CATALOGUES, ENGLISH, catalogueOf } from './words/languages.js';
import { messagesFor } from './words/messages.js';
import { captionText } from './view_texts.js';

export const PATTERN_LANGUAGES = CATALOGUES.map((catalogue) => catalogue.language);

const STATIC_KEYS = [
  'runChoice',
  'runTowardsTarget',
  'runByPattern',
  'patternP',
  'patternQ',
  'patternNote',
  'patternWhy',
  'patternExamples',
];

// The plots' keys and the table's hint of a run by pattern, under the
// names of those of a greedy run that they stand for.
const KEYS = {
  keyTarget: 'patternLimitKey',
  keyBand: 'patternBandKey',
  keyDistance: 'patternDistanceKey',
  keyEpsilon: 'patternEpsilonKey',
  distancePlot: 'patternDistancePlot',
  changesHint: 'patternChangesHint',
};

const texts = (say, keys) => Object.fromEntries(Object.entries(keys).map(([name, key]) => [name, say(key)]));

// The texts of one language (English for one the page has no texts in);
// number(value) writes a double with the reader's separator, roughly(value)
// to six significant digits.
export function patternTexts(language, number, roughly) {
  const { say } = messagesFor(catalogueOf(language) || ENGLISH, ENGLISH);
  return {
    static: Object.fromEntries(STATIC_KEYS.map((key) => [key, say(key)])),
    keys: texts(say, KEYS),
    axes: texts(say, { distanceAxis: 'patternDistanceAxis', distanceAxisShort: 'patternDistanceAxisShort' }),
    why: [say('why1'), say('why2'), say('why3')],
    examplePress: (p, q, limit) => say('examplePress', { p, q, limit }),
    // The rows beside the result: [name, value] pairs. difference: the
    // final sum − the limit; predicted: what the theory gives for it.
    resultRows(pattern, exact, limit, difference, predicted) {
      const p = pattern.positiveTerms;
      const q = pattern.negativeTerms;
      const value = say('patternRowValue', {
        p,
        q,
        positive: say('patternPositive', { p }),
        negative: say('patternNegative', { q }),
      });
      return [
        [say('patternRow'), value],
        [say('patternLimit'), say('patternLimitValue', { exact, value: number(limit) })],
        [say('patternDifference'), roughly(difference)],
        [say('patternPredicted'), roughly(predicted)],
      ];
    },
    crossings: say('patternCrossings'),
    endings: texts(say, {
      'positive-terms-used-up': 'patternEndingPositiveTermsUsedUp',
      'negative-terms-used-up': 'patternEndingNegativeTermsUsedUp',
    }),
    labels: say('patternLabels'),
    caption: (c) => captionText(say, 'patternCaption', 'patternCaptionWhole', c),
    agreement: (ratio) =>
      Number.isFinite(ratio) ? say('patternAgreement', { ratio: roughly(ratio) }) : say('patternNoAgreement'),
  };
}
