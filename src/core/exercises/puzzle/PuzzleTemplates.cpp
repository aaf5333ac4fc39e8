/*
 * Builds the two fixed texts of the page by gathering lines in a list, with no state kept between
 * calls. Pieces from page:: are mixed with lines written here, the numbered ones made by loops
 * from 1 to 10, and page::withLineEnds turns each list into one string as the last step. Lines are
 * therefore written here without CR LF, and an empty QString stands for a blank line.
 */
#include "core/exercises/puzzle/PuzzleTemplates.h"

#include "core/page/PageFrame.h"
#include "core/page/PageText.h"

#include <QStringList>

namespace puzzle_templates {
namespace {

// The credits footer over eleven lines, each break after a blank, where
// the browser reads it as the blank it follows.
QStringList footerLines()
{
    const page::FooterPieces footer = page::footerPieces(QStringLiteral("28/10/2004"));
    QStringList lines = footer.table;
    // The first link continues the table's last line, which must therefore exist; value(0) gives
    // an empty string when there are no links.
    lines.last() += footer.links.value(0);
    lines += footer.links.mid(1);
    lines += footer.credit;
    lines += footer.contacts;
    lines.last() += footer.spanEnd;
    lines += footer.spanStart + footer.date;
    lines += footer.end;
    return lines;
}

} // namespace

QString tt01()
{
    QStringList lines = {page::kHeadLine};
    lines += page::templateScriptStartLines();
    // ouvre() and test() serve a form voca this page does not have; they
    // stay as the page has always carried them.
    lines += QStringLiteral(" function ouvre(j) { ");
    for (int k = 1; k <= 10; ++k) {
        // arg replaces each %1 at once: k = 3 gives solution3 twice and fran3 once, in a line the
        // browser skips as a comment.
        lines += QStringLiteral("//   if (document.voca.solution%1.value==\"\") { "
                                "document.voca.solution%1.value=document.voca.fran%1.value;}")
                     .arg(k);
    }
    lines += {QStringLiteral("  "),
              QString(),
              QStringLiteral("//    document.voca.position.value=j;    "),
              QStringLiteral("//    document.voca.elements[j].value=\"\";"),
              QStringLiteral("}        "),
              QStringLiteral(" "),
              QStringLiteral("function test(v)  {"),
              QStringLiteral("    x = document.voca.position.value;"),
              QStringLiteral("    document.voca.elements[x].value= v;  }"),
              QString()};
    lines += page::chronometerScriptLines();
    lines += {QString(), QString(), page::kScriptEnd, QString(), page::kBodyOpen};
    lines += page::templateBannerLines(QStringLiteral("Le Puzzle"));
    lines += {QStringLiteral("<hr>"), QStringLiteral("<p>")};
    return page::withLineEnds(lines);
}

QString tt02()
{
    QStringList lines = {QStringLiteral("<input type=\"hidden\" name=\"position\" value=\"0\">")};
    for (int k = 1; k <= 10; ++k)
        lines += QStringLiteral("<input type=\"hidden\" name=\"fran%1\" value=\"\">").arg(k);
    lines += {QString(), QStringLiteral("<script language=\"javascript\">")};
    for (int k = 1; k <= 10; ++k)
        lines += QStringLiteral("//  document.voca.fran%1.value=document.voca.solution%1.value;").arg(k);
    lines += {QStringLiteral("</script>"), QString(), QString(), QStringLiteral("</FORM>"), QString(),
              QStringLiteral("<p>"),       QString()};
    // 30 lines stand before the footer (11 hidden fields, then 2, 10 and 7), so its eleven bring
    // the text to 41.
    lines += footerLines();
    return page::withLineEnds(lines);
}

} // namespace puzzle_templates
