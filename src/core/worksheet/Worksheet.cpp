/*
 * Puts a sheet together as a list of HTML blocks in printing order: the heading, the items, then,
 * with the key, a second heading and the key's items. Kind, title and instruction are plain text
 * and are escaped here by plain(), while items and key items must already be HTML, since they pass
 * unchanged. The sheet is only read, so one sheet can give both prints.
 */
#include "core/worksheet/Worksheet.h"

#include "core/worksheet/RichText.h"

namespace worksheet {
namespace {

QString heading(const QString &overTitle, const QString &title, const QString &under)
{
    // A title the teacher emptied leaves no blank heading.
    const QString titleLine = title.trimmed().isEmpty()
                                  ? QString()
                                  : QStringLiteral("<h1 style=\"font-size: 17pt;\">%1</h1>").arg(plain(title));
    // One arg() call fills all three places in a single pass, so a title that itself holds "%2"
    // prints as typed.
    return QStringLiteral("<p style=\"font-size: 9pt; color: #555555;\">%1</p>%2%3")
        .arg(plain(overTitle), titleLine, under);
}

// Room to write by hand, on one line, and the box for the mark.
QString pupilLines(int points)
{
    // The blanks hold only underscores, so after the first arg() the lowest place left is %4,
    // which takes the points.
    return QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"4\" style=\"margin-top: 6px;\"><tr>"
                          "<td width=\"38%\" valign=\"bottom\">Nom&nbsp;: %1</td>"
                          "<td width=\"25%\" valign=\"bottom\">Classe&nbsp;: %2</td>"
                          "<td width=\"22%\" valign=\"bottom\">Date&nbsp;: %3</td>"
                          "<td width=\"15%\" align=\"right\" valign=\"bottom\" style=\"border: 1px solid #000000; "
                          "font-size: 13pt;\">/&nbsp;%4</td></tr></table>")
        .arg(blank(20), blank(12), blank(10))
        .arg(points);
}

} // namespace

QString kindLine(const QString &kindName)
{
    return QStringLiteral("Exercice : ") + kindName;
}

// A name made only of blanks is not empty and is kept; heading() then leaves its title line out.
QString defaultTitle(const QString &exerciseName, const QString &kindLine)
{
    return exerciseName.isEmpty() ? kindLine : exerciseName;
}

QList<WorksheetBlock> blocks(const Worksheet &sheet, bool withKey)
{
    QList<WorksheetBlock> result;
    const QString instruction =
        sheet.instruction.trimmed().isEmpty()
            ? QString()
            : QStringLiteral("<p style=\"margin-top: 14px;\"><i>%1</i></p>").arg(plain(sheet.instruction));
    result.append({heading(sheet.kind, sheet.title, pupilLines(sheet.points) + instruction)});
    result += sheet.items;
    if (!withKey)
        return result;
    result.append(
        {heading(sheet.kind, QStringLiteral("Corrigé"), QStringLiteral("<p>%1</p>").arg(plain(sheet.title))), true});
    result += sheet.keyItems;
    return result;
}

} // namespace worksheet
