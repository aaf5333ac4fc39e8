#pragma once

#include "core/page/PageSink.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringView>

#include <optional>
#include <utility>

namespace page {

// A long teacher text (the puzzle's source text, the word path's clues) as
// a page writes it: the editor's own text, or in the converter the bytes
// of the exercise file, Windows-1252 as read, never decoded into text and
// shared, not copied, between the parts cut from them.
class LongText
{
public:
    LongText() = default;
    explicit LongText(QString text) : text_(std::move(text)) {}
    static LongText ofCp1252(QByteArray bytes)
    {
        LongText text;
        text.size_ = bytes.size();
        text.bytes_ = std::move(bytes);
        return text;
    }

    // The text handed to write, as a QStringView or as Cp1252Bytes.
    template <typename Write>
    void visit(Write write) const
    {
        if (bytes_)
            write(Cp1252Bytes{QByteArrayView(*bytes_).sliced(from_, size_)});
        else
            write(QStringView(text_));
    }

    // The bytes of a text made of them (ofCp1252), as the converter's are,
    // or of an empty one.
    Cp1252Bytes cp1252() const
    {
        Q_ASSERT(bytes_ || text_.isEmpty());
        return bytes_ ? Cp1252Bytes{QByteArrayView(*bytes_).sliced(from_, size_)} : Cp1252Bytes{};
    }

    // Size characters from from on, sharing the same bytes.
    LongText sliced(qsizetype from, qsizetype size) const
    {
        LongText part = *this;
        if (bytes_) {
            part.from_ += from;
            part.size_ = size;
        } else {
            part.text_ = text_.sliced(from, size);
        }
        return part;
    }

private:
    friend void makeSingleLine(LongText &text);

    QString text_;
    std::optional<QByteArray> bytes_;
    qsizetype from_ = 0;
    qsizetype size_ = 0;
};

// The one-line rule of SingleLine.h on either kind of text: each line
// break (CR LF, a lone CR, a lone LF) becomes one space.
void makeSingleLine(LongText &text);

// The long text that follows the first textFrom lines, as a kind reads its
// file: taken out of lines, which keeps those before it. Empty without one.
inline LongText takeLongText(QByteArrayList &lines, qsizetype textFrom)
{
    return LongText::ofCp1252(lines.size() > textFrom ? lines.takeLast() : QByteArray());
}

inline PageSink &operator<<(PageSink &sink, const LongText &text)
{
    text.visit([&sink](auto view) { sink << view; });
    return sink;
}

} // namespace page
