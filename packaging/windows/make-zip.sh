#!/bin/bash
# The download: vork-<version>-win64.zip, with vork.exe and LISEZMOI.txt (in
# Windows' line endings), beside vork.exe in BUILD_DIR.
#   make-zip.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "make-zip: no version in $build/CMakeCache.txt" >&2; exit 1; }
zip=$build/vork-$version-win64.zip

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cp "$build/vork.exe" "$stage/"
# Notepad reads it right with a byte order mark and CR LF.
{ printf '\xef\xbb\xbf'; sed 's/$/\r/' "$here/LISEZMOI.txt"; } >"$stage/LISEZMOI.txt"
touch -r "$build/vork.exe" "$stage/LISEZMOI.txt"
rm -f "$zip"
(cd "$stage" && zip -q -X -9 "$zip" vork.exe LISEZMOI.txt)
unzip -l "$zip"
