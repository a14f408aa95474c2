// The worst-case run (target 0.5, tolerance 1e-13: 83971 terms, about 2 MB)
// in the WebAssembly core under node against the native core, side by side
// in one run. Round by round: five presses of the wasm core in this process,
// then one process of the native press bench (worst_case_press_bench 5: the
// same press, app/web/press.cpp, on the same in-memory files, compiled for
// this machine, five timed presses after an untimed one); each side's median
// of its five, and their ratio. Prints the medians over the rounds and the
// median of the ratios. All are processor times (user and system) of the
// presses, which a shared machine's load moves less than wall times.
//
// The wasm press is the call into the module alone; core.run adds the copies
// of both files and of the steps into JavaScript arrays, shown on a line of
// its own.
// Usage: node worst_case_web_bench.cjs CORE_DIR NATIVE_PRESS_BENCH [ROUNDS]
//   CORE_DIR            the folder of core.js, rearrange.js and rearrange.wasm (DIR/node of the web build)
//   NATIVE_PRESS_BENCH  bench/web/press_bench.cpp built natively (build/bin/worst_case_press_bench)
'use strict';

const path = require('path');
const { spawnSync } = require('child_process');

const [coreDir, nativeBench, roundsText] = process.argv.slice(2);
if (!coreDir || !nativeBench) {
  process.stderr.write('usage: node worst_case_web_bench.cjs CORE_DIR NATIVE_PRESS_BENCH [ROUNDS]\n');
  process.exit(2);
}
const rounds = Number(roundsText || 15);
const PRESSES = 5;
const RearrangeCore = require(path.resolve(coreDir, 'core.js'));

function median(values) {
  const sorted = values.slice().sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function processorMilliseconds(work) {
  const start = process.cpuUsage();
  work();
  const used = process.cpuUsage(start);
  return (used.user + used.system) / 1e3;
}

// The median of the native bench's presses in one process of its own, in ms.
function nativeRound() {
  const run = spawnSync(nativeBench, [String(PRESSES)], { encoding: 'utf8' });
  const line = /worst-case press in memory \(median processor time\)\s+([0-9.]+) ms/.exec(run.stdout || '');
  if (run.status !== 0 || !line) throw new Error('the native bench printed no time: ' + run.stdout + run.stderr);
  return Number(line[1]);
}

// The module's own press, with the typed texts already in its memory.
function modulePress(core) {
  const m = core.instance;
  const texts = ['0.5', '1e-13', '.'].map((text) => {
    const bytes = new TextEncoder().encode(text);
    const address = m._malloc(bytes.length + 1);
    m.HEAPU8.set(bytes, address);
    return [address, bytes.length];
  });
  return () => {
    if (
      m._rs_press(texts[0][0], texts[0][1], texts[1][0], texts[1][1], texts[2][0], texts[2][1]) !== 1 ||
      m._rs_step_count() !== 83970
    ) {
      throw new Error('the worst case did not run');
    }
  };
}

RearrangeCore.load().then((core) => {
  const press = modulePress(core);
  const run = () => core.run('0.5', '1e-13', '.');
  for (let i = 0; i < 10; ++i) {
    press();
    run();
  } // the engine's optimising tiers, before counting
  const web = [],
    whole = [],
    native = [],
    ratios = [];
  for (let round = 0; round < rounds; ++round) {
    const presses = [],
      runs = [];
    for (let i = 0; i < PRESSES; ++i) {
      presses.push(processorMilliseconds(press));
      runs.push(processorMilliseconds(run));
    }
    web.push(median(presses));
    whole.push(median(runs));
    native.push(nativeRound());
    ratios.push(web[round] / native[round]);
  }
  const bytes = run().files['sum_rearranged.tex'].length;
  console.log('document bytes                   ' + bytes);
  console.log('wasm press under node (median)   ' + median(web).toFixed(3) + ' ms');
  console.log(
    'core.run under node (median)     ' + median(whole).toFixed(3) + ' ms  (the press and the copies into JavaScript)',
  );
  console.log('native press (median)            ' + median(native).toFixed(3) + ' ms');
  console.log('ratio wasm press / native press  ' + median(ratios).toFixed(3) + ' (median of ' + rounds + ' rounds)');
  console.log('ratio core.run / native press    ' + median(whole.map((w, i) => w / native[i])).toFixed(3));
});
