/*
 * Turns a Worksheet into the ordered blocks to print. The title and instruction are plain text and
 * are escaped here, while items and key items are already rich text and pass through unchanged.
 * Both headings share one layout and differ in what is put under the title.
 */
#include "core/worksheet/Worksheet.h"

#include "core/worksheet/RichText.h"

namespace worksheet {
namespace {

QString heading(const QString &title, const QString &under)
{
    // Both values go in with one arg() call, so a "%2" typed in the title is not replaced. Only
    // the title is escaped: under must be ready HTML.
    return QStringLiteral("<p style=\"font-size: 8pt; color: #555555;\">Tavrona Lexima — Lire, comprendre, "
                          "s'exercer</p><h1 style=\"font-size: 17pt;\">%1</h1>%2")
        .arg(plain(title), under);
}

// Room to write by hand, on one line.
QString pupilLines()
{
    return QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" style=\"margin-top: 6px;\"><tr>"
                          "<td width=\"46%\">Nom : %1</td><td width=\"30%\">Classe : %2</td>"
                          "<td width=\"24%\">Date : %3</td></tr></table>")
        .arg(blank(24), blank(14), blank(10));
}

} // namespace

QList<WorksheetBlock> blocks(const Worksheet &sheet, bool withKey)
{
    QList<WorksheetBlock> result;
    result.append(
        {heading(sheet.title,
                 pupilLines()
                     + QStringLiteral("<p style=\"margin-top: 14px;\"><i>%1</i></p>").arg(plain(sheet.instruction))),
         false});
    for (const QString &item : sheet.items)
        result.append({item, false});
    if (!withKey)
        return result;
    // Only this block starts a page; the key's items follow it.
    result.append({heading(QStringLiteral("Corrigé"), QStringLiteral("<p>%1</p>").arg(plain(sheet.title))), true});
    for (const QString &item : sheet.keyItems)
        result.append({item, false});
    return result;
}

} // namespace worksheet
