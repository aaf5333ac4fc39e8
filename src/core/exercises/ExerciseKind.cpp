#include "core/exercises/ExerciseKind.h"

#include "core/exercises/multiple_choice/MultipleChoiceKind.h"
#include "core/exercises/puzzle/PuzzleKind.h"
#include "core/exercises/word_market/WordMarketKind.h"
#include "core/exercises/word_path/WordPathKind.h"

#include <QFileInfo>

const QList<ExerciseKind> &exerciseKinds()
{
    static const QList<ExerciseKind> kinds = {
        multipleChoiceKind(),
        wordMarketKind(),
        wordPathKind(),
        puzzleKind(),
    };
    return kinds;
}

const ExerciseKind *exerciseKindForPath(const QString &path)
{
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
