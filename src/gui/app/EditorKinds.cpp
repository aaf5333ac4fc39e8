#include "gui/app/EditorKinds.h"

#include "core/exercises/ExerciseKind.h"
#include "gui/exercises/multiple_choice/MultipleChoiceEditor.h"
#include "gui/exercises/puzzle/PuzzleEditor.h"
#include "gui/exercises/word_market/WordMarketEditor.h"
#include "gui/exercises/word_path/WordPathEditor.h"

using namespace Qt::StringLiterals;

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
        {.extension = u"TLB"_s,
         .itemCaption = u"&Choix multiple"_s,
         .itemName = u"choixmultiple"_s,
         .pictureName = u"Image2"_s,
         .picture = u"kind_multiple_choice.svg"_s,
         .pictureTip = u"Choix multiple"_s,
         .description = u"Dix questions, chacune avec sa réponse exacte et trois choix."_s,
         .guidePage = u"choix-multiple.html"_s,
         .labelName = u"Label4"_s,
         .label = u"Choix multiple"_s,
         .labelPoints = 27.75,
         .create = create<MultipleChoiceEditor>},
        {.extension = u"TLA"_s,
         .itemCaption = u"&Mercavia, le marché des mots"_s,
         .itemName = u"Mercavia"_s,
         .pictureName = u"Image1"_s,
         .picture = u"kind_word_market.svg"_s,
         .pictureTip = u"Mercavia, le marché des mots"_s,
         .description = u"Dix phrases à trou, que l'élève complète avec les mots d'un marché."_s,
         .guidePage = u"marche-des-mots.html"_s,
         .labelName = u"Label3"_s,
         .label = u"MERCAVIA, le marché des mots"_s,
         .labelPoints = 26.25,
         .create = create<WordMarketEditor>},
        {.extension = u"TLC"_s,
         .itemCaption = u"&Mots sur sentier"_s,
         .itemName = u"sentier"_s,
         .pictureName = u"Image3"_s,
         .picture = u"kind_word_path.svg"_s,
         .pictureTip = u"Mots sur sentier"_s,
         .description = u"Une grille de lettres de 10 sur 10 et ses définitions horizontales et verticales."_s,
         .guidePage = u"mots-sur-sentier.html"_s,
         .labelName = u"Label5"_s,
         .label = u"Mots sur sentier"_s,
         .labelPoints = 26.25,
         .create = create<WordPathEditor>},
        {.extension = u"TLD"_s,
         .itemCaption = u"&Le Puzzle"_s,
         .itemName = u"puzzle"_s,
         .pictureName = u"Image4"_s,
         .picture = u"kind_puzzle.svg"_s,
         .pictureTip = u"Le Puzzle"_s,
         .description = u"Un texte et dix segments de phrase dont l'élève retrouve la fin dans le texte."_s,
         .guidePage = u"puzzle.html"_s,
         .labelName = u"Label6"_s,
         .label = u"Le Puzzle"_s,
         .labelPoints = 26.25,
         .create = create<PuzzleEditor>},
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
