#pragma once

#include "core/page/LongText.h"
#include "core/page/PageSink.h"

namespace word_path_clues {

// A clue text as both pages show it: "<br>" before every line feed,
// everything else as typed, the teacher's markup included. The text goes
// to the page run by run, never copied whole; Text is a QStringView, a
// QString or the file's Windows-1252 bytes.
template <typename Text>
void write(page::PageSink &sink, const Text &clues)
{
    qsizetype from = 0;
    for (qsizetype at; (at = clues.indexOf(u'\n', from)) >= 0; from = at + 1)
        sink << clues.sliced(from, at - from) << "<br>\n";
    sink << clues.sliced(from);
}

inline void write(page::PageSink &sink, const page::LongText &clues)
{
    clues.visit([&sink](auto text) { write(sink, text); });
}

} // namespace word_path_clues
