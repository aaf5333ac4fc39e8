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
    // The bytes put in that order too, so that the page reads the words one
    // after the other, not each from anywhere in the buffer: in a bank of
    // 100 000 words, that waiting on memory was a third of the page's time.
    QByteArray inOrder(bytes_.size(), Qt::Uninitialized);
    char *const first = inOrder.data();
    char *out = first;
    for (word_order::Cp1252Part &part : words_) {
        std::memcpy(out, bytes_.constData() + part.from, part.size);
        part.from = std::uint32_t(out - first);
        out += part.size;
    }
    inOrder.truncate(out - first);
    bytes_ = std::move(inOrder);
}

} // namespace word_market
