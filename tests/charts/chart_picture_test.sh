#!/usr/bin/env bash
# Pictures of the charts on a real X server (Xvfb): each scenario under pictures/ leaves
# a window with a chart on screen; the chart must be on screen and show something.
# A scenario named empty_*.scenario leaves an empty chart, which must read as empty:
# it shows that the check tells a drawn chart from a blank one.
# Usage: chart_picture_test.sh RUNNER PICTURE_DIR   (starts its own Xvfb through xvfb-run)
set -uo pipefail

if [ -z "${GREYLAB_IN_XVFB:-}" ]; then
  export GREYLAB_IN_XVFB=1
  exec xvfb-run -a -s "-screen 0 1600x1200x24" "$0" "$@"
fi

runner=$1
pictures=$2
export QT_QPA_PLATFORM=xcb LANG=C.UTF-8 GREYLAB_SCENARIO_HOLD=3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passes=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Share of the chart's pixels that are not white background, and the colours it has.
drawn_share() { convert "$1" -crop "$2x$3+$4+$5" +repage -fill black +opaque white -colorspace gray -format '%[fx:1-mean]' info:; }
colours() { convert "$1" -crop "$2x$3+$4+$5" +repage -format '%k' info:; }

for scenario in "$pictures"/*.scenario; do
  name=$(basename "$scenario" .scenario)
  out="$work/$name.out"
  "$runner" "$scenario" > "$out" 2>&1 &
  runner_pid=$!
  line=""
  for _ in $(seq 1 100); do
    line=$(grep -m1 '^chart ' "$out" || true)
    [ -n "$line" ] && break
    kill -0 "$runner_pid" 2> /dev/null || break
    sleep 0.1
  done
  if [ -z "$line" ]; then
    wait "$runner_pid"
    fail "$name: no chart on screen"; sed 's/^/    /' "$out"
    continue
  fi
  read -r _ window x y w h <<< "$line"
  sleep 1  # let the window be painted
  shot="$work/$name.png"
  if ! import -window "$window" "$shot" 2> "$work/$name.import"; then
    fail "$name: no picture of window $window"; cat "$work/$name.import"
    wait "$runner_pid"
    continue
  fi
  wait "$runner_pid"
  share=$(drawn_share "$shot" "$w" "$h" "$x" "$y")
  count=$(colours "$shot" "$w" "$h" "$x" "$y")
  drawn=$(awk -v s="$share" -v c="$count" 'BEGIN { print (s > 0.05 && c > 50) ? "yes" : "no" }')
  echo "$name: chart ${w}x${h} at ($x, $y), ${share} of it drawn, $count colours"
  if [[ "$name" == empty_* ]]; then
    [ "$drawn" = no ] || { fail "$name: an empty chart reads as drawn"; continue; }
  else
    [ "$drawn" = yes ] || { fail "$name: the chart is blank"; [ -n "${GREYLAB_KEEP_PICTURES:-}" ] && cp "$shot" "$GREYLAB_KEEP_PICTURES/"; continue; }
  fi
  [ -n "${GREYLAB_KEEP_PICTURES:-}" ] && cp "$shot" "$GREYLAB_KEEP_PICTURES/"
  passes=$((passes + 1))
done

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ] && [ "$passes" -gt 0 ]
