// The page's own words in Polish: the keys and {placeholders} of en.js.
// Polish plural categories: one (1), few (2–4, 22–24, … but not 12–14),
// many (0, 5–21, 25–31, …) and other (fractions, which no count here is).
// "Przebieg" is a run of the page, "seria" a run of terms of one sign,
// "droga" the walk; "epsilon" is the window's label, left undeclined.
export default {
  language: 'pl',
  name: 'Polski',
  texts: {
    title: 'Twierdzenie Riemanna o szeregach',
    languageLabel: 'Język',
    intro1:
      'Naprzemienny szereg harmoniczny 1 − 1/2 + 1/3 − 1/4 + … jest zbieżny, ale nie bezwzględnie, więc jego ' +
      'wyrazy można przestawić tak, by zbiegał do dowolnej liczby. Pokazują to dwa przebiegi. Do celu: wpisz cel ' +
      'oraz tolerancję (epsilon) i naciśnij',
    intro2:
      ': pierwsze {terms} wyrazów jest przestawianych zachłannie — wyrazy dodatnie, dopóki suma częściowa nie ' +
      'przekracza celu, potem ujemne, dopóki nie spadnie poniżej niego, i tak dalej — aż suma po przejściu przez ' +
      'cel zbliży się do niego na mniej niż epsilon albo skończą się wyrazy jednego znaku; obliczenie zapisuje te ' +
      'same dwa pliki co program okienkowy, bajt w bajt. Według wzorca: p wyrazów dodatnich, potem q ujemnych, raz ' +
      'po raz, a sumy zbliżają się do granicy ln 2 + ½ ln(p/q), zapisanej dokładnie obok wyniku wraz z różnicą ' +
      'między sumą końcową a granicą.',
    runChoice: 'Przebieg',
    runTowardsTarget: 'do celu',
    runByPattern: 'według wzorca',
    patternP: 'p',
    patternQ: 'q',
    patternNote: 'p wyrazów dodatnich, potem q ujemnych, raz po raz; p i q to liczby całkowite od 1 do 1000.',
    loading: 'Ładowanie rdzenia obliczeń…',
    startingPoints: 'Do wypróbowania:',
    pointLn2: 'ln 2 (zwykła kolejność)',
    pointWorst: 'najgorszy przypadek',
    pointLargest: 'najdłuższy dokument',
    pointWithNumbers: '{name} {target} przy {epsilon}',
    separatorComma: 'z przecinkiem „,”',
    separatorPoint: 'z kropką „.”',
    separatorOther: 'ze znakiem „{separator}”',
    separatorNote: 'Liczby są odczytywane {separator} jako separatorem dziesiętnym ({from}).',
    separatorFromLanguage: 'według języka tej przeglądarki, {language}',
    separatorFromNoLanguage: 'ta przeglądarka nie podaje języka',
    reach:
      'Pierwsze {terms} wyrazów pozwala osiągnąć cele od około −{largest} do {largest} (jak dokładnie – zależy od ' +
      'epsilon); dalej jako pierwsze kończą się wyrazy dodatnie.',

    calculating: 'Obliczanie…',
    done: {
      plural: 'terms',
      one: 'Gotowe: zapisano {terms} wyraz. Wynik jest poniżej.',
      few: 'Gotowe: zapisano {terms} wyrazy. Wynik jest poniżej.',
      many: 'Gotowe: zapisano {terms} wyrazów. Wynik jest poniżej.',
      other: 'Gotowe: zapisano {terms} wyrazu. Wynik jest poniżej.',
    },
    coreFailed: 'Nie udało się załadować rdzenia obliczeń: {message}',
    viewsFailed: 'Strona nie mogła załadować widoków wyniku: naciśnij jeszcze raz, aby spróbować ponownie.',
    plotFailed: 'Nie udało się pokazać wykresu: {message}',
    seriesFailed: 'Nie udało się złożyć szeregu: {message}',

    result: 'Wynik',
    summaryLabel1: 'Wiersz podsumowania (',
    summaryLabel2: '):',
    downloads: 'Dwa pliki tego obliczenia',
    bytes: {
      plural: 'count',
      one: '({count} bajt)',
      few: '({count} bajty)',
      many: '({count} bajtów)',
      other: '({count} bajta)',
    },
    copyLink: 'Kopiuj link',
    linkCopied: 'Link skopiowany.',
    copyThisLink: 'Skopiuj ten link:',
    minusNote: 'Znak minus „−” też jest przyjmowany i czytany jako „-”.',
    newVersion: 'Jest nowa wersja tej strony; przy następnej wizycie otworzy się sama.',
    newVersionReload: 'Otwórz ją teraz',
    walkDid: 'Co zrobiło przestawianie',
    countersTerms: 'Zapisane wyrazy',
    countersTermsValue: '{terms} (podsumowanie liczy {summaryTerms})',
    countersPositive: 'Użyte wyrazy dodatnie',
    countersNegative: 'Użyte wyrazy ujemne',
    countersCrossings: 'Przejścia przez cel',
    countersPositiveRuns: 'Serie wyrazów dodatnich',
    countersNegativeRuns: 'Serie wyrazów ujemnych',
    countersFinalSum: 'Suma końcowa',
    countersDistance: 'Odległość sumy końcowej od celu',
    countersBelow: '{distance} (mniej niż epsilon, {tolerance})',
    countersNotBelow: '{distance} (nie mniej niż epsilon, {tolerance})',
    countersEnding: 'Dlaczego przestawianie się skończyło',
    noRun: 'brak serii',
    runLengths: {
      plural: 'runs',
      one: '{runs} seria: najdłuższa {longest}, najkrótsza {shortest}, ostatnia {last}',
      few: '{runs} serie: najdłuższa {longest}, najkrótsza {shortest}, ostatnia {last}',
      many: '{runs} serii: najdłuższa {longest}, najkrótsza {shortest}, ostatnia {last}',
      other: '{runs} serii: najdłuższa {longest}, najkrótsza {shortest}, ostatnia {last}',
    },
    endingCrossing: 'suma po przejściu przez cel zbliżyła się do niego na mniej niż epsilon',
    endingPositiveTermsUsedUp:
      'wyrazy dodatnie skończyły się, zanim suma po przejściu przez cel zbliżyła się do niego na mniej niż epsilon',
    endingNegativeTermsUsedUp:
      'wyrazy ujemne skończyły się, zanim suma po przejściu przez cel zbliżyła się do niego na mniej niż epsilon',
    noEnding: 'rdzeń tego nie podał',
    explainCount:
      'Podsumowanie liczy o jeden wyraz więcej, niż zapisuje dokument: jego liczba to połowa sumy numerów ' +
      'następnego wyrazu dodatniego i następnego ujemnego.',
    explainLabels:
      'Wiersz podsumowania jest po polsku, tak jak zapisuje go program okienkowy: „input” to cel, „suma” to ' +
      'ostatnia suma częściowa, „liczba wyrazow” to liczba wyrazów.',
    explainNegative:
      'Cel jest ujemny: przestawianie zmierza do jego wartości bezwzględnej, a dokument pokazuje szereg ze ' +
      'zmienionymi znakami, tak że jego sumy leżą wokół celu.',
    explainPositiveRanOut:
      'Wyrazy dodatnie się skończyły: pierwsze {terms} wyrazów nie pozwala osiągnąć celu o wartości bezwzględnej ' +
      'większej niż około {largest}.',
    explainNegativeRanOut:
      'Wyrazy ujemne skończyły się, zanim suma po przejściu przez cel zbliżyła się do niego na mniej niż epsilon: ' +
      'większe epsilon kończy przestawianie wcześniej.',
    explainCrossingsAndChanges:
      'Przejść przez cel jest o jedno więcej niż zmian znaku: każde przejście kończy serię wyrazów jednego ' +
      'znaku, a następny wyraz, przeciwnego znaku, to wiersz tabeli zmian znaku. Droga kończy się na ' +
      'ostatnim przejściu, więc po nim nie ma już takiego wyrazu.',

    helpZeroEpsilon: 'Tolerancja epsilon musi być większa od zera: wpisz małą liczbę dodatnią, na przykład 0{s}001.',
    helpNegativeEpsilon: 'Tolerancja epsilon jest ujemna, a musi być większa od zera: wpisz na przykład 0{s}001.',
    helpOverflow:
      'Wartość bezwzględna tej liczby przekracza największą, jaką mieści typ double (około 1{s}8e308): wpisz ' +
      'mniejszą.',
    helpOtherSeparatorComma: 'W języku tej przeglądarki liczby zapisuje się z przecinkiem: wpisz {suggestion}.',
    helpOtherSeparatorPoint: 'W języku tej przeglądarki liczby zapisuje się z kropką: wpisz {suggestion}.',
    helpEmpty: 'Pole „{box}” jest puste: wpisz liczbę, na przykład 1{s}5.',
    helpDigits: 'Wpisz liczbę w polu „{box}” cyframi od 0 do 9.',
    helpNotANumberComma:
      'Wpisz liczbę w polu „{box}”: cyfry z co najwyżej jednym przecinkiem, jeśli chcesz, ze znakiem i ' +
      'wykładnikiem, na przykład -1{s}25 lub 1e-3.',
    helpNotANumberPoint:
      'Wpisz liczbę w polu „{box}”: cyfry z co najwyżej jedną kropką, jeśli chcesz, ze znakiem i wykładnikiem, ' +
      'na przykład -1{s}25 lub 1e-3.',
    leftOut: {
      plural: 'count',
      one: ' [… pominięto {count} znak …] ',
      few: ' [… pominięto {count} znaki …] ',
      many: ' [… pominięto {count} znaków …] ',
      other: ' [… pominięto {count} znaku …] ',
    },

    plotsHeading: 'Droga na wykresie',
    sumPlot: 'Sumy częściowe względem liczby wyrazów',
    distancePlot: 'Odległość sum częściowych od celu, na osi logarytmicznej',
    keySums: 'sumy częściowe',
    keyTarget: 'cel',
    keyBand: 'cel ± epsilon',
    keyDistance: '|suma częściowa − cel|',
    keyEpsilon: 'epsilon',
    keyZero: 'dokładnie zero',
    sumAxis: 'suma częściowa',
    sumAxisShort: 'suma',
    sumOffsetAxis: 'suma częściowa − {target}',
    sumOffsetAxisShort: 'suma − {target}',
    distanceAxis: '|suma częściowa − cel|',
    distanceAxisShort: '|suma − cel|',
    termAxis: 'liczba wyrazów',
    termAxisShort: 'wyrazy',
    caption:
      'Wyrazy od {from} do {to} z {terms} na osi logarytmicznej{whole}. U góry sumy częściowe w tym zakresie, od ' +
      '{low} do {high}, wobec celu {target} i pasma {target} ± {tolerance}. U dołu ich odległość od celu na osi ' +
      'logarytmicznej, od {near} do {far}, z linią poziomą na wysokości epsilon{zeros}. {changes}',
    captionWhole: ' (cała droga)',
    captionZeros: {
      plural: 'zeros',
      one: '; {zeros} odległość równa zeru, zaznaczona u dołu',
      few: '; {zeros} odległości równe zeru, zaznaczone u dołu',
      many: '; {zeros} odległości równych zeru, zaznaczonych u dołu',
      other: '; {zeros} odległości równej zeru, zaznaczonej u dołu',
    },
    captionChanges: {
      plural: 'changes',
      one: 'W tym zakresie jest {changes} zmiana znaku.',
      few: 'W tym zakresie są {changes} zmiany znaku.',
      many: 'W tym zakresie jest {changes} zmian znaku.',
      other: 'W tym zakresie jest {changes} zmiany znaku.',
    },
    noTerms: 'Obliczenie nie zapisało żadnego wyrazu.',
    duration: 'Czas',
    seconds3: '3 sekundy',
    seconds10: '10 sekund',
    seconds30: '30 sekund',
    minute1: '1 minuta',
    play: 'Odtwórz drogę',
    stop: 'Zatrzymaj',
    playing: 'Odtwarzanie drogi',
    position: 'wyraz {term} z {terms}, suma {sum}',
    paused: 'Zatrzymano na: {position}.',
    ended: 'Droga odtworzona do końca: {position}.',
    stillEnded: 'Cała droga jest pokazana od razu, bez animacji, zgodnie z ustawieniami: {position}.',
    zoomIn: 'Powiększ',
    zoomOut: 'Pomniejsz',
    zoomEnd: 'Ostatnie 100 wyrazów',
    zoomReset: 'Cała droga',
    plotKeys:
      'Przeciągnij po wykresie (myszą lub jednym palcem), aby pokazać tylko wyrazy z zaznaczonego zakresu, albo ' +
      'rozsuń dwa palce; dwuklik lub podwójne dotknięcie pokazuje znów całą drogę. Gdy wykresy mają fokus, ' +
      'strzałki ← → przesuwają widok wzdłuż wyrazów, + i − (lub ↑ ↓) powiększają i pomniejszają, Home pokazuje ' +
      'całą drogę, End ostatnie wyrazy.',

    changesHeading: 'Gdzie zmienia się znak',
    changesHint:
      'Za każdym razem, gdy suma przetnie cel, przestawianie bierze wyrazy o przeciwnym znaku: pierwszy ' +
      'wyraz nowej serii, suma częściowa tuż przed nim i długość serii, która się tam skończyła.',
    changeTerm: 'Pierwszy wyraz nowej serii',
    changeSum: 'Suma tuż przed nim',
    changeLength: 'Długość zakończonej serii',
    changeCount: {
      plural: 'count',
      one: '{count} zmiana znaku',
      few: '{count} zmiany znaku',
      many: '{count} zmian znaku',
      other: '{count} zmiany znaku',
    },
    noChanges: 'Droga ani razu nie zmieniła znaku.',
    changesCsv: 'Pobierz tabelę (CSV)',
    changesCsvSpreadsheet: 'CSV do arkusza kalkulacyjnego (;)',

    series: 'Przestawiony szereg',
    seriesPagesHint:
      'Tak, jak składa go dokument: każdy wiersz tutaj to jeden wiersz dokumentu, po jednej stronie naraz.',
    seriesScrolls: 'Wiersze szersze od ekranu można przewijać w bok palcem lub klawiszami strzałek.',
    seriesPages: 'Strony szeregu',
    seriesFirst: 'Pierwsze wiersze',
    seriesPrevious: 'Wstecz',
    seriesNext: 'Dalej',
    seriesLast: 'Ostatnie wiersze',
    seriesGoTo: 'Idź do wyrazu',
    seriesGo: 'Idź',
    seriesPlace: 'Wiersze {first}–{last} z {lines}: wyrazy od {firstTerm} do {lastTerm} z {terms}.',
    noSuchTerm: 'Wpisz numer wyrazu od 1 do {terms}.',

    patternWhy: 'Dlaczego granicą jest ln 2 + ½ ln(p/q)',
    why1:
      'Każdy blok to p wyrazów dodatnich, a po nich q ujemnych, więc wyrazy dodatnie 1, 1/3, 1/5, … zużywają się ' +
      'p/q razy tak szybko jak ujemne −1/2, −1/4, …: po n blokach zużyte są pierwsze pn wyrazów dodatnich ' +
      'i pierwsze qn ujemnych. Dodatnie dają razem 1 + 1/3 + … + 1/(2pn − 1) = H(2pn) − ½ H(pn), ujemne ' +
      '−(1/2 + 1/4 + … + 1/(2qn)) = −½ H(qn), gdzie H(m) = 1 + 1/2 + … + 1/m; suma po n blokach wynosi więc ' +
      'H(2pn) − ½ H(pn) − ½ H(qn).',
    why2:
      'Ponieważ H(m) = ln m + γ + reszta, która dąży do zera, gdy m rośnie, jest to ln(2pn) − ½ ln(pn) − ' +
      '½ ln(qn) + (reszty) = ln 2 + ½ ln p − ½ ln q + (reszty), co dąży do ln 2 + ½ ln(p/q): stała γ się ' +
      'redukuje (1 − ½ − ½ = 0), podobnie ln n. W następnym bloku dochodzi co najwyżej p + q wyrazów, każdy o ' +
      'wartości bezwzględnej mniejszej niż 1/(2n), więc także sumy między końcami bloków dążą do tej samej granicy.',
    why3:
      'Przy p = q granicą jest ln 2, suma w zwykłej kolejności; więcej wyrazów dodatnich w bloku podnosi granicę, ' +
      'więcej ujemnych ją obniża: różni się ona od ln 2 o ½ ln(p/q).',
    patternExamples: 'Przykłady:',
    examplePress: '{p}:{q} → {limit}',
    patternLimitKey: 'granica',
    patternBandKey: 'granica ± przewidywana odległość',
    patternDistanceKey: '|suma częściowa − granica|',
    patternEpsilonKey: 'przewidywana odległość',
    patternDistancePlot: 'Odległość sum częściowych od granicy, na osi logarytmicznej',
    patternDistanceAxis: '|suma częściowa − granica|',
    patternDistanceAxisShort: '|suma − granica|',
    patternChangesHint:
      'Przebieg według wzorca przechodzi do wyrazów o przeciwnym znaku po każdych p wyrazach dodatnich i każdych ' +
      'q ujemnych, niezależnie od tego, gdzie jest suma: pierwszy wyraz nowej serii, suma częściowa tuż przed nim ' +
      'i długość serii, która się tam skończyła.',
    patternRow: 'Wzorzec',
    patternRowValue: '{p}:{q} ({positive}, potem {negative})',
    patternPositive: {
      plural: 'p',
      one: '{p} dodatni',
      few: '{p} dodatnie',
      many: '{p} dodatnich',
      other: '{p} dodatniego',
    },
    patternNegative: {
      plural: 'q',
      one: '{q} ujemny',
      few: '{q} ujemne',
      many: '{q} ujemnych',
      other: '{q} ujemnego',
    },
    patternLimit: 'Granica',
    patternLimitValue: '{exact} = {value}',
    patternDifference: 'Suma końcowa − granica',
    patternPredicted: 'Wartość przewidywana przez teorię',
    patternAgreement:
      '(suma końcowa − granica) ÷ (wartość, którą rozwinięcie H(m) przewiduje dla użytych wyrazów) = {ratio}. Im ' +
      'bliżej 1, tym lepiej przebieg zgadza się ze wzorem; sumy zbliżają się do granicy mniej więcej tak szybko ' +
      'jak 1/n, gdzie n to liczba bloków.',
    patternNoAgreement: 'Dla tego przebiegu teoria nie przewiduje różnicy między sumą końcową a granicą.',
    patternCrossings: 'Przejścia przez granicę',
    patternEndingPositiveTermsUsedUp: 'skończyły się wyrazy dodatnie',
    patternEndingNegativeTermsUsedUp: 'skończyły się wyrazy ujemne',
    patternLabels:
      'Wiersz podsumowania jest po polsku, tak jak zapisuje go program okienkowy: „input” to granica, ' +
      '„suma” to końcowa suma częściowa, „liczba wyrazow” to liczba wyrazów.',
    patternCaption:
      'Wyrazy od {from} do {to} z {terms} na osi logarytmicznej{whole}. U góry sumy częściowe w tym zakresie, od ' +
      '{low} do {high}, wobec granicy {target} i pasma granica ± {tolerance}, czyli odległości przewidywanej przez ' +
      'teorię dla ostatniego wyrazu. U dołu ich odległość od granicy na osi logarytmicznej, od {near} do {far}, z ' +
      'linią poziomą na wysokości przewidywanej odległości{zeros}. {changes}',
    patternCaptionWhole: ' (cały przebieg)',
  },
};
