/*
 * Builds oversized exercises out of pseudo-random syllables and saves each as a file. The writers
 * that need random text seed a generator of their own with a constant and pass it by reference
 * down to sentence and word, so the text hangs on the order of the draws: one added or moved
 * changes what follows it. The filled exercise becomes lines through its layout, and writeLines
 * saves them and hands back the path.
 */
#include "bench/support/LargeExercises.h"

#include "core/document/ExerciseFileWriter.h"
#include "core/exercises/multiple_choice/MultipleChoiceLayout.h"
#include "core/exercises/puzzle/PuzzleLayout.h"
#include "core/exercises/word_market/WordMarketLayout.h"
#include "core/exercises/word_path/WordPathLayout.h"
#include "core/fileio/FileIo.h"

#include <QRandomGenerator>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace large {
namespace {

// French-looking words, accents and capitals included.
QString word(QRandomGenerator &random)
{
    static const QStringList syllables = {u"ba"_s, u"ché"_s, u"cro"_s, u"dé"_s,  u"fa"_s, u"gè"_s, u"li"_s,
                                          u"mô"_s, u"ni"_s,  u"pa"_s,  u"qué"_s, u"ra"_s, u"sé"_s, u"ti"_s,
                                          u"vo"_s, u"zu"_s,  u"Ré"_s,  u"Ma"_s,  u"œu"_s, u"ça"_s};
    QString text;
    // The count is drawn once, before the loop: bounded(3) gives 0 to 2, so a word has two to four
    // syllables.
    for (int s = 0, count = 2 + random.bounded(3); s < count; ++s)
        text += syllables[random.bounded(int(syllables.size()))];
    return text;
}

QString sentence(QRandomGenerator &random, int words)
{
    QStringList parts;
    for (int n = 0; n < words; ++n)
        parts += word(random);
    return parts.join(QLatin1Char(' ')) + QStringLiteral(" !");
}

// A failed write ends the whole process with code 1, so callers get a path back only once the file
// is written.
QString writeLines(const QString &path, const QStringList &lines)
{
    const FileResult<> written = fileio::writeFileAtomically(path, ExerciseFileWriter::toBytes(lines));
    if (!written.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(written.error()));
        std::exit(1);
    }
    return path;
}

} // namespace

QString writeWordMarket(const QString &path, int bankWords)
{
    QRandomGenerator random(1789);
    WordMarketExercise exercise;
    for (WordMarketSentence &s : exercise.sentences) {
        // Items in braces are evaluated left to right, which keeps these four draws in a fixed
        // order.
        s = {sentence(random, 6), word(random), sentence(random, 4), word(random)};
    }
    for (int n = 0; n < bankWords; ++n)
        exercise.bank += word(random);
    return writeLines(path, word_market_layout::write(exercise));
}

QString writePuzzle(const QString &path, qsizetype sourceTextBytes)
{
    QRandomGenerator random(1848);
    PuzzleExercise exercise;
    for (PuzzleItem &item : exercise.items)
        item = {sentence(random, 8), word(random)};
    QStringList lines;
    // Counts characters, plus two for the line break that join puts between lines. Whole sentences
    // are added, so the last one may pass the target; a target of 0 gives no text.
    for (qsizetype size = 0; size < sourceTextBytes;) {
        lines += sentence(random, 10);
        size += lines.last().size() + 2;
    }
    exercise.sourceText = lines.join(QStringLiteral("\r\n"));
    return writeLines(path, puzzle_layout::write(exercise));
}

QString writeWordPath(const QString &path, int clueLines)
{
    QRandomGenerator random(1871);
    WordPathExercise exercise;
    for (int k = 0; k < WordPathExercise::kCellCount; ++k)
        exercise.setCell(k, QString(QChar(u'A' + random.bounded(26))));
    QStringList horizontal, vertical;
    // Halved as an integer, so an odd count loses a line: 5 gives two clues a side.
    for (int n = 0; n < clueLines / 2; ++n) {
        horizontal += QStringLiteral("%1. ").arg(n + 1) + sentence(random, 5);
        vertical += QStringLiteral("%1. ").arg(n + 1) + sentence(random, 5);
    }
    exercise.setHorizontalClues(horizontal.join(QStringLiteral("\r\n")));
    exercise.setVerticalClues(vertical.join(QStringLiteral("\r\n")));
    return writeLines(path, word_path_layout::write(exercise));
}

QString writeMultipleChoice(const QString &path, qsizetype bytes)
{
    QRandomGenerator random(1936);
    const auto field = [&random, bytes] {
        QString text;
        // Each field fills an equal share and ends on a whole sentence, so it may run slightly
        // over.
        while (text.size() < bytes / multiple_choice_layout::kLineCount)
            text += sentence(random, 10) + QLatin1Char(' ');
        return text;
    };
    MultipleChoiceExercise exercise;
    for (MultipleChoiceQuestion &q : exercise.questions) {
        q.question = field();
        for (QString &choice : q.choices)
            choice = field();
        // Copied from one of the three choices, so the answer matches a choice exactly.
        q.exactAnswer = q.choices[random.bounded(3)];
    }
    return writeLines(path, multiple_choice_layout::write(exercise));
}

QString writeNestedTags(const QString &path, int depth)
{
    MultipleChoiceExercise exercise;
    // A depth of 2 gives <b><b>profond</b></b>. The other questions keep their defaults.
    exercise.questions[0] = {QStringLiteral("<b>").repeated(depth) + QStringLiteral("profond")
                                 + QStringLiteral("</b>").repeated(depth),
                             QStringLiteral("a"),
                             {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}};
    return writeLines(path, multiple_choice_layout::write(exercise));
}

} // namespace large
