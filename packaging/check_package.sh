#!/usr/bin/env bash
# Builds the Debian package from a finished build folder and checks what a user would get:
# its control fields, its files, a valid menu entry, and the report tool run from the
# unpacked files with no display, from another folder, writing nothing into its data.
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FALLO: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/out/ruvel_*.deb)
echo "paquete: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = ruvel ] || fail "Package"
[ "$(field Version)" = 1.0.0 ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture"
# grep -q stops reading at the first match; fed from a pipe, the writer's SIGPIPE would fail the pipeline.
grep -q '<.*@.*>' <<<"$(field Maintainer)" || fail "Maintainer"
grep -q 'municipios de Bolivia' <<<"$(field Description)" || fail "Description"
depends=$(field Depends)
echo "Depends: $depends"
for needed in libqt6widgets6 libqt6webenginecore6 libgdal libxlsxwriter libstdc++6 qt6-qpa-plugins \
              libqt6webenginecore6-bin qt6-translations-l10n fonts-crosextra-carlito; do
  grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed"
done

dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/contents"
for path in /usr/bin/ruvel /usr/bin/ruvel-informe \
            /usr/share/ruvel/LEEME.md /usr/share/ruvel/DATOS_DE_EJEMPLO.txt /usr/share/ruvel/bases/municipios.shp /usr/share/ruvel/bases/municipios.dbf \
            /usr/share/ruvel/bases/buscar.html /usr/share/ruvel/bases/agricola.verid /usr/share/ruvel/bases/alcaldes.verid \
            /usr/share/applications/ruvel.desktop /usr/share/man/man1/ruvel-informe.1.gz \
            /usr/share/icons/hicolor/48x48/apps/ruvel.png /usr/share/icons/hicolor/128x128/apps/ruvel.png \
            /usr/share/icons/hicolor/256x256/apps/ruvel.png; do
  grep -qx "$path" "$work/contents" || fail "missing $path"
done
[ "$(grep -c '^/usr/share/ruvel/bases/.*\.verid$' "$work/contents")" -eq 12 ] || fail "twelve record files"
for folder in clima calendarios pdms; do
  grep -q "^/usr/share/ruvel/$folder/.\+" "$work/contents" || fail "empty $folder"
done
! grep -q 'calendario\.html' "$work/contents" || fail "the run-time calendar page was shipped"

root="$work/root"
dpkg-deb --extract "$deb" "$root"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/usr/share/applications/ruvel.desktop" || fail "desktop entry"
fi
for size in 48 128 256; do
  python3 - "$root/usr/share/icons/hicolor/${size}x${size}/apps/ruvel.png" "$size" <<'PY' || fail "icon $size"
import struct, sys
data = open(sys.argv[1], 'rb').read(24)
assert data[:8] == b'\x89PNG\r\n\x1a\n'
width, height = struct.unpack('>II', data[16:24])
assert width == height == int(sys.argv[2]), (width, height)
PY
done
grep -q 'ESTADO DE SALIDA' <<<"$(zcat "$root/usr/share/man/man1/ruvel-informe.1.gz")" || fail "man page"

# The report tool from the unpacked files: another working folder, no display, data untouched.
find "$root/usr/share/ruvel" -type f | sort >"$work/data-before"
mkdir "$work/elsewhere"
(cd "$work/elsewhere" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    "$root/usr/bin/ruvel-informe" --salida informes 010101 050101) || fail "ruvel-informe"
ls "$work/elsewhere/informes/"*.xlsx >/dev/null || fail "no workbook written"
[ "$(ls "$work/elsewhere/informes/" | wc -l)" -eq 2 ] || fail "two workbooks"
find "$root/usr/share/ruvel" -type f | sort | diff -q - "$work/data-before" >/dev/null || fail "the data folder was written"
echo "paquete correcto"
