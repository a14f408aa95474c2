# Sourced by the Windows test scripts: one wine prefix per build folder.
#
# start_wine_prefix PREFIX: creates the prefix once (wineboot --init), keeps
# its wine server running for the caller's runs, and sets what the tests
# need: windows drawn by wine itself with their Windows frame (not handed to
# an X window manager), and the decimal separator ",".
# run_wine EXE ARGS...: runs a Windows program, passing its exit code on.
# set_decimal_separator C: the sDecimal of the user's regional settings.
# stop_wine_prefix: ends the prefix's wine server.
WINE=${WINE:-$(command -v wine64 || echo /usr/lib/wine/wine64)}
WINESERVER=${WINESERVER:-$(command -v wineserver || echo /usr/lib/wine/wineserver)}

start_wine_prefix() {
  export WINEPREFIX=$1 WINEDEBUG=-all
  # No Mono or Gecko installers: the programs need neither.
  export WINEDLLOVERRIDES="mscoree=;mshtml="
  if [[ ! -f $WINEPREFIX/system.reg ]]; then
    mkdir -p "$WINEPREFIX"
    DISPLAY='' "$WINE" wineboot --init >/dev/null 2>&1 || {
      echo "wineboot --init failed" >&2
      return 1
    }
  fi
  "$WINESERVER" -p
  run_wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
  set_decimal_separator ","
}

run_wine() { "$WINE" "$@"; }

set_decimal_separator() {
  run_wine reg add 'HKCU\Control Panel\International' /v sDecimal /d "$1" /f >/dev/null
}

stop_wine_prefix() { "$WINESERVER" -k 2>/dev/null || true; }
