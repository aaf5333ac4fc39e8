#pragma once

#include "core/exercises/ExerciseKind.h"

#include <QString>
#include <QStringList>

class QWidget;

// "Exporter vers une banque de questions...": asks for the file's name
// (pre-filled with the last one of this window, else the exercise's name
// as a GIFT file), writes GIFT or Moodle XML after the name's extension,
// asks before replacing a file, and tells which items were left out.
class QuestionBankWriter
{
public:
    QuestionBankWriter(QWidget *window, ExerciseKind kind) : window_(window), kind_(std::move(kind)) {}

    // The exercise's record lines; its file, when it has one, names the
    // category, else the chosen file does.
    void write(const QStringList &recordLines, const QString &exercisePath);

private:
    QWidget *window_;
    ExerciseKind kind_;
    QString bankPath_;
};
