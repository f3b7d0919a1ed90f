#!/bin/bash
# Fetches Debian's qt6-base source package into DIR, with apt, through a
# source list of our own: the same Debian archive the system installs from,
# read from its apt sources, with deb-src lines. The system's apt
# configuration and state are left alone; the lists and the downloads stay
# under DIR.
#   fetch-qt-source.sh DIR VERSION      (VERSION: Debian's, e.g. 6.4.2+dfsg-10)
set -euo pipefail
dir=$1
version=$2
mkdir -p "$dir/apt/lists/partial" "$dir/apt/cache/archives/partial" "$dir/apt/parts" "$dir/download"

# One "URI suite component..." line for each Debian archive entry in the
# system's sources, deb822 (*.sources) and one-line (*.list) alike.
archive_entries() {
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -e "$f" ] || continue
        awk 'BEGIN { RS = ""; FS = "\n" }
             {
                 types = uris = suites = comps = signed = ""
                 for (i = 1; i <= NF; i++) {
                     line = $i
                     if (line ~ /^#/) continue
                     key = line; sub(/:.*/, "", key)
                     val = line; sub(/^[^:]*:[ \t]*/, "", val)
                     if (key == "Types") types = val
                     else if (key == "URIs") uris = val
                     else if (key == "Suites") suites = val
                     else if (key == "Components") comps = val
                     else if (key == "Signed-By") signed = val
                 }
                 if (types !~ /(^| )deb( |$)/) next
                 n = split(uris, u, " "); m = split(suites, s, " ")
                 for (a = 1; a <= n; a++) for (b = 1; b <= m; b++)
                     print signed "\t" u[a] "\t" s[b] "\t" comps
             }' "$f"
    done
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -e "$f" ] || continue
        sed -n 's/^deb[ \t]\+\(\[[^]]*\][ \t]\+\)\?\([^ \t]\+\)[ \t]\+\([^ \t]\+\)[ \t]\+\(.*\)$/-\t\2\t\3\t\4/p' "$f"
    done
}

list="$dir/apt/sources.list"
: >"$list"
while IFS=$'\t' read -r signed uri suite comps; do
    # Debian's own archive only: a third party's repository has no qt6-base.
    case "$uri" in
        */debian | */debian/ | */debian-security | */debian-security/) ;;
        *) continue ;;
    esac
    opts=""
    if [ "$signed" != "-" ] && [ -n "$signed" ] && [ -f "$signed" ]; then
        opts="[signed-by=$signed] "
    fi
    echo "deb-src $opts$uri $suite $comps" >>"$list"
done < <(archive_entries)
if [ ! -s "$list" ]; then
    echo "fetch-qt-source: no Debian archive found in the system's apt sources" >&2
    exit 1
fi
echo "fetch-qt-source: using" >&2
sed 's/^/  /' "$list" >&2

apt_opts=(
    -o Dir::Etc::sourcelist="$list"
    -o Dir::Etc::sourceparts="$dir/apt/parts"
    -o Dir::State::Lists="$dir/apt/lists"
    -o Dir::Cache="$dir/apt/cache"
    -o Dir::Cache::pkgcache=""
    -o Dir::Cache::srcpkgcache=""
    -o APT::Sandbox::User="$(id -un)"
    -o Debug::NoLocking=1
)
apt-get "${apt_opts[@]}" -q update
cd "$dir/download"
apt-get "${apt_opts[@]}" -q source --download-only "qt6-base=$version"
# apt checked every file against the signed archive's hashes.
dpkg-source --no-check -x qt6-base_*.dsc "$dir/qtbase"
