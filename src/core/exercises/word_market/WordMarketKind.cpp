/*
 * Returns a filled ExerciseKind whose functions each start from a file's lines, read them into an
 * exercise through word_market_layout and pass it on to one builder or back to write.
 */
#include "core/exercises/word_market/WordMarketKind.h"

#include "core/exercises/word_market/WordMarketAdaptivePage.h"
#include "core/exercises/word_market/WordMarketLayout.h"
#include "core/exercises/word_market/WordMarketPage.h"
#include "core/exercises/word_market/WordMarketQuestionBank.h"

ExerciseKind wordMarketKind()
{
    // The initialisers are matched by position, so their order must follow ExerciseKind's fields.
    // Reading and writing back returns the lines with the bank in word order.
    ExerciseKind kind{
        QStringLiteral("TLA"),
        QStringLiteral("Fichiers exercices (*.TLA)|*.TLA"),
        QStringLiteral("Mercavia, le marché des mots"),
        0,
        [](QStringList lines) { return word_market_page::build(word_market_layout::read(std::move(lines))); },
        [](const QStringList &lines) { return word_market_layout::write(word_market_layout::read(lines)); },
        0,
        [](QStringList lines, const QString &name) { return wordMarketBank(word_market_layout::read(lines), name); },
    };
    kind.adaptivePageFromLines = [](QStringList lines) {
        return word_market_adaptive_page::build(word_market_layout::read(std::move(lines)));
    };
    return kind;
}
