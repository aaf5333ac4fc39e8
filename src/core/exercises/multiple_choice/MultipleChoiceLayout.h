#pragma once

#include "core/exercises/multiple_choice/MultipleChoiceExercise.h"
#include "core/page/LongText.h"

#include <QByteArrayList>
#include <QStringList>

// The .TLB layout: 50 lines, the ten questions one after the other, each as
// question, exact answer and the three choices. Lines are placed by their
// position alone; a short file leaves the rest empty, extra lines are
// dropped.
namespace multiple_choice_layout {

inline constexpr int kLineCount = 50;

QStringList write(const MultipleChoiceExercise &exercise);
MultipleChoiceExercise read(const QStringList &lines);
// The same, each field kept as the file's Windows-1252 bytes.
BasicMultipleChoiceExercise<page::LongText> readCp1252(const QByteArrayList &lines);

} // namespace multiple_choice_layout
