// ESLint's rules for the project's JavaScript, run from the project root by
// scripts/lint.sh (eslint --config app/web/eslint.config.mjs), so that the
// file patterns below are paths from the root. The recommended rules, with
// each file's globals: node's for the scripts that node runs, the
// browser's for the page.
import js from '@eslint/js';
import globals from 'globals';

export default [
  { ignores: ['**/node_modules/**', 'build/**', 'build-*/**'] },
  js.configs.recommended,
  {
    rules: {
      // An unused argument keeps a callback's shape readable.
      'no-unused-vars': ['error', { args: 'none' }],
    },
  },
  {
    files: ['**/*.cjs'],
    languageOptions: { sourceType: 'commonjs', globals: { ...globals.node } },
  },
  {
    files: ['**/*.mjs'],
    languageOptions: { sourceType: 'module', globals: { ...globals.node } },
  },
  {
    // The functions these node scripts hand to the browser (page.evaluate)
    // run in the page.
    files: ['tests/web/**/*.cjs', 'bench/web/page_bench.cjs'],
    languageOptions: {
      globals: {
        window: 'readonly',
        document: 'readonly',
        location: 'readonly',
        caches: 'readonly',
        getComputedStyle: 'readonly',
        MutationObserver: 'readonly',
        requestAnimationFrame: 'readonly',
        createImageBitmap: 'readonly',
        OffscreenCanvas: 'readonly',
      },
    },
  },
  {
    // The page's ES modules, with the libraries the page loads beside them
    // (the core's names, KaTeX, uPlot).
    files: ['app/web/page/**/*.js'],
    languageOptions: {
      sourceType: 'module',
      globals: { ...globals.browser, RearrangeCore: 'readonly', katex: 'readonly', uPlot: 'readonly' },
    },
  },
  {
    // The page's classic scripts: the one that starts the core, and the
    // worker and the service worker, which load theirs with importScripts.
    files: ['app/web/page/start.js', 'app/web/page/core_worker.js', 'app/web/page/sw.js'],
    languageOptions: {
      sourceType: 'script',
      globals: { ...globals.browser, ...globals.worker, ...globals.serviceworker, RearrangeCore: 'readonly' },
    },
  },
  {
    // The core's script runs in the page and under node (require()).
    files: ['app/web/core.js'],
    languageOptions: {
      sourceType: 'script',
      globals: { ...globals.browser, ...globals.worker, ...globals.node, RearrangeModule: 'readonly' },
    },
  },
  {
    // Put in front of emscripten's loader, whose Module it sets up, under node.
    files: ['tests/wasm/node_wasm_binary.js'],
    languageOptions: { sourceType: 'script', globals: { ...globals.node, Module: 'writable' } },
  },
];
