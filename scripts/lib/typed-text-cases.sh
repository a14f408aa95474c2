# Sourced by the comparisons across builds: reads the table of typed texts
# that every build must answer with the same bytes
# (tests/support/typed_text_cases.tsv; its header describes the format).
#
# read_typed_text_cases FILE: fills the arrays case_names, case_targets,
# case_epsilons, case_thirds, case_counts and case_separators with one entry
# per run: a row whose separators are "both" gives two runs, "point" and then
# "comma", so that case_separators holds "point" or "comma"; case_counts
# holds how many texts the program is given (2, or 3 for a row of five
# fields, whose third text is in case_thirds). Fails, saying which line, on a
# row of other than four or five fields, with a name of other letters, a
# repeated name or unknown separators, and on a table without rows.
# case_arguments INDEX: sets the array case_texts to the texts of that run,
# in order, as the program is given them.
# separator_character point|comma: prints "." or ",".
# separator_locale point|comma: prints the Linux locale whose decimal
# separator that is: C or de_DE.UTF-8.
read_typed_text_cases() {
  local file=$1 line number=0 tabs name target epsilon third count separators rest separator
  local -A seen=()
  case_names=() case_targets=() case_epsilons=() case_thirds=() case_counts=() case_separators=()
  [[ -r $file ]] || {
    echo "typed text cases: cannot read $file" >&2
    return 1
  }
  while IFS= read -r line || [[ -n $line ]]; do
    number=$((number + 1))
    [[ $line == \#* ]] && continue
    # Split at the tabs by hand: read would merge empty fields.
    tabs=${line//[^$'\t']/}
    if ((${#tabs} != 3 && ${#tabs} != 4)); then
      echo "$file:$number: ${#tabs} tabs, a case has four or five fields" >&2
      return 1
    fi
    name=${line%%$'\t'*} rest=${line#*$'\t'}
    target=${rest%%$'\t'*} rest=${rest#*$'\t'}
    epsilon=${rest%%$'\t'*} rest=${rest#*$'\t'}
    third="" count=2
    if ((${#tabs} == 4)); then
      third=${rest%%$'\t'*} rest=${rest#*$'\t'} count=3
    fi
    separators=$rest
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
      case_thirds+=("$third") case_counts+=("$count")
    done
  done <"$file"
  ((${#case_names[@]})) || {
    echo "typed text cases: $file has no rows" >&2
    return 1
  }
}

case_arguments() {
  case_texts=("${case_targets[$1]}" "${case_epsilons[$1]}")
  if ((case_counts[$1] == 3)); then case_texts+=("${case_thirds[$1]}"); fi
}

separator_character() {
  if [[ $1 == point ]]; then echo .; else echo ,; fi
}

separator_locale() {
  if [[ $1 == point ]]; then echo C; else echo de_DE.UTF-8; fi
}
