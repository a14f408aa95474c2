// The page's modules that need no page, under node:
//   node --test tests/web/modules/
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { test } from 'node:test';

import { readerLanguage, decimalSeparatorOf, grouped } from '../../../app/web/page/reader.js';
import { describeTheWalk } from '../../../app/web/page/walk.js';
import { thinnedSums } from '../../../app/web/page/thinning.js';
import { displaysOf, readDisplay } from '../../../app/web/page/lines.js';
import { ENDING_TEXTS } from '../../../app/web/page/texts.js';

const RearrangeCore = createRequire(import.meta.url)('../../../app/web/core.js');
const ascii = (text) => Uint8Array.from(text, (character) => character.charCodeAt(0));

test('the reader\'s language: the first of the browser\'s list, else its one language', () => {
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
  assert.equal(new Intl.NumberFormat('ar-EG').formatToParts(1.5).find((part) => part.type === 'decimal').value, '\u066b');
});

test('counts are grouped by threes with narrow spaces', () => {
  const cases = [[0, '0'], [999, '999'], [1000, '1\u202f000'], [2345678, '2\u202f345\u202f678']];
  for (const [value, expected] of cases) assert.equal(grouped(value), expected);
});

// A walk of the given terms (positive odd index, negative even index) and sums.
function walkOf(indices, sums, target, tolerance = 0.1, ending = 'crossing') {
  return describeTheWalk({
    steps: { indices: Int32Array.from(indices), sums: Float64Array.from(sums) },
    target, tolerance, ending,
  });
}

test('the walk\'s summary: terms, sides, crossings, runs, ends', async (t) => {
  const cases = [
    {
      name: 'no step',
      walk: walkOf([], [], 1),
      expected: { terms: 0, positive: 0, negative: 0, crossings: 0, firstSum: 0, finalSum: 0, distance: 1,
        positiveRuns: { runs: 0, longest: 0, shortest: 0, last: 0 }, negativeRuns: { runs: 0, longest: 0, shortest: 0, last: 0 } },
    },
    {
      // 1, 1+1/3, 1+1/3-1/2, +1/5: crosses 1.2 up, then down.
      name: 'two crossings of 1.2',
      walk: walkOf([1, 3, 2, 5], [1, 4 / 3, 5 / 6, 31 / 30], 1.2),
      expected: { terms: 4, positive: 3, negative: 1, crossings: 2, firstSum: 1, finalSum: 31 / 30, distance: Math.abs(31 / 30 - 1.2),
        positiveRuns: { runs: 2, longest: 2, shortest: 1, last: 1 }, negativeRuns: { runs: 1, longest: 1, shortest: 1, last: 1 } },
    },
    {
      // A negative target: the sums come negated, around the target.
      name: 'a negative target',
      walk: walkOf([1, 2, 4], [-1, -0.5, -0.25], -0.6),
      expected: { terms: 3, positive: 1, negative: 2, crossings: 2, firstSum: -1, finalSum: -0.25, distance: Math.abs(-0.25 + 0.6),
        positiveRuns: { runs: 1, longest: 1, shortest: 1, last: 1 }, negativeRuns: { runs: 1, longest: 2, shortest: 2, last: 2 } },
    },
  ];
  for (const row of cases) {
    await t.test(row.name, () => {
      const { target, tolerance, ending, ...counted } = row.walk;
      assert.deepEqual(counted, row.expected);
    });
  }
});

test('the thinning keeps every sum of a narrow window and each column\'s extremes of a wide one', async (t) => {
  const sums = Float64Array.from({ length: 5000 }, (_, at) => Math.sin(at) / (at + 1));
  await t.test('a window narrower than four sums a column: every sum, one beyond each end', () => {
    const [terms, values] = thinnedSums(sums, sums.length, 10, 20, 100);
    assert.deepEqual([...terms], Array.from({ length: 13 }, (_, k) => 9 + k));
    assert.deepEqual([...values], [...sums.slice(8, 21)]);
  });
  await t.test('the first and the last term of the whole walk are drawn with their sums', () => {
    const [terms, values] = thinnedSums(sums, sums.length, 1, sums.length, 100);
    assert.ok(terms.length <= 4 * 100 + 4, terms.length + ' points');
    assert.deepEqual([terms[0], values[0]], [1, sums[0]]);
    assert.deepEqual([terms[terms.length - 1], values[values.length - 1]], [sums.length, sums[sums.length - 1]]);
    for (let k = 1; k < terms.length; ++k) assert.ok(terms[k] > terms[k - 1], 'term numbers rise');
    for (let k = 0; k < terms.length; ++k) assert.equal(values[k], sums[terms[k] - 1], 'each value is its term\'s sum');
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
    assert.deepEqual(thinnedSums(sums, 5, 100, 200, 100).map((part) => part.length), [0, 0]);
  });
});

test('the document\'s displays: the text between "$$" marks, the breaks\' blanks left out', async (t) => {
  const cases = [
    { name: 'no display', document: 'abc $x$ def', expected: [] },
    { name: 'one display', document: 'pre\r\n$$\r\n1 = {1 \\over 1}\r\n$$\r\nend', expected: [['1 = {1 \\over 1}', 1]] },
    {
      name: 'a break between two lines',
      document: '$$\r\nt = {1 \\over 1}+{1 \\over 3}$$\r\n  \r\n$$-{1 \\over 2}\\ldots$$',
      expected: [['t = {1 \\over 1}+{1 \\over 3}', 2], ['-{1 \\over 2}\\ldots', 1]],
    },
    { name: 'a lone "$" is no mark', document: '$$a$b$$', expected: [['a$b', 0]] },
  ];
  for (const row of cases) {
    await t.test(row.name, () => {
      const displays = displaysOf(ascii(row.document)).map((display) => readDisplay(display, RearrangeCore.asciiText));
      assert.deepEqual(displays.map((display) => [display.latex, display.terms]), row.expected);
    });
  }
});

test('one name per thing across the core\'s boundary', () => {
  assert.deepEqual(Object.keys(ENDING_TEXTS).sort(), [...RearrangeCore.ENDINGS].sort(),
    'every ending the core names has a text, and no other');
  assert.equal(RearrangeCore.DOCUMENT, 'sum_rearranged.tex');
  assert.equal(RearrangeCore.SUMMARY, 'suma_r.txt');
  assert.equal(RearrangeCore.asciiText(ascii('a\r\nb')), 'a\r\nb');
  const long = 'x'.repeat(20000) + 'y';
  assert.equal(RearrangeCore.asciiText(ascii(long)), long, 'longer than one slice');
});
