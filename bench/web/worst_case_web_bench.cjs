// The worst-case run (target 0.5, tolerance 1e-13: 83971 terms, about 2 MB)
// in the WebAssembly core under node against the native core, side by side
// in one run: round by round, one press of core.run in this process, then
// one round of the native press bench (worst_case_press_bench 1: the same
// press on the same in-memory files, compiled for this machine and timed
// inside its own process after one untimed press). Prints both medians and
// the median of the ratios round by round. Both are processor times (user
// and system) of the press, which a shared machine's load moves less than
// wall times.
// Usage: node worst_case_web_bench.cjs CORE_DIR NATIVE_PRESS_BENCH [ROUNDS]
//   CORE_DIR            the folder of core.js, rearrange.js and rearrange.wasm (DIR/node of the web build)
//   NATIVE_PRESS_BENCH  bench/web/press_bench.cpp built natively (DIR/host/bin/worst_case_press_bench)
'use strict';

const path = require('path');
const { spawnSync } = require('child_process');

const [coreDir, nativeBench, roundsText] = process.argv.slice(2);
if (!coreDir || !nativeBench) {
  process.stderr.write('usage: node worst_case_web_bench.cjs CORE_DIR NATIVE_PRESS_BENCH [ROUNDS]\n');
  process.exit(2);
}
const rounds = Number(roundsText || 15);
const RearrangeCore = require(path.resolve(coreDir, 'core.js'));

function median(values) {
  const sorted = values.slice().sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// One timed round of the native core inside its own process, in ms.
function nativeRound() {
  const run = spawnSync(nativeBench, ['1'], { encoding: 'utf8' });
  const line = /worst-case press in memory \(median processor time\)\s+([0-9.]+) ms/.exec(run.stdout || '');
  if (run.status !== 0 || !line) throw new Error('the native bench printed no time: ' + run.stdout + run.stderr);
  return Number(line[1]);
}

function webRound(core) {
  const start = process.cpuUsage();
  const result = core.run('0.5', '1e-13', '.');
  const used = process.cpuUsage(start);
  const ms = (used.user + used.system) / 1e3;
  if (!result.ok || result.steps.indices.length !== 83970) throw new Error('the worst case did not run: ' + result.failureText);
  return ms;
}

RearrangeCore.load().then((core) => {
  webRound(core);  // compiles the hot code before the rounds are counted
  const web = [], native = [], ratios = [];
  for (let round = 0; round < rounds; ++round) {
    web.push(webRound(core));
    native.push(nativeRound());
    ratios.push(web[round] / native[round]);
  }
  const bytes = core.run('0.5', '1e-13', '.').files['sum_rearranged.tex'].length;
  console.log('document bytes              ' + bytes);
  console.log('wasm core under node (median) ' + median(web).toFixed(3) + ' ms');
  console.log('native core (median)          ' + median(native).toFixed(3) + ' ms');
  console.log('ratio wasm / native           ' + median(ratios).toFixed(3) + ' (median of ' + rounds + ' rounds)');
});
