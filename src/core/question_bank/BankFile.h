#pragma once

#include "core/question_bank/QuestionBank.h"

#include <QByteArray>
#include <QString>

// A question bank as a file for a learning platform, for the editors and
// the converter alike.
namespace question_bank {

enum class Format { Gift, MoodleXml };

// What the converter puts after the exercise's name: NAME.gift.txt,
// NAME.moodle.xml.
QString fileSuffix(Format format);
// A name ending in .xml, in any case, asks for Moodle XML; any other GIFT.
Format formatOfPath(const QString &path);

QByteArray bytesOf(const Bank &bank, Format format);

// A bank without a question is no use on a platform; exercise may be
// empty when the exercise has no file yet.
QString noQuestionMessage(const QString &exercise);
// The items left out and why, for the teacher; empty when none was.
QString skippedNotice(const Bank &bank);

} // namespace question_bank
