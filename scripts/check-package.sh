#!/usr/bin/env bash
# Makes the Debian package and checks it without installing it: its name and dependencies, the
# files it holds, the unpacked galopex-cli running, and the desktop entry and AppStream metadata
# passing their validators.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/package.sh

fail() { echo "check-package: $*" >&2; exit 1; }

version=$(sed -n 's/^project(galopex VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
deb=build-package/galopex_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no package $deb"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libpugixml1v5 \
  libcups2 fonts-liberation qt6-translations-l10n; do
  grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "$needed missing from Depends: $depends"
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
for file in usr/bin/galopex usr/bin/galopex-cli usr/share/applications/galopex.desktop \
  usr/share/metainfo/example.galopex.galopex.metainfo.xml \
  usr/share/icons/hicolor/scalable/apps/galopex.svg \
  usr/share/icons/hicolor/48x48/apps/galopex.png usr/share/galopex/ayudagalopex.pdf \
  usr/share/galopex/examples/modesta_con_filtros.xml; do
  [ -s "$root/$file" ] || fail "$file missing from the package"
done

usage=$("$root/usr/bin/galopex-cli" --help) || fail "the unpacked galopex-cli --help failed"
grep -q "^  calculate BASE.xml" <<<"$usage" || fail "the unpacked galopex-cli --help: $usage"
desktop-file-validate "$root/usr/share/applications/galopex.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/example.galopex.galopex.metainfo.xml"
appstreamcli validate-tree --no-net "$root"
echo "check-package: $deb is fine"
