// The page's modules that need no page, under node:
//   node --test tests/web/modules/
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { test } from 'node:test';

import { readerLanguage, decimalSeparatorOf, grouped } from '../../../app/web/page/reader.js';
import { describeTheWalk } from '../../../app/web/page/walk.js';
import { thinnedSums } from './thinning.mjs';
import { displaysOf, readDisplay } from '../../../app/web/page/lines.js';
import { ENDING_TEXTS, shortenedForTheDialog } from '../../../app/web/page/texts.js';

const RearrangeCore = createRequire(import.meta.url)('../../../app/web/core.js');
const ascii = (text) => Uint8Array.from(text, (character) => character.charCodeAt(0));

test("the reader's language: the first of the browser's list, else its one language", () => {
  const cases = [
    { name: 'a list', languages: ['pl-PL', 'en-US'], language: 'en-US', expected: 'pl-PL' },
    { name: 'an empty list', languages: [], language: 'de-DE', expected: 'de-DE' },
    { name: 'no list', languages: undefined, language: 'de-DE', expected: 'de-DE' },
    { name: 'nothing at all', languages: undefined, language: undefined, expected: '' },
  ];
  for (const row of cases) assert.equal(readerLanguage(row.languages, row.language), row.expected, row.name);
});

test('the decimal separator: one ASCII byte as Intl writes it, else the point', () => {
  const cases = [
    { language: 'en-US', expected: '.' },
    { language: 'de-DE', expected: ',' },
    { language: 'pl-PL', expected: ',' },
    { language: 'fr-FR', expected: ',' },
    // Egyptian Arabic writes the Arabic decimal separator U+066B, two bytes in UTF-8.
    { language: 'ar-EG', expected: '.' },
    { language: '', expected: '.' },
    { language: 'not a language tag!', expected: '.' },
  ];
  for (const row of cases) assert.equal(decimalSeparatorOf(row.language), row.expected, row.language);
  // The row above tests something only if this node writes ar-EG's separator as U+066B.
  assert.equal(
    new Intl.NumberFormat('ar-EG').formatToParts(1.5).find((part) => part.type === 'decimal').value,
    '\u066b',
  );
});

test('counts are grouped by threes with narrow spaces', () => {
  const cases = [
    [0, '0'],
    [999, '999'],
    [1000, '1\u202f000'],
    [2345678, '2\u202f345\u202f678'],
  ];
  for (const [value, expected] of cases) assert.equal(grouped(value), expected);
});

// A walk of the given terms (positive odd index, negative even index) and sums.
function walkOf(indices, sums, target, tolerance = 0.1, ending = 'crossing') {
  return describeTheWalk({
    steps: { indices: Int32Array.from(indices), sums: Float64Array.from(sums) },
    target,
    tolerance,
    ending,
  });
}

test("the walk's summary: terms, sides, crossings, runs, ends", async (t) => {
  const cases = [
    {
      name: 'no step',
      walk: walkOf([], [], 1),
      expected: {
        terms: 0,
        positive: 0,
        negative: 0,
        crossings: 0,
        firstSum: 0,
        finalSum: 0,
        distance: 1,
        positiveRuns: { runs: 0, longest: 0, shortest: 0, last: 0 },
        negativeRuns: { runs: 0, longest: 0, shortest: 0, last: 0 },
      },
    },
    {
      // 1, 1+1/3, 1+1/3-1/2, +1/5: crosses 1.2 up, then down.
      name: 'two crossings of 1.2',
      walk: walkOf([1, 3, 2, 5], [1, 4 / 3, 5 / 6, 31 / 30], 1.2),
      expected: {
        terms: 4,
        positive: 3,
        negative: 1,
        crossings: 2,
        firstSum: 1,
        finalSum: 31 / 30,
        distance: Math.abs(31 / 30 - 1.2),
        positiveRuns: { runs: 2, longest: 2, shortest: 1, last: 1 },
        negativeRuns: { runs: 1, longest: 1, shortest: 1, last: 1 },
      },
    },
    {
      // A negative target: the sums come negated, around the target.
      name: 'a negative target',
      walk: walkOf([1, 2, 4], [-1, -0.5, -0.25], -0.6),
      expected: {
        terms: 3,
        positive: 1,
        negative: 2,
        crossings: 2,
        firstSum: -1,
        finalSum: -0.25,
        distance: Math.abs(-0.25 + 0.6),
        positiveRuns: { runs: 1, longest: 1, shortest: 1, last: 1 },
        negativeRuns: { runs: 1, longest: 2, shortest: 2, last: 2 },
      },
    },
    {
      // 1, 1-1/2 lands on 0.5 and goes on down, -1/4, +1/3: a landing on the
      // target is no crossing of its own; the pass counts once, at the term
      // that goes beyond it, where the run turns.
      name: 'a sum on the target on the way down',
      walk: walkOf([1, 2, 4, 3], [1, 0.5, 0.25, 0.25 + 1 / 3], 0.5),
      expected: {
        terms: 4,
        positive: 2,
        negative: 2,
        crossings: 3,
        firstSum: 1,
        finalSum: 0.25 + 1 / 3,
        distance: Math.abs(0.25 + 1 / 3 - 0.5),
        positiveRuns: { runs: 2, longest: 1, shortest: 1, last: 1 },
        negativeRuns: { runs: 1, longest: 2, shortest: 2, last: 2 },
      },
    },
    {
      // Made-up sums: up past 0.5, down past it, up onto it, then beyond.
      name: 'a sum on the target on the way up',
      walk: walkOf([1, 2, 3, 5], [1, 0.4, 0.5, 0.7], 0.5),
      expected: {
        terms: 4,
        positive: 3,
        negative: 1,
        crossings: 3,
        firstSum: 1,
        finalSum: 0.7,
        distance: Math.abs(0.7 - 0.5),
        positiveRuns: { runs: 2, longest: 2, shortest: 1, last: 2 },
        negativeRuns: { runs: 1, longest: 1, shortest: 1, last: 1 },
      },
    },
    {
      // The empty sum is on a target of 0: leaving it is the first crossing.
      name: 'starting on a target of 0',
      walk: walkOf([1, 2, 4], [1, 0.5, 0.25], 0),
      expected: {
        terms: 3,
        positive: 1,
        negative: 2,
        crossings: 1,
        firstSum: 1,
        finalSum: 0.25,
        distance: 0.25,
        positiveRuns: { runs: 1, longest: 1, shortest: 1, last: 1 },
        negativeRuns: { runs: 1, longest: 2, shortest: 2, last: 2 },
      },
    },
  ];
  for (const row of cases) {
    await t.test(row.name, () => {
      const counted = { ...row.walk };
      for (const given of ['target', 'tolerance', 'ending']) delete counted[given];
      assert.deepEqual(counted, row.expected);
    });
  }
});

test("the thinning keeps every sum of a narrow window and each column's extremes of a wide one", async (t) => {
  const sums = Float64Array.from({ length: 5000 }, (_, at) => Math.sin(at) / (at + 1));
  await t.test('a window narrower than four sums a column: every sum, one beyond each end', () => {
    const [terms, values] = thinnedSums(sums, sums.length, 10, 20, 100);
    assert.deepEqual(
      [...terms],
      Array.from({ length: 13 }, (_, k) => 9 + k),
    );
    assert.deepEqual([...values], [...sums.slice(8, 21)]);
  });
  await t.test('the first and the last term of the whole walk are drawn with their sums', () => {
    const [terms, values] = thinnedSums(sums, sums.length, 1, sums.length, 100);
    assert.ok(terms.length <= 4 * 100 + 4, terms.length + ' points');
    assert.deepEqual([terms[0], values[0]], [1, sums[0]]);
    assert.deepEqual([terms[terms.length - 1], values[values.length - 1]], [sums.length, sums[sums.length - 1]]);
    for (let k = 1; k < terms.length; ++k) assert.ok(terms[k] > terms[k - 1], 'term numbers rise');
    for (let k = 0; k < terms.length; ++k) assert.equal(values[k], sums[terms[k] - 1], "each value is its term's sum");
  });
  await t.test('the lowest and the highest sum are among those drawn', () => {
    const [, values] = thinnedSums(sums, sums.length, 1, sums.length, 100);
    assert.equal(Math.min(...values), Math.min(...sums));
    assert.equal(Math.max(...values), Math.max(...sums));
  });
  await t.test('only the first `drawn` terms', () => {
    const [terms] = thinnedSums(sums, 15, 1, sums.length, 100);
    assert.equal(terms[terms.length - 1], 15);
  });
  await t.test('a window beyond the drawn terms is empty', () => {
    assert.deepEqual(
      thinnedSums(sums, 5, 100, 200, 100).map((part) => part.length),
      [0, 0],
    );
  });
});

test('the document\'s displays: the text between "$$" marks, the breaks\' blanks left out', async (t) => {
  const cases = [
    { name: 'no display', document: 'abc $x$ def', expected: [] },
    {
      name: 'one display',
      document: 'pre\r\n$$\r\n1 = {1 \\over 1}\r\n$$\r\nend',
      expected: [['1 = {1 \\over 1}', 1]],
    },
    {
      name: 'a break between two lines',
      document: '$$\r\nt = {1 \\over 1}+{1 \\over 3}$$\r\n  \r\n$$-{1 \\over 2}\\ldots$$',
      expected: [
        ['t = {1 \\over 1}+{1 \\over 3}', 2],
        ['-{1 \\over 2}\\ldots', 1],
      ],
    },
    { name: 'a lone "$" is no mark', document: '$$a$b$$', expected: [['a$b', 0]] },
    // The first page of a series is found without reading the rest.
    {
      name: 'at most two of three, past a break',
      document: '$$a$$\r\n $$\r\n$$b$$ $$c$$',
      most: 2,
      expected: [
        ['a', 0],
        ['b', 0],
      ],
    },
    {
      name: 'more asked for than there are',
      document: '$$a$$ $$b$$',
      most: 5,
      expected: [
        ['a', 0],
        ['b', 0],
      ],
    },
  ];
  for (const row of cases) {
    await t.test(row.name, () => {
      const displays = displaysOf(ascii(row.document), row.most).map((display) =>
        readDisplay(display, RearrangeCore.asciiText),
      );
      assert.deepEqual(
        displays.map((display) => [display.latex, display.terms]),
        row.expected,
      );
    });
  }
});

test("one name per thing across the core's boundary", () => {
  assert.deepEqual(
    Object.keys(ENDING_TEXTS).sort(),
    [...RearrangeCore.ENDINGS].sort(),
    'every ending the core names has a text, and no other',
  );
  assert.equal(RearrangeCore.DOCUMENT, 'sum_rearranged.tex');
  assert.equal(RearrangeCore.SUMMARY, 'suma_r.txt');
  assert.equal(RearrangeCore.asciiText(ascii('a\r\nb')), 'a\r\nb');
  const long = 'x'.repeat(20000) + 'y';
  assert.equal(RearrangeCore.asciiText(ascii(long)), long, 'longer than one slice');
});

test('a failure text too long for the dialog keeps its start and end, and says how much is left out', async (t) => {
  const message = (typed) => "'" + typed + "' is not a valid floating point value.";
  const cases = [
    { name: 'a short text, whole', text: message('abc'), expected: message('abc') },
    { name: 'exactly at the limit, whole', text: 'y'.repeat(400), expected: 'y'.repeat(400) },
    {
      name: 'one beyond the limit',
      text: 'a'.repeat(240) + 'b'.repeat(61) + 'c'.repeat(100),
      expected: 'a'.repeat(240) + ' [… 61 characters left out …] ' + 'c'.repeat(100),
    },
    {
      // An emoji (two UTF-16 units) across the cut is kept whole, on the side it starts.
      name: 'no surrogate pair cut in two',
      text: 'a'.repeat(239) + '😀' + 'b'.repeat(1000) + '😀' + 'c'.repeat(99),
      expected: 'a'.repeat(239) + ' [… 1\u202f002 characters left out …] ' + '😀' + 'c'.repeat(99),
    },
  ];
  for (const row of cases) await t.test(row.name, () => assert.equal(shortenedForTheDialog(row.text), row.expected));
  await t.test("five megabytes: the desktop's message, its middle left out", () => {
    const typed = '7'.repeat(5 * 1024 * 1024);
    const shown = shortenedForTheDialog(message(typed));
    assert.ok(shown.length < 500, String(shown.length));
    assert.ok(shown.startsWith("'777") && shown.endsWith("777' is not a valid floating point value."), shown);
  });
});

test('the address holds the two texts with the point, and every reader reads it alike', async (t) => {
  const { addressFor, textsOf, textsForTheReader } = await import('../../../app/web/page/address.js');
  // Typed with `separator`; `address` as written; `read` the texts as each separator's reader gets them.
  const links = [
    {
      name: 'a comma',
      typed: ['0,5', '1e-13'],
      separator: ',',
      address: '#target=0.5&epsilon=1e-13&decimal=point',
      read: { '.': ['0.5', '1e-13'], ',': ['0,5', '1e-13'] },
    },
    {
      name: 'a point',
      typed: ['0.6299397396', '8.97e-15'],
      separator: '.',
      address: '#target=0.6299397396&epsilon=8.97e-15&decimal=point',
      read: { '.': ['0.6299397396', '8.97e-15'], ',': ['0,6299397396', '8,97e-15'] },
    },
    {
      name: 'a sign and blanks',
      typed: [' +5,E-1 ', '-0,001'],
      separator: ',',
      address: '#target=%20%2B5.E-1%20&epsilon=-0.001&decimal=point',
      read: { '.': [' +5.E-1 ', '-0.001'], ',': [' +5,E-1 ', '-0,001'] },
    },
    {
      // The author's failure stays a failure for every reader, with the same marks.
      name: 'the other separator typed',
      typed: ['1.5', '1,000.5'],
      separator: ',',
      address: '#target=1,5&epsilon=1.000,5&decimal=point',
      read: { '.': ['1,5', '1.000,5'], ',': ['1.5', '1,000.5'] },
    },
    { name: 'empty texts', typed: ['', ''], separator: '.', address: '#target=&epsilon=&decimal=point' },
    {
      name: 'the marks of an address',
      typed: ['a&b=c#d', '100%'],
      separator: '.',
      address: '#target=a%26b%3Dc%23d&epsilon=100%25&decimal=point',
    },
    {
      name: 'beyond ASCII',
      typed: ['zł', '١'],
      separator: ',',
      address: '#target=z%C5%82&epsilon=%D9%A1&decimal=point',
    },
  ];
  for (const row of links) {
    await t.test(row.name, () => {
      assert.equal(addressFor(...row.typed, row.separator), row.address);
      const linked = textsOf(row.address);
      assert.equal(linked.separator, '.');
      assert.deepEqual([linked.target, linked.epsilon], row.read ? row.read['.'] : row.typed);
      for (const separator of ['.', ',']) {
        const expected = row.read ? row.read[separator] : row.typed;
        const { target, epsilon } = textsForTheReader(linked, separator);
        assert.deepEqual([target, epsilon], expected, 'read with ' + separator);
      }
    });
  }
  await t.test(
    "today's links, which name no separator: a text that reads only with the other one is read with it",
    () => {
      const cases = [
        {
          hash: '#target=0,6299397396&epsilon=8,97e-15',
          '.': ['0.6299397396', '8.97e-15'],
          ',': ['0,6299397396', '8,97e-15'],
        },
        { hash: '#target=0.5&epsilon=1e-13', '.': ['0.5', '1e-13'], ',': ['0,5', '1e-13'] },
        { hash: '#target=-1,5E3&epsilon=,5', '.': ['-1.5E3', '.5'], ',': ['-1,5E3', ',5'] },
        // Reads with neither: as it stands, and the reader's page says why.
        { hash: '#target=1,2,3&epsilon=abc', '.': ['1,2,3', 'abc'], ',': ['1,2,3', 'abc'] },
        { hash: '#target=1.000,5&epsilon=1', '.': ['1.000,5', '1'], ',': ['1.000,5', '1'] },
      ];
      for (const row of cases) {
        const linked = textsOf(row.hash);
        assert.equal(linked.separator, null, row.hash);
        for (const separator of ['.', ',']) {
          const { target, epsilon } = textsForTheReader(linked, separator);
          assert.deepEqual([target, epsilon], row[separator], row.hash + ' read with ' + separator);
        }
      }
    },
  );
  await t.test('a link that names the comma is read with it', () => {
    const linked = textsOf('#target=0,5&epsilon=1.5&decimal=comma');
    assert.deepEqual(textsForTheReader(linked, '.'), { target: '0.5', epsilon: '1,5' });
    assert.deepEqual(textsForTheReader(textsOf('#target=0,5&epsilon=1&decimal=toString'), '.'), {
      target: '0.5',
      epsilon: '1',
    });
  });
  await t.test('addresses that hold no pair', () => {
    const cases = ['', '#', '#target=1', '#epsilon=1', '#target=%E0%A4&epsilon=1', '#something-else'];
    for (const hash of cases) assert.equal(textsOf(hash), null, hash);
  });
  await t.test('a plus sign stays a plus sign, the order of the fields does not matter', () => {
    assert.deepEqual(textsOf('#decimal=point&epsilon=1e-3&target=+1'), {
      target: '+1',
      epsilon: '1e-3',
      separator: '.',
    });
  });
});

test('the help for a failure: what was wrong, from the message and the texts', async () => {
  const { helpFor } = await import('../../../app/web/page/help.js');
  const conversion = (typed) => "'" + typed + "' is not a valid floating point value.";
  const cases = [
    {
      name: 'epsilon zero',
      args: ['Floating point division by zero.', '1', '0', '.'],
      kind: 'zero-epsilon',
      box: 'epsilon',
    },
    {
      name: 'epsilon negative',
      args: ['Invalid floating point operation.', '1', '-1', '.'],
      kind: 'negative-epsilon',
      box: 'epsilon',
    },
    { name: 'beyond a double', args: ['Floating point overflow.', '1e400', '1', '.'], kind: 'overflow', box: '' },
    {
      name: 'a point where a comma is read',
      args: [conversion('0.5'), '0.5', '1', ','],
      kind: 'other-separator',
      box: 'Number',
      suggestion: '0,5',
    },
    {
      name: 'a comma where a point is read, in epsilon',
      args: [conversion(' 1,5e-3 '), '1', ' 1,5e-3 ', '.'],
      kind: 'other-separator',
      box: 'epsilon',
      suggestion: '1.5e-3',
    },
    {
      name: 'the other mark but still no number',
      args: [conversion('1.2.3'), '1.2.3', '1', ','],
      kind: 'not-a-number',
      box: 'Number',
    },
    { name: 'an empty box', args: [conversion(''), '', '1', '.'], kind: 'empty', box: 'Number' },
    { name: 'blanks only, in epsilon', args: [conversion('   '), '1', '   ', ','], kind: 'empty', box: 'epsilon' },
    { name: 'Arabic-Indic digits', args: [conversion('١٫٥'), '١٫٥', '1', '.'], kind: 'digits', box: 'Number' },
    { name: 'fullwidth digits', args: [conversion('１'), '1', '１', '.'], kind: 'digits', box: 'epsilon' },
    { name: 'letters', args: [conversion('abc'), 'abc', '1', '.'], kind: 'not-a-number', box: 'Number' },
    {
      name: 'the same text in both boxes: the Number box, read first',
      args: [conversion('x'), 'x', 'x', '.'],
      kind: 'not-a-number',
      box: 'Number',
    },
    { name: 'a file failure: nothing to add', args: ['File access denied.', '1', '1', '.'], kind: null },
  ];
  for (const row of cases) {
    const help = helpFor(...row.args);
    if (row.kind === null) {
      assert.equal(help, null, row.name);
      continue;
    }
    assert.equal(help.kind, row.kind, row.name);
    assert.equal(help.box, row.box, row.name);
    if (row.suggestion) assert.equal(help.suggestion, row.suggestion, row.name);
  }
});

test("the page's languages: chosen from the browser's list, every text in each, numbers with the separator", async (t) => {
  const { pageLanguageOf, wordsFor, numberText, roughlyText, LANGUAGES } =
    await import('../../../app/web/page/texts.js');
  await t.test('the first language the page has texts in', () => {
    const cases = [
      [['de-DE', 'en-US'], 'de'],
      [['fr-FR', 'pl'], 'pl'],
      [['fr-FR', 'ar-EG'], 'en'],
      [[], 'en'],
      [undefined, 'en'],
      [['DE-at'], 'de'],
      [['english'], 'en'],
    ];
    for (const [languages, expected] of cases) assert.equal(pageLanguageOf(languages), expected, String(languages));
  });
  await t.test('numbers: the shortest text that reads back, with the separator', () => {
    const cases = [
      [1.618033989, ',', '1,618033989'],
      [1.618033989 + 0.001, '.', '1.6190339889999998'],
      [8.97e-15, ',', '8,97e−15'],
      [-0.5, ',', '−0,5'],
      [10, ',', '10'],
      [NaN, ',', '—'],
      [Infinity, '.', '—'],
    ];
    for (const [value, separator, expected] of cases) assert.equal(numberText(value, separator), expected);
    assert.equal(roughlyText(0.0000967098123, ','), '0,0000967098');
  });
  const walk = {
    terms: 18,
    target: -1.618033989,
    tolerance: 0.001,
    positive: 16,
    negative: 2,
    crossings: 1,
    firstSum: -1,
    finalSum: -1.6181306988220232,
    distance: 0.0000967,
    ending: 'crossing',
    positiveRuns: { runs: 2, longest: 6, shortest: 4, last: 6 },
    negativeRuns: { runs: 0, longest: 0, shortest: 0, last: 0 },
  };
  const english = wordsFor('en', ',');
  await t.test('each language has every text English has, and writes the separator', () => {
    for (const language of LANGUAGES) {
      const words = wordsFor(language, ',');
      assert.equal(words.language, language);
      assert.deepEqual(Object.keys(words.static).sort(), Object.keys(english.static).sort(), language);
      assert.equal(words.counterRows(walk).length, english.counterRows(walk).length);
      for (const [name, value] of words.counterRows(walk)) assert.ok(name && value, language + ': ' + name);
      const values = words.counterRows(walk).map(([, value]) => value);
      assert.ok(values.includes('−1,6181306988220232'), language + ': ' + values);
      for (const value of values) assert.ok(!/\d\.\d/.test(value), language + ': a point in ' + value);
      for (const kind of [
        'zero-epsilon',
        'negative-epsilon',
        'overflow',
        'other-separator',
        'empty',
        'digits',
        'not-a-number',
      ]) {
        const line = words.help({ kind, box: 'Number', separator: ',', suggestion: '0,5' });
        assert.ok(line && !line.includes('{s}') && !/\d\.\d/.test(line), language + ' ' + kind + ': ' + line);
      }
      assert.ok(words.reach(6.391594152724022).includes('6,39'), language);
      assert.deepEqual(
        words.explanations(walk, 6.39).map(([key]) => key),
        ['count', 'labels', 'negative'],
      );
    }
  });
  await t.test('Polish counts take their plural', () => {
    const polish = wordsFor('pl', ',');
    const cases = [
      [1, '(1 bajt)'],
      [3, '(3 bajty)'],
      [5, '(5 bajtów)'],
      [12, '(12 bajtów)'],
      [22, '(22 bajty)'],
      [1000, '(1\u202f000 bajtów)'],
    ];
    for (const [count, expected] of cases) assert.equal(polish.bytes(count), expected);
  });
  await t.test('an unknown language gives English', () => {
    assert.equal(wordsFor('xx', '.').language, 'en');
  });
});

test('the boxes take the minus sign U+2212 as "-", and nothing else changes', async () => {
  const { withTheTypedMinus } = await import('../../../app/web/page/reader.js');
  const cases = [
    ['\u22121', '-1'],
    ['\u22126.39e\u22123', '-6.39e-3'],
    ['  \u22120,5 ', '  -0,5 '],
    ['-1', '-1'],
    // Other dashes are not minus signs of the page: the core says they are no number.
    ['\u20131', '\u20131'],
    ['\uff0d1', '\uff0d1'],
    ['', ''],
  ];
  for (const [typed, read] of cases) assert.equal(withTheTypedMinus(typed), read, JSON.stringify(typed));
});

test('which texts read as a number with a given separator, by their syntax', async () => {
  const { readsAsANumberWith } = await import('../../../app/web/page/reader.js');
  const reads = [
    '1,618033989',
    '0,001',
    ',',
    '+,',
    ',E3',
    '-,',
    '5,',
    '5,E3',
    '1E',
    '1e+',
    '1e-',
    '  +5  ',
    '1E4999',
    '0E4999',
    '1e499',
  ];
  const readsNot = [
    '',
    '   ',
    '+',
    '-',
    'E5',
    'e',
    '- 5',
    '1 000',
    '1E 5',
    '\t5',
    '1.000,5',
    '1,2,3',
    '1E5000',
    '0E5000',
    '1e50000',
    '1.5',
    '５',
    'zł',
    '1,5x',
  ];
  for (const text of reads) assert.equal(readsAsANumberWith(text, ','), true, JSON.stringify(text));
  for (const text of readsNot) assert.equal(readsAsANumberWith(text, ','), false, JSON.stringify(text));
  assert.equal(readsAsANumberWith('1.5', '.'), true);
  assert.equal(readsAsANumberWith('1,5', '.'), false);
});

// The greedy walk in doubles (the core's walk compares in extended, which
// these small fixtures do not need): positive terms while the sum is not
// above the target, negative terms while it is not below, until a crossing
// ends within epsilon or a side has used `limit` terms.
function greedyWalk(target, tolerance, limit) {
  const indices = [];
  const sums = [];
  let sum = 0;
  let positive = 1;
  let negative = 2;
  for (;;) {
    while (sum <= target) {
      if (positive > limit) return { indices, sums, ending: 'positive-terms-used-up' };
      sum += 1 / positive;
      indices.push(positive);
      sums.push(sum);
      positive += 2;
    }
    if (Math.abs(sum - target) < tolerance) return { indices, sums, ending: 'crossing' };
    while (sum >= target) {
      if (negative > limit) return { indices, sums, ending: 'negative-terms-used-up' };
      sum -= 1 / negative;
      indices.push(negative);
      sums.push(sum);
      negative += 2;
    }
    if (Math.abs(sum - target) < tolerance) return { indices, sums, ending: 'crossing' };
  }
}

test('crossings and sign changes: one more crossing when the walk ends at one, and a line that says why', async (t) => {
  const { signChanges } = await import('../../../app/web/page/crossings.js');
  const { wordsFor } = await import('../../../app/web/page/texts.js');
  const cases = [
    // target, epsilon, term limit, ending, crossings less sign changes
    [0.5, 0.001, 100000, 'crossing', 1],
    [1.2, 1e-4, 100000, 'crossing', 1],
    [0, 0.01, 100000, 'crossing', 1],
    [2, 1e-12, 999, 'positive-terms-used-up', 0],
    // The last positive run crossed; the negative terms ran out before the next.
    [0.5, 1e-9, 999, 'negative-terms-used-up', 1],
  ];
  for (const [target, tolerance, limit, ending, difference] of cases) {
    await t.test(target + ' within ' + tolerance + ', ' + limit + ' terms a side', () => {
      const greedy = greedyWalk(target, tolerance, limit);
      assert.equal(greedy.ending, ending);
      const walk = walkOf(greedy.indices, greedy.sums, target, tolerance, greedy.ending);
      const changes = signChanges({ indices: Int32Array.from(greedy.indices), sums: Float64Array.from(greedy.sums) });
      assert.ok(changes.count > 0);
      assert.equal(walk.crossings - changes.count, difference);
      for (const language of ['en', 'de', 'pl']) {
        const lines = new Map(wordsFor(language, '.').explanations(walk, 6.39));
        assert.equal(lines.has('crossings'), difference === 1, language);
        if (difference === 1) assert.ok(lines.get('crossings').length > 80, language);
      }
    });
  }
});
