#!/usr/bin/env bash
# The test run's throwaway server: `start FILE` starts one and writes its URI into FILE (a server left by
# a run that was killed is stopped first); `stop FILE` stops it and removes FILE.
set -euo pipefail
pg="$(dirname "$0")/../../scripts/pg"
action=${1:?start or stop}
file=${2:?URI file}
if [ -s "$file" ]; then
  "$pg" stop "$(cat "$file")" || true
  rm -f "$file"
fi
if [ "$action" = start ]; then
  uri=$("$pg" start | tail -n 1)
  printf '%s\n' "$uri" >"$file.new"
  mv "$file.new" "$file"
  echo "$uri"
fi
