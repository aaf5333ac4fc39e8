#pragma once

#include "core/exercises/word_path/WordPathExercise.h"

#include <QStringList>

// The .TLC layout: the 100 cells one a line in index order, the horizontal
// clue text over as many lines as it has, the separator line, then the
// vertical clue text. An empty clue text still takes one empty line.
namespace word_path_layout {

inline const QString kSeparator = QStringLiteral("azertyuiopqsdfghjklmverticalwxcvbn");

// The values to write, one a line; each clue text is one value whose own
// CR LF breaks stay in place.
QStringList write(const WordPathExercise &exercise);

// Any lines are accepted: the first 100 are cells whatever they hold, the
// rest are clue lines on either side of the first separator line.
// Each clue line is let go once it is in its text, as for the puzzle.
WordPathExercise read(QStringList lines);

} // namespace word_path_layout
