#!/bin/sh
# Runs a command on an X display of its own: a virtual X server (Xvfb) is
# started with the screen size given, the command runs with DISPLAY set to
# it, and the server is stopped when the command ends. The server takes the
# first free display number itself (-displayfd), so that any number of these
# can start side by side without two taking the same display. Without Xvfb
# the command runs on the display it was given (if any).
#   on-own-display.sh <width>x<height> <command> [its arguments]

size="$1"
shift
if ! command -v Xvfb >/dev/null 2>&1; then
    exec "$@"
fi

dir=$(mktemp -d "${TMPDIR:-/tmp}/corvane-display-XXXXXX") || exec "$@"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$dir/number" >"$dir/log" 2>&1 &
server=$!
# The server writes its display number and a line end once it accepts
# clients.
i=0
while [ $i -lt 100 ]; do
    if grep -q '^[0-9][0-9]*$' "$dir/number" 2>/dev/null; then
        break
    fi
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
    i=$((i + 1))
done
number=$(head -n 1 "$dir/number" 2>/dev/null)
if [ -z "$number" ] || ! kill -0 "$server" 2>/dev/null; then
    echo "on-own-display.sh: Xvfb did not start: $(head -c 300 "$dir/log" | tr '\n' ' ')" >&2
    kill "$server" 2>/dev/null
    rm -rf "$dir"
    exit 1
fi
DISPLAY=":$number"
export DISPLAY

"$@"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
rm -rf "$dir"
exit $status
