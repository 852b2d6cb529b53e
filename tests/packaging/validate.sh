#!/usr/bin/env bash
# validate.sh desktop FILE | metainfo FILE: the validator passes FILE with no error and no warning.
set -uo pipefail
kind=$1
file=$2
case "$kind" in
  desktop) output=$(desktop-file-validate "$file" 2>&1); status=$? ;;
  metainfo) output=$(appstreamcli validate --no-net --explain "$file" 2>&1); status=$? ;;
  *) echo "unknown kind $kind"; exit 2 ;;
esac
echo "$output"
[ "$status" -eq 0 ] || { echo "FAIL: the validator refused $file"; exit 1; }
if echo "$output" | grep -Eiq '(^|[^a-z])(error|warning)s?:|^W:|^E:'; then
  echo "FAIL: the validator has complaints about $file"
  exit 1
fi
