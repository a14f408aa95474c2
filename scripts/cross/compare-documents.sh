#!/usr/bin/env bash
# Checks that a cross-built rearrange behaves byte for byte as a reference
# build of it (the host's): for every typed text of the table of cases
# (tests/support/typed_text_cases.tsv), under the C locale for the decimal
# point and de_DE.UTF-8 for the comma, both write the same document and
# summary (or none), print the same and end with the same exit code. Prints
# one line per run and a count at the end.
# Usage: compare-documents.sh REFERENCE_REARRANGE REARRANGE [EMULATOR]
#   EMULATOR  what REARRANGE is started through (qemu-aarch64)
set -uo pipefail
if [[ $# -lt 2 || $# -gt 3 ]]; then
  echo "usage: compare-documents.sh REFERENCE_REARRANGE REARRANGE [EMULATOR]" >&2
  exit 2
fi
reference=$(realpath "$1") program=$(realpath "$2")
launcher=()
[[ -n ${3:-} ]] && launcher=("$3")
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
source "$source_dir/scripts/lib/typed-text-cases.sh"
read_typed_text_cases "$source_dir/tests/support/typed_text_cases.tsv" || exit 1

# The comma's locale must load (LOCPATH may point to the test locales); a
# missing one would quietly compare point texts only.
problem=$(LC_ALL=$(separator_locale comma) locale decimal_point 2>&1 >/dev/null)
[[ -z $problem ]] || {
  echo "compare-documents.sh: the locale $(separator_locale comma) does not load: $problem" >&2
  exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run DIRECTORY LOCALE COMMAND...: runs the command with the case's texts
# (case_texts) in a fresh directory, keeping the files written and what was
# printed.
run() {
  local directory=$1 locale=$2
  shift 2
  mkdir -p "$directory"
  (
    cd "$directory" && LC_ALL=$locale "$@" "${case_texts[@]}" >stdout 2>stderr
    echo $? >exit_code
  )
}

differing=0
for i in "${!case_names[@]}"; do
  separator=${case_separators[i]}
  name="${case_names[i]} under '$(separator_character "$separator")'"
  case=$work/${case_names[i]}-$separator
  locale=$(separator_locale "$separator")
  case_arguments "$i"
  run "$case/reference" "$locale" "$reference"
  run "$case/cross" "$locale" "${launcher[@]}" "$program"
  document="no document"
  [[ -f "$case/reference/sum_rearranged.tex" ]] &&
    document="a document of $(stat -c %s "$case/reference/sum_rearranged.tex") bytes"
  if diff -r "$case/reference" "$case/cross" >"$case.diff" 2>&1; then
    echo "same bytes: $name (exit code $(cat "$case/reference/exit_code"), $document)"
  else
    echo "DIFFERENT:  $name"
    head -c 2000 "$case.diff"
    echo
    differing=$((differing + 1))
  fi
done
echo "Typed texts compared with the reference build: ${#case_names[@]}, differing: $differing"
((differing == 0))
