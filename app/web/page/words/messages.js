// A language's words as the page says them: a text by its key, with its
// {placeholders} filled in, and for a text that holds a count the form the
// language's plural rules (Intl.PluralRules) choose for that count. Needs no
// page.

const PLACEHOLDER = /\{(\w+)\}/g;

const pluralRules = new Map();

function pluralRulesOf(language) {
  if (!pluralRules.has(language)) pluralRules.set(language, new Intl.PluralRules(language));
  return pluralRules.get(language);
}

// The plural categories the language's rules choose from ('one', 'few',
// 'many', 'other', ...), the forms a text with a count has in it.
export function pluralCategoriesOf(language) {
  return pluralRulesOf(language).resolvedOptions().pluralCategories;
}

// Whether a text holds a count: {plural: name, one: ..., other: ...}.
export function isPlural(text) {
  return typeof text === 'object' && text !== null && typeof text.plural === 'string';
}

// Every form of a text: the text itself, or the forms of one with a count.
export function formsOf(text) {
  return isPlural(text)
    ? Object.keys(text)
        .filter((key) => key !== 'plural')
        .map((key) => text[key])
    : [text];
}

// The names of the placeholders a form uses, in order, once each.
export function placeholdersOf(form) {
  return [...new Set([...String(form).matchAll(PLACEHOLDER)].map((match) => match[1]))];
}

// A count as given: a number, or a count written with its digits grouped in
// any way (a count is a whole number, so its digits alone are its value).
function countOf(value) {
  return typeof value === 'number' ? value : Number(String(value).replace(/\D/g, ''));
}

// The form of `text` for `values`, its placeholders filled in; a value that
// is a number is written as String writes it.
function filled(text, values, language, key) {
  let form = text;
  if (isPlural(text)) {
    if (!(text.plural in values)) throw new Error(key + ': no count ' + text.plural);
    const category = pluralRulesOf(language).select(countOf(values[text.plural]));
    form = category in text ? text[category] : text.other;
  }
  return form.replace(PLACEHOLDER, (whole, name) => {
    if (!(name in values)) throw new Error(key + ': no value for {' + name + '}');
    return String(values[name]);
  });
}

// The words of `catalogue` ({language, name, texts}), with `fallback`'s
// texts for a key it lacks. say(key, values) gives the text; a key neither
// has is a fault of the page's code, and throws.
export function messagesFor(catalogue, fallback = catalogue) {
  const say = (key, values = {}) => {
    if (key in catalogue.texts) return filled(catalogue.texts[key], values, catalogue.language, key);
    if (key in fallback.texts) return filled(fallback.texts[key], values, fallback.language, key);
    throw new Error('no text ' + key);
  };
  return { language: catalogue.language, name: catalogue.name, say };
}
