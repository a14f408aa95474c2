# Sourced by the scripts that install packages.
#
# as_root COMMAND ARGS...: runs the command as root: directly when the
# script already runs as root, else through sudo.
as_root() {
  if [[ $EUID -eq 0 ]]; then "$@"; else sudo "$@"; fi
}
