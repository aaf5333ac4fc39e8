#include "core/exercises/word_market/Cp1252Bank.h"

#include "core/exercises/word_market/WordOrder.h"

#include <cstring>

namespace word_market {

Cp1252Bank::Cp1252Bank(QByteArray lines) : bytes_(std::move(lines))
{
    // Every CR of the joined lines is the start of a CR LF between two of
    // them; any other LF is inside a word.
    char *const begin = bytes_.data();
    const char *const end = begin + bytes_.size();
    for (char *lf = begin; (lf = static_cast<char *>(std::memchr(lf, '\n', size_t(end - lf)))); ++lf) {
        if (lf == begin || lf[-1] != '\r')
            *lf = ' ';
    }
    words_.reserve(size_t(bytes_.count('\r') + 1));
    const QByteArrayView all(bytes_);
    qsizetype from = 0;
    for (qsizetype cr; (cr = all.indexOf('\r', from)) >= 0; from = cr + 2)
        words_.push_back({all.sliced(from, cr - from)});
    words_.push_back({all.sliced(from)});
    word_order::sort(words_);
}

} // namespace word_market
