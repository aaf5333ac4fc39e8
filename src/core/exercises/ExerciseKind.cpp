/*
 * Keeps the table of exercise kinds and answers lookups by walking it. describedKind fills in each
 * entry's functions from the kind's struct, so only the extension, the name and the line counts
 * are given here. Callers get references and pointers into that one table, not copies.
 */
#include "core/exercises/ExerciseKind.h"

#include "core/exercises/multiple_choice/MultipleChoiceKind.h"
#include "core/exercises/puzzle/PuzzleKind.h"
#include "core/exercises/word_market/WordMarketKind.h"
#include "core/exercises/word_path/WordPathKind.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

const QList<ExerciseKind> &exerciseKinds()
{
    // Built at the first call and kept until the program ends, so a pointer from
    // exerciseKindForPath stays valid.
    static const QList<ExerciseKind> kinds = {
        describedKind<MultipleChoiceKind>({
            .extension = u"TLB"_s,
            .name = u"Choix multiple"_s,
            .lineLimit = multiple_choice_layout::kLineCount,
        }),
        describedKind<WordMarketKind>({
            .extension = u"TLA"_s,
            .name = u"Mercavia, le marché des mots"_s,
            .cp1252TextFrom = word_market_layout::kGridLineCount,
        }),
        describedKind<WordPathKind>({
            .extension = u"TLC"_s,
            .name = u"Mots sur sentier"_s,
            .textFrom = WordPathExercise::kCellCount,
        }),
        describedKind<PuzzleKind>({
            .extension = u"TLD"_s,
            .name = u"Le Puzzle"_s,
            .textFrom = puzzle_layout::kItemLineCount,
        }),
    };
    return kinds;
}

QString ExerciseKind::fileFilter() const
{
    return u"Fichiers exercices (*.%1)|*.%1"_s.arg(extension);
}

const ExerciseKind *exerciseKindForPath(const QString &path)
{
    // The part after the last dot: "a.b.tlb" gives "tlb" and matches TLB; a name without a dot
    // gives an empty suffix, which no kind has.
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
