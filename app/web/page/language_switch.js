// The language switch, built from the list of the page's languages: the
// options as plain values, and the one function that puts them into the
// select element it is given. Needs no page to be imported.

// [{value, label, lang}] for catalogues [{language, name}]: each language
// named in itself.
export function switchOptions(catalogues) {
  return catalogues.map(({ language, name }) => ({ value: language, label: name, lang: language }));
}

// Fills `select` with `options`, in their order, and leaves `chosen` (a
// value among them) selected.
export function fillTheLanguageSwitch(select, options, chosen) {
  const document = select.ownerDocument;
  select.replaceChildren(
    ...options.map(({ value, label, lang }) => {
      const option = document.createElement('option');
      option.value = value;
      option.lang = lang;
      option.textContent = label;
      return option;
    }),
  );
  if (chosen !== undefined) select.value = chosen;
}
