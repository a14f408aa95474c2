// The page's one number formatter (app/web/page/numbers.js): counts,
// numbers, the axes' labels, in the reader's separator with one minus sign.
//   node --test tests/web/modules/
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { numberFormat, MINUS, GROUP } from '../../../app/web/page/numbers.js';
import { termTicks, valueTicks, distanceTicks, distanceRange } from '../../../app/web/page/scales.js';
import { decimalSeparatorOf } from '../../../app/web/page/reader.js';

// A label read back as the number it stands for: groups and the separator
// undone, "k" as thousands, "1e−4" as a power of ten.
function readBack(label, separator) {
  const plain = label.replaceAll(GROUP, '').replaceAll(MINUS, '-').replace(separator, '.');
  return plain.endsWith('k') ? Number(plain.slice(0, -1)) * 1000 : Number(plain);
}

const GERMAN = decimalSeparatorOf('de-DE');
const POLISH = decimalSeparatorOf('pl-PL');
const ENGLISH = decimalSeparatorOf('en-US');

test('the separators the formatter is built with are those of the boxes', () => {
  assert.deepEqual([ENGLISH, GERMAN, POLISH], ['.', ',', ',']);
});

test('counts and numbers: grouped, the separator, one minus sign', async (t) => {
  const cases = [
    // separator, what, value, text
    [ENGLISH, 'count', 94053, '94\u202f053'],
    [GERMAN, 'count', 100000, '100\u202f000'],
    [POLISH, 'count', 100000, '100\u202f000'],
    [POLISH, 'count', 999, '999'],
    [GERMAN, 'count', 0, '0'],
    [GERMAN, 'count', -1234, '−1\u202f234'],
    [GERMAN, 'number', 1.618033989, '1,618033989'],
    [POLISH, 'number', -1.6181306988220232, '−1,6181306988220232'],
    [ENGLISH, 'number', -0.5, '−0.5'],
    [GERMAN, 'number', 8.97e-15, '8,97e−15'],
    [GERMAN, 'number', -1.5e-7, '−1,5e−7'],
    [ENGLISH, 'number', 1e21, '1e21'],
    [POLISH, 'number', 12345.678, '12\u202f345,678'],
    [GERMAN, 'number', -0, '0'],
    [GERMAN, 'number', NaN, '—'],
    [ENGLISH, 'number', -Infinity, '—'],
    [GERMAN, 'roughly', 0.0000967098123, '0,0000967098'],
    [POLISH, 'roughly', -2.49999e-6, '−0,00000249999'],
    [ENGLISH, 'roughly', NaN, '—'],
  ];
  for (const [separator, what, value, text] of cases) {
    await t.test(what + ' ' + value + ' with "' + separator + '"', () => {
      assert.equal(numberFormat(separator)[what](value), text);
    });
  }
  await t.test('a given number of significant digits, trailing zeros kept', () => {
    assert.equal(numberFormat(GERMAN).significant(0.49999999999999994, 12), '0,500000000000');
    assert.equal(numberFormat(ENGLISH).significant(-1.5e-7, 3), '−1.50e−7');
    assert.equal(numberFormat(ENGLISH).significant(NaN, 3), '—');
  });
  await t.test('roughly to a given number of digits', () => {
    assert.equal(numberFormat(GERMAN).roughly(1.61813069882202, 12), '1,61813069882');
    assert.equal(numberFormat(ENGLISH).roughly(0.5, 12), '0.5');
  });
  await t.test('no hyphen-minus is ever written', () => {
    for (const separator of [ENGLISH, GERMAN]) {
      const format = numberFormat(separator);
      for (const value of [-1, -1e-300, -123456789.125, -8.97e-15]) {
        assert.doesNotMatch(format.number(value) + format.roughly(value) + format.count(Math.round(value)), /-/);
      }
    }
  });
});

// Ticks of a plot as the page computes them, labelled as the page labels
// them: every label different, and each reads back as its tick.
function assertTheLabelsTellTheTicksApart(ticks, labels, separator, name) {
  assert.equal(labels.length, ticks.length, name);
  assert.equal(new Set(labels).size, labels.length, name + ': ' + labels.join(' | '));
  labels.forEach((label, k) => assert.equal(readBack(label, separator), ticks[k], name + ': ' + label));
}

test('the term axis tells its ticks apart at every zoom', async (t) => {
  const windows = [
    // name, from, to, the most ticks the plot has room for, compact (a phone)
    ['93,998 to 94,008 on a phone', 93998, 94008, 4, true],
    ['93,998 to 94,008 on a phone, room for six', 93998, 94008, 6, true],
    ['93,998 to 94,008, ten labels', 93998, 94008, 10, true],
    ['93,998 to 94,008 on a desktop', 93998, 94008, 12, false],
    ['the last 100 terms on a phone', 83900, 84000, 5, true],
    ['the last 50 terms on a phone', 93950, 94000, 6, true],
    ['the whole worst case on a phone', 1, 84000, 5, true],
    ['the whole worst case on a desktop', 1, 84000, 10, false],
    ['a few terms', 3, 7, 8, true],
    ['ten thousand around fifty thousand', 45000, 55000, 6, true],
  ];
  for (const separator of [ENGLISH, GERMAN]) {
    for (const [name, from, to, most, compact] of windows) {
      await t.test(name + ' with "' + separator + '"', () => {
        const ticks = termTicks(from, to, most);
        const labels = numberFormat(separator).termLabels(ticks, compact);
        assertTheLabelsTellTheTicksApart(ticks, labels, separator, name);
        if (separator === GERMAN)
          assert.ok(
            labels.every((label) => !label.includes('.')),
            labels.join(' | '),
          );
      });
    }
  }
  await t.test('the labels as written', () => {
    const format = numberFormat(GERMAN);
    assert.deepEqual(format.termLabels([93998, 94000, 94002], true), ['93\u202f998', '94\u202f000', '94\u202f002']);
    assert.deepEqual(format.termLabels([83950, 84000], true), ['83,95k', '84,00k']);
    assert.deepEqual(format.termLabels([1, 10, 100, 1000, 10000], true), ['1', '10', '100', '1\u202f000', '10k']);
    assert.deepEqual(format.termLabels([84000], false), ['84\u202f000']);
  });
});

test('the partial-sum axis: its ticks told apart, in the separator, with one minus sign', async (t) => {
  const cases = [
    // name, min, max, most, reference, labels with a comma
    ['the whole walk', 0.2, 1.1, 6, 0.5, ['0,2', '0,4', '0,6', '0,8', '1,0']],
    ['swings of 1e-5', 0.49999, 0.50002, 6, 0.5, ['0,49999', '0,50000', '0,50001', '0,50002']],
    ['swings of 1e-13 around 0.5', 0.5 - 3e-13, 0.5 + 2e-13, 5, 0.5, ['−2e−13', '−1e−13', '0', '+1e−13', '+2e−13']],
    ['swings of 1e-9 around 0.5', 0.5 - 2.5e-9, 0.5 + 2.5e-9, 5, 0.5, ['−2e−9', '−1e−9', '0', '+1e−9', '+2e−9']],
    ['negative sums', -1.7, -1.5, 4, -1.6, ['−1,70', '−1,65', '−1,60', '−1,55', '−1,50']],
  ];
  for (const [name, min, max, most, reference, labels] of cases) {
    await t.test(name, () => {
      const ticks = valueTicks(min, max, most, reference);
      const written = numberFormat(POLISH).valueLabels(ticks);
      assert.deepEqual(written, labels);
      assert.equal(new Set(written).size, written.length);
    });
  }
});

test('the distance axis writes each power of ten the same way at every zoom', async () => {
  const format = numberFormat(GERMAN);
  const expected = new Map([
    [-15, '1e−15'],
    [-4, '1e−4'],
    [-3, '0,001'],
    [-2, '0,01'],
    [-1, '0,1'],
    [0, '1'],
    [1, '10'],
    [2, '100'],
    [3, '1\u202f000'],
    [4, '1e4'],
  ]);
  // Several zooms of a run: the ranges the plot takes for them, and the
  // room for few or many ticks.
  const ranges = [
    distanceRange(3e-15, 0.4, 1e-13),
    distanceRange(2e-3, 0.9, 1e-3),
    distanceRange(0.02, 15, 0.5),
    distanceRange(1e-5, 5000, 1e-4),
  ];
  let seen = 0;
  for (const [floor, ceiling] of ranges) {
    for (const most of [3, 6, 20]) {
      const ticks = distanceTicks(floor, ceiling, most);
      const labels = format.powerLabels(ticks);
      assertTheLabelsTellTheTicksApart(ticks.values, labels, GERMAN, floor + '..' + ceiling + ' (' + most + ')');
      ticks.powers.forEach((power, k) => {
        if (expected.has(power)) {
          assert.equal(labels[k], expected.get(power), 'the power ' + power);
          seen += 1;
        }
      });
    }
  }
  assert.ok(seen >= 10, 'the table of powers was met ' + seen + ' times');
});
