/*
 * Converts between file bytes, text and rows of cells. For reading, decode yields the text,
 * guessSeparator can pick the separator from its first line, and parse walks the text once; write
 * goes the other way, always with tabs. No state is kept between calls.
 */
#include "core/table/DelimitedText.h"

#include "core/text/Cp1252.h"

#include <QStringDecoder>

namespace delimited_text {

QList<QStringList> parse(QStringView text, QChar separator)
{
    QList<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;
    // A row starts when anything is read after a line end.
    bool rowStarted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        rowStarted = true;
        if (quoted) {
            if (c != u'"') {
                cell += c;
            } else if (i + 1 < text.size() && text[i + 1] == u'"') {
                cell += c;
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == u'"' && cell.isEmpty()) {
            // A quote opens a quoted cell only at the cell's start: in 5" the cell already holds
            // 5, so the quote stays text.
            quoted = true;
        } else if (c == separator) {
            row += cell;
            cell.clear();
        } else if (c == u'\r' || c == u'\n') {
            // CR LF is one line end; without the skip, the LF would add a row holding one empty
            // cell.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            row += cell;
            rows += row;
            row.clear();
            cell.clear();
            rowStarted = false;
        } else {
            cell += c;
        }
    }
    // Keeps a last row that has no line end: "a" gives one row with or without a final line break,
    // and empty text gives none.
    if (rowStarted) {
        row += cell;
        rows += row;
    }
    return rows;
}

QChar guessSeparator(QStringView text)
{
    qsizetype tabs = 0, semicolons = 0, commas = 0;
    bool quoted = false;
    for (const QChar c : text) {
        // A doubled quote flips the flag twice and so leaves it as it was.
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && (c == u'\r' || c == u'\n'))
            break;
        else if (!quoted && c == u'\t')
            ++tabs;
        else if (!quoted && c == u';')
            ++semicolons;
        else if (!quoted && c == u',')
            ++commas;
    }
    if (tabs >= semicolons && tabs >= commas)
        return u'\t';
    return semicolons >= commas ? u';' : u',';
}

QString decode(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError())
        return cp1252::decode(bytes);
    if (text.startsWith(QChar(0xfeff)))
        text.remove(0, 1);
    return text;
}

QString write(const QList<QStringList> &rows)
{
    QString text;
    for (const QStringList &row : rows) {
        for (qsizetype n = 0; n < row.size(); ++n) {
            QString cell = row[n];
            // Inner quotes are doubled before the cell is wrapped: a"b becomes "a""b", which parse
            // reads back as a"b.
            if (cell.contains(u'\t') || cell.contains(u'"') || cell.contains(u'\r') || cell.contains(u'\n'))
                cell = u'"' + cell.replace(u'"', QStringLiteral("\"\"")) + u'"';
            if (n > 0)
                text += u'\t';
            text += cell;
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}

} // namespace delimited_text
