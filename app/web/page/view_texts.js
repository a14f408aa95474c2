// The texts of the plots, the table of sign changes, the played walk and the
// series window, in English, German and Polish, chosen by the page's
// language (the page's state hands it to the views). Needs no page.

const TEXTS = {
  en: {
    static: {
      plotsHeading: 'The walk, plotted',
      sumPlot: 'The partial sums against the number of terms',
      distancePlot: 'The distance of the partial sums from the target, on a logarithmic axis',
      keyDistance: '|partial sum − target|',
      keyEpsilon: 'epsilon',
      keyZero: 'exactly zero',
      duration: 'Duration',
      seconds3: '3 seconds',
      seconds10: '10 seconds',
      seconds30: '30 seconds',
      minute1: '1 minute',
      zoomIn: 'Zoom in',
      zoomOut: 'Zoom out',
      zoomEnd: 'Zoom on the last 100 terms',
      zoomReset: 'Whole walk',
      plotKeys:
        'Drag across a plot (with the mouse or one finger) to zoom in on the terms between, or pinch; a ' +
        'double click or double tap shows the whole walk again. With the focus on the plots, the arrow keys ← → ' +
        'move along the terms, + and − (or ↑ ↓) zoom, Home shows the whole walk, End the last terms.',
      changesHeading: 'Where the sign changes',
      changesHint:
        'Each time the sum crosses the target the walk turns to terms of the other sign: the term where ' +
        'it turns, the partial sum just before it, and the length of the run of terms that ended there.',
      changesCsv: 'Download the table (CSV)',
      seriesPagesHint:
        'As the document typesets it, one line of the document to a line here, a page of lines at a time.',
      seriesPages: 'Pages of the series',
      seriesFirst: 'First lines',
      seriesPrevious: 'Previous',
      seriesNext: 'Next',
      seriesLast: 'Last lines',
      seriesGoTo: 'Go to term',
      seriesGo: 'Go',
      // The layout on narrow screens: the sign that a region scrolls sideways.
      seriesScrolls: 'Lines wider than the screen scroll sideways, by finger or with the arrow keys.',
    },
    sumAxisShort: 'sum',
    sumOffsetAxisShort: (target) => 'sum − ' + target,
    distanceAxisShort: '|sum − target|',
    sumAxis: 'partial sum',
    sumOffsetAxis: (target) => 'partial sum − ' + target,
    distanceAxis: '|partial sum − target|',
    termAxis: 'number of terms',
    termAxisShort: 'terms',
    sumPlot: 'The partial sums against the number of terms',
    distancePlot: 'The distance of the partial sums from the target, on a logarithmic axis',
    caption: (c) =>
      'Terms ' +
      c.from +
      ' to ' +
      c.to +
      ' of ' +
      c.terms +
      ' on a logarithmic term axis' +
      (c.whole ? ' (the whole walk)' : '') +
      '. Above, the partial sums there, from ' +
      c.low +
      ' to ' +
      c.high +
      ', against the target ' +
      c.target +
      ' and the band ' +
      c.target +
      ' ± ' +
      c.tolerance +
      '. Below, their distance from the target on a logarithmic axis, from ' +
      c.near +
      ' to ' +
      c.far +
      ', with epsilon as a level line' +
      (c.zeros ? '; ' + c.zeros + ' exact zeros marked at the foot' : '') +
      '. ' +
      c.changes +
      (c.changes === '1' ? ' sign change' : ' sign changes') +
      ' in this part.',
    noTerms: 'The walk wrote no term.',
    playing: 'Playing the walk',
    stop: 'Stop',
    play: 'Play the walk',
    position: (term, terms, sum) => 'term ' + term + ' of ' + terms + ', sum ' + sum,
    paused: (position) => 'Stopped at ' + position + '.',
    ended: (position) => 'The walk has been played to the end: ' + position + '.',
    stillEnded: (position) =>
      'The whole walk is shown at once, without animation, as your settings ask: ' + position + '.',
    seconds: (count) => 'in ' + count + ' seconds',
    changeTerm: 'Term of the change',
    changeSum: 'Sum just before',
    changeLength: 'Length of the run it ends',
    changeCount: (count) => count + (count === 1 ? ' sign change' : ' sign changes'),
    noChanges: 'The walk never changed sign.',
    csvHeader: ['term', 'sum before', 'run length'],
    seriesPlace: (c) =>
      'Lines ' +
      c.first +
      '–' +
      c.last +
      ' of ' +
      c.lines +
      ': terms ' +
      c.firstTerm +
      ' to ' +
      c.lastTerm +
      ' of ' +
      c.terms +
      '.',
    noSuchTerm: (terms) => 'Type a term number from 1 to ' + terms + '.',
  },
  de: {
    static: {
      plotsHeading: 'Der Weg als Kurve',
      sumPlot: 'Die Partialsummen über der Anzahl der Glieder',
      distancePlot: 'Der Abstand der Partialsummen vom Ziel, auf logarithmischer Achse',
      keyDistance: '|Partialsumme − Ziel|',
      keyEpsilon: 'Epsilon',
      keyZero: 'genau null',
      duration: 'Dauer',
      seconds3: '3 Sekunden',
      seconds10: '10 Sekunden',
      seconds30: '30 Sekunden',
      minute1: '1 Minute',
      zoomIn: 'Vergrößern',
      zoomOut: 'Verkleinern',
      zoomEnd: 'Die letzten 100 Glieder',
      zoomReset: 'Der ganze Weg',
      plotKeys:
        'Ziehen Sie über eine Kurve (mit der Maus oder einem Finger), um die Glieder dazwischen zu vergrößern, ' +
        'oder spreizen Sie zwei Finger; ein Doppelklick oder Doppeltippen zeigt wieder den ganzen Weg. Mit dem Fokus ' +
        'auf den Kurven verschieben die Pfeiltasten ← → entlang der Glieder, + und − (oder ↑ ↓) vergrößern und ' +
        'verkleinern, Pos1 zeigt den ganzen Weg, Ende die letzten Glieder.',
      changesHeading: 'Wo das Vorzeichen wechselt',
      changesHint:
        'Jedes Mal, wenn die Summe das Ziel überquert, wechselt der Weg zu Gliedern des anderen Vorzeichens: ' +
        'das Glied, bei dem er wechselt, die Partialsumme unmittelbar davor und die Länge des Laufs, der dort endete.',
      changesCsv: 'Die Tabelle herunterladen (CSV)',
      seriesPagesHint:
        'So wie das Dokument sie setzt, eine Zeile des Dokuments je Zeile hier, eine Seite von Zeilen auf einmal.',
      seriesPages: 'Seiten der Reihe',
      seriesFirst: 'Erste Zeilen',
      seriesPrevious: 'Zurück',
      seriesNext: 'Weiter',
      seriesLast: 'Letzte Zeilen',
      seriesGoTo: 'Zum Glied',
      seriesGo: 'Los',
      // The layout on narrow screens: the sign that a region scrolls sideways.
      seriesScrolls:
        'Zeilen, die breiter als der Bildschirm sind, lassen sich seitlich scrollen, mit dem Finger oder mit den Pfeiltasten.',
    },
    sumAxisShort: 'Summe',
    sumOffsetAxisShort: (target) => 'Summe − ' + target,
    distanceAxisShort: '|Summe − Ziel|',
    sumAxis: 'Partialsumme',
    sumOffsetAxis: (target) => 'Partialsumme − ' + target,
    distanceAxis: '|Partialsumme − Ziel|',
    termAxis: 'Anzahl der Glieder',
    termAxisShort: 'Glieder',
    sumPlot: 'Die Partialsummen über der Anzahl der Glieder',
    distancePlot: 'Der Abstand der Partialsummen vom Ziel, auf logarithmischer Achse',
    caption: (c) =>
      'Glieder ' +
      c.from +
      ' bis ' +
      c.to +
      ' von ' +
      c.terms +
      ' auf logarithmischer Achse' +
      (c.whole ? ' (der ganze Weg)' : '') +
      '. Oben die Partialsummen dort, von ' +
      c.low +
      ' bis ' +
      c.high +
      ', mit dem Ziel ' +
      c.target +
      ' und dem Band ' +
      c.target +
      ' ± ' +
      c.tolerance +
      '. Unten ihr Abstand vom Ziel auf logarithmischer Achse, von ' +
      c.near +
      ' bis ' +
      c.far +
      ', mit Epsilon als waagerechter Linie' +
      (c.zeros ? '; ' + c.zeros + ' Abstände genau null am Fuß markiert' : '') +
      '. ' +
      c.changes +
      ' Vorzeichenwechsel in diesem Teil.',
    noTerms: 'Der Lauf hat kein Glied geschrieben.',
    playing: 'Der Weg wird abgespielt',
    stop: 'Anhalten',
    play: 'Den Weg abspielen',
    position: (term, terms, sum) => 'Glied ' + term + ' von ' + terms + ', Summe ' + sum,
    paused: (position) => 'Angehalten bei ' + position + '.',
    ended: (position) => 'Der Weg ist bis zum Ende abgespielt: ' + position + '.',
    stillEnded: (position) =>
      'Der ganze Weg wird ohne Animation gezeigt, wie Ihre Einstellungen es verlangen: ' + position + '.',
    seconds: (count) => 'in ' + count + ' Sekunden',
    changeTerm: 'Glied des Wechsels',
    changeSum: 'Summe unmittelbar davor',
    changeLength: 'Länge des beendeten Laufs',
    changeCount: (count) => count + ' Vorzeichenwechsel',
    noChanges: 'Der Weg hat das Vorzeichen nie gewechselt.',
    csvHeader: ['Glied', 'Summe davor', 'Laenge des Laufs'],
    seriesPlace: (c) =>
      'Zeilen ' +
      c.first +
      '–' +
      c.last +
      ' von ' +
      c.lines +
      ': Glieder ' +
      c.firstTerm +
      ' bis ' +
      c.lastTerm +
      ' von ' +
      c.terms +
      '.',
    noSuchTerm: (terms) => 'Geben Sie eine Gliednummer von 1 bis ' + terms + ' ein.',
  },
  pl: {
    static: {
      plotsHeading: 'Droga na wykresie',
      sumPlot: 'Sumy częściowe względem liczby wyrazów',
      distancePlot: 'Odległość sum częściowych od celu, na osi logarytmicznej',
      keyDistance: '|suma częściowa − cel|',
      keyEpsilon: 'epsilon',
      keyZero: 'dokładnie zero',
      duration: 'Czas',
      seconds3: '3 sekundy',
      seconds10: '10 sekund',
      seconds30: '30 sekund',
      minute1: '1 minuta',
      zoomIn: 'Powiększ',
      zoomOut: 'Pomniejsz',
      zoomEnd: 'Ostatnie 100 wyrazów',
      zoomReset: 'Cała droga',
      plotKeys:
        'Przeciągnij po wykresie (myszą lub jednym palcem), aby powiększyć wyrazy pomiędzy, albo rozsuń dwa ' +
        'palce; dwuklik lub podwójne dotknięcie pokazuje znów całą drogę. Gdy wykresy mają fokus, strzałki ← → ' +
        'przesuwają wzdłuż wyrazów, + i − (lub ↑ ↓) powiększają i pomniejszają, Home pokazuje całą drogę, End ostatnie wyrazy.',
      changesHeading: 'Gdzie zmienia się znak',
      changesHint:
        'Za każdym razem, gdy suma przekracza cel, droga przechodzi do wyrazów o przeciwnym znaku: wyraz, ' +
        'przy którym się zmienia, suma częściowa tuż przed nim i długość serii wyrazów, która się tam skończyła.',
      changesCsv: 'Pobierz tabelę (CSV)',
      seriesPagesHint: 'Tak, jak składa go dokument: jeden wiersz dokumentu na wiersz tutaj, strona wierszy naraz.',
      seriesPages: 'Strony szeregu',
      seriesFirst: 'Pierwsze wiersze',
      seriesPrevious: 'Wstecz',
      seriesNext: 'Dalej',
      seriesLast: 'Ostatnie wiersze',
      seriesGoTo: 'Idź do wyrazu',
      seriesGo: 'Idź',
      // The layout on narrow screens: the sign that a region scrolls sideways.
      seriesScrolls: 'Wiersze szersze od ekranu można przewijać w bok palcem lub klawiszami strzałek.',
    },
    sumAxisShort: 'suma',
    sumOffsetAxisShort: (target) => 'suma − ' + target,
    distanceAxisShort: '|suma − cel|',
    sumAxis: 'suma częściowa',
    sumOffsetAxis: (target) => 'suma częściowa − ' + target,
    distanceAxis: '|suma częściowa − cel|',
    termAxis: 'liczba wyrazów',
    termAxisShort: 'wyrazy',
    sumPlot: 'Sumy częściowe względem liczby wyrazów',
    distancePlot: 'Odległość sum częściowych od celu, na osi logarytmicznej',
    caption: (c) =>
      'Wyrazy od ' +
      c.from +
      ' do ' +
      c.to +
      ' z ' +
      c.terms +
      ' na osi logarytmicznej' +
      (c.whole ? ' (cała droga)' : '') +
      '. U góry sumy częściowe, od ' +
      c.low +
      ' do ' +
      c.high +
      ', wobec celu ' +
      c.target +
      ' i pasma ' +
      c.target +
      ' ± ' +
      c.tolerance +
      '. U dołu ich odległość od celu na osi logarytmicznej, od ' +
      c.near +
      ' do ' +
      c.far +
      ', z epsilonem jako linią poziomą' +
      (c.zeros ? '; ' + c.zeros + ' odległości równych zeru zaznaczonych u dołu' : '') +
      '. Zmiany znaku w tej części: ' +
      c.changes +
      '.',
    noTerms: 'Obliczenie nie zapisało żadnego wyrazu.',
    playing: 'Odtwarzanie drogi',
    stop: 'Zatrzymaj',
    play: 'Odtwórz drogę',
    position: (term, terms, sum) => 'wyraz ' + term + ' z ' + terms + ', suma ' + sum,
    paused: (position) => 'Zatrzymano na: ' + position + '.',
    ended: (position) => 'Droga odtworzona do końca: ' + position + '.',
    stillEnded: (position) =>
      'Cała droga jest pokazana od razu, bez animacji, zgodnie z ustawieniami: ' + position + '.',
    seconds: (count) => 'w ' + count + ' sekund',
    changeTerm: 'Wyraz zmiany',
    changeSum: 'Suma tuż przed',
    changeLength: 'Długość zakończonej serii',
    changeCount: (count) => 'Zmiany znaku: ' + count,
    noChanges: 'Droga ani razu nie zmieniła znaku.',
    csvHeader: ['wyraz', 'suma przed', 'dlugosc serii'],
    seriesPlace: (c) =>
      'Wiersze ' +
      c.first +
      '–' +
      c.last +
      ' z ' +
      c.lines +
      ': wyrazy od ' +
      c.firstTerm +
      ' do ' +
      c.lastTerm +
      ' z ' +
      c.terms +
      '.',
    noSuchTerm: (terms) => 'Wpisz numer wyrazu od 1 do ' + terms + '.',
  },
};

// The texts for a language tag ("de-DE" gives the German ones); English for
// any other language.
export function viewTexts(language) {
  const primary = String(language || '')
    .toLowerCase()
    .split('-')[0];
  return TEXTS[primary] || TEXTS.en;
}

// A function run whenever the page's language is set again (the lang of
// the html element), so that the views can write their texts anew.
export function whenTheLanguageIsSet(rewrite) {
  new MutationObserver(rewrite).observe(document.documentElement, { attributes: true, attributeFilter: ['lang'] });
}

// The languages there are texts for.
export const VIEW_LANGUAGES = Object.keys(TEXTS);

// The numbers in the views' texts are written by numbers.js (these names
// stay here for the modules that import them from this one).
export { readerNumber, roughNumber, groupedCount } from './numbers.js';
