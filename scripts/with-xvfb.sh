#!/usr/bin/env bash
# Runs a command on a virtual X display of its own. GUI tests that run side by side on one
# display share its pointer grabs, focus and windows (one test's popup menu can close
# another's), so every test program gets its own display. Xvfb picks a free display number
# itself (-displayfd), so parallel starts never race for one.
#
# Xvfb writes its display number once it accepts clients; a server that dies before that (on a
# busy machine its keyboard map compile can fail) is replaced by a new one, which picks its
# display number again, up to VELTA_XVFB_TRIES servers (default 4). When every one died, the
# last one's log is shown and the command is not run.
#
# Text widths decide whether a title or a label is cut off, so the command sees only the fonts
# the README installs (scripts/fonts/readme.conf), whatever else the machine has. A
# FONTCONFIG_FILE already set is kept: a run can be pointed at another font set that way.
#
# The screen is 1280 x 1024; VELTA_XVFB_SCREEN (WIDTHxHEIGHTxDEPTH) gives another, for the
# tests of what a small screen shows.
set -u
screen=${VELTA_XVFB_SCREEN:-1280x1024x24}
export FONTCONFIG_FILE="${FONTCONFIG_FILE:-$(cd "$(dirname "$0")" && pwd)/fonts/readme.conf}"
tries=${VELTA_XVFB_TRIES:-4}
work=$(mktemp -d)
server=
cleanup() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT

display=
for try in $(seq 1 "$tries"); do
  rm -f "$work/ready"
  mkfifo "$work/ready"
  # The read below returns with the display number, or empty once the server has closed the
  # pipe without writing one (it died, or could not be started at all).
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/ready" 2>"$work/log" &
  server=$!
  IFS= read -r display <"$work/ready" || display=
  if [ -n "$display" ] && kill -0 "$server" 2>/dev/null; then
    break
  fi
  wait "$server" 2>/dev/null
  status=$?
  server=
  display=
  if [ "$try" -lt "$tries" ]; then
    echo "with-xvfb: Xvfb died at start (exit status $status), starting a new one" \
         "(try $((try + 1)) of $tries)" >&2
  else
    echo "with-xvfb: Xvfb died at start $tries times; the last one's log:" >&2
    cat "$work/log" >&2
    exit 1
  fi
done

DISPLAY=":$display" "$@"
exit $?
