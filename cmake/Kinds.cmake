# The one table of the exercise kinds. A new kind adds one row here; its
# code lives in src/core/exercises/FOLDER/ and src/gui/exercises/FOLDER/,
# its picture is resources/pictures/kind_FOLDER.svg and its fixtures are
# under tests/fixtures/FOLDER/. Everything that lists the kinds is
# generated from this table into ${LEXIMA_KINDS_DIR}: the C++ lists of the
# core and of the editors, the desktop's files, the Windows installer's
# associations, the manual pages' lists, and kinds.tsv for the scripts and
# the tests.
#
# Each row: folder | extension | name, as the chooser and the converter's
# help say it | a file of the kind, in tests/fixtures/FOLDER/
# The folder gives the rest: the C++ names (word_market: WordMarketKind,
# WordMarketEditor), the MIME type (application/x-tavrona-lexima-word-market)
# and the English description ("word-market exercise").
set(LEXIMA_KINDS
  "multiple_choice|TLB|Choix multiple|capitales.TLB"
  "word_market|TLA|Mercavia, le marché des mots|espanol.TLA"
  "word_path|TLC|Mots sur sentier|maison.TLC"
  "puzzle|TLD|Le Puzzle|corbeau.TLD"
)
set(LEXIMA_KINDS_DIR ${CMAKE_BINARY_DIR}/kinds)

# The template once a kind, @KIND_...@ replaced by the row's fields, the
# pieces joined by separator; the last piece ends with last_end instead.
function(lexima_kinds_text out template separator last_end)
  set(pieces "")
  foreach(row IN LISTS LEXIMA_KINDS)
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 KIND_FOLDER)
    list(GET fields 1 KIND_EXTENSION)
    list(GET fields 2 KIND_NAME)
    list(GET fields 3 KIND_FIXTURE_FILE)
    set(KIND_FIXTURE "${KIND_FOLDER}/${KIND_FIXTURE_FILE}")
    string(TOLOWER "${KIND_EXTENSION}" KIND_EXTENSION_LOWER)
    string(REPLACE "_" "-" KIND_DASHED "${KIND_FOLDER}")
    set(KIND_MIME "application/x-tavrona-lexima-${KIND_DASHED}")
    set(KIND_DESCRIPTION "${KIND_DASHED} exercise")
    string(REPLACE "_" " " KIND_ENGLISH "${KIND_FOLDER}")
    # word_market -> WordMarket
    string(REPLACE "_" ";" words "${KIND_FOLDER}")
    set(KIND_CLASS "")
    foreach(word IN LISTS words)
      string(SUBSTRING "${word}" 0 1 first)
      string(SUBSTRING "${word}" 1 -1 rest)
      string(TOUPPER "${first}" first)
      string(APPEND KIND_CLASS "${first}${rest}")
    endforeach()
    string(CONFIGURE "${template}" piece @ONLY)
    list(APPEND pieces "${piece}")
  endforeach()
  list(JOIN pieces "${separator}" text)
  set(${out} "${text}${last_end}" PARENT_SCOPE)
endfunction()

# The desktop's files (MIME types, desktop entry, metainfo), the manual
# pages' lists, the installer's associations, and kinds.tsv for the
# scripts and tests: "EXTENSION<TAB>MIME type<TAB>fixture<TAB>folder", a
# kind a line.
lexima_kinds_text(LEXIMA_MIME_TYPES [=[  <mime-type type="@KIND_MIME@">
    <comment>Tavrona Lexima @KIND_DESCRIPTION@</comment>
    <comment xml:lang="fr">Exercice Tavrona Lexima : @KIND_NAME@</comment>
    <sub-class-of type="text/plain"/>
    <glob pattern="*.@KIND_EXTENSION@"/>
    <glob pattern="*.@KIND_EXTENSION_LOWER@"/>
  </mime-type>]=] "\n" "")
lexima_kinds_text(LEXIMA_MIME_LIST "@KIND_MIME@" ";" ";")
lexima_kinds_text(LEXIMA_METAINFO_MEDIATYPES "    <mediatype>@KIND_MIME@</mediatype>" "\n" "")
lexima_kinds_text(LEXIMA_MAN_KINDS_INLINE ".B .@KIND_EXTENSION@\n@KIND_NAME@" ",\n" ".")
lexima_kinds_text(LEXIMA_MAN_KINDS_TAGGED ".TP\n.B .@KIND_EXTENSION@\n@KIND_NAME@" "\\ ;\n" ".")
lexima_kinds_text(LEXIMA_NSIS_ASSOCIATIONS
  "  !insertmacro Associate @KIND_EXTENSION@ \"Exercice \${PRODUCT} : @KIND_NAME@\"" "\n" "\n")
lexima_kinds_text(LEXIMA_NSIS_DISSOCIATIONS "  !insertmacro Dissociate @KIND_EXTENSION@" "\n" "\n")
# The prose that speaks of the kinds: the Debian package's description,
# the metainfo and the manual page count them and name them.
lexima_kinds_text(LEXIMA_KINDS_NAMES_EN "@KIND_ENGLISH@" ", " "")
lexima_kinds_text(LEXIMA_KINDS_NAMES_FR "@KIND_NAME@" " ; " "")
list(LENGTH LEXIMA_KINDS kind_count)
math(EXPR kind_index "${kind_count} - 1")
set(numbers_en one two three four five six seven eight nine ten eleven twelve)
set(numbers_fr un deux trois quatre cinq six sept huit neuf dix onze douze)
list(GET numbers_en ${kind_index} LEXIMA_KINDS_COUNT_EN)
list(GET numbers_fr ${kind_index} LEXIMA_KINDS_COUNT_FR)
lexima_kinds_text(LEXIMA_KINDS_TSV "@KIND_EXTENSION@\t@KIND_MIME@\t@KIND_FIXTURE@\t@KIND_FOLDER@" "\n" "\n")

file(MAKE_DIRECTORY ${LEXIMA_KINDS_DIR})
file(CONFIGURE OUTPUT ${LEXIMA_KINDS_DIR}/kinds.tsv CONTENT "${LEXIMA_KINDS_TSV}" @ONLY)
file(CONFIGURE OUTPUT ${LEXIMA_KINDS_DIR}/associations.nsh CONTENT "${LEXIMA_NSIS_ASSOCIATIONS}" @ONLY)
file(CONFIGURE OUTPUT ${LEXIMA_KINDS_DIR}/dissociations.nsh CONTENT "${LEXIMA_NSIS_DISSOCIATIONS}" @ONLY)

# The C++ lists of the kinds: the core's (src/core/exercises/ExerciseKind.h)
# and the editors' (src/gui/app/EditorKinds.h), in the table's order, so
# that a kind is in both or in neither.
lexima_kinds_text(LEXIMA_CORE_KIND_INCLUDES
  "#include \"core/exercises/@KIND_FOLDER@/@KIND_CLASS@Kind.h\"" "\n" "")
lexima_kinds_text(LEXIMA_CORE_KIND_ENTRIES
  "        describedKind<@KIND_CLASS@Kind>(u\"@KIND_FOLDER@\"_s, u\"@KIND_EXTENSION@\"_s, u\"@KIND_NAME@\"_s)," "\n" "")
lexima_kinds_text(LEXIMA_EDITOR_KIND_INCLUDES
  "#include \"gui/exercises/@KIND_FOLDER@/@KIND_CLASS@Editor.h\"" "\n" "")
lexima_kinds_text(LEXIMA_EDITOR_KIND_ENTRIES "        editorKind<@KIND_CLASS@Kind, @KIND_CLASS@Editor>()," "\n" "")
configure_file(${PROJECT_SOURCE_DIR}/src/core/exercises/ExerciseKindList.cpp.in ${LEXIMA_KINDS_DIR}/ExerciseKindList.cpp @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/src/gui/app/EditorKindList.cpp.in ${LEXIMA_KINDS_DIR}/EditorKindList.cpp @ONLY)
