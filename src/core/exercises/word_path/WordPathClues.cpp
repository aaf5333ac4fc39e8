/*
 * Writes a clue text run by run, putting "<br>" before each line feed and keeping markup
 * unescaped.
 */
#include "core/exercises/word_path/WordPathClues.h"

namespace word_path_clues {

void write(page::PageSink &sink, QStringView clues)
{
    qsizetype from = 0;
    for (qsizetype at; (at = clues.indexOf(u'\n', from)) >= 0; from = at + 1)
        sink << clues.sliced(from, at - from) << "<br>\n";
    sink << clues.sliced(from);
}

} // namespace word_path_clues
