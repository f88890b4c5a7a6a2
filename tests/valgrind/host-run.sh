#!/usr/bin/env bash
# A scripted etiqueta-host session under valgrind's memcheck: every step the host offers, on a fresh demo
# plant. Fails on any memory error or definite leak. Usage: host-run.sh BIN_DIR
set -euo pipefail
bin=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export QT_QPA_PLATFORM=offscreen CONSULTAETIQUETA_SETTINGS="$work/settings.ini"
"$bin/plant-db" create plant.db --demo --settings settings.ini >/dev/null
status=0
valgrind --error-exitcode=9 --leak-check=full --errors-for-leak-kinds=definite --num-callers=30 \
  --suppressions="$here/qt.supp" --log-file=memcheck.log \
  "$bin/etiqueta-host" --db plant.db --station MANUAL01 \
  --type 10020110032500012503100100110100243509052501 --click details --click address \
  --type 99999999999 --key F9 --scan 25031001061 --lookup PesquisaGlobal5Report --lookup PesquisaGlobal \
  --key F6 --save-log scans.csv --raise "falha de teste" --state state.json --screenshot screen.png \
  >host.out 2>&1 || status=$?
grep -E "ERROR SUMMARY|definitely lost" memcheck.log || true
if [ "$status" -ne 0 ]; then
  cat host.out memcheck.log
  exit 1
fi
