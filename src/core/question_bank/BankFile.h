#pragma once

#include "core/exercises/ExerciseKind.h"
#include "core/fileio/FileResult.h"
#include "core/question_bank/QuestionBank.h"

#include <QByteArray>
#include <QString>

// An exercise as a file for a learning platform's question bank, for the
// editors and the converter alike.
namespace question_bank {

enum class Format { Gift, MoodleXml };

// What the converter puts after the exercise's name: NAME.gift.txt,
// NAME.moodle.xml.
QString fileSuffix(Format format);
// A name ending in .xml, in any case, asks for Moodle XML; any other GIFT.
Format formatOfPath(const QString &path);

QByteArray bytesOf(const Bank &bank, Format format);

// The French refusal for a kind the platforms have no question type for,
// naming the exercise; empty when the kind can be exported.
QString notExportableMessage(const ExerciseKind &kind, const QString &exercise);
// A bank without a question is no use on a platform; exercise may be
// empty when the exercise has no file yet.
QString noQuestionMessage(const QString &exercise);
// The items left out and why, for the teacher; empty when none was.
QString skippedNotice(const Bank &bank);

// Reads the exercise file and gives the bank's file, the exercise's file
// name (without extension) naming its category.
FileResult<QByteArray> bankFileOf(const QString &exercisePath, Format format);

} // namespace question_bank
