#!/usr/bin/env bash
# make package: the Debian package, built by debhelper as Debian builds its
# own, in OUT (build-deb/ by default): OUT/vork_<version>_<arch>.deb, beside
# its -dbgsym package, .buildinfo and .changes.
#
# The build runs in OUT/source, a copy of the files git tracks (of the whole
# tree, build folders left out, outside a git clone) with packaging/debian/
# as its debian/: the package never takes a stray file from the working
# tree, and the top of the repository keeps no debian/ of its own.
# dpkg-buildpackage takes SOURCE_DATE_EPOCH from debian/changelog, so two
# builds of the same tree give the same package, byte for byte.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "${1:-$root/build-deb}" && cd "${1:-$root/build-deb}" && pwd)
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

rm -rf "$out/source" "$out"/vork_* "$out"/vork-dbgsym_*
mkdir -p "$out/source"
cd "$root"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z | tar --null -T - -cf - | tar -xf - -C "$out/source"
else
    tar --exclude-vcs --exclude='./build*' -cf - . | tar -xf - -C "$out/source"
fi
rm -rf "$out/source/debian"
cp -r packaging/debian "$out/source/debian"

cd "$out/source"
dpkg-buildpackage -b -us -uc -j"$jobs"
echo "Package: $(ls "$out"/vork_*.deb)"
