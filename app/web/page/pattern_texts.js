// The texts of a run by pattern in English, German and Polish: the choice of
// run, the two boxes, why the limit is ln 2 + ½ ln(p/q), the examples, the
// plots' keys and what the page writes beside the result. Numbers in them
// are written with the reader's separator (number). Needs no page.

const TEXTS = {
  en: {
    static: {
      runChoice: 'Run',
      runTowardsTarget: 'towards a target',
      runByPattern: 'by pattern',
      patternP: 'p (positive terms)',
      patternQ: 'q (negative terms)',
      patternWhy: 'Why the limit is ln 2 + ½ ln(p/q)',
      patternExamples: 'Examples:',
    },
    why: [
      'Taking p positive terms, then q negative ones, again and again, uses the positive terms 1, 1/3, 1/5, … ' +
        'p times as fast as the negative ones −1/2, −1/4, … per block. After n blocks the sum is the first ' +
        '2pn terms of 1 + 1/2 + 1/3 + … minus half of the first pn ones, minus the first qn of 1/2 + 1/4 + …, ' +
        'that is H(2pn) − ½ H(pn) − ½ H(qn) with H(m) = 1 + 1/2 + … + 1/m.',
      'Since H(m) = ln m + γ + a little that vanishes, this is ln(2pn) − ½ ln(pn) − ½ ln(qn) + (terms that vanish) ' +
        '= ln 2 + ½ ln(p/q): the constant γ cancels, and so does n. p = q keeps the plain order’s sum ln 2; more ' +
        'positive terms per block raise it, more negative ones lower it, by half the logarithm of their ratio.',
    ],
    examplePress: (p, q, limit) => p + ':' + q + ' → ' + limit,
    keys: {
      keyTarget: 'limit',
      keyBand: 'limit ± predicted distance',
      keyDistance: '|partial sum − limit|',
      keyEpsilon: 'predicted distance',
    },
    counters: {
      pattern: 'Pattern',
      limit: 'Limit',
      distance: 'Distance of the final sum from the limit',
      predicted: 'Predicted by the theory',
    },
    patternValue: (p, q) => p + ' positive, then ' + q + ' negative',
    limitValue: (exact, value) => exact + ' = ' + value,
    agreement: (ratio) => 'The run’s distance after the last term is ' + ratio + ' times the one the expansion of ' +
      'H(m) gives for the terms used: the run agrees with the formula, and approaches the limit about as fast as ' +
      '1/n, n the number of blocks.',
    noAgreement: 'The theory gives no size for this run’s distance.',
  },
  de: {
    static: {
      runChoice: 'Lauf',
      runTowardsTarget: 'zu einem Ziel',
      runByPattern: 'nach Muster',
      patternP: 'p (positive Glieder)',
      patternQ: 'q (negative Glieder)',
      patternWhy: 'Warum der Grenzwert ln 2 + ½ ln(p/q) ist',
      patternExamples: 'Beispiele:',
    },
    why: [
      'Wer immer wieder p positive Glieder und dann q negative nimmt, verbraucht die positiven Glieder 1, 1/3, ' +
        '1/5, … je Block p-mal so schnell wie die negativen −1/2, −1/4, … Nach n Blöcken ist die Summe gleich ' +
        'H(2pn) − ½ H(pn) − ½ H(qn) mit H(m) = 1 + 1/2 + … + 1/m.',
      'Da H(m) = ln m + γ + ein Rest ist, der verschwindet, ist das ln(2pn) − ½ ln(pn) − ½ ln(qn) + (Reste) ' +
        '= ln 2 + ½ ln(p/q): Die Konstante γ hebt sich weg, ebenso n. Bei p = q bleibt die Summe der ' +
        'gewöhnlichen Reihenfolge, ln 2; mehr positive Glieder je Block heben sie, mehr negative senken sie, ' +
        'um den halben Logarithmus ihres Verhältnisses.',
    ],
    examplePress: (p, q, limit) => p + ':' + q + ' → ' + limit,
    keys: {
      keyTarget: 'Grenzwert',
      keyBand: 'Grenzwert ± vorhergesagter Abstand',
      keyDistance: '|Partialsumme − Grenzwert|',
      keyEpsilon: 'vorhergesagter Abstand',
    },
    counters: {
      pattern: 'Muster',
      limit: 'Grenzwert',
      distance: 'Abstand der Endsumme vom Grenzwert',
      predicted: 'Von der Theorie vorhergesagt',
    },
    patternValue: (p, q) => p + ' positive, dann ' + q + ' negative',
    limitValue: (exact, value) => exact + ' = ' + value,
    agreement: (ratio) => 'Der Abstand des Laufs nach dem letzten Glied ist das ' + ratio + '-Fache dessen, den ' +
      'die Entwicklung von H(m) für die verwendeten Glieder ergibt: Der Lauf stimmt mit der Formel überein und ' +
      'nähert sich dem Grenzwert etwa wie 1/n, n die Zahl der Blöcke.',
    noAgreement: 'Die Theorie gibt für den Abstand dieses Laufs keine Größe an.',
  },
  pl: {
    static: {
      runChoice: 'Przebieg',
      runTowardsTarget: 'do celu',
      runByPattern: 'według wzorca',
      patternP: 'p (wyrazy dodatnie)',
      patternQ: 'q (wyrazy ujemne)',
      patternWhy: 'Dlaczego granicą jest ln 2 + ½ ln(p/q)',
      patternExamples: 'Przykłady:',
    },
    why: [
      'Biorąc raz po raz p wyrazów dodatnich, a potem q ujemnych, zużywa się wyrazy dodatnie 1, 1/3, 1/5, … ' +
        'w każdym bloku p razy szybciej niż ujemne −1/2, −1/4, … Po n blokach suma wynosi ' +
        'H(2pn) − ½ H(pn) − ½ H(qn), gdzie H(m) = 1 + 1/2 + … + 1/m.',
      'Ponieważ H(m) = ln m + γ + reszta, która znika, jest to ln(2pn) − ½ ln(pn) − ½ ln(qn) + (reszty) ' +
        '= ln 2 + ½ ln(p/q): stała γ się skraca, podobnie n. Przy p = q zostaje suma zwykłej kolejności, ln 2; ' +
        'więcej wyrazów dodatnich w bloku ją podnosi, więcej ujemnych obniża, o połowę logarytmu ich stosunku.',
    ],
    examplePress: (p, q, limit) => p + ':' + q + ' → ' + limit,
    keys: {
      keyTarget: 'granica',
      keyBand: 'granica ± przewidywana odległość',
      keyDistance: '|suma częściowa − granica|',
      keyEpsilon: 'przewidywana odległość',
    },
    counters: {
      pattern: 'Wzorzec',
      limit: 'Granica',
      distance: 'Odległość sumy końcowej od granicy',
      predicted: 'Przewidywana przez teorię',
    },
    patternValue: (p, q) => p + ' dodatnich, potem ' + q + ' ujemnych',
    limitValue: (exact, value) => exact + ' = ' + value,
    agreement: (ratio) => 'Odległość przebiegu po ostatnim wyrazie to ' + ratio + ' odległości, którą rozwinięcie ' +
      'H(m) daje dla użytych wyrazów: przebieg zgadza się ze wzorem i zbliża się do granicy mniej więcej jak 1/n, ' +
      'gdzie n to liczba bloków.',
    noAgreement: 'Teoria nie podaje wielkości odległości tego przebiegu.',
  },
};

export const PATTERN_LANGUAGES = Object.keys(TEXTS);

// The texts of one language (English for one the page has no texts in);
// number(value) writes a double with the reader's separator, roughly(value)
// to six significant digits.
export function patternTexts(language, number, roughly) {
  const table = TEXTS[language] || TEXTS.en;
  return {
    static: table.static,
    keys: table.keys,
    why: table.why,
    examplePress: table.examplePress,
    // The rows beside the result: [name, value] pairs.
    resultRows(pattern, exact, limit, distance, predicted) {
      const c = table.counters;
      return [
        [c.pattern, pattern.positiveTerms + ':' + pattern.negativeTerms + ' (' +
          table.patternValue(pattern.positiveTerms, pattern.negativeTerms) + ')'],
        [c.limit, table.limitValue(exact, number(limit))],
        [c.distance, roughly(distance)],
        [c.predicted, roughly(predicted)],
      ];
    },
    agreement: (ratio) => (Number.isFinite(ratio) ? table.agreement(roughly(ratio)) : table.noAgreement),
  };
}
