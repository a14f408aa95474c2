#!/usr/bin/env bash
# Checks that a cross-built rearrange behaves byte for byte as a reference
# build of it (the host's): for every typed text of the table below both
# write the same document and summary (or none), print the same and end with
# the same exit code. Prints one line per text and a count at the end.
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

# name, locale, target text, tolerance text
cases=(
  "default_texts_in_a_comma_locale  de_DE.UTF-8  1,618033989  0,001"
  "negative_target                  C            -1.618033989 0.001"
  "worst_case                       C            0.5          1e-13"
  "target_zero_smallest_tolerance   C            0            1e-300"
  "large_target                     C            1e10         1"
  "tolerance_one_gives_no_decimals  C            0.25         1"
  "decimal_count_next_to_a_step     C            3.14159      3.1622776601684052e-52"
  "decimal_count_example            C            0.7          0.0031622776601683794"
  "denormal_tolerance               C            1            4.9406564584124654E-324"
  "exact_halfway_double_text        C            0.1000000000000000055511151231257827021181583404541015625 1e-15"
  "long_target_text                 C            0.693147180559945309417232121458176568075500134360255254120680 1e-16"
  "exponent_past_the_range          C            1E-4999      1"
  "overflowing_target               C            1E309        1"
  "not_a_number                     de_DE.UTF-8  1.5          0,001"
)
# A target whose scale lies between 5000 and 5120: 162 zeros after the point,
# then a 1 and 4900 zeros, about 1E-163.
long_scale="0.$(printf '%0162d' 0)1$(printf '%04900d' 0)"
cases+=("scale_between_5000_and_5120      C            $long_scale 1e-170")

# Every locale of the table must load (LOCPATH may point to the test
# locales); a missing one would quietly compare point texts only.
for row in "${cases[@]}"; do
  read -r name locale _ <<<"$row"
  [[ $locale == C ]] && continue
  problem=$(LC_ALL=$locale locale decimal_point 2>&1 >/dev/null)
  [[ -z $problem ]] || { echo "compare-documents.sh: the locale $locale of $name does not load: $problem" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run DIRECTORY LOCALE TARGET TOLERANCE COMMAND...: runs in a fresh directory,
# keeping the files written and what was printed.
run() {
  local directory=$1 locale=$2 target=$3 tolerance=$4
  shift 4
  mkdir -p "$directory"
  (cd "$directory" && LC_ALL=$locale "$@" "$target" "$tolerance" >stdout 2>stderr; echo $? >exit_code)
}

differing=0
for row in "${cases[@]}"; do
  read -r name locale target tolerance <<<"$row"
  run "$work/$name/reference" "$locale" "$target" "$tolerance" "$reference"
  run "$work/$name/cross" "$locale" "$target" "$tolerance" "${launcher[@]}" "$program"
  document="no document"
  [[ -f "$work/$name/reference/sum_rearranged.tex" ]] &&
    document="a document of $(stat -c %s "$work/$name/reference/sum_rearranged.tex") bytes"
  if diff -r "$work/$name/reference" "$work/$name/cross" >"$work/$name.diff" 2>&1; then
    echo "same bytes: $name (exit code $(cat "$work/$name/reference/exit_code"), $document)"
  else
    echo "DIFFERENT:  $name"
    head -c 2000 "$work/$name.diff"
    echo
    differing=$((differing + 1))
  fi
done
echo "Typed texts compared with the reference build: ${#cases[@]}, differing: $differing"
((differing == 0))
