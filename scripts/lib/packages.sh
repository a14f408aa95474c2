# Sourced by the scripts that install what they need (Debian 12).
# Needs scripts/lib/as-root.sh sourced before it.
#
# package_installed NAME: whether dpkg has the package (NAME or NAME:ARCH)
# installed.
# missing_packages NAME...: prints those of the packages that are not
# installed, one a line.
# install_packages NAME...: installs the packages (after apt-get update),
# as root; does nothing for an empty list.
package_installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

missing_packages() {
  local package
  for package in "$@"; do
    package_installed "$package" || echo "$package"
  done
}

install_packages() {
  (($#)) || return 0
  echo "installing $*"
  as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@"
}
