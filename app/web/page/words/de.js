// The page's own words in German: the keys and {placeholders} of en.js.
// German plural categories: one, other. "Berechnung" is a run of the page
// (towards a target or by pattern), "Abschnitt" a run of terms of one sign,
// "Weg" the walk; "epsilon" is the window's label, written as it is.
export default {
  language: 'de',
  name: 'Deutsch',
  texts: {
    title: 'Riemannscher Umordnungssatz',
    languageLabel: 'Sprache',
    intro1:
      'Die alternierende harmonische Reihe 1 − 1/2 + 1/3 − 1/4 + … konvergiert, aber nicht absolut; darum lassen ' +
      'sich ihre Glieder so umordnen, dass sie gegen jede beliebige Zahl konvergiert. Zwei Arten der Berechnung ' +
      'zeigen es. Zu einem Ziel: Geben Sie ein Ziel und eine Toleranz (epsilon) ein und drücken Sie',
    intro2:
      ': Die ersten {terms} Glieder werden Schritt für Schritt umgeordnet — positive Glieder, solange die ' +
      'Partialsumme nicht über dem Ziel liegt, dann negative, solange sie nicht darunter liegt, und so fort —, bis ' +
      'die Summe nach einer Überquerung des Ziels weniger als epsilon davon entfernt ist oder die Glieder eines ' +
      'Vorzeichens ausgehen; die Berechnung schreibt dieselben zwei Dateien wie das Desktop-Programm, Byte für ' +
      'Byte. Nach Muster: p positive Glieder, dann q negative, immer wieder; die Summen nähern sich dem Grenzwert ' +
      'ln 2 + ½ ln(p/q), der neben dem Ergebnis genau angegeben ist, zusammen mit der Differenz von Endsumme und ' +
      'Grenzwert.',
    runChoice: 'Berechnung',
    runTowardsTarget: 'zu einem Ziel',
    runByPattern: 'nach Muster',
    patternP: 'p',
    patternQ: 'q',
    patternNote: 'p positive Glieder, dann q negative, immer wieder; p und q sind ganze Zahlen von 1 bis 1000.',
    loading: 'Der Rechenkern wird geladen…',
    startingPoints: 'Zum Ausprobieren:',
    pointLn2: 'ln 2 (die gewöhnliche Reihenfolge)',
    pointWorst: 'der ungünstigste Fall',
    pointLargest: 'das längste Dokument',
    pointWithNumbers: '{name} {target} mit {epsilon}',
    separatorComma: 'dem Komma „,“',
    separatorPoint: 'dem Punkt „.“',
    separatorOther: '„{separator}“',
    separatorNote: 'Zahlen werden mit {separator} als Dezimaltrennzeichen gelesen ({from}).',
    separatorFromLanguage: 'nach der Sprache dieses Browsers, {language}',
    separatorFromNoLanguage: 'dieser Browser nennt keine Sprache',
    reach:
      'Mit den ersten {terms} Gliedern erreicht die Umordnung Ziele von etwa −{largest} bis {largest} (wie genau, ' +
      'hängt von epsilon ab); darüber hinaus gehen zuerst die positiven Glieder aus.',

    calculating: 'Wird berechnet…',
    done: {
      plural: 'terms',
      one: 'Fertig: {terms} Glied geschrieben. Das Ergebnis steht unten.',
      other: 'Fertig: {terms} Glieder geschrieben. Das Ergebnis steht unten.',
    },
    coreFailed: 'Der Rechenkern konnte nicht geladen werden: {message}',
    viewsFailed:
      'Die Seite konnte die Ansichten des Ergebnisses nicht laden: Drücken Sie noch einmal, um es erneut zu ' +
      'versuchen.',
    plotFailed: 'Die Kurven konnten nicht gezeigt werden: {message}',
    seriesFailed: 'Die Reihe konnte nicht gesetzt werden: {message}',

    result: 'Ergebnis',
    summaryLabel1: 'Die Zeile der Zusammenfassung (',
    summaryLabel2: '):',
    downloads: 'Die zwei Dateien dieser Berechnung',
    bytes: { plural: 'count', one: '({count} Byte)', other: '({count} Bytes)' },
    copyLink: 'Link kopieren',
    linkCopied: 'Link kopiert.',
    copyThisLink: 'Diesen Link kopieren:',
    minusNote: 'Auch das Minuszeichen „−“ wird angenommen und als „-“ gelesen.',
    newVersion: 'Eine neue Version dieser Seite ist da; beim nächsten Besuch erscheint sie von selbst.',
    newVersionReload: 'Jetzt laden',
    walkDid: 'Was die Umordnung tat',
    countersTerms: 'Geschriebene Glieder',
    countersTermsValue: '{terms} (die Zusammenfassung zählt {summaryTerms})',
    countersPositive: 'Verwendete positive Glieder',
    countersNegative: 'Verwendete negative Glieder',
    countersCrossings: 'Überquerungen des Ziels',
    countersPositiveRuns: 'Abschnitte positiver Glieder',
    countersNegativeRuns: 'Abschnitte negativer Glieder',
    countersFinalSum: 'Endsumme',
    countersDistance: 'Abstand der Endsumme vom Ziel',
    countersBelow: '{distance} (kleiner als epsilon, {tolerance})',
    countersNotBelow: '{distance} (nicht kleiner als epsilon, {tolerance})',
    countersEnding: 'Warum die Umordnung endete',
    noRun: 'kein Abschnitt',
    runLengths: {
      plural: 'runs',
      one: '{runs} Abschnitt: längster {longest}, kürzester {shortest}, letzter {last}',
      other: '{runs} Abschnitte: längster {longest}, kürzester {shortest}, letzter {last}',
    },
    endingCrossing: 'nach einer Überquerung des Ziels war die Summe weniger als epsilon von ihm entfernt',
    endingPositiveTermsUsedUp:
      'die positiven Glieder gingen aus, bevor die Summe nach einer Überquerung weniger als epsilon vom Ziel entfernt war',
    endingNegativeTermsUsedUp:
      'die negativen Glieder gingen aus, bevor die Summe nach einer Überquerung weniger als epsilon vom Ziel entfernt war',
    noEnding: 'vom Kern nicht genannt',
    explainCount:
      'Die Zusammenfassung zählt ein Glied mehr, als das Dokument schreibt: Ihre Zahl ist die halbe Summe der ' +
      'Nummern des nächsten positiven und des nächsten negativen Glieds.',
    explainLabels:
      'Die Zeile der Zusammenfassung ist auf Polnisch, wie das Desktop-Programm sie schreibt: „input“ ist das ' +
      'Ziel, „suma“ die letzte Partialsumme, „liczba wyrazow“ die Zahl der Glieder.',
    explainNegative:
      'Das Ziel ist negativ: Die Umordnung läuft auf seinen Betrag zu, und das Dokument zeigt die Reihe mit ' +
      'umgekehrten Vorzeichen, sodass ihre Summen um das Ziel liegen.',
    explainPositiveRanOut:
      'Die positiven Glieder gingen aus: Die ersten {terms} Glieder erreichen kein Ziel, dessen Betrag über etwa ' +
      '{largest} liegt.',
    explainNegativeRanOut:
      'Die negativen Glieder gingen aus, bevor die Summe nach einer Überquerung weniger als epsilon vom Ziel entfernt war: ' +
      'Ein größeres epsilon beendet die Umordnung früher.',
    explainCrossingsAndChanges:
      'Es gibt eine Überquerung des Ziels mehr als Vorzeichenwechsel: Jede Überquerung beendet einen Abschnitt von ' +
      'Gliedern desselben Vorzeichens, und das nächste Glied, mit dem anderen Vorzeichen, steht als Zeile in der ' +
      'Tabelle der Vorzeichenwechsel. Der Weg endet an seiner letzten Überquerung; danach folgt kein solches Glied mehr.',

    helpZeroEpsilon:
      'Die Toleranz epsilon muss größer als null sein: Geben Sie eine kleine positive Zahl ein, etwa 0{s}001.',
    helpNegativeEpsilon:
      'Die Toleranz epsilon ist negativ, sie muss aber größer als null sein: Geben Sie zum Beispiel 0{s}001 ein.',
    helpOverflow:
      'Der Betrag dieser Zahl übersteigt den größten Wert, den ein double fassen kann (etwa 1{s}8e308): Geben ' +
      'Sie eine kleinere Zahl ein.',
    helpOtherSeparatorComma:
      'In der Sprache dieses Browsers schreibt man Zahlen mit Komma: Geben Sie {suggestion} ein.',
    helpOtherSeparatorPoint:
      'In der Sprache dieses Browsers schreibt man Zahlen mit Punkt: Geben Sie {suggestion} ein.',
    helpEmpty: 'Das Feld „{box}“ ist leer: Geben Sie eine Zahl ein, etwa 1{s}5.',
    helpDigits: 'Geben Sie die Zahl in „{box}“ mit den Ziffern 0 bis 9 ein.',
    helpNotANumberComma:
      'Geben Sie in „{box}“ eine Zahl ein: Ziffern mit höchstens einem Komma, nach Belieben mit Vorzeichen und ' +
      'Exponent, etwa -1{s}25 oder 1e-3.',
    helpNotANumberPoint:
      'Geben Sie in „{box}“ eine Zahl ein: Ziffern mit höchstens einem Punkt, nach Belieben mit Vorzeichen und ' +
      'Exponent, etwa -1{s}25 oder 1e-3.',
    leftOut: {
      plural: 'count',
      one: ' [… {count} Zeichen ausgelassen …] ',
      other: ' [… {count} Zeichen ausgelassen …] ',
    },

    plotsHeading: 'Der Weg als Kurve',
    sumPlot: 'Die Partialsummen über der Anzahl der Glieder',
    distancePlot: 'Der Abstand der Partialsummen vom Ziel, auf logarithmischer Achse',
    keySums: 'Partialsummen',
    keyTarget: 'Ziel',
    keyBand: 'Ziel ± epsilon',
    keyDistance: '|Partialsumme − Ziel|',
    keyEpsilon: 'epsilon',
    keyZero: 'genau null',
    sumAxis: 'Partialsumme',
    sumAxisShort: 'Summe',
    sumOffsetAxis: 'Partialsumme − {target}',
    sumOffsetAxisShort: 'Summe − {target}',
    distanceAxis: '|Partialsumme − Ziel|',
    distanceAxisShort: '|Summe − Ziel|',
    termAxis: 'Anzahl der Glieder',
    termAxisShort: 'Glieder',
    caption:
      'Glieder {from} bis {to} von {terms} auf logarithmischer Achse{whole}. Oben die Partialsummen in diesem ' +
      'Bereich, von {low} bis {high}, mit dem Ziel {target} und dem Band {target} ± {tolerance}. Unten ihr Abstand ' +
      'vom Ziel auf logarithmischer Achse, von {near} bis {far}, mit epsilon als waagerechter Linie{zeros}. ' +
      '{changes}',
    captionWhole: ' (der ganze Weg)',
    captionZeros: {
      plural: 'zeros',
      one: '; {zeros} Abstand genau null, am Fuß markiert',
      other: '; {zeros} Abstände genau null, am Fuß markiert',
    },
    captionChanges: {
      plural: 'changes',
      one: '{changes} Vorzeichenwechsel in diesem Bereich.',
      other: '{changes} Vorzeichenwechsel in diesem Bereich.',
    },
    noTerms: 'Die Berechnung hat kein Glied geschrieben.',
    duration: 'Dauer',
    seconds3: '3 Sekunden',
    seconds10: '10 Sekunden',
    seconds30: '30 Sekunden',
    minute1: '1 Minute',
    play: 'Den Weg abspielen',
    stop: 'Anhalten',
    playing: 'Der Weg wird abgespielt',
    position: 'Glied {term} von {terms}, Summe {sum}',
    paused: 'Angehalten bei {position}.',
    ended: 'Der Weg ist bis zum Ende abgespielt: {position}.',
    stillEnded: 'Der ganze Weg wird ohne Animation gezeigt, wie Ihre Einstellungen es verlangen: {position}.',
    zoomIn: 'Vergrößern',
    zoomOut: 'Verkleinern',
    zoomEnd: 'Die letzten 100 Glieder',
    zoomReset: 'Der ganze Weg',
    plotKeys:
      'Ziehen Sie über eine Kurve (mit der Maus oder einem Finger), um nur die Glieder dazwischen zu zeigen, oder ' +
      'spreizen Sie zwei Finger; ein Doppelklick oder Doppeltippen zeigt wieder den ganzen Weg. Haben die Kurven ' +
      'den Fokus, verschieben die Pfeiltasten ← → den Ausschnitt entlang der Glieder, + und − (oder ↑ ↓) ' +
      'vergrößern und verkleinern, Pos1 zeigt den ganzen Weg, Ende die letzten Glieder.',

    changesHeading: 'Wo das Vorzeichen wechselt',
    changesHint:
      'Jedes Mal, wenn die Summe das Ziel überquert, wechselt der Weg zu Gliedern des anderen Vorzeichens: das ' +
      'erste Glied nach dem Wechsel, die Partialsumme unmittelbar davor und die Länge des Abschnitts, der dort ' +
      'endete.',
    changeTerm: 'Erstes Glied nach dem Wechsel',
    changeSum: 'Summe unmittelbar davor',
    changeLength: 'Länge des beendeten Abschnitts',
    changeCount: { plural: 'count', one: '{count} Vorzeichenwechsel', other: '{count} Vorzeichenwechsel' },
    noChanges: 'Der Weg hat das Vorzeichen nie gewechselt.',
    changesCsv: 'Die Tabelle herunterladen (CSV)',
    changesCsvSpreadsheet: 'CSV für Tabellenkalkulation (;)',

    series: 'Die umgeordnete Reihe',
    seriesPagesHint: 'Wie das Dokument sie setzt: jede Zeile hier eine Zeile des Dokuments, eine Seite auf einmal.',
    seriesScrolls:
      'Zeilen, die breiter als der Bildschirm sind, lassen sich seitlich scrollen, mit dem Finger oder mit den Pfeiltasten.',
    seriesPages: 'Seiten der Reihe',
    seriesFirst: 'Erste Zeilen',
    seriesPrevious: 'Zurück',
    seriesNext: 'Weiter',
    seriesLast: 'Letzte Zeilen',
    seriesGoTo: 'Zum Glied',
    seriesGo: 'Los',
    seriesPlace: 'Zeilen {first}–{last} von {lines}: Glieder {firstTerm} bis {lastTerm} von {terms}.',
    noSuchTerm: 'Geben Sie eine Gliednummer von 1 bis {terms} ein.',

    patternWhy: 'Warum der Grenzwert ln 2 + ½ ln(p/q) ist',
    why1:
      'Jeder Block besteht aus p positiven und dann q negativen Gliedern; die positiven Glieder 1, 1/3, 1/5, … werden also ' +
      'p/q-mal so schnell verbraucht wie die negativen −1/2, −1/4, …: Nach n Blöcken sind es die ersten pn ' +
      'positiven und die ersten qn negativen. Die positiven ergeben zusammen 1 + 1/3 + … + 1/(2pn − 1) = ' +
      'H(2pn) − ½ H(pn), die negativen −(1/2 + 1/4 + … + 1/(2qn)) = −½ H(qn), mit H(m) = 1 + 1/2 + … + 1/m; ' +
      'die Summe nach n Blöcken ist also H(2pn) − ½ H(pn) − ½ H(qn).',
    why2:
      'Da H(m) = ln m + γ + ein Rest ist, der mit wachsendem m gegen null geht, ist das ln(2pn) − ½ ln(pn) − ' +
      '½ ln(qn) + (Reste) = ln 2 + ½ ln p − ½ ln q + (Reste), und das strebt gegen ln 2 + ½ ln(p/q): Die ' +
      'Konstante γ hebt sich weg (1 − ½ − ½ = 0), ebenso ln n. Im nächsten Block kommen höchstens p + q Glieder ' +
      'hinzu, jedes dem Betrag nach kleiner als 1/(2n); darum streben auch die Summen zwischen den Enden der ' +
      'Blöcke gegen denselben Grenzwert.',
    why3:
      'Bei p = q ist der Grenzwert ln 2, die Summe in der gewöhnlichen Reihenfolge; mehr positive Glieder je Block ' +
      'heben ihn, mehr negative senken ihn: Er weicht um ½ ln(p/q) von ln 2 ab.',
    patternExamples: 'Beispiele:',
    examplePress: '{p}:{q} → {limit}',
    patternLimitKey: 'Grenzwert',
    patternBandKey: 'Grenzwert ± vorhergesagter Abstand',
    patternDistanceKey: '|Partialsumme − Grenzwert|',
    patternEpsilonKey: 'vorhergesagter Abstand',
    patternDistancePlot: 'Der Abstand der Partialsummen vom Grenzwert, auf logarithmischer Achse',
    patternDistanceAxis: '|Partialsumme − Grenzwert|',
    patternDistanceAxisShort: '|Summe − Grenzwert|',
    patternChangesHint:
      'Eine Berechnung nach Muster wechselt nach jeweils p positiven und q negativen Gliedern zum anderen ' +
      'Vorzeichen, wo die Summe auch steht: das erste Glied nach dem Wechsel, die Partialsumme unmittelbar davor ' +
      'und die Länge des Abschnitts, der dort endete.',
    patternRow: 'Muster',
    patternRowValue: '{p}:{q} ({positive}, dann {negative})',
    patternPositive: { plural: 'p', one: '{p} positives', other: '{p} positive' },
    patternNegative: { plural: 'q', one: '{q} negatives', other: '{q} negative' },
    patternLimit: 'Grenzwert',
    patternLimitValue: '{exact} = {value}',
    patternDifference: 'Endsumme − Grenzwert',
    patternPredicted: 'Vorhersage der Theorie',
    patternAgreement:
      '(Endsumme − Grenzwert) ÷ (der Wert, den die Entwicklung von H(m) für die verwendeten Glieder vorhersagt) = ' +
      '{ratio}. Je näher das an 1 liegt, desto besser stimmt die Berechnung mit der Formel überein; die Summen ' +
      'nähern sich dem Grenzwert etwa so schnell wie 1/n, n die Zahl der Blöcke.',
    patternNoAgreement: 'Für diese Berechnung sagt die Theorie keinen Wert von Endsumme − Grenzwert voraus.',
    patternCrossings: 'Überquerungen des Grenzwerts',
    patternEndingPositiveTermsUsedUp: 'die positiven Glieder waren aufgebraucht',
    patternEndingNegativeTermsUsedUp: 'die negativen Glieder waren aufgebraucht',
    patternLabels:
      'Die Zeile der Zusammenfassung ist auf Polnisch, wie das Desktop-Programm sie schreibt: „input“ ist der ' +
      'Grenzwert, „suma“ die letzte Partialsumme, „liczba wyrazow“ die Zahl der Glieder.',
    patternCaption:
      'Glieder {from} bis {to} von {terms} auf logarithmischer Achse{whole}. Oben die Partialsummen in diesem ' +
      'Bereich, von {low} bis {high}, mit dem Grenzwert {target} und dem Band Grenzwert ± {tolerance}, dem ' +
      'Abstand, den die Theorie für das letzte Glied vorhersagt. Unten ihr Abstand vom Grenzwert auf ' +
      'logarithmischer Achse, von {near} bis {far}, mit dem vorhergesagten Abstand als waagerechter Linie{zeros}. ' +
      '{changes}',
    patternCaptionWhole: ' (die ganze Berechnung)',
  },
};
