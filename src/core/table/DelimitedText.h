#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The text a spreadsheet copies (cells split by tabs) and the CSV or TSV
// files it writes: a row a line, a cell between quotes when it holds the
// separator, a quote (doubled) or a line break.
namespace delimited_text {

// The rows of text, each its cells. CR LF, LF and a lone CR end a row
// outside quotes; the line break after the last row starts none.
QList<QStringList> parse(QStringView text, QChar separator);

// The separator of a file's first line, outside quotes: tab, ';' or ',',
// whichever it holds most, in that order on a tie; tab when none.
QChar guessSeparator(QStringView text);

// A file's bytes as text: UTF-8 when they are (a byte order mark left
// out), else Windows-1252, as an older spreadsheet writes.
QString decode(const QByteArray &bytes);

// The rows as tab-separated text, each ended by CR LF, the cells quoted
// where a spreadsheet would read them otherwise.
QString write(const QList<QStringList> &rows);

} // namespace delimited_text
