#include "core/page/LongText.h"

#include "core/text/SingleLine.h"

namespace page {

void makeSingleLine(LongText &text)
{
    if (!text.bytes_) {
        ::makeSingleLine(text.text_);
        return;
    }
    const QByteArrayView bytes = QByteArrayView(*text.bytes_).sliced(text.from_, text.size_);
    if (!bytes.contains('\r') && !bytes.contains('\n'))
        return;
    // The code page holds neither of the other line breaks SingleLine.h
    // knows (the line and paragraph separators).
    QByteArray single;
    single.reserve(bytes.size());
    for (qsizetype n = 0; n < bytes.size(); ++n) {
        const bool crLf = bytes[n] == '\r' && n + 1 < bytes.size() && bytes[n + 1] == '\n';
        single.append(bytes[n] == '\r' || bytes[n] == '\n' ? ' ' : bytes[n]);
        n += crLf ? 1 : 0;
    }
    text = LongText::ofCp1252(std::move(single));
}

} // namespace page
