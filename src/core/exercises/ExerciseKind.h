#pragma once

#include "core/page/PageText.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the converter and the editors share about each kind of exercise:
// its file extension and dialog filter, and the whole road from the lines
// of its file to its student page.
struct ExerciseKind
{
    QString extension; // without dot, upper case, as the files carry it
    QString fileFilter; // description and pattern joined by "|"
    QString name; // as the chooser and the page's banner call it
    PageText (*pageFromLines)(const QStringList &lines);
};

const QList<ExerciseKind> &exerciseKinds();

// The kind whose extension the path ends with, in any case; null if none.
const ExerciseKind *exerciseKindForPath(const QString &path);
