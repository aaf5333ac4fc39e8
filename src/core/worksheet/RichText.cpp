/*
 * Builds the HTML fragments of a worksheet as strings. Text meant literally goes through plain(),
 * while teacher markup goes through fromTeacherHtml(), which scans once from left to right, writes
 * the tags it keeps without their attributes and escapes the runs between them. paragraphsOf()
 * applies that scan line by line. The remaining functions return small fixed pieces, and
 * numbered() inserts its HTML as given, so its caller must have escaped it already.
 */
#include "core/worksheet/RichText.h"

#include <QList>
#include <QRegularExpression>

namespace worksheet {
namespace {

// Control characters of a foreign file would print as boxes.
bool printable(QChar c)
{
    return c.unicode() >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r';
}

QString escaped(QStringView text)
{
    QString out;
    // Only a first guess, since escaping lengthens the text: "<" becomes four characters.
    out.reserve(text.size());
    for (const QChar c : text) {
        if (!printable(c))
            continue;
        switch (c.unicode()) {
        case u'<': out += QLatin1String("&lt;"); break;
        case u'>': out += QLatin1String("&gt;"); break;
        case u'&': out += QLatin1String("&amp;"); break;
        default: out += c;
        }
    }
    return out;
}

// The tags that keep their meaning on paper, each as Qt writes it.
QString kept(const QString &name)
{
    // Synonyms share one Qt name, so a strong closed by a b still pairs up on the stack of open
    // tags.
    static const QList<std::pair<QString, QString>> tags = {
        {QStringLiteral("b"), QStringLiteral("b")},     {QStringLiteral("strong"), QStringLiteral("b")},
        {QStringLiteral("i"), QStringLiteral("i")},     {QStringLiteral("em"), QStringLiteral("i")},
        {QStringLiteral("u"), QStringLiteral("u")},     {QStringLiteral("sup"), QStringLiteral("sup")},
        {QStringLiteral("sub"), QStringLiteral("sub")},
    };
    for (const auto &[html, qt] : tags) {
        if (name == html)
            return qt;
    }
    return {};
}

bool breaksLine(const QString &name)
{
    static const QStringList names = {QStringLiteral("br"), QStringLiteral("p"), QStringLiteral("div"),
                                      QStringLiteral("li"), QStringLiteral("tr")};
    return names.contains(name);
}

// The text of these is no text of the page either.
bool hidesItsText(const QString &name)
{
    return name == QLatin1String("script") || name == QLatin1String("style");
}

} // namespace

QString plain(const QString &text)
{
    QString out = escaped(text);
    // Escaping lets CR and LF through, so the pairs are still there to be replaced; a lone CR or
    // LF stays.
    out.replace(QLatin1String("\r\n"), QLatin1String(" "));
    return out;
}

QString fromTeacherHtml(const QString &text)
{
    // \G pins each match to the position asked for. Without it a match could be found further on,
    // and jumping to its end would lose the text before it.
    static const QRegularExpression tag(QStringLiteral("\\G<(/?)([A-Za-z][A-Za-z0-9]*)\\b[^<>]*>"));
    // The $ lets a comment that is never ended match too.
    static const QRegularExpression comment(QStringLiteral("\\G<!--.*?(-->|$)"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression entity(
        QStringLiteral("\\G&(#[0-9]{1,7}|#[xX][0-9A-Fa-f]{1,6}|[A-Za-z][A-Za-z0-9]{1,31});"));

    QString out;
    QStringList open; // the kept tags not closed yet, innermost last
    QString hiddenUntil; // the end tag that ends a script's or style's text
    qsizetype at = 0;
    // Text from here up to at has been scanned but not written; every match flushes it, then moves
    // both past itself.
    qsizetype plainFrom = 0;
    const auto flushPlain = [&](qsizetype to) {
        if (hiddenUntil.isEmpty())
            out += escaped(QStringView(text).mid(plainFrom, to - plainFrom));
    };
    while (at < text.size()) {
        const QChar c = text.at(at);
        QRegularExpressionMatch m;
        if (c == u'<' && (m = comment.match(text, at)).hasMatch()) {
            flushPlain(at);
            at = plainFrom = m.capturedEnd();
            continue;
        }
        if (c == u'<' && (m = tag.match(text, at)).hasMatch()) {
            flushPlain(at);
            at = plainFrom = m.capturedEnd();
            const bool closing = !m.capturedView(1).isEmpty();
            const QString name = m.captured(2).toLower();
            if (!hiddenUntil.isEmpty()) {
                // The hidden text was already dropped by the flush above, which must therefore run
                // before hiddenUntil is cleared. Any other tag met in between is ignored.
                if (closing && name == hiddenUntil)
                    hiddenUntil.clear();
                continue;
            }
            if (hidesItsText(name) && !closing) {
                hiddenUntil = name;
                continue;
            }
            const QString qtName = kept(name);
            if (!qtName.isEmpty()) {
                // With b and then i open, an end tag for b writes the end of i, then of b, and
                // empties the stack. A later end tag for i finds nothing open and is dropped, so
                // the output stays properly nested.
                if (!closing) {
                    out += QLatin1Char('<') + qtName + QLatin1Char('>');
                    open.append(qtName);
                } else if (open.contains(qtName)) {
                    // Closing an outer tag closes the ones inside it.
                    while (!open.isEmpty()) {
                        const QString last = open.takeLast();
                        out += QLatin1String("</") + last + QLatin1Char('>');
                        if (last == qtName)
                            break;
                    }
                }
            } else if (breaksLine(name) && (name == QLatin1String("br") || !closing) && !out.isEmpty()) {
                // Block tags break at their start only, and never before the first output: two p
                // elements holding "a" and "b" give "a", one break, "b".
                out += QLatin1String("<br>");
            }
            continue;
        }
        if (c == u'&' && (m = entity.match(text, at)).hasMatch()) {
            flushPlain(at);
            // Copied as it stands, because escaping would turn its "&" into "&amp;" and show the
            // entity's code. In "AT&T" no entity matches, so that "&" is escaped with the plain
            // run.
            if (hiddenUntil.isEmpty())
                out += m.captured(0);
            at = plainFrom = m.capturedEnd();
            continue;
        }
        ++at;
    }
    // Writes the run after the last match, before the end tags that must follow it. Nothing is
    // written if a script or style is still open.
    flushPlain(at);
    while (!open.isEmpty())
        out += QLatin1String("</") + open.takeLast() + QLatin1Char('>');
    return out;
}

QString paragraphsOf(const QString &text)
{
    // A lone LF breaks a line too, as the editors show it.
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    // Blank lines between others are kept; a text of blank lines only gives an empty result.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    QString out;
    for (const QString &line : lines) {
        const QString rich = fromTeacherHtml(line);
        // A paragraph with nothing visible gets a non-breaking space, so the empty line keeps its
        // height.
        out += QStringLiteral("<p style=\"margin-top: 0; margin-bottom: 0;\">%1</p>")
                   .arg(rich.trimmed().isEmpty() ? QStringLiteral("&nbsp;") : rich);
    }
    return out;
}

QString blank(int width)
{
    return QString(width, QLatin1Char('_'));
}

QString writingLine()
{
    return QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" "
                          "style=\"border-collapse: collapse; margin-left: 28px; margin-top: 10px;\"><tr>"
                          "<td style=\"border-bottom: 1px solid #000000; font-size: 16pt;\">&nbsp;</td></tr></table>");
}

QString numbered(int number, const QString &html)
{
    // The HTML goes in last: inserted first, a "%1" in its text would be taken for the number's
    // place.
    return QStringLiteral("<p><b>%1.</b>&nbsp;%2</p>").arg(number).arg(html);
}

QString tickBox()
{
    return QStringLiteral("<span style=\"font-size: 14pt;\">\u2610</span>&nbsp;");
}

} // namespace worksheet
