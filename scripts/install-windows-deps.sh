#!/usr/bin/env bash
# Installs the Debian packages that cross-build the program for Windows, package
# it, and test it under Wine. Installs nothing when everything is already present.
set -euo pipefail

packages=(
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools
  libz-mingw-w64-dev  # zlib for the Windows libzip
  ninja-build perl python3 dpkg-dev
  qt6-base-dev qt6-base-dev-tools  # the host tools (moc, rcc, uic) the Windows Qt uses
  libzip-dev  # the version of libzip built for Windows
  wine wine64
  nsis librsvg2-bin icoutils zip unzip
  qt6-translations-l10n  # Qt's own French texts, shipped beside the program
  # A printer for the Windows program under Wine: a private CUPS server with a
  # PDF queue, which Wine's printing reaches through libcups.
  cups printer-driver-cups-pdf libcups2 poppler-utils
)

if [ "$(id -u)" -eq 0 ]; then
  sudo_cmd=()
else
  sudo_cmd=(sudo)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installation des paquets manquants : ${missing[*]}"
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
