# Run as a script at build time: writes the launcher page, its template
# with the score reader of every kind put in the place of
# @LEXIMA_SCORE_READERS@.
#   cmake -DTEMPLATE=launcher.html.in -DREADERS=a.js;b.js -DOUTPUT=launcher.html -P JoinLauncher.cmake
file(READ "${TEMPLATE}" launcher)
set(readers "")
foreach(reader IN LISTS READERS)
  file(READ "${reader}" text)
  string(APPEND readers "\n${text}")
endforeach()
string(REPLACE "@LEXIMA_SCORE_READERS@" "${readers}" launcher "${launcher}")
file(WRITE "${OUTPUT}" "${launcher}")
