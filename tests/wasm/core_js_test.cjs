// core.js under node: the API that the page is written against (see the
// comment at the top of app/web/core.js), on the built core.
// Usage: node core_js_test.cjs DIR   (DIR holds core.js, rearrange.js, rearrange.wasm)
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');

const dir = path.resolve(process.argv[2] || '.');
const RearrangeCore = require(path.join(dir, 'core.js'));

const DOCUMENT = 'sum_rearranged.tex';
const SUMMARY = 'suma_r.txt';
const PREAMBLE =
  '\\documentstyle[12pt]{article}\r\n\\textwidth=15truecm\r\n\\textheight=26truecm\r\n\\voffset=-3.5cm\r\n' +
  '\\hoffset=-2cm\r\n\\begin{document}\r\n\\centerline{\\Large\\bf Riemann series theorem}\r\n\\bigskip\r\n' +
  '\\bigskip\r\n   \r\n';
const DEFAULT_SUMMARY = '   input= 1.618033989  suma= 1.618130699   liczba wyrazow:19';

const ascii = (text) => Uint8Array.from(Buffer.from(text, 'latin1'));
const text = (bytes) => Buffer.from(bytes).toString('latin1');

let core;
test.before(async () => {
  core = await RearrangeCore.load();
});

test('a good run gives every field its type and the exact bytes', () => {
  const result = core.run('1,618033989', '0,001', ',');
  assert.equal(result.ok, true);
  assert.equal(result.failureText, '');
  assert.deepEqual(Object.keys(result.files).sort(), [DOCUMENT, SUMMARY]);
  assert.ok(result.files[DOCUMENT] instanceof Uint8Array);
  assert.ok(result.files[SUMMARY] instanceof Uint8Array);
  assert.equal(result.files[DOCUMENT].length, 558);
  assert.ok(text(result.files[DOCUMENT]).startsWith(PREAMBLE + '$\\epsilon=$        0.001\r\n\r\n$$\r\n'));
  assert.ok(text(result.files[DOCUMENT]).endsWith('\\ldots =   1.618130699$$\r\n\r\n\\end{document}\r\n'));
  assert.deepEqual(result.files[SUMMARY], ascii(DEFAULT_SUMMARY + '\r\n'));
  assert.equal(result.summary, DEFAULT_SUMMARY);
  assert.ok(result.steps.indices instanceof Int32Array);
  assert.ok(result.steps.sums instanceof Float64Array);
  assert.deepEqual(Array.from(result.steps.indices), [1, 3, 5, 7, 2, 9, 11, 13, 15, 17, 19, 4, 21, 23, 25, 27, 29, 31]);
  assert.equal(result.steps.sums[0], 1);
  assert.equal(result.steps.sums[17], 1.6181306988220232);
  assert.equal(result.ending, 'crossing');
  assert.equal(result.target, 1.618033989);
  assert.equal(result.tolerance, 0.001);
});

test('a negative target gives the sums with its sign, bit for bit', () => {
  const positive = core.run('1.618033989', '0.001', '.');
  const negative = core.run('-1.618033989', '0.001', '.');
  assert.equal(negative.target, -1.618033989);
  assert.equal(negative.summary, DEFAULT_SUMMARY);
  assert.equal(negative.files[DOCUMENT].length, 560);
  assert.deepEqual(negative.steps.indices, positive.steps.indices);
  assert.deepEqual(
    negative.steps.sums,
    positive.steps.sums.map((sum) => -sum),
  );
  const zero = core.run('-0', '0.001', '.');
  assert.ok(Object.is(zero.target, -0));
  assert.ok(zero.steps.sums[zero.steps.sums.length - 1] < 0); // the walk's own sum: -0.000986...
});

const endings = [
  { name: 'crossing', target: '1', tolerance: '0.001', ending: 'crossing', terms: 75 },
  { name: 'positive terms used up', target: '10', tolerance: '0.001', ending: 'positive-terms-used-up', terms: 49995 },
  { name: 'negative terms used up', target: '0.5', tolerance: '1e-13', ending: 'negative-terms-used-up', terms: 83970 },
];
for (const row of endings) {
  test('the ending: ' + row.name, () => {
    const result = core.run(row.target, row.tolerance, '.');
    assert.equal(result.ok, true);
    assert.equal(result.ending, row.ending);
    assert.equal(result.steps.indices.length, row.terms);
    assert.equal(result.steps.sums.length, row.terms);
    assert.ok(result.summary.endsWith('liczba wyrazow:' + (row.terms + 1)));
  });
}

test('the largest reachable magnitude is where a walk towards a larger target ends', () => {
  const largest = core.largestReachableMagnitude();
  for (const target of ['10', '-10', '1e300']) {
    const result = core.run(target, '0.001', '.');
    assert.equal(result.ending, 'positive-terms-used-up', target);
    assert.equal(Math.abs(result.steps.sums[result.steps.sums.length - 1]), largest, target);
  }
  // Just below it the walk crosses before the positive terms are used up.
  const below = core.run(String(largest - 0.01), '0.1', '.');
  assert.equal(below.ending, 'crossing');
  assert.ok(largest > 6.3 && largest < 6.4, String(largest));
});

test('a core made from a module compiled beforehand runs as one loaded from its file', async () => {
  const wasmModule = await WebAssembly.compile(fs.readFileSync(path.join(dir, 'rearrange.wasm')));
  const compiled = await RearrangeCore.load({ wasmModule });
  const fromTheModule = compiled.run('0.5', '1e-13', '.');
  const fromTheFile = core.run('0.5', '1e-13', '.');
  assert.equal(fromTheModule.ending, 'negative-terms-used-up');
  assert.deepEqual(fromTheModule.files, fromTheFile.files);
  assert.equal(compiled.largestReachableMagnitude(), core.largestReachableMagnitude());
});

test('the names the page takes from core.js', () => {
  assert.equal(RearrangeCore.DOCUMENT, DOCUMENT);
  assert.equal(RearrangeCore.SUMMARY, SUMMARY);
  assert.deepEqual(
    RearrangeCore.ENDINGS,
    core.endings(),
    "core.js's list of the endings is the core's own table (app/web/ending_names.h), in its order",
  );
  assert.deepEqual(
    endings.map((row) => row.ending),
    core.endings(),
    'each ending has a run above that ends so',
  );
  assert.equal(RearrangeCore.asciiText(ascii(PREAMBLE)), PREAMBLE);
});

const failures = [
  {
    name: 'not a number',
    typed: ['abc', '0.001'],
    separator: '.',
    failureText: "'abc' is not a valid floating point value.",
    document: null,
    target: NaN,
    tolerance: NaN,
  },
  {
    name: 'a point under a comma',
    typed: ['1.5', '0,001'],
    separator: ',',
    failureText: "'1.5' is not a valid floating point value.",
    document: null,
    target: NaN,
    tolerance: NaN,
  },
  {
    name: 'an empty tolerance',
    typed: ['2', ''],
    separator: '.',
    failureText: "'' is not a valid floating point value.",
    document: null,
    target: 2,
    tolerance: NaN,
  },
  {
    name: 'overflow',
    typed: ['1E309', '1'],
    separator: '.',
    failureText: 'Floating point overflow.',
    document: null,
    target: NaN,
    tolerance: NaN,
  },
  {
    name: 'a zero tolerance',
    typed: ['1', '0'],
    separator: '.',
    failureText: 'Floating point division by zero.',
    document: PREAMBLE.slice(0, 128),
    target: 1,
    tolerance: 0,
  },
  {
    name: 'a negative tolerance',
    typed: ['1', '-0,001'],
    separator: ',',
    failureText: 'Invalid floating point operation.',
    document: PREAMBLE.slice(0, 128),
    target: 1,
    tolerance: -0.001,
  },
  {
    name: 'a separator of two bytes reads with the point',
    typed: ['1,5', '1'],
    separator: '\u066B',
    failureText: "'1,5' is not a valid floating point value.",
    document: null,
    target: NaN,
    tolerance: NaN,
  },
  {
    name: 'the typed text verbatim',
    typed: [' 1\u00e9\u{1F600}', '1'],
    separator: '.',
    failureText: "' 1\u00e9\u{1F600}' is not a valid floating point value.",
    document: null,
    target: NaN,
    tolerance: NaN,
  },
];
for (const row of failures) {
  test('a failure starts afresh and shows the box text: ' + row.name, () => {
    assert.equal(core.run('1', '1', '.').ok, true); // its files must not show
    const result = core.run(row.typed[0], row.typed[1], row.separator);
    assert.equal(result.ok, false);
    assert.equal(result.failureText, row.failureText);
    assert.deepEqual(result.files[DOCUMENT], row.document === null ? null : ascii(row.document));
    assert.equal(result.files[SUMMARY], null);
    assert.equal(result.summary, '');
    assert.equal(result.ending, '');
    assert.equal(result.steps.indices.length, 0);
    assert.ok(Object.is(result.target, row.target));
    assert.ok(Object.is(result.tolerance, row.tolerance));
  });
}

test('the bytes of a result stay valid after later runs', () => {
  const worst = core.run('0.5', '1e-13', '.');
  const kept = Uint8Array.from(worst.files[DOCUMENT]);
  const keptIndices = Int32Array.from(worst.steps.indices);
  core.run('0.6299397396', '8.97e-15', '.');
  core.run('1', '0', '.');
  assert.deepEqual(worst.files[DOCUMENT], kept);
  assert.deepEqual(worst.steps.indices, keptIndices);
  assert.equal(worst.steps.indices[worst.steps.indices.length - 1], 99990);
});

test('the largest document holds its 2,338,011 bytes', () => {
  const largest = core.run('0.6299397396', '8.97e-15', '.');
  assert.equal(largest.ok, true);
  assert.equal(largest.files[DOCUMENT].length, 2338011);
  assert.equal(largest.steps.indices.length, 94053); // term count 94054
});

test('wrong argument types are a programming error, not a run', () => {
  assert.throws(() => core.run(1, '1', '.'), TypeError);
  assert.throws(() => core.run('1', '1', 44), TypeError);
});

test('load takes the wasm bytes or a locateFile', async () => {
  const bytes = fs.readFileSync(path.join(dir, 'rearrange.wasm'));
  const fromBytes = await RearrangeCore.load({ wasmBinary: bytes });
  assert.equal(fromBytes.run('1', '1', '.').summary, '   input= 1.000000000  suma= 1.333333333   liczba wyrazow:3');
  const asked = [];
  const located = await RearrangeCore.load({
    locateFile: (name) => {
      asked.push(name);
      return path.join(dir, name);
    },
  });
  assert.equal(located.run('1', '1', '.').ok, true);
  assert.deepEqual([...new Set(asked)].sort(), ['rearrange.js', 'rearrange.wasm']);
  assert.match(located.version(), /^\d+\.\d+\.\d+$/);
});

test('readPattern names the pattern of a text, or none', () => {
  assert.deepEqual(core.readPattern('2:1'), { positiveTerms: 2, negativeTerms: 1 });
  assert.deepEqual(core.readPattern('1000:1000'), { positiveTerms: 1000, negativeTerms: 1000 });
  for (const text of ['0:1', '1:0', '1001:1', '2:', ':1', 'a:b', '1.5:2', '2:1:1', '', ' 2:1', '2\u00e9:1']) {
    assert.equal(core.readPattern(text), null, text);
  }
  assert.throws(() => core.readPattern(21), TypeError);
});

test('runPattern gives the walk, the limit and the predicted distance', () => {
  const result = core.runPattern('2:1');
  assert.equal(result.ok, true);
  assert.equal(result.failureText, '');
  assert.deepEqual(result.pattern, { positiveTerms: 2, negativeTerms: 1 });
  assert.equal(result.summary, '   input= 1.039720771  suma= 1.039720771   liczba wyrazow:74993');
  assert.ok(
    text(result.files[DOCUMENT]).startsWith(
      PREAMBLE +
        '$p=2,\\ q=1$\r\n\r\n$$\r\n' +
        '\\ln 2+{1 \\over 2}\\ln{2 \\over 1}=  1.039720771 =  \r\n{1 \\over 1}+{1 \\over 3}+',
    ),
  );
  assert.deepEqual(Array.from(result.steps.indices.slice(0, 6)), [1, 3, 2, 5, 7, 4]);
  assert.equal(result.steps.indices.length, 74992);
  assert.equal(result.ending, 'positive-terms-used-up');
  assert.equal(result.limit, 1.0397207708399179);
  assert.equal(result.distance, result.steps.sums[result.steps.sums.length - 1] - result.limit);
  // After 49995 positive and 24997 negative terms the logarithm and -1/(4m)
  // cancel; the theory puts the sum 2.5e-11 below the limit.
  assert.ok(Math.abs(result.predictedDistance + 2.5005e-11) < 1e-15, String(result.predictedDistance));
  assert.ok(Math.abs(result.distance - result.predictedDistance) < 1e-13, String(result.distance));
  assert.ok(Number.isNaN(result.target) && Number.isNaN(result.tolerance));
});

test('runPattern refuses a text that is not a pattern, and makes no file', () => {
  assert.equal(core.run('1', '1', '.').ok, true);
  const result = core.runPattern('1.5:2');
  assert.equal(result.ok, false);
  assert.equal(result.failureText, "'1.5:2' is not a pattern P:Q of whole numbers from 1 to 1000.");
  assert.equal(result.files[DOCUMENT], null);
  assert.equal(result.files[SUMMARY], null);
  assert.equal(result.pattern, null);
  assert.ok(Number.isNaN(result.limit) && Number.isNaN(result.predictedDistance) && Number.isNaN(result.distance));
  assert.equal(result.steps.indices.length, 0);
  assert.equal(result.ending, '');
});

test('runBetween gives the walk, the turns, the late sums and the bound', () => {
  const result = core.runBetween('-1', '1', '.');
  assert.equal(result.ok, true);
  assert.equal(result.failureText, '');
  assert.equal(result.summary, '   input=-1.000000000  suma=-0.357365176   liczba wyrazow:56112');
  assert.ok(
    text(result.files[DOCUMENT]).startsWith(
      PREAMBLE +
        '$\\alpha= -1.000000000,\\ \\beta=  1.000000000$\r\n\r\n$$\r\n' +
        '\\liminf S_n=\\alpha,\\ \\limsup S_n=\\beta:\\quad\r\n{1 \\over 1}+{1 \\over 3}+',
    ),
  );
  assert.equal(result.steps.indices.length, 56111);
  assert.equal(result.ending, 'negative-terms-used-up');
  assert.equal(result.alpha, -1);
  assert.equal(result.beta, 1);
  assert.deepEqual(Array.from(result.turns.indices), [3, 120, 223, 6620, 12231]);
  assert.equal(result.turns.sums[0], 4 / 3);
  assert.equal(result.lowestLateSum, -0x16df122f6d0693 / 2 ** 54);
  assert.equal(result.highestLateSum, -0x13100ed0965a8a / 2 ** 54);
  assert.equal(result.overshootBound, 1 / 99990);
  assert.equal(result.unreached, 'none');
  assert.ok(Number.isNaN(result.target) && Number.isNaN(result.tolerance));
  assert.equal(core.runBetween('0', '7', '.').unreached, 'beta');
  assert.equal(core.runBetween('-7', '0', '.').unreached, 'alpha');
});

test('runBetween refuses levels out of order, and makes no file', () => {
  assert.equal(core.run('1', '1', '.').ok, true);
  const result = core.runBetween('2', '1,5', ',');
  assert.equal(result.ok, false);
  assert.equal(result.failureText, "'2' is above '1,5': ALPHA must not be above BETA.");
  assert.equal(result.files[DOCUMENT], null);
  assert.equal(result.files[SUMMARY], null);
  assert.equal(result.alpha, 2);
  assert.equal(result.beta, 1.5);
  assert.equal(result.turns.indices.length, 0);
  assert.ok(Number.isNaN(result.lowestLateSum) && Number.isNaN(result.overshootBound));
  assert.equal(result.unreached, '');
  const unread = core.runBetween('abc', '1', '.');
  assert.equal(unread.failureText, "'abc' is not a valid floating point value.");
  assert.ok(Number.isNaN(unread.alpha) && Number.isNaN(unread.beta));
  assert.throws(() => core.runBetween(0, '1', '.'), TypeError);
});
