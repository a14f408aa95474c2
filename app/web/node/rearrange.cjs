#!/usr/bin/env node
// rearrange TARGET EPSILON (or --pattern P:Q, --between ALPHA BETA) for Node.js: the command-line front end on the
// core compiled to WebAssembly (core.js beside this file). The same
// arguments, files, messages and exit codes as the native program: both
// numbers are read with the decimal separator of the locale named by LC_ALL,
// LC_NUMERIC or LANG, the two files are written into the current directory
// with the bytes the core leaves, nothing is printed on success (exit 0), a
// failure prints its text on standard error (exit 1), wrong arguments print
// the usage (exit 2).
'use strict';

const fs = require('fs');
const path = require('path');
const childProcess = require('child_process');

const RearrangeCore = require(path.join(__dirname, 'core.js'));

const USAGE =
  'usage: rearrange [--] TARGET EPSILON\n' +
  '       rearrange --help | --version\n' +
  '       rearrange --pattern P:Q\n' +
  '       rearrange --between ALPHA BETA\n' +
  'Rearranges the alternating harmonic series towards TARGET until a partial sum\n' +
  'lies within EPSILON of it, and writes sum_rearranged.tex and suma_r.txt into\n' +
  'the current directory. Both numbers are read with the decimal separator of\n' +
  'the user\'s locale. A negative TARGET needs no "--" in front; "--" ends the\n' +
  'options, and whatever follows it is read as a number.\n' +
  'With --pattern, takes P positive terms, then Q negative terms, and again,\n' +
  'until a side runs out (P and Q whole numbers from 1 to 1000), and writes the\n' +
  'same two files; the sums tend to ln 2 + 1/2 ln(P/Q).\n' +
  'With --between, takes positive terms while the sum is not above BETA, then\n' +
  'negative terms while it is not below ALPHA, and again, until a side runs out\n' +
  '(ALPHA not above BETA, both read as TARGET is), and writes the same two\n' +
  'files; the lowest and the highest sums tend to ALPHA and BETA.\n';

// The locale name the C library takes for numbers: the first of LC_ALL,
// LC_NUMERIC and LANG that is set and not empty; none is the C locale.
function numericLocaleName(environment) {
  for (const variable of ['LC_ALL', 'LC_NUMERIC', 'LANG']) {
    const value = environment[variable];
    if (value) return value;
  }
  return 'C';
}

function isTheCLocale(name) {
  return name === 'C' || name === 'POSIX' || /^C\.[^@]*$/.test(name);
}

// The decimal separator as the system's C library has it for that locale,
// asked of the system's `locale` program (which honours LOCPATH as the
// native program does); a locale that does not load gives the point there.
// Nothing when there is no such program.
function separatorFromTheSystem(name) {
  const answer = childProcess.spawnSync('locale', ['decimal_point'], {
    env: Object.assign({}, process.env, { LC_ALL: name }),
    encoding: 'buffer',
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  if (answer.error || answer.status !== 0) return null;
  let bytes = answer.stdout;
  if (bytes.length > 0 && bytes[bytes.length - 1] === 10) bytes = bytes.subarray(0, bytes.length - 1);
  return bytes;
}

// Where the system cannot be asked: the separator of the locale's language
// as the JavaScript engine knows it; a name it does not know gives the point.
function separatorOfTheLanguage(name) {
  const tag = name.replace(/[.@].*$/, '').replace(/_/g, '-');
  try {
    const parts = new Intl.NumberFormat(tag).formatToParts(1.5);
    const decimal = parts.find((part) => part.type === 'decimal');
    return Buffer.from(decimal ? decimal.value : '.', 'utf8');
  } catch {
    return Buffer.from('.'); // a language tag Intl does not know
  }
}

// The separator handed to the core: a single byte as it is, anything else
// (a separator of several bytes, none) the point, as the native program does.
function decimalSeparator(environment) {
  const name = numericLocaleName(environment);
  if (isTheCLocale(name)) return '.';
  const bytes = separatorFromTheSystem(name) || separatorOfTheLanguage(name);
  return bytes.length === 1 && bytes[0] < 0x80 ? String.fromCharCode(bytes[0]) : '.';
}

// The error code of a failed file call, in the numbering of the program's
// messages, as the native program turns the system's reports into them.
const ERROR_CODES = {
  ENOENT: 3,
  ENOTDIR: 3,
  EMFILE: 4,
  ENFILE: 4,
  EACCES: 5,
  EPERM: 5,
  EISDIR: 5,
  EROFS: 5,
  EAGAIN: 32,
  ETXTBSY: 32,
  ENOSPC: 112,
  EDQUOT: 112,
  EBADF: 6,
  ENOMEM: 8,
  ENXIO: 21,
  ENODEV: 21,
  EIO: 1117,
  EINVAL: 87,
  EPIPE: 109,
  EBUSY: 170,
  ENAMETOOLONG: 206,
  EFBIG: 223,
  ELOOP: 1921,
  EILSEQ: 123,
  EOPNOTSUPP: 50,
  EFAULT: 487,
  EINTR: 1223,
  ESTALE: 1117,
};

const IO_MESSAGES = {
  2: 'File not found',
  3: 'Invalid filename',
  4: 'Too many open files',
  5: 'File access denied',
  100: 'Read beyond end of file',
  101: 'Disk full',
  106: 'Invalid numeric input',
};

function ioFailureText(error) {
  const code = ERROR_CODES[error.code] || 31;
  return (IO_MESSAGES[code] || 'I/O error ' + code) + '.';
}

// Writes the files the run left, the document first, each replacing an
// earlier one; a file the run never created is not touched. Returns the
// failure text of a write that failed, or ''.
function writeFiles(files) {
  for (const name of [RearrangeCore.DOCUMENT, RearrangeCore.SUMMARY]) {
    if (files[name] === null) continue;
    try {
      fs.writeFileSync(name, files[name]);
    } catch (error) {
      return ioFailureText(error);
    }
  }
  return '';
}

function fail(text) {
  process.stderr.write(Buffer.from(text + '\n', 'utf8'));
  return 1;
}

// The files of a run, or its failure; returns the exit code.
function finish(result) {
  const writeFailure = writeFiles(result.files);
  if (!result.ok) return fail(result.failureText);
  if (writeFailure) return fail(writeFailure);
  return 0;
}

// A text that is not a pattern is a wrong command line: it is named, then
// the usage follows, and no file is touched.
function runByPattern(core, text) {
  if (core.readPattern(text) === null) {
    process.stderr.write(
      Buffer.from("'" + text + "' is not a pattern P:Q of whole numbers from 1 to 1000.\n" + USAGE, 'utf8'),
    );
    return 2;
  }
  return finish(core.runPattern(text));
}

// Both texts are read as the target is; alpha above beta is a wrong
// command line: it is named, then the usage follows, and no file is touched.
function runBetween(core, alphaText, betaText) {
  const result = core.runBetween(alphaText, betaText, decimalSeparator(process.env));
  if (!result.ok && result.alpha > result.beta) {
    process.stderr.write(Buffer.from(result.failureText + '\n' + USAGE, 'utf8'));
    return 2;
  }
  return finish(result);
}

async function main(argv) {
  if (argv.length === 1 && argv[0] === '--help') {
    process.stdout.write(USAGE);
    return 0;
  }
  const core = await RearrangeCore.load();
  if (argv.length === 1 && argv[0] === '--version') {
    process.stdout.write('rearrange ' + core.version() + '\n');
    return 0;
  }
  if (argv[0] === '--pattern') {
    if (argv.length !== 2) {
      process.stderr.write(USAGE);
      return 2;
    }
    return runByPattern(core, argv[1]);
  }
  if (argv[0] === '--between') {
    if (argv.length !== 3) {
      process.stderr.write(USAGE);
      return 2;
    }
    return runBetween(core, argv[1], argv[2]);
  }
  const operands = argv[0] === '--' ? argv.slice(1) : argv.slice();
  if (operands.length !== 2) {
    process.stderr.write(USAGE);
    return 2;
  }
  return finish(core.run(operands[0], operands[1], decimalSeparator(process.env)));
}

main(process.argv.slice(2)).then(
  (code) => {
    process.exitCode = code;
  },
  (error) => {
    process.stderr.write('rearrange: ' + (error && error.message ? error.message : String(error)) + '\n');
    process.exitCode = 1;
  },
);
