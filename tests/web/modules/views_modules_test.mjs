// The arithmetic behind the plots, the table of sign changes and the series
// window (app/web/page/scales.js, crossings.js, series_window.js):
//   node --test tests/web/modules/
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  termTicks,
  valueTicks,
  sumRange,
  thinnedWalk,
  thinnedDistances,
  distanceRange,
  distanceTicks,
  clampedWindow,
  pannedWindow,
  zoomedWindow,
  playedTerms,
} from '../../../app/web/page/scales.js';
import { thinnedSums } from './thinning.mjs';
import {
  signChanges,
  changesAsCsv,
  visibleRows,
  spreadsheetFormFor,
  SPREADSHEET_CSV,
} from '../../../app/web/page/crossings.js';
import { firstTerms, displayOfTerm, pageAt } from '../../../app/web/page/series_window.js';
import { numberFormat } from '../../../app/web/page/numbers.js';

test('the term axis has numbers at every zoom', async (t) => {
  const cases = [
    { name: 'the whole worst case', from: 1, to: 84000, most: 10, ticks: [1, 10, 100, 1000, 10000] },
    {
      name: 'three decades with room for 1, 2 and 5',
      from: 1,
      to: 1000,
      most: 10,
      ticks: [1, 2, 5, 10, 20, 50, 100, 200, 500, 1000],
    },
    {
      name: 'the last 100 terms, inside one decade',
      from: 83900,
      to: 84000,
      most: 5,
      ticks: [83900, 83920, 83940, 83960, 83980, 84000],
    },
    { name: 'a few terms', from: 3, to: 7, most: 8, ticks: [3, 4, 5, 6, 7] },
    { name: 'from 100 to 300: the log ticks', from: 100, to: 300, most: 8, ticks: [100, 200, 300] },
  ];
  for (const c of cases) {
    await t.test(c.name, () => assert.deepEqual(termTicks(c.from, c.to, c.most), c.ticks));
  }
  await t.test('every window has at least two ticks inside it', () => {
    for (const [from, to] of [
      [1, 2],
      [50000, 50010],
      [9, 11],
      [94000, 94054],
      [1.5, 1.9],
    ]) {
      const ticks = termTicks(from, to, 6);
      assert.ok(ticks.length >= 2 || to - from < 1, from + '..' + to + ': ' + ticks);
      for (const tick of ticks)
        assert.ok(tick >= Math.floor(from) && tick <= Math.ceil(to), from + '..' + to + ': ' + tick);
    }
  });
});

test('the value axis: plain ticks, or the distance from the target when the swings are tiny', async (t) => {
  const cases = [
    {
      name: 'the whole walk',
      min: 0.2,
      max: 1.1,
      most: 6,
      reference: 0.5,
      labels: ['0.2', '0.4', '0.6', '0.8', '1.0'],
      offset: false,
    },
    {
      name: 'swings of 1e-5',
      min: 0.49999,
      max: 0.50002,
      most: 6,
      reference: 0.5,
      labels: ['0.49999', '0.50000', '0.50001', '0.50002'],
      offset: false,
    },
    {
      name: 'swings of 1e-13 around 0.5',
      min: 0.5 - 3e-13,
      max: 0.5 + 2e-13,
      most: 5,
      reference: 0.5,
      labels: ['−2e−13', '−1e−13', '0', '+1e−13', '+2e−13'],
      offset: true,
    },
    {
      name: 'negative sums',
      min: -1.7,
      max: -1.5,
      most: 4,
      reference: -1.6,
      labels: ['−1.70', '−1.65', '−1.60', '−1.55', '−1.50'],
      offset: false,
    },
  ];
  for (const c of cases) {
    await t.test(c.name, () => {
      const ticks = valueTicks(c.min, c.max, c.most, c.reference);
      assert.deepEqual(numberFormat('.').valueLabels(ticks), c.labels);
      assert.equal(ticks.offset, c.offset);
      assert.equal(ticks.values.length, ticks.counts.length);
      for (const value of ticks.values) assert.ok(value >= c.min - 1e-15 && value <= c.max + 1e-15, String(value));
    });
  }
});

test('the partial-sum range follows the sums shown and keeps the target', () => {
  const [low, high] = sumRange([0.5 + 4e-6, 0.5 - 6e-6, null, 0.5 + 1e-6], 0.5);
  assert.ok(Math.abs(low - (0.5 - 6.5e-6)) < 1e-15, String(low));
  assert.ok(Math.abs(high - (0.5 + 4.5e-6)) < 1e-15, String(high));
  const [above, far] = sumRange([2, 3], 1);
  assert.ok(above < 1 && far > 3);
  const [one, same] = sumRange([1], 1);
  assert.ok(one < 1 && same > 1);
});

test('the distances: first and last term kept, the nearest and farthest of each column, zeros apart', async (t) => {
  // A walk that swings around 0 narrowing as 1/n, with exact zeros at four
  // terms (the last one among them), each in a column of its own.
  const terms = 50000;
  const zeroTerms = [1000, 5000, 20000, 50000];
  const sums = new Float64Array(terms);
  for (let at = 0; at < terms; ++at) sums[at] = zeroTerms.includes(at + 1) ? 0 : (at % 2 ? -1 : 1) / (at + 1);
  await t.test('thinned over 200 columns', () => {
    const shown = thinnedDistances(sums, 0, terms, 1, terms, 200);
    assert.ok(shown.terms.length <= 800, String(shown.terms.length));
    assert.equal(shown.terms[0], 1);
    assert.equal(shown.distances[0], 1);
    assert.equal(shown.terms[shown.terms.length - 1], terms);
    assert.equal(shown.zeros[shown.zeros.length - 1], 0, 'the last term is an exact zero');
    assert.equal(shown.distances[shown.distances.length - 1], null);
    assert.deepEqual(
      [...shown.terms].filter((_, k) => shown.zeros[k] === 0),
      zeroTerms,
      'every exact zero is kept',
    );
    assert.equal(shown.most, 1);
    assert.equal(shown.least, Math.min(...shown.distances.filter((distance) => distance !== null)));
    assert.ok(shown.least < 1 / 40000, String(shown.least));
    for (let k = 1; k < shown.terms.length; ++k) assert.ok(shown.terms[k] > shown.terms[k - 1]);
  });
  await t.test('a window with few terms keeps them all, one more at each end', () => {
    const shown = thinnedDistances(sums, 0, terms, 10, 20, 200);
    assert.deepEqual(
      [...shown.terms],
      Array.from({ length: 13 }, (_, k) => 9 + k),
    );
    assert.equal(shown.distances[0], 1 / 9);
  });
  await t.test('the sums of the same pass are those thinnedSums picks', () => {
    for (const [drawn, from, to, columns] of [
      [terms, 1, terms, 200],
      [terms, 100, 20000, 150],
      [30, 1, 30, 200],
      [terms, 49000, 50000, 100],
    ]) {
      const both = thinnedWalk(sums, 0, drawn, from, to, columns);
      const alone = thinnedSums(sums, drawn, from, to, columns);
      assert.deepEqual([...both.sums[0]], [...alone[0]], [drawn, from, to].join(' '));
      assert.deepEqual([...both.sums[1]], [...alone[1]], [drawn, from, to].join(' '));
    }
  });
  await t.test('the farthest and the nearest of a column are kept, wherever they stand in it', () => {
    const spiked = Float64Array.from(sums);
    spiked[30000] = -0.25; // far below, in the middle of a column
    spiked[40000] = 1e-300; // nearly on the target
    const shown = thinnedDistances(spiked, 0, terms, 1, terms, 200);
    const at = (term) => shown.distances[[...shown.terms].indexOf(term)];
    assert.equal(at(30001), 0.25);
    assert.equal(at(40001), 1e-300);
    assert.equal(shown.least, 1e-300);
  });
  await t.test('only the terms drawn so far', () => {
    const shown = thinnedDistances(sums, 0, 5, 1, terms, 200);
    assert.deepEqual([...shown.terms], [1, 2, 3, 4, 5]);
  });
});

test('the distance axis: whole decades from below the least distance or epsilon', () => {
  assert.deepEqual(distanceRange(3e-15, 0.4, 1e-13), [1e-16, 1]);
  assert.deepEqual(distanceRange(null, 0.4, 1e-13), [1e-14, 1]);
  assert.deepEqual(distanceRange(2e-3, 0.9, 1e-3), [1e-4, 1]);
  assert.deepEqual(distanceTicks(1e-16, 1, 20).powers.slice(-3), [-2, -1, 0]);
  const few = distanceTicks(1e-16, 1, 6);
  assert.ok(few.values.length <= 6 && few.powers.at(-1) === 0, few.powers.join(' '));
  assert.deepEqual(
    few.values,
    few.powers.map((power) => Number('1e' + power)),
  );
});

test('panning and zooming the window of terms', async (t) => {
  const cases = [
    {
      name: 'zoom in twice around the middle',
      got: () => zoomedWindow({ from: 1, to: 10000 }, 2, 10000),
      window: { from: 10, to: 1000 },
    },
    {
      name: 'zoom out past the ends stops at them',
      got: () => zoomedWindow({ from: 10, to: 1000 }, 0.1, 10000),
      window: { from: 1, to: 10000 },
    },
    {
      name: 'pan right by half',
      got: () => pannedWindow({ from: 10, to: 1000 }, 0.5, 10000),
      window: { from: 100, to: 10000 },
    },
    {
      name: 'pan past the end stops at the end',
      got: () => pannedWindow({ from: 10, to: 1000 }, 3, 10000),
      window: { from: 100, to: 10000 },
    },
    {
      name: 'pan left past the first term',
      got: () => pannedWindow({ from: 10, to: 1000 }, -3, 10000),
      window: { from: 1, to: 100 },
    },
    {
      name: 'a window narrower than ten terms widens',
      got: () => clampedWindow(500, 502, 10000),
      window: { from: 496, to: 506 },
    },
    { name: 'reversed ends', got: () => clampedWindow(900, 100, 10000), window: { from: 100, to: 900 } },
    { name: 'a walk of three terms', got: () => clampedWindow(1, 3, 3), window: { from: 1, to: 3 } },
  ];
  for (const c of cases) {
    await t.test(c.name, () => {
      const window = c.got();
      assert.ok(Math.abs(window.from - c.window.from) < 1e-6 * c.window.from, JSON.stringify(window));
      assert.ok(Math.abs(window.to - c.window.to) < 1e-6 * c.window.to, JSON.stringify(window));
    });
  }
});

test('a played walk moves at a steady pace on the logarithmic axis and ends on time', () => {
  const cases = [
    // elapsed, duration, terms -> terms shown
    [0, 10000, 84000, 1],
    [2500, 10000, 10000, 10],
    [5000, 10000, 10000, 100],
    [7500, 10000, 10000, 1000],
    [9999, 10000, 84000, 83904],
    [10000, 10000, 84000, 84000],
    [20000, 10000, 84000, 84000],
    [0, 10000, 1, 1],
  ];
  for (const [elapsed, duration, terms, shown] of cases) {
    assert.equal(
      playedTerms(elapsed, duration, terms),
      shown,
      elapsed + ' of ' + duration + ' ms, ' + terms + ' terms',
    );
  }
});

// Index parity gives the sign: odd positive, even negative.
const SMALL_WALK = {
  indices: Int32Array.from([1, 3, 5, 2, 7, 9, 4, 11]),
  sums: Float64Array.from([
    1, 1.3333333333333333, 1.5333333333333332, 1.0333333333333332, 1.1761904761904762, 1.2873015873015874,
    1.0373015873015872, 1.1282106782106782,
  ]),
};

test("the sign changes: where a run ends, the sum just before, the run's length", () => {
  const changes = signChanges(SMALL_WALK);
  assert.equal(changes.count, 4);
  assert.deepEqual([...changes.terms], [4, 5, 7, 8]);
  assert.deepEqual([...changes.sums], [1.5333333333333332, 1.0333333333333332, 1.2873015873015874, 1.0373015873015872]);
  assert.deepEqual([...changes.lengths], [3, 1, 2, 1]);
  assert.equal(signChanges({ indices: Int32Array.from([1, 3]), sums: Float64Array.from([1, 1.3]) }).count, 0);
  assert.equal(signChanges({ indices: new Int32Array(0), sums: new Float64Array(0) }).count, 0);
  assert.equal(
    changesAsCsv(changes, ['term', 'sum before', 'run length']),
    'term,sum before,run length\r\n4,1.5333333333333332,3\r\n5,1.0333333333333332,1\r\n' +
      '7,1.2873015873015874,2\r\n8,1.0373015873015872,1\r\n',
  );
});

test('the sign changes as CSV: the universal form and the spreadsheet form of a decimal comma', async (t) => {
  const changes = {
    count: 2,
    terms: Int32Array.from([4, 12]),
    sums: Float64Array.from([1.5333333333333332, -1.25e-7]),
    lengths: Int32Array.from([3, 1000]),
  };
  const header = ['Glied des Wechsels', 'Summe; unmittelbar "davor"', 'Länge, des Laufs'];
  await t.test('the universal form: comma, point, the header quoted where it must be', () => {
    assert.equal(
      changesAsCsv(changes, header),
      'Glied des Wechsels,"Summe; unmittelbar ""davor""","Länge, des Laufs"\r\n' +
        '4,1.5333333333333332,3\r\n12,-1.25e-7,1000\r\n',
    );
  });
  await t.test('the spreadsheet form: a byte order mark, semicolons, a decimal comma', () => {
    assert.equal(
      changesAsCsv(changes, header, SPREADSHEET_CSV),
      '\ufeffGlied des Wechsels;"Summe; unmittelbar ""davor""";Länge, des Laufs\r\n' +
        '4;1,5333333333333332;3\r\n12;-1,25e-7;1000\r\n',
    );
  });
  await t.test('offered to a reader of a decimal comma only', () => {
    assert.equal(spreadsheetFormFor(','), SPREADSHEET_CSV);
    assert.equal(spreadsheetFormFor('.'), null);
  });
});

test('the rows a scrolled table shows', () => {
  const cases = [
    [0, 300, 30, 88000, 0, { first: 0, last: 10 }],
    [30000, 300, 30, 88000, 2, { first: 998, last: 1012 }],
    [88000 * 30 - 300, 300, 30, 88000, 2, { first: 87988, last: 88000 }],
    [0, 300, 30, 0, 2, { first: 0, last: 0 }],
  ];
  for (const [scrollTop, height, row, count, spare, rows] of cases) {
    assert.deepEqual(visibleRows(scrollTop, height, row, count, spare), rows, JSON.stringify([scrollTop, count]));
  }
});

test("the series window: the first term of every line, a term's line, pages within the document", () => {
  const text =
    '$$\r\n  0.5 =  {1 \\over 1}+\\left(- {1 \\over 2}\\right)+  $$\r\n$$\r\n{1 \\over 3}+{1 \\over 5}+' +
    ' $$\r\n $$\r\n\\left(- {1 \\over 4}\\right)+\\ldots = 0.7 $$\r\n';
  const bytes = new TextEncoder().encode(text);
  const marks = [];
  for (let at = text.indexOf('$$'); at >= 0; at = text.indexOf('$$', at + 2)) marks.push(at);
  const displays = [
    [0, 1],
    [2, 3],
    [4, 5],
  ].map(([open, close]) => ({ bytes, start: marks[open] + 2, end: marks[close] }));
  const firsts = firstTerms(displays);
  assert.deepEqual([...firsts], [1, 3, 5, 6]);
  assert.deepEqual(
    [1, 2, 3, 4, 5, 6, 99].map((term) => displayOfTerm(firsts, term)),
    [0, 0, 1, 1, 2, 2, 2],
  );
  assert.deepEqual(pageAt(0, 2, 3), { first: 0, last: 2 });
  assert.deepEqual(pageAt(2, 2, 3), { first: 1, last: 3 });
  assert.deepEqual(pageAt(-4, 20, 3), { first: 0, last: 3 });
  assert.deepEqual(pageAt(9405.5, 12, 9406), { first: 9394, last: 9406 });
});

test("the views' texts: every language has every text, numbers in the reader's separator", async (t) => {
  const { viewTexts, VIEW_LANGUAGES, readerNumber, roughNumber, groupedCount } =
    await import('../../../app/web/page/view_texts.js');
  const english = viewTexts('en');
  for (const language of VIEW_LANGUAGES) {
    await t.test(language, () => {
      const texts = viewTexts(language + '-XX');
      for (const [key, value] of Object.entries(english)) {
        assert.equal(typeof texts[key], typeof value, language + ' ' + key);
        const takesAnObject = key === 'caption' || key === 'seriesPlace';
        if (typeof value === 'function' && !takesAnObject) {
          assert.doesNotMatch(String(texts[key]('1', '2', '3')), /undefined/, language + ' ' + key);
        }
      }
      for (const key of Object.keys(english.static))
        assert.equal(typeof texts.static[key], 'string', language + ' static ' + key);
      assert.doesNotMatch(
        texts.caption({
          from: '1',
          to: '2',
          terms: '3',
          whole: true,
          low: '0',
          high: '1',
          target: '0,5',
          tolerance: '1e−3',
          near: '0',
          far: '1',
          zeros: 2,
          changes: '4',
        }),
        /undefined/,
      );
      assert.doesNotMatch(
        texts.seriesPlace({ first: '1', last: '10', lines: '20', firstTerm: '1', lastTerm: '99', terms: '200' }),
        /undefined/,
      );
    });
  }
  assert.equal(viewTexts('fr-FR'), english);
  const cases = [
    [0.6299397396, ',', '0,6299397396'],
    [-1.25, '.', '−1.25'],
    [8.97e-15, ',', '8,97e−15'],
    [1.6190339889999998, ',', '1,6190339889999998'],
    [NaN, ',', '—'],
  ];
  for (const [value, separator, text] of cases) assert.equal(readerNumber(value, separator), text);
  assert.equal(roughNumber(0.0000113456, ','), '0,0000113');
  assert.equal(groupedCount(94054), '94\u202f054');
});
