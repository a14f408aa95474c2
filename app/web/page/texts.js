// The page's own texts in English, German and Polish, and the numbers in
// them written with the reader's decimal separator. The desktop's messages,
// the window's labels ("Number", "epsilon", "Calculate !") and the files are
// never among them. Needs no page.
import { grouped, numberText, roughlyText } from './numbers.js';
import { viewTexts } from './view_texts.js';
import { patternTexts } from './pattern_texts.js';

export const LANGUAGES = ['en', 'de', 'pl'];

// The page's language for the browser's list: the first whose primary
// subtag the page has texts in, else English.
export function pageLanguageOf(languages) {
  for (const tag of languages || []) {
    const primary = String(tag).split('-')[0].toLowerCase();
    if (LANGUAGES.includes(primary)) return primary;
  }
  return 'en';
}

// The numbers in the texts are written by numbers.js (these two names stay
// here for the modules that import them from this one).
export { numberText, roughlyText };

// Polish plural forms: one, a few (2-4, but not 12-14), many.
function polishPlural(count, one, few, many) {
  if (count === 1) return one;
  const tens = count % 100;
  const units = count % 10;
  return units >= 2 && units <= 4 && !(tens >= 12 && tens <= 14) ? few : many;
}

const ENGLISH = {
  static: {
    title: 'Riemann series theorem',
    intro1:
      'The alternating harmonic series 1 − 1/2 + 1/3 − 1/4 + … converges, but not absolutely, so its terms can ' +
      'be rearranged to converge to any number. Two runs show it. Towards a target: type a target and a ' +
      'tolerance (epsilon) and press',
    intro2:
      ': the first 100000 terms are rearranged greedily — positive terms while the running sum is not above the ' +
      'target, then negative terms while it is not below, and so on — until a crossing lands strictly within epsilon ' +
      'of the target or a side runs out of terms; the run writes the same two files as the desktop program, byte for ' +
      'byte. By pattern: p positive terms, then q negative ones, again and again, and the sums approach the limit ' +
      'ln 2 + ½ ln(p/q), written out exactly beside the result with their distance from it.',
    languageLabel: 'Language',
    startingPoints: 'Try:',
    copyLink: 'Copy link',
    result: 'Result',
    summaryLabel1: 'The summary line (',
    summaryLabel2: '):',
    downloads: 'The two files of this run',
    walkDid: 'What the walk did',
    partialSums: 'Partial sums',
    keySums: 'partial sums',
    keyTarget: 'target',
    keyBand: 'target ± epsilon',
    series: 'The rearranged series',
    seriesHint: 'As the document typesets it, one line of the document to a line here.',
    points: { ln2: 'ln 2 (the plain order)', worst: 'the worst case', largest: 'the largest document', with: 'with' },
    linkCopied: 'Link copied.',
    copyThisLink: 'Copy this link:',
    loading: 'Loading the calculation core…',
  },
  separatorNote(separator, language) {
    const name = separator === ',' ? 'the comma “,”' : separator === '.' ? 'the point “.”' : '“' + separator + '”';
    const from = language ? 'the language of this browser, ' + language : 'this browser, which names no language';
    return 'Numbers are read with ' + name + ' as the decimal separator (from ' + from + ').';
  },
  calculating: 'Calculating…',
  done: (terms) => 'Done: ' + grouped(terms) + ' terms written. The result is below.',
  coreFailed: (message) => 'The calculation core could not be loaded: ' + message,
  bytes: (count) => '(' + grouped(count) + ' bytes)',
  endings: {
    crossing: 'a crossing of the target landed strictly within epsilon of it',
    'positive-terms-used-up': 'the positive terms ran out before a crossing came within epsilon',
    'negative-terms-used-up': 'the negative terms ran out before a crossing came within epsilon',
  },
  noEnding: 'not told by the core',
  runLengths(lengths) {
    if (lengths.runs === 0) return 'no run';
    return (
      grouped(lengths.runs) +
      (lengths.runs === 1 ? ' run' : ' runs') +
      ': longest ' +
      grouped(lengths.longest) +
      ', shortest ' +
      grouped(lengths.shortest) +
      ', last ' +
      grouped(lengths.last)
    );
  },
  counters: {
    terms: 'Terms written',
    termsValue: (terms) => grouped(terms) + ' (the summary counts ' + grouped(terms + 1) + ')',
    positive: 'Positive terms used',
    negative: 'Negative terms used',
    crossings: 'Crossings of the target',
    positiveRuns: 'Runs of positive terms',
    negativeRuns: 'Runs of negative terms',
    finalSum: 'Final sum',
    distance: 'Final distance to the target',
    below: (tolerance) => ' (below epsilon, ' + tolerance + ')',
    notBelow: (tolerance) => ' (not below epsilon, ' + tolerance + ')',
    ending: 'Why the walk ended',
  },
  plot: (w) =>
    'The partial sums after each of the ' +
    grouped(w.terms) +
    ' terms, on a logarithmic term axis from 1 to ' +
    grouped(w.terms) +
    ', against the target ' +
    w.target +
    ' and the band ' +
    w.target +
    ' ± ' +
    w.tolerance +
    '. The sums start at ' +
    w.firstSum +
    ', cross the target ' +
    grouped(w.crossings) +
    (w.crossings === 1 ? ' time' : ' times') +
    ' and end at ' +
    w.finalSum +
    ', ' +
    w.distance +
    ' from the target: ' +
    w.ending +
    '.',
  leftOut: (count) => ' [… ' + grouped(count) + ' characters left out …] ',
  reach: (largest) =>
    'With its 100000 terms the walk reaches targets from about −' +
    largest +
    ' to ' +
    largest +
    ' (how closely depends on epsilon); beyond that the positive terms run out first.',
  explain: {
    count:
      'The summary counts one term more than the document writes: its count is the numbers of the next ' +
      'positive and the next negative term, added and halved.',
    labels:
      'The summary line is in Polish, as the desktop program writes it: “input” is the target, “suma” the ' +
      'final partial sum, “liczba wyrazow” the number of terms.',
    negative:
      'The target is negative: the walk runs towards its magnitude, and the document shows the negated ' +
      'series, so that its sums lie around the target.',
    positiveRanOut: (largest) =>
      'The positive terms ran out: the first 100000 terms reach no target of magnitude ' +
      'above about ' +
      largest +
      '.',
    negativeRanOut:
      'The negative terms ran out before a crossing came within epsilon: a larger epsilon ends the ' + 'walk sooner.',
    // Why the crossings counted are one more than the rows of the table of
    // sign changes (new, beside the counters).
    crossingsAndChanges:
      'There is one crossing of the target more than there are sign changes: each crossing ends a run of terms ' +
      'of one sign, and the next term, of the other sign, is a row of the table of sign changes. The walk ends ' +
      'at its last crossing, so no such term follows that one.',
  },
  help: {
    'zero-epsilon': () => 'epsilon must be above zero: type a small positive number such as 0{s}001.',
    'negative-epsilon': () => 'epsilon must be above zero, not negative: type for example 0{s}001.',
    overflow: () => 'This number is beyond the largest a double holds (about 1{s}8e308): type a smaller one.',
    'other-separator': (h) =>
      'This browser’s language reads numbers with ' +
      (h.separator === ',' ? 'a comma' : 'a point') +
      ': type ' +
      h.suggestion +
      '.',
    empty: (h) => 'The box “' + h.box + '” is empty: type a number such as 1{s}5.',
    digits: (h) => 'Type the number in “' + h.box + '” with the digits 0 to 9.',
    'not-a-number': (h) =>
      'Type a number in “' +
      h.box +
      '”: digits with at most one ' +
      (h.separator === ',' ? 'comma' : 'point') +
      ', a sign and an exponent if you like, such as -1{s}25 or 1e-3.',
  },
};

const GERMAN = {
  static: {
    title: 'Riemannscher Umordnungssatz',
    intro1:
      'Die alternierende harmonische Reihe 1 − 1/2 + 1/3 − 1/4 + … konvergiert, aber nicht absolut; darum lassen ' +
      'sich ihre Glieder so umordnen, dass sie gegen jede Zahl konvergiert. Zwei Läufe zeigen es. Zu einem Ziel: ' +
      'Geben Sie ein Ziel und eine Toleranz (epsilon) ein und drücken Sie',
    intro2:
      ': Die ersten 100000 Glieder werden gierig umgeordnet — positive Glieder, solange die laufende Summe nicht ' +
      'über dem Ziel liegt, dann negative, solange sie nicht darunter liegt, und so fort —, bis eine Überquerung echt ' +
      'innerhalb von epsilon um das Ziel landet oder einer Seite die Glieder ausgehen; der Lauf schreibt dieselben ' +
      'zwei Dateien wie das Desktop-Programm, Byte für Byte. Nach Muster: p positive Glieder, dann q negative, ' +
      'immer wieder, und die Summen nähern sich dem Grenzwert ln 2 + ½ ln(p/q), der neben dem Ergebnis genau ' +
      'steht, mit ihrem Abstand davon.',
    languageLabel: 'Sprache',
    startingPoints: 'Zum Ausprobieren:',
    copyLink: 'Link kopieren',
    result: 'Ergebnis',
    summaryLabel1: 'Die Zusammenfassungszeile (',
    summaryLabel2: '):',
    downloads: 'Die zwei Dateien dieses Laufs',
    walkDid: 'Was die Umordnung tat',
    partialSums: 'Partialsummen',
    keySums: 'Partialsummen',
    keyTarget: 'Ziel',
    keyBand: 'Ziel ± epsilon',
    series: 'Die umgeordnete Reihe',
    seriesHint: 'So wie das Dokument sie setzt, eine Zeile des Dokuments je Zeile hier.',
    points: {
      ln2: 'ln 2 (die gewöhnliche Reihenfolge)',
      worst: 'der ungünstigste Fall',
      largest: 'das größte Dokument',
      with: 'mit',
    },
    linkCopied: 'Link kopiert.',
    copyThisLink: 'Diesen Link kopieren:',
    loading: 'Der Rechenkern wird geladen…',
  },
  separatorNote(separator, language) {
    const name = separator === ',' ? 'dem Komma „,“' : separator === '.' ? 'dem Punkt „.“' : '„' + separator + '“';
    const from = language ? 'aus der Sprache dieses Browsers, ' + language : 'dieser Browser nennt keine Sprache';
    return 'Zahlen werden mit ' + name + ' als Dezimaltrennzeichen gelesen (' + from + ').';
  },
  calculating: 'Rechnet…',
  done: (terms) => 'Fertig: ' + grouped(terms) + ' Glieder geschrieben. Das Ergebnis steht unten.',
  coreFailed: (message) => 'Der Rechenkern konnte nicht geladen werden: ' + message,
  bytes: (count) => '(' + grouped(count) + ' Bytes)',
  endings: {
    crossing: 'eine Überquerung des Ziels landete echt innerhalb von epsilon',
    'positive-terms-used-up': 'die positiven Glieder gingen aus, bevor eine Überquerung innerhalb von epsilon lag',
    'negative-terms-used-up': 'die negativen Glieder gingen aus, bevor eine Überquerung innerhalb von epsilon lag',
  },
  noEnding: 'vom Kern nicht genannt',
  runLengths(lengths) {
    if (lengths.runs === 0) return 'kein Lauf';
    return (
      grouped(lengths.runs) +
      (lengths.runs === 1 ? ' Lauf' : ' Läufe') +
      ': längster ' +
      grouped(lengths.longest) +
      ', kürzester ' +
      grouped(lengths.shortest) +
      ', letzter ' +
      grouped(lengths.last)
    );
  },
  counters: {
    terms: 'Geschriebene Glieder',
    termsValue: (terms) => grouped(terms) + ' (die Zusammenfassung zählt ' + grouped(terms + 1) + ')',
    positive: 'Verwendete positive Glieder',
    negative: 'Verwendete negative Glieder',
    crossings: 'Überquerungen des Ziels',
    positiveRuns: 'Läufe positiver Glieder',
    negativeRuns: 'Läufe negativer Glieder',
    finalSum: 'Endsumme',
    distance: 'Abstand der Endsumme vom Ziel',
    below: (tolerance) => ' (unter epsilon, ' + tolerance + ')',
    notBelow: (tolerance) => ' (nicht unter epsilon, ' + tolerance + ')',
    ending: 'Warum die Umordnung endete',
  },
  plot: (w) =>
    'Die Partialsummen nach jedem der ' +
    grouped(w.terms) +
    ' Glieder, auf einer logarithmischen Achse von 1 bis ' +
    grouped(w.terms) +
    ', gegen das Ziel ' +
    w.target +
    ' und das Band ' +
    w.target +
    ' ± ' +
    w.tolerance +
    '. Die Summen beginnen bei ' +
    w.firstSum +
    ', überqueren das Ziel ' +
    grouped(w.crossings) +
    '-mal und enden bei ' +
    w.finalSum +
    ', ' +
    w.distance +
    ' vom Ziel: ' +
    w.ending +
    '.',
  leftOut: (count) => ' [… ' + grouped(count) + ' Zeichen ausgelassen …] ',
  reach: (largest) =>
    'Mit ihren 100000 Gliedern erreicht die Umordnung Ziele von etwa −' +
    largest +
    ' bis ' +
    largest +
    ' (wie genau, hängt von epsilon ab); darüber hinaus gehen zuerst die positiven Glieder aus.',
  explain: {
    count:
      'Die Zusammenfassung zählt ein Glied mehr, als das Dokument schreibt: Ihre Zahl ist die Summe der Nummern ' +
      'des nächsten positiven und des nächsten negativen Glieds, halbiert.',
    labels:
      'Die Zusammenfassungszeile ist polnisch, wie das Desktop-Programm sie schreibt: „input“ ist das Ziel, ' +
      '„suma“ die letzte Partialsumme, „liczba wyrazow“ die Zahl der Glieder.',
    negative:
      'Das Ziel ist negativ: Die Umordnung läuft auf seinen Betrag zu, und das Dokument zeigt die negierte ' +
      'Reihe, sodass ihre Summen um das Ziel liegen.',
    positiveRanOut: (largest) =>
      'Die positiven Glieder gingen aus: Die ersten 100000 Glieder erreichen kein Ziel, ' +
      'dessen Betrag über etwa ' +
      largest +
      ' liegt.',
    negativeRanOut:
      'Die negativen Glieder gingen aus, bevor eine Überquerung innerhalb von epsilon lag: Ein größeres ' +
      'epsilon beendet die Umordnung früher.',
    // Why the crossings counted are one more than the rows of the table of
    // sign changes (new, beside the counters).
    crossingsAndChanges:
      'Es gibt eine Überquerung des Ziels mehr als Vorzeichenwechsel: Jede Überquerung beendet einen Lauf von ' +
      'Gliedern desselben Vorzeichens, und das nächste Glied, mit dem anderen Vorzeichen, steht als Zeile in der ' +
      'Tabelle der Vorzeichenwechsel. Der Weg endet an seiner letzten Überquerung, danach folgt kein solches Glied mehr.',
  },
  help: {
    'zero-epsilon': () => 'epsilon muss größer als null sein: Geben Sie eine kleine positive Zahl ein, etwa 0{s}001.',
    'negative-epsilon': () => 'epsilon muss größer als null sein, nicht negativ: Geben Sie zum Beispiel 0{s}001 ein.',
    overflow: () =>
      'Diese Zahl ist größer als die größte, die ein double fasst (etwa 1{s}8e308): Geben Sie eine kleinere ein.',
    'other-separator': (h) =>
      'Die Sprache dieses Browsers liest Zahlen mit ' +
      (h.separator === ',' ? 'Komma' : 'Punkt') +
      ': Geben Sie ' +
      h.suggestion +
      ' ein.',
    empty: (h) => 'Das Feld „' + h.box + '“ ist leer: Geben Sie eine Zahl ein, etwa 1{s}5.',
    digits: (h) => 'Geben Sie die Zahl in „' + h.box + '“ mit den Ziffern 0 bis 9 ein.',
    'not-a-number': (h) =>
      'Geben Sie in „' +
      h.box +
      '“ eine Zahl ein: Ziffern mit höchstens einem ' +
      (h.separator === ',' ? 'Komma' : 'Punkt') +
      ', nach Belieben ein Vorzeichen und ein Exponent, etwa -1{s}25 oder 1e-3.',
  },
};

const POLISH = {
  static: {
    title: 'Twierdzenie Riemanna o szeregach',
    intro1:
      'Naprzemienny szereg harmoniczny 1 − 1/2 + 1/3 − 1/4 + … jest zbieżny, ale nie bezwzględnie, więc jego ' +
      'wyrazy można przestawić tak, by zbiegał do dowolnej liczby. Pokazują to dwa przebiegi. Do celu: wpisz cel ' +
      'i tolerancję (epsilon) i naciśnij',
    intro2:
      ': pierwsze 100000 wyrazów jest przestawianych zachłannie — wyrazy dodatnie, dopóki suma częściowa nie ' +
      'przekracza celu, potem ujemne, dopóki nie spadnie poniżej niego, i tak dalej — aż przejście przez cel wypadnie ' +
      'ściśle bliżej niż epsilon albo skończą się wyrazy jednego znaku; obliczenie zapisuje te same dwa pliki co ' +
      'program okienkowy, bajt w bajt. Według wzorca: p wyrazów dodatnich, potem q ujemnych, raz po raz, a sumy ' +
      'zbliżają się do granicy ln 2 + ½ ln(p/q), zapisanej dokładnie obok wyniku wraz z ich odległością od niej.',
    languageLabel: 'Język',
    startingPoints: 'Do wypróbowania:',
    copyLink: 'Kopiuj link',
    result: 'Wynik',
    summaryLabel1: 'Wiersz podsumowania (',
    summaryLabel2: '):',
    downloads: 'Dwa pliki tego obliczenia',
    walkDid: 'Co zrobiło przestawianie',
    partialSums: 'Sumy częściowe',
    keySums: 'sumy częściowe',
    keyTarget: 'cel',
    keyBand: 'cel ± epsilon',
    series: 'Przestawiony szereg',
    seriesHint: 'Tak, jak składa go dokument: jeden wiersz dokumentu na wiersz tutaj.',
    points: { ln2: 'ln 2 (zwykła kolejność)', worst: 'najgorszy przypadek', largest: 'największy dokument', with: 'z' },
    linkCopied: 'Link skopiowany.',
    copyThisLink: 'Skopiuj ten link:',
    loading: 'Ładowanie rdzenia obliczeń…',
  },
  separatorNote(separator, language) {
    const name = separator === ',' ? 'przecinkiem „,”' : separator === '.' ? 'kropką „.”' : '„' + separator + '”';
    const from = language ? 'z języka tej przeglądarki, ' + language : 'ta przeglądarka nie podaje języka';
    return 'Liczby są czytane z ' + name + ' jako separatorem dziesiętnym (' + from + ').';
  },
  calculating: 'Obliczanie…',
  done: (terms) =>
    'Gotowe: zapisano ' +
    grouped(terms) +
    ' ' +
    polishPlural(terms, 'wyraz', 'wyrazy', 'wyrazów') +
    '. Wynik jest poniżej.',
  coreFailed: (message) => 'Nie udało się załadować rdzenia obliczeń: ' + message,
  bytes: (count) => '(' + grouped(count) + ' ' + polishPlural(count, 'bajt', 'bajty', 'bajtów') + ')',
  endings: {
    crossing: 'przejście przez cel wypadło ściśle bliżej niż epsilon',
    'positive-terms-used-up': 'wyrazy dodatnie skończyły się, zanim przejście wypadło bliżej niż epsilon',
    'negative-terms-used-up': 'wyrazy ujemne skończyły się, zanim przejście wypadło bliżej niż epsilon',
  },
  noEnding: 'rdzeń tego nie podał',
  runLengths(lengths) {
    if (lengths.runs === 0) return 'brak serii';
    return (
      grouped(lengths.runs) +
      ' ' +
      polishPlural(lengths.runs, 'seria', 'serie', 'serii') +
      ': najdłuższa ' +
      grouped(lengths.longest) +
      ', najkrótsza ' +
      grouped(lengths.shortest) +
      ', ostatnia ' +
      grouped(lengths.last)
    );
  },
  counters: {
    terms: 'Zapisane wyrazy',
    termsValue: (terms) => grouped(terms) + ' (podsumowanie liczy ' + grouped(terms + 1) + ')',
    positive: 'Użyte wyrazy dodatnie',
    negative: 'Użyte wyrazy ujemne',
    crossings: 'Przejścia przez cel',
    positiveRuns: 'Serie wyrazów dodatnich',
    negativeRuns: 'Serie wyrazów ujemnych',
    finalSum: 'Suma końcowa',
    distance: 'Odległość sumy końcowej od celu',
    below: (tolerance) => ' (poniżej epsilon, ' + tolerance + ')',
    notBelow: (tolerance) => ' (nie poniżej epsilon, ' + tolerance + ')',
    ending: 'Dlaczego przestawianie się skończyło',
  },
  plot: (w) =>
    'Sumy częściowe po każdym z ' +
    grouped(w.terms) +
    ' wyrazów, na logarytmicznej osi od 1 do ' +
    grouped(w.terms) +
    ', wobec celu ' +
    w.target +
    ' i pasma ' +
    w.target +
    ' ± ' +
    w.tolerance +
    '. Sumy zaczynają się od ' +
    w.firstSum +
    ', przechodzą przez cel ' +
    grouped(w.crossings) +
    ' ' +
    polishPlural(w.crossings, 'raz', 'razy', 'razy') +
    ' i kończą na ' +
    w.finalSum +
    ', ' +
    w.distance +
    ' od celu: ' +
    w.ending +
    '.',
  leftOut: (count) => ' [… pominięto ' + grouped(count) + ' ' + polishPlural(count, 'znak', 'znaki', 'znaków') + ' …] ',
  reach: (largest) =>
    'Mając 100000 wyrazów, przestawianie osiąga cele od około −' +
    largest +
    ' do ' +
    largest +
    ' (jak dokładnie, zależy od epsilon); dalej najpierw kończą się wyrazy dodatnie.',
  explain: {
    count:
      'Podsumowanie liczy o jeden wyraz więcej, niż zapisuje dokument: jego liczba to suma numerów następnego ' +
      'wyrazu dodatniego i następnego ujemnego, podzielona przez dwa.',
    labels:
      'Wiersz podsumowania jest po polsku, tak jak zapisuje go program okienkowy: „input” to cel, „suma” to ' +
      'ostatnia suma częściowa, „liczba wyrazow” to liczba wyrazów.',
    negative:
      'Cel jest ujemny: przestawianie zmierza do jego wartości bezwzględnej, a dokument pokazuje szereg ze ' +
      'zmienionym znakiem, tak że jego sumy leżą wokół celu.',
    positiveRanOut: (largest) =>
      'Wyrazy dodatnie się skończyły: pierwsze 100000 wyrazów nie osiąga celu o wartości ' +
      'bezwzględnej większej niż około ' +
      largest +
      '.',
    negativeRanOut:
      'Wyrazy ujemne skończyły się, zanim przejście wypadło bliżej niż epsilon: większe epsilon kończy ' +
      'przestawianie wcześniej.',
    // Why the crossings counted are one more than the rows of the table of
    // sign changes (new, beside the counters).
    crossingsAndChanges:
      'Przejść przez cel jest o jedno więcej niż zmian znaku: każde przejście kończy serię wyrazów jednego ' +
      'znaku, a następny wyraz, przeciwnego znaku, to wiersz tabeli zmian znaku. Droga kończy się na ' +
      'ostatnim przejściu, więc po nim nie ma już takiego wyrazu.',
  },
  help: {
    'zero-epsilon': () => 'epsilon musi być większe od zera: wpisz małą liczbę dodatnią, na przykład 0{s}001.',
    'negative-epsilon': () => 'epsilon musi być większe od zera, a nie ujemne: wpisz na przykład 0{s}001.',
    overflow: () => 'Ta liczba przekracza największą, jaką mieści double (około 1{s}8e308): wpisz mniejszą.',
    'other-separator': (h) =>
      'Język tej przeglądarki czyta liczby z ' +
      (h.separator === ',' ? 'przecinkiem' : 'kropką') +
      ': wpisz ' +
      h.suggestion +
      '.',
    empty: (h) => 'Pole „' + h.box + '” jest puste: wpisz liczbę, na przykład 1{s}5.',
    digits: (h) => 'Wpisz liczbę w „' + h.box + '” cyframi od 0 do 9.',
    'not-a-number': (h) =>
      'Wpisz liczbę w „' +
      h.box +
      '”: cyfry z co najwyżej jednym ' +
      (h.separator === ',' ? 'przecinkiem' : 'kropką') +
      ', jeśli chcesz, ze znakiem i wykładnikiem, na przykład -1{s}25 lub 1e-3.',
  },
};

const TABLES = { en: ENGLISH, de: GERMAN, pl: POLISH };

export const ENDING_TEXTS = ENGLISH.endings;

// The texts of one language with the reader's separator: the static texts
// of the page by key, and what the page writes of a run or a failure.
export function wordsFor(language, separator) {
  const table = TABLES[language] || ENGLISH;
  const number = (value) => numberText(value, separator);
  const roughly = (value) => roughlyText(value, separator);
  const withSeparator = (text) => text.replaceAll('{s}', separator);
  const pattern = patternTexts(language, number, roughly);
  const endingText = (walk) => (walk.pattern ? pattern.endings : table.endings)[walk.ending] || table.noEnding;
  return {
    language: TABLES[language] ? language : 'en',
    static: { ...table.static, ...viewTexts(language).static, ...pattern.static },
    pattern,
    // A starting point's link text: its name, or its numbers, or both.
    pointLabel(key, target, epsilon) {
      const points = table.static.points;
      if (key === 'ln2') return points.ln2;
      if (!points[key]) return target;
      return points[key] + ' ' + target + ' ' + points.with + ' ' + epsilon;
    },
    separatorNote: (language) => table.separatorNote(separator, language),
    calculating: table.calculating,
    done: table.done,
    coreFailed: table.coreFailed,
    bytes: table.bytes,
    leftOut: table.leftOut,
    number,
    endingText,
    counterRows(walk) {
      const c = walk.pattern ? { ...table.counters, crossings: pattern.crossings } : table.counters;
      return [
        [c.terms, c.termsValue(walk.terms)],
        [c.positive, grouped(walk.positive)],
        [c.negative, grouped(walk.negative)],
        [c.crossings, grouped(walk.crossings)],
        [c.positiveRuns, table.runLengths(walk.positiveRuns)],
        [c.negativeRuns, table.runLengths(walk.negativeRuns)],
        [c.finalSum, number(walk.finalSum)],
        // A run by pattern has no epsilon: its distance stands beside the predicted one.
        ...(walk.pattern
          ? []
          : [
              [
                c.distance,
                roughly(walk.distance) +
                  (walk.distance < walk.tolerance
                    ? c.below(number(walk.tolerance))
                    : c.notBelow(number(walk.tolerance))),
              ],
            ]),
        [c.ending, endingText(walk)],
      ];
    },
    plotDescription(walk) {
      return table.plot({
        terms: walk.terms,
        target: number(walk.target),
        tolerance: number(walk.tolerance),
        firstSum: number(walk.firstSum),
        finalSum: number(walk.finalSum),
        crossings: walk.crossings,
        distance: roughly(walk.distance),
        ending: endingText(walk),
      });
    },
    // The largest reachable magnitude, to three significant digits.
    reach: (largest) => (Number.isFinite(largest) ? table.reach(number(Number(largest.toPrecision(3)))) : ''),
    // What to explain beside a run's result: [key, text] pairs.
    explanations(walk, largest) {
      const e = table.explain;
      // A run by pattern has no target: nothing negative typed, nothing out of reach.
      if (walk.pattern)
        return [
          ['count', e.count],
          ['labels', pattern.labels],
        ];
      const lines = [
        ['count', e.count],
        ['labels', e.labels],
      ];
      if (walk.target < 0) lines.push(['negative', e.negative]);
      if (walk.ending === 'positive-terms-used-up') {
        lines.push(['ran-out', e.positiveRanOut(number(Number(largest.toPrecision(3))))]);
      }
      if (walk.ending === 'negative-terms-used-up') lines.push(['ran-out', e.negativeRanOut]);
      // Each run that turns ends at a crossing, and the sign changes after
      // it; a walk whose last run ends at a crossing too (within epsilon, or
      // with the other side's terms used up) has one crossing more.
      const runs = walk.positiveRuns.runs + walk.negativeRuns.runs;
      if (walk.crossings > 0 && walk.crossings === runs) lines.push(['crossings', e.crossingsAndChanges]);
      return lines;
    },
    // One line of help for a failure (see help.js), or '' for none.
    help: (help) => (help && table.help[help.kind] ? withSeparator(table.help[help.kind](help)) : ''),
  };
}

const DIALOG_LIMIT = 400; // characters of a failure text the dialog shows whole
const DIALOG_HEAD = 240; // of a longer one, its start
const DIALOG_TAIL = 100; // and its end

// Cuts a string before `at`, not between the two halves of a surrogate pair.
function cutAt(text, at) {
  const code = text.charCodeAt(at);
  return code >= 0xdc00 && code <= 0xdfff ? at - 1 : at;
}

// A failure text as the dialog shows it: whole up to DIALOG_LIMIT
// characters; a longer one (the message echoes a typed text of any length)
// keeps its start and its end, with the number of characters left out
// between them, as leftOutText(count) says it.
export function shortenedForTheDialog(text, leftOutText = ENGLISH.leftOut) {
  if (text.length <= DIALOG_LIMIT) return text;
  const headEnd = cutAt(text, DIALOG_HEAD);
  const tailStart = cutAt(text, text.length - DIALOG_TAIL);
  const leftOut = tailStart - headEnd;
  return text.slice(0, headEnd) + leftOutText(leftOut) + text.slice(tailStart);
}
