#!/usr/bin/env bash
# Unpacks the Debian package into a scratch root and checks it as a desktop
# and Debian would: the files where the conventions look for them, the
# desktop entry and AppStream metadata valid, the exercise file types
# recognised and opening the program, the manual pages readable and naming
# every option, one version everywhere.
#   check_package.sh BUILD_DIR VERSION FIXTURES_DIR
set -euo pipefail
build=$1 version=$2 fixtures=$3
deb=$build/tavrona-lexima_${version}_$(dpkg --print-architecture).deb
app_id=example.lexima.TavronaLexima

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root
dpkg-deb -x "$deb" "$root"
share=$root/usr/share

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
same() { [ "$2" = "$3" ] || fail "$1: '$2', expected '$3'"; }

for file in \
    usr/bin/tavrona-lexima usr/bin/tavrona-lexima-convert usr/lib/tavrona-lexima/tavrona-lexima-pdf.so \
    usr/share/applications/$app_id.desktop \
    usr/share/metainfo/$app_id.metainfo.xml \
    usr/share/mime/packages/tavrona-lexima.xml \
    usr/share/icons/hicolor/scalable/apps/tavrona-lexima.svg \
    usr/share/icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256}/apps/tavrona-lexima.png \
    usr/share/man/man1/tavrona-lexima.1.gz usr/share/man/man1/tavrona-lexima-convert.1.gz \
    usr/share/doc/tavrona-lexima/copyright usr/share/doc/tavrona-lexima/changelog.gz; do
  [ -f "$root/$file" ] || fail "missing /$file"
done
for size in 16 22 24 32 48 64 128 256; do
  same "${size}px icon" "$(file -b "$share/icons/hicolor/${size}x${size}/apps/tavrona-lexima.png" | cut -d, -f1-2)" \
       "PNG image data, $size x $size"
done
unexpected=$(cd "$root" && find . -type f | grep -vE '^\./usr/(bin|lib/tavrona-lexima|share/(applications|metainfo|mime/packages|icons/hicolor|man/man1|doc/tavrona-lexima))/' || true)
[ -z "$unexpected" ] || fail "files outside the usual places: $unexpected"

# The programs load libzip only to write a package: no link names it, so
# the package must depend on it by name.
dpkg-deb -f "$deb" Depends | grep -qE '(^|, )libzip[0-9]+( |,|$)' || fail "Depends lacks libzip: $(dpkg-deb -f "$deb" Depends)"
dpkg-deb -f "$deb" Depends | grep -qE '(^|, )fonts-liberation2( |,|$)' || fail "Depends lacks the worksheets' font: $(dpkg-deb -f "$deb" Depends)"

desktop-file-validate "$share/applications/$app_id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml" >/dev/null || fail "appstreamcli validate"
grep -qx 'Exec=tavrona-lexima %F' "$share/applications/$app_id.desktop" || fail "Exec line"

# What a file manager asks, against the package's own data only, as after
# the triggers of shared-mime-info and desktop-file-utils ran.
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
export XDG_DATA_DIRS=$share XDG_DATA_HOME=$scratch/data XDG_CONFIG_HOME=$scratch/config XDG_CONFIG_DIRS=$scratch/etc
update-mime-database "$share/mime"
update-desktop-database "$share/applications"
# Each kind of the table of kinds: its file, in upper and in lower case,
# is of its type, and its type opens the program.
while IFS=$'\t' read -r extension type fixture _folder; do
  name=$(basename "$fixture")
  for copy in "${name%.*}.$extension" "${name%.*}.$(echo "$extension" | tr A-Z a-z)"; do
    cp "$fixtures/$fixture" "$scratch/$copy"
    same "type of $copy" "$(xdg-mime query filetype "$scratch/$copy")" "$type"
  done
  same "program for $type" "$(xdg-mime query default "$type")" "$app_id.desktop"
done < "$build/kinds/kinds.tsv"

# One version: the package's, and that of each program that tells its own.
same "package version" "$(dpkg-deb -f "$deb" Version)" "$version"
same "tavrona-lexima --version" "$(QT_QPA_PLATFORM=offscreen "$root/usr/bin/tavrona-lexima" --version 2>/dev/null)" \
     "Tavrona Lexima $version"

# The installed converter finds its PDF module where the package put it.
cp "$fixtures/multiple_choice/capitales.TLB" "$scratch/"
"$root/usr/bin/tavrona-lexima-convert" --pdf "$scratch/capitales.TLB" || fail "tavrona-lexima-convert --pdf"
[ "$(head -c 5 "$scratch/capitales.pdf" 2>/dev/null)" = "%PDF-" ] || fail "no PDF from the installed converter"

# Each manual page reads without a warning and describes every option its
# program's --help lists (the lines of options start with a dash and a
# letter; what follows two spaces describes them).
for program in tavrona-lexima tavrona-lexima-convert; do
  page=$share/man/man1/$program.1.gz
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=100 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null || true)
  [ -z "$warnings" ] || fail "man $program: $warnings"
  text=$(LC_ALL=C.UTF-8 MANWIDTH=100 man -E UTF-8 -l "$page" 2>/dev/null | col -b)
  grep -q "Tavrona Lexima $version" <<<"$text" || fail "man $program does not give version $version"
  options=$(QT_QPA_PLATFORM=offscreen "$root/usr/bin/$program" --help 2>/dev/null |
            grep -E '^ +--?[[:alnum:]]' | sed -E 's/  +[^ -].*$//' | grep -oE -- '--?[[:alnum:]][[:alnum:]-]*' || true)
  [ -n "$options" ] || fail "$program --help lists no option"
  for option in $options; do
    grep -qE -- "^ +(.*[ ,])?$option([ ,]|$)" <<<"$text" || fail "man $program does not describe $option"
  done
  if grep -qx -- --version <<<"$options"; then
    grep -q "$version" <<<"$(QT_QPA_PLATFORM=offscreen "$root/usr/bin/$program" --version 2>/dev/null)" ||
      fail "$program --version does not give $version"
  fi
done

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "package checks passed"
