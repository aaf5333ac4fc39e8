# `cpack -G DEB` in the build folder (or `make package` at the top) makes
# build/tavrona-lexima_VERSION_ARCH.deb from the install rules.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavrona-lexima)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tavrona Lexima")
set(CPACK_PACKAGE_CONTACT "Équipe Tavrona Lexima <contact@lexima.example>")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
# /usr, whatever prefix a developer's build was configured with.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# A release package carries no debugging symbols, whatever the build type.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.lexima.example/)
# Libraries from what the programs are linked with, and libzip, which they
# load only to write a package: its Debian package is named after its soname
# (libzip.so.4: libzip4).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
string(REGEX REPLACE "^lib(.*)\\.so\\.([0-9]+)$" "lib\\1\\2" libzip_package "${LEXIMA_LIBZIP_RUNTIME}")
# The worksheets are drawn in Liberation Sans: without a font they could
# not be drawn at all.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${libzip_package}, fonts-liberation2")
# Qt's own dialogs in French, the browser for the preview.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-symbola, qt6-translations-l10n, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"language exercises made by teachers, as web pages for students
Tavrona Lexima is an authoring tool for language teachers. The teacher
picks one of ${LEXIMA_KINDS_COUNT_EN} kinds of exercise
(${LEXIMA_KINDS_NAMES_EN}),
fills in up to ten items, keeps the exercise in a file and converts it
into one self-contained web page that students open in their browser,
where it checks their answers and keeps a score.
tavrona-lexima-convert converts exercise files without a window.
Every text of the program and of the pages is in French.

Tavrona Lexima est un outil auteur pour les enseignants de langues.
L'enseignant choisit l'un des ${LEXIMA_KINDS_COUNT_FR} types d'exercice
(${LEXIMA_KINDS_NAMES_FR}),
remplit jusqu'à dix éléments, garde l'exercice dans un fichier et le convertit
en une page web autonome que les élèves ouvrent dans leur navigateur,
qui vérifie leurs réponses et compte leurs points.
tavrona-lexima-convert convertit des fichiers d'exercice sans fenêtre.")

include(CPack)
