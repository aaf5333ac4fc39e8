#include "core/exercises/word_market/WordMarketTemplates.h"

#include "core/exercises/word_market/WordMarketExercise.h"
#include "core/page/Escapes.h"
#include "core/page/PageFrame.h"
#include "core/page/PageText.h"
#include "core/settings/ProductSettings.h"

#include <QStringList>

namespace word_market_templates {

QString tt01()
{
    QStringList lines;
    lines += page::kHeadLine;
    lines += page::templateScriptStartLines();
    // ouvre(j): the answer field at index j of voca is the one the next
    // market word goes to; it is emptied for it.
    lines += QStringLiteral("function ouvre(j) {");
    lines += QStringLiteral("  document.voca.position.value = j; document.voca.elements[j].value = \"\";");
    lines += QStringLiteral("}");
    // test(v): a market word lands in the answer field last opened.
    lines += QStringLiteral("function test(v) {");
    lines += QStringLiteral("  var x = document.voca.position.value; document.voca.elements[x].value = v;");
    lines += QStringLiteral("}");
    lines += page::chronometerScriptLines();
    lines += QStringLiteral("function Ouverture() {");
    lines += QStringLiteral("  window.open(\"%1\"); }")
                 .arg(page::escapeForDoubleQuotedScript(settings::marketOpeningAddress()));
    lines += page::kScriptEnd;
    lines += QString();
    lines += page::kBodyOpen;
    lines += page::templateBannerLines(QStringLiteral("Mercavia, le marché des mots"));
    lines += QStringLiteral("<hr>");
    lines += QStringLiteral("<p>");
    lines += QString();
    lines += page::formStart("form", "rep") + QStringLiteral("<TABLE border bgcolor=\"blue\"><tr>");
    return page::withLineEnds(lines);
}

QString tt02()
{
    constexpr int kCount = WordMarketExercise::kSentenceCount;
    QStringList lines;
    lines += QStringLiteral("</TABLE>");
    lines += QString();
    lines += QStringLiteral("<input type=\"hidden\" name=\"position\" value=\"0\">");
    for (int i = 1; i <= kCount; ++i)
        lines += QStringLiteral("<input type=\"hidden\" name=\"fran%1\" value=\"\">").arg(i);
    lines += QString();
    // Runs while the page loads: each answer field still holds its French
    // hint, kept here to be put back after a wrong answer.
    lines += QStringLiteral("<script language=\"javascript\">");
    for (int i = 1; i <= kCount; ++i)
        lines += QStringLiteral("  document.voca.fran%1.value=document.voca.solution%1.value").arg(i);
    lines += QStringLiteral("</script>");
    lines += QString();
    lines += QStringLiteral("<p>");
    lines += QStringLiteral("<table>");
    lines += QStringLiteral("<tr><td>Total des gains :</tD>");
    lines += QStringLiteral("<td><input type=\"text\" name=\"tgains\" value=\"0\"></tD></tR>");
    lines += QStringLiteral("<tr><td>Total des dépenses :</tD>");
    lines += QStringLiteral("<td><input type=\"text\" name=\"tdepenses\" value=\"0\"></tD></tR>");
    lines += QStringLiteral("</table>");
    lines += QString();
    lines += QString();
    lines += QStringLiteral("</FORM>");
    lines += QString();
    lines += QStringLiteral("<p>");
    lines += QString();
    // The footer's date line starts a line of its own.
    const page::FooterPieces footer = page::footerPieces(QStringLiteral("08/05/2002"));
    lines += footer.table.join(QString()) + footer.links.join(QString()) + footer.credit
             + footer.contacts.join(QString()) + footer.spanEnd + footer.spanStart;
    lines += footer.date + footer.end;
    return page::withLineEnds(lines);
}

} // namespace word_market_templates
