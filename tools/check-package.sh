#!/usr/bin/env bash
# Makes the Debian package (tools/package.sh) and checks it without installing it: the files it
# holds, the desktop entry (desktop-file-validate), the AppStream metadata (appstreamcli), the
# MIME type of test files (compiled with update-mime-database), the binaries (Debian's hardening
# flags, no .comment section) and lintian (no errors, no hardening tags).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/tools/packages.sh"
zrv_install_packages

# check-package.sh [DEB]: checks DEB, made earlier, instead of making the package.
deb=${1:-$(bash "$top/tools/package.sh" | tail -n 1)}
version=$(sed -n 's/^#define ZRV_VERSION "\([0-9.]*\)".*/\1/p' "$top/src/base/Version.h")
[ "$(basename "$deb")" = "zorvantellique_${version}-1_amd64.deb" ] ||
    { echo "unexpected package name: $deb"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work/root"
(cd "$work/root" && find . -type f | sed 's|^\.||' | sort) > "$work/files"
echo "== files"
cat "$work/files"

app=org.zorvantellique.Zorvantellique
expected="/usr/bin/zorvantellique
/usr/bin/zrv-sim
/usr/lib/zorvantellique/zorvantellique
/usr/share/applications/$app.desktop
/usr/share/metainfo/$app.metainfo.xml
/usr/share/mime/packages/zorvantellique.xml
/usr/share/icons/hicolor/scalable/apps/$app.svg
/usr/share/icons/hicolor/48x48/apps/$app.png
/usr/share/icons/hicolor/128x128/apps/$app.png
/usr/share/icons/hicolor/256x256/apps/$app.png
/usr/share/man/man1/zorvantellique.1.gz
/usr/share/man/man1/zrv-sim.1.gz
/usr/share/doc/zorvantellique/copyright
/usr/share/doc/zorvantellique/changelog.Debian.gz"
for page in "$top"/docs/manual/*.md; do
    expected="$expected
/usr/share/doc/zorvantellique/manual/$(basename "$page")"
done
missing=$(comm -23 <(sort <<<"$expected") "$work/files")
[ -z "$missing" ] || { echo "missing from the package:"; echo "$missing"; exit 1; }
stray=$(grep -v -e '^/usr/bin/' -e '^/usr/share/' -e '^/usr/lib/zorvantellique/' "$work/files" ||
    true)
[ -z "$stray" ] ||
    { echo "outside /usr/bin, /usr/lib/zorvantellique and /usr/share:"; echo "$stray"; exit 1; }
for size in 48 128 256; do
    file "$work/root/usr/share/icons/hicolor/${size}x${size}/apps/$app.png" |
        grep -q "$size x $size" || { echo "icon $size is not $size x $size"; exit 1; }
done

echo "== desktop-file-validate"
desktop=$work/root/usr/share/applications/$app.desktop
desktop-file-validate "$desktop"
grep -qx 'Exec=zorvantellique %f' "$desktop"
grep -qx 'MimeType=application/x-zorvantellique-test;' "$desktop"
# The class of the main window (WM_CLASS), so that docks group it under this entry.
grep -qx 'StartupWMClass=Zorvantellique' "$desktop" ||
    { echo "no StartupWMClass=Zorvantellique"; exit 1; }

echo "== appstreamcli validate --no-net"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/$app.metainfo.xml"

echo "== MIME type"
mkdir -p "$work/mime/packages"
cp "$work/root/usr/share/mime/packages/zorvantellique.xml" "$work/mime/packages/"
update-mime-database "$work/mime" >/dev/null 2>&1
grep -q ':application/x-zorvantellique-test:\*\.ZRV:cs' "$work/mime/globs2"
grep -q ':application/x-zorvantellique-test:\*\.zrv:cs' "$work/mime/globs2"
grep -aq $'ZRV\r\n' "$work/mime/magic" || { echo "magic is not ZRV CR LF"; exit 1; }
echo "globs *.ZRV *.zrv, magic ZRV CR LF"

echo "== binaries"
for program in bin/zorvantellique bin/zrv-sim lib/zorvantellique/zorvantellique; do
    sections=$(readelf -W -S "$work/root/usr/$program")
    ! grep -q ' \.comment ' <<<"$sections" || { echo "$program keeps a .comment section"; exit 1; }
    dynamic=$(readelf -W -d "$work/root/usr/$program")
    grep -q 'FLAGS.*BIND_NOW' <<<"$dynamic" || { echo "$program is not linked with -z now"; exit 1; }
done
echo "no .comment, bound at start-up"

echo "== lintian"
status=0
# Information tags too: Debian's hardening checks are among them.
report=$(lintian --fail-on error --display-info --tag-display-limit 0 "$deb" 2>&1) || status=$?
grep -v 'root privileges' <<<"$report" || true
[ "$status" -eq 0 ] || { echo "lintian found errors"; exit 1; }
hardening=$(grep -E ': (hardening-no-[a-z-]+|binary-has-unneeded-section) ' <<<"$report" || true)
[ -z "$hardening" ] || { echo "built without Debian's hardening flags or not stripped as Debian strips"; exit 1; }
echo "== package ok: $deb"
