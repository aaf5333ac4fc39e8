#pragma once

#include "core/page/PageSink.h"

#include <QStringView>

namespace word_path_clues {

// A clue text as both pages show it: "<br>" before every line feed,
// everything else as typed, the teacher's markup included. The text goes
// to the page run by run, never copied whole.
void write(page::PageSink &sink, QStringView clues);

} // namespace word_path_clues
