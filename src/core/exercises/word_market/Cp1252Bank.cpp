#include "core/exercises/word_market/Cp1252Bank.h"

#include "core/exercises/word_market/WordOrder.h"

#include <cstring>

namespace word_market {

Cp1252Bank::Cp1252Bank(QByteArray lines) : bytes_(std::move(lines))
{
    // Every CR of the joined lines is the start of a CR LF between two of
    // them, which ends a word; any other LF is inside a word.
    words_.reserve(size_t(bytes_.size() / 8));
    char *const begin = bytes_.data();
    const char *const end = begin + bytes_.size();
    const auto addWord = [this, begin](const char *from, const char *to) {
        words_.push_back({std::uint32_t(from - begin), std::uint32_t(to - from)});
    };
    const char *word = begin;
    for (char *lf = begin; (lf = static_cast<char *>(std::memchr(lf, '\n', size_t(end - lf)))); ++lf) {
        if (lf == begin || lf[-1] != '\r') {
            *lf = ' ';
        } else {
            addWord(word, lf - 1);
            word = lf + 1;
        }
    }
    addWord(word, end);
    word_order::sort(bytes_, words_);
}

} // namespace word_market
