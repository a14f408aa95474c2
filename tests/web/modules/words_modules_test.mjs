// The page's words, one file per language (app/web/page/words/): every
// key in every language, the same placeholders, each count's plural forms,
// sentences with a count as they read for 0, 1, 2, 5, 12, 22 and 1000, the
// language switch built from the list, and a language added as
// docs/DEVELOPING.md says.
//   node --test tests/web/modules/
import assert from 'node:assert/strict';
import { test } from 'node:test';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { CATALOGUES, ENGLISH } from '../../../app/web/page/words/languages.js';
import { formsOf, isPlural, placeholdersOf, pluralCategoriesOf } from '../../../app/web/page/words/messages.js';
import { wordsFor } from '../../../app/web/page/texts.js';
import { viewTexts } from '../../../app/web/page/view_texts.js';
import { switchOptions, fillTheLanguageSwitch } from '../../../app/web/page/language_switch.js';

const HERE = path.dirname(fileURLToPath(import.meta.url));
const PAGE = path.join(HERE, '../../../app/web/page');

// What is wrong with a language's words against English's, one line each:
// a key missing or extra, a text of another kind, a placeholder used
// differently, a plural form missing or one the language has no category
// for.
function problemsOf(catalogue, english = ENGLISH) {
  const problems = [];
  const sorted = (names) => [...names].sort().join(' ');
  for (const key of Object.keys(english.texts)) {
    if (!(key in catalogue.texts)) problems.push(key + ': missing');
  }
  for (const [key, text] of Object.entries(catalogue.texts)) {
    const model = english.texts[key];
    if (model === undefined) {
      problems.push(key + ': not a key of English');
      continue;
    }
    if (isPlural(model) !== isPlural(text)) {
      problems.push(key + ': ' + (isPlural(model) ? 'has no plural forms' : 'has plural forms'));
      continue;
    }
    if (!isPlural(text) && typeof text !== 'string') {
      problems.push(key + ': neither a text nor plural forms');
      continue;
    }
    const expected = sorted(placeholdersOf(formsOf(model)[0]));
    if (isPlural(text)) {
      if (text.plural !== model.plural)
        problems.push(key + ': counts {' + text.plural + '}, not {' + model.plural + '}');
      const categories = pluralCategoriesOf(catalogue.language);
      const forms = Object.keys(text).filter((name) => name !== 'plural');
      if (sorted(forms) !== sorted(categories)) {
        problems.push(key + ': forms ' + sorted(forms) + ', the language has ' + sorted(categories));
      }
    }
    for (const form of formsOf(text)) {
      if (typeof form !== 'string' || form === '') problems.push(key + ': an empty form');
      else if (sorted(placeholdersOf(form)) !== expected) {
        problems.push(key + ': {' + sorted(placeholdersOf(form)) + '} where English has {' + expected + '}');
      }
    }
  }
  return problems;
}

test('every language has every text, with the placeholders and the plural forms it needs', async (t) => {
  for (const catalogue of CATALOGUES) {
    await t.test(catalogue.language, () => assert.deepEqual(problemsOf(catalogue), []));
  }
  await t.test('English uses the same placeholders in every form of a text', () => {
    for (const [key, text] of Object.entries(ENGLISH.texts)) {
      const [first, ...rest] = formsOf(text).map((form) => placeholdersOf(form).sort().join(' '));
      for (const other of rest) assert.equal(other, first, key);
    }
  });
  await t.test('the check finds what is wrong', () => {
    const german = CATALOGUES.find((catalogue) => catalogue.language === 'de');
    const polish = CATALOGUES.find((catalogue) => catalogue.language === 'pl');
    const cases = [
      ['a missing key', german, (texts) => delete texts.title, ['title: missing']],
      ['an extra key', german, (texts) => (texts.titel = 'Titel'), ['titel: not a key of English']],
      [
        'a placeholder renamed',
        german,
        (texts) => (texts.coreFailed = 'Fehler: {meldung}'),
        ['coreFailed: {meldung} where English has {message}'],
      ],
      [
        'a placeholder left out of one form',
        polish,
        (texts) => (texts.bytes = { ...texts.bytes, few: '(bajty)' }),
        ['bytes: {} where English has {count}'],
      ],
      [
        'a plural form missing',
        polish,
        (texts) => (texts.done = { plural: 'terms', one: '{terms} wyraz', other: '{terms} wyrazów' }),
        ['done: forms one other, the language has few many one other'],
      ],
      [
        'a count as plain text',
        german,
        (texts) => (texts.done = 'Fertig: {terms} Glieder.'),
        ['done: has no plural forms'],
      ],
    ];
    for (const [name, catalogue, spoil, expected] of cases) {
      const texts = { ...catalogue.texts };
      spoil(texts);
      assert.deepEqual(problemsOf({ ...catalogue, texts }), expected, name);
    }
  });
});

// Sentences with a count, as each language says them, for the counts the
// plural rules tell apart: Polish one (1), few (2, 22), many (0, 5, 12,
// 1000); German and English one (1) and other.
const COUNTS = [0, 1, 2, 5, 12, 22, 1000];
const SAID = {
  'en done': [
    'Done: 0 terms written. The result is below.',
    'Done: 1 term written. The result is below.',
    'Done: 2 terms written. The result is below.',
    'Done: 5 terms written. The result is below.',
    'Done: 12 terms written. The result is below.',
    'Done: 22 terms written. The result is below.',
    'Done: 1\u202f000 terms written. The result is below.',
  ],
  'de done': [
    'Fertig: 0 Glieder geschrieben. Das Ergebnis steht unten.',
    'Fertig: 1 Glied geschrieben. Das Ergebnis steht unten.',
    'Fertig: 2 Glieder geschrieben. Das Ergebnis steht unten.',
    'Fertig: 5 Glieder geschrieben. Das Ergebnis steht unten.',
    'Fertig: 12 Glieder geschrieben. Das Ergebnis steht unten.',
    'Fertig: 22 Glieder geschrieben. Das Ergebnis steht unten.',
    'Fertig: 1\u202f000 Glieder geschrieben. Das Ergebnis steht unten.',
  ],
  'pl done': [
    'Gotowe: zapisano 0 wyrazów. Wynik jest poniżej.',
    'Gotowe: zapisano 1 wyraz. Wynik jest poniżej.',
    'Gotowe: zapisano 2 wyrazy. Wynik jest poniżej.',
    'Gotowe: zapisano 5 wyrazów. Wynik jest poniżej.',
    'Gotowe: zapisano 12 wyrazów. Wynik jest poniżej.',
    'Gotowe: zapisano 22 wyrazy. Wynik jest poniżej.',
    'Gotowe: zapisano 1\u202f000 wyrazów. Wynik jest poniżej.',
  ],
  // The pattern's row: two counts, each agreeing with its own word.
  'de pattern n:1': [
    '0:1 (0 positive, dann 1 negatives)',
    '1:1 (1 positives, dann 1 negatives)',
    '2:1 (2 positive, dann 1 negatives)',
    '5:1 (5 positive, dann 1 negatives)',
    '12:1 (12 positive, dann 1 negatives)',
    '22:1 (22 positive, dann 1 negatives)',
    '1000:1 (1000 positive, dann 1 negatives)',
  ],
  'pl pattern 1:n': [
    '1:0 (1 dodatni, potem 0 ujemnych)',
    '1:1 (1 dodatni, potem 1 ujemny)',
    '1:2 (1 dodatni, potem 2 ujemne)',
    '1:5 (1 dodatni, potem 5 ujemnych)',
    '1:12 (1 dodatni, potem 12 ujemnych)',
    '1:22 (1 dodatni, potem 22 ujemne)',
    '1:1000 (1 dodatni, potem 1000 ujemnych)',
  ],
  'pl runs': [
    'brak serii',
    '1 seria: najdłuższa 7, najkrótsza 3, ostatnia 4',
    '2 serie: najdłuższa 7, najkrótsza 3, ostatnia 4',
    '5 serii: najdłuższa 7, najkrótsza 3, ostatnia 4',
    '12 serii: najdłuższa 7, najkrótsza 3, ostatnia 4',
    '22 serie: najdłuższa 7, najkrótsza 3, ostatnia 4',
    '1\u202f000 serii: najdłuższa 7, najkrótsza 3, ostatnia 4',
  ],
  'de runs': [
    'kein Abschnitt',
    '1 Abschnitt: längster 7, kürzester 3, letzter 4',
    '2 Abschnitte: längster 7, kürzester 3, letzter 4',
    '5 Abschnitte: längster 7, kürzester 3, letzter 4',
    '12 Abschnitte: längster 7, kürzester 3, letzter 4',
    '22 Abschnitte: längster 7, kürzester 3, letzter 4',
    '1\u202f000 Abschnitte: längster 7, kürzester 3, letzter 4',
  ],
  // Counts are written grouped here too (1 000, with a narrow space).
  'pl bytes': ['(0 bajtów)', '(1 bajt)', '(2 bajty)', '(5 bajtów)', '(12 bajtów)', '(22 bajty)', '(1\u202f000 bajtów)'],
  'en bytes': ['(0 bytes)', '(1 byte)', '(2 bytes)', '(5 bytes)', '(12 bytes)', '(22 bytes)', '(1\u202f000 bytes)'],
  'pl sign changes': [
    '0 zmian znaku',
    '1 zmiana znaku',
    '2 zmiany znaku',
    '5 zmian znaku',
    '12 zmian znaku',
    '22 zmiany znaku',
    '1\u202f000 zmian znaku',
  ],
  'pl characters left out': [
    ' [… pominięto 0 znaków …] ',
    ' [… pominięto 1 znak …] ',
    ' [… pominięto 2 znaki …] ',
    ' [… pominięto 5 znaków …] ',
    ' [… pominięto 12 znaków …] ',
    ' [… pominięto 22 znaki …] ',
    ' [… pominięto 1\u202f000 znaków …] ',
  ],
};

// How each sentence is asked of the page's words, for a count.
const ASKED = {
  done: (language, count) => wordsFor(language, ',').done(count),
  'pattern n:1': (language, count) =>
    wordsFor(language, ',').pattern.resultRows({ positiveTerms: count, negativeTerms: 1 }, 'x', 1, 0, 0)[0][1],
  'pattern 1:n': (language, count) =>
    wordsFor(language, ',').pattern.resultRows({ positiveTerms: 1, negativeTerms: count }, 'x', 1, 0, 0)[0][1],
  runs: (language, count) => {
    const runs = { runs: count, longest: 7, shortest: 3, last: 4 };
    const walk = { terms: 9, positive: 5, negative: 4, crossings: 2, finalSum: 1, distance: 0, tolerance: 1 };
    return wordsFor(language, ',').counterRows({ ...walk, positiveRuns: runs, negativeRuns: runs })[4][1];
  },
  bytes: (language, count) => wordsFor(language, ',').bytes(count),
  'sign changes': (language, count) =>
    viewTexts(language).changeCount(String(count).replace(/\B(?=(\d{3})+$)/, '\u202f')),
  'characters left out': (language, count) => wordsFor(language, ',').leftOut(count),
};

test('a sentence with a count agrees with it', async (t) => {
  for (const [name, expected] of Object.entries(SAID)) {
    const [language, ...sentence] = name.split(' ');
    await t.test(name, () => {
      assert.deepEqual(
        COUNTS.map((count) => ASKED[sentence.join(' ')](language, count)),
        expected,
      );
    });
  }
});

test("the plots' caption agrees with its counts of sign changes and exact zeros", async (t) => {
  const window = {
    from: '1',
    to: '9',
    terms: '9',
    whole: false,
    low: '0',
    high: '1',
    target: '0,5',
    tolerance: '0,1',
    near: '0,01',
    far: '0,5',
  };
  const cases = [
    ['en', 1, 0, /\. 1 sign change in this part\.$/],
    ['en', 22, 1, /; 1 exact zero marked at the foot\. 22 sign changes in this part\.$/],
    ['de', 5, 2, /; 2 Abstände genau null, am Fuß markiert\. 5 Vorzeichenwechsel in diesem Bereich\.$/],
    ['pl', 1, 1, /; 1 odległość równa zeru, zaznaczona u dołu\. W tym zakresie jest 1 zmiana znaku\.$/],
    ['pl', 22, 3, /; 3 odległości równe zeru, zaznaczone u dołu\. W tym zakresie są 22 zmiany znaku\.$/],
    ['pl', 12, 5, /; 5 odległości równych zeru, zaznaczonych u dołu\. W tym zakresie jest 12 zmian znaku\.$/],
    ['pl', 1000, 0, /linią poziomą na wysokości epsilon\. W tym zakresie jest 1\u202f000 zmian znaku\.$/],
  ];
  for (const [language, changes, zeros, expected] of cases) {
    await t.test(language + ': ' + changes + ' changes, ' + zeros + ' zeros', () => {
      const written = String(changes).replace(/\B(?=(\d{3})+$)/, '\u202f');
      const caption = viewTexts(language).caption({ ...window, changes: written, zeros });
      assert.match(caption, expected);
      // A run by pattern's caption says the same of its counts.
      const pattern = wordsFor(language, ',').pattern.caption({ ...window, changes: written, zeros });
      assert.match(pattern, expected.source.includes('epsilon') ? /zmian znaku\.$/ : expected);
    });
  }
});

test("the page's hand-written English in index.html is English's words", () => {
  const html = fs.readFileSync(path.join(PAGE, 'index.html'), 'utf8');
  const english = wordsFor('en', '.').static;
  const seen = [];
  for (const tag of html.matchAll(/<[a-z][^>]*>/g)) {
    const text = /data-text="(\w+)"/.exec(tag[0]);
    if (text) {
      const after = html.slice(tag.index + tag[0].length);
      const written = after.slice(0, after.indexOf('<')).replace(/\s+/g, ' ').trim();
      assert.equal(written, english[text[1]], text[1]);
      seen.push(text[1]);
    }
    const label = /data-text-aria-label="(\w+)"/.exec(tag[0]);
    if (label) {
      assert.equal(/\saria-label="([^"]*)"/.exec(tag[0])[1], english[label[1]], label[1]);
      seen.push(label[1]);
    }
  }
  assert.ok(seen.includes('intro2') && seen.includes('sumPlot') && seen.length > 40, String(seen));
});

test('no German or Polish outside the files of words', () => {
  // start.js's sentence for a page opened from a file is the one
  // exception: the browser runs no module from a file.
  const outside = (folder) =>
    fs.readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
      const file = path.join(folder, entry.name);
      if (entry.isDirectory()) return entry.name === 'words' ? [] : outside(file);
      return /\.(js|html|css|webmanifest)$/.test(entry.name) && entry.name !== 'start.js' ? [file] : [];
    });
  const files = outside(PAGE);
  assert.ok(files.some((file) => file.endsWith('page.js')));
  for (const file of files) {
    const letters = fs.readFileSync(file, 'utf8').match(/[äöüßÄÖÜąęłńśźżćóĄĘŁŃŚŹŻĆÓ„]/g);
    assert.equal(letters, null, path.relative(PAGE, file));
  }
});

// A fake document's select element, enough for the switch to be filled.
function fakeSelect() {
  const ownerDocument = { createElement: (name) => ({ name }) };
  return {
    ownerDocument,
    children: [],
    value: '',
    replaceChildren(...children) {
      this.children = children;
    },
  };
}

test('the language switch is built from the list of languages', () => {
  const options = switchOptions(CATALOGUES);
  assert.deepEqual(options, [
    { value: 'en', label: 'English', lang: 'en' },
    { value: 'de', label: 'Deutsch', lang: 'de' },
    { value: 'pl', label: 'Polski', lang: 'pl' },
  ]);
  const select = fakeSelect();
  fillTheLanguageSwitch(select, options, 'pl');
  assert.deepEqual(
    select.children.map((option) => [option.name, option.value, option.lang, option.textContent]),
    [
      ['option', 'en', 'en', 'English'],
      ['option', 'de', 'de', 'Deutsch'],
      ['option', 'pl', 'pl', 'Polski'],
    ],
  );
  assert.equal(select.value, 'pl');
});

// The steps of docs/DEVELOPING.md, "Adding a language", on a copy of the
// page: the language's file in words/, and its entry in words/languages.js.
function pageWithALanguage(file) {
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'page-words-'));
  fs.cpSync(PAGE, copy, { recursive: true });
  const code = path.basename(file, '.js');
  fs.copyFileSync(file, path.join(copy, 'words', code + '.js'));
  const list = path.join(copy, 'words', 'languages.js');
  const before = fs.readFileSync(list, 'utf8');
  const after = before
    .replace(
      "import pl from './pl.js';\n",
      "import pl from './pl.js';\nimport " + code + " from './" + code + ".js';\n",
    )
    .replace('[en, de, pl]', '[en, de, pl, ' + code + ']');
  assert.notEqual(after, before);
  fs.writeFileSync(list, after);
  return copy;
}

test('a language added as DEVELOPING.md says is the page’s: its words, its plurals, its place in the switch', async (t) => {
  const copy = pageWithALanguage(path.join(HERE, 'fixtures', 'cs.js'));
  try {
    const load = (module) => import(pathToFileURL(path.join(copy, module)).href);
    const texts = await load('texts.js');
    const views = await load('view_texts.js');
    const list = await load('words/languages.js');
    const czech = list.CATALOGUES.find((catalogue) => catalogue.language === 'cs');
    await t.test('its file has every text', () => assert.deepEqual(problemsOf(czech, list.ENGLISH), []));
    await t.test("the browser's language chooses it", () => {
      assert.equal(texts.pageLanguageOf(['cs-CZ', 'en-US']), 'cs');
      assert.deepEqual(texts.LANGUAGES, ['en', 'de', 'pl', 'cs']);
    });
    await t.test('the page, the views and a run by pattern speak it', () => {
      const words = texts.wordsFor('cs', ',');
      assert.equal(words.language, 'cs');
      assert.equal(words.static.title, 'Riemannova věta o přerovnání řad');
      assert.equal(words.static.runByPattern, 'podle vzoru');
      assert.equal(views.viewTexts('cs-CZ').play, 'Přehrát cestu');
      assert.equal(words.static.languageLabel, 'Language', 'a text it keeps in English');
    });
    await t.test('its counts take its own plural forms', () => {
      const words = texts.wordsFor('cs', ',');
      assert.deepEqual(
        [0, 1, 2, 4, 5, 22].map((count) => words.done(count).split('.')[0]),
        [
          'Hotovo: zapsáno 0 členů',
          'Hotovo: zapsán 1 člen',
          'Hotovo: zapsány 2 členy',
          'Hotovo: zapsány 4 členy',
          'Hotovo: zapsáno 5 členů',
          'Hotovo: zapsáno 22 členů', // unlike Polish, 22 is not a few
        ],
      );
      assert.equal(
        words.pattern.resultRows({ positiveTerms: 3, negativeTerms: 1 }, 'x', 1, 0, 0)[0][1],
        '3:1 (3 kladné, then 1 záporný)',
      );
    });
    await t.test('the switch offers it, named in itself', async () => {
      const { switchOptions: options } = await load('language_switch.js');
      assert.deepEqual(options(list.CATALOGUES).pop(), { value: 'cs', label: 'Čeština', lang: 'cs' });
    });
  } finally {
    fs.rmSync(copy, { recursive: true, force: true });
  }
});

test('the explanation of a pattern’s limit holds: the sum after n blocks and the limit', () => {
  // H(2pn) − ½ H(pn) − ½ H(qn) is the sum of n blocks of p positive and q
  // negative terms, and it approaches ln 2 + ½ ln(p/q) as n grows.
  const harmonic = (m) => {
    let sum = 0;
    for (let k = m; k >= 1; --k) sum += 1 / k;
    return sum;
  };
  for (const [p, q] of [
    [1, 1],
    [2, 1],
    [1, 3],
    [7, 4],
  ]) {
    const n = 2000;
    let sum = 0;
    for (let block = 0; block < n; ++block) {
      for (let i = 0; i < p; ++i) sum += 1 / (2 * (block * p + i) + 1);
      for (let i = 0; i < q; ++i) sum -= 1 / (2 * (block * q + i) + 2);
    }
    const formula = harmonic(2 * p * n) - harmonic(p * n) / 2 - harmonic(q * n) / 2;
    assert.ok(Math.abs(sum - formula) < 1e-12, p + ':' + q + ' sum ' + sum + ', formula ' + formula);
    assert.ok(Math.abs(formula - (Math.LN2 + 0.5 * Math.log(p / q))) < 1 / n, p + ':' + q);
  }
  for (const language of CATALOGUES.map((catalogue) => catalogue.language)) {
    const why = wordsFor(language, '.').pattern.why.join(' ');
    for (const piece of ['p/q', 'H(2pn) − ½ H(pn)', '−½ H(qn)', '1/(2pn − 1)', '1/(2qn)', '1/(2n)', 'ln n'])
      assert.ok(why.includes(piece), language + ': ' + piece);
  }
});
