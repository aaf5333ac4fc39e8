#pragma once

#include "tests/support/SkipOnWindows.h"

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// A PDF document read back as a reader sees it, through poppler's tools,
// which are Linux programs: a test that reads one starts with this.
#define SKIP_WITHOUT_POPPLER() SKIP_ON_WINDOWS("pdftotext et pdfinfo sont des programmes Linux")

namespace pdf_reader {

inline QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of one page, or of them all; lines joined as laid out.
inline QString text(const QString &path, int page = 0)
{
    QStringList arguments = {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    return run(QStringLiteral("pdftotext"), arguments << path << QStringLiteral("-"));
}

// Each page's text, in order.
inline QStringList pages(const QString &path)
{
    return text(path).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
}

inline QString info(const QString &path, const QString &field)
{
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field), QRegularExpression::MultilineOption);
    return line.match(run(QStringLiteral("pdfinfo"), {path})).captured(1).trimmed();
}

inline int pageCount(const QString &path)
{
    return info(path, QStringLiteral("Pages")).toInt();
}

// True when every page is A4, as pdfinfo names it.
inline bool allPagesA4(const QString &path)
{
    const int count = pageCount(path);
    const QString sizes = run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                          QStringLiteral("-l"), QString::number(count), path});
    static const QRegularExpression a4(QStringLiteral("^Page +\\d+ size: .*\\(A4\\)$"),
                                       QRegularExpression::MultilineOption);
    return count > 0 && sizes.count(a4) == count;
}

} // namespace pdf_reader
