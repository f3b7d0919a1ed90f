#!/bin/bash
# Builds the static Qt for Windows once and caches it outside the clone; a
# second run finds it and does nothing. Prints the install prefix.
#   build-qt.sh          (JOBS=n to set the parallel jobs, VORK_CACHE_DIR the cache)
set -euo pipefail
. "$(dirname "$0")/qt-config.sh"

if [ -f "$QT_PREFIX/.complete" ]; then
    echo "$QT_PREFIX"
    exit 0
fi

jobs=${JOBS:-$(nproc)}
work=$QT_PREFIX.work
src=$QT_CACHE_ROOT/qt6-base-$QT_DEBIAN_VERSION-src
rm -rf "$work" "$QT_PREFIX"
mkdir -p "$QT_CACHE_ROOT"

if [ ! -f "$src/qtbase/.complete" ]; then
    rm -rf "$src"
    bash "$here/fetch-qt-source.sh" "$src" "$QT_DEBIAN_VERSION" >&2
    touch "$src/qtbase/.complete"
fi

# qt.toolchain.cmake chain-loads the toolchain it was built with by its path:
# keep a copy inside the prefix.
mkdir -p "$QT_PREFIX"
cp "$here/mingw-toolchain.cmake" "$QT_PREFIX/mingw-toolchain.cmake"

start=$(date +%s)
echo "build-qt: building Qt $QT_DEBIAN_VERSION for Windows in $work with $jobs jobs" >&2
cmake -G Ninja -S "$src/qtbase" -B "$work" \
    -DCMAKE_TOOLCHAIN_FILE="$QT_PREFIX/mingw-toolchain.cmake" \
    -DCMAKE_INSTALL_PREFIX="$QT_PREFIX" \
    "${QT_CONFIG_OPTIONS[@]}" >"$work.configure.log" 2>&1 ||
    { tail -40 "$work.configure.log" >&2; exit 1; }
mv "$work.configure.log" "$work/configure.log"
cmake --build "$work" --parallel "$jobs" >"$work/build.log" 2>&1 ||
    { tail -40 "$work/build.log" >&2; exit 1; }
cmake --install "$work" >"$work/install.log" 2>&1 ||
    { tail -40 "$work/install.log" >&2; exit 1; }
echo "build-qt: built in $(( $(date +%s) - start )) s" >&2
echo "$(( $(date +%s) - start )) s with $jobs jobs on $(nproc) CPUs" >"$QT_PREFIX/.build-time"
rm -rf "$work"
touch "$QT_PREFIX/.complete"
echo "$QT_PREFIX"
