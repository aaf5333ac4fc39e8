// Any bytes read as a GIFT file give the multiple-choice editor at most
// ten questions, and what it then exports to GIFT imports back as the
// very rows the export wrote, in their order.
#include "core/exercises/multiple_choice/MultipleChoiceGiftImport.h"
#include "core/exercises/multiple_choice/MultipleChoiceQuestionBank.h"
#include "core/question_bank/GiftWriter.h"

#include <cstdint>
#include <cstdlib>

using namespace question_bank;

namespace {

// A text as the platform reads it back: trimmed, and a choice's arrow
// the same whether its ">" is an entity or not.
QString asRead(const QString &text)
{
    return platformText(text).trimmed().replace(QLatin1String("-&gt;"), QLatin1String("->"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    MultipleChoiceGiftImport first =
        importMultipleChoiceGift(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    MultipleChoiceExercise grid;
    placeImport(first, grid, false);
    if (first.placed > MultipleChoiceExercise::kQuestionCount || first.placed > first.taken.size())
        std::abort();
    (void)importNotice(first);

    const Bank bank = multipleChoiceBank(grid, QStringLiteral("fuzz"));
    MultipleChoiceGiftImport again = importMultipleChoiceGift(toGift(bank));
    MultipleChoiceExercise back;
    placeImport(again, back, false);
    if (!again.isText || again.readAsWindows1252 || again.placed != bank.questions.size() || !again.left.isEmpty())
        std::abort();
    for (qsizetype n = 0; n < bank.questions.size(); ++n) {
        const auto &exported = std::get<SingleChoiceQuestion>(bank.questions[n]);
        const MultipleChoiceQuestion &row = back.questions[n];
        if (row.question != platformText(exported.html).trimmed())
            std::abort();
        for (qsizetype c = 0; c < 3; ++c) {
            const QString expected = c < exported.choices.size() ? asRead(exported.choices[c].html) : QString();
            if (asRead(row.choices[c]) != expected)
                std::abort();
            if (c < exported.choices.size() && exported.choices[c].right && asRead(row.exactAnswer) != expected)
                std::abort();
        }
    }
    return 0;
}
