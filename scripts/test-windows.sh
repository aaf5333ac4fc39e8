#!/usr/bin/env bash
# Tests the Windows build under Wine, not on Windows itself: every C++ test
# program with the offscreen platform (those of printing on the system's
# own), the pages of the fixtures against the Linux converter's byte for
# byte, the portable zip, and the installer (silent install, a conversion and
# a class session on 127.0.0.1 by the installed converter, worksheets printed
# by the installed program on a CUPS printer of the run's own and read back,
# the file types and the start-menu entry, then a silent uninstall that
# leaves nothing).
# Usage: test-windows.sh [WINDOWS_BUILD_DIR] [LINUX_BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
windows_build="$(realpath "${1:-build-windows}")"
linux_build="$(realpath "${2:-build}")"
fixtures="$PWD/tests/fixtures"
# The extensions of the table of kinds (cmake/Kinds.cmake), as the build wrote them.
mapfile -t extensions < <(cut -f1 "$windows_build/kinds/kinds.tsv")
[ ${#extensions[@]} -gt 0 ] || { echo "ÉCHEC : aucun type d'exercice dans $windows_build/kinds/kinds.tsv" >&2; exit 1; }
exercise_patterns=()
for extension in "${extensions[@]}"; do exercise_patterns+=(-o -iname "*.$extension"); done

export WINEPREFIX="$windows_build/wine-prefix" WINEARCH=win64 WINEDEBUG=-all
# No Mono or Gecko: nothing here needs them, and Wine would offer to fetch them.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY

. scripts/private-printer.sh
pages="$(mktemp -d)"
trap 'printer_stop; rm -rf "$pages"' EXIT

fail() { echo "ÉCHEC : $*" >&2; exit 1; }
windows_path() { local p="${1//\//\\}"; printf 'Z:%s' "$p"; }
step() { echo "== $*"; }

step "Préfixe Wine neuf"
wineserver -k 2>/dev/null || true
rm -rf "$WINEPREFIX"
wineboot --init >/dev/null 2>&1
# Wine gives its programs none of the QT_* variables of the Linux
# environment; it takes them from the prefix's registry.
wine reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /d offscreen /f >/dev/null
# Without a console, Qt on Windows logs to the debugger; the tests' output
# goes to standard error instead.
wine reg add 'HKCU\Environment' /v QT_FORCE_STDERR_LOGGING /d 1 /f >/dev/null
# The offscreen platform finds its fonts in a folder, not in the system:
# the worksheets are drawn in Liberation, as on Debian.
wine reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /d "$(windows_path /usr/share/fonts/truetype/liberation2)" /f >/dev/null
# No X server: the windows of the system's own platform (the tests of
# printing) are drawn nowhere rather than refused.
wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null
wineserver -w

# The printer Wine lists (it asks CUPS_SERVER through libcups); cups-pdf
# needs root. Its folder stays, with its logs, until the next run.
if [ "$(id -u)" -eq 0 ]; then
  step "Imprimante d'essai (CUPS, file PDF)"
  printer_start "$windows_build/printer"
else
  step "Pas d'imprimante d'essai : le serveur CUPS d'essai demande root"
fi

step "Programmes de test sous Wine"
# The libraries' folders, as they were built (cached: nothing is rebuilt).
WINEPATH=""
for library in qt6-base libzip libmicrohttpd qrencode; do
  prefix="$(./scripts/build-windows-library.sh "$library" | tail -n1)"
  # libqrencode puts its DLL beside its import library.
  WINEPATH+="$(windows_path "$prefix/bin");$(windows_path "$prefix/lib");"
done
for dll in libstdc++-6.dll libwinpthread-1.dll zlib1.dll; do
  WINEPATH+="$(windows_path "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name="$dll")")");"
done
export WINEPATH
(cd "$windows_build" && ctest --output-on-failure -j 4 --timeout 300)

step "Pages du convertisseur Windows et du convertisseur Linux"
mkdir -p "$pages/linux" "$pages/windows"
count=0
while IFS= read -r -d '' exercise; do
  name="$(basename "$exercise").HTML"
  "$linux_build/bin/tavrona-lexima-convert" -f -o "$pages/linux/$name" "$exercise"
  wine "$windows_build/bin/tavrona-lexima-convert.exe" -f \
    -o "$(windows_path "$pages/windows/$name")" "$(windows_path "$exercise")"
  cmp "$pages/linux/$name" "$pages/windows/$name" || fail "$name diffère entre Linux et Windows"
  count=$((count + 1))
done < <(find "$fixtures" -type f \( -false "${exercise_patterns[@]}" \) -print0)
[ "$count" -gt 0 ] || fail "aucun exercice dans $fixtures"
echo "$count pages identiques"

step "Icône et version dans les exécutables"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$windows_build/CMakeCache.txt")"
for program in tavrona-lexima tavrona-lexima-convert; do
  exe="$windows_build/bin/$program.exe"
  wrestool --list "$exe" | grep -q -- '--type=14' || fail "$program.exe sans icône"
  file_version="$(wrestool --extract --raw --type=16 "$exe" | strings -el -n 3 | grep -A1 -x FileVersion | tail -n1)"
  [ "$file_version" = "$version" ] || fail "$program.exe porte la version « $file_version », pas $version"
done

# The installed and the portable program must run from their own folder alone.
unset WINEPATH
exercise="$(find "$fixtures" -type f -name '*.TLB' | head -n1)"
linux_page="$pages/linux/$(basename "$exercise").HTML"

step "Programme portable"
package="tavrona-lexima-$version-win64"
unzip -q "$windows_build/$package.zip" -d "$pages/portable"
wine "$pages/portable/$package/tavrona-lexima-convert.exe" -f \
  -o "$(windows_path "$pages/portable.HTML")" "$(windows_path "$exercise")"
cmp "$pages/portable.HTML" "$linux_page" || fail "le convertisseur portable n'écrit pas la page du convertisseur Linux"

step "Installation silencieuse"
installer="$windows_build/$package-setup.exe"
[ -f "$installer" ] || fail "$installer manque"
drive_c="$WINEPREFIX/drive_c"
install_dir="$drive_c/Program Files/Tavrona Lexima"
menu_dir="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tavrona Lexima"
wine "$installer" /S
wineserver -w
[ -f "$install_dir/tavrona-lexima.exe" ] || fail "le programme n'est pas installé"
[ -f "$menu_dir/Tavrona Lexima.lnk" ] || fail "pas d'entrée dans le menu Démarrer"
[ -f "$menu_dir/Guide de l'enseignant.lnk" ] || fail "pas de guide dans le menu Démarrer"
[ -f "$install_dir/guide/index.html" ] || fail "le guide n'est pas installé"
cmp -s "$install_dir/LICENSE.txt" /usr/share/common-licenses/GPL-3 || fail "la licence n'est pas installée"

registry_value() { wine reg query "$1" /ve 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_SZ[[:space:]]*//p'; }
for extension in "${extensions[@]}"; do
  [ "$(registry_value "HKCR\\.$extension")" = "TavronaLexima.$extension" ] \
    || fail ".$extension n'est pas associé au programme"
  command="$(registry_value "HKCR\\TavronaLexima.$extension\\shell\\open\\command")"
  [ "$command" = '"C:\Program Files\Tavrona Lexima\tavrona-lexima.exe" "%1"' ] \
    || fail ".$extension s'ouvre par : $command"
done

wine "C:\\Program Files\\Tavrona Lexima\\tavrona-lexima-convert.exe" -f \
  -o "$(windows_path "$pages/installed.HTML")" "$(windows_path "$exercise")"
cmp "$pages/installed.HTML" "$linux_page" \
  || fail "le convertisseur installé n'écrit pas la page du convertisseur Linux"

step "Séance en classe du convertisseur installé, sur 127.0.0.1"
wine "C:\\Program Files\\Tavrona Lexima\\tavrona-lexima-convert.exe" --classroom --listen 127.0.0.1 --port 0 \
  "$(windows_path "$exercise")" > "$pages/session.out" 2>&1 &
session=$!
address=""
for _ in $(seq 150); do
  address="$(grep -ao 'http://127\.0\.0\.1:[0-9]*/[a-z2-9]*' "$pages/session.out" | head -n1 || true)"
  if [ -n "$address" ] || ! kill -0 "$session" 2>/dev/null; then break; fi
  sleep 0.2
done
start_page="$(curl -s --max-time 20 "$address" || true)"
kill "$session" 2>/dev/null || true
wait "$session" 2>/dev/null || true
wineserver -w
[ -n "$address" ] || fail "le convertisseur installé n'a pas ouvert de séance : $(tr -d '\r' < "$pages/session.out")"
grep -q '<h1>Séance en classe</h1>' <<< "$start_page" || fail "la séance ne sert pas sa page d'accueil ($address)"
echo "page d'accueil servie par $address"

if [ -n "${PRIVATE_PRINTER:-}" ]; then
  step "Fiches imprimées par le programme installé"
  # The editors' printing, run from the installed files (their Qt, its
  # platform and printing) with the test program and Qt Test beside them.
  printing="$pages/installed-program"
  cp -r "$install_dir" "$printing"
  cp "$windows_build/bin/gui_editor_worksheet_test.exe" \
    "$(./scripts/build-windows-library.sh qt6-base | tail -n1)/bin/Qt6Test.dll" "$printing/"
  prints="$pages/prints.tsv"
  : >"$prints"
  LEXIMA_TEST_PRINTER="$PRIVATE_PRINTER" LEXIMA_TEST_PRINTS="$(windows_path "$prints")" \
    wine "$printing/gui_editor_worksheet_test.exe" -platform windows printsOnTheSystemsPrinter \
    || fail "le programme installé n'imprime pas"
  mapfile -t documents < <(printer_documents)
  [ "$(wc -l <"$prints")" -gt 0 ] || fail "aucune fiche imprimée"
  [ ${#documents[@]} -eq "$(wc -l <"$prints")" ] \
    || fail "${#documents[@]} documents pour $(wc -l <"$prints") fiches imprimées"
  # The sheet's words line by line, as a reader sees them: the printer's
  # fonts are the system's, which space them their own way.
  sheet_text() {
    pdftotext -layout -enc UTF-8 "$1" - | tr '\f' '\n' | sed -E 's/[[:space:]]+/ /g; s/^ //; s/ $//' | grep -v '^$'
  }
  index=0
  while IFS=$'\t' read -r fixture title instruction with_key; do
    document="${documents[$index]}"
    index=$((index + 1))
    options=(--title "$title" --instruction "$instruction")
    [ "$with_key" = 1 ] || options+=(--no-key)
    "$linux_build/bin/tavrona-lexima-convert" --pdf -f "${options[@]}" -o "$pages/expected.pdf" "$fixtures/$fixture"
    [ "$(pdfinfo "$document" | sed -n 's/^Pages: *//p')" = "$(pdfinfo "$pages/expected.pdf" | sed -n 's/^Pages: *//p')" ] \
      || fail "« $title » n'a pas les pages de la fiche du convertisseur"
    diff <(sheet_text "$pages/expected.pdf") <(sheet_text "$document") \
      || fail "« $title » imprimée n'est pas la fiche du convertisseur ($document)"
  done <"$prints"
  echo "$index fiches imprimées comme le convertisseur les écrit"
  printer_stop
fi

step "Désinstallation silencieuse"
wine "C:\\Program Files\\Tavrona Lexima\\desinstaller.exe" /S
# The uninstaller runs from a copy of itself; wait for every Wine process.
wineserver -w
[ ! -e "$install_dir" ] || fail "reste après désinstallation : $(find "$install_dir" | head -n5)"
[ ! -e "$menu_dir" ] || fail "l'entrée du menu Démarrer reste"
keys=('HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\TavronaLexima')
for extension in "${extensions[@]}"; do keys+=("HKCR\\.$extension" "HKCR\\TavronaLexima.$extension"); done
for key in "${keys[@]}"; do
  if wine reg query "$key" >/dev/null 2>&1; then fail "la clé $key reste"; fi
done
wineserver -k 2>/dev/null || true
echo "Windows (sous Wine) : tout est bon"
