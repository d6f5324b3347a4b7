#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need.
# Only missing packages are installed; through sudo when not root.
# Usage: install-deps.sh [asan|fuzz]: the checked builds' extras (make test-asan, make fuzz).
set -euo pipefail

packages=(
  cmake ninja-build g++ make pkg-config
  qt6-base-dev qt6-webengine-dev libgl-dev
  libgdal-dev libgeos-dev
  libjs-leaflet fonts-crosextra-carlito
  libgtest-dev libgmock-dev libbenchmark-dev
  libxlsxwriter-dev python3 python3-openpyxl poppler-utils
  qt6-translations-l10n
  dpkg-dev desktop-file-utils
)

# Only the checked builds need these: make test and make run never need clang.
case "${1:-}" in
  asan) packages+=(libasan8 libubsan1) ;;               # GCC's sanitizer runtimes
  fuzz) packages+=(clang libclang-rt-14-dev) ;;         # clang with libFuzzer and its sanitizers
  "") ;;
  *) echo "uso: $0 [asan|fuzz]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Instalando paquetes del sistema: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
