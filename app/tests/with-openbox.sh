#!/bin/sh
# Runs a test program under the openbox window manager on the test display
# (the one xvfb-run gives in DISPLAY), so that placement and focus are those
# of a real desktop. openbox is started here and stopped when the program
# ends. Without a display, or when openbox is missing or cannot start, the
# program runs alone with CORVANE_NO_WM saying why, and its window-manager
# tests skip with that message.
#   with-openbox.sh <test program> [its arguments]

unset CORVANE_WM
if [ -z "$DISPLAY" ]; then
    CORVANE_NO_WM="no X display (DISPLAY is not set)"
elif ! command -v openbox >/dev/null 2>&1; then
    CORVANE_NO_WM="openbox is not installed (Debian package openbox)"
fi
if [ -n "$CORVANE_NO_WM" ]; then
    export CORVANE_NO_WM
    exec "$@"
fi

log="${TMPDIR:-/tmp}/corvane-openbox-$$.log"
openbox --sm-disable >"$log" 2>&1 &
wm=$!
# openbox ends at once when it cannot take the display (another window
# manager runs there, or the display is gone).
i=0
while [ $i -lt 10 ]; do
    sleep 0.2
    kill -0 "$wm" 2>/dev/null || break
    i=$((i + 1))
done
if kill -0 "$wm" 2>/dev/null; then
    CORVANE_WM=openbox
    export CORVANE_WM
else
    CORVANE_NO_WM="openbox could not be started on display $DISPLAY: $(head -c 300 "$log" | tr '\n' ' ')"
    export CORVANE_NO_WM
fi

"$@"
status=$?
if [ -n "$CORVANE_WM" ]; then
    kill "$wm" 2>/dev/null
    wait "$wm" 2>/dev/null
fi
rm -f "$log"
exit $status
