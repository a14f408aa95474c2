// The texts of a run by pattern in English, German and Polish: the choice of
// run, the two boxes, why the limit is ln 2 + ½ ln(p/q), the examples, the
// plots' keys, labels and axes and the hint of the table of sign changes,
// which name the limit in place of a target, and what the page writes
// beside the result. Numbers in them are written with the reader's
// separator (number). Needs no page.

const TEXTS = {
  en: {
    static: {
      runChoice: 'Run',
      runTowardsTarget: 'towards a target',
      runByPattern: 'by pattern',
      patternP: 'p',
      patternQ: 'q',
      patternNote: 'p positive terms, then q negative terms, and again: whole numbers from 1 to 1000.',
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
      distancePlot: 'The distance of the partial sums from the limit, on a logarithmic axis',
      changesHint:
        'A run by pattern turns to terms of the other sign after every p positive and every q negative terms, ' +
        'wherever the sum stands: the term where it turns, the partial sum just before it, and the length of the ' +
        'run of terms that ended there.',
    },
    axes: {
      distanceAxis: '|partial sum − limit|',
      distanceAxisShort: '|sum − limit|',
    },
    counters: {
      pattern: 'Pattern',
      limit: 'Limit',
      distance: 'Distance of the final sum from the limit',
      predicted: 'Predicted by the theory',
    },
    patternValue: (p, q) => p + ' positive, then ' + q + ' negative',
    limitValue: (exact, value) => exact + ' = ' + value,
    agreement: (ratio) =>
      'The run’s distance after the last term is ' +
      ratio +
      ' times the one the expansion of ' +
      'H(m) gives for the terms used: the run agrees with the formula, and approaches the limit about as fast as ' +
      '1/n, n the number of blocks.',
    noAgreement: 'The theory gives no size for this run’s distance.',
    crossings: 'Crossings of the limit',
    endings: {
      'positive-terms-used-up': 'the positive terms ran out',
      'negative-terms-used-up': 'the negative terms ran out',
    },
    labels:
      'The summary line is in Polish, as the desktop program writes it: “input” is the limit, “suma” the ' +
      'final partial sum, “liczba wyrazow” the number of terms.',
    caption: (c) =>
      'Terms ' +
      c.from +
      ' to ' +
      c.to +
      ' of ' +
      c.terms +
      ' on a logarithmic term axis' +
      (c.whole ? ' (the whole run)' : '') +
      '. Above, the partial sums there, from ' +
      c.low +
      ' to ' +
      c.high +
      ', against the limit ' +
      c.target +
      ' and the band limit ± ' +
      c.tolerance +
      ', the distance the theory ' +
      'predicts for the last term. Below, their distance from the limit on a logarithmic axis, from ' +
      c.near +
      ' to ' +
      c.far +
      ', with the predicted distance as a level line' +
      (c.zeros ? '; ' + c.zeros + ' exact zeros marked at the foot' : '') +
      '. ' +
      c.changes +
      (c.changes === '1' ? ' sign change' : ' sign changes') +
      ' in this part.',
  },
  de: {
    static: {
      runChoice: 'Lauf',
      runTowardsTarget: 'zu einem Ziel',
      runByPattern: 'nach Muster',
      patternP: 'p',
      patternQ: 'q',
      patternNote: 'p positive Glieder, dann q negative, und wieder: ganze Zahlen von 1 bis 1000.',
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
      distancePlot: 'Der Abstand der Partialsummen vom Grenzwert, auf logarithmischer Achse',
      changesHint:
        'Ein Lauf nach Muster wechselt nach jeweils p positiven und q negativen Gliedern zu Gliedern des anderen ' +
        'Vorzeichens, wo die Summe auch steht: das Glied, bei dem er wechselt, die Partialsumme unmittelbar davor ' +
        'und die Länge des Laufs, der dort endete.',
    },
    axes: {
      distanceAxis: '|Partialsumme − Grenzwert|',
      distanceAxisShort: '|Summe − Grenzwert|',
    },
    counters: {
      pattern: 'Muster',
      limit: 'Grenzwert',
      distance: 'Abstand der Endsumme vom Grenzwert',
      predicted: 'Von der Theorie vorhergesagt',
    },
    patternValue: (p, q) => p + ' positive, dann ' + q + ' negative',
    limitValue: (exact, value) => exact + ' = ' + value,
    agreement: (ratio) =>
      'Der Abstand des Laufs nach dem letzten Glied ist das ' +
      ratio +
      '-Fache dessen, den ' +
      'die Entwicklung von H(m) für die verwendeten Glieder ergibt: Der Lauf stimmt mit der Formel überein und ' +
      'nähert sich dem Grenzwert etwa wie 1/n, n die Zahl der Blöcke.',
    noAgreement: 'Die Theorie gibt für den Abstand dieses Laufs keine Größe an.',
    crossings: 'Überquerungen des Grenzwerts',
    endings: {
      'positive-terms-used-up': 'die positiven Glieder waren aufgebraucht',
      'negative-terms-used-up': 'die negativen Glieder waren aufgebraucht',
    },
    labels:
      'Die Zusammenfassungszeile ist polnisch, wie das Desktop-Programm sie schreibt: „input“ ist der ' +
      'Grenzwert, „suma“ die letzte Partialsumme, „liczba wyrazow“ die Zahl der Glieder.',
    caption: (c) =>
      'Glieder ' +
      c.from +
      ' bis ' +
      c.to +
      ' von ' +
      c.terms +
      ' auf logarithmischer Achse' +
      (c.whole ? ' (der ganze Lauf)' : '') +
      '. Oben die Partialsummen dort, von ' +
      c.low +
      ' bis ' +
      c.high +
      ', mit dem Grenzwert ' +
      c.target +
      ' und dem Band Grenzwert ± ' +
      c.tolerance +
      ', dem Abstand, den die ' +
      'Theorie für das letzte Glied vorhersagt. Unten ihr Abstand vom Grenzwert auf logarithmischer Achse, von ' +
      c.near +
      ' bis ' +
      c.far +
      ', mit dem vorhergesagten Abstand als waagerechter Linie' +
      (c.zeros ? '; ' + c.zeros + ' Abstände genau null am Fuß markiert' : '') +
      '. ' +
      c.changes +
      ' Vorzeichenwechsel in diesem Teil.',
  },
  pl: {
    static: {
      runChoice: 'Przebieg',
      runTowardsTarget: 'do celu',
      runByPattern: 'według wzorca',
      patternP: 'p',
      patternQ: 'q',
      patternNote: 'p wyrazów dodatnich, potem q ujemnych, i znowu: liczby całkowite od 1 do 1000.',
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
      distancePlot: 'Odległość sum częściowych od granicy, na osi logarytmicznej',
      changesHint:
        'Przebieg według wzorca przechodzi do wyrazów o przeciwnym znaku po każdych p wyrazach dodatnich i każdych ' +
        'q ujemnych, gdziekolwiek jest suma: wyraz, przy którym się zmienia, suma częściowa tuż przed nim i długość ' +
        'serii wyrazów, która się tam skończyła.',
    },
    axes: {
      distanceAxis: '|suma częściowa − granica|',
      distanceAxisShort: '|suma − granica|',
    },
    counters: {
      pattern: 'Wzorzec',
      limit: 'Granica',
      distance: 'Odległość sumy końcowej od granicy',
      predicted: 'Przewidywana przez teorię',
    },
    patternValue: (p, q) => p + ' dodatnich, potem ' + q + ' ujemnych',
    limitValue: (exact, value) => exact + ' = ' + value,
    agreement: (ratio) =>
      'Odległość przebiegu po ostatnim wyrazie to ' +
      ratio +
      ' odległości, którą rozwinięcie ' +
      'H(m) daje dla użytych wyrazów: przebieg zgadza się ze wzorem i zbliża się do granicy mniej więcej jak 1/n, ' +
      'gdzie n to liczba bloków.',
    noAgreement: 'Teoria nie podaje wielkości odległości tego przebiegu.',
    crossings: 'Przejścia przez granicę',
    endings: {
      'positive-terms-used-up': 'skończyły się wyrazy dodatnie',
      'negative-terms-used-up': 'skończyły się wyrazy ujemne',
    },
    labels:
      'Wiersz podsumowania jest po polsku, tak jak zapisuje go program okienkowy: „input” to granica, ' +
      '„suma” to końcowa suma częściowa, „liczba wyrazow” to liczba wyrazów.',
    caption: (c) =>
      'Wyrazy od ' +
      c.from +
      ' do ' +
      c.to +
      ' z ' +
      c.terms +
      ' na osi logarytmicznej' +
      (c.whole ? ' (cały przebieg)' : '') +
      '. U góry sumy częściowe, od ' +
      c.low +
      ' do ' +
      c.high +
      ', wobec granicy ' +
      c.target +
      ' i pasma granica ± ' +
      c.tolerance +
      ', odległości przewidywanej przez ' +
      'teorię dla ostatniego wyrazu. U dołu ich odległość od granicy na osi logarytmicznej, od ' +
      c.near +
      ' do ' +
      c.far +
      ', z przewidywaną odległością jako linią poziomą' +
      (c.zeros ? '; ' + c.zeros + ' odległości równych zeru zaznaczonych u dołu' : '') +
      '. Zmiany znaku w tej części: ' +
      c.changes +
      '.',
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
    axes: table.axes,
    why: table.why,
    examplePress: table.examplePress,
    // The rows beside the result: [name, value] pairs.
    resultRows(pattern, exact, limit, distance, predicted) {
      const c = table.counters;
      return [
        [
          c.pattern,
          pattern.positiveTerms +
            ':' +
            pattern.negativeTerms +
            ' (' +
            table.patternValue(pattern.positiveTerms, pattern.negativeTerms) +
            ')',
        ],
        [c.limit, table.limitValue(exact, number(limit))],
        [c.distance, roughly(distance)],
        [c.predicted, roughly(predicted)],
      ];
    },
    crossings: table.crossings,
    endings: table.endings,
    labels: table.labels,
    caption: table.caption,
    agreement: (ratio) => (Number.isFinite(ratio) ? table.agreement(roughly(ratio)) : table.noAgreement),
  };
}
