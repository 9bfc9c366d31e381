#!/usr/bin/env bash
# Runs a command on a virtual X display of its own. GUI tests that run side by side on one
# display share its pointer grabs, focus and windows (one test's popup menu can close
# another's), so every test program gets its own display. Xvfb picks a free display number
# itself (-displayfd), so parallel starts never race for one.
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/log" &
server=$!
for _ in $(seq 1 500); do
  [ -s "$work/display" ] && break
  if ! kill -0 "$server" 2>/dev/null; then
    echo "with-xvfb: Xvfb did not start:" >&2
    cat "$work/log" >&2
    exit 1
  fi
  sleep 0.01
done
display=$(head -n 1 "$work/display")
if [ -z "$display" ]; then
  echo "with-xvfb: Xvfb gave no display" >&2
  kill "$server" 2>/dev/null
  exit 1
fi
DISPLAY=":$display" "$@"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
exit $status
