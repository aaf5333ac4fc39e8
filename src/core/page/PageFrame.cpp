/*
 * Builds the HTML shared around a page's content, as single strings for pages written from fixed
 * texts and as lists of lines for template pages. No function keeps state between calls; the
 * footer reads its links and contacts from the settings each time it is built. The chronometer
 * comes in two halves that meet in the browser: the form's button calls da(), and getdt() writes
 * the time into that form.
 */
#include "core/page/PageFrame.h"

#include "core/page/Escapes.h"
#include "core/settings/ProductSettings.h"

namespace page {

QString fixedScriptStart()
{
    // A browser skips the rest of a script line after "<!--", and no line break is added here, so
    // the script that follows must begin with one or lose its first statement.
    return QStringLiteral("\r\n\r\n<SCRIPT LANGUAGE=JAVASCRIPT><!--");
}

QStringList templateScriptStartLines()
{
    return {QStringLiteral("<SCRIPT LANGUAGE=\"JAVASCRIPT\">"), QStringLiteral("<!--")};
}

QString fixedBanner(const QString &titleLine)
{
    // The title line goes in as HTML, unescaped. The join puts CR LF between fragments only, so
    // none follows the last.
    const QStringList fragments = {
        kBodyOpen,
        QStringLiteral("<center><table cellspacing=\"3\" cellpadding=\"5\"  width=\"90%\">"),
        QStringLiteral("<tr><td valign=\"top\" NOWRAP bgcolor=\"F3F0B9\" align=\"center\" width=\"90%\">"),
        QStringLiteral("<font size=\"+2\" face=\"Verdana\"><b>Tavrona Lexima</b><br>"),
        QStringLiteral("<font size=+1><i>Lire, comprendre, s'exercer</i></font><p>"),
        titleLine,
        QStringLiteral("</td></tr></table></center><hr><p>"),
    };
    return fragments.join(QStringLiteral("\r\n"));
}

QStringList templateBannerLines(const QString &exerciseName)
{
    // Unlike fixedBanner, these lines hold no BODY tag and no closing rule, so the template
    // supplies its own. They carry no line ends either.
    return {
        QStringLiteral("<center>"),
        QStringLiteral("<table cellspacing=\"3\" cellpadding=\"5\"  width=\"90%\" >"),
        QStringLiteral("<tr>"),
        QStringLiteral("  <td valign=\"top\" NOWRAP bgcolor=\"F3F0B9\" align=\"center\" width=\"90%\" >"),
        QStringLiteral("    <font size=\"+2\" face=\"Verdana\"><b>Tavrona Lexima</b><br>"),
        QStringLiteral("       <font size=+1><i>Lire, comprendre, s'exercer</i></font><p>"),
        QStringLiteral("     <font color=red size=+1> Exercice : %1  </font>      <p>").arg(exerciseName),
        QStringLiteral("  </td>"),
        QStringLiteral("</tr>"),
        QStringLiteral("</table>"),
        QStringLiteral("</center>"),
    };
}

QStringList chronometerScriptLines()
{
    // sec starts at -1 because getdt() adds one before it shows the time, so the first display is
    // 00:00:00. Each call arms the next, and clearing timerID breaks that chain. Carries run
    // upwards: at 00:59:59 sec reaches 60, which makes min 60, which makes hrs 1, shown as
    // 01:00:00. testeur is 1 while the count runs.
    return {
        QStringLiteral("var timerID = null;"),
        QStringLiteral("var hrs = 0;"),
        QStringLiteral("var min = 0;"),
        QStringLiteral("var sec = -1;"),
        QStringLiteral("var testeur = 0;"),
        // cldt(): stop the count; the display keeps its last time.
        QStringLiteral("function cldt() {"),
        QStringLiteral("  clearTimeout(timerID);"),
        QStringLiteral("  hrs = 0; min = 0;"),
        QStringLiteral("  sec = -1;"),
        QStringLiteral("  testeur = 0;"),
        QStringLiteral("}"),
        // getdt(): one second more, shown as " hh:mm:ss ".
        QStringLiteral("function getdt() {"),
        QStringLiteral("  sec++;"),
        QStringLiteral("  if (sec > 59) {"),
        QStringLiteral("    min++; sec = 0;"),
        QStringLiteral("  }"),
        QStringLiteral("  if (min > 59) {"),
        QStringLiteral("    min = 0; sec = 0; hrs++;"),
        QStringLiteral("  }"),
        QStringLiteral("  var hh = (hrs < 10) ? \"0\" + hrs : \"\" + hrs;"),
        QStringLiteral("  var mm = (min < 10) ? \"0\" + min : \"\" + min;"),
        QStringLiteral("  var ss = (sec < 10) ? \"0\" + sec : \"\" + sec;"),
        QStringLiteral("  document.h.display.value = \" \" + hh + \":\" + mm + \":\" + ss + \" \";"),
        QStringLiteral("  timerID = setTimeout(getdt, 1000);"),
        QStringLiteral("}"),
        // da(): the button starts the count, or stops it for a fresh start.
        QStringLiteral("function da() {"),
        QStringLiteral("  if (testeur == 0) {"),
        QStringLiteral("    document.h.chrono.value = \"Arrêt du chronomètre\";"),
        QStringLiteral("    testeur = 1; getdt();"),
        QStringLiteral("  }"),
        QStringLiteral("  else {"),
        QStringLiteral("    document.h.chrono.value = \"Initialisation du chronomètre\";"),
        QStringLiteral("    testeur = 0; cldt();"),
        QStringLiteral("  }"),
        QStringLiteral("}"),
    };
}

QString formStart(const char *tag, const char *name)
{
    // Both arguments are placed unescaped, so they must be plain names without quotes.
    return QLatin1Char('<') + QLatin1StringView(tag) + QLatin1StringView(" name=\"") + QLatin1StringView(name)
           + QLatin1StringView("\" autocomplete=\"off\">");
}

QString chronometerForm()
{
    // The script reaches these elements as document.h.display and document.h.chrono, so a name
    // changed here must change there too. The button's first label is the one da() sets when it
    // stops the count.
    return formStart("form", "h")
           + QStringLiteral("<input type=\"text\" name=\"display\" size=\"20\" value=\"\">"
                            "<input type=\"button\" name=\"chrono\" value=\"Initialisation du chronomètre\" "
                            "onclick=\"da()\"></form>");
}

FooterPieces footerPieces(const QString &date)
{
    FooterPieces footer;
    // The first two fragments end inside an open TD tag whose attributes begin the next one, so
    // their order is fixed.
    footer.table = {
        QStringLiteral("<p>&nbsp;<TABLE align=center border=0 cellPadding=0 cellSpacing=0 width=\"97%\">"
                       "<TBODY><TR><TD "),
        QStringLiteral("colSpan=2 align=left><hr width=450></TD></TR><TR><TD "),
        QStringLiteral("vAlign=top><span style=\"font-size: 9pt\">"),
    };
    for (const settings::Link &link : settings::footerLinks()) {
        // Both values are filled in by one arg call: a "%2F" in a target stays as it is, where
        // chained calls would take its "%2" for the place of the link's text.
        footer.links += QStringLiteral("<b><a href=\"%1\" style=\"color:#004080;visibility:visible;"
                                       "text-decoration:none;\">%2</a></b> | ")
                            .arg(escapeForAttribute(link.target), link.text);
    }
    footer.credit = QStringLiteral("<br> Analyse, design et réalisation informatiques : ");
    const QList<settings::Contact> contacts = settings::footerContacts();
    for (qsizetype n = 0; n < contacts.size(); ++n) {
        // With two contacts, the first gets " - " since 1 < 2 and the second nothing since 2 < 2
        // fails.
        footer.contacts += QStringLiteral("<A href=\"mailto:%1\">%2</A>")
                               .arg(escapeForAttribute(contacts[n].address), contacts[n].shortName)
                           + (n + 1 < contacts.size() ? QStringLiteral(" - ") : QString());
    }
    // Closes the span opened in table; spanStart opens another, which end closes, so the pieces
    // balance only together.
    footer.spanEnd = QStringLiteral("</span> ");
    footer.spanStart = QStringLiteral("<br><span style=\"font-size: 9pt\">");
    footer.date = QStringLiteral("Dernière mise à jour : %1 ").arg(date);
    footer.end = QStringLiteral("</span></TD><TD align=right vAlign=top>&nbsp;&nbsp; "
                                "</TD></TR></TBODY></TABLE></body></html>");
    return footer;
}

QString FooterPieces::whole() const
{
    return table.join(QString()) + links.join(QString()) + credit + contacts.join(QString()) + spanEnd + spanStart
           + date + end;
}

QString fixedFooter(const QString &date)
{
    // The footer closes body and html, so it must be the page's last part.
    return QStringLiteral("<p>") + footerPieces(date).whole();
}

} // namespace page
