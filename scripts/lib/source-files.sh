# Sourced by the format and lint scripts: the project's own files of each
# kind, as paths from the project root, one a line. In a git checkout they
# are the files git tracks or would track (new files too, not the ignored
# ones); elsewhere the files under the root outside the build folders and
# node_modules. Needs source_dir set to the project root.
#
# project_files PATTERN...: the files whose names match one of the patterns
# (shell patterns of the file name, as '*.cpp').
# cpp_files, shell_files, javascript_files: the files of each kind.
# shellcheck disable=SC2154  # source_dir is the caller's
project_files() {
  local pattern names=()
  if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    for pattern in "$@"; do names+=("$pattern" "**/$pattern"); done
    git -C "$source_dir" ls-files --cached --others --exclude-standard -- "${names[@]}" | sort -u |
      while IFS= read -r file; do [[ -f $source_dir/$file ]] && echo "$file"; done
  else
    local find_names=()
    for pattern in "$@"; do find_names+=(-o -name "$pattern"); done
    (cd "$source_dir" && find . \( -name 'build*' -o -name node_modules -o -name .git \) -prune -o \
      -type f \( "${find_names[@]:1}" \) -print | sed 's|^\./||' | sort)
  fi
}

# The step tables (*.inc) are written by their generators, which the tests
# run again to compare: they are not hand-formatted.
cpp_files() { project_files '*.cpp' '*.h'; }

shell_files() {
  project_files '*.sh'
  echo .ci/run
}

javascript_files() { project_files '*.js' '*.cjs' '*.mjs'; }
