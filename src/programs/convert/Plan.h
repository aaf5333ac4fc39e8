#pragma once

#include "core/exports/Exports.h"
#include "programs/convert/Batch.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// What the command line asks: each exercise file of the inputs (a folder
// stands for its exercise files, with recursive those of its subfolders
// too) with what it becomes, output when given, else beside it with the
// export's suffix. A
// file reached twice is converted once; two files that would give one
// page, a name that cannot be read, a folder that cannot, are refused.
QList<Conversion> conversionsFor(const QStringList &inputs, const QString &output, const exports::Export &made,
                                 bool recursive, const QSet<QString> &unreadableNames);
