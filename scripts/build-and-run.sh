#!/usr/bin/env bash
# Installs what is missing (Debian 12), builds the program and starts its
# window. Run from the project root, as root or with sudo available.
#
# Without a reachable display (over ssh without X forwarding, for instance)
# the window cannot appear: the script says so and shows the program at work
# through its command-line front end instead, on the window's default inputs.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/as-root.sh
source scripts/lib/jobs.sh
as_root bash scripts/install-deps.sh
cmake --preset native
cmake --build --preset native

# Whether the X server named by DISPLAY answers: xdpyinfo where installed,
# else a look for its socket (local display) or its port (forwarded display).
x_display_answers() {
  [[ -n ${DISPLAY:-} ]] || return 1
  if command -v xdpyinfo >/dev/null 2>&1; then
    timeout 5 xdpyinfo >/dev/null 2>&1
    return
  fi
  local host=${DISPLAY%%:*} number=${DISPLAY#*:}
  number=${number%%.*}
  if [[ -z $host || $host == unix ]]; then
    [[ -S /tmp/.X11-unix/X$number ]]
  else
    timeout 2 bash -c "exec 3<>/dev/tcp/$host/$((6000 + number))" 2>/dev/null
  fi
}

wayland_display_answers() {
  [[ -n ${WAYLAND_DISPLAY:-} ]] || return 1
  local socket=$WAYLAND_DISPLAY
  [[ $socket == /* ]] || socket=${XDG_RUNTIME_DIR:-/run/user/$(id -u)}/$socket
  [[ -S $socket ]]
}

# Finds a locale whose decimal separator is a comma, as the window's default
# texts are written: an installed one, or else one generated into the build
# tree. Sets run_environment to the variables that select it; fails when
# there is none.
find_comma_locale() {
  local name
  for name in de_DE.UTF-8 pl_PL.UTF-8 fr_FR.UTF-8; do
    if [[ $(LC_ALL=$name locale decimal_point 2>/dev/null) == "," ]]; then
      run_environment=("LC_ALL=$name")
      return
    fi
  done
  command -v localedef >/dev/null 2>&1 || return 1
  mkdir -p build/locales
  # localedef exits with 1 when it only warned; the result is what counts.
  localedef -i de_DE -f UTF-8 build/locales/de_DE.UTF-8 >/dev/null 2>&1 || true
  run_environment=("LOCPATH=$PWD/build/locales" "LC_ALL=de_DE.UTF-8")
  [[ $(env "${run_environment[@]}" locale decimal_point 2>/dev/null) == "," ]]
}

if [[ -x build/bin/riemann-series ]] && { x_display_answers || wayland_display_answers; }; then
  exec build/bin/riemann-series
fi

if [[ -x build/bin/riemann-series ]]; then
  echo "No display is reachable (DISPLAY='${DISPLAY:-}'), so the window cannot open; one run of the command-line front end on the window's default inputs instead:"
else
  echo "The window program was not built; one run of the command-line front end on the window's default inputs instead:"
fi
project=$PWD
run_folder=$project/build/first-run
mkdir -p "$run_folder"
target=1,618033989 epsilon=0,001
if ! find_comma_locale; then
  # No locale with a comma can be had: the same numbers with a point.
  target=1.618033989 epsilon=0.001
  run_environment=("LC_ALL=C")
fi
echo "  ${run_environment[*]} build/bin/rearrange $target $epsilon    (in $run_folder)"
(cd "$run_folder" && env "${run_environment[@]}" "$project/build/bin/rearrange" "$target" "$epsilon")
echo "The document: $run_folder/sum_rearranged.tex"
echo "The summary:  $run_folder/suma_r.txt"
tr -d '\r' <"$run_folder/suma_r.txt"
