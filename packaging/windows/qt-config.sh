# Sourced by the Windows build scripts: which Qt, built how, cached where.

# The very Qt Debian ships, so the host tools in /usr (moc, rcc, uic) match.
QT_DEBIAN_VERSION=$(dpkg-query -W -f='${Version}' qt6-base-dev)
QT_UPSTREAM_VERSION=${QT_DEBIAN_VERSION%%+*}

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Static Core, Gui, Widgets and Test, with the Windows platform plugin and,
# for the tests that need no real window, the offscreen one (it draws
# through FreeType: the bundled one). Debian's source leaves out the wintab
# headers, hence no tablet events; OpenGL stays on (loaded at run time), as
# the Windows plugin does not build without it. Everything else the program
# does not use is off, to shorten the build.
QT_CONFIG_OPTIONS=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=OFF
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DFEATURE_tabletevent=OFF
    -DINPUT_opengl=dynamic
    -DFEATURE_freetype=ON
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_zstd=OFF
    -DFEATURE_icu=OFF
    -DFEATURE_jpeg=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
)

# Keyed by Qt's version and everything that shapes the build, so a change of
# options builds a Qt of its own beside the old one.
QT_CACHE_ROOT=${VORK_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/vork}
QT_KEY=$( { echo "$QT_DEBIAN_VERSION"; printf '%s\n' "${QT_CONFIG_OPTIONS[@]}"; cat "$here/mingw-toolchain.cmake"; } |
    sha256sum | cut -c1-12)
QT_PREFIX=$QT_CACHE_ROOT/qt-$QT_UPSTREAM_VERSION-mingw-$QT_KEY
QT_TOOLCHAIN=$QT_PREFIX/lib/cmake/Qt6/qt.toolchain.cmake
