#!/usr/bin/env bash
# Stands in for rearrange in the scripts' tests: writes its two texts and the
# decimal separator of its locale into suma_r.txt, or, where the folder may
# not be written, says "File access denied." and ends with 5. A file
# "wrong-under" beside it, holding "point" or "comma", makes it write other
# bytes under that separator: a cross build that differs from the
# reference.
separator=point
[[ ${LC_ALL:-} == de_DE.UTF-8 ]] && separator=comma
here=$(dirname "$0")
text="$* $separator"
if [[ -f $here/wrong-under && $(<"$here/wrong-under") == "$separator" ]]; then
  text="$text, but otherwise"
fi
if ! echo "$text" 2>/dev/null >suma_r.txt; then
  echo "File access denied." >&2
  exit 5
fi
