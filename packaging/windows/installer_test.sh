#!/usr/bin/env bash
# Tests the Windows installer and what the two programs carry, under wine,
# in the wine prefix the caller has started (WINEPREFIX exported):
#   - both .exe: the version information (the project's version, names,
#     copyright) and the manifest (supported Windows versions, DPI
#     awareness), read out of the PE files; the window's icon sizes;
#   - msiexec /i ... /qn installs both programs and the README under
#     Program Files, the Start-menu shortcut and the Apps & features entry
#     with the version and the uninstall command;
#   - the installed rearrange.exe writes the same bytes as the Linux one;
#   - an installer of a later version with the same upgrade code replaces
#     this one (one entry left, the files in place);
#   - msiexec /x ... /qn removes every file and folder it installed.
# usage: installer_test.sh BUILD_DIR VERSION LINUX_REARRANGE
set -uo pipefail
[[ $# -eq 3 ]] || {
  echo "usage: installer_test.sh BUILD_DIR VERSION LINUX_REARRANGE" >&2
  exit 2
}
dir=$(cd "$1" && pwd) version=$2 linux_rearrange=$3
here=$(cd "$(dirname "$0")" && pwd)
WINE=${WINE:-$(command -v wine64 || echo /usr/lib/wine/wine64)}
# No menu entries on this machine's desktop for the shortcuts the installer makes.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}winemenubuilder.exe=d"
msi=$dir/riemann-series-$version-windows-x86_64.msi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
source "$here/../../scripts/lib/checks.sh"
for needed in "$msi" "$dir/bin/rearrange.exe" "$dir/bin/riemann-series.exe"; do
  [[ -f $needed ]] || {
    echo "missing $needed" >&2
    exit 2
  }
done

note "version information and manifest of both programs"
# Windows 10 and 11 share one identifier in the manifest.
windows10=manifest\ supportedOS\ \{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a\}
for program in rearrange riemann-series; do
  facts=$(python3 "$here/exe_resources.py" "$dir/bin/$program.exe") || {
    fail "$program.exe: unreadable"
    continue
  }
  printf '%s\n' "$facts" | sed "s/^/   $program.exe: /"
  expect() { grep -qxF "$1" <<<"$facts" || fail "$program.exe lacks '$1'"; }
  expect "version $version.0 $version.0"
  expect "string FileVersion=$version"
  expect "string ProductVersion=$version"
  expect "string ProductName=Riemann series theorem"
  expect "string OriginalFilename=$program.exe"
  expect "$windows10"
  expect "manifest dpiAware true"
  expect "manifest dpiAwareness system"
  grep -qE '^string FileDescription=.+' <<<"$facts" || fail "$program.exe has no description"
  grep -qE '^string LegalCopyright=Copyright .+' <<<"$facts" || fail "$program.exe has no copyright"
done
facts=$(python3 "$here/exe_resources.py" "$dir/bin/riemann-series.exe")
grep -qx "icon 16 24 32 48 256" <<<"$facts" || fail "riemann-series.exe: icon sizes '$(grep '^icon' <<<"$facts")'"

# The installer's product code, and the registry key of its entry.
product_code() { msiinfo export "$1" Property | tr -d '\r' | sed -n 's/^ProductCode\t//p'; }
uninstall_key() { echo "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$1"; }
entry_value() { # KEY NAME: the value of one registry entry, empty when there is none
  "$WINE" reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
program_files=$WINEPREFIX/drive_c/Program\ Files/Riemann\ series
# The Start menu of all users, where Windows puts the shortcuts of a
# per-machine install; wine puts them into the installing user's.
shortcut_name=Riemann\ series\ theorem.lnk
start_menus=("$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
  "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs")
installed_shortcut() { for menu in "${start_menus[@]}"; do [[ -f $menu/$shortcut_name ]] && echo "$menu/$shortcut_name"; done; }
installed_files=(riemann-series.exe rearrange.exe README.md)

note "msiexec /i $(basename "$msi") /qn"
code=$(product_code "$msi")
[[ $code =~ ^\{[0-9A-F-]{36}\}$ ]] || fail "no product code in the installer: '$code'"
"$WINE" msiexec /i "$msi" /qn || fail "msiexec /i ended with $?"
for file in "${installed_files[@]}"; do
  [[ -f $program_files/$file ]] || {
    fail "not installed: Program Files/Riemann series/$file"
    continue
  }
done
cmp -s "$program_files/rearrange.exe" "$dir/bin/rearrange.exe" || fail "the installed rearrange.exe is not the one built"
cmp -s "$program_files/riemann-series.exe" "$dir/bin/riemann-series.exe" || fail "the installed riemann-series.exe is not the one built"
shortcut=$(installed_shortcut | head -n 1)
if [[ -n $shortcut ]]; then
  note "shortcut: ${shortcut#"$WINEPREFIX/"}"
  # The shortcut's target, as the .lnk stores it (wide or narrow
  # characters). Its start folder, the user's own (%USERPROFILE%, a
  # property of the installer's shortcut table), wine's installer leaves
  # out: it takes the folder only from the installer's directory table.
  python3 - "$shortcut" <<'PYTHON' || fail "the shortcut does not start riemann-series.exe"
import sys
data = open(sys.argv[1], 'rb').read()
target = 'C:\\Program Files\\Riemann series\\riemann-series.exe'
sys.exit(0 if target.encode('utf-16-le') in data or target.encode('ascii') in data else 1)
PYTHON
else
  fail "no Start-menu shortcut $shortcut_name"
fi
key=$(uninstall_key "$code")
[[ $(entry_value "$key" DisplayName) == "Riemann series theorem" ]] || fail "Apps & features: DisplayName '$(entry_value "$key" DisplayName)'"
[[ $(entry_value "$key" DisplayVersion) == "$version" ]] || fail "Apps & features: DisplayVersion '$(entry_value "$key" DisplayVersion)'"
[[ $(entry_value "$key" UninstallString) == *"$code"* ]] || fail "Apps & features: UninstallString '$(entry_value "$key" UninstallString)'"
# The entry's icon: Windows takes it from ARPPRODUCTICON, which must name
# an icon of the installer (wine shows no icon in the entry).
icon=$(msiinfo export "$msi" Property | tr -d '\r' | sed -n 's/^ARPPRODUCTICON\t//p')
# (An export of the icon table writes the icons into a folder Icon/ of the
# working folder, hence the scratch folder.)
[[ -n $icon ]] && (cd "$scratch" && msiinfo export "$msi" Icon) | tr -d '\r' | grep -q "^$icon"$'\t' ||
  fail "Apps & features: the installer names no icon of its own ('$icon')"
msiinfo extract "$msi" "Icon.$icon" >"$scratch/icon.ico" 2>/dev/null
cmp -s "$scratch/icon.ico" "$dir/icons/riemann-series.ico" || fail "the installer's icon is not the program's"

note "the installed rearrange.exe against the Linux front end"
mkdir -p "$scratch/linux" "$scratch/windows"
(
  cd "$scratch/linux" && LC_ALL=de_DE.UTF-8 "$linux_rearrange" 1,618033989 0,001
  echo $? >code
)
(
  cd "$scratch/windows" && "$WINE" "$program_files/rearrange.exe" 1,618033989 0,001
  echo $? >code
)
if [[ -s $scratch/linux/sum_rearranged.tex ]] && diff -r "$scratch/linux" "$scratch/windows" >/dev/null; then
  note "same bytes: $(tr -d '\r' <"$scratch/windows/suma_r.txt")"
else
  fail "the installed rearrange.exe wrote other bytes: $(diff -r "$scratch/linux" "$scratch/windows" | head -c 300)"
fi

note "a later version replaces this one"
later_version=${version%.*}.$((${version##*.} + 1))
later=$scratch/later.msi
(cd "$dir/msi-files" && wixl --arch x64 --output "$later" -D Version="$later_version" \
  -D WindowProgram=riemann-series.exe -D CommandLineProgram=rearrange.exe -D Readme=README.md \
  -D Icon=riemann-series.ico "$here/riemann-series.wxs") || fail "wixl made no installer of $later_version"
later_code=$(product_code "$later")
"$WINE" msiexec /i "$later" /qn || fail "msiexec /i of $later_version ended with $?"
[[ -z $(entry_value "$key" DisplayVersion) ]] || fail "the entry of $version is still there after $later_version"
[[ $(entry_value "$(uninstall_key "$later_code")" DisplayVersion) == "$later_version" ]] || fail "no entry of $later_version"
for file in "${installed_files[@]}"; do
  [[ -f $program_files/$file ]] || fail "after the upgrade, Program Files/Riemann series/$file is missing"
done

note "msiexec /x ... /qn"
"$WINE" msiexec /x "$later" /qn || fail "msiexec /x ended with $?"
[[ ! -e $program_files ]] || fail "left behind: $(cd "$program_files" && find . | head)"
[[ -z $(installed_shortcut) ]] || fail "the shortcut is still there: $(installed_shortcut)"
[[ -z $(entry_value "$(uninstall_key "$later_code")" DisplayVersion) ]] || fail "the Apps & features entry is still there"

end_checks "installer test"
