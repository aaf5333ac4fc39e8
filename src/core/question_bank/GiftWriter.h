#pragma once

#include "core/question_bank/QuestionBank.h"

#include <QByteArray>

// The bank in GIFT, the plain-text format a learning platform imports, as
// UTF-8. GIFT has no question of sentences sharing one set of words: each
// sentence becomes a short-answer question of its own.
namespace question_bank {

QByteArray toGift(const Bank &bank);

// The characters GIFT reserves, with a backslash before each.
QString giftEscaped(const QString &text);

} // namespace question_bank
