#include "gui/app/EditorKinds.h"

#include "core/exercises/ExerciseKind.h"
#include "gui/exercises/multiple_choice/MultipleChoiceEditor.h"
#include "gui/exercises/puzzle/PuzzleEditor.h"
#include "gui/exercises/word_market/WordMarketEditor.h"
#include "gui/exercises/word_path/WordPathEditor.h"

namespace {

template <typename Editor>
EditorWindow *create()
{
    return new Editor;
}

} // namespace

const QList<EditorKind> &editorKinds()
{
    static const QList<EditorKind> kinds = {
        {QStringLiteral("TLB"),
         QStringLiteral("&Choix multiple"), QStringLiteral("choixmultiple"),
         QStringLiteral("Image2"), QStringLiteral("kind_multiple_choice.svg"), QStringLiteral("Choix multiple"),
         QStringLiteral("Label4"), QStringLiteral("Choix multiple"), 27.75,
         create<MultipleChoiceEditor>},
        {QStringLiteral("TLA"),
         QStringLiteral("&Mercavia, le marché des mots"), QStringLiteral("Mercavia"),
         QStringLiteral("Image1"), QStringLiteral("kind_word_market.svg"), QStringLiteral("Mercavia, le marché des mots"),
         QStringLiteral("Label3"), QStringLiteral("MERCAVIA, le marché des mots"), 26.25,
         create<WordMarketEditor>},
        {QStringLiteral("TLC"),
         QStringLiteral("&Mots sur sentier"), QStringLiteral("sentier"),
         QStringLiteral("Image3"), QStringLiteral("kind_word_path.svg"), QStringLiteral("Mots sur sentier"),
         QStringLiteral("Label5"), QStringLiteral("Mots sur sentier"), 26.25,
         create<WordPathEditor>},
        {QStringLiteral("TLD"),
         QStringLiteral("&Le Puzzle"), QStringLiteral("puzzle"),
         QStringLiteral("Image4"), QStringLiteral("kind_puzzle.svg"), QStringLiteral("Le Puzzle"),
         QStringLiteral("Label6"), QStringLiteral("Le Puzzle"), 26.25,
         create<PuzzleEditor>},
    };
    return kinds;
}

const EditorKind *editorKindForPath(const QString &path)
{
    const ExerciseKind *core = exerciseKindForPath(path);
    if (!core)
        return nullptr;
    for (const EditorKind &kind : editorKinds()) {
        if (kind.extension == core->extension)
            return &kind;
    }
    return nullptr;
}
