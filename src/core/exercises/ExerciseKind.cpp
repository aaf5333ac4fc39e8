/*
 * Searches and words the list from exerciseKinds(): a path gets a pointer to the first entry
 * matching its suffix, dialogs a filter, the help text one line for each kind.
 */
#include "core/exercises/ExerciseKind.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

QString ExerciseKind::fileFilter() const
{
    return u"Fichiers exercices (*.%1)|*.%1"_s.arg(extension);
}

const ExerciseKind *exerciseKindForPath(const QString &path)
{
    // Only what follows the last dot counts: "a.b.tlb" gives "tlb".
    const QString suffix = QFileInfo(path).suffix();
    for (const ExerciseKind &kind : exerciseKinds()) {
        if (suffix.compare(kind.extension, Qt::CaseInsensitive) == 0)
            return &kind;
    }
    return nullptr;
}

QString exerciseKindsDescription()
{
    QString kinds;
    for (const ExerciseKind &kind : exerciseKinds())
        kinds += QLatin1String("  .") + kind.extension + QLatin1String("  ") + kind.name + QLatin1Char('\n');
    return kinds;
}
