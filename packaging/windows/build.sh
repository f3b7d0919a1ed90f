#!/bin/bash
# Builds vork.exe, and with --tests the test suites, from this source tree
# for 64-bit Windows, against the static Qt of build-qt.sh (built first when
# it is not cached yet). Every executable is linked -static: one file that
# needs no DLL beside it.
#   build.sh BUILD_DIR [--tests]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
build=$1
tests=OFF
[ "${2:-}" = --tests ] && tests=ON
. "$here/qt-config.sh"

# The translation vork.exe carries must be of the Qt it is built with.
translations=$(dpkg-query -W -f='${Version}' qt6-translations-l10n)
if [ "${translations%%-*}" != "$QT_UPSTREAM_VERSION" ]; then
    echo "build: qt6-translations-l10n is $translations, Qt is $QT_UPSTREAM_VERSION" >&2
    exit 1
fi

bash "$here/build-qt.sh" >/dev/null
link_flags=-static
[ "$tests" = OFF ] && link_flags="-static -s"
mkdir -p "$build"
cmake -G Ninja -S "$source_dir" -B "$build" \
    -DCMAKE_TOOLCHAIN_FILE="$QT_TOOLCHAIN" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_EXE_LINKER_FLAGS="$link_flags" \
    -DBUILD_TESTING=$tests \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$here/wine-run.sh;$(cd "$build" && pwd)/wine" >/dev/null
cmake --build "$build" --parallel "${JOBS:-$(nproc)}"
