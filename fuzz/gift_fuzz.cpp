// Any bytes read as a GIFT file give the multiple-choice editor at most
// ten questions, and what it then exports to GIFT imports back as the
// very questions the export wrote, in their order.
#include "core/exercises/multiple_choice/MultipleChoiceGiftImport.h"
#include "core/exercises/multiple_choice/MultipleChoiceQuestionBank.h"
#include "core/question_bank/GiftWriter.h"

#include <cstdint>
#include <cstdlib>

using namespace question_bank;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const MultipleChoiceGiftImport first =
        importMultipleChoiceGift(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (first.imported > MultipleChoiceExercise::kQuestionCount)
        std::abort();

    const Bank bank = multipleChoiceBank(first.exercise, QStringLiteral("fuzz"));
    const MultipleChoiceGiftImport again = importMultipleChoiceGift(toGift(bank));
    if (again.imported != bank.questions.size() || again.notSingleAnswer + again.tooManyChoices != 0)
        std::abort();
    // GIFT trims its texts: the export is compared as the platform reads it.
    for (qsizetype n = 0; n < bank.questions.size(); ++n) {
        const auto &exported = std::get<SingleChoiceQuestion>(bank.questions[n]);
        const MultipleChoiceQuestion &row = again.exercise.questions[n];
        if (row.question != platformText(exported.html).trimmed())
            std::abort();
        for (qsizetype c = 0; c < 3; ++c) {
            const QString expected =
                c < exported.choices.size() ? platformText(exported.choices[c].html).trimmed() : QString();
            if (row.choices[c] != expected)
                std::abort();
            if (c < exported.choices.size() && exported.choices[c].right && row.exactAnswer != expected)
                std::abort();
        }
    }
    return 0;
}
