# Sourced by the cross builds and their tests: the native build whose
# rearrange the other builds' programs are compared with, byte for byte.
# It is the test command's own build, build/ in the project root (preset
# native), so that a run of every stage builds it once; RIEMANN_REFERENCE_BUILD
# names another folder. Needs source_dir set to the project root.
#
# reference_build_dir: prints the folder.
# reference_rearrange: prints the path of its rearrange.
# build_reference TARGET...: configures the folder with the preset native
# where it is not configured yet and builds the targets in it; what an
# earlier stage built there is reused as it is.
reference_build_dir() { echo "${RIEMANN_REFERENCE_BUILD:-$source_dir/build}"; }

reference_rearrange() { echo "$(reference_build_dir)/bin/rearrange"; }

build_reference() {
  local dir
  dir=$(reference_build_dir)
  if [[ ! -f $dir/CMakeCache.txt ]]; then
    cmake -S "$source_dir" --preset native -B "$dir" >/dev/null || return 1
  fi
  nice cmake --build "$dir" --target "$@"
}
