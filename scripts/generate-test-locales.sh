#!/usr/bin/env bash
# Generates the locales that the number-reading tests load (run as root).
#
#   de_DE.UTF-8, pl_PL.UTF-8  decimal separator ","
#   en_US.UTF-8               decimal separator "."
#   ps_AF.UTF-8               decimal separator U+066B, two bytes in UTF-8
#
# Installs the Debian package "locales" (localedef and the locale sources)
# when it is missing. Locales that are already present are left alone, so the
# script may be run any number of times. Exits non-zero when a locale could
# not be generated or does not have the decimal separator the tests rely on.
set -euo pipefail

readonly LOCALES=(de_DE.UTF-8 pl_PL.UTF-8 en_US.UTF-8 ps_AF.UTF-8)

if [[ ${EUID} -ne 0 ]]; then
  echo "generate-test-locales.sh: must be run as root" >&2
  exit 1
fi

if ! command -v localedef >/dev/null 2>&1 || [[ ! -d /usr/share/i18n/locales ]]; then
  echo "Installing the locales package"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends locales
fi

# "de_DE.UTF-8" is listed by "locale -a" as "de_DE.utf8".
installed() {
  local normalised="${1%%.*}.utf8"
  locale -a 2>/dev/null | grep -qxF "${normalised}"
}

for name in "${LOCALES[@]}"; do
  if installed "${name}"; then
    echo "${name}: already installed"
    continue
  fi
  echo "${name}: generating"
  # localedef exits with 1 when it only issued warnings but still wrote the
  # locale; whether the locale exists is checked below instead.
  status=0
  localedef -i "${name%%.*}" -f UTF-8 "${name}" || status=$?
  if [[ ${status} -gt 1 ]] || ! installed "${name}"; then
    echo "generate-test-locales.sh: localedef failed for ${name} (status ${status})" >&2
    exit 1
  fi
done

# The tests depend on these separators; make sure the generated data has them.
check_separator() {
  local name="$1" expected="$2" actual
  actual="$(LC_ALL="${name}" locale decimal_point)"
  if [[ "${actual}" != "${expected}" ]]; then
    echo "generate-test-locales.sh: ${name} has decimal_point '${actual}', expected '${expected}'" >&2
    exit 1
  fi
  echo "${name}: decimal_point '${actual}' ($(printf '%s' "${actual}" | LC_ALL=C wc -c) byte(s))"
}

check_separator de_DE.UTF-8 ","
check_separator pl_PL.UTF-8 ","
check_separator en_US.UTF-8 "."
check_separator ps_AF.UTF-8 $'\xd9\xab'  # U+066B ARABIC DECIMAL SEPARATOR
