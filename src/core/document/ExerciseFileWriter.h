#pragma once

#include <QByteArray>
#include <QStringList>

// Exercise files hold one value a line, each followed by CR LF, in
// Windows-1252. A value holding line breaks is written as it stands and so
// takes several lines; the multi-line texts of some kinds rely on that.
class ExerciseFileWriter
{
public:
    static QByteArray toBytes(const QStringList &values);
};
