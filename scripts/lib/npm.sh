# Sourced by the scripts that need the npm packages of app/web.
#
# install_pinned_npm_packages FOLDER: installs the packages of FOLDER's
# package.json exactly as its package-lock.json pins them (npm ci), unless
# node_modules already holds that install: npm ci empties node_modules first,
# which would pull the linters from under a check running at the same time.
install_pinned_npm_packages() {
  local folder=$1
  [[ -f $folder/package-lock.json ]] || return 0
  if [[ $folder/node_modules/.package-lock.json -nt $folder/package-lock.json &&
    $folder/node_modules/.package-lock.json -nt $folder/package.json ]]; then
    return 0
  fi
  (cd "$folder" && npm ci --no-audit --no-fund)
}
