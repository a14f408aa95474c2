# Sourced by the scripts that need an X server of their own.
#
# start_xvfb LOG: starts Xvfb (1280x1024, 24 bits, -noreset so that resources
# such as Xft.dpi survive the last client) on a display number that the
# server picks itself with -displayfd, so that scripts started at the same
# time never race for the same number. Returns once the server accepts
# connections, with DISPLAY exported and XVFB_PID set; fails after 15 s.
start_xvfb() {
  local log=$1
  local number_file
  number_file=$(mktemp)
  Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 3>"$number_file" >"$log" 2>&1 &
  XVFB_PID=$!
  local deadline=$((SECONDS + 15))
  # The server writes its display number and a line end once it is ready.
  until [[ $(wc -l <"$number_file") -ge 1 ]]; do
    if ! kill -0 "$XVFB_PID" 2>/dev/null || ((SECONDS >= deadline)); then
      rm -f "$number_file"
      echo "Xvfb did not start:" >&2
      cat "$log" >&2
      return 1
    fi
    sleep 0.02
  done
  DISPLAY=":$(head -n 1 "$number_file" | tr -d '[:space:]')"
  export DISPLAY
  rm -f "$number_file"
}
