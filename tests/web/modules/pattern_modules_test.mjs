// A run by pattern on the page, what needs no page (app/web/page/pattern.js,
// pattern_texts.js and their place in texts.js):
//   node --test tests/web/modules/
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  PATTERN_EXAMPLES,
  blockLengthOf,
  patternText,
  patternAddressFor,
  patternOfAddress,
  exactLimitText,
  patternWalkInput,
  agreementOf,
  patternChangesTheForm,
} from '../../../app/web/page/pattern.js';
import { PATTERN_LANGUAGES } from '../../../app/web/page/pattern_texts.js';
import { wordsFor, LANGUAGES } from '../../../app/web/page/texts.js';
import { describeTheWalk } from '../../../app/web/page/walk.js';
import { viewTexts } from '../../../app/web/page/view_texts.js';

test('a box reads a whole number from 1 to 1000 in digits alone', async (t) => {
  const cases = [
    ['one', '1', 1],
    ['the largest', '1000', 1000],
    ['a leading zero', '07', 7],
    ['zero', '0', null],
    ['past the largest', '1001', null],
    ['empty', '', null],
    ['a blank', ' 2', null],
    ['a fraction', '1.5', null],
    ['a sign', '+2', null],
    ['an exponent', '1e2', null],
    ['letters', 'a', null],
  ];
  for (const [name, text, expected] of cases) {
    await t.test(name, () => assert.equal(blockLengthOf(text), expected));
  }
});

test('the address holds the pattern and gives it back', async (t) => {
  await t.test('two to one', () => {
    assert.equal(patternAddressFor('2', '1'), '#pattern=2:1');
    assert.deepEqual(patternOfAddress('#pattern=2:1'), { p: '2', q: '1' });
  });
  const cases = [
    ['an escaped text comes back as typed', patternAddressFor('a&b', ' 1'), { p: 'a&b', q: ' 1' }],
    ['among other fields', '#x=1&pattern=1000:3', { p: '1000', q: '3' }],
    ['an empty box', patternAddressFor('', '4'), { p: '', q: '4' }],
    ['a target address holds none', '#target=1&epsilon=0.001', null],
    ['two colons', '#pattern=2:1:1', null],
    ['no colon', '#pattern=21', null],
    ['a broken escape', '#pattern=%E0:1', null],
  ];
  for (const [name, hash, expected] of cases) {
    await t.test(name, () => assert.deepEqual(patternOfAddress(hash), expected));
  }
  await t.test('the core reads the boxes as P:Q', () => assert.equal(patternText('12', '7'), '12:7'));
});

test("a link's pattern changes the form unless the form shows it already", () => {
  const cases = [
    // the form: pattern mode chosen, p, q; the link's p and q; a change
    [true, '2', '1', '2', '1', false],
    [true, '2', '1', '3', '1', true],
    [true, '2', '1', '2', '5', true],
    [true, '2', '1', '1', '2', true],
    [false, '2', '1', '2', '1', true],
    [true, '02', '1', '2', '1', true],
  ];
  for (const [chosen, p, q, linkP, linkQ, changes] of cases) {
    assert.equal(
      patternChangesTheForm({ chosen, p, q }, { p: linkP, q: linkQ }),
      changes,
      JSON.stringify([chosen, p, q, linkP, linkQ]),
    );
  }
});

test('the limit written exactly, in lowest terms', async (t) => {
  const cases = [
    ['1:1', 1, 1, 'ln 2'],
    ['2:1', 2, 1, '3/2 · ln 2'],
    ['1:2', 1, 2, '½ ln 2'],
    ['1:4', 1, 4, '0'],
    ['4:1', 4, 1, '2 ln 2'],
    ['equal blocks of 7', 7, 7, 'ln 2'],
    ['6:3 is 2:1', 6, 3, '3/2 · ln 2'],
    ['1:8', 1, 8, '−½ ln 2'],
    ['1:16', 1, 16, '−ln 2'],
    ['1:64', 1, 64, '−2 ln 2'],
    ['16:1', 16, 1, '3 ln 2'],
    ['8:1', 8, 1, '5/2 · ln 2'],
    ['3:1, a whole ratio', 3, 1, 'ln 2 + ½ ln 3'],
    ['1000:1', 1000, 1, 'ln 2 + ½ ln 1000'],
    ['6:2 is 3:1', 6, 2, 'ln 2 + ½ ln 3'],
    ['6:4 is 3/2', 6, 4, 'ln 2 + ½ ln(3/2)'],
    ['1:3, a unit fraction', 1, 3, 'ln 2 − ½ ln 3'],
    ['5:15 is 1/3', 5, 15, 'ln 2 − ½ ln 3'],
    ['999:1000, prime to each other', 999, 1000, 'ln 2 + ½ ln(999/1000)'],
  ];
  for (const [name, p, q, expected] of cases) {
    await t.test(name, () => assert.equal(exactLimitText(p, q), expected));
  }
  await t.test('the examples carry their exact limits', () => {
    for (const [p, q, limit] of PATTERN_EXAMPLES) assert.equal(exactLimitText(p, q), limit);
  });
  await t.test('each exact form is the limit ln 2 + ½ ln(p/q)', () => {
    const value = {
      'ln 2': Math.LN2,
      '3/2 · ln 2': 1.5 * Math.LN2,
      '½ ln 2': 0.5 * Math.LN2,
      0: 0,
      '2 ln 2': 2 * Math.LN2,
    };
    for (const [p, q, limit] of PATTERN_EXAMPLES) {
      assert.ok(Math.abs(value[limit] - (Math.LN2 + 0.5 * Math.log(p / q))) < 1e-15, p + ':' + q);
    }
  });
});

// A run of 2:1 cut short: 1, 1/3, -1/2, 1/5, 1/7, -1/4.
function shortRun() {
  const indices = Int32Array.from([1, 3, 2, 5, 7, 4]);
  const sums = new Float64Array(indices.length);
  let sum = 0;
  indices.forEach((index, at) => {
    sum += (index & 1 ? 1 : -1) / index;
    sums[at] = sum;
  });
  return {
    steps: { indices, sums },
    target: NaN,
    tolerance: NaN,
    ending: 'positive-terms-used-up',
    pattern: { positiveTerms: 2, negativeTerms: 1 },
    limit: 1.5 * Math.LN2,
    predictedDistance: -0.03,
    distance: sums[5] - 1.5 * Math.LN2,
  };
}

test('the views take a pattern run as a walk towards its limit', async (t) => {
  const run = shortRun();
  const walk = describeTheWalk(patternWalkInput(run));
  await t.test('the limit stands for the target, the predicted distance for epsilon', () => {
    assert.equal(walk.target, run.limit);
    assert.equal(walk.tolerance, 0.03);
  });
  await t.test("the counts and the distance are the run's", () => {
    assert.deepEqual([walk.terms, walk.positive, walk.negative], [6, 4, 2]);
    assert.equal(walk.distance, Math.abs(run.distance));
    assert.deepEqual([walk.positiveRuns.runs, walk.positiveRuns.longest, walk.negativeRuns.longest], [2, 2, 1]);
  });
  await t.test('the run itself is left as it was', () => assert.ok(Number.isNaN(run.target)));
});

test('the distance against the predicted one', async (t) => {
  const cases = [
    ['agreeing', 2e-6, 2e-6, 1, true],
    ['half as far', -1e-6, -2e-6, 0.5, true],
    ['on the other side', 1e-6, -1e-6, -1, false],
    ['no prediction', 1e-6, NaN, NaN, false],
    ['a prediction of zero', 1e-6, 0, NaN, false],
  ];
  for (const [name, distance, predicted, ratio, sameSide] of cases) {
    await t.test(name, () => assert.deepEqual(agreementOf(distance, predicted), { ratio, sameSide }));
  }
});

test('the pattern texts in every language of the page', async (t) => {
  await t.test('the same languages as the page', () => assert.deepEqual(PATTERN_LANGUAGES, LANGUAGES));
  const english = wordsFor('en', '.');
  for (const language of LANGUAGES) {
    const words = wordsFor(language, language === 'en' ? '.' : ',');
    await t.test(language + ': every key the English texts have, none empty', () => {
      for (const group of ['static', 'keys']) {
        assert.deepEqual(Object.keys(words.pattern[group]).sort(), Object.keys(english.pattern[group]).sort());
        for (const text of Object.values(words.pattern[group])) assert.ok(text.length > 0);
      }
      assert.equal(words.pattern.why.length, english.pattern.why.length);
      for (const key of Object.keys(english.pattern.static)) assert.equal(words.static[key], words.pattern.static[key]);
    });
    await t.test(language + ': the explanation states the limit and the harmonic numbers', () => {
      const why = words.pattern.why.join(' ');
      for (const piece of ['ln 2 + ½ ln(p/q)', 'H(2pn) − ½ H(pn) − ½ H(qn)', 'γ'])
        assert.ok(why.includes(piece), piece);
    });
    await t.test(language + ": the rows beside the result, numbers in the reader's separator", () => {
      const rows = words.pattern.resultRows(
        { positiveTerms: 2, negativeTerms: 1 },
        '3/2 · ln 2',
        1.0397207708399179,
        -2.5e-6,
        -2.4999e-6,
      );
      assert.equal(rows.length, 4);
      assert.ok(rows[0][1].startsWith('2:1 ('));
      assert.equal(rows[1][1], '3/2 · ln 2 = ' + (language === 'en' ? '1.0397207708399179' : '1,0397207708399179'));
      assert.equal(rows[2][1], language === 'en' ? '−0.0000025' : '−0,0000025');
      assert.ok(words.pattern.agreement(1.00004).includes(language === 'en' ? '1.00004' : '1,00004'));
      assert.notEqual(words.pattern.agreement(NaN), words.pattern.agreement(1));
    });
    await t.test(language + ': a pattern run has no epsilon row and no target explanations', () => {
      const walk = {
        ...describeTheWalk(patternWalkInput(shortRun())),
        pattern: { positiveTerms: 2, negativeTerms: 1 },
      };
      const greedy = describeTheWalk({ ...shortRun(), target: -1, tolerance: 0.5 });
      assert.equal(words.counterRows(walk).length, words.counterRows(greedy).length - 1);
      assert.deepEqual(
        words.explanations(walk, 8).map(([key]) => key),
        ['count', 'labels'],
      );
      assert.ok(
        words
          .explanations(greedy, 8)
          .map(([key]) => key)
          .includes('negative'),
      );
    });
    await t.test(language + ': the crossings, the ending, the labels and the caption name the limit', () => {
      const walk = {
        ...describeTheWalk(patternWalkInput(shortRun())),
        pattern: { positiveTerms: 2, negativeTerms: 1 },
      };
      const greedy = describeTheWalk({ ...shortRun(), target: 1, tolerance: 0.5 });
      const rows = words.counterRows(walk);
      const greedyRows = words.counterRows(greedy);
      assert.equal(rows[3][0], words.pattern.crossings);
      assert.notEqual(rows[3][0], greedyRows[3][0]);
      for (const ending of ['positive-terms-used-up', 'negative-terms-used-up']) {
        const text = words.endingText({ ...walk, ending });
        assert.equal(text, words.pattern.endings[ending]);
        assert.notEqual(text, words.endingText({ ...greedy, ending }));
      }
      assert.equal(rows[rows.length - 1][1], words.pattern.endings['positive-terms-used-up']);
      assert.equal(words.explanations(walk, 8)[1][1], words.pattern.labels);
      assert.notEqual(words.pattern.labels, words.explanations(greedy, 8)[1][1]);
      const caption = words.pattern.caption(CAPTION);
      for (const piece of ['LIMIT', 'PREDICTED', '0.01', '0.3', '4']) assert.ok(caption.includes(piece), piece);
    });
    await t.test(language + ': the distance axis, its key and the plot and table labels speak of the limit', () => {
      const { limit, target } = LIMIT_AND_TARGET[language];
      const greedy = viewTexts(language);
      const pattern = words.pattern;
      const named = [
        ['the distance axis', pattern.axes.distanceAxis, greedy.distanceAxis],
        ['its short form', pattern.axes.distanceAxisShort, greedy.distanceAxisShort],
        ['the key', pattern.keys.keyDistance, greedy.static.keyDistance],
        ['the distance plot', pattern.keys.distancePlot, greedy.static.distancePlot],
      ];
      for (const [name, text, greedyText] of named) {
        assert.ok(text.includes(limit) && !text.includes(target), name + ': ' + text);
        assert.ok(greedyText.includes(target), name + ' of a greedy run: ' + greedyText);
      }
      assert.match(pattern.axes.distanceAxisShort, new RegExp('^\\|\\S+ − ' + limit + '\\S*\\|$'));
      assert.ok(!pattern.keys.changesHint.includes(target), pattern.keys.changesHint);
      assert.ok(pattern.keys.changesHint.includes(' p ') && pattern.keys.changesHint.includes(' q '));
      assert.ok(!words.pattern.caption(CAPTION).includes(target));
    });
    await t.test(language + ': the introduction speaks of both runs', () => {
      const intro = words.static.intro1 + ' ' + words.static.intro2;
      for (const piece of ['epsilon', 'ln 2 + ½ ln(p/q)', ' p ', ' q ']) assert.ok(intro.includes(piece), piece);
    });
  }
});

// The word each language has for the limit and for the target.
const LIMIT_AND_TARGET = {
  en: { limit: 'limit', target: 'target' },
  de: { limit: 'Grenzwert', target: 'Ziel' },
  pl: { limit: 'granic', target: 'cel' },
};

// What a caption is given: the numbers as the page writes them.
const CAPTION = {
  from: '1',
  to: '6',
  terms: '6',
  whole: true,
  low: '0.5',
  high: '1.3',
  target: 'LIMIT',
  tolerance: 'PREDICTED',
  near: '0.01',
  far: '0.3',
  zeros: 0,
  changes: '4',
};
