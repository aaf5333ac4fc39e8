#pragma once

#include "core/exercises/ExerciseKind.h"
#include "core/page/PageText.h"

#include <QString>

class QWidget;

// "Exporter pour une plate-forme (SCORM)...": asks for the package's .zip
// name (pre-filled with the last one of this window, else the exercise's
// name), asks before replacing a file, writes the package whole or not at
// all, and says so.
class ScormPackageWriter
{
public:
    ScormPackageWriter(QWidget *window, ExerciseKind kind) : window_(window), kind_(std::move(kind)) {}

    // The exercise's file, when it has one, names the package for the
    // platform; else the package's own name does.
    void write(const PageText &page, const QString &exercisePath);
    QString packagePath() const { return packagePath_; }

private:
    QWidget *window_;
    ExerciseKind kind_;
    QString packagePath_;
};
