# Sourced by the comparisons across builds: reads the table of typed texts
# that every build must answer with the same bytes
# (tests/support/typed_text_cases.tsv; its header describes the format).
#
# read_typed_text_cases FILE: fills the arrays case_names, case_targets,
# case_epsilons and case_separators with one entry per run: a row whose
# separators are "both" gives two runs, "point" and then "comma", so that
# case_separators holds "point" or "comma". Fails, saying which line, on a
# row without exactly four fields, with a name of other letters, a repeated
# name or unknown separators, and on a table without rows.
# separator_character point|comma: prints "." or ",".
# separator_locale point|comma: prints the Linux locale whose decimal
# separator that is: C or de_DE.UTF-8.
read_typed_text_cases() {
  local file=$1 line number=0 tabs name target epsilon separators rest separator
  local -A seen=()
  case_names=() case_targets=() case_epsilons=() case_separators=()
  [[ -r $file ]] || {
    echo "typed text cases: cannot read $file" >&2
    return 1
  }
  while IFS= read -r line || [[ -n $line ]]; do
    number=$((number + 1))
    [[ $line == \#* ]] && continue
    # Split at the tabs by hand: read would merge empty fields.
    tabs=${line//[^$'\t']/}
    if ((${#tabs} != 3)); then
      echo "$file:$number: ${#tabs} tabs, a case has four fields" >&2
      return 1
    fi
    name=${line%%$'\t'*} rest=${line#*$'\t'}
    target=${rest%%$'\t'*} rest=${rest#*$'\t'}
    epsilon=${rest%%$'\t'*} separators=${rest#*$'\t'}
    [[ $name =~ ^[A-Za-z0-9_-]+$ ]] || {
      echo "$file:$number: the name '$name' is not of letters, digits, _ and -" >&2
      return 1
    }
    [[ -z ${seen[$name]:-} ]] || {
      echo "$file:$number: '$name' is also the name of line ${seen[$name]}" >&2
      return 1
    }
    seen[$name]=$number
    case $separators in
      point | comma) ;;
      both) separators="point comma" ;;
      *)
        echo "$file:$number: separators '$separators', not point, comma or both" >&2
        return 1
        ;;
    esac
    for separator in $separators; do
      case_names+=("$name") case_targets+=("$target") case_epsilons+=("$epsilon") case_separators+=("$separator")
    done
  done <"$file"
  ((${#case_names[@]})) || {
    echo "typed text cases: $file has no rows" >&2
    return 1
  }
}

separator_character() {
  if [[ $1 == point ]]; then echo .; else echo ,; fi
}

separator_locale() {
  if [[ $1 == point ]]; then echo C; else echo de_DE.UTF-8; fi
}
