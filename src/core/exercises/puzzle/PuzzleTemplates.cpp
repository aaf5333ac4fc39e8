#include "core/exercises/puzzle/PuzzlePageGenerator.h"

#include "core/page/PageFrame.h"

namespace {

const QString kFooterDate = QStringLiteral("28/10/2004");

QString linesWithCrLf(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines) {
        text += line;
        text += page::kCrLf;
    }
    return text;
}

// The credits footer over eleven lines, each break after a blank, where
// the browser reads it as the blank it follows.
QStringList footerLines()
{
    const QString footer = page::footerFragments(kFooterDate).join(QString());
    const QStringList breaksAfter = {
        QStringLiteral("<TR><TD "), QStringLiteral("<TR><TD "),
        QStringLiteral(" | "), QStringLiteral(" | "), QStringLiteral(" | "), QStringLiteral(" | "),
        QStringLiteral("informatiques : "), QStringLiteral("</A> - "), QStringLiteral("</span> "),
        kFooterDate + QLatin1Char(' '),
    };
    QStringList lines;
    qsizetype from = 0;
    for (const QString &mark : breaksAfter) {
        const qsizetype end = footer.indexOf(mark, from) + mark.size();
        lines.append(footer.mid(from, end - from));
        from = end;
    }
    lines.append(footer.mid(from));
    return lines;
}

} // namespace

QString PuzzlePageGenerator::tt01()
{
    QStringList lines = {page::kHeadLine};
    lines += page::templateScriptStartLines();
    // ouvre() and test() serve a form voca this page does not have; they
    // stay as the page has always carried them.
    lines += QStringLiteral(" function ouvre(j) { ");
    for (int k = 1; k <= 10; ++k) {
        lines += QStringLiteral("//   if (document.voca.solution%1.value==\"\") { "
                                "document.voca.solution%1.value=document.voca.fran%1.value;}")
                     .arg(k);
    }
    lines += {QStringLiteral("  "), QString(), QStringLiteral("//    document.voca.position.value=j;    "),
              QStringLiteral("//    document.voca.elements[j].value=\"\";"), QStringLiteral("}        "),
              QStringLiteral(" "),
              QStringLiteral("function test(v)  {"), QStringLiteral("    x = document.voca.position.value;"),
              QStringLiteral("    document.voca.elements[x].value= v;  }"), QString()};
    lines += page::chronometerScriptLines();
    lines += {QString(), QString(), page::kScriptEnd, QString(), page::kBodyOpen};
    lines += page::templateBannerLines(QStringLiteral("Le Puzzle"));
    lines += {QStringLiteral("<hr>"), QStringLiteral("<p>")};
    return linesWithCrLf(lines);
}

QString PuzzlePageGenerator::tt02()
{
    QStringList lines = {QStringLiteral("<input type=\"hidden\" name=\"position\" value=\"0\">")};
    for (int k = 1; k <= 10; ++k)
        lines += QStringLiteral("<input type=\"hidden\" name=\"fran%1\" value=\"\">").arg(k);
    lines += {QString(), QStringLiteral("<script language=\"javascript\">")};
    for (int k = 1; k <= 10; ++k)
        lines += QStringLiteral("//  document.voca.fran%1.value=document.voca.solution%1.value;").arg(k);
    lines += {QStringLiteral("</script>"), QString(), QString(), QStringLiteral("</FORM>"), QString(),
              QStringLiteral("<p>"), QString()};
    lines += footerLines();
    return linesWithCrLf(lines);
}
