#!/usr/bin/env bash
# Runs the Windows programs of a build made by windows-build.sh under wine64,
# in a wine prefix of their own inside the build folder:
#   - the core's tests (core_tests.exe);
#   - rearrange.exe on the table of typed texts
#     (tests/support/typed_text_cases.tsv) under a point or a comma regional
#     setting (sDecimal), byte for byte against the Linux front end under the
#     C or the de_DE.UTF-8 locale: both documents, the exit code and the
#     failure text;
#   - texts with fullwidth, Arabic-Indic and Polish characters: refused as by
#     the Linux front end, on a pipe and on a console, with the documents of
#     the run before untouched;
#   - the document held open for writing by a second wine process: refused
#     with "I/O error 32." and left unchanged;
#   - a folder of the document's name: "File access denied.";
#   - a full disk (a 16 KiB tmpfs, where this machine lets us mount one):
#     "I/O error 112.", whole 128-byte blocks only;
#   - the window under Xvfb at 96 and 120 dpi (tests/win32/window_end_to_end.sh);
#   - the installer: installed, run, upgraded and removed, and the version
#     information and manifest of both programs
#     (packaging/windows/installer_test.sh).
# usage: bash scripts/cross/windows-test.sh DIR
set -uo pipefail
[[ $# -eq 1 ]] || {
  echo "usage: windows-test.sh DIR" >&2
  exit 2
}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
dir=$(cd "$1" && pwd)
bin=$dir/bin
source "$source_dir/scripts/lib/reference-build.sh"
linux_rearrange=$(reference_rearrange)
build_reference rearrange >/dev/null || echo "the native build's rearrange could not be built" >&2
for needed in "$bin/core_tests.exe" "$bin/rearrange.exe" "$bin/hold_open.exe" "$linux_rearrange"; do
  [[ -x $needed ]] || {
    echo "missing $needed: run scripts/cross-build.sh windows $1 first" >&2
    exit 2
  }
done

source "$source_dir/scripts/lib/as-root.sh"
source "$source_dir/scripts/lib/packages.sh"
source "$source_dir/scripts/lib/cross-packages.sh"
source "$source_dir/scripts/lib/checks.sh"
source "$source_dir/scripts/lib/typed-text-cases.sh"
read_typed_text_cases "$source_dir/tests/support/typed_text_cases.tsv" || exit 2

install_windows_test_packages || exit 2
# After the installs: it looks for wine where they put it.
source "$source_dir/scripts/lib/wine-prefix.sh"
scratch=$(mktemp -d)
trap 'stop_wine_prefix; umount "$scratch/full" 2>/dev/null; rm -rf "$scratch"' EXIT
start_wine_prefix "$dir/wine" || exit 1

note "core tests"
if ! (cd "$scratch" && run_wine "$bin/core_tests.exe" --gtest_brief=1); then fail "core_tests.exe"; fi

# Runs one front end in a fresh folder and leaves there its documents,
# "code" (the exit code) and "message" (standard error, line ends as LF).
run_linux() { # FOLDER LOCALE TEXT...
  mkdir -p "$1"
  (
    cd "$1" && LC_ALL=$2 "$linux_rearrange" "${@:3}" 2>stderr
    echo $? >code
  )
  tr -d '\r' <"$1/stderr" >"$1/message"
  rm "$1/stderr"
}
run_windows() { # FOLDER TEXT...
  mkdir -p "$1"
  (
    cd "$1" && run_wine "$bin/rearrange.exe" "${@:2}" 2>stderr
    echo $? >code
  )
  tr -d '\r' <"$1/stderr" >"$1/message"
  rm "$1/stderr"
}

compared=0 written=0
for setting in point comma; do
  separator=$(separator_character "$setting") locale=$(separator_locale "$setting")
  set_decimal_separator "$separator"
  note "rearrange.exe against the Linux front end, decimal separator '$separator'"
  for i in "${!case_names[@]}"; do
    [[ ${case_separators[i]} == "$setting" ]] || continue
    name=${case_names[i]} target=${case_targets[i]} epsilon=${case_epsilons[i]}
    case_arguments "$i"
    case=$scratch/cases/$name-$setting
    run_linux "$case/linux" "$locale" "${case_texts[@]}"
    run_windows "$case/windows" "${case_texts[@]}"
    if ! diff -r "$case/linux" "$case/windows" >/dev/null && [[ ! -s $case/windows/message ]] &&
      [[ ! -e $case/windows/sum_rearranged.tex ]]; then
      # Seen once here: wine started no program at all (no output, no file,
      # though the same run passed every time after). The program itself is
      # deterministic, so a run without any trace is tried once more, openly.
      note "$name under '$separator': no trace of a run (exit $(cat "$case/windows/code")), once more"
      rm -rf "$case/windows"
      run_windows "$case/windows" "${case_texts[@]}"
    fi
    if ! diff -r "$case/linux" "$case/windows" >/dev/null; then
      fail "$name ('${target:0:80}' '$epsilon' ${case_thirds[i]}) under '$separator': $(diff -r "$case/linux" "$case/windows" | head -c 300)"
      # The whole of what the Windows program said, which the diff above
      # may cut short.
      note "rearrange.exe ended with exit code $(cat "$case/windows/code") and wrote: $(head -c 600 "$case/windows/message")"
    fi
    compared=$((compared + 1))
    [[ $(cat "$case/linux/code") == 0 && -s $case/linux/suma_r.txt ]] && written=$((written + 1))
  done
done
note "$compared runs compared, $written of them wrote both documents"
set_decimal_separator ","

note "texts with characters outside ASCII: refused as on Linux, the documents of the run before untouched"
# A digit of another script is no digit to the program. The narrow command
# line of a Windows program has been through the code page, which turns
# fullwidth digits into ASCII ones and what it lacks into "?": the program
# must read its arguments as they were typed. Each row: name, target,
# tolerance (after --pattern the pattern), and the text the message shows.
outside_ascii_cases=(
  $'fullwidth_pattern\t--pattern\t２:1\t２:1'
  $'fullwidth_digits\t０.５\t1e-3\t０.５'
  $'arabic_indic_digit\t٢\t0.001\t٢'
  $'polish_tolerance\t2\tjedna tysięczna\tjedna tysięczna'
)
earlier_run=$scratch/earlier-run
printf 'the run before\r\n' >"$earlier_run"
for setting in point comma; do
  locale=$(separator_locale "$setting")
  set_decimal_separator "$(separator_character "$setting")"
  for row in "${outside_ascii_cases[@]}"; do
    IFS=$'\t' read -r name target epsilon shown <<<"$row"
    case=$scratch/outside-ascii/$name-$setting
    for side in linux windows console; do
      mkdir -p "$case/$side"
      cp "$earlier_run" "$case/$side/sum_rearranged.tex"
      cp "$earlier_run" "$case/$side/suma_r.txt"
    done
    run_linux "$case/linux" "$locale" "$target" "$epsilon"
    # Wine takes the arguments in the character set of the Unix locale: a
    # UTF-8 one, as that of a terminal where these texts are typed.
    LC_ALL=C.UTF-8 run_windows "$case/windows" "$target" "$epsilon"
    grep -qF -- "'$shown'" "$case/linux/message" ||
      fail "$name under $setting: the Linux front end did not name '$shown': $(cat "$case/linux/message")"
    [[ $(cat "$case/linux/code") != 0 ]] || fail "$name under $setting: the Linux front end took '$target' '$epsilon'"
    diff -r "$case/linux" "$case/windows" >/dev/null ||
      fail "$name ('$target' '$epsilon') under $setting: $(diff -r "$case/linux" "$case/windows" | head -c 400)"
    # On a console (wine's, on a terminal), the message is written as
    # characters and shows the text as typed.
    (
      cd "$case/console" &&
        LC_ALL=C.UTF-8 SHELL=/bin/bash script -qec "$(printf '%q ' "$WINE" "$bin/rearrange.exe" "$target" "$epsilon")" \
          /dev/null \
          </dev/null >terminal
      echo $? >code
    )
    on_console=$(tr -d '\r' <"$case/console/terminal" | sed 's/\x1b\[[0-9;?]*[A-Za-z]//g')
    [[ $on_console == "$(cat "$case/linux/message")" ]] || fail "$name under $setting on a console: '$on_console'"
    [[ $(cat "$case/console/code") == $(cat "$case/linux/code") ]] ||
      fail "$name under $setting on a console: exit code $(cat "$case/console/code")"
    for side in linux windows console; do
      for document in sum_rearranged.tex suma_r.txt; do
        cmp -s "$case/$side/$document" "$earlier_run" || fail "$name under $setting: the $side run changed $document"
      done
    done
  done
done
set_decimal_separator ","

note "a document held open for writing by another program"
held=$scratch/held
mkdir -p "$held"
printf 'held by another writer\r\n' >"$held/sum_rearranged.tex"
cp "$held/sum_rearranged.tex" "$scratch/held-before"
(cd "$held" && run_wine "$bin/hold_open.exe" sum_rearranged.tex release >"$scratch/holder.out") &
holder=$!
if wait_for 10 grep -q holding "$scratch/holder.out"; then
  message=$(cd "$held" && run_wine "$bin/rearrange.exe" 1,618033989 0,001 2>&1 >/dev/null | tr -d '\r')
  [[ $message == "I/O error 32." ]] || fail "held document: message '$message'"
  cmp -s "$held/sum_rearranged.tex" "$scratch/held-before" || fail "held document changed"
  [[ ! -e $held/suma_r.txt ]] || fail "held document: the summary was written"
else
  fail "the holder did not open the document: $(cat "$scratch/holder.out")"
fi
touch "$held/release"
wait "$holder"

note "a folder of the document's name"
folder=$scratch/folder
mkdir -p "$folder/sum_rearranged.tex"
message=$(cd "$folder" && run_wine "$bin/rearrange.exe" 1,618033989 0,001 2>&1 >/dev/null | tr -d '\r')
[[ $message == "File access denied." ]] || fail "folder of the document's name: message '$message'"

note "a full disk"
full=$scratch/full
mkdir -p "$full"
if mount -t tmpfs -o size=16k tmpfs "$full" 2>/dev/null; then
  # Everything but a few bytes is taken, so the first block of the
  # document cannot be written.
  dd if=/dev/zero of="$full/filler" bs=1k count=64 2>/dev/null
  message=$(cd "$full" && run_wine "$bin/rearrange.exe" 1,618033989 0,001 2>&1 >/dev/null | tr -d '\r')
  [[ $message == "I/O error 112." ]] || fail "full disk: message '$message'"
  size=$(stat -c %s "$full/sum_rearranged.tex" 2>/dev/null || echo missing)
  [[ $size != missing && $((size % 128)) -eq 0 ]] || fail "full disk: document of $size bytes, not whole blocks"
  umount "$full"
else
  note "SKIPPED: no tmpfs can be mounted here (not root, or no mount permission)"
fi

if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
  for dpi in 96 120; do
    screenshot=()
    [[ $dpi == 96 ]] && screenshot=("$dir/window-windows.png")
    if ! bash "$source_dir/tests/win32/window_end_to_end.sh" "$dir" "$dpi" "${screenshot[@]}"; then
      fail "the window at $dpi dpi"
    fi
  done
else
  fail "Xvfb and xdotool are needed for the window test"
fi

note "the installer"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$dir/CMakeCache.txt")
bash "$source_dir/packaging/windows/installer_test.sh" "$dir" "$version" "$linux_rearrange" || fail "the installer"

end_checks windows-test
