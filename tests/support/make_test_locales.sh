#!/usr/bin/env bash
# Compiles the locales the tests load into a folder, in glibc's one-folder-
# per-locale format, and checks the decimal separator each one must have:
#
#   de_DE.UTF-8, pl_PL.UTF-8  ","
#   en_US.UTF-8               "."
#   ps_AF.UTF-8               U+066B, two bytes in UTF-8
#
# usage: make_test_locales.sh FOLDER
# The tests find them through LOCPATH=FOLDER. The system's locale archive is
# neither read nor written, so it may be regenerated at any time. Needs
# localedef and the locale sources (Debian package "locales"), not root.
set -euo pipefail
folder=$1
mkdir -p "$folder"

make_locale() { # name expected-separator
  local name=$1 expected=$2 status=0 actual
  # localedef exits with 1 when it only issued warnings but still wrote the
  # locale; the separator check below decides.
  localedef -i "${name%%.*}" -f UTF-8 "$folder/$name" || status=$?
  if ((status > 1)); then
    echo "make_test_locales.sh: localedef -i ${name%%.*} -f UTF-8 $folder/$name failed (status $status)" >&2
    exit 1
  fi
  actual=$(LOCPATH=$folder LC_ALL=$name locale decimal_point 2>/dev/null)
  if [[ $actual != "$expected" ]]; then
    echo "make_test_locales.sh: $name in $folder has decimal_point '$actual', expected '$expected'" >&2
    exit 1
  fi
}

make_locale de_DE.UTF-8 ","
make_locale pl_PL.UTF-8 ","
make_locale en_US.UTF-8 "."
make_locale ps_AF.UTF-8 $'\xd9\xab' # U+066B ARABIC DECIMAL SEPARATOR
