# The one table of the exercise kinds outside C++: what a desktop, the
# Windows installer, the manual pages, the packaging checks and the tests
# know of each kind. A new kind adds one row; every file below is
# generated from the table into ${LEXIMA_KINDS_DIR}.
#
# Each row: extension | MIME type | English description | French name |
# a file of the kind, under tests/fixtures
set(LEXIMA_KINDS
  "TLB|application/x-tavrona-lexima-multiple-choice|multiple-choice exercise|choix multiple|multiple_choice/capitales.TLB"
  "TLA|application/x-tavrona-lexima-word-market|word-market exercise|Mercavia, le marché des mots|word_market/espanol.TLA"
  "TLC|application/x-tavrona-lexima-word-path|word-path exercise|mots sur sentier|word_path/maison.TLC"
  "TLD|application/x-tavrona-lexima-puzzle|puzzle exercise|le puzzle|puzzle/corbeau.TLD"
)
set(LEXIMA_KINDS_DIR ${CMAKE_BINARY_DIR}/kinds)

# The template once a kind, @KIND_...@ replaced by the row's fields, the
# pieces joined by separator; the last piece ends with last_end instead.
function(lexima_kinds_text out template separator last_end)
  set(pieces "")
  foreach(row IN LISTS LEXIMA_KINDS)
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 KIND_EXTENSION)
    list(GET fields 1 KIND_MIME)
    list(GET fields 2 KIND_DESCRIPTION)
    list(GET fields 3 KIND_NAME)
    list(GET fields 4 KIND_FIXTURE)
    string(TOLOWER "${KIND_EXTENSION}" KIND_EXTENSION_LOWER)
    string(CONFIGURE "${template}" piece @ONLY)
    list(APPEND pieces "${piece}")
  endforeach()
  list(JOIN pieces "${separator}" text)
  set(${out} "${text}${last_end}" PARENT_SCOPE)
endfunction()

# The desktop's files (MIME types, desktop entry, metainfo), the manual
# pages' lists, the installer's associations, and kinds.tsv for the
# scripts and tests: "EXTENSION<TAB>MIME type<TAB>fixture", a kind a line.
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
lexima_kinds_text(LEXIMA_KINDS_TSV "@KIND_EXTENSION@\t@KIND_MIME@\t@KIND_FIXTURE@" "\n" "\n")

file(MAKE_DIRECTORY ${LEXIMA_KINDS_DIR})
file(CONFIGURE OUTPUT ${LEXIMA_KINDS_DIR}/kinds.tsv CONTENT "${LEXIMA_KINDS_TSV}" @ONLY)
file(CONFIGURE OUTPUT ${LEXIMA_KINDS_DIR}/associations.nsh CONTENT "${LEXIMA_NSIS_ASSOCIATIONS}" @ONLY)
file(CONFIGURE OUTPUT ${LEXIMA_KINDS_DIR}/dissociations.nsh CONTENT "${LEXIMA_NSIS_DISSOCIATIONS}" @ONLY)
