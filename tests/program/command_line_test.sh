#!/usr/bin/env bash
# command_line_test.sh PROGRAM VERSION: --help and --version print and end the program
# without a display; a bad option or language is named and ends it with a failure status.
set -uo pipefail
program=$1
version=$2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=offscreen

output=$("$program" --version 2>&1) || fail "--version ended with status $?"
[ "$output" = "greylab $version" ] || fail "--version printed '$output'"
output=$(QT_QPA_PLATFORM=xcb "$program" --help 2>&1) || fail "--help without a display ended with status $?"
echo "$output" | grep -q -- '--language <en|zh>' || fail "--help does not describe --language: $output"

# case: arguments | what the message must name
while IFS='|' read -r arguments expected; do
  # shellcheck disable=SC2086
  output=$(timeout 10 "$program" $arguments 2>&1)
  status=$?
  [ "$status" -ne 0 ] && [ "$status" -ne 124 ] || fail "'$arguments' ended with status $status"
  echo "$output" | grep -Fq -- "$expected" || fail "'$arguments' printed '$output', not '$expected'"
done <<'CASES'
--bogus|Unknown option 'bogus'
--language fr|--language takes en or zh, not 'fr'
--language|Missing value after '--language'
extra.txt|unexpected argument 'extra.txt'
CASES

[ "$failures" -eq 0 ] || exit 1
echo "the command line behaves"
