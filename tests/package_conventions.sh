#!/usr/bin/env bash
# Checks a Debian package of the programs against what Debian and the
# desktops expect of it:
#   - lintian (Debian 12's) reports no error and no warning;
#   - the changelog's newest entry is the package's version;
#   - the manual pages render without a warning, `man NAME` finds them in
#     the unpacked tree, and rearrange(1) states what the program does:
#     the usage and options of --help, the version of --version, the exit
#     codes the program ends with, the failure messages of the README;
#   - the AppStream data validates, names the desktop entry it launches, and
#     carries the package's version as its newest release;
#   - the icon theme holds the drawing and a PNG of every size, each of its
#     size, and the small sizes are the pixel drawings (few colours).
# Usage: package_conventions.sh DEB UNPACKED_ROOT SOURCE_DIR
# PROGRAM_LAUNCHER, when set, names the emulator the unpacked programs run
# through.
set -euo pipefail
deb=$(realpath "$1") root=$(realpath "$2") source=$(realpath "$3")
launcher=()
[[ -n ${PROGRAM_LAUNCHER:-} ]] && launcher=("$PROGRAM_LAUNCHER")
source "$source/scripts/lib/checks.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
version=$(dpkg-deb -f "$deb" Version)
app_id=invalid.riemann_series.RiemannSeries
share=$root/usr/share

# lintian: no error, no warning (information and pedantic tags are shown).
if lintian --fail-on error,warning --display-info --pedantic "$deb" >"$scratch/lintian" 2>&1; then
  echo "lintian: no error, no warning; $(grep -c '^[IP]: ' "$scratch/lintian") information or pedantic tags"
else
  fail "lintian: $(cat "$scratch/lintian")"
fi
grep '^[A-Z]: ' "$scratch/lintian" | sed 's/^/  lintian: /' || true

zcat "$share/doc/riemann-series/changelog.gz" >"$scratch/changelog"
changelog_version=$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)
[[ $changelog_version == "$version" ]] || fail "the changelog's newest entry is $changelog_version, the package $version"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$share/doc/riemann-series/copyright" || fail "the copyright file is not in the machine-readable format"

# The manual pages: rendered as man would for a terminal, warnings on.
render() { LC_ALL=C.UTF-8 MANWIDTH=100 man --warnings=all -l "$1" 2>"$scratch/warnings" | col -bx; }
for program in rearrange riemann-series; do
  page=$share/man/man1/$program.1.gz
  [[ -f $page ]] || {
    fail "no manual page $program(1)"
    continue
  }
  render "$page" >"$scratch/$program.txt"
  [[ ! -s $scratch/warnings ]] || fail "$program(1): $(cat "$scratch/warnings")"
  found=$(MANPATH=$share/man man -w "$program" 2>&1) || true
  [[ $found == "$page" ]] || fail "man $program finds '$found', not $page"
  grep -q "riemann-series $version" "$scratch/$program.txt" || fail "$program(1) does not name version $version"
done

# The lines of one section of a rendered page (between its heading and the
# next heading).
section() { awk -v name="$2" '/^[A-Z]/ {inside = ($0 == name); next} inside' "$1"; }
page=$scratch/rearrange.txt
rearrange=$root/usr/bin/rearrange
help=$("${launcher[@]}" "$rearrange" --help)
# Usage lines: "usage: rearrange [--] TARGET EPSILON" and the second form.
usage=$(sed -n 's/^usage: *//p; s/^       \(rearrange .*\)/\1/p' <<<"$help")
synopsis=$(section "$page" SYNOPSIS | sed 's/^ *//')
[[ $usage == "$synopsis" ]] || fail "rearrange(1) SYNOPSIS differs from --help: $(diff <(echo "$usage") <(echo "$synopsis"))"
help_options=$(grep -oE '(^|[ ["])--[a-z]*' <<<"$help" | sed 's/^[ ["]//' | sort -u)
page_options=$(section "$page" OPTIONS | sed -n 's/^       \(--[a-z]*\).*/\1/p' | sort -u)
[[ -n $page_options && $help_options == "$page_options" ]] ||
  fail "rearrange(1) OPTIONS differ from --help: $(diff <(echo "$help_options") <(echo "$page_options"))"
program_version=$("${launcher[@]}" "$rearrange" --version)
[[ $program_version == "rearrange $version" ]] || fail "rearrange --version prints '$program_version', the package is $version"

# Exit codes: each listed one is the one the program ends with.
exit_code() {
  (cd "$scratch" && "${launcher[@]}" "$rearrange" "$@" >/dev/null 2>&1)
  echo $?
}
listed_codes=$(section "$page" "EXIT STATUS" | sed -n 's/^       \([0-9]\+\) .*/\1/p' | sort -u | tr '\n' ' ')
seen_codes=$(printf '%s\n' "$(exit_code 0.5 0.01)" "$(LC_ALL=C exit_code abc 0.01)" "$(exit_code 0.5)" | sort -u | tr '\n' ' ')
[[ $listed_codes == "$seen_codes" ]] || fail "rearrange(1) lists exit codes '$listed_codes', the program ends with '$seen_codes'"

# Messages: the README's table, its placeholders as the page writes them.
readme_messages=$(sed -n '/^## Failure messages/,/^## /p' "$source/README.md" |
  sed -n "s/^| \`\([^\`]*\)\` |.*/\1/p" | sed "s/^'abc'/'TEXT'/" | sort)
page_messages=$(section "$page" DIAGNOSTICS | sed -n 's/^       \([^ ].*\)/\1/p' | sort)
[[ -n $page_messages && $readme_messages == "$page_messages" ]] ||
  fail "rearrange(1) DIAGNOSTICS differ from the README: $(diff <(echo "$readme_messages") <(echo "$page_messages"))"

# AppStream: the metainfo file of the desktop entry's name.
metainfo=$share/metainfo/$app_id.metainfo.xml
desktop=$share/applications/$app_id.desktop
if [[ -f $metainfo && -f $desktop ]]; then
  appstreamcli validate --no-net --pedantic "$metainfo" >"$scratch/appstream" 2>&1 || fail "appstreamcli: $(cat "$scratch/appstream")"
  sed 's/^/  appstream: /' "$scratch/appstream"
  desktop-file-validate "$desktop" >"$scratch/desktop" 2>&1 && [[ ! -s $scratch/desktop ]] ||
    fail "desktop-file-validate: $(cat "$scratch/desktop")"
  [[ $(xmllint --xpath 'string(/component/id)' "$metainfo") == "$app_id" ]] || fail "the metainfo's id is not $app_id"
  [[ $(xmllint --xpath 'string(/component/launchable[@type="desktop-id"])' "$metainfo") == "$app_id.desktop" ]] ||
    fail "the metainfo does not launch $app_id.desktop"
  newest=$(xmllint --xpath 'string(/component/releases/release[1]/@version)' "$metainfo")
  [[ $newest == "$version" ]] || fail "the metainfo's newest release is '$newest', the package $version"
else
  fail "no metainfo $metainfo or no desktop entry $desktop"
fi

# The icon theme: the name the desktop entry asks for, at every size.
icon=$(sed -n 's/^Icon=//p' "$desktop" 2>/dev/null)
theme=$share/icons/hicolor
xmllint --noout "$theme/scalable/apps/$icon.svg" 2>/dev/null || fail "no scalable icon $icon.svg"
for size in 16 24 32 48 64 128 256; do
  png=$theme/${size}x$size/apps/$icon.png
  [[ -f $png ]] || {
    fail "no icon at $size pixels"
    continue
  }
  # Width, height and the number of colours, from the PNG itself.
  read -r width height colours < <(
    python3 - "$png" <<'PYTHON'
import struct, sys, zlib
data = open(sys.argv[1], 'rb').read()
width, height, depth, kind = struct.unpack('>IIBB', data[16:26])
pos, idat = 8, b''
while pos < len(data):
    length, tag = struct.unpack('>I4s', data[pos:pos + 8])
    if tag == b'IDAT':
        idat += data[pos + 8:pos + 8 + length]
    pos += 12 + length
raw, stride, colours, previous = zlib.decompress(idat), width * 4, set(), bytearray(width * 4)
for y in range(height):
    kind_of_filter, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride):
        a, b, c = (line[i - 4] if i >= 4 else 0), previous[i], (previous[i - 4] if i >= 4 else 0)
        p = a + b - c
        paeth = a if abs(p - a) <= abs(p - b) and abs(p - a) <= abs(p - c) else b if abs(p - b) <= abs(p - c) else c
        predictor = (0, a, b, (a + b) // 2, paeth)[kind_of_filter]
        line[i] = (line[i] + predictor) & 0xFF
    colours.update(bytes(line[x:x + 4]) for x in range(0, stride, 4))
    previous = line
print(width, height, len(colours))
PYTHON
  )
  [[ $width == "$size" && $height == "$size" ]] || fail "the icon of $size pixels is $width x $height"
  # The sizes drawn by hand on their pixel grid have flat colours; a
  # rendering of the scalable drawing there would blend hundreds.
  if ((size <= 32 && colours > 16)); then fail "the icon of $size pixels has $colours colours: not the pixel drawing"; fi
  echo "icon $size: ${width}x$height, $colours colours"
done

end_checks "package conventions"
