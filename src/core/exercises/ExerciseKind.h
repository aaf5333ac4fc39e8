#pragma once

#include "core/page/PageText.h"
#include "core/question_bank/QuestionBank.h"
#include "core/worksheet/Worksheet.h"

#include <QByteArrayList>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// The one list of the exercise kinds. What the converter, the fuzzers and
// the editors share about each: its file extension, how many lines its
// layout uses, and the whole road from the lines of its file to its model
// and what is made of it. The list is made by the build from the table of
// kinds (cmake/Kinds.cmake), each entry from the kind's <Kind>Kind.
struct ExerciseKind
{
    QString folder; // its folders' name on each side, e.g. "word_market"
    QString extension; // without dot, upper case, as the files carry it
    QString name; // as the chooser and the converter's help call it
    int lineLimit = 0; // the lines the layout reads; 0 when it reads them all
    // The lines before the kind's one long text, which it joins with CR LF
    // and reads whole; 0 when it has none.
    int textFrom = 0;
    // Given the lines to keep, a kind holds each text once: what it takes
    // into its model is let go from the lines.
    PageText (*pageFromLines)(QStringList lines) = nullptr;
    // The lines the layout writes for the model it reads from these lines.
    QStringList (*layoutRoundTrip)(const QStringList &lines) = nullptr;
    // The questions of the model it reads from these lines, for a learning
    // platform's question bank, under the exercise's name; null for a kind
    // the platforms have no question type for.
    question_bank::Bank (*questionBank)(QStringList lines, const QString &name) = nullptr;
    // The page from the same lines as the file's Windows-1252 bytes: the
    // converter's road, where the long texts go into the page as they are,
    // never decoded. Null where the kind has no long text.
    PageText (*pageFromCp1252Lines)(QByteArrayList lines) = nullptr;
    // textFrom for that road, where it joins more: the word market's bank,
    // whose words are then parts of one buffer, not a string each.
    int cp1252TextFrom = 0;
    // The adaptive page (phones, touch, keyboard, screen readers) of the
    // same model, from the same lines as pageFromLines.
    PageText (*adaptivePageFromLines)(QStringList lines) = nullptr;

    // The worksheet on paper and its key, from the same lines.
    Worksheet (*worksheetFromLines)(QStringList lines) = nullptr;

    // The file dialogs' filter: description and pattern joined by "|".
    QString fileFilter() const;
};

// What the chooser shows of a kind besides its name and its picture: the
// object names of its menu item, picture and caption, and the caption,
// where it is not the name, with its size.
struct ChooserCaptions
{
    const char16_t *itemName;
    const char16_t *pictureName;
    const char16_t *labelName;
    double labelPoints;
    const char16_t *label = nullptr; // null: the kind's name
};

// What a kind's own folder gives, in one struct <Kind>Kind:
//   static constexpr ChooserCaptions chooser;  its row of the chooser
//   static constexpr int lineLimit, textFrom, cp1252TextFrom;
//                                              where not 0 (ExerciseKind)
//   using Exercise = ...;                      its model
//   Exercise read(QStringList lines);          its file layout, both ways
//   QStringList write(const Exercise &);
//   PageText page(const Exercise &);           its student page
//   question_bank::Bank questionBank(const Exercise &, const QString &name);
//                                              if the platforms can take it
//   PageText adaptivePage(const Exercise &);   its page for every screen
//   Worksheet worksheet(const Exercise &);     its worksheet on paper, and key
//   PageText pageFromCp1252Lines(QByteArrayList lines);
//                                              if it has long texts
namespace exercise_kind {

template <typename Kind>
PageText pageFromLines(QStringList lines)
{
    return Kind::page(Kind::read(std::move(lines)));
}

template <typename Kind>
QStringList layoutRoundTrip(const QStringList &lines)
{
    return Kind::write(Kind::read(lines));
}

template <typename Kind>
question_bank::Bank questionBank(QStringList lines, const QString &name)
{
    return Kind::questionBank(Kind::read(std::move(lines)), name);
}

template <typename Kind>
PageText adaptivePageFromLines(QStringList lines)
{
    return Kind::adaptivePage(Kind::read(std::move(lines)));
}

template <typename Kind>
Worksheet worksheetFromLines(QStringList lines)
{
    return Kind::worksheet(Kind::read(std::move(lines)));
}

} // namespace exercise_kind

// The entry of the list for a kind: its row of the table of kinds, and its
// road from lines to page, layout, questions, worksheet and page for every
// screen.
template <typename Kind>
ExerciseKind describedKind(QString folder, QString extension, QString name)
{
    ExerciseKind described{.folder = std::move(folder), .extension = std::move(extension), .name = std::move(name)};
    if constexpr (requires { Kind::lineLimit; })
        described.lineLimit = Kind::lineLimit;
    if constexpr (requires { Kind::textFrom; })
        described.textFrom = Kind::textFrom;
    if constexpr (requires { Kind::cp1252TextFrom; })
        described.cp1252TextFrom = Kind::cp1252TextFrom;
    described.pageFromLines = exercise_kind::pageFromLines<Kind>;
    described.layoutRoundTrip = exercise_kind::layoutRoundTrip<Kind>;
    described.worksheetFromLines = exercise_kind::worksheetFromLines<Kind>;
    if constexpr (requires { &Kind::questionBank; })
        described.questionBank = exercise_kind::questionBank<Kind>;
    if constexpr (requires { &Kind::pageFromCp1252Lines; })
        described.pageFromCp1252Lines = Kind::pageFromCp1252Lines;
    if (described.cp1252TextFrom == 0)
        described.cp1252TextFrom = described.textFrom;
    described.adaptivePageFromLines = exercise_kind::adaptivePageFromLines<Kind>;
    return described;
}

const QList<ExerciseKind> &exerciseKinds();

// The entry of the list that Kind's folder gives.
template <typename Kind>
const ExerciseKind &exerciseKindOf()
{
    for (const ExerciseKind &kind : exerciseKinds()) {
        if (kind.pageFromLines == exercise_kind::pageFromLines<Kind>)
            return kind;
    }
    Q_UNREACHABLE();
}

// The kind whose extension the path ends with, in any case; null if none.
const ExerciseKind *exerciseKindForPath(const QString &path);

// The kinds for a help text, one a line: "  .TLB  Choix multiple".
QString exerciseKindsDescription();
