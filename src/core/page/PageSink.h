#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <functional>

namespace page {

// The classic pages are Windows-1252 and declare no character set; the
// adaptive pages declare UTF-8.
enum class Encoding { Windows1252, Utf8 };

// Where a page goes while it is written: its text is encoded as it comes
// and handed on in parts of bounded size, so no page is ever held whole,
// neither as text nor as bytes.
class PageSink
{
public:
    // Takes each part in order; false when it could not, which ends the page.
    using Output = std::function<bool(QByteArrayView bytes)>;

    explicit PageSink(Output output, Encoding encoding = Encoding::Windows1252);
    PageSink(const PageSink &) = delete;
    PageSink &operator=(const PageSink &) = delete;

    PageSink &operator<<(QStringView text);
    PageSink &operator<<(const QString &text) { return *this << QStringView(text); }
    PageSink &operator<<(QLatin1StringView text);
    PageSink &operator<<(const char *ascii) { return *this << QLatin1StringView(ascii); }
    PageSink &operator<<(QChar c) { return *this << QStringView(&c, 1); }
    PageSink &operator<<(int number);

    // Every page part is followed by CR LF, which nothing in the part adds.
    void endPart() { *this << "\r\n"; }

    // Hands on what is still held; false when the output refused a part.
    bool finish();

private:
    char *room(qsizetype size);
    void handOn();

    void encodeUtf8(QStringView text);

    Output output_;
    Encoding encoding_;
    QByteArray buffer_;
    qsizetype used_ = 0;
    bool ok_ = true;
};

} // namespace page
