#pragma once

#include "core/question_bank/QuestionBank.h"

#include <QByteArray>

// The bank in Moodle XML, the richer format a learning platform imports,
// as UTF-8: the teacher's markup in CDATA sections marked as HTML, one
// category named after the exercise before its questions.
namespace question_bank {

QByteArray toMoodleXml(const Bank &bank);

} // namespace question_bank
