// Under node, the loader of emscripten 3.1.6 would fetch() the .wasm by its
// path and fail: it is handed the bytes of the file beside the script.
if (typeof process === 'object' && typeof require === 'function' && !Module['wasmBinary']) {
  Module['wasmBinary'] = require('fs').readFileSync(__filename.replace(/\.js$/, '.wasm'));
}
