#!/usr/bin/env bash
# Installs system-wide, the Debian way, the locales used in the examples and
# by scripts/reliability.sh (run as root):
#
#   de_DE.UTF-8, pl_PL.UTF-8  decimal separator ","
#   en_US.UTF-8               decimal separator "."
#   ps_AF.UTF-8               decimal separator U+066B, two bytes in UTF-8
#
# They are registered in /etc/locale.gen and made with locale-gen, so that a
# later regeneration of the locale archive (every upgrade of libc or of the
# package "locales" makes one) keeps them. The test suites do not depend on
# this: the build compiles its own copies (tests/support/make_test_locales.sh).
#
# Installs the Debian package "locales" when it is missing. May be run any
# number of times. Exits non-zero when a locale does not have the decimal
# separator given above.
set -euo pipefail

readonly LOCALES=(de_DE.UTF-8 pl_PL.UTF-8 en_US.UTF-8 ps_AF.UTF-8)
readonly LOCALE_GEN=/etc/locale.gen

if [[ ${EUID} -ne 0 ]]; then
  echo "generate-test-locales.sh: must be run as root" >&2
  exit 1
fi

if ! command -v locale-gen >/dev/null 2>&1 || [[ ! -d /usr/share/i18n/locales ]]; then
  echo "Installing the locales package"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends locales
fi

# An entry is "NAME CHARSET"; a commented-out one ("# de_DE.UTF-8 UTF-8") is
# enabled in place, a missing one appended.
register() {
  local entry="$1 UTF-8"
  if grep -qxF "${entry}" "${LOCALE_GEN}"; then
    return
  fi
  if grep -qxE "#[[:space:]]*${entry//./\\.}" "${LOCALE_GEN}"; then
    sed -i -E "s/^#[[:space:]]*(${entry//./\\.})\$/\\1/" "${LOCALE_GEN}"
  else
    echo "${entry}" >>"${LOCALE_GEN}"
  fi
  echo "$1: registered in ${LOCALE_GEN}"
}

# "de_DE.UTF-8" is listed by "locale -a" as "de_DE.utf8".
installed() {
  local normalised="${1%%.*}.utf8"
  locale -a 2>/dev/null | grep -qxF "${normalised}"
}

touch "${LOCALE_GEN}"
missing=0
for name in "${LOCALES[@]}"; do
  register "${name}"
  installed "${name}" || missing=1
done
# Generates what is registered and not installed; the rest is kept.
if ((missing)); then
  locale-gen --keep-existing
fi

check_separator() {
  local name="$1" expected="$2" actual
  actual="$(env -u LOCPATH LC_ALL="${name}" locale decimal_point 2>/dev/null)"
  if [[ "${actual}" != "${expected}" ]]; then
    echo "generate-test-locales.sh: ${name} has decimal_point '${actual}', expected '${expected}'" >&2
    exit 1
  fi
  echo "${name}: decimal_point '${actual}' ($(printf '%s' "${actual}" | LC_ALL=C wc -c) byte(s))"
}

check_separator de_DE.UTF-8 ","
check_separator pl_PL.UTF-8 ","
check_separator en_US.UTF-8 "."
check_separator ps_AF.UTF-8 $'\xd9\xab' # U+066B ARABIC DECIMAL SEPARATOR
