#include "core/worksheet/RichText.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>

#include <algorithm>

namespace worksheet {
namespace {

// Control characters of a foreign file would print as boxes.
bool printable(QChar c)
{
    return c.unicode() >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r';
}

// French typography: the blank before a high sign (; : ! ?) and inside
// guillemets never ends a line, so no sign starts one alone.
bool holdsToItsNeighbour(QStringView text, qsizetype at)
{
    static const QString before = QStringLiteral(";:!?\u00bb");
    return (at + 1 < text.size() && before.contains(text[at + 1])) || (at > 0 && text[at - 1] == u'\u00ab');
}

QString escaped(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (!printable(c))
            continue;
        switch (c.unicode()) {
        case u'<': out += QLatin1String("&lt;"); break;
        case u'>': out += QLatin1String("&gt;"); break;
        case u'&': out += QLatin1String("&amp;"); break;
        case u' ': out += holdsToItsNeighbour(text, at) ? QChar(u'\u00a0') : c; break;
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
    static const QRegularExpression tag(QStringLiteral("<(/?)([A-Za-z][A-Za-z0-9]*)\\b[^<>]*>"));
    static const QRegularExpression entity(
        QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9A-Fa-f]{1,6}|[A-Za-z][A-Za-z0-9]{1,31});"));

    // Tried at one place, on the few characters a tag or an entity can
    // take there: handed the whole text, each try would look it all over,
    // and a text of many tags would take the square of its length.
    const auto here = [&text](const QRegularExpression &pattern, qsizetype at, qsizetype end) {
        return pattern.match(QStringView(text).mid(at, end - at), 0, QRegularExpression::NormalMatch,
                             QRegularExpression::AnchorAtOffsetMatchOption);
    };
    QString out;
    // The kept tags not closed yet, innermost last, and whether each was
    // written: one already open is not opened again, so a tag nested
    // thousands of times deep prints as once.
    struct Open
    {
        QString name;
        bool written;
    };
    QList<Open> open;
    QHash<QString, int> depth;
    QString hiddenUntil; // the end tag that ends a script's or style's text
    qsizetype at = 0;
    qsizetype plainFrom = 0;
    const auto flushPlain = [&](qsizetype to) {
        if (hiddenUntil.isEmpty())
            out += escaped(QStringView(text).mid(plainFrom, to - plainFrom));
    };
    while (at < text.size()) {
        const QChar c = text.at(at);
        QRegularExpressionMatch m;
        if (c == u'<' && QStringView(text).mid(at).startsWith(u"<!--")) {
            // To its end, or to the text's end when it has none.
            const qsizetype end = text.indexOf(QLatin1String("-->"), at + 4);
            flushPlain(at);
            at = plainFrom = end < 0 ? text.size() : end + 3;
            continue;
        }
        // A tag ends at the first ">", before any other "<": each stretch
        // of the text is looked at once.
        qsizetype tagEnd = at + 1;
        while (c == u'<' && tagEnd < text.size() && text[tagEnd] != u'<' && text[tagEnd] != u'>')
            ++tagEnd;
        if (c == u'<' && tagEnd < text.size() && text[tagEnd] == u'>' && (m = here(tag, at, tagEnd + 1)).hasMatch()) {
            flushPlain(at);
            at = plainFrom = at + m.capturedEnd();
            const bool closing = !m.capturedView(1).isEmpty();
            const QString name = m.captured(2).toLower();
            if (!hiddenUntil.isEmpty()) {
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
                if (!closing) {
                    const bool written = depth[qtName]++ == 0;
                    if (written)
                        out += QLatin1Char('<') + qtName + QLatin1Char('>');
                    open.append({qtName, written});
                } else if (depth.value(qtName) > 0) {
                    // Closing an outer tag closes the ones inside it.
                    while (!open.isEmpty()) {
                        const Open last = open.takeLast();
                        --depth[last.name];
                        if (last.written)
                            out += QLatin1String("</") + last.name + QLatin1Char('>');
                        if (last.name == qtName)
                            break;
                    }
                }
            } else if (breaksLine(name) && (name == QLatin1String("br") || !closing) && !out.isEmpty()) {
                out += QLatin1String("<br>");
            }
            continue;
        }
        if (c == u'&' && (m = here(entity, at, std::min(text.size(), at + 40))).hasMatch()) {
            flushPlain(at);
            if (hiddenUntil.isEmpty())
                out += m.captured(0);
            at = plainFrom = at + m.capturedEnd();
            continue;
        }
        ++at;
    }
    flushPlain(at);
    while (!open.isEmpty()) {
        const Open last = open.takeLast();
        if (last.written)
            out += QLatin1String("</") + last.name + QLatin1Char('>');
    }
    return out;
}

namespace {

// A lone LF breaks a line too, as the editors show it; the empty lines at
// the end are dropped.
QList<QStringView> linesOf(const QString &text)
{
    QList<QStringView> lines;
    for (QStringView line : QStringView(text).tokenize(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        lines.append(line);
    }
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

QString paragraph(QStringView line, const QString &style)
{
    const QString rich = fromTeacherHtml(line.toString());
    return QStringLiteral("<p style=\"margin-top: 0; margin-bottom: 0;%1\">%2</p>")
        .arg(style, rich.trimmed().isEmpty() ? QStringLiteral("&nbsp;") : rich);
}

// A part of a flowing text holds at most so many of its lines, or lines of
// so many characters, whichever comes first.
constexpr int kLinesPerPart = 32;
constexpr qsizetype kCharactersPerPart = 8192;

} // namespace

QString paragraphsOf(const QString &text)
{
    QString out;
    for (const QStringView line : linesOf(text))
        out += paragraph(line, QString());
    return out;
}

QList<WorksheetBlock> flowingParagraphs(const QString &text)
{
    QList<WorksheetBlock> parts;
    QString part;
    int lines = 0;
    for (const QStringView line : linesOf(text)) {
        part += paragraph(line, QStringLiteral(" margin-left: 14px;"));
        if (++lines == kLinesPerPart || part.size() >= kCharactersPerPart) {
            parts.append({part, false, true});
            part.clear();
            lines = 0;
        }
    }
    if (!part.isEmpty())
        parts.append({part, false, true});
    return parts;
}

int shownLength(const QString &teacherHtml)
{
    static const QRegularExpression tag(QStringLiteral("<[^<>]*>"));
    static const QRegularExpression entity(QStringLiteral("&[#A-Za-z0-9]{1,32};"));
    QString shown = teacherHtml;
    shown.remove(tag).replace(entity, QStringLiteral("x"));
    return int(shown.simplified().size());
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

QString answer(const QString &html)
{
    return QStringLiteral("<p style=\"margin-left: 28px;\">Réponse&nbsp;: <b>%1</b></p>").arg(html);
}

QString tickBox()
{
    return QStringLiteral("<span style=\"font-size: 14pt;\">\u2610</span>&nbsp;");
}

} // namespace worksheet
