// What the plots decide with plain values: the touch gestures
// (app/web/page/gestures.js), the whole walk's window (scales.js) and what
// the caption says of a window (window_facts.js).
//   node --test tests/web/modules/
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { createGestures, termAt, DOUBLE_TAP_MS } from '../../../app/web/page/gestures.js';
import { wholeWalkWindow, clampedWindow } from '../../../app/web/page/scales.js';
import { windowStatistics, digitsToTellApart, captionOf } from '../../../app/web/page/window_facts.js';
import { signChanges } from '../../../app/web/page/crossings.js';
import { describeTheWalk } from '../../../app/web/page/walk.js';
import { numberFormat } from '../../../app/web/page/numbers.js';
import { viewTexts } from '../../../app/web/page/view_texts.js';

const WIDTH = 400;
const WHOLE = { from: 1, to: 10000 };
const TERMS = 10000;

// Plays a list of [method, event] on a fresh machine; returns what came out
// of each step, null included.
function play(steps) {
  const gestures = createGestures();
  return steps.map(([method, event]) => gestures[method]({ width: WIDTH, window: WHOLE, terms: TERMS, ...event }));
}

function near(actual, expected, name) {
  assert.ok(Math.abs(actual - expected) <= 1e-9 * Math.abs(expected), name + ': ' + actual + ' for ' + expected);
}

test('the gesture machine: pointer events in, what the plots do out', async (t) => {
  await t.test('a drag selects as it goes and zooms on the terms under it', () => {
    const out = play([
      ['down', { pointer: 1, x: 100, time: 0 }],
      ['move', { pointer: 1, x: 104, time: 10 }], // not yet a drag
      ['move', { pointer: 1, x: 300, time: 50 }],
      ['up', { pointer: 1, x: 300, time: 80 }],
    ]);
    assert.deepEqual(out.slice(0, 3), [null, null, { kind: 'select', left: 100, right: 300 }]);
    assert.equal(out[3].kind, 'zoom');
    near(out[3].window.from, 10, 'from'); // a quarter of four decades
    near(out[3].window.to, 1000, 'to'); // three quarters
  });
  await t.test('a drag to the left selects the same way round', () => {
    const out = play([
      ['down', { pointer: 1, x: 300, time: 0 }],
      ['move', { pointer: 1, x: -50, time: 20 }],
      ['up', { pointer: 1, x: -50, time: 30 }],
    ]);
    assert.deepEqual(out[1], { kind: 'select', left: 0, right: 300 });
    near(out[2].window.from, 1, 'from');
    near(out[2].window.to, 1000, 'to');
  });
  await t.test('a drag the browser cancels (a scroll) only takes the mark away', () => {
    const out = play([
      ['down', { pointer: 1, x: 100, time: 0 }],
      ['move', { pointer: 1, x: 200, time: 20 }],
      ['cancel', { pointer: 1, x: 200, time: 30 }],
    ]);
    assert.deepEqual(out[2], { kind: 'clear' });
  });
  await t.test('a pinch zooms around the fingers, by how far they spread', () => {
    const out = play([
      ['down', { pointer: 1, x: 150, time: 0 }],
      ['down', { pointer: 2, x: 250, time: 5 }],
      ['move', { pointer: 2, x: 350, time: 20 }], // spread 100 -> 200: twice as close
      ['up', { pointer: 1, x: 150, time: 40 }],
      ['up', { pointer: 2, x: 350, time: 45 }],
    ]);
    assert.deepEqual(out[1], { kind: 'clear' });
    assert.equal(out[2].kind, 'zoom');
    // Around the middle (200 of 400: 100 on the log axis), half the width of four decades.
    near(out[2].window.from, 10, 'from');
    near(out[2].window.to, 1000, 'to');
    assert.deepEqual(out.slice(3), [null, null], 'lifting the fingers after a pinch does nothing more');
  });
  await t.test('two taps close in time and place show the whole walk; far apart they do not', () => {
    const tap = (x, time) => [
      ['down', { pointer: time, x, time }],
      ['up', { pointer: time, x, time: time + 40 }],
    ];
    const double = play([...tap(200, 0), ...tap(210, 200)]);
    assert.deepEqual(double, [null, null, null, { kind: 'whole', window: wholeWalkWindow(TERMS) }]);
    const late = play([...tap(200, 0), ...tap(200, DOUBLE_TAP_MS + 100)]);
    assert.deepEqual(late, [null, null, null, null]);
    const apart = play([...tap(100, 0), ...tap(300, 200)]);
    assert.deepEqual(apart, [null, null, null, null]);
    const third = play([...tap(200, 0), ...tap(200, 100), ...tap(200, 200)]);
    assert.deepEqual(third.at(-1), null, 'a third tap starts again');
  });
  await t.test('a drag too short to zoom takes its mark away', () => {
    const gestures = createGestures();
    gestures.down({ pointer: 1, x: 100, time: 0, width: WIDTH, window: WHOLE, terms: TERMS });
    gestures.move({ pointer: 1, x: 109, time: 10 });
    // The plot is narrower by the time the finger comes up: nothing is left selected.
    assert.deepEqual(gestures.move({ pointer: 1, x: 101, time: 20 }).kind, 'select');
    assert.equal(gestures.up({ pointer: 1, x: 101, time: 30 }).kind, 'clear');
  });
  await t.test('events of a pointer that never went down are ignored', () => {
    const gestures = createGestures();
    assert.equal(gestures.move({ pointer: 7, x: 10, time: 0 }), null);
    assert.equal(gestures.up({ pointer: 7, x: 10, time: 0 }), null);
    assert.equal(gestures.active(), false);
  });
  await t.test('the term under a position of the logarithmic axis', () => {
    near(termAt(0, 400, WHOLE), 1, 'left');
    near(termAt(200, 400, WHOLE), 100, 'middle');
    near(termAt(400, 400, WHOLE), 10000, 'right');
    near(termAt(500, 400, WHOLE), 10000, 'beyond the right');
  });
});

test('the whole walk is one window, the same as clamping to the walk gives', () => {
  const cases = [
    // terms, window
    [0, { from: 1, to: 2 }],
    [1, { from: 1, to: 2 }],
    [2, { from: 1, to: 2 }],
    [18, { from: 1, to: 18 }],
    [84000, { from: 1, to: 84000 }],
  ];
  for (const [terms, window] of cases) {
    assert.deepEqual(wholeWalkWindow(terms), window, terms + ' terms');
    // Its two ends differ: a logarithmic axis cannot show a window of no width.
    assert.ok(window.to > window.from);
    assert.deepEqual(clampedWindow(1, terms, terms), window, terms + ' terms, clamped');
  }
});

// A small walk towards 0.5: the core's steps and sums as the views take them.
function runTowards(target, tolerance, terms) {
  const indices = [];
  const sums = [];
  let positive = 1;
  let negative = 2;
  let sum = 0;
  while (indices.length < terms) {
    const index = sum <= target ? positive : negative;
    if (index === positive) positive += 2;
    else negative += 2;
    sum += (index % 2 ? 1 : -1) / index;
    indices.push(index);
    sums.push(sum);
  }
  return { steps: { indices: Int32Array.from(indices), sums: Float64Array.from(sums) }, target, tolerance };
}

test("the window's facts and the caption made of them", async (t) => {
  await t.test('statistics of the sums in a window', () => {
    const sums = [1, 0.5, 0.8, 0.5, 0.6];
    const cases = [
      // from, to, statistics
      [1, 5, { low: 0.5, high: 1, near: Math.abs(0.6 - 0.5), far: 0.5, zeros: 2 }],
      [2, 2, { low: 0.5, high: 0.5, near: Infinity, far: 0, zeros: 1 }],
      [3, 5, { low: 0.5, high: 0.8, near: Math.abs(0.6 - 0.5), far: Math.abs(0.8 - 0.5), zeros: 1 }],
    ];
    for (const [from, to, facts] of cases) assert.deepEqual(windowStatistics(sums, 0.5, from, to), facts);
  });
  await t.test('digits enough to tell the ends apart', () => {
    const cases = [
      [0.2, 1.1, 4],
      [-100, 100, 3],
      [0.4999999, 0.5000001, 10],
      [0.5, 0.5, 6],
      [0, 0, 6],
      [0.5 - 1e-16, 0.5 + 1e-16, 17],
    ];
    for (const [low, high, digits] of cases) assert.equal(digitsToTellApart(low, high), digits, low + '..' + high);
  });
  const run = runTowards(0.5, 0.001, 200);
  const walk = describeTheWalk(run);
  const changes = signChanges(run.steps);
  await t.test('the whole walk, in German', () => {
    const caption = captionOf(walk, wholeWalkWindow(walk.terms), run.steps.sums, changes, numberFormat(','));
    assert.equal(caption.from, '1');
    assert.equal(caption.to, '200');
    assert.equal(caption.whole, true);
    assert.equal(caption.target, '0,5');
    assert.equal(caption.tolerance, '0,001');
    const sums = [...run.steps.sums];
    const digits = digitsToTellApart(Math.min(...sums), Math.max(...sums));
    assert.equal(caption.low, numberFormat(',').roughly(Math.min(...sums), digits));
    assert.equal(caption.high, '1');
    assert.equal(caption.far, '0,5');
    assert.equal(caption.changes, String(changes.count));
    assert.doesNotMatch(JSON.stringify(caption), /\d\.\d|-/);
    const text = viewTexts('de').caption(caption);
    assert.match(text, /^Glieder 1 bis 200 von 200 /);
  });
  await t.test('a part of the walk: its own ends, sums and sign changes', () => {
    const window = { from: 49.6, to: 100.4 };
    const caption = captionOf(walk, window, run.steps.sums, changes, numberFormat('.'));
    assert.equal(caption.from, '50');
    assert.equal(caption.to, '100');
    assert.equal(caption.whole, false);
    const inside = [...changes.terms].filter((term) => term > 50 && term <= 100).length;
    assert.equal(caption.changes, String(inside));
    const sums = [...run.steps.sums.slice(49, 100)];
    const digits = digitsToTellApart(Math.min(...sums), Math.max(...sums));
    assert.equal(caption.high, numberFormat('.').roughly(Math.max(...sums), digits));
    assert.equal(caption.low, numberFormat('.').roughly(Math.min(...sums), digits));
    assert.ok(Number(caption.low) <= 0.5 && Number(caption.high) > 0.5);
    const nearest = Math.min(...sums.map((sum) => Math.abs(sum - 0.5)).filter((distance) => distance > 0));
    assert.equal(caption.near, numberFormat('.').roughly(nearest, 3));
  });
  await t.test('a window past the walk stops at its last term; a walk of no term has no caption', () => {
    const caption = captionOf(walk, { from: 150, to: 5000 }, run.steps.sums, changes, numberFormat('.'));
    assert.equal(caption.to, '200');
    const none = describeTheWalk({ steps: { indices: [], sums: [] }, target: 1, tolerance: 0.1 });
    assert.equal(
      captionOf(none, wholeWalkWindow(0), [], signChanges({ indices: [], sums: [] }), numberFormat('.')),
      null,
    );
  });
  await t.test('a walk of one term: the whole walk, its one sum', () => {
    const one = runTowards(0.9, 0.5, 1);
    const caption = captionOf(
      describeTheWalk(one),
      wholeWalkWindow(1),
      one.steps.sums,
      signChanges(one.steps),
      numberFormat('.'),
    );
    assert.deepEqual([caption.from, caption.to, caption.whole, caption.low, caption.high], ['1', '1', true, '1', '1']);
  });
});
