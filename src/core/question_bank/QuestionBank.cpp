/*
 * Replaces each control character below 0x20, except the tab, with one space.
 */
#include "core/question_bank/QuestionBank.h"

namespace question_bank {

QString platformText(QString text)
{
    for (QChar &c : text) {
        if (c.unicode() < 0x20 && c != u'\t')
            c = u' ';
    }
    return text;
}

} // namespace question_bank
