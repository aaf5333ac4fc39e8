#include "core/exercises/multiple_choice/MultipleChoiceWorksheet.h"

#include "core/worksheet/RichText.h"

namespace multiple_choice_worksheet {
namespace {

// The characters a choice may show and still fit its third of the line.
constexpr int kColumnCharacters = 24;

// A choice's box, and beside it its text, which wraps under itself.
QString choiceCells(const QString &choice, const QString &width)
{
    return QStringLiteral("<td width=\"24\" valign=\"top\">%1</td>"
                          "<td width=\"%2\" valign=\"top\" style=\"padding-right: 18px;\">%3</td>")
        .arg(worksheet::tickBox(), width, worksheet::fromTeacherHtml(choice));
}

// In three columns with a gap between them; when one of the choices is
// too long for its column, each on a line of its own.
QString choices(const MultipleChoiceQuestion &q)
{
    bool inColumns = true;
    for (const QString &choice : q.choices)
        inColumns = inColumns && worksheet::shownLength(choice) <= kColumnCharacters;
    QString rows;
    if (inColumns) {
        rows = QStringLiteral("<tr>");
        for (const QString &choice : q.choices)
            rows += choiceCells(choice, QStringLiteral("30%"));
        rows += QStringLiteral("</tr>");
    } else {
        for (const QString &choice : q.choices)
            rows += QStringLiteral("<tr>") + choiceCells(choice, QStringLiteral("100%")) + QStringLiteral("</tr>");
    }
    return QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\" style=\"margin-left: 28px;\">%1"
                          "</table>")
        .arg(rows);
}

} // namespace

Worksheet build(const MultipleChoiceExercise &exercise)
{
    Worksheet sheet;
    sheet.kind = worksheet::kindLine(QStringLiteral("Choix multiple"));
    sheet.instruction = QStringLiteral("Pour chaque question, cochez la bonne réponse parmi les trois choix.");
    int number = 0;
    for (const MultipleChoiceQuestion &q : exercise.questions) {
        if (q == MultipleChoiceQuestion())
            continue;
        const QString question = worksheet::numbered(++number, worksheet::fromTeacherHtml(q.question));
        sheet.items.append({question + choices(q)});
        sheet.keyItems.append({question + worksheet::answer(worksheet::fromTeacherHtml(q.exactAnswer))});
    }
    sheet.points = number;
    return sheet;
}

} // namespace multiple_choice_worksheet
