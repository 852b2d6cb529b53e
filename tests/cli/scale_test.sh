#!/usr/bin/env bash
# scale_test.sh GREYLAB_CLI: series stream through in bounded memory (the peak does not grow
# with ten times the series, and a large input runs under a memory limit), and a file split by
# GNU parallel gives the results of one run.
set -uo pipefail
cli=$1
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Peak resident memory (KB) of a run fed COUNT series through a pipe, never stored in a file.
peak() {
  local count=$1
  shift
  /usr/bin/python3 "$here/make_series.py" "$count" 30 | /usr/bin/time -f %M -o "$scratch/peak" "$cli" "$@" - --by rows -q > /dev/null
  local status=$?
  [ "$status" -eq 0 ] || fail "$* on $count series ended with $status"
  cat "$scratch/peak"
}
check_bounded() {
  local small=$1 large=$2 what=$3
  echo "$what: peak ${small} KB with the smaller input, ${large} KB with ten times the series"
  [ "$large" -le $((small + 16384)) ] || fail "$what: memory grows with the number of series (${small} KB, then ${large} KB)"
  [ "$large" -le 307200 ] || fail "$what: the peak ${large} KB is above 300 MB"
}
check_bounded "$(peak 20000 fit gm11)" "$(peak 200000 fit gm11)" "fit gm11"
check_bounded "$(peak 2000 compare --models gm11,dgm21,verhulst)" "$(peak 20000 compare --models gm11,dgm21,verhulst)" "compare"

# Under an address-space limit of 300 MB, on four threads: 10^5 series fitted, 2·10^4 compared.
limited() {
  local count=$1
  shift
  /usr/bin/python3 "$here/make_series.py" "$count" 30 | (ulimit -v 307200 && exec "$cli" "$@" - --by rows -q --threads 4) | wc -l
}
[ "$(limited 100000 fit gm11)" -eq 100000 ] || fail "fit gm11 does not get through 10^5 series within 300 MB of address space"
[ "$(limited 20000 compare --models gm11,dgm21,verhulst)" -eq 20000 ] || fail "compare does not get through 2·10^4 series within 300 MB"
echo "within 300 MB of address space: 10^5 series fitted, 2·10^4 compared"

# Read by columns every number is held until the end of the file: past the memory there is,
# the reading stops with a message that points to --by rows (exit 1), and nothing is written.
/usr/bin/python3 -c "import sys; sys.stdout.write('a,b\n' + '1.5,2.5\n' * 5000000)" > "$scratch/columns.csv"
(ulimit -v 307200 && exec "$cli" fit gm11 "$scratch/columns.csv" -q --format csv) > "$scratch/columns.out" 2> "$scratch/columns.err"
status=$?
[ "$status" -eq 1 ] || fail "a by-columns file beyond the memory ended with $status, not 1"
grep -q -- "--by rows" "$scratch/columns.err" || fail "the by-columns refusal does not point to --by rows: $(cat "$scratch/columns.err")"
[ "$(wc -l < "$scratch/columns.out")" -le 1 ] || fail "series were written from a by-columns file that was not read whole"
echo "by columns beyond the memory: exit 1, $(cat "$scratch/columns.err")"
rm -f "$scratch/columns.csv"

# The map step of a larger engine: parallel --pipe splits standard input into blocks of
# whole lines, each a greylab-cli of its own; -k keeps their order.
if command -v parallel > /dev/null; then
  /usr/bin/python3 "$here/make_series.py" 5000 20 7 > "$scratch/series.csv"
  printf 'bad,1,-2,3,4\n' >> "$scratch/series.csv"
  "$cli" fit gm11 "$scratch/series.csv" --by rows -q > "$scratch/one.jsonl" 2> /dev/null
  one=$?
  parallel --will-cite --pipe -k --block 64k "$cli" fit gm11 - --by rows -q --threads 1 < "$scratch/series.csv" > "$scratch/split.jsonl" 2> /dev/null
  split=$?
  [ "$one" -eq 3 ] || fail "one run ended with $one, not 3 (one series is refused)"
  [ "$split" -eq 1 ] || fail "parallel reported $split failing blocks, not 1"
  cmp -s "$scratch/one.jsonl" "$scratch/split.jsonl" || fail "the split run's results differ from one run's"
  blocks=$(parallel --will-cite --pipe --block 64k wc -l < "$scratch/series.csv" | wc -l)
  echo "parallel: $(wc -l < "$scratch/split.jsonl") results from $blocks blocks, the same as one run's"
  [ "$blocks" -gt 1 ] || fail "parallel did not split the file"
else
  echo "GNU parallel is not installed (scripts/install-dependencies.sh installs it): the split run is not checked"
fi
[ "$failures" -eq 0 ]
