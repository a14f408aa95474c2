/*
 * RearrangeCore: the calculation core, compiled to WebAssembly, for the page
 * and for node. A classic script: in a browser it defines the global
 * RearrangeCore; under node, require() returns the same object.
 *
 *   RearrangeCore.load({wasmBinary?, locateFile?}) -> Promise<core>
 *     Browser (a page or a worker): loads rearrange.js (the module's loader)
 *     from beside this script (in a worker: beside the worker's script)
 *     unless it is loaded already (global RearrangeModule); the loader
 *     fetches rearrange.wasm from beside itself. Node: reads rearrange.wasm
 *     beside this file. wasmBinary (ArrayBuffer or Uint8Array) takes the
 *     place of the fetch or read, and wasmModule (a compiled
 *     WebAssembly.Module) that of the fetch and the compilation; locateFile(name) -> URL or path of
 *     'rearrange.js' and 'rearrange.wasm' takes the place of "beside".
 *
 *   core.run(targetText, epsilonText, separator) -> result   (synchronous)
 *     targetText, epsilonText: the texts as typed (handed to the core as
 *     UTF-8). separator: the decimal separator to read them with, a
 *     one-character string; one whose UTF-8 form is not a single byte reads
 *     with the point. Every run starts afresh: no file of an earlier run is
 *     visible. A failure of the run is a result, never an exception.
 *     result = {
 *       ok:          true when both files were written and closed,
 *       failureText: '' when ok; otherwise exactly the text of the desktop
 *                    failure box (the message, with a '.' appended when it
 *                    is not empty and its last character is above '.'),
 *       files: {'sum_rearranged.tex': Uint8Array|null,
 *               'suma_r.txt': Uint8Array|null}
 *                    the bytes the in-memory files hold after the run (only
 *                    whole 128-byte blocks of a file a failure cut off); null
 *                    for a file the run never created. Copies: they stay
 *                    valid after later runs. Never decoded as text.
 *       summary:     the summary line without its CR LF; '' when the summary
 *                    was not written,
 *       steps: {indices: Int32Array, sums: Float64Array}
 *                    one entry per term, in walk order. indices: the term
 *                    table's index (odd i: the term 1/i, even i: -1/i, as
 *                    the walk towards the target's magnitude takes them).
 *                    sums: the running sum after each term exactly as the
 *                    walk holds it, WITH THE SIGN APPLIED: for a negative
 *                    typed target every sum is negated (exactly), as the
 *                    document shows them, so they lie around `target`; for a
 *                    target that is not below zero (-0 included) they are
 *                    the walk's sums unchanged. After a failed write the
 *                    steps end before the term whose piece failed.
 *       ending:      'crossing' (a crossing landed within the tolerance),
 *                    'positive-terms-used-up', 'negative-terms-used-up', or
 *                    '' (a failure before or during the walk),
 *       target:      the typed target as a double, with its sign (NaN when
 *                    it could not be read),
 *       tolerance:   the typed tolerance as a double (NaN when not read) }
 *     The desktop's term count (the summary's last number) is
 *     steps.indices.length + 1.
 *
 *   core.readPattern(text) -> {positiveTerms, negativeTerms} | null
 *     The pattern a text "P:Q" names: two whole numbers from 1 to 1000 in
 *     digits alone with one colon between them; null for any other text.
 *
 *   core.runPattern(patternText) -> result   (synchronous)
 *     A run by pattern: P positive terms, then Q negative terms, and again,
 *     until a side runs out. The result has the fields of run()'s (target
 *     and tolerance are NaN; the sums are the walk's own, never negated;
 *     ending is never 'crossing'), and:
 *       pattern:           {positiveTerms, negativeTerms}, null when the
 *                          text is not a pattern (then ok is false, no file
 *                          is made and failureText is "'<text>' is not a
 *                          pattern P:Q of whole numbers from 1 to 1000."),
 *       limit:             ln 2 + 1/2 ln(P/Q), correctly rounded, as the
 *                          run gives it back (NaN unless ok),
 *       predictedDistance: the final sum minus the limit as the theory
 *                          gives it for the terms used (NaN unless ok),
 *       distance:          the final sum minus the limit, as the run made
 *                          it (NaN unless ok).
 *
 *   core.endings() -> the endings a walk can have, as the core names them
 *     (result.ending is one of them or ''); the same list as
 *     RearrangeCore.ENDINGS.
 *
 *   core.runBetween(alphaText, betaText, separator) -> result   (synchronous)
 *     A run between two values: positive terms while the sum is not above
 *     beta, then negative terms while it is not below alpha, and again,
 *     until a side runs out. Both texts are read as run() reads the target,
 *     alpha first. The result has the fields of run()'s (target and
 *     tolerance are NaN; the sums are the walk's own, never negated; ending
 *     is never 'crossing'), and:
 *       alpha, beta:       the levels read (NaN when not read); when both
 *                          were read and alpha > beta, ok is false, no file
 *                          is made and failureText is "'<alpha text>' is
 *                          above '<beta text>': ALPHA must not be above BETA.",
 *       turns: {indices: Int32Array, sums: Float64Array}
 *                          each turn in walk order: the term that took the
 *                          sum past its level (odd index: above beta, even:
 *                          below alpha) and the sum after it,
 *       lowestLateSum, highestLateSum:
 *                          the lowest and the highest sum over the last
 *                          tenth of the terms (NaN unless ok),
 *       overshootBound:    the theory's bound for a turn's overshoot, the
 *                          last term's magnitude (NaN unless ok),
 *       unreached:         'alpha' or 'beta', the level the walk was heading
 *                          for when its side ran out and had never gone
 *                          past; 'none'; '' unless ok.
 *
 *   core.version() -> the project's version, '1.0.0' for instance.
 *
 *   core.largestReachableMagnitude() -> the sum of every positive term a walk
 *     may take, as the walk adds them: a target of larger magnitude ends with
 *     'positive-terms-used-up'.
 *
 *   RearrangeCore.DOCUMENT, RearrangeCore.SUMMARY: the two files' names, the
 *   keys of result.files. RearrangeCore.ENDINGS: the endings a walk can
 *   have, for code that has no core loaded. RearrangeCore.asciiText(bytes): ASCII
 *   bytes (a Uint8Array) as a string, as the summary line is made.
 */
(function (root, makeRearrangeCore) {
  'use strict';
  if (typeof module === 'object' && module.exports) {
    module.exports = makeRearrangeCore(root, true);
  } else {
    root.RearrangeCore = makeRearrangeCore(root, false);
  }
})(typeof globalThis !== 'undefined' ? globalThis : this, function (root, inNode) {
  'use strict';

  var DOCUMENT = 'sum_rearranged.tex';
  var SUMMARY = 'suma_r.txt';
  // The endings' names for whatever has no core loaded (the page's texts).
  // A loaded core names its own (app/web/ending_names.h) and results take
  // those; core_js_test.cjs checks that the two lists are the same.
  var ENDINGS = ['crossing', 'positive-terms-used-up', 'negative-terms-used-up'];

  // Where this script itself was loaded from, for what lies beside it.
  var ownUrl = !inNode && typeof document !== 'undefined' && document.currentScript ? document.currentScript.src : '';

  function besideThisScript(name) {
    if (inNode) return require('path').join(__dirname, name);
    return ownUrl ? new URL(name, ownUrl).href : name;
  }

  function locate(options, name) {
    return options.locateFile ? options.locateFile(name) : besideThisScript(name);
  }

  // The loader's factory: required under node, imported in a worker, a
  // script element in a page.
  function loadFactory(options) {
    if (inNode) return Promise.resolve(require(locate(options, 'rearrange.js')));
    if (typeof root.RearrangeModule === 'function') return Promise.resolve(root.RearrangeModule);
    if (typeof document === 'undefined' && typeof importScripts === 'function') {
      try {
        importScripts(locate(options, 'rearrange.js'));
      } catch (error) {
        return Promise.reject(
          new Error('rearrange.js could not be loaded: ' + (error && error.message ? error.message : error)),
        );
      }
      return typeof root.RearrangeModule === 'function'
        ? Promise.resolve(root.RearrangeModule)
        : Promise.reject(new Error('rearrange.js did not define RearrangeModule'));
    }
    return new Promise(function (resolve, reject) {
      var script = document.createElement('script');
      script.src = locate(options, 'rearrange.js');
      script.onload = function () {
        if (typeof root.RearrangeModule === 'function') resolve(root.RearrangeModule);
        else reject(new Error('rearrange.js did not define RearrangeModule'));
      };
      script.onerror = function () {
        reject(new Error('rearrange.js could not be loaded from ' + script.src));
      };
      document.head.appendChild(script);
    });
  }

  function moduleOptions(options) {
    var made = {};
    if (options.wasmBinary) {
      made.wasmBinary = options.wasmBinary;
    } else if (inNode && !options.wasmModule) {
      // emscripten 3.1.6 would fetch() a path under node 18 and later, and fail.
      made.wasmBinary = require('fs').readFileSync(locate(options, 'rearrange.wasm'));
    }
    if (options.locateFile) {
      made.locateFile = function (name) {
        return options.locateFile(name);
      };
    }
    if (options.wasmModule) {
      // Compiled already (a WebAssembly.Module): only instantiated here.
      made.instantiateWasm = function (imports, receiveInstance) {
        WebAssembly.instantiate(options.wasmModule, imports).then(function (instance) {
          receiveInstance(instance, options.wasmModule);
        });
        return {};
      };
    }
    return made;
  }

  var encoder = new TextEncoder();

  // The failure text is UTF-8 from the core, decoded as the desktop window
  // decodes it; only this text and the summary line become strings.
  var failureDecoder = new TextDecoder('utf-8');

  function Core(instance) {
    this.instance = instance;
    instance._rs_start_up();
    this.endingNames = endingNamesOf(instance);
  }

  // A NUL-terminated ASCII text in the module's memory.
  function cText(instance, address) {
    var end = address;
    while (instance.HEAPU8[end] !== 0) ++end;
    return asciiText(instance.HEAPU8.subarray(address, end));
  }

  // The core's names of the endings, in its order: a result's ending is a
  // place in this list.
  function endingNamesOf(instance) {
    var names = [];
    var address = instance._rs_ending_name(0);
    while (address !== 0) {
      names.push(cText(instance, address));
      address = instance._rs_ending_name(names.length);
    }
    return names;
  }

  // Copies a string's UTF-8 bytes into the module's memory; returns the address.
  function copyIn(instance, bytes) {
    var address = instance._malloc(bytes.length + 1);
    if (!address) throw new Error('the core has no memory left for a typed text');
    instance.HEAPU8.set(bytes, address);
    return address;
  }

  function copyOut(instance, address, length) {
    return instance.HEAPU8.slice(address, address + length);
  }

  function fileBytes(instance, which) {
    var length = instance._rs_file_length(which);
    if (length < 0) return null;
    return copyOut(instance, instance._rs_file_bytes(which), length);
  }

  // ASCII bytes as a string (the summary line, a piece of the document to
  // show on screen); built in slices, as one call takes only so many arguments.
  function asciiText(bytes) {
    var text = '';
    for (var at = 0; at < bytes.length; at += 8192) {
      text += String.fromCharCode.apply(null, bytes.subarray(at, Math.min(bytes.length, at + 8192)));
    }
    return text;
  }

  // The one line of the summary, without CR LF: the bytes are ASCII.
  function summaryLine(bytes) {
    if (bytes === null) return '';
    var end = bytes.length;
    if (end >= 2 && bytes[end - 2] === 13 && bytes[end - 1] === 10) end -= 2;
    return asciiText(bytes.subarray(0, end));
  }

  function separatorBytes(separator) {
    if (typeof separator !== 'string') throw new TypeError('the separator must be a string');
    return encoder.encode(separator);
  }

  // Calls the core with the texts' UTF-8 bytes in its memory, as address and
  // length each; returns what the call returns.
  function withTextsIn(m, texts, call) {
    var addresses = [];
    try {
      for (var i = 0; i < texts.length; ++i) addresses.push(copyIn(m, texts[i]));
      return call(addresses);
    } finally {
      for (var j = 0; j < addresses.length; ++j) m._free(addresses[j]);
    }
  }

  // The endings the core names, in its order (as RearrangeCore.ENDINGS).
  Core.prototype.endings = function () {
    return this.endingNames.slice();
  };

  Core.prototype.run = function (targetText, epsilonText, separator) {
    if (typeof targetText !== 'string' || typeof epsilonText !== 'string') {
      throw new TypeError('the typed texts must be strings');
    }
    var m = this.instance;
    var texts = [encoder.encode(targetText), encoder.encode(epsilonText), separatorBytes(separator)];
    var ok = withTextsIn(m, texts, function (addresses) {
      return (
        m._rs_press(addresses[0], texts[0].length, addresses[1], texts[1].length, addresses[2], texts[2].length) === 1
      );
    });
    return lastResult(this, ok);
  };

  // A pattern as the core numbers it, P * 1024 + Q; 0 for none.
  function patternOf(number) {
    return number > 0 ? { positiveTerms: Math.floor(number / 1024), negativeTerms: number % 1024 } : null;
  }

  Core.prototype.readPattern = function (text) {
    if (typeof text !== 'string') throw new TypeError('the pattern text must be a string');
    var m = this.instance;
    var bytes = encoder.encode(text);
    return patternOf(
      withTextsIn(m, [bytes], function (addresses) {
        return m._rs_read_pattern(addresses[0], bytes.length);
      }),
    );
  };

  Core.prototype.runPattern = function (patternText) {
    if (typeof patternText !== 'string') throw new TypeError('the pattern text must be a string');
    var m = this.instance;
    var bytes = encoder.encode(patternText);
    var ok = withTextsIn(m, [bytes], function (addresses) {
      return m._rs_press_pattern(addresses[0], bytes.length) === 1;
    });
    var result = lastResult(this, ok);
    var sums = result.steps.sums;
    result.pattern = patternOf(m._rs_pattern());
    result.limit = m._rs_limit();
    result.predictedDistance = ok ? m._rs_predicted_distance() : NaN;
    result.distance = ok && sums.length > 0 ? sums[sums.length - 1] - result.limit : NaN;
    return result;
  };

  var UNREACHED = ['none', 'alpha', 'beta'];

  Core.prototype.runBetween = function (alphaText, betaText, separator) {
    if (typeof alphaText !== 'string' || typeof betaText !== 'string') {
      throw new TypeError('the typed texts must be strings');
    }
    var m = this.instance;
    var texts = [encoder.encode(alphaText), encoder.encode(betaText), separatorBytes(separator)];
    var ok = withTextsIn(m, texts, function (addresses) {
      return (
        m._rs_press_between(
          addresses[0],
          texts[0].length,
          addresses[1],
          texts[1].length,
          addresses[2],
          texts[2].length,
        ) === 1
      );
    });
    var result = lastResult(this, ok);
    var count = m._rs_turn_count();
    var indices = new Int32Array(count);
    var sums = new Float64Array(count);
    if (count > 0) {
      indices.set(m.HEAP32.subarray(m._rs_turn_indices() >> 2, (m._rs_turn_indices() >> 2) + count));
      sums.set(m.HEAPF64.subarray(m._rs_turn_sums() >> 3, (m._rs_turn_sums() >> 3) + count));
    }
    var unreached = m._rs_unreached();
    result.alpha = m._rs_alpha();
    result.beta = m._rs_beta();
    result.turns = { indices: indices, sums: sums };
    result.lowestLateSum = m._rs_lowest_late_sum();
    result.highestLateSum = m._rs_highest_late_sum();
    result.overshootBound = m._rs_overshoot_bound();
    result.unreached = unreached >= 0 ? UNREACHED[unreached] : '';
    return result;
  };

  // The result of the last press, read from the core.
  function lastResult(core, ok) {
    var m = core.instance;
    // The memory may have grown during the run: HEAP views are taken afresh.
    var count = m._rs_step_count();
    var indices = new Int32Array(count);
    var sums = new Float64Array(count);
    if (count > 0) {
      indices.set(m.HEAP32.subarray(m._rs_step_indices() >> 2, (m._rs_step_indices() >> 2) + count));
      sums.set(m.HEAPF64.subarray(m._rs_step_sums() >> 3, (m._rs_step_sums() >> 3) + count));
    }
    var documentBytes = fileBytes(m, 0);
    var summaryBytes = fileBytes(m, 1);
    var files = {};
    files[DOCUMENT] = documentBytes;
    files[SUMMARY] = summaryBytes;
    var ending = m._rs_ending();
    return {
      ok: ok,
      failureText: ok ? '' : failureDecoder.decode(copyOut(m, m._rs_failure_text(), m._rs_failure_text_length())),
      files: files,
      summary: summaryLine(summaryBytes),
      steps: { indices: indices, sums: sums },
      ending: ending >= 0 ? core.endingNames[ending] : '',
      target: m._rs_target(),
      tolerance: m._rs_tolerance(),
    };
  }

  function load(options) {
    options = options || {};
    return loadFactory(options)
      .then(function (factory) {
        return factory(moduleOptions(options));
      })
      .then(function (instance) {
        return new Core(instance);
      });
  }

  // The sum of every positive term a walk may take: the largest target
  // magnitude it can reach before the positive terms are used up.
  Core.prototype.largestReachableMagnitude = function () {
    return this.instance._rs_largest_reachable_magnitude();
  };

  Core.prototype.version = function () {
    var m = this.instance;
    return failureDecoder.decode(copyOut(m, m._rs_version(), m._rs_version_length()));
  };

  return {
    load: load,
    DOCUMENT: DOCUMENT,
    SUMMARY: SUMMARY,
    ENDINGS: ENDINGS.slice(),
    asciiText: asciiText,
  };
});
