#!/usr/bin/env bash
# Configures the source tree as it is, then once without each PIECE (a path inside the tree), and fails
# unless the whole tree configures and every tree short of a piece stops with a CMake error that names it.
# Usage: missing-piece.sh SOURCE_DIR CMAKE GENERATOR CC CXX PIECE...
set -euo pipefail
src=$(cd "$1" && pwd)
cmake=$2 generator=$3 cc=$4 cxx=$5
shift 5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/tree

# Links to every entry of folder $1 in folder $2.
link_entries() {
  local entry
  for entry in "$1"/* "$1"/.[!.]*; do
    [ -e "$entry" ] && ln -s "$entry" "$2/"
  done
  return 0
}

# The tree as links, with the folders that lead to $1 made real so that $1 alone can be taken away.
tree_without() {
  rm -rf "$tree"
  mkdir "$tree"
  link_entries "$src" "$tree"
  rm -f "$tree"/build "$tree"/build-* "$tree"/.git
  local piece=$1 part path=""
  local IFS=/
  for part in ${piece%/*}; do
    path=${path:+$path/}$part
    rm "$tree/$path"
    mkdir "$tree/$path"
    link_entries "$src/$path" "$tree/$path"
  done
  rm "$tree/$piece"
}

# The same build folder throughout: the tree's path does not change, so compiler and package checks are
# done once.
configure() {
  "$cmake" -S "$tree" -B "$work/out" -G "$generator" -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
    -DBUILD_BENCHMARKS=ON >"$work/log" 2>&1
}

failed=0
tree_without "${1:?name at least one piece}"
ln -s "$src/$1" "$tree/$1"
if ! configure; then
  echo "the whole tree does not configure:"
  cat "$work/log"
  exit 1
fi

for piece in "$@"; do
  tree_without "$piece"
  # CMake names a missing folder's CMakeLists by its folder, anything else by its name.
  if [ "${piece##*/}" = CMakeLists.txt ]; then named=$tree/${piece%/*}; else named=${piece##*/}; fi
  if configure; then
    echo "FAIL without $piece: the configure step succeeded"
    failed=1
  elif ! grep -q "CMake Error" "$work/log" || ! grep -qF "$named" "$work/log"; then
    echo "FAIL without $piece: the configure step failed without naming it:"
    cat "$work/log"
    failed=1
  else
    echo "ok without $piece: $(grep -m1 -A3 "CMake Error" "$work/log" | tr -s ' \n' ' ')"
  fi
done
exit $failed
