#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test the program.
# Installs nothing when everything is already present.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6svg6-dev qt6-translations-l10n
  fonts-liberation2  # Liberation Serif stands in for Times New Roman, same metrics
  fonts-symbola  # draws the "␠" that shows a space the teacher could not see
  libgl-dev
  chromium firefox-esr  # the student pages are tested in both
  clang libclang-rt-14-dev clang-format  # the fuzzers; the sources' layout
  libbenchmark-dev
  libzip-dev  # the platform packages are zip files
  libxml2-utils unzip  # their tests check the manifest and unpack them
  poppler-utils  # the worksheets' tests read the PDF documents back
  xvfb xdotool  # the chooser driven by its keys on a real X server; the guide's pictures
  # The grids read over a real accessibility bus, as a screen reader reads
  # them: a private session bus, the bus launcher and registry, a client.
  dbus-daemon at-spi2-core gir1.2-atspi-2.0 python3-gi
  libmicrohttpd-dev libqrencode-dev  # the class session: its HTTP server and its QR code
  qt6-qpa-plugins  # the VNC platform: desktop services without an X server, for the preview test
  # The Debian package and the desktop files: icons rendered, pages
  # compressed, libraries found, then each file checked as a desktop would.
  librsvg2-bin dpkg-dev file lintian man-db
  desktop-file-utils appstream shared-mime-info xdg-utils libfile-mimeinfo-perl
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# Some machines carry a Node.js build that ships its own npm; only ask for
# Debian's when neither command is there.
command -v node >/dev/null 2>&1 || missing+=(nodejs)
command -v npm >/dev/null 2>&1 || missing+=(npm)

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  sudo_cmd=()
else
  sudo_cmd=(sudo)
fi

echo "Installation des paquets manquants : ${missing[*]}"
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 update -qq
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}"
